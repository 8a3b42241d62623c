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

}  // namespace
}  // namespace velmo
