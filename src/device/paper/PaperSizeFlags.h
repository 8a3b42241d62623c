#pragma once

// What a device record says about paper sizes. 11 x 17 always shares the flags of Tabloid. A size that the record
// keeps no flags for has none set, and changes to it are ignored.

#include <cstdint>
#include <span>

#include "base/Flags.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// The size that the device prints `code` on, and under which it keeps the flags: oversizes are reduced to the
/// largest size of their series that the device takes, and user forms are PaperCode::Custom.
PaperCode NormalizePaperCode(const DeviceRecord& device, PaperCode code);

void SetPaperSizeFlag(DeviceRecord& device, PaperCode code, PaperSizeFlag flag);
void ClearPaperSizeFlag(DeviceRecord& device, PaperCode code, PaperSizeFlag flag);

/// Tests the size's own flags.
bool IsPaperSizeFlagSet(const DeviceRecord& device, PaperCode code, PaperSizeFlag flag);

/// The size flags of metal staples and of eco staples, at either edge and in either number.
inline constexpr Flags<PaperSizeFlag> kStapleSizeFlags{PaperSizeFlag::StapleShort, PaperSizeFlag::StapleLong,
                                                       PaperSizeFlag::DoubleStapleShort,
                                                       PaperSizeFlag::DoubleStapleLong};
inline constexpr Flags<PaperSizeFlag> kEcoStapleSizeFlags{PaperSizeFlag::EcoStapleShort, PaperSizeFlag::EcoStapleLong};

/// True when the size's own flags hold one of the abilities of the first word (up to the eco staples).
bool HasAnyPaperSizeFlag(const DeviceRecord& device, PaperCode code, Flags<PaperSizeFlag> flags);

/// Tests the flags of the normalised size.
bool IsPaperSizeFlagSetMapped(const DeviceRecord& device, PaperCode code, PaperSizeFlag flag);

/// True when the normalised size is switched on and has `flag`: the usual question about an ability.
bool GetPaperSizeFlagMapped(const DeviceRecord& device, PaperCode code, PaperSizeFlag flag);

/// Leaves every size that the size class can take switched on and without abilities, and the others off.
void ResetPaperSizeFlags(DeviceRecord& device);

/// Adds all flags of `source` to every regional size.
void PropagatePaperSizeFlags(DeviceRecord& device, PaperCode source);

/// Adds the abilities of `source` to every regional size, but not whether it is hidden or on.
void CopyPaperSizeFlagsToGroup(DeviceRecord& device, PaperCode source);

/// Replaces the flags of every regional size by the abilities of `source`, which leaves them shown and off.
void SetGroupPaperSizeFlags(DeviceRecord& device, PaperCode source);

/// The sizes that come and go with a change to the given size class.
std::span<const PaperCode> GetPaperSizeTable(SizeClass sizeClass);

/// True for the sizes that no device of the A4 class takes.
bool IsTooLargeForA4Class(PaperCode code);

/// True for the few sizes that every device of the record's size class has.
bool IsPaperCodeInDeviceList(const DeviceRecord& device, PaperCode code);

/// True when one of those sizes can be stapled.
bool HasStapleCapableSize(const DeviceRecord& device);

/// True for a page size that the device can only print reduced. The PCL6 classes offer none.
bool IsSpecialLargePaperCode(ProductClass productClass, const DeviceRecord& device, PaperCode code);

/// The same under the device's own product class.
inline bool IsSpecialLargePaperCode(const DeviceRecord& device, PaperCode code) {
    return IsSpecialLargePaperCode(device.productClass, device, code);
}

/// False for A3 and B4 on an A4-class device under the PCL6 classes, which do not reduce them.
bool IsPaperCodeAllowedForClass(ProductClass productClass, const DeviceRecord& device, PaperCode code);

/// Switches off the sizes that are too large for the A4 class, or switches on A3 and B4 for the A3 class.
void SwitchLargeSizesFor(DeviceRecord& device, SizeClass sizeClass);

/// Sets the upper end of the user paper range, and the sizes that can be mixed, as is usual for the size class.
void SetLargestUserPaperFor(DeviceRecord& device, SizeClass sizeClass);

/// With FeatureId::SizeClassSetsPaperRange, derives the large sizes, the user paper range and the mixed-size mode
/// from the size class.
void ApplyUserPaperRangeDefaults(ProductClass productClass, DeviceRecord& device);

/// True when a sheet, with its sides in 0.1 mm and in either order, is within a millimetre of a regional size.
bool MatchesStandardSize(ProductClass productClass, int32_t side, int32_t otherSide);

}  // namespace velmo
