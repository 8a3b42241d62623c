/*
 * Drives the Paper Source dialog and the large picture opened from it, and judges the result by
 * the pixels the pictures paint, the control that holds the focus and the settings kept. A test
 * first sets the paper selection, then opens a page on the same context, so that the page comes up
 * with the lists and parts of that selection. The helpers move the focus, open the large picture
 * and turn pixel colours back into the parts that are marked. A pick in the large picture is
 * recorded in the context's user data, and Paper Source clears that record when it has moved the
 * focus to the matching list.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "UI/preview/DevicePicture.h"
#include "base/Handles.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "core/CoreContext.h"
#include "ids/MainPages.h"
#include "ids/PaperDialogs.h"
#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "support/DevicePictureAreas.h"
#include "support/KeyboardDriving.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// A mark of a colour the picture never uses, made on the screen: only a new drawing takes it away.
class ScreenMark {
public:
    // Paints over the control's top left corner directly, without invalidating it, so the mark
    // stays until the control paints there itself. Make a new mark for each redraw to be checked.
    explicit ScreenMark(const Window& control) : control_(control.handle()) {
        const WindowDc dc(control_);
        const UniqueBrush brush(CreateSolidBrush(kMark));
        const RECT corner{0, 0, 4, 4};
        FillRect(dc.get(), &corner, brush.get());
    }
    // Samples a point inside the 4 by 4 square. GetPixel returns CLR_INVALID for a point it cannot
    // read, which also differs from the mark, so the control has to be visible for false to mean a
    // redraw.
    bool stands() const { return GetPixel(WindowDc(control_).get(), 1, 1) == kMark; }

private:
    static constexpr COLORREF kMark = RGB(0xFF, 0x00, 0xFF);
    HWND control_;
};

// SetFocus works only on windows of the calling thread's message queue, so the call is handed to
// the page's driver. The handle is read beforehand and captured by value.
void FocusOn(TestDialog& page, ControlId control) {
    const HWND list = page.control(control).handle();
    page.driver().Perform([list] { SetFocus(list); });
}

/// The large picture that "Printer view..." opens over `page`: its dialog, and the picture in it.
struct LargePicture {
    Window popup;
    Window picture;
};

// The order matters: the driver's top window is the popup only after the click, and the picture
// has to be looked up before the popup is moved into the result.
LargePicture OpenLargePicture(TestDialog& page) {
    page.control(control::DevicePictureButton).Click();
    Window popup = page.driver().top();
    Window picture = popup.control(control::DevicePreviewPicture);
    return {std::move(popup), std::move(picture)};
}

/// The parts that the picture marks.
std::vector<DevicePart> MarkedParts(const Window& picture, const std::vector<DeviceArea>& areas) {
    // Keeps the order of `areas`. Tests compare the whole vector, so a check for one part also
    // proves that no other part is marked.
    std::vector<DevicePart> parts;
    for (const DeviceArea& area : areas) {
        // Areas without a part, such as a tray, are passed over even when they have the marked
        // colour.
        if (area.part && GroundOf(picture, area) == kSubject) parts.push_back(*area.part);
    }
    return parts;
}

TEST_CASE("Paper Source marks in the device picture the part whose list has the focus") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    TestDialog page(test.context(), DialogId::PaperSource);
    const Window preview = page.control(control::PaperSourcePreview);
    // The rectangles are taken once and used again, while `marked` reads the pixels anew at each
    // call.
    const std::vector<DeviceArea> areas = AreasOf(preview, test.context(), test.settings());
    const auto marked = [&] { return MarkedParts(preview, areas); };
    CHECK(marked().empty());
    // An outline pixel where the last area begins shows that the picture is painted and the
    // rectangles fit it; otherwise an empty list of marked parts would prove nothing.
    CHECK(PixelOf(preview, {areas.back().rect.left, areas.back().rect.top}) == kOutline);

    struct Case {
        ControlId list;
        DevicePart part;
    };
    // Each round also proves that the mark of the round before is gone.
    for (const Case& row :
         {Case{control::FirstPageSource, DevicePart::FirstPage}, Case{control::LastPageSource, DevicePart::LastPage},
          Case{control::OtherPageSource, DevicePart::OtherPages}}) {
        CAPTURE(std::to_underlying(row.part));
        FocusOn(page, row.list);
        CHECK(marked() == std::vector{row.part});
    }
    // The loop ended with the other pages marked, so the mark is moved away first; the check after
    // the favourites would otherwise pass without any change.
    FocusOn(page, control::FirstPageSource);
    const Window favourites = page.control(control::Favourites);
    // Selects the entry that is already selected: working in the favourites is enough to move the
    // mark, without a different choice.
    favourites.Select(favourites.selection());
    CHECK(marked() == std::vector{DevicePart::OtherPages});

    // The tray of the marked part is marked with it.
    page.control(control::FirstPageSource).Select(L"Drawer 2");
    FocusOn(page, control::FirstPageSource);
    const auto drawer = std::ranges::find(areas, L"Drawer 2", &DeviceArea::label);
    // Stops the test before the iterator is dereferenced if no area has that label.
    REQUIRE(drawer != areas.end());
    CHECK(GroundOf(preview, *drawer) == kSubject);

    // The page's picture follows the focus, and takes no click.
    const RECT last = PartArea(areas, DevicePart::LastPage).rect;
    // The point lies four pixels inside the last page, a part other than the marked one, so a
    // click that was taken would show.
    preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(last.left + 4, last.top + 4));
    CHECK(marked() == std::vector{DevicePart::FirstPage});
    CHECK_FALSE(test.context().userData().pdlData()->pickedInPicture);
    REQUIRE(page.Cancel());
}

TEST_CASE("focusing a source list beside the device picture only marks its part, and takes nothing from the list") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PaperSelection, "FIRSTLAST");
    // Read before the page opens, to compare with what is kept once it has closed.
    const std::string chosen = test.value(SettingId::FirstPageSource);
    {
        TestDialog page(test.context(), DialogId::PaperSource);
        const Window preview = page.control(control::PaperSourcePreview);
        const std::vector<DeviceArea> areas = AreasOf(preview, test.context(), test.settings());
        // The list shows another source than the one chosen, as it may for a moment while the page brings it up to
        // date; the focus alone must not make that the choice.
        const Window first = page.control(control::FirstPageSource);
        // Indexes 1 and 2 must both exist for the switch below.
        REQUIRE(first.items().size() > 2);
        // CB_SETCURSEL sends the parent no CBN_SELCHANGE, so the list changes without the page
        // being told. The index differs from the present one: 1 becomes 2, and anything else
        // becomes 1.
        first.Send(CB_SETCURSEL, first.selection() == 1 ? 2 : 1);
        FocusOn(page, control::FirstPageSource);
        CHECK(MarkedParts(preview, areas) == std::vector{DevicePart::FirstPage});
        // Confirmed rather than cancelled, because cancelling could hide a value that the focus
        // had wrongly changed.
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
    // The areas are worked out again for the large picture, since a click is given in the client
    // coordinates of the window that receives it.
    const RECT text = PartArea(AreasOf(picture, test.context(), test.settings()), DevicePart::TextPages).rect;
    picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((text.left + text.right) / 2, (text.top + text.bottom) / 2));
    popup.Answer(IDOK);
    // The focus was on the paper selection when the picture opened, so only the pick can have
    // brought it here.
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
            // Two presses are needed: from the first page to the other pages, then to the last
            // page.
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
            // Takes the focus off the picture first, so that finding it there after the click
            // shows that the click brought it back.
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
            // The keyboard round leaves with Escape and the mouse round with OK, so both ways of
            // closing are covered.
            Press(page.driver(), VK_ESCAPE);
        } else {
            popup.Answer(IDOK);
        }
        CHECK(page.focused() == control::LastPageSource);
        // The page has followed the pick, so nothing is left over for a page opened later.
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
    // Left and Up go back, Right and Down go on. The picture opens on the first page, so the first
    // Left has nowhere to go and stays; likewise the second Right stays on the last page.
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
    // Reads the row of pixels two below the top edge, from two inside the left edge to just short
    // of two inside the right. It samples afresh at each call.
    const auto edge = [&] {
        std::vector<COLORREF> row;
        for (LONG x = first.left + 2; x < first.right - 2; ++x) row.push_back(PixelOf(picture, {x, first.top + 2}));
        return row;
    };
    const std::vector<COLORREF> focused = edge();
    Press(page.driver(), VK_TAB);
    REQUIRE(Focus(page.driver()) != picture.handle());
    // `focused` was read before Tab, and `edge()` here reads the same row after it. The dots
    // replace some of the marked colour, so fewer such pixels are found while the picture has the
    // focus.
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
    // Each case has its own settings and page, so that no pick from an earlier case gives the
    // picture a part to open on.
    for (const Case& row : cases) {
        CAPTURE(row.selection);
        CAPTURE(row.key);
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, row.selection);
        TestDialog page(test.context(), DialogId::PaperSource);
        const auto [popup, picture] = OpenLargePicture(page);
        REQUIRE(Focus(page.driver()) == picture.handle());
        const std::vector<DeviceArea> areas = AreasOf(picture, test.context(), test.settings());
        // With a part already marked, the key would move on from it instead of starting at an end.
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
    // A row in `cases` runs only if its selection is named here too, so a new selection has to be
    // added in both places.
    for (const std::string_view selection : {"FIRST2NDLAST", "TRANSPARENCY", "ADDCOVER"}) {
        CAPTURE(selection);
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, selection);
        TestDialog page(test.context(), DialogId::PaperSource);
        for (const Case& row : cases) {
            // Compares the text, not the pointers, because one side is a string_view.
            if (row.selection != selection) continue;
            CAPTURE(std::to_underlying(row.part));
            const auto [popup, picture] = OpenLargePicture(page);
            const RECT area = PartArea(AreasOf(picture, test.context(), test.settings()), row.part).rect;
            picture.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM((area.left + area.right) / 2, area.top + 2));
            popup.Answer(IDOK);
            // The page stays open between picks, so the focus has to move from the list of the
            // previous row to this one.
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
            // Unlike on Paper Source, the pick is still pending after the picture closes over this
            // page.
            REQUIRE(test.context().userData().pdlData()->pickedInPicture);
            REQUIRE(finishing.Confirm());
        }
        TestDialog page(test.context(), DialogId::PaperSource);
        // Opening the page has already used up the pick.
        CHECK_FALSE(test.context().userData().pdlData()->pickedInPicture);
        // A choice made afterwards keeps the focus where the user made it.
        const Window chosen = page.control(allPages ? control::PaperSelection : control::FirstPageSource);
        FocusOn(page, allPages ? control::PaperSelection : control::FirstPageSource);
        REQUIRE(chosen.items().size() > 2);
        // In the "ALLPAGES" round this changes the paper selection itself, so other lists come
        // into use; a pick still pending could then pull the focus away.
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
        // Hidden combo boxes are left out, so the result also tells which lists are shown. The
        // control's id keeps two lists with equal text apart.
        if (control.hasClass(WC_COMBOBOXW) && control.visible()) texts.emplace_back(control.id(), control.text());
    }
    return texts;
}

TEST_CASE("with the device picture, a new source for the cover or the other pages brings the page up to the record") {
    for (const ControlId list : {control::CoverPageSource, control::OtherPageCoverSource}) {
        CAPTURE(std::to_underlying(list));
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PaperSelection, "ADDCOVER");
        // Declared outside the block, because it has to outlive the first page.
        std::vector<std::pair<int, std::wstring>> shown;
        {
            TestDialog page(test.context(), DialogId::PaperSource);
            // The case is about the page with its device picture, so it stops here if there is
            // none.
            REQUIRE(page.control(control::PaperSourcePreview).exists());
            const Window sources = page.control(list);
            REQUIRE(sources.items().size() > 2);
            const int chosen = sources.selection() == 1 ? 2 : 1;
            sources.Select(chosen);
            // The source chosen stays chosen.
            CHECK(sources.text() == sources.items()[chosen]);
            shown = ListTexts(page.page());
            // Confirming keeps the new source, which the second page then reads.
            REQUIRE(page.Confirm());
        }
        // A page opened afresh on what was kept shows the same.
        TestDialog page(test.context(), DialogId::PaperSource);
        // Any list that the first page had failed to bring up to date after the choice would
        // differ here.
        CHECK(ListTexts(page.page()) == shown);
        REQUIRE(page.Cancel());
    }
}

}  // namespace
}  // namespace velmo
