#include "dialogs/ContentFaults.h"

#include <algorithm>
#include <cwctype>
#include <vector>

#include "base/Handles.h"
#include "dialogs/LayoutFaults.h"

namespace velmo {
namespace {

std::wstring NameOf(const Window& control) {
    return Format(L"%d \"%s\"", control.id(), control.text().c_str());
}

DWORD StaticType(const Window& control) {
    return control.style() & SS_TYPEMASK;
}

bool IsPicture(const Window& control) {
    const DWORD type = StaticType(control);
    return control.hasClass(WC_STATICW) && (type == SS_ICON || type == SS_BITMAP || type == SS_ENHMETAFILE);
}

bool IsList(const Window& control) {
    return control.hasClass(WC_COMBOBOXW) || control.hasClass(WC_LISTBOXW) || control.hasClass(WC_LISTVIEWW);
}

bool IsDrawnBox(const Window& control) {
    return control.hasClass(WC_STATICW) && StaticType(control) == SS_OWNERDRAW;
}

bool IsLabel(const Window& control) {
    const DWORD type = StaticType(control);
    return control.hasClass(WC_STATICW) && (type <= SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP);
}

/// A control whose own text is what the user reads: a label, or a button that draws its caption itself.
bool ShowsText(const Window& control) {
    if (control.hasClass(WC_STATICW)) return IsLabel(control);
    if (!control.hasClass(WC_BUTTONW)) return false;
    const DWORD style = control.style();
    return (style & BS_TYPEMASK) != BS_OWNERDRAW && (style & BS_TYPEMASK) != BS_GROUPBOX &&
           !(style & (BS_ICON | BS_BITMAP));
}

/// Whether the control, painted as it is now, shows more than its ground: a label without text that a page draws on
/// is a picture, and a drawn box that paints one colour shows nothing.
bool DrawsSomething(const Window& control) {
    RECT area{};
    GetClientRect(control.handle(), &area);
    if (area.right <= 0 || area.bottom <= 0) return true;
    const WindowDc screen;
    const UniqueDc memory(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), area.right, area.bottom));
    {
        const ScopedSelection selection(memory.get(), picture.get());
        control.Send(WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory.get()), PRF_CLIENT | PRF_ERASEBKGND);
    }
    BITMAPINFO format{};
    format.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                        .biWidth = area.right,
                        .biHeight = -area.bottom,
                        .biPlanes = 1,
                        .biBitCount = 32,
                        .biCompression = BI_RGB};
    std::vector<uint32_t> pixels(static_cast<size_t>(area.right) * static_cast<size_t>(area.bottom));
    if (GetDIBits(memory.get(), picture.get(), 0, static_cast<UINT>(area.bottom), pixels.data(), &format,
                  DIB_RGB_COLORS) == 0) {
        return true;
    }
    return std::ranges::any_of(pixels, [&](uint32_t pixel) { return pixel != pixels.front(); });
}

/// A long number, or a word joined with `$` or `_` as in a key or an id, means that a name was never looked up.
/// Short numbers are values and tile numbers.
bool IsBareId(std::wstring_view text) {
    constexpr size_t kShortestId = 4;
    const bool number =
        text.size() >= kShortestId && std::ranges::all_of(text, [](wchar_t each) { return std::iswdigit(each) != 0; });
    const bool key = text.find_first_of(L"$_") != std::wstring_view::npos && text.find(L' ') == std::wstring_view::npos;
    return !text.empty() && (number || key);
}

std::optional<std::wstring> TextFault(const Window& control) {
    if (!ShowsText(control)) return std::nullopt;
    const std::wstring text = control.text();
    const bool blank = text.find_first_not_of(L" \t\r\n") == std::wstring::npos;
    if (blank && !(IsLabel(control) && DrawsSomething(control))) return Format(L"%d has no text", control.id());
    if (IsBareId(text)) return NameOf(control) + L" shows an id, not words";
    return std::nullopt;
}

bool LacksPicture(const Window& control) {
    const DWORD type = StaticType(control);
    const UINT kind = type == SS_ICON ? IMAGE_ICON : type == SS_BITMAP ? IMAGE_BITMAP : IMAGE_ENHMETAFILE;
    return control.Send(STM_GETIMAGE, kind) == 0;
}

RECT ScreenArea(const Window& control) {
    RECT area{};
    GetWindowRect(control.handle(), &area);
    return area;
}

/// Whether some other control that shows lies inside the frame.
bool FramesSomething(const Window& frame, const std::vector<Window>& shown) {
    const RECT outer = ScreenArea(frame);
    return std::ranges::any_of(shown, [&](const Window& control) {
        if (control.handle() == frame.handle()) return false;
        const RECT inner = ScreenArea(control);
        RECT both{};
        UnionRect(&both, &outer, &inner);
        return EqualRect(&both, &outer) != FALSE;
    });
}

}  // namespace

std::vector<std::wstring> FindContentFaults(const Window& page) {
    std::vector<std::wstring> faults;
    std::vector<Window> shown;
    for (const Window& control : page.controls()) {
        if (GetParent(control.handle()) == page.handle() && control.visible()) shown.push_back(control);
    }
    bool onlyButtons = true;
    for (const Window& control : shown) {
        onlyButtons = onlyButtons && control.isPushButton();

        if (IsList(control) && control.enabled() && control.items().empty())
            faults.push_back(Format(L"%d is a list with nothing to choose", control.id()));
        if (IsPicture(control) && LacksPicture(control))
            faults.push_back(Format(L"%d is a picture frame without a picture", control.id()));
        if (IsDrawnBox(control) && !DrawsSomething(control))
            faults.push_back(Format(L"%d is a drawn picture that shows nothing", control.id()));
        if (IsGroupBox(control) && !FramesSomething(control, shown))
            faults.push_back(NameOf(control) + L" frames nothing that shows");
        if (auto fault = TextFault(control)) faults.push_back(std::move(*fault));
    }
    if (onlyButtons) faults.emplace_back(L"it shows nothing but its buttons");
    return faults;
}

}  // namespace velmo
