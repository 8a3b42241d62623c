#pragma once

#include <optional>

#include "UI/DialogId.h"
#include "UI/framework/PageMessages.h"
#include "base/ResourceIds.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CmProc;
class DriverContext;
struct FavouriteEntry;

/// The picture of a favourite's icon number; the first for a number that has none.
IconId GetFavouriteIcon(uint16_t icon);

/// A page of Printing Preferences that has the favourites strip and the preview column.
bool IsMainPage(DialogId page);

/// Dialog units by which `page` is shorter than its template in this context: a main page that shows no favourites
/// strip (in Printer Properties, and in a customization without favourites) leaves no empty band where it was.
int GetStripHeightReduction(const DriverContext& context, DialogId page);

/// The strip at the top of a main page, in which a favourite is chosen. `PDLSvBsProc` hands it the page's messages.
class PDLCmBsProc {
public:
    /// In dialog units, from the top of the page.
    static constexpr int kStripHeight = 45;

    explicit PDLCmBsProc(CmProc& page) : page_(page) {}

    /// Fills the list, and disables it where favourites may not be chosen. Where no favourite applies (Printer
    /// Properties, and the sheet of one favourite) the strip is hidden and the page's controls move up into its place.
    void Initialize();

    /// Where the strip is hidden, hides and disables its controls again, since their items show them whenever they are
    /// redrawn.
    void KeepStripHidden() const;

    /// True for the notifications of the list that the page would otherwise drop.
    bool IsMessageHandled(const Command& command) const;

    /// Applies the favourite that was chosen, as a drop list takes a choice: when the list closes or the focus leaves
    /// it, so that the arrow keys move through the entries without replacing every setting at each step. True when
    /// that changed the settings.
    bool OnCommand(const Command& command);

    /// The entry that the list shows but that is not applied yet, as after arrow keys and then Enter; null for none.
    /// The page applies it, as `OnCommand` would, before it is left.
    [[nodiscard]] bool hasPendingChoice() const;

    /// True when it was an entry of the list.
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw);

    /// Lists the favourites anew, since another page may have changed them.
    void OnSetActive();

    /// Notes that the settings no longer equal the favourite that they came from.
    void MarkModified();

    /// After the page's Restore defaults: the favourite that the settings came from shows as modified only while they
    /// differ from what choosing it would give.
    void FollowRestoredDefaults();

    /// False for the controls of the strip itself, whose use does not modify a favourite.
    static bool IsSettingControl(ControlId control);

private:
    bool isStripHidden() const;
    void FillFavoritesList();
    bool ApplyFavorite();
    /// The entry of the list's item, or null.
    const FavouriteEntry* EntryAt(int item) const;

    CmProc& page_;
    /// The item of the favourite that was last applied, or that the settings came from.
    int applied_ = CB_ERR;
    /// The settings as the page last saw them unmodified since their favourite gave them.
    std::optional<WorkingSettingsRecord> unmodified_;
};

}  // namespace velmo
