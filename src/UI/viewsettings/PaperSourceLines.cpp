// The paper source section of the settings report, and the paper-source options that other sections share.

#include <algorithm>

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "context/DriverContext.h"
#include "context/Units.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/media/PaperTypes.h"
#include "devinfo/MediaCatalog.h"
#include "ids/CommonChoices.h"
#include "ids/Finishing.h"
#include "ids/PaperDialogs.h"
#include "ids/ReportDevice.h"
#include "ids/ReportLayout.h"

namespace velmo {
namespace {

// Neither this row nor the next has a condition; the section's writers check the matching feature
// before they write them.
constexpr ReportRow kFeedCustomPaperVertically{
    .label = text::ReportFeedCustomVertically,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::FeedCustomPaperVertically),
    .names = kReportOnOff,
};

constexpr ReportRow kRestrictedInputTray{
    .label = text::ReportRestrictedInputTray,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::RestrictedInputTray),
    .names = kReportOnOff,
};

bool HasFlag(const WorkingSettingsRecord& record, PaperFlag flag) {
    return record.pdl.paper.flags.has(flag);
}

// The shift is shown in the current unit, but the mark compares the stored tenths of a millimetre,
// so a changed unit alone leaves this line plain. Bit 0 of tabCreateInInches gives the unit.
void WriteTabShift(ReportBuilder& report, ReportIndent indent) {
    const PdlPaperSettings& current = report.current().pdl.paper;
    const PdlPaperSettings& initial = report.defaults().pdl.paper;
    report.Name(text::ReportTabShift, indent);
    report.Value(TabShiftText(report, current.tabCreateShift, (current.tabCreateInInches & 1) != 0),
                 current.tabCreateShift != initial.tabCreateShift);
}

bool IsTabPaperJob(const ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    // The job's medium counts only if it covers all pages and is chosen by type, either because
    // the device offers that choice or because the record's flag says so.
    const bool chosen = current.source.selection == PaperSelection::AllPages &&
                        (report.has(FeatureId::SelectPaperType) || HasFlag(current, PaperFlag::ByPaperType));
    // A hidden button, or a context without a printer, ends the test before a medium is looked up.
    if (!chosen || !report.IsShown(SettingId::IndexPaperButton) || !report.context().printer()) return false;
    // Where the device keeps a media library, it knows which of its media are tab paper.
    if (report.has(FeatureId::MfpMediaLibrary))
        return MediaCatalog(report.context()).IsTabMedia(current.pdl.paper.jobMedia);
    return IsTabMedia(current.pdl.paper.jobMedia);
}

}  // namespace

std::wstring TabShiftText(const ReportBuilder& report, uint32_t tenthsMm, bool inches) {
    // The field is unsigned but read as signed: 0xFFFFFFF6 becomes -10, which is -1.0 mm. In
    // inches, 127 tenths of a millimetre become 50 hundredths.
    const auto length = static_cast<int32_t>(tenthsMm);
    return inches ? report.AdjustmentLength(ConvertMmTenthsToInchHundredths(length), LengthUnit::Inches)
                  : report.AdjustmentLength(length, LengthUnit::Millimetres);
}

void WritePaperSourceValue(ReportBuilder& report, int16_t current, int16_t initial) {
    // A source without a name reads as unknown. The mark compares the numbers and not the names,
    // so two sources that read alike still count as different.
    const std::wstring name = GetReportSourceName(report.context(), static_cast<PaperSource>(current));
    report.Value(name.empty() ? report.Text(text::ReportUnknown) : name, current != initial);
}

void WriteTabPaperShift(ReportBuilder& report) {
    if (!IsTabPaperJob(report)) return;
    const PdlPaperSettings& current = report.current().pdl.paper;
    const PdlPaperSettings& initial = report.defaults().pdl.paper;
    // The flag decides which value matters: set, the tab paper is described by a size; clear, by a
    // shift.
    const bool bySize = current.flags.has(PaperFlag::TabCreateShiftOff);
    const bool bySizeBefore = initial.flags.has(PaperFlag::TabCreateShiftOff);

    if (!report.has(FeatureId::TabPaper)) {
        // Both lines belong below the heading, one level down.
        report.Heading(text::ReportTabPaperHeading, false);
        // This branch gives the unit a line and a mark of its own and leaves the size out.
        const bool inches = (current.tabCreateInInches & 1) != 0;
        report.Name(text::ReportTabShiftUnit, ReportIndent::One);
        report.Value(inches ? text::ReportTabShiftInches : text::ReportTabShiftMillimetres,
                     inches != ((initial.tabCreateInInches & 1) != 0));
        WriteTabShift(report, ReportIndent::One);
        return;
    }

    // A value that is not in force cannot mark the heading. With the shift in force in both
    // records, a different size is ignored; a change from shift to size or back marks it in any
    // case.
    const bool changed = bySize != bySizeBefore || (!bySize && current.tabCreateShift != initial.tabCreateShift) ||
                         (bySize && current.tabCreatePaper != initial.tabCreatePaper);
    report.Heading(text::ReportTabPaper, changed);
    report.Name(text::ReportTabPaperSource, ReportIndent::One);
    report.Value(bySize ? text::ReportTabPaperCreated : text::ReportTabPaperReady, bySize != bySizeBefore);
    if (!bySize) {
        WriteTabShift(report, ReportIndent::One);
        return;
    }
    // Code 1 reads as Letter and every other code as A4, so a third size would need a branch here.
    const auto paperName = [](PaperCode paper) { return paper == PaperCode{1} ? text::MixedLetter : text::SizeNameA4; };
    report.Name(text::ReportTabPaperSize, ReportIndent::One);
    report.Value(paperName(current.tabCreatePaper), current.tabCreatePaper != initial.tabCreatePaper);
}

void WriteSourceSelectionList(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const bool on = HasFlag(current, PaperFlag::CarbonCopy);
    report.Name(text::ReportSourceSelection);
    report.OnOff(on, HasFlag(initial, PaperFlag::CarbonCopy));
    // Switched off, the list is not shown, even if the record still holds sources.
    if (!on) return;

    report.Name(text::ReportSourceSelectionFirst);
    WritePaperSourceValue(report, current.dm.dmDefaultSource, initial.dm.dmDefaultSource);
    const auto& sources = current.pdl.paper.carbonCopySources;
    const auto& initialSources = initial.pdl.paper.carbonCopySources;
    // The lists are compared as a whole, order and empty slots included.
    report.Heading(text::ReportSourceSelectionList, sources != initialSources);
    for (const PaperSource source : sources) {
        if (source == PaperSource{}) continue;
        // Only a source that the default list lacks counts as changed; a new order shows on the heading alone.
        const bool listed = std::ranges::find(initialSources, source) != initialSources.end();
        const auto value = static_cast<int16_t>(source);
        report.Name(text::ReportSourceSelectionEntry, ReportIndent::One);
        // Passing 0 forces the mark: value cannot be 0 here, because empty slots were skipped
        // above.
        WritePaperSourceValue(report, value, listed ? value : int16_t{0});
    }
}

void WriteSourceOptionGroup(ReportBuilder& report) {
    if (report.has(FeatureId::FeedStandardPaperVertically)) WriteFeedStandardPaperVertically(report);
    if (report.has(FeatureId::FeedCustomPaperVertically)) WriteRow(report, kFeedCustomPaperVertically);
}

void WritePaperSourceSection(ReportBuilder& report) {
    if (report.has(FeatureId::GenericCompatible)) return;
    // Devices that choose paper per page take this route and return; the rest of the function
    // serves the others. On both routes the order of the calls is the order of the lines.
    if (report.has(FeatureId::PaperPerPage)) {
        WritePaperSelection(report);
        WriteTabPaperShift(report);
        if (report.has(FeatureId::InsertedSheets)) WriteInsertedSheets(report);
        if (report.has(FeatureId::Covers)) WriteCovers(report);
        if (report.has(FeatureId::ManualDuplex)) WriteManualTwoSided(report);
        if (report.has(FeatureId::CarbonCopy)) WriteSourceSelectionList(report);
        if (report.has(FeatureId::RestrictedInputTray)) WriteRow(report, kRestrictedInputTray);
        return;
    }

    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const bool allPages = current.source.selection == PaperSelection::AllPages;
    const bool byName = report.isEnabled(FlagId::PaperName);
    // The short form in the else branch covers one paper for all pages, and it needs the paper
    // name flag or the Zepl class. Without both, and for other selections,
    // WritePaperSourceSettings writes the lines.
    if (!allPages || (!byName && report.context().productClass() != ProductClass::Zepl)) {
        WritePaperSourceSettings(report);
    } else {
        report.Name(text::ReportPaperSelection);
        // All pages are alike in this branch, so the line is bold exactly when the default had
        // another selection.
        report.Value(text::ReportSamePaperForAllPages, current.source.selection != initial.source.selection);
        report.Name(text::ReportPaperSource);
        WritePaperSourceValue(report, current.dm.dmDefaultSource, initial.dm.dmDefaultSource);
        if (!report.isEnabled(FlagId::MediaLibrary) && byName) {
            const std::wstring_view name = FieldText(current.source.trayName);
            report.Name(text::ReportTrayName);
            const bool bold = name != FieldText(initial.source.trayName);
            // An empty tray name is put into words; the mark still comes from comparing the two
            // names, so a name that was cleared is marked.
            if (name.empty()) {
                report.Value(text::ReportNoTrayName, bold);
            } else {
                report.Value(name, bold);
            }
        }
    }
    if (report.device().shown.has(ShownFlagId::FormToTray)) WritePaperType(report);
    WriteSourceOptionGroup(report);
    if (report.has(FeatureId::ManualDuplex)) WriteManualTwoSided(report);
}

}  // namespace velmo
