#include <doctest/doctest.h>

#include <functional>

#include "UI/dialogs/quality/ColorAdjustMap.h"
#include "UI/dialogs/quality/ColorAdjustmentProc.h"
#include "UI/dialogs/quality/ColorSample.h"
#include "base/Library.h"
#include "context/PDLUserData.h"
#include "ids/ColorAdjustment.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "support/KeyboardDriving.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/TestText.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

std::vector<int8_t> StoredAdjustment(const WorkingSettingsRecord& record, size_t object) {
    const ColorAdjustment& adjustment = record.color.objects[object].adjustment;
    return {adjustment.balanceX, adjustment.balanceY, adjustment.brightness, adjustment.contrast};
}

TEST_CASE("the balance moves with the arrows, each value stopping at its edge, and survives reopening") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog page(test.context(), DialogId::ColorAdjustment);
        // The samples follow each change, so the button that redraws them never shows.
        CHECK_FALSE(page.control(control::RedrawSamples).visible());
        CHECK_FALSE(page.control(control::RedrawSamples).enabled());
        for (int i = 0; i < 5; ++i) page.control(control::ArrowUpLeft).Click();
        CHECK(page.control(control::BalanceX).text() == L"-5");
        CHECK(page.control(control::BalanceY).text() == L"5");
        for (const ControlId stopped : {control::ArrowUpLeft, control::ArrowUp, control::ArrowLeft}) {
            CHECK_FALSE(page.control(stopped).enabled());
        }
        CHECK_FALSE(page.control(control::RedrawSamples).visible());
        CHECK_FALSE(page.control(control::RedrawSamples).enabled());
        REQUIRE(page.control(control::ArrowUpRight).enabled());
        page.control(control::ArrowUpRight).Click();
        CHECK(page.control(control::BalanceX).text() == L"-4");
        CHECK(page.control(control::BalanceY).text() == L"5");

        const Window lightness = page.control(control::Lightness);
        CHECK(lightness.Send(TBM_GETPAGESIZE) == 1);
        CHECK(lightness.Send(TBM_GETRANGEMIN) == -5);
        CHECK(lightness.Send(TBM_GETRANGEMAX) == 5);
        CHECK(lightness.Send(TBM_GETLINESIZE) == 1);
        lightness.Slide(3);
        CHECK(page.control(control::LightnessValue).text() == L"3");
        page.control(control::Saturation).Slide(-2);
        CHECK(page.control(control::SaturationValue).text() == L"-2");
        CHECK(page.control(control::LightnessValue).text() == L"3");
        REQUIRE(page.Confirm());
    }
    for (const size_t object : {ColorSettings::kText, ColorSettings::kGraphics, ColorSettings::kImages}) {
        CHECK(StoredAdjustment(test.settings(), object) == std::vector<int8_t>{-8, 10, 6, -4});
    }

    TestDialog again(test.context(), DialogId::ColorAdjustment);
    CHECK(again.control(control::BalanceX).text() == L"-4");
    CHECK(again.control(control::Lightness).Send(TBM_GETPOS) == 3);
    again.control(control::ArrowDown).Click();
    REQUIRE(again.Cancel());
    CHECK(test.settings().color.objects[ColorSettings::kImages].adjustment.balanceY == 10);
}

TEST_CASE("black and white output keeps the balance neutral but lets lightness be set") {
    TestSettings test(DeviceModel::Colour);
    test.settings().graphics.colorMode = OutputColor::Monochrome;
    test.settings().color.objects[ColorSettings::kImages].adjustment = {4, 4, 2, 2};
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    CHECK(page.control(control::BalanceX).text() == L"0");
    CHECK_FALSE(page.control(control::ArrowRight).enabled());
    CHECK(page.control(control::Lightness).enabled());
    CHECK(page.control(control::LightnessValue).text() == L"1");

    page.control(control::RestoreDefaults).Click();
    CHECK(page.control(control::LightnessValue).text() == L"0");
    REQUIRE(page.Confirm());
    CHECK(StoredAdjustment(test.settings(), ColorSettings::kImages) == std::vector<int8_t>{0, 0, 0, 0});
}

TEST_CASE("a colour block that rules adjustment out opens neutral and stores no adjustment") {
    TestSettings test(DeviceModel::Colour);
    ColorSettings& color = test.settings().color;
    color.objects[ColorSettings::kGraphics].matching = MatchingState::Soravin;
    color.objects[ColorSettings::kImages].adjustment = {6, 6, 6, 6};
    color.adjustText = 0;
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    CHECK(page.control(control::LightnessValue).text() == L"0");
    for (const ControlId disabled : {control::Lightness, control::ArrowUp, control::RestoreDefaults}) {
        CHECK_FALSE(page.control(disabled).enabled());
    }
    CHECK(page.control(control::SampleImage).enabled());
    REQUIRE(page.Confirm());
    CHECK(color.adjustText == 1);
    CHECK(StoredAdjustment(test.settings(), ColorSettings::kImages) == std::vector<int8_t>{0, 0, 0, 0});
}

TEST_CASE("the values are read from the first kind of object that is adjusted, and halved toward zero") {
    WorkingSettingsRecord record{};
    record.color.objects[ColorSettings::kText].adjustment = {-3, 3, 10, -10};
    record.color.objects[ColorSettings::kGraphics].adjustment = {2, 2, 2, 2};
    CHECK(ColorAdjustmentProc::ReadAdjustValues(record) == AdjustValues{});
    record.color.adjustText = 1;
    CHECK(ColorAdjustmentProc::ReadAdjustValues(record) == AdjustValues{-1, 1, 5, -5});
    record.color.adjustGraphics = 1;
    CHECK(ColorAdjustmentProc::ReadAdjustValues(record) == AdjustValues{1, 1, 1, 1});

    ColorAdjustmentProc::WriteAdjustValues(record, {-5, 4, 0, 1});
    CHECK(StoredAdjustment(record, ColorSettings::kGraphics) == std::vector<int8_t>{-10, 8, 0, 2});
    CHECK(StoredAdjustment(record, ColorSettings::kText) == std::vector<int8_t>{-10, 8, 0, 2});
    CHECK(StoredAdjustment(record, ColorSettings::kImages) == std::vector<int8_t>{0, 0, 0, 0});
}

TEST_CASE("the samples are drawn at their own size where they fit at 100 percent, else shrunk to fit") {
    struct Case {
        int dpiPercent;
        unsigned width;
        unsigned height;
        int scale;
    };
    constexpr Case cases[] = {
        {100, 96, 124, 100}, {100, 200, 300, 100}, {100, 95, 124, 98},   {100, 96, 123, 99},
        {150, 96, 124, 100}, {150, 192, 186, 150}, {125, 240, 372, 250}, {100, 0, 0, 0},
    };
    for (const Case& row : cases) {
        CAPTURE(row.dpiPercent);
        CAPTURE(row.width);
        CAPTURE(row.height);
        CHECK(ColorAdjustmentProc::SampleScale(row.dpiPercent, row.width, row.height) == row.scale);
    }
}

/// Where a control lies in its dialog.
RECT PlaceOf(const Window& control) {
    RECT area{};
    GetWindowRect(control.handle(), &area);
    MapWindowPoints(HWND_DESKTOP, GetParent(control.handle()), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

TEST_CASE("the arrows stand round the map, each with its label outside") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    const RECT map = PlaceOf(page.control(control::ColorMap));
    // At 100 percent the map is 181 pixels square and an arrow 26.
    REQUIRE(map.right - map.left == 181);
    REQUIRE(map.bottom - map.top == 181);
    const LONG left = map.left - 28, right = map.left + 182, top = map.top - 28, bottom = map.top + 182;
    const LONG middleX = map.left + 90 - 13, middleY = map.top + 90 - 13;
    const struct {
        ControlId button;
        ControlId label;
        POINT at;
    } arrows[] = {
        {control::ArrowUpLeft, control::ArrowUpLeftLabel, {left, top}},
        {control::ArrowUp, control::ArrowUpLabel, {middleX, top}},
        {control::ArrowUpRight, control::ArrowUpRightLabel, {right, top}},
        {control::ArrowRight, control::ArrowRightLabel, {right, middleY}},
        {control::ArrowDownRight, control::ArrowDownRightLabel, {right, bottom}},
        {control::ArrowDown, control::ArrowDownLabel, {middleX, bottom}},
        {control::ArrowDownLeft, control::ArrowDownLeftLabel, {left, bottom}},
        {control::ArrowLeft, control::ArrowLeftLabel, {left, middleY}},
    };
    for (const auto& [button, label, at] : arrows) {
        CAPTURE(std::to_underlying(button));
        const RECT place = PlaceOf(page.control(button));
        CHECK(place.left == at.x);
        CHECK(place.top == at.y);
        CHECK(place.right - place.left == 26);
        const RECT text = PlaceOf(page.control(label));
        const LONG centreX = (text.left + text.right) / 2, centreY = (text.top + text.bottom) / 2;
        if (at.x == left) {
            CHECK(text.right == place.left - 10);
        } else if (at.x == right) {
            CHECK(text.left == place.right + 10);
        } else if (at.y == top) {
            CHECK(text.bottom == place.top - 4);
        } else {
            CHECK(text.top == place.bottom + 4);
        }
        if (at.x == middleX) {
            CHECK(std::abs(centreX - (place.left + 13)) <= 1);
        } else {
            CHECK(std::abs(centreY - (place.top + 13)) <= 1);
        }
    }
}

COLORREF DrawCorner(DriverContext& context, const ColorConversion* conversion, const AdjustValues& values,
                    bool monochrome, POINT corner = {0, 0}) {
    const WindowDc screen;
    const UniqueDc dc(CreateCompatibleDC(screen.get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), 92, 120));
    const ScopedSelection selection(dc.get(), bitmap.get());
    DrawAdjustedSample(context, conversion,
                       {.target = dc.get(),
                        .picture = bitmap::SampleImages,
                        .monochrome = monochrome,
                        .values = DoubleAdjustValues(values)});
    return GetPixel(dc.get(), corner.x, corner.y);
}

TEST_CASE("the samples go through the colour-conversion module, and are drawn as they are without it") {
    const std::wstring module = JoinPath(FindDirectory(ModulePath(nullptr)), L"VlXPTN32.dll");
    const TestPrinter printer(DeviceModel::Colour, {module});
    const auto context = MakeTestContext(printer);
    // The outline of the picture is #4A5568.
    constexpr COLORREF kOutline = RGB(0x4A, 0x55, 0x68);
    CHECK(DrawCorner(*context, nullptr, {5, 0, 0, 0}, false) == kOutline);

    const auto conversion = ColorConversion::Open(*context);
    REQUIRE(conversion);
    CHECK(DrawCorner(*context, conversion.get(), {4, 0, 0, 0}, false) == kOutline);
    CHECK(DrawCorner(*context, conversion.get(), {5, 0, 0, 0}, false) == RGB(0xB5, 0xAA, 0x97));
    // Grey is (58 red + 121 green + 21 blue) / 200, here 83, and each step of lightness darkens it by 16.
    CHECK(DrawCorner(*context, conversion.get(), {0, 0, 2, 0}, true) == RGB(51, 51, 51));
    // Every pixel is greyed, the last of the picture's rows as well, which its bitmap holds first.
    CHECK(DrawCorner(*context, conversion.get(), {0, 0, 2, 0}, true, {0, 119}) == RGB(51, 51, 51));
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

TEST_CASE("the map's marker moves in whole cells of a grid with a middle") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().userData().screenDpi().y == 100);
    const UniqueWindow control(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 181, 181, nullptr, nullptr, nullptr, nullptr));
    AdjustmentView view;
    const ColorAdjustMap map(test.context(), test.settings(), control.get(), view, nullptr);

    CHECK(map.size() == 181);
    CHECK(map.MarkerOrigin(0, 0).x == 57);
    CHECK(map.MarkerOrigin(0, 0).y == 57);
    CHECK(map.MarkerOrigin(-5, 5).x == 2);
    CHECK(map.MarkerOrigin(-5, 5).y == 2);
    CHECK(map.MarkerOrigin(5, -5).x == 112);
    CHECK(map.ValuesAt(map.MarkerOrigin(3, -2)) == AdjustValues{3, -2, 0, 0});
    // A free position goes to the nearer cell.
    CHECK(map.ValuesAt(map.SnapToCell({57 + 3, 57 + 7})) == AdjustValues{0, -1, 0, 0});
}

/// The pixels of a square of `side` at `origin` of what `draw` paints.
std::vector<COLORREF> Pixels(const std::function<void(HDC)>& draw, POINT origin, int side) {
    const WindowDc screen;
    const UniqueDc dc(CreateCompatibleDC(screen.get()));
    const UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), 181, 181));
    const ScopedSelection selection(dc.get(), bitmap.get());
    draw(dc.get());
    std::vector<COLORREF> pixels;
    for (int y = origin.y; y < origin.y + side; ++y) {
        for (int x = origin.x; x < origin.x + side; ++x) pixels.push_back(GetPixel(dc.get(), x, y));
    }
    return pixels;
}

TEST_CASE("the map's marker shows the objects that the page's record adjusts, and the map paints itself") {
    TestSettings test(DeviceModel::Colour);
    // The context adjusts images alone; the page's copy graphics alone.
    ColorSettings& own = test.settings().color;
    own.adjustImages = 1;
    own.adjustGraphics = own.adjustText = 0;
    WorkingSettingsRecord page = test.settings();
    page.color.adjustImages = 0;
    page.color.adjustGraphics = 1;

    const UniqueWindow control(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 181, 181, nullptr, nullptr, nullptr, nullptr));
    AdjustmentView view{.colorOutput = true, .available = true, .editable = true, .sampleKind = 1};
    const ColorAdjustMap map(test.context(), page, control.get(), view, nullptr);
    CHECK(SendMessageW(control.get(), WM_PAINT, 0, 0) == 1);

    // The marker of (0, 0) starts at 57; its picture of 61 pixels lies 3 within.
    const auto picture = [&](BitmapId id) {
        return Pixels(
            [&](HDC dc) {
                DrawAdjustedSample(test.context(), nullptr, {.target = dc, .picture = id, .size = {61, 61}});
            },
            {0, 0}, 61);
    };
    REQUIRE(picture(bitmap::MarkerGraphics) != picture(bitmap::MarkerImages));
    const auto marker = Pixels(
        [&](HDC dc) { SendMessageW(control.get(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0); }, {60, 60}, 61);
    CHECK(marker == picture(bitmap::MarkerGraphics));

    // With the marker in the lower right corner: the frame two pixels outside the grid, which starts at 2 and ends at
    // 179, the grid's white lines, and the neutral square from 57 to 123, blue while the map can be used.
    view.current = {5, -5, 0, 0};
    const auto at = [&](const std::vector<COLORREF>& map, int x, int y) {
        return map[static_cast<size_t>(y * 181 + x)];
    };
    const auto render = [&] {
        return Pixels([&](HDC dc) { SendMessageW(control.get(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0); },
                      {0, 0}, 181);
    };
    const auto active = render();
    CHECK(at(active, 0, 90) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(at(active, 90, 0) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(at(active, 180, 90) == GetSysColor(COLOR_BTNHIGHLIGHT));
    CHECK(at(active, 90, 180) == GetSysColor(COLOR_BTNHIGHLIGHT));
    CHECK(at(active, 1, 90) == GetSysColor(COLOR_BTNFACE));
    CHECK(at(active, 2, 30) == RGB(255, 255, 255));
    CHECK(at(active, 30, 178) == RGB(255, 255, 255));
    CHECK(at(active, 57, 70) == RGB(0, 0, 255));
    CHECK(at(active, 123, 70) == RGB(0, 0, 255));
    CHECK(at(active, 70, 123) == RGB(0, 0, 255));
    // The marker at (112, 112): its top edge in the face colour, every other pixel of it veiled once the map cannot
    // be used.
    CHECK(at(active, 114, 112) == GetSysColor(COLOR_BTNFACE));
    view.editable = false;
    const auto idle = render();
    CHECK(at(idle, 57, 70) == GetSysColor(COLOR_BTNSHADOW));
    CHECK(at(idle, 114, 112) == GetSysColor(COLOR_BTNHIGHLIGHT));
    CHECK(at(idle, 113, 112) == GetSysColor(COLOR_BTNFACE));
}

TEST_CASE("a map that has gone leaves its control to the control's own window procedure") {
    TestSettings test(DeviceModel::Colour);
    const UniqueWindow control(
        CreateWindowW(L"STATIC", L"", WS_POPUP, 0, 0, 181, 181, nullptr, nullptr, nullptr, nullptr));
    AdjustmentView view{.colorOutput = true, .available = true, .editable = true, .sampleKind = 1};
    const auto gridLine = [&] {
        return Pixels([&](HDC dc) { SendMessageW(control.get(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), 0); },
                      {2, 30}, 1)
            .front();
    };
    {
        const ColorAdjustMap map(test.context(), test.settings(), control.get(), view, nullptr);
        REQUIRE(gridLine() == RGB(255, 255, 255));
    }
    CHECK(gridLine() != RGB(255, 255, 255));
}

TEST_CASE("the page paints each of its samples whenever it is asked to") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    const auto painted = [&](ControlId sample) {
        const HWND box = page.control(sample).handle();
        RECT area{};
        GetClientRect(box, &area);
        return Pixels(
            [&](HDC target) {
                DRAWITEMSTRUCT item{.CtlType = ODT_STATIC,
                                    .CtlID = std::to_underlying(sample),
                                    .itemAction = ODA_DRAWENTIRE,
                                    .hwndItem = box,
                                    .hDC = target,
                                    .rcItem = area};
                page.page().Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            },
            {0, 0}, 90);
    };
    const std::vector<COLORREF> original = painted(control::UnadjustedSample);
    const std::vector<COLORREF> blank = Pixels([](HDC) {}, {0, 0}, 90);
    REQUIRE(original != blank);
    // Without the colour-conversion module the adjusted sample shows the picture as it is, whatever the values.
    page.control(control::Lightness).Slide(5);
    CHECK(painted(control::AdjustedSample) == original);
    CHECK(painted(control::UnadjustedSample) == original);
}

TEST_CASE("each sample lies in a sunken frame the size of its box") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    for (const ControlId sample : {control::UnadjustedSample, control::AdjustedSample}) {
        CAPTURE(std::to_underlying(sample));
        const HWND box = page.control(sample).handle();
        DRAWITEMSTRUCT item{
            .CtlType = ODT_STATIC, .CtlID = std::to_underlying(sample), .itemAction = ODA_DRAWENTIRE, .hwndItem = box};
        GetClientRect(box, &item.rcItem);
        // At 100 percent the box is 96 x 124 and its picture 92 x 120, in the middle.
        const std::vector<COLORREF> drawn = Pixels(
            [&](HDC target) {
                item.hDC = target;
                page.page().Send(WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
            },
            {0, 0}, 124);
        const auto at = [&](int x, int y) { return drawn[static_cast<size_t>(y * 124 + x)]; };
        const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), dark = GetSysColor(COLOR_3DDKSHADOW);
        struct Point {
            int x, y;
            COLORREF colour;
        };
        for (const auto& [x, y, colour] :
             {Point{40, 0, shadow}, Point{0, 60, shadow}, Point{94, 60, dark}, Point{40, 122, dark},
              Point{95, 60, shadow}, Point{40, 123, shadow}, Point{95, 123, shadow}, Point{1, 60, RGB(255, 255, 255)},
              Point{40, 1, RGB(255, 255, 255)}}) {
            CAPTURE(x);
            CAPTURE(y);
            CHECK(at(x, y) == colour);
        }
    }
}

TEST_CASE("an arrow that a click takes to its edge hands the keyboard's focus on") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    const HWND up = page.control(control::ArrowUp).handle();
    page.driver().Perform([&] { SetFocus(up); });
    REQUIRE(Focus(page.driver()) == up);
    for (int i = 0; i < 5; ++i) Press(page.driver(), VK_SPACE);
    CHECK(page.control(control::BalanceY).text() == L"5");
    REQUIRE_FALSE(page.control(control::ArrowUp).enabled());
    const HWND focus = Focus(page.driver());
    CHECK(focus != up);
    CHECK(focus != nullptr);
    CHECK(IsWindowEnabled(focus));
}

/// The dialog runs on a thread of its own.
HWND CaptureOf(HWND window) {
    GUITHREADINFO info{.cbSize = sizeof(info)};
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info);
    return info.hwndCapture;
}

HCURSOR ShownCursor() {
    CURSORINFO info{.cbSize = sizeof(info)};
    GetCursorInfo(&info);
    return info.hCursor;
}

TEST_CASE("a marker dragged on the map gives the page its balance when it is dropped") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    const Window map = page.control(control::ColorMap);
    const auto at = [](int x, int y) { return MAKELPARAM(x, y); };
    // The mouse reaches the map wherever it is over it; the map leaves the rest of a window's messages to the control.
    RECT screen{};
    GetWindowRect(map.handle(), &screen);
    CHECK(map.Send(WM_NCHITTEST, 0, at((screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2)) ==
          HTCLIENT);
    // Painted over, the map paints itself again: its grid's left line is white.
    COLORREF line = 0;
    page.driver().Perform([&] {
        const WindowDc dc(map.handle());
        RECT all{0, 0, 181, 181};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        InvalidateRect(map.handle(), nullptr, FALSE);
        SendMessageW(map.handle(), WM_PAINT, 0, 0);
        line = GetPixel(dc.get(), 2, 30);
    });
    CHECK(line == RGB(255, 255, 255));
    // Over the marker, from its first column of pixels at 57, the pointer shows that the marker can be taken.
    const HCURSOR overMarker = test.context().resources().LoadResourceCursor(cursor::OverMarker);
    map.Send(WM_MOUSEMOVE, 0, at(57, 90));
    CHECK(ShownCursor() == overMarker);
    map.Send(WM_MOUSEMOVE, 0, at(56, 90));
    CHECK(ShownCursor() != overMarker);
    // The focus goes back where it was once the marker is dropped.
    page.driver().Perform([&] { SetFocus(page.control(control::Lightness).handle()); });
    // Pressed above the marker, the marker jumps under the pointer: its top left to (79, 13), by the cell of (2, 4).
    map.Send(WM_MOUSEMOVE, 0, at(112, 46));
    map.Send(WM_LBUTTONDOWN, MK_LBUTTON, at(112, 46));
    CHECK(page.control(control::BalanceX).text() == L"2");
    CHECK(page.control(control::BalanceY).text() == L"4");
    // Two cells to the right and two down, then dropped.
    CHECK(ShownCursor() == test.context().resources().LoadResourceCursor(cursor::DraggingOnMap));
    map.Send(WM_MOUSEMOVE, MK_LBUTTON, at(134, 68));
    map.Send(WM_LBUTTONUP, 0, at(134, 68));
    CHECK(page.control(control::BalanceX).text() == L"4");
    CHECK(page.control(control::BalanceY).text() == L"2");
    CHECK(page.focused() == control::Lightness);

    // Dragged off the grid and let go there without a button: the marker stays at the grid's edge, the map lets the
    // mouse go.
    map.Send(WM_LBUTTONDOWN, MK_LBUTTON, at(134, 68));
    CHECK(CaptureOf(map.handle()) == map.handle());
    map.Send(WM_MOUSEMOVE, MK_LBUTTON, at(300, 68));
    CHECK(ShownCursor() == test.context().resources().LoadResourceCursor(cursor::DraggingOffMap));
    map.Send(WM_MOUSEMOVE, 0, at(300, 68));
    CHECK(CaptureOf(map.handle()) == nullptr);
    CHECK(page.control(control::BalanceX).text() == L"5");
    CHECK(page.control(control::BalanceY).text() == L"2");
    // Dropped at the right edge, the arrows to the right stop and those to the left go on.
    CHECK_FALSE(page.control(control::ArrowRight).enabled());
    CHECK(page.control(control::ArrowLeft).enabled());
    map.Send(WM_LBUTTONDOWN, MK_LBUTTON, at(145, 68));
    map.Send(WM_MOUSEMOVE, MK_LBUTTON, at(134, 68));
    map.Send(WM_LBUTTONUP, 0, at(134, 68));
    CHECK(page.control(control::BalanceX).text() == L"4");
    // The right button drops the marker as the left one does, and lets the mouse go.
    map.Send(WM_LBUTTONDOWN, MK_LBUTTON, at(134, 68));
    map.Send(WM_MOUSEMOVE, MK_LBUTTON, at(145, 68));
    map.Send(WM_RBUTTONUP, MK_LBUTTON, at(145, 68));
    CHECK(CaptureOf(map.handle()) == nullptr);
    CHECK(page.control(control::BalanceX).text() == L"5");
    // So does the left button let go beyond the grid, where the marker stops at the grid's edge.
    map.Send(WM_LBUTTONDOWN, MK_LBUTTON, at(145, 68));
    map.Send(WM_MOUSEMOVE, MK_LBUTTON, at(134, 68));
    CHECK(page.control(control::BalanceX).text() == L"4");
    map.Send(WM_LBUTTONUP, 0, at(300, 68));
    CHECK(CaptureOf(map.handle()) == nullptr);
    CHECK(page.control(control::BalanceX).text() == L"5");
    CHECK(page.control(control::BalanceY).text() == L"2");
    // The arrows go on from where the marker was dropped.
    page.control(control::ArrowUp).Click();
    CHECK(page.control(control::BalanceY).text() == L"3");
    REQUIRE(page.Confirm());
    CHECK(StoredAdjustment(test.settings(), ColorSettings::kImages) == std::vector<int8_t>{10, 6, 0, 0});
}

TEST_CASE("a marker dragged over the map leaves nothing behind where it was") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    const Window map = page.control(control::ColorMap);
    const auto pixel = [&](int x, int y) {
        COLORREF colour = 0;
        page.driver().Perform([&] {
            const WindowDc dc(map.handle());
            colour = GetPixel(dc.get(), x, y);
        });
        return colour;
    };
    // Taken by its middle: the marker of (0, 0) spans 57 to 124.
    map.Send(WM_MOUSEMOVE, 0, MAKELPARAM(90, 90));
    map.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(90, 90));
    page.driver().Perform([&] {
        RedrawWindow(map.handle(), nullptr, nullptr, RDW_UPDATENOW);
        const WindowDc dc(map.handle());
        RECT all{0, 0, 181, 181};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    });
    REQUIRE(pixel(60, 90) == RGB(0, 0, 0));
    // Two cells to the right: where its left side was is painted again.
    map.Send(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(112, 90));
    page.driver().Perform([&] { UpdateWindow(map.handle()); });
    CHECK(pixel(60, 90) != RGB(0, 0, 0));
    map.Send(WM_LBUTTONUP, 0, MAKELPARAM(112, 90));
    CHECK(page.control(control::BalanceX).text() == L"2");
}

TEST_CASE("the map lets the mouse go as the page is left or no longer active, and shows a moved slider at once") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    const Window map = page.control(control::ColorMap);
    // The marker shows its picture with the lightness too, so the map is painted again as a slider moves.
    const auto gridLine = [&] {
        COLORREF line = 0;
        page.driver().Perform([&] {
            const WindowDc dc(map.handle());
            line = GetPixel(dc.get(), 2, 30);
        });
        return line;
    };
    page.driver().Perform([&] {
        // What the opening left to paint is painted first.
        RedrawWindow(page.page().handle(), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
        const WindowDc dc(map.handle());
        RECT all{0, 0, 181, 181};
        FillRect(dc.get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    });
    REQUIRE(gridLine() == RGB(0, 0, 0));
    page.control(control::Lightness).Slide(2);
    CHECK(gridLine() == RGB(255, 255, 255));

    // The pointer over the grid holds the mouse; a page left while it rests there lets it go, or the hidden map would
    // take every click.
    map.Send(WM_MOUSEMOVE, 0, MAKELPARAM(90, 90));
    REQUIRE(CaptureOf(map.handle()) == map.handle());
    NMHDR leave{.hwndFrom = GetParent(page.page().handle()), .code = static_cast<UINT>(PSN_KILLACTIVE)};
    page.page().Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&leave));
    CHECK(CaptureOf(map.handle()) == nullptr);
    // So does a page that is told it is no longer active.
    map.Send(WM_MOUSEMOVE, 0, MAKELPARAM(90, 90));
    REQUIRE(CaptureOf(map.handle()) == map.handle());
    page.page().Send(WM_ACTIVATE, WA_INACTIVE);
    CHECK(CaptureOf(map.handle()) == nullptr);
}

}  // namespace
}  // namespace velmo

namespace velmo {
namespace {

TEST_CASE("with the newer conflict check leaving the adjustment stores it at once, else only OK does") {
    for (const bool newer : {false, true}) {
        CAPTURE(newer);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Assign(FlagId::NewColorMatchingConflict, newer);
        test.Switch(SettingId::ColorMode, true);
        TestDialog quality(test.context(), DialogId::Quality);
        quality.control(control::ColorSettings).Click();
        const Window sheet = quality.driver().top();
        sheet.SelectPage(L"Colour Adjustment").control(control::ArrowUp).Click();
        sheet.SelectPage(L"Colour Matching");
        // The sheet edits a copy, which is what the context shows while it is open.
        CHECK(test.settings().color.objects[ColorSettings::kImages].adjustment.balanceY == (newer ? 2 : 0));
        // Back on the adjustment the balance is where it was left.
        CHECK(sheet.SelectPage(L"Colour Adjustment").control(control::BalanceY).text() == L"1");
        sheet.Answer(IDCANCEL);
        REQUIRE(quality.Cancel());
    }
}

TEST_CASE("a restricted user cannot change the sample picture, and the page's icons are set all the same") {
    for (const PermissionLevel level :
         {PermissionLevel::Full, PermissionLevel::Locked, PermissionLevel::SelectOnly, PermissionLevel::NoPermission}) {
        CAPTURE(std::to_underlying(level));
        TestSettings test(DeviceModel::Colour);
        test.context().userData().SetPermissionLevel(level);
        TestDialog page(test.context(), DialogId::ColorAdjustment);
        const bool full = level == PermissionLevel::Full;
        CHECK(page.control(control::SampleImage).enabled() == full);
        CHECK(page.control(control::SampleImageLabel).enabled() == full);
        for (const ControlId icon : {control::BalanceIcon, control::SampleArrow}) {
            CHECK(page.control(icon).Send(STM_GETICON) != 0);
        }
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the Quality page opens the colour settings with the adjustment and the matching") {
    TestSettings test(DeviceModel::Colour);
    test.Switch(SettingId::ColorMode, true);
    TestDialog page(test.context(), DialogId::Quality);
    page.control(control::ColorSettings).Click();
    CHECK(page.driver().top().pageTitles() == std::vector<std::wstring>{L"Colour Adjustment", L"Colour Matching"});
    page.driver().top().Answer(IDCANCEL);
    REQUIRE(page.Cancel());
}

TEST_CASE("another print objective on the Quality page brings the colour adjustment back to its first sample") {
    TestSettings test(DeviceModel::Colour);
    {
        TestDialog page(test.context(), DialogId::ColorAdjustment);
        const Window samples = page.control(control::SampleImage);
        REQUIRE(samples.items().size() > 2);
        samples.Select(2);
        REQUIRE(page.Confirm());
    }
    {
        TestDialog page(test.context(), DialogId::ColorAdjustment);
        REQUIRE(page.control(control::SampleImage).selection() == 2);
        REQUIRE(page.Cancel());
    }
    {
        TestDialog page(test.context(), DialogId::Quality);
        const Window objectives = page.control(control::Objective);
        REQUIRE(objectives.items().size() > 1);
        objectives.Select(objectives.selection() == 0 ? 1 : 0);
        REQUIRE(page.Confirm());
    }
    TestDialog page(test.context(), DialogId::ColorAdjustment);
    CHECK(page.control(control::SampleImage).selection() == 0);
}

TEST_CASE("another colour mode on the Quality page takes the objective's colours, unless they are set by hand") {
    TestSettings test(DeviceModel::Colour);
    for (const bool byHand : {false, true}) {
        CAPTURE(byHand);
        test.settings().graphics.flags.Assign(GraphicsFlag::ManualColor, byHand);
        test.settings().color.objects[ColorSettings::kText].gamma = Gamma{9};  // no objective's
        TestDialog page(test.context(), DialogId::Quality);
        const Window modes = page.control(control::Color);
        REQUIRE(modes.items().size() > 1);
        modes.Select(modes.selection() == 0 ? 1 : 0);
        CHECK((test.settings().color.objects[ColorSettings::kText].gamma == Gamma{9}) == byHand);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the Quality page draws a colour mode that a customization greys in the grey of text that cannot be chosen") {
    const TestPrinter printer(DeviceModel::Colour);
    // Colour printing is function 1026.
    REQUIRE(printer.SetPrinterDataBinary(L"CustomVOVDisableControllist", BytesOf(std::array<uint16_t, 2>{1026, 0})));
    const auto context = MakeTestContext(printer);
    TestDialog page(*context, DialogId::Quality);
    const Window list = page.control(control::Color);
    const std::vector<std::wstring> modes = list.items();
    REQUIRE(std::ranges::count(modes, L"Colour") == 1);
    const auto greyPixels = [&](size_t entry) {
        const std::vector<COLORREF> pixels = PixelsOfDrawnEntry(page.page(), control::Color, entry, {0, 0, 160, 18});
        return std::ranges::count(pixels, GetSysColor(COLOR_GRAYTEXT));
    };
    for (size_t entry = 0; entry < modes.size(); ++entry) {
        CAPTURE(modes[entry]);
        CHECK((greyPixels(entry) > 0) == (modes[entry] == L"Colour"));
    }
}

TEST_CASE("colours set by hand on the Quality page turn off the system's colour matching, and no other") {
    TestSettings test(DeviceModel::Colour);
    for (const auto& [before, after] :
         {std::pair{DMICMMETHOD_SYSTEM, DMICMMETHOD_NONE}, std::pair{DMICMMETHOD_DEVICE, DMICMMETHOD_DEVICE},
          std::pair{DMICMMETHOD_DRIVER, DMICMMETHOD_DRIVER}}) {
        CAPTURE(before);
        test.settings().graphics.flags.Clear(GraphicsFlag::ManualColor);
        test.settings().dm.dmICMMethod = before;
        TestDialog page(test.context(), DialogId::Quality);
        const Window byHand = page.control(control::ManualColor);
        REQUIRE(byHand.enabled());
        REQUIRE_FALSE(byHand.checked());
        byHand.Click();
        CHECK(test.settings().dm.dmICMMethod == after);
        CHECK(test.settings().pdl.pcl6.flags.has(Pcl6Flag::ManualColor));
        byHand.Click();
        CHECK_FALSE(test.settings().pdl.pcl6.flags.has(Pcl6Flag::ManualColor));
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the Quality page calls its colour settings greyscale ones on a black-and-white device") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        const bool mono = model == DeviceModel::Mono;
        CAPTURE(mono);
        TestSettings test(model);
        TestDialog page(test.context(), DialogId::Quality);
        CHECK(page.control(control::ManualColor).text() ==
              (mono ? L"Manual greyscale settings" : L"Manual colour settings"));
        CHECK(page.control(control::ColorSettings).text() == (mono ? L"Greyscale settings..." : L"Colour settings..."));
        CHECK(page.control(control::Catalog).text() == (mono ? L"Print greyscale samples" : L"Print colour samples"));
    }
}

TEST_CASE("the defaults of the Quality page bring back the photo enhancement of the driver's defaults") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().driverData().baseColorSpace != 0);
    const Flags<GraphicsFlag> defaults = test.context().defaultSettings().graphics.flags;
    for (const GraphicsFlag flag : {GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll, GraphicsFlag::ClarvexVivid}) {
        test.settings().graphics.flags.Assign(flag, !defaults.has(flag));
    }
    TestDialog page(test.context(), DialogId::Quality);
    page.control(control::RestoreDefaults).Click();
    for (const GraphicsFlag flag : {GraphicsFlag::Clarvex, GraphicsFlag::ClarvexAll, GraphicsFlag::ClarvexVivid}) {
        CAPTURE(std::to_underlying(flag));
        CHECK(test.settings().graphics.flags.has(flag) == defaults.has(flag));
    }
}

TEST_CASE("a caller's list that names the colour adjustment alone decides which of its controls are greyed") {
    // A caller's block: three reserved words, the mode (0: the ids are those allowed), then ids up to a zero. Function
    // 1 stands for two controls of the Page Setup page.
    struct Case {
        uint16_t mode;
        uint16_t id;
        bool lightnessEnabled;
    };
    const Case cases[] = {
        {0, 80, true},   // allowed: nothing is greyed
        {0, 1, false},   // all but function 1 withheld
        {1, 80, false},  // withheld: all is greyed but the listed controls
        {1, 1, true},    // only function 1 withheld
    };
    const TestPrinter printer(DeviceModel::Colour);
    for (const auto& [mode, id, lightnessEnabled] : cases) {
        CAPTURE(mode);
        CAPTURE(id);
        const uint16_t block[] = {0, 0, 0, 0, 0, 0, mode, 0, id, 0};
        const auto context = MakeTestContext(printer, {.kind = EntryKind::CallerSheets, .callerIdList = block});
        TestDialog page(*context, DialogId::ColorAdjustment);
        CHECK(page.control(control::Lightness).enabled() == lightnessEnabled);
        CHECK(page.control(control::ArrowUp).enabled() == lightnessEnabled);
        REQUIRE(page.Cancel());
    }
}

}  // namespace
}  // namespace velmo
