// How pages are laid out on the sheet: print type, pages per sheet, poster, page order, binding, collating, stapling
// and the booklet.

#include <algorithm>
#include <bit>
#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "context/DriverContext.h"
#include "context/Units.h"
#include "core/record/WorkingSettingsRecord.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/BookletLimits.h"
#include "device/DeviceRecord.h"
#include "devinfo/PosterPages.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/PageSetup.h"
#include "ids/ReportLayout.h"

namespace velmo {
namespace {

int32_t NumberOf(auto value) {
    return static_cast<int32_t>(value);
}

/// A booklet whose pages each hold several document pages is reported as pages per sheet.
bool BookletAsPagesPerSheet(const ReportBuilder& report, const WorkingSettingsRecord& record) {
    return report.has(FeatureId::DeviceBookletWithNup) &&
           report.current().pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages) &&
           record.page.layout == PageLayout::Booklet;
}

constexpr ReportValueName kPageOrders[] = {
    {0, text::LeftToRight},    {1, text::RightToLeft},     {2, text::TopToBottom},  {3, text::BottomToTop},
    {4, text::AcrossFromLeft}, {5, text::AcrossFromRight}, {6, text::DownFromLeft}, {7, text::DownFromRight},
};

StringId OpeningName(const WorkingSettingsRecord& record) {
    const bool right = record.layout.booklet.opening != BookletOpening::LeftOrTop;
    if (record.dm.dmOrientation == DMORIENT_PORTRAIT) return right ? text::OpensRight : text::OpensLeft;
    return right ? text::OpensBottom : text::OpensTop;
}

bool OpeningChanged(const ReportBuilder& report) {
    return report.current().dm.dmOrientation != report.defaults().dm.dmOrientation ||
           report.current().layout.booklet.opening != report.defaults().layout.booklet.opening;
}

void WriteSheetsPerSet(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const DeviceRecord& device = report.device();
    const bool foldedOnly = !current.layout.booklet.flags.has(BookletFlag::SaddleStitch) &&
                            current.pdl.finishing.finisher.has(FinisherFlag::CenterFold);
    int32_t sheets = current.layout.booklet.sheetsPerSet;
    int32_t reference = 0;
    if (foldedOnly) {
        // A default that a stitcher could not take, on a device without one, stands for a single folded sheet.
        const bool initialFits =
            device.finishing.has(Finishing::SaddleStitch) || initial.layout.booklet.sheetsPerSet < 16;
        sheets = current.pdl.finishing.foldedSheetsPerSet;
        reference = initialFits ? std::min<int32_t>(initial.pdl.finishing.foldedSheetsPerSet,
                                                    MaxFoldedSheetsPerSet(device.details.maxSheetsPerSet))
                                : 1;
    } else {
        // A default beyond what the finisher takes stands for its largest set.
        reference = std::min<int32_t>(initial.layout.booklet.sheetsPerSet, GetMaxSheetsPerSet(device));
    }
    report.Name(text::ReportSheetsPerSet, ReportIndent::One);
    report.Value(report.Format(text::ReportNumber, {std::to_wstring(sheets)}), sheets != reference);
}

void WriteBookletGutter(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    bool reference = initial.layout.booklet.flags.has(BookletFlag::UseGutter);
    // Where the device lays out booklets, its default has no gutter of the driver's.
    if (report.has(FeatureId::BookletGutterByDefault) && report.has(FeatureId::BookletPrintProcess) &&
        initial.pdl.finishing.output.has(OutputFlag::DeviceBooklet)) {
        reference = false;
    }
    const bool gutter = current.layout.booklet.flags.has(BookletFlag::UseGutter);
    report.Name(text::ReportBookletGutter, ReportIndent::One);
    report.Value(gutter ? text::On : text::Off, gutter != reference);
    if (!gutter) return;
    report.Name(text::ReportBookletMargin, ReportIndent::One);
    report.Value(report.Length(current.layout.booklet.gutter),
                 current.layout.booklet.gutter != initial.layout.booklet.gutter);
}

}  // namespace

StringId GetStapleLocationStringId(const WorkingSettingsRecord& record) {
    return GetStapleLocationStringId(
        record.finishing.staplePosition,
        GetEffectiveOrientation(record.page.layout, record.layout.pagesPerSheet, record.dm.dmOrientation));
}

StringId GetStapleLocationStringId(StaplePosition position, short effectiveOrientation) {
    // Each position as it is named on a portrait page, and on a landscape page.
    struct Place {
        StaplePosition position;
        StringId portrait;
        StringId landscape;
    };
    static constexpr Place kPlaces[] = {
        {StaplePosition::UpperLeft, text::ReportStapleUpperLeft, text::ReportStapleUpperRight},
        {StaplePosition::TopDouble, text::ReportStapleTopDouble, text::ReportStapleRightDouble},
        {StaplePosition::UpperRight, text::ReportStapleUpperRight, text::ReportStapleLowerRight},
        {StaplePosition::LeftDouble, text::ReportStapleLeftDouble, text::ReportStapleTopDouble},
        {StaplePosition::RightDouble, text::ReportStapleRightDouble, text::ReportStapleBottomDouble},
        {StaplePosition::LowerLeft, text::ReportStapleLowerLeft, text::ReportStapleUpperLeft},
        {StaplePosition::BottomDouble, text::ReportStapleBottomDouble, text::ReportStapleLeftDouble},
        {StaplePosition::LowerRight, text::ReportStapleLowerRight, text::ReportStapleLowerLeft},
    };
    const auto* place = std::ranges::find(kPlaces, position, &Place::position);
    if (place == std::end(kPlaces)) return StringId::None;
    return effectiveOrientation == DMORIENT_PORTRAIT ? place->portrait : place->landscape;
}

void WritePageLayout(ReportBuilder& report) {
    if (!report.IsFunctionShown(SdkFunctionId::PageLayout)) return;
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const PageLayout layout = current.page.layout;
    const PageLayout initialLayout = initial.page.layout;
    const bool asPages = BookletAsPagesPerSheet(report, current);
    const bool initialAsPages = BookletAsPagesPerSheet(report, initial);
    const int32_t pages = NumberOf(current.layout.pagesPerSheet);
    const int32_t initialPages = NumberOf(initial.layout.pagesPerSheet);
    report.Name(text::ReportPageLayout);

    if (layout == PageLayout::Normal || layout == PageLayout::Scaled || (layout == PageLayout::Booklet && !asPages)) {
        const bool bold =
            initialLayout >= PageLayout::MultiplePages || (initialLayout == PageLayout::Booklet && initialAsPages);
        report.Value(text::OnePagePerSheet, bold);
    } else if (layout == PageLayout::MultiplePages || layout == PageLayout::Booklet) {
        // Two pages to a sheet is the first choice of both kinds, so the kind itself tells the change.
        const bool kindChanged = (layout == PageLayout::MultiplePages && initialLayout != PageLayout::MultiplePages) ||
                                 (asPages && !initialAsPages);
        const bool bold = pages != initialPages || (pages == 0 && initialPages == 0 && kindChanged);
        WriteNamedValue(report, FindValueName(GetPagesPerSheetNameTable(), pages), pages, bold);
    } else if (layout == PageLayout::Poster) {
        const int32_t size = NumberOf(current.layout.posterSize);
        const bool bold = layout != initialLayout || size != NumberOf(initial.layout.posterSize);
        WriteNamedValue(report, FindValueName(GetPosterSizeNameTable(), size), size, bold);
    } else {
        report.Value(text::OnePagePerSheet, pages != initialPages || initialLayout == PageLayout::Poster);
    }
}

void WritePageOrder(ReportBuilder& report) {
    if (!report.IsFunctionShown(SdkFunctionId::PageOrder)) return;
    const WorkingSettingsRecord& current = report.current();
    if (current.page.layout != PageLayout::MultiplePages && !BookletAsPagesPerSheet(report, current)) return;

    const int32_t order = NumberOf(current.layout.pageOrder);
    StringId name = FindValueName(kPageOrders, order);
    // Two pages to a sheet, on a device whose orders name a starting corner.
    const bool byCorner = report.context().deviceOptions().flags().has(DeviceOptionFlag::PageOrderByCorner);
    if (byCorner && current.layout.pagesPerSheet == PagesPerSheet::Two &&
        (current.layout.pageOrder == PageOrder::AcrossFromLeft ||
         current.layout.pageOrder == PageOrder::AcrossFromRight)) {
        const bool fromLeft = current.layout.pageOrder == PageOrder::AcrossFromLeft;
        if (current.dm.dmOrientation == DMORIENT_PORTRAIT) {
            name = fromLeft ? text::TwoUpFromLeft : text::TwoUpFromRight;
        } else {
            name = fromLeft ? text::TwoUpFromTop : text::TwoUpFromBottom;
        }
    }
    report.Name(text::ReportPageOrder);
    WriteNamedValue(report, name, order, order != NumberOf(report.defaults().layout.pageOrder));
}

void WritePrintStyle(ReportBuilder& report) {
    const auto booklet = [](const WorkingSettingsRecord& r) { return r.page.layout == PageLayout::Booklet; };
    report.Name(text::ReportPrintStyle);
    if (booklet(report.current())) {
        report.Value(text::BookletPrinting, Differs(report, booklet));
        return;
    }
    const auto twoSided = [](const WorkingSettingsRecord& r) { return r.page.flags.has(PageFlag::TwoSided); };
    const auto bound = [](const WorkingSettingsRecord& r) {
        return r.pdl.finishing.output.has(OutputFlag::PerfectBinding);
    };
    const bool sides = twoSided(report.current());
    const bool binding = bound(report.current());
    const StringId name = sides ? (binding ? text::PerfectBindingTwoSided : text::TwoSided)
                                : (binding ? text::PerfectBindingOneSided : text::OneSided);
    report.Value(name, Differs(report, twoSided) || Differs(report, bound));
}

void WriteBindingLocation(ReportBuilder& report) {
    if (!report.current().pdl.finishing.output.has(OutputFlag::PerfectBinding)) {
        WriteBookletDetails(report);
        return;
    }
    if (!report.has(FeatureId::BookletBindingLocation)) return;
    report.Name(text::SummaryOpening, ReportIndent::One);
    report.Value(OpeningName(report.current()), OpeningChanged(report));
}

void WriteCollateAndStaple(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    if (current.page.layout == PageLayout::Booklet) return;
    const Flags<FinishingFlag> flags = current.finishing.flags;
    const bool stapleFree =
        report.has(FeatureId::EcoStaple) && current.pdl.finishing.finisher.has(FinisherFlag::StapleFree);
    const bool plainNames = report.has(FeatureId::PlainStapleName);

    StringId name = text::FinishingOff;
    if (flags.has(FinishingFlag::Staple)) {
        if (flags.has(FinishingFlag::Group)) {
            name = plainNames   ? text::ReportStapleGroupUnit
                   : stapleFree ? text::FinishingStapleFreeGroup
                                : text::FinishingStapleGroup;
        } else {
            name = plainNames   ? text::ReportStapleCollateUnit
                   : stapleFree ? text::FinishingStapleFreeCollate
                                : text::FinishingStapleCollate;
        }
    } else if (flags.has(FinishingFlag::Group)) {
        name = text::FinishingGroup;
    } else if (flags.has(FinishingFlag::Collate)) {
        name = text::FinishingCollate;
    }
    const auto bits = [](const WorkingSettingsRecord& r) {
        return r.finishing.flags.has(FinishingFlag::Collate) * 1 + r.finishing.flags.has(FinishingFlag::Staple) * 2 +
               r.finishing.flags.has(FinishingFlag::Group) * 4;
    };
    const auto stapleFreeOf = [](const WorkingSettingsRecord& r) {
        return r.pdl.finishing.finisher.has(FinisherFlag::StapleFree);
    };
    report.Name(text::ReportFinishing);
    report.Value(name, Differs(report, bits) || (report.has(FeatureId::EcoStaple) && Differs(report, stapleFreeOf)));

    if (!flags.has(FinishingFlag::Staple) || report.has(FeatureId::FixedStaplePosition)) return;
    const StringId place = GetStapleLocationStringId(current);
    WorkingSettingsRecord initial = report.defaults();
    // A default without a position staples at the upper left.
    if (initial.finishing.staplePosition == StaplePosition::None)
        initial.finishing.staplePosition = StaplePosition::UpperLeft;
    report.Name(text::ReportStaplePosition);
    WriteNamedValue(report, place, NumberOf(current.finishing.staplePosition),
                    place != GetStapleLocationStringId(initial));
}

void WriteBookletDetails(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    if (current.page.layout != PageLayout::Booklet) return;
    const bool sets = current.layout.booklet.flags.has(BookletFlag::DivideIntoSets);
    const bool initialSets = initial.layout.booklet.flags.has(BookletFlag::DivideIntoSets);
    report.Name(text::ReportBookletBinding, ReportIndent::One);
    report.Value(sets ? text::ReportBookletStitch : text::ReportBookletNoStitch, sets != initialSets);
    if (sets &&
        (report.IsShown(SettingId::BookletSheetsPerSet) || report.IsShown(SettingId::BookletSheetsPerSetFolded))) {
        WriteSheetsPerSet(report);
    }
    if (report.IsShown(SettingId::BookletBindingLocation)) {
        report.Name(text::SummaryOpening, ReportIndent::One);
        const bool unknownOrientation = current.dm.dmOrientation == 0 || initial.dm.dmOrientation == 0;
        report.Value(GetBindingLocationStringId(report.context(), current),
                     current.layout.booklet.opening != initial.layout.booklet.opening || unknownOrientation);
    }
    WriteBookletGutter(report);
}

void WriteOneInOnePriority(ReportBuilder& report) {
    static constexpr ReportRow kRow{
        .when = [](const ReportBuilder& r) { return r.IsShown(SettingId::OneInOnePriority); },
        .label = text::ReportOneInOnePriority,
        .field = REPORT_FLAG(pdl.layout.flags, PdlLayoutFlag::OneOnOnePriority),
        .names = kReportOnOff,
    };
    WriteRow(report, kRow);
}

void WritePosterDetails(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    if (current.page.layout != PageLayout::Poster) return;
    const PosterSettings& poster = current.pdl.poster;
    const PosterSettings& initialPoster = initial.pdl.poster;
    const auto flag = [](const PosterSettings& p, PosterFlag f) { return p.flags.has(f); };
    const auto overlap = [](const WorkingSettingsRecord& r) { return r.page.flags.has(PageFlag::PosterBorders); };
    const uint16_t pages = poster.chosenPages & GetPosterPageMask(current.layout.posterSize);
    const uint16_t initialPages = initialPoster.chosenPages & GetPosterPageMask(initial.layout.posterSize);
    const bool pagesChanged = pages != initialPages;

    const bool anyChanged = Differs(report, overlap) || poster.flags != initialPoster.flags ||
                            poster.margin != initialPoster.margin || pagesChanged;
    report.Heading(text::ReportPosterDetails, anyChanged);
    report.Name(text::ReportPosterOverlap, ReportIndent::One);
    report.OnOff(overlap(current), overlap(initial));

    const bool margin = flag(poster, PosterFlag::UseMargin);
    report.Name(text::ReportPosterMargin, ReportIndent::One);
    report.OnOff(margin, flag(initialPoster, PosterFlag::UseMargin));
    if (margin) {
        static constexpr ReportValueName kMargins[] = {
            {0, text::PosterMarginThin}, {1, text::PosterMarginNormal}, {2, text::PosterMarginThick}};
        const int32_t width = NumberOf(poster.margin);
        report.Name(text::ReportPosterMarginWidth, ReportIndent::Two);
        WriteNamedValue(report, FindValueName(kMargins, width), width, poster.margin != initialPoster.margin);
    }
    report.Name(text::ReportPosterCutLines, ReportIndent::One);
    report.OnOff(flag(poster, PosterFlag::PrintMarks), flag(initialPoster, PosterFlag::PrintMarks));

    const bool chosen = flag(poster, PosterFlag::ChosenPagesOnly);
    report.Name(text::ReportPosterPages, ReportIndent::One);
    report.Value(chosen ? text::ReportPosterChosenPages : text::ReportPosterAllPages,
                 chosen != flag(initialPoster, PosterFlag::ChosenPagesOnly));
    if (!chosen) return;
    report.Name(text::ReportPosterPageList, ReportIndent::Two);
    const std::wstring list = FormatPageRanges(pages);
    report.Value(list.empty() ? report.Text(text::ReportNoTrayName) : list, pagesChanged);
}

}  // namespace velmo
