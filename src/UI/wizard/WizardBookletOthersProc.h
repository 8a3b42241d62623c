#pragma once

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// The booklet wizard's further options: pages per side and their order, the gutter, the creep of the inner sheets and
/// the flattening of the spine. Asking for the gutter moves the layout of the booklet to the driver, and asking for
/// the creep to be corrected moves it to the device, where the wizard's other choices let it.
class PCSimpleWizardBookletOthersProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool ValidateInput() override;

    void ShowPagesPerSide() const;
    void UpdateDependentControls() const;
    bool ApplyPagesPerSide(ControlId button) const;
    void ShowCreepPicture();

    /// Whether the options may choose who lays the booklet out.
    bool canSwitchProcess_ = false;
    IconId creepPicture_ = IconId::None;
};

}  // namespace velmo
