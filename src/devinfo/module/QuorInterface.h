#pragma once

// What the driver and the maker's device-information module pass each other. The module is a separate DLL in the
// driver's folder; its export `QUOR_GetInterface` hands out a table of entry points, and everything here crosses
// that boundary, so layouts are fixed: little-endian, pointers of 64 bits.
//
// The module answers every request on a thread of its own, once per answer page, through the caller's callback. An
// answer lives only while the callback runs. An attribute's value has the layout of its shape, which the attribute id
// chooses (`AnswerCopies.h` has the shapes).

#include <cstddef>
#include <cstdint>

namespace velmo::quor {

inline constexpr uint32_t kInterfaceVersion = 1088;
inline constexpr uint16_t kProtocolVersion = 480;
inline constexpr char kGetInterfaceExport[] = "QUOR_GetInterface";

/// The answer of a printer-information query whose buffer is missing or too small.
inline constexpr uint32_t kMoreRoom = 0xC098807A;
/// The printer-information item of the printer's connections.
inline constexpr uint32_t kConnectionItem = 10;

/// Completion statuses that the callback reports beside failures (negative) and success (0 to 3).
inline constexpr int32_t kMoreToCome = 4;
inline constexpr int32_t kMoreTableRows = 29;

enum class PageKind : uint8_t { First = 1, Next = 3 };

/// Called once per answer page: (context, two words the driver does not use, status, answer or null).
using Callback = void (*)(void* context, uint32_t, uint32_t, int32_t status, const void* answer);
/// An asynchronous request: (device handle, callback, out request id, request block, callback context). Negative
/// when refused, and then no callback follows.
using RequestEntry = int32_t (*)(uint64_t device, Callback callback, uint32_t* requestId, const void* request,
                                 void* context);

/// The module's version, as it tells it for a printer. The rest of the block is the module's own.
struct VersionData {
    uint8_t reserved0[12];
    uint16_t major;
    uint16_t minor;
    uint8_t reserved1[80];
};
static_assert(sizeof(VersionData) == 96 && offsetof(VersionData, major) == 12);

/// The module's table of entry points, counted from 0. Names are 8-bit texts in the ANSI code page.
struct Interface {
    void* reserved0;
    int32_t (*initialize)();          // 1: 0 on success
    void (*terminate)(int32_t zero);  // 2
    void* reserved3;
    /// 4: the version data for a printer, without opening its device: (name, 1, name form, out block). Negative when
    /// the module cannot tell.
    int32_t (*getVersion)(const char* name, uint32_t one, uint32_t nameForm, VersionData* data);
    /// 5: whether the printer's device can be reached through the module at all: (name, 0). 0 or more when it can;
    /// asked of a module that has not been started.
    int32_t (*isReachable)(const char* name, uint32_t zero);
    /// 6 to 8: the printer's information by item, the handle apart from a device's. `open` gives the handle of the
    /// named printer; `query` writes an item into `buffer` of `size` elements, or answers `kMoreRoom` with the size
    /// that it needs. 0 on success; a failure has the high bit set.
    uint32_t (*openPrinterInfo)(const char* name, uint64_t* handle);
    uint32_t (*closePrinterInfo)(uint64_t handle);
    uint32_t (*queryPrinterInfo)(uint64_t handle, uint32_t item, void* buffer, uint32_t size, uint32_t* needed);
    void* reserved9;
    int32_t (*open)(const char* name, uint32_t nameForm, uint64_t* device);  // 10: 0 on success
    int32_t (*close)(uint64_t device);                                       // 11
    /// 12: a calibration table into `buffer`: (device, 1, object id, 0, buffer, its size, out size written).
    int32_t (*getCalibrationData)(uint64_t device, uint32_t one, uint32_t objectId, uint32_t zero, std::byte* buffer,
                                  uint32_t size, uint32_t* written);
    RequestEntry objectAttributes;      // 13
    RequestEntry deviceOperation;       // 14
    RequestEntry idBatches;             // 15
    RequestEntry listPaged;             // 16
    RequestEntry verify;                // 17
    RequestEntry item;                  // 18
    RequestEntry getAttributes;         // 19
    RequestEntry listObjects;           // 20
    RequestEntry listObjectAttributes;  // 21
    RequestEntry verifyDigest;          // 22
};
static_assert(offsetof(Interface, getVersion) == 4 * 8 && offsetof(Interface, isReachable) == 5 * 8);
static_assert(offsetof(Interface, open) == 10 * 8);
static_assert(offsetof(Interface, openPrinterInfo) == 6 * 8 && offsetof(Interface, queryPrinterInfo) == 8 * 8);
static_assert(offsetof(Interface, objectAttributes) == 13 * 8);
static_assert(offsetof(Interface, deviceOperation) == 14 * 8 && offsetof(Interface, verify) == 17 * 8);
static_assert(offsetof(Interface, idBatches) == 15 * 8 && offsetof(Interface, item) == 18 * 8);
static_assert(offsetof(Interface, getAttributes) == 19 * 8 && offsetof(Interface, listObjectAttributes) == 21 * 8);
static_assert(offsetof(Interface, verifyDigest) == 22 * 8 && sizeof(Interface) == 23 * 8);

using GetInterfaceExport = const Interface* (*)(uint32_t version);

/// The name form of `open`: the printer's name alone, or "printer!!!address".
enum class NameForm : uint32_t { PrinterName = 0, WithAddress = 1 };

/// The head of a calibration table's answer; the table is `size` bytes from `offset` of the same buffer.
struct CalibrationDataHeader {
    uint32_t firstWord;
    uint32_t secondWord;
    uint32_t objectId;
    uint32_t presence;
    uint32_t size;
    uint32_t offset;
};
static_assert(sizeof(CalibrationDataHeader) == 24);

/// The buffer that a calibration table is read into.
inline constexpr uint32_t kCalibrationBufferSize = 33'000;

// Requests

/// Entry 19: attributes of a few objects, with a condition that the module applies to texts.
struct AttributeQuery {
    uint16_t version = kProtocolVersion;
    uint8_t conditionSize = 0;
    uint8_t conditionKind = 0;
    uint32_t reserved0 = 0;
    const void* condition = nullptr;
    uint16_t objectCount = 0;
    uint8_t reserved1[6]{};
    const uint32_t* objects = nullptr;
    uint16_t attributeCount = 0;
    uint8_t reserved2[6]{};
    const uint16_t* attributes = nullptr;
    uint8_t reserved3[24]{};
};
static_assert(sizeof(AttributeQuery) == 72 && offsetof(AttributeQuery, objects) == 24);
static_assert(offsetof(AttributeQuery, attributeCount) == 32 && offsetof(AttributeQuery, attributes) == 40);

/// Texts in UTF-16: the condition's kind and its value.
inline constexpr uint8_t kUnicodeConditionKind = 2;
inline constexpr uint32_t kUnicodeConditionValue = 1010;

/// The start of every paged request. `continuation` is 0 on the first page and then the first word of the last answer.
struct PageHeader {
    uint16_t continuation = 0;
    uint16_t version = kProtocolVersion;
    PageKind kind = PageKind::First;
    uint8_t reserved = 0;
};
static_assert(sizeof(PageHeader) == 6);

/// Entry 20: the objects of a category, paged.
struct ObjectListQuery {
    PageHeader header;
    uint16_t category = 0;
    uint8_t reserved0[4]{};
    uint32_t subCode = 0;
    uint8_t reserved1[4]{};
    uint16_t total = 0;  // ids received so far
    uint8_t reserved2[2]{};
};
static_assert(sizeof(ObjectListQuery) == 24 && offsetof(ObjectListQuery, subCode) == 12);
static_assert(offsetof(ObjectListQuery, total) == 20);

/// Entry 21: the rows of one attribute of an object, paged.
struct ObjectAttributeQuery {
    PageHeader header;
    uint8_t reserved0[10]{};
    uint32_t objectId = 0;
    uint16_t attributeId = 0;
    uint16_t total = 0;  // rows received so far
    uint8_t reserved1[24]{};
};
static_assert(sizeof(ObjectAttributeQuery) == 48 && offsetof(ObjectAttributeQuery, objectId) == 16);
static_assert(offsetof(ObjectAttributeQuery, total) == 22);

/// What entry 22 checks: the request kind.
enum class VerifyForm : uint8_t {
    DepartmentOnly = 1,
    DepartmentWithPin = 2,  // the PIN as a salted digest
    UserWithPassword = 3,   // the password as a salted digest
};

// Answers

/// An attribute of an object: its value in the layout of the attribute's shape, which the attribute id chooses.
struct AttributeEntry {
    uint16_t attributeId = 0;
    uint16_t status = 0;  // nonzero: the device has no such attribute, and the value is null
    uint8_t reserved[4]{};
    const void* value = nullptr;
};
static_assert(sizeof(AttributeEntry) == 16 && offsetof(AttributeEntry, value) == 8);

struct AttributeGroup {
    uint32_t objectId = 0;
    uint16_t entryCount = 0;
    uint8_t reserved[2]{};
    const AttributeEntry* entries = nullptr;
};
static_assert(sizeof(AttributeGroup) == 16);

/// The answer of entry 19.
struct AttributeGroupsAnswer {
    uint16_t groupCount = 0;
    uint8_t reserved0[6]{};
    const AttributeGroup* groups = nullptr;
    uint8_t reserved1[24]{};
};
static_assert(sizeof(AttributeGroupsAnswer) == 40);

/// The answer of entry 20: one page of object ids.
struct ObjectListAnswer {
    uint16_t continuation = 0;
    uint8_t reserved0[14]{};
    uint16_t count = 0;
    uint8_t reserved1[6]{};
    const uint32_t* ids = nullptr;
    uint8_t reserved2[24]{};
};
static_assert(sizeof(ObjectListAnswer) == 56 && offsetof(ObjectListAnswer, count) == 16);
static_assert(offsetof(ObjectListAnswer, ids) == 24);

/// The answer of entry 21: one page of rows of the table's kind, each in the layout of that kind.
struct TableAnswer {
    uint16_t continuation = 0;
    uint8_t reserved0[6]{};
    uint16_t kind = 0;
    uint8_t reserved1[4]{};
    uint16_t rowCount = 0;
    const void* const* rows = nullptr;
    uint8_t reserved2[24]{};
};
static_assert(sizeof(TableAnswer) == 48 && offsetof(TableAnswer, kind) == 8 && offsetof(TableAnswer, rowCount) == 14);

}  // namespace velmo::quor
