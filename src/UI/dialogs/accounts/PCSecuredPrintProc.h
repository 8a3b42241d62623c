#pragma once

#include "UI/framework/CmProc.h"
#include "device/accounts/SecuredPrintStore.h"

namespace velmo {

class DeviceInfoCache;

/// The user name and PIN of a secured job, from Printing Preferences. They are kept in the device-information cache,
/// which saves them for the user at once.
class PCSecuredPrintProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;

    bool usesFourDigits() const;
    void FillUserName() const;
    void UpdateOkButton() const;

    DeviceInfoCache* cache_ = nullptr;
    bool dataFound_ = false;
    SecuredPrintBlock loaded_{};
    SecuredPrintBlock edited_{};
};

}  // namespace velmo
