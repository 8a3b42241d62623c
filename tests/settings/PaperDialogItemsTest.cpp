#include <doctest/doctest.h>

#include <cstring>

#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "settings/rows/InserterRows.h"
#include "settings/rows/SourceRows.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

std::string Keywords(std::span<const InserterRow> rows) {
    std::string words;
    for (const InserterRow& row : rows) words += std::string(words.empty() ? "" : " ") + row.keyword;
    return words;
}

TEST_CASE("the inserter trays that a list offers follow the fitted unit and the binding") {
    TestSettings test(DeviceModel::Colour);
    FeedUnits& feed = test.device().feed;
    struct Case {
        FeedOption inserter;
        bool binder;
        bool perfectBinding;
        const char* trays;
        uint32_t firstCode;
    };
    constexpr Case kCases[] = {
        {FeedOption::Inserter, false, false, "INSERTIONUNIT1 INSERTIONUNIT2", 0x10000},
        {FeedOption::OldInserter, false, true, "INSERTIONUNIT1OLD INSERTIONUNIT2OLD", 0x10000},
        {FeedOption::OldInserter, true, false, "INSERTIONUNIT1OLD INSERTIONUNIT2OLD", 0x101F4},
        {FeedOption::OldInserter, true, true, "INSERTIONUNITPB1 INSERTIONUNITPB2", 0x101F4},
        {FeedOption::MultiInserter, true, true, "MULTIINSERTIONUNIT1 MULTIINSERTIONUNIT2 MULTIINSERTIONUNIT3", 0x10000},
        {FeedOption::None, true, true, "INSERTIONUNITPB1 INSERTIONUNITPB2", 0x101F4},
        {FeedOption::None, true, false, "", 0},
    };
    for (const Case& c : kCases) {
        feed.inserter.option = c.inserter;
        feed.binderInserter.option = c.binder ? FeedOption::Fitted : FeedOption::None;
        const auto rows = GetInserterTrayRows(test.device(), c.perfectBinding);
        CAPTURE(c.trays);
        CHECK(Keywords(rows) == c.trays);
        if (!rows.empty()) CHECK(rows.front().commandCode == c.firstCode);
    }

    feed.inserter.option = FeedOption::None;
    feed.binderInserter.option = FeedOption::Fitted;
    CHECK(Keywords(GetBindingCoverInserterRows(test.device())) == "INSERTIONUNITPB2");
}

TEST_CASE("inserted sheets and covers list the printer's sources, then the inserter's trays that serve them") {
    TestSettings test(DeviceModel::Colour);
    test.device().feed.folderInserter.option = FeedOption::Fitted;
    test.device().feed.inserter.option = FeedOption::Inserter;
    const size_t own = BuildInsertionSourceRows(test.context(), InsertKind::Chapter, false).size();
    REQUIRE(own > 0);
    const auto trays = [own](const std::vector<OptionRow>& rows) {
        std::string words;
        for (size_t i = own; i < rows.size(); ++i) words += (words.empty() ? "" : " ") + rows[i].keyword;
        return words;
    };
    CHECK(trays(BuildInsertionSourceRows(test.context(), InsertKind::Sheet, false)) ==
          "PFINSERTIONUNIT INSERTIONUNIT1 INSERTIONUNIT2");
    CHECK(trays(BuildCoverSourceRows(test.context(), InserterUse::FrontCover, false)) ==
          "PFINSERTIONUNIT INSERTIONUNIT1 INSERTIONUNIT2");
    CHECK(trays(BuildCoverSourceRows(test.context(), InserterUse::BackCover, false)) ==
          "PFINSERTIONUNIT INSERTIONUNIT1 INSERTIONUNIT2");
}

TEST_CASE("the lists of inserted sheets leave out automatic selection and, for chapters, every inserter") {
    TestSettings test(DeviceModel::Colour);
    test.device().feed.folderInserter.option = FeedOption::Fitted;
    const auto has = [](const std::vector<OptionRow>& rows, PaperSource source) {
        return std::ranges::any_of(rows, [&](const OptionRow& row) { return row.value == source; });
    };
    for (const InsertKind kind : {InsertKind::Sheet, InsertKind::Chapter, InsertKind::Tab}) {
        const auto rows = BuildInsertionSourceRows(test.context(), kind, false);
        CHECK_FALSE(has(rows, PaperSource::Auto));
        CHECK_FALSE(has(rows, PaperSource::ByPaperType));
        if (kind == InsertKind::Chapter) CHECK_FALSE(has(rows, PaperSource::FolderInserter));
        CHECK(rows.size() <= kMaxSourceRows);
    }
    CHECK(has(BuildCoverSourceRows(test.context(), InserterUse::FrontCover, false), PaperSource::Drawer1));
}

TEST_CASE("the tab shift width of inserted sheets is set in 0.01 mm, and a refused width changes nothing") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.paper.tabInsertInInches = 1;
    test.settings().pdl.paper.inserts = InsertFlag::Tabs;
    test.Reload();

    CHECK(test.Set(SdkFunctionId::InsertSheetShiftWidth, 2550) == SdkResult::Unsupported);
    CHECK(test.settings().pdl.paper.tabInsertInInches == 1);
    REQUIRE(test.Set(SdkFunctionId::InsertSheetShiftWidth, 1234) == SdkResult::Ok);
    CHECK(test.settings().pdl.paper.tabInsertShift == 123);
    CHECK(test.settings().pdl.paper.tabInsertInInches == 0);
    CHECK(test.Get(SdkFunctionId::InsertSheetShiftWidth) == 1230);

    test.settings().pdl.paper.tabInsertInInches = 2;
    CHECK(test.Set(SdkFunctionId::InsertSheetShiftWidth, 500) == SdkResult::Unsupported);
    CHECK(test.settings().pdl.paper.tabInsertShift == 123);
}

TEST_CASE("a tab shift width from a command is shown in millimetres even where the tab paper then refuses it") {
    TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = InsertFlag::Tabs;
    paper.flags.Set(PaperFlag::TabInsertShiftOff);
    paper.tabInsertShift = 50;
    test.Reload();
    const auto switchTabs = [&](uint32_t on) {
        for (const MediaId tab : kTabMedia) FindPaperTypeSlot(test.device(), tab)->on = on;
    };

    // Tab paper that is not shifted takes no width.
    switchTabs(1);
    paper.tabInsertInInches = 1;
    CHECK(test.Set(SdkFunctionId::InsertSheetShiftWidth, 1000) == SdkResult::Disabled);
    CHECK(paper.tabInsertInInches == 0);
    CHECK(paper.tabInsertShift == 50);
    switchTabs(0);
    CHECK(test.Set(SdkFunctionId::InsertSheetShiftWidth, 1000) == SdkResult::Ok);
    CHECK(paper.tabInsertShift == 100);

    // The default shifts the printing again, by half an inch, and shows it in millimetres.
    switchTabs(1);
    paper.tabInsertInInches = 1;
    REQUIRE(test.Run(SdkMode::SetDefault, SdkFunctionId::InsertSheetShiftWidth) == SdkResult::Ok);
    CHECK_FALSE(paper.flags.has(PaperFlag::TabInsertShiftOff));
    CHECK(paper.tabInsertShift == 127);
    CHECK(paper.tabInsertInInches == 0);
    CHECK(test.Get(SdkFunctionId::TabInsertShift) == 1);

    // A rule only asks that the width be taken again, whatever it names.
    auto& width = dynamic_cast<CmSvNumeric&>(test.item(SettingId::InsertSheetShiftWidth));
    width.Assign(200);
    CHECK(test.Act(SettingId::InsertSheetShiftWidth, {"ANYTHING"}) == "");
    CHECK(paper.tabInsertShift == 200);

    // Neither is taken while the dialog cannot insert tab paper.
    CmSvMulti& kinds = test.choice(SettingId::InsertSheet);
    kinds.SetOptionEnabled(*kinds.findByValue(InsertKind::Tab), false);
    CHECK(test.Set(SdkFunctionId::InsertSheetShiftWidth, 1000) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::InsertSheetShiftWidth) == SdkResult::Disabled);
    CHECK(paper.tabInsertShift == 200);
}

TEST_CASE("the shift and the size of inserted tab sheets take a command value that is shown, unless it is greyed") {
    using enum SdkResult;
    TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.insertSheets[0].kind = InsertKind::Sheet;
    test.Reload();
    CHECK(test.Set(SdkFunctionId::TabInsertShift, 2) == Disabled);
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::TabInsertShift) == Disabled);
    paper.insertSheets[0].kind = InsertKind::Tab;

    // The size counts only while the printing is not shifted onto the tab.
    CHECK(test.Set(SdkFunctionId::TabInsertPaper, 1) == Disabled);
    CHECK(test.Set(SdkFunctionId::TabInsertShift, 3) == Unsupported);
    REQUIRE(test.Set(SdkFunctionId::TabInsertShift, 2) == Ok);
    CHECK(paper.flags.has(PaperFlag::TabInsertShiftOff));
    REQUIRE(test.Set(SdkFunctionId::TabInsertPaper, 1) == Ok);
    CHECK(paper.tabInsertPaper == PaperCode::A4);
    CHECK(test.Get(SdkFunctionId::TabInsertPaper) == 1);

    // A hidden option is not there to choose; a greyed one is refused.
    CmSvMulti& sizes = test.choice(SettingId::TabInsertPaper);
    sizes.SetOptionShown(*sizes.findBySdkValue(2), false);
    CHECK(test.Set(SdkFunctionId::TabInsertPaper, 2) == Unsupported);
    sizes.SetOptionShown(*sizes.findBySdkValue(2), true);
    sizes.SetOptionEnabled(*sizes.findBySdkValue(2), false);
    CHECK(test.Set(SdkFunctionId::TabInsertPaper, 2) == Disabled);
    sizes.SetOptionEnabled(*sizes.findBySdkValue(2), true);
    // The default follows the user's country.
    const bool letter = test.context().core().GetLocaleDefaultPaper() == PaperCode::Letter;
    REQUIRE(test.Run(SdkMode::SetDefault, SdkFunctionId::TabInsertPaper) == Ok);
    CHECK(paper.tabInsertPaper == (letter ? PaperCode::Letter : PaperCode::A4));

    // The commands follow the options alone, not the state of the control they belong to.
    CmSvItem& shift = test.item(SettingId::TabInsertShift);
    shift.SetEnabled(false);
    sizes.SetEnabled(false);
    REQUIRE(test.Set(SdkFunctionId::TabInsertPaper, letter ? 1 : 2) == Ok);
    CHECK(paper.tabInsertPaper == (letter ? PaperCode::A4 : PaperCode::Letter));
    REQUIRE(test.Run(SdkMode::SetDefault, SdkFunctionId::TabInsertShift) == Ok);
    CHECK_FALSE(paper.flags.has(PaperFlag::TabInsertShiftOff));
    shift.MakeUnsupported();
    sizes.MakeUnsupported();
    for (const SdkFunctionId function : {SdkFunctionId::TabInsertShift, SdkFunctionId::TabInsertPaper}) {
        CAPTURE(std::to_underlying(function));
        CHECK(test.Get(function, SdkMode::ValueType) == 4);
        CHECK(test.Get(function) == (function == SdkFunctionId::TabInsertShift || letter ? 1 : 2));
        CHECK(test.Run(SdkMode::GetValue, function) == Failed);
    }
}

TEST_CASE("the kinds of tab paper are named as the media library names their paper") {
    TestSettings test(DeviceModel::Colour);
    auto& library = test.context().core().editableDriverData()->media.entries;
    std::erase_if(library, [](const MediaEntry& entry) { return entry.value == MediaId::Tab2; });
    std::ranges::find(library, MediaId::Tab3, &MediaEntry::value)->name = L"Card tabs";
    test.Rebuild();
    const CmSvMulti& kinds = test.choice(SettingId::IndexPaperType);
    const auto name = [&](const char* keyword) { return kinds.displayText(*kinds.findByKeyword(keyword)); };
    CHECK(name("INDEXTAB_1").starts_with(L"Tab 1"));
    CHECK(name("INDEXTAB_2") == L"Tab paper 2");
    CHECK(name("INDEXTAB_3").starts_with(L"Card tabs"));
}

TEST_CASE("a command reads the source of the inserted sheets, and sets that of tab sheets only where it is listed") {
    TestSettings test(DeviceModel::Colour);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.inserts = InsertFlag::Sheets;
    test.Reload();
    CmSvMulti& sources = test.choice(SettingId::InsertSheetSource);
    const std::vector<OptionRow> all(sources.options().begin(), sources.options().end());
    std::vector<OptionRow> others = all;
    std::erase_if(others, [](const OptionRow& row) { return row.value == PaperSource::Drawer1; });
    REQUIRE(others.size() + 1 == all.size());

    sources.SetOptions(others);
    const PdlPaperSettings before = paper;
    CHECK(test.Set(SdkFunctionId::InsertSheetSource, std::to_underlying(PaperSource::Drawer1)) ==
          SdkResult::Unsupported);
    CHECK(std::memcmp(&paper, &before, sizeof paper) == 0);
    CHECK(test.settings().source.selection != PaperSelection::InsertSheets);

    // Asking for the source makes the stored one current, as the list shows it afterwards.
    sources.SetOptions(all);
    REQUIRE(sources.current().value != PaperSource::Drawer2);
    paper.insertSheets[0].sourceIndex = static_cast<uint8_t>(GetSourceIndexById(PaperSource::Drawer2));
    CHECK(test.Get(SdkFunctionId::InsertSheetSource) == std::to_underlying(PaperSource::Drawer2));
    CHECK(sources.current().value == PaperSource::Drawer2);

    REQUIRE(test.Set(SdkFunctionId::InsertSheetSource, std::to_underlying(PaperSource::Drawer1)) == SdkResult::Ok);
    CHECK(test.settings().source.selection == PaperSelection::InsertSheets);
    CHECK(paper.inserts == InsertFlag::Tabs);
    for (const InsertSheetEntry& entry : paper.insertSheets) {
        CHECK(entry.kind == InsertKind::Tab);
        CHECK(entry.printSide == PrintSide::Front);
        CHECK(GetSourceIdByIndex(entry.sourceIndex) == PaperSource::Drawer1);
    }
}

}  // namespace
}  // namespace velmo
