// Switches of the paper source page.

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"
#include "core/record/WorkingSettingsRecord.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

constexpr ReportRow kManualTwoSided{
    .when = [](const ReportBuilder& report) { return report.current().source.selection == PaperSelection::AllPages; },
    .label = text::ReportManualTwoSided,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::ManualTwoSided),
    .names = kReportOnOff,
};

constexpr ReportRow kFeedStandardPaperVertically{
    .label = text::ReportFeedStandardPaperVertically,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::FeedStandardPaperVertically),
    .names = kReportOnOff,
};

}  // namespace

void WriteManualTwoSided(ReportBuilder& report) {
    WriteRow(report, kManualTwoSided);
}

void WriteFeedStandardPaperVertically(ReportBuilder& report) {
    WriteRow(report, kFeedStandardPaperVertically);
}

}  // namespace velmo
