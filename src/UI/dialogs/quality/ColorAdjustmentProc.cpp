/*
 * Runs the settings page for colour balance, lightness and saturation, with the adjusted and
 * unadjusted samples beside the controls. The values on screen live in view_, which the page
 * shares with the map; arrows, sliders and defaults change it directly, while the map reports
 * through private notifications. Most changes then go through RefreshParts, whose bit mask selects
 * what is redrawn. ReadAdjustValues and WriteAdjustValues translate between the page's values and
 * the record, which stores them doubled. last_ carries the values from one activation of the page
 * to the next, and the record is written on apply and, with one feature, on leaving the page.
 */
#include "UI/dialogs/quality/ColorAdjustmentProc.h"

#include <algorithm>
#include <tuple>

#include "UI/controls/Accessibility.h"
#include "context/PDLUserData.h"
#include "context/window/Scaling.h"
#include "ids/ColorAdjustment.h"
#include "ids/DensityAdjustment.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

/// An arrow button: where it moves the balance, and its pictures and label.
struct ArrowButton {
    ControlId button;
    // One step of the balance along each axis, -1, 0 or 1. A positive dy raises y, and the button
    // with it sits above the map.
    int dx;
    int dy;
    IconId icon;
    // Shown while the button is disabled; UpdateArrowButtons swaps the two pictures.
    IconId greyIcon;
    ControlId label;
};

// Clockwise from the top left. The places in LayoutArrowButtons and the rows of arrowIcons_ are
// matched to this table by index alone, so a changed order or a new row has to be carried over
// there.
constexpr ArrowButton kArrowButtons[] = {
    {control::ArrowUpLeft, -1, 1, icon::ArrowUpLeft, icon::ArrowUpLeftGrey, control::ArrowUpLeftLabel},
    {control::ArrowUp, 0, 1, icon::ArrowUp, icon::ArrowUpGrey, control::ArrowUpLabel},
    {control::ArrowUpRight, 1, 1, icon::ArrowUpRight, icon::ArrowUpRightGrey, control::ArrowUpRightLabel},
    {control::ArrowRight, 1, 0, icon::ArrowRight, icon::ArrowRightGrey, control::ArrowRightLabel},
    {control::ArrowDownRight, 1, -1, icon::ArrowDownRight, icon::ArrowDownRightGrey, control::ArrowDownRightLabel},
    {control::ArrowDown, 0, -1, icon::ArrowDown, icon::ArrowDownGrey, control::ArrowDownLabel},
    {control::ArrowDownLeft, -1, -1, icon::ArrowDownLeft, icon::ArrowDownLeftGrey, control::ArrowDownLeftLabel},
    {control::ArrowLeft, -1, 0, icon::ArrowLeft, icon::ArrowLeftGrey, control::ArrowLeftLabel},
};

// The position plus one is the sample kind held in view_.sampleKind and in the user's work block:
// the document is 1, the chart 4. Kind 0 is left for a page without the list, so reordering the
// entries changes what a remembered kind means.
constexpr StringId kSampleImages[] = {text::SampleDocument, text::SamplePhoto, text::SampleGraphics, text::SampleChart};

// Enabled and disabled together by UpdateSliderControls. The icons at the slider ends are not in
// here because they also need their picture changed.
constexpr ControlId kSliderControls[] = {
    control::Lightness,          control::LightnessLabel,  control::LightnessLowLabel, control::LightnessHighLabel,
    control::LightnessValue,     control::Saturation,      control::SaturationLabel,   control::SaturationHighLabel,
    control::SaturationLowLabel, control::SaturationValue,
};

// RefreshParts updates these texts only when the dialog has all of them.
constexpr ControlId kBalanceTexts[] = {control::BalanceLabel, control::BalanceXLabel, control::BalanceX,
                                       control::BalanceYLabel, control::BalanceY};

// Nine bits, one for each part that RefreshParts tests; a further part needs its bit added here,
// or opening the page and restoring defaults would pass it by.
constexpr uint32_t kAllParts = 0x1FF;
// Joins the parts into the mask that RefreshParts takes, at compile time for the constants below.
constexpr uint32_t Parts(std::initializer_list<AdjustmentPart> parts) {
    uint32_t mask = 0;
    for (const AdjustmentPart part : parts) mask |= std::to_underlying(part);
    return mask;
}
// What a step of the balance touches. The sliders keep their values, and the unadjusted sample
// does not depend on the balance at all.
constexpr uint32_t kBalanceParts = Parts(
    {AdjustmentPart::Map, AdjustmentPart::ArrowButtons, AdjustmentPart::AdjustedSample, AdjustmentPart::BalanceTexts});
// Everything that shows the sample picture, for when the picture itself changes. The map belongs
// here because its marker carries a small sample too.
constexpr uint32_t kSampleParts =
    Parts({AdjustmentPart::Map, AdjustmentPart::AdjustedSample, AdjustmentPart::UnadjustedSample});

// A single object with Soravin matching is enough to rule out adjustment for the whole page, even
// if the other objects use another kind of matching.
bool IsAdjustmentAvailable(const ColorSettings& color) {
    return std::ranges::none_of(color.objects,
                                [](const ObjectColor& object) { return object.matching == MatchingState::Soravin; });
}

// Tells whether the device has a palette at all, whatever its colour depth; UsesPalette adds the
// limit on depth for drawing.
bool IsPaletteDevice(HDC dc) {
    return (GetDeviceCaps(dc, RASTERCAPS) & RC_PALETTE) != 0;
}

// The depth is bits per pixel times planes: 8 bits in 1 plane or 1 bit in 4 planes pass, 16 bits
// in 1 plane do not.
bool UsesPalette(HDC dc) {
    return GetDeviceCaps(dc, BITSPIXEL) * GetDeviceCaps(dc, PLANES) <= 8 && IsPaletteDevice(dc);
}

RECT WindowRectIn(HWND dialog, HWND control) {
    RECT area{};
    GetWindowRect(control, &area);
    // The RECT is passed as two points, so that both corners are converted to the dialog's client
    // coordinates in one call. SetWindowPos expects a child's position in these.
    MapWindowPoints(HWND_DESKTOP, dialog, reinterpret_cast<POINT*>(&area), 2);
    return area;
}

void MoveControl(HWND control, int x, int y, int width, int height) {
    // A control that the dialog lacks is passed over, so callers need not test for it. The flags
    // keep the tab order and the active window as they are.
    if (control) SetWindowPos(control, nullptr, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

// --- The record

AdjustValues ColorAdjustmentProc::ReadAdjustValues(const WorkingSettingsRecord& record) {
    const ColorSettings& color = record.color;
    // The page shows one set of values for all objects, so the first object marked for adjustment
    // stands for the rest: images, then graphics, then text. With only graphics and text marked,
    // the graphics values are shown.
    const ObjectColor* chosen = color.adjustImages != 0     ? &color.objects[ColorSettings::kImages]
                                : color.adjustGraphics != 0 ? &color.objects[ColorSettings::kGraphics]
                                : color.adjustText != 0     ? &color.objects[ColorSettings::kText]
                                                            : nullptr;
    // With no object marked the page starts from the neutral values.
    if (chosen == nullptr) return {};
    const ColorAdjustment& stored = chosen->adjustment;
    // The record holds twice the page's value: 6 is shown as 3. The division drops the remainder
    // towards zero, so a stored 5 and a stored -5 are shown as 2 and -2.
    return {stored.balanceX / 2, stored.balanceY / 2, stored.brightness / 2, stored.contrast / 2};
}

void ColorAdjustmentProc::WriteAdjustValues(WorkingSettingsRecord& record, AdjustValues values) {
    ColorSettings& color = record.color;
    // Where matching rules adjustment out, the caller's values are dropped. All three objects are
    // marked and receive zeros, so no earlier adjustment stays behind in the record.
    if (!IsAdjustmentAvailable(color)) {
        values = {};
        color.adjustImages = color.adjustGraphics = color.adjustText = 1;
    }
    // Counterpart of the halving in ReadAdjustValues. The fields are int8_t, so the doubled values
    // have to stay within -128 to 127, or the casts below would change them.
    const AdjustValues doubled = DoubleAdjustValues(values);
    const ColorAdjustment adjustment{static_cast<int8_t>(doubled.x), static_cast<int8_t>(doubled.y),
                                     static_cast<int8_t>(doubled.l), static_cast<int8_t>(doubled.c)};
    const auto apply = [&](size_t object, uint8_t flag) {
        // An object that is not marked is reset to neutral rather than left alone, so unmarking it
        // removes its former adjustment.
        color.objects[object].adjustment = flag != 0 ? adjustment : ColorAdjustment{};
    };
    apply(ColorSettings::kImages, color.adjustImages);
    apply(ColorSettings::kGraphics, color.adjustGraphics);
    apply(ColorSettings::kText, color.adjustText);
}

// --- Opening and closing

void ColorAdjustmentProc::OnInitDialog() {
    CmProc::OnInitDialog();
    // Opened before the map, which is handed the bare pointer and relies on the page to keep the
    // conversion alive.
    conversion_ = ColorConversion::Open(context());
    if (const HWND map = item(control::ColorMap)) {
        // The map is given view_ by reference, so both work on the same values and neither needs
        // to copy them to the other. Without the control map_ stays null, which the other methods
        // test for.
        map_ = std::make_unique<ColorAdjustMap>(context(), settings(), map, view_, conversion_.get());
    }
    // Has to come before ClearUnavailableValues, which acts on the flags set here.
    EvaluateState();
    CreateSamplePalettes();
    view_.current = ReadAdjustValues(settings());
    // Kept before the unavailable values are cleared. If matching forbids adjustment now, the page
    // shows zeros, yet last_ still has the record's values for when it is allowed again.
    last_ = view_.current;
    ClearUnavailableValues();

    // The sizes and icons must be ready before the layout and the first refresh:
    // LayoutArrowButtons uses arrowSize_, UpdateArrowButtons the loaded icons, and DrawSample the
    // box and picture sizes.
    ComputeSampleSizes();
    LoadArrowIcons();
    SetStaticIcons();
    for (const ControlId slider : {control::Lightness, control::Saturation}) Send(slider, TBM_SETPAGESIZE, 0, 1);
    LayoutArrowButtons();
    RefreshParts(kAllParts);

    SetAccessibleName(item(control::Lightness), item(control::LightnessLabel));
    SetAccessibleName(item(control::Saturation), item(control::SaturationLabel));
    for (const ControlId slider : {control::Lightness, control::Saturation}) {
        SetSliderValueMap(item(slider), -kMostAdjustment, kMostAdjustment, SliderValues::Rising);
    }
    InitSampleImageCombo();
    // The refresh above has already disabled the other inputs through view_.editable. The sample
    // list is not covered by UpdateSliderControls or UpdateArrowButtons, so it is disabled here.
    if (context().userData().isReadOnly()) {
        Enable(control::SampleImageLabel, false);
        Enable(control::SampleImage, false);
    }
}

void ColorAdjustmentProc::OnDestroy() {
    // The map subclasses a control of this dialog and refers to view_ and conversion_, so it goes
    // first, while all of them still exist.
    map_.reset();
    CmProc::OnDestroy();
}

/// Whether the balance can be moved, whether matching allows adjustment at all, and whether the user may change it.
void ColorAdjustmentProc::EvaluateState() {
    const OutputColor mode = settings().graphics.colorMode;
    view_.colorOutput = mode == OutputColor::Color || mode == OutputColor::Auto;
    view_.available = IsAdjustmentAvailable(settings().color);
    view_.editable = !context().userData().isReadOnly();
}

/// On a screen of 256 colours or fewer each sample gets a halftone palette of its own, for the life of the page.
void ColorAdjustmentProc::CreateSamplePalettes() {
    adjustedPalette_.reset();
    unadjustedPalette_.reset();
    for (const auto& [sample, palette] :
         {std::pair{control::AdjustedSample, &adjustedPalette_}, {control::UnadjustedSample, &unadjustedPalette_}}) {
        const WindowDc dc(item(sample));
        // The palette is made from the sample's own device context. On other screens both handles
        // stay empty, and DrawSample then selects none.
        if (dc && IsPaletteDevice(dc.get())) palette->reset(CreateHalftonePalette(dc.get()));
    }
}

void ColorAdjustmentProc::ClearUnavailableValues() {
    // Without colour output there is no balance to set, but lightness and saturation still apply.
    // Without adjustment all four values go to zero.
    if (!view_.colorOutput) view_.current.x = view_.current.y = 0;
    if (!view_.available) view_.current = {};
}

int ColorAdjustmentProc::SampleScale(int dpiPercent, unsigned width, unsigned height) {
    // At 100 percent a control with room to spare keeps the sample at its plain size of 96 by 124.
    // Otherwise the tighter side decides: 72 by 124 gives 75 from the width and 100 from the
    // height, so 75. Multiplying before dividing keeps the whole percent.
    if (dpiPercent == 100 && width >= 96 && height >= 124) return 100;
    return static_cast<int>(std::min(height * 100 / 124, width * 100 / 96));
}

void ColorAdjustmentProc::ComputeSampleSizes() {
    scale_ = 100;
    if (const HWND sample = item(control::AdjustedSample)) {
        RECT client{};
        GetClientRect(sample, &client);
        // Negative sides are cut to zero before the cast, since as unsigned numbers they would
        // become huge.
        scale_ = SampleScale(context().userData().screenDpi().y, static_cast<unsigned>(std::max<LONG>(client.right, 0)),
                             static_cast<unsigned>(std::max<LONG>(client.bottom, 0)));
    }
    arrowSize_ = ScaleByScreenDpiY(context(), 26);
    // Box and picture are scaled by the same percentage. At 100 percent the picture is 4 pixels
    // smaller each way, which leaves 2 pixels on every side for the frame.
    sampleBox_ = {ScaleByPercent(96, scale_), ScaleByPercent(124, scale_)};
    samplePicture_ = {ScaleByPercent(92, scale_), ScaleByPercent(120, scale_)};
}

void ColorAdjustmentProc::LoadArrowIcons() {
    const int side = ScaleByScreenDpiY(context(), 16);
    for (size_t i = 0; i < std::size(kArrowButtons); ++i) {
        // Index 0 holds the normal picture and index 1 the grey one, as UpdateArrowButtons
        // expects.
        arrowIcons_[i][0] = context().resources().LoadResourceImage(kArrowButtons[i].icon, {side, side});
        arrowIcons_[i][1] = context().resources().LoadResourceImage(kArrowButtons[i].greyIcon, {side, side});
    }
}

void ColorAdjustmentProc::SetStaticIcons() const {
    SetIcon(control::BalanceIcon, icon::ColorBalance);
    SetIcon(control::SampleArrow, icon::DensityScale);
}

/// The map keeps its corner and becomes a square; the arrows go round it, each with its label outside.
void ColorAdjustmentProc::LayoutArrowButtons() const {
    const HWND mapWindow = item(control::ColorMap);
    if (mapWindow == nullptr) return;
    const RECT mapArea = WindowRectIn(window(), mapWindow);
    const int left = mapArea.left, top = mapArea.top;
    const int side = map_ ? map_->size() : ScaleByScreenDpiY(context(), 181);
    MoveControl(mapWindow, left, top, side, side);

    const int a = arrowSize_;
    const int centreX = left + side / 2, centreY = top + side / 2;
    const int leftColumn = left - a - 2, rightColumn = left + side + 1, middleColumn = centreX - a / 2;
    const int topRow = top - a - 2, bottomRow = top + side + 1, middleRow = centreY - a / 2;
    // In the order of kArrowButtons, clockwise from the top left.
    const POINT places[] = {{leftColumn, topRow},     {middleColumn, topRow},   {rightColumn, topRow},
                            {rightColumn, middleRow}, {rightColumn, bottomRow}, {middleColumn, bottomRow},
                            {leftColumn, bottomRow},  {leftColumn, middleRow}};
    for (size_t i = 0; i < std::size(kArrowButtons); ++i) {
        const ArrowButton& arrow = kArrowButtons[i];
        const POINT at = places[i];
        MoveControl(item(arrow.button), at.x, at.y, a, a);

        const HWND label = item(arrow.label);
        if (label == nullptr) continue;
        const RECT own = WindowRectIn(window(), label);
        const int width = own.right - own.left, height = own.bottom - own.top;
        const int labelY = at.y + (a - height) / 2;
        // The horizontal direction is tested first, so diagonal arrows get their label at the
        // side, level with the button. Only the straight up and down arrows have it above or
        // below, centred: a label 40 wide at a button 26 wide starts 7 pixels to its left.
        if (arrow.dx < 0) {
            MoveControl(label, at.x - 10 - width, labelY, width, height);
        } else if (arrow.dx > 0) {
            MoveControl(label, at.x + a + 10, labelY, width, height);
        } else if (arrow.dy > 0) {
            MoveControl(label, at.x + (a - width) / 2, at.y - 4 - height, width, height);
        } else {
            MoveControl(label, at.x + (a - width) / 2, at.y + a + 4, width, height);
        }
    }
    InvalidateRect(window(), nullptr, TRUE);
}

void ColorAdjustmentProc::ShowFirstSampleAgain(PDLUserData& userData) {
    // Zero means that no kind has been remembered yet and is left so; InitSampleImageCombo turns
    // it into 1 itself. A remembered 3 becomes 1.
    if (uint32_t& remembered = userData.GetWorkBlock<SampleChoice>().kind; remembered != 0) remembered = 1;
}

void ColorAdjustmentProc::InitSampleImageCombo() {
    if (item(control::SampleImage) == nullptr) {
        view_.sampleKind = 0;
        return;
    }
    // A reference into the user's work block, so the first use of the page stores kind 1 there at
    // once.
    uint32_t& remembered = context().userData().GetWorkBlock<SampleChoice>().kind;
    if (remembered == 0) remembered = 1;
    view_.sampleKind = remembered;
    FillSampleImageCombo();
}

void ColorAdjustmentProc::FillSampleImageCombo() const {
    if (item(control::SampleImage) == nullptr) return;
    // Emptied first because RefreshParts calls this again on a filled list. Neither this nor
    // CB_SETCURSEL sends CBN_SELCHANGE, so refilling does not run OnSampleImageChanged.
    Send(control::SampleImage, CB_RESETCONTENT);
    for (size_t i = 0; i < std::size(kSampleImages); ++i) {
        const std::wstring name = context().text(kSampleImages[i]);
        const auto index = Send(control::SampleImage, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        // The kind travels with the entry, so OnSampleImageChanged does not depend on where the
        // list put it.
        Send(control::SampleImage, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(i + 1));
        if (i + 1 == view_.sampleKind) Send(control::SampleImage, CB_SETCURSEL, static_cast<WPARAM>(index));
    }
}

// --- Bringing the parts up to date

void ColorAdjustmentProc::RefreshParts(uint32_t parts) {
    // Each part is drawn from view_ as it stands, so callers change view_ first and refresh
    // afterwards.
    const auto has = [parts](AdjustmentPart part) { return (parts & std::to_underlying(part)) != 0; };
    if (has(AdjustmentPart::Map) && map_) map_->Redraw();
    if (has(AdjustmentPart::ArrowButtons)) UpdateArrowButtons();
    if (has(AdjustmentPart::AdjustedSample)) DrawSampleInto(control::AdjustedSample, true, view_.current, true);
    if (has(AdjustmentPart::UnadjustedSample)) DrawSampleInto(control::UnadjustedSample, false, {}, true);
    if (has(AdjustmentPart::Sliders)) {
        UpdateSliders();
        UpdateSliderControls();
    }
    if (has(AdjustmentPart::BalanceTexts) &&
        std::ranges::all_of(kBalanceTexts, [this](ControlId c) { return item(c); })) {
        UpdateBalanceTexts();
    }
    if (has(AdjustmentPart::SampleChoice)) FillSampleImageCombo();
    // The samples follow every change at once, so this driver offers no button to redraw them: it stays hidden.
    if (has(AdjustmentPart::RedrawButton)) Show(control::RedrawSamples, false);
    if (has(AdjustmentPart::DefaultsButton)) Enable(control::RestoreDefaults, view_.available && view_.editable);
}

/// A straight arrow stops at its edge, a diagonal one only in its corner, where neither of its moves is left.
void ColorAdjustmentProc::UpdateArrowButtons() const {
    // Read before the loop, which may disable the very button just pressed, as when the up arrow
    // takes y to its limit. The last call then moves the focus on, so that the keyboard is not
    // left on a disabled control.
    const HWND focus = GetFocus();
    const bool usable = view_.mapActive();
    for (size_t i = 0; i < std::size(kArrowButtons); ++i) {
        const ArrowButton& arrow = kArrowButtons[i];
        // A direction counts only if the arrow moves along it and the next value is still in
        // range. With x at its upper limit and y at 0 the right arrow goes grey, while the upper
        // right one stays usable for y.
        const bool xCanMove = arrow.dx != 0 && std::abs(view_.current.x + arrow.dx) <= kMostAdjustment;
        const bool yCanMove = arrow.dy != 0 && std::abs(view_.current.y + arrow.dy) <= kMostAdjustment;
        const bool enabled = usable && (xCanMove || yCanMove);
        Send(arrow.button, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(arrowIcons_[i][enabled ? 0 : 1].get()));
        Enable(arrow.button, enabled);
        Enable(arrow.label, enabled);
    }
    MoveFocusFromDisabledControl(focus, window());
}

void ColorAdjustmentProc::UpdateSliders() const {
    for (const auto& [slider, value] :
         {std::pair{control::Lightness, view_.current.l}, {control::Saturation, view_.current.c}}) {
        // The range has to be set before the position: a trackbar starts with 0 to 100 and would
        // cut a negative value to 0.
        Send(slider, TBM_SETRANGEMIN, FALSE, -kMostAdjustment);
        Send(slider, TBM_SETRANGEMAX, TRUE, kMostAdjustment);
        Send(slider, TBM_SETTICFREQ, 1, 0);
        Send(slider, TBM_SETLINESIZE, 0, 1);
        Send(slider, TBM_SETPOS, TRUE, value);
    }
    SetSliderTexts();
}

void ColorAdjustmentProc::UpdateSliderControls() const {
    const bool usable = view_.available && view_.editable;
    for (const ControlId control : kSliderControls) Enable(control, usable);
    const struct {
        ControlId control;
        IconId icon;
        IconId grey;
    } ends[] = {{control::LightnessLowIcon, icon::LightnessLow, icon::LightnessLowGrey},
                {control::LightnessHighIcon, icon::LightnessHigh, icon::LightnessHighGrey},
                {control::SaturationLowIcon, icon::SaturationLow, icon::SaturationLowGrey},
                {control::SaturationHighIcon, icon::SaturationHigh, icon::SaturationHighGrey}};
    for (const auto& end : ends) {
        // The icon is chosen by hand for each state, grey or coloured, and the control is
        // repainted to show it.
        SetIcon(end.control, usable ? end.icon : end.grey);
        Enable(end.control, usable);
        RepaintDlgItem(window(), end.control);
    }
}

void ColorAdjustmentProc::UpdateBalanceTexts() const {
    SetBalanceTexts(view_.current.x, view_.current.y);
    const bool usable = view_.mapActive();
    for (const ControlId control : kBalanceTexts) Enable(control, usable);
}

// Takes the values as arguments because during a drag the texts show the marker's values while
// view_.current still has the old ones.
void ColorAdjustmentProc::SetBalanceTexts(int x, int y) const {
    SetText(control::BalanceX, std::to_wstring(x));
    SetText(control::BalanceY, std::to_wstring(y));
}

void ColorAdjustmentProc::SetSliderTexts() const {
    SetText(control::LightnessValue, std::to_wstring(view_.current.l));
    SetText(control::SaturationValue, std::to_wstring(view_.current.c));
}

// --- The samples

void ColorAdjustmentProc::DrawSampleInto(ControlId sample, bool adjusted, const AdjustValues& values,
                                         bool withFrame) const {
    const WindowDc dc(item(sample));
    if (dc) DrawSample(dc.get(), adjusted, values, withFrame);
}

void ColorAdjustmentProc::DrawSample(HDC target, bool adjusted, const AdjustValues& values, bool withFrame) const {
    const HPALETTE palette = (adjusted ? adjustedPalette_ : unadjustedPalette_).get();
    // Both conditions matter: the page may own a palette while this target does not need one.
    const bool selectPalette = palette != nullptr && UsesPalette(target);
    const HPALETTE previous = selectPalette ? SelectPalette(target, palette, FALSE) : nullptr;
    if (selectPalette) RealizePalette(target);

    const int width = sampleBox_.cx, height = sampleBox_.cy;
    if (withFrame) {
        // FillRect leaves out the right and bottom edge, so on a box 96 wide the white covers
        // columns 0 to 94 and the last column is left to the frame lines.
        const RECT inside{0, 0, width - 1, height - 1};
        FillRect(target, &inside, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        const auto line = [target](int x, int y, int w, int h, int color) {
            const RECT area{x, y, x + w, y + h};
            FillRect(target, &area, GetSysColorBrush(color));
        };
        // The order settles the corners: the dark inner lines at the right and bottom overwrite
        // the ends of the first two, and the outermost lines come last.
        line(0, 0, width - 1, 1, COLOR_BTNSHADOW);
        line(0, 0, 1, height - 1, COLOR_BTNSHADOW);
        line(width - 2, 0, 1, height - 1, COLOR_3DDKSHADOW);
        line(0, height - 2, width - 1, 1, COLOR_3DDKSHADOW);
        line(width - 1, 0, 1, height, COLOR_BTNSHADOW);
        line(0, height - 1, width, 1, COLOR_BTNSHADOW);
    }
    DrawAdjustedSample(context(), conversion_.get(),
                       {.target = target,
                        .picture = GetSamplePictureId(settings().color, view_.sampleKind, view_.colorOutput),
                        .monochrome = !view_.colorOutput,
                        .values = adjusted ? DoubleAdjustValues(values) : AdjustValues{},
                        .origin = {(width - samplePicture_.cx) / 2, (height - samplePicture_.cy) / 2},
                        .size = samplePicture_});
    // The former palette goes back before the caller releases the device context, so that the
    // page's palette is not left selected in it.
    if (previous) SelectPalette(target, previous, FALSE);
}

bool ColorAdjustmentProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    // The unadjusted sample is drawn with neutral values whatever the page holds, for comparison
    // with the other.
    if (control == control::UnadjustedSample) {
        DrawSample(draw.hDC, false, {}, true);
        return true;
    }
    if (control == control::AdjustedSample) {
        DrawSample(draw.hDC, true, view_.current, true);
        return true;
    }
    return CmProc::OnDrawItem(control, draw);
}

uint32_t ColorAdjustmentProc::RealizeSamplePalettes() {
    uint32_t realized = 0;
    for (const auto& [sample, palette, part] :
         {std::tuple{control::AdjustedSample, adjustedPalette_.get(), AdjustmentPart::AdjustedSample},
          {control::UnadjustedSample, unadjustedPalette_.get(), AdjustmentPart::UnadjustedSample}}) {
        const WindowDc dc(item(sample));
        // A sample without a control or palette of its own is skipped and does not appear in the
        // result.
        if (!dc || palette == nullptr || !IsPaletteDevice(dc.get())) continue;
        const HPALETTE previous = SelectPalette(dc.get(), palette, FALSE);
        // Only GDI_ERROR counts as failure; a result of 0 means that no entry had to be remapped
        // and still counts as realized. The bits match AdjustmentPart, so the result can be handed
        // to RefreshParts.
        if (RealizePalette(dc.get()) != GDI_ERROR) realized |= std::to_underlying(part);
        SelectPalette(dc.get(), previous, FALSE);
    }
    return realized;
}

bool ColorAdjustmentProc::OnQueryNewPalette() {
    if (map_) map_->RealizePalette();
    const bool realized = RealizeSamplePalettes() != 0;
    if (realized) InvalidateRect(window(), nullptr, FALSE);
    return realized;
}

/// Another window took the palette: only the samples whose palette could be realized again are redrawn.
void ColorAdjustmentProc::OnPaletteChanged(HWND changer) {
    // A change made by this page or one of its controls is ignored. Realizing again in answer to
    // it could send the message round in a loop.
    if (changer == window() || IsChild(window(), changer)) return;
    if (map_) map_->RealizePalette();
    if (const uint32_t samples = RealizeSamplePalettes(); samples != 0) RefreshParts(samples);
}

// --- What the user does

bool ColorAdjustmentProc::OnCommand(const Command& command) {
    // The base class sees the command first, and its answer is returned whatever the page does
    // afterwards.
    const bool handled = CmProc::OnCommand(command);
    if (command.code == BN_CLICKED) {
        const bool isArrow =
            std::ranges::any_of(kArrowButtons, [&](const ArrowButton& a) { return a.button == command.control; });
        // Arrows are ignored during a drag, which ends by setting the balance from the marker and
        // would overwrite the step.
        if (isArrow && map_ && !map_->dragging()) OnArrowButton(command.control);
        if (command.control == control::RedrawSamples) RefreshParts(kSampleParts);
        if (command.control == control::RestoreDefaults) OnDefaults();
    } else if (command.is(control::SampleImage, CBN_SELCHANGE)) {
        OnSampleImageChanged();
    }
    return handled;
}

/// Each value stops at its end on its own, so that a diagonal arrow at an edge still moves the other.
void ColorAdjustmentProc::OnArrowButton(ControlId button) {
    // The button has to be in kArrowButtons, since the result is used without a test; OnCommand
    // makes sure of it.
    const auto arrow = std::ranges::find(kArrowButtons, button, &ArrowButton::button);
    view_.current.x = std::clamp(view_.current.x + arrow->dx, -kMostAdjustment, kMostAdjustment);
    view_.current.y = std::clamp(view_.current.y + arrow->dy, -kMostAdjustment, kMostAdjustment);
    RefreshParts(kBalanceParts);
    MarkChanged();
}

void ColorAdjustmentProc::OnDefaults() {
    // Read with the default record's own object marks, not with those of the current settings.
    const AdjustValues defaults = ReadAdjustValues(context().defaultSettings());
    // Without colour output x and y stay at the zeros set by ClearUnavailableValues.
    if (view_.colorOutput) {
        view_.current.x = defaults.x;
        view_.current.y = defaults.y;
    }
    view_.current.l = defaults.l;
    view_.current.c = defaults.c;
    // Back to the first picture, unless there is no list; the full refresh then selects it there.
    if (view_.sampleKind != 0) view_.sampleKind = 1;
    RefreshParts(kAllParts);
    MarkChanged();
}

void ColorAdjustmentProc::OnSampleImageChanged() {
    const auto index = Send(control::SampleImage, CB_GETCURSEL);
    if (index == CB_ERR) return;
    // Changes only what the samples show, not the values, so the page is not marked as changed
    // here. The kind is remembered in OnApply.
    view_.sampleKind = static_cast<uint32_t>(Send(control::SampleImage, CB_GETITEMDATA, static_cast<WPARAM>(index)));
    RefreshParts(kSampleParts);
}

bool ColorAdjustmentProc::OnHScroll(const ScrollRequest& request) {
    // Points straight at the value that the slider stands for, so one path serves both. Scroll
    // requests from other controls go to the base class.
    int32_t* value = request.control == control::Lightness    ? &view_.current.l
                     : request.control == control::Saturation ? &view_.current.c
                                                              : nullptr;
    if (value == nullptr) return CmProc::OnHScroll(request);
    *value = static_cast<int32_t>(static_cast<short>(Send(request.control, TBM_GETPOS)));
    // Only the texts, the map and the adjusted sample are renewed; the slider already stands at
    // its new position. The sample is drawn without its frame, which skips the white fill that
    // would flicker while the slider moves.
    SetSliderTexts();
    if (map_) map_->Redraw();
    DrawSampleInto(control::AdjustedSample, true, view_.current, false);
    MarkChanged();
    return true;
}

bool ColorAdjustmentProc::OnPrivateNotify(const PageNotifyBlock& block) {
    if (block.code != PageNotifyCode::ColorSample) return CmProc::OnPrivateNotify(block);
    // The code tested above tells that the block is a ColorSampleBlock; the cast relies on it.
    const auto& sample = static_cast<const ColorSampleBlock&>(block);
    switch (sample.kind) {
    case ColorSampleBlock::Kind::Update:
        // The map has already put the new values into view_, so only the parts that it names need
        // drawing.
        RefreshParts(sample.parts);
        MarkChanged();
        break;
    case ColorSampleBlock::Kind::LivePreview:
        // Values of a marker still being dragged. They are drawn but not stored, and the page is
        // not marked as changed until the Update.
        if (sample.values) DrawSampleInto(control::AdjustedSample, true, *sample.values, false);
        break;
    case ColorSampleBlock::Kind::LiveValues:
        if (sample.values) SetBalanceTexts(sample.values->x, sample.values->y);
        break;
    }
    return false;
}

void ColorAdjustmentProc::OnActivate(bool active) {
    // A drag cannot go on once the window is inactive, so the map gives up the mouse first.
    if (!active && map_) map_->EndCapture();
    CmProc::OnActivate(active);
}

// --- The sheet

void ColorAdjustmentProc::OnSetActive() {
    CmProc::OnSetActive();
    // Colour mode and matching may have been changed on another page since this one was last
    // shown.
    EvaluateState();
    // Starts from last_ instead of the zeros that an unavailable page displays. With x at 3, a
    // visit under Soravin matching shows 0, and a later one with matching allowed and colour
    // output shows 3 again.
    view_.current = last_;
    ClearUnavailableValues();
    RefreshParts(kAllParts);
}

void ColorAdjustmentProc::OnKillActive() {
    // Ends a running drag before view_.current is read below.
    if (map_) map_->EndCapture();
    // While adjustment is ruled out view_.current holds only zeros, which must not replace the
    // values kept for later.
    if (view_.available) last_ = view_.current;
    // With this conflict check the matching page reads the adjustment, so it has to be in the record first.
    if (context().has(FeatureId::NewColorMatchingConflict) && view_.available) {
        WriteAdjustValues(settings(), view_.current);
    }
    CmProc::OnKillActive();
}

void ColorAdjustmentProc::OnApply() {
    last_ = view_.current;
    // Called even when adjustment is ruled out; WriteAdjustValues then stores zeros itself. The
    // record is filled before the base class applies the page.
    WriteAdjustValues(settings(), last_);
    context().userData().GetWorkBlock<SampleChoice>().kind = view_.sampleKind;
    CmProc::OnApply();
}

void ColorAdjustmentProc::DisableLockedControls() {
    DisableLockedControlsNamedBy(UiFunctionId::ColorAdjustment);
}

}  // namespace velmo
