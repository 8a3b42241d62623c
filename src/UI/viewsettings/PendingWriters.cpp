// Writers whose lines are not written yet. Each one that gets its own file leaves this one.

#include "UI/viewsettings/ReportSections.h"

namespace velmo {

void WriteAdvancedSettingsList(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): the advanced options of the finishing page.
}

void WritePaperSourceSettings(ReportBuilder& /*report*/) {
    // TODO(CmViewSettingsBold): the paper source lines of the settings core.
}

void WriteCatalogLayout(ReportBuilder& /*report*/) {
    // TODO(CmViewSettingsBold): the catalogue's colour adjustments.
}

void WriteCatalogFlags(ReportBuilder& /*report*/) {
    // TODO(CmViewSettingsBold): the catalogue's switches.
}

void WriteColorMatching(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): the colour matching block.
}

void WriteTonerSave(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): toner save.
}

void WriteGradationPriority(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): line control.
}

void WriteItem231Mode(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): grey printed with black toner.
}

void WriteOption15966(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): the first option of the device's quality.
}

void WriteOption15967(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): the second option of the device's quality.
}

void WriteOption15972(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): the third option of the device's quality.
}

void WriteDensityAdjustment(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): the density adjustment.
}

void WritePaperSelection(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): how paper is chosen for the pages of the job.
}

void WriteInsertedSheets(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): covers, inserted sheets, tab paper and interleaves.
}

void WritePaperType(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): the paper type of each group of pages.
}

}  // namespace velmo
