#pragma once

// The engines of the categories, for every class outside the Tessaro line.

#include "device/defaults/tables/MediaAbilities.h"
#include "device/defaults/tables/MediaTrays.h"
#include "device/defaults/tables/PaperSizeAbilities.h"
#include "device/defaults/tables/PaperSources.h"
#include "device/defaults/tables/TrayAbilities.h"

namespace velmo::defaults {

// clang-format off
inline constexpr HardwareDefaults kHardware[] = {
    {{1, 6}, kSizeAbilities1, kSources1, {}, kMediaAbilities1, {}},
    {{2}, kSizeAbilities2, kSources2, {}, kMediaAbilities2, {}},
    {{3}, kSizeAbilities3, kSources3, kTrayAbilities3, kMediaAbilities3, kMediaTrays3},
    {{4}, kSizeAbilities4, kSources4, kTrayAbilities4, kMediaAbilities4, kMediaTrays4},
    {{5}, kSizeAbilities5, kSources5, kTrayAbilities5, kMediaAbilities5, kMediaTrays5},
    {{7}, kSizeAbilities7, kSources7, kTrayAbilities7, kMediaAbilities7, kMediaTrays7},
    {{8}, kSizeAbilities8, kSources8, kTrayAbilities8, kMediaAbilities8, kMediaTrays8},
    {{9}, kSizeAbilities1, {}, {}, kMediaAbilities1, {}},
    {{14}, kSizeAbilities14, kSources14, kTrayAbilities14, kMediaAbilities14, kMediaTrays14},
    {},
};
// clang-format on

}  // namespace velmo::defaults
