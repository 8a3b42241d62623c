/*
 * Turns the page numbers that a user types into ranges, and keeps the list of sheets inserted at
 * those pages with the tab paper noted for each paper source. A text is first read into ranges,
 * which are then added one at a time, each checked for a collision before it changes the list. The
 * list is a fixed array with a count: used places come first, and page 0 marks a free one. Count
 * and pages must agree, since adding goes by the count while sorting looks at the pages alone.
 */
#include "UI/dialogs/paper/InsertSheetList.h"

#include <algorithm>
#include <utility>

#include "device/DeviceRecord.h"
#include "device/media/PaperTypes.h"
#include "device/source/PaperSourceList.h"
#include "settings/commands/topics/PageTable.h"

namespace velmo {
namespace {

// Four digits end at 9999, so a page number fits the 16 bits that a range is stored in.
constexpr size_t kMostDigits = 4;

/// Reads a text character by character, as the user may type it: blanks anywhere, zeros before a number ignored.
class PageTextReader {
public:
    explicit PageTextReader(bool firstPageAllowed) : firstPageAllowed_(firstPageAllowed) {}

    std::optional<std::vector<PageRange>> Read(std::wstring_view text) {
        if (text.empty()) return std::nullopt;
        for (const wchar_t ch : text) {
            if (!Take(ch)) return std::nullopt;
            // A blank clears this mark too, yet "2, ,5" is still refused, because the second comma
            // finds no number started.
            afterComma_ = ch == L',';
        }
        // No comma follows the last item, so it is ended here. "0" and "5-" fail because no number
        // was started.
        if (afterComma_ || !number_.started || !EndItem()) return std::nullopt;
        // Pages count as often as they are named: "3, 2-4" makes 4, not 3.
        if (total_ > kMostInsertPages) return std::nullopt;
        // The ranges are moved out and nothing is reset, so a reader serves for one text.
        return std::move(ranges_);
    }

private:
    struct Number {
        uint32_t value = 0;
        size_t digits = 0;
        bool started = false;  // a digit other than a leading zero was read
        bool ended = false;    // a blank followed it
    };

    bool Take(wchar_t ch) {
        if (ch >= L'0' && ch <= L'9') return TakeDigit(static_cast<uint32_t>(ch - L'0'));
        if (ch == L' ') {
            // A blank closes a number only once it has begun: "0 5" reads as 5, while "1 2" is
            // refused.
            if (number_.started) number_.ended = true;
            return true;
        }
        if (ch == L',') return !afterComma_ && number_.started && EndItem();
        if (ch == L'-') {
            // A second hyphen, as in "2-4-6", is refused. The first number must be kept before
            // number_ is cleared for the second.
            if (second_ || !number_.started || !EndFirst()) return false;
            second_ = true;
            number_ = {};
            return true;
        }
        return false;
    }

    bool TakeDigit(uint32_t digit) {
        // Leading zeros do not count as digits, so "00012" is 12 but "12345" is refused, and page
        // 0 cannot be named.
        if (digit == 0 && !number_.started) return true;
        if (number_.ended || ++number_.digits > kMostDigits) return false;
        number_.started = true;
        number_.value = number_.value * 10 + digit;
        return true;
    }

    bool EndFirst() {
        first_ = number_.value;
        return first_ != 1 || firstPageAllowed_;
    }

    bool EndItem() {
        if (!second_) {
            if (!EndFirst()) return false;
            ranges_.push_back({static_cast<uint16_t>(first_), static_cast<uint16_t>(first_)});
            ++total_;
        } else {
            const uint32_t last = number_.value;
            // A backward range such as 7-5 is refused before the subtraction, which is unsigned
            // and would wrap.
            if (last < first_ || last - first_ + 1 > kMostInsertPages) return false;
            ranges_.push_back({static_cast<uint16_t>(first_), static_cast<uint16_t>(last)});
            total_ += last - first_ + 1;
        }
        number_ = {};
        second_ = false;
        return true;
    }

    bool firstPageAllowed_;
    Number number_;
    uint32_t first_ = 0;
    bool second_ = false;
    bool afterComma_ = false;
    size_t total_ = 0;
    std::vector<PageRange> ranges_;
};

// A sheet stores its source as a one-byte index, not as the PaperSource itself.
uint8_t IndexOf(PaperSource source) {
    return static_cast<uint8_t>(GetSourceIndexById(source));
}

}  // namespace

std::optional<std::vector<PageRange>> ParsePageText(std::wstring_view text, bool firstPageAllowed) {
    return PageTextReader(firstPageAllowed).Read(text);
}

InsertSheetList::InsertSheetList(PdlPaperSettings& paper, const DeviceRecord& device)
    : paper_(paper), device_(device), modes_(GetInsertModes(device)) {}

std::span<const InsertSheetEntry> InsertSheetList::entries() const {
    // A stored count above the limit is cut down, so that the span stays within the limit.
    return std::span(paper_.insertSheets).first(std::min<size_t>(paper_.insertSheetCount, kMaxInsertSheets));
}

// Stops at the first range that is refused; the ranges before it stay in the list.
std::optional<MessageId> InsertSheetList::Add(std::span<const PageRange> ranges, InsertKind kind, PaperSource source,
                                              PrintSide side) {
    for (const PageRange& range : ranges) {
        if (const auto refusal = AddRange(range, kind, source, side)) return refusal;
    }
    return std::nullopt;
}

std::optional<MessageId> InsertSheetList::AddRange(PageRange range, InsertKind kind, PaperSource source,
                                                   PrintSide side) {
    // The whole range is checked before its first page is placed, so a collision leaves the list
    // as it was.
    if (const auto collision = FindInsertCollision(device_, paper_, kind, side, range.first, range.last)) {
        return collision;
    }
    // The counter is wider than a page number, so the loop also ends for a range up to 65535.
    for (uint32_t page = range.first; page <= range.last; ++page) {
        // Page 1 is passed over without a refusal, and the rest of the range is still added.
        if (page == 1 && kind != InsertKind::Tab && !modes_.pageOne) continue;
        const size_t count = entries().size();
        if (count >= kMaxInsertSheets) return MessageId::TooManyInsertedSheets;

        // Without a side for each sheet a page has one sheet, and the latest wins.
        const bool onePerPage = kind == InsertKind::Tab ? !modes_.tabPerSource : !modes_.perPage;
        // A new sheet goes to the end. With pages 3, 5, 8 and a new 5, the old one is removed,
        // place becomes 2, and the list reads 3, 8, 5 with the count back at 3.
        size_t place = count;
        if (const auto existing = Find(static_cast<uint16_t>(page)); existing && onePerPage) {
            RemoveAt(*existing);
            place = count - 1;
        }
        paper_.insertSheets[place] = {
            .page = static_cast<uint16_t>(page), .sourceIndex = IndexOf(source), .printSide = side, .kind = kind};
        paper_.insertSheetCount = static_cast<uint16_t>(place + 1);
    }

    // Each range leaves the list settled, so that a later one that is refused finds the earlier ones as they stay.
    if (device_.has(FeatureId::TabPaperPerSource) &&
        (device_.enabled.has(FlagId::MultiInsertSheet) || !device_.has(FeatureId::ExternalController))) {
        // On such a device each sheet keeps the source and side it was added with.
        return std::nullopt;
    }
    // Otherwise the whole list takes the source and side of the latest range.
    StampAll(source, side);
    const bool merges =
        side == PrintSide::Front || (side != PrintSide::None && device_.has(FeatureId::ExternalController) &&
                                     !device_.enabled.has(FlagId::MultiInsertSheet));
    if (merges) {
        // Two sheets of one page printed the same are one sheet.
        for (size_t index = 1; index < entries().size();) {
            if (paper_.insertSheets[index].page == paper_.insertSheets[index - 1].page) {
                // The index stays, because the next sheet has moved into this place: 4, 4, 4, 7
                // becomes 4, 7 with two removals at index 1.
                RemoveAt(index);
            } else {
                ++index;
            }
        }
    }
    return std::nullopt;
}

void InsertSheetList::RemoveAt(size_t index) {
    const size_t count = entries().size();
    if (index >= count) return;
    std::shift_left(paper_.insertSheets.begin() + static_cast<ptrdiff_t>(index),
                    paper_.insertSheets.begin() + static_cast<ptrdiff_t>(count), 1);
    // The place left over at the end must be emptied, or CompactAndSort would count its page as a
    // sheet again. When the only sheet goes, its source, side and kind stay in the first place.
    if (count > 1)
        paper_.insertSheets[count - 1] = {};
    else
        paper_.insertSheets[0].page = 0;
    paper_.insertSheetCount = static_cast<uint16_t>(count - 1);
}

bool InsertSheetList::Remove(size_t index) {
    if (index >= entries().size()) return false;
    paper_.insertSheets[index] = {};
    paper_.insertSheetCount = static_cast<uint16_t>(CompactAndSort());
    return true;
}

// Moves the used places to the front, sorts them by page and returns how many there are. Pages 5,
// 0, 3 become 5, 3 and then 3, 5, giving 2. The stored count is neither read nor written, so the
// caller has to store the result.
size_t InsertSheetList::CompactAndSort() {
    auto& places = paper_.insertSheets;
    const auto used = [](const InsertSheetEntry& entry) { return entry.page != 0; };
    for (auto free = places.begin(); free != places.end(); ++free) {
        if (used(*free)) continue;
        const auto next = std::find_if(free + 1, places.end(), used);
        if (next == places.end()) break;
        *free = std::exchange(*next, InsertSheetEntry{});
    }
    // Each place takes the smallest page after it by exchange, so that sheets of one page come in the order that the
    // device has always been given them, which is not always the order they were added in.
    for (auto place = places.begin(); place != places.end() && used(*place); ++place) {
        // Two sheets A and B of page 5 followed by one of page 2 end as 2, B, A. A stable sort
        // would give 2, A, B.
        for (auto later = place + 1; later != places.end() && used(*later); ++later) {
            if (later->page < place->page) std::swap(*place, *later);
        }
    }
    return static_cast<size_t>(std::ranges::find_if_not(places, used) - places.begin());
}

std::optional<size_t> InsertSheetList::Find(uint16_t page) const {
    const auto used = entries();
    const auto found = std::ranges::find(used, page, &InsertSheetEntry::page);
    if (found == used.end()) return std::nullopt;
    return static_cast<size_t>(found - used.begin());
}

// Unprinted sheets are refused only at a page that already has a printed one. Printed sheets need
// pages that are neither in the list nor named twice, so "3, 2-4" is refused for them.
bool InsertSheetList::AcceptsPages(std::span<const PageRange> ranges, PrintSide side) const {
    std::vector<uint16_t> named;
    for (const PageRange& range : ranges) {
        for (uint32_t page = range.first; page <= range.last; ++page) {
            const auto number = static_cast<uint16_t>(page);
            if (side == PrintSide::None) {
                const bool printedThere = std::ranges::any_of(entries(), [&](const InsertSheetEntry& entry) {
                    return entry.page == number && entry.printSide != PrintSide::None;
                });
                if (printedThere) return false;
            } else if (std::ranges::find(named, number) != named.end() || Find(number)) {
                return false;
            }
            named.push_back(number);
        }
    }
    return true;
}

void InsertSheetList::StampAll(PaperSource source, PrintSide side) {
    for (InsertSheetEntry& entry : std::span(paper_.insertSheets).first(entries().size())) {
        entry.sourceIndex = IndexOf(source);
        entry.printSide = side;
    }
}

void InsertSheetList::Clear(InsertKind kind, PrintSide side) {
    paper_.insertSheets = {};
    paper_.insertSheetCount = 0;
    // The first place of the empty list still carries a source, side and kind, while its page
    // stays 0.
    paper_.insertSheets[0].sourceIndex = IndexOf(PaperSource::Drawer1);
    paper_.insertSheets[0].printSide =
        kind == InsertKind::Tab && side == PrintSide::Front ? PrintSide::Front : PrintSide::None;
    paper_.insertSheets[0].kind = InsertKind::Sheet;
}

MediaChoice InsertSheetList::chosenTabPaper() const {
    MediaChoice medium = TabMediumOf(paper_.tabMedia);
    // A built-in medium that is no tab paper is replaced by the plain tab medium; one that is not
    // built in is kept as it is.
    if (medium.isBuiltIn() && !IsTabMedia(medium)) medium.media = MediaId::Tab;
    return medium;
}

// Notes the chosen tab paper in every slot where the device shares it among all sources, otherwise
// in the first slot of this source. Without such a slot nothing changes.
void InsertSheetList::StoreTabPaperFor(PaperSource source) {
    const MediaChoice medium = chosenTabPaper();
    for (size_t slot = 0; slot < kSourceListLength; ++slot) {
        if (!modes_.tabInAllSources && paper_.tabSources[slot] != source) continue;
        paper_.tabSourceMedia[slot] = medium.media;
        paper_.tabSourceBrands[slot] = medium.brand;
        if (!modes_.tabInAllSources) return;
    }
}

// The reverse of StoreTabPaperFor: the paper noted for the source becomes the chosen one, which
// stays as it is when no slot has that source.
void InsertSheetList::LoadTabPaperFor(PaperSource source) {
    for (size_t slot = 0; slot < kSourceListLength; ++slot) {
        if (paper_.tabSources[slot] != source) continue;
        MediaChoice medium{paper_.tabSourceBrands[slot], paper_.tabSourceMedia[slot]};
        if (medium.isBuiltIn() && !IsTabMedia(medium)) medium.media = MediaId::Tab;
        paper_.tabMedia = StoredTabMedium(medium);
    }
}

// Gives the noted paper as stored, without putting tab paper in place of another medium; empty
// when no slot has the source.
std::optional<MediaChoice> InsertSheetList::tabPaperNotedFor(PaperSource source) const {
    for (size_t slot = 0; slot < kSourceListLength; ++slot) {
        if (paper_.tabSources[slot] == source)
            return MediaChoice{paper_.tabSourceBrands[slot], paper_.tabSourceMedia[slot]};
    }
    return std::nullopt;
}

void InsertSheetList::FollowKind(InsertKind kind, PaperSource source) {
    if (kind != InsertKind::Tab) {
        // The slots are reset before the load, so the chosen paper also falls back to built-in tab
        // paper if the source has a slot.
        paper_.tabSourceMedia.fill(MediaId::Tab);
        paper_.tabSourceBrands.fill(BrandId::BuiltIn);
        LoadTabPaperFor(source);
        return;
    }
    const MediaChoice medium = chosenTabPaper();
    for (size_t slot = 0; slot < kSourceListLength; ++slot) {
        // Unless all sources share the tab paper, only slots of Drawer3 take it and the others
        // keep theirs.
        if (!modes_.tabInAllSources && paper_.tabSources[slot] != PaperSource::Drawer3) continue;
        paper_.tabSourceMedia[slot] = medium.media;
        paper_.tabSourceBrands[slot] = medium.brand;
    }
}

}  // namespace velmo
