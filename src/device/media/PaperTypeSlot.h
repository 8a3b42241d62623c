#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Flags.h"
#include "device/output/OutputTrays.h"
#include "device/paper/PaperSizeTable.h"

namespace velmo {

/// What a device can do with one paper type.
enum class MediaAbility : uint32_t {
    Duplex = 0x1,  // and booklets
    Interleaf = 0x2,
    Collate = 0x4,
    Offset = 0x8,
    Staple = 0x10,
    Punch = 0x40,
    ProPunch = 0x80,
    SaddleStitch = 0x100,
    SaddleStitchOther = 0x200,  // as a page of the booklet other than its cover
    Rotate = 0x800,
    CFold = 0x2000,
    ZFold = 0x4000,
    FourFold = 0x8000,
    HalfFold = 0x10000,  // "middle-fold"
    AccordionFold = 0x20000,
    EcoStaple = 0x40000,
    DeviceBooklet = 0x80000,
    Crease = 0x100000,
    DoublePunch = 0x200000,
    SaddleCFold = 0x400000,
    Perforation = 0x800000,
    PerfectBinding = 0x1000000,
    BindingCover = 0x2000000,
    CreaseMiddle = 0x4000000,
    CreaseDouble = 0x8000000,
};

/// A device's data on one row of the paper type table.
struct PaperTypeSlot {
    uint32_t shown;  // the device type knows the medium ("status")
    uint32_t on;     // and it is switched on ("value")
    Flags<MediaAbility> abilities;
    uint16_t minWeight;  // g/m2
    uint16_t maxWeight;
    PaperSizeSet sizes;
    Flags<OutputTrayBit> outputTrays;
    int16_t referenceWeight;  // g/m2
    uint16_t reserved;
};
static_assert(offsetof(PaperTypeSlot, abilities) == 8 && offsetof(PaperTypeSlot, minWeight) == 12);
static_assert(offsetof(PaperTypeSlot, sizes) == 16 && offsetof(PaperTypeSlot, outputTrays) == 32);
static_assert(offsetof(PaperTypeSlot, referenceWeight) == 36 && sizeof(PaperTypeSlot) == 40);

}  // namespace velmo
