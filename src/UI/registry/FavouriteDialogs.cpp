#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr DialogRow kRows[] = {
    // TODO(AddProfileProc)
    {DialogId::AddFavourite, nullptr, layout::AddFavourite, text::SharedControlsHelp},
    // TODO(EditProfileProc)
    {DialogId::EditFavourites, nullptr, layout::EditFavourites, text::SharedControlsHelp},
    // TODO(PriProfileProc)
    {DialogId::FavouritesList, nullptr, layout::FavouritesList, text::FavouritesHelp},
    // TODO(AttributionProc)
    {DialogId::FavouriteAttributes, nullptr, layout::FavouriteAttributes, text::FavouritesHelp},
};

}  // namespace

std::span<const DialogRow> GetFavouriteDialogRows() {
    return kRows;
}

}  // namespace velmo
