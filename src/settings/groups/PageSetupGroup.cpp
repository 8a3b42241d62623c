#include "settings/groups/GroupBuilders.h"
#include "settings/items/PageLayoutItems.h"

namespace velmo {

void BuildPageSetupGroup(CmSvGroup& group) {
    // TODO(BuildPageSetupGroup): the sizes, layout, scaling, copies, stamp and the other buttons.
    group.Add(CmSvRB_Orientation, CmSvCK_PaperCenter, CmSvPB_PageDefault);
}

}  // namespace velmo
