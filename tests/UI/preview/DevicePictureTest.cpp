#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UI/preview/DevicePicture.h"
#include "base/Handles.h"
#include "base/Text.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "core/CoreContext.h"
#include "core/paper/PaperSourceInfo.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/RecordReset.h"
#include "ids/FinishingDialogs.h"
#include "ids/MainPages.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

using Kind = DeviceArea::Kind;

constexpr COLORREF kSubject = RGB(0x2B, 0x6C, 0xB0);
constexpr COLORREF kDevice = RGB(0xE2, 0xE8, 0xF0);
constexpr COLORREF kPaper = RGB(0xFF, 0xFF, 0xFF);
constexpr COLORREF kOutline = RGB(0x4A, 0x55, 0x68);

/// The areas as the preview in `control` lays them out for `settings`, with the text of its dialog's font.
std::vector<DeviceArea> AreasOf(const Window& control, const DriverContext& context,
                                const WorkingSettingsRecord& settings) {
    const WindowDc screen(control.handle());
    const auto font = reinterpret_cast<HFONT>(SendMessageW(GetParent(control.handle()), WM_GETFONT, 0, 0));
    const ScopedSelection selection(screen.get(), font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    RECT client{};
    GetClientRect(control.handle(), &client);
    return LayOutDevicePicture(context, settings, client, metrics.tmHeight);
}

const DeviceArea& PartArea(const std::vector<DeviceArea>& areas, DevicePart part) {
    const auto found = std::ranges::find(areas, std::optional{part}, &DeviceArea::part);
    REQUIRE(found != areas.end());
    return *found;
}

/// The colour of the pixel of the picture, as the control draws it when asked.
COLORREF PixelOf(HWND control, POINT point) {
    RECT client{};
    GetClientRect(control, &client);
    const WindowDc screen(control);
    const UniqueDc canvas(CreateCompatibleDC(screen.get()));
    const UniqueBitmap picture(CreateCompatibleBitmap(screen.get(), client.right, client.bottom));
    const ScopedSelection selected(canvas.get(), picture.get());
    SendMessageW(control, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(canvas.get()), PRF_CLIENT);
    return GetPixel(canvas.get(), point.x, point.y);
}

COLORREF PixelOf(const Window& control, POINT point) {
    return PixelOf(control.handle(), point);
}

/// Whether each area is framed where it lies, and filled inside its frame.
void CheckFramed(HWND picture, const std::vector<DeviceArea>& areas) {
    REQUIRE(areas.size() > 5);
    for (const DeviceArea& area : areas) {
        CAPTURE(WideToAnsi(area.label));
        CHECK(PixelOf(picture, {area.rect.left, area.rect.top}) == kOutline);
        CHECK(PixelOf(picture, {area.rect.right - 1, area.rect.bottom - 1}) == kOutline);
        CHECK(PixelOf(picture, {area.rect.left + 1, area.rect.top + 1}) != kOutline);
    }
}

/// The colour that the area is filled with, inside its frame and beside its text.
COLORREF GroundOf(const Window& control, const DeviceArea& area) {
    return PixelOf(control, {area.rect.left + 1, area.rect.top + 1});
}

/// A mark of a colour the picture never uses, made on the screen: only a new drawing takes it away.
class ScreenMark {
public:
    explicit ScreenMark(const Window& control) : control_(control.handle()) {
        const WindowDc dc(control_);
        const UniqueBrush brush(CreateSolidBrush(kMark));
        const RECT corner{0, 0, 4, 4};
        FillRect(dc.get(), &corner, brush.get());
    }
    bool stands() const { return GetPixel(WindowDc(control_).get(), 1, 1) == kMark; }

private:
    static constexpr COLORREF kMark = RGB(0xFF, 0x00, 0xFF);
    HWND control_;
};

std::vector<std::wstring> LabelsOf(const std::vector<DeviceArea>& areas, Kind kind) {
    std::vector<std::wstring> labels;
    for (const DeviceArea& area : areas) {
        if (area.kind == kind) labels.push_back(area.label);
    }
    return labels;
}

void FocusOn(TestDialog& page, ControlId control) {
    const HWND list = page.control(control).handle();
    page.driver().Perform([list] { SetFocus(list); });
}

TEST_CASE("the device picture shows the printer's trays and output, and a finisher only where one is fitted") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    const RECT client{0, 0, 225, 325};
    const auto areas = [&] { return LayOutDevicePicture(test.context(), test.settings(), client, 13); };

    device.finishing = {};
    device.installedTrays = {};
    const std::vector<DeviceArea> plain = areas();
    CHECK(LabelsOf(plain, Kind::Printer) == std::vector<std::wstring>{L"Printer"});
    CHECK(LabelsOf(plain, Kind::Output) == std::vector<std::wstring>{L"Output tray"});
    CHECK(LabelsOf(plain, Kind::Finisher).empty());
    // The bypass stands out of the printer's side; the drawers are inside it.
    const RECT printer = plain.front().rect;
    for (const DeviceArea& tray : plain) {
        if (tray.kind != Kind::Source) continue;
        CAPTURE(WideToAnsi(tray.label));
        CHECK((tray.rect.right > printer.right) == (tray.source == PaperSource::StackBypass));
    }
    CHECK(LabelsOf(plain, Kind::Source) == std::vector<std::wstring>{L"Multi-purpose tray", L"Drawer 1", L"Drawer 2",
                                                                     L"Drawer 3", L"Drawer 4", L"Drawer 5",
                                                                     L"Drawer 6"});

    for (const Flags<OutputTrayBit> trays :
         {Flags{OutputTrayBit::FinisherUpper}, Flags{OutputTrayBit::InnerFinisher}}) {
        device.installedTrays = trays;
        CHECK(LabelsOf(areas(), Kind::Finisher) == std::vector<std::wstring>{L"Finisher"});
    }
    device.installedTrays = {};
    device.finishing.Set(Finishing::Staple);
    CHECK(LabelsOf(areas(), Kind::Finisher) == std::vector<std::wstring>{L"Finisher"});
    // An output tray of the printer's own is no finisher.
    device.finishing = {};
    device.installedTrays = {OutputTrayBit::Right, OutputTrayBit::Inner};
    CHECK(LabelsOf(areas(), Kind::Finisher).empty());
}

TEST_CASE("the device picture has a row for each page of the paper selection, with the source that it takes") {
    struct Case {
        const char* selection;
        std::vector<std::wstring> parts;
    };
    const Case cases[] = {
        {"ALLPAGES", {L"All pages"}},
        {"FIRSTLAST", {L"First page", L"Other pages", L"Last page"}},
        {"FIRST2NDLAST", {L"First page", L"Second page", L"Other pages", L"Last page"}},
        {"ADDCOVER", {L"Cover", L"Other pages"}},
        {"TRANSPARENCY", {L"Transparencies", L"Interleaf sheets"}},
        {"INSERTSHEET", {L"Text pages"}},
    };
    TestSettings test(DeviceModel::Colour);
    test.device().enabledMedia.Assign(MediaId::Transparency, true);
    test.Rebuild();
    for (const Case& row : cases) {
        CAPTURE(row.selection);
        test.Select(SettingId::PaperSelection, row.selection);
        CHECK(LabelsOf(LayOutDevicePicture(test.context(), test.settings(), {0, 0, 225, 325}, 13), Kind::Part) ==
              row.parts);
    }

    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    test.settings().source.firstPage = PaperSource::Drawer2;
    test.settings().source.lastPage = PaperSource::StackBypass;
    test.settings().dm.dmDefaultSource = static_cast<short>(PaperSource::Auto);
    const std::vector<DeviceArea> areas = LayOutDevicePicture(test.context(), test.settings(), {0, 0, 225, 325}, 13);
    CHECK(PartArea(areas, DevicePart::FirstPage).sourceName == L"Drawer 2");
    CHECK(PartArea(areas, DevicePart::OtherPages).sourceName == L"Automatic selection");
    CHECK(PartArea(areas, DevicePart::LastPage).sourceName == L"Multi-purpose tray");
}

TEST_CASE("every device type's picture fits its preview, each area in its place") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRST2NDLAST");
    DeviceRecord& device = test.device();
    const ProductClass productClass = device.productClass;
    for (const RECT client : {RECT{0, 0, 225, 325}, RECT{0, 0, 338, 488}}) {
        const int line = client.right > 300 ? 19 : 13;
        for (const DeviceTypeTableRow& row : GetDeviceTypeTable()) {
            CAPTURE(row.id.category);
            CAPTURE(row.id.index);
            device.typeIndex = row.id.index;
            ResetRecord(productClass, row.id.category, device);
            const std::vector<DeviceArea> areas = LayOutDevicePicture(test.context(), test.settings(), client, line);
            REQUIRE(areas.front().kind == Kind::Printer);
            const RECT printer = areas.front().rect;
            CHECK(std::ranges::count(areas, Kind::Finisher, &DeviceArea::kind) == (HasFinisher(device) ? 1 : 0));
            const DeviceArea* above = nullptr;
            for (const DeviceArea& area : areas) {
                CHECK_FALSE(area.label.empty());
                CHECK((area.rect.left >= 0 && area.rect.top >= 0 && area.rect.right <= client.right &&
                       area.rect.bottom <= client.bottom));
                CHECK((area.rect.right > area.rect.left && area.rect.bottom > area.rect.top));
                if (area.kind == Kind::Output || area.kind == Kind::Source) {
                    // Inside the printer, a bypass standing out of its side, and one below the other.
                    CHECK((area.rect.top >= printer.top && area.rect.bottom <= printer.bottom));
                    if (above) CHECK(area.rect.top >= above->rect.bottom);
                    above = &area;
                }
                if (area.kind == Kind::Part) CHECK(area.rect.top >= printer.bottom);
            }
        }
    }
}

TEST_CASE("the device picture draws each area where the font of its page or dialog lays it out") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    // The picture takes the height of the font from the opening of its window, and must draw as that font lays out.
    const auto checkAreas = [&](const Window& picture) {
        CheckFramed(picture.handle(), AreasOf(picture, test.context(), test.settings()));
    };
    TestDialog page(test.context(), DialogId::PaperSource);
    checkAreas(page.control(control::PaperSourcePreview));
    page.control(control::DevicePictureButton).Click();
    const Window popup = page.driver().top();
    checkAreas(popup.control(control::DevicePreviewPicture));
    popup.Answer(IDOK);
    REQUIRE(page.Cancel());
}

TEST_CASE("a picture whose opening measured no font measures its dialog's font itself") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    // A parent that has no font of its own, so that the picture takes the system's font for dialogs.
    const UniqueWindow parent(
        CreateWindowW(WC_STATICW, L"", WS_POPUP, 0, 0, 300, 400, nullptr, nullptr, nullptr, nullptr));
    const HWND control =
        CreateWindowW(WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 225, 325, parent.get(), nullptr, nullptr, nullptr);
    const auto picture = CreateDevicePreview(control, test.context(), test.settings(), DevicePictureUse::Following, 0);
    const WindowDc screen(control);
    const ScopedSelection font(screen.get(), GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    REQUIRE(metrics.tmHeight > 4);
    CheckFramed(control, LayOutDevicePicture(test.context(), test.settings(), {0, 0, 225, 325}, metrics.tmHeight));
}

TEST_CASE(
    "the device picture paints the printer and its finisher apart from their trays, and names each part's source") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    TestDialog page(test.context(), DialogId::PaperSource);
    const Window preview = page.control(control::PaperSourcePreview);
    const std::vector<DeviceArea> areas = AreasOf(preview, test.context(), test.settings());
    REQUIRE(std::ranges::count(areas, Kind::Finisher, &DeviceArea::kind) == 1);
    const ClientPicture picture(preview.handle());
    for (const DeviceArea& area : areas) {
        CAPTURE(WideToAnsi(area.label));
        const bool body = area.kind == Kind::Printer || area.kind == Kind::Finisher;
        CHECK(GroundOf(preview, area) == (body ? kDevice : kPaper));
        if (area.kind != Kind::Part) continue;
        // The part's name stands at the left of its row, and the name of its source at the right.
        REQUIRE_FALSE(area.sourceName.empty());
        const LONG middle = (area.rect.left + area.rect.right) / 2;
        CHECK(picture.HasOtherColourIn({middle, area.rect.top + 1, area.rect.right - 1, area.rect.bottom - 1}, kPaper));
    }
    REQUIRE(page.Cancel());
}

/// The large picture that "Printer view..." opens over `page`: its dialog, and the picture in it.
struct LargePicture {
    Window popup;
    Window picture;
};

LargePicture OpenLargePicture(TestDialog& page) {
    page.control(control::DevicePictureButton).Click();
    Window popup = page.driver().top();
    Window picture = popup.control(control::DevicePreviewPicture);
    return {std::move(popup), std::move(picture)};
}

/// The parts that the picture marks.
std::vector<DevicePart> MarkedParts(const Window& picture, const std::vector<DeviceArea>& areas) {
    std::vector<DevicePart> parts;
    for (const DeviceArea& area : areas) {
        if (area.part && GroundOf(picture, area) == kSubject) parts.push_back(*area.part);
    }
    return parts;
}

TEST_CASE("Paper Source marks in the device picture the part whose list has the focus") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    TestDialog page(test.context(), DialogId::PaperSource);
    const Window preview = page.control(control::PaperSourcePreview);
    const std::vector<DeviceArea> areas = AreasOf(preview, test.context(), test.settings());
    const auto marked = [&] { return MarkedParts(preview, areas); };
    CHECK(marked().empty());
    CHECK(PixelOf(preview, {areas.back().rect.left, areas.back().rect.top}) == kOutline);

    struct Case {
        ControlId list;
        DevicePart part;
    };
    for (const Case& row :
         {Case{control::FirstPageSource, DevicePart::FirstPage}, Case{control::LastPageSource, DevicePart::LastPage},
          Case{control::OtherPageSource, DevicePart::OtherPages}}) {
        CAPTURE(std::to_underlying(row.part));
        FocusOn(page, row.list);
        CHECK(marked() == std::vector{row.part});
    }
    FocusOn(page, control::FirstPageSource);
    const Window favourites = page.control(control::Favourites);
    favourites.Select(favourites.selection());
    CHECK(marked() == std::vector{DevicePart::OtherPages});

    // The tray of the marked part is marked with it.
    page.control(control::FirstPageSource).Select(L"Drawer 2");
    FocusOn(page, control::FirstPageSource);
    const auto drawer = std::ranges::find(areas, L"Drawer 2", &DeviceArea::label);
    REQUIRE(drawer != areas.end());
    CHECK(GroundOf(preview, *drawer) == kSubject);

    // The page's picture follows the focus, and takes no click.
    const RECT last = PartArea(areas, DevicePart::LastPage).rect;
    preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(last.left + 4, last.top + 4));
    CHECK(marked() == std::vector{DevicePart::FirstPage});
    CHECK_FALSE(test.context().userData().pdlData()->pickedInPicture);
    REQUIRE(page.Cancel());
}

TEST_CASE("focusing a source list beside the device picture only marks its part, and takes nothing from the list") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    const std::string chosen = test.value(SettingId::FirstPageSource);
    {
        TestDialog page(test.context(), DialogId::PaperSource);
        const Window preview = page.control(control::PaperSourcePreview);
        const std::vector<DeviceArea> areas = AreasOf(preview, test.context(), test.settings());
        // The list shows another source than the one chosen, as it may for a moment while the page brings it up to
        // date; the focus alone must not make that the choice.
        const Window first = page.control(control::FirstPageSource);
        REQUIRE(first.items().size() > 2);
        first.Send(CB_SETCURSEL, first.selection() == 1 ? 2 : 1);
        FocusOn(page, control::FirstPageSource);
        CHECK(MarkedParts(preview, areas) == std::vector{DevicePart::FirstPage});
        REQUIRE(page.Confirm());
    }
    CHECK(test.value(SettingId::FirstPageSource) == chosen);
}

TEST_CASE("the text pages of inserted sheets are a part of their own, marked for their list and picked for it") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "INSERTSHEET");
    TestDialog page(test.context(), DialogId::PaperSource);
    const Window preview = page.control(control::PaperSourcePreview);
    FocusOn(page, control::TextPaperSource);
    CHECK(MarkedParts(preview, AreasOf(preview, test.context(), test.settings())) ==
          std::vector{DevicePart::TextPages});

    // A list that marks no part has the focus as the large picture opens.
    FocusOn(page, control::PaperSelection);
    const auto [popup, picture] = OpenLargePicture(page);
    const RECT text = PartArea(AreasOf(picture, test.context(), test.settings()), DevicePart::TextPages).rect;
    picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((text.left + text.right) / 2, (text.top + text.bottom) / 2));
    popup.Answer(IDOK);
    CHECK(page.focused() == control::TextPaperSource);
    REQUIRE(page.Cancel());
}

TEST_CASE("the part picked in the large picture, by mouse or by keyboard, is the list that Paper Source focuses") {
    for (const bool byKeyboard : {false, true}) {
        CAPTURE(byKeyboard);
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, "FIRSTLAST");
        TestDialog page(test.context(), DialogId::PaperSource);
        FocusOn(page, control::FirstPageSource);

        const auto [popup, picture] = OpenLargePicture(page);
        const std::vector<DeviceArea> areas = AreasOf(picture, test.context(), test.settings());
        // It opens on the part that the page marked.
        CHECK(GroundOf(picture, PartArea(areas, DevicePart::FirstPage)) == kSubject);
        CHECK(GroundOf(picture, PartArea(areas, DevicePart::LastPage)) == kPaper);

        if (byKeyboard) {
            REQUIRE(GetDlgCtrlID(Focus(page.driver())) == std::to_underlying(control::DevicePreviewPicture));
            // Drawn again on the screen, not only when asked.
            const ScreenMark moved(picture);
            Press(page.driver(), VK_DOWN);
            CHECK_FALSE(moved.stands());
            Press(page.driver(), VK_DOWN);
            // The focus cue goes with the focus.
            const ScreenMark mark(picture);
            const HWND ok = popup.control(control::Ok).handle();
            page.driver().Perform([ok] { SetFocus(ok); });
            CHECK_FALSE(mark.stands());
        } else {
            const HWND ok = popup.control(control::Ok).handle();
            page.driver().Perform([ok] { SetFocus(ok); });
            const RECT last = PartArea(areas, DevicePart::LastPage).rect;
            const LPARAM point = MAKELPARAM((last.left + last.right) / 2, (last.top + last.bottom) / 2);
            picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, point);
            // So that the arrow keys go on from the part clicked.
            CHECK(Focus(page.driver()) == picture.handle());
        }
        CHECK(GroundOf(picture, PartArea(areas, DevicePart::LastPage)) == kSubject);
        CHECK(GroundOf(picture, PartArea(areas, DevicePart::FirstPage)) == kPaper);
        // However it is closed, the pick is kept.
        if (byKeyboard) {
            Press(page.driver(), VK_ESCAPE);
        } else {
            popup.Answer(IDOK);
        }
        CHECK(page.focused() == control::LastPageSource);
        CHECK_FALSE(test.context().userData().pdlData()->pickedInPicture);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE(
    "the arrow keys of the large picture go from part to part and stop at the ends, and the focus is drawn "
    "around the marked part while the picture has it") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    TestDialog page(test.context(), DialogId::PaperSource);
    FocusOn(page, control::FirstPageSource);
    const auto [popup, picture] = OpenLargePicture(page);
    REQUIRE(Focus(page.driver()) == picture.handle());
    const std::vector<DeviceArea> areas = AreasOf(picture, test.context(), test.settings());
    const auto marked = [&] { return MarkedParts(picture, areas); };
    // The parts in their order on the page: the first page, the other pages, the last page.
    using enum DevicePart;
    const std::array<std::pair<UINT, DevicePart>, 6> steps{{{VK_LEFT, FirstPage},
                                                            {VK_RIGHT, OtherPages},
                                                            {VK_DOWN, LastPage},
                                                            {VK_RIGHT, LastPage},
                                                            {VK_UP, OtherPages},
                                                            {VK_LEFT, FirstPage}}};
    for (const auto& [key, part] : steps) {
        CAPTURE(key);
        Press(page.driver(), key);
        CHECK(marked() == std::vector{part});
    }

    // The focus rectangle runs two pixels inside the marked part's edge, dotted over its colour, while the picture
    // has the focus, and goes with the focus.
    const RECT first = PartArea(areas, FirstPage).rect;
    const auto edge = [&] {
        std::vector<COLORREF> row;
        for (LONG x = first.left + 2; x < first.right - 2; ++x) row.push_back(PixelOf(picture, {x, first.top + 2}));
        return row;
    };
    const std::vector<COLORREF> focused = edge();
    Press(page.driver(), VK_TAB);
    REQUIRE(Focus(page.driver()) != picture.handle());
    CHECK(std::ranges::count(focused, kSubject) < std::ranges::count(edge(), kSubject));
    popup.Answer(IDOK);
    CHECK(page.focused() == control::FirstPageSource);
    REQUIRE(page.Cancel());
}

TEST_CASE("where the large picture opens on no part that it shows, the arrow keys start from the first or the last") {
    struct Case {
        const char* selection;
        UINT key;
        DevicePart part;
        ControlId list;
    };
    // The page marks the other pages for its favourites, which these selections do not show.
    const std::array<Case, 3> cases{{
        {"TRANSPARENCY", VK_DOWN, DevicePart::Transparency, control::TransparencySource},
        {"TRANSPARENCY", VK_UP, DevicePart::Interleaf, control::InterleafSource},
        {"INSERTSHEET", VK_DOWN, DevicePart::TextPages, control::TextPaperSource},
    }};
    for (const Case& row : cases) {
        CAPTURE(row.selection);
        CAPTURE(row.key);
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, row.selection);
        TestDialog page(test.context(), DialogId::PaperSource);
        const auto [popup, picture] = OpenLargePicture(page);
        REQUIRE(Focus(page.driver()) == picture.handle());
        const std::vector<DeviceArea> areas = AreasOf(picture, test.context(), test.settings());
        REQUIRE(MarkedParts(picture, areas).empty());
        Press(page.driver(), row.key);
        CHECK(MarkedParts(picture, areas) == std::vector{row.part});
        popup.Answer(IDOK);
        CHECK(page.focused() == row.list);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("each part picked in the large picture brings the focus to its own list, whatever the paper selection") {
    struct Case {
        const char* selection;
        DevicePart part;
        ControlId list;
    };
    const std::array<Case, 8> cases{{
        {"FIRST2NDLAST", DevicePart::FirstPage, control::FirstPage2ndSource},
        {"FIRST2NDLAST", DevicePart::SecondPage, control::SecondPage2ndSource},
        {"FIRST2NDLAST", DevicePart::OtherPages, control::OtherPage2ndSource},
        {"FIRST2NDLAST", DevicePart::LastPage, control::LastPage2ndSource},
        {"TRANSPARENCY", DevicePart::Transparency, control::TransparencySource},
        {"TRANSPARENCY", DevicePart::Interleaf, control::InterleafSource},
        {"ADDCOVER", DevicePart::Cover, control::CoverPageSource},
        {"ADDCOVER", DevicePart::OtherPages, control::OtherPageCoverSource},
    }};
    for (const std::string_view selection : {"FIRST2NDLAST", "TRANSPARENCY", "ADDCOVER"}) {
        CAPTURE(selection);
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, selection);
        TestDialog page(test.context(), DialogId::PaperSource);
        for (const Case& row : cases) {
            if (row.selection != selection) continue;
            CAPTURE(std::to_underlying(row.part));
            const auto [popup, picture] = OpenLargePicture(page);
            const RECT area = PartArea(AreasOf(picture, test.context(), test.settings()), row.part).rect;
            picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((area.left + area.right) / 2, area.top + 2));
            popup.Answer(IDOK);
            CHECK(page.focused() == row.list);
        }
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("a part picked in the large picture of another page is followed as Paper Source comes up, and not later") {
    for (const bool allPages : {false, true}) {
        CAPTURE(allPages);
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, allPages ? "ALLPAGES" : "FIRSTLAST");
        {
            TestDialog finishing(test.context(), DialogId::Finishing);
            const auto [popup, picture] = OpenLargePicture(finishing);
            const std::vector<DeviceArea> areas = AreasOf(picture, test.context(), test.settings());
            const RECT last = PartArea(areas, PartsShown(test.settings()).back()).rect;
            picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((last.left + last.right) / 2, last.top + 2));
            popup.Answer(IDOK);
            REQUIRE(test.context().userData().pdlData()->pickedInPicture);
            REQUIRE(finishing.Confirm());
        }
        TestDialog page(test.context(), DialogId::PaperSource);
        CHECK_FALSE(test.context().userData().pdlData()->pickedInPicture);
        // A choice made afterwards keeps the focus where the user made it.
        const Window chosen = page.control(allPages ? control::PaperSelection : control::FirstPageSource);
        FocusOn(page, allPages ? control::PaperSelection : control::FirstPageSource);
        REQUIRE(chosen.items().size() > 2);
        chosen.Select(chosen.selection() == 1 ? 2 : 1);
        REQUIRE(test.settings().source.selection != PaperSelection::AllPages);
        CHECK(page.focused() == (allPages ? control::PaperSelection : control::FirstPageSource));
        REQUIRE(page.Cancel());
    }
}

/// What the lists of the page show, by control.
std::vector<std::pair<int, std::wstring>> ListTexts(const Window& page) {
    std::vector<std::pair<int, std::wstring>> texts;
    for (const Window& control : page.controls()) {
        if (control.hasClass(WC_COMBOBOXW) && control.visible()) texts.emplace_back(control.id(), control.text());
    }
    return texts;
}

TEST_CASE("with the device picture, a new source for the cover or the other pages brings the page up to the record") {
    for (const ControlId list : {control::CoverPageSource, control::OtherPageCoverSource}) {
        CAPTURE(std::to_underlying(list));
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, "ADDCOVER");
        std::vector<std::pair<int, std::wstring>> shown;
        {
            TestDialog page(test.context(), DialogId::PaperSource);
            REQUIRE(page.control(control::PaperSourcePreview).exists());
            const Window sources = page.control(list);
            REQUIRE(sources.items().size() > 2);
            sources.Select(sources.selection() == 1 ? 2 : 1);
            shown = ListTexts(page.page());
            REQUIRE(page.Confirm());
        }
        // A page opened afresh on what was kept shows the same.
        TestDialog page(test.context(), DialogId::PaperSource);
        CHECK(ListTexts(page.page()) == shown);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the large picture keeps its dialog's layout where its texts fit") {
    TestSettings test(DeviceModel::Colour);
    TestDialog popup(test.context(), DialogId::DevicePreview);
    RECT designed{0, 0, 222, 228};
    MapDialogRect(popup.page().handle(), &designed);
    RECT client{};
    GetClientRect(popup.control(control::DevicePreviewPicture).handle(), &client);
    CHECK(client.right == designed.right);
    REQUIRE(popup.Confirm());
}

TEST_CASE("the large picture widens, with its dialog and OK, where the source of a part needs more room") {
    TestSettings test(DeviceModel::Colour);
    // As long a name as a source takes.
    for (PaperSourceInfo& info : test.context().core().editablePaperSources()) {
        std::ranges::fill(info.name, L'W');
        info.name[std::size(info.name) - 1] = L'\0';
    }
    TestDialog popup(test.context(), DialogId::DevicePreview);
    const Window dialog = popup.page();
    const Window picture = popup.control(control::DevicePreviewPicture);
    const auto placeOf = [&](const Window& control) {
        RECT place{};
        GetWindowRect(control.handle(), &place);
        MapWindowPoints(nullptr, dialog.handle(), reinterpret_cast<POINT*>(&place), 2);
        return place;
    };
    RECT designed{7, 7, 7 + 222, 0};  // the picture's left, top and right
    MapDialogRect(dialog.handle(), &designed);
    RECT designedDialog{0, 0, 236, 0};
    MapDialogRect(dialog.handle(), &designedDialog);
    RECT client{};
    GetClientRect(dialog.handle(), &client);
    const RECT place = placeOf(picture);
    CHECK(place.left == designed.left);
    CHECK(place.right > designed.right);
    // The dialog and its OK button move out with the picture's right edge.
    CHECK(std::abs((client.right - place.right) - (designedDialog.right - designed.right)) <= 1);
    RECT okDesigned{179, 241, 179 + 50, 0};
    MapDialogRect(dialog.handle(), &okDesigned);
    const RECT ok = placeOf(popup.control(control::Ok));
    CHECK(ok.right - place.right == okDesigned.right - designed.right);

    // The part's row holds its name and its source's.
    const DeviceArea& part = PartArea(AreasOf(picture, test.context(), test.settings()), DevicePart::OtherPages);
    const WindowDc screen(picture.handle());
    const ScopedSelection font(screen.get(), reinterpret_cast<HFONT>(dialog.Send(WM_GETFONT)));
    SIZE label{};
    SIZE source{};
    GetTextExtentPoint32W(screen.get(), part.label.c_str(), static_cast<int>(part.label.size()), &label);
    GetTextExtentPoint32W(screen.get(), part.sourceName.c_str(), static_cast<int>(part.sourceName.size()), &source);
    CHECK(part.sourceName.size() == std::size(PaperSourceInfo{}.name) - 1);
    CHECK(label.cx + source.cx < part.rect.right - part.rect.left);
    REQUIRE(popup.Confirm());
}

TEST_CASE("Escape and the close box close the large picture as OK does") {
    for (const bool closeBox : {false, true}) {
        CAPTURE(closeBox);
        TestSettings test(DeviceModel::Colour);
        TestDialog popup(test.context(), DialogId::DevicePreview);
        WindowDriver& driver = popup.driver();
        if (closeBox) {
            const HWND dialog = popup.frame().handle();
            driver.Perform([dialog] { SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); });
        } else {
            Press(driver, VK_ESCAPE);
        }
        REQUIRE(driver.finished());
        driver.Finish();
        CHECK(popup.result().result == IDOK);
    }
}

TEST_CASE("a click beside the parts of the large picture picks nothing") {
    TestSettings test(DeviceModel::Mono);
    TestDialog popup(test.context(), DialogId::DevicePreview);
    const Window picture = popup.control(control::DevicePreviewPicture);
    picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    REQUIRE(popup.Confirm());
    CHECK_FALSE(test.context().userData().pdlData()->pickedInPicture);
}

}  // namespace
}  // namespace velmo
