// The exports that need no more than a settings core. Each answers one question and returns, so a value that its
// parts read again is asked of the spooler once.

#include "base/PrinterInterface.h"
#include "base/SpoolerReadScope.h"
#include "base/Trace.h"
#include "core/record/ConvertDevMode.h"
#include "entry/ContextFactory.h"
#include "entry/ExportGuard.h"

namespace velmo {
namespace {

struct CoreResources {
    OpenedPrinter printer;
    std::unique_ptr<CoreContext> core;
};

}  // namespace
}  // namespace velmo

using namespace velmo;

BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, PDEVMODEW input, PDEVMODEW output, PLONG needed, DWORD mode) {
    TraceScope trace;
    const SpoolerReadScope oneRead;
    return trace.Result(RunExport<CoreResources>(L"DrvConvertDevMode", FALSE, [&](CoreResources& call) {
        call.printer = OpenedPrinter::Open(printerName);
        if (!call.printer) return false;
        call.core = CreatePdlCoreContext(
            {.printer = call.printer.handle(), .printerName = ZStringView(printerName), .settings = input});
        return call.core && CoreConvertDevMode(*call.core, input, output, needed, mode);
    }));
}

DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, PWSTR deviceName, WORD capability, PVOID output,
                                   PDEVMODEW settings) {
    TraceScope trace;
    const SpoolerReadScope oneRead;
    return trace.Result(RunExport<CoreResources>(L"DrvDeviceCapabilities", DWORD{GDI_ERROR}, [&](CoreResources& call) {
        if (output != nullptr) *static_cast<BYTE*>(output) = 0;
        call.core =
            CreatePdlCoreContext({.printer = printer, .printerName = ZStringView(deviceName), .settings = settings});
        return call.core ? call.core->QueryDeviceCapabilities(capability, output) : 0;
    }));
}
