#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "base/Bytes.h"
#include "base/Printer.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "entry/ExportGuard.h"

namespace velmo {

/// Keeps a printer and its driver context open across the settings commands of one calling program, with a copy of
/// the program's settings record as it was after the last command. The program holds a pointer to it.
struct DeviceModeBinding {
    /// Empty when the printer is a pseudo handle, which the program owns.
    OpenedPrinter opened;
    HANDLE printer = nullptr;
    std::wstring printerName;
    /// dmSize + dmDriverExtra bytes; empty when there was no record.
    Bytes saved;
    std::unique_ptr<DriverContext> context;

    /// Who holds it: a binding serves one call at a time, and `VelmoDeviceModeTerm` during a call leaves the binding
    /// to be deleted as that call ends.
    enum class Use : uint8_t { Idle, InCall, InCallThenClose };
    std::atomic<Use> use{Use::Idle};
};

/// One call's hold on a binding. A second call while one is in it, from another thread or from inside the first,
/// does not get it: it would reset or replace the context under the first.
class BindingUse {
public:
    explicit BindingUse(DeviceModeBinding& binding);
    BindingUse(const BindingUse&) = delete;
    BindingUse& operator=(const BindingUse&) = delete;
    /// Gives the binding back, and deletes it when it was closed meanwhile.
    ~BindingUse();

    explicit operator bool() const { return binding_ != nullptr; }

private:
    DeviceModeBinding* binding_ = nullptr;
};

/// Deletes the binding, or leaves that to the call that is in it. Null does nothing.
void CloseDeviceModeBinding(DeviceModeBinding* binding);

/// The results of the device-mode interface that are not a settings command's own.
enum class DeviceModeResult : uint32_t {
    Ok = 0,
    Failed = 1,  ///< The printer or its context could not be had.
    BadRecord = 6,
};

/// What one call of the device-mode interface asks. `settings` is the caller's record; it receives the settings after a
/// changing command that succeeds, never more than its own dmSize + dmDriverExtra bytes.
template <typename Name, typename Record>
struct DeviceModeCallOf {
    Name printerName{};
    /// The caller's binding, or null. It takes part for functions from 0x10000 on.
    DeviceModeBinding* binding = nullptr;
    uint32_t mode = 0;
    uint32_t function = 0;
    Record* settings = nullptr;
    void* buffer = nullptr;
};

using DeviceModeCall = DeviceModeCallOf<ZStringView, DEVMODEW>;
/// A call from a program that works in 8-bit text.
using AnsiDeviceModeCall = DeviceModeCallOf<const char*, DEVMODEA>;

/// The settings commands, which take part in a binding; the functions below them are job operations.
[[nodiscard]] constexpr bool IsSettingsFunction(uint32_t function) {
    return function >= 0x10000;
}

/// Runs one settings command for a printer and a caller's record. Without a binding what it opens is left in `call`,
/// for the caller to release after a fault too. The settings command's result, or a `DeviceModeResult`.
uint32_t RunDeviceModeCommand(const DeviceModeCall& request, CallResources& call);

/// Whether the context that was built for `saved` can serve `current`: the two differ at most in fields that a
/// settings command applies, and those are applied. False without a saved copy or when the sizes differ.
bool CanReuseDeviceModeContext(DriverContext& context, ByteView saved, ByteView current);

/// Opens the printer and builds its context; null on failure. `settings` may be null, or a pseudo printer handle in
/// place of a record.
std::unique_ptr<DeviceModeBinding> OpenDeviceModeBinding(ZStringView printerName, const DEVMODEW* settings);

}  // namespace velmo

namespace velmo {

/// `RunDeviceModeCommand` on a wide copy of the record, the name and the texts of the buffer. The caller's record and
/// buffer get the answers back in 8-bit text, never more bytes than they have. Failed without a record.
uint32_t RunDeviceModeCommandA(const AnsiDeviceModeCall& request, CallResources& call);

}  // namespace velmo
