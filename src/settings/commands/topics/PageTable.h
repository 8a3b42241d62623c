#pragma once

// The pages at which sheets are inserted, and the tab paper of each source, as the commands change them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "core/record/PdlPrivateBlock.h"

namespace velmo {

/// Sorts numbers upwards and drops repeats. Zero stands for an unused entry, and those come last.
template <class Number, size_t Size>
void SortWithoutRepeats(std::array<Number, Size>& numbers) {
    const auto used = std::ranges::subrange(numbers.begin(), std::ranges::remove(numbers, Number{}).begin());
    std::ranges::sort(used);
    std::fill(std::ranges::unique(used).begin(), numbers.end(), Number{});
}

/// The highest page at which a sheet can be inserted.
inline constexpr uint32_t kLastInsertPage = 9999;

inline constexpr Flags<InsertFlag> kInsertKinds{InsertFlag::Sheets, InsertFlag::Chapters, InsertFlag::Tabs};

/// The kind of the entries of a table that nobody has filled.
inline constexpr InsertKind kUnsetInsertKind{3};

/// An entry for a sheet from `source`.
InsertSheetEntry MakeInsertEntry(uint32_t page, PaperSource source, InsertKind kind, PrintSide side = PrintSide::None);

PaperSource SourceOf(const InsertSheetEntry& entry);

/// Sorts by page. Sheets of the same page keep their order.
template <class Sheet>
void SortByPage(std::vector<Sheet>& sheets) {
    for (auto next = sheets.begin(); next != sheets.end(); ++next) {
        std::rotate(std::ranges::upper_bound(sheets.begin(), next, next->page, {}, &Sheet::page), next, next + 1);
    }
}

/// A view of the record's table of inserted sheets.
class PageTable {
public:
    explicit PageTable(PdlPaperSettings& paper) : paper_(paper) {}

    /// All entries, the unused ones too: these have page 0, and the first says what a new sheet would be.
    std::span<const InsertSheetEntry, kMaxInsertSheets> entries() const { return paper_.insertSheets; }

    /// Replaces the table by as many of `sheets` as fit, and fills the rest with `blank`.
    void Replace(std::span<const InsertSheetEntry> sheets, InsertSheetEntry blank) const;

    /// Gives the entries these pages, whose zeros must come last, and leaves their sources and kinds as they are.
    void SetPages(std::span<const uint32_t, kMaxInsertSheets> pages) const;

    /// Has the job insert plain sheets unless it names a kind already. Validation empties a table without one.
    void EnsureKind() const {
        if (!paper_.inserts.has(kInsertKinds)) paper_.inserts.Set(InsertFlag::Sheets);
    }

    /// Empties the table, and leaves it as a new record has it.
    void Reset(PaperSource source = PaperSource::Drawer1) const;

    /// The tab paper that a source holds; empty when nothing was said about it.
    std::optional<MediaChoice> FindTabPaper(PaperSource source) const;

    /// Does nothing for a new source once there are twenty.
    void SetTabPaper(PaperSource source, MediaChoice medium) const;

    void ClearTabPapers() const;

private:
    PdlPaperSettings& paper_;
};

/// The medium that `PdlPaperSettings::tabMedia` stands for, which names the built-in tab papers by their kind.
MediaChoice TabMediumOf(MediaChoice stored);

/// The other way round.
MediaChoice StoredTabMedium(MediaChoice medium);

}  // namespace velmo
