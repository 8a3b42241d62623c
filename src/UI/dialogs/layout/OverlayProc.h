#pragma once

#include "UI/framework/CmOverlayProc.h"

namespace velmo {

/// The overlay page of the page options. The file list offers the files of the current mode that were chosen before,
/// and the box below it tells where the chosen file lies.
class OverlayProc final : public CmOverlayProc {
public:
    using CmOverlayProc::CmOverlayProc;

private:
    void FillInitialControls() override { FillFileList(); }
    void RefreshAfterFileChoice() override { FillFileList(); }
    void RefreshAfterChange() override { FillFileList(); }
    bool OnModeClicked(ControlId radio) override;
    bool OnFileListCommand(const Command& command) override;

    void FillFileList();
    void ShowFileInfo();
};

}  // namespace velmo
