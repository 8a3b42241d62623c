/*
 * Chooses the calibration tables that fit the printer's halftones, turns each into a pattern and
 * keeps the patterns under HKEY_CURRENT_USER, one numbered key each beside a count.
 * SelectCalibrationTables yields object ids, and StoreCalibrationPatterns uses them to join an
 * entry with its table, convert the pair and write it. Reading the stored time looks at pattern 0
 * alone, and deleting relies on the count before it removes the remaining tree. The last functions
 * don't touch the registry: they fill calibration slots in memory and hand each one over as soon
 * as it is filled.
 */
#include "devinfo/CalibrationStore.h"

#include <algorithm>

#include "base/Registry.h"
#include "base/Text.h"
#include "base/Trace.h"
#include "device/PdlRegistry.h"

namespace velmo {
namespace {

constexpr std::wstring_view kStoreKey = L"\\Calibration\\TABLE";
constexpr ZStringView kPatternCount = L"PatternNum";
/// A table holds 8 << depth bytes; no device measures with more than 16-bit input.
constexpr uint32_t kDeepestInput = 16;

constexpr uint32_t kResolutionTriple = 8;

std::optional<std::wstring> StorePath(const Printer& printer, std::wstring_view printerName) {
    return BuildPrinterRegistryPath(printer, printerName, kStoreKey);
}

// The key of one pattern lies directly below the store's key, so index 2 ends in `\Pattern2`.
// DeleteCalibrationStore builds the same name by itself, so the two must change together. A path
// that would leave no room for a terminator within MAX_PATH is refused, not cut, because a cut
// path could name another key.
std::optional<std::wstring> PatternPath(const Printer& printer, std::wstring_view printerName, uint32_t index) {
    auto path = StorePath(printer, printerName);
    if (!path) return std::nullopt;
    *path += L"\\Pattern" + std::to_wstring(index);
    if (path->size() >= MAX_PATH) return std::nullopt;
    return path;
}

// The pairs that are accepted: characteristic 1 with halftone 4, 2 with 3, and 3 with 1 or 2.
// `anyTarget` widens characteristic 1 only, to halftones 1 to 4; for 2 and 3 it changes nothing,
// and another characteristic is refused.
bool TakesHalftone(uint32_t densityCharacteristic, uint32_t halftone, bool anyTarget) {
    switch (densityCharacteristic) {
    case 1: return halftone == 4 || (anyTarget && halftone >= 1 && halftone <= 3);
    case 2: return halftone == 3;
    case 3: return halftone == 1 || halftone == 2;
    default: return false;
    }
}

}  // namespace

// The pointer leads into the caller's entries, so it holds only as long as they do. With duplicate
// ids the first one wins.
const CalibrationEntry* FindCalibrationEntryById(std::span<const CalibrationEntry> entries, uint32_t id) {
    const auto found = std::ranges::find(entries, id, &CalibrationEntry::objectId);
    return found == entries.end() ? nullptr : &*found;
}

const CalibrationLutEntry* FindCalibrationLutById(std::span<const CalibrationLutEntry> entries, uint32_t id) {
    const auto found = std::ranges::find(entries, id, &CalibrationLutEntry::objectId);
    return found == entries.end() ? nullptr : &*found;
}

std::vector<uint32_t> SelectCalibrationTables(const DeviceInformationRecord& record, bool anyTarget) {
    std::vector<uint32_t> selected;
    for (const CalibrationEntry& entry : record.calibrations) {
        const auto& parameters = entry.parameters;
        // Both directions must agree: 600 by 600 passes, 600 by 1200 does not.
        const bool resolution = parameters[0] == kResolutionTriple && (parameters[1] == 600 || parameters[1] == 1200) &&
                                parameters[2] == parameters[1];
        // The ids keep the order of the record, and that order later decides the pattern numbers.
        if (resolution && TakesHalftone(parameters[3], entry.subtype, anyTarget)) selected.push_back(entry.objectId);
    }
    return selected;
}

bool CopyCalibrationEntry(const CalibrationEntry& entry, const CalibrationLutEntry& table, CalibrationPattern& pattern,
                          bool colour) {
    const auto& parameters = entry.parameters;
    // The depth is checked before anything is written to the pattern, which the caller reuses from
    // one entry to the next. The limit also keeps the shifts below in range: depth 16 gives the
    // largest table, 524,288 bytes.
    const uint32_t depth = parameters[5];
    // The device sends the depth; a table of its size must be one that can be made.
    if (depth > kDeepestInput) return false;
    pattern.timeStamp = entry.time;
    pattern.halftoneType = entry.subtype;
    pattern.resolution = {parameters[0], parameters[1], parameters[2]};
    pattern.densityCharacteristic = parameters[3];
    pattern.targetMediumType = parameters[4];
    pattern.inputDataDepth = depth;
    pattern.outputDataDepth = parameters[6];
    pattern.halftoneOutputDataDepth = parameters[7];
    // Assigning clears what the previous entry left, so a short device table is followed by zeros
    // and not by old values.
    pattern.table.assign(size_t{8} << depth, std::byte{});

    // One plane is a quarter of the table. With depth 8 the table has 2,048 bytes and a plane 512,
    // so monochrome data starts at byte 1,536 and at most 512 bytes of it are taken. Data beyond
    // the destination is dropped.
    const size_t plane = size_t{2} << depth;
    const auto destination = colour ? std::span(pattern.table) : std::span(pattern.table).subspan(3 * plane);
    const size_t size = std::min(destination.size(), table.data.size());
    std::copy_n(table.data.begin(), size, destination.begin());
    return true;
}

bool SaveCalibrationPattern(const Printer& printer, std::wstring_view printerName, const CalibrationPattern& pattern,
                            uint32_t index) {
    const auto path = PatternPath(printer, printerName, index);
    if (!path) return false;
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, *path);
    // In the order in which the rendering side reads them; the first that fails ends the writing.
    return key && key.WriteBinary(L"Time_Stamp", BytesOf(pattern.timeStamp)) &&
           key.WriteDword(L"Halftone_Type", pattern.halftoneType) &&
           key.WriteBinary(L"Resolution", BytesOf(pattern.resolution)) &&
           key.WriteDword(L"Density_Characteristic", pattern.densityCharacteristic) &&
           key.WriteDword(L"Target_Medium_Type", pattern.targetMediumType) &&
           key.WriteDword(L"Input_Data_Depth", pattern.inputDataDepth) &&
           key.WriteDword(L"Output_Data_Depth", pattern.outputDataDepth) &&
           key.WriteDword(L"Halftone_Output_Data_Depth", pattern.halftoneOutputDataDepth) &&
           key.WriteBinary(L"Calib_Table", pattern.table);
}

bool SaveCalibrationPatternCount(const Printer& printer, std::wstring_view printerName, uint32_t count) {
    const auto path = StorePath(printer, printerName);
    if (!path) return false;
    // The count is a value of the store's key itself, while the patterns are its subkeys.
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, *path);
    return key && key.WriteDword(kPatternCount, count);
}

std::optional<SYSTEMTIME> ReadStoredCalibrationTime(const Printer& printer, std::wstring_view printerName) {
    const auto path = PatternPath(printer, printerName, 0);
    if (!path) return std::nullopt;
    const RegistryKey key = RegistryKey::Open(HKEY_CURRENT_USER, *path);
    SYSTEMTIME time{};
    // The stamp counts only when it has the exact size of a SYSTEMTIME; a missing or shorter value
    // is treated as no stored calibration.
    if (!key || key.ReadInto(L"Time_Stamp", WritableBytesOf(time)) != sizeof(time)) return std::nullopt;
    return time;
}

bool DeleteCalibrationStore(const Printer& printer, std::wstring_view printerName) {
    TraceScope trace;
    const auto path = StorePath(printer, printerName);
    if (!path) return trace.Result(false);
    const RegistryKey store = RegistryKey::Open(HKEY_CURRENT_USER, *path, KEY_ALL_ACCESS);
    if (!store) return trace.Result(false);
    // Without a readable count the loop removes nothing, and the tree deletion below does all the
    // work.
    const uint32_t count = store.ReadDword(kPatternCount).value_or(0);
    for (uint32_t index = 0; index < count; ++index) store.DeleteSubKey(L"Pattern" + std::to_wstring(index));
    // A key is deleted through its parent, so the path is split at its last backslash. Only this
    // last deletion decides the result; a pattern key that the loop could not delete does not.
    const size_t leaf = path->rfind(L'\\');
    const RegistryKey parent = RegistryKey::Open(HKEY_CURRENT_USER, path->substr(0, leaf), KEY_ALL_ACCESS);
    // With what it still holds: a pattern that a failed save left half written is not counted, and would keep the
    // store for ever.
    return trace.Result(parent && parent.DeleteTree(path->substr(leaf + 1)));
}

bool StoreCalibrationPatterns(const Printer& printer, std::wstring_view printerName,
                              const DeviceInformationRecord& record, std::span<const uint32_t> selected, bool colour) {
    TraceScope trace;
    // Serves both as the number of the next pattern and as the final count. It grows only after a
    // successful save, so skipped ids leave no gap: if the second of three is skipped, the others
    // become patterns 0 and 1.
    uint32_t stored = 0;
    bool saved = true;
    CalibrationPattern pattern;
    for (const uint32_t id : selected) {
        const CalibrationEntry* entry = FindCalibrationEntryById(record.calibrations, id);
        const CalibrationLutEntry* table = FindCalibrationLutById(record.calibrationLuts, id);
        // An id without an entry or a table, or with a depth that is refused, is passed over
        // without making the result false. If every id is passed over, a count of 0 is still
        // written.
        if (entry == nullptr || table == nullptr || !CopyCalibrationEntry(*entry, *table, pattern, colour)) continue;
        saved = SaveCalibrationPattern(printer, printerName, pattern, stored);
        if (!saved) break;
        ++stored;
    }
    // The patterns written before a failure are counted, so that the store can be deleted with them.
    return trace.Result(SaveCalibrationPatternCount(printer, printerName, stored) && saved);
}

bool FillCalibrationSlotsByKind(CalibrationSlots& slots, std::span<const CalibrationEntry> entries,
                                CalibrationKind kind) {
    constexpr uint32_t kSlotType = 2;
    constexpr uint32_t kMainSubtype = 1;
    CalibrationIndex companionIndex{};
    uint32_t companionSubtype = 0;
    switch (kind) {
    case CalibrationKind::WithSubtype4:
        companionIndex = CalibrationIndex::Subtype4;
        companionSubtype = 4;
        break;
    case CalibrationKind::WithSubtype3:
        companionIndex = CalibrationIndex::Subtype3;
        companionSubtype = 3;
        break;
    default: return false;
    }
    // Both entries are looked up before either slot is touched, so a missing companion can't leave
    // the main slot changed alone.
    const CalibrationEntry* main = FindCalibrationEntry(entries, kSlotType, kMainSubtype);
    const CalibrationEntry* companion = FindCalibrationEntry(entries, kSlotType, companionSubtype);
    if (main == nullptr || companion == nullptr) return false;
    // Each slot has to be filled before it is handed over, and the main slot goes before its
    // companion.
    FillCalibrationSlot(slots, *main, CalibrationIndex::Main, kind);
    StoreCalibrationEntry(slots, CalibrationHandover::Slot, CalibrationIndex::Main);
    FillCalibrationSlot(slots, *companion, companionIndex, kind);
    StoreCalibrationEntry(slots, CalibrationHandover::Slot, companionIndex);
    return true;
}

namespace {

/// The work block that a table goes through to the hooks; a longer table is cut to it.
constexpr size_t kCalibrationDataBlockSize = 32'648;

/// Fills the slot of the entry, hands it to the hooks, then the entry's table when it has one.
void HandOverWithTable(CalibrationSlots& slots, const CalibrationEntry& entry, const CalibrationLutEntry* table,
                       CalibrationIndex index, CalibrationKind kind, Bytes& block) {
    FillCalibrationSlot(slots, entry, index, kind);
    StoreCalibrationEntry(slots, CalibrationHandover::SlotWithTable, index);
    // The slot itself has already been handed over here; without table data only the data block
    // step is left out.
    if (table == nullptr || table->data.empty()) return;
    // The block is shared by both entries, so it is cleared first. Otherwise a short second table
    // would be followed by the end of the first.
    std::ranges::fill(block, std::byte{});
    CopyBytes(block, table->data);
    // The slots keep a copy: the work block goes when the hand-over ends, and printing reads the slots later.
    slots.dataBlock(index) = block;
    StoreCalibrationEntry(slots, CalibrationHandover::DataBlock, index);
}

}  // namespace

bool FillCalibrationSlotsWithData(CalibrationSlots& slots, std::span<const CalibrationLutEntry> tables,
                                  CalibrationKind kind, const CalibrationEntry& first, const CalibrationEntry& second) {
    Bytes block(kCalibrationDataBlockSize);
    // Tables are matched by place and not by object id. With a single table the second entry gets
    // null, and its slot is handed over without a data block.
    const auto tableAt = [&](size_t place) { return place < tables.size() ? &tables[place] : nullptr; };
    // This runs before the kind is checked, which is why the main slot is filled even when the
    // result is false.
    HandOverWithTable(slots, first, tableAt(0), CalibrationIndex::Main, kind, block);
    CalibrationIndex companion{};
    switch (kind) {
    case CalibrationKind::WithSubtype3: companion = CalibrationIndex::Subtype3; break;
    case CalibrationKind::WithSubtype4: companion = CalibrationIndex::Subtype4; break;
    default: return false;
    }
    HandOverWithTable(slots, second, tableAt(1), companion, kind, block);
    return true;
}

}  // namespace velmo
