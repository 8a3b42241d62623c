#include "UI/controls/SourceSizeIcons.h"

#include "context/DriverContext.h"
#include "context/window/Bitmaps.h"
#include "context/window/Scaling.h"
#include "ids/PaperDialogs.h"

namespace velmo {
namespace {

constexpr int kIconWidth = 19;
constexpr COLORREF kMaskColour = RGB(0xFF, 0x00, 0xFF);

}  // namespace

SourceSizeIcons::SourceSizeIcons(const DriverContext& context)
    : fixed_(context.resources().LoadImageListResource(bitmap::SourceSizeFixed, kIconWidth, 0, kMaskColour)),
      adjustable_(context.resources().LoadImageListResource(bitmap::SourceSizeAdjustable, kIconWidth, 0, kMaskColour)) {
}

SIZE SourceSizeIcons::sizeOn(HWND list) const {
    int width = 0;
    int height = 0;
    if (!fixed_ || !ImageList_GetIconSize(fixed_.get(), &width, &height)) return {};
    const WindowDc screen(list);
    return ScaleByDpi(screen.get(), {width, height});
}

void SourceSizeIcons::ReserveRoom(HWND list) const {
    SetRoom(list, true);
}

void SourceSizeIcons::MatchRowHeight(HWND list) const {
    SetRoom(list, false);
}

void SourceSizeIcons::SetRoom(HWND list, bool beforeFirstColumn) const {
    const SIZE size = sizeOn(list);
    if (size.cx <= 0 || size.cy <= 0) return;
    // The list destroys the image list that it is given, and draws nothing from an empty one. The pictures' height
    // sets the rows' height; their width indents every first column.
    const HIMAGELIST room = ImageList_Create(beforeFirstColumn ? size.cx : 1, size.cy, ILC_MASK, 0, 0);
    if (room != nullptr) ListView_SetImageList(list, room, LVSIL_SMALL);
}

bool SourceSizeIcons::Draw(HDC target, const RECT& area, bool fixed) const {
    int width = 0;
    int height = 0;
    const HIMAGELIST images = fixed ? fixed_.get() : adjustable_.get();
    if (images == nullptr || !ImageList_GetIconSize(images, &width, &height)) return false;
    const SIZE size = ScaleByDpi(target, {width, height});
    const int top = area.top + (area.bottom - area.top - size.cy) / 2;
    // Nothing spills over the neighbouring column.
    const int saved = SaveDC(target);
    IntersectClipRect(target, area.left, area.top, area.right, area.bottom);
    const bool drawn = DrawImageListIconScaled(images, 0, target, area.left, top);
    RestoreDC(target, saved);
    return drawn;
}

}  // namespace velmo
