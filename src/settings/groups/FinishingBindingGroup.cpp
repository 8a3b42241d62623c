#include "settings/groups/GroupBuilders.h"
#include "settings/items/FinishingSummaryItems.h"

namespace velmo {

void BuildFinishingBindingGroup(CmSvGroup& group) {
    // TODO(BuildFinishingBindingGroup): the binding paper, size, cover and trimming items, and the buttons.
    group.Add(PCSvTXT_SelectType);
}

}  // namespace velmo
