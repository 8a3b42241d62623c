/*
 * Draws with the user's theme through functions looked up by name in a library loaded at run time.
 * The constructor opens the theme, and without one `theme_` stays null: the drawing methods then
 * return false, so that the caller can draw in another way, and the region comes back empty.
 */
#include "context/window/VisualStyle.h"

#include <uxtheme.h>

#include "base/Library.h"

namespace velmo {

VisualStyle::VisualStyle(HWND window, ZStringView themeClass) : library_(LoadSystemLibrary(L"uxtheme.dll")) {
    auto* isAppThemed = FindExport<decltype(IsAppThemed)>(library_.get(), "IsAppThemed");
    auto* open = FindExport<decltype(OpenThemeData)>(library_.get(), "OpenThemeData");
    if (isAppThemed && open && isAppThemed()) theme_ = open(window, themeClass.c_str());
}

VisualStyle::~VisualStyle() {
    // The destructor's body runs before the members are destroyed, so the library is still loaded
    // when the theme is closed.
    auto* close = FindExport<decltype(CloseThemeData)>(library_.get(), "CloseThemeData");
    if (theme_ && close) close(theme_);
}

bool VisualStyle::DrawBackground(HDC target, int part, int state, const RECT& area) const {
    auto* draw = FindExport<decltype(DrawThemeBackground)>(library_.get(), "DrawThemeBackground");
    return theme_ && draw && SUCCEEDED(draw(theme_, target, part, state, &area, nullptr));
}

// The length is passed along, so `text` needs no terminating null.
bool VisualStyle::DrawText(HDC target, int part, int state, std::wstring_view text, DWORD flags,
                           const RECT& area) const {
    auto* draw = FindExport<decltype(DrawThemeText)>(library_.get(), "DrawThemeText");
    RECT place = area;
    return theme_ && draw &&
           SUCCEEDED(draw(theme_, target, part, state, text.data(), static_cast<int>(text.size()), flags, 0, &place));
}

UniqueRegion VisualStyle::GetBackgroundRegion(int part, int state, const RECT& area) const {
    auto* get = FindExport<decltype(GetThemeBackgroundRegion)>(library_.get(), "GetThemeBackgroundRegion");
    UniqueRegion region;
    // The result is not checked: on failure the caller gets whatever `region` holds, so it has to
    // test for an empty one.
    if (theme_ && get) get(theme_, nullptr, part, state, &area, region.put());
    return region;
}

}  // namespace velmo
