/*
 * Checks the device parts of the settings report by filling in a test device record, building the
 * text and reading it back. Two helpers build a whole section through the report of the user data,
 * and the tests then pick values out by label or by position. Other tests run one writer alone and
 * compare its complete output, which also pins the order of the lines and the absence of further
 * ones. The record has to be changed before the text is built, because a text already taken does
 * not follow it. An empty value and a missing line are different results here.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "UI/dialogs/device/DeviceProperties.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Text.h"
#include "context/PDLUserData.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/datafile/EntryName.h"
#include "device/DeviceRecord.h"
#include "device/media/PaperTypeTable.h"
#include "devicetype/P6DeviceTypeProfile.h"
#include "ids/CommonChoices.h"
#include "ids/DeviceProperties.h"
#include "ids/DeviceSettings.h"
#include "ids/InputTray.h"
#include "ids/ReportDevice.h"
#include "ids/ReportQuality.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The value of the first line of `text` whose name is `label`; none when there is no such line.
std::optional<std::wstring> ValueOf(const TestSettings& test, const std::wstring& text, StringId label) {
    for (const std::wstring& line : LinesOf(text)) {
        // A report line is optional blanks, a name, a TAB and a value. Only the first TAB
        // separates, so a value may hold further TABs and they come back with it.
        const size_t tab = line.find(L'\t');
        if (tab == std::wstring::npos) continue;
        // The TAB is itself not a blank, so the search stops there at the latest and `tab - start`
        // cannot go below zero. For two blanks, "Name" and a TAB, start is 2, tab is 6 and the
        // four characters between them are compared.
        const size_t start = line.find_first_not_of(L' ');
        if (line.substr(start, tab - start) == test.context().text(label)) return line.substr(tab + 1);
    }
    return std::nullopt;
}

// Builds the section anew from the record as it stands at the call, which lets a test change a
// field and ask again.
std::wstring DeviceSettingsText(const TestSettings& test) {
    return test.context().userData().report()->BuildSection(ReportSection::DeviceSettings).str();
}

// doctest runs the body from the top once for each SUBCASE, so every branch starts with its own
// TestSettings and sees none of the changes that another branch made to the record.
TEST_CASE("the device settings section shows what the device record holds, and nothing where it holds nothing") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    // The lambda shares its name with the namespace of the string ids. In `text(text::On)` both
    // work, because a name in front of `::` is looked up among namespaces and types only.
    const auto text = [&](StringId id) { return test.context().text(id); };

    SUBCASE("the kind of device joins the parts that the device shows") {
        device.shown.Set({ShownFlagId::SizeClass, ShownFlagId::ColorClass, ShownFlagId::DeviceKind});
        device.sizeClass = SizeClass::A4;
        device.colorClass = ColorClass::Mono;
        device.kind = DeviceKind::Mfp;
        const auto kind = ValueOf(test, DeviceSettingsText(test), text::ReportKindOfDevice);
        REQUIRE(kind);
        CHECK(*kind ==
              text(text::SizeClassA4) + L", " + text(text::ColorClassMono) + L", " + text(text::DeviceKindMfp));
        // The three fields keep their values and only the flags go. The comparison with L"" also
        // proves that the line is still written: a missing line would give nullopt, which equals
        // no string.
        device.shown.Clear({ShownFlagId::SizeClass, ShownFlagId::ColorClass, ShownFlagId::DeviceKind});
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportKindOfDevice) == L"");
    }
    SUBCASE("the device's version reads major.minor, and stays empty while the device has told none") {
        device.shown.Set(ShownFlagId::SpecificationVersion);
        // The high byte is the major number and the low byte the minor one, both written in
        // decimal: 0x03 gives 3 and 0x0C gives 12, hence "3.12".
        device.specificationVersion = 0x030C;
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportSpecificationVersion) == L"3.12");
        device.specificationVersion = 0;
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportSpecificationVersion) == L"");
    }
    SUBCASE("a puncher that is not fitted has no type, whatever kinds of holes are recorded") {
        device.shown.Set(ShownFlagId::Puncher);
        device.finishing.Clear(Finishing::Punch);
        // Every kind of hole is recorded while the punch bit is off, so the expected text can only
        // come about if the finishing flag is asked before the kinds.
        device.punchKinds = Flags<PunchKind>::FromWord(0xFFFFFFFF);
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportPuncher) == text(text::ReportOptionClear));
        device.finishing.Set(Finishing::Punch);
        // The kinds are emptied first, as the word still has all its bits set from above and Set
        // would only add to them. With two holes as the one kind left, the name is unambiguous.
        device.punchKinds = Flags<PunchKind>::FromWord(0);
        device.punchKinds.Set(PunchKind::TwoHoles);
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportPuncher) == text(text::Puncher2Holes));
    }
    SUBCASE("the folding unit is named by the richest fold it makes, and not at all while it is not fitted") {
        device.shown.Set(ShownFlagId::FoldUnit);
        device.finishing.Set(Finishing::Fold);
        device.foldKinds = Flags<FoldKind>::FromWord(0);
        // Half and C together give the name of the multi fold unit. Once Half is taken away, C
        // alone gives the Cz name, so the richer combination has to be tested first when the name
        // is chosen.
        device.foldKinds.Set({FoldKind::Half, FoldKind::C});
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportFoldingUnit) == text(text::ReportFoldUnitMulti));
        device.foldKinds.Clear(FoldKind::Half);
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportFoldingUnit) == text(text::FoldUnitCz));
        // The C fold stays recorded here. The unit reads as not fitted all the same, because the
        // finishing flag outranks the kinds, as with the puncher.
        device.finishing.Clear(Finishing::Fold);
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportFoldingUnit) == text(text::ReportOptionClear));
    }
    SUBCASE("the device type is named as its profile names it") {
        const P6DeviceTypeProfile* profile = test.context().userData().deviceTypeProfile();
        // REQUIRE ends the test on a null profile, so the next line can dereference it.
        REQUIRE(profile != nullptr);
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportDeviceType) == profile->GetTypeDisplayName());
    }
    SUBCASE("the die of the professional puncher is named only where it is not the product class's own") {
        device.shown.Set(ShownFlagId::ProPuncher);
        const std::wstring own(FieldText(test.context().userData().report()->defaultDevice().dieName));
        // Picks a name that is sure to differ from the product class's own: D3 if that is D2, and
        // D2 in all other cases.
        const std::wstring other = own == L"D2" ? L"D3" : L"D2";
        // The field is a fixed array and the copy writes the characters alone, without a
        // terminator. Filling it with zeros first ends the new name and removes what is left of a
        // longer one.
        std::ranges::fill(device.dieName, L'\0');
        std::ranges::copy(other, device.dieName);
        CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportDieName) == other);
        // With an empty own name the second half would only show that an empty field gives an
        // empty value, not that the product class's die is left out.
        if (!own.empty()) {
            std::ranges::fill(device.dieName, L'\0');
            std::ranges::copy(own, device.dieName);
            CHECK(ValueOf(test, DeviceSettingsText(test), text::ReportDieName) == L"");
        }
    }
}

TEST_CASE("the jobs and users group writes the spool setting, the user's name settings and the management by user") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    const auto text = [&](StringId id) { return test.context().text(id); };
    device.shown.Set({ShownFlagId::SpoolSetting, ShownFlagId::SetUserInformation, ShownFlagId::UserManagement});
    device.functions.Set(DeviceFunction::SetUserInformation);
    // The word is emptied before the user bit is set, since a department bit left in it would take
    // precedence and replace the user lines that are checked below.
    device.management = Flags<ManagementMode>::FromWord(0);
    device.management.Set(ManagementMode::User);
    device.accounts.userAllowPin = 1;
    device.accounts.userAuthAtDevice = 0;
    const std::wstring report = DeviceSettingsText(test);
    // The report is narrowed for the message, so that a failing check prints the full text in
    // readable form.
    CAPTURE(WideToAnsi(report));

    CHECK(ValueOf(test, report, text::ReportJobProcessing) == text(text::SpoolAutomatic));
    CHECK(ValueOf(test, report, text::ReportSendUserInfo) == text(text::On));
    // An optional used as a condition asks only whether the line exists. The value is left open,
    // since this test sets nothing that would fix it.
    CHECK(ValueOf(test, report, text::ReportJobUserName));
    CHECK(ValueOf(test, report, text::ReportConfirmUserInfo).has_value() !=
          test.context().has(FeatureId::NoSecurePrint));
    CHECK(ValueOf(test, report, text::ReportConfirmUserName));
    CHECK(ValueOf(test, report, text::ReportUseLastSetting));
    CHECK(ValueOf(test, report, text::ReportUserManagement) == text(text::ReportManagedByUser));
    CHECK(ValueOf(test, report, text::ReportUserPinAllowed) == text(text::ReportPinAllowedYes));
    CHECK(ValueOf(test, report, text::ReportUserListUsed));
    CHECK(ValueOf(test, report, text::ReportUserAuthAtDevice) == text(text::ReportNo));
    // The list of accounts belongs to management by department, so it must be absent while only
    // the user bit is set.
    CHECK_FALSE(ValueOf(test, report, text::ReportAccountsInList));
}

// Both bits are set on purpose to show which one wins. The line of the management names the
// department, the accounts line appears, and the user list line, which the user bit alone would
// bring, stays away.
TEST_CASE("with management by department and by user both set, only the department's lines are written") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.shown.Set(ShownFlagId::UserManagement);
    device.management.Set({ManagementMode::Department, ManagementMode::User});
    const std::wstring report = DeviceSettingsText(test);
    CHECK(ValueOf(test, report, text::ReportUserManagement) == test.context().text(text::ReportManagedByDepartment));
    CHECK(ValueOf(test, report, text::ReportAccountsInList));
    CHECK_FALSE(ValueOf(test, report, text::ReportUserListUsed));
}

TEST_CASE("the option units are named by the code of what is fitted; a unit the device cannot have has no line") {
    TestSettings test(DeviceModel::Colour);
    FeedUnits& feed = test.device().feed;
    const auto text = [&](StringId id) { return test.context().text(id); };
    // Hides every unit first, so that the output holds nothing but the units fitted below and can
    // be compared as a whole, whatever the model starts with.
    for (const FeedUnitField field : kFeedUnitFields) (feed.*field).hideFlags = FeedUnit::kHidden;
    // Shows one unit and gives it a code. Both are needed: a unit with a hide flag has no line
    // even if its option is set.
    const auto fit = [&](FeedUnitField field, uint32_t code) {
        (feed.*field).hideFlags = 0;
        (feed.*field).option = FeedOption{code};
    };
    // For the tray and the drawers, the code selects a name. For the inserter and the bypass it
    // only tells whether the unit is there: 1 reads as On and 2 as Off.
    fit(&FeedUnits::basicTray, 0x3F);
    fit(&FeedUnits::optionCassette, 0xFFFFFF);
    fit(&FeedUnits::optionDeck, 0x12345);  // a code without a name
    fit(&FeedUnits::folderInserter, 1);
    fit(&FeedUnits::stackBypass, 2);
    fit(&FeedUnits::envelopeAttachment, 0x1FFFFFF);  // not an option unit of this list

    const std::wstring lines = WrittenLines(test, WriteOptionUnitCodes);
    const auto line = [&](StringId label, std::wstring_view value) {
        return L"  " + text(label) + L"\t" + std::wstring(value) + L"\r\n";
    };
    // The heading has a TAB and no value. The deck's unknown code keeps its line but leaves the
    // value empty, while the envelope attachment, though shown and fitted, adds no line at all.
    CHECK(lines == text(text::ReportOptionalFeed) + L"\t\r\n" +
                       line(text::ReportBuiltInFeed, text(text::FeedBaseDecks2Cassettes2)) +
                       line(text::ReportOptionalDrawers, text(text::FeedLargePedestal)) +
                       line(text::ReportOptionalDeck, L"") + line(text::ReportUnitFolderInserter, text(text::On)) +
                       line(text::ReportUnitStackBypass, text(text::Off)));
}

TEST_CASE("the fitted output trays are listed by name, and a device without any says so") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    const auto text = [&](StringId id) { return test.context().text(id); };
    // No tray is shown while every bit is installed, so installation alone is not enough to list a
    // tray.
    device.shownTrays = Flags<OutputTrayBit>::FromWord(0);
    device.installedTrays = Flags<OutputTrayBit>::FromWord(0xFFFFFFFF);
    CHECK(WrittenLines(test, WriteInstalledOutputTrays) ==
          text(text::ReportFittedTrays) + L"\t" + text(text::ReportNoFittedTrays) + L"\r\n");

    // A tray must be in both words. 0x1 is shown but not installed and 0x20000 is installed but
    // not shown, which leaves 0x2, 0x800 and 0x10000. Two lines come out of these three bits, so
    // the number of lines is not simply the number of common bits.
    device.shownTrays = Flags<OutputTrayBit>::FromWord(0x1 | 0x2 | 0x800 | 0x10000);
    device.installedTrays = Flags<OutputTrayBit>::FromWord(0x2 | 0x800 | 0x10000 | 0x20000);
    CHECK(WrittenLines(test, WriteInstalledOutputTrays) == text(text::ReportFittedTrays) + L"\t\r\n" + L"  " +
                                                               text(text::OptionInnerFinisher) + L"\t\r\n" + L"  " +
                                                               text(text::OptionStackerAStack) + L"\t\r\n");
}

std::wstring DeviceConfigurationText(const TestSettings& test) {
    return test.context().userData().report()->BuildSection(ReportSection::DeviceConfiguration).str();
}

TEST_CASE("the device configuration lists the document properties of each page under the page's title") {
    TestSettings test(DeviceModel::Colour);
    const std::vector<std::wstring> lines = LinesOf(DeviceConfigurationText(test));
    // Gives the index of the line, or the number of lines if it is not found. That is why the
    // heading is compared with the size before it is used.
    const auto at = [&](const std::wstring& line) { return std::ranges::find(lines, line) - lines.begin(); };
    const std::ptrdiff_t heading = at(test.context().text(text::ReportDocumentProperties));
    REQUIRE(heading < std::ssize(lines));
    const StringId titles[] = {text::ReportPropertiesOutputMethod, text::ReportPropertiesPageSetup,
                               text::ReportPropertiesFinishing,    text::ReportPropertiesPaperSource,
                               text::ReportPropertiesQuality,      text::ReportPropertiesOther};
    // Runs parallel to the titles: the entry at an index here is the dialog page whose rows stand
    // under the title at the same index. Both lists must keep the same order and length.
    const DialogId pages[] = {DialogId::DeviceProperties1, DialogId::DeviceProperties2, DialogId::DeviceProperties3,
                              DialogId::DeviceProperties4, DialogId::DeviceProperties5, DialogId::DeviceProperties6};
    // Marks the line that the next title should occupy. With the heading at 10, the first title is
    // at 11; two rows take 12 and 13, and the step after the loop moves on to 14.
    std::ptrdiff_t next = heading + 1;
    for (size_t i = 0; i < std::size(titles); ++i) {
        CAPTURE(i);
        REQUIRE(next < std::ssize(lines));
        CHECK(lines[next] == L"  " + test.context().text(titles[i]));
        // The expected rows come from the table of the dialog page itself, so the report has to
        // show the same properties in the same order. A page without rows leaves just its title.
        for (const DocPropRow& row : GetFunctionTable(test.context(), test.device(), pages[i])) {
            // Moves on before reading, as `next` still points at the title or the previous row.
            // REQUIRE keeps the index within the lines if the report is too short.
            REQUIRE(++next < std::ssize(lines));
            CHECK(lines[next] == L"    " + test.context().text(row.name) + L"\t" +
                                     test.context().text(GetValueTextId(test.device(), row.key)));
        }
        ++next;
    }
}

TEST_CASE("the device's paper sizes and the media library have their column headings, and a medium its weights") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.shown.Set(ShownFlagId::FormToTray);
    // States a precondition of the column headings, so that a hidden button stops the test here
    // and does not show up later as a missing line.
    REQUIRE(test.context().userData().conflict()->IsItemVisible(SettingId::PageSizeSettingsButton));
    const auto indented = [&](StringId id) { return L"  " + test.context().text(id); };

    // The first medium of the library that the device knows, with weight limits and without.
    const MediaEntry* medium = nullptr;
    for (const MediaEntry& entry : test.context().driverData().media.entries) {
        const auto index = FindPaperTypeIndex(entry.value);
        // The order of the conditions matters: the index must exist and lie within the slots
        // before a slot is read. An entry that fails any of them is passed over.
        if (index && *index < std::size(device.paperTypes) && device.paperTypes[*index].shown != 0) {
            medium = &entry;
            break;
        }
    }
    REQUIRE(medium != nullptr);
    // A reference into the record, so the weights set below reach the report. The index can be
    // dereferenced, as the loop accepted this medium only with a valid one.
    PaperTypeSlot& slot = device.paperTypes[*FindPaperTypeIndex(medium->value)];
    const std::wstring name(TextOfEntryName(test.context().resources(), medium->name));
    slot.on = 1;
    slot.minWeight = 52;
    slot.maxWeight = 300;
    std::vector<std::wstring> lines = LinesOf(DeviceConfigurationText(test));
    CHECK(std::ranges::count(lines, indented(text::ReportPaperSizeColumns)) == 1);
    CHECK(std::ranges::count(lines, indented(text::ReportLibraryMedia)) == 1);
    const std::wstring available = L"    " + test.context().text(text::ReportAvailable) + L"\t" + name;
    CHECK(std::ranges::count(lines, available + L"\t52\t300") == 1);

    // A weight of zero means no limit and is written as an empty field. Both TABs stay, so the
    // columns keep their places: the line ends in two TABs where it had 52 and 300.
    slot.minWeight = 0;
    slot.maxWeight = 0;
    lines = LinesOf(DeviceConfigurationText(test));
    CHECK(std::ranges::count(lines, available + L"\t\t") == 1);
}

TEST_CASE("the paper feed heading stands over units that are only fitted or not, with no setting of its own shown") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    // Clears the flags of the settings that could call for the heading themselves, so the one
    // visible unit is the only reason left for it.
    device.shown.Clear({ShownFlagId::OptionalPaperSource, ShownFlagId::DrawerCount, ShownFlagId::InserterType});
    FeedUnits& feed = device.feed;
    for (const FeedUnitField field : kFeedUnitFields) (feed.*field).hideFlags = FeedUnit::kHidden;
    feed.stackBypass.hideFlags = 0;
    feed.stackBypass.option = FeedOption::Fitted;
    const std::wstring text = DeviceSettingsText(test);
    // The heading is expected with an empty value, not merely tolerated: if it were missing,
    // ValueOf would return nullopt and the check would fail.
    CHECK(ValueOf(test, text, text::ReportPaperFeed) == L"");
    CHECK(ValueOf(test, text, text::ReportUnitStackBypass) == test.context().text(text::On));
}

}  // namespace
}  // namespace velmo
