#include "UI/dialogs/accounts/JobAccountGDProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "device/TextChecks.h"
#include "device/accounts/UserNames.h"
#include "devinfo/Account.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr ByteLimit kPasswordLimit{kMostPasswordCharacters};

size_t DepartmentIdLength(bool lettersAllowed) {
    return lettersAllowed ? 8 : 7;
}

}  // namespace

bool JobAccountGDProc::cannotAskDevice() const {
    const PCConfiguration* configuration = context().userData().configuration();
    return configuration != nullptr && configuration->IsUnknownUsbDevice();
}

bool JobAccountGDProc::logsIn() const {
    return device().management.has(ManagementMode::User);
}

AccountRecord& JobAccountGDProc::record() const {
    return account_->record();
}

void JobAccountGDProc::OnInitDialog() {
    CmProc::OnInitDialog();
    account_ = context().userData().account();
    if (account_ == nullptr) {
        Close(IDCANCEL);
        return;
    }
    // Without the device's configuration no account can be checked: the dialog only offers Cancel.
    if (context().userData().configuration() == nullptr) return;
    account_->LoadRecord();

    const AccountOptions& options = device().accounts;
    const bool stored = logsIn() ? options.userAllowPin != 0 && record().loginEntryNeeded == 0
                                 : options.departmentAllowPin != 0 && record().departmentEntryNeeded == 0;
    if (stored && VerifyAccount()) {
        Close(IDOK);
        return;
    }
    if (stored && cannotAskDevice()) {
        Close(IDCANCEL);
        return;
    }
    if (logsIn()) {
        InitLoginFields();
        FocusAndSelect(control::JobLoginPassword);
    } else {
        InitDepartmentFields();
        FocusAndSelect(control::JobDepartmentId);
    }
    SetIcon(control::PrintTimeIcon, icon::JobAccount);
    SetWindowPos(window(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void JobAccountGDProc::InitDepartmentFields() const {
    Send(control::JobDepartmentId, EM_LIMITTEXT, DepartmentIdLength(account_->allowsLetters()));
    SetText(control::JobDepartmentId, std::wstring(FieldText(record().departmentId)));

    Send(control::JobDepartmentPin, EM_LIMITTEXT, kMostPinDigits);
    if (device().accounts.departmentAllowPin == 0) record().pin.digits = 0;
    const std::wstring pin = PCAccountMgr::FormatPin(record().pin);
    SetText(control::JobDepartmentPin, IsNotAllZeroId(pin) ? pin : std::wstring());
}

/// The user is the one that the owner settings name; only the password is his to enter.
void JobAccountGDProc::InitLoginFields() const {
    const auto user = GetDefaultAccountUserName(context().printer(), context().printerName(), device());
    const ByteLimit limit{GetUserNameMaxBytes(device()), GetNameEncoding(device())};
    SetFieldText(record().userName, TruncateToByteLength(user ? user->name : L"", limit));
    SetText(control::JobLoginUser, std::wstring(FieldText(record().userName)));
    Send(control::JobLoginUser, EM_SETREADONLY, TRUE);

    Send(control::JobLoginPassword, EM_LIMITTEXT, kMostPasswordCharacters);
    if (device().accounts.userAllowPin == 0) SetFieldText(record().password, {});
    SetText(control::JobLoginPassword, std::wstring(FieldText(record().password)));
    LimitEditBytes(item(control::JobLoginPassword), kPasswordLimit);
}

bool JobAccountGDProc::VerifyAccount() const {
    // A job's check, not the one of account management: where the user chose so, the device is not asked.
    const AccountCheck check = account_->CheckWithDevice(false);
    if (check.accepted) return true;
    if (check.text != StringId::None) {
        MessageBeep(MB_ICONASTERISK);
        ShowMessage(check.message, context().text(check.text));
    } else if (check.message != MessageId::None) {
        ShowMessage(check.message);
    }
    FocusAndSelect(logsIn() ? control::JobLoginPassword : control::JobDepartmentId);
    return false;
}

bool JobAccountGDProc::OnCommand(const Command& command) {
    if (account_ == nullptr) return CmProc::OnCommand(command);
    switch (command.control) {
    case control::JobDepartmentId:
        if (command.code == EN_CHANGE) SetFieldText(record().departmentId, GetText(control::JobDepartmentId));
        return false;
    case control::JobDepartmentPin:
        if (command.code == EN_CHANGE) {
            record().pin = PCAccountMgr::ParsePin(GetText(control::JobDepartmentPin)).value_or(PinValue{});
        }
        return false;
    case control::JobLoginPassword:
        if (command.code == EN_CHANGE) {
            SetFieldText(record().password, TruncateToByteLength(GetText(control::JobLoginPassword), kPasswordLimit));
        }
        return false;
    case control::Ok:
        if (context().userData().configuration() == nullptr) return false;
        if (VerifyAccount()) return CmProc::OnCommand(command);
        // A device that cannot be asked will not take any account.
        if (cannotAskDevice()) Close(IDCANCEL);
        return false;
    default: return CmProc::OnCommand(command);
    }
}

}  // namespace velmo
