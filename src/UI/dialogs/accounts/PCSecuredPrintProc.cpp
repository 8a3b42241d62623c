#include "UI/dialogs/accounts/PCSecuredPrintProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "device/TextChecks.h"
#include "device/accounts/UserNames.h"
#include "devinfo/DeviceInfoCache.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr size_t kFourDigits = 4;

ByteLimit UserNameLimit(const DeviceRecord& device) {
    return {GetUserNameMaxBytes(device), GetNameEncoding(device)};
}

}  // namespace

/// Devices that take job control commands, but are not told so, take PINs of four digits only.
bool PCSecuredPrintProc::usesFourDigits() const {
    return context().has(FeatureId::NeedsJobControlMode) && !device().enabled.has(FlagId::JobControlMode);
}

void PCSecuredPrintProc::OnInitDialog() {
    CmProc::OnInitDialog();
    if (usesFourDigits()) SetText(control::DefaultPinNote, text::FourDigitPinNote);
    cache_ = context().userData().deviceInfo();
    if (cache_ != nullptr) {
        const SecuredPrintValues values = cache_->LoadSecuredPrintSettings();
        edited_ = values.block;
        dataFound_ = values.dataFound;
    }
    loaded_ = edited_;

    FillUserName();
    SetFieldText(edited_.userName, GetText(control::DefaultUserName));
    LimitEditBytes(item(control::DefaultUserName), UserNameLimit(device()));

    const std::wstring_view pin =
        dataFound_ ? FieldText(edited_.pin) : FieldText(device().userDefaults.securedPrintPin);
    SetText(control::DefaultPin, std::wstring(pin));
    Send(control::DefaultPin, EM_LIMITTEXT, usesFourDigits() ? kFourDigits : kMostPinDigits);
    UpdateOkButton();
}

void PCSecuredPrintProc::FillUserName() const {
    const uint32_t fixedName = device().userDefaults.prohibitNameChange;
    const bool ownName = fixedName == 0 && !FieldText(loaded_.userName).empty();
    const std::wstring name =
        ownName ? std::wstring(FieldText(edited_.userName)) : GetOwnerSettingsUserName(device().userDefaults);
    if (!name.empty()) {
        SetText(control::DefaultUserName, std::wstring(TruncateToByteLength(name, UserNameLimit(device()))));
    }
    Send(control::DefaultUserName, EM_SETREADONLY, fixedName == 1);
}

void PCSecuredPrintProc::UpdateOkButton() const {
    Enable(control::Ok, !GetText(control::DefaultPin).empty());
}

bool PCSecuredPrintProc::ValidateInput() {
    const std::wstring pin = GetText(control::DefaultPin);
    if (usesFourDigits()) {
        if (pin.size() == kFourDigits && IsAllDigits(pin)) return true;
        return RefuseField(control::DefaultPin, MessageId::FourDigitPinInvalid);
    }
    if (IsPinText(pin)) return true;
    return RefuseField(control::DefaultPin, MessageId::PinInvalid);
}

bool PCSecuredPrintProc::OnCommand(const Command& command) {
    if (command.control == control::DefaultPin) UpdateOkButton();
    if (command.control != control::Ok) return CmProc::OnCommand(command);

    if (device().userDefaults.prohibitNameChange == 0) {
        SetFieldText(edited_.userName, GetText(control::DefaultUserName));
    } else {
        std::ranges::copy(loaded_.userName, edited_.userName);
    }
    SetFieldText(edited_.pin, GetText(control::DefaultPin));
    if (cache_ != nullptr) {
        if (!(edited_ == loaded_)) cache_->StoreSecuredPrintData(edited_);
        cache_->Save();
    }
    return CmProc::OnCommand(command);
}

}  // namespace velmo
