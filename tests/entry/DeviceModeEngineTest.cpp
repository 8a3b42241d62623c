/*
 * Checks when a device-mode context can serve another call, and how long a binding and its printer
 * handle live. A context is compared with the record it was made from and with a changed one,
 * field by field. A binding is entered through BindingUse and given up through
 * CloseDeviceModeBinding, which defers the closing while a call is in it.
 */
#include <doctest/doctest.h>

#include "entry/devicemode/DeviceModeEngine.h"
#include "host/Settings.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

TEST_CASE("a bound context serves a changed record only where a settings command applies the change") {
    const TestPrinter printer;
    const SettingsBuffer saved = GetDefaultSettings(printer);
    REQUIRE(saved->dmOrientation == DMORIENT_PORTRAIT);
    REQUIRE(saved->dmCopies == 1);
    const auto context = MakeTestContext(
        printer, {.kind = EntryKind::DeviceMode, .subKind = EntrySubKind::SettingsCommands, .settings = saved.get()});
    CHECK(CanReuseDeviceModeContext(*context, saved.bytes(), saved.bytes()));

    SettingsBuffer turned = saved;
    turned->dmOrientation = DMORIENT_LANDSCAPE;
    turned->dmCopies = 3;
    // The saved record stays the base of the comparison, while the context itself takes over the
    // changed orientation and copies.
    CHECK(CanReuseDeviceModeContext(*context, saved.bytes(), turned.bytes()));
    CHECK(context->settings().dm.dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(context->settings().dm.dmCopies == 3);
    // 7 is neither portrait nor landscape, so the change is refused although orientation is a
    // field that may change.
    turned->dmOrientation = 7;
    CHECK_FALSE(CanReuseDeviceModeContext(*context, saved.bytes(), turned.bytes()));

    // A byte in each of the other fields, and in the private part; the device name is compared in its first 31.
    const std::pair<size_t, bool> changes[] = {
        {0, false},
        {30, false},
        {31, true},
        {offsetof(DEVMODEW, dmFields), false},
        {offsetof(DEVMODEW, dmScale), false},
        {offsetof(DEVMODEW, dmDuplex), false},
        {offsetof(DEVMODEW, dmFormName) + 63, false},
        {offsetof(DEVMODEW, dmLogPixels), false},
        {offsetof(DEVMODEW, dmPanningHeight) + 3, false},
        {saved->dmSize + 40u, false},
    };
    for (const auto& [offset, reused] : changes) {
        CAPTURE(offset);
        SettingsBuffer changed = saved;
        // Flipping bits with a nonzero mask changes the byte whatever it held. The offsets count
        // bytes, so 31 still lies within the device name, which is 64 bytes long.
        changed.bytes()[offset] ^= std::byte{0x5A};
        CHECK(CanReuseDeviceModeContext(*context, saved.bytes(), changed.bytes()) == reused);
    }
}

TEST_CASE("a binding that a call is in takes no second call, and one closed meanwhile takes none after it") {
    auto* binding = new DeviceModeBinding;
    {
        const BindingUse first(*binding);
        CHECK(static_cast<bool>(first));
        // The refused use ends with this statement and must leave the first one's hold in place;
        // the state checked after the closing shows that it does.
        CHECK_FALSE(static_cast<bool>(BindingUse(*binding)));
        CloseDeviceModeBinding(binding);
        CHECK(binding->use == DeviceModeBinding::Use::InCallThenClose);
        CHECK_FALSE(static_cast<bool>(BindingUse(*binding)));
    }
    // The first call took it along as it ended. One that no call is in goes at once, and a new one serves again.
    auto* idle = new DeviceModeBinding;
    // The temporary use ends with the statement, so the binding is idle again on the next line.
    CHECK(static_cast<bool>(BindingUse(*idle)));
    CHECK(idle->use == DeviceModeBinding::Use::Idle);
    CloseDeviceModeBinding(idle);
    CloseDeviceModeBinding(nullptr);
}

/// Whether the spooler still knows the handle: a binding's printer is closed with it.
bool IsOpenPrinter(HANDLE printer) {
    // With no buffer the call cannot succeed even for an open handle, so the error tells the two
    // apart: a handle still open reports that the buffer is too small.
    DWORD needed = 0;
    return !GetPrinterW(printer, 1, nullptr, 0, &needed) && GetLastError() == ERROR_INSUFFICIENT_BUFFER;
}

TEST_CASE("a binding outlives the calls that end in it, and goes with its printer when closed, or as its call ends") {
    const TestPrinter printer;
    DeviceModeBinding* binding = OpenDeviceModeBinding(printer.name(), nullptr).release();
    REQUIRE(binding != nullptr);
    // Copied out first, because the binding must not be read once it has been closed.
    const HANDLE opened = binding->printer;
    REQUIRE(IsOpenPrinter(opened));
    for (int call = 0; call < 2; ++call) {
        const BindingUse use(*binding);
        REQUIRE(static_cast<bool>(use));
    }
    CHECK(binding->use == DeviceModeBinding::Use::Idle);
    CHECK(IsOpenPrinter(opened));
    {
        const BindingUse use(*binding);
        CloseDeviceModeBinding(binding);
        CHECK(IsOpenPrinter(opened));
    }
    CHECK_FALSE(IsOpenPrinter(opened));

    DeviceModeBinding* idle = OpenDeviceModeBinding(printer.name(), nullptr).release();
    REQUIRE(idle != nullptr);
    const HANDLE idleOpened = idle->printer;
    REQUIRE(IsOpenPrinter(idleOpened));
    CloseDeviceModeBinding(idle);
    CHECK_FALSE(IsOpenPrinter(idleOpened));
}

}  // namespace
}  // namespace velmo
