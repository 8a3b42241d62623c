#include "UI/framework/CmSvPreviewProc.h"

namespace velmo {

void CmSvPreviewProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    preview_ = CreatePreviewForPage(item(previewControl_), context(), settings(), id(), fontHeight());
}

bool CmSvPreviewProc::OnCommand(const Command& command) {
    if (preview_) preview_->HideTip();
    const bool changed = CmSvProc::OnCommand(command);
    if (changed && preview_) preview_->Refresh();
    return changed;
}

void CmSvPreviewProc::OnKillActive() {
    if (preview_) preview_->HideTip();
    CmSvProc::OnKillActive();
}

void CmSvPreviewProc::OnPaletteChanged(HWND changer) {
    if (preview_) preview_->OnPaletteChanged(changer);
}

}  // namespace velmo
