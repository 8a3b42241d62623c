// Printing Preferences worked with the keyboard alone: the keys go through the sheet's own message loop, as the
// keyboard's do.

#include <doctest/doctest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <commctrl.h>

#include "base/Text.h"
#include "host/Settings.h"
#include "host/WindowDriver.h"
#include "ids/Favourites.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "support/KeyboardDriving.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

/// Opens Printing Preferences of each printer, and runs `check` on each of its pages in turn.
void OnEveryPage(const std::function<void(WindowDriver&, const Window&)>& check) {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        const TestPrinter printer(model);
        // The sheet runs inside the driver's callback, which uses the printer by reference, so the
        // printer is declared first and outlives it.
        WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
        const Window sheet = driver.top();
        for (const std::wstring& title : sheet.pageTitles()) {
            CAPTURE(WideToAnsi(title));
            // The check has to leave the sheet open with nothing above it, since the next page is
            // selected, and the sheet is finally cancelled, through the same window.
            check(driver, sheet.SelectPage(title));
        }
        sheet.Answer(IDCANCEL);
        driver.Finish();
    }
}

TEST_CASE("the Tab key reaches every control of each page, and each label's access key its field") {
    // Each helper returns a text that names the offenders and is empty if there are none. CHECK is
    // used and not REQUIRE, so one failing rule does not hide the others on the page.
    OnEveryPage([](WindowDriver& driver, const Window& page) {
        const std::wstring missed = MissedTabStops(driver, page);
        CHECK_MESSAGE(missed.empty(), WideToAnsi(L"Tab does not reach" + missed));
        const std::wstring wrong = StrayAccessKeys(driver, page);
        CHECK_MESSAGE(wrong.empty(), WideToAnsi(L"An access key goes astray:" + wrong));
        const std::wstring lone = LoneOptionButtons(driver, page);
        CHECK_MESSAGE(lone.empty(), WideToAnsi(L"An option button is alone in its group:" + lone));
        const std::wstring unordered = TabStopsOutOfOrder(driver, page);
        CHECK_MESSAGE(unordered.empty(), WideToAnsi(L"Tab goes out of reading order:" + unordered));
    });
}

/// The push buttons of the page that a user can press, those that draw themselves among them.
std::vector<HWND> PushButtons(const Window& page) {
    // The handles are gathered before a button is pressed, so changes that a press makes to the
    // page do not disturb the walk over them.
    std::vector<HWND> buttons;
    for (const Window& control : page.controls()) {
        // Owner-drawn is one value of the button's type field and not a flag of its own, so the
        // type bits are masked out and compared as a whole.
        const bool push =
            control.isPushButton() || (control.hasClass(WC_BUTTONW) && (control.style() & BS_TYPEMASK) == BS_OWNERDRAW);
        if (push && control.visible() && control.enabled()) buttons.push_back(control.handle());
    }
    return buttons;
}

TEST_CASE("Enter on each push button of the main pages does what a click does, and leaves the sheet open") {
    OnEveryPage([](WindowDriver& driver, const Window& page) {
        for (const HWND button : PushButtons(page)) {
            CAPTURE(WideToAnsi(NameOf(button)));
            // What a click opens, a window or a message, Enter opens too.
            Window(driver, button).Click();
            // The depth counts the open windows with the sheet as the first. A button that opens a
            // dialog gives 2 and one that only changes the page gives 1; Enter has to arrive at
            // the same number.
            const size_t clicked = driver.depth();
            driver.CancelDownTo(1);
            // The click may have hidden or disabled the button itself, and then it cannot take the
            // focus for the second half.
            if (!IsWindowVisible(button) || !IsWindowEnabled(button)) continue;
            // SetFocus works just for windows of the calling thread's message queue, so it is
            // handed to the driver to perform.
            driver.Perform([&] { SetFocus(button); });
            // If the focus were elsewhere, Enter could go to the sheet's default button and the
            // test would judge the wrong one.
            REQUIRE(Focus(driver) == button);
            Press(driver, VK_RETURN);
            // This has to stop the test: the sheet that the following lines count on would be
            // gone.
            REQUIRE_MESSAGE(!driver.finished(), "Enter closed the sheet");
            CHECK(driver.depth() == clicked);
            driver.CancelDownTo(1);
        }
    });
}

TEST_CASE("a setting changed with the keyboard alone reaches the record, and Enter closes the sheet with OK") {
    const TestPrinter printer(DeviceModel::Colour);
    // Declared before the driver, whose callback writes to it, and read only after Finish, when
    // the sheet has returned.
    std::optional<SettingsBuffer> chosen;
    WindowDriver driver([&] { chosen = EditSettings(printer, GetDefaultSettings(printer)); });
    const Window page = driver.top().SelectPage(L"Basic Settings");
    // The focus starts on another control, so its arrival in the copies field is the work of the
    // access key.
    driver.Perform([&] { SetFocus(page.control(control::Favourites).handle()); });
    PressAlt(driver, L'i');
    REQUIRE(GetDlgCtrlID(Focus(driver)) == std::to_underlying(control::Copies));
    // The result of exactly 3 also requires that the digit replaces what the field held and does
    // not join it.
    Type(driver, L"3");
    Press(driver, VK_RETURN);
    driver.Finish();
    REQUIRE(chosen.has_value());
    CHECK(chosen->get()->dmCopies == 3);
}

TEST_CASE("Enter on a favourite that an arrow key showed closes the sheet with that favourite's settings") {
    const TestPrinter printer(DeviceModel::Colour);
    constexpr std::wstring_view kName = L"Black and white";
    const auto colourOf = [](const Window& page) { return page.control(control::Color).text(); };
    {
        WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
        const Window page = driver.top().SelectPage(L"Basic Settings");
        page.control(control::Color).Select(kName);
        page.control(control::AddFavourite).Click();
        driver.top().control(control::FavouriteName).Type(kName);
        driver.top().Answer(IDOK);
        driver.top().Answer(IDOK);
        driver.Finish();
    }
    std::optional<SettingsBuffer> chosen;
    {
        WindowDriver driver([&] { chosen = EditSettings(printer, GetDefaultSettings(printer)); });
        const Window page = driver.top().SelectPage(L"Basic Settings");
        const Window list = page.control(control::Favourites);
        // The second sheet opens with the defaults. If they were black and white already, the
        // later checks could not tell whether the favourite was applied.
        REQUIRE(colourOf(page) != kName);
        driver.Perform([&] { SetFocus(list.handle()); });
        // The number of presses is bounded by the number of entries, so a missing favourite ends
        // in the failed requirement below and not in an endless loop.
        for (size_t press = 0; press < list.items().size() && list.text() != kName; ++press) Press(driver, VK_DOWN);
        REQUIRE(list.text() == kName);
        // The arrow only shows the favourite; the page still holds the settings it had.
        CHECK(colourOf(page) != kName);
        Press(driver, VK_RETURN);
        driver.Finish();
    }
    REQUIRE(chosen.has_value());
    // A third sheet, opened with the settings that came back, shows them on the page and has the
    // list recognise them as the favourite.
    WindowDriver driver([&] { EditSettings(printer, *chosen); });
    const Window page = driver.top().SelectPage(L"Basic Settings");
    CHECK(colourOf(page) == kName);
    CHECK(page.control(control::Favourites).text() == kName);
    driver.top().Answer(IDCANCEL);
    driver.Finish();
}

TEST_CASE("a label that takes the place of a hidden one takes its access key, and the hidden one takes none") {
    // Page order and the scaling ratio share a place on both pages, and the key R.
    const TestPrinter printer(DeviceModel::Colour);
    WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
    for (const wchar_t* title : {L"Basic Settings", L"Page Setup"}) {
        CAPTURE(WideToAnsi(title));
        const Window page = driver.top().SelectPage(title);
        // Selects a layout, presses Alt+R and returns the id of the control that has the focus
        // afterwards.
        const auto reached = [&](const wchar_t* layout) {
            page.control(control::PageLayout).Select(std::wstring_view(layout));
            // Clicked only when it is off, because a click on a checked box would clear it. With
            // several pages on a sheet the box may be hidden, and is then left alone.
            if (page.control(control::Scaling).visible() && !page.control(control::Scaling).checked())
                page.control(control::Scaling).Click();
            // The focus goes back to the layout list first; otherwise it could still rest where
            // the previous call or the click had put it.
            driver.Perform([&] { SetFocus(page.control(control::PageLayout).handle()); });
            PressAlt(driver, L'r');
            return GetDlgCtrlID(Focus(driver));
        };
        CHECK(reached(L"1 page per sheet") == std::to_underlying(control::ScalingRatio));
        CHECK(reached(L"2 pages per sheet") == std::to_underlying(control::PageOrder));
    }
    driver.top().Answer(IDCANCEL);
    driver.Finish();
}

}  // namespace
}  // namespace velmo
