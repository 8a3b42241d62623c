#include "UI/dialogs/paper/PopupDevPrevProc.h"

#include "context/PCPdlData.h"
#include "context/window/Scaling.h"
#include "ids/SettingPages.h"

namespace velmo {

void PopupDevPrevProc::OnInitDialog() {
    CmSvPreviewProc::OnInitDialog();
    if (preview() == nullptr) return;
    FitPictureWidth();
    // The picture opens on the part that the page marked last.
    const PCPdlData* shared = context().userData().pdlData();
    if (preview()->showsDevice()) preview()->Highlight(PartOfTopic(shared ? shared->pictureTopic : StringId::None));
}

void PopupDevPrevProc::FitPictureWidth() {
    const HWND picture = item(control::DevicePreviewPicture);
    RECT place{};
    GetWindowRect(picture, &place);
    MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&place), 2);
    const int width = place.right - place.left;
    const int needed = preview()->neededWidth();
    if (needed <= width + 16) return;

    const int wider = needed + ScaleByScreenDpiX(context(), 16) - width;
    MoveWindow(picture, place.left, place.top, width + wider, place.bottom - place.top, TRUE);
    if (const HWND ok = item(control::Ok)) {
        RECT button{};
        GetWindowRect(ok, &button);
        MapWindowPoints(nullptr, window(), reinterpret_cast<POINT*>(&button), 2);
        MoveWindow(ok, button.left + wider, button.top, button.right - button.left, button.bottom - button.top, TRUE);
    }
    RECT frame{};
    GetWindowRect(window(), &frame);
    MoveWindow(window(), frame.left, frame.top, frame.right - frame.left + wider, frame.bottom - frame.top, TRUE);
    preview()->Refresh();
}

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
