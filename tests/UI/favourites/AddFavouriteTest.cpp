#include <doctest/doctest.h>

#include "ids/Favourites.h"
#include "settings/favourites/Profile.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("Add favourite refuses a name with a backslash, keeps the settings under a good one, and asks to replace") {
    TestSettings test(DeviceModel::Colour);
    test.settings().dm.dmCopies = 7;
    {
        TestDialog dialog(test.context(), DialogId::AddFavourite);
        dialog.control(control::FavouriteName).Type(L"Reports\\weekly");
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameInvalid);
        CHECK(dialog.focused() == control::FavouriteName);

        dialog.control(control::FavouriteName).Type(L"Weekly reports");
        dialog.control(control::FavouriteIcon).Select(L"Chart");
        REQUIRE(dialog.Confirm());
    }
    const FavouriteEntry* saved = GetFavourites(test.context()).Find(L"Weekly reports");
    REQUIRE(saved != nullptr);
    CHECK(saved->icon == 5);
    CHECK(saved->LoadSettings(test.context().core())->dm.dmCopies == 7);
    CHECK(saved->isOriginOf(test.settings()));

    TestDialog again(test.context(), DialogId::AddFavourite);
    again.control(control::FavouriteName).Type(L"Weekly reports");
    CHECK_FALSE(again.Confirm());
    CHECK(again.Dismiss(IDNO) == MessageId::ConfirmReplaceFavourite);
    CHECK(again.Cancel());
    CHECK(GetFavourites(test.context()).Delete(L"Weekly reports", saved->kind));
}

}  // namespace
}  // namespace velmo
