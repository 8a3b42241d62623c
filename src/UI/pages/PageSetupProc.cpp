/*
 * Wraps the handling of PDLSvBsProc for the page's commands: a command is prepared, passed to the
 * base, and followed by whatever depends on the new paper size. Two paths differ: custom paper
 * does not reach the base, and the envelope button runs its dialogs before it. All steps share one
 * settings record, so what the base may overwrite is read first, and dependent items and the
 * preview are renewed afterwards.
 */
#include "UI/pages/PageSetupProc.h"

#include "UI/pages/PaperSizeCommands.h"
#include "UI/wizard/EnvelopeWizard.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/PaperSizeQueries.h"

namespace velmo {
namespace {

// The custom-paper and envelope buttons have no row, because OnCommand runs their dialogs itself
// and uses the result.
constexpr SubDialogRow kSubDialogs[] = {
    {control::EditStamp, DialogId::Watermark},
    {control::DevicePictureButton, DialogId::DevicePreview},
    {control::Language, DialogId::SelectLanguage},
    {control::PosterDetails, DialogId::PosterDetails},
};

constexpr SubSheetRow kSubSheets[] = {{control::PageOptions, SheetId::PageOptions}};

}  // namespace

void PageSetupProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    AddPaperSizeTips(*this);
    SetText(control::ScalingRatioRange, text::ScalingRatioRange);
    SetIcon(control::PageSizePicture, icon::PageSize);
    SetIcon(control::OutputSizePicture, icon::OutputSize);
    SetIcon(control::FirstOrientationPicture, icon::Landscape);
    SetIcon(control::SecondOrientationPicture, icon::Portrait);
    if (context().sheetMode() == SheetMode::Device) Show(control::Language, false);
}

std::span<const SubDialogRow> PageSetupProc::GetSubDialogTable() const {
    return kSubDialogs;
}

std::span<const SubSheetRow> PageSetupProc::GetSubSheetTable() const {
    return kSubSheets;
}

// The tab-paper step comes last, so that neither the reload nor the base's activation can undo
// what it shows, hides or disables.
void PageSetupProc::OnSetActive() {
    ReloadGroup();
    PDLSvBsProc::OnSetActive();
    ResetLayoutControlsForTabPaper(*this);
}

bool PageSetupProc::IsMessageHandled(const Command& command) const {
    return IsSizeListOpeningOrClosing(command) || PDLSvBsProc::IsMessageHandled(command);
}

bool PageSetupProc::OnCommand(const Command& command) {
    switch (command.control) {
    case control::PageSize:
    case control::OutputSize: return OnSizeCommand(command);
    case control::CustomPaper: return EditCustomPaper();
    case control::RestoreDefaults: return RestoreDefaults(command);
    case control::AddFavourite:
    case control::ViewSettings:
        // They open all the same, on the last numbers that were taken.
        ValidateNumberFields();
        break;
    case control::PageOptions:
        // Loaded before the command goes on to the base, so that the options sheet named in
        // kSubSheets finds these items filled.
        LoadItems({SettingId::Edging, SettingId::PrintDatePosition, SettingId::PrintUserPosition,
                   SettingId::PrintPagePosition});
        break;
    case control::EnvelopeSettings: {
        if (command.code != BN_CLICKED) break;
        const bool changed = RunSubDialogChain(*this, false);
        if (changed) RefreshFavoriteState({.touched = true});
        // The base stands first in the expression, as the other order would skip it whenever the
        // dialogs changed something.
        return PDLSvBsProc::OnCommand(command) || changed;
    }
    default: break;
    }
    return PDLSvBsProc::OnCommand(command);
}

bool PageSetupProc::OnSizeCommand(const Command& command) {
    // An event that the tooltip takes for itself ends here, with no setting changed.
    if (tooltip().FollowList(command.control, command.code)) return false;
    // Whether the output size follows the page size is as the user saw it, before the rules ran on the new size.
    const bool checkEnvelope = command.code == CBN_SELCHANGE && OffersEnvelopeWizard(*this, command);
    const bool changed = PDLSvBsProc::OnCommand(command);
    if (command.code != CBN_SELCHANGE) return changed;

    CommitSilently({SettingId::Rotate, SettingId::CenterFold, SettingId::PaperSelection, SettingId::PrintingSides,
                    SettingId::TrimmerSelect, SettingId::BindingLocation});
    RefreshPreview();
    ReinitializeItems(*this,
                      {SettingId::TrimmerSizeTopBottomExtend, SettingId::TrimmerSizeExtend, SettingId::FoldASideWidth});
    RedrawChanges();

    // The size change itself has marked the favourite; what the envelope dialogs change adds only to the picture.
    if (checkEnvelope && ConfirmEnvelopeSettings(*this)) {
        // The refresh above ran before the envelope dialogs, so their result needs another.
        RefreshPreview();
        return true;
    }
    return changed;
}

bool PageSetupProc::EditCustomPaper() {
    // Copied before the dialog runs, so that both checks ask about the same paper. If the answer
    // turns from false to true, or back, the output size and the printing sides are committed
    // again; if it stays the same, neither is.
    const PaperCode output = settings().page.outputPaper.form;
    const bool wasStandardSized = IsCustomPaperStandardSized(context(), output);
    const SettingsDialogResult dialog = RunSubDialog(DialogId::UserDefinedPaper);
    if (dialog.result != IDOK) return false;

    // What the device can do with the sheet has changed, though no setting has.
    if (IsCustomPaperStandardSized(context(), output) != wasStandardSized) {
        Commit({SettingId::OutputSize});
        CommitSilently({SettingId::PrintingSides});
    }
    RefreshPage();
    // OK without a change leaves the favourite unmarked but still refreshes the preview.
    RefreshFavoriteState({.touched = dialog.changed});
    return true;
}

bool PageSetupProc::RestoreDefaults(const Command& command) {
    const bool changed = PDLSvBsProc::OnCommand(command);
    // Initialize works from the settings record, so this must follow the base's handling of the
    // command.
    ReinitializeItems(*this, {SettingId::TrimmerSizeTopBottomExtend, SettingId::TrimmerSizeExtend,
                              SettingId::MixedPaperSize, SettingId::BindingLocation});
    RefreshPreview();
    return changed;
}

}  // namespace velmo
