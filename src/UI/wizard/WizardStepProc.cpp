/*
 * Runs what the envelope, handout and booklet wizards share: the band of three steps, the refresh
 * button and the building of summary text. OnInitDialog looks the dialog up in a table to learn
 * its step, then loads the titles and pictures that DrawStepBand later paints. A window subclass
 * on the band watches the mouse and turns a press on a neighbouring step into the WM_COMMAND of
 * the Back or Next button. What may be clicked rests on the step number and on two flags, for
 * going back and for going on; SetCanGoNext keeps the second level with its button.
 */
#include "UI/wizard/WizardStepProc.h"

#include <windowsx.h>

#include <algorithm>
#include <utility>

#include "UI/wizard/WizardSettings.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "base/Handles.h"
#include "context/window/Bitmaps.h"
#include "context/window/Scaling.h"
#include "core/resources/ResourceLoader.h"
#include "ids/MailBox.h"
#include "ids/MediaLibrary.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

/// The steps of each wizard, in their order, and their titles.
struct WizardSteps {
    // Entry i of this array and entry i of the titles belong together, and i is also the row of
    // kBandPictures for that step.
    std::array<DialogId, 3> steps;
    std::array<StringId, 3> titles;
};

constexpr WizardSteps kWizards[] = {
    {{DialogId::WizardEnvelope, DialogId::WizardEnvelopeSource, DialogId::WizardEnvelopeSummary},
     {text::EnvelopeStepSize, text::WizardStepPaper, text::WizardStepSummary}},
    {{DialogId::WizardHandout, DialogId::WizardHandoutPaperSource, DialogId::WizardHandoutSummary},
     {text::HandoutStepLayout, text::WizardStepSources, text::WizardStepSummary}},
    {{DialogId::WizardBooklet, DialogId::WizardBookletPaperSource, DialogId::WizardBookletSummary},
     {text::BookletStepLayout, text::WizardStepSources, text::WizardStepSummary}},
};

/// The picture of each step of the band, by the step that is open: steps taken, this one, and steps to come.
constexpr std::array<std::array<IconId, 3>, 3> kBandPictures{{
    {icon::WizardStepLayout, icon::WizardStepPaperNext, icon::WizardStepFinishNext},
    {icon::WizardStepLayoutDone, icon::WizardStepPaper, icon::WizardStepFinishNext},
    {icon::WizardStepLayoutDone, icon::WizardStepPaperDone, icon::WizardStepFinish},
}};

constexpr COLORREF kPictureGround = RGB(240, 240, 240);
constexpr COLORREF kCurrentStepColour = RGB(62, 80, 112);
constexpr COLORREF kOtherStepColour = RGB(187, 187, 187);
constexpr int kBarHeight = 3;

/// The light ground of a picture, with the shadow along its top and left edges and the light along the others.
void FillPictureBackground(HDC dc, int width, int height) {
    const RECT ground{0, 0, width, height};
    const UniqueBrush brush(CreateSolidBrush(kPictureGround));
    FillRect(dc, &ground, brush.get());
    const auto line = [dc](RECT edge, int colour) { FillRect(dc, &edge, GetSysColorBrush(colour)); };
    line({0, 0, width, 1}, COLOR_BTNSHADOW);
    line({0, 0, 1, height}, COLOR_BTNSHADOW);
    line({width - 1, 2, width, height}, COLOR_BTNHIGHLIGHT);
    line({2, height - 1, width, height}, COLOR_BTNHIGHLIGHT);
}

}  // namespace

void PCSimpleWizardBaseProc::DrawItemBitmap(const DRAWITEMSTRUCT& draw, BitmapId bitmap) const {
    const int width = draw.rcItem.right - draw.rcItem.left;
    const int height = draw.rcItem.bottom - draw.rcItem.top;
    // Drawn off the screen first, so that a change of picture does not flicker.
    const UniqueDc memory(CreateCompatibleDC(draw.hDC));
    // Made from the control's DC: a new memory DC holds a monochrome bitmap, and a canvas
    // compatible with it would lose the colours.
    const UniqueBitmap canvas(CreateCompatibleBitmap(draw.hDC, width, height));
    if (!memory || !canvas) return;
    // Declared last of the three, so it is destroyed first: GDI does not delete a bitmap that is
    // still selected into a DC.
    const ScopedSelection selection(memory.get(), canvas.get());
    FillPictureBackground(memory.get(), width, height);
    if (bitmap != BitmapId::None) {
        DrawColorKeyedBitmap(context(), memory.get(), Placement::Contained(0, 0, width, height), bitmap, kPictureKey);
    }
    BitBlt(draw.hDC, draw.rcItem.left, draw.rcItem.top, width, height, memory.get(), 0, 0, SRCCOPY);
}

void PCSimpleWizardBaseProc::DrawSquareIcon(const DRAWITEMSTRUCT& draw, IconId icon) const {
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    // The shorter side decides: a control of 40 by 24 gets a picture of 24 by 24, and the fill
    // above covers what is left.
    const int side = std::min(draw.rcItem.right - draw.rcItem.left, draw.rcItem.bottom - draw.rcItem.top);
    if (side <= 0) return;
    if (const UniqueIcon picture = context().resources().LoadResourceImage(icon, {side, side})) {
        DrawIconEx(draw.hDC, draw.rcItem.left, draw.rcItem.top, picture.get(), side, side, 0, nullptr, DI_NORMAL);
    }
}

void PCSimpleWizardBaseProc::AppendSummaryLine(std::wstring& summary, std::wstring_view text, int level) {
    // Levels outside 0 to 3 are clamped: level 2 gives 10 spaces, 5 gives 15 and -1 gives none.
    summary.append(static_cast<size_t>(std::clamp(level, 0, 3)) * 5, L' ');
    summary.append(text);
    summary.append(L"\r\n");
}

void PCSimpleWizardBaseProc::AppendSummaryLine(std::wstring& summary, StringId label, std::wstring_view value,
                                               int level) const {
    AppendSummaryLine(summary, context().text(label) + L" " + std::wstring(value), level);
}

short PCSimpleWizardBaseProc::GetSheetOrientation() const {
    constexpr RecordValue kTwoPagesPerSheet = 1;  // of "Layout$PageLayout"
    const bool landscape = settings().isLandscape();
    const bool turned = IsItemValue(manager(), SettingId::PageLayout, kTwoPagesPerSheet);
    // The two conditions cancel out: landscape pages two to a sheet lie on a portrait sheet, while
    // either condition alone gives a landscape one.
    return landscape != turned ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

StringId PCSimpleWizardBaseProc::BindingText(bool right) const {
    if (GetSheetOrientation() == DMORIENT_PORTRAIT)
        return right ? text::BookletBindRightText : text::BookletBindLeftText;
    return right ? text::BindBottomText : text::BindTopText;
}

std::wstring PCSimpleWizardBaseProc::BindingSummary(bool right) const {
    std::wstring text = context().text(BindingText(right));
    std::erase(text, L'&');
    return text;
}

void PCSimpleWizardBaseProc::AppendSourceLines(std::wstring& summary, const WizardSourceRow& row,
                                               std::wstring_view sizeName, int level) const {
    AppendSummaryLine(summary, text::HandoutSizeColumn, sizeName, level);
    AppendSummaryLine(summary, text::HandoutMediaColumn, row.mediaName, level);
    AppendSummaryLine(summary, text::HandoutSourceColumn, row.sourceName, level);
    AppendSummaryLine(summary, text::HandoutLevelColumn, row.levelText, level);
    // BuildWizardPaperSourceRows fills stateText for the printer's own sources under this same
    // feature; without it the line would have a label and no value.
    if (context().has(FeatureId::RestrictedInputTray)) {
        AppendSummaryLine(summary, text::WizardSummaryState, row.stateText, level);
    }
}

std::optional<std::array<StringId, 3>> GetWizardStepTitles(DialogId step) {
    for (const WizardSteps& wizard : kWizards) {
        if (std::ranges::find(wizard.steps, step) != wizard.steps.end()) return wizard.titles;
    }
    return std::nullopt;
}

IconId GetPagesPerSidePicture(int pages, bool colour, bool landscape) {
    // Must come before the plain test for two pages, which would take landscape records too.
    // Counts other than 2 and 4, such as 1 or 6, fall through to the picture of one page.
    if (pages == 2 && landscape) return colour ? icon::TwoPagesPerSideLandscape : icon::TwoPagesPerSideLandscapeMono;
    if (pages == 2) return colour ? icon::TwoPagesPerSide : icon::TwoPagesPerSideMono;
    if (pages == 4) return colour ? icon::FourPagesPerSide : icon::FourPagesPerSideMono;
    return colour ? icon::OnePagePerSide : icon::OnePagePerSideMono;
}

// Covers a step destroyed without OnDestroy having run. The subclass holds a bare pointer to this
// object, so it must not outlive it.
PCSimpleWizardBaseProc::~PCSimpleWizardBaseProc() {
    if (band_ != nullptr) RemoveWindowSubclass(band_, BandProc, 0);
}

void PCSimpleWizardBaseProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    fetchButton_.Attach(item(control::SourceRefresh), context().resources(), icon::MailboxRefresh);
    for (const WizardSteps& wizard : kWizards) {
        const auto found = std::ranges::find(wizard.steps, id());
        // A dialog in none of the wizards leaves step_ at 0, the titles empty and both flags
        // false, so its band takes no click unless SetCanGoNext allows one.
        if (found == wizard.steps.end()) continue;
        step_ = static_cast<int>(found - wizard.steps.begin());
        for (size_t i = 0; i < titles_.size(); ++i) titles_[i] = context().text(wizard.titles[i]);
        canGoBack_ = step_ > 0;
        canGoNext_ = step_ < 2;
    }
    LoadBandPictures();
    Enable(control::WizardBack, canGoBack_);
    if (const HWND band = item(control::WizardSteps);
        band != nullptr && SetWindowSubclass(band, BandProc, 0, reinterpret_cast<DWORD_PTR>(this))) {
        // Set only once the subclass is in place, so a band_ that is not null means there is one
        // to remove.
        band_ = band;
    }
}

void PCSimpleWizardBaseProc::OnDestroy() {
    // Clearing band_ here keeps the destructor from removing the subclass a second time.
    if (band_ != nullptr) RemoveWindowSubclass(std::exchange(band_, nullptr), BandProc, 0);
    CmSvProc::OnDestroy();
}

/// Each picture sits over the middle of its step, in the upper half of the band: at the size that the screen gives it,
/// and smaller, in proportion, where that is taller than the half.
void PCSimpleWizardBaseProc::LoadBandPictures() {
    const HWND band = item(control::WizardSteps);
    RECT client{};
    if (band == nullptr || !GetClientRect(band, &client)) return;
    const WindowDc dc(band);
    if (!dc) return;
    const LONG width = client.right;
    const LONG half = client.bottom / 2;
    const auto& pictures = kBandPictures[static_cast<size_t>(step_)];
    for (size_t i = 0; i < pictures.size(); ++i) {
        const UniqueIcon natural = context().resources().LoadResourceImage(pictures[i], SIZE{});
        const SIZE own = GetIconSize(natural.get());
        if (own.cx <= 0 || own.cy <= 0) continue;
        const SIZE scaled = ScaleByDpi(dc.get(), own);
        // Middles of the three steps at one, three and five sixths: 100, 300 and 500 in a band 600
        // wide.
        const LONG centre = width * static_cast<LONG>(2 * i + 1) / 6;
        RECT place{};
        if (scaled.cy > half) {
            // Keeps the proportions: 48 by 64 in a half 40 high becomes 30 by 40.
            const LONG shrunk = static_cast<LONG>(MulDiv(scaled.cx, half, scaled.cy));
            place = {centre - half / 2, 0, centre - half / 2 + shrunk, half};
        } else {
            const LONG top = (half - scaled.cy) / 2;
            place = {centre - scaled.cy / 2, top, centre - scaled.cy / 2 + scaled.cx, top + scaled.cy};
        }
        const SIZE drawn{place.right - place.left, place.bottom - place.top};
        if (drawn.cx <= 0 || drawn.cy <= 0) continue;
        // The place is in the band's client coordinates; DrawStepBand moves it by the item's
        // corner. A slot skipped above keeps an empty icon and is passed over when drawing.
        bandPictures_[i] = {context().resources().LoadResourceImage(pictures[i], drawn), place};
    }
}

void PCSimpleWizardBaseProc::SetCanGoNext(bool can) {
    canGoNext_ = can;
    Enable(control::Ok, can);
}

LRESULT CALLBACK PCSimpleWizardBaseProc::BandProc(HWND band, UINT message, WPARAM wParam, LPARAM lParam,
                                                  UINT_PTR /*id*/, DWORD_PTR self) {
    auto* step = reinterpret_cast<PCSimpleWizardBaseProc*>(self);
    // Only the two mouse cases below find a position in lParam; for other messages the point means
    // nothing and is not used. The macros keep the sign, which positions left of or above the band
    // need.
    const POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_LBUTTONDOWN: step->OnBandPressed(point); break;
    case WM_MOUSEMOVE:
        step->overStep_ = step->AcceptsBandClick(point);
        if (step->overStep_) SetCursor(LoadCursorW(nullptr, IDC_HAND));
        break;
    case WM_SETCURSOR:
        // Comes before the move that it is for: the hand stays until that move finds the pointer elsewhere.
        if (step->overStep_ && LOWORD(lParam) == HTCLIENT) {
            SetCursor(LoadCursorW(nullptr, IDC_HAND));
            // Stops here, as passing the message on would let the default handling set another
            // cursor.
            return TRUE;
        }
        break;
    default: break;
    }
    return DefSubclassProc(band, message, wParam, lParam);
}

std::optional<int> PCSimpleWizardBaseProc::BandStepAt(POINT point) const {
    RECT band{};
    if (band_ == nullptr || !GetClientRect(band_, &band) || !PtInRect(&band, point)) return std::nullopt;
    // A band 200 wide has thirds of 66, so x = 199 divides to 3 and is brought back to 2.
    const LONG third = band.right / 3;
    if (third <= 0) return std::nullopt;
    // The last step takes what the division leaves over.
    return std::min(2, static_cast<int>(point.x / third));
}

bool PCSimpleWizardBaseProc::AcceptsBandClick(POINT point) const {
    const std::optional<int> at = BandStepAt(point);
    // On step 1 with Next disabled, a press on step 0 is taken and one on step 2, or on step 1
    // itself, is not.
    return at && ((canGoBack_ && *at == step_ - 1) || (canGoNext_ && *at == step_ + 1));
}

/// A press on the step before this one goes back, one on the step after it goes on.
void PCSimpleWizardBaseProc::OnBandPressed(POINT point) const {
    if (!AcceptsBandClick(point)) return;
    // An empty optional would compare as less than any step and read as Back; the check above has
    // ruled it out.
    const ControlId command = BandStepAt(point) < step_ ? control::WizardBack : control::Ok;
    // Posted, not sent, so that the step acts on it after the band's window procedure has
    // returned; changing steps may destroy the band.
    PostMessageW(window(), WM_COMMAND, MAKEWPARAM(std::to_underlying(command), BN_CLICKED), 0);
}

bool PCSimpleWizardBaseProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control == control::SourceRefresh) {
        fetchButton_.Draw(draw);
        return true;
    }
    if (control != control::WizardSteps) return CmSvProc::OnDrawItem(control, draw);
    DrawStepBand(draw);
    return true;
}

void PCSimpleWizardBaseProc::DrawStepBand(const DRAWITEMSTRUCT& draw) const {
    const HDC dc = draw.hDC;
    const LONG w = draw.rcItem.right - draw.rcItem.left;
    const LONG h = draw.rcItem.bottom - draw.rcItem.top;
    const LONG third = w / 3;
    FillRect(dc, &draw.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    // Relative to the band. The titles keep to the lower half, above the bars, since
    // LoadBandPictures places the pictures in the upper half.
    const std::array<RECT, 3> titles{{
        {2, h / 2 + 1, third - 1, h - kBarHeight},
        {third + 1, h / 2 + 1, 2 * third - 1, h - kBarHeight},
        {2 * third + 1, h / 2 + 1, w - 2, h - kBarHeight},
    }};
    // Multiplying before dividing lets the bars meet and share the width evenly: 200 gives 0 to
    // 66, 66 to 133 and 133 to 200.
    const std::array<RECT, 3> bars{{
        {0, h - kBarHeight, third, h},
        {third, h - kBarHeight, 2 * w / 3, h},
        {2 * w / 3, h - kBarHeight, w, h},
    }};
    for (size_t i = 0; i < 3; ++i) {
        const auto at = [&](RECT rect) {
            OffsetRect(&rect, draw.rcItem.left, draw.rcItem.top);
            return rect;
        };
        if (const BandPicture& picture = bandPictures_[i]; picture.icon) {
            const RECT place = at(picture.place);
            DrawIconEx(dc, place.left, place.top, picture.icon.get(), place.right - place.left,
                       place.bottom - place.top, 0, nullptr, DI_NORMAL);
        }
        const UniqueBrush brush(CreateSolidBrush(static_cast<int>(i) == step_ ? kCurrentStepColour : kOtherStepColour));
        const RECT bar = at(bars[i]);
        FillRect(dc, &bar, brush.get());
        RECT title = at(titles[i]);
        DrawTextW(dc, titles_[i].c_str(), -1, &title,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_WORD_ELLIPSIS | DT_NOPREFIX);
    }
}

}  // namespace velmo
