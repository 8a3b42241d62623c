// The exports through which the spooler tells of drivers and printers that come, change and go.

#include "base/Bytes.h"
#include "base/Module.h"
#include "base/PrinterInterface.h"
#include "base/Trace.h"
#include "context/Addins.h"
#include "entry/ContextFactory.h"
#include "entry/ExportGuard.h"
#include "entry/install/DriverFiles.h"
#include "entry/install/PrinterEvents.h"
#include "entry/install/PrinterUpgrade.h"

namespace velmo {
namespace {

bool OpenContext(CallResources& call, ZStringView printerName, EntryKind kind, EntrySubKind subKind) {
    call.printer = OpenedPrinter::OpenWithBestAccess(printerName);
    if (!call.printer) return false;
    call.context = CreateDriverContext(
        {.printer = call.printer.handle(), .printerName = printerName, .kind = kind, .subKind = subKind});
    return call.context != nullptr;
}

/// The caller's information need not be aligned, and is read by copy.
void OnDriverEvent(DWORD event, DWORD level, const BYTE* information) {
    if (information == nullptr) return;
    if (event == DRIVER_EVENT_DELETE && level == kSpoolerLevel<DRIVER_INFO_3W>) {
        DeleteNumberedConfigCopies(FieldAt<DRIVER_INFO_3W>(information));
    }
    // The higher levels all begin like this one.
    if (level >= kSpoolerLevel<DRIVER_INFO_2W> && level <= kSpoolerLevel<DRIVER_INFO_6W>) {
        RegisterDriverEventSource(
            ZStringView(FieldAt<const wchar_t*>(information, offsetof(DRIVER_INFO_2W, pDriverPath))));
    }
}

bool UpgradePrinter(CallResources& call, DWORD level, BYTE* information) {
    if (information == nullptr || (level != 1 && level != 2)) return false;
    // Both levels begin with the printer's name; the information need not be aligned.
    const auto* name = FieldAt<const wchar_t*>(information, offsetof(DRIVER_UPGRADE_INFO_1, pPrinterName));
    if (!OpenContext(call, name, EntryKind::PrinterUpgrade, PrinterUpgradeSubKind(level))) return false;

    const bool migrated = PdlOnPrinterUpgrade(*call.context, level);
    const DWORD migrationError = migrated ? ERROR_SUCCESS : GetLastError();
    if (Addins* addins = call.context->LoadAddins()) addins->OnUpgradePrinter(level, information);
    // A device configuration that could not be stored fails the upgrade, though the global record is still converted.
    const bool converted = UpgradeGlobalSettingsRecord(*call.context);
    if (!migrated) SetLastError(migrationError);
    return converted && migrated;
}

bool OnPrinterEvent(CallResources& call, const PrinterEvent& event) {
    if (!OpenContext(call, event.printerName, EntryKind::PrinterEvent, PrinterEventSubKind(event.code))) return false;

    const bool handled = PdlOnPrinterEvent(*call.context, event);
    if (Addins* addins = call.context->LoadAddins()) addins->OnPrinterEvent(event);
    return handled;
}

}  // namespace
}  // namespace velmo

using namespace velmo;

BOOL WINAPI DrvDriverEvent(DWORD event, DWORD level, LPBYTE information, LPARAM /*parameter*/) {
    TraceScope trace;
    return trace.Result(RunGuarded(L"DrvDriverEvent", [&] { OnDriverEvent(event, level, information); }));
}

BOOL WINAPI DrvUpgradePrinter(DWORD level, LPBYTE upgradeInfo) {
    TraceScope trace;
    return trace.Result(RunExport<CallResources>(
        L"DrvUpgradePrinter", FALSE, [&](CallResources& call) { return UpgradePrinter(call, level, upgradeInfo); }));
}

BOOL WINAPI DrvPrinterEvent(LPWSTR printerName, int event, DWORD flags, LPARAM parameter) {
    TraceScope trace;
    const BOOL result = RunExport<CallResources>(L"DrvPrinterEvent", FALSE, [&](CallResources& call) {
        return OnPrinterEvent(call, {printerName, event, flags, parameter});
    });
    RestoreStashedLastError();
    return trace.Result(result);
}
