#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "device/media/PaperTypeTable.h"

namespace velmo {

/// A stored set of built-in media, one bit for each row of the paper type table. Rows beyond its capacity and media
/// without a row are never members.
struct MediaSet {
    uint8_t bytes[kPaperTypeCapacity / 8];

    /// The set with every bit on, those of the rows yet to come included.
    static MediaSet All();

    bool hasRow(size_t row) const { return row < kPaperTypeCapacity && (bytes[row / 8] >> row % 8 & 1) != 0; }
    bool has(MediaId media) const;
    bool empty() const { return !nextRow(0); }

    /// The first member from row `start` on.
    std::optional<size_t> nextRow(size_t start) const;

    void AssignRow(size_t row, bool on);
    void Assign(MediaId media, bool on);
    void Add(std::span<const MediaId> media);

    friend bool operator==(const MediaSet&, const MediaSet&) = default;
};

/// A set speaks only of built-in media; those of the device's own library always count as members.
inline bool IsMediaInSet(const MediaSet& set, MediaChoice medium) {
    return !medium.isBuiltIn() || set.has(medium.media);
}

}  // namespace velmo
