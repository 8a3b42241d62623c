#include <doctest/doctest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Handles.h"
#include "base/ScopeExit.h"
#include "core/stores/DeviceOptionStore.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/DeviceSettings.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// A 32-bit word of the device record in the printer's data.
uint32_t StoredWord(const TestSettings& test, size_t offset) {
    const Bytes block = ReadStoredDeviceOptions(test.context().printer()).bytes;
    return LoadAt<uint32_t>(block, sizeof(DeviceOptionHeader) + offset).value_or(0xDEAD);
}

struct UserNameValue {
    uint32_t on;
    uint32_t mode;
    uint32_t prohibitChange;
    wchar_t name[258];
};

TEST_CASE("the fold unit and the puncher each own some bits of their word") {
    TestSettings test;
    DeviceRecord& device = test.device();
    device.foldKinds = Flags<FoldKind>::FromWord(0x161);
    device.punchKinds = Flags<PunchKind>::FromWord(0x10);
    test.Rebuild();

    CHECK(test.value(SettingId::DeviceFoldUnit) == "MULTIFOLD");
    test.Select(SettingId::DeviceFoldUnit, "CZFOLD");
    CHECK(device.foldKinds.word() == 0x10D);

    CHECK(test.value(SettingId::PuncherType) == "PUNCHERTYPE_2HOLES");
    test.Select(SettingId::PuncherType, "PUNCHERTYPE_4HOLESSWEDEN");
    test.Select(SettingId::PuncherType, "PUNCHERTYPE_2AND3HOLES");
    CHECK(device.punchKinds.word() == 0x12);
}

TEST_CASE("the fold unit is the best of the folds that the device record holds, and stores all folds of its own") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    const std::pair<uint32_t, const char*> loads[] = {
        {0x60, "MULTIFOLD"}, {0x48, "MULTINO2FOLD"}, {0x88, "CZFOLD"}, {0x84, "ZFOLD"}, {0x0, "ZFOLD"},
    };
    for (const auto& [word, keyword] : loads) {
        CAPTURE(word);
        device.foldKinds = Flags<FoldKind>::FromWord(word);
        test.Reload();
        CHECK(test.value(SettingId::DeviceFoldUnit) == keyword);
    }

    const struct {
        const char* keyword;
        uint32_t before;
        uint32_t after;
    } stores[] = {
        {"MULTIFOLD", 0x113, 0x1FF},
        {"MULTINO2FOLD", 0x113, 0x1DF},
        {"CZFOLD", 0x113, 0x11F},
        {"ZFOLD", 0x133, 0x117},
    };
    for (const auto& [keyword, before, word] : stores) {
        CAPTURE(keyword);
        device.foldKinds = Flags<FoldKind>::FromWord(before);
        test.Reload();
        test.Select(SettingId::DeviceFoldUnit, keyword);
        CHECK(device.foldKinds.word() == word);
    }
}

TEST_CASE("the management mode decides the account options") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    device.enabled.Set(FlagId::PrintProcessor);
    device.accounts.departmentSkipMono = 1;
    // At D +376, +392, +528 and +540.
    const auto atDevice = [&] {
        const AccountOptions& a = device.accounts;
        return std::vector<uint32_t>{a.departmentAllowPin, a.departmentAuthAtDevice, a.userAllowPin,
                                     a.userAuthAtDevice};
    };

    test.Select(SettingId::AuthManagement, "DEPT");
    CHECK(device.management.word() == 2);
    CHECK(atDevice() == std::vector<uint32_t>{1, 1, 1, 1});
    CHECK(device.accounts.departmentSkipMono == 1);

    test.Select(SettingId::AuthManagement, "OFF");
    CHECK(device.management.word() == 1);
    CHECK(atDevice() == std::vector<uint32_t>{0, 0, 0, 0});
    CHECK(device.accounts.departmentSkipMono == 0);

    // Without the driver's print processor the device is not told to authenticate.
    device.enabled.Clear(FlagId::PrintProcessor);
    test.Select(SettingId::AuthManagement, "USER");
    CHECK(device.management.word() == 4);
    CHECK(atDevice() == std::vector<uint32_t>{0, 0, 0, 0});

    // The first mode that the record has is shown; a record with none shows OFF.
    for (const auto& [word, keyword] : {std::pair{0x6u, "DEPT"}, std::pair{0x8u, "OFF"}, std::pair{0x5u, "OFF"}}) {
        CAPTURE(word);
        device.management = Flags<ManagementMode>::FromWord(word);
        test.Reload();
        CHECK(test.value(SettingId::AuthManagement) == keyword);
    }
}

TEST_CASE("each unit's check box is one bit of the device record and keeps the others") {
    TestSettings test;
    test.Rebuild();
    const struct {
        SettingId id;
        size_t offset;
        uint32_t bit;
    } kUnits[] = {
        {SettingId::DeviceBinder, 8, 14},           {SettingId::DeviceOffset, 16, 21},
        {SettingId::DeviceTopBottomTrimmer, 8, 13}, {SettingId::DeviceTrimmer, 8, 12},
        {SettingId::DeviceDuplexUnit, 16, 0},       {SettingId::DeviceEcoStaple, 8, 28},
        {SettingId::DeviceHolePunch, 8, 27},        {SettingId::DevicePaperFoldingUnit, 8, 16},
        {SettingId::DeviceProPuncher, 268, 4},      {SettingId::DeviceSaddleStitch, 8, 19},
        {SettingId::DeviceSecureWatermark, 16, 5},  {SettingId::DeviceSetUserName, 16, 10},
        {SettingId::DeviceStaple, 8, 11},
    };
    auto* device = reinterpret_cast<std::byte*>(&test.device());
    for (const auto& unit : kUnits) {
        CAPTURE(unit.id);
        const uint32_t others = ~(1u << unit.bit);
        StoreAt(std::span(device, sizeof(DeviceRecord)), unit.offset, others);
        test.Reload();
        CHECK(test.value(unit.id) == "OFF");
        test.Switch(unit.id, true);
        CHECK(LoadAt<uint32_t>(std::span(device, sizeof(DeviceRecord)), unit.offset) == 0xFFFFFFFF);
        test.Switch(unit.id, false);
        CHECK(LoadAt<uint32_t>(std::span(device, sizeof(DeviceRecord)), unit.offset) == others);
    }
}

TEST_CASE("switching the secure watermark has the paper sources read again") {
    TestSettings test;
    test.Rebuild();
    CoreContext& core = test.context().core();
    REQUIRE_FALSE(core.editablePaperSources().empty());
    const PaperSource first = core.paperSources().front().source;
    REQUIRE(first != PaperSource::None);
    core.editablePaperSources().front().source = PaperSource::None;

    test.Switch(SettingId::DeviceSecureWatermark, !test.device().functions.has(DeviceFunction::SecureWatermark));
    CHECK(core.paperSources().front().source == first);
}

TEST_CASE("the puncher rows follow the product class") {
    TestSettings test;
    ProductClass& productClass = test.context().core().editableDriverData()->productClass;
    const ScopeExit restore{[&productClass, original = productClass] { productClass = original; }};
    const auto rows = [&] {
        std::string text;
        for (const OptionRow& row : test.choice(SettingId::PuncherType).options())
            text += row.keyword + " " + std::to_string(row.value.number()) + " " +
                    std::to_string(row.sdkValue.value_or(0)) + " " + std::to_string(std::to_underlying(row.text)) +
                    "\n";
        return text;
    };

    for (const ProductClass line : {ProductClass::Krv, ProductClass::Pcl6, ProductClass::Ps3, ProductClass::TessaroKrv,
                                    ProductClass::TessaroPcl6, ProductClass::TessaroPs3, ProductClass::KrvDl}) {
        CAPTURE(line);
        productClass = line;
        test.Rebuild();
        CHECK(rows() ==
              "PUNCHERTYPE_2HOLES 1 1 13159\nPUNCHERTYPE_2AND3HOLES 2 2 13160\n"
              "PUNCHERTYPE_4HOLESFRANCE 4 3 13097\nPUNCHERTYPE_4HOLESSWEDEN 8 4 13162\n");
    }
    productClass = ProductClass::Zepl;
    test.Rebuild();
    CHECK(rows() == "PUNCHERTYPE_2HOLES 1 10 13159\nPUNCHERTYPE_4HOLESFRANCE 4 3 18387\n");

    productClass = ProductClass{1091};
    test.Rebuild();
    CHECK(rows().empty());
    CHECK_FALSE(test.item(SettingId::PuncherType).LoadFromRecord(test.settings()));
}

TEST_CASE("resetting the puncher makes its rows anew, and loads the device's only while a page shows the list") {
    TestSettings test;
    test.Rebuild();
    CmSvMulti& puncher = test.choice(SettingId::PuncherType);
    puncher.SetOptionEnabled(puncher.options()[1], false);
    test.device().punchKinds = PunchKind::FourHoles;

    CHECK_FALSE(test.Act(SettingId::PuncherType, {"RESETPUNCHER"}));
    CHECK(puncher.options()[1].enabled);
    CHECK(test.value(SettingId::PuncherType) == "PUNCHERTYPE_2HOLES");

    const auto page = [](ControlId control) {
        UniqueWindow window(
            CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr));
        CreateWindowW(L"COMBOBOX", L"", WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 80, 80, window.get(),
                      reinterpret_cast<HMENU>(static_cast<uintptr_t>(control)), nullptr, nullptr);
        return window;
    };
    const UniqueWindow other = page(control::DeviceFoldUnitType);
    puncher.Redraw(other.get(), Refresh::Fill);
    test.Act(SettingId::PuncherType, {"RESETPUNCHER"});
    CHECK(test.value(SettingId::PuncherType) == "PUNCHERTYPE_2HOLES");

    const UniqueWindow devicePage = page(control::DevicePuncherType);
    puncher.Redraw(devicePage.get(), Refresh::Fill);
    test.Act(SettingId::PuncherType, {"RESETPUNCHER"});
    CHECK(test.value(SettingId::PuncherType) == "PUNCHERTYPE_4HOLESSWEDEN");
}

TEST_CASE("the size class switches the large sizes") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    const auto offersA3 = [&] { return IsPaperSizeFlagSet(test.device(), PaperCode::A3, PaperSizeFlag::On); };

    // Every question is answered yes, also one that changes nothing.
    CHECK(test.Act(SettingId::DeviceTypeSize, {"UPDATEPAGELIST", "DEVTYPE_A4"}));
    CHECK_FALSE(offersA3());
    CHECK(test.Act(SettingId::DeviceTypeSize, {"UPDATEPAGELIST"}));
    CHECK_FALSE(offersA3());
    CHECK(test.Act(SettingId::DeviceTypeSize, {"UPDATEPAGELIST", "DEVTYPE_A3"}));
    CHECK(offersA3());
    CHECK(test.Act(SettingId::DeviceTypeSize, {"ANY"}));
}

TEST_CASE("a black-and-white or single-function class takes away what it cannot have") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    uint32_t& skipMono = test.device().accounts.departmentSkipMono;

    skipMono = 1;
    test.Act(SettingId::DeviceTypeColor, {"CHECKDEVOPT", "DEVTYPE_COLOR"});
    test.Act(SettingId::DeviceTypeFunction, {"CHECKDEVOPT", "DEVTYPE_MFP"});
    CHECK(skipMono == 1);
    test.Act(SettingId::DeviceTypeColor, {"CHECKDEVOPT", "DEVTYPE_MONO"});
    CHECK(skipMono == 0);
    skipMono = 1;
    test.Act(SettingId::DeviceTypeFunction, {"CHECKDEVOPT", "DEVTYPE_SFP"});
    CHECK(skipMono == 0);

    // Outside Japan a single-function printer takes envelopes, but postcards only where the driver is Japanese.
    MediaSet& media = test.device().enabledMedia;
    media.Assign(MediaId::Envelope, false);
    media.Assign(MediaId::Postcard, false);
    test.Select(SettingId::DeviceTypeFunction, "DEVTYPE_SFP");
    CHECK(test.device().kind == DeviceKind::Sfp);
    CHECK(media.has(MediaId::Envelope));
    CHECK_FALSE(media.has(MediaId::Postcard));

    ProductClass& productClass = test.context().core().editableDriverData()->productClass;
    const ScopeExit restore{[&productClass, original = productClass] { productClass = original; }};
    productClass = ProductClass::Zepl;
    test.Select(SettingId::DeviceTypeFunction, "DEVTYPE_MFP");
    test.Select(SettingId::DeviceTypeFunction, "DEVTYPE_SFP");
    CHECK(media.has(MediaId::Postcard));
}

TEST_CASE("in Printer Properties the sizes follow the size class that the administrator chooses") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    PDLSvConflict& manager = context->userData().members().conflict.Emplace(*context, Audience::Dialogs);
    REQUIRE(manager.BuildControls());
    auto* sizeClass = manager.Find<CmSvMulti>(SettingId::DeviceTypeSize);
    REQUIRE(sizeClass != nullptr);
    REQUIRE(sizeClass->enabled());
    const auto offersA3 = [&] { return IsPaperSizeFlagSet(context->device(), PaperCode::A3, PaperSizeFlag::On); };

    for (const char* keyword : {"DEVTYPE_A4", "DEVTYPE_A3", "DEVTYPE_A4"}) {
        INFO(keyword);
        manager.SetMultiItemIndex(SettingId::DeviceTypeSize, sizeClass->indexOf(*sizeClass->findByKeyword(keyword)));
        CHECK(offersA3() == (std::string_view(keyword) == "DEVTYPE_A3"));
    }
}

TEST_CASE("a command stores its device option with the printer at once") {
    TestSettings test(DeviceModel::Colour, Audience::WithoutDialogs);
    test.Rebuild();

    CHECK(test.Set(SdkFunctionId::SpoolSetting, 5) == SdkResult::Unsupported);
    CHECK(test.Set(SdkFunctionId::SpoolSetting, 2) == SdkResult::Ok);
    CHECK((StoredWord(test, 4500) & 0xFFFF) == 2);
    CHECK(test.context().deviceOptions().spoolMode() == SpoolMode::Disabled);

    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::SpoolSetting) == SdkResult::Ok);
    CHECK((StoredWord(test, 4500) & 0xFFFF) == 0);

    // No device of this driver lets programs change its units.
    CHECK(test.Set(SdkFunctionId::DeviceDuplexUnit, 0) == SdkResult::Unsupported);
    CHECK(test.Set(SdkFunctionId::DevicePuncherType, 1) == SdkResult::Unsupported);
    CHECK(test.device().functions.has(DeviceFunction::Duplex));
}

BOOL WINAPI RefuseFullAccess(wchar_t*, HANDLE* handle, PRINTER_DEFAULTSW*) {
    *handle = nullptr;
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
}

TEST_CASE(
    "a device option needs the right to administer the printer, but the user name option leaves that to the "
    "spooler") {
    TestSettings test(DeviceModel::Colour, Audience::WithoutDialogs);
    test.device().functions.Set(DeviceFunction::SetUserInformation);
    test.Rebuild();
    const ImportRedirect spooler(ModuleHandle(), "OpenPrinterW", RefuseFullAccess);

    CHECK(test.Set(SdkFunctionId::SpoolSetting, 1) == SdkResult::Disabled);
    CHECK(test.value(SettingId::SpoolSetting) == "AUTO");
    CHECK((StoredWord(test, 4500) & 0xFFFF) == 0);

    UserNameValue name{.on = 1, .mode = 3, .prohibitChange = 1, .name = L"Ada"};
    CHECK(test.Run(SdkMode::SetValue, SdkFunctionId::DeviceUserName, SdkBuffer::Of(name)) == SdkResult::Ok);
    CHECK(StoredWord(test, 804) == 1);
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::DeviceUserName) == SdkResult::Ok);
    CHECK(StoredWord(test, 804) == 0);
}

DWORD WINAPI RefusePrinterData(HANDLE, wchar_t*, DWORD, BYTE*, DWORD) {
    return ERROR_ACCESS_DENIED;
}

TEST_CASE("a command whose device option the printer does not take leaves the option and its item as they were") {
    TestSettings test(DeviceModel::Colour, Audience::WithoutDialogs);
    test.Rebuild();
    REQUIRE(test.Set(SdkFunctionId::SpoolSetting, 1) == SdkResult::Ok);
    {
        const ImportRedirect spooler(ModuleHandle(), "SetPrinterDataW", RefusePrinterData);
        CHECK(test.Set(SdkFunctionId::SpoolSetting, 2) == SdkResult::Disabled);
        CHECK(test.context().deviceOptions().spoolMode() == SpoolMode::AtHost);
        CHECK(test.value(SettingId::SpoolSetting) == "HOST");
        CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::SpoolSetting) == SdkResult::Disabled);
        CHECK(test.context().deviceOptions().spoolMode() == SpoolMode::AtHost);
        CHECK(test.value(SettingId::SpoolSetting) == "HOST");
    }
    CHECK((StoredWord(test, 4500) & 0xFFFF) == 1);
}

TEST_CASE("the buttons of the device page are offered by what the printer is set up with") {
    TestSettings test;
    test.Rebuild();
    const auto holds = [&](SettingId id, const char* keyword) { return test.Act(id, {keyword}).has_value(); };

    // A printer of the spooler, with the system's print processor, on a port that is no USB port, and no add-ins.
    CHECK(holds(SettingId::DocumentSettingsButton, "CHECKPRINTPROCESSOR"));
    CHECK_FALSE(holds(SettingId::DocumentSettingsButton, "CHECKUSBPORT"));
    CHECK_FALSE(holds(SettingId::GetDeviceStatusButton, "CHECKUSBPORT"));
    CHECK_FALSE(holds(SettingId::DeviceSetUserName, "ISKESP"));
    CHECK_FALSE(holds(SettingId::AddinInfoButton, "ANY"));
}

TEST_CASE("a user name option that is refused changes nothing") {
    TestSettings test(std::nullopt, Audience::WithoutDialogs);
    test.device().functions.Clear(DeviceFunction::SetUserInformation);
    test.Rebuild();
    const DeviceOptionBlock before = test.context().deviceOptions();
    const auto set = [&](UserNameValue value) {
        return test.Run(SdkMode::SetValue, SdkFunctionId::DeviceUserName, SdkBuffer::Of(value));
    };

    UserNameValue tooLong{.on = 1, .mode = 3};
    std::fill_n(tooLong.name, 129, L'x');
    CHECK(set(tooLong) == SdkResult::Failed);
    CHECK(set({.on = 1, .mode = 0}) == SdkResult::Failed);
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::DeviceUserName) == SdkResult::Disabled);
    CHECK(test.context().deviceOptions() == before);
    CHECK(test.value(SettingId::DeviceSetUserName) == "OFF");

    CHECK(set({.on = 1, .mode = 3, .prohibitChange = 1, .name = L"Ada"}) == SdkResult::Ok);
    CHECK((StoredWord(test, 16) & 0x400) != 0);
    CHECK(StoredWord(test, 804) == 1);

    UserNameValue read{};
    CHECK(test.Run(SdkMode::GetValue, SdkFunctionId::DeviceUserName, SdkBuffer::Of(read)) == SdkResult::Ok);
    CHECK(read.mode == 3);
    CHECK(read.prohibitChange == 1);
    CHECK(FieldText(read.name) == L"Ada");
}

TEST_CASE(
    "the device status button is for a device on a USB port that the driver does not know, which needs its "
    "configuration") {
    TestSettings test(DeviceModel::Colour);
    CHECK_FALSE(test.Act(SettingId::GetDeviceStatusButton, {"CHECKUSBPORT"}));
    test.context().userData().members().configuration.reset();
    CHECK_FALSE(test.Act(SettingId::GetDeviceStatusButton, {"CHECKUSBPORT"}));
}

}  // namespace
}  // namespace velmo
