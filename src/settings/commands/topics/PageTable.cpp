/*
 * Edits the inserted sheets and the tab papers in the job's own paper settings, so a change takes
 * effect at once and even const methods write to the record. Used sheet entries stand in front,
 * with their count stored beside them. Tab papers lie in three arrays that share a slot number and
 * fill from the front. Two conversions translate between a stored tab number and the medium
 * itself.
 */
#include "settings/commands/topics/PageTable.h"

#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"

namespace velmo {

InsertSheetEntry MakeInsertEntry(uint32_t page, PaperSource source, InsertKind kind, PrintSide side) {
    return {static_cast<uint16_t>(page), static_cast<uint8_t>(GetSourceIndexById(source)), side, kind};
}

PaperSource SourceOf(const InsertSheetEntry& entry) {
    return GetSourceIdByIndex(entry.sourceIndex);
}

void PageTable::Replace(std::span<const InsertSheetEntry> sheets, InsertSheetEntry blank) const {
    const size_t count = std::min(sheets.size(), kMaxInsertSheets);
    // Page 0 marks an entry as unused, whatever page the caller's blank carries.
    blank.page = 0;
    std::fill(std::ranges::copy(sheets.first(count), paper_.insertSheets.begin()).out, paper_.insertSheets.end(),
              blank);
    paper_.insertSheetCount = static_cast<uint16_t>(count);
}

void PageTable::SetPages(std::span<const uint32_t, kMaxInsertSheets> pages) const {
    for (size_t index = 0; index < pages.size(); ++index) {
        paper_.insertSheets[index].page = static_cast<uint16_t>(pages[index]);
    }
    // The first zero ends the used entries: pages 3, 7, 0 give a count of 2, and a table without a
    // zero counts in full.
    paper_.insertSheetCount = static_cast<uint16_t>(std::ranges::find(pages, 0U) - pages.begin());
}

void PageTable::Reset(PaperSource source) const {
    Replace({}, MakeInsertEntry(0, source, kUnsetInsertKind));
}

std::optional<MediaChoice> PageTable::FindTabPaper(PaperSource source) const {
    for (size_t slot = 0; slot < kSourceListLength; ++slot) {
        if (paper_.tabSources[slot] == source) {
            return MediaChoice{paper_.tabSourceBrands[slot], paper_.tabSourceMedia[slot]};
        }
    }
    return std::nullopt;
}

void PageTable::SetTabPaper(PaperSource source, MediaChoice medium) const {
    // The first slot of the source or the first free one, whichever comes first.
    const auto* found = std::ranges::find_if(
        paper_.tabSources, [source](PaperSource held) { return held == source || held == PaperSource::None; });
    if (found == paper_.tabSources.end()) return;

    const auto slot = static_cast<size_t>(found - paper_.tabSources.begin());
    paper_.tabSources[slot] = source;
    paper_.tabSourceMedia[slot] = medium.media;
    paper_.tabSourceBrands[slot] = medium.brand;
}

void PageTable::ClearTabPapers() const {
    paper_.tabSources = {};
    paper_.tabSourceMedia = {};
    paper_.tabSourceBrands = {};
}

MediaChoice TabMediumOf(MediaChoice stored) {
    // Stored numbers start at 1, so 1 is row 0 of kTabMedia. A stored 0 wraps to the largest
    // size_t and fails the bounds test, which hands it back unchanged.
    const size_t index = std::to_underlying(stored.media) - size_t{1};
    return stored.isBuiltIn() && index < std::size(kTabMedia) ? MediaChoice{stored.brand, kTabMedia[index]} : stored;
}

MediaChoice StoredTabMedium(MediaChoice medium) {
    const auto* found = std::ranges::find(kTabMedia, medium.media);
    if (!medium.isBuiltIn() || found == std::end(kTabMedia)) return medium;
    // The added 1 undoes the subtraction in TabMediumOf: the medium of row 2 is stored as 3.
    return {medium.brand, static_cast<MediaId>(found - std::begin(kTabMedia) + 1)};
}

}  // namespace velmo
