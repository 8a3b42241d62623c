#include "device/media/MediaSet.h"

#include <algorithm>

namespace velmo {

MediaSet MediaSet::All() {
    MediaSet set;
    std::ranges::fill(set.bytes, 0xFF);
    return set;
}

bool MediaSet::has(MediaId media) const {
    const auto row = FindPaperTypeIndex(media);
    return row && hasRow(*row);
}

std::optional<size_t> MediaSet::nextRow(size_t start) const {
    for (size_t row = start; row < kPaperTypeCapacity; ++row) {
        if (hasRow(row)) return row;
    }
    return std::nullopt;
}

void MediaSet::AssignRow(size_t row, bool on) {
    if (row >= kPaperTypeCapacity) return;
    const unsigned bit = 1u << row % 8;
    bytes[row / 8] = static_cast<uint8_t>(on ? bytes[row / 8] | bit : bytes[row / 8] & ~bit);
}

void MediaSet::Assign(MediaId media, bool on) {
    if (const auto row = FindPaperTypeIndex(media)) AssignRow(*row, on);
}

void MediaSet::Add(std::span<const MediaId> media) {
    for (const MediaId id : media) Assign(id, true);
}

}  // namespace velmo
