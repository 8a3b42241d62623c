/*
 * Opens the wizard's staple step as a dialog of its own and checks what it may change. The chosen
 * corner lives in the wizard's work block, apart from the settings, so OK and Cancel are judged by
 * that block while the settings stay as they were. A second case sends the page a click from its
 * preview and checks that center folding stays off.
 */
#include <doctest/doctest.h>

#include "UI/framework/PageMessages.h"
#include "context/PDLUserData.h"
#include "ids/FinishingDialogs.h"
#include "settings/items/finishing/StapleItems.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

TEST_CASE("the wizard's staple step keeps its position on OK and puts back the one it opened with on Cancel") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    test.Rebuild();
    StaplePosition& pending = test.context().userData().GetWorkBlock<WizardStapleChoice>().position;
    pending = StaplePosition::LowerRight;
    // Copied by value before either dialog opens, so that the last check compares against the
    // untouched settings.
    const StaplePosition recorded = test.settings().finishing.staplePosition;

    {
        TestDialog dialog(test.context(), DialogId::WizardStaple);
        // The step opens on the wizard's own position, not the one of the settings, beside the page that it staples.
        CHECK(dialog.control(control::StapleLowerRight).checked());
        const HWND preview = dialog.control(control::StaplePreview).handle();
        RECT area{};
        GetClientRect(preview, &area);
        CHECK(ClientPicture(preview).HasOtherColourIn(area, GetSysColor(COLOR_BTNFACE)));
        REQUIRE(dialog.control(control::StapleUpperRight).enabled());
        // Two changes are made before Cancel, so restoring just the position before the last click
        // would leave UpperRight and fail.
        dialog.control(control::StapleUpperRight).Click();
        dialog.control(control::StapleLowerLeft).Click();
        REQUIRE(dialog.Cancel());
    }
    CHECK(pending == StaplePosition::LowerRight);
    {
        TestDialog dialog(test.context(), DialogId::WizardStaple);
        dialog.control(control::StapleUpperRight).Click();
        REQUIRE(dialog.Confirm());
    }
    CHECK(pending == StaplePosition::UpperRight);
    // The position reaches the settings only when the wizard finishes.
    CHECK(test.settings().finishing.staplePosition == recorded);
}

TEST_CASE("a booklet clicked in the wizard's staple preview is not also folded and stitched") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    // The device can fold and stitch here, so the fold staying off below is the step's doing and
    // not a lack of equipment.
    test.device().finishing.Set({Finishing::Staple, Finishing::Fold, Finishing::SaddleStitch});
    test.Rebuild();
    test.Select(SettingId::PageSize, "A4");
    test.Select(SettingId::PrintingSides, "ONESIDED");
    test.Select(SettingId::CenterFold, "OFF");

    TestDialog dialog(test.context(), DialogId::WizardStaple);
    // The notification is built by hand and sent straight to the page, so the result does not
    // depend on where the preview draws its booklet area.
    PreviewChangeBlock block;
    block.code = PageNotifyCode::PreviewChange;
    constexpr uint32_t kBooklet = 2;
    block.click = {.area = PreviewArea::PrintingSides, .subArea = kBooklet};
    NotifyPage(dialog.page().handle(), block);
    CHECK(test.value(SettingId::CenterFold) == "OFF");
    REQUIRE(dialog.Cancel());
}

}  // namespace
}  // namespace velmo
