#include "entry/install/CustomizationSetUp.h"

#include <algorithm>
#include <optional>

#include "base/Module.h"
#include "base/SplitPrinterData.h"
#include "base/Trace.h"
#include "core/customization/CustomizationFile.h"
#include "core/customization/CustomizationPath.h"
#include "core/customization/CustomizationSource.h"
#include "core/customization/Profiles.h"
#include "core/record/RecordIntake.h"
#include "core/record/SerializedRecord.h"
#include "entry/ContextFactory.h"
#include "entry/ExportGuard.h"
#include "entry/install/PrinterEvents.h"

namespace velmo {

namespace {

constexpr size_t kRequestWithName = offsetof(CustomizeSetupRequest, source);
constexpr size_t kRequestWithSource = sizeof(CustomizeSetupRequest);
/// Answered when a crash was caught.
constexpr DWORD kCrashError = 574;  // ERROR_UNHANDLED_EXCEPTION
/// Answered when the customization cannot be read.
constexpr DWORD kNoCustomization = ERROR_READ_FAULT;

/// The thread's last error, never 0 after a failure.
DWORD FailureError(DWORD fallback) {
    const DWORD error = GetLastError();
    return error != ERROR_SUCCESS ? error : fallback;
}

/// One value of the new customization, read before anything of the old one is deleted.
struct LoadedValue {
    const CustomValueRow* row;
    Bytes data;
};

std::vector<LoadedValue> LoadCustomizationValues(const CustomizationFile& file) {
    std::vector<LoadedValue> values;
    for (const CustomValueRow& row : GetCustomValueTable()) {
        Bytes data = file.ReadCustomizationValue(row.id);
        if (!data.empty()) values.push_back({&row, std::move(data)});
    }
    return values;
}

/// Removes what an earlier customization laid down: its file name, its permissions, its device options and values.
void ClearCustomizationValues(const Printer& printer) {
    for (const ZStringView name : {printer_value::kOldCustomizationFile, printer_value::kCustomizationFile,
                                   printer_value::kPermitEdit, printer_value::kPermitSelect}) {
        printer.DeletePrinterDataValue(name);
    }
    // Also where the size value was lost: the options that it described are the old customization's all the same.
    DeleteSplitPrinterData(printer, printer_value::kDeviceOption);
    printer.DeletePrinterDataValue(printer_value::kDeviceOptionSize);
    for (const CustomValueRow& row : GetCustomValueTable()) {
        if (row.sizeValueName != nullptr) {
            DeleteSplitPrinterData(printer, row.valueName);
            printer.DeletePrinterDataValue(row.sizeValueName);
        } else {
            printer.DeletePrinterDataValue(row.valueName);
        }
    }
}

/// Writes each value as its row says. A value that cannot be written is left out; the printer works without it.
void WriteCustomizationValues(const Printer& printer, const std::vector<LoadedValue>& values) {
    for (const auto& [row, data] : values) {
        if (row->sizeValueName != nullptr) {
            WriteSplitPrinterData(printer, row->valueName, data, {.chunkSize = 1024, .type = row->registryType});
            printer.SetPrinterDataDword(row->sizeValueName, static_cast<uint32_t>(data.size()));
        } else {
            printer.SetPrinterDataValue(row->valueName, row->registryType, data);
        }
    }
}

/// The table of the customization's profiles, for the pages' list of them.
DWORD WriteUiProfileTable(DriverContext& context) {
    const auto source = OpenCustomizationSource(context.core());
    if (!source) return kNoCustomization;
    const Bytes list = source->GetCustomValue(CustomValueId::Profiles);
    if (list.empty()) return ERROR_SUCCESS;

    std::vector<ProfileTableRow> rows;
    const size_t count = source->GetCustomNumber(CustomValueId::ProfileCount).value_or(0);
    for (const ByteView profile : SplitProfileList(context.core(), list, count)) {
        const auto head = LoadAt<ProfileHead>(profile);
        if (!head) return kNoCustomization;
        ProfileTableRow row{};
        CopyText(row.name, FieldText(head->name));
        row.kind = head->kind == ProfileKind::CustomizedDefault ? ProfileKind::CustomizedDefault : ProfileKind::BuiltIn;
        row.icon = head->icon;
        rows.push_back(row);
    }

    const Printer& printer = context.printer();
    if (printer.GetPrinterDataDword(printer_value::kProfileTableSize).value_or(0) != 0) {
        DeleteSplitPrinterData(printer, printer_value::kProfileTable);
        printer.DeletePrinterDataValue(printer_value::kProfileTableSize);
    }
    return WriteProfileTable(printer, rows) ? ERROR_SUCCESS : FailureError(ERROR_WRITE_FAULT);
}

/// Makes the customized defaults the printer's global default and the user's. They are every user's, so they keep no
/// user's secrets: where the spooler keeps no default of each user's own (Wine's keeps one for all), the user's
/// default is the global one.
DWORD ApplyDefaultSettingsRecord(DriverContext& context) {
    const WorkingSettingsRecord* defaults = GetSettingsRecordOf(context.core(), RecordKind::CustomizedDefault);
    if (defaults == nullptr) return ERROR_ACCESS_DENIED;
    WorkingSettingsRecord everyones = *defaults;
    ForgetUserSecrets(everyones.pdl);
    Bytes record = SerializeRecord(context.core(), everyones);
    if (record.empty()) return ERROR_ACCESS_DENIED;

    auto* settings = reinterpret_cast<DEVMODEW*>(record.data());
    if (!context.printer().GetPrinterInfo<PRINTER_INFO_8W>()) return FailureError(ERROR_NOT_ENOUGH_MEMORY);
    if (!context.printer().SetPrinterInfo(PRINTER_INFO_8W{settings})) return FailureError(ERROR_WRITE_FAULT);
    if (!context.printer().GetPrinterInfo<PRINTER_INFO_9W>()) return FailureError(ERROR_NOT_ENOUGH_MEMORY);
    if (!context.printer().SetPrinterInfo(PRINTER_INFO_9W{settings})) return FailureError(ERROR_WRITE_FAULT);
    return ERROR_SUCCESS;
}

struct SetUpResources {
    OpenedPrinter printer;
    std::unique_ptr<CoreContext> core;
    std::unique_ptr<DriverContext> context;
};

/// The caller's request, which need not be aligned, as far as its size says that it reaches; the rest of the copy is
/// 0. Nothing for a request too short to hold a printer's name.
std::optional<CustomizeSetupRequest> CopyRequest(const CustomizeSetupRequest* callers) {
    const auto size = FieldAt<uint32_t>(callers, offsetof(CustomizeSetupRequest, size));
    if (size < kRequestWithName) return std::nullopt;
    CustomizeSetupRequest request{};
    CopyBytes(WritableBytesOf(request), BytesAt(callers, std::min<size_t>(size, sizeof(request))));
    return request;
}

DWORD SetUpCustomizedDriver(const CustomizeSetupRequest* callers, SetUpResources& call) {
    const std::optional<CustomizeSetupRequest> request = CopyRequest(callers);
    if (!request || request->printerName == nullptr) return ERROR_INVALID_PARAMETER;
    const bool hasSource = request->size >= kRequestWithSource;
    if (hasSource && request->source == nullptr) return ERROR_INVALID_PARAMETER;
    const ZStringView name(request->printerName);

    call.printer = OpenedPrinter::Open(name, PRINTER_ALL_ACCESS);
    if (!call.printer) return FailureError(ERROR_INVALID_PRINTER_NAME);

    // The new customization is read first: when it cannot be, the old one stays as it is.
    std::vector<LoadedValue> values;
    if (hasSource) {
        const auto file = OpenCustomizationFile(ZStringView(request->source));
        if (!file) return kNoCustomization;
        values = LoadCustomizationValues(*file);
    }
    ClearCustomizationValues(call.printer);
    WriteCustomizationValues(call.printer, values);

    call.context = CreateDriverContext({.printer = call.printer.handle(),
                                        .printerName = name,
                                        .kind = EntryKind::PrinterEvent,
                                        .subKind = EntrySubKind::PrinterInitialise});
    if (!call.context) return FailureError(kNoCustomization);
    std::wstring eventName(name);
    if (!PdlOnPrinterEvent(*call.context, {eventName.data(), PRINTER_EVENT_INITIALIZE, 0, 0})) {
        return FailureError(ERROR_WRITE_FAULT);
    }
    const DWORD profiles = WriteUiProfileTable(*call.context);
    return profiles != ERROR_SUCCESS ? profiles : ApplyDefaultSettingsRecord(*call.context);
}

}  // namespace
}  // namespace velmo

using namespace velmo;

extern "C" {

DWORD WINAPI SetupCustomizedDriverEx(const CustomizeSetupRequest* request) {
    TraceScope trace;
    const DWORD error = RunExport<SetUpResources>(L"SetupCustomizedDriverEx", kCrashError, [&](SetUpResources& call) {
        return SetUpCustomizedDriver(request, call);
    });
    SetLastError(error);
    return trace.Result(error);
}

DWORD WINAPI SetupCustomizedDriver(const wchar_t* printerName) {
    const CustomizeSetupRequest request{.size = kRequestWithName, .printerName = printerName};
    const DWORD error = SetupCustomizedDriverEx(&request);
    SetLastError(error);
    return error;
}

}  // extern "C"
