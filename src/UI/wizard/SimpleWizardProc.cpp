#include "UI/wizard/SimpleWizardProc.h"

#include "UI/wizard/BookletWizard.h"
#include "UI/wizard/EnvelopeWizard.h"
#include "UI/wizard/HandoutWizard.h"
#include "context/PDLUserData.h"
#include "core/resources/ResourceLoader.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

struct ChoiceRow {
    SettingId setting;
    std::array<ControlId, 3> controls;  // the button, its title and its note
    IconId picture;
    /// What the device needs for the job, besides what the rules ask.
    bool (*canDo)(DriverContext& context) = [](DriverContext&) { return true; };
};

bool CanStapleHandouts(DriverContext& context) {
    const DeviceRecord& device = context.device();
    return device.finishing.has(Finishing::Staple) && device.functions.has(DeviceFunction::Duplex);
}

constexpr std::array<ChoiceRow, 3> kChoices{{
    {SettingId::WizardHandout,
     {control::WizardHandoutChoice, control::WizardHandoutTitle, control::WizardHandoutNote},
     icon::WizardHandout,
     CanStapleHandouts},
    {SettingId::WizardBooklet,
     {control::WizardBookletChoice, control::WizardBookletTitle, control::WizardBookletNote},
     icon::WizardBooklet},
    {SettingId::WizardEnvelope,
     {control::WizardEnvelopeChoice, control::WizardEnvelopeTitle, control::WizardEnvelopeNote},
     icon::WizardEnvelope},
}};

POINT TopLeftInDialog(HWND dialog, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    POINT corner{rect.left, rect.top};
    ScreenToClient(dialog, &corner);
    return corner;
}

}  // namespace

void SimpleWizardProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    for (size_t row = 0; row < kChoices.size(); ++row) {
        for (size_t i = 0; i < 3; ++i) slots_[row][i] = TopLeftInDialog(window(), item(kChoices[row].controls[i]));
        buttons_[row].Attach(item(kChoices[row].controls[0]), context().resources(), kChoices[row].picture);
    }
    LayOutChoices();
}

void SimpleWizardProc::OnSetActive() {
    CmSvProc::OnSetActive();
    ReloadGroup();
    LayOutChoices();
    // The sheet's OK keeps the default look, which a choice that had the focus when its wizard ended took from it.
    if (const HWND ok = GetDlgItem(GetParent(window()), IDOK)) PostMessageW(ok, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

void SimpleWizardProc::LayOutChoices() const {
    size_t slot = 0;
    for (const ChoiceRow& row : kChoices) {
        const bool shown = IsItemVisible(row.setting) && row.canDo(context());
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
}

bool SimpleWizardProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    for (size_t row = 0; row < kChoices.size(); ++row) {
        if (kChoices[row].controls[0] != control) continue;
        buttons_[row].Draw(draw);
        return true;
    }
    return CmSvProc::OnDrawItem(control, draw);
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
