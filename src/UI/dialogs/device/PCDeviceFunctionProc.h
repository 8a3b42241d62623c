#pragma once

#include <string>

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
    void SetUpModelNameEdit();
    void StoreModelName() const;
    void ShowLine(ControlId label, ControlId value, ShownFlagId shownBy) const;

    std::wstring modelName_;  // as the cache had it
};

}  // namespace velmo
