#include "UI/wizard/WizardStepProc.h"

#include <algorithm>

#include "UI/wizard/WizardSettings.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "base/Handles.h"
#include "context/window/Bitmaps.h"
#include "core/resources/ResourceLoader.h"
#include "ids/MailBox.h"
#include "ids/MediaLibrary.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

/// The steps of each wizard, in their order, and their titles.
struct WizardSteps {
    std::array<DialogId, 3> steps;
    std::array<StringId, 3> titles;
};

constexpr WizardSteps kWizards[] = {
    {{DialogId::WizardEnvelope, DialogId::WizardEnvelopeSource, DialogId::WizardEnvelopeSummary},
     {text::EnvelopeStepSize, text::WizardStepPaper, text::WizardStepSummary}},
    {{DialogId::WizardHandout, DialogId::WizardHandoutPaperSource, DialogId::WizardHandoutSummary},
     {text::HandoutStepLayout, text::WizardStepPaper, text::WizardStepSummary}},
    {{DialogId::WizardBooklet, DialogId::WizardBookletPaperSource, DialogId::WizardBookletSummary},
     {text::BookletStepLayout, text::WizardStepPaper, text::WizardStepSummary}},
};

/// The picture of each step of the band, by the step that is open: steps taken, this one, and steps to come.
constexpr std::array<std::array<IconId, 3>, 3> kBandPictures{{
    {icon::WizardStepLayout, icon::WizardStepPaperNext, icon::WizardStepFinishNext},
    {icon::WizardStepLayoutDone, icon::WizardStepPaper, icon::WizardStepFinishNext},
    {icon::WizardStepLayoutDone, icon::WizardStepPaperDone, icon::WizardStepFinish},
}};

constexpr COLORREF kPictureGround = RGB(240, 240, 240);
constexpr COLORREF kPictureKey = RGB(255, 0, 255);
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
    const UniqueBitmap canvas(CreateCompatibleBitmap(draw.hDC, width, height));
    if (!memory || !canvas) return;
    const ScopedSelection selection(memory.get(), canvas.get());
    FillPictureBackground(memory.get(), width, height);
    if (bitmap != BitmapId::None) {
        DrawColorKeyedBitmap(context(), memory.get(), Placement::Contained(0, 0, width, height), bitmap, kPictureKey);
    }
    BitBlt(draw.hDC, draw.rcItem.left, draw.rcItem.top, width, height, memory.get(), 0, 0, SRCCOPY);
}

void PCSimpleWizardBaseProc::DrawSquareIcon(const DRAWITEMSTRUCT& draw, IconId icon) const {
    FillRect(draw.hDC, &draw.rcItem, GetSysColorBrush(COLOR_BTNFACE));
    const int side = std::min(draw.rcItem.right - draw.rcItem.left, draw.rcItem.bottom - draw.rcItem.top);
    if (side <= 0) return;
    if (const UniqueIcon picture = context().resources().LoadResourceImage(icon, {side, side})) {
        DrawIconEx(draw.hDC, draw.rcItem.left, draw.rcItem.top, picture.get(), side, side, 0, nullptr, DI_NORMAL);
    }
}

void PCSimpleWizardBaseProc::AppendSummaryLine(std::wstring& summary, std::wstring_view text, int level) {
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
    return landscape != turned ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

StringId PCSimpleWizardBaseProc::BindingText(bool right) const {
    if (GetSheetOrientation() == DMORIENT_PORTRAIT)
        return right ? text::BookletBindRightText : text::BookletBindLeftText;
    return right ? text::BindBottomText : text::BindTopText;
}

void PCSimpleWizardBaseProc::AppendSourceLines(std::wstring& summary, const WizardSourceRow& row,
                                               std::wstring_view sizeName, int level) const {
    AppendSummaryLine(summary, text::HandoutSizeColumn, sizeName, level);
    AppendSummaryLine(summary, text::HandoutMediaColumn, row.mediaName, level);
    AppendSummaryLine(summary, text::HandoutSourceColumn, row.sourceName, level);
    AppendSummaryLine(summary, text::HandoutLevelColumn, row.levelText, level);
    if (context().has(FeatureId::RestrictedInputTray)) {
        AppendSummaryLine(summary, text::WizardSummaryState, row.stateText, level);
    }
}

void PCSimpleWizardBaseProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    fetchButton_.Attach(item(control::SourceRefresh), context().resources(), icon::MailboxRefresh);
    for (const WizardSteps& wizard : kWizards) {
        const auto found = std::ranges::find(wizard.steps, id());
        if (found == wizard.steps.end()) continue;
        step_ = static_cast<int>(found - wizard.steps.begin());
        for (size_t i = 0; i < titles_.size(); ++i) titles_[i] = context().text(wizard.titles[i]);
        canGoBack_ = step_ > 0;
        canGoNext_ = step_ < 2;
    }
    LoadBandPictures();
    Enable(control::WizardBack, canGoBack_);
}

/// The pictures fill the upper half of the band, at the size that the screen gives it.
void PCSimpleWizardBaseProc::LoadBandPictures() {
    RECT band{};
    if (!GetClientRect(item(control::WizardSteps), &band)) return;
    const int side = std::max<int>(1, band.bottom / 2 - 1);
    const auto& pictures = kBandPictures[static_cast<size_t>(step_)];
    for (size_t i = 0; i < pictures.size(); ++i) {
        bandPictures_[i] = context().resources().LoadResourceImage(pictures[i], {side, side});
    }
}

void PCSimpleWizardBaseProc::SetCanGoNext(bool can) {
    canGoNext_ = can;
    Enable(control::Ok, can);
}

bool PCSimpleWizardBaseProc::OnCommand(const Command& command) {
    if (command.is(control::WizardSteps, STN_CLICKED)) {
        OnBandClicked();
        return false;
    }
    return CmSvProc::OnCommand(command);
}

/// A click on the step before this one goes back, one on the step after it goes on.
void PCSimpleWizardBaseProc::OnBandClicked() const {
    RECT band{};
    POINT point{};
    if (!GetWindowRect(item(control::WizardSteps), &band) || !GetCursorPos(&point)) return;
    const LONG third = (band.right - band.left) / 3;
    if (third <= 0) return;
    const int section = std::min(2, static_cast<int>((point.x - band.left) / third));
    if (canGoBack_ && section == step_ - 1) {
        PostMessageW(window(), WM_COMMAND, MAKEWPARAM(std::to_underlying(control::WizardBack), BN_CLICKED), 0);
    } else if (canGoNext_ && section == step_ + 1) {
        PostMessageW(window(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    }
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
    const RECT& area = draw.rcItem;
    const LONG width = area.right - area.left;
    FillRect(draw.hDC, &area, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(draw.hDC, TRANSPARENT);
    SetTextColor(draw.hDC, GetSysColor(COLOR_BTNTEXT));
    const LONG middle = area.top + (area.bottom - area.top) / 2;
    for (int i = 0; i < 3; ++i) {
        const LONG left = area.left + width * i / 3;
        const LONG right = area.left + width * (i + 1) / 3;
        const RECT bar{left, area.bottom - kBarHeight, right, area.bottom};
        const UniqueBrush brush(CreateSolidBrush(i == step_ ? kCurrentStepColour : kOtherStepColour));
        FillRect(draw.hDC, &bar, brush.get());

        if (const HICON picture = bandPictures_[static_cast<size_t>(i)].get()) {
            const int side = static_cast<int>(middle - area.top) - 1;
            DrawIconEx(draw.hDC, (left + right - side) / 2, static_cast<int>(area.top) + 1, picture, side, side, 0,
                       nullptr, DI_NORMAL);
        }
        RECT title{left + 2, middle + 1, right - 1, area.bottom - kBarHeight};
        DrawTextW(draw.hDC, titles_[static_cast<size_t>(i)].c_str(), -1, &title,
                  DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

}  // namespace velmo
