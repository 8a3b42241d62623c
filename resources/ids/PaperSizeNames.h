#pragma once

// The names of the paper sizes. The driver data file refers to them by number; at most 31 characters.

#include "base/ResourceIds.h"

namespace velmo::text {

constexpr StringId PaperSizeLetter{41000};
constexpr StringId PaperSizeLegal{41001};
constexpr StringId PaperSizeStatement{41002};
constexpr StringId PaperSizeExecutive{41003};
constexpr StringId PaperSize11x17{41004};
constexpr StringId PaperSize12x18{41005};
constexpr StringId PaperSize13x19{41006};
constexpr StringId PaperSizeA3{41007};
constexpr StringId PaperSizeA4{41008};
constexpr StringId PaperSizeA5{41009};
constexpr StringId PaperSizeA6{41010};
constexpr StringId PaperSizeSra3{41011};
constexpr StringId PaperSizeB4{41012};
constexpr StringId PaperSizeB5{41013};
constexpr StringId PaperSizeB6{41014};
constexpr StringId PaperSize8K{41015};
constexpr StringId PaperSize16K{41016};
constexpr StringId PaperSizeOficio{41017};
constexpr StringId PaperSizeArgentinaOficio{41018};
constexpr StringId PaperSizeBrazilOficio{41019};
constexpr StringId PaperSizeEcuadorOficio{41020};
constexpr StringId PaperSizeMexicoOficio{41021};
constexpr StringId PaperSizeArgentinaLetter{41022};
constexpr StringId PaperSizeGovernmentLetter{41023};
constexpr StringId PaperSizeGovernmentLegal{41024};
constexpr StringId PaperSizeKoreanLegal{41025};
constexpr StringId PaperSizeIndianLegal{41026};
constexpr StringId PaperSizeFoolscap{41027};
constexpr StringId PaperSizeAustralianFoolscap{41028};
constexpr StringId PaperSizeLongBond{41029};
constexpr StringId PaperSizeF4a{41030};
constexpr StringId PaperSizeIndex3x5{41031};
constexpr StringId PaperSizeIndex4x6{41032};
constexpr StringId PaperSizeIndex5x8{41033};
constexpr StringId PaperSize5x7{41034};
constexpr StringId PaperSize10x8{41035};
constexpr StringId PaperSize10x12{41036};
constexpr StringId PaperSizePhoto2L{41037};
constexpr StringId PaperSizePostcard{41038};
constexpr StringId PaperSizeDoublePostcard{41039};
constexpr StringId PaperSizeFourPostcard{41040};
constexpr StringId PaperSizeEnvelope10{41041};
constexpr StringId PaperSizeEnvelopeMonarch{41042};
constexpr StringId PaperSizeEnvelopeDL{41043};
constexpr StringId PaperSizeEnvelopeC5{41044};
constexpr StringId PaperSizeEnvelopeB5{41045};
constexpr StringId PaperSizeEnvelopeKaku2{41046};
constexpr StringId PaperSizeEnvelopeChou3{41047};
constexpr StringId PaperSizeEnvelopeChou4{41048};
constexpr StringId PaperSizeEnvelopeChou40{41049};
constexpr StringId PaperSizeEnvelopeYou0{41050};
constexpr StringId PaperSizeEnvelopeYou4{41051};
constexpr StringId PaperSizeEnvelopeYou6{41052};
constexpr StringId PaperSizeBanner297x900{41053};
constexpr StringId PaperSizeBanner297x1200{41054};
constexpr StringId PaperSizeCustom{41055};

}  // namespace velmo::text
