#include <doctest/doctest.h>

#include "UI/viewsettings/ReportValueNames.h"
#include "context/DriverContext.h"
#include "core/paper/PaperSourceInfo.h"
#include "device/source/PaperSourceList.h"
#include "ids/ColorMatching.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/PaperDialogs.h"
#include "ids/Quality.h"
#include "ids/ReportQuality.h"
#include "ids/UnitLabels.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

TEST_CASE("old and new output trays of one kind share a name, and an unknown value has none") {
    const auto names = GetPaperOutputNameTable();
    CHECK(names.size() == 25);
    CHECK(FindValueName(names, 2) == text::OutputFinisherUpper);
    CHECK(FindValueName(names, 3) == text::OutputFinisherUpper);
    CHECK(FindValueName(names, 24) == text::OutputStackerAStack);
    CHECK(FindValueName(names, 35) == text::OutputStackerAStack);
    CHECK(FindValueName(names, 41) == text::OutputDfdAdapter);
    CHECK(FindValueName(names, 5) == StringId::None);
    CHECK(FindValueName(GetInsertionPositionNameTable(), 3) == text::PrintedBothSides);
}

TEST_CASE("an inserter tray of the old inserter beside a perfect binder is named as the job binds") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kPlainRequest);
    context->device().feed.inserter.option = FeedOption::OldInserter;
    context->device().feed.binderInserter.option = FeedOption::Fitted;
    Flags<OutputFlag>& output = context->settings().pdl.finishing.output;
    output.Clear(OutputFlag::PerfectBinding);
    CHECK(GetReportSourceName(*context, PaperSource::OldInserter1) == context->text(StringId{12946}));
    output.Set(OutputFlag::PerfectBinding);
    CHECK(GetReportSourceName(*context, PaperSource::OldInserter1) == context->text(StringId{12944}));
}

TEST_CASE("an inserter's trays are named by their place only where the device has an inserter that the driver knows") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kPlainRequest);
    FeedUnits& feed = context->device().feed;
    feed.folderInserter.option = FeedOption::None;
    feed.binderInserter.option = FeedOption::None;
    const std::wstring byPlace = context->text(text::InserterTray2);
    feed.inserter.option = FeedOption::Inserter;
    CHECK(GetReportSourceName(*context, PaperSource::Inserter1) == byPlace);
    feed.inserter.option = FeedOption{0x5FFFFF};
    CHECK(GetReportSourceName(*context, PaperSource::Inserter1) ==
          NewPaperSourceName(*context, PaperSource::Inserter1));
    CHECK(GetReportSourceName(*context, PaperSource::Inserter1) != byPlace);
    feed.folderInserter.option = FeedOption::Fitted;
    CHECK(GetReportSourceName(*context, PaperSource::Inserter1) == byPlace);
}

TEST_CASE("colour modes and matching levels outside their lists have no name") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    CHECK(GetColorModeStringId(*context, 1) == text::ColorimetricMatching);
    CHECK(GetColorModeStringId(*context, 5) == text::VividPhotoMatching);
    CHECK(GetColorModeStringId(*context, 127) == text::DownloadedProfile);
    for (const uint32_t unnamed : {6U, 99U, 101U, 126U, 128U})
        CHECK(GetColorModeStringId(*context, unnamed) == StringId::None);
    CHECK(GetLevelStringId(0) == text::ReportLevel10);
    CHECK(GetLevelStringId(3) == text::ReportLevel22);
    CHECK(GetLevelStringId(4) == StringId::None);
}

TEST_CASE("a booklet opens at the side that its orientation and its pages per sheet make the binding edge") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    WorkingSettingsRecord& record = context->settings();
    record.pdl.layout.flags.Clear(PdlLayoutFlag::BookletMultiplePages);

    struct Case {
        short orientation;
        BookletOpening opening;
        StringId name;
    };
    const Case cases[] = {
        {DMORIENT_PORTRAIT, BookletOpening::LeftOrTop, text::OpensLeft},
        {DMORIENT_PORTRAIT, BookletOpening::RightOrBottom, text::OpensRight},
        {DMORIENT_LANDSCAPE, BookletOpening::LeftOrTop, text::OpensTop},
        {DMORIENT_LANDSCAPE, BookletOpening::RightOrBottom, text::OpensBottom},
        {0, BookletOpening::LeftOrTop, text::OpensTop},
    };
    for (const Case& c : cases) {
        record.dm.dmOrientation = c.orientation;
        record.layout.booklet.opening = c.opening;
        CHECK(GetBindingLocationStringId(*context, record) == c.name);
    }

    // Two, six or eight document pages to a booklet page turn it; four do not.
    context->device().enabled.Set(FlagId::DeviceBooklet);
    context->device().enabled.Clear({FlagId::LowEndDevice, FlagId::ExternalController});
    REQUIRE(context->has(FeatureId::DeviceBookletWithNup));
    record.pdl.layout.flags.Set(PdlLayoutFlag::BookletMultiplePages);
    record.dm.dmOrientation = DMORIENT_LANDSCAPE;
    record.layout.booklet.opening = BookletOpening::LeftOrTop;
    for (const PagesPerSheet pages : {PagesPerSheet::Two, PagesPerSheet::Six, PagesPerSheet::Eight}) {
        record.layout.pagesPerSheet = pages;
        CHECK(GetBindingLocationStringId(*context, record) == text::OpensLeft);
    }
    record.layout.pagesPerSheet = PagesPerSheet::Four;
    CHECK(GetBindingLocationStringId(*context, record) == text::OpensTop);
}

TEST_CASE("a paper source is named as the printer lists it, and one that it lacks has no name") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    const auto sources = context->core().paperSources();
    REQUIRE_FALSE(sources.empty());
    for (const PaperSourceInfo& source : sources) {
        if (IsInserterSource(source.source)) continue;
        CHECK(GetReportSourceName(*context, source.source) == FieldText(source.name));
        CHECK(NewPaperSourceName(*context, source.source) == FieldText(source.name));
    }
    CHECK(GetReportSourceName(*context, PaperSource{0x3FFF}).empty());
    CHECK(NewPaperSourceName(*context, PaperSource{0x3FFF}).empty());
}

}  // namespace
}  // namespace velmo
