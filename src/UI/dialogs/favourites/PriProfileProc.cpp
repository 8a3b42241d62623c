#include "UI/dialogs/favourites/PriProfileProc.h"

#include <windowsx.h>

#include <algorithm>

#include "UI/favourites/PDLCmBsProc.h"
#include "context/window/OptionLists.h"
#include "ids/Favourites.h"
#include "settings/favourites/Profile.h"

namespace velmo {
namespace {

struct PermissionRadio {
    ControlId radio;
    PermissionLevel level;
};

constexpr PermissionRadio kPermissionRadios[] = {
    {control::PermitEditing, PermissionLevel::Full},
    {control::PermitChoosing, PermissionLevel::SelectOnly},
    {control::PermitNothing, PermissionLevel::Locked},
};

}  // namespace

PriProfileProc::PriProfileProc(const PageCreation& creation) : CmProc(creation), list_(*this, ProfileKind::Printer) {}

void PriProfileProc::OnInitDialog() {
    list_.Load();
    const PermissionLevel level = context().userData().ReadPermissionLevel();
    for (const PermissionRadio& row : kPermissionRadios) SetChecked(row.radio, row.level == level);

    const FavouriteEntry* enforced = GetFavourites(context()).FindEnforced();
    FillEnforcedChoices(enforced ? enforced->name : std::wstring{});
}

/// The driver's own and those of a customization come first, then the printer's as the list now has them. The name
/// to choose is a copy: it is often that of an entry which is about to be replaced.
void PriProfileProc::FillEnforcedChoices(std::wstring select) {
    enforceable_.clear();
    for (const FavouriteEntry& entry : GetFavourites(context()).entries()) {
        if (entry.kind != ProfileKind::User && entry.kind != ProfileKind::Printer) enforceable_.push_back(entry);
    }
    std::ranges::move(list_.current(), std::back_inserter(enforceable_));

    const HWND combo = item(control::EnforcedFavourite);
    ComboBox_ResetContent(combo);
    int chosen = 0;
    for (size_t index = 0; index < enforceable_.size(); ++index) {
        const int entry = ComboBox_AddString(combo, enforceable_[index].name.c_str());
        ComboBox_SetItemData(combo, entry, index);
        if (enforceable_[index].name == select) chosen = entry;
    }
    ComboBox_SetCurSel(combo, chosen);
}

PermissionLevel PriProfileProc::chosenLevel() const {
    const auto checked = std::ranges::find_if(kPermissionRadios, [&](const auto& row) { return IsChecked(row.radio); });
    return checked != std::end(kPermissionRadios) ? checked->level : PermissionLevel::Full;
}

const FavouriteEntry* PriProfileProc::chosenEnforced() const {
    const HWND combo = item(control::EnforcedFavourite);
    const int entry = ComboBox_GetCurSel(combo);
    if (entry < 0) return nullptr;
    const auto index = static_cast<size_t>(ComboBox_GetItemData(combo, entry));
    return index < enforceable_.size() ? &enforceable_[index] : nullptr;
}

void PriProfileProc::UpdateControls() {
    const bool mayChange = context().hasPermission();
    const bool selected = list_.selected() != nullptr;
    Enable(control::FavouriteList, mayChange && !list_.empty());
    // What the list holds now counts, not what is stored: it is saved on Apply.
    Enable(control::NewFavourite, mayChange && !list_.full());
    Enable(control::ChangeFavourite, mayChange && selected);
    Enable(control::DeleteFavourite, mayChange && selected);
    Enable(control::ImportFavourite, mayChange);
    Enable(control::ExportFavourite, mayChange && selected);
    for (const PermissionRadio& row : kPermissionRadios) Enable(row.radio, mayChange);
    Enable(control::EnforcedFavourite, mayChange && IsChecked(control::PermitNothing));
}

bool PriProfileProc::OnCommand(const Command& command) {
    if (command.control == control::FavouriteList && command.code == LBN_SELCHANGE) {
        list_.OnCommand(command);
        UpdateControls();
        return false;
    }
    const bool clicked = command.code == BN_CLICKED;
    const bool edited = (command.control == control::NewFavourite && clicked && EditInSheet({})) ||
                        (command.control == control::ChangeFavourite && clicked && list_.selected() != nullptr &&
                         EditInSheet(*list_.selected()));
    if (edited || list_.OnCommand(command)) {
        const FavouriteEntry* enforced = chosenEnforced();
        FillEnforcedChoices(enforced ? enforced->name : std::wstring{});
        return true;
    }
    const bool radio =
        std::ranges::any_of(kPermissionRadios, [&](const auto& row) { return row.radio == command.control; });
    if (radio && command.code == BN_CLICKED) return true;
    if (command.control == control::EnforcedFavourite && command.code == CBN_SELCHANGE) return true;
    return CmProc::OnCommand(command);
}

/// Runs the sheet of one favourite on its settings (a new one starts from the printer's defaults), and puts what it
/// ends with in the list. The page's own settings stay as they were.
bool PriProfileProc::EditInSheet(FavouriteEntry entry) {
    const std::wstring originalName = entry.name;
    const ScopedSettingsCopy scope(context());
    if (!entry.record.empty()) {
        auto stored = entry.LoadSettings(context().core());
        if (!stored) {
            ShowMessage(MessageId::FavouriteUnreadable);
            return false;
        }
        context().settings() = *stored;
    }

    Profile& favourites = GetFavourites(context());
    favourites.SetEdited(entry);
    const SettingsDialogResult result = RunSubSheet(SheetId::EditFavourite);
    std::optional<FavouriteEntry> named;
    if (const FavouriteEntry* edited = favourites.edited()) named = *edited;
    favourites.SetEdited(std::nullopt);
    if (result.result <= 0 || !named) return false;
    entry = std::move(*named);

    if (list_.isNameTaken(entry.name, originalName) &&
        ShowMessage(MessageId::ConfirmReplaceFavourite, ZStringView(entry.name)) != IDYES) {
        return false;
    }
    if (!entry.TakeSettings(context().core(), context().settings())) {
        ShowMessage(MessageId::FavouriteNotSaved);
        return false;
    }
    list_.Put(std::move(entry), originalName);
    return true;
}

/// The favourite that users are held to is stored after the list, which may have just brought it.
bool PriProfileProc::StorePermission() {
    const PermissionLevel level = chosenLevel();
    const FavouriteEntry* enforced = chosenEnforced();
    if (level == PermissionLevel::Locked && (enforced == nullptr || !GetFavourites(context()).Enforce(*enforced))) {
        return false;
    }
    return context().userData().WritePermissionLevel(level);
}

void PriProfileProc::OnApply() {
    if (context().hasPermission()) {
        const bool listSaved = list_.Save();
        if (!listSaved || !StorePermission()) {
            if (listSaved) ShowMessage(MessageId::FavouriteNotSaved);
            SetMessageResult(PSNRET_INVALID_NOCHANGEPAGE);
            return;
        }
        list_.Load();
    }
    CmProc::OnApply();
}

bool PriProfileProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    if (list_.OnDrawItem(control, draw)) return true;
    if (control == control::EnforcedFavourite && static_cast<int>(draw.itemID) >= 0 &&
        draw.itemData < enforceable_.size()) {
        const FavouriteEntry& entry = enforceable_[draw.itemData];
        return DrawSettingComboItem(
            context(), draw, {.picture = OptionPicture<IconId>{GetFavouriteIcon(entry.icon)}, .text = entry.name});
    }
    return CmProc::OnDrawItem(control, draw);
}

}  // namespace velmo
