#include <doctest/doctest.h>

#include <algorithm>

#include "ids/DetailSettings.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

bool Lists(const std::vector<std::wstring>& rows, std::wstring_view row) {
    return std::ranges::find(rows, row) != rows.end();
}

TEST_CASE("the advanced quality settings list what the device offers, and the toner density row opens each toner") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::TonerDensity);
    test.Rebuild();
    TestDialog dialog(test.context(), DialogId::QualityDetails);
    const Window list = dialog.control(control::DetailsList);
    const auto rows = list.items();
    CHECK(Lists(rows, L"Toner save"));
    CHECK_FALSE(Lists(rows, L"Draft mode"));
    CHECK(Lists(rows, L"Halftones"));
    CHECK_FALSE(Lists(rows, L"Dither images in the printer"));

    list.Select(L"Toner density adjustment");
    dialog.control(control::DetailsButton).Click();
    CHECK(dialog.driver().top().pageTitles() == std::vector<std::wstring>{L"Cyan", L"Magenta", L"Yellow", L"Black"});
    dialog.driver().top().Answer(IDCANCEL);

    list.Select(L"Trapping");
    dialog.control(control::DetailsButton).Click();
    CHECK(dialog.driver().top().text() == L"Trapping");
    dialog.driver().top().Answer(IDCANCEL);
    REQUIRE(dialog.Cancel());
}

TEST_CASE("a black and white device lists its own details") {
    TestSettings test(DeviceModel::Mono);
    TestDialog dialog(test.context(), DialogId::QualityDetails);
    const auto rows = dialog.control(control::DetailsList).items();
    CHECK(Lists(rows, L"Dither images in the printer"));
    CHECK_FALSE(Lists(rows, L"Clarvex photo enhancement"));
    REQUIRE(dialog.Confirm());
}

}  // namespace
}  // namespace velmo
