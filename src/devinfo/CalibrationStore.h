#pragma once

// The calibration tables that the device measured, kept for the user where the rendering side reads them when it
// prints: one key for each pattern, numbered from 0, and their number.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/Printer.h"
#include "devinfo/DeviceInformationRecord.h"

namespace velmo {

/// One calibration table with what it is for.
struct CalibrationPattern {
    SYSTEMTIME timeStamp{};
    uint32_t halftoneType = 0;
    std::array<uint32_t, 3> resolution{};
    uint32_t densityCharacteristic = 0;
    uint32_t targetMediumType = 0;
    uint32_t inputDataDepth = 0;
    uint32_t outputDataDepth = 0;
    uint32_t halftoneOutputDataDepth = 0;
    /// Four planes of 2^inputDataDepth 16-bit values: 8 << inputDataDepth bytes.
    Bytes table;
};

[[nodiscard]] const CalibrationEntry* FindCalibrationEntryById(std::span<const CalibrationEntry> entries, uint32_t id);
[[nodiscard]] const CalibrationLutEntry* FindCalibrationLutById(std::span<const CalibrationLutEntry> entries,
                                                                uint32_t id);

/// The object ids of the entries whose tables the printer uses: 600 or 1200 dpi both ways, and the halftone that goes
/// with the density characteristic. With `anyTarget` the first characteristic takes every halftone.
[[nodiscard]] std::vector<uint32_t> SelectCalibrationTables(const DeviceInformationRecord& record, bool anyTarget);

/// The pattern of an entry with its table; a monochrome device's table fills the fourth plane alone. False when the
/// entry's input depth gives no table that fits, which leaves the pattern as it was.
bool CopyCalibrationEntry(const CalibrationEntry& entry, const CalibrationLutEntry& table, CalibrationPattern& pattern,
                          bool colour);

/// Writes the pattern as number `index`; stops at the first value that cannot be written, and is false then.
bool SaveCalibrationPattern(const Printer& printer, std::wstring_view printerName, const CalibrationPattern& pattern,
                            uint32_t index);
bool SaveCalibrationPatternCount(const Printer& printer, std::wstring_view printerName, uint32_t count);

/// The time stamp of the first stored pattern; nothing when none is stored.
[[nodiscard]] std::optional<SYSTEMTIME> ReadStoredCalibrationTime(const Printer& printer,
                                                                  std::wstring_view printerName);

/// Deletes the patterns that the count names and the store's key. True when the key was deleted.
bool DeleteCalibrationStore(const Printer& printer, std::wstring_view printerName);

/// Selects the record's tables and stores a pattern for each, then their number. False when one could not be
/// stored; the patterns stored before it stay, uncounted.
bool StoreCalibrationPatterns(const Printer& printer, std::wstring_view printerName,
                              const DeviceInformationRecord& record, std::span<const uint32_t> selected, bool colour);

/// Fills the two slots that the PCL6 layer's calibration hooks take from the device's entries of type 2: the main
/// entry (subtype 1) and the companion of the kind (subtype 4 for kind 5, subtype 3 for kind 3). False, with the
/// slots untouched, for another kind or when either entry is missing.
bool FillCalibrationSlotsByKind(CalibrationSlots& slots, std::span<const CalibrationEntry> entries,
                                CalibrationKind kind);

/// Fills the slots from the two entries as `FillCalibrationSlotsByKind` places them, each with the device's table that
/// comes at the same place of `tables` (the first two) as its data block, at most 32,648 bytes, zero-padded to that
/// size. An entry whose table is missing or empty keeps the data block it had. For a kind that has no companion only
/// the main slot is filled, and the result is false.
bool FillCalibrationSlotsWithData(CalibrationSlots& slots, std::span<const CalibrationLutEntry> tables,
                                  CalibrationKind kind, const CalibrationEntry& first, const CalibrationEntry& second);

}  // namespace velmo
