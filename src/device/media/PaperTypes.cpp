#include "device/media/PaperTypes.h"

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

constexpr int kLightWeightLimit = 900;  // 0.1 g/m2
constexpr int kNarrowWidthLimit = 900;  // 0.1 mm

constexpr MediaId kLightMedia[] = {MediaId::Thin,     MediaId::Plain,     MediaId::Plain2,      MediaId::Color,
                                   MediaId::Recycled, MediaId::Recycled2, MediaId::Letterhead1, MediaId::Letterhead2};

}  // namespace

const PaperTypeSlot* FindPaperTypeSlot(const DeviceRecord& device, MediaId media) {
    const auto row = FindPaperTypeIndex(media);
    return row ? &device.paperTypes[*row] : nullptr;
}

PaperTypeSlot* FindPaperTypeSlot(DeviceRecord& device, MediaId media) {
    return const_cast<PaperTypeSlot*>(FindPaperTypeSlot(std::as_const(device), media));
}

bool GetPaperTypeStatus(const DeviceRecord& device, MediaId media) {
    const PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    return slot && slot->shown;
}

bool GetPaperTypeValue(const DeviceRecord& device, MediaId media) {
    const PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    return slot && slot->on;
}

void EnablePaperType(DeviceRecord& device, MediaId media, uint16_t minWeight, uint16_t maxWeight) {
    PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    if (!slot) return;
    slot->shown = true;
    slot->on = true;
    slot->minWeight = minWeight;
    slot->maxWeight = maxWeight;
    device.enabledMedia.Assign(media, true);
}

void SwitchPaperType(DeviceRecord& device, MediaId media, bool on) {
    PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    if (slot && slot->shown) slot->on = on;
}

void ClearPaperTypeSlots(DeviceRecord& device) {
    std::ranges::fill(device.paperTypes, PaperTypeSlot{});
}

bool IsPaperTypeAbilityAllowed(const DeviceRecord& device, MediaId media, Flags<MediaAbility> abilities) {
    if (media == MediaId::PrinterDefault) return true;
    const PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    return slot && slot->abilities.hasAll(abilities);
}

bool IsPaperSizeAllowedForMedia(const DeviceRecord& device, PaperCode code, MediaId media) {
    if (media == MediaId::PrinterDefault) return true;
    const PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    return slot && slot->sizes.has(code);
}

DeviceMediaRow MakeBuiltinMediaRow(const PaperType& type, const DeviceRecord* device) {
    const PaperTypeSlot* slot = device ? FindPaperTypeSlot(*device, type.id) : nullptr;
    return {.key = {.media = type.id},
            .weight = slot ? static_cast<uint16_t>(slot->referenceWeight) : type.weight,
            .material = type.material,
            .kind = type.kind,
            .color = type.color};
}

std::optional<DeviceMediaRow> FindBuiltinMediaRow(MediaId media, const DeviceRecord* device) {
    const auto row = FindPaperTypeIndex(media);
    return row ? std::optional(MakeBuiltinMediaRow(PaperTypeTable()[*row], device)) : std::nullopt;
}

int CountTabPaperTypesOn(const DeviceRecord& device) {
    return static_cast<int>(
        std::ranges::count_if(kTabMedia, [&](MediaId tab) { return GetPaperTypeValue(device, tab); }));
}

bool IsAnyTabPaperOn(const DeviceRecord& device) {
    return CountTabPaperTypesOn(device) > 0;
}

bool IsTabPaperMedia(MediaId media) {
    return media == MediaId::Tab || (media >= MediaId::Tab2 && media <= MediaId::Tab5);
}

bool IsTabMedia(MediaChoice medium) {
    return medium.isBuiltIn() && IsTabPaperMedia(medium.media);
}

int GetHeavyMediaLimit(const DeviceRecord& device) {
    const bool active =
        device.enabled.has(FlagId::UserPaperWeightCheck) && device.details.userPaperWeightCheck == DetailMode::Mode1;
    return active ? kLightWeightLimit : 0;
}

void ApplyHeavyMediaLimits(DeviceRecord& device) {
    if (!device.enabled.has(FlagId::UserPaperWeightCheck)) device.details.userPaperWeightCheck = DetailMode::Off;
}

bool CheckMediaWeightLimit(const DeviceRecord& device, MediaId media, int weight) {
    const int limit = GetHeavyMediaLimit(device);
    const PaperTypeSlot* slot = FindPaperTypeSlot(device, media);
    if (limit == 0 || !slot || media == MediaId::Labels || media == MediaId::Envelope) return false;

    if (weight <= 0) weight = slot->referenceWeight;
    if (weight <= 0) return std::ranges::find(kLightMedia, media) != std::end(kLightMedia);
    return weight <= limit / 10;
}

bool IsHeavyMediaAllowed(const DeviceRecord& device, uint16_t width) {
    return GetHeavyMediaLimit(device) != 0 && width != 0 && width < kNarrowWidthLimit;
}

}  // namespace velmo
