#pragma once

#include "UI/dialogs/favourites/FavouriteListEditor.h"

namespace velmo {

/// Edit favourites: renames, deletes, imports and exports the user's own favourites (in a customization, the
/// printer's). The changes reach the store only on OK.
class EditProfileProc final : public CmProc {
public:
    explicit EditProfileProc(const PageCreation& creation);

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    void UpdateControls() override;

    FavouriteListEditor list_;
};

}  // namespace velmo
