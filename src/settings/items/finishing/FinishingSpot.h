#pragma once

#include <cstdint>

namespace velmo {

/// The elements of a preview that choose the sides or the finishing: values of `PreviewClick::hotSpot`.
enum class FinishingSpot : uint16_t {
    OneSided = 25602,
    TwoSided = 25603,
    Booklet = 25604,

    Off = 25607,
    Rotate = 25608,
    Collate = 25609,
    Group = 25610,
    CollateRotate = 25611,
    GroupRotate = 25612,
    Staple = 25613,
    CollateOffset = 25620,
    GroupOffset = 25621,
    Offset = 25622,
    StapleGroup = 25624,
    StapleOffset = 25633,
    StapleGroupOffset = 25634,
    StapleFree = 25635,
    StapleFreeGroup = 25636,
};

}  // namespace velmo
