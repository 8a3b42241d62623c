#include "UI/dialogs/accounts/SecuredPrintProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "device/TextChecks.h"
#include "device/accounts/UserNames.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr SubDialogRow kSubDialogs[] = {{control::JobOwnerButton, DialogId::JobOwnerName}};

constexpr ControlId kPinControls[] = {control::DefaultPinLabel, control::DefaultPin, control::DefaultPinNote,
                                      control::ConfirmUserInfo};

constexpr ControlId kUserControls[] = {
    control::DefaultUserNameLabel, control::DefaultUserName,  control::DefaultPinLabel,
    control::DefaultPin,           control::DefaultUserGroup, control::DefaultPinNote,
    control::ConfirmUserInfo,      control::ConfirmUserName,  control::UseLastSetting};

ByteLimit UserNameLimit(const DeviceRecord& device) {
    return {GetUserNameMaxBytes(device), GetNameEncoding(device)};
}

bool ConfirmsUserNameByDefault(const DeviceRecord& device) {
    return device.functions.has(DeviceFunction::ConfirmUserName);
}

/// The name that the owner settings give, where the user has none of his own.
std::wstring OwnerSettingsName(const DeviceRecord& device) {
    switch (device.userDefaults.nameSource) {
    case UserNameSource::ComputerName: return GetThisComputerName();
    case UserNameSource::Entered: return std::wstring(FieldText(device.userDefaults.userName));
    default: return GetFormattedUserName(device).value_or(GetLogonUserName());
    }
}

}  // namespace

std::span<const SubDialogRow> SecuredPrintProc::GetSubDialogTable() const {
    return kSubDialogs;
}

void SecuredPrintProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    cache_ = context().userData().deviceInfo();
    if (cache_ != nullptr) working_ = cache_->LoadSecuredPrintSettings();
    ApplyDefaults();
    if (!MayUseLastSetting()) working_.useLastSetting = 0;
    loaded_ = working_;

    InitUserNameField();
    InitPinField();
    UpdateBoxes();
    if (!context().hasPermission()) Enable(control::JobOwnerButton, false);
    if (context().has(FeatureId::NoSecurePrint)) {
        for (const ControlId control : kPinControls) Show(control, false);
    }
}

/// A switch that the user never stored follows the device.
void SecuredPrintProc::ApplyDefaults() {
    if (!working_.confirmUserInfoFound) working_.confirmUserInfo = device().userDefaults.confirmSecuredPrint != 0;
    if (!working_.confirmUserNameFound) working_.confirmUserName = ConfirmsUserNameByDefault(device());
}

bool SecuredPrintProc::MayUseLastSetting() const {
    const bool confirms = working_.confirmUserInfo != 0 || working_.confirmUserName != 0;
    return device().userDefaults.prohibitNameChange == 0 && confirms &&
           (!context().has(FeatureId::NoSecurePrint) || working_.confirmUserName != 0);
}

void SecuredPrintProc::InitUserNameField() {
    RefreshUserName();
    SetFieldText(working_.block.userName, GetText(control::DefaultUserName));
    LimitEditBytes(item(control::DefaultUserName), UserNameLimit(device()));
}

void SecuredPrintProc::RefreshUserName() const {
    const bool ownName = device().userDefaults.prohibitNameChange == 0 && !FieldText(loaded_.block.userName).empty();
    const std::wstring name = ownName ? std::wstring(FieldText(working_.block.userName)) : OwnerSettingsName(device());
    if (!name.empty())
        SetText(control::DefaultUserName, std::wstring(TruncateToByteLength(name, UserNameLimit(device()))));
    Send(control::DefaultUserName, EM_SETREADONLY, device().userDefaults.prohibitNameChange == 1);
}

void SecuredPrintProc::InitPinField() const {
    const std::wstring_view pin =
        working_.dataFound ? FieldText(working_.block.pin) : FieldText(device().userDefaults.securedPrintPin);
    SetText(control::DefaultPin, std::wstring(pin));
    Send(control::DefaultPin, EM_LIMITTEXT, kMostPinDigits);
}

void SecuredPrintProc::UpdateBoxes() {
    UpdateConfirmUserInfoBox();
    UpdateConfirmUserNameBox();
    UpdateUseLastSettingBox();
}

void SecuredPrintProc::UpdateConfirmUserInfoBox() {
    const UserDefaults& defaults = device().userDefaults;
    const bool fixed = defaults.fixSecuredPrintConfirmation == 1;
    if (fixed) working_.confirmUserInfo = defaults.confirmSecuredPrint != 0;
    Enable(control::ConfirmUserInfo, !fixed);
    SetChecked(control::ConfirmUserInfo, working_.confirmUserInfo != 0);
}

void SecuredPrintProc::UpdateConfirmUserNameBox() {
    const bool fixed = device().functions.has(DeviceFunction::FixNameConfirmation);
    if (fixed) working_.confirmUserName = ConfirmsUserNameByDefault(device());
    Enable(control::ConfirmUserName, !fixed);
    SetChecked(control::ConfirmUserName, working_.confirmUserName != 0);
}

void SecuredPrintProc::UpdateUseLastSettingBox() {
    const bool may = MayUseLastSetting();
    if (!may) working_.useLastSetting = 0;
    Enable(control::UseLastSetting, may);
    SetChecked(control::UseLastSetting, working_.useLastSetting != 0);
}

void SecuredPrintProc::DisableLockedControls() {
    CmSvProc::DisableLockedControls();
    if (!context().printer().isPseudo()) return;
    for (const ControlId control : kUserControls) Enable(control, false);
}

bool SecuredPrintProc::ValidateInput() {
    const std::wstring pin = GetText(control::DefaultPin);
    if (!IsPinText(pin)) return RefuseField(control::DefaultPin, MessageId::PinInvalid);
    return true;
}

bool SecuredPrintProc::OnCommand(const Command& command) {
    const bool changed = CmSvProc::OnCommand(command);
    switch (command.control) {
    case control::DefaultUserName:
        if (command.code == EN_CHANGE && !FieldText(loaded_.block.userName).empty()) {
            SetFieldText(working_.block.userName, GetText(control::DefaultUserName));
        }
        break;
    case control::JobOwnerButton:
        if (changed) {
            RefreshUserName();
            ApplyDefaults();
            UpdateBoxes();
        }
        break;
    case control::ConfirmUserInfo:
    case control::ConfirmUserName:
        (command.control == control::ConfirmUserInfo ? working_.confirmUserInfo : working_.confirmUserName) =
            IsChecked(command.control);
        UpdateUseLastSettingBox();
        break;
    case control::UseLastSetting: working_.useLastSetting = IsChecked(control::UseLastSetting); break;
    case control::Ok: StoreEntry(); break;
    default: break;
    }
    return changed;
}

void SecuredPrintProc::StoreEntry() {
    if (device().userDefaults.prohibitNameChange == 0) {
        SetFieldText(working_.block.userName, GetText(control::DefaultUserName));
    } else {
        std::ranges::copy(loaded_.block.userName, working_.block.userName);
    }
    SetFieldText(working_.block.pin, GetText(control::DefaultPin));

    const UserDefaults& defaults = device().userDefaults;
    const bool unchanged = working_.block == loaded_.block && working_.confirmUserInfo == loaded_.confirmUserInfo &&
                           working_.confirmUserName == loaded_.confirmUserName &&
                           working_.useLastSetting == loaded_.useLastSetting &&
                           (loaded_.confirmUserNameFound ||
                            working_.confirmUserName == static_cast<uint32_t>(ConfirmsUserNameByDefault(device())));
    const bool infoSettled = loaded_.confirmUserInfoFound ||
                             working_.confirmUserInfo == static_cast<uint32_t>(defaults.confirmSecuredPrint != 0);
    if ((unchanged && infoSettled) || cache_ == nullptr) return;

    MarkOpenerChanged();
    cache_->StoreSecuredPrintSettings(working_);
}

}  // namespace velmo
