#pragma once

#include <memory>

#include "UI/framework/CmProc.h"
#include "device/accounts/AccountRecord.h"

namespace velmo {

class PCAccountMgr;

/// The account that the user's jobs go out under, on a device that manages departments or users, with the device's
/// switches of account management. The record goes into the device-information cache on OK; the switches into the
/// device record.
class PCAccountManageProc final : public CmProc {
public:
    PCAccountManageProc(const PageCreation& creation);
    ~PCAccountManageProc() override;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;
    void DisableLockedControls() override;

    bool managesDepartments() const;
    void InitDepartmentControls();
    void InitUserControls();
    void InitManagementSwitches() const;
    void UpdateOkButton() const;
    void OnDepartmentManagement() const;
    void OnUserManagement() const;
    void OnVerify() const;
    void StoreEntries();

    std::unique_ptr<PCAccountMgr> manager_;
    AccountRecord loaded_{};
    AccountRecord edited_{};
};

}  // namespace velmo
