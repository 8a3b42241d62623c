// What a secured or a stored job needs when no dialog asks for it.

#include <algorithm>

#include "device/ByteLimits.h"
#include "device/MailboxSet.h"
#include "device/TextChecks.h"
#include "device/accounts/UserNames.h"
#include "devinfo/DeviceText.h"
#include "devinfo/PCConfiguration.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/topics/AccountValues.h"
#include "settings/items/MailBoxItems.h"

namespace velmo {
namespace {

/// True also when the operation follows editing and previewing.
bool EndsIn(const WorkingSettingsRecord& settings, JobOperation operation) {
    // While the operation is Folverin, the one that counts is kept in the PDL block's
    // savedOperation. A record with operation Folverin and savedOperation Secured therefore ends
    // in Secured, not in Folverin.
    const bool previews = settings.job.operation == JobOperation::Folverin;
    return (previews ? settings.pdl.job.savedOperation : settings.job.operation) == operation;
}

// --- Secured print

bool ValidateSecuredPrintCredentials(std::wstring_view user, std::wstring_view pin, size_t mostBytes) {
    // The first character decides whether the whole name counts as double-byte text.
    constexpr wchar_t kDoubleByteBits = 0x1100;
    // This limit counts characters and holds besides mostBytes, which counts bytes. A name has to
    // pass both.
    constexpr size_t kMostNameCharacters = 128;

    // A secured job is released at the device by its PIN, so it must have one.
    if (user.empty() || user.size() > kMostNameCharacters || pin.empty() || !IsPinText(pin)) return false;
    // A 20-character name that starts with U+3042 counts as 40 bytes, because 0x3042 & 0x1100 is
    // 0x1000. One that starts with "A" (0x0041) counts as 20, whatever characters follow.
    return user.size() * ((user.front() & kDoubleByteBits) != 0 ? 2 : 1) <= mostBytes;
}

// Tells whether a job could be secured with the default account alone. SetSecuredUser asks this
// only when the caller gives no name and the source is the defaults.
bool HasValidDefaultUser(const SDK& command, size_t mostBytes) {
    const DriverContext& context = command.context;
    const auto user = GetDefaultAccountUserName(context.printer(), context.printerName(), command.device());
    if (!user) return false;
    // The account's own PIN goes first, and the device's default PIN steps in only when the
    // account has none. The view may point into user, so user has to live until the check below is
    // done.
    const std::wstring_view pin =
        user->pin.empty() ? FieldText(command.device().userDefaults.securedPrintPin) : std::wstring_view(user->pin);
    return ValidateSecuredPrintCredentials(user->name, pin, mostBytes);
}

// One body serves both sizes of the caller's name field; only the capacity and the byte limit
// differ. Everything that can make the name or PIN invalid is checked before the record is
// changed.
template <size_t NameCapacity>
SdkResult SetSecuredUser(const SDK& command, const SecuredPrintUserValue<NameCapacity>& value, size_t mostBytes) {
    constexpr uint16_t kFromDefaults = 0;
    constexpr uint16_t kLastSource = 2;

    if (!EndsIn(command.settings(), JobOperation::Secured)) return SdkResult::Disabled;
    if (value.nameGiven > 1) return SdkResult::Unsupported;

    const std::wstring_view user = FieldText(value.userName);
    const std::wstring_view pin = FieldText(value.pin);
    // A given name is checked with its PIN. Without one, source 0 needs a valid default user,
    // while other sources pass here unchecked and meet only the range test further down.
    const bool valid = value.nameGiven == 1
                           ? ValidateSecuredPrintCredentials(user, pin, mostBytes)
                           : value.nameSource != kFromDefaults || HasValidDefaultUser(command, mostBytes);
    if (!valid) return SdkResult::Failed;

    // A valid name and PIN are the job's even when the source that comes with them is refused.
    PdlPrivateBlock& pdl = command.settings().pdl;
    if (value.nameGiven == 1) {
        SetFieldText(pdl.securedPrint.userName, user);
        SetFieldText(pdl.securedPrint.pin, pin);
    }
    // With nameGiven 1 and nameSource 3, the name and PIN are already stored when Unsupported is
    // returned, and userNameSource keeps its former value. With nameGiven 0 nothing has changed.
    if (value.nameSource > kLastSource) return SdkResult::Unsupported;
    pdl.caller.userNameSource = value.nameSource;
    return SdkResult::Ok;
}

using ShortUser = SecuredPrintUserValue<>;
using LongUser = SecuredPrintUserValue<256>;

SdkResult SetShortUser(const SDK& command, const ShortUser& value) {
    return SetSecuredUser(command, value, kShortUserNameBytes);
}

// The short form has a fixed byte limit. Here the limit depends on the device, so the same name
// can be taken on one device and refused on another.
SdkResult SetLongUser(const SDK& command, const LongUser& value) {
    return SetSecuredUser(command, value, GetUserNameMaxBytes(command.device()));
}

// --- Mailboxes

uint32_t GetChosenMailbox(const SDK& command) {
    // Reported when no mailbox bit is set. If several bits are set, the search from 0 yields the
    // lowest: bits 3 and 7 give 3.
    constexpr size_t kNoMailbox = 255;
    return static_cast<uint32_t>(FindNextMailboxBit(command.settings().pdl.storage.mailboxes, 0).value_or(kNoMailbox));
}

uint32_t GetHighestMailbox(const SDK& command) {
    // The number itself is still valid: SetJobMailbox refuses only what lies above it.
    return command.context.driverData().features.highestMailbox;
}

JobMailboxValue GetJobMailbox(const SDK& command) {
    const WorkingSettingsRecord& settings = command.settings();
    JobMailboxValue value{.usesDocumentName = settings.job.flags.has(JobFlag::MailboxUsesDocumentName),
                          .number = GetChosenMailbox(command)};
    // The stored name is handed out only when it is in use. Otherwise the caller gets an empty
    // name, though the record may still hold one.
    if (value.usesDocumentName == 0) CopyText(value.name, FieldText(settings.mailbox.documentName));
    return value;
}

// Shared by setting and resetting, and free of their checks, so callers must have made sure that
// the job ends in Store.
SdkResult StoreJobMailbox(WorkingSettingsRecord& settings, const JobMailboxValue& value) {
    // Comes first so that a number that cannot be selected leaves the count, the flag and the name
    // as they were.
    if (!SelectSingleMailbox(settings.pdl.storage.mailboxes, value.number)) return SdkResult::Disabled;
    settings.pdl.storage.mailboxCount = 1;
    settings.job.flags.Assign(JobFlag::MailboxUsesDocumentName, value.usesDocumentName == 1);
    // The name is stored even when the document's own name is to be used; GetJobMailbox then
    // leaves it out.
    SetFieldText(settings.mailbox.documentName, FieldText(value.name));
    return SdkResult::Ok;
}

SdkResult SetJobMailbox(const SDK& command, const JobMailboxValue& value) {
    // Counted in bytes of the ANSI form, not in characters: 12 characters of two bytes each just
    // fit, a 13th is refused.
    constexpr size_t kMostNameBytes = 24;
    WorkingSettingsRecord& settings = command.settings();
    if (!EndsIn(settings, JobOperation::Store)) return SdkResult::Disabled;
    if (value.usesDocumentName > 1 || GetAnsiLength(FieldText(value.name)) > kMostNameBytes) {
        return SdkResult::Unsupported;
    }
    // While the mailbox is used to register a form, its choice is locked. ResetJobMailbox clears
    // this flag and so opens it again.
    if (settings.job.flags.has(JobFlag::MailboxRegistersForm)) return SdkResult::Disabled;
    if (value.number > GetHighestMailbox(command)) return SdkResult::Unsupported;
    return StoreJobMailbox(settings, value);
}

SdkResult ResetJobMailbox(const SDK& command) {
    if (!EndsIn(command.settings(), JobOperation::Store)) return SdkResult::Disabled;
    // This has to be undone by the reset itself, since SetJobMailbox would refuse a job with the
    // flag set. For the same reason the empty value goes straight to StoreJobMailbox.
    command.settings().job.flags.Clear(JobFlag::MailboxRegistersForm);
    return StoreJobMailbox(command.settings(), {});
}

/// The mailboxes that the device has named, by number.
Answer<std::vector<MailboxNameValue>> ListNamedMailboxes(const SDK& command) {
    const PCConfiguration* configuration = command.context.userData().configuration();
    if (configuration == nullptr) return std::unexpected(SdkResult::Failed);
    const MailBoxInfo& info = configuration->mailBoxInfo();
    std::vector<MailboxNameValue> named;
    // Mailboxes are numbered from 0, as many as the data file's range holds.
    for (uint32_t number = 0; number < GetMailboxCount(command.context.driverData().features); ++number) {
        // Unnamed mailboxes are left out, so a position in the list is not a mailbox number. If
        // only 0 and 3 have names, the list has two entries, with numbers 0 and 3.
        const std::string_view name = FieldText(info.names[number]);
        if (name.empty()) continue;
        MailboxNameValue value{.number = number};
        // Each name comes with a code page of its own, so one conversion for the whole list would
        // garble names stored in another.
        CopyText(value.name, ConvertDeviceText(name, DeviceCharset{info.codePages[number]}));
        named.push_back(value);
    }
    return named;
}

Answer<MailboxNameValue> GetMailboxName(const SDK& command) {
    const auto named = ListNamedMailboxes(command);
    if (!named) return std::unexpected(named.error());
    const uint32_t number = GetChosenMailbox(command);
    const auto found = std::ranges::find(*named, number, &MailboxNameValue::number);
    // A mailbox without a name is no error: the answer carries its number and no text. Only a
    // missing configuration makes the command fail.
    return found == named->end() ? MailboxNameValue{.number = number} : *found;
}

SdkResult MailboxNames(const SDK& command) {
    // Only the two list modes need all the names. The other modes concern the mailbox that the job
    // has chosen and are left to Query.
    if (command.mode != SdkMode::OptionCount && command.mode != SdkMode::OptionList) {
        return Query<GetMailboxName>(command);
    }
    const auto named = ListNamedMailboxes(command);
    return named ? AnswerList(command, *named, SdkResult::Disabled) : named.error();
}

using Fn = SdkFunctionId;

// The secured users have a setter and no getter, so a stored PIN is not read back through these
// rows. MailboxNames stands without a wrapper because it sorts out the modes itself.
constexpr CommandRow kRows[] = {
    {Fn::SecuredPrintUser, Input<ShortUser, SetShortUser>},
    {Fn::SecuredPrintUserLong, Input<LongUser, SetLongUser>},
    {Fn::JobMailbox, Setting<GetJobMailbox, SetJobMailbox, ResetJobMailbox>},
    {Fn::HighestMailbox, Query<GetHighestMailbox>},
    {Fn::MailboxNames, MailboxNames},
};

}  // namespace

// constinit makes the compiler reject an initialiser that would run at start-up, so the rows are
// ready before any dynamic initialisation.
constinit const CommandRows kJobStorageCommands = kRows;

}  // namespace velmo
