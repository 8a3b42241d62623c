#include "UI/preview/PagePreview.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

#include "UI/framework/PageMessages.h"
#include "UI/preview/DevicePicture.h"
#include "UI/preview/PictureControl.h"
#include "base/CrashGuard.h"
#include "base/Handles.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "context/window/PageNotify.h"
#include "context/window/Scaling.h"
#include "ids/PreviewTips.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/items/finishing/StapleItems.h"

namespace velmo {
namespace {

using namespace picture;

/// What lies within this many pixels of an edge of the sheet chooses that edge, at 96 dots an inch.
constexpr int kEdgeBand = 10;
constexpr int kMargin = 14;

/// A4, for a record that names no size that can be drawn.
constexpr SIZE kFallbackPaper{2100, 2970};

struct Grid {
    int columns;
    int rows;
};

Grid PagesOnSheet(const WorkingSettingsRecord& record) {
    if (record.page.layout == PageLayout::Booklet) return {2, 1};
    if (record.page.layout == PageLayout::Poster) {
        switch (record.layout.posterSize) {
        case PosterSize{0}: return {2, 2};
        case PosterSize{1}: return {3, 3};
        case PosterSize{2}: return {4, 4};
        default: return {1, 2};
        }
    }
    if (record.page.layout != PageLayout::MultiplePages) return {1, 1};
    switch (record.layout.pagesPerSheet) {
    case PagesPerSheet::Two: return {2, 1};
    case PagesPerSheet::Four: return {2, 2};
    case PagesPerSheet::Six: return {3, 2};
    case PagesPerSheet::Eight: return {4, 2};
    case PagesPerSheet::Nine: return {3, 3};
    case PagesPerSheet::Sixteen: return {4, 4};
    default: return {1, 1};
    }
}

/// The picture of the sheet that the settings print: its size and orientation, the pages on it, the colour, the edge
/// that is bound, the staple and the holes. A click on an edge binds it, on a corner staples there, and elsewhere on
/// the sheet turns two-sided printing on or off.
///
/// The staple dialogs show the staple wherever it is, and take no clicks; the wizard's shows the position chosen
/// there, which is not yet in the settings. The page options show the frame and the texts added to each page.
class SheetPreview final : public PictureControl {
public:
    enum class Use { Page, StapleDialog, WizardStaple, PageOptions };

    SheetPreview(HWND control, DriverContext& context, WorkingSettingsRecord& settings, Use use = Use::Page)
        : PictureControl(control), context_(context), settings_(settings), use_(use) {
        Refresh();
    }

private:
    LRESULT OnMessage(UINT message, WPARAM, LPARAM lParam, bool& handled) override {
        if (message != WM_LBUTTONDOWN) return 0;
        handled = true;
        if (use_ == Use::Page) Click({static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
        return 0;
    }

    /// The sheet's rectangle in the control, as large as fits.
    RECT SheetArea() const {
        RECT client{};
        GetClientRect(control(), &client);
        SIZE paper{settings_.page.outputPaper.extent.width, settings_.page.outputPaper.extent.length};
        if (paper.cx <= 0 || paper.cy <= 0) paper = kFallbackPaper;
        if (turned()) std::swap(paper.cx, paper.cy);

        const int width = client.right - 2 * kMargin;
        const int height = client.bottom - 2 * kMargin;
        if (width <= 0 || height <= 0) return {};
        int sheetWidth = width;
        int sheetHeight = MulDiv(width, paper.cy, paper.cx);
        if (sheetHeight > height) {
            sheetHeight = height;
            sheetWidth = MulDiv(height, paper.cx, paper.cy);
        }
        const int left = (client.right - sheetWidth) / 2;
        const int top = (client.bottom - sheetHeight) / 2;
        return {left, top, left + sheetWidth, top + sheetHeight};
    }

    bool twoSided() const { return settings_.page.flags.has(PageFlag::TwoSided); }

    /// The sheet is drawn as it is read, as the staple positions and the binding edge are chosen: a booklet of
    /// landscape pages stands upright, its pages one above the other.
    bool turned() const { return ReadsTurned(settings_); }

    /// The edge that binds, as the sheet is drawn: 0 left, 1 right, 2 top, 3 bottom.
    int BoundSide() const {
        const bool landscape = turned();
        switch (settings_.layout.bindingEdge) {
        case BindingEdge::LongLeft: return landscape ? 2 : 0;
        case BindingEdge::LongRight: return landscape ? 3 : 1;
        case BindingEdge::ShortTop: return landscape ? 1 : 2;
        case BindingEdge::ShortBottom: return landscape ? 0 : 3;
        default: return 0;
        }
    }

    /// The wizard's step shows the position that the wizard holds; where the step offers none to choose, as on a
    /// device without the wizard, it shows no staple.
    bool showsStaple() const {
        if (use_ != Use::WizardStaple) return true;
        const CmSvConflict* manager = context_.userData().conflict();
        return manager && manager->Find<CmSvMulti>(SettingId::WizardPosition);
    }

    void Draw(HDC dc) override {
        const bool staple = showsStaple();
        std::optional<PendingStaplePosition> wizardChoice;
        if (use_ == Use::WizardStaple && staple) wizardChoice.emplace(context_, settings_);
        RECT client{};
        GetClientRect(control(), &client);
        FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));

        const RECT sheet = SheetArea();
        if (sheet.right > sheet.left) {
            if (twoSided() || settings_.page.layout == PageLayout::Booklet) {
                RECT back = sheet;
                OffsetRect(&back, 5, 5);
                Fill(dc, back, kDevice);
                Frame(dc, back, kOutline);
            }
            Fill(dc, sheet, kPaper);
            Frame(dc, sheet, kOutline);
            DrawPages(dc, sheet);
            DrawFinishing(dc, sheet, staple);
            DrawWatermark(dc, sheet);
            if (use_ == Use::PageOptions) DrawAnnotations(dc, sheet);
        }
    }

    void DrawPages(HDC dc, const RECT& sheet) const {
        Grid grid = PagesOnSheet(settings_);
        // Landscape pages lie one above the other where upright ones stand side by side.
        if (settings_.isLandscape()) std::swap(grid.columns, grid.rows);
        const int cellWidth = (sheet.right - sheet.left) / grid.columns;
        const int cellHeight = (sheet.bottom - sheet.top) / grid.rows;
        const bool colour = settings_.graphics.colorMode != OutputColor::Monochrome && context_.device().isColor();
        for (int row = 0; row < grid.rows; ++row) {
            for (int column = 0; column < grid.columns; ++column) {
                RECT page{sheet.left + column * cellWidth, sheet.top + row * cellHeight,
                          sheet.left + (column + 1) * cellWidth, sheet.top + (row + 1) * cellHeight};
                InflateRect(&page, -std::max(2, cellWidth / 10), -std::max(2, cellHeight / 12));
                DrawPage(dc, page, colour);
                if (grid.columns * grid.rows > 1 && settings_.page.layout != PageLayout::Booklet) {
                    Frame(dc, page, kPrinted);
                }
            }
        }
        if (settings_.page.layout == PageLayout::Booklet) {
            // The fold, between the two pages.
            if (grid.columns > 1) {
                const int middle = (sheet.left + sheet.right) / 2;
                Fill(dc, {middle, sheet.top, middle + 1, sheet.bottom}, kOutline);
            } else {
                const int middle = (sheet.top + sheet.bottom) / 2;
                Fill(dc, {sheet.left, middle, sheet.right, middle + 1}, kOutline);
            }
        }
    }

    static void DrawPage(HDC dc, const RECT& page, bool colour) {
        const int height = page.bottom - page.top;
        const int width = page.right - page.left;
        if (width < 6 || height < 8) return;
        // A heading, a picture and lines of text.
        Fill(dc, {page.left, page.top, page.left + width / 2, page.top + std::max(2, height / 14)}, kOutline);
        const RECT picture{page.left, page.top + height / 6, page.left + width * 2 / 5, page.top + height / 2};
        Fill(dc, picture, colour ? kSubject : kPrinted);
        if (colour) {
            Fill(dc,
                 {picture.left, (picture.top + picture.bottom) / 2, (picture.left + picture.right) / 2, picture.bottom},
                 kWarm);
        }
        const int step = std::max(3, height / 10);
        for (int y = page.top + height / 6; y < page.bottom; y += step) {
            const int left = y < picture.bottom ? picture.right + 3 : page.left;
            if (left < page.right) Fill(dc, {left, y, page.right, y + 1}, kPrinted);
        }
    }

    /// The staple is left out where `withStaple` says there is none to show.
    void DrawFinishing(HDC dc, const RECT& sheet, bool withStaple) const {
        const Flags<FinishingFlag> finishing = settings_.finishing.flags;
        if (twoSided() || finishing.has(FinishingFlag::Punch)) {
            RECT edge = sheet;
            switch (BoundSide()) {
            case 0: edge.right = edge.left + 3; break;
            case 1: edge.left = edge.right - 3; break;
            case 2: edge.bottom = edge.top + 3; break;
            default: edge.top = edge.bottom - 3; break;
            }
            if (twoSided()) Fill(dc, edge, kSubject);
            if (finishing.has(FinishingFlag::Punch)) DrawHoles(dc, sheet);
        }
        const bool stapleDialog = use_ == Use::StapleDialog || use_ == Use::WizardStaple;
        if (withStaple && (finishing.has(FinishingFlag::Staple) || stapleDialog)) DrawStaple(dc, sheet);
    }

    void DrawHoles(HDC dc, const RECT& sheet) const {
        const int side = BoundSide();
        const bool vertical = side < 2;
        const int across =
            vertical ? (side == 0 ? sheet.left + 8 : sheet.right - 8) : (side == 2 ? sheet.top + 8 : sheet.bottom - 8);
        const int from = vertical ? sheet.top : sheet.left;
        const int length = vertical ? sheet.bottom - sheet.top : sheet.right - sheet.left;
        const UniqueBrush brush(CreateSolidBrush(kOutline));
        const ScopedSelection selection(dc, brush.get());
        for (const int share : {1, 3}) {
            const int along = from + length * share / 4;
            const POINT centre = vertical ? POINT{across, along} : POINT{along, across};
            Ellipse(dc, centre.x - 3, centre.y - 3, centre.x + 3, centre.y + 3);
        }
    }

    /// A slanted staple in a corner, or two along an edge.
    void DrawStaple(HDC dc, const RECT& sheet) const {
        using enum StaplePosition;
        // The stored position is the sheet's as it is fed; a sheet that is read turned shows it turned.
        const StaplePosition stored = settings_.finishing.staplePosition;
        const StaplePosition position = turned() ? TurnedStaplePosition(stored) : stored;
        const UniquePen pen(CreatePen(PS_SOLID, 2, kWarm));
        const ScopedSelection selection(dc, pen.get());
        const auto line = [dc](POINT from, POINT to) {
            MoveToEx(dc, from.x, from.y, nullptr);
            LineTo(dc, to.x, to.y);
        };
        const int width = sheet.right - sheet.left;
        const int height = sheet.bottom - sheet.top;

        switch (position) {
        case TopDouble:
        case BottomDouble: {
            const int y = position == TopDouble ? sheet.top + 6 : sheet.bottom - 6;
            for (const int x : {sheet.left + width / 3, sheet.left + width * 2 / 3}) line({x - 4, y}, {x + 4, y});
            break;
        }
        case LeftDouble:
        case RightDouble: {
            const int x = position == LeftDouble ? sheet.left + 6 : sheet.right - 6;
            for (const int y : {sheet.top + height / 3, sheet.top + height * 2 / 3}) line({x, y - 4}, {x, y + 4});
            break;
        }
        default: {
            const bool right = position == UpperRight || position == LowerRight;
            const bool bottom = position == LowerLeft || position == LowerRight;
            const int x = right ? sheet.right - 12 : sheet.left + 4;
            const int y = bottom ? sheet.bottom - 12 : sheet.top + 4;
            const bool rising = right != bottom;
            line({x, rising ? y + 8 : y}, {x + 8, rising ? y : y + 8});
        }
        }
    }

    void DrawWatermark(HDC dc, const RECT& sheet) const {
        if (!settings_.stamp.flags.has(StampFlag::On)) return;
        const std::wstring name(FieldText(settings_.stamp.name));
        if (name.empty()) return;
        const COLORREF oldColour = SetTextColor(dc, kPrinted);
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        RECT area = sheet;
        DrawTextW(dc, name.c_str(), -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        SetBkMode(dc, oldMode);
        SetTextColor(dc, oldColour);
    }

    /// The frame in its line style, and a mark in the place of each text that is printed on the page.
    void DrawAnnotations(HDC dc, const RECT& sheet) const {
        RECT page = sheet;
        InflateRect(&page, -4, -4);
        DrawEdging(dc, page, settings_.layout.annotations.edging);

        const AnnotationSettings& annotations = settings_.layout.annotations;
        const auto printed = [](Flags<AnnotationPlace> place) {
            return place.has(AnnotationPlace::Printed) ? place : Flags<AnnotationPlace>{};
        };
        // The document and computer names keep no place while they are not printed.
        const Flags<AnnotationPlace> texts[] = {
            printed(annotations.datePlace), printed(annotations.userNamePlace), printed(annotations.pageNumberPlace),
            settings_.pdl.layout.documentNamePlace, settings_.pdl.layout.computerNamePlace};
        constexpr AnnotationPlace kPlaces[] = {AnnotationPlace::UpperLeft,   AnnotationPlace::UpperCenter,
                                               AnnotationPlace::UpperRight,  AnnotationPlace::LowerLeft,
                                               AnnotationPlace::LowerCenter, AnnotationPlace::LowerRight};
        const int width = std::max(4, static_cast<int>(page.right - page.left) / 5);
        for (size_t index = 0; index < std::size(kPlaces); ++index) {
            const int count =
                static_cast<int>(std::ranges::count_if(texts, [&](auto place) { return place.has(kPlaces[index]); }));
            const int column = static_cast<int>(index % 3);
            const bool top = index < 3;
            const int left = column == 0   ? page.left + 3
                             : column == 1 ? (page.left + page.right - width) / 2
                                           : page.right - 3 - width;
            for (int line = 0; line < count; ++line) {
                const int y = top ? page.top + 3 + line * 4 : page.bottom - 5 - line * 4;
                Fill(dc, {left, y, left + width, y + 2}, kSubject);
            }
        }
    }

    static void DrawEdging(HDC dc, const RECT& page, Edging edging) {
        using enum Edging;
        if (edging == None) return;
        if (edging == PageBorder || edging == Corners) {
            // Marks at the corners only: crop marks outside the page's corners, corner marks on them.
            const int reach = edging == Corners ? 8 : 5;
            const int inset = edging == Corners ? 0 : -2;
            for (const bool right : {false, true}) {
                for (const bool bottom : {false, true}) {
                    const int x = (right ? page.right - 1 : page.left) - (right ? -inset : inset);
                    const int y = (bottom ? page.bottom - 1 : page.top) - (bottom ? -inset : inset);
                    const int across = right ? -reach : reach;
                    const int down = bottom ? -reach : reach;
                    Fill(dc, {std::min(x, x + across), y, std::max(x, x + across), y + 1}, kOutline);
                    Fill(dc, {x, std::min(y, y + down), x + 1, std::max(y, y + down)}, kOutline);
                }
            }
            return;
        }
        if (edging == Shaded) {
            RECT shadow = page;
            OffsetRect(&shadow, 2, 2);
            Frame(dc, shadow, kPrinted);
        }
        const int style = edging == DashedLine   ? PS_DASH
                          : edging == DottedLine ? PS_DOT
                          : edging == DashDot    ? PS_DASHDOT
                          : edging == DashDotDot ? PS_DASHDOTDOT
                                                 : PS_SOLID;
        const UniquePen pen(CreatePen(style, 1, kOutline));
        const ScopedSelection withPen(dc, pen.get());
        const ScopedSelection hollow(dc, GetStockObject(HOLLOW_BRUSH));
        const int oldMode = SetBkMode(dc, TRANSPARENT);
        if (edging == Transparency) {
            RoundRect(dc, page.left, page.top, page.right, page.bottom, 8, 8);
        } else {
            Rectangle(dc, page.left, page.top, page.right, page.bottom);
            if (edging == DoubleLine) Rectangle(dc, page.left + 2, page.top + 2, page.right - 2, page.bottom - 2);
        }
        SetBkMode(dc, oldMode);
    }

    /// A part of the sheet that takes a click: what the click asks the page for, and the tip that says so.
    struct Spot {
        RECT rect;
        PreviewNotification click;
        StringId tip;
        SettingId setting;
        /// For a corner, the position as stored, which the rules may leave closed.
        StaplePosition staple = StaplePosition::None;
    };

    /// The part of the sheet at `point`: a corner, an edge, or the rest of the sheet; none off the sheet.
    std::optional<Spot> SpotAt(POINT point) const {
        const RECT sheet = SheetArea();
        if (!PtInRect(&sheet, point)) return std::nullopt;
        // The bands grow with the screen's resolution, as the page's controls do.
        const int across = ScaleByScreenDpiX(context_, kEdgeBand);
        const int down = ScaleByScreenDpiY(context_, kEdgeBand);
        const bool nearLeft = point.x < sheet.left + across;
        const bool nearRight = point.x >= sheet.right - across;
        const bool nearTop = point.y < sheet.top + down;
        const bool nearBottom = point.y >= sheet.bottom - down;
        // The band across or down the sheet that the point lies in.
        const auto band = [](LONG from, LONG to, int width, bool nearFrom, bool nearTo) -> std::pair<LONG, LONG> {
            if (nearFrom) return {from, std::min<LONG>(to, from + width)};
            if (nearTo) return {std::max<LONG>(from, to - width), to};
            return {from + width, to - width};
        };
        const auto [left, right] = band(sheet.left, sheet.right, across, nearLeft, nearRight);
        const auto [top, bottom] = band(sheet.top, sheet.bottom, down, nearTop, nearBottom);
        const RECT rect{left, top, right, bottom};

        if ((nearLeft || nearRight) && (nearTop || nearBottom)) {
            const StaplePosition corner = nearTop ? (nearLeft ? StaplePosition::UpperLeft : StaplePosition::UpperRight)
                                                  : (nearLeft ? StaplePosition::LowerLeft : StaplePosition::LowerRight);
            const StaplePosition stored = turned() ? StoredOfTurned(corner) : corner;
            return Spot{.rect = rect,
                        .click = {.area = PreviewArea::StaplePosition, .subArea = PreviewNumberOf(stored)},
                        .tip = StapleTip(corner),
                        .setting = SettingId::StaplePosition,
                        .staple = stored};
        }
        if (nearLeft || nearRight || nearTop || nearBottom) {
            const int side = nearLeft ? 0 : nearRight ? 1 : nearTop ? 2 : 3;
            constexpr std::array kBindTips = {text::PreviewTipBindLeft, text::PreviewTipBindRight,
                                              text::PreviewTipBindTop, text::PreviewTipBindBottom};
            return Spot{
                .rect = rect,
                .click = {.area = PreviewArea::BindingLocation, .subArea = std::to_underlying(EdgeOfSide(side))},
                .tip = kBindTips.at(static_cast<size_t>(side)),
                .setting = SettingId::BindingLocation};
        }
        return Spot{.rect = rect,
                    .click = {.area = PreviewArea::PrintingSides, .subArea = twoSided() ? 0u : 1u},
                    .tip = twoSided() ? text::PreviewTipOneSide : text::PreviewTipBothSides,
                    .setting = SettingId::PrintingSides};
    }

    /// A click on the staple takes it away; one on another corner staples there.
    StringId StapleTip(StaplePosition corner) const {
        const StaplePosition stored = settings_.finishing.staplePosition;
        const bool stapledHere = settings_.finishing.flags.has(FinishingFlag::Staple) &&
                                 (turned() ? TurnedStaplePosition(stored) : stored) == corner;
        if (stapledHere) return text::PreviewTipUnstaple;
        switch (corner) {
        case StaplePosition::UpperRight: return text::PreviewTipStapleUpperRight;
        case StaplePosition::LowerLeft: return text::PreviewTipStapleLowerLeft;
        case StaplePosition::LowerRight: return text::PreviewTipStapleLowerRight;
        default: return text::PreviewTipStapleUpperLeft;
        }
    }

    /// Whether a click on the part changes its setting: the rules leave the setting to the user and offer the choice
    /// that the click makes, one other than the current. A staple corner also switches stapling on, or off where the
    /// staple is, so it needs a printer that staples and a corner that the binding leaves open: on another, the click
    /// would staple elsewhere or take the staple away.
    bool Takes(const Spot& spot) const {
        const CmSvConflict* manager = context_.userData().conflict();
        const CmSvItem* item = manager ? manager->FindItem(spot.setting) : nullptr;
        const auto* choice = manager ? manager->Find<CmSvMulti>(spot.setting) : nullptr;
        if (!item || !choice || !item->visible() || item->readOnly()) return false;
        if (spot.setting == SettingId::StaplePosition) {
            const OptionRow* corner = choice->findByValue(spot.staple);
            return context_.device().finishing.has(Finishing::Staple) && corner && corner->enabled;
        }
        const OptionRow* chosen = choice->findByValue(spot.click.subArea);
        return item->enabled() && chosen && chosen->enabled && chosen != &choice->current();
    }

    std::optional<RECT> HotAreaAt(POINT point) const override {
        if (use_ != Use::Page) return std::nullopt;
        const std::optional<Spot> spot = SpotAt(point);
        if (!spot || !Takes(*spot)) return std::nullopt;
        return spot->rect;
    }

    std::wstring TipAt(POINT point) const override {
        const std::optional<Spot> spot = SpotAt(point);
        return spot ? context_.text(spot->tip) : std::wstring();
    }

    void Click(POINT point) const {
        const std::optional<Spot> spot = SpotAt(point);
        if (!spot) return;
        PreviewChangeBlock block;
        block.sender = control();
        block.senderId = static_cast<UINT_PTR>(GetDlgCtrlID(control()));
        block.code = PageNotifyCode::PreviewChange;
        block.click = spot->click;
        NotifyPage(GetParent(control()), block);
    }

    /// The binding edge that a side of the sheet, as drawn, stands for.
    BindingEdge EdgeOfSide(int side) const {
        constexpr std::array kPortrait = {BindingEdge::LongLeft, BindingEdge::LongRight, BindingEdge::ShortTop,
                                          BindingEdge::ShortBottom};
        constexpr std::array kLandscape = {BindingEdge::ShortBottom, BindingEdge::ShortTop, BindingEdge::LongLeft,
                                           BindingEdge::LongRight};
        return (turned() ? kLandscape : kPortrait).at(static_cast<size_t>(side));
    }

    DriverContext& context_;
    WorkingSettingsRecord& settings_;
    Use use_;
};

}  // namespace

namespace picture {

void Fill(HDC dc, const RECT& area, COLORREF colour) {
    const UniqueBrush brush(CreateSolidBrush(colour));
    FillRect(dc, &area, brush.get());
}

void Frame(HDC dc, const RECT& area, COLORREF colour) {
    const UniqueBrush brush(CreateSolidBrush(colour));
    FrameRect(dc, &area, brush.get());
}

PictureControl::PictureControl(HWND control) : control_(control) {
    SetWindowSubclass(control_, PictureControlProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

PictureControl::~PictureControl() {
    // First, since giving the mouse back sends the control a message, which the picture cannot take any longer.
    RemoveWindowSubclass(control_, PictureControlProc, 0);
    CloseTip();
}

void PictureControl::HideTip() {
    // A tip put away stays away while the pointer rests where it was, as the system says when it leaves.
    if (tipArea_) {
        dismissedArea_ = tipArea_;
        TRACKMOUSEEVENT leaving{.cbSize = sizeof(leaving), .dwFlags = TME_LEAVE, .hwndTrack = control_};
        TrackMouseEvent(&leaving);
    }
    CloseTip();
}

void PictureControl::CloseTip() {
    tipArea_.reset();
    tip_.reset();
    if (GetCapture() == control_) ReleaseCapture();
}

void PictureControl::FollowPointer(POINT point) {
    RECT client{};
    GetClientRect(control_, &client);
    const std::optional<RECT> area = PtInRect(&client, point) ? HotAreaAt(point) : std::nullopt;
    const auto isAt = [&](const std::optional<RECT>& place) { return area && place && EqualRect(&*area, &*place); };
    if (isAt(tipArea_)) return;
    CloseTip();
    if (isAt(dismissedArea_)) return;
    dismissedArea_.reset();
    // A program in the background shows no tips.
    if (area && GetActiveWindow() != nullptr) ShowTip(*area, TipAt(point));
}

void PictureControl::ShowTip(const RECT& area, const std::wstring& text) {
    if (text.empty()) return;
    const HWND owner = GetParent(control_);
    RECT place = area;
    MapWindowRect(control_, nullptr, &place);
    const SIZE size = TipWindow::MeasureTipText(owner, text);
    const POINT corner{place.left, place.bottom + kGapBelowTool};
    tip_.emplace(
        PreviewTipBlock{.owner = owner,
                        .frame = {corner.x, corner.y, corner.x + size.cx, corner.y + size.cy},
                        .paint = [text](HDC target, RECT inside) { TipWindow::DrawTipText(target, inside, text); },
                        .dismiss = [this] { HideTip(); }});
    if (tip_->window() == nullptr) return tip_.reset();
    tipArea_ = area;
    SetCapture(control_);
}

LRESULT CALLBACK PictureControl::PictureControlProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                                    DWORD_PTR data) {
    auto* preview = reinterpret_cast<PictureControl*>(data);
    bool handled = false;
    const LRESULT result =
        Guarded<LRESULT>(L"PagePreview", 0, [&] { return preview->HandleMessage(message, wParam, lParam, handled); });
    return handled ? result : DefSubclassProc(window, message, wParam, lParam);
}

LRESULT PictureControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam, bool& handled) {
    switch (message) {
    case WM_PAINT: {
        handled = true;
        const WindowPaint painting(control_);
        Draw(painting.get());
        return 0;
    }
    case WM_PRINTCLIENT:
        handled = true;
        Draw(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_ERASEBKGND: handled = true; return 1;
    case WM_MOUSEMOVE:
        if ((wParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) == 0) {
            FollowPointer({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        } else {
            HideTip();
        }
        return OnMessage(message, wParam, lParam, handled);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: HideTip(); return OnMessage(message, wParam, lParam, handled);
    case WM_MOUSELEAVE: dismissedArea_.reset(); return OnMessage(message, wParam, lParam, handled);
    case WM_CAPTURECHANGED:
        // Another window took the mouse, or the system did as the program lost the activation.
        if (reinterpret_cast<HWND>(lParam) != control_) HideTip();
        return OnMessage(message, wParam, lParam, handled);
    default: return OnMessage(message, wParam, lParam, handled);
    }
}

}  // namespace picture

std::unique_ptr<PagePreview> CreatePreviewForPage(HWND control, DriverContext& context, WorkingSettingsRecord& settings,
                                                  DialogId page, int fontHeight) {
    if (control == nullptr) return nullptr;
    switch (page) {
    case DialogId::BasicSettings:
    case DialogId::PageSetup:
    case DialogId::Finishing:
    case DialogId::Quality:
    case DialogId::QualityMode: return std::make_unique<SheetPreview>(control, context, settings);
    case DialogId::PaperSource:
        return CreateDevicePreview(control, context, settings, DevicePictureUse::Following, fontHeight);
    case DialogId::DevicePreview:
        return CreateDevicePreview(control, context, settings, DevicePictureUse::Picking, fontHeight);
    case DialogId::Staple:
        return std::make_unique<SheetPreview>(control, context, settings, SheetPreview::Use::StapleDialog);
    case DialogId::WizardStaple:
        return std::make_unique<SheetPreview>(control, context, settings, SheetPreview::Use::WizardStaple);
    case DialogId::LayoutOptions:
        return std::make_unique<SheetPreview>(control, context, settings, SheetPreview::Use::PageOptions);
    default: return nullptr;
    }
}

}  // namespace velmo
