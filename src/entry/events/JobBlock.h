#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Flags.h"
#include "core/record/PdlPrivateBlock.h"

namespace velmo {

/// What the rendering side asks the user at the start of a job.
enum class PrintTimeStep : uint32_t {
    SecuredPrint = 0x1,
    Account = 0x2,  // a department ID, or a user's login
    Mailbox = 0x4,
    HoldQueue = 0x8,
    ConfirmUserName = 0x10,
};

/// The answer to one step: exactly one of the two is 1.
struct StepResult {
    uint32_t accepted;
    uint32_t cancelled;
};

/// The job's print-time questions and answers, which the rendering side prepares and reads back. Texts are UTF-16 and
/// terminated within their field; bytes that no field names belong to the rendering side and pass through unchanged.
/// "+N" is a field's byte offset.
struct JobBlock {
    Flags<PrintTimeStep> steps;
    wchar_t userName[129];      // +4: of secured print and of the confirmation
    wchar_t documentName[256];  // +262
    wchar_t pin[33];            // +774
    StepResult securedPrint;    // +840: also of the confirmation of the user name
    uint8_t securedPrintMode;   // +848
    uint8_t reserved849[15];
    wchar_t departmentId[256];   // +864
    wchar_t departmentPin[130];  // +1376
    uint8_t reserved1636[836];
    StepResult account;            // +2472
    uint32_t accountDeviceChecks;  // +2480: 0 when the device leaves the account unchecked
    uint8_t departmentMode;        // +2484
    int8_t departmentCheck;        // +2485
    uint8_t reserved2486[18];
    wchar_t loginUserName[129];  // +2504
    /// The rendering side reads 33 characters here, and the hold queue follows.
    wchar_t loginPassword[33];  // +2762
    uint16_t holdQueueFlags;    // +2828
    wchar_t holdQueueName[25];  // +2830
    StepResult holdQueue;       // +2880
    uint8_t reserved2888[42];
    wchar_t mailboxDocumentName[34];  // +2930
    uint8_t reserved2998[2];
    uint32_t mailboxUsesFileName;  // +3000: the low byte counts
    uint8_t mailboxSingle;         // +3004
    MailboxSet mailboxes;          // +3005
    uint8_t mailboxCount;          // +3018
    uint8_t reserved3019;
    uint32_t mailboxReserved;       // +3020: the low byte counts
    uint32_t mailboxRegistersForm;  // +3024: the low byte counts
    StepResult mailbox;             // +3028
    uint8_t reserved3036[16];
};
static_assert(offsetof(JobBlock, pin) == 774 && offsetof(JobBlock, securedPrintMode) == 848);
static_assert(offsetof(JobBlock, departmentId) == 864 && offsetof(JobBlock, departmentPin) == 1376);
static_assert(offsetof(JobBlock, account) == 2472 && offsetof(JobBlock, departmentCheck) == 2485);
static_assert(offsetof(JobBlock, loginUserName) == 2504 && offsetof(JobBlock, loginPassword) == 2762);
static_assert(offsetof(JobBlock, holdQueueFlags) == 2828 && offsetof(JobBlock, holdQueue) == 2880);
static_assert(offsetof(JobBlock, mailboxDocumentName) == 2930 && offsetof(JobBlock, mailboxUsesFileName) == 3000);
static_assert(offsetof(JobBlock, mailboxes) == 3005 && offsetof(JobBlock, mailboxCount) == 3018);
static_assert(offsetof(JobBlock, mailboxRegistersForm) == 3024 && offsetof(JobBlock, mailbox) == 3028);
static_assert(sizeof(JobBlock) == 3052);

/// The rendering side's escapes of the print-time exchange.
enum class PrintTimeEscape : int {
    ReadJobBlock = 0x3000,
    AfterSecuredPrint = 0x3001,
    AfterAccount = 0x3002,
    AfterMailbox = 0x3003,
    AfterHoldQueue = 0x3004,
    AfterUserNameConfirmation = 0x300B,
};

}  // namespace velmo
