/*
 * Sorts and searches media rows, answers questions about a medium from its id or its row, and
 * saves and restores which unshown paper types are enabled. FindMediaRow relies on the order that
 * SortMediaRows makes with MediaRowOrder::ByIds, while FindMediaRowLinear takes rows in any order.
 */
#include "device/media/MediaRows.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "base/Text.h"
#include "device/media/PaperTypes.h"

namespace velmo {
namespace {

// Brand comes before medium, and both compare as signed, so ids from 0x8000 up sort before 0.
// Sorting and binary search must share this key, or existing rows would not be found.
std::pair<int16_t, int16_t> SortKey(MediaChoice medium) {
    return {static_cast<int16_t>(medium.brand), static_cast<int16_t>(medium.media)};
}

std::pair<int16_t, int16_t> RowSortKey(const DeviceMediaRow& row) {
    return SortKey(row.key);
}

/// Sorts pointers, which also settles ties, and moves each of the large rows only once.
template <class Key>
void SortStably(std::span<DeviceMediaRow> rows, Key key) {
    // The pointers must refer to a copy, because the sorted rows are written back over the
    // originals.
    const std::vector<DeviceMediaRow> unsorted(rows.begin(), rows.end());
    std::vector<const DeviceMediaRow*> order;
    order.reserve(unsorted.size());
    for (const DeviceMediaRow& row : unsorted) order.push_back(&row);
    // Rows with equal keys are ordered by their address in the copy, which is their former order.
    std::ranges::sort(order, {}, [&](const DeviceMediaRow* row) { return std::pair(key(*row), row); });
    std::ranges::transform(order, rows.begin(), [](const DeviceMediaRow* row) { return *row; });
}

bool IsSpecialStock(const DeviceMediaRow& row) {
    return row.material == Material::Transparency || row.material == Material::Labels ||
           row.material == Material::Postcard || row.material == Material::Film || row.kind == MediaKind::Tab ||
           row.kind == MediaKind::Envelope || row.kind == MediaKind::MedicineEnvelope;
}

}  // namespace

void SortMediaRows(std::span<DeviceMediaRow> rows, MediaRowOrder order) {
    if (order == MediaRowOrder::ByIds) {
        SortStably(rows, RowSortKey);
    } else {
        // Rows sorted by name no longer meet the precondition of FindMediaRow.
        SortStably(rows, [](const DeviceMediaRow& row) { return FieldText(row.name); });
    }
}

const DeviceMediaRow* FindMediaRow(MediaRows sortedRows, MediaChoice medium) {
    const auto row = std::ranges::lower_bound(sortedRows, SortKey(medium), {}, RowSortKey);
    // The search stops at the first key that is not smaller, which may belong to another medium,
    // so the key is compared again. The end has to be ruled out before the row is read.
    return row != sortedRows.end() && row->key == medium ? &*row : nullptr;
}

// Among duplicates the first row wins.
const DeviceMediaRow* FindMediaRowLinear(MediaRows rows, MediaChoice medium) {
    const auto row = std::ranges::find(rows, medium, &DeviceMediaRow::key);
    return row != rows.end() ? &*row : nullptr;
}

bool IsMediaRecordUsable(const DeviceRecord& device, const DeviceMediaRow& row) {
    // A built-in medium is judged by the device's Interleaf ability, a library medium by its own
    // material and kind.
    if (row.key.isBuiltIn()) return IsPaperTypeAbilityAllowed(device, row.key.media, MediaAbility::Interleaf);
    return !IsSpecialStock(row);
}

bool IsTabMediumWithRows(const DeviceRecord& device, MediaChoice medium, MediaRows rows) {
    // Without the library feature the id alone decides, whatever the brand, and the rows are not
    // consulted.
    if (medium.isBuiltIn() || !device.has(FeatureId::MfpMediaLibrary)) return IsTabPaperMedia(medium.media);
    const DeviceMediaRow* row = FindMediaRowLinear(rows, medium);
    return row && row->kind == MediaKind::Tab;
}

bool IsTransparencyMediumWithRows(MediaChoice medium, MediaRows rows) {
    if (medium.isBuiltIn()) return medium.media == MediaId::Transparency;
    // A library medium without a row counts as no transparency.
    const DeviceMediaRow* row = FindMediaRowLinear(rows, medium);
    return row && row->material == Material::Transparency;
}

MediaSet GetMediaEnabledArray(const DeviceRecord& device) {
    MediaSet saved{};
    for (size_t row = 0; row < kPaperTypeCapacity; ++row) {
        // Shown types are saved as off, whatever their real state.
        saved.AssignRow(row, !device.paperTypes[row].shown && device.enabledMedia.hasRow(row));
    }
    return saved;
}

void SetMediaEnabledFromArray(DeviceRecord& device, const MediaSet& saved) {
    for (size_t row = 0; row < kPaperTypeCapacity; ++row) {
        // Shown types keep their current state. The shown flags should be the same as when the set
        // was saved: a type hidden since then would be switched off, as it was saved as off.
        if (!device.paperTypes[row].shown) device.enabledMedia.AssignRow(row, saved.hasRow(row));
    }
}

}  // namespace velmo
