/*
 * Checks how a watermark travels between the list of presets, the stamp settings in the record and
 * the user's stored list in the registry. Choosing an entry copies its content into the stamp, and
 * Reload goes the other way and finds the entry that matches the stamp. Content that matches no
 * entry is kept under USERDEF0. Tests of persistence make a second PCWaterMark from the same
 * context, which has to read what was stored.
 */
#include <doctest/doctest.h>

#include "base/Registry.h"
#include "core/record/RecordChecks.h"
#include "device/PdlRegistry.h"
#include "settings/watermarks/PCWaterMark.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// Starts with the stamp switched on and removes the stored list at the end, so that one test's
// entries do not show up in the next. The destructor's body runs before the base is destroyed, so
// the context that the key path needs still exists.
struct WatermarkTest : TestSettings {
    WatermarkTest() : TestSettings(DeviceModel::Mono) { Switch(SettingId::Stamp, true); }
    ~WatermarkTest() { key().DeleteValue(L"List"); }

    PCWaterMark& list() const { return *context().userData().watermarks(); }

    RegistryKey key() const {
        return RegistryKey::Create(HKEY_CURRENT_USER,
                                   *BuildPdlKeyPath(PdlCode::Pcl6, context().printerName(), L"Watermarks"));
    }

    // Copies the whole list, appends one entry and hands everything back to Replace. The new entry
    // starts as a copy of the last one, so fields not set here keep that entry's values, and the
    // list must not be empty. The id is sought before the entry is appended, among those already
    // taken.
    void AddUsersOwn(std::wstring_view name, std::wstring_view text) const {
        std::vector edited(list().entries().begin(), list().entries().end());
        WatermarkPreset added = edited.back();
        added.id = *PCWaterMark::FindFreeId(edited);
        added.kind = WatermarkKind::UserDefined;
        added.direction = WatermarkDirection::FreeAngle;
        added.angle = 30;
        SetFieldText(added.name, name);
        SetFieldText(added.text, text);
        edited.push_back(added);
        REQUIRE(list().Replace(edited));
    }
};

TEST_CASE("a chosen watermark is copied into the settings, and commands know it by its name") {
    const WatermarkTest test;
    CHECK(test.options(SettingId::StampSelect) == "CONFIDENTIAL SECRET COPY DRAFT NOTCOPY");

    wchar_t name[64] = L"FINAL";
    // The command takes the displayed name, not the keyword: FINAL is the text of the row whose
    // keyword is NOTCOPY, the fifth, and its id is 5.
    CHECK(test.Run(SdkMode::SetValue, SdkFunctionId::StampSelect, SdkBuffer::Of(name)) == SdkResult::Ok);
    const StampSettings& stamp = test.settings().stamp;
    CHECK(FieldText(stamp.text) == L"FINAL");
    CHECK(stamp.builtInId == 5);
    CHECK(stamp.flags.has(StampFlag::On));

    // One row more than the five entries; the zeroed sixth shows that nothing is written past the
    // last.
    wchar_t listed[6][2][32]{};
    CHECK(test.Get(SdkFunctionId::StampSelect, SdkMode::OptionCount) == 5);
    CHECK(test.Run(SdkMode::OptionList, SdkFunctionId::StampSelect, SdkBuffer::Of(listed)) == SdkResult::Ok);
    CHECK(FieldText(listed[3][1]) == L"FILE COPY");
    CHECK(FieldText(listed[5][0]).empty());

    // A row without a name is not listed, and the rows after it move up.
    test.choice(SettingId::StampSelect).options()[1].displayText.clear();
    // With the second row nameless four remain: old row 2 moves to 1, old row 4 to 3, and row 4
    // stays empty.
    wchar_t named[5][2][32]{};
    CHECK(test.Run(SdkMode::OptionList, SdkFunctionId::StampSelect, SdkBuffer::Of(named)) == SdkResult::Ok);
    CHECK(FieldText(named[1][1]) == FieldText(listed[2][1]));
    CHECK(FieldText(named[3][1]) == FieldText(listed[4][1]));
    CHECK(FieldText(named[4][0]).empty());
}

TEST_CASE("only defaults that follow the user's locale record a built-in watermark by its id") {
    const WatermarkTest test;
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    REQUIRE(data.hasLocaleDefaults);
    data.hasLocaleDefaults = false;
    // Set to 0 so that a recorded id of 5 would show. Reload must then recognise the entry by the
    // rest of what was copied.
    test.settings().stamp.builtInId = 0;
    test.Select(SettingId::StampSelect, "NOTCOPY");
    CHECK(FieldText(test.settings().stamp.text) == L"FINAL");
    CHECK(test.settings().stamp.builtInId == 0);
    test.Reload();
    CHECK(test.value(SettingId::StampSelect) == "NOTCOPY");
}

TEST_CASE("a user's own watermark persists, and the list box follows the editor") {
    const WatermarkTest test;
    // REFRESH gives no result while the list is unchanged; after the addition it names the first
    // entry.
    CHECK_FALSE(test.Act(SettingId::StampSelect, {"REFRESH"}));
    test.AddUsersOwn(L"Mine", L"Do not file");
    CHECK(test.Act(SettingId::StampSelect, {"REFRESH"}) == "CONFIDENTIAL");

    test.Select(SettingId::StampSelect, "USERDEF24577");
    CHECK(test.settings().stamp.builtInId == 65535);
    CHECK(test.settings().stamp.angle == -3900);

    // Six entries are the five built-in ones and the user's own, read back by a new object.
    PCWaterMark later(test.context());
    REQUIRE(later.entries().size() == 6);
    CHECK(FieldText(later.FindFor(test.settings().stamp)->name) == L"Mine");
}

TEST_CASE("a watermark that is not listed is kept as the nameless entry") {
    const WatermarkTest test;
    StampSettings& stamp = test.settings().stamp;
    SetFieldText(stamp.name, L"Somebody else's");
    SetFieldText(stamp.text, L"Sample");
    stamp.builtInId = kUserStampId;
    stamp.position = {-7, 9};
    stamp.angle = -3900;
    test.Reload();
    CHECK(test.value(SettingId::StampSelect) == "USERDEF0");

    // Choosing DRAFT overwrites the stamp in the record, so the text, position and angle that
    // return with USERDEF0 must come from the kept entry. Its name does not return.
    test.Select(SettingId::StampSelect, "DRAFT");
    test.Reload();
    test.Select(SettingId::StampSelect, "USERDEF0");
    CHECK(FieldText(stamp.name).empty());
    CHECK(FieldText(stamp.text) == L"Sample");
    CHECK(stamp.position.x == -7);
    CHECK(stamp.angle == -3900);

    // The editor leaves the settings on another watermark that no list holds: the nameless entry is that one now.
    SetFieldText(stamp.text, L"Other");
    stamp.position = {3, -4};
    // No result, as the list itself has not changed, yet this call is what takes the new content
    // into the nameless entry.
    CHECK_FALSE(test.Act(SettingId::StampSelect, {"REFRESH"}));
    test.Select(SettingId::StampSelect, "DRAFT");
    test.Reload();
    test.Select(SettingId::StampSelect, "USERDEF0");
    CHECK(FieldText(stamp.text) == L"Other");
    CHECK(stamp.position.x == 3);
}

TEST_CASE("a damaged list gives only entries that make valid settings") {
    const WatermarkTest test;
    // Two entries and 9 stray bytes, all filled with 0x7F. Only the first gets a valid kind, and
    // only one entry joins the five built-in ones.
    Bytes stored(sizeof(WatermarkPreset) * 2 + 9, std::byte{0x7F});
    StoreAt(stored, offsetof(WatermarkPreset, kind), WatermarkKind::UserDefined);
    REQUIRE(test.key().WriteBinary(L"List", stored));

    PCWaterMark list(test.context());
    REQUIRE(list.entries().size() == 6);
    list.Apply(list.entries().back(), test.settings().stamp);
    CHECK(ValidateIncomingSections(test.settings()));
}

}  // namespace
}  // namespace velmo
