/*
 * Lays the staple picture on its side when the settings read turned, by exchanging its width and
 * height about a fixed centre and shrinking it to fit beside the options; otherwise the picture
 * keeps its place.
 */
#include "UI/dialogs/finishing/StapleProc.h"

#include <algorithm>

#include "context/window/Controls.h"
#include "ids/FinishingDialogs.h"
#include "settings/items/finishing/StapleItems.h"

namespace velmo {

StapleProc::StapleProc(const PageCreation& creation) : CmSvPreviewProc(creation, control::StaplePreview) {}

void StapleProc::OnInitDialog() {
    CmSvPreviewProc::OnInitDialog();
    if (!ReadsTurned(settings())) return;
    // The sheet turns about its centre, and keeps clear of the options on its left and right.
    const RECT upright = GetDlgItemPlace(window(), control::StaplePicture);
    const RECT options = GetDlgItemPlace(window(), control::StapleRight);
    const LONG centreX = (upright.left + upright.right) / 2;
    const LONG centreY = (upright.top + upright.bottom) / 2;
    // Only StapleRight is measured; the fixed centre draws the left edge in equally. A picture 60
    // by 90, with 40 from its centre to that option, gets the halves min(45, 39) = 39 and min(30,
    // 26) = 26, so it becomes 78 by 52.
    const LONG halfWidth = std::min((upright.bottom - upright.top) / 2, options.left - centreX - 1L);
    const LONG halfHeight = std::min((upright.right - upright.left) / 2, halfWidth * 2 / 3);
    SetDlgItemPlace(window(), control::StaplePicture,
                    {centreX - halfWidth, centreY - halfHeight, centreX + halfWidth, centreY + halfHeight});
}

}  // namespace velmo
