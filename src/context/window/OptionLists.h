#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "base/ResourceIds.h"
#include "base/Windows.h"
#include "context/window/Bitmaps.h"

// Combo boxes and list boxes that keep an unusable option listed, but grey, and never leave the selection on it.

namespace velmo {

class DriverContext;

/// One option of a list that a page fills from a table of its own.
struct ListOptionRow {
    int64_t value = 0;
    StringId label = StringId::None;
    bool shown = true;
    bool usable = true;
    /// Loaded from `label` when the row is first listed, unless it is given.
    std::wstring text;
};

/// Replaces the entries of `combo` by the shown rows and selects the one of value `current`, if any. Each entry's item
/// data points to its row, so the rows must stay where they are while they are listed.
void FillComboFromOptionTable(DriverContext& context, HWND combo, int64_t current, std::span<ListOptionRow> rows);

/// Moves the selection of a list box of `ListOptionRow`s off its unusable row: onward in the direction in which it
/// came from `previousValue`, else back. False when no row is usable; a list without a selection then gets the first.
bool SkipDisabledListSelection(HWND list, int64_t previousValue);

/// Tells whether the entry at an index of a combo box may be chosen.
using EntryTest = std::function<bool(int entry)>;

/// The usable entry next to `selected`, looked for first in the direction of the move from `previous`.
std::optional<int> FindUsableNeighbour(int count, int previous, int selected, const EntryTest& isUsable);

/// Likewise moves the selection of the combo box of a setting, whose present value is listed at `currentEntry`. Does
/// nothing when the selected entry is usable. True when none is, and the selection was put back on `currentEntry`.
bool SkipDisabledComboSelection(HWND combo, int currentEntry, const EntryTest& isUsable);

/// A picture, and the one that stands in for it while its option cannot be chosen. That one may be left out.
template <typename Picture>
struct OptionPicture {
    Picture normal{};
    Picture disabled{};
};

/// What an entry of a setting's combo box looks like, apart from its text.
struct SettingComboEntry {
    bool usable = true;
    std::variant<std::monostate, OptionPicture<IconId>, OptionPicture<MaskedBitmap>> picture;
    /// Leaves 41 pixels for the picture instead of 24.
    bool widePicture = false;
    /// Shown in place of the entry's own text when not empty.
    std::wstring_view text;
};

/// Answers WM_DRAWITEM for an entry of a setting's combo box or list box. False when there was nothing to draw.
bool DrawSettingComboItem(DriverContext& context, const DRAWITEMSTRUCT& item, const SettingComboEntry& entry);

}  // namespace velmo
