#pragma once

#include "UI/framework/CmSvPreviewProc.h"
#include "ids/PaperDialogs.h"

namespace velmo {

/// The larger picture of what the settings print, opened from the main pages. Whatever way it is closed, it keeps
/// what was changed in it.
class PopupDevPrevProc final : public CmSvPreviewProc {
public:
    explicit PopupDevPrevProc(const PageCreation& creation)
        : CmSvPreviewProc(creation, control::DevicePreviewPicture) {}

private:
    bool OnCommand(const Command& command) override;
    void OnActivate(bool active) override;
};

}  // namespace velmo
