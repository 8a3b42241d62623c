#include "devinfo/Account.h"

#include "context/DriverContext.h"
#include "device/ResourceLocale.h"
#include "device/TextChecks.h"
#include "devinfo/DeviceInfoCache.h"
#include "ids/Accounts.h"
#include "ids/Locales.h"

namespace velmo {
namespace {

constexpr uint32_t kLargestPin = 9'999'999;
constexpr size_t kLongestPinText = 8;

bool ManagesUsers(const DeviceRecord& device) {
    return device.management.has(ManagementMode::User);
}

}  // namespace

PCAccountMgr::PCAccountMgr(DriverContext& context) : context_(context) {}

PCAccountMgr::~PCAccountMgr() = default;

/// The root object's cache where there is one, so that every window of the context sees the same record.
DeviceInfoCache& PCAccountMgr::cache() {
    if (DeviceInfoCache* shared = context_.userData().deviceInfo()) return *shared;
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

AccountCheck PCAccountMgr::CheckAccountRecord(const AccountRecord& record, bool fromDialog) {
    if (ManagesUsers(context_.device())) {
        return CheckUserAccount(FieldText(record.userName), FieldText(record.password), fromDialog);
    }
    return CheckDepartmentAccount(FieldText(record.departmentId), record.pin, fromDialog);
}

AccountCheck PCAccountMgr::CheckDepartmentAccount(std::wstring_view id, PinValue pin, bool fromDialog) {
    if (!ValidateIdAndPin(id, FormatPin(pin), false)) {
        const bool alphanumeric = idForm() == AccountIdForm::Alphanumeric;
        return {.message =
                    alphanumeric ? MessageId::AlphanumericDepartmentInputInvalid : MessageId::DepartmentInputInvalid};
    }
    if (!fromDialog && context_.device().accounts.departmentAuthAtDevice != 0) return {.accepted = true};

    // TODO(PCConfiguration): look the department up through the device-information module or over bidi, then
    // VerifyAccountWithDevice, and give each status and error its message. Until then no device can be asked.
    return {.message = MessageId::AccountCheckFailed,
            .text = fromDialog ? text::DepartmentNotAskedFromDialog : text::DepartmentNotAskedForJob};
}

AccountCheck PCAccountMgr::CheckUserAccount(std::wstring_view /*userName*/, std::wstring_view /*password*/,
                                            bool fromDialog) {
    const DeviceRecord& device = context_.device();
    if (ManagesUsers(device) && device.accounts.userAuthAtDevice != 0 && !fromDialog) return {.accepted = true};

    // TODO(PCConfiguration): IsUnknownUsbDevice, then VerifyAccountWithDevice with the first 32 characters of the
    // name and the password, and its status and error as a message. Until then no device can be asked.
    return {.message = MessageId::AccountCheckFailed, .text = text::UserNotAsked};
}

AccountIdForm PCAccountMgr::idForm() const {
    return MatchesResourceString(context_.core(), text::AlphanumericIdLocale) ? AccountIdForm::Alphanumeric
                                                                              : AccountIdForm::Digits;
}

bool PCAccountMgr::ValidateIdAndPin(std::wstring_view id, std::wstring_view pin, bool allowEmptyId) const {
    if (id.empty() && !allowEmptyId) return false;
    const AccountIdForm form = idForm();
    const auto number = ParseAccountId(id, form);
    if (!number || (form == AccountIdForm::Digits && !id.empty() && *number == 0)) return false;
    if (pin.empty()) return true;
    const auto value = ParsePin(pin);
    return value && IsAllDigits(pin) && value->value >= 1 && value->value <= kLargestPin && pin.size() <= 7;
}

std::wstring PCAccountMgr::FormatPin(PinValue pin) {
    if (pin.digits == 0) return {};
    std::wstring text = Format(L"%d", static_cast<int>(pin.value));
    if (text.size() < pin.digits) text.insert(0, pin.digits - text.size(), L'0');
    return text;
}

std::optional<PinValue> PCAccountMgr::ParsePin(std::wstring_view text) {
    if (text.size() > kLongestPinText) return std::nullopt;
    const uint32_t value = ParseAccountId(text, AccountIdForm::Digits).value_or(0xFFFF'FFFF);
    return PinValue{.digits = static_cast<uint8_t>(text.size()), .value = value};
}

}  // namespace velmo
