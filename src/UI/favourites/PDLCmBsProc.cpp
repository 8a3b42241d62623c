/*
 * Runs the favourites strip of a page: it fills a drop-down list from the favourites store,
 * applies the chosen entry to the settings and draws a mark once they have moved away from it.
 * Each list item carries its entry's index in the store, and EntryAt turns an item back into that
 * entry. applied_ remembers the item already in force, so a choice is pending only while the list
 * shows another. The FavoriteModified flag in the record carries the modified state, and
 * unmodified_ keeps a copy of the settings from before a change.
 */
#include "UI/favourites/PDLCmBsProc.h"

#include <windowsx.h>

#include <algorithm>
#include <array>

#include "UI/framework/CmProc.h"
#include "base/Text.h"
#include "context/window/Controls.h"
#include "context/window/OptionLists.h"
#include "context/window/Scaling.h"
#include "ids/Favourites.h"
#include "ids/MainPages.h"
#include "ids/SettingPages.h"
#include "settings/favourites/ApplyFavourite.h"
#include "settings/favourites/Profile.h"

namespace velmo {
namespace {

// The position is the icon number, so reordering changes the picture of existing favourites: 2
// gives TwoSidedFavourite, while 8 is past the last of the eight and gives StarFavourite.
constexpr std::array kFavouriteIcons = {icon::StarFavourite,     icon::DocumentFavourite, icon::TwoSidedFavourite,
                                        icon::BookletFavourite,  icon::PhotoFavourite,    icon::ChartFavourite,
                                        icon::EnvelopeFavourite, icon::LeafFavourite};

/// Entries are listed by their place in the store, which stays as long as no favourite is saved or deleted.
constexpr LPARAM kNoEntry = -1;

/// Of the field and of each entry, at 96 dpi: room for a small icon beside the name.
constexpr int kEntryHeight = 20;

void SetEntryHeight(const CmProc& page, HWND list) {
    if ((GetWindowLongW(list, GWL_STYLE) & (CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE)) == 0) return;
    const int height = ScaleByScreenDpiY(page.context(), kEntryHeight);
    // Index -1 addresses the selection field; index 0 sets the height of all entries in a
    // CBS_OWNERDRAWFIXED list.
    ComboBox_SetItemHeight(list, -1, height);
    ComboBox_SetItemHeight(list, 0, height);
}

}  // namespace

IconId GetFavouriteIcon(uint16_t icon) {
    return icon < kFavouriteIcons.size() ? kFavouriteIcons[icon] : kFavouriteIcons.front();
}

void PDLCmBsProc::Initialize() {
    if (isStripHidden()) {
        // Without a strip the list is not filled and gets no tooltip; the controls move up by the
        // same kStripHeight that GetStripHeightReduction takes off a main page.
        KeepStripHidden();
        MoveControlsUp(page_.window(), kStripHeight);
        return;
    }
    FillFavoritesList();
    // The callback captures this, so the object has to stay alive and in place while the tooltip
    // can still ask for texts.
    page_.tooltip().AddTool({.kind = ToolKind::ListEntries,
                             .control = control::Favourites,
                             .makeText = [this](HWND, int entry) -> std::wstring {
                                 const FavouriteEntry* favourite = EntryAt(entry);
                                 if (favourite == nullptr) return {};
                                 return favourite->comment.empty() ? favourite->name
                                                                   : favourite->name + L'\n' + favourite->comment;
                             }});
    // Users whom the administrator holds to a favourite, and those who may not change the printer, keep the one they
    // have; so do the documents of the job-operation program's layouts.
    const PDLUserData& user = page_.context().userData();
    const PermissionLevel level = user.permissionLevel();
    const bool mayChoose = level != PermissionLevel::Locked && level != PermissionLevel::NoPermission &&
                           user.layoutMode() == LayoutMode::Normal;
    page_.Enable(control::FavouritesLabel, mayChoose);
    page_.Enable(control::Favourites, mayChoose);
    if (const HWND list = page_.item(control::Favourites)) SetEntryHeight(page_, list);
}

namespace {

bool IsStripHidden(const DriverContext& context) {
    const Printer& printer = context.printer();
    // Both the page's height and the strip itself follow this test; with two different tests, a
    // page could be cut short while its strip still shows.
    return context.sheetMode() == SheetMode::Device ||
           (printer.isPseudo() && printer.pseudoMode() == PseudoPrinterHandle::kModeWithoutFavourites);
}

}  // namespace

bool IsMainPage(DialogId page) {
    constexpr DialogId kMainPages[] = {DialogId::BasicSettings, DialogId::PageSetup, DialogId::Finishing,
                                       DialogId::PaperSource, DialogId::Quality};
    return std::ranges::count(kMainPages, page) > 0;
}

int GetStripHeightReduction(const DriverContext& context, DialogId page) {
    return IsStripHidden(context) && IsMainPage(page) ? PDLCmBsProc::kStripHeight : 0;
}

bool PDLCmBsProc::isStripHidden() const {
    return IsStripHidden(page_.context());
}

void PDLCmBsProc::KeepStripHidden() const {
    if (!isStripHidden()) return;
    constexpr ControlId kStrip[] = {control::FavouritesLabel,     control::Favourites,        control::AddFavourite,
                                    control::EditFavourite,       control::JobOperationLabel, control::JobOperation,
                                    control::JobOperationDetails, control::FolverinLock,      control::StripRule};
    for (const ControlId control : kStrip) {
        page_.Show(control, false);
        page_.Enable(control, false);
    }
}

const FavouriteEntry* PDLCmBsProc::EntryAt(int item) const {
    const HWND list = page_.item(control::Favourites);
    if (list == nullptr || item < 0) return nullptr;
    const LPARAM index = ComboBox_GetItemData(list, item);
    const auto entries = GetFavourites(page_.context()).entries();
    // The item data is a store index, not the item's position: when entry 1 of 0 to 2 was left out
    // for a SelectOnly user, item 1 carries index 2. An item that the list does not have yields
    // CB_ERR, and an index past the store's end is turned away.
    if (index == kNoEntry || index == CB_ERR || static_cast<size_t>(index) >= entries.size()) return nullptr;
    return &entries[static_cast<size_t>(index)];
}

void PDLCmBsProc::FillFavoritesList() {
    const HWND list = page_.item(control::Favourites);
    if (list == nullptr) return;
    WorkingSettingsRecord& settings = page_.settings();
    Profile& favourites = GetFavourites(page_.context());
    const PermissionLevel level = page_.context().userData().permissionLevel();
    // A user held to a favourite has the one that the administrator chose, whatever the settings say.
    const FavouriteEntry* enforced = level == PermissionLevel::Locked ? favourites.FindEnforced() : nullptr;
    const auto entries = favourites.entries();

    ComboBox_ResetContent(list);
    int selected = CB_ERR;
    for (size_t index = 0; index < entries.size(); ++index) {
        const FavouriteEntry& entry = entries[index];
        // Who may only choose, chooses among the favourites that were set up for all.
        if (level == PermissionLevel::SelectOnly && entry.kind == ProfileKind::User) continue;
        const int item = ComboBox_AddString(list, entry.name.c_str());
        ComboBox_SetItemData(list, item, static_cast<LPARAM>(index));
        if (entry.isOriginOf(settings) || &entry == enforced) selected = item;
    }

    // Settings that name no listed favourite come from the defaults' one, or else the first.
    if (selected == CB_ERR && !entries.empty()) {
        const std::wstring standard(FieldText(page_.context().defaultSettings().favorite.name));
        // ComboBox_FindStringExact gives CB_ERR, which is -1, when the name is not listed, and max
        // turns that into item 0.
        selected = std::max(ComboBox_FindStringExact(list, -1, standard.c_str()), 0);
        const FavouriteEntry* entry = EntryAt(selected);
        if (entry != nullptr) {
            // The settings now name this favourite without having been set from it here, so they
            // are flagged as modified at once.
            entry->MarkAsOriginOf(settings);
            settings.job.flags.Set(JobFlag::FavoriteModified);
        }
    }
    ComboBox_SetCurSel(list, selected);
    // Whatever was selected here counts as applied, so filling the list leaves no pending choice.
    applied_ = selected;
}

bool PDLCmBsProc::hasPendingChoice() const {
    const HWND list = page_.item(control::Favourites);
    return list != nullptr && !isStripHidden() && ComboBox_GetCurSel(list) != applied_ &&
           EntryAt(ComboBox_GetCurSel(list)) != nullptr;
}

bool PDLCmBsProc::OnCommand(const Command& command) {
    if (command.control != control::Favourites) return false;
    page_.tooltip().FollowList(command.control, command.code);
    // A change that no key or click in the list made, such as another program's, is the choice itself.
    const bool byUser = ComboBox_GetDroppedState(command.window) || GetFocus() == command.window;
    // Closing the list and losing the focus may both report the same choice; the second finds it
    // in applied_ already and returns false.
    const bool settled =
        command.code == CBN_CLOSEUP || command.code == CBN_KILLFOCUS || (command.code == CBN_SELCHANGE && !byUser);
    return settled && hasPendingChoice() && ApplyFavorite();
}

bool PDLCmBsProc::ApplyFavorite() {
    const int item = ComboBox_GetCurSel(page_.item(control::Favourites));
    const FavouriteEntry* entry = EntryAt(item);
    if (entry == nullptr) return false;
    // Set before applying, so that neither a failure nor a notification arriving meanwhile applies
    // the same item a second time.
    applied_ = item;
    const FavouriteOutcome outcome = ApplyFavourite(page_.context(), *entry);
    if (outcome == FavouriteOutcome::Failed) return false;
    if (outcome == FavouriteOutcome::Adjusted) page_.ShowMessage(MessageId::FavouriteAdjusted);
    RepaintDlgItem(page_.window(), control::Favourites);
    return true;
}

bool PDLCmBsProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (control != control::Favourites) return false;
    // An empty field is drawn with an itemID of -1, for which EntryAt finds nothing; the false
    // result tells the caller that nothing was drawn.
    const FavouriteEntry* entry = EntryAt(static_cast<int>(draw.itemID));
    if (entry == nullptr) return false;

    // The field of the list shows when the settings were changed since the favourite was chosen.
    const WorkingSettingsRecord& settings = page_.settings();
    // The isOriginOf test keeps the mark off an entry that the settings did not come from, such as
    // one the user has moved to but not yet applied.
    const bool modified = (draw.itemState & ODS_COMBOBOXEDIT) != 0 &&
                          settings.job.flags.has(JobFlag::FavoriteModified) && entry->isOriginOf(settings);
    const std::wstring modifiedText = modified ? page_.context().text(text::ModifiedFavouriteMark) + entry->name : L"";
    const IconId picture = modified ? icon::ModifiedFavourite : GetFavouriteIcon(entry->icon);
    return DrawSettingComboItem(page_.context(), draw,
                                {.picture = OptionPicture<IconId>{picture}, .text = modifiedText});
}

void PDLCmBsProc::OnSetActive() {
    const HWND list = page_.item(control::Favourites);
    // Filling resets the list, so it is left alone while it is open.
    if (list == nullptr || isStripHidden() || ComboBox_GetDroppedState(list)) return;
    FillFavoritesList();
    const WorkingSettingsRecord& settings = page_.settings();
    // A modified record is not taken, since FollowRestoredDefaults later compares against this
    // copy to see whether the settings are back at the favourite's own.
    if (!settings.job.flags.has(JobFlag::FavoriteModified)) unmodified_ = settings;
}

bool PDLCmBsProc::IsMessageHandled(const Command& command) const {
    return command.is(control::Favourites, CBN_DROPDOWN) || command.is(control::Favourites, CBN_CLOSEUP) ||
           command.is(control::Favourites, CBN_KILLFOCUS);
}

void PDLCmBsProc::MarkModified() {
    Flags<JobFlag>& job = page_.settings().job.flags;
    // The flag is set once; further changes return here and spare the list a repaint.
    if (isStripHidden() || job.has(JobFlag::FavoriteModified)) return;
    job.Set(JobFlag::FavoriteModified);
    RepaintDlgItem(page_.window(), control::Favourites);
}

void PDLCmBsProc::FollowRestoredDefaults() {
    WorkingSettingsRecord& settings = page_.settings();
    const FavouriteEntry* origin = EntryAt(applied_);
    if (isStripHidden() || !settings.job.flags.has(JobFlag::FavoriteModified) || origin == nullptr ||
        !origin->isOriginOf(settings)) {
        return;
    }
    // The defaults' own favourite gives the defaults; another is known by what the page last saw of it.
    const WorkingSettingsRecord& defaults = page_.context().defaultSettings();
    const bool asDefaults = FieldText(defaults.favorite.name) == origin->name;
    // The copy may date from a different favourite, as applying another one does not clear it;
    // isOriginOf rules that out before the settings are compared.
    const bool asSeen =
        unmodified_ && origin->isOriginOf(*unmodified_) && HasSettingsOfFavourite(*unmodified_, settings);
    if (!asSeen && !(asDefaults && HasSettingsOfFavourite(defaults, settings))) return;
    settings.job.flags.Clear(JobFlag::FavoriteModified);
    RepaintDlgItem(page_.window(), control::Favourites);
}

bool PDLCmBsProc::IsSettingControl(ControlId control) {
    constexpr ControlId kStrip[] = {control::Favourites,   control::AddFavourite,        control::EditFavourite,
                                    control::JobOperation, control::JobOperationDetails, control::FolverinButton,
                                    control::FolverinLock};
    // Any id outside this list counts as a setting, so a new control that the user can operate in
    // the strip belongs in it.
    return std::ranges::find(kStrip, control) == std::end(kStrip);
}

}  // namespace velmo
