#include "UI/dialogs/quality/ColorAdjustMap.h"

#include <algorithm>

#include "base/CrashGuard.h"
#include "context/DriverContext.h"
#include "context/window/Bitmaps.h"
#include "context/window/Scaling.h"
#include "ids/ColorAdjustment.h"

namespace velmo {
namespace {

constexpr int kGridCells = 16;
constexpr int kMarkerCells = 6;
/// Between the neutral position and the grid's edge.
constexpr int kHalfGrid = kGridCells / 2;
/// The neutral balance is framed in pure blue while the map can be used.
constexpr COLORREF kNeutralFrame = RGB(0, 0, 255);

void FillArea(HDC target, RECT area, HBRUSH brush) {
    FillRect(target, &area, brush);
}

/// A line one pixel wide, from `from` to `to` exclusive, along one axis.
void Line(HDC target, POINT from, POINT to, int sysColor) {
    RECT line{from.x, from.y, std::max(to.x, from.x + 1), std::max(to.y, from.y + 1)};
    FillRect(target, &line, GetSysColorBrush(sysColor));
}

bool IsPaletteDevice(HDC dc) {
    return (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
}

POINT PointOf(LPARAM lParam) {
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

LRESULT CALLBACK ColorAdjustMapProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR data) {
    auto* map = reinterpret_cast<ColorAdjustMap*>(data);
    bool handled = false;
    const LRESULT result =
        Guarded<LRESULT>(L"ColorAdjustMap", 0, [&] { return map->HandleMessage(message, wParam, lParam, handled); });
    return handled ? result : DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

ColorAdjustMap::ColorAdjustMap(DriverContext& context, const WorkingSettingsRecord& record, HWND control,
                               AdjustmentView& view, const ColorConversion* conversion)
    : context_(context), record_(record), control_(control), view_(view), conversion_(conversion) {
    side_ = ScaleByScreenDpiY(context, 181);
    if (side_ % 2 == 0) --side_;
    pitch_ = ScaleByScreenDpiY(context, 11);
    markerSide_ = kMarkerCells * pitch_ + 1;
    pictureSide_ = markerSide_ - ScaleByScreenDpiY(context, 6);
    centre_ = (side_ + 1) / 2;
    gridStart_ = centre_ - kHalfGrid * pitch_ - 1;
    gridEnd_ = centre_ + kHalfGrid * pitch_;

    const WindowDc dc(control);
    if (dc) palette_.reset(CreateHalftonePalette(dc.get()));
    SetWindowSubclass(control_, ColorAdjustMapProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

ColorAdjustMap::~ColorAdjustMap() {
    EndCapture();
    RemoveWindowSubclass(control_, ColorAdjustMapProc, 0);
}

// --- Geometry

RECT ColorAdjustMap::MarkerRect(int x, int y) const {
    const POINT origin = MarkerOrigin(x, y);
    return {origin.x, origin.y, origin.x + markerSide_, origin.y + markerSide_};
}

POINT ColorAdjustMap::MarkerOrigin(int x, int y) const {
    const int half = side_ / 2;
    return {(x - kMarkerCells / 2) * pitch_ + half, half - (y + kMarkerCells / 2) * pitch_};
}

AdjustValues ColorAdjustMap::ValuesAt(POINT cell) const {
    return {(cell.x - gridStart_) / pitch_ - kMostAdjustment, kMostAdjustment - (cell.y - gridStart_) / pitch_,
            view_.current.l, view_.current.c};
}

POINT ColorAdjustMap::SnapToCell(POINT position) const {
    const auto snap = [this](int coordinate) {
        const int offset = coordinate - gridStart_;
        const int rest = offset % pitch_;
        return gridStart_ + 1 + offset - rest + (rest > pitch_ / 2 - 1 ? pitch_ : 0);
    };
    return {snap(position.x), snap(position.y)};
}

bool ColorAdjustMap::OnGrid(POINT point) const {
    return point.x >= gridStart_ && point.x <= gridEnd_ && point.y >= gridStart_ && point.y <= gridEnd_;
}

AdjustValues ColorAdjustMap::snappedValues() const {
    return ValuesAt(snapped_);
}

// --- Painting

void ColorAdjustMap::Paint() {
    const WindowPaint painting(control_);
    const HDC dc = painting.get();
    if (dc == nullptr) return;
    const bool palette = palette_ && IsPaletteDevice(dc);
    const HPALETTE previous = palette ? SelectPalette(dc, palette_.get(), FALSE) : nullptr;
    if (palette) ::RealizePalette(dc);

    Render(dc);
    if (previous) SelectPalette(dc, previous, FALSE);
}

void ColorAdjustMap::Render(HDC target) const {
    const UniqueDc memory(CreateCompatibleDC(target));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(target, side_, side_));
    if (!memory || !bitmap) return;
    const ScopedSelection selection(memory.get(), bitmap.get());
    const bool palette = palette_ && IsPaletteDevice(target);
    const HPALETTE previous = palette ? SelectPalette(memory.get(), palette_.get(), FALSE) : nullptr;
    if (palette) ::RealizePalette(memory.get());

    DrawBackground(memory.get());
    if (dragging_) {
        DrawMarker(memory.get(), drawn_, snappedValues());
    } else {
        DrawMarker(memory.get(), MarkerOrigin(view_.current.x, view_.current.y), view_.current);
    }

    const int frame = gridStart_ - 2;
    const int shown = side_ - 2 * frame;
    BitBlt(target, frame, frame, shown, shown, memory.get(), frame, frame, SRCCOPY);
    if (previous) SelectPalette(memory.get(), previous, FALSE);
}

void ColorAdjustMap::DrawBackground(HDC target) const {
    const int start = gridStart_, end = gridEnd_;
    FillArea(target, {start - 2, start - 2, end + 3, end + 3}, GetSysColorBrush(COLOR_BTNFACE));
    if (view_.mapActive()) {
        DrawDibResourceWithPalette(context_, target,
                                   Placement::Stretched(start, start, kGridCells * pitch_, kGridCells * pitch_),
                                   bitmap::ColorMap, palette_.get());
    }
    const auto white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    for (int i = 0; i <= kGridCells; ++i) {
        const int at = start + i * pitch_;
        FillArea(target, {at, start, at + 1, end}, white);
        FillArea(target, {start, at, end, at + 1}, white);
    }
    Line(target, {start - 2, start - 2}, {start - 1, end + 2}, COLOR_BTNSHADOW);
    Line(target, {start - 2, start - 2}, {end + 2, start - 1}, COLOR_BTNSHADOW);
    Line(target, {end + 1, start - 2}, {end + 2, end + 2}, COLOR_BTNHIGHLIGHT);
    Line(target, {start - 2, end + 1}, {end + 2, end + 2}, COLOR_BTNHIGHLIGHT);

    const RECT neutral = MarkerRect(0, 0);
    const UniqueBrush blue(CreateSolidBrush(kNeutralFrame));
    FrameRect(target, &neutral, view_.mapActive() ? blue.get() : GetSysColorBrush(COLOR_BTNSHADOW));
}

void ColorAdjustMap::DrawMarker(HDC target, POINT origin, const AdjustValues& values) const {
    const RECT area{origin.x, origin.y, origin.x + markerSide_, origin.y + markerSide_};
    FillArea(target, area, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    Line(target, {area.left, area.top}, {area.right, area.top}, COLOR_BTNFACE);
    Line(target, {area.left, area.top}, {area.left, area.bottom}, COLOR_BTNFACE);
    Line(target, {area.right - 1, area.top}, {area.right, area.bottom}, COLOR_BTNSHADOW);
    Line(target, {area.left, area.bottom - 1}, {area.right, area.bottom}, COLOR_BTNSHADOW);

    const int inset = (markerSide_ - pictureSide_) / 2;
    DrawAdjustedSample(context_, conversion_,
                       {.target = target,
                        .picture = GetMarkerPictureId(record_.color, view_.sampleKind, view_.colorOutput),
                        .monochrome = !view_.colorOutput,
                        .values = DoubleAdjustValues(values),
                        .origin = {origin.x + inset, origin.y + inset},
                        .size = {pictureSide_, pictureSide_}});
    if (view_.mapActive()) return;

    // A map that cannot be used veils its marker with every other pixel in the highlight colour.
    const COLORREF veil = GetSysColor(COLOR_BTNHIGHLIGHT);
    for (int y = area.top; y <= area.bottom; ++y) {
        for (int x = area.left + (y & 1); x <= area.right; x += 2) SetPixel(target, x, y, veil);
    }
}

void ColorAdjustMap::Redraw() const {
    InvalidateRect(control_, nullptr, FALSE);
    UpdateWindow(control_);
}

bool ColorAdjustMap::RealizePalette() const {
    const WindowDc dc(control_);
    if (!dc || !palette_ || !IsPaletteDevice(dc.get())) return false;
    const HPALETTE previous = SelectPalette(dc.get(), palette_.get(), FALSE);
    ::RealizePalette(dc.get());
    SelectPalette(dc.get(), previous, FALSE);
    Redraw();
    return true;
}

// --- The mouse

LRESULT ColorAdjustMap::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    handled = false;
    if (message == WM_PAINT) {
        Paint();
        handled = true;
        return 1;
    }
    if (message == WM_PRINTCLIENT) {
        // As pictures of the page are taken.
        Render(reinterpret_cast<HDC>(wParam));
        handled = true;
    } else if (message >= WM_MOUSEFIRST && message <= WM_RBUTTONDBLCLK && GetActiveWindow() != nullptr) {
        OnMouse(message, wParam, PointOf(lParam));
    }
    return 0;
}

void ColorAdjustMap::SetCursorFor(Hit hit) const {
    HCURSOR cursor = LoadCursorW(nullptr, IDC_ARROW);
    if (view_.mapActive()) {
        if (dragging_) {
            cursor = context_.resources().LoadResourceCursor(hit == Hit::Outside ? cursor::DraggingOffMap
                                                                                 : cursor::DraggingOnMap);
        } else if (hit == Hit::Marker) {
            cursor = context_.resources().LoadResourceCursor(cursor::OverMarker);
        }
    }
    if (cursor) SetCursor(cursor);
}

void ColorAdjustMap::OnMouse(UINT message, WPARAM keys, POINT point) {
    const RECT marker = MarkerRect(view_.current.x, view_.current.y);
    const bool onMarker =
        point.x >= marker.left && point.x <= marker.right && point.y >= marker.top && point.y <= marker.bottom;
    const Hit hit = onMarker ? Hit::Marker : OnGrid(point) ? Hit::Grid : Hit::Outside;

    if (!captured_ && hit != Hit::Outside) {
        SetCapture(control_);
        captured_ = true;
    } else if (hit == Hit::Outside && !dragging_) {
        EndCapture();
    }
    SetCursorFor(hit);

    switch (message) {
    case WM_MOUSEMOVE:
        if (!view_.mapActive() || !dragging_) break;
        if ((keys & MK_LBUTTON) != 0) {
            DragStep(point, keys);
        } else {
            dragging_ = false;
            if (!OnGrid(point)) EndCapture();
            Drop();
        }
        break;
    case WM_LBUTTONDOWN:
        if (view_.mapActive() && !dragging_) {
            BeginDrag(point, point.x > marker.left && point.x < marker.right && point.y > marker.top &&
                                 point.y < marker.bottom);
            DragStep(point, keys);
        }
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
        if (!view_.mapActive() || !dragging_) break;
        dragging_ = false;
        if (message == WM_RBUTTONUP || !OnGrid(point)) EndCapture();
        DragStep(point, keys);
        Drop();
        break;
    default: break;
    }
}

void ColorAdjustMap::BeginDrag(POINT point, bool onMarker) {
    dragging_ = true;
    const RECT marker = MarkerRect(view_.current.x, view_.current.y);
    InvalidateRect(control_, &marker, FALSE);
    lastPoint_ = point;
    const int half = (markerSide_ - 1) / 2;
    dragPosition_ = onMarker ? POINT{marker.left, marker.top} : POINT{point.x - half, point.y - half};
    drawn_ = dragPosition_;
    SetCursor(context_.resources().LoadResourceCursor(cursor::DraggingOnMap));
    previousFocus_ = SetFocus(control_);
}

void ColorAdjustMap::DragStep(POINT point, WPARAM keys) {
    RECT old{drawn_.x, drawn_.y, drawn_.x + markerSide_ + 1, drawn_.y + markerSide_ + 1};
    InvalidateRect(control_, &old, FALSE);

    // Beyond the grid the marker waits at its edge, and follows again once the pointer is back.
    const auto step = [this](int last, int now) {
        if (last < gridStart_) return now < gridStart_ ? 0 : now - gridStart_;
        if (last > gridEnd_) return now > gridEnd_ ? 0 : now - gridEnd_;
        return now - last;
    };
    dragPosition_.x =
        std::clamp<LONG>(dragPosition_.x + step(lastPoint_.x, point.x), gridStart_, gridEnd_ - markerSide_);
    dragPosition_.y =
        std::clamp<LONG>(dragPosition_.y + step(lastPoint_.y, point.y), gridStart_, gridEnd_ - markerSide_);
    snapped_ = SnapToCell(dragPosition_);
    drawn_ = (keys & MK_SHIFT) != 0 ? snapped_ : dragPosition_;
    RECT now{drawn_.x, drawn_.y, drawn_.x + markerSide_ + 1, drawn_.y + markerSide_ + 1};
    InvalidateRect(control_, &now, FALSE);

    const AdjustValues values = snappedValues();
    Notify(ColorSampleBlock::Kind::LivePreview, 0, &values);
    Notify(ColorSampleBlock::Kind::LiveValues, 0, &values);
    lastPoint_ = point;
}

void ColorAdjustMap::Drop() {
    const AdjustValues values = snappedValues();
    view_.current.x = values.x;
    view_.current.y = values.y;
    if (previousFocus_) SetFocus(previousFocus_);
    previousFocus_ = nullptr;
    Notify(ColorSampleBlock::Kind::Update,
           std::to_underlying(AdjustmentPart::Map) | std::to_underlying(AdjustmentPart::ArrowButtons) |
               std::to_underlying(AdjustmentPart::AdjustedSample) | std::to_underlying(AdjustmentPart::BalanceTexts),
           nullptr);
    SetCursor(context_.resources().LoadResourceCursor(cursor::OverMarker));
    Redraw();
}

void ColorAdjustMap::EndCapture() {
    if (captured_ && GetCapture() == control_) ReleaseCapture();
    captured_ = false;
}

void ColorAdjustMap::Notify(ColorSampleBlock::Kind kind, uint32_t parts, const AdjustValues* values) const {
    ColorSampleBlock block;
    block.sender = control_;
    block.senderId = static_cast<UINT_PTR>(GetDlgCtrlID(control_));
    block.code = PageNotifyCode::ColorSample;
    block.kind = kind;
    block.parts = parts;
    block.values = values;
    NotifyPage(GetParent(control_), block);
}

}  // namespace velmo
