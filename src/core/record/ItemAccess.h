#pragma once

// Settings by number, for code outside this module. Inside it, use the fields of the records.

#include <cstdint>

#include "base/Bytes.h"
#include "core/record/ItemId.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class CoreContext;

/// The internal id of an item; ItemId::None for a number that names none.
[[nodiscard]] ItemId MapItemId(ItemId id);

/// Copies an item into `buffer`. A number is widened or cut to a buffer of 1, 2 or 4 bytes; anything else needs a
/// buffer that holds it whole. False, with nothing written, for an unknown item or an unsuitable buffer.
bool GetItemValue(const WorkingSettingsRecord& record, ItemId id, MutableByteView buffer);

/// Writes an item; false, with nothing changed, for an unknown or read-only item, a null value or one too large.
/// A number of two or four bytes is taken from `*value` when `size` is its size, is `value` itself when `size` is 0,
/// and is otherwise left alone. For a text, `size` only bounds the search for its end. `core`, when given, keeps the
/// checksum of a paper's name in step with its code.
bool SetItemValue(CoreContext* core, WorkingSettingsRecord& record, ItemId id, const void* value, uint16_t size);

/// Copies the name of the paper that ItemId::PageName or ItemId::OutputName stands for, as the printer lists it, into
/// `buffer`, which must hold the 32 characters of a name. False for any other id, a smaller buffer, or a paper that the
/// printer does not list.
bool GetPaperNameItem(CoreContext& core, const WorkingSettingsRecord& record, ItemId id, MutableByteView buffer);

/// The number by which code outside this module addresses a value in the header of the device options.
enum class DeviceItemId : uint32_t {
    FormatAndLanguage = 257,
    VersionStamp = 258,
    Reserved = 259,
    HeaderSize = 260,
    PayloadSize = 261,
    ExtensionSize = 262,
    Flags = 513,
    FirstOptionFont = 514,
    SecondOptionFont = 515,
    ThirdOptionFont = 516,
    OptionFontMemory = 517,
    ReservedOption = 518,
    SpoolMode = 519,
};

/// Like GetItemValue, for a device-option block in any of the layouts that drivers have stored.
bool GetDeviceBlockItem(ByteView block, DeviceItemId id, MutableByteView buffer);

/// Like SetItemValue. Only a block in the current layout can be written, and not what describes that layout.
bool SetDeviceBlockItem(MutableByteView block, DeviceItemId id, const void* value, uint16_t size);

}  // namespace velmo
