#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Flags.h"
#include "core/PaperIds.h"

namespace velmo {

/// What can be done with a paper size.
enum class PaperUse : uint32_t {
    Default = 0x1,
    Duplex = 0x2,
    Staple = 0x4,
    SaddleStitch = 0x8,
    Punch = 0x10,
    ZFold = 0x20,
    Trim = 0x40,
    Rotate = 0x80,
    Inserter = 0x100,
    BindingCover = 0x200,
    BindingBody = 0x400,
    BindingFinished = 0x800,
    SecureWatermark = 0x4000,
    CFold = 0x8000,
    TwoHoles = 0x10000,
    FourHoles = 0x20000,
    MultipleHoles = 0x40000,
    SaddleFold = 0x80000,
    HalfFold = 0x100000,
    AccordionFold = 0x200000,
    FourFold = 0x400000,
    ThreeHoles = 0x800000,
    EcoStaple = 0x1000000,
    DoublePunch = 0x2000000,
    SaddleCFold = 0x4000000,
};

/// An entry of the list of SdkFunctionId::PaperSizes.
struct PaperSizeValue {
    PaperCode paper;
    uint16_t reserved;
    wchar_t name[32];
    Flags<PaperUse> uses;
};
static_assert(offsetof(PaperSizeValue, name) == 4 && sizeof(PaperSizeValue) == 72);

/// An entry of the list of SdkFunctionId::InserterPaperSizes: a paper size, with the inserter's trays that feed it.
struct InserterPaper {
    uint32_t paper;
    uint32_t trays;  // bit n for the tray of command value 0x10000 + n
    uint32_t reserved;
};
static_assert(sizeof(InserterPaper) == 12);

/// An entry of the lists of SdkFunctionId::PaperSourceList and PaperSizeList.
struct CodeEntry {
    uint32_t value;     // as the other commands take it
    uint32_t code;      // as the device numbers it; left as the caller had it for a value without one
    uint32_t reserved;  // the caller's
};

/// An entry of SdkFunctionId::PaperSourceTable: a source with what it holds, or a medium in the guise of one.
struct SourceTableEntry {
    enum class Flag : uint32_t { TakesTabPaper = 0x1, Medium = 0x800 };

    /// In the id of a medium, which is its row of the paper type table or, from kFirstDeviceRow on, the device's row.
    static constexpr uint16_t kMediumBit = 0x4000;
    static constexpr uint16_t kFirstDeviceRow = 256;

    // Levels other than a percentage
    static constexpr uint16_t kSomeLeft = 65533;
    static constexpr uint16_t kEmpty = 65534;
    static constexpr uint16_t kUnknown = 65535;

    uint16_t id;
    PaperCode paper;
    uint16_t level;
    MediaId media;
    Flags<Flag> flags;
};
static_assert(sizeof(SourceTableEntry) == 12);

}  // namespace velmo
