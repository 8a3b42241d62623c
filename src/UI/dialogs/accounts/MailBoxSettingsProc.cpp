#include "UI/dialogs/accounts/MailBoxSettingsProc.h"

#include "device/MailboxSet.h"
#include "ids/MailBox.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"

namespace velmo {

void AllowSeveralMailboxes(HWND list, bool several) {
    const LONG_PTR style = GetWindowLongPtrW(list, GWL_STYLE);
    SetWindowLongPtrW(list, GWL_STYLE, several ? style & ~LONG_PTR{LVS_SINGLESEL} : style | LVS_SINGLESEL);
}

void MailBoxSettingsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    AllowSeveralMailboxes(item(control::Mailboxes), context().has(FeatureId::MultipleBoxes));
    if (context().has(FeatureId::MultipleBoxes)) SelectStoredBoxes();
}

/// Rows are found by their mailbox's number, which need not be their place in the list.
void MailBoxSettingsProc::SelectStoredBoxes() const {
    const HWND list = item(control::Mailboxes);
    const MailboxSet& stored = settings().pdl.storage.mailboxes;
    int previous = -1;
    for (auto number = FindNextMailboxBit(stored, 0); number; number = FindNextMailboxBit(stored, *number + 1)) {
        LVFINDINFOW find{.flags = LVFI_PARAM, .lParam = static_cast<LPARAM>(*number)};
        const int row = ListView_FindItem(list, previous, &find);
        if (row < 0) continue;
        ListView_SetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
        previous = row;
    }
}

/// The row of a mailbox is its number.
void MailBoxSettingsProc::StoreMailboxSelection() const {
    JobStorageSettings& storage = settings().pdl.storage;
    const HWND list = item(control::Mailboxes);
    storage.mailboxes = {};
    storage.mailboxCount = static_cast<uint8_t>(ListView_GetSelectedCount(list));
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0;
         row = ListView_GetNextItem(list, row, LVNI_SELECTED)) {
        AssignMailboxBit(storage.mailboxes, static_cast<size_t>(row), true);
    }
}

bool MailBoxSettingsProc::OnCommand(const Command& command) {
    const bool changed = CmSvProc::OnCommand(command);
    if (command.control != control::Ok) return changed;
    StoreMailboxSelection();
    return false;
}

void MailBoxSettingsProc::DisableLockedControls() {
    CmSvProc::DisableLockedControls();
    for (const ControlId button : {control::Ok, control::Cancel, control::Help}) Enable(button, true);
    // A customization has no device to ask for names.
    if (context().printer().isPseudo()) Enable(control::MailboxRefresh, false);
}

}  // namespace velmo
