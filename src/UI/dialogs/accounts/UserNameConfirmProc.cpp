#include "UI/dialogs/accounts/UserNameConfirmProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "device/accounts/SecuredPrintStore.h"
#include "device/accounts/UserNames.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

std::span<wchar_t, 129> JobUserName(const DriverContext& context) {
    return context.userData().GetWorkBlock<PrintTimeExchangeBuffers>().confirmedUserName;
}

SecuredPrintKey KeyOf(const DriverContext& context) {
    return {context.printer(), context.printerName()};
}

}  // namespace

/// Only where the owner settings are in force.
bool PCUserNameConfirmProc::AsksForConfirmation() const {
    return device().functions.has(DeviceFunction::SetUserInformation) &&
           IsUserNameConfirmed(KeyOf(context()), device());
}

void PCUserNameConfirmProc::OnInitDialog() {
    CmProc::OnInitDialog();
    const auto defaults = GetDefaultAccountUserName(context().printer(), context().printerName(), device());
    const bool fixed = defaults && defaults->imposed;
    SetFieldText(JobUserName(context()), defaults ? defaults->name : L"");
    if (!AsksForConfirmation()) {
        Close(IDOK);
        return;
    }

    if (device().userDefaults.prohibitNameChange == 0 && !fixed &&
        GetUseLastSettingFlag(KeyOf(context())).value_or(0) != 0) {
        SecuredPrintBlock last{};
        if (ReadLastSecuredPrintDataValue(KeyOf(context()), last))
            SetFieldText(JobUserName(context()), FieldText(last.userName));
    }
    Send(control::SecuredUserName, EM_SETREADONLY, device().management.has(ManagementMode::User) || fixed);

    const ByteLimit limit{GetUserNameMaxBytes(device()), GetNameEncoding(device())};
    SetText(control::SecuredUserName, std::wstring(TruncateToByteLength(FieldText(JobUserName(context())), limit)));
    LimitEditBytes(item(control::SecuredUserName), limit);
    SetWindowPos(window(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool PCUserNameConfirmProc::ValidateInput() {
    if (GetText(control::SecuredUserName).empty()) {
        return RefuseField(control::SecuredUserName, MessageId::UserNameMissing);
    }
    return true;
}

bool PCUserNameConfirmProc::OnCommand(const Command& command) {
    if (command.control == control::Ok) {
        const std::wstring name = GetText(control::SecuredUserName);
        if (!SetFieldText(JobUserName(context()), name)) return false;
        SecuredPrintBlock last{};
        SetFieldText(last.userName, name);
        WriteLastSecuredPrintDataValue(KeyOf(context()), last);
    }
    return CmProc::OnCommand(command);
}

}  // namespace velmo
