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

bool MailBoxSettingsProc::OnCommand(const Command& command) {
    const bool changed = CmSvProc::OnCommand(command);
    if (command.control != control::Ok) return changed;
    StoreMailboxSelection();
    return false;
}

// A box that the stored settings name but that the list does not show is dropped here.
void MailBoxSettingsProc::StoreMailboxSelection() const {
    const HWND list = item(control::Mailboxes);
    if (list == nullptr) return;
    JobStorageSettings& storage = settings().pdl.storage;
    storage.mailboxCount = ReadSelectedMailboxes(list, storage.mailboxes);
}

void MailBoxSettingsProc::DisableLockedControls() {
    // A caller that names the mailboxes among the functions it withholds greys exactly the locked controls.
    DisableLockedControlsNamedBy(UiFunctionId::MailBox, ControlScope::Listed);
    for (const ControlId button : {control::Ok, control::Cancel, control::Help}) Enable(button, true);
    // A customization has no device to ask for names.
    if (context().printer().isPseudo()) Enable(control::MailboxRefresh, false);
}

}  // namespace velmo
