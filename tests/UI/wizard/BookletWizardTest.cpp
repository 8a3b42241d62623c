/*
 * Drives the booklet branch of a printer driver's wizard through live dialogs and checks the
 * messages, texts, pictures and settings that come out. Most tests build a WizardPrinter, open a
 * TestDialog on its context and walk on with StartWizard and Press, which hand back the next
 * window; others open one step alone or call the row and picture functions directly. Test and
 * dialogs share one WizardWorkBlock. Tests write to its rows inside Perform and then select a
 * source, so that the step takes the new values in. The wizard also writes to the working settings
 * while it is open, so comparisons need a copy taken before it starts.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "UI/wizard/BookletWizard.h"
#include "UI/wizard/WizardSettings.h"
#include "UI/wizard/WizardSteps.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "context/PDLUserData.h"
#include "core/paper/CmCustomPaper.h"
#include "core/stores/DeviceOptionBlock.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/FinishingDialogs.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "settings/framework/CmSvValues.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/groups/WizardGroups.h"
#include "support/ImportRedirect.h"
#include "support/ScopedMeasurement.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// Chooses the first source and gives it a size when the device has reported none.
Window ChooseSource(TestDialog& page) {
    // Item 0 of a source list stands for no source, so item 1 is the first row of the work block,
    // rows[0].
    page.driver().top().control(control::HandoutSources).Select(1);
    Window next = Press(page, control::Ok);
    // The size dialog comes up only while the chosen source has no size. A second Ok accepts the
    // size that it proposes, so both paths are meant to end at the summary; callers look for its
    // text control before they use it.
    if (next.FindControl(std::to_underlying(control::OutputSize))) next = Press(page, control::Ok);
    return next;
}

/// Walks the booklet wizard from the wizard's page to its paper step.
Window OpenPaperStep(TestDialog& page) {
    // The first step is left with the choices it opened with. A test that needs other choices
    // there calls StartWizard itself, or comes back later with WizardBack.
    StartWizard(page, control::WizardBookletChoice);
    return Press(page, control::Ok);
}

/// A booklet wizard on the test printer, opened at its paper step.
struct BookletPaperStep {
    // The order of these members matters: each is built from the one before it, and they are
    // destroyed in reverse, so the dialog is gone before the printer whose context it uses.
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page{test.context(), DialogId::SimpleWizard};
    // Holds the step as it was first opened. A test that leaves the step and comes back assigns it
    // anew.
    Window paper = OpenPaperStep(page);

    /// Chooses a cover of the booklet's own, with A4 reported in the first source and `size` in the second.
    WizardWorkBlock& OfferCover(PaperCode size, const wchar_t* name) {
        WizardWorkBlock& block = GetWizardWorkBlock(test.context());
        // Rows 0 and 1 are written by index below, so a printer with fewer sources has to end the
        // test here.
        REQUIRE(block.rows.size() >= 2);
        paper.control(control::BookletWithCover).Click();
        // Writing the rows sends no notification to the dialog. The step works with the new sizes
        // once the caller selects an item in one of the lists.
        page.driver().Perform([&] {
            block.rows[0].sizeCode = PaperCode::A4;
            block.rows[0].sizeName = L"A4";
            block.rows[1].sizeCode = size;
            block.rows[1].sizeName = name;
        });
        return block;
    }
};

TEST_CASE("the booklet wizard walks on and back to Finish and leaves a booklet in sets of the sheets it was given") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    REQUIRE(page.control(control::WizardBookletChoice).visible());
    Window layout = StartWizard(page, control::WizardBookletChoice);
    REQUIRE(layout.FindControl(std::to_underlying(control::BookletInSets)).has_value());
    REQUIRE(layout.control(control::BookletInSets).enabled());
    // The count of sheets and its label are on only for sets.
    CHECK_FALSE(layout.control(control::SheetsPerSet).enabled());
    CHECK_FALSE(layout.control(control::SheetsPerSetLabel).enabled());
    layout.control(control::BookletInSets).Click();
    CHECK(layout.control(control::SheetsPerSetLabel).enabled());
    layout.control(control::SheetsPerSet).Type(L"0");
    // A plain Click, because the answer to a count of 0 is a message and not a next step. The step
    // stays open behind it, so `layout` can still be typed into afterwards.
    layout.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::ValueOutOfRange);
    layout.control(control::SheetsPerSet).Type(L"3");
    Press(page, control::Ok);

    Window summary = ChooseSource(page);
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    // Back and on again keep the source and its size.
    Press(page, control::WizardBack);
    // If Back had lost the source, this Ok would bring a message, and if it had lost the size, the
    // size dialog; either way the summary's text below would not be found.
    summary = Press(page, control::Ok);
    const std::wstring text = summary.control(control::HandoutSummary).text();
    // The summary is checked in pieces. The finished size depends on what the size dialog
    // proposed, so only its heading is looked for.
    CHECK(text.find(L"Printing method: Divided into sets") != std::wstring::npos);
    CHECK(text.find(L"Opens: Left to right") != std::wstring::npos);
    CHECK(text.find(L"Finished size: ") != std::wstring::npos);
    summary.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardFinished);

    // Read after the final message has been dismissed, so these are the values that the finished
    // wizard leaves: the typed "3" has become sheetsPerSet 3, and the refused "0" has left no
    // trace.
    CHECK(test.settings().page.layout == PageLayout::Booklet);
    CHECK(test.settings().layout.booklet.flags.has(BookletFlag::DivideIntoSets));
    CHECK(test.settings().layout.booklet.sheetsPerSet == 3);
}

TEST_CASE("the booklet wizard finished again on the same choices has changed nothing, and says nothing") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    // One whole run from the wizard's page to its last message. Both runs use the same page and
    // settings, so the second starts from what the first one left.
    const auto finish = [&] {
        StartWizard(page, control::WizardBookletChoice);
        Press(page, control::Ok);
        const Window summary = ChooseSource(page);
        REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
        summary.control(control::Ok).Click();
        return page.Dismiss();
    };
    CHECK(finish() == MessageId::WizardFinished);
    WorkingSettingsRecord before;
    // Copied as bytes because the comparison is made on bytes: a copy by assignment need not carry
    // over the padding between members, and memcmp would then report a difference that is none.
    std::memcpy(&before, &test.settings(), sizeof before);
    // None means that no message came up, whereas the first run ended with WizardFinished.
    CHECK(finish() == MessageId::None);
    CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
}

/// Presses Enter on whatever has the focus when its own message is taken from the queue, as a key typed ahead waits
/// for the window that opens before it is read.
LRESULT CALLBACK TypeAheadProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_APP) return DefWindowProcW(window, message, wParam, lParam);
    // GetFocus is asked when the message is handled, not when it was posted, so the key goes to
    // the window that has taken the focus in the meantime. The 1 is a repeat count of one.
    PostMessageW(GetFocus(), WM_KEYDOWN, VK_RETURN, 1);
    // Bit 30 says that the key was down before and bit 31 that it is being released, as a real
    // key-up message carries them.
    PostMessageW(GetFocus(), WM_KEYUP, VK_RETURN, 1 | (1u << 30) | (1u << 31));
    return 0;
}

TEST_CASE("a key typed ahead of the next step reaches it once it shows, and a message that it gives stands over it") {
    WizardPrinter printer;
    TestDialog page(printer.test.context(), DialogId::SimpleWizard);
    const Window layout = StartWizard(page, control::WizardBookletChoice);
    // Alt+N, and Enter at once after it, before the paper step has opened.
    page.driver().Perform([&] {
        // Created inside Perform so that the window belongs to the thread that runs the dialogs:
        // GetFocus sees only the focus of its own thread. HWND_MESSAGE keeps the window off the
        // screen and out of the focus order.
        const HWND typist = CreateWindowW(WC_STATICW, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
        SetWindowLongPtrW(typist, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TypeAheadProc));
        // Bit 29 tells that Alt is held down, which makes the letter an access key and not plain
        // input.
        PostMessageW(GetFocus(), WM_SYSCHAR, L'n', 1 | (1u << 29));
        // Posted messages are taken in the order in which they were posted, so this one is handled
        // after Alt+N. Swapped round, Enter would go to the first step.
        PostMessageW(typist, WM_APP, 0, 0);
    });
    const Window box = page.driver().top();
    REQUIRE(box.message() == L"Choose a paper source.");
    // The owner of the message box tells which step it stands over. It has to be a visible window
    // other than the first step, so a message shown over the old step, or before the new one
    // appears, fails here.
    const HWND step = GetWindow(box.handle(), GW_OWNER);
    CHECK(step != layout.handle());
    CHECK(IsWindowVisible(step));
    page.Dismiss();
    CHECK(page.driver().top().FindControl(std::to_underlying(control::HandoutSources)).has_value());
}

/// Stands in for the drawing of a control's state: remembers each icon that is drawn, and where.
struct ScriptedStateDrawing {
    // The replacement is called through a plain function pointer and can capture nothing, so it
    // leaves its results in this shared list. A test has to clear the list before the drawing it
    // wants to look at.
    static inline std::vector<RECT> icons;

    static BOOL WINAPI Draw(HDC, HBRUSH, DRAWSTATEPROC, LPARAM, WPARAM, int x, int y, int width, int height,
                            UINT flags) {
        // The low four bits of the flags hold the kind of image and the higher ones its state,
        // such as disabled, so the kind is masked out before it is compared.
        if ((flags & 0xF) == DST_ICON) icons.push_back({x, y, x + width, y + height});
        return TRUE;
    }
};

TEST_CASE_FIXTURE(BookletPaperStep, "the paper step's Refresh shows its picture, 24 pixels square, before its label") {
    const HWND refresh = paper.control(control::SourceRefresh).handle();
    page.driver().Perform([refresh] {
        // Carries out any painting that is still pending, so that it is not counted. After that
        // the list is emptied, the redirect is put in place and the button is painted once more;
        // in another order the icon could be missed or counted twice.
        UpdateWindow(refresh);
        ScriptedStateDrawing::icons.clear();
        const ImportRedirect draw{ModuleHandle(), "DrawStateW", ScriptedStateDrawing::Draw};
        const ClientPicture painted(refresh);
    });
    // Ends the test when no icon was drawn, since front() on an empty vector is undefined.
    REQUIRE(ScriptedStateDrawing::icons.size() == 1);
    const RECT icon = ScriptedStateDrawing::icons.front();
    CHECK(icon.right - icon.left == 24);
    CHECK(icon.bottom - icon.top == 24);
    RECT client{};
    GetClientRect(refresh, &client);
    CHECK(icon.left >= 0);
    // The label stands to the right of the picture, so the whole icon has to lie in the left half
    // of the button.
    CHECK(icon.right < client.right / 2);
}

TEST_CASE("the booklet's first step offers no more sheets per set than the device stitches") {
    WizardPrinter printer;
    // Written straight into the settings before the dialog exists, so no check of the field can
    // stop it. The step then has to bring 25 down to the device's 20 by itself.
    printer.test.settings().layout.booklet.sheetsPerSet = 25;
    TestDialog layout(printer.test.context(), DialogId::WizardBooklet);
    CHECK(layout.control(control::SheetsPerSet).text() == L"20");
}

TEST_CASE_FIXTURE(BookletPaperStep,
                  "a booklet with a cover of its own takes the cover from its source and names it in the summary") {
    REQUIRE(paper.FindControl(std::to_underlying(control::CoverSources)).has_value());
    // The cover's list exists from the start and is merely hidden, which is why the test looks for
    // the control first and for its visibility second.
    CHECK_FALSE(paper.control(control::CoverSources).visible());
    CHECK(paper.control(control::SourceRefresh).visible());

    REQUIRE(paper.control(control::BookletWithCover).enabled());
    paper.control(control::BookletWithCover).Click();
    CHECK(paper.control(control::CoverSources).visible());
    CHECK(paper.control(control::HandoutSourcesLabel).text() == L"Paper source of the inner sheets:");
    // Without a cover's source the wizard does not go on.
    paper.control(control::HandoutSources).Select(1);
    paper.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseCoverSource);

    paper.control(control::CoverSources).Select(2);
    // Read before Next, while the step is still open. The expected text is built from it, so the
    // test does not depend on whether printing on the cover is on at first.
    const bool printed = paper.control(control::PrintOnCover).checked();
    Window summary = Press(page, control::Ok);
    if (summary.FindControl(std::to_underlying(control::OutputSize))) summary = Press(page, control::Ok);
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    const std::wstring text = summary.control(control::HandoutSummary).text();
    // The line breaks and spaces are part of the check. Each level is indented by five spaces:
    // "Printed on" stands one level below the cover's line, and a separate "Cover" heading for the
    // cover's paper follows it.
    CHECK(text.find(L"\r\n     Cover: From its own source\r\n          Printed on: " +
                    std::wstring(printed ? L"Yes" : L"No") + L"\r\n     Cover\r\n") != std::wstring::npos);
    CHECK(text.find(L"\r\n     Inner sheets\r\n") != std::wstring::npos);

    // Back keeps the cover, and taking it away again leaves a summary without it.
    Press(page, control::WizardBack);
    // Fetched anew after Back, so that the checks below look at the step that is now open and not
    // at the one that Next left.
    paper = page.driver().top();
    CHECK(paper.control(control::BookletWithCover).checked());
    paper.control(control::BookletNoCover).Click();
    CHECK_FALSE(paper.control(control::CoverSources).visible());
    summary = Press(page, control::Ok);
    CHECK(summary.control(control::HandoutSummary).text().find(L"Cover: None") != std::wstring::npos);
    summary.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardFinished);
    // Without a cover the item is back at 0. The test of a cover from its own source, further
    // down, expects 1 in the same item.
    CHECK(IsItemValue(test.context().userData().conflict(), SettingId::CoverSettings, 0));
    CHECK(test.settings().page.layout == PageLayout::Booklet);
}

TEST_CASE_FIXTURE(BookletPaperStep,
                  "a booklet whose cover the driver adds gives the job the paper types that the "
                  "printer keeps for a cover of its own") {
    constexpr MediaChoice kPlain{BrandId::BuiltIn, MediaId::Plain};
    // Makes sure that the job does not start with plain paper; otherwise the check at the end
    // would pass without the cover having changed anything.
    REQUIRE(test.settings().pdl.paper.jobMedia == MediaChoice{BrandId::BuiltIn, MediaId::PrinterDefault});
    paper.control(control::BookletWithCover).Click();
    paper.control(control::HandoutSources).Select(1);
    paper.control(control::CoverSources).Select(2);
    Window summary = Press(page, control::Ok);
    if (summary.FindControl(std::to_underlying(control::OutputSize))) summary = Press(page, control::Ok);
    summary.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardFinished);
    // The rule under test concerns covers that the driver adds. Had the wizard settled on another
    // selection, the paper types below would prove nothing.
    REQUIRE(test.settings().source.selection == PaperSelection::AddCover);
    CHECK(test.settings().pdl.paper.jobMedia == kPlain);
    CHECK(MergedAgain(test).jobMedia == kPlain);
}

TEST_CASE(
    "the booklet options of the wizard's summary check the gutter and keep several pages to a side for a booklet of "
    "all pages") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardBookletChoice);
    Press(page, control::Ok);
    Window summary = ChooseSource(page);
    REQUIRE(summary.FindControl(std::to_underlying(control::WizardBookletOptions)).has_value());

    Window options = Press(page, control::WizardBookletOptions);
    REQUIRE(options.FindControl(std::to_underlying(control::UseBookletGutter)).has_value());
    CHECK(options.control(control::HandoutOnePage).checked());
    // With one page to a side there is no order of pages to choose, so the list is greyed.
    CHECK_FALSE(options.control(control::PageOrder).enabled());
    // Clicked only when it is off, as a click on a checked box would clear it and grey the width
    // that is typed next.
    if (!options.control(control::UseBookletGutter).checked()) options.control(control::UseBookletGutter).Click();
    REQUIRE(options.control(control::BookletGutter).enabled());
    // Out of range in either unit: in millimetres the field keeps two characters, which leaves 99
    // against a limit of 50, and in inches the limit is near 2. The "1" typed afterwards is
    // accepted in both.
    options.control(control::BookletGutter).Type(L"9999");
    options.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::ValueOutOfRange);
    options.control(control::BookletGutter).Type(L"1");
    options.control(control::Ok).Click();
    // Closing the options uncovers the same summary window; the wizard has neither moved on nor
    // opened the summary again.
    CHECK(page.driver().top().handle() == summary.handle());
    // The choice is in the working settings as soon as the options are closed, before the wizard
    // itself is finished.
    CHECK(test.settings().layout.booklet.flags.has(BookletFlag::UseGutter));

    // In sets, a side holds one page.
    Press(page, control::WizardBack);
    // The first Back leads from the summary to the paper step, the second from there to the first
    // step.
    Window layout = Press(page, control::WizardBack);
    layout.control(control::BookletInSets).Click();
    Press(page, control::Ok);
    summary = ChooseSource(page);
    options = Press(page, control::WizardBookletOptions);
    CHECK_FALSE(options.control(control::HandoutTwoPages).enabled());
    CHECK_FALSE(options.control(control::HandoutFourPages).enabled());
    options.control(control::Cancel).Click();
    // The options had opened above the summary, so once they are cancelled `summary` is again the
    // window that takes the click.
    summary.control(control::Cancel).Click();
    CHECK(page.Dismiss() == MessageId::None);
}

TEST_CASE("the booklet options take a gutter of whole millimetres or of inches cut to tenths, and a creep width") {
    enum class Field { Gutter, CreepWidth };
    struct Entry {
        Field field;
        bool inches;
        std::wstring_view text;
        // Whether Confirm closes the dialog. In inches the limit works out as 2.0 after cutting:
        // "2.09" is cut to 2.0 and passes, while "2.1" does not. "-0" passes in inches but is
        // refused in millimetres.
        bool accepted;
    };
    // The data file allows a gutter of 50 mm; the field takes two characters in millimetres, so "2.5" is typed as
    // "2.". The creep width, checked where the whole copy is shifted by it, goes up to 10 mm or 0.4 inch.
    constexpr Entry kEntries[] = {
        {Field::Gutter, false, L"50", true},        {Field::Gutter, false, L"51", false},
        {Field::Gutter, false, L"2.5", false},      {Field::Gutter, false, L"-0", false},
        {Field::Gutter, false, L"", false},         {Field::Gutter, true, L"1.19", true},
        {Field::Gutter, true, L"2.0", true},        {Field::Gutter, true, L"2.09", true},
        {Field::Gutter, true, L"2.1", false},       {Field::Gutter, true, L"-0", true},
        {Field::CreepWidth, false, L"10.00", true}, {Field::CreepWidth, false, L"10.01", false},
        {Field::CreepWidth, true, L"0.400", true},  {Field::CreepWidth, true, L"0.401", false},
    };
    for (const auto& [field, inches, text, accepted] : kEntries) {
        CAPTURE(std::to_underlying(field));
        CAPTURE(inches);
        CAPTURE(WideToAnsi(text));
        // Has to come before the printer is built, so that the driver's context is made with the
        // right unit; the first REQUIRE below confirms that it was. Each entry gets a printer of
        // its own, so no value is carried over from the entry before.
        const ScopedMeasurement measurement(inches ? L"1" : L"0");
        WizardPrinter printer;
        TestSettings& test = printer.test;
        REQUIRE(test.context().userData().usesInches() == inches);
        // The limits in the table hold for this maximum only. With other device data the entries
        // "50" and "51" would no longer lie on either side of the edge.
        REQUIRE(test.context().driverData().maxBindingMargin == 50);
        TestDialog dialog(test.context(), DialogId::WizardBookletOthers);
        const Window gutter = dialog.control(control::UseBookletGutter);
        REQUIRE(gutter.enabled());
        // One comparison covers both directions: the box is clicked on for a gutter entry when it
        // is off, and clicked off for a creep entry when it is on. With the gutter off, a refusal
        // has to come from the creep width.
        if (gutter.checked() != (field == Field::Gutter)) gutter.Click();
        if (field == Field::CreepWidth) {
            const Window creep = dialog.control(control::CreepCorrection);
            REQUIRE(creep.enabled());
            if (!creep.checked()) creep.Click();
            dialog.control(control::CreepEntireCopy).Click();
        }
        const ControlId typed = field == Field::Gutter ? control::BookletGutter : control::CreepWidth;
        // A greyed field would not stand for what a user can type, so the choices made above must
        // have enabled it first.
        REQUIRE(dialog.control(typed).enabled());
        dialog.control(typed).Type(text);
        if (accepted) {
            CHECK(dialog.Confirm());
            continue;
        }
        // A refused value keeps the dialog open, shows the message and puts the focus back on the
        // field at fault. The dialog is therefore still there and has to be cancelled before the
        // next entry.
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::ValueOutOfRange);
        CHECK(dialog.focused() == typed);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("printing on the cover gives the booklet back to the driver, with one page to a side only where it must") {
    struct Case {
        const char* rules;
        // The value expected in PageLayout once printing on the cover is on: 1 keeps the two pages
        // to a side, 0 goes back to one.
        RecordValue layout;
    };
    const Case cases[] = {
        {"", 1},
        {"Booklet$PrintingProcess(_) :- Layout$PageLayout(NUP_2PAGES), "
         "disable_element(Booklet$PrintingProcess, [INHOST]).",
         0},
    };
    // The second entry's rule forbids INHOST while two pages share a side. Turning printing on
    // takes the printing process from 1 back to 0, and under that rule this works only if
    // PageLayout goes from 1 to 0 as well; without the rule it stays 1.
    for (const Case& c : cases) {
        CAPTURE(c.rules);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        test.Rebuild(c.rules);
        // Fetched after Rebuild, so that it is the manager that works with the rules of this case.
        const CmSvConflict* manager = test.context().userData().conflict();
        TestDialog page(test.context(), DialogId::SimpleWizard);
        Window paper = OpenPaperStep(page);
        // A blank cover of its own, and two pages to a side laid out by the device.
        paper.control(control::BookletWithCover).Click();
        if (paper.control(control::PrintOnCover).checked()) paper.control(control::PrintOnCover).Click();
        paper.control(control::HandoutSources).Select(1);
        // The sheets and the cover are both given item 1, the same source, so their sizes cannot
        // differ and the sheets' choice stays.
        paper.control(control::CoverSources).Select(1);
        Window summary = Press(page, control::Ok);
        if (summary.FindControl(std::to_underlying(control::OutputSize))) summary = Press(page, control::Ok);
        Window options = Press(page, control::WizardBookletOptions);
        REQUIRE(options.FindControl(std::to_underlying(control::HandoutTwoPages)).has_value());
        options.control(control::HandoutTwoPages).Click();
        options.control(control::CreepCorrection).Click();
        // Both items already hold their new values while the options are still open. They are the
        // starting point of the test: without 1 in each, the zeros expected later would show no
        // change.
        REQUIRE(IsItemValue(manager, SettingId::PageLayout, 1));
        REQUIRE(IsItemValue(manager, SettingId::BookletPrintingProcess, 1));
        options.control(control::Ok).Click();

        paper = Press(page, control::WizardBack);
        REQUIRE_FALSE(paper.control(control::PrintOnCover).checked());
        paper.control(control::PrintOnCover).Click();
        // Checked straight after the click, before Next: the step settles the printing process and
        // the page layout as the choice is made.
        CHECK(IsItemValue(manager, SettingId::BookletPrintingProcess, 0));
        CHECK(IsItemValue(manager, SettingId::PageLayout, c.layout));
        CHECK(IsItemValue(manager, SettingId::PaperSelection, 4));
        paper.control(control::Cancel).Click();
        CHECK(page.Dismiss() == MessageId::None);
    }
}

TEST_CASE("a booklet in sets where an added cover rules sets out takes its cover from its own source") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    test.Rebuild(
        "Booklet$PrintingMethod(_) :- PaperSource$Selection(ADDCOVER), "
        "disable_element(Booklet$PrintingMethod, [DEVIDEINTOSETS]).");
    TestDialog page(test.context(), DialogId::SimpleWizard);
    Window paper = OpenPaperStep(page);
    paper.control(control::BookletWithCover).Click();
    // The rule speaks of ADDCOVER alone, so the conflict exists only if the cover choice has
    // really led to that selection.
    REQUIRE(test.settings().source.selection == PaperSelection::AddCover);

    Window layout = Press(page, control::WizardBack);
    // Under the rule, sets and an added cover exclude each other. The user's latest choice wins:
    // sets are turned on and the selection gives way, going from AddCover to AllPages.
    layout.control(control::BookletInSets).Click();
    CHECK(test.settings().layout.booklet.flags.has(BookletFlag::DivideIntoSets));
    CHECK(test.settings().source.selection == PaperSelection::AllPages);
    // The cover itself is not lost when the selection changes: CoverSettings 1 now carries it,
    // from its own source.
    CHECK(IsItemValue(test.context().userData().conflict(), SettingId::CoverSettings, 1));
    layout.control(control::Cancel).Click();
    CHECK(page.Dismiss() == MessageId::None);
}

TEST_CASE("where the device lays out every booklet, the wizard prints it on the first size that the device can") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // With spooling disabled the driver cannot arrange the pages itself, which leaves the booklet
    // to the device. Like the paper flag below, it is set before Rebuild.
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    // The device's own paper is not one that it makes booklets of.
    ClearPaperSizeFlag(test.device(), test.context().driverData().defaultPaper, PaperSizeFlag::On);
    test.Rebuild();
    // Drops the list made from the earlier flags, so that the one built next leaves out the paper
    // whose flag has just been cleared.
    test.context().userData().ForgetBookletPaperList();
    const auto booklets = test.context().userData().BuildBookletPaperList();
    REQUIRE_FALSE(booklets.empty());
    const PaperCode first = booklets.front();
    // If the device's own paper were in the list, it could also be the first entry, and the wizard
    // would not have to change the size at all.
    REQUIRE(std::ranges::find(booklets, test.context().driverData().defaultPaper) == booklets.end());

    TestDialog page(test.context(), DialogId::SimpleWizard);
    Window layout = StartWizard(page, control::WizardBookletChoice);
    REQUIRE(layout.FindControl(std::to_underlying(control::BookletInSets)).has_value());
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    CHECK(WizardChosenOutputSize(test.context()) == first);
    // The two sizes are kept apart: the output size moves to the first booklet paper, while the
    // block goes on holding the size of the device's own paper.
    CHECK(block.devicePaperSize == test.context().driverData().defaultPaper);
    CHECK(IsItemValue(test.context().userData().conflict(), SettingId::OutputSize, std::to_underlying(first)));
    // The device lays the booklet out, so the driver does not divide it into sets.
    CHECK_FALSE(layout.control(control::BookletInSets).enabled());
    layout.control(control::Cancel).Click();
    CHECK(page.Dismiss() == MessageId::None);
}

TEST_CASE("after the booklet wizard a set may be a single sheet again, however its steps ended") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // Belongs to the settings manager and not to the wizard's dialogs, so a range that a step sets
    // here stays in force until something puts it back.
    auto& sheets = *test.manager().Find<CmSvNumeric>(SettingId::BookletSheetsPerSet);
    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardBookletChoice);
    // The first step has set up the range; a later one narrows it.
    Window paper = Press(page, control::Ok);
    // Plays the part of a step that raises the minimum to 4. If Cancel left it there, a set of a
    // single sheet would be refused after the wizard has closed.
    page.driver().Perform([&] { sheets.SetRange(4, 20); });
    paper.control(control::Cancel).Click();
    CHECK(page.Dismiss() == MessageId::None);
    CHECK(sheets.minimum() == 1);
    CHECK(sheets.maximum() == 20);
}

TEST_CASE("the booklet's paper step names the paper of the chosen source and the size that it folds into") {
    struct Case {
        PaperCode code;
        // The name that the source reports. It is not what the step shows in every case: for a
        // custom paper "User size" gives way to "Custom size". A size without a named half, such
        // as B5 (JIS), reads "Half of" and its name.
        const wchar_t* name;
        const wchar_t* text;
    };
    const Case cases[] = {
        {PaperCode::A4, L"A4", L"Paper size:\r\nA4\r\n\r\nFinished size:\r\nA5"},
        {PaperCode::Letter, L"Letter", L"Paper size:\r\nLetter\r\n\r\nFinished size:\r\nStatement"},
        {PaperCode::B5, L"B5 (JIS)", L"Paper size:\r\nB5 (JIS)\r\n\r\nFinished size:\r\nHalf of B5 (JIS)"},
        {PaperCode::Custom, L"User size", L"Paper size:\r\nCustom size\r\n\r\nFinished size:\r\nHalf of Custom size"},
        {PaperCode::None, L"Unknown", L"Paper size:\r\nUnknown\r\n\r\nFinished size:\r\nUnknown"},
    };
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    Window paper = OpenPaperStep(page);
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    REQUIRE(block.rows.size() >= 2);
    // Nothing has been chosen yet, and the step shows the same text as for a source of unknown
    // size.
    CHECK(paper.control(control::HandoutPaperSize).text() ==
          L"Paper size:\r\nUnknown\r\n\r\nFinished size:\r\nUnknown");
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.code));
        page.driver().Perform([&] {
            block.rows[1].sizeCode = c.code;
            block.rows[1].sizeName = c.name;
        });
        // Item 2 stands for rows[1], the row just written. It is still selected from the round
        // before, and selecting it again would be no change, so item 1 is chosen in between to
        // make the step build its text anew.
        paper.control(control::HandoutSources).Select(1);
        paper.control(control::HandoutSources).Select(2);
        CHECK(paper.control(control::HandoutPaperSize).text() == c.text);
    }
    paper.control(control::Cancel).Click();
}

TEST_CASE("where the device takes covers, the inserter's trays follow the printer's sources as library entries") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // Counted before the inserter is fitted. The printer's own sources come first, so this number
    // is also the index of the first library entry.
    const size_t own = BuildWizardPaperSourceRows(test.context()).size();
    REQUIRE(own > 0);
    FitCoverInserter(test);
    REQUIRE(test.context().has(FeatureId::Covers));
    const std::vector<WizardSourceRow> rows = BuildWizardPaperSourceRows(test.context());
    REQUIRE(rows.size() == own + 2);
    CHECK(std::ranges::none_of(std::span(rows).first(own), &WizardSourceRow::isLibraryEntry));
    struct Case {
        size_t at;
        uint16_t source;
        const wchar_t* name;
    };
    for (const Case& c : {Case{own, 292, L"Inserter tray 2"}, Case{own + 1, 293, L"Inserter tray 3"}}) {
        CAPTURE(c.source);
        // The rows at `own` and `own + 1` are the two trays. Apart from their source, name and
        // feed they report nothing: the texts read "Unknown" and the codes are 0xFFFF.
        const WizardSourceRow& row = rows[c.at];
        CHECK(row.isLibraryEntry);
        CHECK(std::to_underlying(row.sourceId) == c.source);
        CHECK(row.sourceName == c.name);
        CHECK(row.sizeName == L"Unknown");
        CHECK(std::to_underlying(row.sizeCode) == 0xFFFF);
        CHECK(row.feed == 1);
        CHECK(row.mediaName == L"Unknown");
        CHECK(std::to_underlying(row.media.media) == 0xFFFF);
        CHECK(std::to_underlying(row.media.brand) == 0xFFFF);
        CHECK(row.levelText == L"Unknown");
        CHECK(row.stateText == L"Unknown");
    }

    // A library entry carries no job: where every source of the printer's own is ruled out, no wizard starts.
    WizardWorkBlock block;
    // The callback returns true for a row that is to be ruled out. Here it rules out the printer's
    // own rows, and the library entries that are left are not enough to start a wizard. The second
    // call rules out the library entries instead and succeeds.
    CHECK_FALSE(ListWizardSources(
        test.context(), block, [](DriverContext&, const WizardSourceRow& row, bool) { return !row.isLibraryEntry; }));
    CHECK(ListWizardSources(test.context(), block,
                            [](DriverContext&, const WizardSourceRow& row, bool) { return row.isLibraryEntry; }));

    // Without covers the inserter's trays are no library entries.
    test.device().enabled.Clear(FlagId::FrontBackCover);
    test.Rebuild();
    CHECK(BuildWizardPaperSourceRows(test.context()).size() == own);
}

TEST_CASE("Refresh on the booklet's paper step keeps the sources chosen for the sheets and for the cover") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    AskDeviceForTrays(test);
    TestDialog page(test.context(), DialogId::SimpleWizard);
    const Window paper = OpenPaperStep(page);
    paper.control(control::BookletWithCover).Click();
    paper.control(control::HandoutSources).Select(1);
    paper.control(control::CoverSources).Select(2);
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    // Row indices count from 0 and list items from 1, because item 0 is no source: items 1 and 2
    // are rows 0 and 1. Both members are optional, so the comparison also fails when nothing is
    // chosen.
    REQUIRE(block.body == 0);
    REQUIRE(block.cover == 1);

    RefreshSources(page, paper);
    CHECK(block.body == 0);
    CHECK(block.cover == 1);
    // The lists are checked as well as the block: the block could keep its indices while a list
    // that was filled again showed no selection.
    CHECK(paper.control(control::HandoutSources).selection() == 1);
    CHECK(paper.control(control::CoverSources).selection() == 2);
    paper.control(control::Cancel).Click();
}

TEST_CASE("a source whose sheets run long edge first carries no booklet, unless it has reported no size") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // Gives A4 both flags first, so that the row passes as a source for the sheets. The feed is
    // then the only thing that changes between the first two calls.
    for (const PaperSizeFlag flag : {PaperSizeFlag::On, PaperSizeFlag::SaddleStitch}) {
        SetPaperSizeFlag(test.device(), PaperCode::A4, flag);
    }
    WizardSourceRow row{.sourceId = PaperSource::Drawer1, .sizeCode = PaperCode::A4};
    REQUIRE_FALSE(IsBookletBodyUnusable(test.context(), row, false));
    row.feed = 2;
    CHECK(IsBookletBodyUnusable(test.context(), row, false));
    // The feed is still 2, but a row without a size is let through: there is nothing yet by which
    // to judge how its sheets run.
    row.sizeCode = PaperCode::None;
    CHECK_FALSE(IsBookletBodyUnusable(test.context(), row, false));
}

TEST_CASE("a source that holds a form of the user's has the form's own code, and so another size than other forms") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    CmCustomPaper editor(test.context().core());
    REQUIRE(editor.AddForm(L"Wallet", {1100, 2200}) == FormStatus::Done);
    REQUIRE(editor.AddForm(L"Folder", {2200, 3100}) == FormStatus::Done);
    // The forms were added through an editor of their own; the driver context has to read the
    // paper sizes again before it can name them.
    test.context().core().ReloadPaperSizes();
    // Built before any source has reported its paper. The rows supply the ids and names for the
    // device record below, so the rows built from that record describe the same sources.
    const std::vector<WizardSourceRow> unreported = BuildWizardPaperSourceRows(test.context());
    REQUIRE(unreported.size() >= 2);

    DeviceRecord& device = test.device();
    for (size_t i = 0; i < 2; ++i) {
        // The two sources get the paper codes 300 and 301, one for each form.
        device.sourceInfo[i] = {.source = unreported[i].sourceId,
                                .paper = PaperCode{static_cast<uint16_t>(300 + i)},
                                .level = 50,
                                .media = MediaId::Plain};
        SetFieldText(device.sourceInfo[i].sourceName, unreported[i].sourceName);
    }
    device.sourceInfo[2].media = MediaId::NotLoaded;
    // Marks the record as fetched and not edited, so that its contents are taken as the device's
    // own report when the rows are built next.
    device.sourceInfoFetched = 1;
    device.sourceInfoEdited = 0;

    // Row 0 is made the cover's source, and the sheets have to match it, so differsFromCover has
    // something to compare with.
    WizardWorkBlock block{.rows = BuildWizardPaperSourceRows(test.context()), .cover = 0, .sheetsMatchCover = true};
    for (size_t i = 0; i < 2; ++i) {
        CAPTURE(i);
        CHECK(std::to_underlying(block.rows[i].sizeCode) == 300 + i);
        CHECK(block.rows[i].sizeName == L"Custom size");
        CHECK(block.rows[i].feed == 1);
    }
    // Both rows show the name "Custom size", yet 301 is not 300. The sizes have to be told apart
    // by code; a comparison of names would call them equal.
    CHECK(block.differsFromCover(block.rows[1]));
    CHECK_FALSE(block.differsFromCover(block.rows[0]));
}

TEST_CASE("a booklet's cover may come from a library entry, which takes the size of the sheets or has it asked for") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    FitCoverInserter(test);
    TestDialog page(test.context(), DialogId::SimpleWizard);
    Window paper = OpenPaperStep(page);
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    const auto library = std::ranges::find_if(block.rows, &WizardSourceRow::isLibraryEntry);
    REQUIRE(library != block.rows.end());
    // Also the number of the printer's own sources, since these come before the entries.
    const auto entry = static_cast<size_t>(library - block.rows.begin());
    REQUIRE(entry > 0);

    // Only the cover's list offers the entries, and never greys them.
    paper.control(control::BookletWithCover).Click();
    if (paper.control(control::PrintOnCover).checked()) paper.control(control::PrintOnCover).Click();
    // The sheets' list holds the printer's own sources and the item for no source. The cover's
    // list holds every row and that item, so row `entry` is its item `entry + 1`, while
    // coverBlocked is indexed by row without the shift.
    CHECK(paper.control(control::HandoutSources).items().size() == entry + 1);
    const std::vector<std::wstring> covers = paper.control(control::CoverSources).items();
    REQUIRE(covers.size() == block.rows.size() + 1);
    CHECK(covers[entry + 1] == L"Inserter tray 2");
    CHECK_FALSE(block.coverBlocked[entry]);
    CHECK_FALSE(block.coverBlocked[entry + 1]);

    // The sheets' size is unknown and the entry reports none: the output size dialog decides.
    paper.control(control::HandoutSources).Select(1);
    paper.control(control::CoverSources).Select(static_cast<int>(entry) + 1);
    CHECK(paper.control(control::HandoutPaperSize).text() ==
          L"Paper size:\r\nUnknown\r\n\r\nFinished size:\r\nUnknown");
    Window size = Press(page, control::Ok);
    REQUIRE(size.FindControl(std::to_underlying(control::OutputSize)).has_value());
    // Cancel in the size dialog goes back to the same step, so the choices made there are still in
    // place for the second half of the test.
    size.control(control::Cancel).Click();
    REQUIRE(page.driver().top().handle() == paper.handle());

    // With A4 sheets the step, the summary and the job take the sheets' size; the entry keeps none of its own.
    page.driver().Perform([&] {
        block.rows[0].sizeCode = PaperCode::A4;
        block.rows[0].sizeName = L"A4";
    });
    // Leaving item 1 and coming back to it makes the step read the row that was just changed.
    paper.control(control::HandoutSources).Select(2);
    paper.control(control::HandoutSources).Select(1);
    CHECK(paper.control(control::HandoutPaperSize).text() == L"Paper size:\r\nA4\r\n\r\nFinished size:\r\nA5");
    Window summary = Press(page, control::Ok);
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    REQUIRE(block.coverRow());
    // The entry's row keeps its unknown size even though the summary prints A4 for the cover: the
    // sheets' size is looked up, not stored in the entry. A source of the printer's own, by
    // contrast, has the size written into its row.
    CHECK(std::to_underlying(block.coverRow()->sizeCode) == 0xFFFF);
    CHECK(block.bodyRow()->sizeCode == PaperCode::A4);
    const std::wstring text = summary.control(control::HandoutSummary).text();
    CHECK(text.find(L"     Cover\r\n          Paper size: A4\r\n          Paper type: Unknown\r\n"
                    L"          Paper source: Inserter tray 2\r\n          Paper left: Unknown\r\n") !=
          std::wstring::npos);
    // The job is given the tray by its source number, 292, the same one that the row for "Inserter
    // tray 2" carries.
    CHECK(IsItemValue(test.context().userData().conflict(), SettingId::FrontCoverSource, 292));
    summary.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(BookletPaperStep,
                  "Next on the booklet's paper step asks for what is missing, and for a size that no source has") {
    // Holds the wizard's state across its steps, so the test can go on reading the same block
    // after the step has given way to the summary.
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());

    // With a cover, its source is asked for first, even while the sheets have none either.
    paper.control(control::BookletWithCover).Click();
    paper.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseCoverSource);
    paper.control(control::CoverSources).Select(2);
    // The cover now has its source, so the next gap is reported. Next checks in a fixed order: the
    // cover's source, the sheets' source, then the size.
    paper.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseSource);

    // Neither source has reported its paper: the output size dialog decides, and Cancel there stays on the step.
    paper.control(control::HandoutSources).Select(1);
    Window size = Press(page, control::Ok);
    REQUIRE(size.FindControl(std::to_underlying(control::OutputSize)).has_value());
    size.control(control::Cancel).Click();
    CHECK_FALSE(block.sizeDialogAccepted);
    CHECK(page.driver().top().handle() == paper.handle());
    // Cancel has settled nothing, so Next asks the same question again.
    size = Press(page, control::Ok);
    REQUIRE(size.FindControl(std::to_underlying(control::OutputSize)).has_value());
    size.control(control::Ok).Click();
    CHECK(block.sizeDialogAccepted);
    Window summary = page.driver().top();
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    REQUIRE(block.bodyRow());
    REQUIRE(block.coverRow());
    CHECK(block.bodyRow()->sizeCode != PaperCode::None);
    // The accepted size is written to both rows, so neither the sheets nor the cover is left
    // without one.
    CHECK(block.coverRow()->sizeCode == block.bodyRow()->sizeCode);
    summary.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(BookletPaperStep,
                  "Next settles the booklet's sizes before it refuses a source that cannot carry its part") {
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    paper.control(control::HandoutSources).Select(1);
    REQUIRE(block.bodyRow() == &block.rows[0]);
    REQUIRE(block.rows[0].sizeCode == PaperCode::None);
    // Next is greyed for such a source; the command can still come, as from a program.
    page.driver().Perform([&] { block.bodyBlocked[0] = true; });
    // Sends the command straight to the step, because a greyed button takes no click. It returns
    // whichever window is on top afterwards, which is the step itself when Next was refused.
    const auto next = [&] {
        page.driver().Perform([&] {
            SendMessageW(paper.handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(paper.control(control::Ok).handle()));
        });
        return page.driver().top();
    };
    Window size = next();
    REQUIRE(size.FindControl(std::to_underlying(control::OutputSize)).has_value());
    size.control(control::Ok).Click();
    // The size was asked for and taken, yet the step is still on top. This shows the order: sizes
    // are settled first, and the blocked source is refused after that.
    CHECK(block.sizeDialogAccepted);
    CHECK(page.driver().top().handle() == paper.handle());

    // With a cover, the sheets' size goes to a cover without one, and the sheets are refused all the same.
    paper.control(control::BookletWithCover).Click();
    page.driver().Perform([&] {
        block.rows[0].sizeCode = PaperCode::A4;
        block.rows[0].sizeName = L"A4";
        block.rows[1].sizeCode = PaperCode::None;
    });
    paper.control(control::CoverSources).Select(2);
    REQUIRE(block.coverRow() == &block.rows[1]);
    // Set a second time, because selecting a cover works out anew which sources of the sheets are
    // greyed and would overwrite the value written before.
    page.driver().Perform([&] { block.bodyBlocked[0] = true; });
    CHECK(next().handle() == paper.handle());
    // The cover's row has taken A4 from the sheets although Next was refused, so a refusal does
    // not undo the sizes.
    CHECK(block.rows[1].sizeCode == PaperCode::A4);

    // Sheets that have reported no size take the cover's, and go on without a question.
    page.driver().Perform([&] {
        // The case is now reversed: the sheets have no size and the cover holds the A4 it was
        // given above. The size flows the other way, and no dialog comes up.
        block.bodyBlocked[0] = false;
        block.rows[0].sizeCode = PaperCode::None;
    });
    Window summary = next();
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    CHECK(block.rows[0].sizeCode == PaperCode::A4);
    summary.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(BookletPaperStep,
                  "the booklet's summary lists the sheets' source one level below the paper, with or without a cover") {
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    // Gives the source a size, so that Next goes to the summary without the size dialog in
    // between.
    page.driver().Perform([&] {
        block.rows[0].sizeCode = PaperCode::A4;
        block.rows[0].sizeName = L"A4";
    });
    paper.control(control::HandoutSources).Select(1);
    Window summary = Press(page, control::Ok);
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    const std::wstring text = summary.control(control::HandoutSummary).text();
    // Compared from the very first character, so that the indentation counts too: "Paper size" has
    // ten spaces, one level more than "Cover: None", even though there is no cover for it to
    // belong to.
    CHECK(
        text.starts_with(L"Booklet\r\n     Orientation: Portrait\r\n     Opens: Left to right\r\n"
                         L"     Printing method: All pages at once\r\n\r\nPaper\r\n     Cover: None\r\n"
                         L"          Paper size: A4\r\n"));
    CHECK(text.ends_with(L"\r\n\r\nFinished size: A5\r\n"));
    // Whether the cover is printed on is a line that belongs to a cover of its own.
    CHECK(text.find(L"Printed on:") == std::wstring::npos);
    summary.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(BookletPaperStep,
                  "a cover of another size than the sheets' takes the sheets' list back to its first item, no source") {
    WizardWorkBlock& block = OfferCover(PaperCode::A3, L"A3");
    const Window sheets = paper.control(control::HandoutSources);
    const Window covers = paper.control(control::CoverSources);
    CHECK(covers.items().front() == L"No source chosen");
    CHECK(sheets.selection() == 0);
    CHECK(covers.selection() == 0);

    sheets.Select(1);
    // The cover comes from the same A4 source as the sheets, so the sizes agree and the sheets'
    // choice stays.
    covers.Select(1);
    CHECK(block.bodyRow() == &block.rows[0]);
    CHECK(sheets.selection() == 1);
    // The second source holds A3. The sheets are on A4, so their choice is dropped, both in the
    // block and in the list, and Next has to ask for it again.
    covers.Select(2);
    CHECK(block.coverRow() == &block.rows[1]);
    CHECK_FALSE(block.body.has_value());
    CHECK(sheets.selection() == 0);
    paper.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseSource);
    // The cover's first item is no source either.
    sheets.Select(1);
    covers.Select(0);
    CHECK_FALSE(block.cover.has_value());
    paper.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseCoverSource);
    paper.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(BookletPaperStep,
                  "where the sheets must have the cover's size, each cover greys the sheets of others") {
    WizardWorkBlock& block = OfferCover(PaperCode::Letter, L"Letter");
    const Window covers = paper.control(control::CoverSources);
    // While sheetsMatchCover is off, no row is greyed, although the two sources differ in size.
    covers.Select(1);
    REQUIRE_FALSE(block.coverBlocked[0]);
    REQUIRE_FALSE(block.coverBlocked[1]);
    REQUIRE_FALSE(block.bodyBlocked[0]);
    REQUIRE_FALSE(block.bodyBlocked[1]);

    // Takes effect at the next choice of a cover, which is when the step works out the greyed
    // rows; the loop below makes that choice.
    page.driver().Perform([&] { block.sheetsMatchCover = true; });
    const struct {
        int cover;  // the item of the cover's list
        bool a4Blocked;
        bool letterBlocked;
    } cases[] = {{2, true, false}, {1, false, true}, {0, false, false}};
    // With the Letter cover, item 2, the A4 row is greyed; with the A4 cover, item 1, the Letter
    // row is. Item 0 is no cover source, so there is no size to match and both rows are free.
    for (const auto& row : cases) {
        CAPTURE(row.cover);
        covers.Select(row.cover);
        CHECK(block.bodyBlocked[0] == row.a4Blocked);
        CHECK(block.bodyBlocked[1] == row.letterBlocked);
    }
    paper.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(
    BookletPaperStep,
    "the sheets' and the cover's source change places as the cover comes and goes, each keeping its size") {
    // Asks for the rectangle at the moment of the call, in screen coordinates, so the same control
    // can be measured before and after it moves.
    const auto place = [&](ControlId id) {
        RECT area{};
        GetWindowRect(paper.control(id).handle(), &area);
        return area;
    };
    // Made into a pair because RECT has no comparison of its own.
    const auto size = [](const RECT& area) { return std::pair(area.right - area.left, area.bottom - area.top); };
    const RECT upperLabel = place(control::HandoutSourcesLabel);
    const RECT lowerLabel = place(control::CoverSourcesLabel);
    const RECT alone = place(control::HandoutSources);
    // The cover's list is still hidden at this point, but a hidden window has a position too, and
    // it is the one that the sheets' list takes over.
    const RECT lower = place(control::CoverSources);
    REQUIRE(upperLabel.top < lowerLabel.top);
    CHECK(alone.bottom < lowerLabel.top);
    // The label names the sheets apart once there is a cover; its access key may move to stay unique.
    const auto withoutKey = [](std::wstring text) {
        std::erase(text, L'&');
        return text;
    };
    const auto sheetsLabel = [&] { return withoutKey(paper.control(control::HandoutSourcesLabel).text()); };
    CHECK(sheetsLabel() == withoutKey(test.context().text(text::BookletSourceLabel)));

    // With a cover, the cover's label and list stand in the upper place, and the sheets' in the lower.
    paper.control(control::BookletWithCover).Click();
    const RECT cover = place(control::CoverSources);
    const RECT sheets = place(control::HandoutSources);
    CHECK(place(control::CoverSourcesLabel).top == upperLabel.top);
    CHECK(place(control::HandoutSourcesLabel).top == lowerLabel.top);
    // Only the upper edges are compared. The two lists may differ in size, and each keeps its own
    // when they change places, as the next checks show.
    CHECK(cover.top == alone.top);
    CHECK(sheets.top == lower.top);
    CHECK(size(sheets) == size(alone));
    CHECK(size(cover) == size(lower));
    CHECK(sheetsLabel() == withoutKey(test.context().text(text::BookletSheetsSourceLabel)));

    paper.control(control::BookletNoCover).Click();
    CHECK(sheetsLabel() == withoutKey(test.context().text(text::BookletSourceLabel)));
    const RECT again = place(control::HandoutSources);
    CHECK(again.top == alone.top);
    CHECK(size(again) == size(alone));
    CHECK(place(control::HandoutSourcesLabel).top == upperLabel.top);
    paper.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(BookletPaperStep, "the first item of a source list has no columns, and its text runs across them") {
    const Window list = paper.control(control::HandoutSources);
    // Item 0 must not be the selected one: selected text is drawn in the highlight's colours, and
    // the search below is for the ordinary colour of window text.
    list.Select(1);
    // The first column is as wide as the names of the sources; narrower than its text, the text runs on past it.
    ListView_SetColumnWidth(list.handle(), 0, 40);
    RECT next{};
    // The area of the second column in the row of item 0. That item has no text of its own there,
    // so text colour found in it has to come from the first column running on.
    REQUIRE(ListView_GetSubItemRect(list.handle(), 0, 1, LVIR_BOUNDS, &next));
    CHECK(PaintsColourIn(list.handle(), next, GetSysColor(COLOR_WINDOWTEXT)));
    paper.control(control::Cancel).Click();
}

TEST_CASE_FIXTURE(BookletPaperStep, "the booklet's narrow source list shows every name and heading whole") {
    const HWND list = paper.control(control::HandoutSources).handle();
    const int columns = Header_GetItemCount(ListView_GetHeader(list));
    REQUIRE(columns == 4);
    std::vector<int> shown;
    // Noted before anything is measured, because fitting a column below changes its width.
    for (int column = 0; column < columns; ++column) shown.push_back(ListView_GetColumnWidth(list, column));
    // What the list itself makes of each column to fit it: the names for the first, the headings for the others but
    // the last, which would stretch to the list's edge.
    for (int column = 0; column < columns; ++column) {
        CAPTURE(column);
        // With four columns this is true for columns 1 and 2. Column 0 is fitted to its names, and
        // column 3 to its items as well.
        const bool heading = column > 0 && column + 1 < columns;
        ListView_SetColumnWidth(list, column, heading ? LVSCW_AUTOSIZE_USEHEADER : LVSCW_AUTOSIZE);
        // The width that the content needs may not be more than the width the step had given;
        // otherwise a name or a heading would have been cut off.
        CHECK(ListView_GetColumnWidth(list, column) <= shown[column]);
    }
    paper.control(control::Cancel).Click();
}

TEST_CASE("the booklet's picture is chosen by its colours, sheets, opening edge, method and cover") {
    struct Case {
        // A case names what matters to it; members that are left out keep the defaults of
        // BookletLook.
        BookletLook look;
        // The colour pictures count up by edge and orientation: 21080 for portrait, 21081 with the
        // right edge, 21082 for landscape. Those in black and white do not run in that order:
        // portrait is 21127 and landscape with the right edge 21124, so one set cannot be had from
        // the other by adding a fixed number.
        uint16_t picture;
    };
    constexpr short kPortrait = DMORIENT_PORTRAIT;
    constexpr short kLandscape = DMORIENT_LANDSCAPE;
    const Case cases[] = {
        {{.colour = true, .sheetOrientation = kPortrait}, 21080},
        {{.colour = true, .sheetOrientation = kPortrait, .rightEdge = true}, 21081},
        {{.colour = true, .sheetOrientation = kLandscape}, 21082},
        {{.colour = true, .sheetOrientation = kLandscape, .rightEdge = true, .allAtOnce = false}, 21087},
        {{.colour = false, .sheetOrientation = kPortrait}, 21127},
        {{.colour = false, .sheetOrientation = kLandscape, .rightEdge = true}, 21124},
        {{.colour = false, .sheetOrientation = kPortrait, .rightEdge = true, .allAtOnce = false}, 21128},
        {{.colour = false, .sheetOrientation = kLandscape, .allAtOnce = false}, 21130},
        // Without a cover, printing on it means nothing.
        {{.colour = false, .sheetOrientation = kPortrait, .printOnCover = true}, 21127},
        // A cover of its own looks alike in colour and in black and white.
        {{.colour = false, .sheetOrientation = kPortrait, .useCover = true, .printOnCover = true}, 21092},
        {{.colour = true, .sheetOrientation = kLandscape, .rightEdge = true, .useCover = true, .printOnCover = true},
         21095},
        {{.colour = true, .sheetOrientation = kPortrait, .rightEdge = true, .useCover = true}, 21097},
        {{.colour = false, .sheetOrientation = kLandscape, .allAtOnce = false, .useCover = true}, 21102},
        // A booklet in sets has no printed cover, and falls back to the first picture.
        {{.colour = false,
          .sheetOrientation = kLandscape,
          .rightEdge = true,
          .allAtOnce = false,
          .useCover = true,
          .printOnCover = true},
         21080},
    };
    for (const Case& c : cases) {
        CAPTURE(c.picture);
        CHECK(std::to_underlying(SelectBookletPicture(c.look)) == c.picture);
    }
}

TEST_CASE("the booklet's picture is in colour for a job in colour or in automatic colour, else in black and white") {
    struct Case {
        OutputColor mode;
        uint16_t picture;
    };
    WizardPrinter printer;
    TestSettings& test = printer.test;
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    for (const Case& c : {Case{OutputColor::Monochrome, 21127}, Case{OutputColor::Color, 21080},
                          Case{OutputColor::Auto, 21080}, Case{OutputColor::Gray, 21127}}) {
        CAPTURE(std::to_underlying(c.mode));
        test.settings().graphics.colorMode = c.mode;
        // Opened anew for each mode, after the mode has been written: opening the step chooses the
        // picture and leaves it in the shared block, where the next line reads it.
        const TestDialog layout(test.context(), DialogId::WizardBooklet);
        CHECK(std::to_underlying(block.bookletPicture) == c.picture);
    }
}

TEST_CASE("the booklet's first step draws its pictures of the method, the opening edge and the orientation") {
    WizardPrinter printer;
    TestDialog layout(printer.test.context(), DialogId::WizardBooklet);
    constexpr COLORREF kSpine = RGB(0x2B, 0x6C, 0xB0);
    for (const ControlId id :
         {control::BookletAllPagesPicture, control::BookletSetsPicture, control::BookletOpensLeftPicture,
          control::BookletOpensRightPicture, control::FirstOrientationPicture, control::SecondOrientationPicture}) {
        CAPTURE(std::to_underlying(id));
        const Window picture = layout.control(id);
        // The kinds of a static control are numbers within the masked bits and not single flags,
        // so the masked value is compared as a whole.
        CHECK((picture.style() & SS_TYPEMASK) == SS_OWNERDRAW);
        RECT area{};
        GetClientRect(picture.handle(), &area);
        CHECK(PaintsColourIn(picture.handle(), area, kSpine));
    }
}

TEST_CASE("the booklet's first step paints its booklet and its sets again as soon as a choice changes them") {
    WizardPrinter printer;
    TestDialog page(printer.test.context(), DialogId::SimpleWizard);
    const Window layout = StartWizard(page, control::WizardBookletChoice);
    const HWND booklet = layout.control(control::WizardBookletPicture).handle();
    const HWND sets = layout.control(control::BookletSetsPicture).handle();
    const HWND landscape = layout.control(control::Landscape).handle();
    const HWND sheets = layout.control(control::SheetsPerSet).handle();
    // Clicks through a message to the handle. The first click changes the orientation, so the
    // picture has to be painted again; the second finds landscape already chosen and must not
    // cause any painting.
    const auto click = [&] { SendMessageW(landscape, BM_CLICK, 0, 0); };
    CHECK(LeavesToRepaint(page.driver(), booklet, click));
    CHECK_FALSE(LeavesToRepaint(page.driver(), booklet, click));

    layout.control(control::BookletInSets).Click();
    // Starts the count at 4, so that the "1" set next is a real change. The same "1" set once more
    // changes nothing, and the picture of the sets is left alone.
    layout.control(control::SheetsPerSet).Type(L"4");
    const auto typeOne = [&] { SetWindowTextW(sheets, L"1"); };
    CHECK(LeavesToRepaint(page.driver(), sets, typeOne));
    CHECK_FALSE(LeavesToRepaint(page.driver(), sets, typeOne));
    layout.control(control::Cancel).Click();
    CHECK(page.Dismiss() == MessageId::None);
}

TEST_CASE("the booklet's opening edges read as the summary names them, by the way the sheet lies") {
    WizardPrinter printer;
    TestDialog layout(printer.test.context(), DialogId::WizardBooklet);
    CHECK(layout.control(control::BookletBindLeft).text() == L"Left to right");
    CHECK(layout.control(control::BookletBindRight).text() == L"Right to left");
    // The captions change in the open dialog, as soon as the orientation does: a landscape sheet
    // opens upwards or downwards.
    layout.control(control::Landscape).Click();
    CHECK(layout.control(control::BookletBindLeft).text() == L"Top to bottom");
    CHECK(layout.control(control::BookletBindRight).text() == L"Bottom to top");
}

TEST_CASE("the booklet's paper step draws a booklet without a cover of its own and one with it beside the choices") {
    WizardPrinter printer;
    TestDialog paper(printer.test.context(), DialogId::WizardBookletPaperSource);
    constexpr COLORREF kCover = RGB(0x2B, 0x6C, 0xB0);
    constexpr COLORREF kGreyCover = RGB(0xCB, 0xD5, 0xE0);
    struct Case {
        ControlId id;
        bool coloured;
    };
    for (const Case& c : {Case{control::BookletNoCoverPicture, false}, Case{control::BookletWithCoverPicture, true}}) {
        CAPTURE(std::to_underlying(c.id));
        const Window picture = paper.control(c.id);
        CHECK((picture.style() & SS_TYPEMASK) == SS_OWNERDRAW);
        RECT area{};
        GetClientRect(picture.handle(), &area);
        // Compared with the flag in both directions: the picture with a cover shows the blue and
        // no grey, the one without shows the grey and no blue.
        CHECK(PaintsColourIn(picture.handle(), area, kCover) == c.coloured);
        CHECK(PaintsColourIn(picture.handle(), area, kGreyCover) != c.coloured);
    }
}

TEST_CASE("each booklet step draws the picture of the booklet that its choices make") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // Set before the wizard opens, because the first picture is chosen when the step comes up;
    // black and white would give 21127 and not 21080.
    test.settings().graphics.colorMode = OutputColor::Color;
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    TestDialog page(test.context(), DialogId::SimpleWizard);
    Window layout = StartWizard(page, control::WizardBookletChoice);
    REQUIRE(layout.FindControl(std::to_underlying(control::WizardBookletPicture)).has_value());
    const auto paints = [](const Window& step, COLORREF colour) {
        const Window picture = step.control(control::WizardBookletPicture);
        RECT area{};
        GetClientRect(picture.handle(), &area);
        return PaintsColourIn(picture.handle(), area, colour);
    };
    constexpr COLORREF kColourHill = RGB(0x38, 0xA1, 0x69);
    constexpr COLORREF kKey = RGB(0xFF, 0x00, 0xFF);
    CHECK(std::to_underlying(block.bookletPicture) == 21080);
    CHECK(paints(layout, kColourHill));
    CHECK_FALSE(paints(layout, kKey));

    layout.control(control::Landscape).Click();
    // The number follows the choices step by step: 21080 at first, 21082 for landscape, 21086 once
    // it is divided into sets, and 21102 when the paper step adds a cover.
    CHECK(std::to_underlying(block.bookletPicture) == 21082);
    layout.control(control::BookletInSets).Click();
    layout.control(control::SheetsPerSet).Type(L"2");
    CHECK(std::to_underlying(block.bookletPicture) == 21086);

    Window paper = Press(page, control::Ok);
    REQUIRE(paper.FindControl(std::to_underlying(control::WizardBookletPicture)).has_value());
    // The paper step opens with the picture that the first step ended on, so the choices have been
    // carried over.
    CHECK(std::to_underlying(block.bookletPicture) == 21086);
    CHECK(paints(paper, kColourHill));
    paper.control(control::BookletWithCover).Click();
    CHECK(std::to_underlying(block.bookletPicture) == 21102);
    // A blank cover shows no picture of the pages.
    CHECK_FALSE(paints(paper, kColourHill));
    CHECK_FALSE(paints(paper, kKey));
    paper.control(control::Cancel).Click();
}

TEST_CASE("where the paper is chosen by its type, a booklet's sheets and blank cover take the paper of their sources") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    ChoosePaperByType(test);
    TestDialog page(test.context(), DialogId::SimpleWizard);
    Window paper = OpenPaperStep(page);
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    REQUIRE(block.rows.size() >= 2);
    // Both sources get the same size, so the cover does not reset the sheets' choice and Next does
    // not ask for a size.
    page.driver().Perform([&] {
        for (size_t i : {0U, 1U}) {
            block.rows[i].sizeCode = PaperCode::A4;
            block.rows[i].sizeName = L"A4";
        }
    });
    paper.control(control::BookletWithCover).Click();
    // The click below toggles the box. Were it off already, the click would turn printing on, and
    // the test would no longer be about a blank cover.
    REQUIRE(paper.control(control::PrintOnCover).checked());
    paper.control(control::PrintOnCover).Click();
    paper.control(control::HandoutSources).Select(1);
    paper.control(control::CoverSources).Select(2);
    Window summary = Press(page, control::Ok);
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());

    const CmSvConflict* manager = test.context().userData().conflict();
    CHECK(IsItemValue(manager, SettingId::AllPagesSource, std::to_underlying(block.rows[0].sourceId)));
    CHECK(IsItemValue(manager, SettingId::FrontCoverSource, std::to_underlying(block.rows[1].sourceId)));
    // The job keeps the default paper type: the sheets and the cover are each tied to their own
    // source by the two items above.
    CHECK(test.settings().pdl.paper.jobMedia == MediaChoice{});
    summary.control(control::Cancel).Click();
}

TEST_CASE("cancelling the booklet wizard at any step leaves every byte of the settings") {
    // The number of steps passed before Cancel: 0 cancels on the first step, 1 on the paper step
    // and 2 on the summary.
    for (const int steps : {0, 1, 2}) {
        CAPTURE(steps);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        TestDialog page(test.context(), DialogId::SimpleWizard);
        WorkingSettingsRecord before;
        // Taken before StartWizard, because the wizard writes to the working settings as soon as
        // its steps open and not just at the end.
        std::memcpy(&before, &test.settings(), sizeof before);

        StartWizard(page, control::WizardBookletChoice);
        if (steps >= 1) Press(page, control::Ok);
        if (steps >= 2) ChooseSource(page);
        page.driver().top().control(control::Cancel).Click();

        // Only the wizard's page is left open, so Cancel has closed the whole chain of steps and
        // not just the one it was pressed in.
        CHECK(page.driver().depth() == 1);
        CHECK(page.Dismiss() == MessageId::None);
        CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
    }
}

TEST_CASE(
    "settings that rule a booklet out are put back to the standard ones when the user agrees, else kept to the byte") {
    for (const int answer : {IDYES, IDNO}) {
        CAPTURE(answer);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        // While the pages are turned by 180 degrees, this rule disables the booklet. It has to be
        // in force, and the setting turned on, before the page opens.
        test.Rebuild("Layout$Printing(_) :- Detl$RotatePrint180CB(ON), disable_element(Layout$Printing, [BOOKLET]).");
        test.Select(SettingId::RotatePrint180, "ON");
        // A value that is not part of the conflict, there to show that the reset spares the job's
        // copies.
        test.settings().dm.dmCopies = 3;
        TestDialog page(test.context(), DialogId::SimpleWizard);
        WorkingSettingsRecord before;
        // Copied after the conflict has been set up, so the comparison at the end also expects the
        // turned pages to be back.
        std::memcpy(&before, &test.settings(), sizeof before);
        // True when the answer was Yes and the wizard has gone on to its first step. After No
        // there is no step to look at, and the comparison below is the whole check.
        if (AnswerWizardReset(page, control::WizardBookletChoice, answer, test.settings())) {
            Window layout = page.driver().top();
            REQUIRE(layout.FindControl(std::to_underlying(control::BookletInSets)).has_value());
            // The standard settings do not turn the pages; the job keeps its copies.
            CHECK_FALSE(test.settings().pdl.finishing.output.has(OutputFlag::Rotate180));
            CHECK(test.settings().dm.dmCopies == 3);
            CHECK(test.settings().page.layout == PageLayout::Booklet);
            layout.control(control::Cancel).Click();
        }
        // Holds for both answers. After No nothing was touched; after Yes the standard settings
        // had already been written, and Cancel has to bring back every byte that they replaced.
        CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
    }
}

}  // namespace
}  // namespace velmo
