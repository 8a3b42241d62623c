#pragma once

#include "UI/pages/OutputMethodControl.h"
#include "UI/pages/PDLSvBsProc.h"
#include "ids/JobOperations.h"

namespace velmo {

/// Chooses what is done with a job once it has been edited and previewed, and opens the details of that operation.
class PDLDYRKDetailProc final : public PDLSvBsProc {
public:
    using PDLSvBsProc::PDLSvBsProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void HideHiddenControls() override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    /// On OK: the result list takes the chosen operation, and storing rules out the mono distinction.
    void KeepChosenOperation();

    OutputMethodControl operations_{*this, SettingId::DyrkJobOperation, control::DyrkJobOperation};
};

}  // namespace velmo
