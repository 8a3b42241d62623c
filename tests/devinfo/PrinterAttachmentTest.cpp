#include "devinfo/PrinterAttachment.h"

#include <doctest/doctest.h>

#include <memory>
#include <string>

#include "context/DriverContext.h"
#include "devinfo/PCConfiguration.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

/// Puts the printer on the port of that name, or gives it the driver of that name.
void SetPrinterField(const TestPrinter& printer, std::wstring value, LPWSTR PRINTER_INFO_2W::* field) {
    auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(info);
    PRINTER_INFO_2W changed = *info;
    changed.*field = value.data();
    changed.pSecurityDescriptor = nullptr;
    REQUIRE(printer.SetPrinterInfo(changed));
}

TEST_CASE("the bidi manager is made for a device asked over the channel or on a USB port, and only USB is checked") {
    const TestPrinter printer(DeviceModel::Colour);
    const struct {
        const wchar_t* port;
        FlagId flag;
        bool manager;
        bool usb;
    } cases[] = {
        {L"LPT1:", FlagId::None, false, false},   {L"LPT1:", FlagId::GenericCompatible, true, false},
        {L"LPT1:", FlagId::UseBidi, true, false}, {L"USB001", FlagId::None, true, true},
        {L"usb002", FlagId::None, true, true},    {L"VLMFNP_10.0.0.5", FlagId::None, false, false},
    };
    for (const auto& c : cases) {
        CAPTURE(std::wstring(c.port));
        CAPTURE(static_cast<uint32_t>(c.flag));
        SetPrinterField(printer, c.port, &PRINTER_INFO_2W::pPortName);
        const auto context = MakeTestContext(printer, kPlainRequest);
        if (c.flag != FlagId::None) context->device().enabled.Set(c.flag);
        PCConfiguration configuration(*context);
        CHECK(IsPrinterOnUsbPort(*context) == c.usb);
        PCBidiMgr* made = configuration.EnsureBidiManager();
        CHECK((made != nullptr) == c.manager);
        CHECK(configuration.EnsureBidiManager() == made);
        // The driver lists no devices of this class, so every device on a USB port is one it knows.
        CHECK(IsKnownDeviceOnUsbPort(*context) == c.usb);
        CHECK(configuration.IsKnownUsbDevice() == c.usb);
        CHECK_FALSE(configuration.IsUnknownUsbDevice());
    }
}

TEST_CASE("the ZEPLLX variant of the driver is told by its installed name, letters as they stand") {
    const TestPrinter printer(DeviceModel::Colour);
    CHECK_FALSE(IsZeplLxDriver(*MakeTestContext(printer, kPlainRequest)));

    const struct {
        const wchar_t* name;
        bool zeplLx;
    } cases[] = {
        {L"Velmo ZEPLLX Attachment", true}, {L"Velmo zepllx Attachment", false}, {L"Velmo ZEPL 4 Attachment", false}};
    for (const auto& c : cases) {
        CAPTURE(std::wstring(c.name));
        DriverPackage package = DriverPackage::Built();
        package.name = c.name;
        InstallDriver(package);
        SetPrinterField(printer, c.name, &PRINTER_INFO_2W::pDriverName);
        CHECK(IsZeplLxDriver(*MakeTestContext(printer, kPlainRequest)) == c.zeplLx);
    }
}

}  // namespace
}  // namespace velmo
