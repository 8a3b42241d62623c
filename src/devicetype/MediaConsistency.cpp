#include <initializer_list>

#include "device/media/PaperTypes.h"
#include "devicetype/ConsistencyRules.h"

namespace velmo {
namespace {

using Sizes = std::initializer_list<PaperCode>;

constexpr Sizes kPostcards = {PaperCode::Postcard, PaperCode::DoublePostcard, PaperCode::FourPostcard};
constexpr Sizes kJapaneseEnvelopes = {PaperCode::EnvelopeChou3, PaperCode::EnvelopeYou0, PaperCode::EnvelopeKaku2};
constexpr Sizes kSmallJapaneseEnvelopes = {PaperCode::EnvelopeChou4, PaperCode::EnvelopeChou40};
constexpr Sizes kWesternEnvelopes = {PaperCode::EnvelopeMonarch, PaperCode::Envelope10, PaperCode::EnvelopeDL,
                                     PaperCode::EnvelopeC5, PaperCode::EnvelopeB5};

constexpr uint16_t kMaxWeight = 9999;

PaperTypeSlot& SlotOf(DeviceRecord& device, MediaId builtIn) {
    return device.paperTypes[FindPaperTypeIndex(builtIn).value()];
}

void Switch(DeviceRecord& device, MediaId media, bool on) {
    SlotOf(device, media).on = on;
    device.enabledMedia.Assign(media, on);
}

void AddSizes(DeviceRecord& device, std::initializer_list<MediaId> media, Sizes sizes) {
    for (const MediaId medium : media) {
        for (const PaperCode size : sizes) SlotOf(device, medium).sizes.Add(size);
    }
}

void RemoveSizesFromAllMedia(DeviceRecord& device, Sizes sizes) {
    for (const PaperCode size : sizes) {
        for (PaperTypeSlot& slot : device.paperTypes) slot.sizes.Remove(size);
    }
}

/// A printer tells postcards, envelopes and transparencies by their sizes, which no other medium may then have.
void TieMediaToSizes(ProductClass productClass, DeviceRecord& device, bool overseas) {
    if (IsDeviceFeatureAvailable(productClass, device, FeatureId::SfpPostcards) || !overseas) {
        Switch(device, MediaId::Postcard, true);
    }
    Switch(device, MediaId::Envelope, true);
    RemoveSizesFromAllMedia(device, kJapaneseEnvelopes);
    RemoveSizesFromAllMedia(device, kSmallJapaneseEnvelopes);

    SlotOf(device, MediaId::Transparency).sizes.words[0] = 0;
    AddSizes(device, {MediaId::Transparency}, {PaperCode::A4, PaperCode::Letter});
    if (!IsDeviceFeatureAvailable(productClass, device, FeatureId::Pcl6Driver)) {
        AddSizes(device, {MediaId::Postcard}, kPostcards);
        AddSizes(device, {MediaId::Envelope, MediaId::Envelope2}, kJapaneseEnvelopes);
        AddSizes(device, {MediaId::Envelope}, kSmallJapaneseEnvelopes);
    }
    if (overseas) AddSizes(device, {MediaId::Envelope, MediaId::Envelope2}, kWesternEnvelopes);
}

/// A weight of 0 means that there is no such limit.
void ClampWeights(PaperTypeSlot& slot) {
    const uint16_t highestMinimum = slot.maxWeight == 0 ? kMaxWeight : kMaxWeight - 1;
    if (slot.minWeight > highestMinimum) slot.minWeight = 0;
    if (slot.maxWeight != 0 && (slot.maxWeight > kMaxWeight || slot.minWeight >= slot.maxWeight)) {
        slot.maxWeight = kMaxWeight;
    }
}

}  // namespace

void SyncMediaEnabledSet(ProductClass productClass, DeviceRecord& device, bool overseas) {
    for (size_t row = 0; PaperTypeSlot & slot : device.paperTypes) {
        if (slot.shown != 0 && slot.on == 0) device.enabledMedia.AssignRow(row, false);
        ClampWeights(slot);
        ++row;
    }
    if (device.isSfp()) TieMediaToSizes(productClass, device, overseas);
    if (device.enabledMedia.empty() && !device.enabled.has(FlagId::MediaLibrary)) Switch(device, MediaId::Plain, true);
    SwitchOffRenamedMedia(device);
}

void SwitchOffRenamedMedia(DeviceRecord& device) {
    if (device.enabled.has(FlagId::RoughNamedBond)) Switch(device, MediaId::Bond, false);
    if (device.enabled.has(FlagId::ThinNamedPlain)) Switch(device, MediaId::Plain3, false);
    if (device.enabled.has(FlagId::NumberedHeavyPaperNames)) {
        for (const MediaId media : {MediaId::Heavy7, MediaId::Heavy8, MediaId::Heavy9}) Switch(device, media, false);
    }
}

}  // namespace velmo
