// Each write of an operation to the printer's data, the registry or a file fails in turn: the operation must not say
// that it succeeded, must not fault, and must leave the stored device configuration either as it was or whole.

#include <doctest/doctest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/PrinterInterface.h"
#include "base/SplitPrinterData.h"
#include "context/DriverContext.h"
#include "core/stores/DeviceOptionStore.h"
#include "device/DeviceRecord.h"
#include "device/ScriptedDevice.h"
#include "host/WindowDriver.h"
#include "ids/DeviceSettings.h"
#include "ids/Favourites.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "support/EventLogSpy.h"
#include "support/ImportRedirect.h"
#include "support/ModuleImage.h"
#include "support/StoredConfiguration.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

using test::StoredConfiguration;

// The writes that the module makes so far, and the one of them that fails; none when it is 0.
std::atomic<int> writesMade;
std::atomic<int> failingWrite;
// The functions of the writes, in order, for the report of a failure.
std::vector<std::string> writeLog;

bool Refused(const char* function, const wchar_t* name = nullptr) {
    const int number = ++writesMade;
    writeLog.push_back(std::string(function) + ' ' + (name ? WideToAnsi(name) : std::string()));
    return number == failingWrite;
}

BOOL RefuseWith(DWORD error) {
    SetLastError(error);
    return FALSE;
}

// Told of each store of the device configuration, which its size ends, while it is set.
std::function<void()> configurationStored;

// The spooler
DWORD WINAPI SetPrinterDataOrFail(HANDLE printer, wchar_t* name, DWORD type, BYTE* data, DWORD size) {
    if (Refused("SetPrinterDataW", name)) return ERROR_WRITE_FAULT;
    const DWORD written = SetPrinterDataW(printer, name, type, data, size);
    if (written == ERROR_SUCCESS && configurationStored && ZStringView(name) == printer_value::kDeviceOptionSize) {
        configurationStored();
    }
    return written;
}
DWORD WINAPI SetPrinterDataExOrFail(HANDLE printer, const wchar_t* key, const wchar_t* name, DWORD type, BYTE* data,
                                    DWORD size) {
    return Refused("SetPrinterDataExW", name) ? ERROR_WRITE_FAULT
                                              : SetPrinterDataExW(printer, key, name, type, data, size);
}
DWORD WINAPI DeletePrinterDataOrFail(HANDLE printer, wchar_t* name) {
    return Refused("DeletePrinterDataW", name) ? ERROR_WRITE_FAULT : DeletePrinterDataW(printer, name);
}
DWORD WINAPI DeletePrinterDataExOrFail(HANDLE printer, const wchar_t* key, const wchar_t* name) {
    return Refused("DeletePrinterDataExW", name) ? ERROR_WRITE_FAULT : DeletePrinterDataExW(printer, key, name);
}
BOOL WINAPI SetPrinterOrFail(HANDLE printer, DWORD level, BYTE* info, DWORD command) {
    return Refused("SetPrinterW") ? RefuseWith(ERROR_WRITE_FAULT) : SetPrinterW(printer, level, info, command);
}
BOOL WINAPI AddFormOrFail(HANDLE printer, DWORD level, BYTE* form) {
    return Refused("AddFormW") ? RefuseWith(ERROR_WRITE_FAULT) : AddFormW(printer, level, form);
}
BOOL WINAPI SetFormOrFail(HANDLE printer, wchar_t* name, DWORD level, BYTE* form) {
    return Refused("SetFormW") ? RefuseWith(ERROR_WRITE_FAULT) : SetFormW(printer, name, level, form);
}
BOOL WINAPI DeleteFormOrFail(HANDLE printer, wchar_t* name) {
    return Refused("DeleteFormW") ? RefuseWith(ERROR_WRITE_FAULT) : DeleteFormW(printer, name);
}

// The registry
LSTATUS WINAPI RegSetValueOrFail(HKEY key, const wchar_t* name, DWORD reserved, DWORD type, const BYTE* data,
                                 DWORD size) {
    return Refused("RegSetValueExW", name) ? ERROR_WRITE_FAULT : RegSetValueExW(key, name, reserved, type, data, size);
}
LSTATUS WINAPI RegDeleteValueOrFail(HKEY key, const wchar_t* name) {
    return Refused("RegDeleteValueW", name) ? ERROR_WRITE_FAULT : RegDeleteValueW(key, name);
}
LSTATUS WINAPI RegDeleteKeyOrFail(HKEY key, const wchar_t* name) {
    return Refused("RegDeleteKeyW", name) ? ERROR_WRITE_FAULT : RegDeleteKeyW(key, name);
}
LSTATUS WINAPI RegDeleteTreeOrFail(HKEY key, const wchar_t* name) {
    return Refused("RegDeleteTreeW", name) ? ERROR_WRITE_FAULT : RegDeleteTreeW(key, name);
}

// Files
BOOL WINAPI WriteFileOrFail(HANDLE file, const void* data, DWORD size, DWORD* written, OVERLAPPED* overlapped) {
    return Refused("WriteFile") ? RefuseWith(ERROR_WRITE_FAULT) : WriteFile(file, data, size, written, overlapped);
}
BOOL WINAPI CopyFileOrFail(const wchar_t* from, const wchar_t* to, BOOL failIfExists) {
    return Refused("CopyFileW", to) ? RefuseWith(ERROR_WRITE_FAULT) : CopyFileW(from, to, failIfExists);
}
BOOL WINAPI DeleteFileOrFail(const wchar_t* path) {
    return Refused("DeleteFileW", path) ? RefuseWith(ERROR_WRITE_FAULT) : DeleteFileW(path);
}

/// Sends the module's writes to its stores through the functions above for as long as it lives. One at a time.
class StoreWriteFaults {
public:
    explicit StoreWriteFaults(HMODULE module) {
        const std::vector<ModuleImport> imports = ListImports(module);
        const auto redirect = [&](const char* name, auto* replacement) {
            if (std::ranges::any_of(imports, [&](const ModuleImport& import) { return import.function == name; })) {
                redirects_.push_back(std::make_unique<ImportRedirect>(module, name, replacement));
            }
        };
        redirect("SetPrinterDataW", SetPrinterDataOrFail);
        redirect("SetPrinterDataExW", SetPrinterDataExOrFail);
        redirect("DeletePrinterDataW", DeletePrinterDataOrFail);
        redirect("DeletePrinterDataExW", DeletePrinterDataExOrFail);
        redirect("SetPrinterW", SetPrinterOrFail);
        redirect("AddFormW", AddFormOrFail);
        redirect("SetFormW", SetFormOrFail);
        redirect("DeleteFormW", DeleteFormOrFail);
        redirect("RegSetValueExW", RegSetValueOrFail);
        redirect("RegDeleteValueW", RegDeleteValueOrFail);
        redirect("RegDeleteKeyW", RegDeleteKeyOrFail);
        redirect("RegDeleteTreeW", RegDeleteTreeOrFail);
        redirect("WriteFile", WriteFileOrFail);
        redirect("CopyFileW", CopyFileOrFail);
        redirect("DeleteFileW", DeleteFileOrFail);
        REQUIRE(redirects_.size() >= 3);
        Arm(0);
    }

    /// Starts counting afresh; the write of that number fails, none for 0.
    static void Arm(int failing) {
        writesMade = 0;
        failingWrite = failing;
        writeLog.clear();
    }

    [[nodiscard]] static int writes() { return writesMade; }
    [[nodiscard]] static std::string failedFunction() {
        const int failing = failingWrite;
        return failing > 0 && failing <= static_cast<int>(writeLog.size()) ? writeLog[failing - 1] : std::string();
    }

private:
    std::vector<std::unique_ptr<ImportRedirect>> redirects_;
};

/// An operation that writes, and the writes that carry its result: when one of those fails, so must the operation.
/// Others, such as clearing values that may be gone already or caching what can be found again, may fail unseen.
struct WritingOperation {
    /// True when it tells its caller, or the user, that it succeeded.
    std::function<bool(const TestPrinter&)> run;
    std::vector<std::string_view> resultWrites;

    [[nodiscard]] bool carriesResult(std::string_view write) const {
        return std::ranges::any_of(resultWrites, [&](std::string_view name) { return write.ends_with(name); });
    }
};

/// Writes whose failure each operation that stores the device configuration must report.
constexpr std::string_view kConfigurationWrites[] = {" DeviceOption01", " DeviceOptionSize"};

/// Runs the operation once to count its writes, then once with each of them failing.
void FailEachWriteOf(const TestPrinter& printer, const WritingOperation& operation) {
    const UniqueModule driverModule = LoadLibraryAt(printer.interfaceModuleFile());
    const EventLogSpy crashes(driverModule.get());
    const StoreWriteFaults faults(driverModule.get());

    const StoredConfiguration old = StoredConfiguration::Of(printer);
    // An operation that stores the configuration more than once may stop after any of the stores, as it was then.
    std::vector<Bytes> whole{old.read};
    configurationStored = [&] { whole.push_back(StoredConfiguration::Of(printer).read); };
    StoreWriteFaults::Arm(0);
    const bool counted = operation.run(printer);
    configurationStored = nullptr;
    REQUIRE(counted);
    const int writes = StoreWriteFaults::writes();
    // Each operation makes the writes that its result hangs on, or it would be tested for nothing.
    REQUIRE((operation.resultWrites.empty() ||
             std::ranges::any_of(writeLog, [&](const std::string& write) { return operation.carriesResult(write); })));

    for (int failing = 1; failing <= writes; ++failing) {
        old.Restore(printer);
        StoreWriteFaults::Arm(failing);
        const bool succeeded = operation.run(printer);
        const std::string failed = StoreWriteFaults::failedFunction();
        CAPTURE(failing);
        CAPTURE(failed);
        if (operation.carriesResult(failed)) CHECK_FALSE(succeeded);
        const Bytes after = StoredConfiguration::Of(printer).read;
        CHECK(after.size() == old.read.size());
        CHECK(std::ranges::count(whole, after) != 0);
    }
    StoreWriteFaults::Arm(0);
    CHECK(crashes.events().empty());
}

/// Stores the printer's device configuration with these details enabled.
void StoreDeviceWith(const TestPrinter& printer, std::initializer_list<FlagId> details) {
    StoreDeviceRecord(printer, [&](DeviceRecord& device) { device.enabled.Set(details); });
    // As the next load would, which would otherwise count that write as the operation's.
    const auto context = MakeTestContext(printer, kPlainRequest);
    REQUIRE(printer.SetPrinterDataDword(printer_value::kDeviceOptionSize,
                                        static_cast<uint32_t>(context->core().deviceOptions()->bytes().size())));
}

/// Whatever is still open above the sheet, and the sheet, are cancelled; true when nothing was left to cancel.
bool ClosedByItself(WindowDriver& driver) {
    const bool closed = driver.finished();
    driver.CancelDownTo(0);
    driver.Finish();
    return closed;
}

TEST_CASE("a failing write in Printer Properties is reported, and leaves the device configuration whole") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto fitStapler = [](const TestPrinter& printer) {
        WindowDriver driver([&] { EditPrinterProperties(printer); });
        driver.top().SelectPage(L"Device Settings").control(control::DeviceStapler).Click();
        driver.top().Answer(IDOK);
        return ClosedByItself(driver);
    };
    FailEachWriteOf(printer, {fitStapler, {std::begin(kConfigurationWrites), std::end(kConfigurationWrites)}});
}

TEST_CASE("a failing write on OK in Printing Preferences faults nowhere and leaves the device configuration whole") {
    const TestPrinter printer(DeviceModel::Colour);
    // The caller stores the defaults that the sheet hands back; the driver's own writes there are the user's state of
    // the lock button, on which OK does not hang.
    const auto turnPages = [](const TestPrinter& printer) {
        WindowDriver driver([&] { EditUserDefaults(printer); });
        driver.top().SelectPage(L"Page Setup").control(control::Landscape).Click();
        driver.top().Answer(IDOK);
        return ClosedByItself(driver);
    };
    FailEachWriteOf(printer, {turnPages, {}});
}

TEST_CASE("a configuration retrieved from the device and not stored is reported") {
    const TestPrinter printer(DeviceModel::Colour);
    // The scripted device answers over the bidirectional channel, which a generic device type asks where the
    // printer is used both ways.
    StoreDeviceWith(printer, {FlagId::GenericCompatible, FlagId::UseBidi});
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    const auto retrieve = [](const TestPrinter& printer) {
        WindowDriver driver([&] { EditPrinterProperties(printer); });
        driver.top().SelectPage(L"Device Settings").control(control::GetDeviceStatus).Click();
        driver.top().Answer(IDYES);
        const bool received = driver.top().message() == L"The information was received from the printer.";
        driver.top().Answer(IDOK);
        driver.top().Answer(IDOK);
        return ClosedByItself(driver) && received;
    };
    FailEachWriteOf(printer, {retrieve, {std::begin(kConfigurationWrites), std::end(kConfigurationWrites)}});
}

TEST_CASE("a favourite that cannot be written is reported") {
    const TestPrinter printer(DeviceModel::Mono);
    int round = 0;
    const auto addFavourite = [&](const TestPrinter& printer) {
        WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
        const Window sheet = driver.top();
        sheet.SelectPage(L"Basic Settings").control(control::AddFavourite).Click();
        driver.top().control(control::FavouriteName).Type(L"Favourite " + std::to_wstring(++round));
        driver.top().Answer(IDOK);
        const bool saved = driver.depth() == 1;
        driver.CancelDownTo(0);
        driver.Finish();
        return saved;
    };
    FailEachWriteOf(printer, {addFavourite, {" Favourite01"}});
}

TEST_CASE("a printer event or an upgrade whose write fails does not succeed") {
    const TestPrinter printer(DeviceModel::Colour);
    // A configuration that could not be stored leaves the printer marked as not set up.
    const auto settingUpBy = [](int event) {
        return [event](const TestPrinter& printer) {
            REQUIRE(printer.SetPrinterDataDword(L"PreConfigStatus", 0));
            return SendPrinterEvent(printer.name(), event) && printer.GetPrinterDataDword(L"PreConfigStatus") == 1U;
        };
    };
    const std::vector<std::string_view> configurationWrites{std::begin(kConfigurationWrites),
                                                            std::end(kConfigurationWrites)};
    SUBCASE("set-up") {
        // The device type chosen after the set-up is stored.
        FailEachWriteOf(printer, {settingUpBy(PRINTER_EVENT_INITIALIZE), configurationWrites});
    }
    SUBCASE("new connection") {
        // A device type that asks a new connection's device for its configuration, which the scripted one gives.
        StoreDeviceWith(printer, {FlagId::GenericCompatible, FlagId::UseBidi, FlagId::PointAndPrintFetch});
        const device::ScriptedDevice scripted(device::ColourDeviceDescription());
        FailEachWriteOf(printer, {settingUpBy(PRINTER_EVENT_ADD_CONNECTION), configurationWrites});
    }
    SUBCASE("deletion") {
        // The driver has nothing of its own to remove when a printer goes, and leaves the configuration alone.
        const auto remove = [](const TestPrinter& printer) {
            return SendPrinterEvent(printer.name(), PRINTER_EVENT_DELETE);
        };
        FailEachWriteOf(printer, {remove, {}});
    }
    SUBCASE("upgrade") {
        const auto upgrade = [](const TestPrinter& printer) {
            std::wstring name = printer.name();
            DRIVER_UPGRADE_INFO_2 info{.pPrinterName = name.data()};
            return printer.Export<decltype(DrvUpgradePrinter)>("DrvUpgradePrinter")(1, reinterpret_cast<BYTE*>(&info));
        };
        FailEachWriteOf(printer, {upgrade, configurationWrites});
    }
}

}  // namespace
}  // namespace velmo
