#pragma once

#include <string_view>

#include "base/Handles.h"
#include "base/Text.h"

namespace velmo {

/// One class of the user's theme, such as "TOOLTIP" or "BUTTON", for a window that paints itself. Make a new one on
/// WM_THEMECHANGED.
class VisualStyle {
public:
    VisualStyle(HWND window, ZStringView themeClass);
    VisualStyle(const VisualStyle&) = delete;
    VisualStyle& operator=(const VisualStyle&) = delete;
    ~VisualStyle();

    /// False, with nothing drawn, when the host program has the classic look.
    bool DrawBackground(HDC target, int part, int state, const RECT& area) const;

    /// False, with nothing drawn, when the host program has the classic look. `flags` are those of DrawTextW.
    bool DrawText(HDC target, int part, int state, std::wstring_view text, DWORD flags, const RECT& area) const;

    /// The shape of that background; empty with the classic look.
    UniqueRegion GetBackgroundRegion(int part, int state, const RECT& area) const;

private:
    UniqueModule library_;
    HANDLE theme_ = nullptr;
};

}  // namespace velmo
