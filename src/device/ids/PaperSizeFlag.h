#pragma once

#include <cstdint>

namespace velmo {

/// What a device can do with one paper size. Built like a FlagId, over two words. "Short" and "Long" name the edge
/// that the sheet is fed by ("-s" and "-l" in type files).
enum class PaperSizeFlag : uint32_t {
    Hidden = 0x00000001,
    On = 0x00000004,
    Duplex = 0x00000008,
    ShortEdgeFeed = 0x00000010,
    LongEdgeFeed = 0x00000020,
    Shift = 0x00000040,
    Rotate = 0x00000080,
    ZFold = 0x00000100,
    CFold = 0x00000200,
    FourFold = 0x00000400,
    HalfFold = 0x00000800,  // "middle-fold"
    AccordionFold = 0x00001000,
    FinishingSize = 0x00002000,  // of a perfect-bound book
    BindingCover = 0x00004000,
    BindingContent = 0x00008000,
    StapleShort = 0x00010000,
    StapleLong = 0x00020000,
    DoubleStapleShort = 0x00040000,
    DoubleStapleLong = 0x00080000,
    SaddleStitch = 0x00100000,
    FoldOnly = 0x00200000,
    EcoStapleShort = 0x00400000,
    EcoStapleLong = 0x00800000,

    Punch2Short = 0x01000001,
    Punch2Long = 0x01000002,
    FrenchPunch2Short = 0x01000004,
    FrenchPunch2Long = 0x01000008,
    FrenchPunch4Short = 0x01000010,
    FrenchPunch4Long = 0x01000020,
    Punch2Of2Or3Short = 0x01000040,
    Punch2Of2Or3Long = 0x01000080,
    Punch3Short = 0x01000100,
    Punch3Long = 0x01000200,
    SwedishPunch4Short = 0x01000400,
    SwedishPunch4Long = 0x01000800,
    ProPunchShort = 0x01001000,
    ProPunchLong = 0x01002000,
    Crease = 0x01004000,
    DriverRotateShort = 0x01008000,
    DriverRotateLong = 0x01010000,
    DoublePunchShort = 0x01020000,
    DoublePunchLong = 0x01040000,
    SaddleCFold = 0x01080000,
    CreaseMiddle = 0x01100000,
    Perforation = 0x01200000,
    CreaseDouble = 0x01400000,
};

}  // namespace velmo
