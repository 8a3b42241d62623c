#include <doctest/doctest.h>

#include "core/stores/DeviceOptionStore.h"
#include "device/paper/PaperSizeFlags.h"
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

TEST_CASE("the management mode decides the account options") {
    TestSettings test;
    test.Rebuild();
    DeviceRecord& device = test.device();
    device.enabled.Set(FlagId::PrintProcessor);
    device.accounts.departmentSkipMono = 1;

    test.Select(SettingId::AuthManagement, "DEPT");
    CHECK(device.management.word() == 2);
    CHECK(device.accounts.userAuthAtDevice == 1);
    CHECK(device.accounts.departmentSkipMono == 1);

    test.Select(SettingId::AuthManagement, "OFF");
    CHECK(device.management.word() == 1);
    CHECK(device.accounts.userAuthAtDevice == 0);
    CHECK(device.accounts.departmentSkipMono == 0);
}

TEST_CASE("the size class switches the large sizes") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    const auto offersA3 = [&] { return IsPaperSizeFlagSet(test.device(), PaperCode::A3, PaperSizeFlag::On); };

    test.Act(SettingId::DeviceTypeSize, {"UPDATEPAGELIST", "DEVTYPE_A4"});
    CHECK_FALSE(offersA3());
    test.Act(SettingId::DeviceTypeSize, {"UPDATEPAGELIST"});
    CHECK_FALSE(offersA3());
    test.Act(SettingId::DeviceTypeSize, {"UPDATEPAGELIST", "DEVTYPE_A3"});
    CHECK(offersA3());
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
    CHECK(FieldText(read.name) == L"Ada");
}

}  // namespace
}  // namespace velmo
