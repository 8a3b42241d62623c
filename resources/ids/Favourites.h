#pragma once

// The favourites, their dialogs and their page of Printer Properties.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId FavouriteName{47000};
constexpr ControlId FavouriteComment{47001};
constexpr ControlId FavouriteIcon{47002};
constexpr ControlId FavouriteList{47003};
constexpr ControlId FavouriteDescription{47004};
constexpr ControlId NewFavourite{47005};
constexpr ControlId ChangeFavourite{47006};
constexpr ControlId DeleteFavourite{47007};
constexpr ControlId ImportFavourite{47008};
constexpr ControlId ExportFavourite{47009};
constexpr ControlId PermitEditing{47010};
constexpr ControlId PermitChoosing{47011};
constexpr ControlId PermitNothing{47012};
constexpr ControlId EnforcedFavourite{47013};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId ModifiedFavouriteMark{4831};
constexpr StringId StandardFavouriteComment{47000};
constexpr StringId CustomizedFavourite{47001};
constexpr StringId FavouriteFiles{47002};
constexpr StringId FavouriteNameInvalidMessage{47003};
constexpr StringId FavouriteNameTakenMessage{47004};
constexpr StringId ConfirmReplaceFavouriteMessage{47005};
constexpr StringId ConfirmDeleteFavouriteMessage{47006};
constexpr StringId TooManyFavouritesMessage{47007};
constexpr StringId FavouriteNotSavedMessage{47008};
constexpr StringId FavouriteUnreadableMessage{47009};
constexpr StringId FavouriteNotExportedMessage{47010};
constexpr StringId NoFavourites{47011};
constexpr StringId StarIconName{47020};
constexpr StringId DocumentIconName{47021};
constexpr StringId TwoSidedIconName{47022};
constexpr StringId BookletIconName{47023};
constexpr StringId PhotoIconName{47024};
constexpr StringId ChartIconName{47025};
constexpr StringId EnvelopeIconName{47026};
constexpr StringId LeafIconName{47027};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId ModifiedFavourite{6958};
constexpr IconId StarFavourite{47020};
constexpr IconId DocumentFavourite{47021};
constexpr IconId TwoSidedFavourite{47022};
constexpr IconId BookletFavourite{47023};
constexpr IconId PhotoFavourite{47024};
constexpr IconId ChartFavourite{47025};
constexpr IconId EnvelopeFavourite{47026};
constexpr IconId LeafFavourite{47027};
}  // namespace velmo::icon

namespace velmo::bitmap {
constexpr BitmapId CustomizedFavourite{6415};
}  // namespace velmo::bitmap
