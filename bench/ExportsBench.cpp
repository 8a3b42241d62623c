// The two calls that applications make most, often many times while one print dialog opens, each measured against
// the floor driver in the same rounds. The floor only copies the settings record and answers fixed lists, so what
// the driver takes beyond it is the driver's own doing. The budgets are of what the load of the machine does not
// change: the instructions that the driver runs, and its calls of the platform by name. Its own time, the whole time,
// which follows the spooler and the load, and the ratio to the floor's are printed beside them.

#include <algorithm>
#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "InstructionCount.h"
#include "PlatformMeter.h"
#include "base/Files.h"
#include "base/Handles.h"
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

/// The instructions of one merge and of one capability query, as counted, and a fifth more. The driver's own time of
/// them moved by half between runs with the load of the machine, and would have needed a bound of several times what
/// it is at rest to hold; the count is the same in every run. It takes in what Wine's own modules in the process run
/// for the driver's calls of the platform, besides the driver's own work, so that a newer Wine may move it; what the
/// system does beneath those modules, in its server and the kernel, it leaves out, and the calls by name budget that.
constexpr uint64_t kMergeInstructions = 1'530'000;
constexpr uint64_t kPaperInstructions = 790'000;
constexpr uint64_t kPaperNameInstructions = 800'000;
constexpr uint64_t kSourceInstructions = 500'000;
constexpr uint64_t kSourceNameInstructions = 500'000;
constexpr uint64_t kColourInstructions = 430'000;
/// Fewer than this are none: the count did not see the call.
constexpr uint64_t kLeastInstructions = 10'000;

/// Counts the instructions of one `call`, prints them and checks them against `most`.
void CheckInstructions(const char* title, const std::function<void()>& call, uint64_t most) {
    const uint64_t instructions = CountInstructions(call);
    std::printf("%s: %.3f million instructions, %.3f at most\n", title, static_cast<double>(instructions) / 1e6,
                static_cast<double>(most) / 1e6);
    INFO(std::string(title));
    CHECK(instructions >= kLeastInstructions);
    CHECK(instructions <= most);
}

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
    CheckInstructions("Merge", [&] { Merge(name, settings, output); }, kMergeInstructions);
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
        uint64_t instructions;
    };
    const Query queries[] = {{DC_PAPERS, "DC_PAPERS", kPaperCalls, kPaperInstructions},
                             {DC_PAPERNAMES, "DC_PAPERNAMES", kPaperCalls, kPaperNameInstructions},
                             {DC_BINS, "DC_BINS", kSourceCalls, kSourceInstructions},
                             {DC_BINNAMES, "DC_BINNAMES", kSourceCalls, kSourceNameInstructions},
                             {DC_COLORDEVICE, "DC_COLORDEVICE", kColourCalls, kColourInstructions}};

    // Wine hands the driver no printer handle, and so does this.
    for (const auto& [index, title, calls, instructions] : queries) {
        INFO(std::string(title));
        const ComparedCost cost = MeasureAgainstFloor(
            driver, kRounds,
            [&] { REQUIRE(ask(nullptr, name.data(), index, output.data(), settings.get()) != GDI_ERROR); },
            [&] { floorAsk(nullptr, floorName.data(), index, output.data(), floor.settings().get()); });
        PrintCost(title, cost);
        CheckInstructions(
            title, [&] { REQUIRE(ask(nullptr, name.data(), index, output.data(), settings.get()) != GDI_ERROR); },
            instructions);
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

/// Fresh processes for each driver, one after the other, so that both see the same load of the machine.
constexpr int kFreshProcesses = 12;
/// The driver's first call may take this many times the floor's: loading the DLL with the libraries that it imports,
/// reading the data file and opening the module of its texts. Loading every imported library with the DLL and
/// reading the module of texts whole took 8 times the floor's; without those it takes 3.
constexpr double kFirstCallMostRatio = 5;

/// The milliseconds of the first call of the printer's driver in a process of its own, as that process measured it.
double FirstCallInFreshProcess(const std::wstring& printer) {
    SECURITY_ATTRIBUTES inherited{.nLength = sizeof(inherited), .bInheritHandle = TRUE};
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    REQUIRE(CreatePipe(&reading, &writing, &inherited, 0));
    const UniqueKernelHandle output(reading);
    UniqueKernelHandle input(writing);
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);

    std::wstring command =
        L'"' + JoinPath(FindDirectory(ModulePath(nullptr)), L"first-call.exe") + L"\" \"" + printer + L'"';
    STARTUPINFOW startup{.cb = sizeof(startup), .dwFlags = STARTF_USESTDHANDLES, .hStdOutput = writing};
    PROCESS_INFORMATION process{};
    REQUIRE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process));
    const UniqueKernelHandle child(process.hProcess);
    CloseHandle(process.hThread);
    input.reset();

    std::string printed;
    char buffer[64];
    DWORD read = 0;
    while (ReadFile(reading, buffer, sizeof(buffer), &read, nullptr) && read > 0) printed.append(buffer, read);
    WaitForSingleObject(child.get(), INFINITE);
    DWORD status = 1;
    GetExitCodeProcess(child.get(), &status);
    INFO(WideToMultiByte(printer, CP_UTF8));
    REQUIRE(status == 0);
    return std::stod(printed);
}

TEST_CASE_FIXTURE(InstalledPrinters, "the first call in a fresh process") {
    std::vector<double> driverTimes;
    std::vector<double> floorTimes;
    for (int round = 0; round < kFreshProcesses; ++round) {
        driverTimes.push_back(FirstCallInFreshProcess(name));
        floorTimes.push_back(FirstCallInFreshProcess(floorName));
    }
    const double driverTime = Median(driverTimes);
    const double floorTime = Median(floorTimes);
    std::printf(
        "The first call in a fresh process, the size of the settings by the printer's name: %.2f ms (%.2f to %.2f), "
        "the floor's %.2f ms (%.2f to %.2f); %.1f times as long\n",
        driverTime, std::ranges::min(driverTimes), std::ranges::max(driverTimes), floorTime,
        std::ranges::min(floorTimes), std::ranges::max(floorTimes), driverTime / floorTime);
    CHECK(driverTime <= kFirstCallMostRatio * floorTime);
}

}  // namespace
}  // namespace velmo
