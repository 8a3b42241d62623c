// Inserted sheets: their paper, kind, sources, print sides and pages, and the tab paper.

#include <algorithm>
#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "context/DriverContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/DeviceRecord.h"
#include "device/media/JobMedia.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/MediaCatalog.h"
#include "ids/Finishing.h"
#include "ids/FinishingSummary.h"
#include "ids/MediaAttributes.h"
#include "ids/PaperDialogs.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {
namespace {

constexpr Flags<InsertFlag> kInsertKinds{InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::Tabs};

const PdlPaperSettings& PaperOf(const WorkingSettingsRecord& record) {
    return record.pdl.paper;
}

std::span<const InsertSheetEntry> EntriesOf(const PdlPaperSettings& paper) {
    return std::span(paper.insertSheets).first(std::min<size_t>(paper.insertSheetCount, kMaxInsertSheets));
}

bool Contains(std::span<const InsertSheetEntry> entries, const InsertSheetEntry& entry) {
    return std::ranges::find(entries, entry) != entries.end();
}

PaperSource SourceOf(const InsertSheetEntry& entry) {
    return GetSourceIdByIndex(entry.sourceIndex);
}

/// Each sheet has a source and a print side of its own, rather than those of the first.
bool HasSheetsOfTheirOwn(const ReportBuilder& report) {
    return report.has(FeatureId::InsertedSheetsPerPage) ||
           report.device().mediaOptions.has(MediaOption::InsertedSheetsPerPage);
}

/// The tab paper of each source is chosen on the printer rather than in the driver.
bool HasTabPaperPerSource(const ReportBuilder& report) {
    return report.has(FeatureId::TabPaperPerSource) || report.device().mediaOptions.has(MediaOption::TabPaperPerSource);
}

bool SheetsDiffer(const ReportBuilder& report, bool ownSides) {
    const PdlPaperSettings& current = PaperOf(report.current());
    const PdlPaperSettings& initial = PaperOf(report.defaults());
    const std::span<const InsertSheetEntry> now = EntriesOf(current);
    const std::span<const InsertSheetEntry> before = EntriesOf(initial);
    if (now.size() != before.size() || (current.inserts & kInsertKinds) != (initial.inserts & kInsertKinds))
        return true;
    if (ownSides)
        return !std::ranges::all_of(before, [now](const InsertSheetEntry& entry) { return Contains(now, entry); });
    // All sheets take the source and the side of the first entry, which is kept even while the list is empty.
    const InsertSheetEntry& first = current.insertSheets[0];
    const InsertSheetEntry& initialFirst = initial.insertSheets[0];
    return !std::ranges::equal(now, before) || SourceOf(first) != SourceOf(initialFirst) ||
           first.printSide != initialFirst.printSide;
}

StringId GetInsertKindStringId(Flags<InsertFlag> inserts) {
    if (inserts.has(InsertFlag::Chapters)) return text::InsertKindChapter;
    return inserts.has(InsertFlag::Tabs) ? text::MediaKindTab : text::InsertKindSheet;
}

StringId GetPrintSideStringId(PrintSide side) {
    return FindValueName(GetInsertionPositionNameTable(), static_cast<int32_t>(side), text::InsertNotPrinted);
}

/// The paper that the sheets are taken from: a source, or a paper type.
void WriteInsertedSheetPaper(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    if (!PaperOf(current).flags.has(PaperFlag::ByPaperType)) {
        report.Name(text::ReportInsertSource);
        WritePaperSourceValue(report, current.dm.dmDefaultSource, initial.dm.dmDefaultSource);
        return;
    }
    MediaChoice compared = PaperOf(initial).jobMedia;
    if (report.has(FeatureId::SelectPaperType)) {
        MediaId fallback = MediaId{2};  // plain paper
        if (!report.device().enabledMedia.has(fallback)) {
            const MediaId first =
                GetFirstEnabledLibraryMedia(report.context().driverData(), report.device().enabledMedia);
            if (first != MediaId::None) fallback = first;
        }
        compared = {BrandId{0}, fallback};
    }
    const std::wstring shown = GetMediaDisplayText(report.context(), PaperOf(current).jobMedia);
    report.Name(text::ReportInsertPaperType);
    report.Value(shown, shown != GetMediaDisplayText(report.context(), compared));
}

/// The name of the `i`-th sheet of the list: each sheet that the record can hold has a text of its own.
StringId SheetNumberStringId(size_t i) {
    static_assert(static_cast<size_t>(text::ReportSheetNumberLast) - static_cast<size_t>(text::ReportSheetNumberFirst) +
                      1 ==
                  kMaxInsertSheets);
    return static_cast<StringId>(static_cast<size_t>(text::ReportSheetNumberFirst) + i);
}

/// What a formatted sheet text may hold, with its terminator; a longer one ends the list of sheets.
constexpr size_t kSheetTextLength = 60;
constexpr size_t kSheetLineLength = 512;

bool Fits(const std::wstring& text, size_t capacity) {
    return text.size() < capacity;
}

/// The text of the page that sheet `entry` goes with. Chapter and tab paper carry the page, and so does a printed
/// sheet; a blank sheet goes in before it.
StringId GetSheetPageFormatStringId(Flags<InsertFlag> inserts, const InsertSheetEntry& first) {
    if (inserts.has({InsertFlag::Chapters, InsertFlag::Tabs}) || first.printSide != PrintSide::None)
        return text::ReportInsertOnPage;
    return text::ReportInsertBeforePage;
}

/// The sheets that all take the source and the print side of the first one. False when a sheet's text is too long,
/// which leaves the rest of the section unwritten.
bool WriteSimpleSheets(ReportBuilder& report) {
    const PdlPaperSettings& current = PaperOf(report.current());
    const std::span<const InsertSheetEntry> now = EntriesOf(current);
    const std::span<const InsertSheetEntry> before = EntriesOf(PaperOf(report.defaults()));
    // While the list is empty, its first entry holds the source and side that the next sheet gets.
    const InsertSheetEntry first = current.insertSheets[0];
    const InsertSheetEntry initialFirst = PaperOf(report.defaults()).insertSheets[0];
    report.Name(text::SummaryPaperSource, ReportIndent::Two);
    report.Value(GetReportSourceName(report.context(), SourceOf(first)), SourceOf(first) != SourceOf(initialFirst));
    report.Name(text::ReportInsertPrintSide, ReportIndent::Two);
    report.Value(GetPrintSideStringId(first.printSide), first.printSide != initialFirst.printSide);

    const bool listDiffers = now.size() != before.size() || !std::ranges::equal(now, before);
    report.Name(text::ReportInsertPages, ReportIndent::One);
    if (now.empty()) {
        report.Value(text::ReportNoInsertedSheets, listDiffers);
        return true;
    }
    report.Value(std::wstring_view(), listDiffers);
    const bool indented = current.inserts.has({InsertFlag::Chapters, InsertFlag::Tabs});
    const std::wstring format = std::wstring(indented ? IndentBlanks(ReportIndent::One) : std::wstring_view()) +
                                report.Text(GetSheetPageFormatStringId(current.inserts, now[0]));
    for (size_t i = 0; i < now.size(); ++i) {
        const std::wstring page = FormatReportText(format, {std::to_wstring(now[i].page)});
        const std::wstring line = report.Text(SheetNumberStringId(i)) + L": " + page;
        if (!Fits(page, kSheetTextLength) || !Fits(line, kSheetLineLength)) return false;
        // A line of its own below the heading, without a name.
        report.text().Append(IndentBlanks(ReportIndent::Two));
        report.Value(line, !Contains(before, now[i]));
    }
    return true;
}

StringId GetSheetPrintSideStringId(PrintSide side) {
    switch (side) {
    case PrintSide::Front: return text::CoverPrintedOutside;
    case PrintSide::Back: return text::CoverPrintedInside;
    case PrintSide::Both: return text::CoverPrintedBoth;
    default: return text::InsertNotPrinted;  // also a side that no choice gives
    }
}

/// The tab paper loaded in the source of a sheet, and whether the default has that sheet at the same place with
/// the same paper.
void WriteSheetTabMedium(ReportBuilder& report, const InsertSheetEntry& entry) {
    const PdlPaperSettings& current = PaperOf(report.current());
    const PdlPaperSettings& initial = PaperOf(report.defaults());
    const auto sources = std::span(current.tabSources);
    const auto found = std::ranges::find(sources, SourceOf(entry));
    const size_t j = static_cast<size_t>(found - sources.begin());
    const MediaChoice medium = found == sources.end()
                                   ? MediaChoice{BrandId{0}, MediaId{0}}
                                   : MediaChoice{current.tabSourceBrands[j], current.tabSourceMedia[j]};
    const std::span<const InsertSheetEntry> before = EntriesOf(initial);
    bool kept = false;
    for (size_t k = 0; k < before.size() && k < kSourceListLength && !kept; ++k) {
        kept = before[k] == entry && initial.tabSourceMedia[k] == medium.media &&
               initial.tabSourceBrands[k] == medium.brand;
    }
    report.Name(text::ReportTabPaperMedium, ReportIndent::Two);
    report.Value(GetMediaDisplayText(report.context(), medium), !kept);
}

/// The sheets that each have a source and a print side of their own. False when a sheet's text is too long.
bool WriteOwnSheets(ReportBuilder& report) {
    const PdlPaperSettings& current = PaperOf(report.current());
    const std::span<const InsertSheetEntry> now = EntriesOf(current);
    const std::span<const InsertSheetEntry> before = EntriesOf(PaperOf(report.defaults()));
    if (now.empty()) {
        report.Name(text::ReportNoSheetsInserted, ReportIndent::One);
        report.Value(text::ReportSourceSelectionEntry, !before.empty());
        return true;
    }
    for (const InsertSheetEntry& entry : now) {
        const bool bold = !Contains(before, entry);
        const StringId format =
            entry.printSide == PrintSide::None ? text::ReportBlankSheetBefore : text::ReportPrintedSheetBefore;
        const std::wstring name = report.Format(format, {std::to_wstring(entry.page)});
        if (!Fits(name, kSheetTextLength)) return false;
        report.Name(name, ReportIndent::One);
        report.Value(text::ReportSourceSelectionEntry, bold);
        if (HasTabPaperPerSource(report) && current.inserts.has(InsertFlag::Tabs)) WriteSheetTabMedium(report, entry);
        report.Name(text::ReportPaperSource, ReportIndent::Two);
        report.Value(GetReportSourceName(report.context(), SourceOf(entry)), bold);
        report.Name(text::ReportInsertPrintSide, ReportIndent::Two);
        report.Value(GetSheetPrintSideStringId(entry.printSide), bold);
    }
    return true;
}

/// Tab paper between the pages: where its tabs are shifted to, or its size.
void WriteTabPaperSettings(ReportBuilder& report) {
    const PdlPaperSettings& current = PaperOf(report.current());
    const PdlPaperSettings& initial = PaperOf(report.defaults());
    if (!current.inserts.has(InsertFlag::Tabs)) return;
    const bool inches = (current.tabInsertInInches & 1) != 0;
    const bool shiftDiffers = current.tabInsertShift != initial.tabInsertShift;
    if (!report.has(FeatureId::TabPaper)) {
        // Both lines go one level below the heading: two levels down, the report tree, which shows no line more
        // than one level below the line before it, would leave them out.
        report.Heading(text::ReportTabPaperHeading, false);
        report.Name(text::ReportTabShiftUnit, ReportIndent::One);
        report.Value(inches ? text::ReportTabShiftInches : text::ReportTabShiftMillimetres,
                     inches != ((initial.tabInsertInInches & 1) != 0));
        report.Name(text::ReportTabShift, ReportIndent::One);
        report.Value(TabShiftText(report, current.tabInsertShift, current.tabInsertInInches != 0), shiftDiffers);
        return;
    }
    const bool bySize = current.flags.has(PaperFlag::TabInsertShiftOff);
    const bool bySizeBefore = initial.flags.has(PaperFlag::TabInsertShiftOff);
    const bool onDevice = !HasTabPaperPerSource(report);
    const auto tabMedium = [](const MediaChoice& pair) {
        // A built-in kind with a count of tabs: 2 to 4 tabs are media 43 to 45, any other count media 22.
        if (pair.brand != BrandId{0}) return static_cast<MediaId>(pair.media);
        switch (static_cast<int>(pair.media)) {
        case 2: return MediaId{43};
        case 3: return MediaId{44};
        case 4: return MediaId{45};
        default: return MediaId{22};
        }
    };
    bool bold = bySize != bySizeBefore || (!bySize && shiftDiffers) ||
                (bySize && current.tabInsertPaper != initial.tabInsertPaper);
    const bool mediumDiffers =
        current.tabMedia.brand != initial.tabMedia.brand || tabMedium(current.tabMedia) != tabMedium(initial.tabMedia);
    if (onDevice) bold = bold || mediumDiffers;
    report.Heading(text::MediaKindTab, bold, ReportIndent::One);
    if (onDevice) {
        report.Name(text::ReportPaperType, ReportIndent::Two);
        report.Value(GetMediaDisplayText(report.context(), {current.tabMedia.brand, tabMedium(current.tabMedia)}),
                     mediumDiffers);
    }
    report.Name(text::ReportTabPaperSource, ReportIndent::Two);
    report.Value(bySize ? text::ReportTabPaperCreated : text::ReportTabPaperReady, bySize != bySizeBefore);
    if (!bySize) {
        report.Name(text::ReportTabShift, ReportIndent::Two);
        report.Value(TabShiftText(report, current.tabInsertShift, inches), shiftDiffers);
        return;
    }
    report.Name(text::ReportTabPaperSize, ReportIndent::Two);
    report.Value(current.tabInsertPaper == PaperCode{1} ? text::MixedLetter : text::SizeNameA4,
                 current.tabInsertPaper != initial.tabInsertPaper);
}

// Covers

/// Whether the job can have covers at all, whatever its paper selection.
bool CoversApply(const ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const bool booklet = current.page.layout == PageLayout::Booklet;
    const bool spoolOff = report.context().deviceOptions().header().spoolMode == SpoolMode::Disabled;
    if (!report.has(FeatureId::CoversWithPaperSelection) && (booklet || spoolOff)) return false;
    if (current.page.layout == PageLayout::Poster) return false;
    const Flags<FinishingFlag> finishing = current.finishing.flags;
    return !finishing.has(FinishingFlag::Group) && finishing.has({FinishingFlag::Collate, FinishingFlag::Staple});
}

bool IsTabPaper(const ReportBuilder& report, MediaChoice medium) {
    return MediaCatalog(report.context()).IsTabMedia(medium);
}

/// Whether the paper selection leaves room for covers.
bool SelectionAllowsCovers(const ReportBuilder& report, bool details) {
    const WorkingSettingsRecord& current = report.current();
    const PdlPaperSettings& paper = PaperOf(current);
    const bool byType = paper.flags.has(PaperFlag::ByPaperType);
    switch (current.source.selection) {
    case PaperSelection::AllPages:
        // With one paper for all pages, only the built-in tab papers count: the library's are not asked about.
        if (!report.context().printer()) return false;
        if (details) return !IsTabMedia(paper.jobMedia) || (!byType && !report.has(FeatureId::SelectPaperType));
        return !(byType && IsTabMedia(paper.jobMedia));
    case PaperSelection::FirstAndLast:
    case PaperSelection::FirstSecondAndLast: {
        if (details) {
            const bool second = current.source.selection == PaperSelection::FirstSecondAndLast;
            if (IsTabPaper(report, paper.jobMedia) || IsTabPaper(report, paper.firstPageMedia) ||
                IsTabPaper(report, paper.lastPageMedia) || (second && IsTabPaper(report, paper.secondPageMedia))) {
                return false;
            }
        }
        return report.has(FeatureId::CoversWithPaperSelection);
    }
    case PaperSelection::AddCover: return report.has(FeatureId::CoversWithPaperSelection);
    case PaperSelection::InsertSheets: return !details || !IsTabPaper(report, paper.jobMedia);
    default: return false;
    }
}

struct CoverRow {
    InsertFlag bit;
    int16_t PdlPaperSettings::* side;
    PaperSource PdlPaperSettings::* source;
    StringId label;
    StringId detailLabel;
};

constexpr CoverRow kCovers[] = {
    {InsertFlag::FrontCover, &PdlPaperSettings::frontCoverSide, &PdlPaperSettings::frontCoverSource,
     text::ReportFrontCover, text::ReportFrontCoverDetails},
    {InsertFlag::BackCover, &PdlPaperSettings::backCoverSide, &PdlPaperSettings::backCoverSource, text::ReportBackCover,
     text::ReportBackCoverDetails},
};

bool CoverDiffers(const ReportBuilder& report, const CoverRow& cover) {
    const PdlPaperSettings& current = PaperOf(report.current());
    const PdlPaperSettings& initial = PaperOf(report.defaults());
    return current.inserts.has(cover.bit) &&
           (current.*cover.source != initial.*cover.source || current.*cover.side != initial.*cover.side);
}

void WriteCoverSideAndSource(ReportBuilder& report, const CoverRow& cover, ReportIndent indent, bool sideFirst) {
    const PdlPaperSettings& current = PaperOf(report.current());
    const PdlPaperSettings& initial = PaperOf(report.defaults());
    const auto side = [&] {
        report.Name(text::ReportInsertPrintSide, indent);
        report.Value(GetPrintSideStringId(static_cast<PrintSide>(current.*cover.side)),
                     current.*cover.side != initial.*cover.side);
    };
    const auto source = [&] {
        report.Name(text::SummaryPaperSource, indent);
        report.Value(GetReportSourceName(report.context(), current.*cover.source),
                     current.*cover.source != initial.*cover.source);
    };
    if (sideFirst) {
        side();
        source();
    } else {
        source();
        side();
    }
}

void WriteCoverSettings(ReportBuilder& report) {
    if (!SelectionAllowsCovers(report, false) || !CoversApply(report)) return;
    const PdlPaperSettings& current = PaperOf(report.current());
    const PdlPaperSettings& initial = PaperOf(report.defaults());
    for (const CoverRow& cover : kCovers) {
        const bool on = current.inserts.has(cover.bit);
        report.Name(cover.label);
        report.Value(on ? text::ReportYes : text::ReportNo, on != initial.inserts.has(cover.bit));
        if (on) WriteCoverSideAndSource(report, cover, ReportIndent::None, true);
    }
}

void WriteCoverDetails(ReportBuilder& report) {
    if (!SelectionAllowsCovers(report, true) || !CoversApply(report)) return;
    const CmSvConflict* items = report.conflict();
    if (items != nullptr && !items->IsItemEnabled(SettingId::CoversButton)) return;
    const PdlPaperSettings& current = PaperOf(report.current());
    const PdlPaperSettings& initial = PaperOf(report.defaults());
    constexpr Flags<InsertFlag> kCoverBits{InsertFlag::FrontCover, InsertFlag::BackCover};
    const bool which = (current.inserts & kCoverBits) != (initial.inserts & kCoverBits);
    report.Heading(text::ReportCovers, which || CoverDiffers(report, kCovers[0]) || CoverDiffers(report, kCovers[1]));
    const bool front = current.inserts.has(InsertFlag::FrontCover);
    const bool back = current.inserts.has(InsertFlag::BackCover);
    report.Name(text::ReportCoversUsed, ReportIndent::One);
    report.Value(front ? (back ? text::CoverBoth : text::CoverFront) : (back ? text::CoverBack : text::CoverNone),
                 which);
    for (const CoverRow& cover : kCovers) {
        if (!current.inserts.has(cover.bit)) continue;
        report.Heading(cover.detailLabel, CoverDiffers(report, cover), ReportIndent::One);
        WriteCoverSideAndSource(report, cover, ReportIndent::Two, false);
    }
}

}  // namespace

void WriteCovers(ReportBuilder& report) {
    report.has(FeatureId::CoverDetails) ? WriteCoverDetails(report) : WriteCoverSettings(report);
}

void WriteInsertedSheets(ReportBuilder& report) {
    if (report.current().source.selection != PaperSelection::InsertSheets) return;
    WriteInsertedSheetPaper(report);
    const bool ownSides = HasSheetsOfTheirOwn(report);
    report.Heading(text::ReportInsertedSheets, SheetsDiffer(report, ownSides));
    const Flags<InsertFlag> inserts = PaperOf(report.current()).inserts;
    report.Name(text::ReportInsertKind, ReportIndent::One);
    report.Value(GetInsertKindStringId(inserts),
                 (inserts & kInsertKinds) != (PaperOf(report.defaults()).inserts & kInsertKinds));
    if (ownSides ? WriteOwnSheets(report) : WriteSimpleSheets(report)) WriteTabPaperSettings(report);
}

}  // namespace velmo
