/*
 * Checks the report text that WriteInsertedSheets and WriteCovers produce from a settings record,
 * line by line. Each test edits the current record, the default record or the device through
 * SheetsFixture, writes the section again and compares the result. Both records start with the
 * same insert settings, so a marked line can be traced to what the test changed. Most expected
 * texts are looked up by the same string ids in the same context, so the tests pin the structure,
 * order, indent and marks of the lines rather than their wording.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "base/Text.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

// Ends a line whose value differs from the default. It follows the text directly, or the tab where
// a heading has no value, so a comparison against a line without it also proves that the line is
// unmarked.
constexpr std::wstring_view kBold = L"\x11";

/// A settings record with inserted sheets chosen, and a default record that the test may change.
struct SheetsFixture {
    // Gives both records the same insert kind, no sheets and paper chosen by source rather than by
    // type. Tests rely on this: a difference left here would add marks that they do not expect.
    // The paper selection is set in the current record alone.
    explicit SheetsFixture(DeviceModel model = DeviceModel::Mono) : test(model) {
        settings().source.selection = PaperSelection::InsertSheets;
        settings().pdl.paper.flags.Clear(PaperFlag::ByPaperType);
        initial().pdl.paper.flags.Clear(PaperFlag::ByPaperType);
        settings().pdl.paper.inserts = InsertFlag::Sheets;
        initial().pdl.paper.inserts = InsertFlag::Sheets;
        // The entries are emptied as well as the count, so an entry that a test later brings in by
        // raising the count starts from zeroed fields.
        for (WorkingSettingsRecord* record : {&settings(), &initial()}) {
            record->pdl.paper.insertSheetCount = 0;
            record->pdl.paper.insertSheets = {};
        }
    }

    // Returns a mutable reference from a const function, so a const fixture, such as the one
    // PrepareCovers takes, can still have its records changed.
    WorkingSettingsRecord& settings() const { return test.settings(); }
    // The context hands out the default record as const. The cast gives the tests write access to
    // that same object, so a change here is seen by the next comparison without any copying back.
    WorkingSettingsRecord& initial() const {
        return const_cast<WorkingSettingsRecord&>(test.context().defaultSettings());
    }
    std::wstring text(uint16_t id) const { return test.context().text(StringId{id}); }
    std::wstring source(uint8_t index) const { return GetReportSourceName(test.context(), GetSourceIdByIndex(index)); }

    // Replaces the whole list: old entries are wiped before the new ones are copied to the front,
    // and the count follows the size of the list. An empty list therefore removes all sheets. The
    // copy does not check for room, so the list must fit the record's array.
    static void SetSheets(WorkingSettingsRecord& record, std::initializer_list<InsertSheetEntry> entries) {
        record.pdl.paper.insertSheets = {};
        record.pdl.paper.insertSheetCount = static_cast<uint16_t>(entries.size());
        std::ranges::copy(entries, record.pdl.paper.insertSheets.begin());
    }

    /// The lines from the heading of the inserted sheets on, without their line ends.
    std::vector<std::wstring> SheetLines() const {
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteInsertedSheets));
        // The search is for a line that starts with the heading and its tab, because a mark may
        // follow. If no line matches, the result is an empty vector, which is why callers check
        // the size before they index into it.
        const std::wstring heading = text(16297) + L"\t";
        const auto at =
            std::ranges::find_if(lines, [&](const std::wstring& line) { return line.starts_with(heading); });
        return {at, lines.end()};
    }

    TestSettings test;
};

TEST_CASE("inserted sheets that share one source list each sheet's page on a line of its own, numbered by its text") {
    SheetsFixture fixture;
    REQUIRE_FALSE(fixture.test.context().has(FeatureId::InsertedSheetsPerPage));
    // Pages 2 and 9 are missing from the default and page 5 is there, but second here and first in
    // the default. That tells a comparison by content from one by position.
    fixture.SetSheets(fixture.settings(), {{.page = 2, .sourceIndex = 1}, {.page = 5, .sourceIndex = 1}, {.page = 9}});
    fixture.SetSheets(fixture.initial(), {{.page = 5, .sourceIndex = 1}});
    // Sheet lines join name and page with a colon and a space instead of the tab used elsewhere,
    // and are indented by four spaces.
    const auto sheet = [&](uint16_t name, const std::wstring& page, bool bold) {
        return L"    " + fixture.text(name) + L": " + page + (bold ? std::wstring(kBold) : L"");
    };
    const auto page = [&](uint16_t format, int number) {
        return FormatReportText(fixture.text(format), {std::to_wstring(number)});
    };
    // Five lines come before the sheets: heading, kind, source, side and list heading. The first
    // sheet is thus at index 5, and three sheets make eight lines. The third sheet has no source
    // given, yet one source line stands for the whole list.
    const std::vector<std::wstring> expected{
        fixture.text(16297) + L"\t" + std::wstring(kBold),
        L"  " + fixture.text(15245) + L"\t" + fixture.text(15227),
        L"    " + fixture.text(13682) + L"\t" + fixture.source(1),
        L"    " + fixture.text(13884) + L"\t" + fixture.text(13850),
        L"  " + fixture.text(15249) + L"\t" + std::wstring(kBold),
        sheet(14779, page(15668, 2), true),
        sheet(14780, page(15668, 5), false),  // the default has this sheet, at another place
        sheet(14781, page(15668, 9), true),
    };
    CHECK(fixture.SheetLines() == expected);
    // Without this, the list above would also match if both names had the same text, and the
    // numbering would go untested.
    CHECK(fixture.text(14780) != fixture.text(14779));

    // Chapter and tab paper carry their page, indented; so does a printed sheet, without the indent.
    fixture.settings().pdl.paper.inserts = InsertFlag::Chapters;
    std::vector<std::wstring> lines = fixture.SheetLines();
    // A failed REQUIRE ends the test here, before the indexing below could run past the end.
    REQUIRE(lines.size() == 8);
    CHECK(lines[1] == L"  " + fixture.text(15245) + L"\t" + fixture.text(15228) + std::wstring(kBold));
    CHECK(lines[5] == sheet(14779, L"  " + page(15250, 2), true));
    fixture.settings().pdl.paper.inserts = InsertFlag::Sheets;
    // Changing the side of the first sheet alone changes the shared side line and also the page
    // format of the third sheet, at index 7. The first entry decides for the whole list.
    fixture.settings().pdl.paper.insertSheets[0].printSide = PrintSide::Both;
    lines = fixture.SheetLines();
    REQUIRE(lines.size() == 8);
    CHECK(lines[3] == L"    " + fixture.text(13884) + L"\t" + fixture.text(12933) + std::wstring(kBold));
    CHECK(lines[7] == sheet(14781, page(15250, 9), true));

    // Every sheet that the record holds has a name of its own, up to the hundredth; a count beyond the entries
    // that the record has room for lists those entries only.
    fixture.settings().pdl.paper.inserts = InsertFlag::Sheets;
    fixture.settings().pdl.paper.insertSheets[0].printSide = PrintSide::None;
    // Entry i gets page i + 1, so the last entry, at index 99, is page 100. Its name id is 14779 +
    // 99 = 14878.
    for (uint16_t i = 0; i < 100; ++i) fixture.settings().pdl.paper.insertSheets[i].page = static_cast<uint16_t>(i + 1);
    for (const uint16_t count : {100, 0xFFFF}) {
        CAPTURE(count);
        fixture.settings().pdl.paper.insertSheetCount = count;
        lines = fixture.SheetLines();
        // The same 105 lines are expected for a count of 100 and for 65535, so the writer has to
        // limit the count to the entries that exist instead of reading beyond them.
        REQUIRE(lines.size() == 5 + 100);
        CHECK(lines[5 + 98] == sheet(14877, page(15668, 99), true));
        CHECK(lines[5 + 99] == sheet(14878, page(15668, 100), true));
    }
    // Checks the wording itself. The lookups above use the same id on both sides and would still
    // agree if that id named some other text.
    CHECK(fixture.text(14878) == L"Sheet 100");
}

TEST_CASE("sheets of a paper type are compared with the first library medium on offer where plain paper is not") {
    const SheetsFixture fixture(DeviceModel::Colour);
    REQUIRE(fixture.test.context().has(FeatureId::SelectPaperType));
    const auto& library = fixture.test.context().driverData().media.entries;
    // The test offers the second library medium, at index 1, so the library must have at least
    // two.
    REQUIRE(library.size() > 1);
    DeviceRecord& device = fixture.test.device();
    // Everything is switched off first and library[1] switched on last; the other order would
    // switch it off again. With plain paper and library[0] off, library[1] is the first one on
    // offer.
    device.enabledMedia.Assign(MediaId::Plain, false);
    for (const MediaEntry& entry : library) device.enabledMedia.Assign(entry.value, false);
    device.enabledMedia.Assign(library[1].value, true);
    fixture.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    fixture.settings().pdl.paper.jobMedia = {BrandId{0}, library[1].value};
    const std::wstring line = fixture.text(15251) + L"\t" +
                              GetMediaDisplayText(fixture.test.context(), fixture.settings().pdl.paper.jobMedia);
    const std::vector<std::wstring> lines = LinesOf(WrittenLines(fixture.test, WriteInsertedSheets));
    // The search is for the whole line without a mark, so finding it proves that the chosen medium
    // equals the one it is compared with.
    CHECK(std::ranges::find(lines, line) != lines.end());

    // Plain paper on offer is the comparison again.
    device.enabledMedia.Assign(MediaId::Plain, true);
    const std::vector<std::wstring> marked = LinesOf(WrittenLines(fixture.test, WriteInsertedSheets));
    CHECK(std::ranges::find(marked, line + std::wstring(kBold)) != marked.end());
}

TEST_CASE("with no inserted sheets the list says so, marked while the default has sheets") {
    // Runs for both forms of the list, the shared one and the one with a source and side for each
    // sheet, since each has its own text for an empty list. A new fixture per pass keeps device
    // changes apart.
    for (const bool ownSides : {false, true}) {
        CAPTURE(ownSides);
        SheetsFixture fixture;
        fixture.test.device().mediaOptions.Assign(MediaOption::InsertedSheetsPerPage, ownSides);
        for (const bool defaultHasSheets : {false, true}) {
            CAPTURE(defaultHasSheets);
            fixture.SetSheets(fixture.initial(), {});
            if (defaultHasSheets) fixture.SetSheets(fixture.initial(), {{.page = 3}});
            const std::wstring mark = defaultHasSheets ? std::wstring(kBold) : L"";
            const std::vector<std::wstring> lines = fixture.SheetLines();
            // Calling back() on an empty vector is undefined, so the test stops here if the
            // heading was not found.
            REQUIRE_FALSE(lines.empty());
            CHECK(lines.back() == (ownSides ? L"  " + fixture.text(25230) + L"\t" + fixture.text(14719) + mark
                                            : L"  " + fixture.text(15249) + L"\t" + fixture.text(14773) + mark));
        }
        // Tab paper between the pages still has its lines after the empty list.
        fixture.settings().pdl.paper.inserts = InsertFlag::Tabs;
        const std::vector<std::wstring> lines = fixture.SheetLines();
        // This device has no tab paper of its own, so its lines have their own heading.
        CHECK(std::ranges::find(lines, fixture.text(13873) + L"\t") != lines.end());
        fixture.settings().pdl.paper.inserts = InsertFlag::Sheets;
    }
}

TEST_CASE("sheets of their own show their source, side and tab paper, each marked unless the default has the sheet") {
    SheetsFixture fixture;
    fixture.test.device().mediaOptions.Set(MediaOption::InsertedSheetsPerPage);
    const InsertSheetEntry kept{.page = 3, .sourceIndex = 2, .printSide = PrintSide::None};
    const InsertSheetEntry added{.page = 7, .sourceIndex = 1, .printSide = PrintSide::Front};
    fixture.SetSheets(fixture.settings(), {kept, added});
    fixture.SetSheets(fixture.initial(), {kept});
    // Builds the three lines of one sheet. One mark serves all of them: a sheet that the default
    // lacks is marked on its title, source and side alike.
    const auto entry = [&](uint16_t format, int page, uint8_t source, uint16_t side, bool bold) {
        const std::wstring mark = bold ? std::wstring(kBold) : L"";
        return std::vector<std::wstring>{
            L"  " + FormatReportText(fixture.text(format), {std::to_wstring(page)}) + L"\t" + fixture.text(14719) +
                mark,
            L"    " + fixture.text(4716) + L"\t" + fixture.source(source) + mark,
            L"    " + fixture.text(13884) + L"\t" + fixture.text(side) + mark,
        };
    };
    // The heading is marked because the lists differ by the sheet on page 7, while the kind line
    // is not, as both records insert plain sheets.
    std::vector<std::wstring> expected{fixture.text(16297) + L"\t" + std::wstring(kBold),
                                       L"  " + fixture.text(15245) + L"\t" + fixture.text(15227)};
    std::ranges::copy(entry(25231, 3, 2, 13850, false), std::back_inserter(expected));
    std::ranges::copy(entry(25232, 7, 1, 12935, true), std::back_inserter(expected));
    CHECK(fixture.SheetLines() == expected);

    // Each side has its own text; the default's sheets beyond its count are never compared with.
    for (const auto [side, text] : {std::pair{PrintSide::Back, 12936}, {PrintSide::Both, 12937}}) {
        fixture.settings().pdl.paper.insertSheets[1].printSide = side;
        CHECK(fixture.SheetLines().back() ==
              L"    " + fixture.text(13884) + L"\t" + fixture.text(text) + std::wstring(kBold));
    }
    // The default's entry 1 now equals the current one, but its count is still 1, so that entry is
    // not part of its list and the sheet stays marked.
    fixture.initial().pdl.paper.insertSheets[1] = fixture.settings().pdl.paper.insertSheets[1];
    CHECK(fixture.SheetLines().back().ends_with(kBold));

    // The tab paper of a sheet's source is unmarked only where the default holds the sheet with that same paper.
    fixture.test.device().mediaOptions.Set(MediaOption::TabPaperPerSource);
    for (WorkingSettingsRecord* record : {&fixture.settings(), &fixture.initial()}) {
        record->pdl.paper.inserts = InsertFlag::Tabs;
        record->pdl.paper.tabSources = {};
        record->pdl.paper.tabSourceMedia = {};
        record->pdl.paper.tabSourceBrands = {};
        // Slot 4 holds the id of source index 2, the source of the first sheet. Slot and source
        // index differ on purpose of the check: the paper has to be found by the stored source id.
        record->pdl.paper.tabSources[4] = GetSourceIdByIndex(2);
        record->pdl.paper.tabSourceMedia[4] = MediaId{43};
        record->pdl.paper.tabSourceBrands[4] = BrandId{0};
    }
    fixture.initial().pdl.paper.tabSourceMedia[0] = MediaId{43};
    const std::wstring tab =
        L"    " + fixture.text(18391) + L"\t" + GetMediaDisplayText(fixture.test.context(), {BrandId{0}, MediaId{43}});
    std::vector<std::wstring> lines = fixture.SheetLines();
    // The line at index 3 is the first one below the title of the first sheet, after the heading,
    // the kind and that title.
    REQUIRE(lines.size() >= 4);
    CHECK(lines[3] == tab);
    // This slot alone goes from 43 to 44, and that is enough to mark the line.
    fixture.initial().pdl.paper.tabSourceMedia[0] = MediaId{44};
    lines = fixture.SheetLines();
    REQUIRE(lines.size() >= 4);
    CHECK(lines[3] == tab + std::wstring(kBold));
}

TEST_CASE("tab paper kept on the device names its paper type below the tab paper heading") {
    SheetsFixture fixture;
    fixture.settings().pdl.paper.inserts = InsertFlag::Tabs;
    fixture.initial().pdl.paper.inserts = InsertFlag::Tabs;
    EnablePaperType(fixture.test.device(), MediaId::Tab2, 60, 200);
    REQUIRE(fixture.test.context().has(FeatureId::TabPaper));
    REQUIRE_FALSE(fixture.test.context().has(FeatureId::TabPaperPerSource));
    // A built-in kind names its paper by the number of tabs.
    struct Case {
        MediaChoice stored;
        MediaChoice shown;
    };
    for (const Case c : {Case{{BrandId{0}, MediaId{3}}, {BrandId{0}, MediaId{44}}},
                         Case{{BrandId{0}, MediaId{2}}, {BrandId{0}, MediaId{43}}},
                         Case{{BrandId{0}, MediaId{4}}, {BrandId{0}, MediaId{45}}},
                         Case{{BrandId{0}, MediaId{5}}, {BrandId{0}, MediaId{22}}}}) {
        CAPTURE(static_cast<int>(c.stored.media));
        // Both records get the same medium, so the expected line has no mark.
        fixture.settings().pdl.paper.tabMedia = c.stored;
        fixture.initial().pdl.paper.tabMedia = c.stored;
        const std::wstring medium = GetMediaDisplayText(fixture.test.context(), c.shown);
        REQUIRE(medium != GetMediaDisplayText(fixture.test.context(), {c.shown.brand, MediaId{23}}));
        const std::wstring lines = WrittenLines(fixture.test, WriteInsertedSheets);
        // The leading and inner line ends are part of the search: the tab paper heading must begin
        // a line, carry no value or mark, and be followed at once by the paper type.
        CHECK(lines.find(L"\r\n  " + fixture.text(13282) + L"\t\r\n    " + fixture.text(13851) + L"\t" + medium +
                         L"\r\n") != std::wstring::npos);
    }
    // The tab paper follows a list of sheets as well.
    fixture.SetSheets(fixture.settings(), {{.page = 3, .sourceIndex = 1}});
    const std::wstring lines = WrittenLines(fixture.test, WriteInsertedSheets);
    CHECK(lines.find(L"\r\n  " + fixture.text(13282) + L"\t\r\n") != std::wstring::npos);
}

/// A job that may have covers: collated, with inserted sheets, the front cover on and the back cover off.
void PrepareCovers(const SheetsFixture& fixture) {
    // Selects the plain cover lines. The test of the cover details sets this flag again and then
    // rebuilds.
    fixture.test.device().enabled.Clear(FlagId::FrontBackCover);
    for (WorkingSettingsRecord* record : {&fixture.settings(), &fixture.initial()}) {
        record->page.layout = PageLayout::Normal;
        record->finishing.flags = FinishingFlag::Collate;
        record->pdl.paper.inserts = InsertFlag::Sheets;
        record->pdl.paper.frontCoverSide = 0;
        record->pdl.paper.frontCoverSource = GetSourceIdByIndex(1);
    }
    // The front cover and its side, 2 against 0, are the differences from the default. The source
    // is the same in both records, so its line stays unmarked.
    fixture.settings().pdl.paper.inserts = {InsertFlag::Sheets, InsertFlag::FrontCover};
    fixture.settings().pdl.paper.frontCoverSide = 2;
}

TEST_CASE("the covers show whether each is on, and the print side and source of one that is") {
    SheetsFixture fixture;
    PrepareCovers(fixture);
    REQUIRE_FALSE(fixture.test.context().has(FeatureId::CoverDetails));
    // The front cover is on, so its side and source follow it. The back cover is off in both
    // records and gets a single unmarked line.
    const std::vector<std::wstring> expected{
        fixture.text(13882) + L"\t" + fixture.text(4590) + std::wstring(kBold),
        fixture.text(13884) + L"\t" + fixture.text(12932) + std::wstring(kBold),
        fixture.text(13682) + L"\t" + fixture.source(1),
        fixture.text(13883) + L"\t" + fixture.text(4594),
    };
    CHECK(LinesOf(WrittenLines(fixture.test, WriteCovers)) == expected);

    // Covers need collated or stapled copies that are not grouped, and no poster.
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(WorkingSettingsRecord&);
    };
    // Each case starts from a record that does show covers, so an empty section is due to that
    // case's change. The last one needs its three fields together, as the checks after the loop
    // show.
    const Case cases[] = {
        {"grouped",
         [](WorkingSettingsRecord& r) { r.finishing.flags = {FinishingFlag::Collate, FinishingFlag::Group}; }},
        {"neither collated nor stapled", [](WorkingSettingsRecord& r) { r.finishing.flags = {}; }},
        {"poster", [](WorkingSettingsRecord& r) { r.page.layout = PageLayout::Poster; }},
        {"booklet", [](WorkingSettingsRecord& r) { r.page.layout = PageLayout::Booklet; }},
        {"transparencies", [](WorkingSettingsRecord& r) { r.source.selection = PaperSelection::Transparency; }},
        {"first and last page, on a device without covers",
         [](WorkingSettingsRecord& r) { r.source.selection = PaperSelection::FirstAndLast; }},
        {"one tab paper for all pages",
         [](WorkingSettingsRecord& r) {
             r.source.selection = PaperSelection::AllPages;
             r.pdl.paper.flags.Set(PaperFlag::ByPaperType);
             r.pdl.paper.jobMedia = {BrandId{0}, MediaId::Tab};
         }},
    };
    for (const Case& c : cases) {
        CAPTURE(c.what);
        // A full copy is put back after each case, so the changes do not add up. CHECK goes on
        // after a failure, so the record is restored then too.
        const WorkingSettingsRecord kept = fixture.settings();
        c.change(fixture.settings());
        CHECK(WrittenLines(fixture.test, WriteCovers).empty());
        fixture.settings() = kept;
    }
    // All pages alike take covers when their paper is no tab paper, or is chosen by its source.
    fixture.settings().source.selection = PaperSelection::AllPages;
    fixture.settings().pdl.paper.jobMedia = {BrandId{0}, MediaId::Tab};
    CHECK(LinesOf(WrittenLines(fixture.test, WriteCovers)) == expected);
    fixture.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    fixture.settings().pdl.paper.jobMedia = {BrandId{0}, MediaId{2}};
    CHECK(LinesOf(WrittenLines(fixture.test, WriteCovers)) == expected);
}

TEST_CASE("the cover details name the covers in use and the source and print side of each, below it") {
    SheetsFixture fixture;
    PrepareCovers(fixture);
    fixture.test.device().enabled.Set(FlagId::FrontBackCover);
    // The flag is set before the rebuild, and the two requirements after it confirm that the
    // feature and the button are on. Later edits to the record need no further rebuild to show in
    // the written lines.
    fixture.test.Rebuild();
    REQUIRE(fixture.test.context().has(FeatureId::CoverDetails));
    REQUIRE(fixture.test.item(SettingId::CoversButton).enabled());
    // The back cover has no lines of its own here; the covers in use are named in one line
    // instead. Source comes before side, the reverse of the plain lines.
    const std::vector<std::wstring> expected{
        fixture.text(23544) + L"\t" + std::wstring(kBold),
        L"  " + fixture.text(13885) + L"\t" + fixture.text(13847) + std::wstring(kBold),
        L"  " + fixture.text(13886) + L"\t" + std::wstring(kBold),
        L"    " + fixture.text(13682) + L"\t" + fixture.source(1),
        L"    " + fixture.text(13884) + L"\t" + fixture.text(12932) + std::wstring(kBold),
    };
    CHECK(LinesOf(WrittenLines(fixture.test, WriteCovers)) == expected);

    // All pages alike take covers while their paper type is no tab paper.
    const WorkingSettingsRecord kept = fixture.settings();
    fixture.settings().source.selection = PaperSelection::AllPages;
    fixture.settings().pdl.paper.flags.Set(PaperFlag::ByPaperType);
    fixture.settings().pdl.paper.jobMedia = {BrandId{0}, MediaId{2}};
    CHECK(LinesOf(WrittenLines(fixture.test, WriteCovers)) == expected);
    fixture.settings().pdl.paper.jobMedia = {BrandId{0}, MediaId::Tab};
    CHECK(WrittenLines(fixture.test, WriteCovers).empty());
    fixture.settings() = kept;

    // The details leave the covers out where any group of pages takes tab paper, which the plain lines do not ask.
    fixture.settings().pdl.paper.jobMedia = {BrandId{0}, MediaId::Tab};
    CHECK(WrittenLines(fixture.test, WriteCovers).empty());
    fixture.settings().pdl.paper.jobMedia = fixture.initial().pdl.paper.jobMedia;
    fixture.settings().source.selection = PaperSelection::FirstAndLast;
    CHECK(LinesOf(WrittenLines(fixture.test, WriteCovers)) == expected);
    fixture.settings().pdl.paper.lastPageMedia = {BrandId{0}, MediaId::Tab};
    CHECK(WrittenLines(fixture.test, WriteCovers).empty());
    // Medium and selection are put back so that the final check fails to show covers for one
    // reason alone, the missing collate and staple flags.
    fixture.settings().pdl.paper.lastPageMedia = fixture.initial().pdl.paper.lastPageMedia;
    fixture.settings().source.selection = PaperSelection::InsertSheets;

    fixture.settings().finishing.flags = {};
    CHECK(WrittenLines(fixture.test, WriteCovers).empty());
}

}  // namespace
}  // namespace velmo
