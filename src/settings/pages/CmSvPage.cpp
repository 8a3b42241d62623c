/*
 * Routes the Win32 messages of one settings page to the items behind its controls, and clicks in
 * the preview to the settings they stand for. A control's message leads to an item through
 * `itemOf` or the group's spin lookup; for commands and spin steps the item takes the new value
 * inside a transaction, the transaction commits it, and the group is redrawn. The page flags live
 * in the manager, not in the page, and carry a decision from one message to a later one: whether
 * to skip a refresh or to reload the record first. `OnCommand` and `OnPreviewChange` answer
 * whether a change is to be reported.
 */
#include "settings/pages/CmSvPage.h"

#include <memory>
#include <optional>
#include <utility>

#include "context/window/Controls.h"
#include "ids/SettingPages.h"
#include "settings/conflict/CmSvConflict.h"
#include "settings/framework/ButtonControls.h"
#include "settings/framework/ListControls.h"

namespace velmo {
namespace {

// Controls whose items are looked up in the shared group instead of the page's own; `itemOf` makes
// the choice.
constexpr InlineList<ControlId, 8> kSharedControls{
    control::AddFavourite, control::EditFavourite,       control::ViewSettings,   control::StatusMonitor,
    control::JobOperation, control::JobOperationDetails, control::FolverinButton, control::FolverinLock};

/// The records before a button's click, to tell whether the click changed anything.
class RecordSnapshot {
public:
    // Copies the settings and the device options, while the context is kept by reference:
    // `isOutdated` compares these copies with what the context holds at that later moment. The
    // context must outlive the snapshot.
    explicit RecordSnapshot(DriverContext& context)
        : context_(context),
          settings_(BytesOf(context.settings()).begin(), BytesOf(context.settings()).end()),
          deviceOptions_(context.deviceOptions()) {}

    bool isOutdated() const {
        return !std::ranges::equal(settings_, BytesOf(context_.settings())) ||
               deviceOptions_ != context_.deviceOptions();
    }

private:
    DriverContext& context_;
    Bytes settings_;
    DeviceOptionBlock deviceOptions_;
};

/// Which item chooses the source of a page; without a selection, in every mode.
struct SourceClick {
    PreviewPage page;
    std::optional<PaperSelection> selection;
    PreviewCode code;
};

// A pair without a row has no source to choose: a click on the first page under AddCover gives no
// code, while a click on the cover gives CoverPageSource under any selection.
constexpr SourceClick kSourceClicks[] = {
    {PreviewPage::Other, PaperSelection::AllPages, PreviewCode::AllPagesSource},
    {PreviewPage::Other, PaperSelection::FirstAndLast, PreviewCode::OtherPageSource},
    {PreviewPage::Other, PaperSelection::FirstSecondAndLast, PreviewCode::OtherPage2ndSource},
    {PreviewPage::Other, PaperSelection::AddCover, PreviewCode::OtherPageCoverSource},
    {PreviewPage::Other, PaperSelection::InsertSheets, PreviewCode::BodyPagesSource},
    {PreviewPage::First, PaperSelection::AllPages, PreviewCode::AllPagesSource},
    {PreviewPage::First, PaperSelection::FirstAndLast, PreviewCode::FirstPageSource},
    {PreviewPage::First, PaperSelection::FirstSecondAndLast, PreviewCode::FirstPage2ndSource},
    {PreviewPage::Second, std::nullopt, PreviewCode::SecondPage2ndSource},
    {PreviewPage::Last, PaperSelection::FirstAndLast, PreviewCode::LastPageSource},
    {PreviewPage::Last, PaperSelection::FirstSecondAndLast, PreviewCode::LastPage2ndSource},
    {PreviewPage::Cover, std::nullopt, PreviewCode::CoverPageSource},
    {PreviewPage::Transparency, std::nullopt, PreviewCode::TransparencySource},
    {PreviewPage::Interleaf, std::nullopt, PreviewCode::InterleafSource},
};

/// A run of the preview's small buttons, by hot spot.
struct ButtonClicks {
    // Both ends belong to the run.
    uint16_t first;
    uint16_t last;
    PreviewCode code;
    bool productClassOnly = false;
};

// The runs do not overlap, so their order does not matter. Numbers between them, such as 25605 or
// 25623, give no code. Neighbouring runs with the same code stay apart where only one of them is
// limited to the product-class layer.
constexpr ButtonClicks kButtonClicks[] = {
    {25602, 25604, PreviewCode::PrintingSides},         {25607, 25613, PreviewCode::FinishingMethod},
    {25614, 25618, PreviewCode::FinishingMethod, true}, {25619, 25621, PreviewCode::FinishingMethod},
    {25622, 25622, PreviewCode::FinishingMethod, true}, {25624, 25624, PreviewCode::FinishingMethod},
    {25633, 25634, PreviewCode::FinishingMethod},       {25635, 25636, PreviewCode::FinishingMethod, true},
};

std::optional<PreviewCode> GetSourceCode(PreviewPage page, PaperSelection selection) {
    for (const SourceClick& click : kSourceClicks) {
        // A row without a selection takes the current one as its own, so the comparison holds in
        // every mode.
        if (click.page == page && click.selection.value_or(selection) == selection) return click.code;
    }
    return std::nullopt;
}

std::optional<PreviewCode> GetButtonCode(PageLayer layer, uint16_t hotSpot) {
    for (const ButtonClicks& run : kButtonClicks) {
        // Hot spot 25615 gives FinishingMethod in the product-class layer and nothing in the
        // others; 25610 gives it in all.
        const bool offered = !run.productClassOnly || layer == PageLayer::ProductClass;
        if (offered && hotSpot >= run.first && hotSpot <= run.last) return run.code;
    }
    return std::nullopt;
}

// The meaning of `subArea` depends on the area: it is a page for the paper source and a hot spot
// for a button. An area outside the cases gives no code.
std::optional<PreviewCode> GetPreviewCode(PageLayer layer, const PreviewNotification& click, PaperSelection selection) {
    switch (click.area) {
    case PreviewArea::PageLayout: return PreviewCode::PageLayout;
    case PreviewArea::PrintingSides: return PreviewCode::PrintingSides;
    case PreviewArea::BindingLocation: return PreviewCode::BindingLocation;
    case PreviewArea::StaplePosition: return PreviewCode::StaplePosition;
    case PreviewArea::PaperSource: return GetSourceCode(PreviewPage{click.subArea}, selection);
    case PreviewArea::Output: return PreviewCode::Output;
    case PreviewArea::Button: return GetButtonCode(layer, static_cast<uint16_t>(click.subArea));
    case PreviewArea::Color: return PreviewCode::Color;
    case PreviewArea::CenterFold: return PreviewCode::CenterFold;
    }
    return std::nullopt;
}

}  // namespace

void CmSvPage::OnInitDialog() const {
    manager_.UpdateGroupControls(dialog_, group_, Refresh::Fill);
}

bool CmSvPage::OnSetActive() const {
    // The flag is taken and cleared in one step, so an apply suppresses one refresh at most.
    if (std::exchange(manager_.pageFlags().skipNextRefresh, false)) return true;
    return manager_.UpdateGroupControls(dialog_, group_, Refresh::Fill);
}

void CmSvPage::OnKillActive() const {
    // Leaving the page drops a skip still pending from `OnApply`; otherwise the next activation
    // would show old values.
    manager_.pageFlags().skipNextRefresh = false;
}

void CmSvPage::OnApply() const {
    manager_.pageFlags().skipNextRefresh = true;
}

void CmSvPage::OnDialogReset() const {
    // The reload is only noted here. The next command that `OnCommand` accepts carries it out.
    manager_.pageFlags().reloadPending = true;
}

void CmSvPage::RedrawChanges() const {
    manager_.UpdateGroupControls(dialog_, group_, Refresh::Change);
}

// Finds the item behind a control, or null. `Own` always searches the page's group, even for a
// control in the shared list. The lock is found in the page's group for drawing and in the shared
// group for its commands.
CmSvItem* CmSvPage::itemOf(ControlId control, ControlUse use) const {
    // The lock beside the job operation draws itself, so only its commands and measures go to the shared items.
    const bool shared = use != ControlUse::Own && kSharedControls.contains(control) &&
                        !(use == ControlUse::Drawing && control == control::FolverinLock);
    return manager_.FindGroupControl(shared ? GroupId::SharedControls : group_, control);
}

bool CmSvPage::OnCommand(ControlId control) const {
    // Filling controls can raise commands of its own, which must not be read back as the user's
    // input. Leaving here also keeps a pending reload for the next real command.
    if (manager_.IsRefreshing()) return false;
    // The reload comes before routing; done afterwards, it could overwrite the value that this
    // command has just brought in.
    if (std::exchange(manager_.pageFlags().reloadPending, false)) manager_.ReloadFromWorkingRecord();

    const Routed routed = RouteControlCommand(control);
    if (control == control::Cancel) {
        // Set after routing, so that the reload waits for the command after this one.
        OnDialogReset();
        return routed.changed;
    }
    if (control == control::RestoreDefaults) {
        MoveFocusFromDisabledControl(GetFocus(), dialog_);
        manager_.ResetGroupToDefaults(group_);
        RedrawChanges();
        // Reported as a change without comparing the records.
        return true;
    }
    // A button click that changed nothing still redraws, since `read` is set whenever the item
    // accepted the command.
    if (routed.read) RedrawChanges();
    // These two controls report a change even when no item was found or nothing was read.
    return routed.changed || control == control::FolverinButton || control == control::FolverinLock;
}

CmSvPage::Routed CmSvPage::RouteControlCommand(ControlId control) const {
    CmSvItem* item = itemOf(control);
    if (!item) return {};

    // Opened before the item reads its control, so a read that is refused leaves the function
    // without a commit.
    CmSvConflict::Transaction transaction(manager_);
    manager_.SetCurrentDialog(dialog_);
    if (!item->ReadControl(dialog_, control)) return {};

    auto* button = dynamic_cast<CmSvPushButton*>(item);
    // Any item but a push button counts as changed once it has been read, even if the value is the
    // same as before.
    if (!button) {
        transaction.Commit(*item);
        return {.read = true, .changed = true};
    }
    // Must be taken before the commit, as it is the state that the click is measured against.
    const RecordSnapshot before(manager_.context());
    transaction.Commit(*button);
    // A click is a single act, so the button's value returns to false once the commit has used it,
    // and before the records are compared.
    button->Assign(false);
    return {.read = true, .changed = before.isOutdated()};
}

bool CmSvPage::OnNotify(const NMHDR& notification) const {
    switch (notification.code) {
    // NMHDR is the first member of the larger structures, and the code tells which one was sent,
    // so each cast is valid only under its own case. For UDN_DELTAPOS a nonzero answer keeps the
    // control from moving by itself; for LVN_ITEMCHANGING, false lets the change go ahead.
    case UDN_DELTAPOS: return RouteSpinDelta(reinterpret_cast<const NMUPDOWN&>(notification));
    case LVN_ITEMCHANGING:
    case LVN_ITEMCHANGED:
    case LVN_COLUMNCLICK: RouteListViewNotification(reinterpret_cast<const NMLISTVIEW&>(notification)); return false;
    default: return false;
    }
}

bool CmSvPage::RouteSpinDelta(const NMUPDOWN& step) const {
    const CmSvGroup* group = manager_.FindGroup(group_);
    // The notification comes from the spin control, so the item is looked up by its spin and not
    // by the control that shows the value.
    CmSvItem* item = group ? group->FindSpin(static_cast<ControlId>(step.hdr.idFrom)) : nullptr;
    if (!item) return false;

    CmSvConflict::Transaction transaction(manager_);
    // When the item declines the step, nothing is committed or redrawn.
    if (!item->OnDeltaPos(dialog_, step)) return false;
    transaction.Commit(*item);
    RedrawChanges();
    return true;
}

void CmSvPage::RouteListViewNotification(const NMLISTVIEW& notification) const {
    // The cast gives null both for a control without an item and for an item that is no list view,
    // so one test covers both.
    auto* list = dynamic_cast<CmSvListView*>(itemOf(static_cast<ControlId>(notification.hdr.idFrom), ControlUse::Own));
    if (!list) return;
    if (notification.hdr.code == LVN_ITEMCHANGING) list->OnItemChanging(dialog_, notification);
    if (notification.hdr.code == LVN_ITEMCHANGED) list->OnItemChanged(dialog_, notification);
    if (notification.hdr.code == LVN_COLUMNCLICK) list->OnColumnClick(dialog_, notification);
}

void CmSvPage::OnDrawItem(const DRAWITEMSTRUCT& draw) const {
    if (CmSvItem* item = itemOf(static_cast<ControlId>(draw.CtlID), ControlUse::Drawing)) item->DrawItem(draw);
}

void CmSvPage::OnMeasureItem(MEASUREITEMSTRUCT& measure) const {
    if (CmSvItem* item = itemOf(static_cast<ControlId>(measure.CtlID))) item->MeasureItem(measure);
}

// Scroll codes 0 to 5 and SB_ENDSCROLL, 8, reach the item; SB_LEFT, 6, and SB_RIGHT, 7, are
// dropped.
bool CmSvPage::OnHScroll(ControlId control, WORD scrollCode) const {
    // Home and End are followed by SB_ENDSCROLL, so they need not be read twice.
    if (scrollCode > SB_THUMBTRACK && scrollCode != SB_ENDSCROLL) return false;
    CmSvItem* item = itemOf(control, ControlUse::Own);
    return item && item->OnHScroll(dialog_);
}

bool CmSvPage::OnVScroll(ControlId control) const {
    CmSvItem* item = itemOf(control, ControlUse::Own);
    return item && item->OnVScroll(dialog_);
}

bool CmSvPage::OnPreviewChange(PageLayer layer, const PreviewNotification& click) const {
    // Read before anything changes, because the redraw may disable the control that has the focus.
    const HWND focus = GetFocus();
    const auto code = GetPreviewCode(layer, click, manager_.context().settings().source.selection);
    // Without a code the manager is not called and nothing counts as changed, but the steps below
    // still run.
    bool changed = code && manager_.ApplyPreviewClick(*code, {.detail = click.subArea,
                                                              .hotSpot = static_cast<uint16_t>(click.subArea),
                                                              .value = click.value,
                                                              .fromControl = click.area == PreviewArea::Button});
    if (layer == PageLayer::Pcl6 && click.area == PreviewArea::PrintingSides) {
        // Adds to the result: a false from here does not cancel a change that the click itself
        // made.
        changed |= FollowPrintingSidesClick(click.subArea);
    }
    RedrawChanges();
    MoveFocusFromDisabledControl(layer == PageLayer::ProductClass ? nullptr : focus, dialog_);
    return changed;
}

bool CmSvPage::FollowPrintingSidesClick(uint32_t sides) const {
    constexpr uint32_t kBooklet = 2;
    constexpr int kFoldAndStitch = 2;

    if (group_ != GroupId::Finishing) {
        // On pages other than Finishing these two items are committed from here, the sides before
        // the punch; an item that is not found is passed over.
        for (const SettingId id : {SettingId::PrintingSides, SettingId::Punch}) {
            if (CmSvItem* item = manager_.FindItem(id)) manager_.CommitItemChange(*item);
        }
    }
    // For sides 2 the answer is that of the centre fold's change, and the page is not initialized
    // again.
    if (sides == kBooklet) return manager_.ChangeItemOptionByValue(SettingId::CenterFold, kFoldAndStitch);
    if (manager_.context().device().enabled.has(FlagId::MixedPaperA4A5)) manager_.InitializePage(dialog_, group_);
    // Initializing the page again is not reported as a change.
    return false;
}

}  // namespace velmo
