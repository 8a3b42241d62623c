#pragma once

#include <string>
#include <vector>

#include "UI/dialogs/favourites/FavouriteListEditor.h"

namespace velmo {

/// The Favourites page of Printer Properties: the printer's favourites for everybody, and what users may do in
/// Printing Preferences. Nothing changes without the right to change the printer; the rest is stored on Apply.
class PriProfileProc final : public CmProc {
public:
    explicit PriProfileProc(const PageCreation& creation);

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    void UpdateControls() override;
    void OnApply() override;

    void FillEnforcedChoices(std::wstring select);
    PermissionLevel chosenLevel() const;
    const FavouriteEntry* chosenEnforced() const;
    bool StorePermission();
    bool EditInSheet(FavouriteEntry entry);

    FavouriteListEditor list_;
    /// Those that users who may not choose can be held to: the driver's own and the printer's.
    std::vector<FavouriteEntry> enforceable_;
};

}  // namespace velmo
