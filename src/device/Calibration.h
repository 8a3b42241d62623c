#pragma once

// Which of a device's calibration entries the PCL6 layer uses, and how one becomes the values that printing needs.

#include <array>
#include <cstdint>
#include <span>

#include "base/Bytes.h"
#include "base/Windows.h"
#include "core/ProductClass.h"

namespace velmo {

/// The toner that an item's values are for. A device may send other codes.
enum class CalibrationItemCode : uint32_t { Black = 1, Cyan = 7, Magenta = 8, Yellow = 9 };

/// One piece of an entry. The data belongs to whoever holds the device's answer.
struct CalibrationItem {
    CalibrationItemCode code{};
    ByteView data;
};

/// Up to four items; `count` is as the device gave it, and may claim more.
struct CalibrationItems {
    uint32_t count = 0;
    std::array<CalibrationItem, 4> items;
};

/// One entry of the device's calibration list.
struct CalibrationEntry {
    uint32_t type = 0;
    SYSTEMTIME time{};
    uint32_t subtype = 0;
    CalibrationItems first;
    CalibrationItems second;
    uint32_t objectId = 0;  // of the device
    /// The resolution triple (8, horizontal, vertical dpi), the density characteristic, the target medium, and the
    /// input, output and halftone output data depths.
    std::array<uint32_t, 8> parameters{};
};

/// An entry's values in the order cyan, magenta, yellow, black.
struct CalibrationSlot {
    SYSTEMTIME time;
    std::array<std::array<std::byte, 20>, 4> firstValues;
    std::array<std::byte, 4> secondValues;
};

/// Decides which entry goes with the main one: that of subtype 3 or that of subtype 4.
enum class CalibrationKind : uint32_t { WithSubtype3 = 3, WithSubtype4 = 5 };

/// Which of a kind's entries is at hand.
enum class CalibrationIndex : uint16_t { Subtype3 = 1, Main = 2, Subtype4 = 3 };

/// The two slots that printing takes from the device's calibration entries, and the device's tables handed over with
/// them: one data block for the main entry, one for the companion of subtype 3 and one for that of subtype 4.
struct CalibrationSlots {
    std::array<CalibrationSlot, 2> slot{};
    std::array<Bytes, 3> dataBlocks;

    /// The data block of the entry at that index; empty until a table was handed over for it.
    [[nodiscard]] Bytes& dataBlock(CalibrationIndex index);
};

/// What the device-information code hands to the PCL6 layer's hooks after filling a slot: the slot as the entries
/// alone give it, the slot of an entry that comes with its table, and the table's data block.
enum class CalibrationHandover : uint32_t { Slot = 1, SlotWithTable = 2, DataBlock = 4 };

constexpr CalibrationKind GetClassCalibrationKind(ProductClass /*productClass*/) {
    return CalibrationKind::WithSubtype4;
}

/// The first entry of that type and subtype, or null.
const CalibrationEntry* FindCalibrationEntry(std::span<const CalibrationEntry> entries, uint32_t type,
                                             uint32_t subtype);

/// Puts the main entry into the first slot and its companion into the second. An entry that `kind` does not use
/// changes nothing.
void FillCalibrationSlot(CalibrationSlots& slots, const CalibrationEntry& entry, CalibrationIndex index,
                         CalibrationKind kind);

/// The PCL6 layer's hook after each part of the slots is filled. This layer keeps nothing of it and accepts: true.
bool StoreCalibrationEntry(const CalibrationSlots& slots, CalibrationHandover what, CalibrationIndex index);

bool IsSameCalibrationTime(const SYSTEMTIME& a, const SYSTEMTIME& b);

/// True when the device has calibrated itself since the state that this layer stores, which is none.
bool IsCalibrationEntryChanged(std::span<const CalibrationEntry> entries);

}  // namespace velmo
