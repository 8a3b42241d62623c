/*
 * Shows and changes the paper that a booklet's cover and its other pages take, following the paper
 * selection, the by-type flag and the media in the settings record. The base class decides which
 * rows of the page are seen and writes the names of the media. The final class takes the commands:
 * it has the settings changed, runs the media library dialogs, reloads the controls from the
 * record and then hides the rows that do not apply, since a reload may show them again.
 * `checkMediaOnce_` links the two, carrying one request for a check from the media library to the
 * next name that is written.
 */
#include "UI/dialogs/finishing/BookletCoverProc.h"

#include <utility>

#include "UI/wizard/WizardSettings.h"
#include "context/PCPdlData.h"
#include "device/source/FeedUnitRules.h"
#include "ids/FinishingDialogs.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/framework/CmSvItem.h"
#include "settings/items/source/PaperSelectionItems.h"
#include "settings/items/source/PaperTypeItems.h"
#include "settings/paper/MediaChoices.h"

namespace velmo {
namespace {

// The media library buttons are not in this table: `OnCommand` opens those dialogs itself, because
// it has work to do after them and, for one of them, a role to set before.
constexpr SubDialogRow kSubDialogs[] = {
    {control::CoversButton, DialogId::FrontAndBackCover},
    {control::PaperSourceInfoButton, DialogId::PaperSourceInfo},
    {control::PaperTypeButton, DialogId::PaperType},
};

// The media row of the whole job, and the two rows of a job whose cover takes paper of its own.
constexpr ControlId kJobMediaRow[] = {control::AllPagesTypeLabel, control::AllPagesMediaName,
                                      control::AllPagesMediaButton};
constexpr ControlId kCoverMediaRows[] = {control::CoverPageTypeLabel,      control::CoverPageMediaName,
                                         control::CoverPageMediaButton,    control::OtherPageCoverTypeLabel,
                                         control::OtherPageCoverMediaName, control::OtherPageCoverMediaButton};

// The source and type lists of each selection, which stand in one place on the page.
constexpr ControlId kJobSourceRow[] = {control::AllPagesSourceLabel, control::AllPagesSource,
                                       control::AllPagesTypeLabel, control::AllPagesType};
// The three type labels also belong to the media rows above, so hiding a row of sources takes away
// the label of a medium's name as well.
constexpr ControlId kCoverSourceRows[] = {control::CoverPageSourceLabel,      control::CoverPageSource,
                                          control::CoverPageTypeLabel,        control::CoverPageType,
                                          control::OtherPageCoverSourceLabel, control::OtherPageCoverSource,
                                          control::OtherPageCoverTypeLabel,   control::OtherPageCoverType};
// Ties each type list to the setting whose visibility decides, without a media library, whether
// list and label are shown.
constexpr PaperTypeControls kTypeLists[] = {
    {SettingId::AllPagesType, control::AllPagesType, control::AllPagesTypeLabel},
    {SettingId::CoverPageType, control::CoverPageType, control::CoverPageTypeLabel},
    {SettingId::OtherPageCoverType, control::OtherPageCoverType, control::OtherPageCoverTypeLabel},
};

// The option that the settings command for the paper selection offers for a cover of its own.
constexpr uint32_t kSdkOwnCoverOption = 3;

constexpr RecordValue kAllPages{std::to_underlying(PaperSelection::AllPages)};
constexpr RecordValue kAddCover{std::to_underlying(PaperSelection::AddCover)};

// A role without a medium of its own takes the job's, so callers get a medium in either case. It
// is returned as a copy, which later changes to the record do not touch.
MediaChoice MediaOf(PdlPaperSettings& paper, MediaLibraryRole role) {
    const MediaChoice* medium = FindRoleMedium(paper, role);
    return medium ? *medium : paper.jobMedia;
}

/// The medium that a media button chooses: the cover's, or that of the other pages.
MediaLibraryRole RoleOfButton(ControlId button) {
    // The button for all pages also gives `OtherPages`, so a job on one paper keeps its medium
    // under that role.
    return button == control::CoverPageMediaButton ? MediaLibraryRole::FirstPage : MediaLibraryRole::OtherPages;
}

}  // namespace

// --- The product-class page

std::span<const SubDialogRow> PCBookletCoverProc::GetSubDialogTable() const {
    return kSubDialogs;
}

// Both conditions must hold: the user's level and the permission of the context. Where this is
// false, the `ShowCoverControls` functions grey the names of the media.
bool PCBookletCoverProc::hasFullPermission() const {
    return context().userData().permissionLevel() == PermissionLevel::Full && context().hasPermission();
}

void PCBookletCoverProc::OnInitDialog() {
    // Nothing has been chosen in the library yet, so the names written while the dialog opens must
    // not raise the message about an unfit medium.
    checkMediaOnce_ = false;
    // Comes before the hiding below, which corrects what the base class has shown for the items.
    CmSvProc::OnInitDialog();
    KeepGapsClosedAbove(control::Ok);
    Show(control::PaperTypeButton, false);
    Show(control::SfpMediaLibraryButton, false);
    // A single-function device takes one paper type, in the place of the choice between source and type.
    const bool singleType = IsItemVisible(SettingId::PaperType) && context().driverData().media.supported;
    Show(control::PaperTypeLabel, singleType);
    Show(control::PaperType, singleType);
    Show(control::PaperMethodLabel, IsItemVisible(SettingId::PaperMethod));
    // With a media library the label names the chosen paper, in the place of the list of paper types.
    const bool library = context().has(FeatureId::MfpMediaLibrary) || context().has(FeatureId::SfpMediaLibrary);
    for (const PaperTypeControls& type : kTypeLists) {
        // Without a library, a type whose item is visible keeps both list and label, and any other
        // loses both. With a library no list stays, whatever its item says, but the labels do.
        if (!library && IsItemVisible(type.setting)) continue;
        Show(type.list, false);
        if (!library) Show(type.label, false);
    }
    ShowSelectionRows();

    if (context().has(FeatureId::MfpMediaLibrary)) {
        SetCoverSourceText(control::AllPagesMediaButton);
        ShowCoverControlsA();
        for (const ControlId name :
             {control::AllPagesMediaName, control::OtherPageCoverMediaName, control::CoverPageMediaName}) {
            tooltip().AddTool({.kind = ToolKind::Label, .control = name, .makeText = GetOwnTipText});
        }
    } else if (context().has(FeatureId::SfpMediaLibrary)) {
        SetCoverSourceText(control::AllPagesMediaButton);
        ShowCoverControlsB();
        tooltip().AddTool({.kind = ToolKind::Label, .control = control::AllPagesMediaName, .makeText = GetOwnTipText});
    } else {
        // Without a media library the paper is chosen in the lists of paper types, which the labels name.
        for (const ControlId row :
             {control::AllPagesMediaName, control::AllPagesMediaButton, control::CoverPageMediaName,
              control::CoverPageMediaButton, control::OtherPageCoverMediaName, control::OtherPageCoverMediaButton}) {
            Show(row, false);
        }
    }
    UpdateCoverCheckBox();
    Show(control::PaperSourceInfoButton,
         device().shown.has(ShownFlagId::FormToTray) && !context().has(FeatureId::PaperSourceNs));
}

void PCBookletCoverProc::OnSetActive() {
    if (CmSvConflict* conflict = manager()) {
        // The record may have changed while another page was in front, so the items are read again
        // before the base class and the rows below use them.
        conflict->ReloadAllFromRecord();
        if (device().productClass == ProductClass::Zepl) {
            conflict->UpdateGroupControls(window(), GroupId::FrontAndBackCover, Refresh::Fill);
        }
    }
    CmSvProc::OnSetActive();
    if (context().has(FeatureId::MfpMediaLibrary)) {
        SetCoverSourceText(control::AllPagesMediaButton);
        ShowCoverControlsA();
    } else if (context().has(FeatureId::SfpMediaLibrary)) {
        SetCoverSourceText(control::AllPagesMediaButton);
        ShowCoverControlsB();
    }
    UpdateCoverCheckBox();
    ShowSelectionRows();
}

// Only hides and never shows, because a control of the standing row may have been hidden for good
// reason by its item or for a locked user. With `AddCover` the four controls for all pages go;
// with any other selection the eight of the cover and other pages go.
void PCBookletCoverProc::ShowSelectionRows() const {
    const bool ownCover = settings().source.selection == PaperSelection::AddCover;
    // The rows of the selection that stands are left as their items show them.
    for (const ControlId control :
         ownCover ? std::span<const ControlId>(kJobSourceRow) : std::span<const ControlId>(kCoverSourceRows)) {
        Show(control, false);
    }
}

bool PCBookletCoverProc::IsMessageHandled(const Command& command) const {
    // Two answers are fixed before the base class is asked: focus entering a cover source list
    // gives true, and any message of a media name gives false.
    const bool source = command.control == control::CoverPageSource || command.control == control::OtherPageCoverSource;
    if (source && command.code == CBN_SETFOCUS) return true;
    if (command.control == control::AllPagesMediaName || command.control == control::OtherPageCoverMediaName ||
        command.control == control::CoverPageMediaName) {
        return false;
    }
    return CmSvProc::IsMessageHandled(command);
}

// Takes the button, not the role, since one role can have two names on the page. With the
// single-function library only the name for all pages is written, and other buttons do nothing.
void PCBookletCoverProc::SetCoverSourceText(ControlId button) {
    if (context().has(FeatureId::SfpMediaLibrary)) {
        if (button == control::AllPagesMediaButton) {
            SetText(control::AllPagesMediaName, GetCoverSourceText(MediaLibraryRole::OtherPages));
        }
        return;
    }
    if (button == control::AllPagesMediaButton || button == control::OtherPageCoverMediaButton) {
        // Fetched once for both controls, because the call is more than a lookup: it can use up
        // `checkMediaOnce_` and show a message. Both rows stand for the same medium, and at most
        // one of them is visible.
        const std::wstring name = GetCoverSourceText(MediaLibraryRole::OtherPages);
        SetText(control::AllPagesMediaName, name);
        SetText(control::OtherPageCoverMediaName, name);
    } else if (button == control::FirstPageMediaButton || button == control::CoverPageMediaButton) {
        SetText(control::CoverPageMediaName, GetCoverSourceText(MediaLibraryRole::FirstPage));
    }
}

std::wstring PCBookletCoverProc::GetCoverSourceText(MediaLibraryRole role) {
    const MediaChoice medium = MediaOf(settings().pdl.paper, role);
    constexpr MediaChoice kPrinterDefault{BrandId::BuiltIn, MediaId::PrinterDefault};
    if (device().productClass == ProductClass::Zepl && medium == kPrinterDefault) {
        return context().text(text::MediaPrinterDefault);
    }
    std::wstring name = MediaCatalog(context()).GetBrandMediaDisplayName(medium);
    // The exchange stands first so that the flag is cleared whether or not the medium fits. One
    // change in the library thus gives at most one message, however many names are written after
    // it.
    if (std::exchange(checkMediaOnce_, false) && !IsMediumFitForSheet(context(), settings(), medium)) {
        ShowMessage(MessageId::MediaNotInSource);
    }
    // Applies only while one paper serves the whole job. With `AddCover` the same medium keeps the
    // name from the catalog.
    if (context().has(FeatureId::SelectPaperType) && role == MediaLibraryRole::OtherPages &&
        medium.media == MediaId::PrinterDefault && settings().source.selection == PaperSelection::AllPages) {
        name = context().text(text::MediaAutomatic);
    }
    return name;
}

// Chosen by type, `AllPages` shows the job's row and `AddCover` the six controls of the two cover
// rows. Chosen by source, neither is shown, except that `SelectPaperType` with `AllPages` still
// brings the job's row. The two are never shown together.
void PCBookletCoverProc::ShowCoverControlsA() {
    if (!context().has(FeatureId::MfpMediaLibrary)) return;
    const PaperSelection selection = settings().source.selection;
    const bool byType = settings().pdl.paper.flags.has(PaperFlag::ByPaperType);
    bool jobRow = false;
    bool coverRows = false;
    if (byType && selection == PaperSelection::AllPages) {
        jobRow = true;
    } else if (byType && selection == PaperSelection::AddCover) {
        // This product class names one medium for the whole booklet.
        if (device().productClass == ProductClass::Zepl) {
            jobRow = true;
        } else {
            coverRows = true;
            SetCoverSourceText(control::CoverPageMediaButton);
            SetCoverSourceText(control::OtherPageCoverMediaButton);
        }
    }
    if (context().has(FeatureId::SelectPaperType) && selection == PaperSelection::AllPages) jobRow = true;
    // Written again before it is shown, as the name also depends on the selection.
    if (jobRow) SetCoverSourceText(control::AllPagesMediaButton);
    for (const ControlId control : kJobMediaRow) Show(control, jobRow);
    for (const ControlId control : kCoverMediaRows) Show(control, coverRows);
    // An open tip may belong to a name that has just changed or disappeared.
    tooltip().HideTip();

    // A user without full permission still reads which media are chosen, but greyed, and loses the
    // source lists. Nothing below enables or shows a control, so these steps have to follow
    // whatever does.
    if (hasFullPermission()) return;
    if (byType && selection == PaperSelection::AddCover) {
        for (const ControlId control : {control::CoverPageTypeLabel, control::CoverPageMediaName,
                                        control::OtherPageCoverTypeLabel, control::OtherPageCoverMediaName}) {
            Enable(control, false);
        }
        Show(control::CoverPageSource, false);
        Show(control::OtherPageCoverSource, false);
    }
    if (byType && selection == PaperSelection::AllPages) Show(control::AllPagesSource, false);
    for (const ControlId control :
         {control::AllPagesTypeLabel, control::CoverPageTypeLabel, control::OtherPageCoverTypeLabel,
          control::AllPagesMediaName, control::CoverPageMediaName, control::OtherPageCoverMediaName}) {
        Enable(control, false);
    }
}

// The cover has a library button of its own on two product classes only. `Pcl6` with `AddCover`
// shows that button and no job row; `Zepl` with `AddCover` shows the job row and no button;
// `AllPages` shows the job row on every class.
void PCBookletCoverProc::ShowCoverControlsB() {
    if (!context().has(FeatureId::SfpMediaLibrary)) return;
    const PaperSelection selection = settings().source.selection;
    const ProductClass productClass = device().productClass;
    const bool libraryForCover = productClass == ProductClass::Pcl6 || productClass == ProductClass::Ps3;
    Show(control::SfpMediaLibraryButton, selection == PaperSelection::AddCover && libraryForCover);
    const bool jobRow =
        selection == PaperSelection::AllPages || (selection == PaperSelection::AddCover && !libraryForCover);
    if (jobRow) SetCoverSourceText(control::AllPagesMediaButton);
    for (const ControlId control : kJobMediaRow) Show(control, jobRow);
    tooltip().HideTip();
    if (hasFullPermission()) return;
    Enable(control::AllPagesTypeLabel, false);
    Enable(control::AllPagesMediaName, false);
}

void PCBookletCoverProc::UpdateCoverCheckBox() const {
    // Taken from the record and not from the click, so a choice that was refused puts the box
    // back.
    SetChecked(control::CoverOnOwnPaper, settings().source.selection == PaperSelection::AddCover);
    const CmSvConflict* conflict = manager();
    const CmSvItem* selection = conflict ? conflict->FindItem(SettingId::PaperSelection) : nullptr;
    // A found item implies a manager, so testing `selection` first also guards the use of
    // `conflict`. The option is asked for by the number of the settings command, which is separate
    // from the record value `kAddCover`.
    const bool enabled =
        selection && conflict->IsItemEnabled(SettingId::PaperSelection) &&
        selection->IsOptionEnabled(SdkFunctionId::PaperSelection, kSdkOwnCoverOption) == SdkOptionState::Yes;
    Enable(control::CoverOnOwnPaper, enabled);
}

// --- The page of this driver

bool BookletCoverProc::OnCommand(const Command& command) {
    // The paper sources and the media that the commands choose from are the configuration's.
    if (manager() == nullptr || context().userData().configuration() == nullptr) return false;

    bool handled = false;
    if (command.control == control::SelectBySource || command.control == control::SelectByType) {
        handled = ChoosePaperMethod(command);
    } else if (command.control == control::CoverOnOwnPaper && command.code == BN_CLICKED) {
        ChooseOwnCoverPaper();
    }

    // `ChoosePaperMethod` has already passed its command to the base class, and the short circuit
    // keeps it from being handled twice. The check box for the cover's own paper does not set
    // `handled`, so its command still goes there.
    const bool changed = handled || PCBookletCoverProc::OnCommand(command);

    bool confirmed = false;
    const bool mfp = context().has(FeatureId::MfpMediaLibrary);
    const bool sfp = context().has(FeatureId::SfpMediaLibrary);
    if ((mfp || sfp) && command.code == BN_CLICKED) {
        switch (command.control) {
        case control::AllPagesMediaButton:
        case control::OtherPageCoverMediaButton:
        case control::CoverPageMediaButton: confirmed = RunMediaLibrary(command.control); break;
        case control::SfpMediaLibraryButton: confirmed = RunSfpMediaLibrary(); break;
        default: break;
        }
    }

    switch (command.control) {
    case control::SelectBySource:
    case control::CoverOnOwnPaper:
        ReloadGroup();
        CommitSilently({SettingId::BindingLocation});
        break;
    case control::SelectByType:
    case control::AllPagesMediaButton: ReloadGroup(); break;
    default: break;
    }
    // After the reload, which would show again the controls that a locked user is not given.
    if ((mfp || sfp) && command.code == BN_CLICKED) sfp ? ShowCoverControlsB() : ShowCoverControlsA();
    // Comes last, since the reload may have shown the lists of both selections.
    ShowSelectionRows();
    return changed || confirmed;
}

bool BookletCoverProc::ChoosePaperMethod(const Command& command) {
    if (command.control == control::SelectByType && !context().has(FeatureId::NoMediaLibrary)) {
        // Done before the base class takes the command, so that the change of method already meets
        // the rebuilt table.
        BuildPaperSourceTableFromUnits(device());
    }
    // Named with its class, as a plain call would come back to this class's own `OnCommand` and
    // recurse.
    PCBookletCoverProc::OnCommand(command);
    SetChecked(control::SelectBySource, command.control == control::SelectBySource);
    SetChecked(control::SelectByType, command.control == control::SelectByType);
    // Looks at the settings as the command has just left them, so it cannot move above the call to
    // the base class.
    if (command.control == control::SelectByType && !CheckMediaChoicesAgainstPaper(context(), settings())) {
        ShowMessage(MessageId::MediaNotInSource);
    }
    return true;
}

void BookletCoverProc::ChooseOwnCoverPaper() {
    // Read at the start, because `UpdateCoverCheckBox` overwrites the box at the end.
    const bool ownCover = IsChecked(control::CoverOnOwnPaper);
    const bool byType = settings().pdl.paper.flags.has(PaperFlag::ByPaperType);
    // The source table is rebuilt in three cases: paper chosen by type with the multi-function
    // library, the box cleared with `SelectPaperType`, or the single-function library whatever the
    // box says. Ticking the box with `SelectPaperType` alone rebuilds nothing.
    bool rebuild = byType && context().has(FeatureId::MfpMediaLibrary);
    rebuild = rebuild || (context().has(FeatureId::SelectPaperType) && !ownCover);
    rebuild = rebuild || context().has(FeatureId::SfpMediaLibrary);
    if (rebuild) BuildPaperSourceTableFromUnits(device());

    // An option that the rules have disabled is not taken; the box then shows the selection that stands.
    const PaperSelection before = settings().source.selection;
    // Whether the option was taken is read back from the record, by comparing the selection with
    // `before`.
    SelectEnabledItemOption(manager(), SettingId::PaperSelection, ownCover ? kAddCover : kAllPages);
    // The paper types follow the new selection, so that OK hands back the record that the next merge leaves as it is.
    if (settings().source.selection != before) FitMediaToSelection(*manager());
    UpdateCoverCheckBox();
}

bool BookletCoverProc::RunMediaLibrary(ControlId button) {
    const MediaLibraryRole role = RoleOfButton(button);
    // Must precede the dialog, which chooses a medium for the role that is set.
    MediaCatalog(context()).SetRole(role);
    if (!RunSubDialog(DialogId::MediaLibrary).changed) {
        // Nothing was chosen, so the page is only brought back in line with the record.
        ReloadGroup();
        UpdateCoverCheckBox();
        return false;
    }

    // Set just before the name is written, so that the medium chosen now is the one checked
    // against the paper.
    checkMediaOnce_ = true;
    SetCoverSourceText(button);
    manager()->ReloadAllFromRecord();
    RedrawChanges();
    // The two marks are cleared as they are read, so neither is acted on again after a later visit
    // to the library.
    if (PCPdlData* shared = context().userData().pdlData()) {
        if (std::exchange(shared->mediaChangedSettings, false)) ShowMessage(MessageId::MediaChangedSettings);
        if (std::exchange(shared->tabPaperChosen, false)) ActOnTabPaper(role);
    }
    CommitSilently({SettingId::BindingLocation});
    return true;
}

void BookletCoverProc::ActOnTabPaper(MediaLibraryRole role) {
    // The mark alone is not enough: the medium that now stands for this role must still be a tab
    // medium.
    if (!MediaCatalog(context()).IsTabMedia(MediaOf(settings().pdl.paper, role))) return;
    ShowMessage(MessageId::TabPaperEndsLayout);
    // Written straight into the record, past the items, which is why they are reloaded and both
    // groups updated afterwards.
    settings().page.layout = PageLayout::Normal;
    // `OnCommand` returns at once without a manager, so there is one here and in the other
    // functions it calls.
    CmSvConflict& conflict = *manager();
    conflict.ReloadAllFromRecord();
    conflict.UpdateGroupControls(window(), GroupId::PageSetup, Refresh::Change);
    conflict.UpdateGroupControls(window(), GroupId::BasicSettings, Refresh::Change);
}

bool BookletCoverProc::RunSfpMediaLibrary() {
    const bool changed = RunSubDialog(DialogId::SfpMediaLibrary).changed;
    // Reloaded even when the dialog reports no change, unlike the steps after it.
    // `checkMediaOnce_` is not set on this path, so the new name is shown without the check
    // against the paper.
    manager()->ReloadAllFromRecord();
    RedrawChanges();
    if (changed) {
        CommitSilently({SettingId::BindingLocation});
    } else {
        UpdateCoverCheckBox();
    }
    return changed;
}

}  // namespace velmo
