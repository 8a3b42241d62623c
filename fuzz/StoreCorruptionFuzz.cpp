// Each value that the driver keeps for a printer and for its user is damaged in turn, as a failing disk, a careless
// tool or another program might leave it: emptied, cut, filled and randomised. Every call must work again at once,
// the stored device configuration must be neither lost nor overwritten, and the user's own account must show in the
// clear nowhere.

#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/DataProtection.h"
#include "base/Registry.h"
#include "device/accounts/AccountRecord.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "host/WindowDriver.h"
#include "ids/DeviceSettings.h"
#include "ids/PageSetup.h"
#include "support/EventLogSpy.h"
#include "support/FuzzRounds.h"
#include "support/StoredConfiguration.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "winspool/SpoolerKeys.h"

namespace velmo {
namespace {

using test::StoredConfiguration;

/// A value in the printer's data when `key` is empty, else in the registry under `root` and `key`.
struct StoredValue {
    HKEY root = nullptr;
    std::wstring key;
    std::wstring name;
    DWORD type = REG_NONE;
    Bytes data;

    [[nodiscard]] bool holdsConfiguration() const {
        return key.empty() && name.starts_with(printer_value::kDeviceOption) &&
               name != printer_value::kDeviceOptionSize;
    }

    [[nodiscard]] std::string describe() const { return WideToMultiByte(key + L"\\" + name, CP_UTF8); }

    void Write(const Printer& printer, ByteView bytes) const {
        const bool written = key.empty() ? printer.SetPrinterDataValue(name, type, bytes)
                                         : RegistryKey::Open(root, key, KEY_SET_VALUE).WriteValue(name, type, bytes);
        REQUIRE(written);
    }
};

/// The printer's data, read where Wine's spooler keeps it since it lists none, and the settings record that the
/// spooler keeps with the printer.
std::vector<StoredValue> ListPrinterValues(const TestPrinter& printer) {
    const std::wstring spoolerKey = RegistryPath({kPrintersKeyPath, printer.name()});
    const RegistryKey data = RegistryKey::Open(HKEY_LOCAL_MACHINE, RegistryPath({spoolerKey, L"PrinterDriverData"}));
    std::vector<StoredValue> values;
    for (const std::wstring& name : data.ValueNames()) {
        if (auto value = data.ReadValue(name))
            values.push_back({nullptr, {}, name, value->type, std::move(value->data)});
    }
    constexpr ZStringView kSpoolerRecord = L"Default DevMode";
    if (auto record = printer.OpenSpoolerKey().ReadValue(kSpoolerRecord)) {
        values.push_back(
            {HKEY_LOCAL_MACHINE, spoolerKey, std::wstring(kSpoolerRecord), record->type, std::move(record->data)});
    }
    return values;
}

/// Every value under `path`, and under the keys below it.
void ListUserValues(const std::wstring& path, std::vector<StoredValue>& values) {
    const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, path);
    if (!key) return;
    for (const std::wstring& name : key.ValueNames()) {
        if (auto value = key.ReadValue(name)) {
            values.push_back({HKEY_CURRENT_USER, path, name, value->type, std::move(value->data)});
        }
    }
    std::array<wchar_t, 256> child{};
    for (DWORD index = 0;; ++index) {
        auto length = static_cast<DWORD>(child.size());
        if (RegEnumKeyExW(key.get(), index, child.data(), &length, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
            return;
        }
        ListUserValues(RegistryPath({path, child.data()}), values);
    }
}

/// The user's account on the printer, which only that user may read: kept protected in the user's own key, it must
/// turn up in the clear in no value of the printer's or the user's.
constexpr AccountRecord kAccount{.size = sizeof(AccountRecord),
                                 .departmentId = L"4096813",
                                 .pin = {.digits = 7, .value = 5203917},
                                 .userName = L"hostile.user",
                                 .password = L"Pw7hz4Kq9x"};

void StoreAccount(const TestPrinter& printer) {
    const std::wstring key = RegistryPath({kVendorKeyPath, L"PCL6", printer.name(), kAccountKey});
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, key)
                .WriteBinary(kAccountValue, *ProtectForCurrentUser(BytesOf(kAccount))));
}

/// Fails for each of `values` that holds one of the account's secrets as wide or 8-bit text.
void CheckNoSecretsIn(const std::vector<StoredValue>& values) {
    for (const std::wstring_view secret : {std::wstring_view(kAccount.departmentId), std::wstring_view(L"5203917"),
                                           std::wstring_view(kAccount.password)}) {
        const std::string narrow = WideToMultiByte(secret, CP_UTF8);
        for (const StoredValue& value : values) {
            const bool held = !std::ranges::search(value.data, std::as_bytes(std::span(secret))).empty() ||
                              !std::ranges::search(value.data, std::as_bytes(std::span(narrow))).empty();
            CHECK_MESSAGE(!held, value.describe(), " holds a secret of the user's account");
        }
    }
}

enum class Damage { Emptied, Cut, Filled, Randomised };
constexpr Damage kDamages[] = {Damage::Emptied, Damage::Cut, Damage::Filled, Damage::Randomised};
constexpr const char* kDamageNames[] = {"emptied", "cut", "filled", "randomised"};

Bytes Damaged(ByteView data, Damage damage, std::mt19937& random) {
    switch (damage) {
    case Damage::Emptied: return {};
    case Damage::Cut: return Bytes(data.begin(), data.begin() + data.size() / 2);
    case Damage::Filled: return Bytes(std::max<size_t>(data.size(), 4), std::byte{0xFF});
    case Damage::Randomised: break;
    }
    Bytes bytes(std::max<size_t>(data.size(), 4));
    std::ranges::generate(bytes, [&] { return static_cast<std::byte>(random()); });
    return bytes;
}

/// What a user and a program do with the printer: each must work whatever the stores hold.
class EveryCall {
public:
    explicit EveryCall(const TestPrinter& printer)
        : printer_(printer), settingsCommand_(printer.Export<decltype(VelmoDeviceModeW)>("VelmoDeviceModeW")) {}

    /// The papers that the printer offers.
    [[nodiscard]] int Papers() const {
        std::wstring name = printer_.name();
        return DeviceCapabilitiesW(name.c_str(), nullptr, DC_PAPERS, nullptr, nullptr);
    }

    void Run() const {
        SettingsBuffer settings = GetDefaultSettings(printer_);
        CHECK(settings->dmSize == sizeof(DEVMODEW));
        CHECK(Papers() > 0);
        DWORD version = 0;
        constexpr DWORD kGetValue = 2;
        constexpr DWORD kSdkVersion = 0x10000;
        CHECK(settingsCommand_(nullptr, printer_.name().c_str(), nullptr, kGetValue, kSdkVersion, settings.get(),
                               &version) == 0);
        CHECK(version != 0);
        {
            WindowDriver driver([&] { EditUserDefaults(printer_); });
            // A damaged permission may rightly lock the settings.
            const Window landscape = driver.top().SelectPage(L"Page Setup").control(control::Landscape);
            if (landscape.enabled()) landscape.Click();
            driver.top().Answer(IDOK);
            driver.Finish();
        }
        {
            WindowDriver driver([&] { EditPrinterProperties(printer_); });
            driver.top().SelectPage(L"Device Settings");
            driver.top().Answer(IDOK);
            // A configuration that could not be read is not stored over: the sheet says so, and stays.
            if (!driver.finished()) {
                CHECK(driver.top().message().find(L"could not be saved") != std::wstring::npos);
                driver.top().Answer(IDOK);
                driver.top().Answer(IDCANCEL);
            }
            driver.Finish();
        }
    }

private:
    const TestPrinter& printer_;
    decltype(VelmoDeviceModeW)& settingsCommand_;
};

TEST_CASE("every stored value damaged in turn leaves every call working and the device configuration whole") {
    const TestPrinter printer(DeviceModel::Colour);
    const UniqueModule driverModule = LoadLibraryAt(printer.interfaceModuleFile());
    const EventLogSpy crashes(driverModule.get());
    const EveryCall calls(printer);
    StoreAccount(printer);
    const auto storedValues = [&] {
        std::vector<StoredValue> values = ListPrinterValues(printer);
        ListUserValues(std::wstring(kVendorKeyPath), values);
        return values;
    };
    // Once through, so that the user's values are there to be damaged too.
    calls.Run();

    std::vector<StoredValue> values = storedValues();
    CheckNoSecretsIn(values);
    REQUIRE(std::ranges::any_of(values, &StoredValue::holdsConfiguration));
    REQUIRE(std::ranges::any_of(values, [](const StoredValue& value) { return !value.key.empty(); }));
    const StoredConfiguration configuration = StoredConfiguration::Of(printer);
    const int papers = calls.Papers();

    // The short run damages a sample of the values, the long one each of them in each way.
    std::mt19937 random(7);
    const size_t damages = test::IsLongFuzzRun() ? values.size() * std::size(kDamages) : 6;
    for (size_t round = 0; round < damages; ++round) {
        const size_t pick = test::IsLongFuzzRun() ? round : random() % (values.size() * std::size(kDamages));
        const StoredValue& value = values[pick / std::size(kDamages)];
        const Damage damage = kDamages[pick % std::size(kDamages)];
        const std::string damaged = value.describe();
        CAPTURE(damaged);
        const std::string how = kDamageNames[std::to_underlying(damage)];
        CAPTURE(how);
        const Bytes bytes = Damaged(value.data, damage, random);
        value.Write(printer, bytes);

        const size_t crashesBefore = crashes.events().size();
        calls.Run();
        const bool crashed = crashes.events().size() != crashesBefore;
        // The spooler itself may fault on a damaged record of its own, inside the guard that the driver keeps around
        // the call that reads it; the driver then goes on without the record.
        if (value.root != HKEY_LOCAL_MACHINE) CHECK_MESSAGE(!crashed, crashes.Describe());
        CheckNoSecretsIn(storedValues());
        if (!value.holdsConfiguration()) {
            // The configuration is read as it was, and written back no different.
            CHECK(StoredConfiguration::Of(printer).read == configuration.read);
            CHECK(calls.Papers() == papers);
        } else if (damage != Damage::Emptied) {
            // What the driver cannot read, it leaves for a repair.
            CHECK(printer.GetPrinterDataValue(value.name)->data == bytes);
        }
        // Nothing the calls stored makes the next round meet anything but the one damaged value.
        for (const StoredValue& each : values) each.Write(printer, each.data);
        configuration.Restore(printer);
        if (value.root != HKEY_LOCAL_MACHINE && crashed) break;
    }
}

}  // namespace
}  // namespace velmo
