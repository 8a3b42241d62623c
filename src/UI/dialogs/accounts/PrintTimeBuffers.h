#pragma once

// What the print-time dialogs and the start of a document hand each other. The root object holds one of each for its
// context; every run of a dialog overwrites its buffer.

#include <cstddef>
#include <cstdint>

#include "core/record/PdlPrivateBlock.h"

namespace velmo {

/// Of the secured-print dialog.
struct SecuredPrintExchange {
    wchar_t documentName[256];
    wchar_t userName[129];
    wchar_t pin[33];
    /// 0: no question while a PIN is known; 2: none while a PIN is known and the user need not confirm; else ask.
    uint16_t mode;
};
static_assert(offsetof(SecuredPrintExchange, userName) == 512 && offsetof(SecuredPrintExchange, mode) == 836);
static_assert(sizeof(SecuredPrintExchange) == 838);

/// Of the hold-queue dialogs.
struct HoldQueueExchange {
    Flags<HoldQueueFlag> flags;
    uint8_t reserved1;
    wchar_t name[25];
};
static_assert(sizeof(HoldQueueExchange) == 52);

/// Of the mailbox dialog at print time.
struct MailboxExchange {
    wchar_t documentName[34];
    /// 1: the file name is used, and the entered name is not.
    uint8_t usesFileName;  // +68
    MailboxSet mailboxes;
    uint8_t selectedCount;  // +82
    uint8_t singleMailbox;  // +83: the one chosen, on a device that takes only one
    /// 1: the job is kept as a registered form rather than sent to the mailboxes.
    uint8_t registersForm;  // +84
    uint8_t reserved85;
};
static_assert(offsetof(MailboxExchange, mailboxes) == 69 && sizeof(MailboxExchange) == 86);

struct PrintTimeExchangeBuffers {
    SecuredPrintExchange securedPrint;
    HoldQueueExchange holdQueue;
    MailboxExchange mailbox;
    /// The user name of the job, which the confirmation of the user name shows and changes.
    wchar_t confirmedUserName[129];
};

}  // namespace velmo
