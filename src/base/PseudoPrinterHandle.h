#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "base/Bytes.h"
#include "base/Windows.h"

namespace velmo {

/// What the customization program and the driver pass to each other through a pseudo handle.
/// Apart from the last, their meaning is that program's.
enum class PseudoHandleItem : uint32_t {
    FirstBlock = 1,
    FirstBlockSize = 2,
    FirstBlockWord = 3,
    ShortText = 4,
    LongText = 5,
    SecondBlock = 6,
    SecondBlockSize = 7,
    SecondBlockWord = 8,
    ModeWord = 9,
    HelpFile = 10,  ///< Read-only.
    PathText = 11,  ///< Read-only.
    ThirdBlock = 12,
    ThirdBlockSize = 13,
    FavouriteAdded = 14,  ///< Not zero once the customization's favourite has been added.
};

/// The block that a customization program passes in place of a printer handle while there is no printer yet.
/// That program builds and owns it; the blocks it points to are `GlobalAlloc` memory.
struct PseudoPrinterHandle {
    static constexpr uint32_t kMark = 0x2FB8;
    /// The mode in which the pages of Printing Preferences show no favourites strip.
    static constexpr uint32_t kModeWithoutFavourites = 2;
    /// The mode in which a customization's watermarks are set up: each of them may be edited, the built-in ones too.
    static constexpr uint32_t kModeEditingWatermarks = 3;
    /// The only mode in which the print server's forms may be listed.
    static constexpr uint32_t kModeWithForms = 4;

    enum class AttributeKind : uint32_t { Version = 0, FavouriteAdded = 1 };

    struct Attribute {
        AttributeKind kind;
        uint32_t size;
        void* value;
    };

    struct AttributeList {
        int32_t count;
        Attribute* entries;
    };

    /// A block, its size and a word that the layout puts after them.
    struct Block {
        void* data;
        uint32_t size;
        uint32_t word;

        [[nodiscard]] ByteView bytes() const { return BytesAt(data, size); }
        /// Frees the block and keeps a copy of `bytes` instead. When memory runs out there is no block: false.
        bool Replace(ByteView bytes);
        void Clear();
    };

    /// The block behind `handle`; null for a spooler handle, which need not be the address of anything, and for
    /// memory that begins with the mark but is not a whole block whose own blocks are there: a settings record, say,
    /// whose device name begins with the character of the mark.
    [[nodiscard]] static PseudoPrinterHandle* From(HANDLE handle);

    /// Whether the blocks that the block points to are global memory of at least their sizes, as the program
    /// allocates them and the driver frees them, and its attributes can be read.
    [[nodiscard]] bool HoldsItsBlocks() const;

    /// The version of the customization program's format; 0 when it gives none.
    [[nodiscard]] uint32_t version() const;

    /// The item's bytes; of a text, those before its terminator. Nothing for an unknown item, a block or attribute
    /// that is not there, or a size of 0.
    [[nodiscard]] std::optional<ByteView> GetItem(PseudoHandleItem item) const;
    /// False, with nothing changed, when the item is unknown or read-only or `value` has a size that it cannot take.
    bool SetItem(PseudoHandleItem item, ByteView value);

    /// Builds the `DRIVER_INFO` of `level` (1 to 6) in `buffer` as `GetPrinterDriverW` would, and stashes the outcome
    /// as the error. `needed` is always set.
    bool GetDriverInfo(DWORD level, MutableByteView buffer, DWORD& needed) const;

    uint32_t mark;
    std::byte unused4[12];
    uint32_t mode;
    uint32_t modeWord;
    std::byte unused24[8];
    uint32_t flag;
    std::byte unused36[32];
    /// 0. Programs hand the driver a settings record or this block in the same place, and a record says its size
    /// here (`dmSize` and `dmDriverExtra`): what claims to be a record shorter than a block is one.
    uint32_t recordSizes;
    std::byte unused72[2048];
    wchar_t driverName[MAX_PATH];
    std::byte unused2640[1040];
    wchar_t pathText[MAX_PATH];
    wchar_t monitorName[MAX_PATH];
    std::byte unused4720[3120];
    wchar_t renderingModule[MAX_PATH];
    wchar_t dataFile[MAX_PATH];
    wchar_t helpFile[MAX_PATH];
    std::byte unused9400[96];
    Block firstBlock;
    std::byte unused9512[32];
    wchar_t shortText[32];
    std::byte unused9608[256];
    wchar_t longText[256];
    std::byte unused10376[8];
    Block secondBlock;
    Block deviceOption;  ///< "DeviceOption" and "DeviceOptionSize".
    std::byte unused10416[48];
    wchar_t currentProfileName[32];  ///< "PPCurPName".
    Block thirdBlock;
    std::byte unused10544[816];
    uint32_t permitSelect;
    uint32_t permitEdit;
    std::byte unused11368[12];
    uint32_t secondRegistryDword;
    uint32_t firstRegistryDword;
    std::byte unused11388[4];
    Block registryBinary;
    AttributeList* attributes;
    std::byte unused11416[784];
    const wchar_t* dependentFiles;
};

static_assert(offsetof(PseudoPrinterHandle, mode) == 16);
static_assert(offsetof(PseudoPrinterHandle, flag) == 32);
static_assert(offsetof(PseudoPrinterHandle, recordSizes) == offsetof(DEVMODEW, dmSize));
static_assert(offsetof(PseudoPrinterHandle, driverName) == 2120);
static_assert(offsetof(PseudoPrinterHandle, pathText) == 3680);
static_assert(offsetof(PseudoPrinterHandle, monitorName) == 4200);
static_assert(offsetof(PseudoPrinterHandle, renderingModule) == 7840);
static_assert(offsetof(PseudoPrinterHandle, helpFile) == 8880);
static_assert(offsetof(PseudoPrinterHandle, firstBlock) == 9496);
static_assert(offsetof(PseudoPrinterHandle, shortText) == 9544);
static_assert(offsetof(PseudoPrinterHandle, longText) == 9864);
static_assert(offsetof(PseudoPrinterHandle, secondBlock) == 10384);
static_assert(offsetof(PseudoPrinterHandle, deviceOption) == 10400);
static_assert(offsetof(PseudoPrinterHandle, currentProfileName) == 10464);
static_assert(offsetof(PseudoPrinterHandle, thirdBlock) == 10528);
static_assert(offsetof(PseudoPrinterHandle, permitSelect) == 11360);
static_assert(offsetof(PseudoPrinterHandle, secondRegistryDword) == 11380);
static_assert(offsetof(PseudoPrinterHandle, registryBinary) == 11392);
static_assert(offsetof(PseudoPrinterHandle, attributes) == 11408);
static_assert(offsetof(PseudoPrinterHandle, dependentFiles) == 12200);

}  // namespace velmo
