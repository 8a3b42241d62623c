#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// Shows the page sections of the settings report as a tree, the changed settings and their sections in bold, and
/// copies the whole report to the clipboard. It serves the summary dialog and each page of the report sheets.
class ViewSettingsProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void DisableLockedControls() override;
};

}  // namespace velmo
