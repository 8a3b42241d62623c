// The paper source lines of the settings core, and the colour adjustments and switches of the catalogue.

#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/WorkingSettingsRecord.h"
#include "ids/PaperSource.h"
#include "ids/ReportLayout.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

// Keyed by the number of PaperSelection. WritePaperSourceSettings prints a number that has no row
// here as it is, so a new selection needs a row as well as a case in its switch.
constexpr ReportValueName kSelections[] = {{0, text::ReportSamePaperForAllPages},
                                           {1, text::ReportSourceFirstAndLast},
                                           {2, text::ReportSourceFirstSecondAndLast},
                                           {3, text::ReportSourceTransparencies},
                                           {4, text::ReportSourceCover},
                                           // Its sheets are listed by their own lines, which follow.
                                           {5, text::SelectionInsertSheets}};

// The pointer to member makes sure that the current and the default value come from the same
// field, so a line cannot be compared with the wrong default.
void WriteSource(ReportBuilder& report, StringId label, PaperSource SourceSettings::* field) {
    report.Name(label);
    WritePaperSourceValue(report, static_cast<int16_t>(report.current().source.*field),
                          static_cast<int16_t>(report.defaults().source.*field));
}

// The source of the remaining pages is kept in the DEVMODE part of the record and not in
// SourceSettings, so WriteSource cannot reach it.
void WriteOtherPagesSource(ReportBuilder& report, StringId label) {
    report.Name(label);
    WritePaperSourceValue(report, report.current().dm.dmDefaultSource, report.defaults().dm.dmDefaultSource);
}

/// The adjustment group that the catalogue uses: that of the first kind of object whose switch is on.
ColorAdjustment CatalogAdjustment(const WorkingSettingsRecord& record) {
    // The order decides when several switches are on: with images off and both graphics and text
    // on, the graphics group is used and the text group is ignored.
    const ColorSettings& color = record.color;
    if (color.adjustImages != 0) return color.objects[ColorSettings::kImages].adjustment;
    if (color.adjustGraphics != 0) return color.objects[ColorSettings::kGraphics].adjustment;
    if (color.adjustText != 0) return color.objects[ColorSettings::kText].adjustment;
    // With all three switches off no group applies, and the caller gets a default-built one.
    return {};
}

/// A signed adjustment kept in half steps, shown in whole steps toward zero; its direction picks the text, so that a
/// half step either way keeps its direction at 0.
std::wstring AdjustmentText(const ReportBuilder& report, int8_t halfSteps, StringId less, StringId more) {
    // Zero has to be caught before the halving, because -1 and 1 also halve to 0 but must keep
    // their direction: -1 gives `less` with "0", 5 gives `more` with "2", and -3 gives `less` with
    // "-1", sign included.
    if (halfSteps == 0) return report.Format(text::ReportAdjustNone, {L"0"});
    return report.Format(halfSteps < 0 ? less : more, {std::to_wstring(halfSteps / 2)});
}

/// A colour balance axis: its name, then the whole steps toward zero.
std::wstring BalanceText(const ReportBuilder& report, StringId axis, int8_t halfSteps) {
    // There is no direction text here, so -1, 0 and 1 half steps all show as 0.
    return report.Text(axis) + report.Format(text::ReportCoordinate, {std::to_wstring(halfSteps / 2)});
}

}  // namespace

// Writes the selection line and then the lines that belong to it. Each line is a Name followed by
// its value, and the order of the calls is the order in the report.
void WritePaperSourceSettings(ReportBuilder& report) {
    const auto selection = static_cast<int32_t>(report.current().source.selection);
    report.Name(text::ReportPaperSelection);
    const StringId value = FindValueName(kSelections, selection);
    const bool bold = report.current().source.selection != report.defaults().source.selection;
    // An unknown selection shows its number and ends here, since it is not known which source
    // fields it uses.
    if (value == StringId::None) {
        report.Value(std::to_wstring(selection), bold);
        return;
    }
    report.Value(value, bold);
    switch (report.current().source.selection) {
    case PaperSelection::AllPages: {
        // One source for all pages is stored where the other selections keep that of their other
        // pages, so the same helper serves under another label.
        WriteOtherPagesSource(report, text::ReportPaperSource);
        // Only a data file with a media library names the paper that a tray holds.
        if (!report.context().driverData().media.supported) return;
        const std::wstring_view name = FieldText(report.current().source.trayName);
        report.Name(text::ReportTrayName);
        // The names themselves are compared, not the texts shown, so going from a name to none, or
        // back, counts as a change.
        const bool changed = name != FieldText(report.defaults().source.trayName);
        name.empty() ? report.Value(text::ReportNoTrayName, changed) : report.Value(name, changed);
        return;
    }
    case PaperSelection::FirstAndLast:
    case PaperSelection::FirstSecondAndLast:
        WriteSource(report, text::ReportSourceFirstPage, &SourceSettings::firstPage);
        // The two selections differ only in this line, which stands between the first page and the
        // other pages.
        if (report.current().source.selection == PaperSelection::FirstSecondAndLast) {
            WriteSource(report, text::ReportSourceSecondPage, &SourceSettings::secondPage);
        }
        WriteOtherPagesSource(report, text::ReportSourceOtherPages);
        WriteSource(report, text::ReportSourceLastPage, &SourceSettings::lastPage);
        return;
    case PaperSelection::Transparency:
        WriteSource(report, text::ReportSourceTransparency, &SourceSettings::interleafSource);
        report.Name(text::ReportSourcePrintInterleaves);
        report.OnOff(report.current().source.flags.has(SourceFlag::PrintOnInterleaf),
                     report.defaults().source.flags.has(SourceFlag::PrintOnInterleaf));
        return;
    case PaperSelection::AddCover:
        // The cover has no field of its own: it uses `firstPage`, the same one that the first-page
        // selections show under another label.
        WriteSource(report, text::ReportSourceCoverPage, &SourceSettings::firstPage);
        WriteOtherPagesSource(report, text::ReportSourceOtherPages);
        return;
    // Inserted sheets arrive here and add nothing below the selection line.
    default: return;
    }
}

void WriteCatalogLayout(ReportBuilder& report) {
    const ColorAdjustment current = CatalogAdjustment(report.current());
    // Current and default settings each choose their own group. When their switches differ, values
    // of two different kinds of object may be compared, so turning a switch alone can make these
    // lines bold.
    const ColorAdjustment initial = CatalogAdjustment(report.defaults());
    if (report.current().graphics.colorMode != OutputColor{0}) {
        report.Name(text::ReportCatalogBalance, ReportIndent::One);
        // Bold follows the stored half steps and not the text: a balance of 1 against a default of
        // 0 shows 0 and is still bold.
        report.Value(BalanceText(report, text::ReportCatalogBalanceX, current.balanceX),
                     current.balanceX != initial.balanceX);
        // Must come right after the X value, because a continuation belongs to the line above it.
        report.Continuation(BalanceText(report, text::ReportCatalogBalanceY, current.balanceY),
                            current.balanceY != initial.balanceY);
    }
    report.Name(text::ReportCatalogBrightness, ReportIndent::One);
    report.Value(AdjustmentText(report, current.brightness, text::ReportDarker, text::ReportLighter),
                 current.brightness != initial.brightness);
    report.Name(text::ReportCatalogContrast, ReportIndent::One);
    report.Value(AdjustmentText(report, current.contrast, text::ReportLessContrast, text::ReportMoreContrast),
                 current.contrast != initial.contrast);
}

void WriteCatalogFlags(ReportBuilder& report) {
    const ColorSettings& current = report.current().color;
    const ColorSettings& initial = report.defaults().color;
    // The lambda keeps label, text and comparison together, so the three lines cannot drift apart
    // in form.
    const auto line = [&report](StringId label, uint8_t now, uint8_t before) {
        report.Name(label, ReportIndent::One);
        report.Value(now != 0 ? text::ReportCatalogAdjusted : text::ReportCatalogNotAdjusted, now != before);
    };
    // These are the switches that CatalogAdjustment tests, in the same order: the first line that
    // reads as adjusted names the object whose values WriteCatalogLayout shows.
    line(text::ReportCatalogImages, current.adjustImages, initial.adjustImages);
    line(text::ReportCatalogGraphics, current.adjustGraphics, initial.adjustGraphics);
    line(text::ReportCatalogText, current.adjustText, initial.adjustText);
}

}  // namespace velmo
