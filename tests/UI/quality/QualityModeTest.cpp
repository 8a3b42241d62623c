#include <doctest/doctest.h>

#include "ids/Quality.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("another objective in the quality mode dialog brings its settings and the device's own profiles") {
    TestSettings test(DeviceModel::Colour);
    const PrintObjective before = test.settings().quality.objective;
    test.settings().graphics.flags.Set(GraphicsFlag::ManualColor);
    const uint32_t defaultKind = test.context().defaultSettings().color.deviceProfiles[0].kind;
    test.settings().color.deviceProfiles[0].kind = defaultKind + 1;

    TestDialog dialog(test.context(), DialogId::QualityMode);
    const Window objectives = dialog.control(control::Objective);
    REQUIRE(objectives.items().size() > 1);
    objectives.Select(objectives.selection() == 0 ? 1 : 0);
    REQUIRE(dialog.Confirm());

    CHECK(test.settings().quality.objective != before);
    CHECK_FALSE(test.settings().graphics.flags.has(GraphicsFlag::ManualColor));
    CHECK(test.settings().color.deviceProfiles[0].kind == defaultKind);
}

TEST_CASE("a command from another control of the quality mode dialog leaves the objective's settings alone") {
    TestSettings test(DeviceModel::Colour);
    test.settings().graphics.flags.Set(GraphicsFlag::ManualColor);
    const uint32_t kind = test.context().defaultSettings().color.deviceProfiles[0].kind + 1;
    test.settings().color.deviceProfiles[0].kind = kind;

    TestDialog dialog(test.context(), DialogId::QualityMode);
    REQUIRE(dialog.Confirm());

    CHECK(test.settings().graphics.flags.has(GraphicsFlag::ManualColor));
    CHECK(test.settings().color.deviceProfiles[0].kind == kind);
}

TEST_CASE("a high-definition objective keeps a job for the single box at the resolution that it can have") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.enabled.Set({FlagId::Resolution1200, FlagId::BoxStore});
    device.details.resolution = ResolutionRange::With1200And300;
    device.details.boxStore = BoxStore::Single;
    test.Rebuild();
    WorkingSettingsRecord& record = test.settings();
    const struct {
        JobOperation operation;
        bool offers1200;
        int16_t expected;
    } cases[] = {
        {JobOperation::Print, false, 1200},
        {JobOperation::Store, false, 600},
        // Only a resolution that the device cannot give is dropped.
        {JobOperation::Store, true, 1200},
    };
    for (const auto& c : cases) {
        CAPTURE(std::to_underlying(c.operation));
        CAPTURE(c.offers1200);
        record.job.operation = c.operation;
        record.graphics.resolution = 1200;
        record.quality.objective = PrintObjective::Graphics;
        test.Reload();
        CmSvMulti& resolutions = test.choice(SettingId::Resolution);
        const OptionRow* high = resolutions.findByValue(1200);
        REQUIRE(high != nullptr);
        resolutions.SetOptionEnabled(*high, c.offers1200);

        TestDialog dialog(test.context(), DialogId::QualityMode);
        const auto rows = test.choice(SettingId::PrintImage).options();
        const auto chosen = std::ranges::find(rows, RecordValue(PrintObjective::HighDefinition), &OptionRow::value);
        REQUIRE(chosen != rows.end());
        dialog.control(control::Objective).Select(static_cast<int>(chosen - rows.begin()));
        REQUIRE(dialog.Confirm());
        CHECK(record.graphics.resolution == c.expected);
        CHECK(record.dm.dmPrintQuality == c.expected);
    }
}

}  // namespace
}  // namespace velmo
