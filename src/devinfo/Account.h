#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/ResourceIds.h"
#include "context/messages/MessageId.h"
#include "device/accounts/AccountRecord.h"

namespace velmo {

class DeviceInfoCache;
class DriverContext;

/// What the device said of an account, in the words of a message for the caller to show.
struct AccountCheck {
    bool accepted = false;
    /// `MessageId::None` when there is nothing to show.
    MessageId message = MessageId::None;
    /// Put into the message; `StringId::None` for none.
    StringId text = StringId::None;
};

struct RetrievalResult;

enum class AccountKind { Department, User };

/// Why a check of an account of that kind reached no verdict, as a message that takes a text.
MessageId MessageOfFailedCheck(const RetrievalResult& result, AccountKind kind);

/// What a check answers for a printer on a USB port that the driver does not know, and so cannot ask: of a user's
/// login when `users`, else of a department ID.
AccountCheck AnswerForUnknownUsbDevice(bool users, bool fromDialog);

/// Loads, saves, checks and converts the user's account record for a printer. Shows nothing itself.
class PCAccountMgr {
public:
    explicit PCAccountMgr(DriverContext& context);
    PCAccountMgr(const PCAccountMgr&) = delete;
    PCAccountMgr& operator=(const PCAccountMgr&) = delete;
    virtual ~PCAccountMgr();

    AccountRecord LoadAccount();
    /// Stores it and saves the cache. False when it could not be written.
    bool SaveAccount(const AccountRecord& record);

    /// By the device's kind of management. `fromDialog` asks the device even where it need not be asked.
    AccountCheck CheckAccountRecord(const AccountRecord& record, bool fromDialog);
    AccountCheck CheckDepartmentAccount(std::wstring_view id, PinValue pin, bool fromDialog);
    AccountCheck CheckUserAccount(std::wstring_view userName, std::wstring_view password, bool fromDialog);

    /// An ID of the locale's form, not all zeros where only digits count, and a PIN that is empty or 1 to 9,999,999.
    bool ValidateIdAndPin(std::wstring_view id, std::wstring_view pin, bool allowEmptyId) const;
    /// Whether department IDs may hold letters, as they may in some regions.
    bool allowsLetters() const;

    /// The PIN's digits with its leading zeros; empty for no PIN.
    static std::wstring FormatPin(PinValue pin);
    /// Nothing for a text of more than eight characters.
    static std::optional<PinValue> ParsePin(std::wstring_view text);

protected:
    DriverContext& context() const { return context_; }

private:
    DeviceInfoCache& cache();

    DriverContext& context_;
    std::unique_ptr<DeviceInfoCache> ownCache_;
};

/// The root object's account: the record that the print-time dialogs edit, for as long as the context lives.
class Account : public PCAccountMgr {
public:
    using PCAccountMgr::PCAccountMgr;

    AccountRecord& record() { return record_; }
    void LoadRecord() { record_ = LoadAccount(); }
    bool SaveRecord() { return SaveAccount(record_); }
    AccountCheck CheckWithDevice(bool fromDialog) { return CheckAccountRecord(record_, fromDialog); }

private:
    AccountRecord record_{};
};

}  // namespace velmo
