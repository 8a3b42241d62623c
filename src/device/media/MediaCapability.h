#pragma once

// Whether one medium can take one finishing.

#include <cstdint>

#include "device/DeviceRecord.h"

namespace velmo {

/// A finishing to ask about. The numbers between these name checks that no medium takes part in.
enum class FinishingCheck : uint16_t {
    Duplex = 2,
    Collate = 4,
    Offset = 5,
    Staple = 6,
    Punch = 7,
    SaddleStitch = 8,
    Rotate = 26,
    RotateGroup = 27,
    PerfectBinding = 34,
    EarlyFold = 35,  // of the classes that keep no fold abilities for media
    SaddleStitchOther = 36,
    ProPunch = 37,
    BindingCover = 39,
    CFold = 40,
    ZFold = 41,
    HalfFold = 42,
    AccordionFold = 43,
    FourFold = 44,
    StapleGroup = 45,
    PunchUnsorted = 46,
    PunchGroup = 47,
    StapleDuplex = 48,
    EcoStaple = 49,
    DeviceBooklet = 50,
    Crease = 51,
    Interleaf = 52,
    DoublePunch = 53,
    SaddleCFold = 54,
    Perforation = 55,
    CreaseMiddle = 56,
    CreaseDouble = 57,
};

/// What a medium must be able to do for the finishing; nothing for one that every medium can take.
Flags<MediaAbility> AbilitiesFor(FinishingCheck check);

/// True when the built-in medium lacks an ability that the finishing needs.
bool IsFinishingBlockedForMedia(const DeviceRecord& device, MediaId media, FinishingCheck check);

/// The built-in medium whose abilities a row has: its own for a built-in row, else the switched-on medium of the same
/// make whose weight range is nearest, else plain paper.
MediaId SelectMediaByWeight(const DeviceRecord& device, const DeviceMediaRow& row);

/// Whether the row's medium can take the finishing. False for a check that is not about finishing.
bool CheckDeviceCapabilityByKind(const DeviceRecord& device, FinishingCheck check, const DeviceMediaRow& row);

}  // namespace velmo
