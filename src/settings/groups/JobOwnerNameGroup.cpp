#include "settings/groups/GroupBuilders.h"
#include "settings/items/device/DeviceJobItems.h"

namespace velmo {

/// The job owner dialog's own code keeps the other owner settings; these two are items, so that rules may reach them.
void BuildJobOwnerNameGroup(CmSvGroup& group) {
    group.Add(PDLSvCK_FixedUsername, PCSvCB_LogonNameType);
}

}  // namespace velmo
