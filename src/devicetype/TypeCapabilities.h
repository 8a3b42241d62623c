#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "device/DeviceRecord.h"
#include "device/defaults/ClassTables.h"

namespace velmo {

namespace types {
using defaults::MarginRun;
using defaults::MediaOffer;
}  // namespace types

/// The shortest and the longest that one side of a sheet may be, in 0.1 mm.
struct SideRange {
    int32_t min;
    int32_t max;
};

/// What a family of printer models can do, over and above the defaults of its category.
struct TypeCapabilities {
    SizeClass sizeClass;
    ColorClass colorClass;
    FeedOption basicTray;
    bool duplex = true;       // false takes it away; true leaves it as it is
    bool stackBypass = true;  // the same
    SideRange length;         // of user-defined paper
    SideRange width;
    std::span<const PaperCode> absentSizes;
    std::span<const types::MediaOffer> media;
    const DeviceDetails* details;
    uint32_t tonerStatusDetail = 0;  // only passed on, to the status monitor
    std::span<const FlagId> familyFlags;
    std::initializer_list<FlagId> flags;
};

/// Writes the type into a record that `LookUpAndApplyType` has cleared. It replaces the details, adds flags and media,
/// and takes paper sizes away.
void SetTypeCapabilities(const TypeCapabilities& type, DeviceRecord& device);

}  // namespace velmo
