#include "UI/dialogs/favourites/AttributionProc.h"

#include <windowsx.h>

#include <algorithm>

#include "UI/dialogs/favourites/AddProfileProc.h"
#include "ids/Favourites.h"
#include "settings/favourites/Profile.h"

namespace velmo {

void AttributionProc::OnInitDialog() {
    Send(control::FavouriteName, EM_LIMITTEXT, FavouriteEntry::kMaxNameLength);
    Send(control::FavouriteComment, EM_LIMITTEXT, FavouriteEntry::kMaxCommentLength);
    const FavouriteEntry* edited = GetFavourites(context()).edited();
    FillFavouriteIcons(*this, control::FavouriteIcon, edited ? edited->icon : uint16_t{0});
    if (edited == nullptr) return;
    SetText(control::FavouriteName, edited->name);
    SetText(control::FavouriteComment, edited->comment);
}

bool AttributionProc::ValidateInput() {
    if (!FavouriteEntry::IsValidName(GetText(control::FavouriteName))) {
        return RefuseField(control::FavouriteName, MessageId::FavouriteNameInvalid);
    }
    return true;
}

void AttributionProc::OnApply() {
    if (FavouriteEntry* edited = GetFavourites(context()).edited()) {
        edited->name = GetText(control::FavouriteName);
        edited->comment = GetText(control::FavouriteComment);
        edited->icon = static_cast<uint16_t>(std::max(ComboBox_GetCurSel(item(control::FavouriteIcon)), 0));
    }
    CmProc::OnApply();
}

bool AttributionProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    return DrawFavouriteIconEntry(*this, control, draw) || CmProc::OnDrawItem(control, draw);
}

}  // namespace velmo
