#pragma once

#include <cstdint>

#include "base/Flags.h"
#include "device/DeviceOptions.h"
#include "device/ids/FeatureId.h"
#include "device/ids/FlagId.h"

namespace velmo::features {

/// A set of product classes. The bit for every other class is reached only by a complement.
using ClassSet = uint32_t;
constexpr ClassSet kKrv = 0x01;
constexpr ClassSet kPcl6 = 0x02;
constexpr ClassSet kZepl = 0x04;
constexpr ClassSet kPs3 = 0x08;
constexpr ClassSet kTessaroKrv = 0x10;
constexpr ClassSet kTessaroPcl6 = 0x20;
constexpr ClassSet kTessaroPs3 = 0x40;
constexpr ClassSet kKrvDl = 0x80;
constexpr ClassSet kOtherClass = 0x100;
constexpr ClassSet kAnyKrv = kKrv | kTessaroKrv | kKrvDl;
constexpr ClassSet kAnyPcl6 = kPcl6 | kTessaroPcl6;
constexpr ClassSet kAnyPs3 = kPs3 | kTessaroPs3;
constexpr ClassSet kTessaro = kTessaroKrv | kTessaroPcl6 | kTessaroPs3;

enum class Trait : uint8_t { Color = 0x1, Mono = 0x2, Mfp = 0x4, Sfp = 0x8 };

/// What a device needs for a feature: all of it. Empty conditions hold for every device.
struct Conditions {
    ClassSet classes = ~ClassSet{};
    FlagId with[3] = {};     // enabled
    FlagId without[2] = {};  // not enabled
    Flags<Finishing> finishing;
    Flags<Trait> traits;
};

struct FeatureRule {
    FeatureId feature;
    Conditions needs;
};

/// Null for a feature whose rule is more than a list of conditions, or that has none.
const Conditions* FindConditions(FeatureId feature);

}  // namespace velmo::features
