#pragma once

// What a device record says about the built-in media. A medium without a row in the paper type table has no data:
// it is off, can do nothing, and changes to it are ignored.

#include <cstdint>
#include <iterator>
#include <optional>

#include "device/DeviceRecord.h"

namespace velmo {

/// The tab papers that a device record can switch on.
inline constexpr MediaId kTabMedia[] = {MediaId::Tab, MediaId::Tab2, MediaId::Tab3, MediaId::Tab4};

/// The tab paper that a tab kind of 1 to 4 stands for, as the record and the tab kind list keep it; the first one for
/// any other kind.
constexpr MediaId TabPaperOfKind(uint32_t kind) {
    return kind >= 1 && kind <= std::size(kTabMedia) ? kTabMedia[kind - 1] : kTabMedia[0];
}

/// The plain and recycled papers, of which a device needs one to offer interleaf sheets.
inline constexpr MediaId kInterleafMedia[] = {MediaId::Plain, MediaId::Recycled, MediaId::Recycled2,
                                              MediaId::Recycled7};

/// Null for a medium without a row.
const PaperTypeSlot* FindPaperTypeSlot(const DeviceRecord& device, MediaId media);
PaperTypeSlot* FindPaperTypeSlot(DeviceRecord& device, MediaId media);

/// Whether the device type knows the medium.
bool GetPaperTypeStatus(const DeviceRecord& device, MediaId media);

/// Whether the medium is switched on. `DeviceRecord::enabledMedia` is a separate matter.
bool GetPaperTypeValue(const DeviceRecord& device, MediaId media);

/// Makes the medium known, switched on and enabled, for the given weights in g/m2.
void EnablePaperType(DeviceRecord& device, MediaId media, uint16_t minWeight, uint16_t maxWeight);

/// Switches a medium that the device type knows on or off. Leaves `enabledMedia` alone.
void SwitchPaperType(DeviceRecord& device, MediaId media, bool on);

void ClearPaperTypeSlots(DeviceRecord& device);

/// True when the medium has all of `abilities`. MediaId::PrinterDefault can do everything.
bool IsPaperTypeAbilityAllowed(const DeviceRecord& device, MediaId media, Flags<MediaAbility> abilities);

/// MediaId::PrinterDefault comes in every size.
bool IsPaperSizeAllowedForMedia(const DeviceRecord& device, PaperCode code, MediaId media);

/// A built-in medium in the form of a library medium, nameless, with the device's reference weight if one is given.
DeviceMediaRow MakeBuiltinMediaRow(const PaperType& type, const DeviceRecord* device);

/// The same for the medium's row of the paper type table; empty for a medium without one.
std::optional<DeviceMediaRow> FindBuiltinMediaRow(MediaId media, const DeviceRecord* device);

/// True for the codes, and weights, that only entries of the media library have.
constexpr bool IsMediaLibraryCode(int code) {
    return code >= 257 && code <= 300;
}

int CountTabPaperTypesOn(const DeviceRecord& device);
bool IsAnyTabPaperOn(const DeviceRecord& device);

/// True for the five built-in tab papers.
bool IsTabPaperMedia(MediaId media);

/// False for every medium of the device's own library, whose kind only its row tells.
bool IsTabMedia(MediaChoice medium);

// Some devices cannot feed light paper in narrow user-defined sizes. The one pattern of this rule refuses paper of
// up to 90 g/m2 that is less than 90 mm wide.

/// The weight, in 0.1 g/m2, up to which narrow paper is refused; 0 when the device has no such rule.
int GetHeavyMediaLimit(const DeviceRecord& device);

/// Forgets the pattern when the rule is not enabled.
void ApplyHeavyMediaLimits(DeviceRecord& device);

/// True when the medium is too light to be used narrow. A `weight` (g/m2) of 0 or less stands for the device's
/// reference weight; without one, the ordinary papers count as too light.
bool CheckMediaWeightLimit(const DeviceRecord& device, MediaId media, int weight);

/// True when paper of this width (0.1 mm) is so narrow that its weight must be checked.
bool IsHeavyMediaAllowed(const DeviceRecord& device, uint16_t width);

}  // namespace velmo
