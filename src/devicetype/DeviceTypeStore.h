#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <ranges>
#include <string_view>

#include "base/Printer.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// The stored description of one imported device type.
struct ImportSlot {
    wchar_t displayName[32];  // empty in a slot that is not in use
    uint32_t storedSize;      // of the record, which an earlier driver may have written
    uint32_t autoGetDeviceInfo;
    wchar_t valueName[16];  // of the record in the printer's data; a slot keeps it for good
    wchar_t description[256];
    wchar_t specificId[64];  // the model that the type is meant for
    int16_t iconId;
    uint16_t reserved;

    bool isUsed() const { return displayName[0] != L'\0'; }
    std::wstring_view name() const { return FieldText(displayName); }
};
static_assert(offsetof(ImportSlot, storedSize) == 64 && offsetof(ImportSlot, valueName) == 72);
static_assert(offsetof(ImportSlot, description) == 104 && offsetof(ImportSlot, specificId) == 616);
static_assert(offsetof(ImportSlot, iconId) == 744 && sizeof(ImportSlot) == 748);

/// The device types that were imported for one printer, kept in its data so that all its users can choose them.
///
/// Adding and removing change nothing for others until `SaveTypeStore`: a new record waits in a pending value.
/// A pseudo handle has no data, and so holds one type, in memory.
class DeviceTypeStore {
public:
    static constexpr size_t kCapacity = 10;

    /// What becomes of the values that an earlier, cancelled edit has left.
    enum class Leftovers { Keep, Discard };

    /// Starts empty.
    explicit DeviceTypeStore(const Printer& printer);

    /// Reads the list. A type whose record is missing is dropped.
    void LoadTypeStore(Leftovers leftovers);

    /// Lists the type that a pseudo handle's `device` holds, without keeping its record.
    void AdoptTypeOf(const DeviceRecord& device);

    /// The slots that are in use, oldest first.
    auto types() const { return slots_ | std::views::filter(&ImportSlot::isUsed); }
    bool isFull() const;

    /// Each gives the first that matches exactly, or null.
    const ImportSlot* FindByName(std::wstring_view displayName) const;
    const ImportSlot* FindByModel(std::wstring_view modelName) const;

    /// Adds the type under its display name: in place of the one of that name or, when the store is full, of the last.
    /// False, with nothing changed, for a type without a name and when its record cannot be written.
    bool Add(const DeviceRecord& type);

    /// Removes every type of that name. False when there is none.
    bool Remove(std::wstring_view displayName);

    /// The type's record in the current layout, saved or not. Null when it cannot be read. The slot learns the size
    /// of what was read.
    std::unique_ptr<DeviceRecord> LoadImportedTypeRecord(std::wstring_view displayName, ProductClass productClass);

    /// The record that was added for a pseudo handle; else null.
    const DeviceRecord* importedRecordCopy() const { return importedRecordCopy_.get(); }

    /// Makes the additions and removals last. False when any write fails; what was not committed is still pending.
    bool SaveTypeStore();

    /// The same for a caller that keeps nothing pending: when the save fails, the list is read again as the printer
    /// keeps it, so that what could not be saved is not offered as one of the printer's types.
    bool SaveOrRevert();

private:
    void ClearSlots();
    void RepairSlots();
    void CheckStoredRecord(ImportSlot& slot, Leftovers leftovers) const;
    void CompactImportSlots();
    bool Commit(const ImportSlot& slot) const;

    Printer printer_;
    std::array<ImportSlot, kCapacity> slots_{};
    std::unique_ptr<DeviceRecord> importedRecordCopy_;
};

}  // namespace velmo
