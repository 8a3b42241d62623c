#include "UI/pages/PaperSourceProc.h"

#include <windowsx.h>

#include <algorithm>

#include "context/PCPdlData.h"
#include "device/DeviceQueries.h"
#include "device/media/PaperTypes.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperRules.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceTable.h"
#include "ids/MainPages.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/framework/ListControls.h"
#include "settings/items/source/PaperSelectionItems.h"
#include "settings/items/source/PaperTypeItems.h"
#include "settings/pages/CmSvPage.h"
#include "settings/paper/MediaChoices.h"

namespace velmo {
namespace {

constexpr SubDialogRow kSubDialogs[] = {
    {control::InsertSheetsButton, DialogId::InsertingSheet},
    {control::IndexPaperButton, DialogId::TabPosition},
    {control::CoversButton, DialogId::FrontAndBackCover},
    {control::PaperSourceInfoButton, DialogId::PaperSourceInfo},
    {control::PaperTypeButton, DialogId::PaperType},
    {control::DevicePictureButton, DialogId::DevicePreview},
    {control::Language, DialogId::SelectLanguage},
    {control::CarbonCopyDetail, DialogId::CarbonCopy},
};

/// A row of the media library on the page: the paper that one role of one paper selection takes.
struct MediaRow {
    PaperSelection selection;
    ControlId label;
    ControlId name;
    ControlId button;
    MediaLibraryRole role;
};

using enum PaperSelection;
using Role = MediaLibraryRole;

constexpr MediaRow kMediaRows[] = {
    {AllPages, control::AllPagesTypeLabel, control::AllPagesMediaName, control::AllPagesMediaButton, Role::OtherPages},
    {FirstAndLast, control::FirstPageTypeLabel, control::FirstPageMediaName, control::FirstPageMediaButton,
     Role::FirstPage},
    {FirstAndLast, control::OtherPageTypeLabel, control::OtherPageMediaName, control::OtherPageMediaButton,
     Role::OtherPages},
    {FirstAndLast, control::LastPageTypeLabel, control::LastPageMediaName, control::LastPageMediaButton,
     Role::LastPage},
    {FirstSecondAndLast, control::FirstPage2ndTypeLabel, control::FirstPage2ndMediaName,
     control::FirstPage2ndMediaButton, Role::FirstPage},
    {FirstSecondAndLast, control::SecondPage2ndTypeLabel, control::SecondPage2ndMediaName,
     control::SecondPage2ndMediaButton, Role::SecondPage},
    {FirstSecondAndLast, control::OtherPage2ndTypeLabel, control::OtherPage2ndMediaName,
     control::OtherPage2ndMediaButton, Role::OtherPages},
    {FirstSecondAndLast, control::LastPage2ndTypeLabel, control::LastPage2ndMediaName, control::LastPage2ndMediaButton,
     Role::LastPage},
    {Transparency, control::InterleafTypeLabel, control::InterleafMediaName, control::InterleafMediaButton,
     Role::Interleaf},
    {Transparency, control::TransparencyTypeLabel, control::TransparencyMediaName, control::TransparencyMediaButton,
     Role::Transparency},
    {AddCover, control::CoverPageTypeLabel, control::CoverPageMediaName, control::CoverPageMediaButton,
     Role::FirstPage},
    {AddCover, control::OtherPageCoverTypeLabel, control::OtherPageCoverMediaName, control::OtherPageCoverMediaButton,
     Role::OtherPages},
    {InsertSheets, control::TextPaperTypeLabel, control::TextPaperMediaName, control::TextPaperMediaButton,
     Role::OtherPages},
};

/// A button of each role whose medium the page names on opening. The name of the first row of transparencies is
/// written only when that row shows.
constexpr ControlId kNamedOnOpening[] = {control::AllPagesMediaButton, control::FirstPageMediaButton,
                                         control::LastPageMediaButton, control::SecondPage2ndMediaButton,
                                         control::TransparencyMediaButton};

/// The media names whose whole text a tip shows, in the order in which the tooltip takes them.
constexpr ControlId kMediaTips[] = {
    control::AllPagesMediaName,       control::OtherPageMediaName,     control::OtherPage2ndMediaName,
    control::OtherPageCoverMediaName, control::TextPaperMediaName,     control::FirstPageMediaName,
    control::FirstPage2ndMediaName,   control::CoverPageMediaName,     control::LastPageMediaName,
    control::LastPage2ndMediaName,    control::SecondPage2ndMediaName, control::InterleafMediaName,
    control::TransparencyMediaName,
};

/// The list of paper types under each source.
constexpr PaperTypeControls kTypeLists[] = {
    {SettingId::AllPagesType, control::AllPagesType, control::AllPagesTypeLabel},
    {SettingId::FirstPageType, control::FirstPageType, control::FirstPageTypeLabel},
    {SettingId::OtherPageType, control::OtherPageType, control::OtherPageTypeLabel},
    {SettingId::LastPageType, control::LastPageType, control::LastPageTypeLabel},
    {SettingId::FirstPage2ndType, control::FirstPage2ndType, control::FirstPage2ndTypeLabel},
    {SettingId::SecondPage2ndType, control::SecondPage2ndType, control::SecondPage2ndTypeLabel},
    {SettingId::OtherPage2ndType, control::OtherPage2ndType, control::OtherPage2ndTypeLabel},
    {SettingId::LastPage2ndType, control::LastPage2ndType, control::LastPage2ndTypeLabel},
    {SettingId::CoverPageType, control::CoverPageType, control::CoverPageTypeLabel},
    {SettingId::OtherPageCoverType, control::OtherPageCoverType, control::OtherPageCoverTypeLabel},
    {SettingId::InterleafType, control::InterleafType, control::InterleafTypeLabel},
    {SettingId::TextPaperType, control::TextPaperType, control::TextPaperTypeLabel},
};

/// The source lists that each paper selection shows.
struct SelectionSources {
    PaperSelection selection;
    std::initializer_list<ControlId> sources;
};

const SelectionSources kSelectionSources[] = {
    {AllPages, {control::AllPagesSource}},
    {FirstAndLast, {control::FirstPageSource, control::OtherPageSource, control::LastPageSource}},
    {FirstSecondAndLast,
     {control::FirstPage2ndSource, control::SecondPage2ndSource, control::OtherPage2ndSource,
      control::LastPage2ndSource}},
    {Transparency, {}},
    {AddCover, {control::CoverPageSource, control::OtherPageCoverSource}},
    {InsertSheets, {control::TextPaperSource}},
};

/// The part of the device picture that a source list stands for.
struct PicturePart {
    ControlId source;
    DevicePart part;
};

constexpr PicturePart kPictureParts[] = {
    {control::OtherPageSource, DevicePart::OtherPages},      {control::OtherPage2ndSource, DevicePart::OtherPages},
    {control::OtherPageCoverSource, DevicePart::OtherPages}, {control::FirstPageSource, DevicePart::FirstPage},
    {control::FirstPage2ndSource, DevicePart::FirstPage},    {control::SecondPage2ndSource, DevicePart::SecondPage},
    {control::LastPageSource, DevicePart::LastPage},         {control::LastPage2ndSource, DevicePart::LastPage},
    {control::CoverPageSource, DevicePart::Cover},           {control::InterleafSource, DevicePart::Interleaf},
    {control::TransparencySource, DevicePart::Transparency}, {control::TextPaperSource, DevicePart::TextPages},
};

MediaChoice& MediaOf(PdlPaperSettings& paper, MediaLibraryRole role) {
    MediaChoice* medium = FindRoleMedium(paper, role);
    return medium ? *medium : paper.jobMedia;
}

bool IsPageRole(MediaLibraryRole role) {
    return role == Role::OtherPages || role == Role::FirstPage || role == Role::SecondPage || role == Role::LastPage;
}

}  // namespace

ControlId PaperSourceProc::previewControl() const {
    return control::PaperSourcePreview;
}

std::span<const SubDialogRow> PaperSourceProc::GetSubDialogTable() const {
    return kSubDialogs;
}

bool PaperSourceProc::hasMediaLibrary() const {
    return context().has(FeatureId::MfpMediaLibrary) || context().has(FeatureId::SfpMediaLibrary);
}

// --- Life of the page

void PaperSourceProc::OnInitDialog() {
    checkMedia_ = false;
    PDLSvBsProc::OnInitDialog();
    Show(control::ManualTwoSided, false);
    // The paper type of a single-function device stands where the others choose how paper is chosen.
    const bool singleType = IsItemVisible(SettingId::PaperType);
    for (const ControlId control : {control::PaperTypeLabel, control::PaperType}) Show(control, singleType);
    const bool library = hasMediaLibrary();
    for (const PaperTypeControls& type : kTypeLists) {
        // A device that has the types of the single pages in a dialog of their own leaves these lists to it: an item
        // of that dialog's group is no item of this page, which would show its list empty.
        const bool ownList = manager() != nullptr && manager()->FindGroupControl(group(), type.list) != nullptr;
        if (ownList && IsItemVisible(type.setting)) continue;
        Show(type.list, false);
        // With a media library the label names the chosen paper.
        if (!library) Show(type.label, false);
    }
    const bool currentWording = context().userData().usesCurrentWording();
    SetText(control::InterleafPrint, currentWording ? text::PrintOnInterleaf : text::PrintOnSlipSheets);
    // The label of the interleaf sheets' paper type, or of their medium, keeps its own words: the source's would
    // name that list as the source, with the access key that the source's label has already.
    SetText(control::InterleafSourceLabel, currentWording ? text::InterleafSheets : text::SlipSheets);

    if (context().has(FeatureId::MfpMediaLibrary)) {
        // The rows of each page choose their own media here; the dialog of the single-row layout has none to show.
        Show(control::SfpMediaLibraryButton, false);
        for (const ControlId button : kNamedOnOpening) ShowMediaNameForButton(button);
        UpdateMediaLibraryRows();
        for (const ControlId name : kMediaTips) {
            tooltip().AddTool({.kind = ToolKind::Label, .control = name, .makeText = GetOwnTipText});
        }
    } else if (context().has(FeatureId::SfpMediaLibrary)) {
        // The single-row layout chooses the medium of all pages in the first row, and those of single pages in a
        // dialog of its own: the rows of the other selections never show.
        for (const MediaRow& row : kMediaRows) {
            if (row.button == control::AllPagesMediaButton) continue;
            for (const ControlId control : {row.label, row.name, row.button}) Show(control, false);
        }
        ShowMediaNameForButton(control::AllPagesMediaButton);
        UpdateSingleMediaLibraryRow();
        tooltip().AddTool({.kind = ToolKind::Label, .control = control::AllPagesMediaName, .makeText = GetOwnTipText});
    } else {
        for (const MediaRow& row : kMediaRows) {
            Show(row.name, false);
            Show(row.button, false);
            // A label that stands for no list of paper types has nothing to name.
            if (std::ranges::count(kTypeLists, row.label, &PaperTypeControls::label) == 0) Show(row.label, false);
        }
        Show(control::SfpMediaLibraryButton, false);
    }

    // The paper types dialog lists the types of the single pages only on a device that takes them; elsewhere it would
    // open empty.
    Show(control::PaperTypeButton,
         IsItemVisible(SettingId::PaperTypeButton) && context().has(FeatureId::SfpPaperTypePerPage));
    if (context().sheetMode() == SheetMode::Device) Show(control::Language, false);
    Show(control::PaperSourceInfoButton,
         device().shown.has(ShownFlagId::FormToTray) && !context().has(FeatureId::PaperSourceNs));
}

void PaperSourceProc::OnSetActive() {
    PDLSvBsProc::OnSetActive();
    // The large picture may have been opened from another page.
    FollowPictureChoice();
    if (!hasMediaLibrary()) return;
    // With a library, only tab paper chosen in its dialog is checked here; without one, the layout pages act on it.
    if (PCPdlData* shared = context().userData().pdlData()) shared->tabPaperChosen = false;
    if (context().has(FeatureId::MfpMediaLibrary)) {
        UpdateMediaLibraryRows();
    } else {
        UpdateSingleMediaLibraryRow();
    }
}

void PaperSourceProc::OnKillActive() {
    tooltip().HideTip();
    PDLSvBsProc::OnKillActive();
}

void PaperSourceProc::OnActivate(bool active) {
    if (!active) tooltip().HideTip();
    PDLSvBsProc::OnActivate(active);
}

// --- Commands

bool PaperSourceProc::IsMessageHandled(const Command& command) const {
    const bool isSource = (std::ranges::count(kPictureParts, command.control, &PicturePart::source) != 0);
    if (isSource && command.code == CBN_SETFOCUS) return true;
    if (command.control == control::PaperSelection && command.code == CBN_CLOSEUP) return false;
    if ((std::ranges::count(kMediaRows, command.control, &MediaRow::name) != 0)) return false;
    return PDLSvBsProc::IsMessageHandled(command);
}

bool PaperSourceProc::HighlightPart(const Command& command) const {
    if (preview() == nullptr || !preview()->showsDevice() || command.code != CBN_SETFOCUS) return false;
    const auto part = std::ranges::find(kPictureParts, command.control, &PicturePart::source);
    if (part == std::end(kPictureParts)) return false;
    preview()->Highlight(part->part);
    return true;
}

bool PaperSourceProc::OnCommand(const Command& command) {
    if (HighlightPart(command)) return false;
    if (preview() && preview()->showsDevice() && command.control == control::Favourites) {
        preview()->Highlight(DevicePart::OtherPages);
    }

    const PaperSelection before = settings().source.selection;
    const bool changed = RouteCommand(command);
    // A switched selection keeps the paper types that the device keeps for it, so that OK hands back the record that
    // the next merge leaves as it is.
    if (settings().source.selection != before && manager()) FitMediaToSelection(*manager());

    bool confirmed = false;
    if (hasMediaLibrary() && command.code == BN_CLICKED) {
        if (command.control == control::SfpMediaLibraryButton ||
            (std::ranges::count(kMediaRows, command.control, &MediaRow::button) != 0)) {
            confirmed = RunMediaLibrary(command.control);
        }
    }
    if (hasMediaLibrary()) {
        context().has(FeatureId::SfpMediaLibrary) ? UpdateSingleMediaLibraryRow() : UpdateMediaLibraryRows();
        RefreshPreview();
    }

    FollowPictureChoice();
    if (command.control == control::SelectBySource || command.control == control::PaperSelection) {
        ReloadGroup();
        CommitSilently({SettingId::BindingLocation});
        RefreshPreview();
    }
    // The binding location, committed after the library's dialog, may have changed what the group shows.
    if (command.control == control::AllPagesMediaButton) ReloadGroup();
    // The copies' sources are no item's value, so the rules are asked again whether the copies can now be made.
    if (command.control == control::CarbonCopyDetail && changed) ReloadGroup();
    return confirmed || changed;
}

PaperSelection PaperSourceProc::chosenSelection(const Command& command) const {
    const PaperSelection stored = settings().source.selection;
    const HWND list = item(control::PaperSelection);
    const auto* selection = manager() ? manager()->Find<CmSvList>(SettingId::PaperSelection) : nullptr;
    if (command.code != CBN_SELCHANGE || list == nullptr || selection == nullptr) return stored;
    const OptionRow* row = selection->rowAt(list, ComboBox_GetCurSel(list));
    return row ? row->value.as<PaperSelection>() : stored;
}

bool PaperSourceProc::RouteCommand(const Command& command) {
    bool changed = false;
    switch (command.control) {
    case control::RestoreDefaults:
        if (command.code == BN_CLICKED) {
            RestoreSourceDefaults(command, changed);
            return changed;
        }
        break;
    case control::PaperSelection: {
        const bool byType = settings().pdl.paper.flags.has(PaperFlag::ByPaperType);
        if (byType && context().has(FeatureId::MfpMediaLibrary)) BuildPaperSourceTableFromUnits(device());
        const bool allPagesByType = context().has(FeatureId::SelectPaperType) && chosenSelection(command) == AllPages;
        if (allPagesByType || context().has(FeatureId::SfpMediaLibrary)) BuildPaperSourceTableFromUnits(device());
        break;
    }
    case control::SelectBySource:
    case control::SelectByType: {
        const bool byType = command.control == control::SelectByType;
        if (byType && !context().has(FeatureId::NoMediaLibrary)) BuildPaperSourceTableFromUnits(device());
        SetChecked(control::SelectBySource, !byType);
        SetChecked(control::SelectByType, byType);
        // The media are weighed against the paper as they were chosen, before the rules follow the new method.
        if (byType && !CheckMediaChoicesAgainstPaper(context(), settings())) ShowMessage(MessageId::MediaNotInSource);
        break;
    }
    case control::CoverPageSource:
    case control::OtherPageCoverSource:
        changed = PDLSvBsProc::OnCommand(command);
        if (command.code == CBN_SELCHANGE && preview() && preview()->showsDevice()) ReloadGroup();
        return changed;
    case control::InsertSheetsButton:
    case control::IndexPaperButton:
    case control::CoversButton:
    case control::PaperSourceInfoButton:
    case control::DevicePictureButton:
    case control::ViewSettings:
        if (preview() && preview()->showsDevice()) tooltip().HideTip();
        break;
    default: break;
    }
    return PDLSvBsProc::OnCommand(command);
}

/// A postcard or an envelope is fed where such paper goes, whatever the defaults say. The defaults bring back the
/// method, by source or by type, but not the source field that the printer reads for it: storing the method again
/// makes the source follow, so that the pages are fed as the page shows.
void PaperSourceProc::RestoreSourceDefaults(const Command& command, bool& changed) {
    WorkingSettingsRecord& record = settings();
    const bool perPageMedia = context().has(FeatureId::PaperPerPage) || context().has(FeatureId::SfpMediaLibrary);
    if (!perPageMedia) {
        const MediaId media =
            GetDefaultMediaForPaper(device(), record.page.outputPaper.size, context().defaultSettings().source.media());
        changed = PDLSvBsProc::OnCommand(command);
        record.source.setMedia(media);
        ReloadGroup();
        CommitSilently({SettingId::PaperType, SettingId::PaperMethod});
    } else {
        changed = PDLSvBsProc::OnCommand(command);
        if (context().has(FeatureId::SfpMediaLibrary)) AdjustMainMediaForPaperKind(context(), record);
        if (manager()) {
            const CmSvConflict::Silence silence(*manager());
            ReloadGroup();
        }
        CommitSilently({SettingId::PaperMethod});
    }
    RefreshPreview();
    if (!context().has(FeatureId::NoMediaLibrary)) BuildPaperSourceTableFromUnits(device());
}

bool PaperSourceProc::RunMediaLibrary(ControlId button) {
    tooltip().HideTip();
    if (button == control::SfpMediaLibraryButton) {
        if (!RunSubDialog(DialogId::SfpMediaLibrary).changed) return false;
        RefreshFavoriteState({.touched = true});
        if (manager()) manager()->ReloadAllFromRecord();
        RedrawChanges();
        CommitSilently({SettingId::BindingLocation});
        return true;
    }

    const auto row = std::ranges::find(kMediaRows, button, &MediaRow::button);
    MediaCatalog(context()).SetRole(row->role);
    if (!RunSubDialog(DialogId::MediaLibrary).changed) return false;

    RefreshFavoriteState({.touched = true});
    checkMedia_ = true;
    ShowMediaNameForButton(button);
    if (manager()) manager()->ReloadAllFromRecord();
    RedrawChanges();
    if (PCPdlData* shared = context().userData().pdlData()) {
        if (std::exchange(shared->mediaChangedSettings, false)) ShowMessage(MessageId::MediaChangedSettings);
        const bool tabMedia = MediaCatalog(context()).IsTabMedia(MediaOf(settings().pdl.paper, row->role));
        if (std::exchange(shared->tabPaperChosen, false) && IsPageRole(row->role) && tabMedia) {
            ShowMessage(MessageId::TabPaperEndsLayout);
            settings().page.layout = PageLayout::Normal;
            if (manager()) {
                manager()->ReloadAllFromRecord();
                manager()->UpdateGroupControls(window(), GroupId::PageSetup, Refresh::Change);
                manager()->UpdateGroupControls(window(), GroupId::BasicSettings, Refresh::Change);
            }
        }
    }
    CommitSilently({SettingId::BindingLocation});
    return true;
}

void PaperSourceProc::FollowPictureChoice() {
    PCPdlData* shared = context().userData().pdlData();
    if (shared == nullptr || preview() == nullptr || !preview()->showsDevice()) return;
    // A pick is followed once, as the large picture closes or as the page comes up after another page's: one kept
    // longer would take the focus, later, from the list that the user is choosing in.
    if (!std::exchange(shared->pickedInPicture, false) || settings().source.selection == AllPages) return;
    FocusControlForTopic(shared->pictureTopic);
}

void PaperSourceProc::FocusControlForTopic(StringId topic) const {
    using enum DevicePart;
    const DevicePart part = PartOfTopic(topic);
    const auto pick = [&]() -> ControlId {
        switch (settings().source.selection) {
        case AllPages: return control::AllPagesSource;
        case FirstAndLast:
            return part == FirstPage  ? control::FirstPageSource
                   : part == LastPage ? control::LastPageSource
                                      : control::OtherPageSource;
        case FirstSecondAndLast:
            return part == FirstPage    ? control::FirstPage2ndSource
                   : part == SecondPage ? control::SecondPage2ndSource
                   : part == LastPage   ? control::LastPage2ndSource
                                        : control::OtherPage2ndSource;
        case PaperSelection::Transparency:
            return part == DevicePart::Transparency ? control::TransparencySource : control::InterleafSource;
        case AddCover: return part == Cover ? control::CoverPageSource : control::OtherPageCoverSource;
        case InsertSheets: return control::TextPaperSource;
        }
        return ControlId::None;
    };
    if (const HWND control = item(pick())) SetFocus(control);
}

// --- The media library

void PaperSourceProc::UpdateMediaLibraryRows() {
    const PaperSelection selection = settings().source.selection;
    const bool perRole = settings().pdl.paper.flags.has(PaperFlag::ByPaperType);
    for (const MediaRow& row : kMediaRows) {
        const bool shown =
            (perRole && row.selection == selection) ||
            (context().has(FeatureId::SelectPaperType) && selection == AllPages && row.selection == AllPages);
        if (shown) ShowMediaNameForButton(row.button);
        for (const ControlId control : {row.label, row.name, row.button}) {
            Show(control, shown);
            Enable(control, shown);
        }
    }
    tooltip().HideTip();

    const PermissionLevel permission = context().userData().permissionLevel();
    const bool locked = permission == PermissionLevel::Locked || permission == PermissionLevel::SelectOnly ||
                        !context().hasPermission();
    if (locked && perRole) {
        for (const MediaRow& row : kMediaRows) {
            if (row.selection != selection) continue;
            Enable(row.label, false);
            Enable(row.name, false);
        }
        const auto sources = std::ranges::find(kSelectionSources, selection, &SelectionSources::selection);
        if (sources != std::end(kSelectionSources)) {
            for (const ControlId source : sources->sources) Show(source, false);
        }
    }
    if (permission == PermissionLevel::Full) return;
    for (const MediaRow& row : kMediaRows) {
        Enable(row.label, false);
        Enable(row.name, false);
    }
}

void PaperSourceProc::UpdateSingleMediaLibraryRow() {
    const PaperSelection selection = settings().source.selection;
    if (selection == AllPages) ShowMediaNameForButton(control::AllPagesMediaButton);
    for (const ControlId control :
         {control::AllPagesTypeLabel, control::AllPagesMediaName, control::AllPagesMediaButton}) {
        Show(control, selection == AllPages);
    }
    Show(control::SfpMediaLibraryButton,
         selection == FirstAndLast || selection == FirstSecondAndLast || selection == AddCover);
    tooltip().HideTip();
    if (context().userData().permissionLevel() != PermissionLevel::Full || !context().hasPermission()) {
        Enable(control::AllPagesTypeLabel, false);
        Enable(control::AllPagesMediaName, false);
    }
}

void PaperSourceProc::ShowMediaNameForButton(ControlId button) {
    if (!hasMediaLibrary()) return;
    if (context().has(FeatureId::SfpMediaLibrary)) {
        if (button == control::AllPagesMediaButton) {
            SetText(control::AllPagesMediaName, GetMediaNameForRole(Role::OtherPages));
        }
        return;
    }
    const auto pressed = std::ranges::find(kMediaRows, button, &MediaRow::button);
    if (pressed == std::end(kMediaRows)) return;
    const std::wstring name = GetMediaNameForRole(pressed->role);
    for (const MediaRow& row : kMediaRows) {
        if (row.role == pressed->role) SetText(row.name, name);
    }
}

std::wstring PaperSourceProc::GetMediaNameForRole(MediaLibraryRole role) {
    const MediaChoice medium = MediaOf(settings().pdl.paper, role);
    std::wstring name = MediaCatalog(context()).GetBrandMediaDisplayName(medium);
    // The page weighs the medium against the output size as it is stored.
    if (std::exchange(checkMedia_, false) &&
        !IsMediumFitForSheet(context(), settings(), medium, GetOutputSheetSize(context(), settings()))) {
        ShowMessage(MessageId::MediaNotInSource);
    }
    return name;
}

}  // namespace velmo
