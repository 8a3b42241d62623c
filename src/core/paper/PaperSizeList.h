#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "base/Flags.h"
#include "core/PaperIds.h"

namespace velmo {

class CoreContext;
struct ValueQuad;

/// Width and length of a sheet, in 0.1 mm.
struct PaperExtent {
    int32_t width;
    int32_t length;

    bool operator==(const PaperExtent&) const = default;
};

/// The part of a sheet that can be printed on, in 0.1 mm from its top left corner.
struct ImageableArea {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;

    bool operator==(const ImageableArea&) const = default;
};

/// What is left of a sheet inside the given margins.
ImageableArea AreaWithinMargins(PaperExtent size, const ValueQuad& margins);

/// What can be done with a paper size. The data file gives the first values; the device then has its say.
enum class PaperAbility : uint32_t {
    Large = 0x100,  // too large to be an output size
    Pairable = 0x200,
    Duplex = 0x400,
    Staple = 0x800,
    Saddle = 0x1000,
    ZFold = 0x2000,
    Punch = 0x4000,
    Booklet = 0x8000,
    ReverseOrder = 0x1'0000,
    Shift = 0x2'0000,
    Rotate = 0x4'0000,
    Collate = 0x8'0000,
    Group = 0x10'0000,
    Mailbox = 0x20'0000,
    RotatedForm = 0x100'0000,  // a form that is wider than long, listed with the two swapped
};

/// One paper size that the printer offers. Extension modules see this layout.
struct PaperSizeEntry {
    PaperCode sizeCode;    // as `code`, but PaperCode::Custom for every form
    PaperCode code;        // what `dmPaperSize` holds for this paper
    wchar_t name[32];      // always terminated
    wchar_t formName[32];  // of the spooler's built-in form of the same code; else empty
    PaperExtent size;
    ImageableArea area;
    std::byte reserved[16];
    Flags<PaperAbility> abilities;
    uint32_t reservedValue;

    /// What `dmFormName` holds for this paper.
    std::wstring_view formNameOrName() const { return formName[0] ? formName : name; }
};
static_assert(offsetof(PaperSizeEntry, size) == 132 && offsetof(PaperSizeEntry, abilities) == 172);
static_assert(sizeof(PaperSizeEntry) == 180);

/// The papers of the data file, followed by the usable forms of the spooler and of the user.
using PaperSizeList = std::vector<PaperSizeEntry>;

/// The first entry whose `code` matches, or null.
const PaperSizeEntry* FindPaper(std::span<const PaperSizeEntry> papers, PaperCode code);

/// The first entry whose `name` matches exactly, or null.
const PaperSizeEntry* FindPaperByName(std::span<const PaperSizeEntry> papers, std::wstring_view name);

/// The checksum by which a settings record recognises its paper after the forms were renumbered.
uint16_t ChecksumOfPaperEntry(const PaperSizeEntry& paper);

/// Lists every paper of the data file and every usable form, whatever the device can print. Empty when the data file
/// or the forms cannot be read.
PaperSizeList BuildPaperSizeList(CoreContext& core);

}  // namespace velmo
