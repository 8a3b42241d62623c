#pragma once

// Numbered requests over an interface that the caller hands in: the maker's download module (codes 2 to 4), or a
// channel to the device that the caller's connection interface opens (the other codes). Each request works on a block
// of the caller's that carries both its parameters and its results; every layout here crosses to the other module.

#include <cstddef>
#include <cstdint>

namespace velmo::coded {

// --- The download module

/// The download module's export, which fills its table of seven functions: (version 256, table size 56, table).
inline constexpr char kDownloadEntryExport[] = "FB_GetEntryPoints";
inline constexpr uint32_t kDownloadEntryVersion = 256;

struct DownloadEntries {
    void* first;
    /// Takes the printer; 1 when the module serves it.
    int32_t (*open)(const wchar_t* printerName);
    /// Gives the printer up again.
    int32_t (*close)(const wchar_t* printerName);
    /// Reads a list of a kind into `buffer`; `size` in: its room, out: what was written.
    int32_t (*read)(uint32_t kind, void* buffer, uint32_t* size, uint32_t parameter);
    /// Reads what the module knows of a form: (handle, parameter block, answer buffer, its size).
    int32_t (*readForm)(uint32_t handle, const void* parameters, void* answer, uint32_t size);
    /// Fills the state block of a request.
    int32_t (*readState)(void* state);
    /// Opens a request: (request block, context).
    int32_t (*openRequest)(void* request, void* context);
};
static_assert(sizeof(DownloadEntries) == 56);

using GetDownloadEntries = int32_t (*)(uint32_t version, uint32_t size, DownloadEntries* entries);

/// What codes 2 to 4 run against: the interface version (1 or 2) and the module's functions.
struct DownloadContext {
    uint32_t reserved[2];
    uint32_t version;
    uint32_t reserved12;
    DownloadEntries entries;
};
static_assert(offsetof(DownloadContext, version) == 8 && offsetof(DownloadContext, entries) == 16);

/// The request block of code 3: what the download module knows of one form.
struct FormRequest {
    std::byte reserved0[260];
    int32_t status;  // the module's error
    std::byte reserved264[8];
    uint32_t handle;
    std::byte parameters[64];
    uint32_t dataEnd;  // the data's first word + 160
    uint16_t firstWord;
    char name[64];
    char firstField[32];   // version 2 only
    char secondField[32];  // version 2 only
    uint16_t number;
    uint32_t value;
    uint32_t dataOffset;  // 160
    std::byte reserved484[20];
    std::byte data[3072];
};
static_assert(offsetof(FormRequest, status) == 260 && offsetof(FormRequest, handle) == 272);
static_assert(offsetof(FormRequest, parameters) == 276 && offsetof(FormRequest, dataEnd) == 340);
static_assert(offsetof(FormRequest, firstWord) == 344 && offsetof(FormRequest, name) == 346);
static_assert(offsetof(FormRequest, firstField) == 410 && offsetof(FormRequest, secondField) == 442);
static_assert(offsetof(FormRequest, number) == 474 && offsetof(FormRequest, value) == 476);
static_assert(offsetof(FormRequest, dataOffset) == 480 && offsetof(FormRequest, data) == 504);

// --- The connection to the device

/// Called once per answer of an attribute request: (context, a word, status, answer count, answers).
using AttributeCallback = void (*)(void* context, uint32_t, int32_t status, uint32_t count, const void* answers);
/// The callback of entry 29 has two more words before the count.
using ObjectAttributeCallback = void (*)(void* context, uint32_t, int32_t status, uint32_t, uint32_t, uint32_t count,
                                         const void* answers);

/// Called once with the rows of a paged row list, in the layout of the request's row table: (context, a word, status,
/// row kind, row count, rows).
using RowsCallback = void (*)(void* context, uint32_t, int32_t status, uint32_t kind, uint32_t count, const void* rows);
/// Called once with the value that the device keeps for a text: (context, a word, status, text, value).
using SettingCallback = void (*)(void* context, uint32_t, int32_t status, const char* text, uint32_t value);
/// Called once with a list of records: (context, a word, status, record count, record kind, records).
using RecordsCallback = void (*)(void* context, uint32_t, int32_t status, uint32_t count, uint32_t kind,
                                 const void* records);

/// A text entry of a name/value request: its length with the terminator, its kind (2) and the text.
struct SettingText {
    uint32_t length;
    uint32_t kind;
    const char* text;
};
static_assert(sizeof(SettingText) == 16);

/// The caller's connection interface, counted from 0. Only the entries that the requests call are named.
struct ConnectionInterface {
    void* reserved0[14];
    /// 14: (the session's value, a copy of its address block, 0, 0, its parameter, out channel); 0 when opened.
    int32_t (*open)(uint64_t value, const void* address, uint64_t, uint64_t, uint32_t parameter, uint64_t* channel);
    int32_t (*close)(uint64_t channel);  // 15
    void* reserved16[2];
    /// 18: readies the channel for a data block: (channel, 1, 0, scratch word, 4).
    int32_t (*prepareData)(uint64_t channel, uint32_t one, uint32_t zero, uint32_t* scratch, uint32_t four);
    void* reserved19[8];
    /// 27: attributes of the device: (channel, count, ids, callback, context).
    int32_t (*getAttributes)(uint64_t channel, uint32_t count, const uint32_t* ids, AttributeCallback callback,
                             void* context);
    void* reserved28;
    /// 29: attributes of one object: (channel, object, 2, count, ids, callback, context).
    int32_t (*getObjectAttributes)(uint64_t channel, uint32_t object, uint32_t two, uint32_t count, const uint32_t* ids,
                                   ObjectAttributeCallback callback, void* context);
    /// 30: (channel, two parameters, two out fields).
    int32_t (*exchange)(uint64_t channel, uint32_t first, uint32_t second, uint32_t* firstOut, uint32_t* secondOut);
    void* reserved31[4];
    /// 35: the values of texts: (channel, 0, attribute, 1, two text entries, callback, context).
    int32_t (*getSetting)(uint64_t channel, uint32_t zero, uint32_t attribute, uint32_t one, const SettingText* entries,
                          SettingCallback callback, void* context);
    /// 36: rows of a list: (channel, object, the block's object, attribute, parameter, start, count, callback,
    /// context).
    int32_t (*getRows)(uint64_t channel, uint32_t object, uint32_t blockObject, uint32_t attribute, uint32_t parameter,
                       uint32_t start, uint32_t count, RowsCallback callback, void* context);
    void* reserved37[2];
    /// 39: (channel, two in/out fields).
    int32_t (*update)(uint64_t channel, void* first, void* second);
    void* reserved40;
    /// 41: records: (channel, three parameters, callback, context).
    int32_t (*getRecords)(uint64_t channel, uint32_t first, uint16_t second, uint32_t third, RecordsCallback callback,
                          void* context);
    /// 42: a data block: (channel, 1, id, 0, buffer, its size, out the size of the block). The buffer begins with the
    /// offset of the block's bytes in it.
    int32_t (*readData)(uint64_t channel, uint32_t one, uint32_t id, uint32_t zero, void* buffer, uint32_t size,
                        uint32_t* written);
};
static_assert(offsetof(ConnectionInterface, open) == 14 * 8 && offsetof(ConnectionInterface, close) == 15 * 8);
static_assert(offsetof(ConnectionInterface, getAttributes) == 27 * 8);
static_assert(offsetof(ConnectionInterface, getObjectAttributes) == 29 * 8);
static_assert(offsetof(ConnectionInterface, exchange) == 30 * 8 && offsetof(ConnectionInterface, update) == 39 * 8);
static_assert(offsetof(ConnectionInterface, getSetting) == 35 * 8 && offsetof(ConnectionInterface, getRows) == 36 * 8);
static_assert(offsetof(ConnectionInterface, getRecords) == 41 * 8 && offsetof(ConnectionInterface, readData) == 42 * 8);
static_assert(offsetof(ConnectionInterface, prepareData) == 18 * 8);

inline constexpr size_t kAddressBlockSize = 72;

/// The caller's session with the device.
struct ConnectionSession {
    uint64_t reserved0;
    uint32_t openParameter;
    uint32_t enabled;          // must not be 0
    const std::byte* address;  // 72 bytes
    uint64_t reserved24[2];
    uint64_t openValue;
};
static_assert(offsetof(ConnectionSession, address) == 16 && offsetof(ConnectionSession, openValue) == 40);

/// What the other codes run against.
struct ConnectionContext {
    const ConnectionSession* session;
    const ConnectionInterface* connection;
};
static_assert(sizeof(ConnectionContext) == 16);

/// One answer to an attribute request, and its values.
struct AttributeAnswer {
    uint32_t attribute;
    uint32_t reserved4[2];
    uint32_t valueCount;
    const struct AttributeAnswerValue* values;
};
static_assert(sizeof(AttributeAnswer) == 24 && offsetof(AttributeAnswer, values) == 16);

enum class ValueType : uint16_t { Number = 1, Text = 2, Structured = 3 };

struct AttributeAnswerValue {
    ValueType type;
    uint16_t length;  // of the text or structure, for types 2 and 3
    uint32_t field;
    union {
        uint32_t number;
        const char* text;
        const std::byte* structured;
    };
};
static_assert(sizeof(AttributeAnswerValue) == 16 && offsetof(AttributeAnswerValue, number) == 8);

/// The capability query's block: masks, status and unsupported words, and the answer fields after them.
inline constexpr size_t kCapabilityRequestSize = 13'716;
inline constexpr size_t kCapabilityMasksAt = 264;
inline constexpr size_t kCapabilityStatusAt = 276;
inline constexpr size_t kCapabilityUnsupportedAt = 280;

/// Results of `RunCodedRequest` beside 0: the request's own failures. The device's or the module's error is in the
/// request block's status word.
inline constexpr int32_t kMissingArgument = -1;
inline constexpr int32_t kUnknownCode = -2;
inline constexpr int32_t kNoSession = -2;
inline constexpr int32_t kNoEvent = -2;
inline constexpr int32_t kNoMemory = -11;
inline constexpr int32_t kUnterminatedName = -12;
inline constexpr int32_t kNoAddress = -27;

/// The merged block of codes 12 and 19: one header per row, then the entries of each row with their data.
struct MergedRow {
    uint32_t attribute;
    uint32_t second;
    uint32_t third;  // rounded up to a multiple of 8
    uint32_t valueCount;
    uint32_t entriesAt;  // the offset of the row's entries in the block
};
static_assert(sizeof(MergedRow) == 20);
struct MergedEntry {
    uint16_t kind;
    uint16_t length;  // rounded up to a multiple of 8
    uint32_t field;
    uint32_t value;  // kinds 2 and 3: the offset of the entry's data, which follows it
};
static_assert(sizeof(MergedEntry) == 12);

/// The blocks that codes 12, 18, 19 and 20 keep, on the process heap; the caller frees them with `HeapFree`.
inline constexpr size_t kRecordSize = 144;

/// Runs request `code` on `block` against `context`: a `DownloadContext` for codes 2 to 4, else a
/// `ConnectionContext`. -1 without a context or block, -2 for a code that is not offered.
int32_t RunCodedRequest(void* context, void* block, uint32_t code);

}  // namespace velmo::coded
