/*
 * Checks the picture of the printer, both as a list of areas and as pixels on the screen.
 * LayOutDevicePicture turns the settings, a client rectangle and a line height into areas with a
 * kind, a label and a rectangle, and the printer's own area comes first. The layout tests look at
 * those areas alone, while the window tests open a dialog or a bare control and compare what it
 * paints with the areas for the same settings. Settings therefore have to be in place before the
 * window opens. The later tests follow the pointer: the large picture shows tips and takes clicks
 * on its parts, and the one on the page shows no tips.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UI/controls/TipWindow.h"
#include "UI/preview/DevicePicture.h"
#include "base/Handles.h"
#include "base/Text.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "core/CoreContext.h"
#include "core/paper/PaperSourceInfo.h"
#include "devicetype/DeviceTypeTable.h"
#include "devicetype/RecordReset.h"
#include "ids/MainPages.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "support/DevicePictureAreas.h"
#include "support/KeyboardDriving.h"
#include "support/PointerDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

using Kind = DeviceArea::Kind;

/// Whether each area is framed where it lies, and filled inside its frame.
void CheckFramed(HWND picture, const std::vector<DeviceArea>& areas) {
    // Guards against a layout that came out nearly empty, for which the loop would pass with
    // little or nothing checked.
    REQUIRE(areas.size() > 5);
    for (const DeviceArea& area : areas) {
        CAPTURE(WideToAnsi(area.label));
        // Right and bottom lie just outside a rectangle. For an area from 10 to 50, the frame is
        // at 10 and 49, and 11 is already filling.
        CHECK(PixelOf(picture, {area.rect.left, area.rect.top}) == kOutline);
        CHECK(PixelOf(picture, {area.rect.right - 1, area.rect.bottom - 1}) == kOutline);
        CHECK(PixelOf(picture, {area.rect.left + 1, area.rect.top + 1}) != kOutline);
    }
}

std::vector<std::wstring> LabelsOf(const std::vector<DeviceArea>& areas, Kind kind) {
    // The labels keep the order of the layout, so comparing them with a list also checks that
    // order.
    std::vector<std::wstring> labels;
    for (const DeviceArea& area : areas) {
        if (area.kind == kind) labels.push_back(area.label);
    }
    return labels;
}

TEST_CASE("the device picture shows the printer's trays and output, and a finisher only where one is fitted") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    const RECT client{0, 0, 225, 325};
    // Lays the picture out afresh on each call, so the changes made to the device between the
    // calls show up.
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
        // Compares two truths: the bypass has to stick out on the right, and any other source must
        // not.
        CHECK((tray.rect.right > printer.right) == (tray.source == PaperSource::StackBypass));
    }
    CHECK(LabelsOf(plain, Kind::Source) == std::vector<std::wstring>{L"Multi-purpose tray", L"Drawer 1", L"Drawer 2",
                                                                     L"Drawer 3", L"Drawer 4", L"Drawer 5",
                                                                     L"Drawer 6"});

    // Either tray bit is enough by itself to bring the finisher into the picture, and so is
    // stapling below, with no tray installed.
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
    // The pages are listed in the order of their rows in the picture.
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

    // The loop ended on another selection, so the one with first, other and last pages is chosen
    // again.
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    test.settings().source.firstPage = PaperSource::Drawer2;
    test.settings().source.lastPage = PaperSource::StackBypass;
    // The other pages take their source from the device mode, while the first and last pages have
    // fields of their own. Three different values show that no row reads the field of another.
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
    // Taken once before the loop, so that every reset gets the same class whatever the record
    // holds by then.
    const ProductClass productClass = device.productClass;
    // The second size is one and a half times the first, rounded up, as on a screen with larger
    // scaling. Its line height grows along with it, from 13 to 19.
    for (const RECT client : {RECT{0, 0, 225, 325}, RECT{0, 0, 338, 488}}) {
        const int line = client.right > 300 ? 19 : 13;
        for (const DeviceTypeTableRow& row : GetDeviceTypeTable()) {
            CAPTURE(row.id.category);
            CAPTURE(row.id.index);
            device.typeIndex = row.id.index;
            // The reset fills the record for the row's type, so it has to come before the layout,
            // and the type index is set ahead of it.
            ResetRecord(productClass, row.id.category, device);
            const std::vector<DeviceArea> areas = LayOutDevicePicture(test.context(), test.settings(), client, line);
            REQUIRE(areas.front().kind == Kind::Printer);
            const RECT printer = areas.front().rect;
            // The layout and HasFinisher must agree for each type: one finisher area or none,
            // never two.
            CHECK(std::ranges::count(areas, Kind::Finisher, &DeviceArea::kind) == (HasFinisher(device) ? 1 : 0));
            // Points to the output or source checked last. It starts anew with each layout,
            // because it points into that layout's vector.
            const DeviceArea* above = nullptr;
            for (const DeviceArea& area : areas) {
                CHECK_FALSE(area.label.empty());
                CHECK((area.rect.left >= 0 && area.rect.top >= 0 && area.rect.right <= client.right &&
                       area.rect.bottom <= client.bottom));
                CHECK((area.rect.right > area.rect.left && area.rect.bottom > area.rect.top));
                if (area.kind == Kind::Output || area.kind == Kind::Source) {
                    // Inside the printer, a bypass standing out of its side, and one below the other.
                    CHECK((area.rect.top >= printer.top && area.rect.bottom <= printer.bottom));
                    // Areas may touch but not overlap: if one ends at 60, the next may start at 60
                    // but not at 59. Only top and bottom are compared, since the bypass reaches
                    // out sideways.
                    if (above) CHECK(area.rect.top >= above->rect.bottom);
                    above = &area;
                }
                // The rows for the pages stand below the printer, not inside it.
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
    // The popup stands on top of the page, so it is answered before the page itself is cancelled.
    popup.Answer(IDOK);
    REQUIRE(page.Cancel());
}

TEST_CASE("a picture whose opening measured no font measures its dialog's font itself") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    // A parent that has no font of its own, so that the picture takes the system's font for dialogs.
    const UniqueWindow parent(
        CreateWindowW(WC_STATICW, L"", WS_POPUP, 0, 0, 300, 400, nullptr, nullptr, nullptr, nullptr));
    // 225 by 325 is the same client size that the expected layout below is given.
    const HWND control =
        CreateWindowW(WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 225, 325, parent.get(), nullptr, nullptr, nullptr);
    // The last argument is the line height measured at the opening. It is 0 here, which leaves the
    // picture to measure for itself.
    const auto picture = CreateDevicePreview(control, test.context(), test.settings(), DevicePictureUse::Following, 0);
    const WindowDc screen(control);
    // The expected height is measured with the same stock font that the picture should fall back
    // to.
    const ScopedSelection font(screen.get(), GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen.get(), &metrics);
    // A failed measurement would leave the height at 0, and the layout below would then be
    // compared with nonsense.
    REQUIRE(metrics.tmHeight > 4);
    CheckFramed(control, LayOutDevicePicture(test.context(), test.settings(), {0, 0, 225, 325}, metrics.tmHeight));
}

TEST_CASE("a picture deleted while its tip shows gives the mouse back and takes its tip along") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    const UniqueWindow parent(
        CreateWindowW(WC_STATICW, L"", WS_POPUP | WS_VISIBLE, 0, 0, 300, 400, nullptr, nullptr, nullptr, nullptr));
    const HWND control =
        CreateWindowW(WC_STATICW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 225, 325, parent.get(), nullptr, nullptr, nullptr);
    SetActiveWindow(parent.get());
    // Created for picking and not for following, since the picture that follows its page shows no
    // tips.
    auto picture = CreateDevicePreview(control, test.context(), test.settings(), DevicePictureUse::Picking, 0);
    UpdateWindow(control);
    TEXTMETRICW metrics{};
    {
        const WindowDc screen(control);
        const ScopedSelection font(screen.get(), GetStockObject(DEFAULT_GUI_FONT));
        GetTextMetricsW(screen.get(), &metrics);
    }
    const auto areas = LayOutDevicePicture(test.context(), test.settings(), {0, 0, 225, 325}, metrics.tmHeight);
    const RECT first = PartArea(areas, DevicePart::FirstPage).rect;
    // Three pixels inside the first page's row, clear of its frame. The position is packed in
    // client coordinates, as Windows sends it.
    SendMessageW(control, WM_MOUSEMOVE, 0, MAKELPARAM(first.left + 3, first.top + 3));
    // Both have to be true beforehand, or the checks after the deletion would pass without the
    // picture having let go of anything.
    REQUIRE(FindWindowW(L"UTLTOOLTIPWIN", nullptr) != nullptr);
    REQUIRE(GetCapture() == control);
    // Only the picture object goes; the control's window lives on. The tip and the capture must
    // therefore be given up by the picture itself and cannot be left to the window's destruction.
    picture.reset();
    CHECK(FindWindowW(L"UTLTOOLTIPWIN", nullptr) == nullptr);
    CHECK(GetCapture() == nullptr);
}

TEST_CASE(
    "the device picture paints the printer and its finisher apart from their trays, and names each part's source") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    TestDialog page(test.context(), DialogId::PaperSource);
    const Window preview = page.control(control::PaperSourcePreview);
    const std::vector<DeviceArea> areas = AreasOf(preview, test.context(), test.settings());
    // Exactly one finisher is needed, so that the colour of a finisher is really put to the test
    // in the loop.
    REQUIRE(std::ranges::count(areas, Kind::Finisher, &DeviceArea::kind) == 1);
    const ClientPicture picture(preview.handle());
    for (const DeviceArea& area : areas) {
        CAPTURE(WideToAnsi(area.label));
        const bool body = area.kind == Kind::Printer || area.kind == Kind::Finisher;
        // The printer and the finisher have the colour of the device, and the trays, the output
        // and the page rows that of paper.
        CHECK(GroundOf(preview, area) == (body ? kDevice : kPaper));
        if (area.kind != Kind::Part) continue;
        // The part's name stands at the left of its row, and the name of its source at the right.
        REQUIRE_FALSE(area.sourceName.empty());
        const LONG middle = (area.rect.left + area.rect.right) / 2;
        // Searches the right half of the row, one pixel inside the frame. Any colour but paper
        // found there comes from the text of the source, as the frame is left out.
        CHECK(picture.HasOtherColourIn({middle, area.rect.top + 1, area.rect.right - 1, area.rect.bottom - 1}, kPaper));
    }
    REQUIRE(page.Cancel());
}

TEST_CASE("the large picture keeps its dialog's layout where its texts fit") {
    TestSettings test(DeviceModel::Colour);
    TestDialog popup(test.context(), DialogId::DevicePreview);
    // The size in dialog units. MapDialogRect turns it into pixels by the dialog's own font, so
    // the comparison holds for any font or scaling. Only the width is compared.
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
        // Every character becomes a W, a wide letter, and the last place is then given back to the
        // terminating null. An array of 32 would hold 31 letters. This comes before the dialog
        // opens, so that the names are there when it finds its width.
        std::ranges::fill(info.name, L'W');
        info.name[std::size(info.name) - 1] = L'\0';
    }
    TestDialog popup(test.context(), DialogId::DevicePreview);
    const Window dialog = popup.page();
    const Window picture = popup.control(control::DevicePreviewPicture);
    const auto placeOf = [&](const Window& control) {
        RECT place{};
        GetWindowRect(control.handle(), &place);
        // Treats the rectangle as its two corner points and maps both from the screen to the
        // dialog's client area, where the designed places are measured.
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
    // The left edge stays where it was designed, so all of the growth is to the right.
    CHECK(place.left == designed.left);
    CHECK(place.right > designed.right);
    // The dialog and its OK button move out with the picture's right edge.
    CHECK(std::abs((client.right - place.right) - (designedDialog.right - designed.right)) <= 1);
    // The button's designed right edge is 179 plus 50, or 229 units, the same as the picture's 7
    // plus 222. The designed distance is thus 0, and the two edges have to stay flush after the
    // widening.
    RECT okDesigned{179, 241, 179 + 50, 0};
    MapDialogRect(dialog.handle(), &okDesigned);
    const RECT ok = placeOf(popup.control(control::Ok));
    CHECK(ok.right - place.right == okDesigned.right - designed.right);

    // The part's row holds its name and its source's.
    const DeviceArea& part = PartArea(AreasOf(picture, test.context(), test.settings()), DevicePart::OtherPages);
    const WindowDc screen(picture.handle());
    // The texts are measured in the dialog's font, since the device context would otherwise
    // measure with its default one.
    const ScopedSelection font(screen.get(), reinterpret_cast<HFONT>(dialog.Send(WM_GETFONT)));
    SIZE label{};
    SIZE source{};
    GetTextExtentPoint32W(screen.get(), part.label.c_str(), static_cast<int>(part.label.size()), &label);
    GetTextExtentPoint32W(screen.get(), part.sourceName.c_str(), static_cast<int>(part.sourceName.size()), &source);
    // The name must arrive in full. If it had been cut, it would fit the row without any widening
    // and the next check would say nothing.
    CHECK(part.sourceName.size() == std::size(PaperSourceInfo{}.name) - 1);
    CHECK(label.cx + source.cx < part.rect.right - part.rect.left);
    REQUIRE(popup.Confirm());
}

TEST_CASE("Escape and the close box close the large picture as OK does") {
    for (const bool closeBox : {false, true}) {
        CAPTURE(closeBox);
        // Each round gets new settings and a new dialog, as the first round closes its own.
        TestSettings test(DeviceModel::Colour);
        TestDialog popup(test.context(), DialogId::DevicePreview);
        WindowDriver& driver = popup.driver();
        if (closeBox) {
            // The close command goes to the frame, which has the close box, and not to the page
            // inside it. The handle is copied into the lambda, so the call does not depend on the
            // local variable.
            const HWND dialog = popup.frame().handle();
            driver.Perform([dialog] { SendMessageW(dialog, WM_SYSCOMMAND, SC_CLOSE, 0); });
        } else {
            Press(driver, VK_ESCAPE);
        }
        REQUIRE(driver.finished());
        driver.Finish();
        // Escape and the close box usually end a dialog with IDCANCEL, so IDOK shows that both are
        // turned into OK here.
        CHECK(popup.result().result == IDOK);
    }
}

/// The tip that shows as the pointer rests on `point` of the picture, with the texts that it paints.
struct RestingTip {
    HWND window = nullptr;
    std::vector<std::wstring> texts;
};

RestingTip TipOnResting(WindowDriver& driver, const Window& picture, POINT point) {
    RestingTip tip;
    // Tries again until the tip has painted some text, as a tip window may exist before it has
    // drawn anything. Window and texts are read anew on each try. Where no tip comes, the result
    // has a null window and no texts.
    RestPointerUntil(driver, picture, point, [&] {
        tip.window = FindWindowW(L"UTLTOOLTIPWIN", nullptr);
        driver.Perform([] {});
        tip.texts = tip.window ? TextsDrawnIn(driver, tip.window) : std::vector<std::wstring>{};
        return !tip.texts.empty();
    });
    return tip;
}

TEST_CASE("the large picture names a part and its source in a tip below it, until the picture loses the activation") {
    TestSettings test(DeviceModel::Colour);
    test.settings().source.selection = PaperSelection::FirstAndLast;
    test.settings().source.firstPage = PaperSource::Drawer2;
    test.settings().source.lastPage = PaperSource::StackBypass;
    // The other pages take the default source of the device mode. The three parts have three
    // different sources, so a tip that named the wrong one would be noticed.
    test.settings().dm.dmDefaultSource = std::to_underlying(PaperSource::Drawer1);
    TestDialog popup(test.context(), DialogId::DevicePreview);
    const Window picture = popup.control(control::DevicePreviewPicture);
    const std::vector<DeviceArea> areas = AreasOf(picture, test.context(), test.settings());
    const auto tipAt = [&](POINT point) { return TipOnResting(popup.driver(), picture, point).window; };
    // What a click on the part does, below its name.
    const std::wstring pick =
        L"\nClick to select it. When you close Printer View, the Paper Source page puts the cursor in its paper source "
        L"list.";
    const struct {
        DevicePart part;
        std::wstring tip;
    } cases[] = {
        {DevicePart::FirstPage, L"First page: Drawer 2" + pick},
        {DevicePart::OtherPages, L"Other pages: Drawer 1" + pick},
        {DevicePart::LastPage, L"Last page: Multi-purpose tray" + pick},
    };
    for (const auto& row : cases) {
        CAPTURE(WideToAnsi(row.tip));
        const RECT part = PartArea(areas, row.part).rect;
        // The pointer rests near the left end of the row, halfway down, which keeps it away from
        // the frame and the rows next to it.
        const RestingTip resting = TipOnResting(popup.driver(), picture, {part.left + 3, (part.top + part.bottom) / 2});
        CHECK(resting.texts == std::vector<std::wstring>{row.tip});
        const HWND tip = FindWindowW(L"UTLTOOLTIPWIN", nullptr);
        REQUIRE(tip != nullptr);
        // The tip belongs at the part's left edge, two pixels below it. The corner is worked out
        // in the picture's client area and then mapped to the screen, because GetWindowRect
        // answers in screen coordinates.
        POINT corner{part.left, part.bottom + 2};
        ClientToScreen(picture.handle(), &corner);
        RECT shown{};
        GetWindowRect(tip, &shown);
        CHECK((shown.left == corner.x && shown.top == corner.y));
        // The window has to be as tall as its measured text, which runs over more than one line,
        // so that the sentence about clicking is not cut off.
        CHECK(shown.bottom - shown.top == TipWindow::MeasureTipText(popup.page().handle(), row.tip).cy);
    }
    // The printer and its trays take no click.
    CHECK(tipAt({areas.front().rect.left + 3, areas.front().rect.top + 3}) == nullptr);

    const RECT first = PartArea(areas, DevicePart::FirstPage).rect;
    // The tip is brought up again first, since without one its absence after the deactivation
    // would mean nothing.
    REQUIRE(tipAt({first.left + 3, first.top + 3}) != nullptr);
    // The message is sent straight to the dialog, so the test does not need a second window to
    // take the activation.
    popup.page().Send(WM_ACTIVATE, WA_INACTIVE, 0);
    CHECK(FindWindowW(L"UTLTOOLTIPWIN", nullptr) == nullptr);
    REQUIRE(popup.Confirm());
}

TEST_CASE("Paper Source's picture, which follows the page, shows no tips") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::PaperSource);
    const Window picture = page.control(control::PaperSourcePreview);
    for (const DeviceArea& area : AreasOf(picture, test.context(), test.settings())) {
        CAPTURE(WideToAnsi(area.label));
        // Uses RestPointer and not the waiting form, because there is no tip to wait for. All
        // areas are tried, the page rows included, which do show tips in the large picture.
        RestPointer(page.driver(), picture, {area.rect.left + 3, area.rect.top + 3});
        CHECK(FindWindowW(L"UTLTOOLTIPWIN", nullptr) == nullptr);
    }
    REQUIRE(page.Cancel());
}

TEST_CASE("a click beside the parts of the large picture picks nothing") {
    TestSettings test(DeviceModel::Mono);
    TestDialog popup(test.context(), DialogId::DevicePreview);
    const Window picture = popup.control(control::DevicePreviewPicture);
    // The point 2, 2 lies in the corner of the picture, outside the rows of the parts.
    picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    REQUIRE(popup.Confirm());
    // Read after OK, when the dialog has handed over its result. The flag stays clear, so closing
    // the picture by itself does not count as a pick.
    CHECK_FALSE(test.context().userData().pdlData()->pickedInPicture);
}

}  // namespace
}  // namespace velmo
