// The two calls that applications make most, often many times while one print dialog opens.

#include "PlatformMeter.h"
#include "base/PrinterInterface.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr int kRounds = 500;

struct InstalledPrinter {
    TestPrinter printer{DeviceModel::Colour};
    std::wstring name = printer.name();
    SettingsBuffer settings = GetDefaultSettings(printer);
    HMODULE driver = GetModuleHandleW(L"Qtrx90ui.dll");
};

TEST_CASE_FIXTURE(InstalledPrinter, "merging a settings record") {
    auto& merge = printer.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets");
    settings->dmOrientation = DMORIENT_LANDSCAPE;
    SettingsBuffer output(settings.bytes().size());

    const CallCost cost = MeasureCalls(driver, kRounds, [&] {
        DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header),
                                      .hPrinter = printer.handle(),
                                      .pszPrinterName = name.data(),
                                      .pdmIn = settings.get(),
                                      .pdmOut = output.get(),
                                      .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
        REQUIRE(merge(nullptr, reinterpret_cast<LPARAM>(&header)) == 1);
    });
    PrintCost("Merge", cost);
    CHECK(output->dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(cost.ownMilliseconds < 0.5);
}

TEST_CASE_FIXTURE(InstalledPrinter, "asking for a capability") {
    auto& ask = printer.Export<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
    Bytes output(100'000);
    const std::pair<WORD, const char*> queries[] = {
        {DC_COLORDEVICE, "DC_COLORDEVICE"}, {DC_PAPERNAMES, "DC_PAPERNAMES"}, {DC_BINNAMES, "DC_BINNAMES"}};

    for (const auto& [index, title] : queries) {
        const CallCost cost = MeasureCalls(driver, kRounds, [&] {
            REQUIRE(ask(printer.handle(), name.data(), index, output.data(), settings.get()) != GDI_ERROR);
        });
        PrintCost(title, cost);
        CHECK(cost.ownMilliseconds < 0.2);
    }
}

TEST_CASE_FIXTURE(InstalledPrinter, "a settings query on a binding") {
    auto& open = printer.Export<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit");
    auto& query = printer.Export<decltype(VelmoDeviceModeW)>("VelmoDeviceModeW");
    auto& close = printer.Export<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm");
    DeviceModeBinding* binding = open(name.c_str(), settings.get());
    REQUIRE(binding != nullptr);
    constexpr DWORD kGetValue = 2, kCollate = 0x10041;

    DWORD value = 9;
    const CallCost cost = MeasureCalls(driver, kRounds, [&] {
        REQUIRE(query(nullptr, name.c_str(), &binding, kGetValue, kCollate, settings.get(), &value) == 0);
    });
    PrintCost("Query on a binding", cost);
    close(binding);
    CHECK(value <= 1);
    CHECK(cost.ownMilliseconds < 0.05);
}

}  // namespace
}  // namespace velmo
