#pragma once

#include <memory>

#include "UI/framework/CmSvProc.h"
#include "UI/preview/PagePreview.h"

namespace velmo {

/// The first page of the page options: the frame and the texts that are added to each page, with a preview.
class LayoutOptionsProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    void OnDestroy() override { preview_.reset(); }
    bool OnCommand(const Command& command) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    void OnKillActive() override;
    bool OnQueryNewPalette() override { return preview_ && preview_->OnQueryNewPalette(); }
    void OnPaletteChanged(HWND changer) override;

    std::unique_ptr<PagePreview> preview_;
};

}  // namespace velmo
