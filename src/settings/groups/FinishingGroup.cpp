#include "settings/groups/GroupBuilders.h"
#include "settings/items/FinishingSummaryItems.h"

namespace velmo {

void BuildFinishingGroup(CmSvGroup& group) {
    group.SetLinkedGroups(
        {GroupId::BookletOptions, GroupId::CreaseDetails, GroupId::Gutter, GroupId::Staple, GroupId::MixedPaper});
    // TODO(BuildFinishingGroup): the sides, binding, finishing and output items, and the buttons.
    group.Add(PCSvLV_FinishingSetting);
}

}  // namespace velmo
