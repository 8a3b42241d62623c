#pragma once

// The pages at which sheets are inserted, as the dialog of inserted sheets edits them in the record, and the text in
// which the user names them.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "context/messages/MessageId.h"
#include "core/record/PdlPrivateBlock.h"
#include "settings/items/source/InsertSheetRules.h"

namespace velmo {

struct DeviceRecord;

/// Pages `first` to `last`.
struct PageRange {
    uint16_t first;
    uint16_t last;

    friend bool operator==(const PageRange&, const PageRange&) = default;
};

/// Most pages that one text, and the list, can hold.
inline constexpr size_t kMostInsertPages = kMaxInsertSheets;

/// The ranges of a text such as "2, 5-7": numbers of up to four digits, separated by commas, a minus joining two.
/// Empty when the text is no such list, names more than 100 pages, or names page 1 while `firstPageAllowed` is false.
std::optional<std::vector<PageRange>> ParsePageText(std::wstring_view text, bool firstPageAllowed);

/// The sheets to insert, and the tab paper of each source.
class InsertSheetList {
public:
    InsertSheetList(PdlPaperSettings& paper, const DeviceRecord& device);

    /// The used entries, in order.
    std::span<const InsertSheetEntry> entries() const;

    /// Adds a sheet of `kind` for each page. On a collision with the front cover, or with a full list, nothing more is
    /// added and the message says why; the pages before stay.
    std::optional<MessageId> Add(std::span<const PageRange> ranges, InsertKind kind, PaperSource source,
                                 PrintSide side);

    /// Takes out the entry; false when there is none at `index`.
    bool Remove(size_t index);

    /// Moves the used entries to the front, sorted by page, and counts them.
    size_t CompactAndSort();

    /// The first used entry for `page`.
    std::optional<size_t> Find(uint16_t page) const;

    /// For a device that keeps a source and side for each sheet: whether the pages can be added on `side`. A sheet
    /// without print can join one of the same page only if that is unprinted too; a printed one joins none.
    bool AcceptsPages(std::span<const PageRange> ranges, PrintSide side) const;

    /// Gives every used entry the source and side.
    void StampAll(PaperSource source, PrintSide side);

    /// Empties the list for sheets of another kind. Entry 0 keeps the first source and, for tab sheets printed on the
    /// front, that side.
    void Clear(InsertKind kind, PrintSide side);

    // --- Tab paper, for a device that keeps it for each source

    /// The tab paper that the record names for all tab sheets.
    MediaChoice chosenTabPaper() const;

    /// Notes the chosen tab paper for `source`, or for every source when they all hold the same.
    void StoreTabPaperFor(PaperSource source);

    /// Makes the tab paper noted for `source` the chosen one.
    void LoadTabPaperFor(PaperSource source);

    /// The tab paper noted for `source`; empty when the table has no row for it.
    std::optional<MediaChoice> tabPaperNotedFor(PaperSource source) const;

    /// After the kind changed: tab sheets take the chosen tab paper into the sources, other kinds clear it.
    void FollowKind(InsertKind kind, PaperSource source);

private:
    std::optional<MessageId> AddRange(PageRange range, InsertKind kind, PaperSource source, PrintSide side);
    void RemoveAt(size_t index);

    PdlPaperSettings& paper_;
    const DeviceRecord& device_;
    InsertModes modes_;
};

}  // namespace velmo
