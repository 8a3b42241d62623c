/*
 * Runs the print-time questions of one document start over a single block of data that the
 * rendering side supplies through ExtEscape. The block is read once and copied into an object that
 * lives for one call. Each step then hands fields of that copy to a dialog, records the outcome in
 * it and sends the whole block back under an escape code of its own. Later steps therefore send
 * the earlier answers along too. A refusal travels through the print-time mode of the device
 * context, not through the return value, which is filled only when a step could not begin.
 */
#include "entry/events/PrintTimeExchange.h"

#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "UI/dialogs/accounts/PrintTimeRunners.h"
#include "context/DriverContext.h"
#include "entry/events/JobBlock.h"

namespace velmo {
namespace {

// One less than the 34 characters of the block's field, which leaves room for the terminator; the
// limit of 255 below fits the 256 of documentName in the same way.
constexpr size_t kLongestMailboxName = 33;
constexpr size_t kLongestApplicationName = 255;

bool IsEscapeSupported(HDC dc, PrintTimeEscape escape) {
    const int code = std::to_underlying(escape);
    // QUERYESCSUPPORT takes the number of the escape in question as its input data, and a positive
    // answer means that it is supported.
    return ExtEscape(dc, QUERYESCSUPPORT, sizeof(code), reinterpret_cast<const char*>(&code), 0, nullptr) > 0;
}

std::optional<JobBlock> ReadJobBlock(HDC dc) {
    // Zeroed first, so bytes that the escape leaves unfilled read as 0, which means no step and no
    // result.
    JobBlock block{};
    if (!IsEscapeSupported(dc, PrintTimeEscape::ReadJobBlock)) return std::nullopt;
    if (ExtEscape(dc, std::to_underlying(PrintTimeEscape::ReadJobBlock), 0, nullptr, sizeof(block),
                  reinterpret_cast<char*>(&block)) <= 0) {
        return std::nullopt;
    }
    return block;
}

/// The rendering side's answer does not change what the user chose.
void WriteJobBlock(HDC dc, PrintTimeEscape escape, const JobBlock& block) {
    ExtEscape(dc, std::to_underlying(escape), sizeof(block), reinterpret_cast<const char*>(&block), 0, nullptr);
}

StepResult ResultOf(bool accepted) {
    return accepted ? StepResult{1, 0} : StepResult{0, 1};
}

/// One STARTDOC: the block, and what has become of the job so far.
class Exchange {
public:
    // The block is copied, while the context and the event are held by reference and must outlive
    // the object. The secured print cancellation is saved here because later steps overwrite that
    // field.
    Exchange(DriverContext& context, const DocumentEvent& event, const JobBlock& block)
        : context_(context), event_(event), block_(block), cancelledBeforeMailbox_(block.securedPrint.cancelled) {}

    std::optional<int> Run() {
        const Flags<PrintTimeStep> steps = block_.steps;
        if (steps.has(PrintTimeStep::HoldQueue)) AskHoldQueue();
        // This looks at the block as it was read, not at the hold queue's answer: the mailbox
        // question still follows a refused hold queue, and cancelled_ is tested only after both.
        if (steps.has(PrintTimeStep::Mailbox) && cancelledBeforeMailbox_ == 0) {
            if (auto failure = AskMailbox()) return failure;
        }
        if (cancelled_) return std::nullopt;
        if (steps.has(PrintTimeStep::Account)) {
            if (auto failure = AskAccount()) return failure;
            if (cancelled_) return std::nullopt;
        }
        if (steps.has(PrintTimeStep::SecuredPrint)) {
            AskSecuredPrint();
            if (cancelled_) return std::nullopt;
        }
        if (steps.has(PrintTimeStep::ConfirmUserName)) ConfirmUserName();
        return std::nullopt;
    }

private:
    // Only marks the job; the steps after it are skipped by the tests of cancelled_ in Run.
    void Cancel() {
        context_.services().SetPrintTimeMode(event_.dc, kPrintTimeCancelled);
        cancelled_ = true;
    }

    void Write(PrintTimeEscape escape) const { WriteJobBlock(event_.dc, escape, block_); }

    void AskHoldQueue() {
        auto flags = Flags<HoldQueueFlag>::FromWord(static_cast<uint8_t>(block_.holdQueueFlags));
        const bool accepted = RunHoldQueueDialogForJob(context_, flags, block_.holdQueueName) == IDOK;
        // Only the low byte goes to the dialog, and the high byte is kept for the rendering side:
        // 0x1203 in the block and 0x01 from the dialog give 0x1201.
        if (accepted) block_.holdQueueFlags = static_cast<uint16_t>((block_.holdQueueFlags & 0xFF00) | flags.word());
        block_.holdQueue = ResultOf(accepted);
        Write(PrintTimeEscape::AfterHoldQueue);
        if (!accepted) Cancel();
    }

    std::optional<int> AskMailbox() {
        // The dialog works on a copy, so a refusal leaves the block's mailbox choices as they
        // came. The casts keep the low byte of the 32-bit fields: 0x0100 counts as 0.
        MailboxExchange mailbox{
            .usesFileName = static_cast<uint8_t>(block_.mailboxUsesFileName),
            .mailboxes = block_.mailboxes,
            .selectedCount = block_.mailboxCount,
            .singleMailbox = block_.mailboxSingle,
            .registersForm = static_cast<uint8_t>(block_.mailboxRegistersForm),
            .reserved85 = static_cast<uint8_t>(block_.mailboxReserved),
        };
        const std::wstring_view name = FieldText(block_.mailboxDocumentName);
        // Leaves before any dialog: nothing is written back, the job is not marked as cancelled,
        // and -1 becomes the event's result.
        if (name.size() > kLongestMailboxName || context_.languageModule() == nullptr) return -1;
        SetFieldText(mailbox.documentName, name);

        const bool accepted = RunMailboxDialogForJob(context_, mailbox) == IDOK;
        if (accepted) {
            SetFieldText(block_.mailboxDocumentName, FieldText(mailbox.documentName));
            block_.mailboxUsesFileName = mailbox.usesFileName;
            block_.mailboxes = mailbox.mailboxes;
            block_.mailboxCount = mailbox.selectedCount;
            block_.mailboxSingle = mailbox.singleMailbox;
            block_.mailboxRegistersForm = mailbox.registersForm;
            block_.mailboxReserved = mailbox.reserved85;
        } else {
            Cancel();
        }
        block_.mailbox = ResultOf(accepted);
        Write(PrintTimeEscape::AfterMailbox);
        return std::nullopt;
    }

    std::optional<int> AskAccount() {
        if (context_.languageModule() == nullptr) return -1;
        const bool logsIn = context_.services().deviceRecord().management.has(ManagementMode::User);
        const int result =
            logsIn ? RunUserLoginDialogForJob(context_, block_.loginUserName, block_.loginPassword,
                                              block_.accountDeviceChecks)
                   : RunDepartmentIdDialogForJob(context_, block_.departmentId, block_.departmentPin,
                                                 {.mode = block_.departmentMode,
                                                  .check = block_.departmentCheck,
                                                  .deviceChecks = static_cast<int32_t>(block_.accountDeviceChecks)});
        // Every result but IDOK counts as a refusal, which is written back before the job is
        // cancelled.
        const bool accepted = result == IDOK;
        block_.account = ResultOf(accepted);
        Write(PrintTimeEscape::AfterAccount);
        if (!accepted) Cancel();
        return std::nullopt;
    }

    void AskSecuredPrint() {
        // A name already in the block wins; the application's title only fills an empty one, and
        // then goes back with the block whatever the answer.
        if (FieldText(block_.documentName).empty()) SetFieldText(block_.documentName, ApplicationDocumentName());
        const bool accepted = RunSecuredPrintDialogForJob(context_, block_.documentName, block_.userName, block_.pin,
                                                          block_.securedPrintMode) == IDOK;
        block_.securedPrint = ResultOf(accepted);
        Write(PrintTimeEscape::AfterSecuredPrint);
        if (!accepted) Cancel();
    }

    void ConfirmUserName() {
        if (IsEscapeSupported(event_.dc, PrintTimeEscape::AfterUserNameConfirmation)) {
            const int result = RunUserNameConfirmationForJob(context_, block_.userName);
            // The confirmation shares the result field of secured print. A result of -1 changes
            // nothing and sends nothing.
            if (result == IDOK) block_.securedPrint = ResultOf(true);
            if (result == IDCANCEL) block_.securedPrint = ResultOf(false);
            if (result != -1) Write(PrintTimeEscape::AfterUserNameConfirmation);
        }
        // Outside the test for the escape, so a cancellation that was already in the block cancels
        // the job even when no confirmation was shown.
        if (block_.securedPrint.cancelled == 1) Cancel();
    }

    std::wstring_view ApplicationDocumentName() const {
        // The input points to a pointer to the DOCINFOW, so both levels and the title are tested
        // for null. The returned view refers to the application's own string; a title of 300
        // characters is cut to its first 255.
        const auto* const* document = static_cast<const DOCINFOW* const*>(event_.input);
        if (document == nullptr || *document == nullptr || (*document)->lpszDocName == nullptr) return {};
        const std::wstring_view name = (*document)->lpszDocName;
        return name.substr(0, kLongestApplicationName);
    }

    DriverContext& context_;
    const DocumentEvent& event_;
    JobBlock block_;
    const uint32_t cancelledBeforeMailbox_;
    bool cancelled_ = false;
};

}  // namespace

std::optional<int> RunPrintTimeExchange(DriverContext& context, const DocumentEvent& event) {
    const auto block = ReadJobBlock(event.dc);
    if (!block || block->steps.empty()) return std::nullopt;
    return Exchange(context, event, *block).Run();
}

}  // namespace velmo
