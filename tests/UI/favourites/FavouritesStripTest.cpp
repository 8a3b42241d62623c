/*
 * Drives the favourites strip of the Page Setup page through a real dialog and judges it by the
 * text that its field paints, where a changed favourite carries a mark before its name. One test
 * takes a job through the whole round: it comes from a favourite, is changed, goes to another
 * favourite, and its list is then filled again. The other test checks how an icon number becomes a
 * picture.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "UI/favourites/PDLCmBsProc.h"
#include "ids/Favourites.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "settings/favourites/Profile.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// What the field of the favourites list shows once it is drawn anew.
std::vector<std::wstring> RedrawnField(TestDialog& page) {
    return TextsDrawnIn(page.driver(), page.control(control::Favourites).handle());
}

TEST_CASE("the favourites field marks its favourite as changed once a setting is, until a favourite is chosen") {
    TestSettings test(DeviceModel::Colour);
    Profile& favourites = GetFavourites(test.context());
    FavouriteEntry alpha{.name = L"Alpha", .kind = ProfileKind::User};
    REQUIRE(alpha.TakeSettings(test.context().core(), test.settings()));
    REQUIRE(favourites.Save(alpha));
    // The job must name Alpha as its origin and its changed flag must be down before the page
    // opens, so that the first drawing can show the plain name.
    alpha.MarkAsOriginOf(test.settings());
    test.settings().job.flags.Clear(JobFlag::FavoriteModified);
    {
        TestDialog page(test.context(), DialogId::PageSetup);
        const auto plain = RedrawnField(page);
        CHECK(std::ranges::count(plain, std::wstring(L"Alpha")) > 0);

        const Window landscape = page.control(control::Landscape);
        (landscape.checked() ? page.control(control::Portrait) : landscape).Click();
        const auto changed = RedrawnField(page);
        CHECK(std::ranges::count(changed, std::wstring(L"(Changed) Alpha")) > 0);
        CHECK(std::ranges::count(changed, std::wstring(L"Alpha")) == 0);

        const Window list = page.control(control::Favourites);
        list.Select(L"Default settings");
        list.Leave();
        CHECK_FALSE(test.settings().job.flags.has(JobFlag::FavoriteModified));
        CHECK(std::ranges::count(RedrawnField(page), std::wstring(L"Default settings")) > 0);

        // Another page may keep a favourite meanwhile: this one lists it when it is shown again.
        FavouriteEntry beta{.name = L"Beta", .kind = ProfileKind::User};
        REQUIRE(beta.TakeSettings(test.context().core(), test.settings()));
        REQUIRE(favourites.Save(beta));
        // Stands in for the sheet, which notifies a page like this when it becomes active; Beta
        // went straight into the store, so the page has no other word of it.
        page.driver().Perform([&] {
            NMHDR shown{.hwndFrom = page.frame().handle(), .idFrom = 0, .code = static_cast<UINT>(PSN_SETACTIVE)};
            SendMessageW(page.page().handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&shown));
        });
        const auto listed = list.items();
        CHECK(std::ranges::count(listed, std::wstring(L"Beta")) == 1);
        REQUIRE(page.Cancel());
    }
    // Beta was not saved by the page, so its Cancel leaves it stored, and both favourites have to
    // be taken out by hand.
    for (const wchar_t* name : {L"Alpha", L"Beta"}) CHECK(favourites.Delete(name, ProfileKind::User));
}

TEST_CASE("a favourite's icon number that has no picture shows the first") {
    CHECK(GetFavouriteIcon(0) == icon::StarFavourite);
    CHECK(GetFavouriteIcon(7) == icon::LeafFavourite);
    CHECK(GetFavouriteIcon(8) == icon::StarFavourite);
    CHECK(GetFavouriteIcon(0xFFFF) == icon::StarFavourite);
}

}  // namespace
}  // namespace velmo
