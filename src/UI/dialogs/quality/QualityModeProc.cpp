#include "UI/dialogs/quality/QualityModeProc.h"

#include "UI/pages/ObjectiveChange.h"
#include "ids/Quality.h"

namespace velmo {

void QualityModeProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    preview_ = CreatePreviewForPage(item(control::QualityModePreview), context(), settings(), id());
}

void QualityModeProc::OnDestroy() {
    preview_.reset();
    CmSvProc::OnDestroy();
}

bool QualityModeProc::OnCommand(const Command& command) {
    const int16_t previousResolution = settings().graphics.resolution;
    if (!CmSvProc::OnCommand(command)) return false;
    if (command.control != control::Objective) return true;

    FollowObjectiveChange(*this, previousResolution, DeviceProfileReset::Always);
    if (preview_) preview_->Refresh();
    return true;
}

}  // namespace velmo
