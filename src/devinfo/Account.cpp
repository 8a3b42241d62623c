/*
 * Loads and saves the account of a printer's user and asks the device whether it accepts that
 * account. CheckAccountRecord picks the user or the department check by the device's kind of
 * management. Both go through the same gates: an account that the device checks itself is accepted
 * unasked outside a dialog, a missing configuration gives an empty answer, and an unknown USB
 * device gets a message of its own. After that the device is asked, and its status and code are
 * turned into a message. PINs travel as a value with a count of digits, so that leading zeros
 * survive the way from text to record and back.
 */
#include "devinfo/Account.h"

#include "context/DriverContext.h"
#include "device/ResourceLocale.h"
#include "device/TextChecks.h"
#include "devinfo/DeviceInfoCache.h"
#include "devinfo/DeviceQueryStatus.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Accounts.h"
#include "ids/Locales.h"

namespace velmo {
namespace {

// Seven digits, although a PIN's text may have eight characters: "00000012" is a valid 12, while
// "12345678" can be parsed by ParsePin and is then refused by ValidateIdAndPin.
constexpr uint32_t kLargestPin = 9'999'999;
constexpr size_t kLongestPinText = 8;
constexpr size_t kLongestLoginText = 32;

bool ManagesUsers(const DeviceRecord& device) {
    return device.management.has(ManagementMode::User);
}

}  // namespace

MessageId MessageOfFailedCheck(const RetrievalResult& result, AccountKind kind) {
    constexpr int32_t kNoConnectionFirst = -26;
    constexpr int32_t kNoConnectionLast = -21;
    // The status is judged before the device's code: -26 to -21, both ends included, mean that
    // there was no connection. The code counts only when the status is 0.
    if (result.status >= kNoConnectionFirst && result.status <= kNoConnectionLast)
        return MessageId::AccountNoConnection;
    if (result.status == std::to_underlying(DeviceQueryCode::NoMemory)) {
        return kind == AccountKind::User ? MessageId::AccountCheckOutOfMemory : MessageId::AccountOutOfMemory;
    }
    if (result.status != 0) return MessageId::AccountCheckFailed;
    switch (result.deviceCode) {
    case 0xC0528009:
    case 0xC052800A:
    case 0xC052800E:
    case 0xC0310002: return MessageId::AccountRefusedByDevice;
    case 0xC021000F: return MessageId::AccountDeviceNotReady;
    case 0xC052000C: return MessageId::AccountDeviceBusy;
    case 0xC098800E:
    case 0xC031000C: return MessageId::AccountCheckOutOfMemory;
    default: return MessageId::AccountCheckFailed;
    }
}

PCAccountMgr::PCAccountMgr(DriverContext& context) : context_(context) {}

PCAccountMgr::~PCAccountMgr() = default;

/// The root object's cache where there is one, so that every window of the context sees the same record.
DeviceInfoCache& PCAccountMgr::cache() {
    if (DeviceInfoCache* shared = context_.userData().deviceInfo()) return *shared;
    // Made when first needed, and used as long as the context has no cache of its own to share.
    if (!ownCache_) ownCache_ = std::make_unique<DeviceInfoCache>(context_);
    return *ownCache_;
}

AccountRecord PCAccountMgr::LoadAccount() {
    return cache().LoadAccountRecord();
}

bool PCAccountMgr::SaveAccount(const AccountRecord& record) {
    cache().StoreAccountRecord(record);
    return cache().Save();
}

AccountCheck AnswerForUnknownUsbDevice(bool users, bool fromDialog) {
    // The department's texts are the starting point and a user's login replaces them. The answer
    // is not an acceptance, since accepted keeps its default of false.
    StringId text = fromDialog ? text::AccountNotAskedFromDialog : text::DepartmentNotAskedOverUsb;
    if (users) text = fromDialog ? text::UserNotAsked : text::UserNotAskedOverUsb;
    return {.message = MessageId::UnknownUsbDevice, .text = text};
}

AccountCheck PCAccountMgr::CheckAccountRecord(const AccountRecord& record, bool fromDialog) {
    if (ManagesUsers(context_.device())) {
        return CheckUserAccount(FieldText(record.userName), FieldText(record.password), fromDialog);
    }
    // Devices that manage no users at all come here too, not just those that manage departments.
    return CheckDepartmentAccount(FieldText(record.departmentId), record.pin, fromDialog);
}

AccountCheck PCAccountMgr::CheckDepartmentAccount(std::wstring_view id, PinValue pin, bool fromDialog) {
    // The PIN is checked as text so that its digit count is tested along with its value. No PIN
    // becomes an empty text, which passes; an empty ID does not.
    if (!ValidateIdAndPin(id, FormatPin(pin), false)) {
        return {.message = allowsLetters() ? MessageId::AlphanumericDepartmentInputInvalid
                                           : MessageId::DepartmentInputInvalid};
    }
    if (!fromDialog && context_.device().accounts.departmentAuthAtDevice != 0) return {.accepted = true};

    PCConfiguration* configuration = context_.userData().configuration();
    // Without a configuration nobody can be asked: the account is not accepted, and there is no
    // message to show.
    if (configuration == nullptr) return {};
    if (configuration->IsUnknownUsbDevice()) return AnswerForUnknownUsbDevice(false, fromDialog);
    const StringId text = fromDialog ? text::DepartmentNotAskedFromDialog : text::DepartmentNotAskedForJob;

    AccountEntry account{.idText = std::wstring(id), .pin = pin.value};
    RetrievalResult result;
    if (!configuration->QueryDepartmentId(account, result)) {
        // A device that offers no lookup of departments can still verify an account, so that one
        // code leads on to the number in the ID itself. Other failures end the check here.
        if (result.deviceCode != kDepartmentLookupUnsupported) {
            return {.message = MessageOfFailedCheck(result, AccountKind::Department), .text = text};
        }
        const auto number = PCConfiguration::ParseAccountId(id, false);
        if (!number) return {.message = MessageId::AccountIdNotNumeric, .text = text};
        account.departmentId = *number;
    }
    const bool accepted = configuration->VerifyAccountWithDevice(account, result);
    if (!fromDialog)
        return accepted ? AccountCheck{.accepted = true} : AccountCheck{.message = MessageId::DepartmentRefused};
    // A negative status means that the question failed, which a dialog reports apart from a
    // refusal. A print job, answered above, gets the refusal in both cases.
    if (!accepted && result.status < 0) return {.message = MessageId::DeviceQueryFailed};
    return {.accepted = accepted, .message = accepted ? MessageId::DepartmentVerified : MessageId::DepartmentRefused};
}

AccountCheck PCAccountMgr::CheckUserAccount(std::wstring_view userName, std::wstring_view password, bool fromDialog) {
    const DeviceRecord& device = context_.device();
    // Kind of management is tested again because this method can also be called directly, without
    // CheckAccountRecord.
    if (ManagesUsers(device) && device.accounts.userAuthAtDevice != 0 && !fromDialog) return {.accepted = true};

    PCConfiguration* configuration = context_.userData().configuration();
    if (configuration == nullptr) return {};
    if (configuration->IsUnknownUsbDevice()) return AnswerForUnknownUsbDevice(true, fromDialog);

    // The device's fields hold 32 characters and their terminator.
    const AccountEntry account{.userName = std::wstring(userName.substr(0, kLongestLoginText)),
                               .password = std::wstring(password.substr(0, kLongestLoginText))};
    // One question gives both what kept the device from answering and its verdict.
    RetrievalResult result;
    const bool accepted = configuration->VerifyAccountWithDevice(account, result);
    // Read as a signed number, a code with its top bit set is a failure: 0xC0528009 is negative.
    const bool deviceFailed = static_cast<int32_t>(result.deviceCode) < 0;
    // The code of a lookup that the device does not offer leaves the verdict to the device's answer.
    const bool unanswered =
        result.status != 0 || (result.deviceCode != 0 && result.deviceCode != kDepartmentLookupUnsupported);
    // A question that the device accepted still counts as answered with a positive status and a
    // code of 0. With a status of -22 it does not, and the message is AccountNoConnection.
    if ((!accepted || result.status < 0 || deviceFailed) && unanswered) {
        return {.message = MessageOfFailedCheck(result, AccountKind::User), .text = text::UserNotAsked};
    }
    if (fromDialog && (result.status < 0 || deviceFailed)) return {.message = MessageId::DeviceQueryFailed};
    if (accepted) return {.accepted = true, .message = fromDialog ? MessageId::UserVerified : MessageId::None};
    return {.message = MessageId::UserRefused, .text = text::UserLoginRefused};
}

bool PCAccountMgr::allowsLetters() const {
    return MatchesResourceString(context_.core(), text::AlphanumericIdLocale);
}

bool PCAccountMgr::ValidateIdAndPin(std::wstring_view id, std::wstring_view pin, bool allowEmptyId) const {
    if (id.empty() && !allowEmptyId) return false;
    const bool letters = allowsLetters();
    const auto number = PCConfiguration::ParseAccountId(id, letters);
    // Where only digits count, an ID such as "0000" has the number 0 and is refused. Where letters
    // are allowed, the number is not held against it.
    if (!number || (!letters && !id.empty() && *number == 0)) return false;
    if (pin.empty()) return true;
    const auto value = ParsePin(pin);
    // Text that is no number comes back from ParsePin as 0xFFFFFFFF, above the largest PIN, and so
    // fails here. A PIN of zeros fails at the lower end.
    return value && IsPinText(pin) && value->value >= 1 && value->value <= kLargestPin;
}

std::wstring PCAccountMgr::FormatPin(PinValue pin) {
    if (pin.digits == 0) return {};
    std::wstring text = Format(L"%d", static_cast<int>(pin.value));
    // Puts back the zeros that the number has lost: 12 with four digits becomes "0012". A number
    // longer than its digit count is left whole.
    if (text.size() < pin.digits) text.insert(0, pin.digits - text.size(), L'0');
    return text;
}

std::optional<PinValue> PCAccountMgr::ParsePin(std::wstring_view text) {
    if (text.size() > kLongestPinText) return std::nullopt;
    const uint32_t value = PCConfiguration::ParseAccountId(text, false).value_or(0xFFFF'FFFF);
    // The length of the text is kept beside the value, so "0012" becomes 12 with four digits and
    // FormatPin can restore it. An empty text has no digits, which stands for no PIN.
    return PinValue{.digits = static_cast<uint8_t>(text.size()), .value = value};
}

}  // namespace velmo
