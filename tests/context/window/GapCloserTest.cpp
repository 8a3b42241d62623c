#include "context/window/GapCloser.h"

#include <doctest/doctest.h>

#include "base/Handles.h"

namespace velmo {
namespace {

/// A dialog with a box of two lines above its OK button, as a template lays one out, in pixels.
struct BoxAboveOk {
    HWND Add(const wchar_t* windowClass, DWORD style, RECT place) const {
        return CreateWindowW(windowClass, L"", WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                             place.right - place.left, place.bottom - place.top, window.get(), nullptr, nullptr,
                             nullptr);
    }

    static LONG TopOf(HWND control) {
        RECT place{};
        GetWindowRect(control, &place);
        return place.top;
    }

    LONG height() const {
        RECT frame{};
        GetWindowRect(window.get(), &frame);
        return frame.bottom - frame.top;
    }

    UniqueWindow window{
        CreateWindowW(L"#32770", L"", WS_POPUP | WS_VISIBLE, 0, 0, 200, 200, nullptr, nullptr, nullptr, nullptr)};
    HWND box = Add(L"Button", BS_GROUPBOX, {10, 10, 190, 80});
    HWND first = Add(L"Edit", 0, {20, 30, 180, 45});
    HWND second = Add(L"Edit", 0, {20, 55, 180, 70});
    HWND ok = Add(L"Button", BS_PUSHBUTTON, {120, 100, 180, 115});
    RECT area{0, 0, 200, 100};  // down to the OK button
    // As the dialog opened.
    const LONG firstTop = TopOf(first);
    const LONG okTop = TopOf(ok);
    const LONG opened = height();

    /// Makes room at the right of each line for a button.
    void NarrowLines() const {
        MoveWindow(first, 20, 30, 80, 15, FALSE);
        MoveWindow(second, 20, 55, 80, 15, FALSE);
    }
};

TEST_CASE_FIXTURE(BoxAboveOk, "a dialog of its own shrinks by the line that closed, and grows back when it shows") {
    GapCloser gaps(area, GapCloser::Fit::ShrinkDialog);
    gaps.Apply(window.get());
    CHECK(TopOf(ok) == okTop);
    CHECK(height() == opened);

    // The second line goes: the box ends a line higher, and the OK button and the lower edge follow it.
    ShowWindow(second, SW_HIDE);
    gaps.Apply(window.get());
    CHECK(TopOf(ok) == okTop - 25);
    CHECK(height() == opened - 25);

    // With nothing left in it the box goes too, with its room.
    ShowWindow(first, SW_HIDE);
    gaps.Apply(window.get());
    CHECK_FALSE(IsWindowVisible(box));
    CHECK(TopOf(ok) == okTop - 70);
    CHECK(height() == opened - 70);

    ShowWindow(first, SW_SHOW);
    ShowWindow(second, SW_SHOW);
    gaps.Apply(window.get());
    CHECK(IsWindowVisible(box));
    CHECK(TopOf(ok) == okTop);
    CHECK(height() == opened);
}

TEST_CASE_FIXTURE(BoxAboveOk, "a page keeps its size, and what lies below its area stays") {
    GapCloser gaps(area);
    ShowWindow(second, SW_HIDE);
    gaps.Apply(window.get());
    CHECK(TopOf(ok) == okTop);
    CHECK(height() == opened);
}

TEST_CASE_FIXTURE(BoxAboveOk, "a button beside a hidden list moves into the hole that the next line leaves for it") {
    // Each line has a list and a button at its right; a line closes only where what shows of it fits the other.
    NarrowLines();
    const HWND firstButton = Add(L"Button", BS_PUSHBUTTON, {110, 30, 180, 45});
    const HWND secondButton = Add(L"Button", BS_PUSHBUTTON, {110, 55, 180, 70});
    GapCloser gaps(area, GapCloser::Fit::ShrinkDialog);
    ShowWindow(first, SW_HIDE);
    gaps.Apply(window.get());
    // Both buttons show: the first line keeps its place.
    CHECK(TopOf(second) == firstTop + 25);
    CHECK(height() == opened);

    // A button that would meet the list below it keeps its line too.
    ShowWindow(secondButton, SW_HIDE);
    MoveWindow(firstButton, 90, 30, 90, 15, FALSE);
    GapCloser(area).Apply(window.get());
    CHECK(TopOf(second) == firstTop + 25);
    MoveWindow(firstButton, 110, 30, 70, 15, FALSE);

    gaps.Apply(window.get());
    CHECK(TopOf(firstButton) == firstTop);
    CHECK(TopOf(second) == firstTop);
    CHECK(TopOf(ok) == okTop - 25);
    CHECK(height() == opened - 25);

    ShowWindow(first, SW_SHOW);
    ShowWindow(secondButton, SW_SHOW);
    gaps.Apply(window.get());
    CHECK(TopOf(first) == firstTop);
    CHECK(TopOf(second) == firstTop + 25);
    CHECK(height() == opened);
}

TEST_CASE_FIXTURE(BoxAboveOk,
                  "a button moves only into a hole, and the box keeps its margin below one taller than the line") {
    NarrowLines();
    const HWND button = Add(L"Button", BS_PUSHBUTTON, {110, 30, 180, 50});
    ShowWindow(first, SW_HIDE);
    // Nothing of the next line lies below the button: its line stays.
    GapCloser(area, GapCloser::Fit::ShrinkDialog).Apply(window.get());
    CHECK(TopOf(second) == firstTop + 25);
    CHECK(height() == opened);

    // Above a hidden control of the next line it moves there; it reaches 5 pixels lower than the line it joins.
    const HWND hidden = Add(L"Button", BS_PUSHBUTTON, {110, 55, 180, 70});
    ShowWindow(hidden, SW_HIDE);
    GapCloser(area, GapCloser::Fit::ShrinkDialog).Apply(window.get());
    CHECK(TopOf(button) == firstTop);
    CHECK(TopOf(second) == firstTop);
    CHECK(TopOf(ok) == okTop - 20);
    CHECK(height() == opened - 20);
}

TEST_CASE_FIXTURE(BoxAboveOk, "a dialog without group boxes closes up the rows that hidden controls leave") {
    DestroyWindow(box);
    GapCloser gaps(area, GapCloser::Fit::ShrinkDialog);
    ShowWindow(first, SW_HIDE);
    gaps.Apply(window.get());
    CHECK(TopOf(second) == firstTop);
    CHECK(TopOf(ok) == okTop - 25);
    CHECK(height() == opened - 25);

    ShowWindow(first, SW_SHOW);
    gaps.Apply(window.get());
    CHECK(TopOf(second) == firstTop + 25);
    CHECK(TopOf(ok) == okTop);
    CHECK(height() == opened);
}

}  // namespace
}  // namespace velmo
