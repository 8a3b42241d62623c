// Writers whose lines are not written yet. Each one that gets its own file leaves this one.

#include "UI/viewsettings/ReportSections.h"

namespace velmo {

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

}  // namespace velmo
