/*
 * Lets the driver read and change the block that stands in for a printer handle. `From` has to
 * come first: it proves that the memory, the blocks it points to and its attributes are there, and
 * the other methods then use the fields with hardly a test of their own. `GetItem` and `SetItem`
 * map an item number to a block, a word, a text field or an attribute. `GetDriverInfo` builds a
 * spooler structure from the text fields, measuring and then writing one list of texts.
 */
#include "base/PseudoPrinterHandle.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "base/Handles.h"
#include "base/Module.h"
#include "base/SystemServices.h"
#include "base/Text.h"

namespace velmo {
namespace {

using Attribute = PseudoPrinterHandle::Attribute;
using AttributeKind = PseudoPrinterHandle::AttributeKind;

// A count of 0 or less gives no attributes. The test must come before the cast, which would turn
// -1 into a huge length.
std::span<const Attribute> AttributesOf(const PseudoPrinterHandle& handle) {
    const auto* list = handle.attributes;
    if (!list || !list->entries || list->count <= 0) return {};
    return {list->entries, static_cast<size_t>(list->count)};
}

/// The value of the first attribute of `kind`; empty when there is none.
MutableByteView AttributeValue(const PseudoPrinterHandle& handle, AttributeKind kind) {
    const auto attributes = AttributesOf(handle);
    const auto found = std::ranges::find(attributes, kind, &Attribute::kind);
    // The first entry of the kind counts, whatever its size, so callers check the size themselves.
    return found != attributes.end() ? WritableBytesAt(found->value, found->size) : MutableByteView{};
}

// The pointer decides, not the size: a block that is there with size 0 gives an empty view, not
// nothing.
std::optional<ByteView> BlockItem(const PseudoPrinterHandle::Block& block) {
    return block.data ? std::optional(block.bytes()) : std::nullopt;
}

std::optional<ByteView> SizeItem(const PseudoPrinterHandle::Block& block) {
    return block.size != 0 ? std::optional(BytesOf(block.size)) : std::nullopt;
}

ByteView TextItem(std::span<const wchar_t> field) {
    return std::as_bytes(std::span(FieldText(field)));
}

bool SetWordItem(uint32_t& word, ByteView value) {
    return ByteReader(value).ReadInto(word);
}

// The limit is in bytes: `shortText` has 32 characters and takes up to 64 bytes. Clearing the
// field first removes the tail of a longer old text and leaves a terminator behind a shorter new
// one.
bool SetTextItem(std::span<wchar_t> field, ByteView value) {
    if (value.size() > field.size_bytes()) return false;
    std::ranges::fill(field, L'\0');
    CopyBytes(std::as_writable_bytes(field), value);
    return true;
}

/// One text of a `DRIVER_INFO`: the offset of its pointer, and its characters without the last terminator.
struct DriverText {
    size_t pointerOffset;
    std::wstring_view text;
};

/// A name or path that does not end in the first half of its field counts as empty.
std::wstring_view DriverFieldText(std::span<const wchar_t> field) {
    // A field of `MAX_PATH` (260) characters is searched through its first 130. A text of 129
    // characters with its terminator is taken; at 130 no terminator was found, and the result is
    // empty.
    const auto searched = field.first(field.size() / 2);
    const std::wstring_view text = FieldText(searched);
    return text.size() < searched.size() ? text : std::wstring_view{};
}

// Counts each text with its terminator, but not the empty text that closes the list: "a", "bc"
// gives 2 + 3 = 5 characters. `GetDriverInfo` writes the closing terminator, as it does after any
// other text.
std::wstring_view WholeMultiString(const wchar_t* list) {
    size_t length = 0;
    for (const std::wstring_view text : SplitMultiString(list)) length += text.size() + 1;
    return {list, length};
}

/// From level 2 on the structures begin alike, so one set of offsets serves them all.
std::vector<DriverText> DriverTexts(const PseudoPrinterHandle& handle, DWORD level) {
    if (level == 1) return {{offsetof(DRIVER_INFO_1W, pName), DriverFieldText(handle.driverName)}};
    // The entries without text still get a pointer, to an empty string, so that a reader of the
    // structure finds no null there.
    std::vector<DriverText> texts{
        {offsetof(DRIVER_INFO_2W, pName), DriverFieldText(handle.driverName)},
        {offsetof(DRIVER_INFO_2W, pEnvironment), {}},
        {offsetof(DRIVER_INFO_2W, pDriverPath), DriverFieldText(handle.renderingModule)},
        {offsetof(DRIVER_INFO_2W, pDataFile), DriverFieldText(handle.dataFile)},
        {offsetof(DRIVER_INFO_2W, pConfigFile), {}},
    };
    // Levels 3, 4 and 6 go on with these four members. Level 5 has other members at these offsets,
    // which the pointers would overwrite, and level 2 ends before them.
    if (level != 2 && level != 5) {
        texts.push_back({offsetof(DRIVER_INFO_3W, pHelpFile), DriverFieldText(handle.helpFile)});
        texts.push_back({offsetof(DRIVER_INFO_3W, pDependentFiles), WholeMultiString(handle.dependentFiles)});
        texts.push_back({offsetof(DRIVER_INFO_3W, pMonitorName), DriverFieldText(handle.monitorName)});
        texts.push_back({offsetof(DRIVER_INFO_3W, pDefaultDataType), {}});
    }
    return texts;
}

/// Whether a list of texts ends with an empty one within `limit` characters, all of them readable. It is looked at
/// a page at a time, so a list at the end of what can be read is read no further.
bool IsReadableMultiString(const wchar_t* list, size_t limit) {
    constexpr uintptr_t kPage = 4096;
    uintptr_t readableEnd = 0;
    for (size_t i = 0; i < limit; ++i) {
        const auto at = reinterpret_cast<uintptr_t>(list + i);
        if (at + sizeof(wchar_t) > readableEnd) {
            const uintptr_t pageEnd = (at / kPage + 1) * kPage;
            // A list at an odd address can have a character across two pages. At 0x1FFF the page
            // ends at 0x2000 but the character at 0x2001, so the larger end is probed before the
            // character is read.
            const uintptr_t end = std::max(pageEnd, at + sizeof(wchar_t));
            if (!IsReadableMemory(list + i, end - at)) return false;
            readableEnd = end;
        }
        // A terminator closes the list when it is the first character or follows another: "a" and
        // the closing empty text end at index 2.
        if (list[i] == L'\0' && (i == 0 || list[i - 1] == L'\0')) return true;
    }
    return false;
}

/// Longer than the dependent files of any driver.
constexpr size_t kLongestDependentFiles = 32768;

// Indexed by level less one; its length is also the highest level that `GetDriverInfo` accepts.
constexpr std::array kDriverInfoSizes{sizeof(DRIVER_INFO_1W), sizeof(DRIVER_INFO_2W), sizeof(DRIVER_INFO_3W),
                                      sizeof(DRIVER_INFO_4W), sizeof(DRIVER_INFO_5W), sizeof(DRIVER_INFO_6W)};

}  // namespace

// `GPTR` asks for fixed memory, whose pointer is its own handle, as `HoldsItsBlocks` demands of
// each block. `word` keeps its value.
bool PseudoPrinterHandle::Block::Replace(ByteView bytes) {
    // The copy comes first: `bytes` may be the old block.
    UniqueGlobal copy(GlobalAlloc(GPTR, bytes.size()));
    CopyBytes(WritableBytesAt(copy.get(), bytes.size()), bytes);
    // Done before the test of the copy, so that a failed allocation leaves neither the old block
    // nor its size.
    Clear();
    if (!copy) return false;
    data = copy.release();
    size = static_cast<uint32_t>(bytes.size());
    return true;
}

void PseudoPrinterHandle::Block::Clear() {
    const UniqueGlobal old(std::exchange(data, nullptr));
    size = 0;
}

// Each test makes the next one possible: nothing is read before it is known to be readable, and
// the cast waits until the whole block is known to be writable.
PseudoPrinterHandle* PseudoPrinterHandle::From(HANDLE handle) {
    const bool aligned = reinterpret_cast<uintptr_t>(handle) % alignof(PseudoPrinterHandle) == 0;
    if (!aligned || !IsReadableMemory(handle, sizeof(kMark))) return nullptr;
    if (LoadAt<uint32_t>(BytesAt(handle, sizeof(kMark))) != kMark) return nullptr;
    // Other things may begin with the same word. A settings record says how long it is, and is not read past that.
    constexpr size_t kThroughSizes = offsetof(DEVMODEW, dmDriverExtra) + sizeof(WORD);
    if (!IsReadableMemory(handle, kThroughSizes)) return nullptr;
    const ByteView head = BytesAt(handle, kThroughSizes);
    // A block has 0 here. A record of 220 bytes with 1000 of driver data claims 1220, less than
    // the 12208 bytes of a block, and is turned away. A larger claim decides nothing and leaves it
    // to the tests below.
    const size_t claimed = size_t{*LoadAt<WORD>(head, offsetof(DEVMODEW, dmSize))} +
                           *LoadAt<WORD>(head, offsetof(DEVMODEW, dmDriverExtra));
    if (claimed != 0 && claimed < sizeof(PseudoPrinterHandle)) return nullptr;
    // Only a whole block, whose own blocks are there, is taken for one; the driver writes its values back into it.
    if (!IsWritableMemory(handle, sizeof(PseudoPrinterHandle))) return nullptr;
    auto* block = static_cast<PseudoPrinterHandle*>(handle);
    return block->HoldsItsBlocks() ? block : nullptr;
}

bool PseudoPrinterHandle::HoldsItsBlocks() const {
    // A fixed global block is its own handle; whatever else the pointer holds is not freed as one.
    const auto there = [](const Block& block) {
        // The system may round an allocation up, so its size may exceed the block's. A null
        // pointer passes whatever `size` says.
        return !block.data || (GlobalHandle(block.data) == block.data && GlobalSize(block.data) >= block.size);
    };
    if (!there(firstBlock) || !there(secondBlock) || !there(deviceOption) || !there(thirdBlock) ||
        !there(registryBinary)) {
        return false;
    }
    if (dependentFiles && !IsReadableMultiString(dependentFiles, kLongestDependentFiles)) return false;
    if (!attributes) return true;
    if (!IsReadableMemory(attributes, sizeof(AttributeList))) return false;
    // From here on the count is positive, so the cast below keeps its value.
    if (!attributes->entries || attributes->count <= 0) return true;
    const auto count = static_cast<size_t>(attributes->count);
    if (!IsReadableMemory(attributes->entries, count * sizeof(Attribute))) return false;
    // Values are only tested for reading, which is why `SetItem` tests again before it writes one.
    return std::ranges::all_of(std::span(attributes->entries, count), [](const Attribute& attribute) {
        return !attribute.value || IsReadableMemory(attribute.value, attribute.size);
    });
}

// An entry of the right kind but another size is passed over, and a later one may still give the
// version.
uint32_t PseudoPrinterHandle::version() const {
    for (const Attribute& attribute : AttributesOf(*this)) {
        if (attribute.kind == AttributeKind::Version && attribute.size == sizeof(uint32_t)) {
            return LoadAt<uint32_t>(BytesAt(attribute.value, attribute.size)).value_or(0);
        }
    }
    return 0;
}

// The views lie in the handle's own memory or its blocks. Replacing a block with `SetItem` frees
// what an earlier view of it points to, so copy the bytes if they must last. A word of 0 is
// returned as it is, while a size of 0 counts as nothing.
std::optional<ByteView> PseudoPrinterHandle::GetItem(PseudoHandleItem item) const {
    using enum PseudoHandleItem;
    switch (item) {
    case FirstBlock: return BlockItem(firstBlock);
    case SecondBlock: return BlockItem(secondBlock);
    case ThirdBlock: return BlockItem(thirdBlock);
    case FirstBlockSize: return SizeItem(firstBlock);
    case SecondBlockSize: return SizeItem(secondBlock);
    case ThirdBlockSize: return SizeItem(thirdBlock);
    case FirstBlockWord: return BytesOf(firstBlock.word);
    case SecondBlockWord: return BytesOf(secondBlock.word);
    case ModeWord: return BytesOf(modeWord);
    case ShortText: return TextItem(shortText);
    case LongText: return TextItem(longText);
    case HelpFile: return TextItem(helpFile);
    case PathText: return TextItem(pathText);
    case FavouriteAdded:
        // Only the first four bytes are handed out, however long the attribute is.
        return Slice<const std::byte>(AttributeValue(*this, AttributeKind::FavouriteAdded), 0, sizeof(uint32_t));
    }
    return std::nullopt;
}

// Replacing a block also sets its size, so the size item need not follow.
bool PseudoPrinterHandle::SetItem(PseudoHandleItem item, ByteView value) {
    using enum PseudoHandleItem;
    switch (item) {
    case FirstBlock: return firstBlock.Replace(value);
    case SecondBlock: return secondBlock.Replace(value);
    case ThirdBlock: return thirdBlock.Replace(value);
    case FirstBlockSize: return SetWordItem(firstBlock.size, value);
    case SecondBlockSize: return SetWordItem(secondBlock.size, value);
    case ThirdBlockSize: return SetWordItem(thirdBlock.size, value);
    case FirstBlockWord: return SetWordItem(firstBlock.word, value);
    case SecondBlockWord: return SetWordItem(secondBlock.word, value);
    case ModeWord: return SetWordItem(modeWord, value);
    case ShortText: return SetTextItem(shortText, value);
    case LongText: return SetTextItem(longText, value);
    case FavouriteAdded: {
        // The program owns the attribute's memory, which need not be writable.
        const MutableByteView flag = AttributeValue(*this, AttributeKind::FavouriteAdded);
        return value.size() == sizeof(uint32_t) && IsWritableMemory(flag.data(), flag.size()) &&
               ByteWriter(flag).WriteBytes(value);
    }
    case HelpFile:
    case PathText: break;
    }
    return false;
}

// Lays out the structure first and the texts behind it. Level 1 with the name "Abc" needs 8 bytes
// for its one pointer and 8 for four characters: 16, with the pointer set to the buffer's address
// plus 8.
bool PseudoPrinterHandle::GetDriverInfo(DWORD level, MutableByteView buffer, DWORD& needed) const {
    needed = 0;
    if (level < 1 || level > kDriverInfoSizes.size()) {
        SetStashedLastError(ERROR_INVALID_LEVEL);
        return false;
    }
    const size_t fixedSize = kDriverInfoSizes[level - 1];
    const std::vector<DriverText> texts = DriverTexts(*this, level);
    needed = static_cast<DWORD>(fixedSize);
    // Must count just what the loop below writes, one terminator for each entry included; an empty
    // text still takes 2 bytes.
    for (const DriverText& entry : texts) needed += static_cast<DWORD>((entry.text.size() + 1) * sizeof(wchar_t));
    if (buffer.size() < needed) {
        SetStashedLastError(ERROR_INSUFFICIENT_BUFFER);
        return false;
    }

    // Members that no text belongs to, such as `cVersion`, are left at 0 by this.
    std::ranges::fill(buffer, std::byte{0});
    ByteWriter writer(buffer);
    writer.Skip(fixedSize);
    for (const DriverText& entry : texts) {
        // The pointer is stored before the text is written, while the writer still stands at the
        // text's start.
        StoreAt(buffer, entry.pointerOffset, reinterpret_cast<uintptr_t>(writer.rest().data()));
        writer.WriteBytes(std::as_bytes(std::span(entry.text)));
        writer.Write(L'\0');
    }
    SetStashedLastError(ERROR_SUCCESS);
    return true;
}

}  // namespace velmo
