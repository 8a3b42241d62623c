// The default button and the focus among push buttons, as the keyboard meets them: the button that has the focus is
// the one that Enter presses, and the only one framed as the default.

#include <doctest/doctest.h>

#include <vector>

#include "base/Module.h"
#include "base/Text.h"
#include "ids/FinishingDialogs.h"
#include "ids/MainPages.h"
#include "ids/MediaLibrary.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "support/ImportRedirect.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

bool LooksDefault(HWND control) {
    return (SendMessageW(control, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON) != 0;
}

/// The push buttons of the dialog, page and sheet alike, that show the default frame.
std::vector<HWND> FramedButtons(const Window& frame) {
    std::vector<HWND> framed;
    for (const Window& control : frame.controls()) {
        if (control.visible() && LooksDefault(control.handle())) framed.push_back(control.handle());
    }
    return framed;
}

int DefaultId(const Window& frame) {
    const LRESULT answer = frame.Send(DM_GETDEFID);
    return HIWORD(answer) == DC_HASDEFID ? LOWORD(answer) : 0;
}

TEST_CASE("Enter presses the owner-drawn button that has the focus, which holds the default while it has it") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::Finishing);
    WindowDriver& driver = page.driver();
    const Window status = page.control(control::StatusMonitor);
    const Window language = page.control(control::Language);
    const Window ok = page.frame().control(IDOK);
    REQUIRE((status.style() & BS_TYPEMASK) == BS_OWNERDRAW);

    driver.Perform([&] { SetFocus(page.control(control::DevicePictureButton).handle()); });
    Press(driver, VK_TAB);
    REQUIRE(Focus(driver) == status.handle());
    CHECK(DefaultId(page.frame()) == status.id());
    CHECK(FramedButtons(page.frame()) == std::vector{status.handle()});
    // It stays owner-drawn whatever look the dialog manager gives it.
    CHECK((status.style() & BS_TYPEMASK) == BS_OWNERDRAW);

    Press(driver, VK_RETURN);
    CHECK(page.Dismiss() == MessageId::StatusMonitorMissing);
    REQUIRE(driver.depth() == 1);
    CHECK(Focus(driver) == status.handle());

    // The default goes back to OK, and the frame on to the push button that takes the focus.
    Press(driver, VK_TAB);
    REQUIRE(Focus(driver) == language.handle());
    CHECK(DefaultId(page.frame()) == IDOK);
    CHECK(FramedButtons(page.frame()) == std::vector{language.handle()});
    driver.Perform([&] { SetFocus(page.control(control::Favourites).handle()); });
    CHECK(FramedButtons(page.frame()) == std::vector{ok.handle()});

    // A focus that no Tab key moved, as a click gives it, takes the default as well.
    driver.Perform([&] { SetFocus(status.handle()); });
    CHECK(DefaultId(page.frame()) == status.id());
    CHECK(FramedButtons(page.frame()) == std::vector{status.handle()});
    REQUIRE(page.Cancel());
}

/// How many focus rectangles the code linked into the test program draws while `window` paints itself anew.
int FocusRectanglesDrawnIn(WindowDriver& driver, HWND window) {
    static int drawn = 0;
    struct Drawing {
        static BOOL WINAPI Draw(HDC dc, const RECT* area) {
            ++drawn;
            static const auto real = reinterpret_cast<decltype(&DrawFocusRect)>(
                reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "DrawFocusRect")));
            return real(dc, area);
        }
    };
    drawn = 0;
    const ImportRedirect drawing(ModuleHandle(), "DrawFocusRect", Drawing::Draw);
    driver.Perform([&] { RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); });
    return drawn;
}

TEST_CASE("an owner-drawn button reached by the keyboard shows the focus rectangle while it has the focus") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::BasicSettings);
    WindowDriver& driver = page.driver();
    const Window status = page.control(control::StatusMonitor);
    driver.Perform([&] { SetFocus(page.control(control::DevicePictureButton).handle()); });
    Press(driver, VK_TAB);
    REQUIRE(Focus(driver) == status.handle());
    CHECK(FocusRectanglesDrawnIn(driver, status.handle()) == 1);
    Press(driver, VK_TAB);
    REQUIRE(Focus(driver) != status.handle());
    CHECK(FocusRectanglesDrawnIn(driver, status.handle()) == 0);
    REQUIRE(page.Cancel());
}

TEST_CASE(
    "Enter on Refresh of the media library and of the paper sources asks the device, and leaves the dialog open") {
    struct Case {
        DialogId dialog;
        ControlId refresh;
        ControlId list;
    };
    for (const Case& row : {Case{DialogId::MediaLibrary, control::MediaRefresh, control::MediaList},
                            Case{DialogId::PaperSourceInfo, control::SourceRefresh, control::SourceList}}) {
        CAPTURE(std::to_underlying(row.dialog));
        TestSettings test(DeviceModel::Colour);
        TestDialog dialog(test.context(), row.dialog);
        WindowDriver& driver = dialog.driver();
        const Window refresh = dialog.control(row.refresh);
        REQUIRE(refresh.visible());
        REQUIRE(refresh.enabled());
        driver.Perform([&] { SetFocus(refresh.handle()); });
        CHECK(DefaultId(dialog.frame()) == refresh.id());
        Press(driver, VK_RETURN);
        CHECK(dialog.Dismiss() != MessageId::None);
        CHECK_FALSE(driver.finished());
        driver.Perform([&] { SetFocus(dialog.control(row.list).handle()); });
        CHECK(DefaultId(dialog.frame()) == IDOK);
        CHECK(FramedButtons(dialog.frame()) == std::vector{dialog.frame().control(IDOK).handle()});
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("a dialog that opens with the focus on a push button frames that button alone") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        for (const DialogId id :
             {DialogId::PaperSourceInfo, DialogId::FoldDetails, DialogId::FavouritesList, DialogId::EditFavourites,
              DialogId::DeviceSettings, DialogId::SfpMediaLibrary, DialogId::MediaLibrary}) {
            CAPTURE(std::to_underlying(model));
            CAPTURE(std::to_underlying(id));
            TestSettings test(model);
            // The single-function paper types show a row for each page of such a selection.
            test.settings().source.selection = PaperSelection::FirstAndLast;
            test.Reload();
            TestDialog dialog(test.context(), id);
            const HWND focus = Focus(dialog.driver());
            CAPTURE(WideToAnsi(NameOf(focus)));
            const std::vector<HWND> framed = FramedButtons(dialog.frame());
            if (Window(dialog.driver(), focus).isPushButton()) {
                CHECK(framed == std::vector{focus});
            } else {
                CHECK(framed == std::vector{dialog.frame().control(IDOK).handle()});
            }
            dialog.driver().CancelDownTo(0);
        }
    }
}

}  // namespace
}  // namespace velmo
