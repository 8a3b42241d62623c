#include <doctest/doctest.h>

#include "ids/ColorMatching.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("on a device with its own colour system the standard colours are a method of their own, kept on reopening") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::TrueCms));
    {
        TestDialog page(test.context(), DialogId::ColorMatching);
        const Window methods = page.control(control::MatchingMethod);
        CHECK(methods.items().size() == 2);
        methods.Select(L"Standard colours (sRGB)");
        CHECK_FALSE(page.control(control::TrueCmsKind).enabled());
        CHECK(page.control(control::TrueCmsProfile).text() == L"sRGB");
        REQUIRE(page.Confirm());
    }
    CHECK(test.settings().pdl.quality.flags.has(QualityFlag::DeviceColorMatching));
    CHECK(test.settings().dm.dmICMMethod == DMICMMETHOD_NONE);

    TestDialog again(test.context(), DialogId::ColorMatching);
    CHECK(again.control(control::MatchingMethod).selection() == 1);
    again.control(control::MatchingMethod).Select(L"Match with a colour profile");
    REQUIRE(again.Confirm());
    CHECK_FALSE(test.settings().pdl.quality.flags.has(QualityFlag::DeviceColorMatching));
}

TEST_CASE("a black and white device keeps one gamma for text, graphics and images") {
    TestSettings test(DeviceModel::Mono);
    TestDialog page(test.context(), DialogId::ColorMatching);
    page.control(control::Gamma).Select(L"1.8");
    REQUIRE(page.Confirm());
    for (const ObjectColor& object : test.settings().color.objects) CHECK(object.gamma == Gamma::Level18);
}

}  // namespace
}  // namespace velmo
