// The two calls that applications make most, often many times while one print dialog opens, each measured against
// the floor driver in the same rounds. The floor only copies the settings record and answers fixed lists, so what
// the driver takes beyond it is the driver's own doing. The budgets are of what the load of the machine hardly
// changes: the driver's own time in the rounds that other work did not interrupt, and its calls of the platform by
// name. The whole time, which follows the spooler and the load, and its ratio to the floor's are printed beside them.

#include <span>
#include <string>

#include "PlatformMeter.h"
#include "base/Library.h"
#include "base/PrinterInterface.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "host/HostError.h"
#include "host/Installation.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr int kRounds = 500;

/// The driver's own time of a merge, which includes the spooler's part of the calls that it makes through Wine, and of
/// a capability query, in the fastest tenth of the rounds: about twice what they take with the processors shared
/// out three times over.
constexpr double kMergeMilliseconds = 1.5;
constexpr double kCapabilityMilliseconds = 0.2;

/// The calls of the platform that each may make, as measured: what the answers depend on, each read once. The
/// printer is opened by its name, as Wine hands the driver no handle; the user's lock-button state needs the user's
/// key; a paper list needs the forms, a source list the customization file.
constexpr CallBudget kMergeCalls[] = {
    {"EnumFormsW", 1},       {"GetLocaleInfoW", 4},
    {"GetPrinterDataW", 12}, {"GetPrinterDriverW", 1},
    {"GetPrinterW", 1},      {"LoadStringW", 48},
    {"RegCloseKey", 1},      {"RegOpenCurrentUser", 1},
    {"RegOpenKeyExW", 6},    {"GetUserDefaultUILanguage", 1},
};
constexpr CallBudget kPaperCalls[] = {
    {"ClosePrinter", 1},       {"EnumFormsW", 1},        {"GetLocaleInfoW", 3},
    {"GetPrinterDataW", 9},    {"GetPrinterDriverW", 1}, {"GetUserDefaultUILanguage", 1},
    {"LoadStringW", 29},       {"OpenPrinterW", 1},      {"RegCloseKey", 1},
    {"RegOpenCurrentUser", 1}, {"RegOpenKeyExW", 3},
};
constexpr CallBudget kSourceCalls[] = {
    {"CloseHandle", 1},        {"ClosePrinter", 1},     {"CreateFileW", 1},       {"GetFileSizeEx", 1},
    {"GetLocaleInfoW", 3},     {"GetPrinterDataW", 11}, {"GetPrinterDriverW", 1}, {"GetUserDefaultUILanguage", 1},
    {"LoadStringW", 10},       {"OpenPrinterW", 1},     {"ReadFile", 4},          {"RegCloseKey", 2},
    {"RegOpenCurrentUser", 1}, {"RegOpenKeyExW", 4},    {"RegQueryValueExW", 1},
};
constexpr CallBudget kColourCalls[] = {
    {"ClosePrinter", 1},
    {"GetLocaleInfoW", 3},
    {"GetPrinterDataW", 8},
    {"GetPrinterDriverW", 1},
    {"GetUserDefaultUILanguage", 1},
    {"LoadStringW", 1},
    {"OpenPrinterW", 1},
    {"RegCloseKey", 1},
    {"RegOpenCurrentUser", 1},
    {"RegOpenKeyExW", 2},
};

constexpr ZStringView kFloorPrinterName = L"Floor";

/// A printer of the floor driver, which the bench program has beside it.
class FloorPrinter {
public:
    FloorPrinter() {
        DriverPackage package = DriverPackage::Built();
        package.name = L"Floor driver";
        package.interfaceModule = L"floor.dll";
        package.Add(JoinPath(FindDirectory(ModulePath(nullptr)), package.interfaceModule));
        InstallDriver(package);
        AddBarePrinter(kFloorPrinterName, package.name);
        printer_ = OpenedPrinter::Open(kFloorPrinterName);
        settings_ = GetDefaultSettings(printer_);
    }
    FloorPrinter(const FloorPrinter&) = delete;
    FloorPrinter& operator=(const FloorPrinter&) = delete;
    ~FloorPrinter() {
        printer_ = {};
        DeleteBarePrinter(kFloorPrinterName);
    }

    [[nodiscard]] auto& capabilities() const {
        auto* const ask = FindDriverExport<decltype(DrvDeviceCapabilities)>(printer_, "DrvDeviceCapabilities");
        Require(ask != nullptr, L"find the floor driver's capabilities");
        return *ask;
    }
    [[nodiscard]] SettingsBuffer& settings() { return settings_; }

private:
    OpenedPrinter printer_;
    SettingsBuffer settings_{0};
};

struct InstalledPrinters {
    TestPrinter printer{DeviceModel::Colour};
    std::wstring name = printer.name();
    SettingsBuffer settings = GetDefaultSettings(printer);
    HMODULE driver = GetModuleHandleW(L"Qtrx90ui.dll");
    FloorPrinter floor;
    std::wstring floorName{kFloorPrinterName};
};

/// As an application asks for its settings by the printer's name, which is how Wine's own dialogs ask too.
void Merge(std::wstring& name, SettingsBuffer& input, SettingsBuffer& output) {
    REQUIRE(DocumentPropertiesW(nullptr, nullptr, name.data(), output.get(), input.get(),
                                DM_IN_BUFFER | DM_OUT_BUFFER) == IDOK);
}

TEST_CASE_FIXTURE(InstalledPrinters, "merging a settings record") {
    settings->dmOrientation = DMORIENT_LANDSCAPE;
    SettingsBuffer output(settings.bytes().size());
    SettingsBuffer floorOutput(floor.settings().bytes().size());

    const ComparedCost cost = MeasureAgainstFloor(
        driver, kRounds, [&] { Merge(name, settings, output); },
        [&] { Merge(floorName, floor.settings(), floorOutput); });
    PrintCost("Merge, DocumentPropertiesW by name (the time of its own includes the spooler's part)", cost);
    CHECK(output->dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(cost.driver.fastOwnMilliseconds < kMergeMilliseconds);
    CheckCalls(cost.driver, kMergeCalls);
}

TEST_CASE_FIXTURE(InstalledPrinters, "asking for a capability") {
    auto& ask = printer.Export<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
    auto& floorAsk = floor.capabilities();
    Bytes output(100'000);
    struct Query {
        WORD index;
        const char* title;
        std::span<const CallBudget> calls;
    };
    const Query queries[] = {{DC_PAPERS, "DC_PAPERS", kPaperCalls},
                             {DC_PAPERNAMES, "DC_PAPERNAMES", kPaperCalls},
                             {DC_BINS, "DC_BINS", kSourceCalls},
                             {DC_BINNAMES, "DC_BINNAMES", kSourceCalls},
                             {DC_COLORDEVICE, "DC_COLORDEVICE", kColourCalls}};

    // Wine hands the driver no printer handle, and so does this.
    for (const auto& [index, title, calls] : queries) {
        INFO(title);
        const ComparedCost cost = MeasureAgainstFloor(
            driver, kRounds,
            [&] { REQUIRE(ask(nullptr, name.data(), index, output.data(), settings.get()) != GDI_ERROR); },
            [&] { floorAsk(nullptr, floorName.data(), index, output.data(), floor.settings().get()); });
        PrintCost(title, cost);
        CHECK(cost.driver.fastOwnMilliseconds < kCapabilityMilliseconds);
        CheckCalls(cost.driver, calls);
    }
}

TEST_CASE_FIXTURE(InstalledPrinters, "a settings query on a binding") {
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
    CHECK(cost.fastOwnMilliseconds < 0.05);
}

}  // namespace
}  // namespace velmo
