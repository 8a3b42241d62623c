#include "UI/dialogs/paper/PopupDevPrevProc.h"

#include "context/PCPdlData.h"
#include "ids/SettingPages.h"

namespace velmo {

bool PopupDevPrevProc::OnCommand(const Command& command) {
    Command kept = command;
    if (kept.control == control::Cancel) kept.control = control::Ok;
    const bool changed = CmSvPreviewProc::OnCommand(kept);
    if (changed && kept.control != control::Ok) {
        if (PCPdlData* shared = context().userData().pdlData()) shared->pickedInPicture = true;
    }
    return changed;
}

void PopupDevPrevProc::OnActivate(bool active) {
    if (!active && preview() != nullptr) preview()->HideTip();
    CmSvPreviewProc::OnActivate(active);
}

}  // namespace velmo
