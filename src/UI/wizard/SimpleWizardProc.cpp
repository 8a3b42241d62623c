#include "UI/wizard/SimpleWizardProc.h"

#include <vsstyle.h>

#include <tuple>

#include "UI/wizard/BookletWizard.h"
#include "UI/wizard/EnvelopeWizard.h"
#include "UI/wizard/HandoutWizard.h"
#include "context/PDLUserData.h"
#include "context/window/Bitmaps.h"
#include "context/window/ThemedIconButton.h"
#include "core/resources/ResourceLoader.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

struct ChoiceRow {
    SettingId setting;
    std::array<ControlId, 3> controls;  // the button, its title and its note
    BitmapId picture;
    BitmapId pressedPicture;
};

constexpr std::array<ChoiceRow, 3> kChoices{{
    {SettingId::WizardHandout,
     {control::WizardHandoutChoice, control::WizardHandoutTitle, control::WizardHandoutNote},
     bitmap::WizardHandoutChoice,
     bitmap::WizardHandoutChoicePressed},
    {SettingId::WizardBooklet,
     {control::WizardBookletChoice, control::WizardBookletTitle, control::WizardBookletNote},
     bitmap::WizardBookletChoice,
     bitmap::WizardBookletChoicePressed},
    {SettingId::WizardEnvelope,
     {control::WizardEnvelopeChoice, control::WizardEnvelopeTitle, control::WizardEnvelopeNote},
     bitmap::WizardEnvelopeChoice,
     bitmap::WizardEnvelopeChoicePressed},
}};

POINT TopLeftInDialog(HWND dialog, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(dialog, &corner);
    return corner;
}

/// What a Tab key-down carries besides its key: one stroke, and the key's scan code.
LPARAM TabKeyData() {
    return static_cast<LPARAM>(1U | (MapVirtualKeyW(VK_TAB, MAPVK_VK_TO_VSC) << 16U));
}

}  // namespace

SimpleWizardProc::~SimpleWizardProc() {
    for (size_t index = 0; index < choices_.size(); ++index) {
        if (choices_[index].button != nullptr) RemoveWindowSubclass(choices_[index].button, ChoiceButtonProc, index);
    }
}

void SimpleWizardProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    // The booklet's rules ask for the sizes that a booklet can have; they are those of the job as it was opened.
    std::ignore = context().userData().BuildBookletPaperList();

    for (size_t row = 0; row < kChoices.size(); ++row) {
        for (size_t i = 0; i < 3; ++i) slots_[row][i] = TopLeftInDialog(window(), item(kChoices[row].controls[i]));
    }
    LayOutChoices();

    style_ = std::make_unique<VisualStyle>(window(), L"Button");
    for (size_t row = 0; row < kChoices.size(); ++row) {
        const HWND button = item(kChoices[row].controls[0]);
        if (button == nullptr) continue;
        SendMessageW(button, BM_SETSTYLE, BS_OWNERDRAW, TRUE);
        if (SetWindowSubclass(button, ChoiceButtonProc, row, reinterpret_cast<DWORD_PTR>(this))) {
            choices_[row].button = button;
        }
    }

    const PermissionLevel level = context().userData().permissionLevel();
    const bool mayChange = level == PermissionLevel::Full || level == PermissionLevel::NoPermission;
    Enable(control::WizardIntroduction, mayChange && context().hasPermission());
}

void SimpleWizardProc::OnSetActive() {
    CmSvProc::OnSetActive();
    ReloadGroup();
    // On every activation: what another page changed in the job may have let a choice in or out.
    LayOutChoices();
    // From the first choice, one Tab for each takes the focus past them to OK, so that Enter keeps the settings
    // rather than starting a wizard.
    for (size_t i = 0; i < visibleChoices_; ++i) PostMessageW(window(), WM_KEYDOWN, VK_TAB, TabKeyData());
    // The sheet's OK keeps the default look, which a choice that had the focus when its wizard ended took from it.
    if (const HWND ok = GetDlgItem(GetParent(window()), IDOK)) PostMessageW(ok, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void SimpleWizardProc::LayOutChoices() {
    size_t slot = 0;
    for (const ChoiceRow& row : kChoices) {
        const bool shown = IsItemVisible(row.setting);
        for (size_t i = 0; i < 3; ++i) {
            const HWND control = item(row.controls[i]);
            if (shown) {
                SetWindowPos(control, nullptr, slots_[slot][i].x, slots_[slot][i].y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
            ShowWindow(control, shown ? SW_SHOW : SW_HIDE);
        }
        if (shown) ++slot;
    }
    visibleChoices_ = slot;
}

// --- The choice buttons

LRESULT CALLBACK SimpleWizardProc::ChoiceButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam,
                                                    UINT_PTR index, DWORD_PTR page) {
    auto* self = reinterpret_cast<SimpleWizardProc*>(page);
    if (self == nullptr || index >= self->choices_.size()) return 0;
    if (message != WM_MOUSEMOVE) return DefSubclassProc(button, message, wParam, lParam);
    return self->HandleMouseMove(index, wParam, lParam);
}

LRESULT SimpleWizardProc::HandleMouseMove(size_t index, WPARAM wParam, LPARAM lParam) {
    const HWND button = choices_[index].button;
    SetHover(index);
    // A pressed button follows the pointer that it has captured, to come up when the pointer leaves it.
    return GetCapture() == button ? DefSubclassProc(button, WM_MOUSEMOVE, wParam, lParam) : 0;
}

void SimpleWizardProc::OnMouseMove(POINT /*position*/) {
    SetHover(std::nullopt);
}

void SimpleWizardProc::SetHover(std::optional<size_t> index) {
    for (size_t i = 0; i < choices_.size(); ++i) {
        Choice& choice = choices_[i];
        const bool hover = index == i;
        if (choice.hover == hover) continue;
        choice.hover = hover;
        if (choice.button != nullptr) InvalidateRect(choice.button, nullptr, FALSE);
    }
}

bool SimpleWizardProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    const bool drawn = CmSvProc::OnDrawItem(control, draw);
    for (size_t row = 0; row < kChoices.size(); ++row) {
        if (kChoices[row].controls[0] != control) continue;
        DrawChoiceButton(row, draw);
        return true;
    }
    return drawn;
}

/// The face in the state of the button, and over it the picture of the job, drawn off the screen first so that it
/// does not flicker.
void SimpleWizardProc::DrawChoiceButton(size_t index, const DRAWITEMSTRUCT& draw) const {
    const bool pressed = (draw.itemState & ODS_SELECTED) != 0;
    const bool disabled = (draw.itemState & ODS_DISABLED) != 0;
    const bool focused = (draw.itemState & ODS_FOCUS) != 0;
    const int width = draw.rcItem.right - draw.rcItem.left;
    const int height = draw.rcItem.bottom - draw.rcItem.top;
    const UniqueDc memory(CreateCompatibleDC(draw.hDC));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(draw.hDC, width, height));
    if (!memory || !bitmap) return;
    const ScopedSelection selection(memory.get(), bitmap.get());

    const RECT face{0, 0, width, height};
    const int state = pressed                 ? PBS_PRESSED
                      : disabled              ? PBS_DISABLED
                      : choices_[index].hover ? PBS_HOT
                      : focused               ? PBS_DEFAULTED
                                              : PBS_NORMAL;
    FillRect(memory.get(), &face, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (!style_ || !style_->DrawBackground(memory.get(), BP_PUSHBUTTON, state, face)) {
        DrawClassicButtonFace(memory.get(), face, pressed, focused);
    }
    const ChoiceRow& row = kChoices[index];
    DrawColorKeyedBitmap(context(), memory.get(), Placement::Fitted(0, 0, width, height),
                         pressed ? row.pressedPicture : row.picture, kPictureKey);
    BitBlt(draw.hDC, draw.rcItem.left, draw.rcItem.top, width, height, memory.get(), 0, 0, SRCCOPY);
}

bool SimpleWizardProc::OnCommand(const Command& command) {
    if (command.is(control::WizardEnvelopeChoice, BN_CLICKED)) {
        const bool changed = RunSubDialogChain(*this, true);
        CmSvProc::OnCommand(command);
        return AfterWizard(changed);
    }
    if (command.is(control::WizardHandoutChoice, BN_CLICKED)) {
        const bool changed = RunHandoutWizardChain(*this);
        CmSvProc::OnCommand(command);
        return AfterWizard(changed);
    }
    if (command.is(control::WizardBookletChoice, BN_CLICKED)) {
        const bool changed = RunWizardSubDialogChain(*this);
        CmSvProc::OnCommand(command);
        return AfterWizard(changed);
    }
    return CmSvProc::OnCommand(command);
}

/// The settings now differ from the favourite that they came from, and the user is told where they went.
bool SimpleWizardProc::AfterWizard(bool changed) const {
    if (!changed) return false;
    settings().job.flags.Set(JobFlag::FavoriteModified);
    MarkChanged();
    ShowMessage(MessageId::WizardFinished);
    return true;
}

}  // namespace velmo
