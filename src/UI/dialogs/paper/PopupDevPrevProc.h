#pragma once

#include "UI/framework/CmSvPreviewProc.h"
#include "ids/PaperDialogs.h"

namespace velmo {

/// The larger picture of the printer with the paper sources of the settings, opened from the main pages. The part
/// picked in it is the one whose list Paper Source then focuses. Whatever way it is closed, it keeps what was changed
/// in it.
class PopupDevPrevProc final : public CmSvPreviewProc {
public:
    explicit PopupDevPrevProc(const PageCreation& creation)
        : CmSvPreviewProc(creation, control::DevicePreviewPicture) {}

private:
    void OnInitDialog() override;
    /// Widens the dialog where the picture needs more room for its texts.
    void FitPictureWidth();
    bool OnCommand(const Command& command) override;
    void OnActivate(bool active) override;
};

}  // namespace velmo
