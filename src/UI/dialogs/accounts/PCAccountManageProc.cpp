#include "UI/dialogs/accounts/PCAccountManageProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "device/TextChecks.h"
#include "device/accounts/UserNames.h"
#include "devinfo/Account.h"
#include "devinfo/DeviceInfoCache.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr ByteLimit kPasswordLimit{kMostPasswordCharacters};

/// The switches of the device's account management, which only the administrator may change.
constexpr ControlId kManagementSwitches[] = {control::DepartmentManagement, control::SkipMonochromeJobs,
                                             control::SkipDepartmentCheck, control::UserManagement,
                                             control::SkipUserCheck};

constexpr ControlId kDepartmentControls[] = {control::DepartmentIdLabel, control::DepartmentId,
                                             control::AccountPinLabel,   control::DepartmentPin,
                                             control::VerifyAccount,     control::DepartmentEntryNeeded};

constexpr ControlId kUserControls[] = {
    control::AccountUserNameLabel, control::AccountUserName, control::AccountPinLabel,    control::AccountPassword,
    control::VerifyAccount,        control::UserEntryNeeded, control::AccountPasswordNote};

uint32_t AsSwitch(bool on) {
    return on ? 1 : 0;
}

}  // namespace

PCAccountManageProc::PCAccountManageProc(const PageCreation& creation)
    : CmProc(creation), manager_(std::make_unique<PCAccountMgr>(context())) {}

PCAccountManageProc::~PCAccountManageProc() = default;

bool PCAccountManageProc::managesDepartments() const {
    return device().management.has(ManagementMode::Department);
}

void PCAccountManageProc::OnInitDialog() {
    CmProc::OnInitDialog();
    // The switch for black-and-white jobs goes where the printer prints only those.
    KeepGapsClosedAbove(control::Ok);
    DeviceInfoCache* cache = context().userData().deviceInfo();
    edited_ = cache != nullptr ? cache->LoadAccountRecord() : manager_->LoadAccount();
    loaded_ = edited_;

    if (managesDepartments()) {
        InitDepartmentControls();
    } else {
        InitUserControls();
    }
    Enable(control::VerifyAccount,
           managesDepartments() ? device().accounts.departmentAllowPin != 0 : device().accounts.userAllowPin != 0);
    InitManagementSwitches();
}

void PCAccountManageProc::InitDepartmentControls() {
    const AccountOptions& options = device().accounts;
    const bool forbidden = device().enabled.has(FlagId::PrintProcessor);
    Send(control::DepartmentId, EM_LIMITTEXT, manager_->allowsLetters() ? 8 : 7);
    SetText(control::DepartmentId, std::wstring(FieldText(edited_.departmentId)));
    UpdateOkButton();

    Send(control::DepartmentPin, EM_LIMITTEXT, kMostPinDigits);
    const std::wstring pin = PCAccountMgr::FormatPin(edited_.pin);
    SetText(control::DepartmentPin, IsNotAllZeroId(pin) ? pin : std::wstring());
    Enable(control::AccountPinLabel, options.departmentAllowPin != 0);
    Enable(control::DepartmentPin, options.departmentAllowPin != 0);

    Enable(control::DepartmentEntryNeeded, !forbidden && options.departmentAllowPin != 0);
    SetChecked(control::DepartmentEntryNeeded, edited_.departmentEntryNeeded != 0);
    if (forbidden) Enable(control::SkipDepartmentCheck, false);
    SetChecked(control::SkipDepartmentCheck, options.departmentAuthAtDevice != 0);
}

/// The user is the one that the owner settings name; the password is his to enter.
void PCAccountManageProc::InitUserControls() {
    const AccountOptions& options = device().accounts;
    const bool forbidden = device().enabled.has(FlagId::PrintProcessor);
    DeviceInfoCache* cache = context().userData().deviceInfo();
    const SecuredPrintValues secured = cache != nullptr ? cache->LoadSecuredPrintSettings() : SecuredPrintValues{};
    const std::wstring_view given = FieldText(secured.block.userName);
    const auto user = GetDefaultAccountUserName(context().printer(), context().printerName(), device(),
                                                given.empty() ? std::nullopt : std::optional(given));
    const ByteLimit limit{GetUserNameMaxBytes(device()), GetNameEncoding(device())};
    SetFieldText(edited_.userName, TruncateToByteLength(user ? user->name : L"", limit));
    SetText(control::AccountUserName, std::wstring(FieldText(edited_.userName)));
    Enable(control::AccountUserNameLabel, true);
    Send(control::AccountUserName, EM_SETREADONLY, TRUE);

    Send(control::AccountPassword, EM_LIMITTEXT, kMostPasswordCharacters);
    SetText(control::AccountPassword, std::wstring(FieldText(edited_.password)));
    Enable(control::AccountPinLabel, options.userAllowPin != 0);
    Enable(control::AccountPassword, options.userAllowPin != 0);
    LimitEditBytes(item(control::AccountPassword), kPasswordLimit);

    Enable(control::UserEntryNeeded, !forbidden && options.userAllowPin != 0);
    SetChecked(control::UserEntryNeeded, edited_.loginEntryNeeded != 0);
    if (forbidden) Enable(control::SkipUserCheck, false);
    SetChecked(control::SkipUserCheck, options.userAuthAtDevice != 0);
}

void PCAccountManageProc::InitManagementSwitches() const {
    const AccountOptions& options = device().accounts;
    if (context().has(FeatureId::DepartmentSkipMono)) {
        SetChecked(control::SkipMonochromeJobs, options.departmentSkipMono == 1);
    } else {
        Enable(control::SkipMonochromeJobs, false);
    }
    if (managesDepartments()) {
        SetChecked(control::DepartmentManagement, options.departmentAllowPin == 1);
    } else {
        SetChecked(control::UserManagement, options.userAllowPin == 1);
    }

    // Without the right to change the printer's settings, none of the device's switches may change.
    if (!context().hasPermission()) {
        for (const ControlId control : kManagementSwitches) Enable(control, false);
    }
    if (device().enabled.has(FlagId::PrintProcessor)) {
        Enable(managesDepartments() ? control::DepartmentManagement : control::UserManagement, false);
        Enable(managesDepartments() ? control::SkipDepartmentCheck : control::SkipUserCheck, false);
    }

    const auto& shown = device().shown;
    if (!shown.has(ShownFlagId::DepartmentAllowPin)) Show(control::DepartmentManagement, false);
    if (!shown.has(ShownFlagId::UserAllowPin)) Show(control::UserManagement, false);
    if (context().has(FeatureId::SpecialMonochrome)) {
        SetChecked(control::SkipMonochromeJobs, false);
        Enable(control::SkipMonochromeJobs, false);
    }
    if (!shown.has(ShownFlagId::DepartmentSkipMono)) Show(control::SkipMonochromeJobs, false);
    if (!shown.has(ShownFlagId::DepartmentAuthAtDevice)) Show(control::SkipDepartmentCheck, false);
    if (!shown.has(ShownFlagId::UserAuthAtDevice)) Show(control::SkipUserCheck, false);
}

void PCAccountManageProc::UpdateOkButton() const {
    if (device().enabled.has(FlagId::PrintProcessor)) Enable(control::Ok, !GetText(control::DepartmentId).empty());
}

void PCAccountManageProc::DisableLockedControls() {
    CmProc::DisableLockedControls();
    if (!context().printer().isPseudo()) return;
    const std::span<const ControlId> locked = managesDepartments() ? std::span<const ControlId>(kDepartmentControls)
                                                                   : std::span<const ControlId>(kUserControls);
    for (const ControlId control : locked) {
        Enable(control, false);
    }
}

bool PCAccountManageProc::ValidateInput() {
    if (manager_->ValidateIdAndPin(GetText(control::DepartmentId), GetText(control::DepartmentPin), true)) return true;
    return RefuseField(control::DepartmentId, manager_->allowsLetters() ? MessageId::AlphanumericDepartmentInputInvalid
                                                                        : MessageId::DepartmentInputInvalid);
}

void PCAccountManageProc::OnDepartmentManagement() const {
    const bool on = IsChecked(control::DepartmentManagement);
    for (const ControlId control : {control::AccountPinLabel, control::DepartmentPin, control::DepartmentEntryNeeded}) {
        Enable(control, on);
    }
    if (!on) SetChecked(control::DepartmentEntryNeeded, true);
    Enable(control::VerifyAccount, on);
}

void PCAccountManageProc::OnUserManagement() const {
    const bool on = IsChecked(control::UserManagement);
    for (const ControlId control :
         {control::AccountPinLabel, control::AccountPassword, control::UserEntryNeeded, control::VerifyAccount}) {
        Enable(control, on);
    }
    if (!on) SetChecked(control::UserEntryNeeded, true);
    if (on && !context().printer().isPseudo()) Enable(control::AccountPasswordNote, true);
}

void PCAccountManageProc::OnVerify() const {
    const AccountCheck check = manager_->CheckAccountRecord(edited_, true);
    if (check.text != StringId::None) {
        MessageBeep(MB_ICONASTERISK);
        ShowMessage(check.message, context().text(check.text));
    } else if (check.message != MessageId::None) {
        ShowMessage(check.message);
    }
    if (!check.accepted) FocusAndSelect(managesDepartments() ? control::DepartmentId : control::AccountUserName);
}

void PCAccountManageProc::StoreEntries() {
    if (managesDepartments()) {
        edited_.departmentEntryNeeded = AsSwitch(IsChecked(control::DepartmentEntryNeeded));
    } else {
        edited_.loginEntryNeeded = AsSwitch(IsChecked(control::UserEntryNeeded));
    }
    if (!std::ranges::equal(BytesOf(edited_), BytesOf(loaded_))) {
        MarkOpenerChanged();
        if (DeviceInfoCache* cache = context().userData().deviceInfo()) cache->StoreAccountRecord(edited_);
    }
    AccountOptions& options = device().accounts;
    if (managesDepartments()) {
        options.departmentAllowPin = AsSwitch(IsChecked(control::DepartmentManagement));
    } else {
        options.userAllowPin = AsSwitch(IsChecked(control::UserManagement));
    }
}

bool PCAccountManageProc::OnCommand(const Command& command) {
    AccountOptions& options = device().accounts;
    switch (command.control) {
    case control::DepartmentManagement: OnDepartmentManagement(); return false;
    case control::UserManagement: OnUserManagement(); return false;
    case control::SkipMonochromeJobs: options.departmentSkipMono = AsSwitch(IsChecked(command.control)); return true;
    case control::SkipUserCheck: options.userAuthAtDevice = AsSwitch(IsChecked(command.control)); return true;
    case control::SkipDepartmentCheck:
        options.departmentAuthAtDevice = AsSwitch(IsChecked(command.control));
        return true;
    case control::DepartmentId:
        if (command.code == EN_CHANGE) {
            SetFieldText(edited_.departmentId, GetText(control::DepartmentId));
            UpdateOkButton();
        }
        return false;
    case control::DepartmentPin:
        if (command.code == EN_CHANGE) {
            edited_.pin = PCAccountMgr::ParsePin(GetText(control::DepartmentPin)).value_or(PinValue{});
        }
        return false;
    case control::AccountPassword:
        if (command.code == EN_CHANGE) {
            SetFieldText(edited_.password, TruncateToByteLength(GetText(control::AccountPassword), kPasswordLimit));
        }
        return false;
    case control::VerifyAccount: OnVerify(); return false;
    case control::Ok: StoreEntries(); return CmProc::OnCommand(command);
    default: return CmProc::OnCommand(command);
    }
}

}  // namespace velmo
