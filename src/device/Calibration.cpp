/*
 * Picks entries out of a device's calibration list and rearranges their items into slots with a
 * fixed toner order. The kind and index of an entry decide which of the two slots it fills, if
 * any, while its data block has a place of its own for each index.
 */
#include "device/Calibration.h"

#include <algorithm>
#include <ranges>

namespace velmo {
namespace {

constexpr uint32_t kDeviceStateType = 3;
constexpr uint32_t kMainSubtype = 1;

constexpr CalibrationItemCode kSlotOrder[] = {CalibrationItemCode::Cyan, CalibrationItemCode::Magenta,
                                              CalibrationItemCode::Yellow, CalibrationItemCode::Black};

/// The data of the last item of that code; empty when there is none.
ByteView FindItemData(const CalibrationItems& list, CalibrationItemCode code) {
    // `take` stops at the end of the array, so a claimed count of 9 still looks at four items.
    // Going backwards lets the last of several items with the same code win.
    for (const CalibrationItem& item : list.items | std::views::take(list.count) | std::views::reverse) {
        if (item.code == code) return item.data;
    }
    return {};
}

CalibrationSlot* ChooseSlot(CalibrationSlots& slots, CalibrationIndex index, CalibrationKind kind) {
    const bool hasCompanion = kind == CalibrationKind::WithSubtype3 || kind == CalibrationKind::WithSubtype4;
    // A kind without a companion sends every index to the first slot. With WithSubtype4, Main goes
    // to the first slot, Subtype4 to the second, and Subtype3 gets null.
    if (!hasCompanion || index == CalibrationIndex::Main) return &slots.slot.front();
    const auto companion =
        kind == CalibrationKind::WithSubtype3 ? CalibrationIndex::Subtype3 : CalibrationIndex::Subtype4;
    return index == companion ? &slots.slot.back() : nullptr;
}

/// The data blocks go in the order main, subtype 3, subtype 4.
size_t DataBlockPlace(CalibrationIndex index) {
    // The enum's values do not follow this order (Main is 2), so they cannot serve as array
    // positions.
    switch (index) {
    case CalibrationIndex::Main: return 0;
    case CalibrationIndex::Subtype3: return 1;
    case CalibrationIndex::Subtype4: return 2;
    }
    return 0;
}

}  // namespace

Bytes& CalibrationSlots::dataBlock(CalibrationIndex index) {
    return dataBlocks.at(DataBlockPlace(index));
}

const CalibrationEntry* FindCalibrationEntry(std::span<const CalibrationEntry> entries, uint32_t type,
                                             uint32_t subtype) {
    const auto found = std::ranges::find_if(
        entries, [=](const CalibrationEntry& entry) { return entry.type == type && entry.subtype == subtype; });
    return found == entries.end() ? nullptr : &*found;
}

void FillCalibrationSlot(CalibrationSlots& slots, const CalibrationEntry& entry, CalibrationIndex index,
                         CalibrationKind kind) {
    CalibrationSlot* slot = ChooseSlot(slots, index, kind);
    if (!slot) return;
    *slot = {.time = entry.time};
    // The slot was just reset to the entry's time and zeros, so a toner without an item does not
    // keep values from an earlier entry.
    for (size_t i = 0; i < std::size(kSlotOrder); ++i) {
        CopyBytes(slot->firstValues[i], FindItemData(entry.first, kSlotOrder[i]));
        CopyBytes(WritableBytesOf(slot->secondValues[i]), FindItemData(entry.second, kSlotOrder[i]));
    }
}

bool StoreCalibrationEntry(const CalibrationSlots& /*slots*/, CalibrationHandover /*what*/,
                           CalibrationIndex /*index*/) {
    return true;
}

bool IsSameCalibrationTime(const SYSTEMTIME& a, const SYSTEMTIME& b) {
    // SYSTEMTIME is eight 16-bit fields without padding, so comparing bytes compares every field,
    // the day of the week included.
    return std::ranges::equal(BytesOf(a), BytesOf(b));
}

bool IsCalibrationEntryChanged(std::span<const CalibrationEntry> entries) {
    const CalibrationEntry* state = FindCalibrationEntry(entries, kDeviceStateType, kMainSubtype);
    // An all-zero time stands for no calibration; a list without the state entry also counts as
    // unchanged.
    return state && !IsSameCalibrationTime(state->time, SYSTEMTIME{});
}

}  // namespace velmo
