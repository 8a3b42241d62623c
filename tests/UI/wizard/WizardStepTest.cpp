/*
 * Drives the wizard's steps as real dialogs and compares their controls, pictures and messages
 * with the settings and the work block behind them. Cases that open one step by itself first put
 * the record and the work block in the state they need, because the step reads them as it opens.
 * Cases about the band start the whole wizard and move between steps with presses on it. Pixel
 * checks read what a window paints, and a few cases call the helper functions directly.
 */
#include "UI/wizard/WizardStepProc.h"

#include <doctest/doctest.h>

#include <cstring>

#include "UI/wizard/WizardSettings.h"
#include "UI/wizard/WizardSteps.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "context/PDLUserData.h"
#include "ids/FinishingDialogs.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "settings/framework/CmSvMulti.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/ImportRedirect.h"
#include "support/ScopedMeasurement.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

// In these cases the picture without colour has an id 26 below its coloured twin, such as 6840 and
// 6814. Landscape changes the id for two pages, 6840 to 6846, but one page in colour is 6839
// either way.
TEST_CASE("the picture of one, two or four pages per side is in colour or not, and turned for two landscape pages") {
    struct Case {
        int pages;
        bool colour;
        bool landscape;
        uint16_t picture;
    };
    for (const Case& c : {Case{1, true, false, 6839}, Case{1, true, true, 6839}, Case{1, false, true, 6813},
                          Case{2, true, false, 6840}, Case{2, false, false, 6814}, Case{2, true, true, 6846},
                          Case{2, false, true, 6820}, Case{4, true, true, 6841}, Case{4, false, false, 6815}}) {
        CAPTURE(c.pages);
        CAPTURE(c.colour);
        CAPTURE(c.landscape);
        CHECK(GetPagesPerSidePicture(c.pages, c.colour, c.landscape) == IconId{c.picture});
    }
}

TEST_CASE("the band of steps names the layout, the paper and the finish of each wizard") {
    struct Case {
        DialogId step;
        std::array<StringId, 3> titles;
    };
    // The booklet and the handout differ in their first title alone, and the envelope shares just
    // the last title with them, so a mix-up of the wizards shows in the first entry.
    const Case cases[] = {
        {DialogId::WizardEnvelopeSource, {StringId{25787}, StringId{25737}, StringId{25739}}},
        {DialogId::WizardBooklet, {StringId{25745}, StringId{25747}, StringId{25739}}},
        {DialogId::WizardHandoutSummary, {StringId{25735}, StringId{25747}, StringId{25739}}},
    };
    WizardPrinter printer;
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.step));
        CHECK(GetWizardStepTitles(c.step) == c.titles);
        // The band draws them over the three steps, in their order.
        TestDialog step(printer.test.context(), c.step);
        const auto& text = [&](StringId id) { return printer.test.context().text(id); };
        // Comparing whole vectors checks the order and the number of the drawn texts as well as
        // their wording.
        CHECK(TextsDrawnIn(step.driver(), step.control(control::WizardSteps).handle()) ==
              std::vector<std::wstring>{text(c.titles[0]), text(c.titles[1]), text(c.titles[2])});
    }
    // The paper size step has no titles, so the lookup gives an empty optional that callers must
    // test before they use it.
    CHECK_FALSE(GetWizardStepTitles(DialogId::WizardPaperSize).has_value());
}

TEST_CASE("the pictures of pages per side are in colour unless the job is printed in black and white") {
    constexpr COLORREF kColourPages = RGB(0x2B, 0x6C, 0xB0);
    constexpr COLORREF kGreyPages = RGB(0xA0, 0xAE, 0xC0);
    struct Case {
        DialogId dialog;
        OutputColor mode;
        bool colour;
    };
    // The booklet's options show grey printing in colour; the handout's first step shows it as black and white.
    const Case cases[] = {
        {DialogId::WizardBookletOthers, OutputColor::Color, true},
        {DialogId::WizardBookletOthers, OutputColor::Monochrome, false},
        {DialogId::WizardBookletOthers, OutputColor::Gray, true},
        {DialogId::WizardHandout, OutputColor::Auto, true},
        {DialogId::WizardHandout, OutputColor::Monochrome, false},
        {DialogId::WizardHandout, OutputColor::Gray, false},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.dialog));
        CAPTURE(std::to_underlying(c.mode));
        // A new printer for each case keeps the colour mode of one case out of the next.
        WizardPrinter printer;
        printer.test.settings().graphics.colorMode = c.mode;
        TestDialog step(printer.test.context(), c.dialog);
        for (const ControlId id :
             {control::HandoutOnePagePicture, control::HandoutTwoPagesPicture, control::HandoutFourPagesPicture}) {
            CAPTURE(std::to_underlying(id));
            const HWND picture = step.control(id).handle();
            RECT area{};
            GetClientRect(picture, &area);
            // The two checks together demand exactly one of the colours. A picture that painted
            // both, or neither, would fail one of them whatever the case expects.
            CHECK(PaintsColourIn(picture, area, kColourPages) == c.colour);
            CHECK(PaintsColourIn(picture, area, kGreyPages) != c.colour);
        }
    }
}

TEST_CASE("the booklet options offer several pages per side only to a booklet of all pages at once") {
    for (const uint32_t method : {1u, 2u}) {
        CAPTURE(method);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        test.settings().page.layout = PageLayout::Booklet;
        test.Reload();
        // Set before the dialog is created, because the buttons are checked just as they stand
        // when the step opens. Method 1 is the booklet of all pages at once.
        GetWizardWorkBlock(test.context()).printingMethod = method;
        TestDialog options(test.context(), DialogId::WizardBookletOthers);
        CHECK(options.control(control::HandoutTwoPages).enabled() == (method == 1));
        CHECK(options.control(control::HandoutFourPages).enabled() == (method == 1));
    }
}

TEST_CASE("the booklet options show any layout but two or four pages on a side as one page") {
    struct Case {
        RecordValue layout;
        ControlId checked;
    };
    // Layout 10 stands for the layouts without a button of their own; like 0, it must fall back to
    // the one page button.
    for (const Case& c : {Case{0, control::HandoutOnePage}, Case{1, control::HandoutTwoPages},
                          Case{2, control::HandoutFourPages}, Case{10, control::HandoutOnePage}}) {
        CAPTURE(c.layout.number());
        WizardPrinter printer;
        TestSettings& test = printer.test;
        GetWizardWorkBlock(test.context()).printingMethod = 1;
        REQUIRE(test.manager().Find<CmSvMulti>(SettingId::PageLayout)->SelectValue(c.layout));
        TestDialog options(test.context(), DialogId::WizardBookletOthers);
        for (const ControlId button : {control::HandoutOnePage, control::HandoutTwoPages, control::HandoutFourPages}) {
            CAPTURE(std::to_underlying(button));
            // Each of the three buttons is compared, so the case also fails if a second button is
            // checked beside the expected one.
            CHECK(options.control(button).checked() == (button == c.checked));
        }
    }
}

TEST_CASE(
    "the wizard's booklet options open the gutter and the creep where they may move the layout, and grey the order") {
    // Only a booklet of all pages at once may move its layout between the driver and the device.
    for (const uint32_t method : {1u, 2u}) {
        CAPTURE(method);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        // The rules disable both choices whatever their value. With method 1 the step must open
        // the two boxes all the same, and with method 2 they stay grey.
        test.Rebuild("Booklet$UseMargin(_) :- disable. Booklet$CreepCorrection(_) :- disable.");
        WizardWorkBlock& block = GetWizardWorkBlock(test.context());
        block.hostBookletAllowed = true;
        block.printingMethod = method;
        TestDialog options(test.context(), DialogId::WizardBookletOthers);
        CHECK(options.control(control::UseBookletGutter).enabled() == (method == 1));
        CHECK(options.control(control::CreepCorrection).enabled() == (method == 1));
        // One page to a side has no order to choose, but shows the order that it would take.
        for (const ControlId id : {control::PageOrderLabel, control::PageOrder}) {
            CAPTURE(std::to_underlying(id));
            CHECK(options.control(id).visible());
            CHECK_FALSE(options.control(id).enabled());
        }
    }
}

TEST_CASE("the wizard's booklet options offer pages per side anew as the creep or the gutter moves the layout") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // The rule takes two pages per side away only while the device makes the booklet. The state of
    // the two pages button therefore tells whether the step looked at the choices again after the
    // process moved.
    test.Rebuild(
        "Layout$PageLayout(_) :- Booklet$PrintingProcess(INDEVICE), "
        "disable_element(Layout$PageLayout, [NUP_2PAGES]).");
    test.Select(SettingId::BookletPrintingProcess, "INHOST");
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    block.hostBookletAllowed = true;
    block.printingMethod = 1;
    TestDialog options(test.context(), DialogId::WizardBookletOthers);
    REQUIRE(options.control(control::HandoutTwoPages).enabled());
    // Clears the gutter first, so that the click on it further down checks the box rather than
    // unchecking it.
    if (options.control(control::UseBookletGutter).checked()) options.control(control::UseBookletGutter).Click();
    // The device corrects the creep, and lays out no two pages to a side here.
    options.control(control::CreepCorrection).Click();
    // Process 1 is the device and 0 the driver, so the pair of requirements shows that each click
    // moved the booklet before the button is judged.
    REQUIRE(IsItemValue(test.context().userData().conflict(), SettingId::BookletPrintingProcess, 1));
    CHECK_FALSE(options.control(control::HandoutTwoPages).enabled());
    // The driver adds the gutter.
    options.control(control::UseBookletGutter).Click();
    REQUIRE(IsItemValue(test.context().userData().conflict(), SettingId::BookletPrintingProcess, 0));
    CHECK(options.control(control::HandoutTwoPages).enabled());
}

TEST_CASE(
    "the wizard's booklet options give the booklet to the driver as the gutter is checked and to the device as the "
    "creep correction is, whatever else is checked") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    test.Select(SettingId::BookletPrintingProcess, "INHOST");
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    block.hostBookletAllowed = true;
    block.printingMethod = 1;
    const CmSvConflict* manager = test.context().userData().conflict();
    // Reads the setting again at each call, so every check sees the process as the latest click
    // left it.
    const auto process = [&] { return test.value(SettingId::BookletPrintingProcess); };
    TestDialog options(test.context(), DialogId::WizardBookletOthers);
    const Window gutter = options.control(control::UseBookletGutter);
    const Window creep = options.control(control::CreepCorrection);
    REQUIRE(gutter.enabled());
    REQUIRE(creep.enabled());
    // Both boxes are brought to unchecked, since each later click toggles and the expected process
    // depends on which way it goes.
    if (gutter.checked()) gutter.Click();
    if (creep.checked()) creep.Click();
    options.control(control::HandoutTwoPages).Click();
    REQUIRE(IsItemValue(manager, SettingId::PageLayout, 1));

    creep.Click();
    CHECK(process() == "INDEVICE");
    // The gutter takes one page to a side, which only the driver lays out.
    gutter.Click();
    CHECK(process() == "INHOST");
    CHECK(IsItemValue(manager, SettingId::PageLayout, 0));
    // Beside the gutter, the creep correction turned on again goes back to the device; turned off it moves nothing.
    creep.Click();
    CHECK(process() == "INHOST");
    creep.Click();
    CHECK(process() == "INDEVICE");
    gutter.Click();
    CHECK(process() == "INDEVICE");
    gutter.Click();
    CHECK(process() == "INHOST");
    // How the creep is corrected leaves the booklet where it is.
    options.control(control::CreepEntireCopy).Click();
    CHECK(test.value(SettingId::CreepSetting) == "ENTIRECOPY");
    CHECK(process() == "INHOST");
    CHECK(gutter.checked());
    CHECK(creep.checked());
}

TEST_CASE("the wizard's booklet options picture the creep correction chosen, as they open and as it changes") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    test.settings().page.layout = PageLayout::Booklet;
    test.settings().pdl.finishing.output.Set(OutputFlag::CreepCorrection);
    test.settings().pdl.finishing.creepSetting = CreepSetting::ByDevice;
    test.Reload();
    TestDialog options(test.context(), DialogId::WizardBookletOthers);
    // STM_GETICON returns the handle that the static control shows. Comparing it with a newly
    // requested one works only as long as the resource loader hands out the same handle for the
    // same icon.
    const auto shows = [&](IconId picture) {
        return options.control(control::CreepPicture).Send(STM_GETICON) ==
               reinterpret_cast<LRESULT>(test.context().resources().LoadResourceIcon(picture));
    };
    CHECK(shows(icon::CreepByPrinter));
    // The first check covers the picture set as the step opens, and this click covers the one set
    // by a change; the two can break independently.
    options.control(control::CreepPerPage).Click();
    CHECK(shows(icon::CreepPerPage));
}

TEST_CASE("the wizard's booklet options cut a margin in inches to tenths and then to whole millimetres to check it") {
    // Must come before the printer is created, so that the settings are built with inches in
    // force. The requirement below stops the case if they were not.
    const ScopedMeasurement inches(L"1");
    WizardPrinter printer;
    TestSettings& test = printer.test;
    REQUIRE(test.context().userData().usesInches());
    test.settings().page.layout = PageLayout::Booklet;
    test.settings().layout.booklet.flags.Set(BookletFlag::UseGutter);
    test.Reload();
    TestDialog options(test.context(), DialogId::WizardBookletOthers);
    REQUIRE(options.control(control::UseBookletGutter).checked());
    // The widest margin is 50 mm: 2.09 inches are 2.0, 50.8 mm, and so 50 mm; 2.1 inches are 53 mm.
    options.control(control::BookletGutter).Type(L"2.1");
    CHECK_FALSE(options.Confirm());
    CHECK(options.Dismiss() == MessageId::ValueOutOfRange);
    CHECK(options.focused() == control::BookletGutter);
    // Both cuts are needed for this to pass. Uncut, 2.09 inches are 53.086 mm, over the limit. Cut
    // to tenths they are 50.8 mm, which rounding would make 51, still too wide, while cutting
    // gives 50.
    options.control(control::BookletGutter).Type(L"2.09");
    CHECK(options.Confirm());
}

TEST_CASE("the booklet options check a creep width whenever one is chosen, beside the margin too") {
    const ScopedMeasurement millimetres(L"0");
    struct Case {
        bool creepCorrection, margin;
    };
    // The middle case has creep correction off and yet expects the width to be refused, because
    // the entire copy button is still checked.
    for (const Case c : {Case{true, false}, Case{false, false}, Case{true, true}}) {
        CAPTURE(c.creepCorrection);
        CAPTURE(c.margin);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        test.settings().page.layout = PageLayout::Booklet;
        test.settings().pdl.finishing.output.Assign(OutputFlag::CreepCorrection, c.creepCorrection);
        test.settings().pdl.finishing.creepSetting = CreepSetting::EntireCopy;
        test.settings().layout.booklet.flags.Assign(BookletFlag::UseGutter, c.margin);
        test.Reload();
        TestDialog options(test.context(), DialogId::WizardBookletOthers);
        REQUIRE(options.control(control::CreepEntireCopy).checked());
        REQUIRE(options.control(control::UseBookletGutter).checked() == c.margin);
        if (c.margin) {
            // The margin is checked first.
            const std::wstring gutter = options.control(control::BookletGutter).text();
            options.control(control::BookletGutter).Type(L"999");
            CHECK_FALSE(options.Confirm());
            CHECK(options.Dismiss() == MessageId::ValueOutOfRange);
            CHECK(options.focused() == control::BookletGutter);
            options.control(control::BookletGutter).Type(gutter);
        }
        // The limit is 10.00 inclusive, and hundredths count: 10.01 is refused and 10.00 closes
        // the dialog.
        options.control(control::CreepWidth).Type(L"10.01");
        CHECK_FALSE(options.Confirm());
        CHECK(options.Dismiss() == MessageId::ValueOutOfRange);
        CHECK(options.focused() == control::CreepWidth);
        options.control(control::CreepWidth).Type(L"10.00");
        CHECK(options.Confirm());
    }
}

TEST_CASE("an option is selectable only in a choice that shows and is enabled, unless it is the current one") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // Turning the 180 degree rotation on disables the whole page layout choice, not one of its
    // options, so the case can switch from selectable to not selectable with a single setting.
    test.Rebuild("Layout$PageLayout(_) :- Detl$RotatePrint180CB(ON), disable.");
    test.Select(SettingId::PageLayout, "NUP_1PAGES");
    CmSvConflict* manager = test.context().userData().conflict();
    CHECK(IsItemOptionSelectable(manager, SettingId::PageLayout, 1));
    test.Select(SettingId::RotatePrint180, "ON");
    REQUIRE_FALSE(manager->IsItemEnabled(SettingId::PageLayout));
    CHECK_FALSE(IsItemOptionSelectable(manager, SettingId::PageLayout, 1));
    CHECK_FALSE(SelectEnabledItemOption(manager, SettingId::PageLayout, 1));
    // Value 0 is NUP_1PAGES, which was selected above. As the current option it stays selectable
    // even though its choice is disabled.
    CHECK(IsItemOptionSelectable(manager, SettingId::PageLayout, 0));
}

TEST_CASE("an option of a choice that the page hides is not selectable, though the choice is enabled") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    test.Select(SettingId::PageLayout, "NUP_1PAGES");
    CmSvConflict* manager = test.context().userData().conflict();
    // Hides the item directly, without a rule, so that it is hidden and still enabled. The two
    // requirements below hold that combination, without which the case would prove nothing about
    // visibility.
    manager->FindItem(SettingId::PageLayout)->SetVisible(false);
    REQUIRE_FALSE(manager->IsItemVisible(SettingId::PageLayout));
    REQUIRE(manager->IsItemEnabled(SettingId::PageLayout));
    CHECK_FALSE(IsItemOptionSelectable(manager, SettingId::PageLayout, 1));
    CHECK_FALSE(SelectEnabledItemOption(manager, SettingId::PageLayout, 1));
    // The current one stays what it is.
    CHECK(IsItemOptionSelectable(manager, SettingId::PageLayout, 0));
}

/// The band of the step that is open, and what a press on it, or the pointer over it, does there.
struct Band {
    TestDialog& page;
    // Looked up from the topmost window when the struct is made, so a Band belongs to the step
    // open at that moment. A press may replace that step, which is why the tests write
    // `Band{page}` anew for each use. `page` must stay declared before this member, whose
    // initialiser reads it.
    HWND handle = page.driver().top().control(control::WizardSteps).handle();

    /// The middle of the band's part for the step.
    POINT centreOf(int step) const {
        RECT client{};
        GetClientRect(handle, &client);
        // The middles of three equal parts lie at 1/6, 3/6 and 5/6 of the width: in a band 300
        // pixels wide, steps 0, 1 and 2 give 50, 150 and 250.
        return {client.right * (2 * step + 1) / 6, client.bottom / 2};
    }
    /// Presses and releases the mouse button over the step, and returns the window that then takes the input.
    Window Press(int step) const {
        const POINT at = centreOf(step);
        page.driver().Perform([&] {
            SendMessageW(handle, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
            SendMessageW(handle, WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
        });
        // Asked for only after both messages were handled, since the press may have closed the
        // step and opened another, or raised a message over it.
        return page.driver().top();
    }
    /// Whether the pointer is a hand over the step.
    bool ShowsHandOver(int step) const {
        const POINT at = centreOf(step);
        bool hand = false;
        page.driver().Perform([&] {
            // Resets the cursor first, so that a hand left from an earlier call cannot be taken
            // for this step's answer.
            SetCursor(LoadCursorW(nullptr, IDC_ARROW));
            SendMessageW(handle, WM_MOUSEMOVE, 0, MAKELPARAM(at.x, at.y));
            // The low word says that the pointer is in the client area and the high word names the
            // mouse message that caused the request, as Windows itself would send it.
            SendMessageW(handle, WM_SETCURSOR, reinterpret_cast<WPARAM>(handle), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            // The system's cursors are shared, so loading the hand again gives the same handle and
            // comparing handles is enough.
            hand = GetCursor() == LoadCursorW(nullptr, IDC_HAND);
        });
        return hand;
    }
};

// Steps are told apart by a control that the window contains, so a test can name the step it
// expects without knowing its window.
bool Shows(const Window& step, ControlId control) {
    return step.FindControl(std::to_underlying(control)).has_value();
}

TEST_CASE("a press on the band goes back or on to the step beside this one, where the pointer is a hand") {
    WizardPrinter printer;
    TestDialog page(printer.test.context(), DialogId::SimpleWizard);
    const Window layout = StartWizard(page, control::WizardBookletChoice);
    REQUIRE(Shows(layout, control::BookletInSets));

    // The first step: only the second step's part goes on.
    CHECK_FALSE(Band{page}.ShowsHandOver(0));
    CHECK(Band{page}.ShowsHandOver(1));
    CHECK_FALSE(Band{page}.ShowsHandOver(2));
    // An unchanged window handle shows that the press did nothing: the same step is open, and no
    // message lies on top of it.
    CHECK(Band{page}.Press(0).handle() == layout.handle());
    CHECK(Band{page}.Press(2).handle() == layout.handle());
    Window paper = Band{page}.Press(1);
    REQUIRE(Shows(paper, control::HandoutSources));

    // The paper step goes back from the first part; the last part goes on only as Next does, with a source chosen.
    CHECK(Band{page}.ShowsHandOver(0));
    CHECK(Band{page}.ShowsHandOver(2));
    // No source is chosen yet, so the press is answered with a message instead of a step. It must
    // be dismissed before the band can be pressed again.
    Band{page}.Press(2);
    CHECK(page.Dismiss() == MessageId::WizardChooseSource);
    CHECK(Shows(Band{page}.Press(0), control::BookletInSets));
    paper = Band{page}.Press(1);
    // Chosen on the second visit, after going back, so that the press on the last part can go on
    // this time.
    paper.control(control::HandoutSources).Select(1);
    Window summary = Band{page}.Press(2);
    // An output size step may come in between. It is confirmed where it appears, so that the
    // checks below start from the summary in either case.
    if (Shows(summary, control::OutputSize)) summary = Press(page, control::Ok);
    REQUIRE(Shows(summary, control::HandoutSummary));

    // The last step goes no further, and back only to the paper.
    CHECK_FALSE(Band{page}.ShowsHandOver(0));
    CHECK(Band{page}.ShowsHandOver(1));
    CHECK(Band{page}.Press(0).handle() == summary.handle());
    CHECK(Shows(Band{page}.Press(1), control::HandoutSources));
}

/// Where the band puts the picture of `step` on a screen of `dpi`: over the middle of the step's part, in the upper
/// half of the band, at the size that the screen gives its 20 pixels, or as tall as that half where it would be taller.
RECT BandPicturePlace(RECT band, int dpi, int step) {
    // The scale is cut to a whole percentage before it is applied, and the order of the divisions
    // matters. At 96 dpi the side is 20, at 120 dpi 125 percent or 25, and at 288 dpi 300 percent
    // or 60.
    const LONG side = 20 * (dpi * 100 / 96) / 100;
    const LONG half = band.bottom / 2;
    const LONG centre = band.right * (2 * step + 1) / 6;
    // A picture taller than the upper half is shrunk to a square of that half and starts at the
    // top edge. With a half of 24 and a centre of 50 it spans 38 to 62.
    if (side > half) return {centre - half / 2, 0, centre - half / 2 + half, half};
    const LONG top = (half - side) / 2;
    // The right edge is the left edge plus the side, not the centre plus half the side, so an odd
    // side keeps its full size: 25 pixels around 50 run from 38 to 63.
    return {centre - side / 2, top, centre - side / 2 + side, top + side};
}

/// The booklet's first step, with the pictures of its band, and the bar of the open step standing out from the
/// others under the titles.
void CheckBand(int dpi) {
    WizardPrinter printer;
    TestDialog page(printer.test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardBookletChoice);
    const HWND band = page.driver().top().control(control::WizardSteps).handle();
    RECT client{};
    GetClientRect(band, &client);
    // The band is captured once, and all the checks below read that same picture.
    const ClientPicture shown(band);
    const LONG half = client.bottom / 2;
    for (int step = 0; step < 3; ++step) {
        CAPTURE(step);
        const RECT place = BandPicturePlace(client, dpi, step);
        // What the picture draws of its square: its sheet or tray, from near its top to near its bottom.
        const RECT part{client.right * step / 3, 0, client.right * (step + 1) / 3, half};
        const RECT drawn = shown.BoundsOfOtherColourIn(part, GetSysColor(COLOR_BTNFACE));
        CHECK(drawn.left >= place.left);
        CHECK(drawn.right <= place.right);
        CHECK(drawn.top >= place.top);
        CHECK(drawn.bottom <= place.bottom);
        // Being inside the square is not enough, as a picture drawn too small would be too. It
        // must fill at least three quarters of the height: 15 pixels of a square of 20.
        CHECK((drawn.bottom - drawn.top) * 4 >= (place.bottom - place.top) * 3);
    }
    // Only the open step's picture has the colour of the layout being chosen, and no title under it.
    constexpr COLORREF kCurrentLayout = RGB(0x2B, 0x6C, 0xB0);
    const LONG first = client.right / 3;
    CHECK(shown.HasColourIn(BandPicturePlace(client, dpi, 0), kCurrentLayout));
    CHECK_FALSE(shown.HasColourIn({first, 0, client.right, client.bottom}, kCurrentLayout));
    CHECK_FALSE(shown.HasColourIn({0, half, client.right, client.bottom}, kCurrentLayout));
    constexpr COLORREF kOpenStep = RGB(62, 80, 112);
    constexpr COLORREF kOtherStep = RGB(187, 187, 187);
    // Looks at just the bottom three rows of pixels, where the bars are, so that the colours of
    // titles and pictures cannot decide the result.
    const LONG bar = client.bottom - 3;
    CHECK(shown.HasColourIn({0, bar, first, client.bottom}, kOpenStep));
    CHECK_FALSE(shown.HasColourIn({0, bar, first, client.bottom}, kOtherStep));
    CHECK(shown.HasColourIn({first, bar, client.right, client.bottom}, kOtherStep));
    CHECK_FALSE(shown.HasColourIn({first, bar, client.right, client.bottom}, kOpenStep));
}

TEST_CASE("the band pictures each step over the middle of its part, above its title, as large as the screen makes it") {
    SUBCASE("on this screen") {
        const WindowDc screen;
        CheckBand(GetDeviceCaps(screen.get(), LOGPIXELSY));
    }
    SUBCASE("on a screen of three times the dots, where the pictures would be taller than half the band") {
        // Has to be in place before CheckBand creates the wizard, so that the band is measured and
        // drawn with the reported 288 dpi. It lasts until the subcase ends.
        const ImportRedirect dense(ModuleHandle(), "GetDeviceCaps", DeviceCapsAtDpi<288, 288>);
        CheckBand(288);
    }
}

TEST_CASE("a source that cannot carry the job is greyed, and keeps the band from going on from the step's start") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardBookletChoice);
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    // Item 1 of the list stands for the first row of the work block, as item 0 is not one of its
    // rows. The row changed below is therefore the chosen source.
    Press(page, control::Ok).control(control::HandoutSources).Select(1);
    Press(page, control::WizardBack);
    // The chosen source is found unable to carry a booklet when the step opens again.
    page.driver().Perform([&] { block.rows[0].sizeCode = PaperCode::Custom; });
    const Window paper = Band{page}.Press(1);
    REQUIRE(Shows(paper, control::HandoutSources));
    REQUIRE(block.isBodyBlocked());
    CHECK_FALSE(Band{page}.ShowsHandOver(2));
    CHECK(Band{page}.Press(2).handle() == paper.handle());
    // The depth is still that of the wizard with its open step, so the press did not raise a
    // message either, unlike a press with no source chosen.
    CHECK(page.driver().depth() == 2);

    // Its name is greyed in the list; that of a source that can carry the job is not.
    const Window list = paper.control(control::HandoutSources);
    // Moves the selection off the rows to be compared, since a selected row can be drawn in
    // highlight colours instead of its own text colour.
    list.Select(0);
    const auto nameOf = [&](int item) {
        RECT name{.left = LVIR_LABEL};
        ListView_GetItemRect(list.handle(), item, &name, LVIR_LABEL);
        return name;
    };
    REQUIRE_FALSE(block.bodyBlocked[1]);
    // List item 1 is row 0, the blocked one, and item 2 is row 1. The second pair of checks makes
    // sure that the grey is not simply the colour of the whole list.
    CHECK(PaintsColourIn(list.handle(), nameOf(1), GetSysColor(COLOR_GRAYTEXT)));
    CHECK_FALSE(PaintsColourIn(list.handle(), nameOf(2), GetSysColor(COLOR_GRAYTEXT)));
    CHECK(PaintsColourIn(list.handle(), nameOf(2), GetSysColor(COLOR_WINDOWTEXT)));
}

TEST_CASE("an envelope attachment in the first drawer spares the first row of a source list where a bypass leads it") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    FeedUnits& feed = test.device().feed;
    feed.envelopeAttachment.option = FeedOption{0x1FFFFFF};
    feed.stackBypass.option = FeedOption::Fitted;
    feed.optionDeck.option = FeedOption::None;
    WizardWorkBlock& block = RestartWizardWorkBlock(test.context());
    const WizardSourceRow drawer{.sourceName = L"Drawer 1", .sourceId = PaperSource::Drawer1};
    // Both rows hold the same drawer, so nothing but their place in the list can explain why the
    // first stays open and the second is blocked.
    block.rows = {drawer, drawer};
    TestDialog sources(test.context(), DialogId::WizardHandoutPaperSource);
    CHECK_FALSE(block.bodyBlocked[0]);
    CHECK(block.bodyBlocked[1]);
    sources.Cancel();
}

TEST_CASE("starting a wizard afresh keeps the document's paper and copies, the job and its owner, and no more") {
    for (const short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
        CAPTURE(orientation);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        // A reference to the live record, so the checks after the reset read what the reset wrote
        // and not a copy from before it.
        WorkingSettingsRecord& record = test.settings();
        record.dm.dmOrientation = orientation;
        record.dm.dmCopies = 4;
        // The paper is recorded in two places, the page settings and the device mode. Both are
        // filled here and checked below, because keeping just one would leave the two in
        // disagreement.
        record.page.paper.form = PaperCode::Letter;
        record.dm.dmPaperSize = std::to_underlying(PaperCode::Letter);
        // Values that must be dropped are mixed with those that must be kept. This flag, the ANSI
        // document name and the rotation have to be gone after the reset, which shows that it did
        // not simply leave the record alone.
        record.job.flags.Set(JobFlag::FavoriteModified);
        record.mailbox.number = 7;
        CopyText(record.mailbox.documentName, L"Minutes");
        CopyText(record.mailbox.ansiDocumentName, "Minutes");
        CopyText(record.pdl.securedPrint.userName, L"ann");
        record.pdl.job.printHour = 9;
        record.pdl.finishing.output.Set(OutputFlag::Rotate180);
        test.Reload();

        REQUIRE(ResetRecordForWizard(test.context()));
        CHECK(record.dm.dmOrientation == orientation);
        CHECK(record.dm.dmCopies == 4);
        CHECK(record.page.paper.form == PaperCode::Letter);
        CHECK(record.dm.dmPaperSize == std::to_underlying(PaperCode::Letter));
        CHECK_FALSE(record.job.flags.has(JobFlag::FavoriteModified));
        CHECK(record.mailbox.number == 7);
        CHECK(std::wstring_view(record.mailbox.documentName) == L"Minutes");
        CHECK(std::wstring_view(record.pdl.securedPrint.userName) == L"ann");
        CHECK(record.pdl.job.printHour == 9);
        // The staples of the standard settings go to the corner where the sheet is read first.
        const StaplePosition corner =
            orientation == DMORIENT_LANDSCAPE ? StaplePosition::LowerLeft : StaplePosition::UpperLeft;
        CHECK(IsItemValue(test.context().userData().conflict(), SettingId::StaplePosition, corner));
        // What earlier drivers kept of the name, and how the job is printed, are the standard settings' own.
        CHECK(record.mailbox.ansiDocumentName[0] == '\0');
        CHECK_FALSE(record.pdl.finishing.output.has(OutputFlag::Rotate180));
    }
}

}  // namespace
}  // namespace velmo
