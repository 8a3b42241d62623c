/*
 * Ties the favourites dialogs to the classes that run them, their layouts and their help, as rows
 * for the dialog registry with neither variants nor titles.
 */
#include "UI/dialogs/favourites/AddProfileProc.h"
#include "UI/dialogs/favourites/AttributionProc.h"
#include "UI/dialogs/favourites/EditProfileProc.h"
#include "UI/dialogs/favourites/PriProfileProc.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

// The fields are positional: id, creator, layout, help, then the optional variants and title.
constexpr DialogRow kRows[] = {
    {DialogId::AddFavourite, Page<AddProfileProc>, layout::AddFavourite, text::SharedControlsHelp},
    {DialogId::EditFavourites, Page<EditProfileProc>, layout::EditFavourites, text::SharedControlsHelp},
    {DialogId::FavouritesList, Page<PriProfileProc>, layout::FavouritesList, text::FavouritesHelp},
    {DialogId::FavouriteAttributes, Page<AttributionProc>, layout::FavouriteAttributes, text::FavouritesHelp},
};

}  // namespace

std::span<const DialogRow> GetFavouriteDialogRows() {
    return kRows;
}

}  // namespace velmo
