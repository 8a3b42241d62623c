#pragma once

#include <optional>
#include <string>
#include <vector>

#include "UI/framework/CmProc.h"
#include "settings/favourites/FavouriteEntry.h"

namespace velmo {

/// The list of one kind of favourites in a dialog, with the comment of the selected one below it, and its Delete,
/// Import and Export buttons. It works on a copy, which reaches the store only through `Save`.
class FavouriteListEditor {
public:
    FavouriteListEditor(const CmProc& dialog, ProfileKind kind);

    /// Reads the favourites from the store, and lists them.
    void Load();

    /// Answers the list's and the three buttons' commands. True when the list changed.
    bool OnCommand(const Command& command);
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) const;

    /// Null when nothing is selected.
    const FavouriteEntry* selected() const;
    /// True when there is no favourite to list.
    [[nodiscard]] bool empty() const { return rows_.empty(); }
    /// True when the list holds as many favourites as the store keeps of one kind, counting those not yet saved.
    [[nodiscard]] bool full() const;

    /// Gives the selected favourite a new name, or refuses it in the field `nameField`. True when it was renamed.
    bool RenameSelected(ControlId nameField);

    /// Adds the favourite, or puts it in place of the one of the same name or named `replacing`, and selects it.
    void Put(FavouriteEntry entry, std::wstring_view replacing = {});

    /// Whether another favourite than the one named `except` has this name.
    bool isNameTaken(std::wstring_view name, std::wstring_view except) const;

    /// Deletes first, so that a favourite can take the name that another gave up. On failure the user is told, and
    /// the list shows what is now stored.
    bool Save();

    /// The settings that came from a renamed favourite go on naming it.
    void FollowRenames(WorkingSettingsRecord& settings) const;

    /// The favourites as the user leaves them.
    std::vector<FavouriteEntry> current() const;

private:
    /// A favourite as the user leaves it, and the name under which it is stored; empty when it is to be stored anew.
    struct Row {
        FavouriteEntry entry;
        std::wstring storedName;
    };

    void Fill(std::wstring_view select);
    void ShowSelection() const;
    std::optional<size_t> selectedRow() const;
    bool isNameTaken(std::wstring_view name, const Row* except) const;

    bool DeleteSelected();
    bool Import();
    void ExportSelected() const;

    const CmProc& dialog_;
    const ProfileKind kind_;
    std::vector<FavouriteEntry> stored_;
    std::vector<Row> rows_;
};

}  // namespace velmo
