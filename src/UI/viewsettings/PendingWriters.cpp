// Writers whose lines are not written yet. Each one that gets its own file leaves this one.

#include "UI/viewsettings/ReportSections.h"

namespace velmo {

void WriteColorMatching(ReportBuilder& /*report*/) {
    // TODO(ViewSettings): the colour matching block.
}

}  // namespace velmo
