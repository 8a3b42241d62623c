/*
 * Runs the page setup items against a settings record and checks what selections, SDK commands and
 * rule queries make of it. Select and Switch work on the items, Set, Get and List go through the
 * SDK functions, and Act asks an item a question in the words that rules use. Most cases hold
 * references into the record, so each check sees the state after the latest step. Changes made
 * directly to the record or the paper list reach the items only through Reload or Rebuild. Driver
 * data that a case alters is mostly saved first and put back.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "context/PDLUserData.h"
#include "core/PaperKeywords.h"
#include "core/paper/CmCustomPaper.h"
#include "device/paper/PaperSizeFlags.h"
#include "settings/ItemQueries.h"
#include "settings/PaperSizeQueries.h"
#include "settings/groups/WizardGroups.h"
#include "settings/rows/PaperRows.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// Rebuilds the items without any rule text, so that a selection shows its own effect. Cases that
// need rules call Rebuild again with their text, and therefore hold the object non-const.
struct WithoutRules : TestSettings {
    WithoutRules() : TestSettings(DeviceModel::Colour) { Rebuild(); }
};

TEST_CASE("the page size reaches the DEVMODE, and the output size follows it until one is chosen") {
    const WithoutRules test;
    const WorkingSettingsRecord& record = test.settings();
    // A user-defined size is described by its measures, so both measure fields are announced in
    // the DEVMODE. A named size such as A3 withdraws them and goes by its code.
    test.Select(SettingId::PageSize, "USER");
    CHECK(record.hasFields(DM_PAPERLENGTH | DM_PAPERWIDTH));

    test.Select(SettingId::PageSize, "A3");
    CHECK((record.dm.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == 0);
    CHECK(record.dm.dmPaperSize == DMPAPER_A3);
    CHECK(record.paperExtent() == PaperExtent{2970, 4200});
    CHECK(FieldText(record.dm.dmFormName) == L"A3");
    // No output size has been chosen yet, so the output and the paper of the fold width move along
    // with the page.
    CHECK(record.page.outputPaper.form == PaperCode::A3);
    CHECK(record.pdl.finishing.foldWidthPaper == PaperCode::A3);

    // From here the output has a size of its own: the page goes to A5 while the output keeps the
    // 2100 x 2970 of A4.
    CHECK(test.Set(SdkFunctionId::OutputSize, DMPAPER_A4) == SdkResult::Ok);
    test.Select(SettingId::PageSize, "A5");
    CHECK(record.page.outputPaper.extent == PaperExtent{2100, 2970});

    // The refused code leaves the choice alone. SetDefault is what drops it: the command then
    // reads 0, and the output follows the page to A5.
    CHECK(test.Set(SdkFunctionId::OutputSize, 9999) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::OutputSize) == SdkResult::Ok);
    CHECK(test.Get(SdkFunctionId::OutputSize) == 0);
    CHECK(record.page.outputPaper.form == PaperCode::A5);
    CHECK_FALSE(record.page.flags.has(PageFlag::OutputSizeDiffers));
}

TEST_CASE("an output size of its own is looked for after \"same as page size\"") {
    const WithoutRules test;
    test.Select(SettingId::OutputSize, "A4");
    PageSettings& page = test.settings().page;
    // Blanks the form while the flag still says that the sizes differ. The list must not fall back
    // to "DRAFT", the word for the page's own size.
    page.outputPaper.form = PaperCode::None;
    test.Reload();
    CHECK(test.value(SettingId::OutputSize) == "A4");

    // With the flag gone, the same record reads as "DRAFT".
    page.flags.Clear(PageFlag::OutputSizeDiffers);
    test.Reload();
    CHECK(test.value(SettingId::OutputSize) == "DRAFT");
}

TEST_CASE("an output size that the device prints reduced is replaced by the sheet that it prints on") {
    const WithoutRules test;
    // A reference to the live descriptor, read again after every selection.
    const PaperDescriptor& output = test.settings().page.outputPaper;
    test.device().productClass = ProductClass::Krv;  // whose devices print the larger sizes reduced
    test.device().sizeClass = SizeClass::A4;

    // The device is of the A4 class, so A3 can't be the sheet: form, size and measures all become
    // those of A4.
    test.Select(SettingId::OutputSize, "A3");
    CHECK(output.form == PaperCode::A4);
    CHECK(output.size == PaperCode::A4);
    CHECK(output.extent == PaperExtent{2100, 2970});

    // The same replacement has to happen when the output merely follows the page. The page itself
    // stays B4.
    test.Select(SettingId::OutputSize, "DRAFT");
    test.Select(SettingId::PageSize, "B4");
    CHECK(test.settings().page.paper.form == PaperCode::B4);
    CHECK(output.form == PaperCode::A4);
    CHECK(output.extent == PaperExtent{2100, 2970});
}

TEST_CASE("a user's form beyond the device's range is offered as a page size only, and printed on the largest sheet") {
    WithoutRules test;
    DriverDataRecord& data = *test.context().core().editableDriverData();
    // The language code belongs to the shared driver data. It is put back at the end of the case.
    const PdlCode kept = data.pdl.code;
    data.pdl.code = PdlCode::Pcl6Color;
    test.device().sizeClass = SizeClass::A3;
    test.device().enabled.Set(FlagId::CustomPaper);
    // The card added below is 3000 wide, 30 more than this limit.
    test.device().userPaper.maxWidth = 2970;
    CmCustomPaper editor(test.context().core());
    REQUIRE(editor.AddForm(L"Wide card", {3000, 4000}) == FormStatus::Done);
    // The order matters: the core reads the new form into its list first, and only then are the
    // items' rows built from that list.
    test.context().core().ReloadPaperSizes();
    test.Rebuild();
    CHECK(test.choice(SettingId::PageSize).findByKeyword("USER300") != nullptr);
    CHECK(test.choice(SettingId::OutputSize).findByKeyword("USER300") == nullptr);

    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    test.Select(SettingId::PageSize, "A3");
    // A marker value. It survives as long as the sheet stays the same, and is replaced once the
    // fold width is worked out again.
    finishing.foldWidth = 1234;
    test.Select(SettingId::PageSize, "A3");
    CHECK(finishing.foldWidth == 1234);  // the same sheet keeps its fold

    // The card is printed on A3, the sheet in use before, so the marker survives this change too.
    // Only A4 below replaces it.
    test.Select(SettingId::PageSize, "USER300");
    const PaperDescriptor& output = test.settings().page.outputPaper;
    CHECK(test.settings().page.paper.form == PaperCode{300});
    CHECK(output.form == PaperCode::A3);
    CHECK(output.extent == PaperExtent{2970, 4200});
    CHECK(finishing.foldWidthPaper == PaperCode::A3);
    CHECK(finishing.foldWidth == 1234);
    test.Select(SettingId::PageSize, "A4");
    CHECK(finishing.foldWidthPaper == PaperCode::A4);
    CHECK(finishing.foldWidth != 1234);

    // Only a user's own form is measured against the range.
    test.device().userPaper.maxWidth = 2000;
    // A5 comes first so that choosing A4 is a real change. A4 is 2100 wide, over the limit of 2000
    // just set, and must still be printed as A4.
    test.Select(SettingId::PageSize, "A5");
    test.Select(SettingId::PageSize, "A4");
    CHECK(output.form == PaperCode::A4);

    // Each case that adds a form deletes it again. Other cases expect their first form to get
    // number 300.
    REQUIRE(editor.DeleteForm(L"Wide card") == FormStatus::Done);
    data.pdl.code = kept;
}

TEST_CASE("an output size that the printer no longer has is kept as it is when the page size changes") {
    const WithoutRules test;
    PaperDescriptor& output = test.settings().page.outputPaper;
    test.device().productClass = ProductClass::Krv;
    test.device().sizeClass = SizeClass::A3;
    // A0 must be missing from the list, or planting it as the output form would not stand for a
    // lost form.
    REQUIRE(FindPaper(test.context().core().paperSizes(), PaperCode::A0) == nullptr);

    test.Select(SettingId::OutputSize, "A4");
    output.form = PaperCode::A0;  // a form deleted since it was chosen
    test.Select(SettingId::PageSize, "A5");
    CHECK(output.form == PaperCode::A0);
    // The measures are still those of the A4 chosen before. Nothing is looked up or replaced for a
    // form that the list lacks.
    CHECK(output.extent == PaperExtent{2100, 2970});
}

TEST_CASE("an output size that the printer has lost, as well as its default paper, is marked but keeps its sizes") {
    WithoutRules test;
    DriverDataRecord& data = *test.context().core().editableDriverData();
    // The default paper is replaced below by one that the printer lacks, so that no fallback is
    // left. It is put back at the end.
    const PaperCode keptDefault = data.defaultPaper;
    CmCustomPaper editor(test.context().core());
    REQUIRE(editor.AddForm(L"Card", {1000, 1500}) == FormStatus::Done);
    test.context().core().ReloadPaperSizes();
    test.Rebuild();
    REQUIRE(test.choice(SettingId::OutputSize).findByKeyword("USER300") != nullptr);
    // Gives the output the sizes of A4, which are expected to outlast the failed selection.
    test.Select(SettingId::PageSize, "A4");

    // The rows were made while the form was there.
    REQUIRE(editor.DeleteForm(L"Card") == FormStatus::Done);
    // Only the core's list is reloaded. The items are left alone on purpose, so the row for
    // USER300 can still be selected although its form is gone.
    test.context().core().ReloadPaperSizes();
    data.defaultPaper = PaperCode::A0;
    REQUIRE(FindPaper(test.context().core().paperSizes(), PaperCode::A0) == nullptr);
    // Neither the form nor the default paper can be found. The flag is set nevertheless, while
    // form and measures stay at A4.
    test.Select(SettingId::OutputSize, "USER300");
    const PageSettings& page = test.settings().page;
    CHECK(page.flags.has(PageFlag::OutputSizeDiffers));
    CHECK(page.outputPaper.form == PaperCode::A4);
    CHECK(page.outputPaper.extent == PaperExtent{2100, 2970});

    test.Select(SettingId::OutputSize, "DRAFT");
    CHECK_FALSE(page.flags.has(PageFlag::OutputSizeDiffers));
    data.defaultPaper = keptDefault;
}

TEST_CASE("forms are known by their size's word or by their number") {
    CHECK(FormKeywordOf(PaperCode::A4) == "A4");
    // 350 counts as a user form and is named by its number. 5000 does not, so it gets the word for
    // unknown sizes.
    CHECK(FormKeywordOf(PaperCode{350}) == "USER350");
    CHECK(FormKeywordOf(PaperCode{5000}) == "UNDEFINED5000");

    const WithoutRules test;
    CHECK(GetPaperSizeByKeyword(test.context(), "A5")->size == PaperExtent{1480, 2100});
    // A well-formed keyword is not enough: no form has this number, so the lookup gives null.
    CHECK(GetPaperSizeByKeyword(test.context(), "USER3999") == nullptr);
    CHECK(test.Act(SettingId::FormTable, {"CHECK_PAGE_SIZE", "USER1"}));
    // The word is compared with its case: "USER1" passes, "user1" does not.
    CHECK_FALSE(test.Act(SettingId::FormTable, {"CHECK_PAGE_SIZE", "user1"}));
}

TEST_CASE("the rules read the cells of the form and source tables") {
    WithoutRules test;
    // Each rule joins two cells with opposite expected answers, so a table that gave the same
    // answer for every cell could not satisfy both conditions.
    test.Rebuild(R"(
        Layout$PaperCenter(ON) :- Core$FormTable(A4) :: Duplex(ON), Core$FormTable(A4) :: Assumed(OFF).
        Stamp$Stamp(ON) :- Core$PaperSourceTable(AUTO) :: Ftadel(ON), Core$PaperSourceTable(CASSETTE1) :: Ftadel(OFF).
    )");
    CHECK(test.value(SettingId::PaperCenter) == "ON");
    CHECK(test.value(SettingId::Stamp) == "ON");
}

TEST_CASE("the source table names its rows by source code and reads each cell from the tray") {
    WithoutRules test;
    // The trays themselves, not a copy: what is written here is what the cells read later.
    const auto sources = test.context().core().editablePaperSources();
    REQUIRE(sources.size() >= 2);
    sources[0].source = PaperSource{2};
    sources[0].feedOrientation = 3;
    sources[0].media = MediaId{16};
    // All bits set in a 16-bit field is -1, and the cell must hand it on as -1 rather than 65535.
    sources[0].remainingPaper = static_cast<int16_t>(0xFFFF);
    // The second tray gets a source code without a word of its own, which makes its row
    // UNDEFINED300, and an orientation and media that have no word either.
    sources[1].source = PaperSource{300};
    sources[1].feedOrientation = 0;
    sources[1].media = MediaId{18};
    // Rows are named when the items are loaded, so the new source codes need a reload before the
    // rows can be found.
    test.Reload();

    CmSvMulti& table = test.choice(SettingId::PaperSourceTable);
    // Finds the row by its keyword and the column by its name, then lets the column answer for
    // that row. A missing row or column ends the case, so an empty result always means an empty
    // cell.
    const auto cell = [&](std::string_view row, std::string_view column) {
        const OptionRow* option = table.findByKeyword(row);
        REQUIRE(option != nullptr);
        const auto& columns = table.descriptor().secondKeys;
        const auto key = std::ranges::find(columns, column, &CmSvSecondKey::name);
        REQUIRE(key != columns.end());
        return key->answer(table, *option);
    };
    // Source code 2 is the row CASSETTE3. Its orientation 3 reads as LANDSCAPE and its media 16 as
    // POSTCARD.
    CHECK(std::string_view(cell("CASSETTE3", "PaperOrient")->text()) == "LANDSCAPE");
    CHECK(std::string_view(cell("CASSETTE3", "MediaType")->text()) == "POSTCARD");
    CHECK(cell("CASSETTE3", "PaperRemain")->number() == -1);
    // Orientation 0 and media 18 have no word, so these cells are empty instead of holding some
    // default.
    CHECK_FALSE(cell("UNDEFINED300", "PaperOrient"));
    CHECK_FALSE(cell("UNDEFINED300", "MediaType"));

    // A device that names the Chinese sizes after the local standard.
    sources[0].paper = PaperCode::Size8K;
    // No reload is needed after changing the paper: the cell looks at the tray each time it is
    // asked.
    CHECK(std::string_view(cell("CASSETTE3", "PaperSize")->text()) == "GBT_8K");
    // With this option 8K and 16K share one word, spelled as the rules spell it. Other sizes such
    // as A4 keep their own.
    test.device().legacyOptions.Set(LegacyOption::LocalStandardSizes);
    CHECK(std::string_view(cell("CASSETTE3", "PaperSize")->text()) == "LOCALSTANDARED");
    sources[0].paper = PaperCode::Size16K;
    CHECK(std::string_view(cell("CASSETTE3", "PaperSize")->text()) == "LOCALSTANDARED");
    sources[0].paper = PaperCode::A4;
    CHECK(std::string_view(cell("CASSETTE3", "PaperSize")->text()) == "A4");
}

TEST_CASE("each column of the form table reads its own ability of the form, and only user forms pass its checks") {
    const WithoutRules test;
    CmSvMulti& table = test.choice(SettingId::FormTable);
    const OptionRow* a4 = table.findByKeyword("A4");
    REQUIRE(a4 != nullptr);
    // The core keeps the list; the test gives A4 one ability at a time.
    auto& form = const_cast<PaperSizeEntry&>(*FindPaper(test.context().core().paperSizes(), PaperCode::A4));
    // Pairs each column with the ability bit that it reads. The order is free: Saddle, 0x1000,
    // stands after ZFold, 0x2000.
    const std::pair<std::string_view, uint32_t> columns[] = {
        {"Assumed", 0x100}, {"NoPairingOutputPage", 0x200}, {"Duplex", 0x400}, {"Staple", 0x800}, {"ZFold", 0x2000},
        {"Saddle", 0x1000}, {"HolePunch", 0x4000},
    };
    for (const auto& [name, bit] : columns) {
        CAPTURE(name);
        // Replaces the whole word, so exactly one ability is set in each round.
        form.abilities = Flags<PaperAbility>::FromWord(bit);
        // Goes through the columns of the table itself, not the list above. A column added to the
        // table is thus held to 0 in every round until it is listed here with its bit.
        for (const CmSvSecondKey& key : table.descriptor().secondKeys) {
            CAPTURE(key.name);
            const auto answer = key.answer(table, *a4);
            REQUIRE(answer);
            CHECK(answer->number() == (key.name == name ? 1 : 0));
        }
    }

    // No form was added in this case, so the check goes by how the word is spelled and not by the
    // forms that exist. A shortened word, a second word or an unknown check name gets no answer.
    CHECK(test.Act(SettingId::FormTable, {"CHECK_OUTPUTPAPER_SIZE", "USER300"}));
    CHECK_FALSE(test.Act(SettingId::FormTable, {"CHECK_PAGE_SIZE", "USE"}));
    CHECK_FALSE(test.Act(SettingId::FormTable, {"CHECK_PAGE_SIZE", "USER1", "USER2"}));
    CHECK_FALSE(test.Act(SettingId::FormTable, {"CHECK_PAPER_SIZE", "USER1"}));
}

TEST_CASE("a source without a name has no row of the source table, and the next source takes its place") {
    WithoutRules test;
    const auto sources = test.context().core().editablePaperSources();
    REQUIRE(sources.size() >= 3);
    // The keyword is taken before the name is emptied, to look for the row that should have gone.
    const std::string second = KeywordOf(sources[1].source);
    const size_t before = test.choice(SettingId::PaperSourceTable).options().size();
    // An empty name drops the row although the source itself stays in the list.
    sources[1].name[0] = L'\0';
    test.Reload();
    const CmSvMulti& table = test.choice(SettingId::PaperSourceTable);
    CHECK(table.options().size() == before - 1);
    CHECK(table.findByKeyword(second) == nullptr);
    // From here on, row numbers and source numbers differ: row 1 now belongs to source 2, with
    // both its keyword and its name.
    CHECK(table.options()[1].keyword == KeywordOf(sources[2].source));
    CHECK(table.options()[1].displayText == sources[2].name);
}

TEST_CASE("the form table's rows follow the printer's forms when the items are reloaded") {
    const WithoutRules test;
    CmCustomPaper editor(test.context().core());
    // Takes the changed list over into the items without rebuilding them, then looks the row up
    // afresh. A pointer from before a reload should not be kept.
    const auto reload = [&] {
        test.context().core().ReloadPaperSizes();
        test.Reload();
        return test.choice(SettingId::FormTable).findByKeyword("USER300");
    };
    REQUIRE(editor.AddForm(L"Rule card", {1500, 2000}) == FormStatus::Done);
    const OptionRow* added = reload();
    REQUIRE(added != nullptr);
    // The row carries the form's code, not its position in the list.
    CHECK(added->value == PaperCode{300});

    // A form that has gone is no row of the table, whatever took its place in the list.
    REQUIRE(editor.DeleteForm(L"Rule card") == FormStatus::Done);
    CHECK(reload() == nullptr);
}

TEST_CASE("a layout is spread over the kind and the two sizes") {
    const WithoutRules test;
    const WorkingSettingsRecord& record = test.settings();
    test.Switch(SettingId::Scaling, true);
    // With scaling on, one page per sheet is stored as the Scaled layout.
    test.Select(SettingId::PageLayout, "NUP_1PAGES");
    CHECK(record.page.layout == PageLayout::Scaled);

    // One SDK code sets two fields: 10 means several pages per sheet, and six of them.
    CHECK(test.Set(SdkFunctionId::PageLayout, 10) == SdkResult::Ok);
    CHECK(record.page.layout == PageLayout::MultiplePages);
    CHECK(record.layout.pagesPerSheet == PagesPerSheet::Six);

    test.Select(SettingId::PrintingSides, "ONESIDED");
    CHECK(test.Set(SdkFunctionId::PageLayout, 23) == SdkResult::Ok);
    // Switching scaling off must not undo a layout that scaling did not set: the poster and its
    // size stay.
    test.Switch(SettingId::Scaling, false);
    CHECK(record.page.layout == PageLayout::Poster);
    CHECK(record.layout.posterSize == PosterSize::OneByTwo);
}

TEST_CASE("a booklet stays one with several pages on its pages") {
    const WithoutRules test;
    REQUIRE(test.context().has(FeatureId::DeviceBookletWithNup));
    WorkingSettingsRecord& record = test.settings();
    // Put straight into the record, so that the selection below finds a booklet already there.
    record.page.layout = PageLayout::Booklet;

    // The layout stays Booklet. The four pages are recorded beside it, in the device layout and in
    // the booklet's flag.
    test.Select(SettingId::PageLayout, "NUP_4PAGES");
    CHECK(record.page.layout == PageLayout::Booklet);
    CHECK(record.page.deviceLayout == DeviceLayout::FourUp);
    CHECK(record.layout.booklet.flags.has(BookletFlag::MultiplePages));
    // The list shows four pages per sheet while the record says Booklet, and the two must still
    // count as matching. Otherwise the item would seem out of step with its own record.
    CHECK(test.item(SettingId::PageLayout).MatchesRecord(record));

    // One page per sheet takes back only the several pages. The booklet remains.
    test.Select(SettingId::PageLayout, "NUP_1PAGES");
    CHECK(record.page.layout == PageLayout::Booklet);
    CHECK_FALSE(record.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages));
}

TEST_CASE("a device that does not place the pages itself keeps a booklet when one page per sheet is chosen") {
    TestSettings test(DeviceModel::Mono);
    test.Rebuild();
    REQUIRE_FALSE(test.context().has(FeatureId::DeviceBookletWithNup));
    WorkingSettingsRecord& record = test.settings();
    // Here the pages become an ordinary layout with a count, and none of the booklet fields used
    // by the other device are touched.
    test.Select(SettingId::PageLayout, "NUP_4PAGES");
    CHECK(record.page.layout == PageLayout::MultiplePages);
    CHECK(record.layout.pagesPerSheet == PagesPerSheet::Four);
    CHECK(record.page.deviceLayout == DeviceLayout::None);
    CHECK_FALSE(record.layout.booklet.flags.has(BookletFlag::MultiplePages));

    // The rules do this when a booklet is chosen after several pages per sheet.
    record.page.layout = PageLayout::Booklet;
    test.Select(SettingId::PageLayout, "NUP_1PAGES");
    CHECK(record.page.layout == PageLayout::Booklet);
}

TEST_CASE("a device that places the pages itself takes no two or four pages per sheet of a raster job") {
    TestSettings test(DeviceModel::Mono);
    test.Rebuild();
    REQUIRE_FALSE(test.context().has(FeatureId::DeviceBookletWithNup));
    test.settings().graphics.mode = GraphicsMode::Raster;
    // Accepted while the spool mode is still as the device was built, even for a raster job. The
    // refusal needs raster, no spooling, and two or four pages together.
    CHECK(test.Set(SdkFunctionId::PageLayout, 1) == SdkResult::Ok);
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    CHECK(test.Set(SdkFunctionId::PageLayout, 1) == SdkResult::Disabled);
    CHECK(test.Set(SdkFunctionId::PageLayout, 2) == SdkResult::Disabled);
    // 10 stands for six pages and is still accepted under the same conditions.
    CHECK(test.Set(SdkFunctionId::PageLayout, 10) == SdkResult::Ok);
    CHECK(test.value(SettingId::PageLayout) == "NUP_6PAGES");
    // A vector job lifts the refusal although spooling is still disabled.
    test.settings().graphics.mode = GraphicsMode::Vector;
    CHECK(test.Set(SdkFunctionId::PageLayout, 1) == SdkResult::Ok);
}

TEST_CASE("commands count the page orders by the list in use") {
    const WithoutRules test;
    test.Select(SettingId::PageOrder, "DIRECTION_LUD");
    // The number is the position in the list in use, so one and the same order is 5 here and 6
    // once NUP4 has switched the list.
    CHECK(test.Get(SdkFunctionId::PageOrder) == 5);
    CHECK(test.Act(SettingId::PageOrder, {"NUP4"}) == "DIRECTION_LUD");
    CHECK(test.Get(SdkFunctionId::PageOrder) == 6);

    // Switching to the landscape list changes the selection as well: DIRECTION_LUD gives way to
    // DIRECTION_LUR.
    CHECK(test.Act(SettingId::PageOrder, {"LANDSCAPE"}) == "DIRECTION_LUR");
    // 1 is no order of the landscape list, so it is refused. 3 is one, and is stored as
    // AcrossFromRight.
    CHECK(test.Set(SdkFunctionId::PageOrder, 1) == SdkResult::Unsupported);
    CHECK(test.Set(SdkFunctionId::PageOrder, 3) == SdkResult::Ok);
    CHECK(test.settings().layout.pageOrder == PageOrder::AcrossFromRight);
}

TEST_CASE("the fit ratio is the smaller of the two, and fails outside the range") {
    const WithoutRules test;
    PageSettings& page = test.settings().page;
    // Page and sheet have margins of 50 on every side, so their printable areas are 900 x 1900 and
    // 1900 x 2900.
    page.paper = {.form = PaperCode::A4, .extent = {1000, 2000}, .area = {50, 50, 950, 1950}};
    page.outputPaper = {.form = PaperCode::A3, .extent = {2000, 3000}, .area = {50, 50, 1950, 2950}};
    // 1900 / 900 gives 211 percent and 2900 / 1900 gives 152.6. The smaller one counts and its
    // fraction is cut off.
    CHECK(test.Act(SettingId::ScalingRatio, {"FIT"}) == "152");
    CHECK(test.Act(SettingId::ScalingRatio, {"FIT", "ANY", "GETRATIO"}) == "100");

    // With the user's margins the full sizes count instead: 2000 / 1000 is 200 percent and 3000 /
    // 2000 is 150.
    test.settings().pdl.finishing.output.Set(OutputFlag::UserMargins);
    CHECK(test.Act(SettingId::ScalingRatio, {"FIT"}) == "150");

    // 200 / 1000 and 400 / 2000 are both 20 percent, too small for an ordinary layout. A poster
    // accepts the same ratio.
    page.outputPaper.extent = {200, 400};
    CHECK_FALSE(test.Act(SettingId::ScalingRatio, {"FIT"}));
    page.layout = PageLayout::Poster;
    CHECK(test.Act(SettingId::ScalingRatio, {"FIT"}) == "20");

    page.paper.extent = {};
    CHECK_FALSE(test.Act(SettingId::ScalingRatio, {"FIT"}));
    // A page with no width or no length of its own has no ratio, and is never printable.
    for (const PaperExtent extent : {PaperExtent{0, 2000}, PaperExtent{1000, 0}}) {
        CAPTURE(extent.width);
        page.paper.extent = extent;
        CHECK_FALSE(test.Act(SettingId::ScalingRatio, {"FIT"}));
        // The two questions fail differently: the plain ratio has no answer, while this form
        // answers "0".
        CHECK(test.Act(SettingId::ScalingRatio, {"FIT", "ANY", "GETRATIO"}) == "0");
    }
}

TEST_CASE("the fit ratio of several pages to a sheet shares the sheet among them where the language lays them out") {
    const WithoutRules test;
    REQUIRE(test.context().deviceOptions().spoolMode() != SpoolMode::AtHost);
    DriverDataRecord& data = *test.context().core().editableDriverData();
    const PdlCode kept = data.pdl.code;
    // The language decides whether the sheet is shared among the pages, so it is set for the case
    // and put back at the end.
    data.pdl.code = PdlCode::Zepl4;
    WorkingSettingsRecord& record = test.settings();
    // Makes the full sizes count, which is why the descriptors below need no printable area.
    record.pdl.finishing.output.Set(OutputFlag::UserMargins);
    PageSettings& page = record.page;
    page.layout = PageLayout::MultiplePages;
    page.paper = {.form = PaperCode::A4, .extent = {1000, 2000}};
    page.outputPaper = {.form = PaperCode::A3, .extent = {2400, 3000}};
    // Sets the page count and asks for the ratio anew, so each check depends only on the count and
    // the sizes set before it.
    const auto fit = [&](PagesPerSheet pages) {
        record.layout.pagesPerSheet = pages;
        return test.Act(SettingId::ScalingRatio, {"FIT"});
    };
    // Two pages side by side on the turned sheet: 3000 x 50 / 1000 across, 2400 x 100 / 2000 down.
    CHECK(fit(PagesPerSheet::Two) == "120");
    // A page more than twice as long as it is wide stands upright beside the other: 2400 x 50 / 1000 across, 3000 x
    // 100 / 2500 down; a shorter one goes on the turned sheet: 3000 x 50 / 1000, 2400 x 100 / 1500.
    page.paper.extent = {1000, 2500};
    // The upright arrangement gives 120 both ways. The turned sheet would give 2400 x 100 / 2500 =
    // 96, so 120 shows which one was taken.
    CHECK(fit(PagesPerSheet::Two) == "120");
    page.paper.extent = {1000, 1500};
    // The smaller of 150 and 160. Upright, the width alone would limit it to 2400 x 50 / 1000 =
    // 120.
    CHECK(fit(PagesPerSheet::Two) == "150");
    page.paper.extent = {1000, 2000};
    // Four share both sides: 2400 x 50 / 1000 and 3000 x 50 / 2000.
    CHECK(fit(PagesPerSheet::Four) == "75");
    // Six pages do not share the sheet in this sum: 2400 / 1000 is 240 percent, 3000 / 2000 is
    // 150, and the smaller stands.
    CHECK(fit(PagesPerSheet::Six) == "150");
    // Four pages of the sheet's own size are printed at half, unless the sheet keeps a gap between them.
    page.outputPaper.form = PaperCode::A4;
    page.flags.Set(PageFlag::PagesPerSheetPattern1);
    CHECK(fit(PagesPerSheet::Four) == "75");
    page.flags.Clear(PageFlag::PagesPerSheetPattern1);
    CHECK(fit(PagesPerSheet::Four) == "50");
    data.pdl.code = kept;
}

TEST_CASE("the rules can ask what the device does with a size") {
    const WithoutRules test;
    DeviceRecord& device = test.device();
    // Starts from a device that can do nothing with any size, so only the abilities set below can
    // make a question hold.
    ResetPaperSizeFlags(device);
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Duplex);
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Punch2Long);
    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::Punch2Short);
    SetPaperSizeFlag(device, PaperCode::Letter, PaperSizeFlag::StapleShort);
    SetPaperSizeFlag(device, PaperCode::Legal, PaperSizeFlag::StapleShort);
    // A question holds when the item gives any answer at all. What the answer says is not looked
    // at.
    const auto holds = [&](std::initializer_list<const char*> words) {
        return test.Act(SettingId::OutputSize, words).has_value();
    };

    CHECK(holds({"STATE", "DUPLEX", "A4", "ON"}));
    // The last word is the state asked for. A3 has no duplex ability here, so asking for OFF
    // holds.
    CHECK(holds({"STATE", "DUPLEX", "A3", "OFF"}));
    CHECK(holds({"STATE", "PUNCH2", "A4", "ON"}));
    // Without an edge, either punching edge will do. With one, only that edge counts: A4 has the
    // long edge and not the short.
    CHECK(holds({"STATE", "PUNCH2", "A4", "LONGLT", "ON"}));
    CHECK(holds({"STATE", "PUNCH2", "A4", "SHORTLT", "OFF"}));
    CHECK(holds({"SWSTATE", "STAPLE", "ALL", "SHORTLT", "ON"}));
    // For mixed paper both sizes must manage it along the side they share: the long edge of A4 and
    // the short edge of A3. A5 has no punching here, so the next pair answers OFF.
    CHECK(holds({"CHK_PUNCH2", "", "A4", "MIXEDPAPER_A3A4", "", "ON"}));
    CHECK(holds({"CHK_PUNCH2", "", "A4", "MIXEDPAPER_A4A5", "", "OFF"}));
    CHECK(holds({"STAPLEPOSITION", "", "LETTER", "MIXEDPAPER_LTRLGL", "", "ON"}));

    // What is not understood is not the opposite of anything.
    CHECK_FALSE(holds({"STATE", "NOSUCH", "A4", "OFF"}));
    CHECK_FALSE(holds({"STATE", "DUPLEX", "NOSUCH", "OFF"}));
    CHECK_FALSE(holds({"SWSTATE", "PUNCH2", "ALL", "LONGLT", "OFF"}));
    CHECK_FALSE(holds({"CHK_PUNCH2", "", "EXECUTIVE", "", "", "OFF"}));

    // The limit lies between 3567 and 3568, and one side that reaches it is enough: 3568 x 1000
    // passes.
    test.settings().page.outputPaper.extent = {3567, 3567};
    CHECK_FALSE(test.Act(SettingId::PageSize, {"POSTER_CHECK"}));
    test.settings().page.outputPaper.extent = {3568, 1000};
    CHECK(test.Act(SettingId::PageSize, {"POSTER_CHECK"}));
}

TEST_CASE(
    "the rules ask about a size as the device keeps it: a regional user size as Letter, a booklet's as its sheet") {
    WithoutRules test;
    DeviceRecord& device = test.device();
    ResetPaperSizeFlags(device);
    // Only Letter can be Z-folded, so when the user size answers ON below, the answer has come
    // from Letter.
    SetPaperSizeFlag(device, PaperCode::Letter, PaperSizeFlag::ZFold);
    // These go to A3 alone and duplex goes to A4 alone, which later shows which of the two sizes a
    // booklet question looked at.
    for (const PaperSizeFlag flag :
         {PaperSizeFlag::Shift, PaperSizeFlag::SaddleStitch, PaperSizeFlag::FoldOnly, PaperSizeFlag::Crease}) {
        SetPaperSizeFlag(device, PaperCode::A3, flag);
    }
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::Duplex);
    const auto holds = [&](std::initializer_list<const char*> words) {
        return test.Act(SettingId::OutputSize, words).has_value();
    };

    // Regional sizes, and a user's own of their measures only while the settings say that it counts as one.
    CHECK(holds({"CHECKOFICIOPAPER", "OFICIO"}));
    // This check takes the named size only. Further down it still refuses the user size, even when
    // that counts as the regional one.
    CHECK(holds({"CHECKFIXEDOFICIOPAPER", "OFICIO"}));
    CHECK_FALSE(holds({"CHECKOFICIOPAPER", "A4"}));
    CHECK_FALSE(holds({"CHECKSOMETHING", "OFICIO"}));
    // The measures match the regional size, but the setting is not on yet, so the next two
    // questions must fail.
    test.context().core().UseUserDefinedPaper({2160, 3300});
    CHECK_FALSE(holds({"CHECKOFICIOPAPER", "USER"}));
    CHECK_FALSE(holds({"STATE", "ZFOLD", "USER", "ON"}));
    test.settings().pdl.layout.flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    CHECK(holds({"CHECKOFICIOPAPER", "USER"}));
    CHECK_FALSE(holds({"CHECKFIXEDOFICIOPAPER", "USER"}));
    CHECK(holds({"STATE", "ZFOLD", "USER", "ON"}));
    CHECK(test.Act(SettingId::PageSize, {"CHECKUSERPAPER_OFICIO", "USER"}));

    // A booklet that the device lays out is finished as the sheet of two pages.
    CHECK_FALSE(holds({"STATE", "OFFSET", "A4", "ON"}));
    // All three steps are needed for a booklet laid out by the device: no spooling, the booklet
    // itself, and the process in the device.
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    test.Select(SettingId::PrintingSides, "BOOKLET");
    test.Select(SettingId::BookletPrintingProcess, "INDEVICE");
    for (const char* function : {"OFFSET", "SADDLE", "FOLDONLY", "CREASE"}) {
        CAPTURE(function);
        // The question names A4, which has none of these abilities. It holds because the sheet of
        // two A4 pages is A3.
        CHECK(holds({"STATE", function, "A4", "ON"}));
    }
    // Duplex is still asked of the page size: A4 has the ability here and A3 has not.
    CHECK(holds({"STATE", "DUPLEX", "A4", "ON"}));

    // Without mixed paper, a size mixes with none: the opposite holds.
    device.enabled.Clear(FlagId::MixedPaper);
    CHECK_FALSE(holds({"STATE", "MIXEDSAME", "A4", "ON"}));
    CHECK(holds({"STATE", "MIXEDSAME", "A4", "OFF"}));
    // With the last word left out, the question is whether the ability is there, as with ON.
    CHECK_FALSE(holds({"STATE", "MIXEDSAME", "A4"}));
    // A device that mixes sizes of one width only mixes each of the common sizes with itself alone.
    device.enabled.Set(FlagId::MixedPaper);
    device.details.mixedPaper = MixedPaperMode::SameWidth;
    CHECK(holds({"STATE", "MIXEDSAME", "A4"}));
    CHECK_FALSE(holds({"STATE", "MIXEDSAME", "ENV_10"}));
}

TEST_CASE("a user size beyond the device's range is printed reduced, for the user forms' codes and no others") {
    WithoutRules test;
    DriverDataRecord& data = *test.context().core().editableDriverData();
    const PdlCode kept = data.pdl.code;
    data.pdl.code = PdlCode::Pcl6Color;
    test.device().enabled.Set(FlagId::CustomPaper);
    // The page below is 2500 wide, beyond this limit.
    test.device().userPaper.maxWidth = 2000;
    PaperDescriptor& paper = test.settings().page.paper;
    paper.extent = {2500, 3000};
    // The codes stand at the edges of what counts: 256, the user-defined size, and the forms from
    // 300 to 4000. 299 and 4001 lie just outside and are never reduced, however wide.
    for (const auto& [code, reduced] : {std::pair{256, true}, {299, false}, {300, true}, {4000, true}, {4001, false}}) {
        CAPTURE(code);
        paper.form = PaperCode{static_cast<uint16_t>(code)};
        CHECK(test.Act(SettingId::PageSize, {"CHKASMUSER"}).has_value() == reduced);
    }
    paper.extent = {1900, 3000};
    CHECK_FALSE(test.Act(SettingId::PageSize, {"CHKASMUSER"}));
    data.pdl.code = kept;
}

TEST_CASE("the wizard offers the output sizes that can carry its job, in the printer's order") {
    WithoutRules test;
    DeviceRecord& device = test.device();
    // Takes every ability from every size, so the lists below follow from the few given next. A4
    // gets none, yet it appears in the lists of all jobs that are no booklets.
    std::ranges::fill(device.paperSizes, PaperSizeFlags{});
    const auto give = [&](PaperCode code, std::initializer_list<PaperSizeFlag> flags) {
        for (const PaperSizeFlag flag : flags) SetPaperSizeFlag(device, code, flag);
    };
    give(PaperCode::Letter, {PaperSizeFlag::Duplex, PaperSizeFlag::EcoStapleShort});
    give(PaperCode::A3, {PaperSizeFlag::Duplex, PaperSizeFlag::SaddleStitch});
    give(PaperCode::A5, {PaperSizeFlag::DoubleStapleLong});
    give(PaperCode::B4, {PaperSizeFlag::SaddleStitch, PaperSizeFlag::EcoStapleLong});
    give(PaperCode::B5, {PaperSizeFlag::Duplex, PaperSizeFlag::StapleShort});
    // Joins the keywords with a space after each, so that one comparison checks both the choice
    // and the order.
    const auto words = [](const std::vector<OptionRow>& rows) {
        std::string text;
        for (const OptionRow& row : rows) text += row.keyword + " ";
        return text;
    };
    const auto keywords = [&](const WizardPaperJob& job) {
        return words(BuildWizardOutputSizeRows(test.context(), job));
    };

    using enum WizardPaperJob::Staples;
    constexpr PaperCode kBooklets[] = {PaperCode::A4, PaperCode::A3, PaperCode::B4};
    struct Case {
        WizardPaperJob job;
        const char* offered;
    };
    // Duplex admits Letter, A3 and B5; metal staples A5 and B5; eco staples Letter and B4. For
    // booklets B4 can be stitched but has no duplex, so only A3 is left, even where the job does
    // not ask for two sides.
    const Case cases[] = {
        {{.twoSided = true}, "LETTER A3 A4 B5 "},
        {{.twoSided = true, .staples = Metal}, "A4 B5 "},
        {{.staples = Metal}, "A4 A5 B5 "},
        {{.staples = Eco}, "LETTER A4 B4 "},
        // A booklet's size is folded and stitched, and is one of the device's booklet sizes; A4 no exception.
        {{.booklet = true, .twoSided = true, .staples = Metal, .bookletSizes = kBooklets}, "A3 "},
        {{.booklet = true, .bookletSizes = std::span(kBooklets).subspan(1)}, "A3 "},
        {{.booklet = true}, "A4 "},
    };
    for (const Case& c : cases) {
        CAPTURE(c.offered);
        CHECK(keywords(c.job) == c.offered);
    }

    // The wizard's list reads the job from the items; no size is one that the device makes booklets of.
    device.finishing.Set(Finishing::EcoStaple);
    test.Rebuild();
    // Drops the remembered list of booklet sizes, so that it is worked out for the device as it is
    // now.
    test.context().userData().ForgetBookletPaperList();
    // Selects sides and method in the items and lets the manager's version of the function work
    // out the job. The lists must equal those of the jobs written out above.
    const auto offered = [&](std::string_view sides, std::string_view method) {
        test.Select(SettingId::PrintingSides, sides);
        test.Select(SettingId::FinishingMethod, method);
        return words(BuildWizardOutputSizeRows(test.manager()));
    };
    CHECK(offered("TWOSIDED", "OFF") == "LETTER A3 A4 B5 ");
    CHECK(offered("TWOSIDED", "STAPLE") == "A4 B5 ");
    CHECK(offered("ONESIDED", "STAPLE") == "A4 A5 B5 ");
    CHECK(offered("ONESIDED", "ECOSTAPLE") == "LETTER A4 B4 ");
    CHECK(offered("BOOKLET", "OFF") == "A4 ");

    // Without a job of its own every size is offered but the user's, and those that the device prints reduced.
    DriverDataRecord& data = *test.context().core().editableDriverData();
    const ProductClass kept = data.productClass;
    data.productClass = ProductClass::Krv;
    device.sizeClass = SizeClass::A4;
    // Built while the product class is changed. The class is put back before the checks, so a
    // failing one leaves nothing altered.
    const std::string plain = keywords({});
    data.productClass = kept;
    CHECK(plain.starts_with("LETTER LEGAL STATEMENT EXECUTIVE "));
    CHECK(plain.contains(" A4 A5 "));
    CHECK(plain.contains(" B5 "));
    // The spaces around A3 and B4 make them match as whole words. USER stands without them to
    // catch any numbered user form too.
    for (const std::string_view left : {" A3 ", " B4 ", "USER"}) {
        CAPTURE(left);
        CHECK_FALSE(plain.contains(left));
    }

    // A size that the data file does not describe keeps its row, under a word that the rules give no abilities.
    const auto letter = std::ranges::find(data.papers, PaperCode::Letter, &PaperEntry::code);
    REQUIRE(letter != data.papers.end());
    // Copied before the erase, which makes the iterator and the element behind it invalid.
    const PaperEntry keptLetter = *letter;
    // erase returns the position after the removed entry, whose distance from the start is the
    // index that Letter had. The insert below puts it back exactly there.
    const auto at = data.papers.erase(letter) - data.papers.begin();
    // Letter has code 1, hence its word. It keeps its first place because its abilities are stored
    // with the device and not in the data file.
    CHECK(keywords({.twoSided = true}) == "UNDEFINED1 A3 A4 B5 ");
    data.papers.insert(data.papers.begin() + at, keptLetter);
}

TEST_CASE("without spooling at the host, a booklet's sheet is twice its page") {
    const WithoutRules test;
    test.Select(SettingId::PageSize, "A4");
    CHECK(GetFinishedSheetSize(test.context(), test.settings()) == PaperExtent{2100, 2970});
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    // Two A4 pages side by side: twice 2100 is 4200, with 2970 as the other side.
    CHECK(GetFinishedSheetSize(test.context(), test.settings()) == PaperExtent{2970, 4200});
}

TEST_CASE("a booklet is trimmed with the saddle when the device lays it out, in every language but PostScript's") {
    const WithoutRules test;
    DriverDataRecord& data = *test.context().core().editableDriverData();
    const PdlCode kept = data.pdl.code;
    // With the spool mode as built the answer is no. Disabling spooling is what makes the device
    // lay the booklet out.
    CHECK_FALSE(IsTrimmingWithSaddle(test.context(), test.settings()));
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    for (const PdlCode code : {PdlCode::Pcl5e, PdlCode::Pcl5c, PdlCode::Pcl6, PdlCode::Pcl6Color}) {
        data.pdl.code = code;
        CHECK(IsTrimmingWithSaddle(test.context(), test.settings()));
    }
    data.pdl.code = PdlCode::PostScript3;
    CHECK_FALSE(IsTrimmingWithSaddle(test.context(), test.settings()));
    // The exception opens this for PostScript3 alone. PostScript2 is still refused with the flag
    // set.
    test.settings().pdl.caller.flags.Set(CallerFlag::BookletException);
    CHECK(IsTrimmingWithSaddle(test.context(), test.settings()));
    data.pdl.code = PdlCode::PostScript2;
    CHECK_FALSE(IsTrimmingWithSaddle(test.context(), test.settings()));
    data.pdl.code = kept;
}

TEST_CASE("a date keeps its place while it is not printed, and a document name does not") {
    const WithoutRules test;
    test.Select(SettingId::PrintDatePosition, "LOWERRIGHT");
    test.Select(SettingId::PrintDocNamePosition, "UPPERRIGHT");
    // Bit 0x1000 says that the text is printed and the low bits hold the place: 0x20 is the lower
    // right, 0x4 the upper right.
    CHECK(test.settings().layout.annotations.datePlace.word() == 0x1020);
    CHECK(test.settings().pdl.layout.documentNamePlace.word() == 0x1004);

    test.Select(SettingId::PrintDatePosition, "NONE");
    test.Select(SettingId::PrintDocNamePosition, "NONE");
    // Reads the list back from the record: the date still holds its place 0x20, but without bit
    // 0x1000 it shows as NONE.
    test.Reload();
    CHECK(test.value(SettingId::PrintDatePosition) == "NONE");
    CHECK(test.settings().layout.annotations.datePlace.word() == 0x20);
    CHECK(test.settings().pdl.layout.documentNamePlace.word() == 0);
}

TEST_CASE("a place is read only while its text is printed, and a place without an option changes nothing") {
    const WithoutRules test;
    Flags<AnnotationPlace>& date = test.settings().layout.annotations.datePlace;
    // In turn: the list follows the record while the date is printed, and stays where it was otherwise or where the
    // place has no option.
    const struct {
        // The word put into the record, and the keyword that the list shows after the reload.
        uint32_t word;
        const char* shown;
    } kCases[] = {{0x1020, "LOWERRIGHT"}, {0x0004, "NONE"}, {0x1004, "UPPERRIGHT"}, {0x1003, "UPPERRIGHT"}};
    // The rows build on each other: 0x0004 lacks the printing bit and shows NONE, 0x1004 shows its
    // place, and 0x1003, a place without an option, leaves the UPPERRIGHT of the row before.
    for (const auto& [word, shown] : kCases) {
        CAPTURE(word);
        date = Flags<AnnotationPlace>::FromWord(word);
        test.Reload();
        CHECK(test.value(SettingId::PrintDatePosition) == shown);
    }
}

TEST_CASE("commands list and set only the output methods on offer") {
    WithoutRules test;
    // The rule leaves three of the output methods on show. It needs the stamp to be off.
    test.Rebuild("$$(_) :- Stamp$Stamp(OFF), select_show(Bs$JobOperation, [PRINT, STORE, FOLVERIN]).");
    // The codes come in the order in which the rule names the methods, not by number: 3 is Store
    // and stands second.
    CHECK(test.List(SdkFunctionId::JobOperation) == std::vector<uint32_t>{0, 3, 1});
    // A method that is not on offer answers Disabled, which differs from the Unsupported of the
    // next command.
    CHECK(test.Set(SdkFunctionId::JobOperation, 7) == SdkResult::Disabled);
    CHECK(test.Set(SdkFunctionId::JobOperationFlag, 1) == SdkResult::Unsupported);
    CHECK(test.Set(SdkFunctionId::JobOperation, 3) == SdkResult::Ok);
    CHECK(test.settings().job.operation == JobOperation::Store);
    CHECK(test.Get(SdkFunctionId::JobOperationFlag) == 0);
}

TEST_CASE("an option is selected by its value, and the control gets its state even without one") {
    const WithoutRules test;
    CHECK(SelectItemOptionByValue(test.manager(), SettingId::Edging, Edging::Corners, RunRules::No));
    CHECK(test.settings().layout.annotations.edging == Edging::Corners);
    // No option has the value 99, so the selection fails, but the state handed in is applied all
    // the same and the item ends up disabled.
    CHECK_FALSE(SelectItemOptionByValue(test.manager(), SettingId::Edging, 99, RunRules::Yes, {.enabled = false}));
    CHECK_FALSE(test.item(SettingId::Edging).enabled());
    // The value that is selected already is found, and the control takes the state asked for.
    CHECK(SelectItemOptionByValue(test.manager(), SettingId::Edging, Edging::Corners, RunRules::Yes,
                                  {.enabled = true, .visible = false}));
    CHECK(test.item(SettingId::Edging).enabled());
    CHECK_FALSE(test.item(SettingId::Edging).visible());
    CHECK(GetItemOptionValue(test.manager(), SettingId::Edging) == RecordValue(Edging::Corners));
    // Permission has no control and therefore no selected value to give.
    CHECK_FALSE(GetItemOptionValue(test.manager(), SettingId::Permission));
    // No such item, and an item without a control: nothing selected.
    CHECK_FALSE(SelectItemOptionByValue(test.manager(), SettingId{4999}, 0, RunRules::No));
    CHECK_FALSE(SelectItemOptionByValue(test.manager(), SettingId::Permission, PermissionLevel::Full, RunRules::No));
}

TEST_CASE("a user-defined size of a regional size's measures counts as that size only while the settings say so") {
    const WithoutRules test;
    Flags<PdlLayoutFlag>& flags = test.settings().pdl.layout.flags;
    // The setting and the measures must both fit. The case takes each away in turn while the other
    // holds.
    flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    test.context().core().UseUserDefinedPaper({2160, 3300});
    CHECK(IsCustomPaperStandardSized(test.context(), PaperCode::Custom));
    CHECK_FALSE(IsCustomPaperStandardSized(test.context(), PaperCode::A4));
    flags.Clear(PdlLayoutFlag::CustomSizeAsStandard);
    CHECK_FALSE(IsCustomPaperStandardSized(test.context(), PaperCode::Custom));
    // The setting is on again, so only the width of 2000 instead of 2160 can make the last check
    // fail.
    flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    test.context().core().UseUserDefinedPaper({2000, 3300});
    CHECK_FALSE(IsCustomPaperStandardSized(test.context(), PaperCode::Custom));
}

TEST_CASE("a selection by value runs the rules only when asked to") {
    WithoutRules test;
    test.Rebuild("Stamp$Stamp(ON) :- Layout$Edging(CORNER).");
    REQUIRE(test.value(SettingId::Stamp) == "OFF");
    // The record takes the new edging, but the rule that depends on it does not run and the stamp
    // stays off.
    CHECK(SelectItemOptionByValue(test.manager(), SettingId::Edging, Edging::Corners, RunRules::No));
    CHECK(test.settings().layout.annotations.edging == Edging::Corners);
    CHECK(test.value(SettingId::Stamp) == "OFF");

    // Goes back to None so that choosing Corners again is a change that can set off the rule.
    CHECK(SelectItemOptionByValue(test.manager(), SettingId::Edging, Edging::None, RunRules::No));
    CHECK(SelectItemOptionByValue(test.manager(), SettingId::Edging, Edging::Corners, RunRules::Yes));
    CHECK(test.value(SettingId::Stamp) == "ON");
    // The effect of the rule reaches the record, not only the item shown.
    CHECK(test.settings().stamp.flags.has(StampFlag::On));
}

TEST_CASE("colours are no longer told apart in black and white only on a device that can") {
    TestSettings test(DeviceModel::Colour);
    // The flag has to be set before the rebuild for the item to exist. The reference taken below
    // stays in use while the flag changes.
    test.device().enabled.Set(FlagId::MonoDistinctionMode);
    test.Rebuild();
    REQUIRE(test.manager().FindItem(SettingId::MonoDistinctionMode) != nullptr);
    CmSvItem& item = test.item(SettingId::MonoDistinctionMode);

    test.device().enabled.Clear(FlagId::MonoDistinctionMode);
    // Without the ability this changes nothing: the item stays enabled.
    RuleOutMonoDistinction(test.manager());
    CHECK(item.enabled());
    test.device().enabled.Set(FlagId::MonoDistinctionMode);
    // With the ability, the item is set to Off and disabled as well.
    RuleOutMonoDistinction(test.manager());
    CHECK_FALSE(item.enabled());
    CHECK(GetItemOptionValue(test.manager(), SettingId::MonoDistinctionMode) == RecordValue(MonoDistinction::Off));
}

}  // namespace
TEST_CASE("the wizard keeps the output size chosen for it, and tells the rules whether the device stitches a size") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::SimpleWizard));
    test.Select(SettingId::WizardOutputSize, "B5");
    CHECK(WizardChosenOutputSize(test.context()) == PaperCode::B5);

    CHECK(test.Act(SettingId::WizardBooklet, {"CHECK_DEVICESADDLE"}) == "ON");
    // Takes the stitching from six sizes, small and large, after which the answer turns from ON to
    // OFF.
    for (const PaperCode size :
         {PaperCode::A4, PaperCode::B5, PaperCode::Letter, PaperCode::B4, PaperCode::A3, PaperCode::Custom})
        ClearPaperSizeFlag(test.device(), size, PaperSizeFlag::SaddleStitch);
    CHECK(test.Act(SettingId::WizardBooklet, {"CHECK_DEVICESADDLE"}) == "OFF");
    // Of a large size, only a device of the A3 class is asked.
    REQUIRE_FALSE(test.device().isA4Class());
    // A3 alone is enough for ON while the device is of the A3 class. The same flag counts for
    // nothing once the class is A4.
    SetPaperSizeFlag(test.device(), PaperCode::A3, PaperSizeFlag::SaddleStitch);
    CHECK(test.Act(SettingId::WizardBooklet, {"CHECK_DEVICESADDLE"}) == "ON");
    test.device().sizeClass = SizeClass::A4;
    CHECK(test.Act(SettingId::WizardBooklet, {"CHECK_DEVICESADDLE"}) == "OFF");

    // A PCL6 job is laid out as a booklet on the host unless the printer spools it itself, Folverin or not.
    test.settings().job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
    CHECK(CanHostLayOutBooklet(test.context()));
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    CHECK_FALSE(CanHostLayOutBooklet(test.context()));
}

}  // namespace velmo
