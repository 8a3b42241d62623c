#include <doctest/doctest.h>

#include "ids/Quality.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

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

TEST_CASE("the quality mode dialog draws its preview again for another objective") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::QualityMode);
    const Window objectives = dialog.control(control::Objective);
    REQUIRE(objectives.items().size() > 1);
    const HWND list = objectives.handle();
    const HWND preview = dialog.control(control::QualityModePreview).handle();
    const auto choose = [&] {
        SendMessageW(list, LB_SETCURSEL, SendMessageW(list, LB_GETCURSEL, 0, 0) == 0 ? 1 : 0, 0);
        SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(list));
    };
    CHECK(LeavesToRepaint(dialog.driver(), preview, choose));
    REQUIRE(dialog.Cancel());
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

TEST_CASE(
    "a high-definition objective keeps a job for the single box at the resolution that it can have, on the Quality "
    "page as in the quality mode dialog, and the rules see it at once") {
    using enum PrintObjective;
    const struct {
        PrintObjective objective;
        JobOperation operation;
        JobOperation afterEditing;
        bool offers1200;
        int16_t expected;
        // A device whose objectives are the simple colour modes, or that prints at 1200 dpi unless told otherwise.
        FlagId device = FlagId{};
    } cases[] = {
        {HighDefinition, JobOperation::Print, JobOperation::Print, false, 1200},
        {HighDefinition, JobOperation::Store, JobOperation::Print, false, 600},
        {HighDefinitionMode, JobOperation::Store, JobOperation::Print, false, 600, FlagId::SimpleColorAdjust},
        // Edited and previewed first, then stored.
        {HighDefinition, JobOperation::Folverin, JobOperation::Store, false, 600},
        {HighDefinition, JobOperation::Folverin, JobOperation::Print, false, 1200},
        // Only a resolution that the device cannot give is dropped.
        {HighDefinition, JobOperation::Store, JobOperation::Print, true, 1200},
        // Any objective, on a device that starts at 1200 dpi.
        {Photo, JobOperation::Store, JobOperation::Print, false, 600, FlagId::ResolutionDefault1200},
    };
    for (const DialogId where : {DialogId::QualityMode, DialogId::Quality})
        for (const auto& c : cases) {
            CAPTURE(std::to_underlying(where));
            CAPTURE(std::to_underlying(c.objective));
            CAPTURE(std::to_underlying(c.operation));
            CAPTURE(std::to_underlying(c.afterEditing));
            CAPTURE(c.offers1200);
            CAPTURE(std::to_underlying(c.device));
            TestSettings test(DeviceModel::Colour);
            DeviceRecord& device = test.device();
            device.enabled.Set({FlagId::Resolution1200, FlagId::BoxStore});
            if (c.device == FlagId::SimpleColorAdjust) {
                device.enabled.Set({FlagId::Objective, FlagId::TrueCms, FlagId::SimpleColorAdjust});
            } else if (c.device != FlagId{}) {
                device.enabled.Set(c.device);
            }
            device.details.resolution = ResolutionRange::With1200And300;
            device.details.boxStore = BoxStore::Single;
            // A rule that the lower resolution sets off while the dialog is still open.
            test.Rebuild("Layout$PaperCenter(ON) :- Quality$Resolution(FINE).");
            WorkingSettingsRecord& record = test.settings();
            record.job.operation = c.operation;
            record.pdl.job.savedOperation = c.afterEditing;
            record.graphics.resolution = 1200;
            record.quality.objective = c.objective == HighDefinitionMode ? General : Graphics;
            record.page.flags.Clear(PageFlag::CenterOnPaper);
            test.Reload();
            CmSvMulti& resolutions = test.choice(SettingId::Resolution);
            const OptionRow* high = resolutions.findByValue(1200);
            REQUIRE(high != nullptr);
            resolutions.SetOptionEnabled(*high, c.offers1200);

            TestDialog dialog(test.context(), where);
            const auto rows = test.choice(SettingId::PrintImage).options();
            const auto chosen = std::ranges::find(rows, RecordValue(c.objective), &OptionRow::value);
            REQUIRE(chosen != rows.end());
            dialog.control(control::Objective).Select(static_cast<int>(chosen - rows.begin()));
            CHECK(test.value(SettingId::PaperCenter) == (c.expected == 600 ? "ON" : "OFF"));
            REQUIRE(dialog.Confirm());
            REQUIRE(record.quality.baseObjective() == c.objective);
            CHECK(record.graphics.resolution == c.expected);
            CHECK(record.dm.dmPrintQuality == c.expected);
        }
}

}  // namespace
}  // namespace velmo
