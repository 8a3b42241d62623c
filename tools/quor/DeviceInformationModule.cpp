// A device-information module that answers from the printer's device over the bidirectional channel, as the
// scripted device serves it. Objects and attributes are turned into the schema paths that carry them; each answer is
// built on the caller's thread and handed back from a thread of the module's own, as the real module does.
//
// Object ids of list entries are the list's place among the categories, then the entry's index. A listing comes in
// one page, each answer counting the entries of the whole listing; its last page ends with 0, or with the number that
// the device gives the list's own path (a module ends some listings with 1). Requests are checked for their version and
// kind, and anything else is refused.

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ModuleValues.h"
#include "base/Bidi.h"
#include "base/SystemServices.h"
#include "base/Text.h"
#include "devinfo/module/ModuleAttributes.h"
#include "devinfo/module/ModuleRequests.h"
#include "devinfo/module/QuorInterface.h"

namespace velmo::quor {
namespace {

/// A listing comes whole in one page, as far as an answer holds.
constexpr size_t kPageSize = 128;

constexpr uint16_t kModuleMajorVersion = 2;
constexpr uint16_t kModuleMinorVersion = 10;

constexpr ZStringView kExecuteMethodPath =
    L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiExecuteMethod.FromOmnivoDriver";
constexpr std::wstring_view kCheckPath = L"\\Printer.Velmo.Qox.Service.CheckUserPassword";
constexpr ZStringView kDigestCheckPath = L"\\Printer.Velmo.Qox.Service.CheckUserPasswordDigest";

/// The printers that are open; a device handle is an index into it plus one.
std::vector<std::wstring>& OpenDevices() {
    static std::vector<std::wstring> devices;
    return devices;
}

/// How the caller has started the module: the starts not yet ended, and whether it ever broke the order of the calls
/// (a device opened before a start, a start ended while a device was open), after which the module answers nothing.
struct ModuleUse {
    int32_t starts = 0;
    bool broken = false;
};
ModuleUse& Use() {
    static ModuleUse use;
    return use;
}

const std::wstring* DeviceName(uint64_t device) {
    auto& devices = OpenDevices();
    if (Use().broken) return nullptr;
    return device != 0 && device <= devices.size() && !devices[device - 1].empty() ? &devices[device - 1] : nullptr;
}

/// The printer that a name of the given form opens, when its device is there: 0, else why not.
int32_t FindPrinter(const char* name, uint32_t form, std::wstring& printer) {
    printer = AnsiToWide(name);
    const size_t address = printer.find(L"!!!");
    if ((address != std::wstring::npos) != (form == static_cast<uint32_t>(NameForm::WithAddress))) return -3;
    if (address != std::wstring::npos) printer.resize(address);
    return BidiConnection(printer).bound() ? 0 : -4;
}

/// The values of one path and those below it.
std::vector<BidiValue> Get(const std::wstring& printer, std::wstring_view path) {
    const BidiConnection connection(printer);
    return connection.Send(BIDI_ACTION_GET, std::wstring(path)).value_or(std::vector<BidiValue>{});
}

/// The value of exactly this path: a null value when the device has none, nothing when it cannot be asked.
std::optional<BidiValue> TryGetOne(const std::wstring& printer, std::wstring_view path) {
    const BidiConnection connection(printer);
    auto values = connection.Send(BIDI_ACTION_GET, std::wstring(path));
    if (!values) return std::nullopt;
    for (BidiValue& value : *values) {
        if (value.schema == path) return std::move(value);
    }
    return BidiValue{};
}

BidiValue GetOne(const std::wstring& printer, std::wstring_view path) {
    return TryGetOne(printer, path).value_or(BidiValue{});
}

/// What an entry answers when the device did not answer what it was asked.
constexpr int32_t kDeviceSilent = -6;

/// An answer and everything that it points to, alive until the callback has returned.
struct Job {
    HMODULE self = nullptr;
    Callback callback = nullptr;
    void* context = nullptr;
    int32_t status = 0;
    standin::ValueBlocks valueBlocks;
    std::vector<AttributeEntry> entries;
    std::vector<AttributeGroup> groups;
    std::array<std::byte, 48> objectAnswer{};
    std::vector<uint32_t> ids;
    std::vector<Bytes> rowBlocks;
    std::vector<const void*> rows;
    AttributeGroupsAnswer attributes;
    ObjectListAnswer list;
    TableAnswer table;
    Bytes payload;
    std::array<std::byte, 48> namedValue{};
    std::array<std::byte, 48> operation{};
    std::array<std::byte, 8> plainVerdict{};
    std::array<std::byte, 72> verdict{};
    const void* answer = nullptr;
};

/// The thread holds a reference to this module, which it gives up only as it ends: the caller may unload the module
/// as soon as the callback has told it the answer, while this thread still runs here.
DWORD WINAPI Deliver(void* parameter) {
    HMODULE self = nullptr;
    {
        const std::unique_ptr<Job> job(static_cast<Job*>(parameter));
        self = job->self;
        job->callback(job->context, 0, 0, job->status, job->answer);
    }
    FreeLibraryAndExitThread(self, 0);
}

int32_t Post(std::unique_ptr<Job> job) {
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS, reinterpret_cast<LPCWSTR>(&Deliver), &job->self)) {
        return -1;
    }
    const HMODULE self = job->self;
    const HANDLE thread = CreateThread(nullptr, 0, Deliver, job.get(), 0, nullptr);
    if (thread == nullptr) {
        FreeLibrary(self);
        return -1;
    }
    job.release();
    CloseHandle(thread);
    return 0;
}

/// The list whose entries an object names; the device itself for the objects of no category.
standin::AskedObject ObjectOf(uint32_t object) {
    const size_t category = object >> 16;
    if (category == 0 || category > std::size(kObjectCategories)) return {};
    return {.list = kObjectCategories[category - 1].list, .index = object & 0xFFFF};
}

/// True when the bytes that a request leaves unlisted are all 0, as the module requires.
template <typename Request, size_t Count>
bool Unlisted(const Request& request, const std::array<std::pair<size_t, size_t>, Count>& ranges) {
    const ByteView bytes = BytesOf(request);
    return std::ranges::all_of(ranges, [&](const auto& range) {
        return std::ranges::all_of(bytes.subspan(range.first, range.second),
                                   [](std::byte b) { return b == std::byte{0}; });
    });
}

/// Version 480, the counts with their lists, a condition only with its size and kind, and nothing else.
bool IsAttributeQuery(const AttributeQuery& query) {
    const bool condition = query.conditionSize != 0 || query.conditionKind != 0 || query.condition != nullptr;
    const bool wholeCondition = query.conditionSize != 0 && query.conditionKind != 0 && query.condition != nullptr;
    return query.version == kProtocolVersion && (!condition || wholeCondition) && query.objectCount != 0 &&
           query.objects != nullptr && query.attributeCount != 0 && query.attributes != nullptr &&
           Unlisted(query, std::array<std::pair<size_t, size_t>, 4>{{{4, 4}, {18, 6}, {34, 6}, {48, 24}}});
}

constexpr ZStringView kFormImageTypePath = L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiGet2.FormFileImageType";
constexpr uint16_t kImageTypeAttribute = 11716;

/// The image type of the form's file that `handle` names, a byte value, as the device tells it over its control
/// protocol; null when the device does not know the file, and `unanswered` set when it cannot be asked.
const std::byte* ImageTypeOf(const std::wstring& printer, uint32_t handle, standin::ValueBlocks& blocks,
                             bool& unanswered) {
    Bytes request{std::byte{0xBD}, std::byte{1}, std::byte{1}, std::byte{0}};
    Append(request, handle);
    Append(request, uint32_t{kImageTypeAttribute});
    Append(request, uint32_t{0});
    const std::wstring text = EncodeBase64(request);
    const auto answer =
        BidiConnection(printer).Send(BIDI_ACTION_GET, kFormImageTypePath, BIDI_STRING, TerminatedBytesOf(text));
    unanswered = unanswered || !answer;
    if (!answer || answer->empty() || answer->front().type != BIDI_STRING) return nullptr;
    // The reply: 0xBD, a byte, its length, the handle, the attribute, a word and the value.
    const Bytes reply = DecodeBase64(WideTextFromBytes(answer->front().data)).value_or(Bytes());
    if (reply.size() < 13 || LoadAt<uint32_t>(reply, 4) != handle ||
        LoadAt<uint16_t>(reply, 8) != kImageTypeAttribute) {
        return nullptr;
    }
    std::byte* value = blocks.New(1);
    *value = reply[12];
    return value;
}

/// Every attribute of every object, each value in the layout of its shape; an attribute of which the device has
/// nothing answers with a status of 1 and no value. A device that cannot be asked for a value fails the request.
int32_t GetAttributes(uint64_t device, Callback callback, uint32_t* requestId, const void* request, void* context) {
    const std::wstring* printer = DeviceName(device);
    const auto* query = static_cast<const AttributeQuery*>(request);
    if (printer == nullptr || query == nullptr || callback == nullptr || !IsAttributeQuery(*query)) return -1;
    if (requestId != nullptr) *requestId = 19;
    auto job = std::make_unique<Job>(Job{.callback = callback, .context = context});
    const bool utf8 = standin::AsksUtf8Texts(query->conditionSize, query->conditionKind, query->condition);
    bool unanswered = false;
    const auto values = [&](std::wstring_view path) {
        auto value = TryGetOne(*printer, path);
        unanswered = unanswered || !value;
        return std::move(value).value_or(BidiValue{});
    };
    const auto objects = std::span(query->objects, query->objectCount);
    const auto attributes = std::span(query->attributes, query->attributeCount);
    job->entries.reserve(objects.size() * attributes.size());
    for (const uint32_t object : objects) {
        for (const uint16_t attribute : attributes) {
            // The image type is an attribute of a form's file, which the file's handle names.
            const std::byte* value =
                attribute == kImageTypeAttribute
                    ? ImageTypeOf(*printer, object, job->valueBlocks, unanswered)
                    : standin::BuildAttributeValue(values, ObjectOf(object), attribute, utf8, job->valueBlocks);
            job->entries.push_back(
                {.attributeId = attribute, .status = static_cast<uint16_t>(value ? 0 : 1), .value = value});
        }
    }
    for (size_t index = 0; index < objects.size(); ++index) {
        job->groups.push_back({.objectId = objects[index],
                               .entryCount = static_cast<uint16_t>(attributes.size()),
                               .entries = job->entries.data() + index * attributes.size()});
    }
    if (unanswered) return -2;
    job->attributes = {.groupCount = static_cast<uint16_t>(job->groups.size()), .groups = job->groups.data()};
    job->answer = &job->attributes;
    return Post(std::move(job));
}

/// The attributes that an object-attribute answer (entry 13) carries; an answer of that entry leaves out the rest.
constexpr uint16_t kObjectAttributes[] = {115,  209,  210,  1016, 1056, 1082, 2050, 2058,
                                          2085, 2131, 2150, 2151, 2152, 2153, 2163};
/// The protocol versions of entry 13: that of all requests, and that of the single-attribute queries.
constexpr uint16_t kSingleAttributeVersion = 512;

/// The attributes of one object (entry 13): an answer of one entry per attribute asked, each {id, value in the
/// layout of its shape}; an attribute of which the device has nothing, or that the entry does not carry, has no value.
int32_t ObjectAttributes(uint64_t device, Callback callback, uint32_t* requestId, const void* request, void* context) {
    const std::wstring* printer = DeviceName(device);
    const auto* query = static_cast<const ObjectAttributesRequest*>(request);
    if (printer == nullptr || query == nullptr || callback == nullptr) return -1;
    const bool version = query->header.version == kProtocolVersion || query->header.version == kSingleAttributeVersion;
    if (!version || query->header.kind != PageKind::First || query->header.continuation != 0 ||
        query->attributeCount == 0 || query->attributes == nullptr ||
        !Unlisted(*query, std::array<std::pair<size_t, size_t>, 3>{{{5, 3}, {14, 2}, {24, 24}}})) {
        return -1;
    }
    if (requestId != nullptr) *requestId = 13;
    auto job = std::make_unique<Job>(Job{.callback = callback, .context = context});
    const auto values = [&](std::wstring_view path) { return GetOne(*printer, path); };
    for (const uint16_t attribute : std::span(query->attributes, query->attributeCount)) {
        const bool carried = std::ranges::find(kObjectAttributes, attribute) != std::end(kObjectAttributes);
        const std::byte* value = carried ? standin::BuildAttributeValue(values, ObjectOf(query->objectId), attribute,
                                                                        false, job->valueBlocks)
                                         : nullptr;
        job->entries.push_back({.attributeId = attribute, .value = value});
    }
    MutableByteView answer(job->objectAnswer);
    StoreAt(answer, 8, static_cast<uint16_t>(job->entries.size()));
    const AttributeEntry* entries = job->entries.data();
    std::memcpy(answer.data() + 16, static_cast<const void*>(&entries), sizeof(entries));
    job->answer = job->objectAnswer.data();
    return Post(std::move(job));
}

int32_t ListObjects(uint64_t device, Callback callback, uint32_t* requestId, const void* request, void* context) {
    const std::wstring* printer = DeviceName(device);
    const auto* query = static_cast<const ObjectListQuery*>(request);
    if (printer == nullptr || query == nullptr || callback == nullptr) return -1;
    if (requestId != nullptr) *requestId = 20;
    const auto* category = std::ranges::find_if(kObjectCategories, [&](const ObjectCategory& row) {
        return row.category == query->category && row.subCode == query->subCode;
    });
    if (category == std::end(kObjectCategories)) return -2;
    const uint32_t tag = static_cast<uint32_t>(category - std::begin(kObjectCategories) + 1) << 16;

    std::vector<uint32_t> ids;
    int32_t lastResult = 0;
    for (const BidiValue& value : Get(*printer, category->list)) {
        if (value.schema == category->list) lastResult = static_cast<int32_t>(LoadAt<uint32_t>(value.data).value_or(0));
        const std::wstring_view rest = std::wstring_view(value.schema).substr(category->list.size());
        if (!rest.starts_with(L'.')) continue;
        const uint32_t index = std::wcstoul(std::wstring(rest.substr(1)).c_str(), nullptr, 10);
        if (std::ranges::find(ids, tag | index) == ids.end()) ids.push_back(tag | index);
    }
    std::ranges::sort(ids);
    const bool firstPage = query->header.kind == PageKind::First;
    if (query->header.version != kProtocolVersion || (!firstPage && query->header.kind != PageKind::Next)) return -1;
    if (firstPage && (query->header.continuation != 0 || query->total != 0)) return -1;
    const size_t first = firstPage ? 0 : std::min<size_t>(query->header.continuation, ids.size());
    const size_t count = std::min(kPageSize, ids.size() - first);
    auto job = std::make_unique<Job>(Job{.callback = callback, .context = context});
    job->status = first + count < ids.size() ? kMoreToCome : lastResult;
    job->ids.assign(ids.begin() + static_cast<ptrdiff_t>(first), ids.begin() + static_cast<ptrdiff_t>(first + count));
    job->list = {.continuation = static_cast<uint16_t>(first + count),
                 .count = static_cast<uint16_t>(job->ids.size()),
                 .ids = job->ids.data()};
    job->answer = &job->list;
    return Post(std::move(job));
}

/// Reads the device's media rows, as it sends them to the bidirectional channel, big-endian: the ids (with the bin
/// first for a bin's row), the name, and the values in the form of the table's kind.
class MediaRowReader {
public:
    explicit MediaRowReader(ByteView value) : reader_(value) {}

    [[nodiscard]] bool atEnd() const { return reader_.atEnd(); }

    /// One row in the layout of its kind, with its blocks beside it; nothing at the end or for a short row.
    std::optional<Bytes> Next(uint16_t kind, Job& job) {
        const bool bin = kind == 2356 || kind == 2396 || kind == 2425;
        const bool counted = kind == 341 || kind == 342 || kind == 2396;
        const bool wide = kind == 350 || kind == 351 || kind == 2425;
        const size_t shift = bin ? 8 : 0;  // a bin's row holds its ids 8 bytes further on
        Bytes row(bin ? (wide ? 64 : 48) : (wide ? 56 : 40));
        if (bin) row[0] = static_cast<std::byte>(reader_.Read<uint8_t>());
        StoreAt(row, shift + 0, reader_.ReadBigEndian<uint16_t>());
        StoreAt(row, shift + 2, reader_.ReadBigEndian<uint16_t>());
        const uint16_t third = reader_.ReadBigEndian<uint16_t>();
        if (!bin) StoreAt(row, 8, third);
        const size_t textAt = bin ? 18 : 10;
        const uint16_t nameLength = wide ? reader_.ReadBigEndian<uint16_t>() : reader_.Read<uint8_t>();
        const ByteView name = reader_.Take(nameLength);
        wide ? StoreAt(row, textAt, nameLength) : StoreAt(row, textAt, static_cast<uint8_t>(nameLength));
        Keep(job, row, textAt + 6, name);
        const size_t valuesAt = bin ? 32 : 24;
        if (!counted && !wide) {
            // The values as the device sends them: a block of big-endian numbers.
            const uint8_t length = reader_.Read<uint8_t>();
            StoreAt(row, valuesAt, length);
            Keep(job, row, valuesAt + 8, reader_.Take(length));
        } else {
            KeepWords(job, row, valuesAt, wide);
            if (wide) KeepWords(job, row, valuesAt + 16, true);
        }
        if (!reader_.ok()) return std::nullopt;
        return row;
    }

private:
    /// Puts a copy of `bytes` beside the row, and its address into the row.
    static void Keep(Job& job, Bytes& row, size_t pointerAt, ByteView bytes) {
        const std::byte* block = job.rowBlocks.emplace_back(bytes.begin(), bytes.end()).data();
        std::memcpy(row.data() + pointerAt, static_cast<const void*>(&block), sizeof(block));
    }

    /// A counted list of 16-bit numbers, in the order of this machine.
    void KeepWords(Job& job, Bytes& row, size_t countAt, bool wide) {
        const uint16_t count = wide ? reader_.ReadBigEndian<uint16_t>() : reader_.Read<uint8_t>();
        Bytes words;
        for (uint16_t index = 0; index < count && reader_.ok(); ++index)
            Append(words, reader_.ReadBigEndian<uint16_t>());
        wide ? StoreAt(row, countAt, count) : StoreAt(row, countAt, static_cast<uint8_t>(count));
        Keep(job, row, countAt + 8, words);
    }

    ByteReader reader_;
};

/// The rows of the table of the paper sizes that the device supports, one for each entry of the channel's list, in
/// its layout: type, colour, a 16-bit size class and the support, each a number of the entry.
std::vector<Bytes> MediumSupportRows(const std::wstring& printer) {
    std::vector<std::pair<uint32_t, Bytes>> rows;
    for (const BidiValue& value : Get(printer, kMediumSupportList)) {
        const std::wstring_view rest = std::wstring_view(value.schema).substr(kMediumSupportList.size());
        const size_t colon = rest.find(L':');
        if (!rest.starts_with(L'.') || colon == std::wstring_view::npos) continue;
        const uint32_t index = std::wcstoul(std::wstring(rest.substr(1, colon - 1)).c_str(), nullptr, 10);
        auto row = std::ranges::find(rows, index, &std::pair<uint32_t, Bytes>::first);
        if (row == rows.end()) row = rows.insert(rows.end(), {index, Bytes(6)});
        const uint32_t number = LoadAt<uint32_t>(value.data).value_or(0);
        const std::wstring_view property = rest.substr(colon + 1);
        if (property == L"Type") StoreAt(row->second, 0, static_cast<uint8_t>(number));
        if (property == L"Color") StoreAt(row->second, 1, static_cast<uint8_t>(number));
        if (property == L"Size") StoreAt(row->second, 2, static_cast<uint16_t>(number));
        if (property == L"Support") StoreAt(row->second, 4, static_cast<uint8_t>(number));
    }
    std::ranges::sort(rows, {}, &std::pair<uint32_t, Bytes>::first);
    std::vector<Bytes> blocks;
    for (auto& row : rows) blocks.push_back(std::move(row.second));
    return blocks;
}

/// The rows of a media table come on one page, which answers that more follow; the next page has none.
int32_t ListObjectAttributes(uint64_t device, Callback callback, uint32_t* requestId, const void* request,
                             void* context) {
    const std::wstring* printer = DeviceName(device);
    const auto* query = static_cast<const ObjectAttributeQuery*>(request);
    if (printer == nullptr || query == nullptr || callback == nullptr) return -1;
    const bool first = query->header.kind == PageKind::First;
    if (query->header.version != kProtocolVersion || (!first && query->header.kind != PageKind::Next)) return -1;
    if (requestId != nullptr) *requestId = 21;
    const auto* table = std::ranges::find(kMediaAttributes, query->attributeId, &AttributePath::attribute);
    const bool sizes = query->objectId == kPrinterObject && query->attributeId == kMediumSupportAttribute;
    if (!sizes && (query->objectId != kTrayObject || table == std::end(kMediaAttributes))) return -2;
    auto job = std::make_unique<Job>(Job{.callback = callback, .context = context});
    if (first && sizes) {
        for (Bytes& row : MediumSupportRows(*printer))
            job->rows.push_back(job->rowBlocks.emplace_back(std::move(row)).data());
    } else if (first) {
        // The device sends a table as base64 text of its big-endian rows.
        const BidiValue value = GetOne(*printer, table->path);
        std::optional<Bytes> data = Bytes();
        if (value.type == BIDI_STRING) data = DecodeBase64(WideTextFromBytes(value.data));
        if ((value.type != BIDI_NULL && value.type != BIDI_STRING) || !data) return -2;
        MediaRowReader reader(*data);
        std::vector<Bytes> rows;
        while (!reader.atEnd()) {
            auto row = reader.Next(query->attributeId, *job);
            if (!row) return -2;
            rows.push_back(std::move(*row));
        }
        for (Bytes& row : rows) job->rows.push_back(job->rowBlocks.emplace_back(std::move(row)).data());
    }
    job->status = first && !job->rows.empty() ? kMoreTableRows : 0;
    job->table = {.continuation = static_cast<uint16_t>(job->rows.size()),
                  .kind = query->attributeId,
                  .rowCount = static_cast<uint16_t>(job->rows.size()),
                  .rows = job->rows.data()};
    job->answer = &job->table;
    return Post(std::move(job));
}

/// Every calibration entry has the table that the device answers to the bidirectional channel, after its object id.
int32_t GetCalibrationData(uint64_t device, uint32_t /*one*/, uint32_t objectId, uint32_t /*zero*/, std::byte* buffer,
                           uint32_t size, uint32_t* written) {
    const std::wstring* printer = DeviceName(device);
    if (printer == nullptr || buffer == nullptr) return -1;
    const BidiValue answer = GetOne(*printer, L"\\Printer.Velmo.Qox.Resource.Calibration.CalibrationData:LUT");
    if (answer.type != BIDI_BLOB || answer.data.size() < 4) return -2;
    const auto table = ByteView(answer.data).subspan(4);
    const CalibrationDataHeader header{.objectId = objectId,
                                       .presence = 1,
                                       .size = static_cast<uint32_t>(table.size()),
                                       .offset = sizeof(CalibrationDataHeader)};
    if (sizeof(header) + table.size() > size) return -3;
    std::memcpy(buffer, &header, sizeof(header));
    std::memcpy(buffer + sizeof(header), table.data(), table.size());
    if (written != nullptr) *written = static_cast<uint32_t>(sizeof(header) + table.size());
    return 0;
}

// Device operations (entry 14). The device answers them in its own control protocol, one packet an operation, by the
// operation's id; the module turns each payload into such a packet and the reply into the answer's payload.

/// The operations that the scripted device answers, by the name that a payload asks for.
struct ControlOperation {
    std::string_view name;
    uint16_t id;
};
constexpr ControlOperation kControlOperations[] = {
    {"GRAY_COMPENSATION_DEFAULT", 1001},
    {"FINE_LINE_EXPRESSION_CAPABILITY", 1002},
    {"WJPEG_Format", 1003},
    {"ENVELOPE-NAME", 2001},
    {"TRAY-NAME", 2002},
    {"CASSETTE1-NAME", 2003},
    {"CASSETTE2-NAME", 2004},
    {"CASSETTE3-NAME", 2005},
    {"CASSETTE4-NAME", 2006},
    {"CASSETTE5-NAME", 2007},
    {"CASSETTE6-NAME", 2008},
};
constexpr uint16_t kDepartmentOperation = 3001;

constexpr uint32_t kTrayNamesObject = 0x1910000;
constexpr uint16_t kTrayNamesKind = 0x2010;
constexpr uint32_t kUserNumberObject = 101;
constexpr uint16_t kUserNumberKind = 0x3A01;
constexpr uint32_t kNamedObject = 601;
constexpr uint16_t kNamedKind = 144;
constexpr uint32_t kNumberedEntriesObject = 601;
constexpr uint16_t kNumberedEntriesKind = 0x2014;
constexpr uint32_t kNamedValuesObject = 0;
constexpr uint16_t kNamedValuesKind = 0x3110;

/// The device's reply to one packet of its control protocol, asked as the bidirectional channel asks it; empty when
/// it has none.
std::optional<Bytes> Exchange(const std::wstring& printer, ByteView packet) {
    const std::wstring text = EncodeBase64(packet);
    const auto answer =
        BidiConnection(printer).Send(BIDI_ACTION_GET, kExecuteMethodPath, BIDI_STRING, TerminatedBytesOf(text));
    if (!answer) return std::nullopt;
    if (answer->empty() || answer->front().type != BIDI_STRING) return Bytes();
    return DecodeBase64(WideTextFromBytes(answer->front().data)).value_or(Bytes());
}

/// A packet of the control protocol: the operation's id, the object and kind that it files under, a number and a
/// value kind, and the name that it asks for (or, for the department, the user's name).
Bytes ControlPacket(uint16_t id, uint16_t kind, uint32_t object, uint8_t number, uint16_t valueKind,
                    std::string_view name) {
    Bytes packet(name.size() + 29);
    StoreAt(packet, 0, uint8_t{0xBD});
    StoreAt(packet, 2, id);
    StoreAt(packet, 4, static_cast<uint16_t>(packet.size()));
    StoreAt(packet, 6, kind);
    StoreAt(packet, 8, object);
    StoreAt(packet, 12, static_cast<uint16_t>(name.size() + 13));
    if (id == kDepartmentOperation) {
        StoreAt(packet, 24, static_cast<uint8_t>(name.size()));
    } else {
        StoreAt(packet, 14, number);
        StoreAt(packet, 16, valueKind);
        StoreAt(packet, 18, static_cast<uint8_t>(name.size()));
    }
    CopyBytes(MutableByteView(packet).subspan(26), std::as_bytes(std::span(name)));
    return packet;
}

/// The name and value of a reply to a named operation.
struct NamedReply {
    uint8_t status = 0;
    uint16_t valueKind = 0;
    uint8_t firstFlag = 0;
    uint8_t secondFlag = 0;
    std::string name;
    std::string value;
};
std::optional<NamedReply> ReadNamedReply(ByteView reply) {
    if (reply.size() < 28 || reply[0] != std::byte{0xBD}) return std::nullopt;
    const auto nameLength = static_cast<uint8_t>(reply[18]);
    const auto valueLength = static_cast<uint8_t>(reply[24]);
    if (reply.size() < 28u + nameLength + 1 + valueLength) return std::nullopt;
    return NamedReply{.status = static_cast<uint8_t>(reply[14]),
                      .valueKind = LoadAt<uint16_t>(reply, 16).value_or(0),
                      .firstFlag = static_cast<uint8_t>(reply[22]),
                      .secondFlag = static_cast<uint8_t>(reply[23]),
                      .name = std::string(AsChars(reply.subspan(28, nameLength))),
                      .value = std::string(AsChars(reply.subspan(28 + nameLength + 1, valueLength)))};
}

std::optional<uint16_t> ControlIdOf(std::string_view name) {
    const auto* found = std::ranges::find(kControlOperations, name, &ControlOperation::name);
    return found != std::end(kControlOperations) ? std::optional(found->id) : std::nullopt;
}

/// Mode 2: {1, 0, key length, key}. The answer: {0, 0, key length, key, a 16-bit word, value length, value}.
std::optional<Bytes> AnswerTrayName(const std::wstring& printer, ByteView payload) {
    if (payload.size() < 3 || payload[0] != std::byte{1} || payload[1] != std::byte{0} ||
        payload.size() != 3u + static_cast<uint8_t>(payload[2])) {
        return std::nullopt;
    }
    const std::string_view key = AsChars(payload.subspan(3));
    Bytes answer;
    const auto id = ControlIdOf(key);
    if (!id || *id < 2001) return answer;  // a name that the device does not keep
    const auto reply = Exchange(printer, ControlPacket(*id, kTrayNamesKind, kTrayNamesObject, 1, 0, key));
    if (!reply) return std::nullopt;
    const auto named = ReadNamedReply(*reply);
    if (!named) return answer;
    Append(answer, uint16_t{0});
    Append(answer, static_cast<uint8_t>(key.size()));
    AppendBytes(answer, std::as_bytes(std::span(key)));
    Append(answer, uint16_t{0});
    Append(answer, static_cast<uint8_t>(named->value.size()));
    AppendBytes(answer, std::as_bytes(std::span(named->value)));
    return answer;
}

/// Mode 1: four zero bytes, 1, 10, then ten entries of eight big-endian words {700, 0, 20, 1, code, entry number 1 to
/// 10, value, 0}, all of one code and value. The device is asked for the code's entries by its control protocol, so
/// that it sees them in their place among the other operations; it keeps none, and the answer is empty.
std::optional<Bytes> AnswerNumberedEntries(const std::wstring& printer, ByteView payload) {
    constexpr uint8_t kEntryCount = 10;
    ByteReader reader(payload);
    const bool head =
        reader.Read<uint32_t>() == 0 && reader.Read<uint8_t>() == 1 && reader.Read<uint8_t>() == kEntryCount;
    uint32_t code = 0;
    uint32_t value = 0;
    bool entries = head;
    for (uint32_t number = 1; entries && number <= kEntryCount; ++number) {
        const bool fixed = reader.ReadBigEndian<uint32_t>() == 700 && reader.ReadBigEndian<uint32_t>() == 0 &&
                           reader.ReadBigEndian<uint32_t>() == 20 && reader.ReadBigEndian<uint32_t>() == 1;
        const uint32_t entryCode = reader.ReadBigEndian<uint32_t>();
        const bool numbered = reader.ReadBigEndian<uint32_t>() == number;
        const uint32_t entryValue = reader.ReadBigEndian<uint32_t>();
        const bool closed = reader.ReadBigEndian<uint32_t>() == 0;
        if (number == 1) {
            code = entryCode;
            value = entryValue;
        }
        entries = fixed && numbered && closed && entryCode == code && entryValue == value;
    }
    if (!entries || !reader.ok() || reader.remaining() != 0 || code > 0xFFFF) return std::nullopt;
    const auto reply = Exchange(printer, ControlPacket(static_cast<uint16_t>(code), kNumberedEntriesKind,
                                                       kNumberedEntriesObject, kEntryCount, 0, {}));
    if (!reply) return std::nullopt;
    return Bytes();
}

/// Mode 4: ten zero bytes, the text's length and the text. The answer: the department's id and second number (32
/// bits each) and its third number (16 bits), big-endian.
std::optional<Bytes> AnswerUserNumber(const std::wstring& printer, ByteView payload) {
    if (payload.size() < 11 || !std::ranges::all_of(payload.first(10), [](std::byte b) { return b == std::byte{0}; }) ||
        payload.size() != 11u + static_cast<uint8_t>(payload[10])) {
        return std::nullopt;
    }
    const std::string_view user = AsChars(payload.subspan(11));
    const auto reply =
        Exchange(printer, ControlPacket(kDepartmentOperation, kUserNumberKind, kUserNumberObject, 0, 0, user));
    if (!reply) return std::nullopt;
    Bytes answer;
    if (reply->size() < 24) return answer;
    AppendBigEndian(answer, LoadAt<uint32_t>(*reply, 14).value_or(0));
    AppendBigEndian(answer, LoadAt<uint32_t>(*reply, 18).value_or(0));
    AppendBigEndian(answer, LoadAt<uint16_t>(*reply, 22).value_or(0));
    return answer;
}

/// Mode 5: a block {+0 a number, +2 a value kind, +8 the name's length, +16 the name}, with a length of 0. The
/// answer's data is a named value {+0 status, +2 value kind, +8 and +16 the name, +24 and +25 two flags, +32 and +40
/// the value}.
bool AnswerNamed(const std::wstring& printer, const OperationRequest& query, Job& job) {
    if (query.length != 0) return false;
    const std::byte* block = query.payload;
    const std::byte* name = nullptr;
    std::memcpy(static_cast<void*>(&name), block + 16, sizeof(name));
    const auto nameLength = static_cast<uint8_t>(block[8]);
    if (name == nullptr || nameLength == 0) return false;
    const std::string_view asked = AsChars(ByteView(name, nameLength));
    const auto id = ControlIdOf(asked);
    if (!id || *id > 1003) return true;  // no value of that name: an answer without data
    const auto reply = Exchange(printer, ControlPacket(*id, kNamedKind, kNamedObject, static_cast<uint8_t>(block[0]),
                                                       LoadAt<uint16_t>(ByteView(block, 8), 2).value_or(0), asked));
    if (!reply) return false;
    const auto named = ReadNamedReply(*reply);
    if (!named) return true;
    job.rowBlocks.emplace_back(std::as_bytes(std::span(named->name)).begin(),
                               std::as_bytes(std::span(named->name)).end());
    job.rowBlocks.back().push_back(std::byte{0});
    const std::byte* nameText = job.rowBlocks.back().data();
    job.rowBlocks.emplace_back(std::as_bytes(std::span(named->value)).begin(),
                               std::as_bytes(std::span(named->value)).end());
    job.rowBlocks.back().push_back(std::byte{0});
    const std::byte* valueText = job.rowBlocks.back().data();
    MutableByteView value(job.namedValue);
    StoreAt(value, 0, named->status);
    StoreAt(value, 2, named->valueKind);
    StoreAt(value, 8, static_cast<uint8_t>(named->name.size()));
    std::memcpy(value.data() + 16, static_cast<const void*>(&nameText), sizeof(nameText));
    StoreAt(value, 24, named->firstFlag);
    StoreAt(value, 25, named->secondFlag);
    StoreAt(value, 32, static_cast<uint8_t>(named->value.size()));
    std::memcpy(value.data() + 40, static_cast<const void*>(&valueText), sizeof(valueText));
    const std::byte* data = job.namedValue.data();
    std::memcpy(job.operation.data() + 8, static_cast<const void*>(&data), sizeof(data));
    return true;
}

/// One device operation: its object, kind and payload, which must be one that the module knows whole. The answer
/// names the same object and kind; its status is 1 when the device answered, 0 when it had nothing to say.
int32_t DeviceOperation(uint64_t device, Callback callback, uint32_t* requestId, const void* request, void* context) {
    const std::wstring* printer = DeviceName(device);
    const auto* query = static_cast<const OperationRequest*>(request);
    if (printer == nullptr || query == nullptr || callback == nullptr || query->payload == nullptr ||
        !Unlisted(*query, std::array<std::pair<size_t, size_t>, 2>{{{6, 2}, {18, 30}}})) {
        return -1;
    }
    if (requestId != nullptr) *requestId = 14;
    auto job = std::make_unique<Job>(Job{.callback = callback, .context = context});
    StoreAt(MutableByteView(job->operation), 0, query->objectId);
    StoreAt(MutableByteView(job->operation), 4, query->kind);
    const ByteView payload(query->payload, query->length);
    std::optional<Bytes> answered;
    if (query->objectId == kTrayNamesObject && query->kind == kTrayNamesKind) {
        answered = AnswerTrayName(*printer, payload);
    } else if (query->objectId == kUserNumberObject && query->kind == kUserNumberKind) {
        answered = AnswerUserNumber(*printer, payload);
    } else if (query->objectId == kNamedObject && query->kind == kNamedKind) {
        if (!AnswerNamed(*printer, *query, *job)) return -1;
        answered = Bytes();
    } else if (query->objectId == kNumberedEntriesObject && query->kind == kNumberedEntriesKind) {
        answered = AnswerNumberedEntries(*printer, payload);
    } else if (query->objectId == kNamedValuesObject && query->kind == kNamedValuesKind && query->length >= 4) {
        answered = Bytes();  // the scripted device keeps no named values
    }
    if (!answered) return -1;
    job->payload = std::move(*answered);
    if (!job->payload.empty()) {
        const std::byte* data = job->payload.data();
        std::memcpy(job->operation.data() + 8, static_cast<const void*>(&data), sizeof(data));
        StoreAt(MutableByteView(job->operation), 16, static_cast<uint16_t>(job->payload.size()));
    }
    const bool named = LoadAt<uint64_t>(ByteView(job->operation), 8).value_or(0) != 0;
    job->status = named ? 1 : 0;
    job->answer = job->operation.data();
    return Post(std::move(job));
}

/// The device's verdict as it answers a check: a boolean.
std::optional<uint32_t> VerdictOf(const std::optional<std::vector<BidiValue>>& answer) {
    if (!answer || answer->empty() || answer->front().type != BIDI_BOOL || answer->front().data.empty()) {
        return std::nullopt;
    }
    return answer->front().data.front() != std::byte{0} ? 1 : 0;
}

/// A department ID and PIN in the clear (entry 17), as the device checks them in its path. The answer's byte at 5 is
/// the verdict.
int32_t Verify(uint64_t device, Callback callback, uint32_t* requestId, const void* request, void* context) {
    const std::wstring* printer = DeviceName(device);
    const auto* query = static_cast<const PlainCredentialRequest*>(request);
    if (printer == nullptr || query == nullptr || callback == nullptr || query->reserved8 != 0) return -1;
    if (requestId != nullptr) *requestId = 17;
    const std::wstring path = std::wstring(kCheckPath) + L'.' + std::to_wstring(query->first) + L'.' +
                              std::to_wstring(query->second) + L":Result";
    const auto verdict = VerdictOf(BidiConnection(*printer).Send(BIDI_ACTION_GET, path));
    if (!verdict) return kDeviceSilent;
    auto job = std::make_unique<Job>(Job{.callback = callback, .context = context});
    std::memcpy(job->plainVerdict.data(), &query->first, 4);
    job->plainVerdict[5] = static_cast<std::byte>(*verdict);
    job->answer = job->plainVerdict.data();
    return Post(std::move(job));
}

/// A credential with a salted digest (entry 22): kind 1 a department ID alone, 2 with the digest of its PIN, 3 a user
/// name with the digest of the password. The device checks the kind, the number, the salt and the digest, then the
/// name; the answer's byte at 25 is the verdict.
int32_t VerifyDigest(uint64_t device, Callback callback, uint32_t* requestId, const void* request, void* context) {
    const std::wstring* printer = DeviceName(device);
    const auto* query = static_cast<const CredentialRequest*>(request);
    if (printer == nullptr || query == nullptr || callback == nullptr) return -1;
    const bool digested = query->kind == 2 || query->kind == 3;
    const bool shaped = query->kind >= 1 && query->kind <= 3 &&
                        Unlisted(*query, std::array<std::pair<size_t, size_t>, 4>{{{1, 3}, {9, 7}, {25, 7}, {41, 7}}});
    const bool named = query->kind == 3 ? query->name != nullptr && query->nameLength != 0
                                        : query->name == nullptr && query->nameLength == 0;
    const bool salted = digested ? query->saltLength == 8 && query->salt != nullptr && query->digestLength == 32 &&
                                       query->digest != nullptr
                                 : query->saltLength == 0 && query->salt == nullptr && query->digestLength == 0;
    if (!shaped || !named || !salted || (query->kind == 3 && query->number != 0)) return -1;
    if (requestId != nullptr) *requestId = 22;
    Bytes input;
    Append(input, query->kind);
    Append(input, query->number);
    AppendBytes(input, digested ? ByteView(query->salt, 8) : ByteView(Bytes(8)));
    AppendBytes(input, digested ? ByteView(query->digest, 32) : ByteView(Bytes(32)));
    if (query->kind == 3) AppendBytes(input, std::as_bytes(std::span(query->name, query->nameLength)));
    const auto verdict = VerdictOf(BidiConnection(*printer).Send(BIDI_ACTION_GET, kDigestCheckPath, BIDI_BLOB, input));
    if (!verdict) return kDeviceSilent;
    auto job = std::make_unique<Job>(Job{.callback = callback, .context = context});
    job->verdict[25] = static_cast<std::byte>(*verdict);
    job->answer = job->verdict.data();
    return Post(std::move(job));
}

// Printer information, by item. Only the connections (item 10) are known: the device's list of them, six bytes each
// (the transport, little-endian, then the four bytes of an IPv4 address), answered as a head of 32 bytes (the count
// at 16, the first entry's address at 24) and entries of 40 bytes (the address at 4, the transport at 32). A device
// that has "Growing" asks for more room however much it gets.

constexpr std::wstring_view kConnectionsPath = L"\\Printer.Velmo.Qox.Device.Connection_Binary:Data";
constexpr std::wstring_view kGrowingPath = L"\\Printer.Velmo.Qox.Device.Connection:Growing";
constexpr uint32_t kRefused = 0xC0988001;
constexpr size_t kConnectionSize = 6;
constexpr size_t kReplyHeadSize = 32;
constexpr size_t kReplyEntrySize = 40;

/// The printers whose information is open; a handle is an index into it plus one.
std::vector<std::wstring>& OpenPrinterInfos() {
    static std::vector<std::wstring> printers;
    return printers;
}

uint32_t OpenPrinterInfo(const char* name, uint64_t* handle) {
    if (name == nullptr || handle == nullptr || Use().starts == 0 || Use().broken) return kRefused;
    std::wstring printer;
    if (FindPrinter(name, static_cast<uint32_t>(NameForm::PrinterName), printer) != 0) return kRefused;
    OpenPrinterInfos().push_back(printer);
    *handle = OpenPrinterInfos().size();
    return 0;
}

const std::wstring* PrinterInfoName(uint64_t handle) {
    auto& printers = OpenPrinterInfos();
    return handle != 0 && handle <= printers.size() && !printers[handle - 1].empty() ? &printers[handle - 1] : nullptr;
}

uint32_t ClosePrinterInfo(uint64_t handle) {
    if (PrinterInfoName(handle) == nullptr) return kRefused;
    OpenPrinterInfos()[handle - 1].clear();
    return 0;
}

uint32_t QueryPrinterInfo(uint64_t handle, uint32_t item, void* buffer, uint32_t size, uint32_t* needed) {
    const std::wstring* printer = PrinterInfoName(handle);
    if (printer == nullptr || item != kConnectionItem || needed == nullptr) return kRefused;
    const BidiValue connections = GetOne(*printer, kConnectionsPath);
    if (connections.type != BIDI_BLOB || connections.data.size() % kConnectionSize != 0) return kRefused;
    const size_t count = connections.data.size() / kConnectionSize;
    const auto room = static_cast<uint32_t>(kReplyHeadSize + count * kReplyEntrySize);
    const bool growing = GetOne(*printer, kGrowingPath).type != BIDI_NULL;
    if (buffer == nullptr || size < room || growing) {
        *needed = growing ? std::max(room, size + 1) : room;
        return kMoreRoom;
    }
    auto* const reply = static_cast<std::byte*>(buffer);
    std::memset(reply, 0, room);
    const auto count32 = static_cast<uint32_t>(count);
    const auto first = reinterpret_cast<uint64_t>(reply + kReplyHeadSize);
    std::memcpy(reply + 16, &count32, sizeof(count32));
    std::memcpy(reply + 24, &first, sizeof(first));
    for (size_t i = 0; i < count; ++i) {
        std::byte* const entry = reply + kReplyHeadSize + i * kReplyEntrySize;
        const std::byte* const connection = connections.data.data() + i * kConnectionSize;
        std::memcpy(entry + 32, connection, 2);
        std::memcpy(entry + 4, connection + 2, 4);
    }
    *needed = room;
    return 0;
}

/// The module tells its own version for any printer whose device it reaches.
int32_t GetVersion(const char* name, uint32_t one, uint32_t form, VersionData* data) {
    if (name == nullptr || data == nullptr || one != 1) return -1;
    std::wstring printer;
    if (const int32_t found = FindPrinter(name, form, printer); found != 0) return found;
    *data = {.major = kModuleMajorVersion, .minor = kModuleMinorVersion};
    return 0;
}

/// What the module asks of a device to see that it answers.
constexpr ZStringView kReachablePath = L"\\Printer.Velmo.Qox.Device:DeviceModelName";

/// A printer can be reached, by its name alone, when its device answers; the module need not have been started.
/// Opening only binds the device's channel, so a device that binds and answers nothing opens but cannot be reached.
int32_t IsReachable(const char* name, uint32_t zero) {
    std::wstring printer;
    if (name == nullptr || zero != 0) return -1;
    if (const int32_t found = FindPrinter(name, static_cast<uint32_t>(NameForm::PrinterName), printer); found != 0) {
        return found;
    }
    return BidiConnection(printer).Send(BIDI_ACTION_GET, kReachablePath) ? 0 : kDeviceSilent;
}

int32_t Initialize() {
    ++Use().starts;
    return Use().broken ? -1 : 0;
}

void Terminate(int32_t zero) {
    ModuleUse& use = Use();
    const bool open = std::ranges::any_of(OpenDevices(), [](const std::wstring& name) { return !name.empty(); });
    if (zero != 0 || use.starts == 0 || open) use.broken = true;
    if (use.starts > 0) --use.starts;
}

int32_t Open(const char* name, uint32_t form, uint64_t* device) {
    if (Use().starts == 0) Use().broken = true;
    if (name == nullptr || device == nullptr || Use().broken) return -1;
    std::wstring printer;
    if (const int32_t found = FindPrinter(name, form, printer); found != 0) return found;
    OpenDevices().push_back(printer);
    *device = OpenDevices().size();
    return 0;
}

int32_t Close(uint64_t device) {
    if (DeviceName(device) == nullptr) return -1;
    OpenDevices()[device - 1].clear();
    return 0;
}

const Interface kInterface{
    .initialize = Initialize,
    .terminate = Terminate,
    .getVersion = GetVersion,
    .isReachable = IsReachable,
    .openPrinterInfo = OpenPrinterInfo,
    .closePrinterInfo = ClosePrinterInfo,
    .queryPrinterInfo = QueryPrinterInfo,
    .open = Open,
    .close = Close,
    .getCalibrationData = GetCalibrationData,
    .objectAttributes = ObjectAttributes,
    .deviceOperation = DeviceOperation,
    .verify = Verify,
    .getAttributes = GetAttributes,
    .listObjects = ListObjects,
    .listObjectAttributes = ListObjectAttributes,
    .verifyDigest = VerifyDigest,
};

}  // namespace
}  // namespace velmo::quor

extern "C" const velmo::quor::Interface* QUOR_GetInterface(uint32_t version) {
    return version == velmo::quor::kInterfaceVersion ? &velmo::quor::kInterface : nullptr;
}
