#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <vector>

#include "UI/controls/TipWindow.h"
#include "UI/preview/PictureControl.h"
#include "base/Handles.h"
#include "context/PDLUserData.h"
#include "context/window/Controls.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/LayoutOptions.h"
#include "ids/MainPages.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "settings/items/finishing/StapleItems.h"
#include "support/DataFiles.h"
#include "support/KeyboardDriving.h"
#include "support/PointerDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

constexpr COLORREF kStaple = RGB(0xDD, 0x6B, 0x20);
constexpr COLORREF kSubject = RGB(0x2B, 0x6C, 0xB0);

/// Whether each pixel of the preview has this colour, line by line, as the preview paints itself.
std::vector<std::vector<bool>> PixelsOf(HWND preview, COLORREF colour) {
    RECT client{};
    GetClientRect(preview, &client);
    const WindowDc screen(preview);
    const UniqueDc canvas(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    const ScopedSelection selected(canvas.get(), picture.get());
    SendMessageW(preview, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.get()), PRF_CLIENT);

    std::vector<std::vector<bool>> lines(static_cast<size_t>(client.bottom));
    for (int y = 0; y < client.bottom; ++y) {
        for (int x = 0; x < client.right; ++x) lines[y].push_back(GetPixel(canvas.get(), x, y) == colour);
    }
    return lines;
}

/// How many pixels of the preview have this colour, by quarter: upper left, upper right, lower left, lower right.
std::array<int, 4> MarksOf(HWND preview, COLORREF colour) {
    const auto lines = PixelsOf(preview, colour);
    std::array<int, 4> marks{};
    for (size_t y = 0; y < lines.size(); ++y) {
        for (size_t x = 0; x < lines[y].size(); ++x) {
            if (lines[y][x]) ++marks.at((y < lines.size() / 2 ? 0 : 2) + (x < lines[y].size() / 2 ? 0 : 1));
        }
    }
    return marks;
}

/// The most runs of pixels of this colour that any one line of the preview crosses.
int MostRunsOnALine(HWND preview, COLORREF colour) {
    int most = 0;
    for (const std::vector<bool>& line : PixelsOf(preview, colour)) {
        int runs = 0;
        for (size_t x = 0; x < line.size(); ++x) runs += line[x] && (x == 0 || !line[x - 1]) ? 1 : 0;
        most = std::max(most, runs);
    }
    return most;
}

std::array<int, 4> StapleMarks(HWND preview) {
    return MarksOf(preview, kStaple);
}

/// The tip of the preview's hot areas that shows, if one does.
HWND PreviewTip() {
    return FindWindowW(L"UTLTOOLTIPWIN", nullptr);
}

/// The sheet as the preview draws it. The sheet behind it, of a two-sided job, lies five pixels lower right.
RECT SheetIn(HWND preview, bool twoSided) {
    RECT client{};
    GetClientRect(preview, &client);
    RECT sheet = ClientPicture(preview).BoundsOfOtherColourIn(client, GetSysColor(COLOR_BTNFACE));
    if (twoSided) {
        sheet.right -= 5;
        sheet.bottom -= 5;
    }
    return sheet;
}

/// The texts that the tip paints. What the page had still to paint is painted first, so that only the tip's count.
std::vector<std::wstring> TextsOfTip(WindowDriver& driver, HWND tip) {
    driver.Perform([] {});
    return TextsDrawnIn(driver, tip);
}

/// The texts that the tip shown as the pointer rests on `point` of the preview paints.
std::vector<std::wstring> TipTextsAt(WindowDriver& driver, const Window& preview, POINT point) {
    std::vector<std::wstring> texts;
    RestPointerUntil(driver, preview, point, [&] {
        const HWND tip = PreviewTip();
        texts = tip ? TextsOfTip(driver, tip) : std::vector<std::wstring>{};
        return !texts.empty();
    });
    return texts;
}

RECT FrameOf(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return frame;
}

/// A part of the sheet that the preview takes a click on.
enum class Part { TopLeft, TopRight, BottomLeft, BottomRight, LeftEdge, RightEdge, TopEdge, BottomEdge, Middle };

/// The part of `sheet` in the preview, with its bands `band` pixels wide.
RECT AreaOf(Part part, const RECT& sheet, SIZE band) {
    const LONG left = sheet.left + band.cx;
    const LONG top = sheet.top + band.cy;
    const LONG right = sheet.right - band.cx;
    const LONG bottom = sheet.bottom - band.cy;
    switch (part) {
    case Part::TopLeft: return {sheet.left, sheet.top, left, top};
    case Part::TopRight: return {right, sheet.top, sheet.right, top};
    case Part::BottomLeft: return {sheet.left, bottom, left, sheet.bottom};
    case Part::BottomRight: return {right, bottom, sheet.right, sheet.bottom};
    case Part::LeftEdge: return {sheet.left, top, left, bottom};
    case Part::RightEdge: return {right, top, sheet.right, bottom};
    case Part::TopEdge: return {left, sheet.top, right, top};
    case Part::BottomEdge: return {left, bottom, right, sheet.bottom};
    default: return {left, top, right, bottom};
    }
}

/// The pixel of a band nearest the middle of the sheet, the last that the band takes in; of the middle, the one
/// nearest the top left corner.
POINT InnermostOf(Part part, const RECT& area, const RECT& sheet) {
    if (part == Part::Middle) return {area.left, area.top};
    return {std::clamp((sheet.left + sheet.right) / 2, area.left, area.right - 1),
            std::clamp((sheet.top + sheet.bottom) / 2, area.top, area.bottom - 1)};
}

TEST_CASE("the sheet of the Finishing page tells, below the part under the pointer, what a click there does") {
    // The printers of the home market bind along every edge, so that their sheets offer every corner and edge.
    const test::ScratchFile home(L"Class5003.xpd", test::MakeDriverDataVariant("General { ProductClass value=5003 }"));
    const struct {
        bool everyEdge;
        BindingEdge bound;
        bool stapled;
        StaplePosition staple;
        std::vector<std::pair<Part, const wchar_t*>> parts;
    } sheets[] = {
        {false,
         BindingEdge::LongLeft,
         true,
         StaplePosition::UpperLeft,
         {{Part::TopLeft, L"Stapled in this corner. Click to print without staples."},
          // Bound on the left, the right corners take no staple.
          {Part::BottomLeft, L"Click to staple the pages in the bottom left corner."},
          // Bound along the left edge already, the pages may be bound along the top too, not the right or the bottom.
          {Part::TopEdge, L"Click to bind the pages along the top edge."},
          {Part::Middle, L"Click to print on one side of the paper."}}},
        {true,
         BindingEdge::LongRight,
         true,
         StaplePosition::LowerRight,
         {{Part::TopRight, L"Click to staple the pages in the top right corner."},
          {Part::BottomRight, L"Stapled in this corner. Click to print without staples."},
          {Part::LeftEdge, L"Click to bind the pages along the left edge."},
          {Part::BottomEdge, L"Click to bind the pages along the bottom edge."}}},
        {true,
         BindingEdge::ShortBottom,
         false,
         StaplePosition::LowerLeft,
         {{Part::BottomRight, L"Click to staple the pages in the bottom right corner."},
          {Part::RightEdge, L"Click to bind the pages along the right edge."},
          {Part::TopEdge, L"Click to bind the pages along the top edge."}}},
    };
    for (const auto& shown : sheets) {
        CAPTURE(std::to_underlying(shown.bound));
        TestSettings test(DeviceModel::Colour, Audience::Dialogs,
                          shown.everyEdge ? std::vector{home.path()} : std::vector<std::wstring>{});
        if (shown.everyEdge) test.Rebuild();
        test.settings().dm.dmOrientation = DMORIENT_PORTRAIT;
        test.settings().finishing.staplePosition = shown.staple;
        test.settings().layout.bindingEdge = shown.bound;
        test.Reload();
        if (shown.stapled) test.Select(SettingId::FinishingMethod, "STAPLE");
        REQUIRE(test.settings().layout.bindingEdge == shown.bound);
        REQUIRE(test.settings().finishing.staplePosition == shown.staple);
        REQUIRE(test.settings().page.flags.has(PageFlag::TwoSided));
        TestDialog page(test.context(), DialogId::Finishing);
        const Window preview = page.control(control::FinishingPreview);
        const RECT sheet = SheetIn(preview.handle(), true);
        // What lies within ten pixels of an edge of the sheet at 96 dots an inch stands for that edge, or for a
        // corner; on a finer screen the band is as much wider as the page's controls are.
        const DpiPercent dpi = test.context().userData().screenDpi();
        const SIZE band{10 * dpi.x / 100, 10 * dpi.y / 100};
        const ControlId focused = page.focused();
        for (const auto& [part, text] : shown.parts) {
            CAPTURE(WideToAnsi(text));
            const RECT area = AreaOf(part, sheet, band);
            CHECK(TipTextsAt(page.driver(), preview, InnermostOf(part, area, sheet)) ==
                  std::vector<std::wstring>{text});
            const HWND tip = PreviewTip();
            REQUIRE(tip != nullptr);
            // Two pixels below the part, as large as its text and its frame.
            POINT corner{area.left, area.bottom + 2};
            ClientToScreen(preview.handle(), &corner);
            const RECT frame = FrameOf(tip);
            CHECK(frame.left == corner.x);
            CHECK(frame.top == corner.y);
            const SIZE size = TipWindow::MeasureTipText(page.page().handle(), text);
            CHECK(frame.right - frame.left == size.cx);
            CHECK(frame.bottom - frame.top == size.cy);
            // The tip takes neither the focus nor the activation from the page.
            CHECK(page.focused() == focused);
            CHECK(GetWindowThreadProcessId(GetForegroundWindow(), nullptr) != 0);
            CHECK(GetForegroundWindow() != tip);
        }
        if (shown.everyEdge) {
            REQUIRE(page.Cancel());
            continue;
        }

        // With a tip on show, Tab still goes round the page.
        REQUIRE(PreviewTip() != nullptr);
        CHECK(MissedTabStops(page.driver(), page.page()).empty());

        // Below the bottom of the screen, the tip stands on it.
        RestPointer(page.driver(), preview, {-1, -1});
        const RECT screen = GetVirtualScreen();
        const RECT frame = FrameOf(page.frame().handle());
        POINT sheetBottom{0, sheet.bottom};
        ClientToScreen(preview.handle(), &sheetBottom);
        MoveWindow(page.frame().handle(), frame.left, frame.top + (screen.bottom - sheetBottom.y) - 1,
                   frame.right - frame.left, frame.bottom - frame.top, FALSE);
        REQUIRE(RestPointerUntil(page.driver(), preview,
                                 {(sheet.left + sheet.right) / 2, (sheet.top + sheet.bottom) / 2},
                                 [] { return PreviewTip() != nullptr; }));
        CHECK(FrameOf(PreviewTip()).bottom == screen.bottom);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE(
    "a tip of the sheet goes as the pointer leaves its part, on a click, a command, a change of page, as another "
    "program comes to the front, and on closing") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.settings().page.flags.has(PageFlag::TwoSided));
    // Paper Source's picture, where the pointer lies after the change of page, has no tips.
    TestDialog sheet(test.context(), {DialogId::Finishing, DialogId::PaperSource});
    const Window page = sheet.page();
    const Window preview = page.control(control::FinishingPreview);
    const auto rest = [&](POINT at) { RestPointer(sheet.driver(), preview, at); };
    const auto show = [&](POINT at) {
        return RestPointerUntil(sheet.driver(), preview, at, [] { return PreviewTip() != nullptr; });
    };
    const RECT drawn = SheetIn(preview.handle(), true);
    const POINT middle{(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2};
    const POINT corner{drawn.left + 2, drawn.top + 2};

    rest(middle);
    const HWND tip = PreviewTip();
    REQUIRE(tip != nullptr);
    rest({middle.x + 3, middle.y + 3});
    CHECK(PreviewTip() == tip);
    rest({drawn.left - 3, middle.y});
    CHECK(PreviewTip() == nullptr);
    // Held by the picture, the pointer is seen to leave it for the rest of the page, which then has the mouse again.
    const auto capture = [&] {
        HWND holder = nullptr;
        sheet.driver().Perform([&] { holder = GetCapture(); });
        return holder;
    };
    REQUIRE(show(middle));
    CHECK(capture() == preview.handle());
    rest({-20, middle.y});
    CHECK(PreviewTip() == nullptr);
    CHECK(capture() == nullptr);

    // The click turns two-sided printing off. The tip stays away while the pointer rests there, and shows the way
    // back once it has been elsewhere.
    rest(middle);
    preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
    CHECK(PreviewTip() == nullptr);
    REQUIRE(page.control(control::PrintingSides).text() == L"One-sided");
    rest({middle.x + 1, middle.y});
    CHECK(PreviewTip() == nullptr);
    rest(corner);
    CHECK(TipTextsAt(sheet.driver(), preview, middle) ==
          std::vector<std::wstring>{L"Click to print on both sides of the paper."});

    // Typing runs a command, with the pointer left where it was.
    REQUIRE(show(corner));
    page.control(control::CopiesPerOffset).Type(L"2");
    CHECK(PreviewTip() == nullptr);
    // Once the system says that the pointer has left the picture, the tip shows again where it comes back.
    rest(corner);
    CHECK(PreviewTip() == nullptr);
    preview.Send(WM_MOUSELEAVE);
    CHECK(show(corner));

    REQUIRE(show(middle));
    sheet.frame().SelectPage(1);
    CHECK(PreviewTip() == nullptr);
    sheet.frame().SelectPage(0);

    // The page is not told that the sheet loses the activation, but the system takes the mouse from the picture. A
    // field that loses the focus as well would put the tip away by its command, so a button has the focus.
    sheet.driver().Perform([&] { SetFocus(page.control(control::ViewSettings).handle()); });
    REQUIRE(show(corner));
    // What the system tells every window, such as a change of theme, leaves the tip up.
    const HWND shown = PreviewTip();
    SendMessageW(shown, WM_THEMECHANGED, 0, 0);
    CHECK(PreviewTip() == shown);
    {
        const AnotherProgramInFront other(sheet.driver(), sheet.frame().handle());
        REQUIRE(other.brought());
        CHECK(PreviewTip() == nullptr);
        CHECK(capture() == nullptr);
    }

    REQUIRE(show(middle));
    REQUIRE(sheet.Cancel());
    CHECK(PreviewTip() == nullptr);
    WNDCLASSW registered{};
    CHECK_FALSE(GetClassInfoW(ModuleHandle(), L"UTLTOOLTIPWIN", &registered));
}

TEST_CASE("with a tip of the sheet up, an access key, Enter and Escape do what they do without it, and take it along") {
    for (const bool confirmed : {true, false}) {
        CAPTURE(confirmed);
        TestSettings test(DeviceModel::Colour);
        TestDialog sheet(test.context(), DialogId::Finishing);
        WindowDriver& driver = sheet.driver();
        const Window preview = sheet.control(control::FinishingPreview);
        const RECT drawn = SheetIn(preview.handle(), test.settings().page.flags.has(PageFlag::TwoSided));
        const auto show = [&](POINT at) {
            return RestPointerUntil(driver, preview, at, [] { return PreviewTip() != nullptr; });
        };
        const Window offset = sheet.control(control::Offset);
        const bool offsetBefore = offset.checked();
        const std::wstring caption = CaptionOf(offset.handle());
        const size_t mark = caption.find(L'&');
        REQUIRE(mark + 1 < caption.size());

        // The key reaches the check box past the tip, which goes as the box is clicked.
        REQUIRE(show({(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2}));
        PressAlt(driver, caption[mark + 1]);
        CHECK(PreviewTip() == nullptr);
        CHECK(Focus(driver) == offset.handle());
        CHECK(offset.checked() != offsetBefore);

        REQUIRE(show({drawn.left + 2, drawn.top + 2}));
        Press(driver, confirmed ? VK_RETURN : VK_ESCAPE);
        REQUIRE(driver.finished());
        driver.Finish();
        // A sheet that is cancelled ends with 0, and its settings are not kept.
        CHECK(sheet.result().result == (confirmed ? IDOK : 0));
        CHECK(test.settings().pdl.finishing.output.has(OutputFlag::Offset) == (confirmed != offsetBefore));
        CHECK(PreviewTip() == nullptr);
        WNDCLASSW registered{};
        CHECK_FALSE(GetClassInfoW(ModuleHandle(), L"UTLTOOLTIPWIN", &registered));
    }
}

TEST_CASE("the print quality's picture puts its tip away as another objective is chosen") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::QualityMode);
    const Window preview = dialog.control(control::QualityModePreview);
    const RECT drawn = SheetIn(preview.handle(), test.settings().page.flags.has(PageFlag::TwoSided));
    REQUIRE(RestPointerUntil(dialog.driver(), preview, {(drawn.left + drawn.right) / 2, (drawn.top + drawn.bottom) / 2},
                             [] { return PreviewTip() != nullptr; }));
    dialog.control(control::Objective).Select(L"Graphics");
    CHECK(PreviewTip() == nullptr);
    REQUIRE(dialog.Cancel());
}

TEST_CASE("a printer that cannot staple offers no staple in a corner of the sheet, but binding along its edge") {
    TestSettings test(DeviceModel::Mono);
    REQUIRE_FALSE(test.device().finishing.has(Finishing::Staple));
    TestDialog page(test.context(), DialogId::Finishing);
    const Window preview = page.control(control::FinishingPreview);
    const auto rest = [&](POINT at) { RestPointer(page.driver(), preview, at); };
    const RECT drawn = SheetIn(preview.handle(), test.settings().page.flags.has(PageFlag::TwoSided));
    rest({drawn.left + 2, drawn.top + 2});
    CHECK(PreviewTip() == nullptr);
    CHECK(TipTextsAt(page.driver(), preview, {(drawn.left + drawn.right) / 2, drawn.top + 2}) ==
          std::vector<std::wstring>{L"Click to bind the pages along the top edge."});
    REQUIRE(page.Cancel());
}

TEST_CASE("a corner where the binding leaves no staple offers none, and a click there staples nowhere else") {
    for (const bool stapled : {true, false}) {
        CAPTURE(stapled);
        TestSettings test(DeviceModel::Colour);
        test.settings().dm.dmOrientation = DMORIENT_PORTRAIT;
        test.settings().finishing.staplePosition = StaplePosition::LowerLeft;
        test.settings().layout.bindingEdge = BindingEdge::LongLeft;
        test.Reload();
        if (stapled) test.Select(SettingId::FinishingMethod, "STAPLE");
        REQUIRE(test.settings().finishing.flags.has(FinishingFlag::Staple) == stapled);
        REQUIRE(test.settings().finishing.staplePosition == StaplePosition::LowerLeft);
        TestDialog page(test.context(), DialogId::Finishing);
        const Window preview = page.control(control::FinishingPreview);
        const RECT sheet = SheetIn(preview.handle(), test.settings().page.flags.has(PageFlag::TwoSided));
        // Bound on the left, the pages take staples on the left only.
        for (const POINT at : {POINT{sheet.right - 3, sheet.top + 2}, POINT{sheet.right - 3, sheet.bottom - 3}}) {
            RestPointer(page.driver(), preview, at);
            CHECK(PreviewTip() == nullptr);
            preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            CHECK(test.settings().finishing.flags.has(FinishingFlag::Staple) == stapled);
            CHECK(test.settings().finishing.staplePosition == StaplePosition::LowerLeft);
            // Nor is the favourite marked as changed.
            CHECK_FALSE(test.settings().job.flags.has(JobFlag::FavoriteModified));
        }
        CHECK(TipTextsAt(page.driver(), preview, {sheet.left + 2, sheet.bottom - 3}) ==
              std::vector<std::wstring>{stapled ? L"Stapled in this corner. Click to print without staples."
                                                : L"Click to staple the pages in the bottom left corner."});
        // An open corner staples there.
        preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(sheet.left + 2, sheet.top + 2));
        CHECK(test.settings().finishing.flags.has(FinishingFlag::Staple));
        CHECK(test.settings().finishing.staplePosition == StaplePosition::UpperLeft);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE(
    "a click on each corner of the sheet staples there, or takes the staple away, where the binding leaves it "
    "open, and does nothing and offers no Apply where it does not") {
    // The printers of the home market bind along every edge, and staple in every corner.
    const test::ScratchFile home(L"Class5003.xpd", test::MakeDriverDataVariant("General { ProductClass value=5003 }"));
    using enum StaplePosition;
    const struct {
        bool everyEdge;
        BindingEdge bound;
        // Corners that the binding leaves open, the first stapled before the clicks, and those it closes.
        StaplePosition staple, open;
        std::vector<StaplePosition> closed;
    } bindings[] = {
        {false, BindingEdge::LongLeft, LowerLeft, UpperLeft, {UpperRight, LowerRight}},
        {false, BindingEdge::ShortTop, UpperRight, UpperLeft, {LowerLeft, LowerRight}},
        {true, BindingEdge::LongRight, UpperRight, LowerLeft, {}},
        {true, BindingEdge::ShortBottom, LowerRight, UpperLeft, {}},
    };
    for (const auto& binding : bindings) {
        for (const bool stapled : {true, false}) {
            CAPTURE(std::to_underlying(binding.bound));
            CAPTURE(stapled);
            TestSettings test(DeviceModel::Colour, Audience::Dialogs,
                              binding.everyEdge ? std::vector{home.path()} : std::vector<std::wstring>{});
            if (binding.everyEdge) test.Rebuild();
            test.settings().dm.dmOrientation = DMORIENT_PORTRAIT;
            test.settings().finishing.staplePosition = binding.staple;
            test.settings().layout.bindingEdge = binding.bound;
            test.Reload();
            if (stapled) test.Select(SettingId::FinishingMethod, "STAPLE");
            REQUIRE(test.settings().layout.bindingEdge == binding.bound);
            REQUIRE(test.settings().finishing.staplePosition == binding.staple);
            REQUIRE(test.settings().finishing.flags.has(FinishingFlag::Staple) == stapled);
            TestDialog page(test.context(), DialogId::Finishing, TestDialog::Sheet::Host);
            const ChangedPages changed(page);
            const Window preview = page.control(control::FinishingPreview);
            const RECT sheet = SheetIn(preview.handle(), test.settings().page.flags.has(PageFlag::TwoSided));
            const auto click = [&](StaplePosition corner) {
                const bool left = corner == UpperLeft || corner == LowerLeft;
                const bool top = corner == UpperLeft || corner == UpperRight;
                const POINT at{left ? sheet.left + 2 : sheet.right - 3, top ? sheet.top + 2 : sheet.bottom - 3};
                RestPointer(page.driver(), preview, at);
                preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            };
            const auto stapledAt = [&](bool on, StaplePosition at) {
                CHECK(test.settings().finishing.flags.has(FinishingFlag::Staple) == on);
                CHECK(std::to_underlying(test.settings().finishing.staplePosition) == std::to_underlying(at));
            };

            for (const StaplePosition corner : binding.closed) {
                CAPTURE(std::to_underlying(corner));
                click(corner);
                stapledAt(stapled, binding.staple);
                CHECK(changed.pages().empty());
            }
            // On the staple it goes; on the same corner of a job without one it comes.
            click(binding.staple);
            stapledAt(!stapled, binding.staple);
            const size_t told = changed.pages().size();
            CHECK(told > 0);
            // Another open corner staples there, stapled before or not.
            click(binding.open);
            stapledAt(true, binding.open);
            CHECK(changed.pages().size() > told);
            REQUIRE(page.Cancel());
        }
    }
}

TEST_CASE("only an edge that the pages may be bound along, and are not yet, offers a binding") {
    TestSettings test(DeviceModel::Colour);
    test.settings().dm.dmOrientation = DMORIENT_PORTRAIT;
    test.settings().layout.bindingEdge = BindingEdge::LongLeft;
    test.Reload();
    TestDialog page(test.context(), DialogId::Finishing);
    const Window preview = page.control(control::FinishingPreview);
    const RECT sheet = SheetIn(preview.handle(), test.settings().page.flags.has(PageFlag::TwoSided));
    const POINT leftEdge{sheet.left + 2, (sheet.top + sheet.bottom) / 2};
    const POINT topEdge{(sheet.left + sheet.right) / 2, sheet.top + 2};
    // The printer binds on the left and on the top of the page only; a click on the edge bound already does nothing.
    for (const POINT at : {leftEdge, POINT{sheet.right - 3, leftEdge.y}, POINT{topEdge.x, sheet.bottom - 3}}) {
        RestPointer(page.driver(), preview, at);
        CHECK(PreviewTip() == nullptr);
    }
    CHECK(TipTextsAt(page.driver(), preview, topEdge) ==
          std::vector<std::wstring>{L"Click to bind the pages along the top edge."});
    preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(topEdge.x, topEdge.y));
    REQUIRE(page.control(control::BindingLocation).text() == L"Short edge (top)");
    RestPointer(page.driver(), preview, leftEdge);
    RestPointer(page.driver(), preview, topEdge);
    CHECK(PreviewTip() == nullptr);
    CHECK(TipTextsAt(page.driver(), preview, leftEdge) ==
          std::vector<std::wstring>{L"Click to bind the pages along the left edge."});
    REQUIRE(page.Cancel());
}

TEST_CASE("a part whose setting the rules hide or make read-only offers no tip, and the others theirs") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild(
        "Finishing$Position(_) :- hide.\n"
        "Layout$BindingLocation(_) :- readonly.\n");
    test.settings().dm.dmOrientation = DMORIENT_PORTRAIT;
    test.settings().layout.bindingEdge = BindingEdge::LongLeft;
    test.Reload();
    TestDialog page(test.context(), DialogId::Finishing);
    const Window preview = page.control(control::FinishingPreview);
    const RECT sheet = SheetIn(preview.handle(), test.settings().page.flags.has(PageFlag::TwoSided));
    for (const POINT at :
         {POINT{sheet.left + 2, sheet.top + 2}, POINT{(sheet.left + sheet.right) / 2, sheet.top + 2}}) {
        RestPointer(page.driver(), preview, at);
        CHECK(PreviewTip() == nullptr);
    }
    CHECK(TipTextsAt(page.driver(), preview, {(sheet.left + sheet.right) / 2, (sheet.top + sheet.bottom) / 2}) ==
          std::vector<std::wstring>{L"Click to print on one side of the paper."});
    REQUIRE(page.Cancel());
}

TEST_CASE("the staple dialog's picture, which takes no clicks, shows no tips") {
    TestSettings test(DeviceModel::Colour);
    TestDialog dialog(test.context(), DialogId::Staple);
    const Window preview = dialog.control(control::StaplePreview);
    const auto rest = [&](POINT at) { RestPointer(dialog.driver(), preview, at); };
    const RECT drawn = SheetIn(preview.handle(), false);
    for (const POINT at :
         {POINT{drawn.left + 2, drawn.top + 2}, POINT{(drawn.left + drawn.right) / 2, drawn.top + 20}}) {
        rest(at);
        CHECK(PreviewTip() == nullptr);
    }
    REQUIRE(dialog.Cancel());
}

TEST_CASE("the staple previews follow each position click, the wizard's without touching the settings") {
    for (const DialogId id : {DialogId::Staple, DialogId::WizardStaple}) {
        CAPTURE(std::to_underlying(id));
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set({FlagId::SimpleWizard, FlagId::EnvelopeWizard, FlagId::SelectPaperType});
        test.Rebuild();
        test.settings().dm.dmOrientation = DMORIENT_PORTRAIT;
        test.settings().finishing.flags.Set(FinishingFlag::Staple);
        test.settings().finishing.staplePosition = StaplePosition::UpperLeft;
        test.context().userData().GetWorkBlock<WizardStapleChoice>().position = StaplePosition::UpperLeft;

        TestDialog dialog(test.context(), id);
        const HWND preview = dialog.control(control::StaplePreview).handle();
        // The pictured pages carry the same colour, so the staple shows as what a click changes.
        const std::array<int, 4> before = StapleMarks(preview);
        CHECK(before[1] == 0);
        dialog.control(control::StapleUpperRight).Click();
        const std::array<int, 4> after = StapleMarks(preview);
        CHECK(after[0] < before[0]);
        CHECK(after[1] > 0);
        CHECK((after[2] == before[2] && after[3] == before[3]));
        if (id == DialogId::WizardStaple) CHECK(test.settings().finishing.staplePosition == StaplePosition::UpperLeft);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("a landscape page shows the staple in the corner that its name gives") {
    // The stored corner is the sheet's as it is fed: its lower left is the landscape page's upper left, and its upper
    // left the page's upper right.
    const auto marks = [](StaplePosition stored) {
        TestSettings test(DeviceModel::Colour);
        test.settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
        test.settings().finishing.flags.Set(FinishingFlag::Staple);
        test.settings().finishing.staplePosition = stored;
        TestDialog dialog(test.context(), DialogId::Staple);
        const std::array<int, 4> shown = StapleMarks(dialog.control(control::StaplePreview).handle());
        REQUIRE(dialog.Cancel());
        return shown;
    };
    const std::array<int, 4> upperLeft = marks(StaplePosition::LowerLeft);
    const std::array<int, 4> upperRight = marks(StaplePosition::UpperLeft);
    CHECK(upperLeft[0] > upperRight[0]);
    CHECK(upperRight[1] > upperLeft[1]);
    CHECK((upperLeft[2] == upperRight[2] && upperLeft[3] == upperRight[3]));
}

TEST_CASE("a booklet of landscape pages shows each staple where the button that chose it stands") {
    // Its sheet stands upright, the two pages one above the other, as the buttons around it do: the staple of the
    // upper left button is in the upper left corner of the picture, and so on. Pages printed in black and white are
    // pictured in grey, so that only the staple has its colour.
    TestSettings test(DeviceModel::Colour);
    test.settings().graphics.colorMode = OutputColor::Monochrome;
    test.settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
    test.settings().page.layout = PageLayout::Booklet;
    test.settings().layout.bindingEdge = BindingEdge::LongLeft;
    test.settings().finishing.flags.Set(FinishingFlag::Staple);
    test.settings().finishing.staplePosition = StaplePosition::UpperLeft;
    test.Rebuild();
    TestDialog dialog(test.context(), DialogId::Staple);
    const HWND preview = dialog.control(control::StaplePreview).handle();
    const RECT sheet = GetDlgItemPlace(dialog.page().handle(), control::StaplePicture);
    CHECK(sheet.bottom - sheet.top > sheet.right - sheet.left);
    struct Case {
        ControlId button;
        std::array<bool, 4> marked;  // upper left, upper right, lower left, lower right
    };
    constexpr Case kCases[] = {
        {control::StapleLowerLeft, {false, false, true, false}},
        {control::StapleLeft, {true, false, true, false}},
        {control::StapleUpperLeft, {true, false, false, false}},
        {control::StapleUpperRight, {false, true, false, false}},
        {control::StapleRight, {false, true, false, true}},
        {control::StapleLowerRight, {false, false, false, true}},
        {control::StapleTop, {true, true, false, false}},
        {control::StapleBottom, {false, false, true, true}},
    };
    for (const Case& row : kCases) {
        CAPTURE(std::to_underlying(row.button));
        // The binding may offer only the positions along its edge; the three on the left are always offered.
        if (!dialog.control(row.button).enabled()) continue;
        dialog.control(row.button).Click();
        const std::array<int, 4> marks = StapleMarks(preview);
        for (size_t quarter = 0; quarter < marks.size(); ++quarter) {
            CAPTURE(quarter);
            CHECK((marks.at(quarter) > 0) == row.marked.at(quarter));
        }
    }
    for (const ControlId left : {control::StapleUpperLeft, control::StapleLeft, control::StapleLowerLeft})
        CHECK(dialog.control(left).enabled());
    REQUIRE(dialog.Cancel());
}

TEST_CASE("a booklet's sheet folds between its two pages, side by side for upright pages, stacked for landscape ones") {
    constexpr COLORREF kOutline = RGB(0x4A, 0x55, 0x68);
    constexpr COLORREF kPrinted = RGB(0xA0, 0xAE, 0xC0);
    for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
        CAPTURE(orientation);
        TestSettings test(DeviceModel::Colour);
        test.settings().dm.dmOrientation = orientation;
        test.settings().page.layout = PageLayout::Booklet;
        test.Reload();
        TestDialog dialog(test.context(), DialogId::Staple);
        const HWND preview = dialog.control(control::StaplePreview).handle();
        RECT client{};
        GetClientRect(preview, &client);
        // The sheet lies centred in the picture, and so does its fold: a line across it, where the other middle
        // line meets only its edges.
        const ClientPicture picture(preview);
        const auto outlined = [&](RECT line) { return picture.CountOf(line, kOutline); };
        const int across = outlined({0, client.bottom / 2 - 1, client.right, client.bottom / 2 + 1});
        const int down = outlined({client.right / 2 - 1, 0, client.right / 2 + 1, client.bottom});
        const RECT sheet = picture.BoundsOfOtherColourIn(client, GetSysColor(COLOR_BTNFACE));
        const bool upright = sheet.bottom - sheet.top > sheet.right - sheet.left;
        CHECK(upright == (orientation == DMORIENT_LANDSCAPE));
        const int width = sheet.right - sheet.left;
        const int height = sheet.bottom - sheet.top;
        RECT first = sheet;
        RECT second = sheet;
        if (orientation == DMORIENT_LANDSCAPE) {
            CHECK(across > width * 2 / 3);
            CHECK(down < height / 3);
            first.bottom = second.top = (sheet.top + sheet.bottom) / 2;
        } else {
            CHECK(down > height * 2 / 3);
            CHECK(across < width / 3);
            first.right = second.left = (sheet.left + sheet.right) / 2;
        }
        // A page, its lines of text among it, on each side of the fold.
        CHECK(picture.CountOf(first, kPrinted) > 0);
        CHECK(picture.CountOf(second, kPrinted) > 0);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("the sheet among the staple positions lies as the page does, clear of the options beside it") {
    for (const DialogId id : {DialogId::Staple, DialogId::WizardStaple}) {
        RECT upright{};
        for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
            CAPTURE(std::to_underlying(id));
            CAPTURE(orientation);
            TestSettings test(DeviceModel::Colour);
            test.settings().dm.dmOrientation = orientation;
            TestDialog dialog(test.context(), id);
            const RECT sheet = GetDlgItemPlace(dialog.page().handle(), control::StaplePicture);
            const LONG width = sheet.right - sheet.left;
            const LONG height = sheet.bottom - sheet.top;
            CHECK((width > height) == (orientation == DMORIENT_LANDSCAPE));
            CHECK(GetDlgItemPlace(dialog.page().handle(), control::StapleLeft).right < sheet.left);
            CHECK(sheet.right < GetDlgItemPlace(dialog.page().handle(), control::StapleRight).left);
            if (orientation == DMORIENT_PORTRAIT) {
                upright = sheet;
            } else {
                // Turned about its centre, half as wide again as it is tall.
                CHECK(std::abs((sheet.left + sheet.right) - (upright.left + upright.right)) <= 1);
                CHECK(std::abs((sheet.top + sheet.bottom) - (upright.top + upright.bottom)) <= 1);
                CHECK(std::abs(2 * width - 3 * height) <= 4);
            }
            REQUIRE(dialog.Cancel());
        }
    }
}

TEST_CASE("the wizard's staple step shows no staple where it offers no position to choose") {
    TestSettings test(DeviceModel::Mono);
    REQUIRE_FALSE(test.context().has(FeatureId::SimpleWizard));
    test.settings().finishing.staplePosition = StaplePosition::UpperLeft;

    TestDialog dialog(test.context(), DialogId::WizardStaple);
    for (const ControlId button : {control::StapleUpperLeft, control::StapleLowerLeft, control::StapleUpperRight}) {
        CHECK_FALSE(dialog.control(button).checked());
    }
    CHECK(StapleMarks(dialog.control(control::StaplePreview).handle()) == std::array<int, 4>{});
    REQUIRE(dialog.Cancel());
    CHECK(test.settings().finishing.staplePosition == StaplePosition::UpperLeft);
}

TEST_CASE("the sheet shows as many pages side by side as the layout puts in a row, turned for landscape pages") {
    const struct {
        PagesPerSheet pages;
        short orientation;
        int columns;
    } cases[] = {{PagesPerSheet::Two, DMORIENT_PORTRAIT, 2},      {PagesPerSheet::Four, DMORIENT_PORTRAIT, 2},
                 {PagesPerSheet::Six, DMORIENT_PORTRAIT, 3},      {PagesPerSheet::Eight, DMORIENT_PORTRAIT, 4},
                 {PagesPerSheet::Nine, DMORIENT_PORTRAIT, 3},     {PagesPerSheet::Sixteen, DMORIENT_PORTRAIT, 4},
                 {PagesPerSheet::Six, DMORIENT_LANDSCAPE, 2},     {PagesPerSheet::Eight, DMORIENT_LANDSCAPE, 2},
                 {PagesPerSheet::Sixteen, DMORIENT_LANDSCAPE, 4}, {PagesPerSheet::Two, DMORIENT_LANDSCAPE, 1}};
    for (const auto& row : cases) {
        CAPTURE(row.pages);
        CAPTURE(row.orientation);
        // In grey on a black-and-white printer: each page crosses a line through its picture twice, at the picture
        // with the page's left edge and at its right edge.
        TestSettings test(DeviceModel::Mono);
        test.settings().page.layout = PageLayout::MultiplePages;
        test.settings().layout.pagesPerSheet = row.pages;
        test.settings().dm.dmOrientation = row.orientation;
        TestDialog page(test.context(), DialogId::PageSetup);
        CHECK(MostRunsOnALine(page.control(control::Preview).handle(), picture::kPrinted) == 2 * row.columns);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the page options preview draws a line with shadow with its shadow") {
    TestSettings test(DeviceModel::Mono);
    TestDialog dialog(test.context(), DialogId::LayoutOptions);
    const HWND preview = dialog.control(control::LayoutPreview).handle();
    const auto grey = [&] {
        const std::array<int, 4> marks = MarksOf(preview, picture::kPrinted);
        return marks[0] + marks[1] + marks[2] + marks[3];
    };
    dialog.control(control::Edging).Select(L"Solid line");
    const int solid = grey();
    dialog.control(control::Edging).Select(L"Line with shadow");
    CHECK(grey() > solid);
    REQUIRE(dialog.Cancel());
}

TEST_CASE("the page options preview marks each text where it is to be printed") {
    // A black-and-white printer pictures the pages in grey, so only the marks of the texts have the subject's colour.
    TestSettings test(DeviceModel::Mono);
    TestDialog dialog(test.context(), DialogId::LayoutOptions);
    const HWND preview = dialog.control(control::LayoutPreview).handle();
    const std::array<int, 4> before = MarksOf(preview, kSubject);

    dialog.control(control::DatePlace).Select(L"Top left");
    const std::array<int, 4> dated = MarksOf(preview, kSubject);
    CHECK(dated[0] > before[0]);
    CHECK((dated[1] == before[1] && dated[2] == before[2] && dated[3] == before[3]));

    dialog.control(control::PageNumberPlace).Select(L"Bottom right");
    const std::array<int, 4> numbered = MarksOf(preview, kSubject);
    CHECK(numbered[3] > dated[3]);
    CHECK((numbered[0] == dated[0] && numbered[1] == dated[1] && numbered[2] == dated[2]));
    REQUIRE(dialog.Cancel());
}

TEST_CASE("the page options preview is drawn again after a change, and not after a command that changes nothing") {
    TestSettings test(DeviceModel::Mono);
    TestDialog dialog(test.context(), DialogId::LayoutOptions);
    const HWND preview = dialog.control(control::LayoutPreview).handle();
    // A mark of a colour the preview never uses, made on the screen: only a new drawing takes it away.
    constexpr COLORREF kMark = RGB(0xFF, 0x00, 0xFF);
    const auto mark = [&] {
        const WindowDc dc(preview);
        const UniqueBrush brush(CreateSolidBrush(kMark));
        const RECT corner{0, 0, 6, 6};
        FillRect(dc.get(), &corner, brush.get());
    };
    const auto marked = [&] { return GetPixel(WindowDc(preview).get(), 2, 2) == kMark; };
    mark();
    REQUIRE(marked());
    dialog.control(control::DatePlace).Select(L"Top left");
    CHECK_FALSE(marked());
    mark();
    dialog.control(control::DatePlace).Select(L"Top left");
    CHECK(marked());
    REQUIRE(dialog.Cancel());
}

}  // namespace
}  // namespace velmo
