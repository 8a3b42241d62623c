// The exports that are called while a document is printed.

#include "base/Module.h"
#include "base/PrinterInterface.h"
#include "base/Trace.h"
#include "entry/ContextFactory.h"
#include "entry/ExportGuard.h"
#include "entry/events/DocumentEvents.h"

namespace velmo {
namespace {

int OnDocumentEvent(CallResources& call, const DocumentEvent& event) {
    if (event.code < 0 || event.code > DOCUMENTEVENT_QUERYFILTER) return DOCUMENTEVENT_UNSUPPORTED;
    if (!HoldsWhatItCarries(event)) {
        SetStashedLastError(ERROR_INVALID_PARAMETER);
        return DOCUMENTEVENT_FAILURE;
    }
    const auto printer = Printer(event.printer).GetPrinterInfo<PRINTER_INFO_4W>();
    if (!printer) return DOCUMENTEVENT_SUCCESS;

    InitCommonControls();
    call.context = CreateDriverContext({
        .printer = event.printer,
        .printerName = ZStringView(printer->pPrinterName),
        .kind = EntryKind::DocumentEvent,
        .subKind = DocumentEventSubKind(event.code),
        .settings = SettingsOfEvent(event),
    });
    if (!call.context) return DOCUMENTEVENT_FAILURE;
    DriverContext& context = *call.context;

    std::optional<int> result = PdlOnDocumentEvent(context, event);
    {
        const LastErrorKeeper keepError;
        if (Addins* addins = context.LoadAddins()) result = PassEventToAddins(context, *addins, event, *result);
    }

    // A cancelled job is no failure: the rendering side drops it, and the application is to show no error.
    if (!result || context.isJobCancelled()) SetStashedLastError(ERROR_SUCCESS);
    return result.value_or(DOCUMENTEVENT_SUCCESS);
}

/// The driver fits any settings to the printer, so every job can print on a printer whose driver is in working order.
bool CanPrint(CallResources& call, const DEVQUERYPRINT_INFO* job) {
    // The size is the first field, and says whether the printer and the settings are there to be read. The
    // information need not be aligned.
    constexpr size_t kReadFields = offsetof(DEVQUERYPRINT_INFO, pDevMode) + sizeof(DEVMODEW*);
    if (job == nullptr || FieldAt<WORD>(job, offsetof(DEVQUERYPRINT_INFO, cbSize)) < kReadFields) {
        SetStashedLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const auto handle = FieldAt<HANDLE>(job, offsetof(DEVQUERYPRINT_INFO, hPrinter));
    const auto printer = Printer(handle).GetPrinterInfo<PRINTER_INFO_4W>();
    if (!printer) return false;

    call.context = CreateDriverContext({
        .printer = handle,
        .printerName = ZStringView(printer->pPrinterName),
        .kind = EntryKind::PrintQuery,
        .subKind = EntrySubKind::PrintQuery,
        .settings = FieldAt<const DEVMODEW*>(job, offsetof(DEVQUERYPRINT_INFO, pDevMode)),
    });
    return call.context != nullptr;
}

}  // namespace
}  // namespace velmo

using namespace velmo;

int WINAPI DrvDocumentEvent(HANDLE printer, HDC dc, int code, ULONG inputSize, PVOID input, ULONG outputSize,
                            PVOID output) {
    TraceScope trace;
    const int result = RunExport<CallResources>(L"DrvDocumentEvent", DOCUMENTEVENT_FAILURE, [&](CallResources& call) {
        return OnDocumentEvent(call, {printer, dc, code, inputSize, input, outputSize, output});
    });
    RestoreStashedLastError();
    return trace.Result(result);
}

BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* info) {
    TraceScope trace;
    return trace.Result(
        RunExport<CallResources>(L"DevQueryPrintEx", FALSE, [&](CallResources& call) { return CanPrint(call, info); }));
}
