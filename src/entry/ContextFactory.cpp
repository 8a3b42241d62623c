#include "entry/ContextFactory.h"

#include <utility>

#include "base/Module.h"
#include "base/Trace.h"
#include "context/Addins.h"
#include "core/record/RecordIntake.h"
#include "device/hooks/Pcl6Hooks.h"
#include "entry/RootObject.h"
#include "entry/addins/AddinHost.h"
#include "entry/sheets/CallerSheets.h"
#include "settings/commands/RunSdkCommand.h"

namespace velmo {
namespace {

constexpr Flags<JobFlag> kFolverinBits{JobFlag::Folverin, JobFlag::FolverinSwitch};

class PdlEntryHandlers final : public EntryHandlers {
public:
    SdkResult RunSettingsCommand(DriverContext& context, SdkMode mode, SdkFunctionId function,
                                 const SdkBuffer& buffer) const override {
        if (!ServesSettingsCommands(context.kind())) return SdkResult::Unsupported;
        return RunSdkCommand(context, mode, function, buffer);
    }
    CallerSheetsResult OpenSheetsForCaller(const CallerSheetsRequest& request) const override {
        return velmo::OpenSheetsForCaller(request);
    }
    std::vector<std::wstring> ListAddins(DriverContext& context) const override { return velmo::ListAddins(context); }
    std::unique_ptr<Addins> LoadAddins(DriverContext& context) const override { return velmo::LoadAddins(context); }
};

constinit const PdlEntryHandlers kHandlers;

std::wstring PrinterNameOf(const DriverRequest& request) {
    if (!request.printerName.empty() || request.printer == nullptr) return std::wstring(request.printerName);
    const auto info = Printer(request.printer).GetPrinterInfo<PRINTER_INFO_4W>();
    return std::wstring(info ? ZStringView(info->pPrinterName) : ZStringView());
}

bool HasRecords(CoreContext& core) {
    return core.driverData() != nullptr && core.deviceOptions() != nullptr && GetCurrentWorkingRecord(core) != nullptr;
}

void PdlOnContextCreated(DriverContext& context, bool keepFolverinBits) {
    Flags<JobFlag>& job = context.settings().job.flags;
    const Flags<JobFlag> callersBits = job & kFolverinBits;

    CreateRootObject(context);
    context.settings().pdl.finishing.finisher.Clear(FinisherFlag::FollowsSortDefault);

    if (keepFolverinBits) {
        job.Clear(kFolverinBits);
        job.Set(callersBits);
    }
}

}  // namespace

bool ServesSettingsCommands(EntryKind kind) {
    return kind == EntryKind::DocumentSheets || kind == EntryKind::DeviceSheets || kind == EntryKind::DeviceMode ||
           kind == EntryKind::PrintTicket;
}

std::unique_ptr<DriverContext> CreateDriverContext(const DriverRequest& request) {
    TraceScope trace;
    ClearStashedLastError();

    const std::wstring printerName = PrinterNameOf(request);
    if (printerName.size() >= MAX_PATH) return nullptr;

    auto core = CreatePdlCoreContext({
        .printer = request.printer,
        .printerName = printerName,
        .settings = request.settings,
        .alwaysCustomized = request.kind == EntryKind::PrinterEvent,
    });
    if (!core || !HasRecords(*core)) return nullptr;

    auto context = std::make_unique<DriverContext>(request, std::move(core), kHandlers);
    PdlOnContextCreated(*context, request.keepFolverinBits);
    return context;
}

std::unique_ptr<CoreContext> CreatePdlCoreContext(CoreRequest request) {
    request.module = ModuleHandle();
    request.resourceModule = ModuleHandle();
    request.coreLock = &SettingsCoreLock();
    return CreateCoreContext(request, GetPdlHookTable());
}

}  // namespace velmo
