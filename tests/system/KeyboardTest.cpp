// Printing Preferences worked with the keyboard alone: the keys go through the sheet's own message loop, as the
// keyboard's do.

#include <doctest/doctest.h>

#include <algorithm>
#include <cwctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Text.h"
#include "host/Settings.h"
#include "host/WindowDriver.h"
#include "ids/Favourites.h"
#include "ids/MainPages.h"
#include "ids/PageSetup.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

HWND Focus(WindowDriver& driver) {
    HWND focus = nullptr;
    driver.Perform([&] { focus = GetFocus(); });
    return focus;
}

/// A key pressed and let go on the control that has the focus.
void Press(WindowDriver& driver, UINT key) {
    driver.Perform([&] {
        PostMessageW(GetFocus(), WM_KEYDOWN, key, 1);
        PostMessageW(GetFocus(), WM_KEYUP, key, 1 | (1u << 30) | (1u << 31));
    });
}

/// Alt with a letter, as the dialog's loop sees it once the keys are translated.
void PressAlt(WindowDriver& driver, wchar_t letter) {
    driver.Perform([&] { PostMessageW(GetFocus(), WM_SYSCHAR, std::towlower(letter), 1 | (1u << 29)); });
}

void Type(WindowDriver& driver, std::wstring_view text) {
    for (const wchar_t each : text) driver.Perform([&] { PostMessageW(GetFocus(), WM_CHAR, each, 1); });
}

std::wstring NameOf(HWND control) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(control)), L'\0');
    GetWindowTextW(control, text.data(), static_cast<int>(text.size()) + 1);
    return Format(L"%d \"%s\"", GetDlgCtrlID(control), text.c_str());
}

/// The controls of the page that the Tab key must reach: those that show, take input and are tab stops. Of a group
/// of option buttons the Tab key reaches only the chosen one, so they are left to the arrow keys.
std::vector<HWND> TabStops(WindowDriver& driver, const Window& page) {
    std::vector<HWND> stops;
    for (HWND child = GetWindow(page.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        const Window control(driver, child);
        const DWORD type = style & BS_TYPEMASK;
        const bool option = control.hasClass(WC_BUTTONW) && (type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON);
        if ((style & WS_TABSTOP) && control.visible() && control.enabled() && !option) stops.push_back(child);
    }
    return stops;
}

/// The labels with an access key, each with the control that the key is to reach.
std::vector<std::pair<HWND, wchar_t>> KeyedLabels(WindowDriver& driver, const Window& page) {
    std::vector<std::pair<HWND, wchar_t>> labels;
    for (HWND child = GetWindow(page.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const Window label(driver, child);
        const auto style = static_cast<DWORD>(GetWindowLongW(child, GWL_STYLE));
        if (!label.hasClass(WC_STATICW) || (style & SS_NOPREFIX) || !label.visible()) continue;
        std::wstring text(static_cast<size_t>(GetWindowTextLengthW(child)), L'\0');
        GetWindowTextW(child, text.data(), static_cast<int>(text.size()) + 1);
        const size_t mark = text.find(L'&');
        if (mark == std::wstring::npos || mark + 1 >= text.size() || text[mark + 1] == L'&') continue;
        labels.emplace_back(child, text[mark + 1]);
    }
    return labels;
}

TEST_CASE("the Tab key reaches every control of each page, and each label's access key its field") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        const TestPrinter printer(model);
        WindowDriver driver([&] { EditSettings(printer, GetDefaultSettings(printer)); });
        const Window sheet = driver.top();
        for (const std::wstring& title : sheet.pageTitles()) {
            CAPTURE(WideToAnsi(title));
            const Window page = sheet.SelectPage(title);
            const std::vector<HWND> stops = TabStops(driver, page);
            REQUIRE_FALSE(stops.empty());
            driver.Perform([&] { SetFocus(stops.front()); });
            std::set<HWND> reached;
            for (size_t press = 0; press < 2 * stops.size() + 8; ++press) {
                reached.insert(Focus(driver));
                Press(driver, VK_TAB);
            }
            std::wstring missed;
            for (const HWND stop : stops) {
                if (!reached.contains(stop)) missed += L"\n    " + NameOf(stop);
            }
            CHECK_MESSAGE(missed.empty(), WideToAnsi(L"Tab does not reach" + missed));

            std::wstring wrong;
            for (const auto& [label, key] : KeyedLabels(driver, page)) {
                // A label names the control that follows it; one that is off takes no key.
                const HWND field = GetWindow(label, GW_HWNDNEXT);
                if (!IsWindowEnabled(field) || !IsWindowVisible(field)) continue;
                PressAlt(driver, key);
                if (Focus(driver) != field) wrong += L"\n    " + NameOf(label) + L" reaches " + NameOf(Focus(driver));
            }
            CHECK_MESSAGE(wrong.empty(), WideToAnsi(L"An access key goes astray:" + wrong));
        }
        sheet.Answer(IDCANCEL);
        driver.Finish();
    }
}

TEST_CASE("a setting changed with the keyboard alone reaches the record, and Enter closes the sheet with OK") {
    const TestPrinter printer(DeviceModel::Colour);
    std::optional<SettingsBuffer> chosen;
    WindowDriver driver([&] { chosen = EditSettings(printer, GetDefaultSettings(printer)); });
    const Window page = driver.top().SelectPage(L"Basic Settings");
    driver.Perform([&] { SetFocus(page.control(control::Favourites).handle()); });
    PressAlt(driver, L'i');
    REQUIRE(GetDlgCtrlID(Focus(driver)) == std::to_underlying(control::Copies));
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
        REQUIRE(colourOf(page) != kName);
        driver.Perform([&] { SetFocus(list.handle()); });
        for (size_t press = 0; press < list.items().size() && list.text() != kName; ++press) Press(driver, VK_DOWN);
        REQUIRE(list.text() == kName);
        // The arrow only shows the favourite; the page still holds the settings it had.
        CHECK(colourOf(page) != kName);
        Press(driver, VK_RETURN);
        driver.Finish();
    }
    REQUIRE(chosen.has_value());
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
        const auto reached = [&](const wchar_t* layout) {
            page.control(control::PageLayout).Select(std::wstring_view(layout));
            if (page.control(control::Scaling).visible() && !page.control(control::Scaling).checked())
                page.control(control::Scaling).Click();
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
