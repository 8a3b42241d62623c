#include "UI/dialogs/favourites/EditProfileProc.h"

#include "ids/Favourites.h"
#include "ids/SettingPages.h"
#include "settings/favourites/Profile.h"

namespace velmo {

EditProfileProc::EditProfileProc(const PageCreation& creation)
    : CmProc(creation), list_(*this, GetFavourites(context()).ownKind()) {}

void EditProfileProc::OnInitDialog() {
    Send(control::FavouriteName, EM_LIMITTEXT, FavouriteEntry::kMaxNameLength);
    list_.Load();
}

/// The name field shows the selected favourite's name, for renaming it.
void EditProfileProc::UpdateControls() {
    const FavouriteEntry* entry = list_.selected();
    SetText(control::FavouriteName, entry ? ZStringView(entry->name) : ZStringView(L""));
    Enable(control::FavouriteName, entry != nullptr);
    Enable(control::ChangeFavourite, entry != nullptr);
}

bool EditProfileProc::OnCommand(const Command& command) {
    if (command.control == control::FavouriteList && command.code == LBN_SELCHANGE) {
        list_.OnCommand(command);
        UpdateControls();
        return false;
    }
    if (command.control == control::ChangeFavourite && command.code == BN_CLICKED) {
        return list_.RenameSelected(control::FavouriteName);
    }
    if (command.control == control::Ok && command.code == BN_CLICKED) {
        if (!list_.Save()) {
            UpdateControls();
            return false;
        }
        list_.FollowRenames(settings());
    }
    return list_.OnCommand(command) || CmProc::OnCommand(command);
}

bool EditProfileProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    return list_.OnDrawItem(control, draw) || CmProc::OnDrawItem(control, draw);
}

}  // namespace velmo
