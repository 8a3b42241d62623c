/*
 * Runs a page whose settings depend on one another: the base class carries out a command, and the
 * code here then brings along what follows from it. OnCommand first lets the three customized
 * lists move off an unusable option, then RouteCommand picks the handler, and the rest of a size
 * choice is done after that. The handlers share the settings record and the items of the manager.
 * Their order counts, as a dependent setting is committed only after the base has dealt with the
 * setting it follows. The returned value tells whether anything changed.
 */
#include "UI/pages/BasicSettingsProc.h"

#include "UI/pages/PaperSizeCommands.h"
#include "UI/wizard/BookletWizard.h"
#include "UI/wizard/EnvelopeWizard.h"

#include "device/DeviceQueries.h"
#include "ids/BasicSettings.h"
#include "ids/Entry.h"
#include "ids/Finishing.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/quality/Objective.h"

namespace velmo {
namespace {

// The first column is the value by which CustomizedOptions finds the row for a list entry. The
// function is what a customization allows or refuses, and the second icon is the one for a refused
// option.
constexpr CustomizedOption kColorModes[] = {
    {std::to_underlying(OutputColor::Monochrome), UiFunctionId::MonochromeColorMode, icon::MonochromeMode,
     icon::MonochromeModeGrey},
    {std::to_underlying(OutputColor::Color), UiFunctionId::ColorColorMode, icon::ColorMode, icon::ColorModeGrey},
    {std::to_underlying(OutputColor::Auto), UiFunctionId::AutoColorMode, icon::AutoColorMode, icon::AutoColorModeGrey},
};

// These rows name no icons, so the entries are drawn with the pictures of the setting itself.
constexpr CustomizedOption kPrintingSides[] = {
    {0, UiFunctionId::OneSided},       {1, UiFunctionId::TwoSided},
    {2, UiFunctionId::Booklet},        {3, UiFunctionId::PerfectBindingOneSided},
    {4, UiFunctionId::PerfectBinding},
};

// A row with UiFunctionId::None cannot be greyed or removed by a customization. Values 0, 5 and 6
// are therefore governed by the rules alone.
constexpr CustomizedOption kFinishingMethods[] = {
    {0, UiFunctionId::None, icon::MethodOff, icon::MethodOffGrey},
    {1, UiFunctionId::Collate, icon::MethodCollate, icon::MethodCollateGrey},
    {2, UiFunctionId::GroupFinishing, icon::MethodGroup, icon::MethodGroupGrey},
    {3, UiFunctionId::StapleFinishing, icon::MethodStaple, icon::MethodStapleGrey},
    {4, UiFunctionId::StapleGroupFinishing, icon::MethodStapleGroup, icon::MethodStapleGroupGrey},
    {5, UiFunctionId::None, icon::MethodStapleFree, icon::MethodStapleFreeGrey},
    {6, UiFunctionId::None, icon::MethodStapleFreeGroup, icon::MethodStapleFreeGroupGrey},
};

// Opening the dialog is not all that some of these controls need: RouteCommand redraws after the
// gutter and staple dialogs, and OnCommand reloads the group after the quality dialog.
constexpr SubDialogRow kSubDialogs[] = {
    {control::DevicePictureButton, DialogId::DevicePreview}, {control::GutterButton, DialogId::Gutter},
    {control::StaplePositionButton, DialogId::Staple},       {control::Language, DialogId::SelectLanguage},
    {control::PosterDetails, DialogId::PosterDetails},       {control::QualityModeButton, DialogId::QualityMode},
};

constexpr SubSheetRow kSubSheets[] = {{control::BookletOptionsButton, SheetId::Booklet}};

/// The settings that a size, an orientation or a printing method moves along with it.
constexpr auto kTrimSettings = {SettingId::TrimmerSizeTopBottomExtend, SettingId::TrimmerSizeExtend,
                                SettingId::FoldASideWidth};

}  // namespace

// The three members only keep a reference to this page and look up their list at each use, so they
// can be made before the page has a manager.
BasicSettingsProc::BasicSettingsProc(const PageCreation& creation)
    : PDLSvBsProc(creation),
      colorModes_(*this, SettingId::Color, kColorModes),
      printingSides_(*this, SettingId::PrintingSides, kPrintingSides),
      finishingMethods_(*this, SettingId::FinishingMethod, kFinishingMethods) {}

std::span<const SubDialogRow> BasicSettingsProc::GetSubDialogTable() const {
    return kSubDialogs;
}

std::span<const SubSheetRow> BasicSettingsProc::GetSubSheetTable() const {
    return kSubSheets;
}

void BasicSettingsProc::OnInitDialog() {
    PDLSvBsProc::OnInitDialog();
    AddPaperSizeTips(*this);
    SetText(control::ScalingRatioRange, text::ScalingRatioRange);
    SetText(control::StaplePositionButton, text::StapleButton);
    SetIcon(control::PageSizePicture, icon::PageSize);
    SetIcon(control::OutputSizePicture, icon::OutputSize);
    SetIcon(control::FirstOrientationPicture, icon::Portrait);
    SetIcon(control::SecondOrientationPicture, icon::Landscape);
    // The Wizard, on a page of its own, is easily overlooked from here.
    tooltip().AddTool({.kind = ToolKind::SheetTab, .text = text::WizardTabTip, .tab = text::SimpleWizardTitle});

    if (!context().has(FeatureId::SimpleColorAdjust)) Show(control::QualityModeButton, false);
    if (context().sheetMode() == SheetMode::Device) Show(control::Language, false);
    EnableRestoreDefaultsAsPageSetup();
}

void BasicSettingsProc::EnableRestoreDefaultsAsPageSetup() const {
    const CmSvItem* pageDefaults = manager() != nullptr ? manager()->FindItem(SettingId::PageSetupDefaults) : nullptr;
    // Without a manager or such an item the button keeps the state it has.
    if (pageDefaults != nullptr) Enable(control::RestoreDefaults, pageDefaults->enabled());
}

bool BasicSettingsProc::IsMessageHandled(const Command& command) const {
    // The opening and closing of a size list changes no setting, but OnSizeCommand needs these
    // notifications to let the tooltip follow the list.
    return IsSizeListOpeningOrClosing(command) || PDLSvBsProc::IsMessageHandled(command);
}

void BasicSettingsProc::OnSetActive() {
    // Other pages change the same settings while this one is in the background, so the items are
    // reloaded before anything is committed from them.
    ReloadGroup();
    // The page order lists the orders of the present layout, which another page may have changed.
    RedrawItems({SettingId::PageOrder});
    Commit({SettingId::PrintingSides});
    PDLSvBsProc::OnSetActive();
    ResetLayoutControlsForTabPaper(*this);
}

void BasicSettingsProc::RedrawItems(std::initializer_list<SettingId> settings) const {
    if (manager() == nullptr) return;
    for (const SettingId setting : settings) {
        // A setting without an item is passed over, so callers may name settings that this page
        // does not have at the moment. Refresh::Fill is used because the choices in the list may
        // have changed, and not only the selected one.
        if (CmSvItem* item = manager()->FindItem(setting)) item->UpdateControl(window(), Refresh::Fill);
    }
}

// --- Commands

bool BasicSettingsProc::OnCommand(const Command& command) {
    // IsFor has to come first, as SkipUnusableOption looks at its own list whatever control the
    // command came from. When a selection had to be moved, the command ends here, and no handler
    // acts on an unusable option.
    if (colorModes_.IsFor(command.control) && colorModes_.SkipUnusableOption()) return true;
    if (printingSides_.IsFor(command.control) && printingSides_.SkipUnusableOption()) return true;
    if (finishingMethods_.IsFor(command.control) && finishingMethods_.SkipUnusableOption()) return true;

    const bool sizeChosen = (command.control == control::PageSize || command.control == control::OutputSize) &&
                            command.code == CBN_SELCHANGE;
    // Whether the output size follows the page size is as the user saw it, before the rules ran on the new size.
    const bool checkEnvelope = sizeChosen && OffersEnvelopeWizard(*this, command);
    bool changed = RouteCommand(command);
    if (sizeChosen) {
        // The paper selection is committed after RouteCommand, when the new size has been through
        // its handler. The trim settings are reinitialized next, and RedrawChanges follows so that
        // it shows the results of both.
        Commit({SettingId::PaperSelection});
        RefreshPreview();
        ReinitializeItems(*this, kTrimSettings);
        RedrawChanges();
        // The size change itself has marked the favourite; what the envelope dialogs change adds only to the picture.
        if (checkEnvelope && ConfirmEnvelopeSettings(*this)) {
            RefreshPreview();
            changed = true;
        }
    }
    // The dialog behind this button can change settings of the group, and the reload is done
    // whatever the command returned.
    if (command.control == control::QualityModeButton) ReloadGroup();
    return changed;
}

// A case that breaks, usually because the notification is not the one it waits for, ends at the
// base call at the bottom. A case that returns has called the base itself, with the exception of a
// failed number check.
bool BasicSettingsProc::RouteCommand(const Command& command) {
    switch (command.control) {
    case control::RestoreDefaults: {
        // The result of the base is not used: restoring counts as a change even if the record held
        // the defaults already.
        PDLSvBsProc::OnCommand(command);
        RestoreDefaults();
        RefreshFavoriteState({.changed = true});
        return true;
    }
    case control::AddFavourite:
    case control::ViewSettings:
        // They would take the numbers as they were before the typing.
        if (!ValidateNumberFields()) return true;
        return PDLSvBsProc::OnCommand(command);
    case control::PageSize:
    case control::OutputSize: return OnSizeCommand(command);
    case control::Portrait:
    case control::Landscape: return OnOrientationCommand(command);
    case control::PageLayout: {
        const bool changed = PDLSvBsProc::OnCommand(command);
        // Scaling and binding edge depend on the layout, so they are committed after the base has
        // handled the new one.
        if (command.code == CBN_SELCHANGE) CommitSilently({SettingId::Scaling, SettingId::BindingLocation});
        return changed;
    }
    case control::BookletOptionsButton: return OnBookletOptions(command);
    case control::BindingLocation: {
        if (command.code != CBN_SELCHANGE) break;
        const bool changed = PDLSvBsProc::OnCommand(command);
        // Staples and holes lie along the binding edge. They are committed once the new edge has
        // been handled, then redrawn, and the preview comes last so that it shows the outcome.
        CommitSilently({SettingId::FinishingMethod, SettingId::Punch});
        RedrawChanges();
        RefreshPreview();
        return changed;
    }
    case control::GutterButton:
    case control::StaplePositionButton: {
        const bool changed = PDLSvBsProc::OnCommand(command);
        // A dialog that reports no change leaves the controls and the favourite alone.
        if (changed) {
            RedrawChanges();
            RefreshFavoriteState({.touched = true});
        }
        return changed;
    }
    case control::PrintingSides:
        // A list opened and closed again chooses nothing, and leaves the trimming as it is.
        if (command.code != CBN_SELCHANGE) break;
        return OnPrintingSidesCommand(command);
    case control::Color: {
        const bool changed = PDLSvBsProc::OnCommand(command);
        // Read after the base has handled the command, so `colorMode` is the mode now in force and
        // not the earlier one. Choosing monochrome when nothing changes drops nothing.
        if (changed && settings().graphics.colorMode == OutputColor::Monochrome) DropSoravinMatching(context());
        return changed;
    }
    case control::FinishingMethod: {
        if (command.code != CBN_SELCHANGE) break;
        const bool changed = PDLSvBsProc::OnCommand(command);
        RefreshPreview();
        return changed;
    }
    case control::EnvelopeSettings: {
        if (command.code != BN_CLICKED) break;
        // The envelope dialogs run before the base gets the click, and the preview and the
        // favourite are brought up to date only if they changed something.
        const bool changed = RunSubDialogChain(*this, false);
        if (changed) {
            RefreshPreview();
            RefreshFavoriteState({.touched = true});
        }
        // The base call stands on the left of the `||` on purpose: on the right it would be
        // skipped whenever the dialogs had changed something.
        return PDLSvBsProc::OnCommand(command) || changed;
    }
    default: break;
    }
    return PDLSvBsProc::OnCommand(command);
}

bool BasicSettingsProc::OnSizeCommand(const Command& command) {
    // A notification that only served the tooltip ends here and counts as no change.
    if (tooltip().FollowList(command.control, command.code)) return false;
    const bool changed = PDLSvBsProc::OnCommand(command);
    if (command.code != CBN_SELCHANGE) return changed;
    // What a paper size permits differs, so the settings that depend on it are committed anew.
    // This goes in two rounds: sides, fold and binding location first, then the redrawn lists,
    // then center fold and trimming. OnCommand carries on with the paper selection and the trim
    // settings after the return.
    CommitSilently({SettingId::PrintingSides, SettingId::Fold, SettingId::BindingLocation});
    RedrawItems({SettingId::BindingLocation, SettingId::FinishingMethod, SettingId::StaplePositionButton});
    CommitSilently({SettingId::CenterFold, SettingId::TrimmerSelect});
    RefreshPreview();
    return changed;
}

bool BasicSettingsProc::OnOrientationCommand(const Command& command) {
    // Kept so that the outcome decides, and not the click. A click on Portrait while portrait is
    // set leaves the value equal, and the lists and the favourite are not touched.
    const short before = settings().dm.dmOrientation;
    const bool changed = PDLSvBsProc::OnCommand(command);
    // A device that staples at one corner only staples portrait pages there.
    if (context().has(FeatureId::FixedStaplePosition) && command.control == control::Portrait) {
        settings().finishing.staplePosition = StaplePosition::UpperLeft;
        // The position was written straight into the record, so the item has to be loaded from it
        // or it would still hold the former one.
        LoadItems({SettingId::StaplePosition});
    }
    Commit({SettingId::Orientation});
    // Compared only after the commit, when the rules have had their say on the orientation.
    if (settings().dm.dmOrientation != before) {
        RedrawItems({SettingId::BindingLocation, SettingId::PageOrder});
        // Where the device has it, the finishing methods depend on the orientation too; the feature test has no rule
        // for it yet.
        if (context().has(FeatureId{0x14000001})) RedrawItems({SettingId::FinishingMethod});
        RefreshFavoriteState({.touched = true});
    }
    return changed;
}

bool BasicSettingsProc::OnPrintingSidesCommand(const Command& command) {
    const bool bound = settings().pdl.finishing.output.has(OutputFlag::PerfectBinding);
    const TrimAdjustment adjustment = bound ? TrimAdjustment::BoundWidth : TrimAdjustment::BookletWidth;
    PdlFinishingSettings& finishing = settings().pdl.finishing;
    // The widths go back to their initial values before the base handles the choice, so whatever
    // it works out starts from these and not from widths set for an earlier choice. This method is
    // reached only for a real selection, which is why merely opening the list does not reset them.
    finishing.foreTrimWidth = GetTrimmerAdjustLimits(device(), adjustment).metric.initial;
    finishing.topBottomTrimWidth = GetBindingAdjustLimits(adjustment).metric.initial;
    bool changed = PDLSvBsProc::OnCommand(command);

    // The layout is read from the record after the base call, so the follow-up depends on a
    // booklet being really set and not on the entry that was picked.
    if (command.code == CBN_SELCHANGE && settings().page.layout == PageLayout::Booklet) {
        bool followed = false;
        if (auto* centerFold = manager() ? manager()->Find<CmSvMulti>(SettingId::CenterFold) : nullptr) {
            const OptionRow* folded = centerFold->findByValue(2);
            // The center fold is changed only if the option exists, is offered at present and is
            // not the current one. Otherwise `followed` stays false and the favourite is not
            // marked for it.
            if (folded && folded->offered() && &centerFold->current() != folded) {
                centerFold->Select(folded);
                Commit({SettingId::CenterFold});
                followed = true;
            }
        }
        // The question is asked only where the wizard's item is visible. Agreeing is not yet a
        // change: `followed` is set only if the wizard's dialogs report one.
        if (IsItemVisible(SettingId::WizardBooklet) && ShowMessage(MessageId::ConfirmBookletWizard) == IDYES) {
            if (RunWizardSubDialogChain(*this)) followed = true;
        }
        // Covers what came along with the choice, the center fold or the wizard. The choice itself
        // is reported by the base through `changed`.
        if (followed) {
            RefreshFavoriteState({.touched = true});
            changed = true;
        }
    }
    ReloadGroup();
    const bool deviceBooklet =
        settings().page.layout == PageLayout::Booklet && context().deviceOptions().spoolMode() == SpoolMode::Disabled;
    // In these two cases reloading the group is not enough: all items are read from the record
    // again and the finishing controls updated. The manager is tested too, as a page may have
    // none.
    if ((deviceBooklet || device().enabled.has(FlagId::MixedPaperA4A5)) && manager()) {
        manager()->ReloadAllFromRecord();
        manager()->UpdateGroupControls(window(), GroupId::Finishing, Refresh::Change);
        RedrawChanges();
    }
    RefreshPreview();
    return changed;
}

bool BasicSettingsProc::OnBookletOptions(const Command& command) {
    // A full copy, because the commits below can alter settings that the sheet itself did not
    // report.
    const WorkingSettingsRecord before = settings();
    bool changed = PDLSvBsProc::OnCommand(command);
    CommitSilently({SettingId::FinishingMethod, SettingId::Punch});
    RedrawChanges();
    ReloadGroup();
    // The printing sides are committed from the reloaded group, and the second redraw shows what
    // this commit changed after the first one.
    Commit({SettingId::PrintingSides});
    RedrawChanges();
    // If the sheet reports no change but a commit moved the finishing method, say, the bytes
    // differ and the command still counts as a change.
    if (changed || !settings().HasSameBytes(before)) {
        RefreshFavoriteState({.touched = true});
        changed = true;
    }
    RefreshPreview();
    return changed;
}

/// Takes every setting from the driver's defaults except those that belong to the document rather than to the page:
/// the favourite, the output method and its details, the mailbox and the accounts.
void BasicSettingsProc::RestoreDefaults() {
    // A reference to the live record, so all that is to be kept must be copied into `defaults`
    // before the assignment below overwrites it.
    const WorkingSettingsRecord& current = settings();
    WorkingSettingsRecord defaults = context().defaultSettings();
    defaults.job.flags = current.job.flags;
    defaults.job.operation = current.job.operation;
    defaults.KeepJobAndOwner(current);
    settings() = defaults;
    // The assignment changes only the record; the controls show the defaults after this refresh.
    RefreshPage();
}

// --- Restrictions and drawing

void BasicSettingsProc::HideHiddenControls() {
    if (context().userData().conflict() != nullptr) {
        // The entries are removed from the three lists before the base hides whole controls. Each
        // call also checks for itself that the customization has a hide list.
        printingSides_.RemoveHiddenOptions();
        finishingMethods_.RemoveHiddenOptions();
        colorModes_.RemoveHiddenOptions();
    }
    PDLSvBsProc::HideHiddenControls();
}

bool BasicSettingsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    for (const CustomizedOptions* options : {&colorModes_, &printingSides_, &finishingMethods_}) {
        // DrawOption returns false when it finds no row for the entry, and the base then gets the
        // item to draw.
        if (options->IsFor(control) && options->DrawOption(draw)) return true;
    }
    return PDLSvBsProc::OnDrawItem(control, draw);
}

}  // namespace velmo
