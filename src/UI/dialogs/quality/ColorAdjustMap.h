#pragma once

#include "UI/dialogs/quality/ColorSample.h"
#include "base/Handles.h"

namespace velmo {

class DriverContext;

/// The square on which the user picks the colour balance by dragging a marker over a grid of 16 by 16 cells. The
/// marker is six cells wide and moves in whole cells; it shows a small sample with the values that it stands for.
/// While it is dragged the page's sample follows it; when it is let go the page takes its values.
///
/// It works on the page's control, which it subclasses, and on the page's view, which it reads and, on a drop, moves.
/// The marker's picture follows the objects that the page's record adjusts.
class ColorAdjustMap {
public:
    ColorAdjustMap(DriverContext& context, const WorkingSettingsRecord& record, HWND control, AdjustmentView& view,
                   const ColorConversion* conversion);
    ColorAdjustMap(const ColorAdjustMap&) = delete;
    ColorAdjustMap& operator=(const ColorAdjustMap&) = delete;
    ~ColorAdjustMap();

    /// The side of the square, in pixels: always odd, so that the grid has a middle.
    int size() const { return side_; }
    bool dragging() const { return dragging_; }

    void EndCapture();
    void Redraw() const;
    /// True when the palette was realized.
    bool RealizePalette() const;

    /// The marker's top left for the values, and the values of a marker that lies on a cell.
    POINT MarkerOrigin(int x, int y) const;
    AdjustValues ValuesAt(POINT cell) const;
    /// The cell nearest to a free position of the marker.
    POINT SnapToCell(POINT position) const;

    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);

private:
    enum class Hit { Outside, Grid, Marker };

    void Paint();
    void Render(HDC target) const;
    void DrawBackground(HDC target) const;
    void DrawMarker(HDC target, POINT origin, const AdjustValues& values) const;

    void OnMouse(UINT message, WPARAM keys, POINT point);
    void BeginDrag(POINT point, bool onMarker);
    void DragStep(POINT point, WPARAM keys);
    void Drop();
    void Notify(ColorSampleBlock::Kind kind, uint32_t parts, const AdjustValues* values) const;

    RECT MarkerRect(int x, int y) const;
    bool OnGrid(POINT point) const;
    AdjustValues snappedValues() const;
    void SetCursorFor(Hit hit) const;

    DriverContext& context_;
    const WorkingSettingsRecord& record_;
    HWND control_;
    AdjustmentView& view_;
    const ColorConversion* conversion_;
    UniquePalette palette_;

    bool captured_ = false;
    bool dragging_ = false;
    POINT lastPoint_{};
    POINT dragPosition_{};
    POINT snapped_{};
    POINT drawn_{};
    HWND previousFocus_ = nullptr;

    // Geometry, in pixels of the control.
    int side_;
    int pitch_;
    int markerSide_;
    int pictureSide_;
    int centre_;
    int gridStart_;
    int gridEnd_;
};

}  // namespace velmo
