/*
 * Checks how inserted sheets travel between the dialog, the job's record and programs: the kind as
 * bits of paper.inserts, the source and side as fields of paper.insertSheets. A test changes the
 * device or the record, has the items take that up through Rebuild, Reload or a direct load, and
 * then reads the offered keywords or the record. The kind steers the rest, since the list of
 * sources is made for it. On the way back a program's source goes to every entry, while the
 * dialog's source and side reach the first entry only as long as no pages are listed.
 */
#include <doctest/doctest.h>

#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the kind of inserted sheet is one bit of the insertion word, beside the covers") {
    const TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    CmSvItem& kind = test.item(SettingId::InsertSheet);
    CmSvMulti& choice = test.choice(SettingId::InsertSheet);

    paper.inserts = Flags<InsertFlag>{InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::FrontCover};
    // Sheets and Chapters are both set, and the load settles on one of them, the plain sheet. The
    // FrontCover bit does not show in the choice.
    kind.LoadFromRecord(test.settings());
    CHECK(choice.current().keyword == "INSERTIONPAPER");
    // The kind that stands for none is no choice of the user's: it is neither shown nor offered.
    const OptionRow* none = choice.findByKeyword("DEFAULT");
    REQUIRE(none != nullptr);
    CHECK_FALSE(none->shown);
    CHECK_FALSE(none->enabled);

    struct Case {
        uint16_t before;
        const char* keyword;
        uint16_t after;
    };
    // INDEXPAPER on 0x05 clears 0x04, sets 0x10 and keeps 0x01, which gives 0x11; DEFAULT on 0x0B
    // just clears 0x08. The word 0x18 already holds the bit of CHAPTERPAPER next to that of
    // another kind, and the store then leaves both bits as they are.
    const Case cases[] = {
        {0x0B, "DEFAULT", 0x03},
        {0x18, "CHAPTERPAPER", 0x18},
        {0x05, "INDEXPAPER", 0x11},
        {0x12, "INSERTIONPAPER", 0x06},
    };
    for (const Case& c : cases) {
        CAPTURE(c.keyword);
        paper.inserts = Flags<InsertFlag>::FromWord(c.before);
        // SelectValue changes the choice alone, so the word set above is still untouched when
        // StoreToRecord starts from it. The DEFAULT row can be selected this way although it is
        // hidden and greyed.
        REQUIRE(choice.SelectValue(choice.findByKeyword(c.keyword)->value));
        kind.StoreToRecord(test.settings());
        CHECK(paper.inserts.word() == c.after);
    }
}

TEST_CASE("a record that names two kinds of inserted sheet lists the sources of the tab sheets") {
    TestSettings test(DeviceModel::Colour);
    // No tray of the printer takes tab paper.
    for (PaperSourceEntry& entry : test.device().paperSources) {
        for (const MediaId tab : kTabMedia) entry.media.Assign(tab, false);
    }
    // The lists are made from the device, so the items are built again once its trays have
    // changed.
    test.Rebuild();
    PdlPaperSettings& paper = test.settings().pdl.paper;
    // The list as it is made; loading a source that it lacks would make it anew for the kind that the dialog shows.
    const auto sourcesFor = [&](Flags<InsertFlag> kinds) {
        paper.inserts = kinds;
        test.item(SettingId::InsertSheetSource).Initialize(test.settings());
        return test.options(SettingId::InsertSheetSource);
    };
    const std::string tabSources = sourcesFor(InsertFlag::Tabs);
    // The added spaces let a keyword match only as a whole word, also at either end of the list.
    CHECK((" " + tabSources + " ").find(" CASSETTE1 ") == std::string::npos);
    CHECK((" " + sourcesFor(InsertFlag::Sheets) + " ").find(" CASSETTE1 ") != std::string::npos);
    // Tabs win over a second kind here, although the dialog shows the plain sheet for a record
    // with Sheets and Tabs.
    CHECK(sourcesFor({InsertFlag::Sheets, InsertFlag::Tabs}) == tabSources);
    CHECK(sourcesFor({InsertFlag::Chapters, InsertFlag::Tabs}) == tabSources);
}

TEST_CASE("a single-function printer feeds no interleaf sheets from its bypass or its envelope feeder") {
    TestSettings test(DeviceModel::Colour);
    test.device().kind = DeviceKind::Sfp;
    test.Rebuild();
    const std::string pages = " " + test.options(SettingId::AllPagesSource) + " ";
    const std::string interleaf = " " + test.options(SettingId::InterleafSource) + " ";
    // The bypass has to be offered for ordinary pages first; otherwise its absence from the
    // interleaf list would prove nothing about interleaf sheets.
    REQUIRE(pages.find(" MANUAL ") != std::string::npos);
    CHECK(interleaf.find(" MANUAL ") == std::string::npos);
    CHECK(interleaf.find(" CASSETTE1 ") != std::string::npos);
}

TEST_CASE("the dialog's source is the first entry's") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = InsertFlag::Sheets;
    paper.insertSheets[0].sourceIndex = static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer2));
    // The second entry gets another source, so that a load from the wrong entry would show
    // CASSETTE1.
    paper.insertSheets[1].sourceIndex = static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer1));
    test.Reload();
    CHECK(test.value(SettingId::InsertSheetSource) == "CASSETTE2");
}

TEST_CASE("a source that the list of another kind lacks has the list made for the kind that the dialog shows") {
    TestSettings test(DeviceModel::Colour);
    for (PaperSourceEntry& entry : test.device().paperSources) {
        for (const MediaId tab : kTabMedia) entry.media.Assign(tab, false);
    }
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = Flags<InsertFlag>{InsertFlag::Sheets, InsertFlag::Tabs};
    paper.insertSheets[0].sourceIndex = static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer2));
    // With both kinds set the list is first made for tabs, and no tray takes those, so it lacks
    // Drawer2. The source of the first entry is then looked up in vain, and the list is made again
    // for the plain sheet, where CASSETTE2 is found.
    test.Rebuild();
    CHECK(test.value(SettingId::InsertSheet) == "INSERTIONPAPER");
    CHECK(test.value(SettingId::InsertSheetSource) == "CASSETTE2");
}

TEST_CASE("a program that names a tab source makes tab sheets of those that are not, all from that source") {
    TestSettings test(DeviceModel::Colour, Audience::WithoutDialogs);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = InsertFlag::Tabs;
    paper.insertSheets[0] = {.page = 3, .sourceIndex = 0, .printSide = PrintSide::Back, .kind = InsertKind::Tab};
    paper.insertSheets[1] = {.page = 5, .sourceIndex = 0, .printSide = PrintSide::None, .kind = InsertKind::Sheet};
    test.Rebuild();
    // The first entry decides what happens. It is a tab already, so just the sources are written:
    // its side stays Back, and the second entry remains a Sheet.
    REQUIRE(test.Set(SdkFunctionId::InsertSheetSource, std::to_underlying(PaperSource::Drawer2)) == SdkResult::Ok);
    CHECK(PrintSide{paper.insertSheets[0].printSide} == PrintSide::Back);
    CHECK(InsertKind{paper.insertSheets[1].kind} == InsertKind::Sheet);
    // The source goes into the whole table, not just into the two entries filled above.
    for (const InsertSheetEntry& entry : paper.insertSheets)
        CHECK(entry.sourceIndex == GetSourceIndexById(PaperSource::Drawer2));

    // Now the first entry is no tab, so the same call also converts: the side of the first entry
    // turns from Back to Front, and the second entry becomes a Tab.
    paper.insertSheets[0].kind = InsertKind::Sheet;
    REQUIRE(test.Set(SdkFunctionId::InsertSheetSource, std::to_underlying(PaperSource::Drawer1)) == SdkResult::Ok);
    CHECK(PrintSide{paper.insertSheets[0].printSide} == PrintSide::Front);
    CHECK(InsertKind{paper.insertSheets[1].kind} == InsertKind::Tab);

    // A source that the list does not show, or greys, is not taken.
    CmSvMulti& sources = test.choice(SettingId::InsertSheetSource);
    const OptionRow* drawer2 = sources.findByValue(PaperSource::Drawer2);
    REQUIRE(drawer2 != nullptr);
    sources.SetOptionShown(*drawer2, false);
    CHECK(test.Set(SdkFunctionId::InsertSheetSource, std::to_underlying(PaperSource::Drawer2)) == SdkResult::Disabled);
    // The row is shown again before it is greyed, so that each of the two states is refused on its
    // own account.
    sources.SetOptionShown(*drawer2, true);
    sources.SetOptionEnabled(*drawer2, false);
    CHECK(test.Set(SdkFunctionId::InsertSheetSource, std::to_underlying(PaperSource::Drawer2)) == SdkResult::Disabled);
    CHECK(paper.insertSheets[0].sourceIndex == GetSourceIndexById(PaperSource::Drawer1));
    // Nor one that holds no tab paper.
    sources.SetOptionEnabled(*drawer2, true);
    // The row is back to shown and enabled, and the list is not rebuilt, so the refusal now comes
    // from the media of the device. That is why the result is Unsupported and not Disabled.
    for (PaperSourceEntry& entry : test.device().paperSources) {
        for (const MediaId tab : {MediaId::Tab, MediaId::Tab2, MediaId::Tab3, MediaId::Tab4})
            entry.media.Assign(tab, false);
    }
    CHECK(test.Set(SdkFunctionId::InsertSheetSource, std::to_underlying(PaperSource::Drawer2)) ==
          SdkResult::Unsupported);
    CHECK(paper.insertSheets[0].sourceIndex == GetSourceIndexById(PaperSource::Drawer1));
}

TEST_CASE("while pages are listed, the dialog's source and side are not stored into the first entry") {
    const TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = InsertFlag::Sheets;
    test.Reload();
    CmSvMulti& side = test.choice(SettingId::InsertSheetPrintSide);
    CmSvMulti& source = test.choice(SettingId::InsertSheetSource);
    // SelectIndex(1) below needs a second row.
    REQUIRE(source.options().size() >= 2);

    // A count above zero means that the entries belong to listed pages. Storing the dialog's
    // values then would overwrite the side and source of the first listed page.
    paper.insertSheetCount = 3;
    const InsertSheetEntry first = paper.insertSheets[0];
    side.SelectValue(PrintSide::Both);
    side.StoreToRecord(test.settings());
    source.SelectIndex(1);
    source.StoreToRecord(test.settings());
    CHECK(PrintSide{paper.insertSheets[0].printSide} == PrintSide{first.printSide});
    CHECK(paper.insertSheets[0].sourceIndex == first.sourceIndex);

    // Nothing is selected anew: the choices made above were kept in the items and reach the record
    // as soon as the count is zero.
    paper.insertSheetCount = 0;
    side.StoreToRecord(test.settings());
    source.StoreToRecord(test.settings());
    CHECK(PrintSide{paper.insertSheets[0].printSide} == PrintSide::Both);
    CHECK(GetSourceIdByIndex(paper.insertSheets[0].sourceIndex) == source.options()[1].value.as<PaperSource>());
}

}  // namespace
}  // namespace velmo
