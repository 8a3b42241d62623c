#include "UI/dialogs/favourites/AddProfileProc.h"

#include <windowsx.h>

#include <algorithm>

#include "UI/favourites/PDLCmBsProc.h"
#include "context/window/OptionLists.h"
#include "ids/Favourites.h"
#include "ids/SettingPages.h"
#include "settings/favourites/Profile.h"

namespace velmo {
namespace {

constexpr StringId kIconNames[] = {text::StarIconName,     text::DocumentIconName, text::TwoSidedIconName,
                                   text::BookletIconName,  text::PhotoIconName,    text::ChartIconName,
                                   text::EnvelopeIconName, text::LeafIconName};

}  // namespace

void FillFavouriteIcons(const CmProc& dialog, ControlId list, uint16_t icon) {
    const HWND combo = dialog.item(list);
    if (combo == nullptr) return;
    ComboBox_ResetContent(combo);
    for (const StringId name : kIconNames) ComboBox_AddString(combo, dialog.context().text(name).c_str());
    ComboBox_SetCurSel(combo, icon < std::size(kIconNames) ? icon : 0);
}

bool DrawFavouriteIconEntry(const CmProc& dialog, ControlId list, const DRAWITEMSTRUCT& draw) {
    if (static_cast<ControlId>(draw.CtlID) != list || static_cast<int>(draw.itemID) < 0) return false;
    return DrawSettingComboItem(
        dialog.context(), draw,
        {.picture = OptionPicture<IconId>{GetFavouriteIcon(static_cast<uint16_t>(draw.itemID))}});
}

void AddProfileProc::OnInitDialog() {
    Send(control::FavouriteName, EM_LIMITTEXT, FavouriteEntry::kMaxNameLength);
    Send(control::FavouriteComment, EM_LIMITTEXT, FavouriteEntry::kMaxCommentLength);
    FillFavouriteIcons(*this, control::FavouriteIcon, 0);
}

bool AddProfileProc::ValidateInput() {
    if (!FavouriteEntry::IsValidName(GetText(control::FavouriteName))) {
        return RefuseField(control::FavouriteName, MessageId::FavouriteNameInvalid);
    }
    return true;
}

bool AddProfileProc::OnCommand(const Command& command) {
    if (command.control == control::Ok && !SaveFavourite()) return false;
    return CmProc::OnCommand(command);
}

/// False, with the dialog left open, when the user keeps the favourite of that name or it cannot be stored.
bool AddProfileProc::SaveFavourite() {
    Profile& favourites = GetFavourites(context());
    FavouriteEntry entry{.name = GetText(control::FavouriteName),
                         .comment = GetText(control::FavouriteComment),
                         .icon = static_cast<uint16_t>(std::max(ComboBox_GetCurSel(item(control::FavouriteIcon)), 0)),
                         .kind = favourites.ownKind()};

    const bool replaces = std::ranges::any_of(favourites.List(entry.kind),
                                              [&](const FavouriteEntry& listed) { return listed.name == entry.name; });
    if (replaces && ShowMessage(MessageId::ConfirmReplaceFavourite, ZStringView(entry.name)) != IDYES) return false;
    if (!replaces && favourites.isFull(entry.kind)) {
        ShowMessage(MessageId::TooManyFavourites, static_cast<int32_t>(Profile::kMaxPerKind));
        return false;
    }
    if (!entry.TakeSettings(context().core(), settings()) || !favourites.Save(entry)) {
        ShowMessage(MessageId::FavouriteNotSaved);
        return false;
    }
    entry.MarkAsOriginOf(settings());
    return true;
}

bool AddProfileProc::OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) {
    return DrawFavouriteIconEntry(*this, control, draw) || CmProc::OnDrawItem(control, draw);
}

}  // namespace velmo
