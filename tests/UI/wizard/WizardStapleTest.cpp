#include <doctest/doctest.h>

#include "context/PDLUserData.h"
#include "ids/FinishingDialogs.h"
#include "settings/items/finishing/StapleItems.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the wizard's staple step keeps its position on OK and puts back the one it opened with on Cancel") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    test.Rebuild();
    StaplePosition& pending = test.context().userData().GetWorkBlock<WizardStapleChoice>().position;
    pending = StaplePosition::UpperLeft;
    const StaplePosition recorded = test.settings().finishing.staplePosition;

    {
        TestDialog dialog(test.context(), DialogId::WizardStaple);
        REQUIRE(dialog.control(control::StapleUpperRight).enabled());
        dialog.control(control::StapleUpperRight).Click();
        dialog.control(control::StapleLowerLeft).Click();
        REQUIRE(dialog.Cancel());
    }
    CHECK(pending == StaplePosition::UpperLeft);
    {
        TestDialog dialog(test.context(), DialogId::WizardStaple);
        dialog.control(control::StapleUpperRight).Click();
        REQUIRE(dialog.Confirm());
    }
    CHECK(pending == StaplePosition::UpperRight);
    // The position reaches the settings only when the wizard finishes.
    CHECK(test.settings().finishing.staplePosition == recorded);
}

}  // namespace
}  // namespace velmo
