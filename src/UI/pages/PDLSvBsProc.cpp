#include "UI/pages/PDLSvBsProc.h"

#include <limits>

#include "UI/pages/ApplyWarnings.h"
#include "UI/pages/RowTips.h"
#include "context/PDLUserData.h"
#include "devinfo/PCConfiguration.h"
#include "ids/JobOperations.h"
#include "ids/MainPages.h"
#include "ids/PageFramework.h"
#include "ids/SettingPages.h"
#include "settings/watermarks/PCWaterMark.h"

namespace velmo {
namespace {

constexpr int32_t kAnyNumber = std::numeric_limits<int32_t>::max();

bool HasEntryTips(ControlId combo) {
    return combo == control::JobOperation || combo == control::FinishingMethod || combo == control::DyrkJobOperation;
}

/// Copies that the host collates are limited by the size of its spool file.
int32_t GetCopiesLimit(const DriverContext& context) {
    const auto& enabled = context.device().enabled;
    if (!context.has(FeatureId::HostSort) || enabled.has(FlagId::DeviceSort)) return kAnyNumber;
    if (!enabled.has(FlagId::HostSortLimit999)) return 399;
    return enabled.has(FlagId::HostSortUnlimited) ? kAnyNumber : 999;
}

}  // namespace

// --- Life of the page

ControlId PDLSvBsProc::previewControl() const {
    return control::Preview;
}

void PDLSvBsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    if (context().userData().layoutMode() != LayoutMode::Normal) Show(control::Language, false);
    if (id() == DialogId::BasicSettings || id() == DialogId::PageSetup) RefreshPage();
    favourites_.Initialize();
    // Without settings items the page has no tips, no language and no preview; its bases still serve it.
    if (manager() == nullptr) return;
    AddTools();

    // The inserted sheets are edited where the context keeps them.
    if (settings().source.selection == PaperSelection::InsertSheets) EditContextRecord();
    if (context().printer().isPseudo()) Show(control::Language, false);
    SetText(control::Language, text::LanguageSettingsButton);
    preview_ = CreatePreviewForPage(item(previewControl()), context(), settings(), id(), fontHeight());
    // A main page's own settings lie between x = 164 and 423, from y = 49 down to 272, above its row of buttons; where
    // the favourites strip is hidden they have moved up into its place.
    if (IsMainPage(id())) {
        const int strip = GetStripHeightReduction(context(), id());
        RECT area{164, 49 - strip, 423, 272 - strip};
        MapDialogRect(window(), &area);
        KeepGapsClosed(area);
    }
}

void PDLSvBsProc::AddTools() {
    tooltip().AddTool({.control = control::FolverinButton, .text = text::FolverinButtonTip});
    tooltip().AddTool({.control = control::StatusMonitor, .text = text::StatusMonitorTip});
    if (IsItemVisible(SettingId::JobOperation)) {
        tooltip().AddTool(
            {.kind = ToolKind::ListEntries, .control = control::JobOperation, .makeText = [this](HWND list, int entry) {
                 return GetJobOperationRowTip(*manager(), SettingId::JobOperation, list, entry);
             }});
    }
    if (context().has(FeatureId::EcoStaple) && IsItemVisible(SettingId::FinishingMethod)) {
        tooltip().AddTool(
            {.kind = ToolKind::ListEntries,
             .control = control::FinishingMethod,
             .makeText = [this](HWND list, int entry) { return GetFinishingMethodRowTip(*manager(), list, entry); }});
    }
}

void PDLSvBsProc::OnDestroy() {
    preview_.reset();
}

void PDLSvBsProc::OnSetActive() {
    CmSvProc::OnSetActive();
    favourites_.OnSetActive();
    RefreshOnActivate();
    RefreshPreview();
}

void PDLSvBsProc::OnKillActive() {
    HidePreviewTip();
    // Enter on the list closes the sheet before the list loses the focus.
    if (favourites_.hasPendingChoice() &&
        RouteCommand({.control = control::Favourites, .code = CBN_KILLFOCUS, .window = item(control::Favourites)})) {
        MarkChanged();
    }
    Commit({SettingId::BindingLocation});
    CmSvProc::OnKillActive();
}

void PDLSvBsProc::OnApply() {
    ShowApplyWarnings(*this);
    CmSvProc::OnApply();
}

bool PDLSvBsProc::ValidateNumberFields() const {
    const auto isOffered = [this](SettingId setting, ControlId field) { return IsItemVisible(setting) && item(field); };
    if (isOffered(SettingId::Copies, control::Copies)) {
        const auto copies = CheckNumber({.field = control::Copies,
                                         .range = {1, kAnyNumber},
                                         .message = MessageId::CopiesInvalid,
                                         .rounding = Rounding::Exact});
        if (!copies) return false;
        const int32_t limit = GetCopiesLimit(context());
        if (*copies > limit) return RefuseField(control::Copies, MessageId::TooManyCopies, limit);
    }
    return !isOffered(SettingId::ScalingRatio, control::ScalingRatio) ||
           CheckNumber({.field = control::ScalingRatio,
                        .range = {25, 400},
                        .message = MessageId::ScalingOutOfRange,
                        .rounding = Rounding::Exact});
}

// --- Commands

bool PDLSvBsProc::IsMessageHandled(const Command& command) const {
    const bool opensOrCloses =
        command.code == CBN_DROPDOWN || command.code == CBN_CLOSEUP || command.code == CBN_KILLFOCUS;
    return (HasEntryTips(command.control) && opensOrCloses) || favourites_.IsMessageHandled(command) ||
           CmSvProc::IsMessageHandled(command);
}

bool PDLSvBsProc::OnCommand(const Command& command) {
    HidePreviewTip();
    if (command.control == control::JobOperation && outputMethod_.SkipUnusableOutputMethod()) return true;
    // A media list fetched since the last command puts the copies that were read of the former one out of date.
    if (PCConfiguration* configuration = context().userData().configuration();
        configuration != nullptr && configuration->TakeMediaListChange()) {
        device().mediaOptions.Set(MediaOption::MediaListChanged);
    }
    if (HasEntryTips(command.control) && tooltip().FollowList(command.control, command.code)) return false;

    // The user's wish not to be warned outlasts the settings that it is stored with.
    Flags<PaperFlag>& paper = settings().pdl.paper.flags;
    const bool replacesSettings = command.control == control::RestoreDefaults || command.control == control::Favourites;
    const bool keepWarningOff = replacesSettings && paper.has(PaperFlag::BookCoverWarningOff);

    const bool changed = RouteCommand(command);
    if (keepWarningOff) paper.Set(PaperFlag::BookCoverWarningOff);
    return changed;
}

void PDLSvBsProc::AfterCommand(const Command& command) {
    // Whatever the page puts back, and however much of the settings, they may be those of the favourite again.
    if (command.is(control::RestoreDefaults, BN_CLICKED)) favourites_.FollowRestoredDefaults();
}

bool PDLSvBsProc::RouteCommand(const Command& command) {
    FavouriteState favourite;
    const bool buttonChanged = RunSharedButton(command.control, favourite);

    LoadItems({SettingId::BindingLocation});
    if (CmSvProc::OnCommand(command)) {
        favourite.touched = id() != DialogId::DyrkJobOperation && PDLCmBsProc::IsSettingControl(command.control);
    } else if (!buttonChanged) {
        if (!favourites_.OnCommand(command)) return false;
        favourite.changed = true;
    }

    RearmApplyWarnings(context());
    if (command.control == control::JobOperation) FollowOutputMethod();
    if (command.control == control::Favourites) FollowFavourite(true);
    RefreshFavoriteState(favourite);
    return true;
}

bool PDLSvBsProc::RunSharedButton(ControlId button, FavouriteState& favourite) {
    switch (button) {
    case control::ViewSettings: return RunSubDialog(DialogId::ViewSettings).changed;
    case control::AddFavourite: return favourite.changed = AddFavorite();
    case control::EditFavourite: return favourite.changed = RunSubDialog(DialogId::EditFavourites).result == IDOK;
    case control::JobOperationDetails: return outputMethod_.OpenOutputMethodDialog();
    case control::StatusMonitor: {
        const PCConfiguration* configuration = context().userData().configuration();
        const bool usable = configuration != nullptr && configuration->IsDeviceLibraryUsable();
        // The button would otherwise do nothing that the user could see.
        if (!usable) ShowMessage(MessageId::StatusMonitorMissing);
        return usable;
    }
    default: return false;
    }
}

bool PDLSvBsProc::AddFavorite() {
    if (RunSubDialog(DialogId::AddFavourite).result != IDOK) return false;

    // The favourite has taken the watermark along, which no longer belongs to an entry of the list.
    StampSettings& stamp = settings().stamp;
    if (stamp.flags.has(StampFlag::On)) {
        SetFieldText(stamp.name, L"");
        stamp.builtInId = kUserStampId;
    }
    if (PCWaterMark* watermarks = context().userData().watermarks()) watermarks->Reload();
    return true;
}

void PDLSvBsProc::FollowOutputMethod() {
    WorkingSettingsRecord& record = settings();
    if (record.job.operation == JobOperation::Store) {
        if (id() == DialogId::Finishing || id() == DialogId::PaperSource) RefreshPage();
        RefreshPreview();
        outputMethod_.OfferDetails();
        if (context().has(FeatureId::SingleBox))
            record.pdl.paper.inserts.Clear({InsertFlag::FrontCover, InsertFlag::BackCover});
    } else if (record.job.operation == JobOperation::Folverin) {
        // The editing program cannot show an overlay.
        record.pdl.overlay.useLocation = FormLocation::File;
        SetFieldText(record.overlay.path, "");
        record.overlay.mode = OverlayMode::None;
        ForgetOverlay();
        if (record.pdl.job.savedOperation == JobOperation::Store && id() == DialogId::Finishing) RefreshPage();
    } else {
        outputMethod_.OfferDetails();
    }
}

/// The rules still see the overlay that the record no longer has, and grey on this page what goes with it.
void PDLSvBsProc::ForgetOverlay() const {
    if (manager() == nullptr) return;
    const CmSvConflict::Silence silence(*manager());
    LoadItems({SettingId::OverlayChoice});
    ReloadGroup();
}

void PDLSvBsProc::FollowFavourite(bool chosen) {
    if (manager() == nullptr) return;
    const CmSvConflict::Silence silence(*manager());

    // Reloading may move the staple while the other settings are not yet in place.
    const StaplePosition staple = settings().finishing.staplePosition;
    RefreshPage();
    settings().finishing.staplePosition = staple;
    LoadItems({SettingId::StaplePosition});
    Commit({SettingId::StaplePosition});
    if (chosen) Commit({SettingId::BindingLocation});
}

void PDLSvBsProc::RefreshFavoriteState(FavouriteState state) {
    if (state.touched) favourites_.MarkModified();
    state.changed ? OnSetActive() : RefreshPreview();
}

bool PDLSvBsProc::OnNotify(const NMHDR& notification) {
    const bool handled = CmSvProc::OnNotify(notification);
    // A step of an up-down control is a change that no command reports.
    if (handled && notification.code == UDN_DELTAPOS) {
        RearmApplyWarnings(context());
        RefreshFavoriteState({.touched = true});
    }
    return handled;
}

// --- Restrictions

void PDLSvBsProc::DisableLockedControls() {
    CmSvProc::DisableLockedControls();
    outputMethod_.DisableIdleDetails();
}

void PDLSvBsProc::HideHiddenControls() {
    outputMethod_.RemoveHiddenMethods();
    CmSvProc::HideHiddenControls();
    favourites_.KeepStripHidden();
}

bool PDLSvBsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control == control::JobOperation && outputMethod_.DrawOutputMethodItem(draw)) return true;
    const bool drawn = CmSvProc::OnDrawItem(control, draw);
    return favourites_.OnDrawItem(control, draw) || drawn;
}

// --- The preview

void PDLSvBsProc::RefreshPreview() const {
    if (preview_) preview_->Refresh();
}

void PDLSvBsProc::HidePreviewTip() const {
    if (preview_) preview_->HideTip();
}

bool PDLSvBsProc::OnPreviewChange(const PreviewNotification& click) {
    const bool changed = CmSvProc::OnPreviewChange(click);
    if (changed) RefreshFavoriteState({.touched = true});
    CommitSilently({SettingId::FinishingMethod, SettingId::Punch, SettingId::Fold, SettingId::BindingLocation});
    RedrawChanges();
    return changed;
}

void PDLSvBsProc::OnBeforeMessageBox() {
    HidePreviewTip();
}

void PDLSvBsProc::OnActivate(bool active) {
    if (!active) HidePreviewTip();
}

bool PDLSvBsProc::OnQueryNewPalette() {
    return preview_ && preview_->OnQueryNewPalette();
}

void PDLSvBsProc::OnPaletteChanged(HWND changer) {
    if (preview_) preview_->OnPaletteChanged(changer);
}

}  // namespace velmo
