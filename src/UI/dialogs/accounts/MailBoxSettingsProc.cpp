#include "UI/dialogs/accounts/MailBoxSettingsProc.h"

#include "ids/MailBox.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"
#include "settings/items/MailBoxItems.h"

namespace velmo {

void MailBoxSettingsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    PrepareMailboxDialog(context(), window());
}

void MailBoxSettingsProc::DisableLockedControls() {
    // A caller that names the mailboxes among the functions it withholds greys exactly the locked controls.
    DisableLockedControlsNamedBy(UiFunctionId::MailBox, ControlScope::Listed);
    for (const ControlId button : {control::Ok, control::Cancel, control::Help}) Enable(button, true);
    // A customization has no device to ask for names.
    if (context().printer().isPseudo()) Enable(control::MailboxRefresh, false);
}

}  // namespace velmo
