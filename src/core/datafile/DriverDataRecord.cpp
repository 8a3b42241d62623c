/*
 * Searches the lists of a driver data record in order, reporting a missing entry as null, empty or
 * false, and adjusts its rule source and locale defaults in place.
 */
#include "core/datafile/DriverDataRecord.h"

#include <algorithm>
#include <utility>

namespace velmo {

const PaperEntry* DriverDataRecord::findPaper(PaperCode code) const {
    const auto paper = std::ranges::find(papers, code, &PaperEntry::code);
    // Points into `papers`, so it dangles once that vector reallocates.
    return paper == papers.end() ? nullptr : &*paper;
}

std::optional<ValuePair> GetMaxSizeRangeValue(const DriverDataRecord& record) {
    const auto& ranges = record.customSizes.entries;
    if (ranges.empty()) return std::nullopt;
    // Only widths are compared: maxima of 2000 x 3000 and 1500 x 9000 give 2000 x 3000.
    return std::ranges::max_element(ranges, {}, [](const SizeRange& range) { return range.maxSize.width; })->maxSize;
}

std::optional<ValuePair> GetMinSizeRangeValue(const DriverDataRecord& record) {
    const auto& ranges = record.customSizes.entries;
    if (ranges.empty()) return std::nullopt;
    return std::ranges::min_element(ranges, {}, [](const SizeRange& range) { return range.minSize.width; })->minSize;
}

bool IsResolutionListed(const DriverDataRecord& record, uint16_t dpi) {
    const auto& entries = record.resolutions.entries;
    return std::ranges::find(entries, dpi, &ResolutionEntry::dpi) != entries.end();
}

void NormalizeRuleSource(DriverDataRecord& record) {
    RuleSource& source = record.ruleSource;
    // Text that is present but empty also blocks the move.
    if (!source.text && source.mode == RuleSourceMode::Text && !source.fileName.empty()) {
        // Emptying the name makes a second call do nothing.
        source.text = std::exchange(source.fileName, {});
    }
}

void StampUserLocale(DriverDataRecord& record, uint32_t language, PaperCode defaultPaper) {
    record.hasLocaleDefaults = true;
    record.language = language;
    record.defaultPaper = defaultPaper;

    const PaperEntry* standard = record.findPaper(defaultPaper);
    const auto custom = std::ranges::find(record.papers, PaperCode::Custom, &PaperEntry::code);
    // Only the geometry is copied; the custom entry keeps its code, name and traits.
    if (standard && custom != record.papers.end()) custom->geometry = standard->geometry;
}

}  // namespace velmo
