/*
 * Reads and writes single settings by item number, in the working record and in the header of a
 * device options block. For the record, a number is looked up in the field tables, which give its
 * place, shape and type. Scalars are then converted to the size of the caller's buffer, while
 * other fields are copied as bytes or text. Device items have a small table of their own, with one
 * offset for each header layout.
 */
#include "core/record/ItemAccess.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <optional>

#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/record/stream/RecordFields.h"

namespace velmo {
namespace {

constexpr uint32_t kFirstInternalId = 0x10000;
constexpr ItemId kRetiredInternalId{0x60005};

// A field can be asked for by any of its three names. None matches nothing, not even a field that
// carries it as a name.
bool IsNamed(const ItemNames& names, ItemId id) {
    const uint32_t number = std::to_underlying(id);
    return id != ItemId::None && (names.internalId == number || names.publicId == id || names.secondId == number);
}

// Searches depth first: a field is tested before its members, and the first match wins.
const FieldLayout* FindItem(FieldList fields, ItemId id) {
    for (const FieldLayout& field : fields) {
        if (IsNamed(field.item, id)) return &field;
        if (const FieldLayout* member = FindItem(field.members(), id)) return member;
    }
    return nullptr;
}

// An item that is in both tables is found in the sections, not in the header.
const FieldLayout* FindItem(ItemId id) {
    const FieldLayout* field = FindItem(kSections, id);
    return field ? field : FindItem(kHeaderItems, id);
}

// The size of the buffer chooses the width of the result, and only 1, 2 or 4 bytes are accepted.
// The value starts as 0, so a narrow item is widened with zeros, except that Int16 keeps its sign:
// stored bytes FF FF read into four bytes give -1.
bool ReadNumber(ByteView stored, WireType type, MutableByteView buffer) {
    if (buffer.size() != sizeof(uint8_t) && buffer.size() != sizeof(uint16_t) && buffer.size() != sizeof(uint32_t)) {
        return false;
    }
    int32_t value = 0;
    CopyBytes(WritableBytesOf(value), stored);
    if (type == WireType::Int16) value = static_cast<int16_t>(value);
    CopyBytes(buffer, BytesOf(value));
    return true;
}

bool ReadWhole(ByteView stored, MutableByteView buffer) {
    if (buffer.size() < stored.size()) return false;
    CopyBytes(buffer, stored);
    return true;
}

bool ReadAddress(const void* address, MutableByteView buffer) {
    return StoreAt(buffer, 0, reinterpret_cast<uintptr_t>(address));
}

// With a `size` of 0 the number is the pointer itself: a pointer value of 5 stores 5 in a two-byte
// item. A one-byte item is read through the pointer whatever `size` says. Any other size that
// differs from the item's leaves the item as it was.
void WriteNumber(MutableByteView stored, const void* value, uint16_t size) {
    if (stored.size() == 1 || size == stored.size()) {
        CopyBytes(stored, BytesAt(value, stored.size()));
    } else if (size == 0) {
        CopyBytes(stored, BytesOf(reinterpret_cast<uintptr_t>(value)));
    }
}

size_t BoundedLength(const char* text, size_t bound) {
    return strnlen(text, bound);
}
size_t BoundedLength(const wchar_t* text, size_t bound) {
    return wcsnlen(text, bound);
}

// `size` is in bytes and limits only the check for length. For a field of 10 wide characters and a
// size of 40, the bound is 20: a text that ends after 12 is refused as too long, but one without
// an end within the 20 is cut to 9. A size above INT16_MAX gives a bound of 0, which turns the
// check off, so a long text is cut.
template <class Char>
bool WriteText(MutableByteView stored, const void* value, uint16_t size) {
    const std::span field(reinterpret_cast<Char*>(stored.data()), stored.size() / sizeof(Char));
    const auto* text = static_cast<const Char*>(value);

    const size_t bound = size > INT16_MAX ? 0 : size / sizeof(Char);
    if (const size_t length = BoundedLength(text, bound); length < bound && length > field.size()) return false;
    CopyText(field, {text, BoundedLength(text, field.size() - 1)});
    return true;
}

bool WriteField(const FieldLayout& field, MutableByteView stored, const void* value, uint16_t size) {
    switch (field.shape) {
    case FieldShape::Scalar: WriteNumber(stored, value, size); return true;
    case FieldShape::Text:
        return field.type == WireType::Char ? WriteText<char>(stored, value, size)
                                            : WriteText<wchar_t>(stored, value, size);
    default:
        // A shorter value is accepted and replaces only the leading bytes.
        if (size > stored.size()) return false;
        CopyBytes(stored, BytesAt(value, size));
        return true;
    }
}

/// Where an item of the device options lies in each layout of their header.
struct DeviceItem {
    static constexpr int kAbsent = -1;   // reading it fails
    static constexpr int kSkipped = -2;  // reading it succeeds, and leaves the buffer alone

    DeviceItemId id;
    WireType type;
    int currentOffset;
    // An item that gives only its current offset is absent from both older layouts, as Flags is.
    // All offsets count from the start of the block.
    int version1Offset = kAbsent;
    int oldestOffset = kAbsent;
    bool writable = true;
};

constexpr DeviceItem kDeviceItems[] = {
    {DeviceItemId::FormatAndLanguage, WireType::Dword, 0, 0, DeviceItem::kAbsent, false},
    {DeviceItemId::VersionStamp, WireType::Dword, 4, 4},
    {DeviceItemId::Reserved, WireType::Dword, 8, DeviceItem::kSkipped, DeviceItem::kSkipped, false},
    {DeviceItemId::HeaderSize, WireType::Int16, 12, 8, 0, false},
    {DeviceItemId::PayloadSize, WireType::Int16, 14, 10, 2},
    {DeviceItemId::ExtensionSize, WireType::Int16, 16, DeviceItem::kSkipped, DeviceItem::kSkipped, false},
    {DeviceItemId::Flags, WireType::Dword, 20},
    {DeviceItemId::FirstOptionFont, WireType::Int16, 24},
    {DeviceItemId::SecondOptionFont, WireType::Int16, 26},
    {DeviceItemId::ThirdOptionFont, WireType::Int16, 28},
    {DeviceItemId::OptionFontMemory, WireType::Int16, 30},
    {DeviceItemId::ReservedOption, WireType::Int16, 32},
    {DeviceItemId::SpoolMode, WireType::Int16, 34},
};

const DeviceItem* FindDeviceItem(DeviceItemId id) {
    const auto* found = std::ranges::find(kDeviceItems, id, &DeviceItem::id);
    return found == std::end(kDeviceItems) ? nullptr : found;
}

// PayloadSize, for example, lies at 14 in the current layout, at 10 in version 1 and at 2 in the
// oldest. The result can be one of the two negative marks, which the caller has to test before
// using it.
int OffsetIn(DeviceOptionFormat format, const DeviceItem& item) {
    switch (format) {
    case DeviceOptionFormat::Oldest: return item.oldestOffset;
    case DeviceOptionFormat::Version1: return item.version1Offset;
    default: return item.currentOffset;
    }
}

}  // namespace

// Numbers from 0x10000 up count as internal already and come back without a lookup, so a result
// other than None does not prove that the item exists. The retired finishing value has a fixed
// answer and needs no field.
ItemId MapItemId(ItemId id) {
    if (std::to_underlying(id) >= kFirstInternalId) return id;
    if (id == ItemId::RetiredFinishingValue) return kRetiredInternalId;
    const FieldLayout* field = FindItem(id);
    return field ? ItemId{field->item.internalId} : ItemId::None;
}

bool GetItemValue(const WorkingSettingsRecord& record, ItemId id, MutableByteView buffer) {
    switch (id) {
    // The address points into the caller's record, so it holds only while that record stays where
    // it is.
    case ItemId::RecordAddress: return ReadAddress(&record, buffer);
    case ItemId::PdlAddress: return ReadAddress(&record.pdl, buffer);
    case ItemId::ExtensionLength:
        if (record.header.extensionLength == 0) return false;
        break;
    case ItemId::ExtensionAddress: return false;  // the record has no such part
    default: break;
    }
    const FieldLayout* field = FindItem(id);
    if (!field) return false;

    const ByteView stored = field->place.in(BytesOf(record));
    return field->shape == FieldShape::Scalar ? ReadNumber(stored, field->type, buffer) : ReadWhole(stored, buffer);
}

bool SetItemValue(CoreContext* core, WorkingSettingsRecord& record, ItemId id, const void* value, uint16_t size) {
    const FieldLayout* field = FindItem(id);
    if (!field || !value || id == ItemId::PrivateVersion) return false;
    // The checksums are derived from the forms, so a caller's value is accepted but ignored.
    if (id == ItemId::PageNameChecksum || id == ItemId::OutputNameChecksum) return true;
    if (!WriteField(*field, field->place.in(WritableBytesOf(record)), value, size)) return false;

    // Compares the field's public name instead of `id`, so a write through any of its names
    // refreshes the checksum. Without a context there is no paper list, and the checksum stays as
    // it was.
    if (core && field->item.publicId == ItemId::PageForm) record.page.paper.RefreshChecksum(core->paperSizes());
    if (core && field->item.publicId == ItemId::OutputForm) record.page.outputPaper.RefreshChecksum(core->paperSizes());
    return true;
}

// Takes the name from the printer's current paper list by the form's code, not from the record. It
// fails for a paper that is not listed or a buffer too small for the whole name.
bool GetPaperNameItem(CoreContext& core, const WorkingSettingsRecord& record, ItemId id, MutableByteView buffer) {
    if (id != ItemId::PageName && id != ItemId::OutputName) return false;
    const PaperDescriptor& paper = id == ItemId::PageName ? record.page.paper : record.page.outputPaper;
    const PaperSizeEntry* listed = FindPaper(core.paperSizes(), paper.form);
    return listed && ReadWhole(BytesOf(listed->name), buffer);
}

bool GetDeviceBlockItem(ByteView block, DeviceItemId id, MutableByteView buffer) {
    const DeviceItem* item = FindDeviceItem(id);
    if (!item) return false;

    const int offset = OffsetIn(GetDeviceOptionFormat(block), *item);
    // A skipped item reports success without touching the buffer, so callers should preset it.
    // ExtensionSize in an older layout is such a case.
    if (offset < 0) return offset == DeviceItem::kSkipped;
    const auto stored = Slice(block, static_cast<size_t>(offset), ScalarSize(item->type));
    return stored && ReadNumber(*stored, item->type, buffer);
}

bool SetDeviceBlockItem(MutableByteView block, DeviceItemId id, const void* value, uint16_t size) {
    const DeviceItem* item = FindDeviceItem(id);
    if (!item || !item->writable || !value || GetDeviceOptionFormat(block) != DeviceOptionFormat::Current) return false;

    // Only the current layout gets this far, and each item has a real offset there, so no test for
    // the negative marks is needed.
    const auto stored = Slice(block, static_cast<size_t>(item->currentOffset), ScalarSize(item->type));
    if (stored) WriteNumber(*stored, value, size);
    return stored.has_value();
}

}  // namespace velmo
