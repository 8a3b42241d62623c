/*
 * Drives the Finishing page and the Add favourite dialog by window messages, and checks what the
 * controls show as well as what reaches the stored favourites. The first test follows the default
 * button look as the focus moves between page and frame. The other two save a favourite under the
 * same name, read it back through GetFavourites, and delete it as their last step, so that neither
 * leaves an entry behind that would bring up the question about replacing in the other.
 */
#include <doctest/doctest.h>

#include <algorithm>

#include "ids/Favourites.h"
#include "ids/Finishing.h"
#include "ids/MainPages.h"
#include "ids/SettingPages.h"
#include "settings/favourites/Profile.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

TEST_CASE("Add... gives the default look back once the focus leaves it, by the mouse as by the Tab key") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::Finishing);
    WindowDriver& driver = page.driver();
    // Drawn by their owner, the buttons tell their look by what they answer to the dialog manager.
    const auto looksDefault = [](const Window& button) {
        // The answer is a set of flags, so the one bit is masked out instead of comparing the
        // whole value.
        return (SendMessageW(button.handle(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
    };
    const Window add = page.control(control::AddFavourite);
    const Window edit = page.control(control::EditFavourite);
    const Window ok = page.frame().control(IDOK);
    const Window copies = page.control(control::CopiesPerOffset);
    // Arrives at Add... by a real Tab from the favourites list, so it depends on Add... being the
    // next tab stop. The REQUIREs establish that Add... has the look and OK does not; without
    // that, a later check that the look is gone would prove nothing.
    const auto reachAdd = [&] {
        driver.Perform([&] { SetFocus(page.control(control::Favourites).handle()); });
        Press(driver, VK_TAB);
        REQUIRE(Focus(driver) == add.handle());
        REQUIRE(looksDefault(add));
        REQUIRE_FALSE(looksDefault(ok));
    };

    // Add... opens its dialog by the space bar, and keeps the look while that is open and once it is closed, so that
    // Enter presses it again.
    reachAdd();
    Press(driver, VK_SPACE);
    // The depth is 1 with the page alone and 2 while the opened dialog is up, so it must be back
    // at 1 before the focus is looked at.
    REQUIRE(driver.depth() == 2);
    Press(driver, VK_ESCAPE);
    REQUIRE(driver.depth() == 1);
    CHECK(Focus(driver) == add.handle());
    CHECK(looksDefault(add));

    // A click in a field gives the look back to OK.
    driver.Perform([&] {
        copies.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        // The press is what moves the focus; the release completes the click, so that the field is
        // not left as if the button were still held.
        copies.Send(WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    });
    REQUIRE(Focus(driver) == copies.handle());
    CHECK_FALSE(looksDefault(add));
    CHECK(looksDefault(ok));

    // The focus given to another button takes the look with it; the Tab key, as before, gives it back to OK.
    reachAdd();
    // SetFocus goes past the dialog manager, which moves the default look itself for keyboard
    // navigation, so this covers a path that Tab does not.
    driver.Perform([&] { SetFocus(edit.handle()); });
    CHECK_FALSE(looksDefault(add));
    CHECK(looksDefault(edit));
    CHECK_FALSE(looksDefault(ok));
    driver.Perform([&] { SetFocus(copies.handle()); });
    CHECK_FALSE(looksDefault(edit));
    CHECK(looksDefault(ok));
    reachAdd();
    Press(driver, VK_TAB);
    CHECK_FALSE(looksDefault(add));
    CHECK(looksDefault(edit));
    REQUIRE(page.Cancel());
}

TEST_CASE("Add favourite refuses a name with a backslash, keeps the settings under a good one, and asks to replace") {
    TestSettings test(DeviceModel::Colour);
    // An easily recognised value, set before the dialog opens, so that reading 7 back shows the
    // favourite took these settings.
    test.settings().dm.dmCopies = 7;
    {
        TestDialog dialog(test.context(), DialogId::AddFavourite);
        dialog.control(control::FavouriteName).Type(L"Reports\\weekly");
        CHECK_FALSE(dialog.Confirm());
        // The refusal leaves the dialog open with the focus on the name, which is why the same
        // dialog can take the second name.
        CHECK(dialog.Dismiss() == MessageId::FavouriteNameInvalid);
        CHECK(dialog.focused() == control::FavouriteName);

        dialog.control(control::FavouriteName).Type(L"Weekly reports");
        dialog.control(control::FavouriteIcon).Select(L"Chart");
        REQUIRE(dialog.Confirm());
    }
    const FavouriteEntry* saved = GetFavourites(test.context()).Find(L"Weekly reports");
    REQUIRE(saved != nullptr);
    // The icon is chosen by its text but stored as a number: Chart gives 5, and the first entry
    // gives 0 in the next test.
    CHECK(saved->icon == 5);
    CHECK(saved->LoadSettings(test.context().core())->dm.dmCopies == 7);
    CHECK(saved->isOriginOf(test.settings()));

    TestDialog again(test.context(), DialogId::AddFavourite);
    again.control(control::FavouriteName).Type(L"Weekly reports");
    CHECK_FALSE(again.Confirm());
    // No leaves the dialog open and the stored favourite alone, so the dialog still has to be
    // cancelled.
    CHECK(again.Dismiss(IDNO) == MessageId::ConfirmReplaceFavourite);
    CHECK(again.Cancel());
    CHECK(GetFavourites(test.context()).Delete(L"Weekly reports", saved->kind));
}

TEST_CASE("Add favourite starts on the first icon, keeps a name as long as a favourite's, and replaces on Yes") {
    TestSettings test(DeviceModel::Colour);
    test.settings().dm.dmCopies = 7;
    {
        TestDialog dialog(test.context(), DialogId::AddFavourite);
        CHECK(dialog.control(control::FavouriteIcon).selection() == 0);
        const auto shown = TextsDrawnIn(dialog.driver(), dialog.control(control::FavouriteIcon).handle());
        CHECK(std::ranges::count(shown, std::wstring(L"Star")) > 0);
        dialog.control(control::FavouriteName).Type(L"Weekly reports for the whole team");
        // The 33 characters typed are cut to 31, which drops the last two letters of "team".
        CHECK(dialog.control(control::FavouriteName).text() == L"Weekly reports for the whole te");
        dialog.control(control::FavouriteName).Type(L"Weekly reports");
        dialog.control(control::FavouriteComment).Type(std::wstring(300, L'x'));
        CHECK(dialog.control(control::FavouriteComment).text().size() == 255);
        dialog.control(control::FavouriteComment).Type(L"Mondays");
        REQUIRE(dialog.Confirm());
    }
    const FavouriteEntry* saved = GetFavourites(test.context()).Find(L"Weekly reports");
    REQUIRE(saved != nullptr);
    CHECK(saved->icon == 0);
    CHECK(saved->comment == L"Mondays");

    // Differs from the 7 saved above, so that the replaced favourite can be told from the old one.
    test.settings().dm.dmCopies = 2;
    {
        TestDialog dialog(test.context(), DialogId::AddFavourite);
        dialog.control(control::FavouriteName).Type(L"Weekly reports");
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss(IDYES) == MessageId::ConfirmReplaceFavourite);
        // Yes finishes the confirmation that was held up by the question, so no second Confirm is
        // needed.
        CHECK_FALSE(dialog.frame().exists());
    }
    const auto own = GetFavourites(test.context()).List(saved->kind);
    // Exactly one entry of that name means the old one was replaced and not joined by a second.
    CHECK(std::ranges::count(own, std::wstring(L"Weekly reports"), &FavouriteEntry::name) == 1);
    saved = GetFavourites(test.context()).Find(L"Weekly reports");
    REQUIRE(saved != nullptr);
    CHECK(saved->LoadSettings(test.context().core())->dm.dmCopies == 2);
    // The comment was left blank this time, and "Mondays" does not survive: the whole entry is
    // replaced, not just its settings.
    CHECK(saved->comment.empty());
    CHECK(GetFavourites(test.context()).Delete(L"Weekly reports", saved->kind));
}

}  // namespace
}  // namespace velmo
