#include "UI/dialogs/quality/QualityModeProc.h"

#include "UI/pages/ObjectiveChange.h"
#include "ids/Quality.h"

namespace velmo {

void QualityModeProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    preview_ = CreatePreviewForPage(item(control::QualityModePreview), context(), settings(), id(), fontHeight());
}

void QualityModeProc::OnDestroy() {
    preview_.reset();
    CmSvProc::OnDestroy();
}

bool QualityModeProc::OnCommand(const Command& command) {
    if (preview_) preview_->HideTip();
    if (!CmSvProc::OnCommand(command)) return false;
    if (command.control != control::Objective) return true;

    // The resolution as the rules left it with the new objective: only a drop that follows here is committed again.
    FollowObjectiveChange(*this, settings().graphics.resolution, DeviceProfileReset::Always);
    if (preview_) preview_->Refresh();
    return true;
}

}  // namespace velmo
