#include "UI/dialogs/layout/LayoutOptionsProc.h"

#include "ids/LayoutOptions.h"

namespace velmo {

void LayoutOptionsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    preview_ = CreatePreviewForPage(item(control::LayoutPreview), context(), settings(), id());
}

bool LayoutOptionsProc::OnCommand(const Command& command) {
    const bool changed = CmSvProc::OnCommand(command);
    if (changed && preview_) preview_->Refresh();
    return changed;
}

std::span<const SubDialogRow> LayoutOptionsProc::GetSubDialogTable() const {
    static constexpr SubDialogRow kRows[] = {{control::FormatSettings, DialogId::FormatSettings}};
    return kRows;
}

void LayoutOptionsProc::OnKillActive() {
    if (preview_) preview_->HideTip();
    CmSvProc::OnKillActive();
}

void LayoutOptionsProc::OnPaletteChanged(HWND changer) {
    if (preview_) preview_->OnPaletteChanged(changer);
}

}  // namespace velmo
