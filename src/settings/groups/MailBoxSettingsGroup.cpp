/*
 * Puts the mailbox items, which are defined elsewhere, into the caller's group and keeps no state
 * itself.
 */
#include "settings/groups/GroupBuilders.h"
#include "settings/items/MailBoxItems.h"

namespace velmo {

void BuildMailBoxSettingsGroup(CmSvGroup& group) {
    group.Add(PDLSvTXT_DocumentName, PDLSvRB_SendOut, PDLSvPB_MailBoxOK, PDLSvPB_MailBoxCancel, PDLSvLV_SelectMailBox,
              PDLSvRB_DataName, PCSvPB_MailBoxRefresh);
}

}  // namespace velmo
