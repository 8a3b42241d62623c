#pragma once

#include <optional>
#include <string>

#include "UI/controls/TipWindow.h"
#include "UI/preview/PagePreview.h"
#include "base/Windows.h"

namespace velmo::picture {

// The colours of the driver's pictures, those of its icons too.
constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kOutline = RGB(0x4A, 0x55, 0x68);
constexpr COLORREF kPrinted = RGB(0xA0, 0xAE, 0xC0);
constexpr COLORREF kDevice = RGB(0xE2, 0xE8, 0xF0);
constexpr COLORREF kSubject = RGB(0x2B, 0x6C, 0xB0);
constexpr COLORREF kWarm = RGB(0xDD, 0x6B, 0x20);

/// Fills or frames `area` in one colour.
void Fill(HDC dc, const RECT& area, COLORREF colour);
void Frame(HDC dc, const RECT& area, COLORREF colour);

/// A preview that draws the whole of its control, ground included, and takes the control's other messages first.
///
/// As the pointer rests over one of its hot areas, the tip of that area shows below it, until the pointer leaves the
/// area, a button is pressed, or the page hides it; a tip put away so shows again once the pointer has been elsewhere.
/// The control holds the mouse while a tip shows, so that it sees the pointer leave; the tip takes neither the focus
/// nor the activation.
class PictureControl : public PagePreview {
public:
    explicit PictureControl(HWND control);
    ~PictureControl() override;

    PictureControl(const PictureControl&) = delete;
    PictureControl& operator=(const PictureControl&) = delete;

    void Refresh() override { InvalidateRect(control_, nullptr, TRUE); }

    void HideTip() final;

protected:
    HWND control() const { return control_; }

    virtual void Draw(HDC dc) = 0;

    /// The part at `point` of the client area that takes a click, in client coordinates; none where a click does
    /// nothing. Asked at every move of the pointer, so it takes no memory.
    virtual std::optional<RECT> HotAreaAt(POINT /*point*/) const { return std::nullopt; }

    /// What a click on the part at `point` does, in the user's words.
    virtual std::wstring TipAt(POINT /*point*/) const { return {}; }

    /// Any message but painting. Unless it sets `handled`, the control has the message too.
    virtual LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) = 0;

private:
    static LRESULT CALLBACK PictureControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                               DWORD_PTR data);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    void FollowPointer(POINT point);
    void ShowTip(const RECT& area, const std::wstring& text);
    void CloseTip();

    HWND control_;
    std::optional<TipWindow> tip_;
    /// The area whose tip shows, and the one where it was put away.
    std::optional<RECT> tipArea_;
    std::optional<RECT> dismissedArea_;
};

}  // namespace velmo::picture
