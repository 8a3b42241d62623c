#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "settings/favourites/FavouriteEntry.h"

namespace velmo {

class DriverContext;

/// The favourites that a user can choose for one printer, in this order: the customized defaults, the standard
/// favourite, those of the customization, the printer's, and the user's own by name. They are read when first asked
/// for.
///
/// The user's own are kept in the user's registry and the printer's in its data. A pseudo handle has no user's own; its
/// printer's favourites are the list that the customization program takes away.
class Profile {
public:
    /// Of the user's own, and of the printer's.
    static constexpr size_t kMaxPerKind = 50;

    explicit Profile(DriverContext& context) : context_(context) {}

    /// Never empty. Valid until a favourite is saved or deleted.
    std::span<const FavouriteEntry> entries();

    /// Copies of the entries of one kind.
    std::vector<FavouriteEntry> List(ProfileKind kind);

    /// The first of exactly that name, or null.
    const FavouriteEntry* Find(std::wstring_view name);

    /// The built-in favourite "ID_STANDARD", whose settings are the driver's defaults.
    FavouriteEntry GetStandardFavourite() const;

    /// The kind that a favourite gets when it is added from Printing Preferences.
    ProfileKind ownKind() const;

    bool isFull(ProfileKind kind);

    /// Adds one of the user's or the printer's favourites, or replaces the one of the same name and kind.
    bool Save(const FavouriteEntry& entry);

    /// False when there is none of that name and kind, or it cannot be removed.
    bool Delete(std::wstring_view name, ProfileKind kind);

    /// The favourite that holds for users who may not choose; null when it is no longer listed.
    const FavouriteEntry* FindEnforced();

    /// Makes `entry` that favourite, and stores its settings where every entry of the driver finds them.
    bool Enforce(const FavouriteEntry& entry);

    /// While a customization of the present format is set up, adds `settings` to its list as the defaults. That
    /// happens once for each customization.
    void AddDefaultToCustomization(const WorkingSettingsRecord& settings);

    /// The favourite whose sheet is open, whose name, icon and comment the sheet's first page edits. Null while none
    /// is.
    FavouriteEntry* edited() { return edited_ ? &*edited_ : nullptr; }
    void SetEdited(std::optional<FavouriteEntry> entry) { edited_ = std::move(entry); }

private:
    DriverContext& context_;
    std::vector<FavouriteEntry> entries_;
    std::optional<FavouriteEntry> edited_;
};

/// The context's store, which is made now for an entry that does not start with one.
Profile& GetFavourites(DriverContext& context);

}  // namespace velmo
