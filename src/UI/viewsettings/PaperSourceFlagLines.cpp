// Switches of the paper source page.

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "context/DriverContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/ResourceLocale.h"
#include "ids/Locales.h"
#include "ids/ReportLayout.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

// The row applies while all pages take the same paper. Whether the device has manual duplex at all
// is a separate question, which WritePaperSourceSection asks before the call.
constexpr ReportRow kManualTwoSided{
    .when = [](const ReportBuilder& report) { return report.current().source.selection == PaperSelection::AllPages; },
    .label = text::ReportManualTwoSided,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::ManualTwoSided),
    .names = kReportOnOff,
};

// The row has no condition: WriteSourceOptionGroup checks the device's feature before it calls the
// writer.
constexpr ReportRow kFeedStandardPaperVertically{
    .label = text::ReportFeedStandardPaperVertically,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::FeedStandardPaperVertically),
    .names = kReportOnOff,
};

/// A paper source option on or off.
template <PaperFlag kFlag>
constexpr ReportRow SourceOptionRow(StringId label) {
    // The flag is a template argument, so REPORT_FLAG sees a compile-time constant. The row is
    // returned by value; in the calls below the temporary lives until WriteRow returns.
    return {.label = label, .field = REPORT_FLAG(pdl.paper.flags, kFlag), .names = kReportOnOff};
}

}  // namespace

void WriteManualTwoSided(ReportBuilder& report) {
    WriteRow(report, kManualTwoSided);
}

void WriteFeedStandardPaperVertically(ReportBuilder& report) {
    WriteRow(report, kFeedStandardPaperVertically);
}

void WriteSourceFlagBit7(ReportBuilder& report) {
    WriteRow(report, SourceOptionRow<PaperFlag::SourceOption7>(text::ReportSourceOption7));
}

void WriteSourceFlagBit11(ReportBuilder& report) {
    WriteRow(report, SourceOptionRow<PaperFlag::SourceOption11>(text::ReportSourceOption11));
}

void WriteSourceFlagBit13(ReportBuilder& report) {
    WriteRow(report, SourceOptionRow<PaperFlag::SourceOption13>(text::ReportSourceOption13));
}

void WriteSourceFlagBit14(ReportBuilder& report) {
    WriteRow(report, SourceOptionRow<PaperFlag::SourceOption14>(text::ReportSourceOption14));
}

void WriteSourceFlagBit15(ReportBuilder& report) {
    WriteRow(report, SourceOptionRow<PaperFlag::SourceOption15>(text::ReportSourceOption15));
}

// The only option writer with a check of its own: under a matching locale it returns before
// anything is written, label included. The writers of the other bits leave such conditions to
// their callers.
void WriteSourceFlagBit16(ReportBuilder& report) {
    // Not where department ids may hold letters.
    if (MatchesResourceString(report.context().core(), text::AlphanumericIdLocale)) return;
    WriteRow(report, SourceOptionRow<PaperFlag::SourceOption16>(text::ReportSourceOption16));
}

}  // namespace velmo
