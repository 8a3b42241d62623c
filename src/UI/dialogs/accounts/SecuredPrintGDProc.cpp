#include "UI/dialogs/accounts/SecuredPrintGDProc.h"

#include "UI/controls/ByteLimitedEdit.h"
#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "device/TextChecks.h"
#include "device/accounts/SecuredPrintStore.h"
#include "device/accounts/UserNames.h"
#include "ids/Accounts.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

constexpr ByteLimit kDocumentNameLimit{255};

enum class AskingMode : uint16_t { UnlessPinKnown = 0, UnlessPinKnownAndUnconfirmed = 2 };

SecuredPrintExchange& Exchange(const DriverContext& context) {
    return context.userData().GetWorkBlock<PrintTimeExchangeBuffers>().securedPrint;
}

SecuredPrintKey KeyOf(const DriverContext& context) {
    return {context.printer(), context.printerName()};
}

ByteLimit UserNameLimit(const DeviceRecord& device) {
    return {GetUserNameMaxBytes(device), GetNameEncoding(device)};
}

}  // namespace

void SecuredPrintGDProc::OnInitDialog() {
    CmProc::OnInitDialog();
    TakeDefaults();

    const UserDefaults& defaults = device().userDefaults;
    confirmUserInfo_ = defaults.fixSecuredPrintConfirmation == 1
                           ? defaults.confirmSecuredPrint != 0
                           : GetConfirmUserInfoFlag(KeyOf(context())).value_or(defaults.confirmSecuredPrint != 0);
    // A job that answers itself still gets its user name cut to what the device takes.
    const bool answered = AnswersItself();
    if (answered) Close(IDOK);

    SecuredPrintExchange& exchange = Exchange(context());
    if (!answered && !nameImposed_ && device().functions.has(DeviceFunction::SetUserInformation) &&
        GetUseLastSettingFlag(KeyOf(context())).value_or(0) != 0) {
        SecuredPrintBlock last{};
        if (ReadLastSecuredPrintDataValue(KeyOf(context()), last)) {
            SetFieldText(exchange.userName, FieldText(last.userName));
            SetFieldText(exchange.pin, FieldText(last.pin));
        }
    }
    InitDocumentNameField();
    InitUserNameField();
    InitPinField();
    SetIcon(control::PrintTimeIcon, icon::SecuredPrint);
    SetWindowPos(window(), HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

/// A job that brings its own name and PIN keeps them; otherwise the defaults, and the device's PIN for a user who
/// has stored none.
void SecuredPrintGDProc::TakeDefaults() {
    SecuredPrintExchange& exchange = Exchange(context());
    const auto defaults = GetDefaultAccountUserName(context().printer(), context().printerName(), device());
    nameImposed_ = defaults && defaults->imposed;
    if (!FieldText(exchange.userName).empty() && !FieldText(exchange.pin).empty()) return;

    SetFieldText(exchange.userName, defaults ? defaults->name : L"");
    SetFieldText(exchange.pin, defaults ? defaults->pin : L"");
    if (!ReadSecuredPrintDataValue(KeyOf(context()))) {
        SetFieldText(exchange.pin, FieldText(device().userDefaults.securedPrintPin));
    }
}

bool SecuredPrintGDProc::AnswersItself() const {
    const SecuredPrintExchange& exchange = Exchange(context());
    if (FieldText(exchange.pin).empty()) return false;
    const auto mode = static_cast<AskingMode>(exchange.mode);
    return mode == AskingMode::UnlessPinKnown ||
           (mode == AskingMode::UnlessPinKnownAndUnconfirmed && !confirmUserInfo_);
}

void SecuredPrintGDProc::InitDocumentNameField() const {
    std::wstring_view name = FieldText(Exchange(context()).documentName);
    if (device().enabled.has(FlagId::ShortenJobName)) name = StripDocumentTitlePrefix(name);
    SetText(control::SecuredDocumentName, std::wstring(TruncateToByteLength(name, kDocumentNameLimit)));
    LimitEditBytes(item(control::SecuredDocumentName), kDocumentNameLimit);
}

void SecuredPrintGDProc::InitUserNameField() const {
    const bool readOnly = nameImposed_ || device().management.has(ManagementMode::User);
    Send(control::SecuredUserName, EM_SETREADONLY, readOnly);
    SecuredPrintExchange& exchange = Exchange(context());
    const std::wstring name(TruncateToByteLength(FieldText(exchange.userName), UserNameLimit(device())));
    SetFieldText(exchange.userName, name);
    SetText(control::SecuredUserName, name);
    LimitEditBytes(item(control::SecuredUserName), UserNameLimit(device()));
}

void SecuredPrintGDProc::InitPinField() const {
    Send(control::SecuredPin, EM_LIMITTEXT, kMostPinDigits);
    SetText(control::SecuredPin, std::wstring(FieldText(Exchange(context()).pin)));
}

bool SecuredPrintGDProc::ValidateInput() {
    const std::wstring pin = GetText(control::SecuredPin);
    for (const ControlId field : {control::SecuredDocumentName, control::SecuredUserName}) {
        if (GetText(field).empty()) return RefuseField(field, MessageId::SecuredInputInvalid);
    }
    if (pin.empty() || !IsPinText(pin)) {
        return RefuseField(control::SecuredPin, MessageId::SecuredInputInvalid);
    }
    return true;
}

bool SecuredPrintGDProc::OnCommand(const Command& command) {
    if (command.control == control::Ok) {
        SecuredPrintExchange& exchange = Exchange(context());
        if (!SetFieldText(exchange.documentName, GetText(control::SecuredDocumentName)) ||
            !SetFieldText(exchange.userName, GetText(control::SecuredUserName)) ||
            !SetFieldText(exchange.pin, GetText(control::SecuredPin))) {
            return false;
        }
        RememberEntry();
    }
    return CmProc::OnCommand(command);
}

/// While the user does not confirm name and PIN at each job, what he entered becomes what is stored.
void SecuredPrintGDProc::RememberEntry() const {
    const SecuredPrintExchange& exchange = Exchange(context());
    SecuredPrintBlock entry{};
    SetFieldText(entry.userName, FieldText(exchange.userName));
    SetFieldText(entry.pin, FieldText(exchange.pin));
    WriteLastSecuredPrintDataValue(KeyOf(context()), entry);
    const bool confirms =
        GetConfirmUserInfoFlag(KeyOf(context())).value_or(device().userDefaults.confirmSecuredPrint != 0);
    if (!confirms) WriteSecuredPrintDataValue(KeyOf(context()), entry);
}

}  // namespace velmo
