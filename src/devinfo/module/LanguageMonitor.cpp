#include "devinfo/module/LanguageMonitor.h"

#include <algorithm>

#include "base/Trace.h"
#include "devinfo/CalibrationStore.h"

namespace velmo {
namespace {

constexpr uint16_t kTimeStampAttribute = 180;
constexpr uint32_t kMainCalibrationKind = 3;
constexpr uint32_t kMainSubtype = 1;
constexpr uint32_t kCompanionSubtype = 4;

template <typename Entry>
bool Resolve(const LanguageMonitorServices& services, const char* name, Entry& entry) {
    entry = reinterpret_cast<Entry>(services.GetLanguageMonitorProc(name));
    return entry != nullptr;
}

/// The monitor's two entries are of a fixed kind and subtype, which it does not tell.
void NameLanguageMonitorCalibrations(DeviceInformationRecord& record) {
    constexpr uint32_t subtypes[] = {kMainSubtype, kCompanionSubtype};
    for (size_t index = 0; index < record.calibrations.size() && index < std::size(subtypes); ++index) {
        record.calibrations[index].type = kMainCalibrationKind;
        record.calibrations[index].subtype = subtypes[index];
        record.calibrations[index].objectId = kLanguageMonitorCalibrations[index];
    }
}

}  // namespace

int32_t LanguageMonitorServices::LoadLanguageMonitorModule(std::wstring_view file, ZStringView printerName) {
    if (file.empty() || printerName.empty()) return -1;
    return loader_.LoadDeviceModule(file, {}, printerName);
}

void LanguageMonitorServices::UnloadLanguageMonitorModule() {
    loader_.UnloadDeviceModule();
}

int32_t LanguageMonitorServices::GetLanguageMonitorProcs(LanguageMonitorProcs& procs) const {
    const bool all = Resolve(*this, "LM_OpenPrinter", procs.openPrinter) &&
                     Resolve(*this, "LM_ClosePrinter", procs.closePrinter) && Resolve(*this, "LM_Get2", procs.get2) &&
                     Resolve(*this, "LM_Free_Get2", procs.freeGet2) &&
                     Resolve(*this, "LM_GetCalibrationData", procs.getCalibrationData);
    if (!all) procs = {};
    return all ? 0 : -1;
}

void* LanguageMonitorServices::GetLanguageMonitorProc(const char* name) const {
    return loader_.GetDeviceModuleProc(name);
}

std::vector<quor::ModuleCopy> LanguageMonitorServices::LanguageMonitorGetAttributes(
    DeviceQueryStatus& status, const LanguageMonitorProcs& procs, HANDLE monitor,
    std::span<const DeviceAttributeRequest> requests) {
    TraceScope trace;
    std::vector<quor::ModuleCopy> answers;
    if (!DevCommServices::BeginAttributeQueries(status, requests)) return answers;
    if (procs.get2 == nullptr || procs.freeGet2 == nullptr) return answers;
    for (const DeviceAttributeRequest& request : requests) {
        const auto query = DevCommServices::BuildAttributeQuery(request);
        if (!query) {
            status = {DeviceQueryCode::BadArgument, 0, 0};
            return answers;
        }
        uint64_t scratch = 0;
        const quor::AttributeGroupsAnswer* answer = procs.get2(monitor, &scratch, &*query);
        if (answer == nullptr) {
            status = {DeviceQueryCode::Done, 0, static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
            return answers;
        }
        auto copied = DevCommServices::CopyAttributeAnswer(*answer);
        procs.freeGet2(answer);
        if (!copied) {
            status = {DeviceQueryCode::NoMemory, 0, 0};
            return answers;
        }
        answers.push_back(std::move(copied));
    }
    status = {DeviceQueryCode::Done, 0, 0};
    trace.Result(answers.size());
    return answers;
}

void FreeLanguageMonitorLists(DeviceInformationRecord& record) {
    record.fileBoxes.clear();
    record.forms.clear();
    for (IccProfile& profile : record.iccProfiles) profile.entry = {};
    record.category603.clear();
    record.calibrations.clear();
    record.calibrationData.clear();
    record.calibrationLuts.clear();
}

bool LanguageMonitorSession::Open(ZStringView printerName, DeviceQueryStatus& status) {
    TraceScope trace;
    Close();
    if (const int32_t loaded = services_.LoadLanguageMonitorModule(kLanguageMonitorFile, printerName); loaded != 0) {
        status = {static_cast<DeviceQueryCode>(loaded), 0, 0};
        Close();
        return trace.Result(false);
    }
    if (services_.GetLanguageMonitorProcs(procs_) != 0) {
        status = {DeviceQueryCode::NoAnswer, 0, 0};
        Close();
        return trace.Result(false);
    }
    HANDLE monitor = nullptr;
    if (procs_.openPrinter(printerName.c_str(), &monitor) == FALSE) {
        status = {DeviceQueryCode::Done, 0, static_cast<int32_t>(DeviceQueryCode::NoAnswer)};
        Close();
        return trace.Result(false);
    }
    monitor_ = monitor;
    opened_ = true;
    return trace.Result(true);
}

void LanguageMonitorSession::Close() {
    if (opened_ && procs_.closePrinter != nullptr) procs_.closePrinter(monitor_);
    opened_ = false;
    monitor_ = nullptr;
    procs_ = {};
    services_.UnloadLanguageMonitorModule();
}

bool GetCalibrationTimesViaLanguageMonitor(const LanguageMonitorSession& session, DeviceInformationRecord& record,
                                           DeviceQueryStatus& status) {
    TraceScope trace;
    record.calibrations.assign(kLanguageMonitorCalibrations.size(), {});
    NameLanguageMonitorCalibrations(record);
    std::vector<DeviceAttributeRequest> requests;
    requests.reserve(kLanguageMonitorCalibrations.size());
    for (const uint32_t object : kLanguageMonitorCalibrations) {
        requests.push_back({.objects = {object}, .attributes = {kTimeStampAttribute}});
    }
    const auto answers =
        LanguageMonitorServices::LanguageMonitorGetAttributes(status, session.procs(), session.monitor(), requests);
    if (!IsClean(status)) return trace.Result(true);
    const bool stored =
        DevCommServices::StoreEntryResults(record, quor::kCalibrations, kLanguageMonitorCalibrations, answers);
    NameLanguageMonitorCalibrations(record);
    status = {stored ? DeviceQueryCode::Done : DeviceQueryCode::BadArgument, 0, 0};
    return trace.Result(true);
}

bool GetCalibrationLutsViaLanguageMonitor(const LanguageMonitorSession& session, DeviceInformationRecord& record,
                                          std::span<const uint32_t, 2> objectIds, DeviceQueryStatus& status) {
    TraceScope trace;
    const LanguageMonitorProcs& procs = session.procs();
    if (procs.getCalibrationData == nullptr) {
        status = {DeviceQueryCode::BadArgument, 0, 0};
        return trace.Result(false);
    }
    record.calibrationLuts.assign(objectIds.size(), {});
    Bytes buffer(quor::kCalibrationBufferSize);
    for (size_t index = 0; index < objectIds.size(); ++index) {
        std::ranges::fill(buffer, std::byte{});
        uint32_t written = 0;
        const BOOL read = procs.getCalibrationData(session.monitor(), objectIds[index], buffer.data(),
                                                   static_cast<uint32_t>(buffer.size()), &written);
        const auto header = LoadAt<quor::CalibrationDataHeader>(buffer);
        // The table must lie wholly in the buffer; the device says where.
        const auto table = header ? Slice(ByteView(buffer), header->offset, header->size) : std::nullopt;
        if (read == FALSE || !table) return trace.Result(false);
        record.calibrationLuts[index] = {.firstWord = header->firstWord,
                                         .secondWord = header->secondWord,
                                         .objectId = header->objectId,
                                         .presence = header->presence,
                                         .data = {table->begin(), table->end()}};
    }
    status = {DeviceQueryCode::Done, 0, 0};
    return trace.Result(true);
}

bool IsCalibrationUpdateNeeded(const Printer& printer, std::wstring_view printerName,
                               std::span<const CalibrationEntry> entries) {
    const CalibrationEntry* entry = FindCalibrationEntry(entries, kMainCalibrationKind, kMainSubtype);
    if (entry == nullptr) return false;
    const auto stored = ReadStoredCalibrationTime(printer, printerName);
    return !stored || !IsSameCalibrationTime(entry->time, *stored);
}

}  // namespace velmo
