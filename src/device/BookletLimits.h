#pragma once

// How many sheets the saddle finisher takes in one set.

#include "device/DeviceRecord.h"

namespace velmo {

constexpr SheetsPerSetLimit GetBookletUnit(const DeviceRecord& device) {
    return device.finishing.has(Finishing::SaddleStitch) ? device.details.maxSheetsPerSet : SheetsPerSetLimit::None;
}

/// For a booklet that is stitched, or not finished at all.
constexpr uint8_t GetMaxSheetsPerSet(const DeviceRecord& device) {
    switch (GetBookletUnit(device)) {
    case SheetsPerSetLimit::Max16: return 16;
    case SheetsPerSetLimit::Max20:
    case SheetsPerSetLimit::Max20Or3: return 20;
    case SheetsPerSetLimit::Max25: return 25;
    default: return 15;
    }
}

/// For a booklet that is only folded, by the kind of booklet unit.
constexpr uint8_t MaxFoldedSheetsPerSet(SheetsPerSetLimit unit) {
    switch (unit) {
    case SheetsPerSetLimit::Max20:
    case SheetsPerSetLimit::Max25: return 5;
    case SheetsPerSetLimit::Max20Or3: return 3;
    default: return 1;
    }
}

/// For a booklet that is only folded.
constexpr uint8_t GetMaxFoldedSheetsPerSet(const DeviceRecord& device) {
    return MaxFoldedSheetsPerSet(GetBookletUnit(device));
}

}  // namespace velmo
