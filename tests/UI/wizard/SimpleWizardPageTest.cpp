#include <doctest/doctest.h>

#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

RECT RectOf(const Window& window) {
    RECT rect{};
    GetWindowRect(window.handle(), &rect);
    return rect;
}

TEST_CASE("the wizard's page moves the envelope up into the first row, whose wizard asks for a size first") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    test.Rebuild();
    TestDialog page(test.context(), DialogId::SimpleWizard);
    const Window envelope = page.control(control::WizardEnvelopeChoice);
    CHECK(envelope.visible());
    CHECK_FALSE(page.control(control::WizardBookletChoice).visible());
    CHECK(RectOf(envelope).top == RectOf(page.control(control::WizardHandoutChoice)).top);

    envelope.Click();
    Window step = page.driver().top();
    REQUIRE(step.control(control::EnvelopeSize).items().size() >= 2);
    CHECK(step.control(control::EnvelopeSize).selection() == 0);
    step.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseEnvelopeSize);
    CHECK(page.driver().depth() == 2);

    // A cancelled wizard leaves the page without a word.
    step.control(control::Cancel).Click();
    CHECK(page.driver().depth() == 1);
    CHECK(page.Dismiss() == MessageId::None);
}

}  // namespace
}  // namespace velmo
