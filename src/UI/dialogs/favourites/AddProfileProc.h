#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// Add favourite: keeps the present settings under a name, with an icon and a comment, among the user's favourites (or,
/// in a customization, the printer's).
class AddProfileProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    bool SaveFavourite();
};

/// Fills a list with the icons that a favourite can have, and selects `icon`.
void FillFavouriteIcons(const CmProc& dialog, ControlId list, uint16_t icon);

/// Draws an entry of such a list. False for another control.
bool DrawFavouriteIconEntry(const CmProc& dialog, ControlId list, const DRAWITEMSTRUCT& draw);

}  // namespace velmo
