#pragma once

#include <memory>

#include "UI/framework/CmSvProc.h"
#include "UI/preview/PagePreview.h"

namespace velmo {

/// A setting dialog with a preview of what its settings print, drawn in one of its controls; it follows every change.
class CmSvPreviewProc : public CmSvProc {
public:
    CmSvPreviewProc(const PageCreation& creation, ControlId previewControl)
        : CmSvProc(creation), previewControl_(previewControl) {}

protected:
    /// Null when the dialog has none.
    PagePreview* preview() const { return preview_.get(); }

    void OnInitDialog() override;
    void OnDestroy() override { preview_.reset(); }
    bool OnCommand(const Command& command) override;
    void OnKillActive() override;
    bool OnQueryNewPalette() override { return preview_ && preview_->OnQueryNewPalette(); }
    void OnPaletteChanged(HWND changer) override;

private:
    ControlId previewControl_;
    std::unique_ptr<PagePreview> preview_;
};

}  // namespace velmo
