// The device-mode interface, through which other programs run settings commands on a printer's settings.

#include "entry/devicemode/DeviceModeExports.h"

#include "base/Trace.h"
#include "entry/ExportGuard.h"
#include "entry/devicemode/DeviceModeEngine.h"

namespace velmo {
namespace {

constexpr DWORD kCrashResult = 1;

/// The caller's binding, when it gave the address of one.
DeviceModeBinding* BindingAt(DeviceModeBinding** binding) {
    return binding != nullptr ? *binding : nullptr;
}

/// What a call opens and makes, and the caller's binding, which a fault makes forget its context: that may be half
/// changed, and would hold what the fault gives back. The next call builds one anew from the caller's record.
struct BoundCallResources : CallResources {
    DeviceModeBinding* binding = nullptr;
    bool finished = false;

    BoundCallResources() = default;
    BoundCallResources(const BoundCallResources&) = delete;
    BoundCallResources& operator=(const BoundCallResources&) = delete;
    ~BoundCallResources() {
        if (binding == nullptr || finished) return;
        binding->context.reset();
        binding->saved = Bytes();
    }
};

template <typename Name, typename Record>
DWORD RunCall(const wchar_t* exportName, const DeviceModeCallOf<Name, Record>& request) {
    return RunExport<BoundCallResources>(exportName, kCrashResult, [&](BoundCallResources& call) {
        call.binding = request.binding;
        uint32_t result = 0;
        if constexpr (std::is_same_v<Record, DEVMODEA>) {
            result = RunDeviceModeCommandA(request, call);
        } else {
            result = RunDeviceModeCommand(request, call);
        }
        call.finished = true;
        return result;
    });
}

}  // namespace
}  // namespace velmo

using namespace velmo;

extern "C" {

DWORD WINAPI VelmoDeviceMode(void* /*reserved*/, const wchar_t* printerName, DeviceModeBinding** binding, DWORD mode,
                             DWORD function, DEVMODEW* settings, void* buffer) {
    TraceScope trace;
    return trace.Result(RunCall<ZStringView, DEVMODEW>(
        L"VelmoDeviceMode", {ZStringView(printerName), BindingAt(binding), mode, function, settings, buffer}));
}

DWORD WINAPI VelmoDeviceModeW(void* /*reserved*/, const wchar_t* printerName, DeviceModeBinding** binding, DWORD mode,
                              DWORD function, DEVMODEW* settings, void* buffer) {
    return RunCall<ZStringView, DEVMODEW>(
        L"VelmoDeviceModeW", {ZStringView(printerName), BindingAt(binding), mode, function, settings, buffer});
}

DWORD WINAPI VelmoDeviceModeA(void* /*reserved*/, const char* printerName, DeviceModeBinding** binding, DWORD mode,
                              DWORD function, DEVMODEA* settings, void* buffer) {
    return RunCall<const char*, DEVMODEA>(L"VelmoDeviceModeA",
                                          {printerName, BindingAt(binding), mode, function, settings, buffer});
}

DeviceModeBinding* WINAPI VelmoDeviceModeInit(const wchar_t* printerName, const DEVMODEW* settings) {
    TraceScope trace;
    return Guarded<DeviceModeBinding*>(L"VelmoDeviceModeInit", nullptr, [&] {
        return printerName != nullptr ? OpenDeviceModeBinding(printerName, settings).release() : nullptr;
    });
}

DWORD WINAPI VelmoDeviceModeTerm(DeviceModeBinding* binding) {
    TraceScope trace;
    RunGuarded(L"VelmoDeviceModeTerm", [&] { delete binding; });
    return 0;
}

}  // extern "C"
