#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// Where the owner of a job, and the user name of accounts, come from on this printer, and the defaults of secured
/// print: the administrator's owner settings of the device record.
class JobOwnerNameProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;

    void ShowSource() const;
    void EnableOwnerName(bool enable) const;
    void EnableDomainGroup(bool enable) const;
    void EnableDomainName(bool enable) const;
    void UpdateOkButton() const;
    void DisableAllWithoutPermission() const;
    void StoreEntries() const;
};

}  // namespace velmo
