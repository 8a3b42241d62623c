#include "UI/dialogs/accounts/PrintTimeRunners.h"

#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "UI/registry/DialogRegistry.h"
#include "context/DriverContext.h"
#include "devinfo/Account.h"
#include "devinfo/PCConfiguration.h"

namespace velmo {
namespace {

constexpr size_t kLongestDocumentName = 255;
constexpr size_t kLongestUserName = 128;
constexpr size_t kLongestPin = 32;
constexpr size_t kLongestQueueName = 24;
constexpr size_t kLongestDepartmentId = 9;
constexpr uint8_t kStoredDepartment = 0;
constexpr uint8_t kGivenDepartment = 2;

PrintTimeExchangeBuffers& Buffers(DriverContext& context) {
    return context.userData().GetWorkBlock<PrintTimeExchangeBuffers>();
}

/// Over the window that the user is printing from.
int RunForJob(DriverContext& context, DialogId dialog) {
    if (context.languageModule() == nullptr) return -1;
    return static_cast<int>(RunRegisteredDialog(context, GetActiveWindow(), dialog).result);
}

std::wstring_view Prefix(std::span<const wchar_t> field, size_t most) {
    return FieldText(field).substr(0, most);
}

/// The account as the job gets it back. False when the caller's fields cannot take it whole.
bool HandBack(std::span<wchar_t> first, std::wstring_view firstText, std::span<wchar_t> second,
              std::wstring_view secondText) {
    return CopyText(first, firstText) && CopyText(second, secondText);
}

/// Whether the device takes the stored account as it is, so that the user need not be asked.
bool IsTakenByDevice(DriverContext& context, const PCAccountMgr& account, const AccountRecord& record) {
    PCConfiguration* configuration = context.userData().configuration();
    if (configuration == nullptr) return false;
    AccountEntry entry;
    if (context.device().management.has(ManagementMode::User)) {
        entry.userName = FieldText(record.userName).substr(0, kLongestUserName);
        entry.password = FieldText(record.password).substr(0, kMostPasswordCharacters);
    } else {
        const std::wstring pinText = PCAccountMgr::FormatPin(record.pin);
        if (!account.ValidateIdAndPin(FieldText(record.departmentId), pinText, false)) return false;
        entry.idText = FieldText(record.departmentId);
        entry.departmentId = PCConfiguration::ParseAccountId(entry.idText, false).value_or(0);
        entry.pin = record.pin.value;
    }
    RetrievalResult result;
    return configuration->VerifyAccountWithDevice(entry, result);
}

int HandBackDepartment(const AccountRecord& record, std::span<wchar_t> id, std::span<wchar_t> pin) {
    return HandBack(id, FieldText(record.departmentId), pin, PCAccountMgr::FormatPin(record.pin)) ? IDOK : IDCANCEL;
}

}  // namespace

int RunHoldQueueDialogForJob(DriverContext& context, Flags<HoldQueueFlag>& flags, std::span<wchar_t> name) {
    HoldQueueExchange& exchange = Buffers(context).holdQueue;
    exchange = {.flags = flags};
    SetFieldText(exchange.name, Prefix(name, kLongestQueueName));

    const int result = RunForJob(context, DialogId::HoldQueueAtPrintTime);
    if (result != IDOK) return result;
    flags = exchange.flags;
    CopyText(name, FieldText(exchange.name));
    return IDOK;
}

int RunMailboxDialogForJob(DriverContext& context, MailboxExchange& mailbox) {
    Buffers(context).mailbox = mailbox;
    const int result = RunForJob(context, DialogId::MailBoxAtPrintTime);
    if (result == IDOK) mailbox = Buffers(context).mailbox;
    return result;
}

int RunSecuredPrintDialogForJob(DriverContext& context, std::span<wchar_t> documentName, std::span<wchar_t> userName,
                                std::span<wchar_t> pin, uint16_t mode) {
    SecuredPrintExchange& exchange = Buffers(context).securedPrint;
    exchange = {.mode = mode};
    SetFieldText(exchange.documentName, Prefix(documentName, kLongestDocumentName));
    SetFieldText(exchange.userName, Prefix(userName, kLongestUserName));
    SetFieldText(exchange.pin, Prefix(pin, kLongestPin));

    const int result = RunForJob(context, DialogId::SecuredPrintAtPrintTime);
    if (result != IDOK) return result;
    const bool fits = CopyText(documentName, FieldText(exchange.documentName)) &&
                      HandBack(userName, FieldText(exchange.userName), pin, FieldText(exchange.pin));
    return fits ? IDOK : IDCANCEL;
}

int RunDepartmentIdDialogForJob(DriverContext& context, std::span<wchar_t> id, std::span<wchar_t> pin,
                                DepartmentRequest request) {
    Account* account = context.userData().account();
    if (account == nullptr || id.empty() || pin.empty()) return -1;
    AccountRecord& record = account->record();

    // A stored account that must be typed in again goes straight to the dialog; one that the job gives is always
    // offered to the device first.
    bool offerToDevice = true;
    if (request.mode == kStoredDepartment) {
        account->LoadRecord();
        if (request.deviceChecks == 0) {
            record.pin.digits = 0;
            record.departmentEntryNeeded = 1;
        }
        offerToDevice = record.departmentEntryNeeded != 1;
    } else if (request.mode == kGivenDepartment) {
        SetFieldText(record.departmentId, Prefix(id, kLongestDepartmentId));
        record.pin = PCAccountMgr::ParsePin(FieldText(pin)).value_or(PinValue{});
        if (request.check == 0 || request.deviceChecks == 0) return IDOK;
    } else {
        return IDOK;
    }

    if (offerToDevice && IsTakenByDevice(context, *account, record)) return HandBackDepartment(record, id, pin);
    const int result = RunForJob(context, DialogId::JobAccountAtPrintTime);
    return result == IDOK ? HandBackDepartment(record, id, pin) : result;
}

int RunUserLoginDialogForJob(DriverContext& context, std::span<wchar_t> userName, std::span<wchar_t> password,
                             uint32_t keepPassword) {
    Account* account = context.userData().account();
    if (account == nullptr || userName.empty() || password.empty()) return -1;
    AccountRecord& record = account->record();
    account->LoadRecord();
    if (keepPassword == 0) {
        SetFieldText(record.password, {});
        record.loginEntryNeeded = 1;
    }
    if (record.loginEntryNeeded != 1 && IsTakenByDevice(context, *account, record)) {
        return HandBack(userName, FieldText(record.userName), password, FieldText(record.password)) ? IDOK : IDCANCEL;
    }
    const int result = RunForJob(context, DialogId::JobAccountAtPrintTime);
    if (result != IDOK) return result;
    // A password that the job's field cannot hold whole is refused rather than cut.
    return HandBack(userName, FieldText(record.userName), password, FieldText(record.password)) ? IDOK : IDCANCEL;
}

int RunUserNameConfirmationForJob(DriverContext& context, std::span<wchar_t> userName) {
    if (!SetFieldText(Buffers(context).confirmedUserName, FieldText(userName))) return -1;
    const int result = RunForJob(context, DialogId::UserNameAtPrintTime);
    if (result == IDOK && !CopyText(userName, FieldText(Buffers(context).confirmedUserName))) return -1;
    return result;
}

}  // namespace velmo
