// The device-mode interface, through which other programs run settings commands on a printer's settings.

#include "entry/devicemode/DeviceModeExports.h"

#include <optional>

#include "base/Trace.h"
#include "entry/ExportGuard.h"
#include "entry/devicemode/DeviceModeEngine.h"

namespace velmo {
namespace {

constexpr DWORD kCrashResult = 1;

/// The caller's binding, when it gave the address of one and the function takes one. The address need not be
/// aligned.
DeviceModeBinding* BindingAt(DeviceModeBinding** binding, DWORD function) {
    return IsSettingsFunction(function) ? FieldAt<DeviceModeBinding*>(binding) : nullptr;
}

/// What a call opens and makes, and its hold on the caller's binding, which a fault makes forget its context: that may
/// be half changed, and would hold what the fault gives back. The next call builds one anew from the caller's record.
/// The hold goes last, so that no other call is let in before that.
struct BoundCallResources : CallResources {
    std::optional<BindingUse> use;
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

/// Every argument is read inside the guard, the name too: one without an end faults there, not in the caller.
template <typename Char, typename Record>
DWORD RunCall(const wchar_t* exportName, const Char* printerName, DeviceModeBinding** bindingAddress, DWORD mode,
              DWORD function, Record* settings, void* buffer) {
    return RunExport<BoundCallResources>(exportName, kCrashResult, [&](BoundCallResources& call) -> DWORD {
        DeviceModeBinding* binding = BindingAt(bindingAddress, function);
        if (binding != nullptr) {
            if (!call.use.emplace(*binding)) {
                SetLastError(ERROR_BUSY);
                return std::to_underlying(DeviceModeResult::Failed);
            }
            call.binding = binding;
        }
        uint32_t result = 0;
        if constexpr (std::is_same_v<Record, DEVMODEA>) {
            result = RunDeviceModeCommandA({printerName, binding, mode, function, settings, buffer}, call);
        } else {
            result = RunDeviceModeCommand({ZStringView(printerName), binding, mode, function, settings, buffer}, call);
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
    return trace.Result(RunCall(L"VelmoDeviceMode", printerName, binding, mode, function, settings, buffer));
}

DWORD WINAPI VelmoDeviceModeW(void* /*reserved*/, const wchar_t* printerName, DeviceModeBinding** binding, DWORD mode,
                              DWORD function, DEVMODEW* settings, void* buffer) {
    return RunCall(L"VelmoDeviceModeW", printerName, binding, mode, function, settings, buffer);
}

DWORD WINAPI VelmoDeviceModeA(void* /*reserved*/, const char* printerName, DeviceModeBinding** binding, DWORD mode,
                              DWORD function, DEVMODEA* settings, void* buffer) {
    return RunCall(L"VelmoDeviceModeA", printerName, binding, mode, function, settings, buffer);
}

DeviceModeBinding* WINAPI VelmoDeviceModeInit(const wchar_t* printerName, const DEVMODEW* settings) {
    TraceScope trace;
    return Guarded<DeviceModeBinding*>(L"VelmoDeviceModeInit", nullptr, [&] {
        return printerName != nullptr ? OpenDeviceModeBinding(printerName, settings).release() : nullptr;
    });
}

DWORD WINAPI VelmoDeviceModeTerm(DeviceModeBinding* binding) {
    TraceScope trace;
    RunGuarded(L"VelmoDeviceModeTerm", [&] { CloseDeviceModeBinding(binding); });
    return 0;
}

}  // extern "C"
