#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// Shows the identifier and the version that the device has reported, and lets the administrator set its model name.
class PCDeviceFunctionProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;

    void ShowDeviceIdentifier() const;
    void ShowDeviceVersion() const;
    void SetUpModelNameEdit() const;
    void ShowLine(ControlId label, ControlId value, ShownFlagId shownBy) const;
};

}  // namespace velmo
