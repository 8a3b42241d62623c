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

constexpr ReportRow kSourceOption15{
    .label = text::ReportSourceOption15,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::SourceOption15),
    .names = kReportOnOff,
};

constexpr ReportRow kSourceOption16{
    .when =
        [](const ReportBuilder& report) {
            return !MatchesResourceString(report.context().core(), text::AlphanumericIdLocale);
        },
    .label = text::ReportSourceOption16,
    .field = REPORT_FLAG(pdl.paper.flags, PaperFlag::SourceOption16),
    .names = kReportOnOff,
};

}  // namespace

void WriteManualTwoSided(ReportBuilder& report) {
    WriteRow(report, kManualTwoSided);
}

void WriteFeedStandardPaperVertically(ReportBuilder& report) {
    WriteRow(report, kFeedStandardPaperVertically);
}

void WriteSourceFlagBit15(ReportBuilder& report) {
    WriteRow(report, kSourceOption15);
}

void WriteSourceFlagBit16(ReportBuilder& report) {
    WriteRow(report, kSourceOption16);
}

}  // namespace velmo
