#pragma once

#include <memory>

#include "base/Handles.h"
#include "base/ResourceIds.h"
#include "context/window/VisualStyle.h"

namespace velmo {

class ResourceLoader;

/// The face of a push button in the classic look: framed in black while it has the focus, and sunk while pressed.
void DrawClassicButtonFace(HDC dc, RECT area, bool pressed, bool focused);

/// An owner-drawn push button that shows its icon before its text, in the user's theme where the host program has
/// one, and like a classic button where it has not.
class ThemedIconButton {
public:
    /// Loads the icon at the size that the button's screen needs, and the theme of its class.
    void Attach(HWND button, const ResourceLoader& resources, IconId icon);

    /// Answers WM_DRAWITEM for the button.
    void Draw(const DRAWITEMSTRUCT& draw) const;

private:
    UniqueIcon icon_;
    std::unique_ptr<VisualStyle> style_;
};

}  // namespace velmo
