#include "UI/wizard/WizardBookletOthersProc.h"

#include <algorithm>
#include <array>

#include "UI/dialogs/finishing/BookletProcs.h"
#include "UI/wizard/WizardSettings.h"
#include "UI/wizard/WizardStepProc.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "ids/FinishingDialogs.h"
#include "ids/PageSetup.h"
#include "ids/Wizard.h"

namespace velmo {
namespace {

// The record values of "Booklet$PrintingProcess".
constexpr RecordValue kByDriver = 0;
constexpr RecordValue kByDevice = 1;

struct PagesPerSide {
    ControlId button;
    RecordValue layout;  // of "Layout$PageLayout"
    ControlId picture;
    int pages;
};

constexpr std::array<PagesPerSide, 3> kPagesPerSide{{
    {control::HandoutOnePage, 0, control::HandoutOnePagePicture, 1},
    {control::HandoutTwoPages, 1, control::HandoutTwoPagesPicture, 2},
    {control::HandoutFourPages, 2, control::HandoutFourPagesPicture, 4},
}};

}  // namespace

void PCSimpleWizardBookletOthersProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    const WizardWorkBlock& block = GetWizardWorkBlock(context());
    const bool inDeviceSelectable = IsItemOptionSelectable(manager(), SettingId::BookletPrintingProcess, kByDevice);
    canSwitchProcess_ = block.hostBookletAllowed && inDeviceSelectable && block.printingMethod == 1 &&
                        !(block.useCover && block.printOnCover);
    SetIcon(control::BookletGutterPicture, icon::Gutter);
    // In colour where the job is printed in any colour mode but black and white.
    const bool colour = settings().graphics.colorMode != OutputColor::Monochrome;
    for (const PagesPerSide& choice : kPagesPerSide) {
        SetIcon(choice.picture, GetPagesPerSidePicture(choice.pages, colour, settings().isLandscape()));
    }
    ShowPagesPerSide();
    UpdateDependentControls();
    ShowCreepPicture();
}

/// Several pages on a side need all the pages at once, and a cover that is not printed on.
void PCSimpleWizardBookletOthersProc::ShowPagesPerSide() const {
    const WizardWorkBlock& block = GetWizardWorkBlock(context());
    const bool several = block.printingMethod == 1 && !(block.useCover && block.printOnCover);
    // Any layout but two or four pages shows as one page on a side.
    const auto shown = std::ranges::find_if(kPagesPerSide.begin() + 1, kPagesPerSide.end(), [this](const auto& choice) {
        return IsItemValue(manager(), SettingId::PageLayout, choice.layout);
    });
    const ControlId checked = shown == kPagesPerSide.end() ? kPagesPerSide.front().button : shown->button;
    for (const PagesPerSide& choice : kPagesPerSide) {
        SetChecked(choice.button, choice.button == checked);
        if (choice.layout != 0) {
            Enable(choice.button, several && IsItemOptionSelectable(manager(), SettingId::PageLayout, choice.layout));
        }
    }
}

/// The gutter and the creep stay open to a choice that moves the layout to whoever can make it; the page order means
/// nothing with one page to a side.
void PCSimpleWizardBookletOthersProc::UpdateDependentControls() const {
    if (canSwitchProcess_) {
        Enable(control::UseBookletGutter, true);
        Enable(control::CreepCorrection, true);
    }
    if (IsItemValue(manager(), SettingId::PageLayout, 0)) {
        Show(control::PageOrderLabel, true);
        Show(control::PageOrder, true);
        Enable(control::PageOrderLabel, false);
        Enable(control::PageOrder, false);
    }
}

bool PCSimpleWizardBookletOthersProc::ApplyPagesPerSide(ControlId button) const {
    const auto* choice = std::ranges::find(kPagesPerSide, button, &PagesPerSide::button);
    if (choice == kPagesPerSide.end() || IsItemValue(manager(), SettingId::PageLayout, choice->layout)) return false;
    const bool changed = SelectEnabledItemOption(manager(), SettingId::PageLayout, choice->layout);
    if (changed) RedrawChanges();
    return changed;
}

void PCSimpleWizardBookletOthersProc::ShowCreepPicture() {
    if (const IconId creep = CreepPictureFor(settings()); creep != creepPicture_) {
        creepPicture_ = creep;
        SetIcon(control::CreepPicture, creep);
    }
}

bool PCSimpleWizardBookletOthersProc::OnCommand(const Command& command) {
    bool changed = false;
    if (command.code == BN_CLICKED && command.control == control::UseBookletGutter) {
        // Only the driver adds a gutter, and only to one page on a side.
        if (canSwitchProcess_ && IsChecked(control::UseBookletGutter)) {
            changed = SelectEnabledItemOption(manager(), SettingId::PageLayout, 0);
            changed = SelectEnabledItemOption(manager(), SettingId::BookletPrintingProcess, kByDriver) || changed;
        }
        changed = CmSvProc::OnCommand(command) || changed;
        ShowPagesPerSide();
    } else if (command.code == BN_CLICKED && command.control == control::CreepCorrection) {
        // Only the device corrects the creep.
        if (canSwitchProcess_ && IsChecked(control::CreepCorrection)) {
            changed = SelectEnabledItemOption(manager(), SettingId::BookletPrintingProcess, kByDevice);
        }
        changed = CmSvProc::OnCommand(command) || changed;
        ShowPagesPerSide();
    } else if (command.code == BN_CLICKED &&
               std::ranges::find(kPagesPerSide, command.control, &PagesPerSide::button) != kPagesPerSide.end()) {
        changed = ApplyPagesPerSide(command.control);
    } else {
        changed = CmSvProc::OnCommand(command);
    }
    if (changed) {
        UpdateDependentControls();
        ShowCreepPicture();
    }
    return changed;
}

bool PCSimpleWizardBookletOthersProc::ValidateInput() {
    // A gutter in millimetres is typed as a whole number; one in inches may have decimals, cut to tenths.
    const NumberSyntax gutterSyntax =
        context().userData().usesInches() ? NumberSyntax::Decimal : NumberSyntax::UnsignedWhole;
    if (IsChecked(control::UseBookletGutter) &&
        !CheckNumber(GutterCheck(context(), control::BookletGutter, MessageId::ValueOutOfRange, Rounding::TowardZero,
                                 gutterSyntax))) {
        return false;
    }
    // The width is checked whenever a width is chosen, also beside the margin, so that OK never drops what was typed.
    if (IsChecked(control::CreepEntireCopy) && !CheckNumber(CreepWidthCheck())) return false;
    return !IsChecked(control::UseSaddlePress) ||
           CheckNumber({.field = control::SaddlePress, .range = SpinRange(control::SaddlePressSpin)}).has_value();
}

}  // namespace velmo
