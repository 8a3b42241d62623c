#include "device/validation/ObjectivePreset.h"

#include <doctest/doctest.h>

#include <memory>

#include "base/Text.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

/// A colour job on a record whose objective values are all different from a preset's.
std::unique_ptr<WorkingSettingsRecord> UsedRecord() {
    auto record = std::make_unique<WorkingSettingsRecord>();
    record->graphics.colorMode = OutputColor::Color;
    record->graphics.bitsPerPixel = 8;
    record->quality.colorDepth = ColorDepth::Highest;
    record->page.paper.size = PaperCode::A0;
    record->pdl.quality.density = 3;
    record->pdl.quality.advancedSmoothing = SmoothingLevel::Level2;
    record->pdl.quality.colorHalftoning = Halftoning::Tone;
    for (ObjectColor& object : record->color.objects) SetFieldText(object.profileFile, "OWN.ICC");
    return record;
}

ClassCapabilityMask Preset() {
    ClassCapabilityMask preset;
    preset.resolution = int16_t{1200};
    preset.colorHalftoning = Halftoning::Pattern3;
    preset.advancedSmoothing = SmoothingLevel::Level1;
    preset.density = 1;
    return preset;
}

TEST_CASE("an objective on a black-and-white device leaves out colour, and 1200 dpi where the sheet is too large") {
    DeviceRecord device = BareDevice();
    device.colorClass = ColorClass::Mono;
    const auto record = UsedRecord();
    ApplyObjectivePreset(ProductClass::Pcl6, device, *record, Preset());

    CHECK(record->graphics.resolution == 600);
    CHECK(record->dm.dmPrintQuality == 600);
    CHECK(std::to_underlying(record->pdl.quality.colorHalftoning) == 0);
    CHECK(std::to_underlying(record->pdl.quality.advancedSmoothing) == 1);
    CHECK(record->pdl.quality.density == 1);
    CHECK(record->color.monochrome == 1);
    for (const ObjectColor& object : record->color.objects) {
        CHECK(std::to_underlying(object.matching) == 0);
        CHECK(FieldText(object.profileFile) == "OWN.ICC");
    }
}

TEST_CASE("an objective whose details the user edited replaces only the colour matching") {
    const DeviceRecord device = BareDevice();
    const auto record = UsedRecord();
    ApplyObjectivePreset(ProductClass::Pcl6, device, *record, Preset(), PresetScope::ColorMatching);

    CHECK(record->graphics.bitsPerPixel == 8);
    CHECK(record->quality.colorDepth == ColorDepth::Highest);
    CHECK(record->pdl.quality.density == 3);
    CHECK(record->pdl.quality.colorHalftoning == Halftoning::Tone);
    CHECK(record->color.monochrome == 0);
    CHECK(std::to_underlying(record->color.objects[2].matching) == 1);
    CHECK(FieldText(record->color.objects[0].profileFile) == "\\VLZSRGBC.ICC");
    CHECK(record->dm.dmICMMethod == 1);
    CHECK(record->dm.dmICMIntent == 2);
}

}  // namespace
}  // namespace velmo
