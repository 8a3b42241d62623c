#include <doctest/doctest.h>

#include <algorithm>

#include "ids/Favourites.h"
#include "settings/favourites/Profile.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

std::vector<std::wstring> UsersOwn(DriverContext& context) {
    std::vector<std::wstring> names;
    for (const FavouriteEntry& entry : GetFavourites(context).List(ProfileKind::User)) names.push_back(entry.name);
    return names;
}

void AddUsersOwn(TestSettings& test, std::wstring_view name, std::wstring_view comment) {
    FavouriteEntry entry{.name = std::wstring(name), .comment = std::wstring(comment), .kind = ProfileKind::User};
    REQUIRE(entry.TakeSettings(test.context().core(), test.settings()));
    REQUIRE(GetFavourites(test.context()).Save(entry));
}

void Rename(TestDialog& dialog, std::wstring_view name) {
    dialog.control(control::FavouriteName).Type(name);
    dialog.control(control::ChangeFavourite).Click();
}

TEST_CASE("Edit favourites changes nothing on Cancel, and on OK keeps what was renamed and deleted") {
    TestSettings test(DeviceModel::Colour);
    AddUsersOwn(test, L"Alpha", L"Drafts on both sides");
    AddUsersOwn(test, L"Beta", L"Photos");
    GetFavourites(test.context()).Find(L"Alpha")->MarkAsOriginOf(test.settings());
    {
        TestDialog dialog(test.context(), DialogId::EditFavourites);
        const Window list = dialog.control(control::FavouriteList);
        CHECK(list.items() == std::vector<std::wstring>{L"Alpha", L"Beta"});
        CHECK(dialog.control(control::FavouriteDescription).text() == L"Drafts on both sides");

        Rename(dialog, L"Al\\pha");
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameInvalid);
        Rename(dialog, L"Beta");
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameTaken);
        CHECK(dialog.focused() == control::FavouriteName);

        list.Select(L"Beta");
        CHECK(dialog.control(control::FavouriteDescription).text() == L"Photos");
        dialog.control(control::DeleteFavourite).Click();
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        CHECK(list.items() == std::vector<std::wstring>{L"Alpha"});
        REQUIRE(dialog.Cancel());
    }
    CHECK(UsersOwn(test.context()) == std::vector<std::wstring>{L"Alpha", L"Beta"});

    {
        TestDialog dialog(test.context(), DialogId::EditFavourites);
        Rename(dialog, L"Beta");
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameTaken);
        dialog.control(control::FavouriteList).Select(L"Beta");
        dialog.control(control::DeleteFavourite).Click();
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmDeleteFavourite);
        // Alpha may now take the name that Beta gave up.
        Rename(dialog, L"Beta");
        CHECK(dialog.Dismiss() == MessageId::None);
        CHECK(dialog.control(control::FavouriteList).items() == std::vector<std::wstring>{L"Beta"});
        REQUIRE(dialog.Confirm());
    }
    CHECK(UsersOwn(test.context()) == std::vector<std::wstring>{L"Beta"});
    const FavouriteEntry* renamed = GetFavourites(test.context()).Find(L"Beta");
    REQUIRE(renamed != nullptr);
    CHECK(renamed->comment == L"Drafts on both sides");
    CHECK(renamed->isOriginOf(test.settings()));
    CHECK(GetFavourites(test.context()).Delete(L"Beta", ProfileKind::User));
}

}  // namespace
}  // namespace velmo
