#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "device/media/DeviceMediaRow.h"

namespace velmo {

/// A built-in medium. Its rule keyword is in core/MediaKeywords.h.
struct PaperType {
    MediaId id;
    std::wstring_view fileWord;  // its name in device type files; empty when it has none
    uint16_t weight;             // g/m2, when no device says otherwise
    Material material;
    MediaKind kind = MediaKind::Ordinary;
    MediaColor color = MediaColor::White;
};

constexpr size_t kPaperTypeCount = 110;

/// Stored sets and slot arrays have room for this many rows.
constexpr size_t kPaperTypeCapacity = 128;

/// The built-in media. A medium's position here is its bit in a MediaSet and its index in `DeviceRecord::paperTypes`.
std::span<const PaperType, kPaperTypeCount> PaperTypeTable();

/// Empty for a medium that has no row.
std::optional<size_t> FindPaperTypeIndex(MediaId media);

}  // namespace velmo
