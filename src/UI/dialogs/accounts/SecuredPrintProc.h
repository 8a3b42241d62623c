#pragma once

#include "UI/framework/CmSvProc.h"
#include "devinfo/DeviceInfoCache.h"

namespace velmo {

/// The user's own secured-print settings in Printer Properties: the name and PIN that jobs are held under, and
/// whether they are confirmed at each job. They go into the device-information cache, which the Device Settings page
/// writes when it is applied.
class SecuredPrintProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;
    void DisableLockedControls() override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;

    void ApplyDefaults();
    void InitUserNameField();
    void RefreshUserName() const;
    void InitPinField() const;
    void UpdateBoxes();
    void UpdateConfirmUserInfoBox();
    void UpdateConfirmUserNameBox();
    void UpdateUseLastSettingBox();
    bool MayUseLastSetting() const;
    void StoreEntry();

    DeviceInfoCache* cache_ = nullptr;
    SecuredPrintValues loaded_;
    SecuredPrintValues working_;
};

}  // namespace velmo
