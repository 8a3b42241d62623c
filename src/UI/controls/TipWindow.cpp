#include "UI/controls/TipWindow.h"

#include <vsstyle.h>

#include <algorithm>
#include <utility>

#include "base/CrashGuard.h"
#include "base/Module.h"

namespace velmo {
namespace {

constexpr ZStringView kTextTipClass = L"CMUITOOLTIPWIN";
constexpr ZStringView kPaintedTipClass = L"UTLTOOLTIPWIN";

constexpr UINT kTextFormat = DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;

// Pixels
constexpr int kWidestLine = 250;
constexpr int kPadding = 2;

SIZE Inset() {
    return {GetSystemMetrics(SM_CXBORDER) + kPadding, GetSystemMetrics(SM_CYBORDER) + kPadding};
}

HFONT FontOf(HWND window) {
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

}  // namespace

RECT FitToVirtualScreen(RECT frame, const RECT& screen) {
    const LONG right = std::max(std::min(0L, screen.right - frame.right), screen.left - frame.left);
    const LONG down = std::max(std::min(0L, screen.bottom - frame.bottom), screen.top - frame.top);
    OffsetRect(&frame, right, down);
    return frame;
}

RECT GetVirtualScreen() {
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    return {left, top, left + GetSystemMetrics(SM_CXVIRTUALSCREEN), top + GetSystemMetrics(SM_CYVIRTUALSCREEN)};
}

TipWindow::TipWindow(HWND owner, POINT corner, std::wstring text, TipDismisser dismiss)
    : owner_(owner), className_(kTextTipClass), dismiss_(std::move(dismiss)) {
    const SIZE size = MeasureTipText(owner, text);
    paint_ = [text = std::move(text)](HDC target, RECT area) { DrawTipText(target, area, text); };
    Create({corner.x, corner.y, corner.x + size.cx, corner.y + size.cy});
}

TipWindow::TipWindow(PreviewTipBlock block)
    : owner_(block.owner),
      className_(kPaintedTipClass),
      paint_(std::move(block.paint)),
      dismiss_(std::move(block.dismiss)) {
    Create(block.frame);
}

TipWindow::~TipWindow() {
    window_.reset();
    // The class must not outlive the module. This fails, as it should, while another tip is shown.
    UnregisterClassW(className_.c_str(), ModuleHandle());
}

SIZE TipWindow::MeasureTipText(HWND owner, std::wstring_view text) {
    const WindowDc dc(owner);
    const ScopedSelection font(dc.get(), FontOf(owner));
    RECT area{0, 0, kWidestLine, 0};
    DrawTextW(dc.get(), text.data(), static_cast<int>(text.size()), &area, kTextFormat | DT_CALCRECT);
    const SIZE inset = Inset();
    return {area.right + 2 * inset.cx + 1, area.bottom + 2 * inset.cy + 1};
}

void TipWindow::DrawTipText(HDC target, RECT area, std::wstring_view text) {
    DrawTextW(target, text.data(), static_cast<int>(text.size()), &area, kTextFormat);
}

void TipWindow::Create(const RECT& frame) {
    const WNDCLASSW windowClass{
        .lpfnWndProc = TooltipWindowProc, .hInstance = ModuleHandle(), .lpszClassName = className_.c_str()};
    RegisterClassW(&windowClass);

    const RECT placed = FitToVirtualScreen(frame, GetVirtualScreen());
    window_.reset(CreateWindowExW(WS_EX_TOPMOST, className_.c_str(), className_.c_str(), WS_POPUP | WS_DISABLED,
                                  placed.left, placed.top, placed.right - placed.left, placed.bottom - placed.top,
                                  owner_, nullptr, ModuleHandle(), nullptr));
    if (!window_) return;

    SetWindowLongPtrW(window(), GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    ApplyTheme();
    ShowWindow(window(), SW_SHOWNOACTIVATE);
    UpdateWindow(window());
}

void TipWindow::ApplyTheme() {
    RECT area{};
    GetClientRect(window(), &area);
    UniqueRegion shape = style_.emplace(window(), L"TOOLTIP").GetBackgroundRegion(TTP_STANDARD, TTSS_NORMAL, area);
    // The window owns a region that it has accepted.
    if (SetWindowRgn(window(), shape.get(), TRUE)) shape.release();
}

void TipWindow::Paint() const {
    const WindowPaint painting(window());
    const HDC target = painting.get();

    RECT area{};
    GetClientRect(window(), &area);
    if (!style_ || !style_->DrawBackground(target, TTP_STANDARD, TTSS_NORMAL, area)) {
        FillRect(target, &area, GetSysColorBrush(COLOR_INFOBK));
        FrameRect(target, &area, GetSysColorBrush(COLOR_WINDOWFRAME));
    }

    const ScopedSelection font(target, FontOf(owner_));
    SetTextColor(target, GetSysColor(COLOR_INFOTEXT));
    SetBkMode(target, TRANSPARENT);
    const SIZE inset = Inset();
    InflateRect(&area, -inset.cx, -inset.cy);
    paint_(target, area);
}

LRESULT CALLBACK TipWindow::TooltipWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* tip = reinterpret_cast<TipWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (tip != nullptr && tip->window_) {
        if (message == WM_PAINT && RunGuarded(L"TooltipWindowProc", [tip] { tip->Paint(); })) return 0;
        if (message == WM_THEMECHANGED) RunGuarded(L"TooltipWindowProc", [tip] { tip->ApplyTheme(); });
        // Another program comes to the front, which no tip of this one is to stand over. Putting the tip away may
        // delete it, so what does that is kept aside first.
        if (message == WM_ACTIVATEAPP && wParam == FALSE && tip->dismiss_) {
            const TipDismisser dismiss = tip->dismiss_;
            RunGuarded(L"TooltipWindowProc", dismiss);
            return 0;
        }
        // The system destroys a pop-up together with its owner.
        if (message == WM_NCDESTROY) tip->window_.release();
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace velmo
