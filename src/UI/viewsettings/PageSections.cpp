// The sections of the page setup and finishing pages.

#include "UI/viewsettings/ReportRows.h"
#include "UI/viewsettings/ReportSections.h"

namespace velmo {

void WriteFinishingSection(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): the lines of the finishing page.
}

}  // namespace velmo
