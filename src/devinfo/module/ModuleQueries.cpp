#include "devinfo/module/ModuleQueries.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <memory>

#include "base/Trace.h"
#include "devinfo/CalibrationStore.h"
#include "devinfo/module/DeviceAttributeStore.h"

namespace velmo {
namespace {

constexpr size_t kLongestModelName = 260;
constexpr uint32_t kControllerFirmware = 21;
constexpr std::string_view kRovkControllers[] = {"ROVK", "ROVK2-Lite", "ROVK2"};

/// How the device's objects of one list are asked for.
struct EntryListQuery {
    const quor::ObjectCategory& category;
    std::span<const uint16_t> attributes;
    size_t objectsPerRequest;
    enum class Texts { AsDevice, Never, Unicode } texts;
    /// What the status's detail says when the answers came but could not be stored.
    int32_t unstoredDetail = 0;
};

constexpr uint16_t kFileBoxAttributes[] = {10601, 10617, 10911};
constexpr uint16_t kFormAttributes[] = {11804, 11806, 231};
/// The image type of a form's file, an attribute of the file that the form's handle names.
constexpr uint16_t kFormFileAttributes[] = {11716};
constexpr uint16_t kIccProfileAttributes[] = {12502, 12507, 178, 288, 12506, 179, 12508};
constexpr uint16_t kCustomProfileAttributes[] = {11918, 179, 178};
/// The detail of custom profiles that came but could not be stored.
constexpr int32_t kCustomProfilesUnstored = static_cast<int32_t>(0x80000000);
constexpr uint16_t kCategory603Attributes[] = {4036, 4121};
constexpr uint16_t kCalibrationAttributes[] = {178, 180, 11610, 11616, 11617, 11612, 11618, 11611, 11619};
/// The type, time, subtype and first data list of each calibration entry.
constexpr uint16_t kCalibrationDataAttributes[] = {178, 180, 11610, 11613};
/// The entries of this type carry a second data list, which is asked for apart, a few entries a request.
constexpr uint32_t kTwoListCalibrationType = 2;
constexpr uint16_t kSecondDataListAttributes[] = {11614};
constexpr size_t kSecondDataListsPerRequest = 4;

/// Whether the texts are asked in UTF-16. What the device says of its texts is kept in the record.
bool UnicodeTexts(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                  EntryListQuery::Texts texts) {
    if (texts != EntryListQuery::Texts::AsDevice) return texts == EntryListQuery::Texts::Unicode;
    DeviceQueryStatus scratch;
    return QueryUnicodeSupportViaModule(connection, record, scratch);
}

/// Lists the objects, makes the list an entry for each, asks for their attributes a few objects a request, and stores
/// the answers. True when the answers were stored; a listing that brought nothing leaves the list and reports the
/// listing's status, and a list whose attributes did not come keeps its entries without them. Where `unicode` is
/// given, it is told whether the texts were asked in UTF-16.
bool GetEntryList(const DeviceInfoConnection& connection, DeviceInformationRecord& record, const EntryListQuery& query,
                  DeviceQueryStatus& status, bool* unicode = nullptr) {
    DevCommServices& services = connection.services();
    const std::vector<uint32_t> objects =
        services.ListDeviceObjects(status, connection.module(), connection.device(), query.category);
    if (objects.empty() || !IsClean(status)) return false;
    DevCommServices::ReplaceEntryList(record, query.category, objects);

    const bool texts = UnicodeTexts(connection, record, query.texts);
    if (unicode != nullptr) *unicode = texts;
    const auto requests = SplitAttributeRequests(objects, query.attributes, query.objectsPerRequest, texts);
    const auto answers = services.GetDeviceAttributes(status, connection.module(), connection.device(), requests);
    if (!IsClean(status) || answers.empty()) return false;
    const bool stored = DevCommServices::StoreEntryResults(record, query.category, objects, answers);
    status = {stored ? DeviceQueryCode::Done : DeviceQueryCode::BadArgument, status.libraryResult,
              stored ? 0 : query.unstoredDetail};
    return stored;
}

/// A step of the fetch that leaves a failing status ends it.
bool StepFailed(bool done, DeviceQueryStatus& status) {
    if (!done) status = {DeviceQueryCode::BadArgument, status.libraryResult, 0};
    return !IsClean(status);
}

}  // namespace

namespace {

/// A name of at most 259 bytes in the 260-byte field of a device operation's input.
std::optional<std::array<char, 260>> NameField(std::string_view name) {
    std::array<char, 260> field{};
    if (name.size() >= field.size()) return std::nullopt;
    std::ranges::copy(name, field.begin());
    return field;
}

}  // namespace

bool QueryDeviceControlKind2(const DeviceInfoConnection& connection, std::span<const ExecuteMethodId> methods,
                             DeviceInformationRecord& record, DeviceQueryStatus& status) {
    TraceScope trace;
    std::vector<std::array<char, 260>> names;
    for (const ExecuteMethodId id : methods) {
        const auto named = NamedExecuteMethodOf(id);
        if (!named || TrayNameFieldOf(id, record).empty()) continue;
        std::ranges::fill(TrayNameFieldOf(id, record), '\0');  // a tray that the device does not name has none
        names.push_back(*NameField(named->name));
    }
    if (names.empty()) {
        status = {DeviceQueryCode::Done, status.libraryResult, 0};
        return trace.Result(true);
    }
    const quor::OperationBatch operations = quor::BuildTrayNameOperations(names);
    const auto answers =
        connection.services().SendDeviceOperations(status, connection.module(), connection.device(), operations);
    if (operations.failure) return trace.Result(false);
    if (IsClean(status)) quor::UnpackOperationAnswers({.record = &record}, {}, answers);
    return trace.Result(true);
}

bool QueryCapabilityValuesViaModule(const DeviceInfoConnection& connection, ExecuteMethodId id,
                                    DeviceInformationRecord& record, DeviceQueryStatus& status) {
    TraceScope trace;
    const auto named = NamedExecuteMethodOf(id);
    CapabilityValueBlock* block = CapabilityBlockOf(id, record);
    if (!named || block == nullptr) {
        status = {DeviceQueryCode::Done, status.libraryResult, 0};
        return trace.Result(true);
    }
    *block = {};
    constexpr uint8_t kOneValue = 1;
    const quor::OperationBatch operations =
        quor::BuildNamedOperations(1, kOneValue, named->valueKind, *NameField(named->name));
    const auto answers =
        connection.services().SendDeviceOperations(status, connection.module(), connection.device(), operations);
    if (operations.failure) return trace.Result(false);
    if (IsClean(status)) quor::UnpackOperationAnswers({.named = block}, {}, answers);
    return trace.Result(true);
}

bool QueryDeviceControlKind1(const DeviceInfoConnection& connection, std::span<const quor::NumberedCode> codes,
                             DeviceInformationRecord& record, DeviceQueryStatus& status) {
    TraceScope trace;
    constexpr size_t kMostCodes = 32;
    const auto asked = codes.first(std::min(codes.size(), kMostCodes));
    if (asked.empty()) {
        status = {DeviceQueryCode::Done, status.libraryResult, 0};
        return trace.Result(true);
    }
    const quor::OperationBatch operations = quor::BuildNumberedEntryOperations(asked);
    const auto answers =
        connection.services().SendDeviceOperations(status, connection.module(), connection.device(), operations);
    if (operations.failure) return trace.Result(false);
    if (IsClean(status)) quor::UnpackOperationAnswers({.record = &record}, asked, answers);
    return trace.Result(true);
}

bool HasRovkController(const DeviceInformationRecord& record) {
    return std::ranges::any_of(
        std::span(record.firmware.rows).first(record.firmware.size()), [](const FirmwareEntry& entry) {
            return entry.id == kControllerFirmware &&
                   std::ranges::find(kRovkControllers, FieldText(entry.text)) != std::end(kRovkControllers);
        });
}

bool GetFileBoxesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                           DeviceQueryStatus& status) {
    GetEntryList(connection, record, {quor::kFileBoxes, kFileBoxAttributes, 4, EntryListQuery::Texts::AsDevice},
                 status);
    return true;
}

bool GetFormsViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                       DeviceQueryStatus& status) {
    bool unicode = false;
    if (!GetEntryList(connection, record, {quor::kForms, kFormAttributes, 1, EntryListQuery::Texts::AsDevice}, status,
                      &unicode)) {
        return true;
    }
    // Then the image type of each form's file, one file a request, in the texts that the forms were asked in.
    std::vector<uint32_t> files;
    files.reserve(record.forms.size());
    for (const FormEntry& form : record.forms) files.push_back(form.fileHandle);
    const auto requests = SplitAttributeRequests(files, kFormFileAttributes, 1, unicode);
    const auto answers =
        connection.services().GetDeviceAttributes(status, connection.module(), connection.device(), requests);
    if (!IsClean(status) || answers.empty()) return true;
    const bool stored = DevCommServices::StoreDeviceResults(record, answers);
    status = {stored ? DeviceQueryCode::Done : DeviceQueryCode::BadArgument, status.libraryResult, 0};
    return true;
}

bool GetIccProfilesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                             DeviceQueryStatus& status) {
    GetEntryList(connection, record, {quor::kIccProfiles, kIccProfileAttributes, 2, EntryListQuery::Texts::AsDevice},
                 status);
    return true;
}

bool GetCategory603ListViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                 DeviceQueryStatus& status) {
    GetEntryList(connection, record, {quor::kCategory603, kCategory603Attributes, 1, EntryListQuery::Texts::Never},
                 status);
    return true;
}

bool GetCustomProfilesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                DeviceQueryStatus& status) {
    if (connection.module() == nullptr || connection.device() == 0) {
        status = {DeviceQueryCode::BadArgument, 0, 0};
        return false;
    }
    return GetEntryList(
        connection, record,
        {quor::kCustomProfiles, kCustomProfileAttributes, 1, EntryListQuery::Texts::Unicode, kCustomProfilesUnstored},
        status);
}

bool GetListedAttributesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                  std::span<const ListedAttribute> attributes, DeviceQueryStatus& status) {
    status = {};
    if (attributes.empty()) return true;
    std::vector<DeviceAttributeRequest> requests;
    for (const ListedAttribute& listed : attributes) {
        // The device is asked for each die name whether it takes UTF-16 texts.
        const bool unicode = listed.attributeId == quor::kDieNameAttribute &&
                             UnicodeTexts(connection, record, EntryListQuery::Texts::AsDevice);
        requests.push_back({.objects = {listed.objectId}, .attributes = {listed.attributeId}, .unicodeTexts = unicode});
    }
    const auto answers =
        connection.services().GetDeviceAttributes(status, connection.module(), connection.device(), requests);
    if (!IsClean(status) || answers.empty()) return true;
    // An answer that could not be decoded whole fails the query rather than leave a record half of the device.
    const bool stored = DevCommServices::StoreDeviceResults(record, answers);
    status = {stored ? DeviceQueryCode::Done : DeviceQueryCode::BadArgument, status.libraryResult, 0};
    return true;
}

bool FetchDeviceConfigurationViaModule(DevCommServices& services, DeviceInformationRecord& record,
                                       DeviceQueryPlan& plan, const Printer& printer, ZStringView printerName,
                                       DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    DeviceInfoConnection connection(services);
    if (!connection.Open(printer, printerName, status)) return trace.Result(false);

    const auto name = services.ReadDeviceModelName(status, connection.module(), connection.device(), kLongestModelName);
    if (!name) return trace.Result(false);
    if (name->empty()) {
        status = {DeviceQueryCode::NotAsked, status.libraryResult, 0};
        return trace.Result(false);
    }
    SetFieldText(record.modelName, name->substr(0, record.modelName.size() - 1));

    uint32_t fileBoxCapability = 1;
    if (plan.wantFileBoxCapability) {
        const auto capability = services.ReadFileBoxCapability(status, connection.module(), connection.device());
        if (!capability) return trace.Result(false);
        fileBoxCapability = *capability;
        record.fileBoxCapability = fileBoxCapability;
    }
    if (!plan.listedAttributes.empty() &&
        StepFailed(GetListedAttributesViaModule(connection, record, plan.listedAttributes, status), status)) {
        return trace.Result(false);
    }
    // The device's control protocol: the trays' names, the numbered entries, then each capability told by name.
    if (StepFailed(QueryDeviceControlKind2(connection, plan.controlMethods, record, status), status)) {
        return trace.Result(false);
    }
    if (!plan.numberedCodes.empty() &&
        StepFailed(QueryDeviceControlKind1(connection, plan.numberedCodes, record, status), status)) {
        return trace.Result(false);
    }
    for (const ExecuteMethodId id : plan.controlMethods) {
        if (CapabilityBlockOf(id, record) == nullptr) continue;
        if (StepFailed(QueryCapabilityValuesViaModule(connection, id, record, status), status))
            return trace.Result(false);
    }
    if (plan.wantFileBoxes && fileBoxCapability == 1 &&
        StepFailed(GetFileBoxesViaModule(connection, record, status), status)) {
        return trace.Result(false);
    }
    if (plan.wantForms && StepFailed(GetFormsViaModule(connection, record, status), status)) {
        return trace.Result(false);
    }
    if (plan.wantIccProfiles && StepFailed(GetIccProfilesViaModule(connection, record, status), status)) {
        return trace.Result(false);
    }
    if (plan.wantCategory603 && StepFailed(GetCategory603ListViaModule(connection, record, status), status)) {
        return trace.Result(false);
    }
    plan.hasRovkController = HasRovkController(record);
    GetCustomProfilesViaModule(connection, record, status);
    // A device that keeps calibration tables asks that the user's be kept in step with them.
    DeviceQueryStatus listing;
    plan.syncCalibration =
        !services.ListDeviceObjects(listing, connection.module(), connection.device(), quor::kCalibrations).empty() &&
        IsClean(listing);
    status = {DeviceQueryCode::Done, status.libraryResult, 0};
    return trace.Result(true);
}

bool FetchFormsViaModule(DevCommServices& services, DeviceInformationRecord& record, const Printer& printer,
                         ZStringView printerName, DeviceQueryStatus& status) {
    TraceScope trace;
    status = {DeviceQueryCode::NoAnswer, 0, 0};
    DeviceInfoConnection connection(services);
    if (!connection.Open(printer, printerName, status)) return trace.Result(true);
    return trace.Result(GetFormsViaModule(connection, record, status));
}

bool RefreshFileBoxesViaModule(DevCommServices& services, DeviceInformationRecord& record, const Printer& printer,
                               ZStringView printerName, std::optional<std::string_view> expectedModel, uint32_t modelId,
                               DeviceQueryStatus& status) {
    TraceScope trace;
    DeviceInfoConnection connection(services);
    if (!connection.Open(printer, printerName, status)) return trace.Result(false);
    if (expectedModel && !CheckDeviceModel(connection, status, *expectedModel, modelId)) return trace.Result(false);
    const auto capability = services.ReadFileBoxCapability(status, connection.module(), connection.device());
    if (!capability) return trace.Result(false);
    if (*capability == 0) {
        status = {DeviceQueryCode::NoFileBoxes, status.libraryResult, 0};
        return trace.Result(false);
    }
    GetFileBoxesViaModule(connection, record, status);
    return trace.Result(IsClean(status));
}

namespace {

/// The library result of a listing that has found nothing and says it is fine so: the services' preset, which a
/// module may also end a listing with.
constexpr int32_t kNothingToList = 1;

/// The device's calibration entries with these attributes, one entry a request. A listing that brought nothing is
/// `NotAsked`, unless the module ended it with `kNothingToList`, which leaves the status clean.
bool ReadCalibrationEntries(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                            std::span<const uint16_t> attributes, DeviceQueryStatus& status) {
    if (GetEntryList(connection, record, {quor::kCalibrations, attributes, 1, EntryListQuery::Texts::Never}, status)) {
        return true;
    }
    if (IsClean(status) && status.libraryResult != kNothingToList) {
        status = {DeviceQueryCode::NotAsked, status.libraryResult, 0};
    }
    return false;
}

}  // namespace

bool ListCalibrationEntriesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                     DeviceQueryStatus& status) {
    TraceScope trace;
    return trace.Result(ReadCalibrationEntries(connection, record, kCalibrationAttributes, status));
}

bool GetCalibrationEntriesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                    DeviceQueryStatus& status) {
    TraceScope trace;
    if (!ReadCalibrationEntries(connection, record, kCalibrationDataAttributes, status)) return trace.Result(false);
    const bool completed = GetCalibrationBlocksViaModule(connection, record, status);
    status = {completed ? DeviceQueryCode::Done : DeviceQueryCode::BadArgument, status.libraryResult, 0};
    return trace.Result(completed);
}

bool GetCalibrationBlocksViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                   DeviceQueryStatus& status) {
    TraceScope trace;
    std::vector<uint32_t> objects;
    std::vector<CalibrationEntry*> entries;
    for (CalibrationEntry& entry : record.calibrations) {
        if (entry.type != kTwoListCalibrationType) continue;
        objects.push_back(entry.objectId);
        entries.push_back(&entry);
    }
    if (objects.empty()) {
        status = {DeviceQueryCode::Done, status.libraryResult, 0};
        return trace.Result(true);
    }
    const auto requests = SplitAttributeRequests(objects, kSecondDataListAttributes, kSecondDataListsPerRequest);
    const auto answers =
        connection.services().GetDeviceAttributes(status, connection.module(), connection.device(), requests);
    if (!IsClean(status)) return trace.Result(false);

    // The answers are filed into a record of their own, whose list holds just these entries; the lists and their data
    // then move over to the entries that they belong to.
    const auto read = std::make_unique<DeviceInformationRecord>();
    if (!DevCommServices::StoreEntryResults(*read, quor::kCalibrations, objects, answers)) {
        status = {DeviceQueryCode::BadArgument, status.libraryResult, 0};
        return trace.Result(false);
    }
    for (size_t index = 0; index < std::min(entries.size(), read->calibrations.size()); ++index) {
        entries[index]->second = read->calibrations[index].second;
    }
    std::ranges::move(read->calibrationData, std::back_inserter(record.calibrationData));
    status = {DeviceQueryCode::Done, status.libraryResult, 0};
    return trace.Result(true);
}

bool CollectCalibrationEntriesViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                        const Printer& printer, std::wstring_view printerName,
                                        DeviceQueryStatus& status) {
    if (!ListCalibrationEntriesViaModule(connection, record, status)) return false;
    DeleteCalibrationStore(printer, printerName);
    return true;
}

bool GetCalibrationLutsViaModule(const DeviceInfoConnection& connection, DeviceInformationRecord& record,
                                 std::span<const uint32_t> objectIds, DeviceQueryStatus& status) {
    TraceScope trace;
    const quor::Interface* module = connection.module();
    if (module == nullptr || module->getCalibrationData == nullptr) {
        status = {DeviceQueryCode::BadArgument, 0, 0};
        return trace.Result(false);
    }
    std::vector<CalibrationLutEntry> tables;
    Bytes buffer(quor::kCalibrationBufferSize);
    for (const uint32_t id : objectIds) {
        std::ranges::fill(buffer, std::byte{});
        uint32_t written = 0;
        const int32_t read = module->getCalibrationData(connection.device(), 1, id, 0, buffer.data(),
                                                        static_cast<uint32_t>(buffer.size()), &written);
        const auto header = LoadAt<quor::CalibrationDataHeader>(buffer);
        // The table must lie wholly in the buffer; the device says where.
        const auto table = header ? Slice(ByteView(buffer), header->offset, header->size) : std::nullopt;
        if (read < 0 || !table) {
            status = {DeviceQueryCode::Done, status.libraryResult, read < 0 ? read : -1};
            return trace.Result(false);
        }
        tables.push_back({.firstWord = header->firstWord,
                          .secondWord = header->secondWord,
                          .objectId = id,
                          .presence = header->presence,
                          .data = {table->begin(), table->end()}});
    }
    record.calibrationLuts = std::move(tables);
    status = {DeviceQueryCode::Done, status.libraryResult, 0};
    return trace.Result(true);
}

bool GetPaperSourceInfoViaModule(DevCommServices& services, DeviceInformationRecord& record,
                                 const DeviceQueryPlan& plan, const Printer& printer, ZStringView printerName,
                                 std::string_view expectedModel, uint32_t modelId, DeviceQueryStatus& status) {
    TraceScope trace;
    DeviceInfoConnection connection(services);
    if (!connection.Open(printer, printerName, status)) return trace.Result(false);
    if (plan.checkModel && !CheckDeviceModel(connection, status, expectedModel, modelId)) return trace.Result(false);
    GetListedAttributesViaModule(connection, record, plan.listedAttributes, status);
    if (!IsClean(status)) return trace.Result(false);
    return trace.Result(!StepFailed(QueryDeviceControlKind2(connection, plan.controlMethods, record, status), status));
}

bool GetMediaInformationViaModule(DevCommServices& services, MediaInformationRecord& media,
                                  CappedList<UnitDescription, 16>* trays, std::span<const ListedAttribute> items,
                                  const Printer& printer, ZStringView printerName, DeviceQueryStatus& status) {
    TraceScope trace;
    if (printerName.empty()) {
        status = {DeviceQueryCode::BadArgument, 0, 0};
        return trace.Result(true);
    }
    DeviceInfoConnection connection(services);
    if (!connection.Open(printer, printerName, status)) return trace.Result(true);
    for (const ListedAttribute& item : items) {
        const std::vector<quor::ModuleCopy> answers = services.ListObjectAttributes(
            status, connection.module(), connection.device(), item.objectId, item.attributeId);
        if (!IsClean(status)) return trace.Result(true);
        quor::MergeTableAnswers(media, answers);
        status = {DeviceQueryCode::Done, status.libraryResult, 0};
    }
    if (trays == nullptr) return trace.Result(true);
    const auto record = std::make_unique<DeviceInformationRecord>();
    const ListedAttribute trayDescriptions[] = {{quor::kTrayObject, quor::kTrayInfoAttribute}};
    const bool asked = GetListedAttributesViaModule(connection, *record, trayDescriptions, status);
    if (asked && IsClean(status)) *trays = record->trays;
    return trace.Result(asked);
}

}  // namespace velmo
