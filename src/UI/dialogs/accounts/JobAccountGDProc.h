#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

class Account;
struct AccountRecord;

/// Asks at print time for the account that a job is charged to: a department ID and PIN, or on a device that manages
/// users, the password of the user. It edits the root object's account record, and ends by itself when the stored
/// account is one that the device takes.
class JobAccountGDProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;

    bool logsIn() const;
    bool cannotAskDevice() const;
    AccountRecord& record() const;
    void InitDepartmentFields() const;
    void InitLoginFields() const;
    /// True when the device takes the account; otherwise the user has been told why, and is back in the field.
    bool VerifyAccount() const;

    Account* account_ = nullptr;
};

}  // namespace velmo
