#pragma once

// The mailboxes of the device that a stored job goes to, the name it is stored under, and how the list of mailboxes
// is shown, here and in the dialog that asks at print time.

#include <cstddef>

#include "base/Windows.h"
#include "core/record/PdlPrivateBlock.h"
#include "settings/framework/ItemDescriptor.h"

namespace velmo {

struct FeatureBlock;

/// As many mailboxes as the data file gives the device, and no more than a set can hold.
size_t GetMailboxCount(const FeatureBlock& data);

/// Lets the list take more than one row where the device stores a job in several mailboxes.
void AllowSeveralMailboxes(HWND list, bool several);

/// Gives an empty report list its columns and a row for each mailbox, whose item data is the mailbox's number, with
/// the names and proof-print marks that the device gave or that were stored.
void FillMailboxList(const DriverContext& context, HWND list);

/// Makes `set` exactly the mailboxes of the list's selected rows, a row's place being its mailbox's number, and
/// answers how many they are.
uint8_t ReadSelectedMailboxes(HWND list, MailboxSet& set);

/// Words the note beside the list as the device names its boxes, and brings the dialog before every window that is
/// not topmost, as both mailbox dialogs do when they open.
void PrepareMailboxDialog(const DriverContext& context, HWND dialog);

extern const ItemDescriptor PDLSvTXT_DocumentName;
extern const ItemDescriptor PDLSvRB_SendOut;
extern const ItemDescriptor PDLSvPB_MailBoxOK;
extern const ItemDescriptor PDLSvPB_MailBoxCancel;
extern const ItemDescriptor PDLSvLV_SelectMailBox;
extern const ItemDescriptor PDLSvRB_DataName;
extern const ItemDescriptor PCSvPB_MailBoxRefresh;

}  // namespace velmo
