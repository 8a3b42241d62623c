#include <doctest/doctest.h>

#include "device/paper/PaperSizeFlags.h"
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

TEST_CASE("the wizard's page moves the rows up past one that the device cannot do, and the envelope asks for a size") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
    test.device().finishing.Clear(Finishing::Staple);
    test.Rebuild();
    TestDialog page(test.context(), DialogId::SimpleWizard);
    const Window envelope = page.control(control::WizardEnvelopeChoice);
    CHECK(envelope.visible());
    // Without a stapler there is no handout: the booklet takes its row, and the envelope the booklet's.
    const Window handout = page.control(control::WizardHandoutChoice);
    const Window booklet = page.control(control::WizardBookletChoice);
    CHECK_FALSE(handout.visible());
    REQUIRE(booklet.visible());
    CHECK(RectOf(booklet).top == RectOf(handout).top);
    CHECK(RectOf(envelope).top > RectOf(booklet).top);
    CHECK(RectOf(envelope).top < RectOf(booklet).bottom + (RectOf(booklet).bottom - RectOf(booklet).top));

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

TEST_CASE("the wizard's page offers a handout only where the device staples one of the common sizes") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::SimpleWizard);
    test.device().finishing.Set(Finishing::Staple);
    test.device().functions.Set(DeviceFunction::Duplex);
    for (const PaperCode code :
         {PaperCode::A4, PaperCode::B5, PaperCode::Letter, PaperCode::B4, PaperCode::A3, PaperCode::Custom}) {
        for (const PaperSizeFlag flag : {PaperSizeFlag::StapleShort, PaperSizeFlag::StapleLong}) {
            ClearPaperSizeFlag(test.device(), code, flag);
        }
    }
    // A device of the smaller class is not asked about the large sizes.
    test.device().sizeClass = SizeClass::A4;
    SetPaperSizeFlag(test.device(), PaperCode::B4, PaperSizeFlag::StapleLong);
    test.Reopen();
    {
        TestDialog page(test.context(), DialogId::SimpleWizard);
        CHECK_FALSE(page.control(control::WizardHandoutChoice).visible());
    }

    test.device().sizeClass = SizeClass::A3;
    test.Reopen();
    TestDialog page(test.context(), DialogId::SimpleWizard);
    CHECK(page.control(control::WizardHandoutChoice).visible());
}

}  // namespace
}  // namespace velmo
