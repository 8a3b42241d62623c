/*
 * Drives the handout wizard through its dialogs as a user would, and checks which steps it allows,
 * what each step shows and what ends up in the settings. A case prepares the printer's device
 * record and settings, then opens either the whole wizard from the SimpleWizard page or one step's
 * dialog by its own id. The steps hand their state on through the driver context: a work block
 * holds the source rows and the chosen body row, and a pending value holds the staple position.
 * Cases that open a single step therefore fill in that state first. Other cases call the functions
 * that rule sources out directly, without a dialog.
 */
#include "support/TestText.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "UI/wizard/WizardSettings.h"
#include "UI/wizard/WizardSteps.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "context/PDLUserData.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/PaperSourceInfoList.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/MediaLibrary.h"
#include "ids/PageSetup.h"
#include "ids/PaperDialogs.h"
#include "ids/SettingPages.h"
#include "ids/Wizard.h"
#include "settings/groups/PDLSvConflict.h"
#include "settings/groups/WizardGroups.h"
#include "settings/items/finishing/StapleItems.h"
#include "support/DataFiles.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

// Runs the longest path: layout step, staple positions and back, sources, back to the layout,
// sources again, an output size step if one comes, summary, Finish. The order matters, as each
// window is taken from the press that opened it.
TEST_CASE("the handout wizard walks on and back to Finish and leaves a stapled two-sided job") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    REQUIRE(page.control(control::WizardHandoutChoice).visible());
    Window layout = StartWizard(page, control::WizardHandoutChoice);
    REQUIRE(layout.FindControl(std::to_underlying(control::HandoutStaple)).has_value());
    layout.control(control::HandoutTwoSided).Click();
    layout.control(control::HandoutStaple).Click();
    CHECK(layout.control(control::HandoutStaple).checked());
    // The layout step opens the wizard's own staple positions.
    Window positions = Press(page, control::StaplePositionButton);
    CHECK(positions.FindControl(std::to_underlying(control::StapleUpperLeft)).has_value());
    positions.control(control::Cancel).Click();
    // Comparing window handles, not contents, shows that cancelling the positions dialog uncovers
    // the same layout window and does not open a fresh one.
    REQUIRE(page.driver().top().handle() == layout.handle());

    Window sources = Press(page, control::Ok);
    REQUIRE(sources.FindControl(std::to_underlying(control::HandoutSources)).has_value());
    REQUIRE_FALSE(sources.control(control::HandoutSources).items().empty());
    // Back finds the layout as it was left.
    layout = Press(page, control::WizardBack);
    CHECK(layout.control(control::HandoutTwoSided).checked());
    sources = Press(page, control::Ok);

    // No source chosen: the step stays.
    sources.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseSource);
    // Item 0 of this list stands for no source, so item 1 is the first real source, row 0 of the
    // work block.
    sources.control(control::HandoutSources).Select(1);
    Window next = Press(page, control::Ok);
    // An output size step may come between the sources and the summary, depending on the source.
    // Ok accepts the size it starts with.
    if (next.FindControl(std::to_underlying(control::OutputSize))) next = Press(page, control::Ok);
    // A message about the staple position can lie over the summary. It is known by its text and
    // dismissed first, because the summary is then looked up as the top window; for the same
    // reason `next` is not reused for it.
    if (page.driver().top().message().find(L"position") != std::wstring::npos) page.Dismiss();

    Window summary = page.driver().top();
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    // The summary is one text with a line for each choice. The ten leading spaces in the staple
    // check pin the position as a detail of the finishing line above it, and the line end pins
    // that nothing follows it.
    const std::wstring text = summary.control(control::HandoutSummary).text();
    CHECK(text.find(L"Printing: Two-sided") != std::wstring::npos);
    CHECK(text.find(L"Finishing: Staple") != std::wstring::npos);
    CHECK(text.find(L"Pages per sheet: 1 page per sheet") != std::wstring::npos);
    CHECK(text.find(L"          Staple position: Top left\r\n") != std::wstring::npos);
    // This driver's classes bind where the finishing page says.
    CHECK(text.find(L"Opens:") == std::wstring::npos);
    summary.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardFinished);

    // The settings are read after the finishing message has been dismissed, when Finish is
    // complete. The corner was never chosen in the positions dialog, which was cancelled, so the
    // upper left is the wizard's starting position.
    CHECK(test.settings().page.flags.has(PageFlag::TwoSided));
    CHECK(test.settings().finishing.flags.has(FinishingFlag::Staple));
    CHECK(test.settings().finishing.staplePosition == StaplePosition::UpperLeft);
    CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified));
}

TEST_CASE("settings that rule two sides out are put back to the standard ones when the user agrees, else kept") {
    for (const int answer : {IDYES, IDNO}) {
        CAPTURE(answer);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        // The added rule disables TWOSIDED while the 180 degree rotation is ON. The rotation
        // selected below thus makes the wizard's two-sided handout impossible until the settings
        // are reset.
        test.Rebuild("Layout$Printing(_) :- Detl$RotatePrint180CB(ON), disable_element(Layout$Printing, [TWOSIDED]).");
        // One-sided printing is selected before the rotation is switched on, so the rule never
        // meets a two-sided job.
        test.Select(SettingId::PrintingSides, "ONESIDED");
        test.Select(SettingId::RotatePrint180, "ON");
        TestDialog page(test.context(), DialogId::SimpleWizard);
        // The helper's result tells whether the wizard is expected to have gone on. In that case
        // the layout step is on top and the rotation has gone from the settings; otherwise there
        // is no step to cancel.
        if (AnswerWizardReset(page, control::WizardHandoutChoice, answer, test.settings())) {
            REQUIRE(page.driver().top().FindControl(std::to_underlying(control::HandoutStaple)).has_value());
            CHECK_FALSE(test.settings().pdl.finishing.output.has(OutputFlag::Rotate180));
            page.driver().top().control(control::Cancel).Click();
        }
    }
}

TEST_CASE("the handout's first step keeps a binding on the right, and binds on the left in place of a short edge") {
    // Pairs the binding in the settings with the one that the step must show. LONGRB is kept and
    // gives 1, the right box. SHORTTR is a short edge, for which the step has no box, so it
    // becomes 0, the left box.
    struct Case {
        const char* keyword;
        RecordValue shown;
    };
    // The devices of the home market bind on every edge.
    const test::ScratchFile home(L"Class5003.xpd", test::MakeDriverDataVariant("General { ProductClass value=5003 }"));
    for (const Case& c : {Case{"LONGRB", 1}, Case{"SHORTTR", 0}}) {
        CAPTURE(c.keyword);
        WizardPrinter printer({home.path()});
        TestSettings& test = printer.test;
        test.Select(SettingId::BindingLocation, c.keyword);
        TestDialog layout(test.context(), DialogId::WizardHandout);
        // Nothing is clicked here: opening the step is enough to replace a short edge. The item's
        // value is checked along with the two boxes, so a box that merely looks right does not
        // pass.
        CHECK(IsItemValue(test.context().userData().conflict(), SettingId::BindingLocation, c.shown));
        CHECK(layout.control(control::HandoutBindRight).checked() == (c.shown == 1));
        CHECK(layout.control(control::HandoutBindLeft).checked() == (c.shown == 0));
    }
}

TEST_CASE("where the paper is chosen by its type, the handout's pages take the source chosen and the paper it holds") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    ChoosePaperByType(test);
    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardHandoutChoice);
    Window sources = Press(page, control::Ok);
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    // Row 1 is edited below and list item 2 is selected, so at least two sources must be listed.
    REQUIRE(block.rows.size() >= 2);
    // The row gets a known paper while the step is open and before it is selected. The A3 expected
    // at the end can then be traced back to the source's row.
    page.driver().Perform([&] {
        block.rows[1].sizeCode = PaperCode::A3;
        block.rows[1].sizeName = L"A3";
    });
    // List items run one ahead of the rows, as item 0 means no source: item 2 selects rows[1], the
    // one just given A3.
    sources.control(control::HandoutSources).Select(2);
    Press(page, control::Ok);
    if (page.driver().top().message().find(L"position") != std::wstring::npos) page.Dismiss();
    Window summary = page.driver().top();
    REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
    const CmSvConflict* manager = test.context().userData().conflict();
    // The source is already in the settings while the summary is still open, and the job's own
    // medium stays at its default, so no paper type competes with the source. The output size is
    // checked after Finish.
    CHECK(IsItemValue(manager, SettingId::AllPagesSource, std::to_underlying(block.rows[1].sourceId)));
    CHECK(test.settings().pdl.paper.jobMedia == MediaChoice{});
    // Finish prints on the paper of the source.
    summary.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardFinished);
    CHECK(IsItemValue(manager, SettingId::OutputSize, std::to_underlying(PaperCode::A3)));
}

TEST_CASE("the handout wizard starts from the settings' staple position where it offers it, else from a left corner") {
    struct Case {
        StaplePosition stapled;
        // A short, like the dmOrientation field of the Windows DEVMODE structure that it is
        // written to.
        short orientation;
        // Position 13 falls back by orientation, to the upper left on portrait and the lower left
        // on landscape. A landscape sheet is turned so that its left edge reads as the top, as the
        // summary's "Two at the top" for LeftDouble shows, so the stored lower left reads as the
        // top left corner.
        StaplePosition expected;
    };
    // The wizard offers no position 13.
    for (const Case& c : {Case{StaplePosition::UpperRight, DMORIENT_PORTRAIT, StaplePosition::UpperRight},
                          Case{StaplePosition{13}, DMORIENT_PORTRAIT, StaplePosition::UpperLeft},
                          Case{StaplePosition{13}, DMORIENT_LANDSCAPE, StaplePosition::LowerLeft}}) {
        CAPTURE(std::to_underlying(c.stapled));
        CAPTURE(c.orientation);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        test.settings().dm.dmOrientation = c.orientation;
        test.settings().finishing.staplePosition = c.stapled;
        // Both fields were written straight into the record, so the reload comes after them and
        // before the wizard opens.
        test.Reload();
        // A leftover that none of the cases expects. If starting the wizard did not set the
        // pending position anew, the check at the end would still find RightDouble.
        PendingWizardStaplePosition(test.context()) = StaplePosition::RightDouble;
        TestDialog page(test.context(), DialogId::SimpleWizard);
        // Cancelling on the first step is enough, because the starting position is set when the
        // wizard starts and not when a step is left.
        StartWizard(page, control::WizardHandoutChoice).control(control::Cancel).Click();
        CHECK(PendingWizardStaplePosition(test.context()) == c.expected);
    }
}

TEST_CASE("the handout's summary names a binding only on a long edge, and the paper under its heading") {
    const test::ScratchFile postScript(L"Class5004.xpd",
                                       test::MakeDriverDataVariant("General { ProductClass value=5004 }"));
    for (const BindingEdge edge : {BindingEdge::LongRight, BindingEdge::ShortTop}) {
        CAPTURE(std::to_underlying(edge));
        WizardPrinter printer({postScript.path()});
        TestSettings& test = printer.test;
        TestDialog page(test.context(), DialogId::SimpleWizard);
        const Window layout = StartWizard(page, control::WizardHandoutChoice);
        // The binding's pictures are those of the edges of a portrait sheet.
        const auto shows = [&](ControlId picture, IconId icon) {
            // A static control answers STM_GETICON with the handle of the icon it holds. Comparing
            // handles works because LoadResourceIcon gives the same handle when the same icon is
            // asked for again.
            return layout.control(picture).Send(STM_GETICON) ==
                   reinterpret_cast<LRESULT>(test.context().resources().LoadResourceIcon(icon));
        };
        CHECK(shows(control::HandoutBindLeftPicture, icon::OpensLeft));
        CHECK(shows(control::HandoutBindRightPicture, icon::OpensRight));
        // Two pages to a side turn the sheet, and with it the edges that the summary names.
        layout.control(control::HandoutTwoPages).Click();
        Press(page, control::Ok).control(control::HandoutSources).Select(1);
        // The edge goes into the record after the layout step has been left. That step replaces a
        // short edge with the left one when it opens, so a ShortTop set before it would not reach
        // the summary.
        page.driver().Perform([&] { test.settings().layout.bindingEdge = edge; });
        Window summary = Press(page, control::Ok);
        if (summary.FindControl(std::to_underlying(control::OutputSize))) summary = Press(page, control::Ok);
        if (page.driver().top().message().find(L"position") != std::wstring::npos) page.Dismiss();
        // Fetched again because either the size step or the message about the position may have
        // been in front of the summary until now.
        summary = page.driver().top();
        REQUIRE(summary.FindControl(std::to_underlying(control::HandoutSummary)).has_value());
        const std::wstring text = summary.control(control::HandoutSummary).text();
        // On the turned sheet the long right edge lies at the bottom, so the binding reads "Bottom
        // to top". A short edge has no name here, and its line ends straight after the colon.
        CHECK(text.find(edge == BindingEdge::LongRight ? L"     Opens: Bottom to top\r\n" : L"     Opens:\r\n") !=
              std::wstring::npos);
        // A blank line must separate the paper's part from the layout's, with the heading on a
        // line of its own.
        CHECK(text.find(L"\r\n\r\nPaper\r\n") != std::wstring::npos);
        CHECK(text.find(L"\r\n     Pages per sheet: 2 pages per sheet\r\n") != std::wstring::npos);
    }
}

TEST_CASE("the handout's summary lists the layout and finishing, and heads its paper before a source is chosen") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    test.settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
    test.Reload();
    // The summary is opened without the steps before it, so the position they would have left is
    // put in by hand. LeftDouble on a landscape sheet must read "Two at the top", as the left edge
    // becomes the top when the sheet is turned.
    PendingWizardStaplePosition(test.context()) = StaplePosition::LeftDouble;
    TestDialog summary(test.context(), DialogId::WizardHandoutSummary);
    // The whole text is compared, so an extra line fails too. There is no "Opens:" line for this
    // printer's class, and with no source chosen the Paper heading stands last with nothing under
    // it.
    CHECK(summary.control(control::HandoutSummary).text() ==
          std::wstring(L"Layout and finishing\r\n"
                       L"     Orientation: Landscape\r\n"
                       L"     Printing: Two-sided\r\n"
                       L"     Pages per sheet: 1 page per sheet\r\n"
                       L"     Finishing: Staple\r\n"
                       L"          Staple position: Two at the top\r\n"
                       L"\r\n"
                       L"Paper\r\n"));
}

TEST_CASE("the handout's first step, with no binding to choose, is shorter by the binding's band") {
    WizardPrinter printer;
    TestDialog page(printer.test.context(), DialogId::SimpleWizard);
    const Window layout = StartWizard(page, control::WizardHandoutChoice);
    // The hidden binding depends on the printer's class, so the case stops here if the test
    // printer is ever given another one.
    REQUIRE(IsPcl6Class(printer.test.context().productClass()));
    for (const ControlId id : {control::HandoutBindingLabel, control::HandoutBindLeft, control::HandoutBindRight}) {
        // Visibility and enabling are checked separately, since in Windows a hidden control that
        // is still enabled can be reached through its keyboard mnemonic.
        CAPTURE(std::to_underlying(id));
        CHECK_FALSE(layout.control(id).visible());
        CHECK_FALSE(layout.control(id).enabled());
    }

    // The template has the band, 32 units high, below the boxes of the pages and the finishing, and the buttons at 185
    // units: they come up by the band, and stay below the boxes.
    RECT band{0, 185, 0, 32};
    // The rectangle serves as a pair of heights, not as an area: MapDialogRect converts top and
    // bottom each as vertical units. Afterwards top holds 185 units and bottom holds 32 units,
    // both in pixels, whatever the dialog's font.
    MapDialogRect(layout.handle(), &band);
    const auto placeOf = [&](ControlId id) {
        RECT place{};
        GetWindowRect(layout.control(id).handle(), &place);
        // GetWindowRect gives screen coordinates. Mapping two points converts both corners into
        // the layout's client area, where they can be compared with the converted dialog units.
        MapWindowPoints(HWND_DESKTOP, layout.handle(), reinterpret_cast<POINT*>(&place), 2);
        return place;
    };
    // The button must have risen by at least the whole band: 185 less 32 puts its top at 153 units
    // or higher. The next check sets the other limit, as it may not climb into the controls above.
    CHECK(placeOf(control::Ok).top <= band.top - band.bottom);
    CHECK(placeOf(control::Ok).top > placeOf(control::StaplePositionButton).bottom);
    // The lower edge follows them, 7 units below, give or take the rounding of dialog units.
    RECT client{};
    GetClientRect(layout.handle(), &client);
    RECT margin{0, 0, 0, 7};
    MapDialogRect(layout.handle(), &margin);
    CHECK(std::abs(client.bottom - placeOf(control::Ok).bottom - margin.bottom) <= 1);
    layout.control(control::Cancel).Click();
}

TEST_CASE("cancelling the handout wizard at any step leaves every byte of the settings") {
    // The number of times Ok is pressed before Cancel: 0 cancels on the layout step, 1 on the
    // source step.
    for (const int steps : {0, 1}) {
        CAPTURE(steps);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        TestDialog page(test.context(), DialogId::SimpleWizard);
        WorkingSettingsRecord before;
        // Copied as raw bytes, because memcmp below compares padding too, and assigning the
        // structure would not be bound to copy that.
        std::memcpy(&before, &test.settings(), sizeof before);

        StartWizard(page, control::WizardHandoutChoice);
        page.driver().top().control(control::HandoutTwoSided).Click();
        for (int i = 0; i < steps; ++i) Press(page, control::Ok);
        page.driver().top().control(control::Cancel).Click();

        // A depth of 1 means that the starting page alone is left open. Dismiss then gives None,
        // so cancelling has put up no message either.
        CHECK(page.driver().depth() == 1);
        CHECK(page.Dismiss() == MessageId::None);
        CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
    }
}

TEST_CASE("the handout's first step has a finishing chosen, and a staple position only where it can staple") {
    WizardPrinter colour;
    {
        // Checked before the step opens, since opening it is what chooses a finishing. The staple
        // box found checked below is thus the step's doing and not a value already in the
        // settings.
        REQUIRE_FALSE(IsItemValue(colour.test.context().userData().conflict(), SettingId::FinishingMethod, 3));
        TestDialog layout(colour.test.context(), DialogId::WizardHandout);
        CHECK(layout.control(control::HandoutStaple).checked());
        CHECK_FALSE(layout.control(control::HandoutEcoStaple).checked());
        CHECK(layout.control(control::StaplePositionButton).enabled());
    }
    // This printer has no stapler.
    TestSettings mono(DeviceModel::Mono);
    // The first dialog has been destroyed at the end of its block, so the two printers' dialogs
    // are never open together.
    TestDialog layout(mono.context(), DialogId::WizardHandout);
    CHECK_FALSE(layout.control(control::HandoutStaple).enabled());
    CHECK_FALSE(layout.control(control::StaplePositionButton).enabled());
    // With one page to a sheet the page order is shown, and cannot be chosen.
    CHECK(layout.control(control::PageOrder).visible());
    CHECK_FALSE(layout.control(control::PageOrder).enabled());
}

TEST_CASE(
    "a source step lists the printer's sources even when opened on its own, each with whether its size is fixed") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    {
        // The work block is started afresh and given no rows, as if no earlier step had run. The
        // step has to gather the printer's sources itself.
        RestartWizardWorkBlock(test.context());
        TestDialog sources(test.context(), DialogId::WizardHandoutPaperSource);
        const std::vector<std::wstring> names = sources.control(control::HandoutSources).items();
        // Seven sources and the leading item for no source. Counting "Drawer 1" as well shows that
        // gathering the sources does not list one twice.
        CHECK(names.size() == 8);
        CHECK(names.front() == L"No source chosen");
        CHECK(std::ranges::count(names, L"Drawer 1") == 1);
    }

    WizardWorkBlock& block = RestartWizardWorkBlock(test.context());
    // Rows that are there before the step opens are listed as they stand, so the case decides
    // which source has a fixed size. Row 0 becomes item 1, row 1 becomes item 2.
    block.rows = {{.sourceName = L"Drawer 1", .sourceId = PaperSource::Drawer1, .sizeFixed = true},
                  {.sourceName = L"Drawer 2", .sourceId = PaperSource::Drawer2}};
    TestDialog sources(test.context(), DialogId::WizardHandoutPaperSource);
    const Window list = sources.control(control::HandoutSources);
    const auto showsFixed = [&](int item) {
        constexpr COLORREF kGuide = RGB(0x2B, 0x6C, 0xB0);
        // The list view reads from the rectangle's left field which part of the item is wanted,
        // and then overwrites the rectangle with the answer.
        RECT place{.left = LVIR_ICON};
        ListView_GetItemRect(list.handle(), item, &place, LVIR_ICON);
        // The picture is 16 pixels high and centred in the row. In a row 20 pixels high that
        // starts at 40, it begins at 40 + (20 - 16) / 2 = 42.
        const int top = place.top + (place.bottom - place.top - 16) / 2;
        // Looks for the guide's colour in the top five pixel rows of the picture, across its width
        // of 19. The rest of the picture is left out.
        return PaintsColourIn(list.handle(), {place.left, top, place.left + 19, top + 5}, kGuide);
    };
    // Item 0 stands for no source and item 2 for a drawer whose size is not fixed; neither may
    // show the mark.
    CHECK_FALSE(showsFixed(0));
    CHECK(showsFixed(1));
    CHECK_FALSE(showsFixed(2));
}

TEST_CASE("where the device says whether each source may be used, the source list shows it in a last column") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // Opens the source step with one known row and returns the column headings, followed by the
    // text that the row has in the last column. It runs twice, before and after the device is
    // changed, and restarts the work block each time.
    const auto columns = [&] {
        WizardWorkBlock& block = RestartWizardWorkBlock(test.context());
        block.rows = {{.sourceName = L"Drawer 1",
                       .levelText = L"Full",
                       .stateText = L"Usable",
                       .sourceId = PaperSource::Drawer1}};
        TestDialog sources(test.context(), DialogId::WizardHandoutPaperSource);
        const HWND list = sources.control(control::HandoutSources).handle();
        std::vector<std::wstring> headings;
        for (int at = 0; at < Header_GetItemCount(ListView_GetHeader(list)); ++at) {
            std::array<wchar_t, 64> text{};
            // The column's text is copied into the buffer that pszText points to, so the buffer
            // and its length have to be set before the call.
            LVCOLUMNW column{.mask = LVCF_TEXT, .pszText = text.data(), .cchTextMax = 64};
            ListView_GetColumn(list, at, &column);
            headings.emplace_back(text.data());
        }
        std::array<wchar_t, 64> last{};
        // Item 1 is the one row, after the item for no source. The column index is worked out
        // before the extra text is appended: four headings give column 3 and "Full", five give
        // column 4 and "Usable".
        ListView_GetItemText(list, 1, static_cast<int>(headings.size()) - 1, last.data(), 64);
        headings.emplace_back(last.data());
        return headings;
    };
    // The row carries a state text here too, but without the device's restriction flag there is no
    // column for it and the paper left comes last.
    CHECK(columns() ==
          std::vector<std::wstring>{L"Paper source", L"Paper size", L"Paper type", L"Paper left", L"Full"});
    test.device().enabled.Set(FlagId::RestrictedInputTray);
    // The flag changes the device record, so the rebuild has to come before the step is opened
    // again.
    test.Rebuild();
    CHECK(columns() ==
          std::vector<std::wstring>{L"Paper source", L"Paper size", L"Paper type", L"Paper left", L"State", L"Usable"});
}

TEST_CASE("the handout's source list draws each source's size picture in the room before its name") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    WizardWorkBlock& block = RestartWizardWorkBlock(test.context());
    block.rows = {{.sourceName = L"Drawer 1", .sourceId = PaperSource::Drawer1, .sizeFixed = true}};
    TestDialog sources(test.context(), DialogId::WizardHandoutPaperSource);
    const HWND list = sources.control(control::HandoutSources).handle();
    RECT picture{.left = LVIR_ICON};
    // Both rectangles are in the list's client coordinates, so they can be compared directly: the
    // name may not start before the room for the picture ends.
    REQUIRE(ListView_GetItemRect(list, 1, &picture, LVIR_ICON));
    RECT name{.left = LVIR_LABEL};
    REQUIRE(ListView_GetItemRect(list, 1, &name, LVIR_LABEL));
    CHECK(name.left >= picture.right);
    // Measures what is painted in the picture's room in a colour other than the window background.
    // An empty room would give no width and fail the check below.
    const RECT drawn = ClientPicture(list).BoundsOfOtherColourIn(picture, GetSysColor(COLOR_WINDOW));
    // The picture is 19 pixels wide at 96 dpi; what shows of it, where its edges are clear, is most of that.
    CHECK(drawn.right - drawn.left >= 12);
    sources.control(control::Cancel).Click();
}

TEST_CASE("the source list shows of each source whether the device lets it be used, as the device last reported it") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // Without this flag the list has no state column, and its last column would show the paper
    // left instead.
    test.device().enabled.Set(FlagId::RestrictedInputTray);
    test.Rebuild();
    PaperSourceInfoBlock seen{};
    // Fills one entry of the stored report. The last argument decides the state that the list
    // shows: 1 reads as enabled on the device, 0 as disabled. A source with no entry, such as
    // drawer 3, reads as unknown.
    const auto report = [&](size_t at, const wchar_t* name, PaperSource source, TraySize fixed, uint16_t listed) {
        SetFieldText(seen[at].sourceName, name);
        seen[at].source = source;
        seen[at].paper = PaperCode::A4;
        seen[at].fixedSize = fixed;
        seen[at].listedByDevice = listed;
    };
    report(0, L"Drawer 1", PaperSource::Drawer1, TraySize::Fixed, 1);
    report(1, L"Drawer 2", PaperSource::Drawer2, TraySize::NotFixed, 0);
    SYSTEMTIME now{};
    GetSystemTime(&now);
    // The report is stored with the current time before the wizard starts, so that it is there
    // when the source step gathers its rows.
    REQUIRE(test.context().userData().configuration()->WritePaperSourceInfoStore(seen, now));

    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardHandoutChoice);
    const Window sources = Press(page, control::Ok);
    const HWND list = sources.control(control::HandoutSources).handle();
    const int last = Header_GetItemCount(ListView_GetHeader(list)) - 1;
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    // Finds a source's row in the work block and reads the state from the list item one further
    // down, because item 0 stands for no source. It returns the state with the row's fixed size
    // mark, so one comparison covers both.
    const auto shown = [&](PaperSource source) {
        for (size_t row = 0; row < block.rows.size(); ++row) {
            if (block.rows[row].sourceId != source) continue;
            std::array<wchar_t, 64> state{};
            ListView_GetItemText(list, static_cast<int>(row) + 1, last, state.data(), 64);
            return std::pair{std::wstring(state.data()), block.rows[row].sizeFixed};
        }
        // This text matches none of the expected states, so a source missing from the rows fails
        // with a message that says why.
        return std::pair{std::wstring(L"not listed"), false};
    };
    CHECK(shown(PaperSource::Drawer1) == std::pair{std::wstring(L"Enabled on the device"), true});
    CHECK(shown(PaperSource::Drawer2) == std::pair{std::wstring(L"Disabled on the device"), false});
    // Drawer 3 was not in the report. It is still listed, with a state of its own that is not to
    // be confused with a disabled source.
    CHECK(shown(PaperSource::Drawer3) == std::pair{std::wstring(L"Unknown"), false});
    sources.control(control::Cancel).Click();
}

TEST_CASE("the first item of the handout's source list stands for no source, with which Next does not go on") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardHandoutChoice);
    Window sources = Press(page, control::Ok);
    // A reference, not a copy, so the checks below see each change that a selection makes to the
    // chosen row.
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    Window list = sources.control(control::HandoutSources);
    REQUIRE(list.items().size() == block.rows.size() + 1);
    CHECK(list.items().front() == L"No source chosen");
    CHECK(list.selection() == 0);

    list.Select(2);
    // The addresses are compared, so the choice must be that very row of the block: item 2 is
    // rows[1].
    CHECK(block.bodyRow() == &block.rows[1]);
    // Going back to item 0 must undo the earlier choice, not leave drawer 2 chosen behind a list
    // that shows none.
    list.Select(0);
    CHECK_FALSE(block.body.has_value());
    CHECK(sources.control(control::HandoutPaperSize).text() == L"Paper size: Unknown");
    sources.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseSource);

    // Back and on again find the source where it was chosen.
    list.Select(2);
    Press(page, control::WizardBack);
    // The step's window is taken anew after going back and on, and the selection is read through
    // it and not through the earlier `list`.
    sources = Press(page, control::Ok);
    CHECK(sources.control(control::HandoutSources).selection() == 2);
    CHECK(block.bodyRow() == &block.rows[1]);
    sources.control(control::Cancel).Click();
}

TEST_CASE(
    "the output size of a two-sided stapled handout offers only the sizes that the device can print so, and "
    "the source takes the one chosen, fed as it needs") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    DeviceRecord& device = test.device();
    // Letter and B5 start out alike: switched on, printable on two sides and without any metal
    // staples. The single flag that B5 gets below is then the reason why it is offered and Letter
    // is not.
    for (const PaperCode code : {PaperCode::Letter, PaperCode::B5}) {
        for (const PaperSizeFlag flag : {PaperSizeFlag::On, PaperSizeFlag::Duplex})
            SetPaperSizeFlag(device, code, flag);
        for (const PaperSizeFlag flag : {PaperSizeFlag::StapleShort, PaperSizeFlag::StapleLong,
                                         PaperSizeFlag::DoubleStapleShort, PaperSizeFlag::DoubleStapleLong}) {
            ClearPaperSizeFlag(device, code, flag);
        }
    }
    SetPaperSizeFlag(device, PaperCode::B5, PaperSizeFlag::StapleShort);
    // Legal is stapled, but only on one side.
    for (const PaperSizeFlag flag : {PaperSizeFlag::On, PaperSizeFlag::StapleShort}) {
        SetPaperSizeFlag(device, PaperCode::Legal, flag);
    }
    // Legal has the same staple flag as B5 and is switched on, so the missing duplex flag is what
    // keeps it off the list.
    ClearPaperSizeFlag(device, PaperCode::Legal, PaperSizeFlag::Duplex);
    // A4 is offered even where the device does not list it.
    ClearPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::On);
    // B5 feeds long edge first too, as the double staples on the left need.
    SetPaperSizeFlag(device, PaperCode::B5, PaperSizeFlag::LongEdgeFeed);
    test.settings().finishing.flags.Set(FinishingFlag::Staple);
    // Staples on the left need a sheet fed long edge first, and B5 has no double staple flag. This
    // start makes the step settle both the feed and the position.
    test.settings().finishing.staplePosition = StaplePosition::LeftDouble;
    TestDialog page(test.context(), DialogId::SimpleWizard);
    Window layout = StartWizard(page, control::WizardHandoutChoice);
    layout.control(control::HandoutTwoSided).Click();
    layout.control(control::HandoutStaple).Click();
    Window sources = Press(page, control::Ok);
    sources.control(control::HandoutSources).Select(1);
    Window size = Press(page, control::Ok);
    REQUIRE(size.FindControl(std::to_underlying(control::OutputSize)).has_value());
    CHECK(size.control(control::WizardOutputSizeLabel).visible());
    // The picture shows a sheet in its source, and none of its black ground.
    const Window picture = size.control(control::WizardOutputSizePicture);
    RECT area{};
    GetClientRect(picture.handle(), &area);
    CHECK(PaintsColourIn(picture.handle(), area, RGB(0x2B, 0x6C, 0xB0)));
    CHECK_FALSE(PaintsColourIn(picture.handle(), area, RGB(0, 0, 0)));

    const std::vector<std::wstring> offered = size.control(control::OutputSize).items();
    // Matches a part of each item's text, so a name may have more around it than the size itself.
    const auto has = [&](std::wstring_view name) {
        return std::ranges::any_of(offered, [&](const std::wstring& item) { return item.find(name) != item.npos; });
    };
    CHECK(has(L"A4"));
    CHECK(has(L"B5"));
    CHECK_FALSE(has(L"Letter"));
    CHECK_FALSE(has(L"Legal"));
    // The printer's own paper, Letter, is not on offer: the list starts at its first size.
    REQUIRE(test.context().driverData().defaultPaper == PaperCode::Letter);
    CHECK(size.control(control::OutputSize).text() == offered.front());

    // The source takes the size, fed as the staples need; B5 takes no double staples, so they move to a corner.
    const auto b5 =
        std::ranges::find_if(offered, [](const std::wstring& item) { return item.find(L"B5") != item.npos; });
    // The distance from the start of the list is also the item's index, as `offered` was read from
    // this very control in order.
    size.control(control::OutputSize).Select(static_cast<int>(b5 - offered.begin()));
    // The choice is the wizard's, not the settings'.
    CHECK(WizardChosenOutputSize(test.context()) == PaperCode::B5);
    // Until the wizard finishes, the chosen size is kept apart from the settings' output paper, so
    // cancelling has nothing to put back there.
    CHECK(test.settings().page.outputPaper.form != PaperCode::B5);
    size.control(control::Ok).Click();
    const WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    // The row is reached through a pointer that is null when no source is chosen, so this has to
    // hold before the checks below use it.
    REQUIRE(block.bodyRow());
    CHECK(block.bodyRow()->sizeCode == PaperCode::B5);
    CHECK(block.bodyRow()->sizeName == *b5);
    // Feed 2 is long edge first. It is settled by the staples as they stood on arrival, double on
    // the left, before they are moved to a corner.
    CHECK(block.bodyRow()->feed == 2);
    CHECK(page.Dismiss() == MessageId::WizardStapleMoved);
    CHECK(test.context().userData().GetWorkBlock<WizardStapleChoice>().position == StaplePosition::UpperLeft);

    // The list starts at the printer's paper where that is on offer.
    auto& sizes = test.choice(SettingId::WizardOutputSize);
    // Loading reports false when the printer's default paper, Letter, is not among the sizes, and
    // falls back to index 0. With B5 as the default below it reports true and selects B5.
    CHECK_FALSE(sizes.LoadFromRecord(test.settings()));
    CHECK(sizes.currentIndex() == 0);
    DriverDataRecord& data = *test.context().core().editableDriverData();
    data.defaultPaper = PaperCode::B5;
    CHECK(sizes.LoadFromRecord(test.settings()));
    CHECK(sizes.current().value == RecordValue{PaperCode::B5});
    // Puts the printer's own paper back before the wizard is closed.
    data.defaultPaper = PaperCode::Letter;
    page.driver().top().control(control::Cancel).Click();
}

TEST_CASE("double staples that the chosen source cannot feed move to a corner of their edge, and the user is told") {
    // One staple position, with the orientation and the source's feed that it meets, and the
    // position that it must end in.
    struct Case {
        StaplePosition from;
        short orientation;
        // 1 feeds the short edge first, 2 the long edge first.
        uint16_t feed;
        // LeftDouble on portrait with feed 2 fits and stays. With feed 1 on landscape it moves to
        // LowerLeft, the corner of the same edge that reads as the top left once the sheet is
        // turned. A single staple, as UpperRight, stays with either feed.
        StaplePosition to;
    };
    // Two staples at the top or the bottom need the short edge first, on the left or the right the long edge.
    const Case cases[] = {
        {StaplePosition::RightDouble, DMORIENT_PORTRAIT, 1, StaplePosition::UpperRight},
        {StaplePosition::RightDouble, DMORIENT_LANDSCAPE, 1, StaplePosition::LowerRight},
        {StaplePosition::LeftDouble, DMORIENT_LANDSCAPE, 1, StaplePosition::LowerLeft},
        {StaplePosition::TopDouble, DMORIENT_PORTRAIT, 2, StaplePosition::UpperLeft},
        {StaplePosition::BottomDouble, DMORIENT_PORTRAIT, 2, StaplePosition::LowerLeft},
        {StaplePosition::LeftDouble, DMORIENT_PORTRAIT, 2, StaplePosition::LeftDouble},
        {StaplePosition::UpperRight, DMORIENT_PORTRAIT, 1, StaplePosition::UpperRight},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.from));
        CAPTURE(c.orientation);
        CAPTURE(c.feed);
        WizardPrinter printer;
        TestSettings& test = printer.test;
        // A4 is allowed double staples along both edges, so the size does not stand in the way and
        // the feed alone decides.
        for (const PaperSizeFlag flag : {PaperSizeFlag::DoubleStapleShort, PaperSizeFlag::DoubleStapleLong}) {
            SetPaperSizeFlag(test.device(), PaperCode::A4, flag);
        }
        test.settings().dm.dmOrientation = c.orientation;
        test.Reload();
        WizardWorkBlock& block = RestartWizardWorkBlock(test.context());
        // One complete row, with size and feed, so the step can judge the staples from the row
        // without asking the device for its sources.
        block.rows = {{.sourceName = L"Drawer 1",
                       .sizeName = L"A4",
                       .sourceId = PaperSource::Drawer1,
                       .sizeCode = PaperCode::A4,
                       .feed = c.feed}};
        // The position is set directly before the step opens, as no layout step has run to choose
        // one.
        PendingWizardStaplePosition(test.context()) = c.from;
        TestDialog sources(test.context(), DialogId::WizardHandoutPaperSource);
        sources.control(control::HandoutSources).Select(1);
        sources.control(control::Ok).Click();
        // The message appears only if the position has changed. Staples that fit let the step end
        // without a word.
        CHECK(sources.Dismiss() == (c.to == c.from ? MessageId::None : MessageId::WizardStapleMoved));
        CHECK(PendingWizardStaplePosition(test.context()) == c.to);
    }
}

TEST_CASE("a source is ruled out for handouts and booklets by its size, or by the envelope attachment in its drawer") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    // A row with neither size nor medium. Not knowing the paper rules nothing out, while a custom
    // size does, for handouts and for booklet bodies alike.
    const WizardSourceRow unknown{.sourceId = PaperSource::Drawer1};
    WizardSourceRow custom = unknown;
    custom.sizeCode = PaperCode::Custom;
    CHECK_FALSE(IsHandoutSourceUnusable(test.context(), unknown, false));
    CHECK(IsHandoutSourceUnusable(test.context(), custom, false));
    CHECK_FALSE(IsBookletBodyUnusable(test.context(), unknown, false));
    CHECK(IsBookletBodyUnusable(test.context(), custom, false));

    // Ties a value of the envelope attachment to the drawers that it takes up. 0x1FFFFFF rules out
    // drawer 1 and leaves drawer 2 usable, whereas 0x1FFFFFFF rules out drawers 2 and 3 and leaves
    // drawer 1. The stack bypass is not touched.
    struct Case {
        uint32_t attachment;
        PaperSource source;
        bool unusable;
    };
    const Case cases[] = {
        {0x1FFFFFF, PaperSource::Drawer1, true},   {0x1FFFFFF, PaperSource::Drawer2, false},
        {0x7FFFFFF, PaperSource::Drawer3, true},   {0x3FFFFFF, PaperSource::Drawer2, true},
        {0x1FFFFFFF, PaperSource::Drawer2, true},  {0x1FFFFFFF, PaperSource::Drawer3, true},
        {0x1FFFFFFF, PaperSource::Drawer1, false}, {0x7FFFFFF, PaperSource::StackBypass, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.attachment);
        CAPTURE(std::to_underlying(c.source));
        test.device().feed.envelopeAttachment.option = FeedOption{c.attachment};
        // The row has no size, so when it is ruled out the attachment must be the cause.
        const WizardSourceRow row{.sourceId = c.source};
        CHECK(IsHandoutSourceUnusable(test.context(), row, false) == c.unusable);
        CHECK(IsBookletBodyUnusable(test.context(), row, false) == c.unusable);
    }

    // The first row is the bypass, not a drawer, wherever a bypass is fitted and no POD deck displaces it.
    FeedUnits& feed = test.device().feed;
    // Set again because the loop above has left the value of its last case, which does not concern
    // drawer 1.
    feed.envelopeAttachment.option = FeedOption{0x1FFFFFF};
    const WizardSourceRow first{.sourceId = PaperSource::Drawer1};
    const struct {
        FeedOption bypass;
        FeedOption deck;
        bool unusable;
    } firstRows[] = {
        {FeedOption::Fitted, FeedOption::None, false},
        {FeedOption::Fitted, FeedOption::MultiDeck, false},
        {FeedOption::Fitted, FeedOption::PodDeck, true},
        {FeedOption::None, FeedOption::None, true},
    };
    for (const auto& c : firstRows) {
        CAPTURE(std::to_underlying(c.deck));
        feed.stackBypass.option = c.bypass;
        feed.optionDeck.option = c.deck;
        // The same row is asked about twice. As the first row it may stand for the bypass: usable
        // with a multi deck, ruled out with a POD deck or with no bypass. Not as the first row it
        // is drawer 1, which the attachment takes up whatever else is fitted.
        CHECK(IsHandoutSourceUnusable(test.context(), first, true) == c.unusable);
        CHECK(IsHandoutSourceUnusable(test.context(), first, false));
    }
}

TEST_CASE("the handout's source list holds a source to the sides and staples chosen, by its size and its medium") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    DeviceRecord& device = test.device();
    // B5 takes staples only, on one side; A4 takes both kinds on both sides; Letter only eco staples along its long
    // edge.
    for (const PaperSizeFlag flag : {PaperSizeFlag::Duplex, PaperSizeFlag::StapleShort, PaperSizeFlag::StapleLong,
                                     PaperSizeFlag::DoubleStapleShort, PaperSizeFlag::DoubleStapleLong,
                                     PaperSizeFlag::EcoStapleShort, PaperSizeFlag::EcoStapleLong}) {
        ClearPaperSizeFlag(device, PaperCode::B5, flag);
        ClearPaperSizeFlag(device, PaperCode::Letter, flag);
        SetPaperSizeFlag(device, PaperCode::A4, flag);
    }
    for (const PaperCode size : {PaperCode::B5, PaperCode::A4, PaperCode::Letter}) {
        // All three sizes are switched on, so a source that is refused below is refused for its
        // sides or staples.
        SetPaperSizeFlag(device, size, PaperSizeFlag::On);
    }
    SetPaperSizeFlag(device, PaperCode::B5, PaperSizeFlag::StapleShort);
    SetPaperSizeFlag(device, PaperCode::Letter, PaperSizeFlag::EcoStapleLong);

    using Staples = HandoutNeeds::Staples;
    struct Case {
        PaperCode size;
        HandoutNeeds needs;
        bool unusable;
    };
    // B5 passes with metal staples, but fails once two sides are asked for as well, as its duplex
    // flag was cleared. Letter passes with eco staples and fails with metal ones. A source of
    // unknown size passes whatever is asked.
    const Case cases[] = {
        {PaperCode::B5, {}, false},
        {PaperCode::B5, {.staples = Staples::Metal}, false},
        {PaperCode::B5, {.staples = Staples::Eco}, true},
        {PaperCode::B5, {.twoSided = true, .staples = Staples::Metal}, true},
        {PaperCode::A4, {.twoSided = true, .staples = Staples::Eco}, false},
        {PaperCode::None, {.twoSided = true, .staples = Staples::Eco}, false},
        {PaperCode::Letter, {.staples = Staples::Eco}, false},
        {PaperCode::Letter, {.staples = Staples::Metal}, true},
    };
    for (const Case& c : cases) {
        CAPTURE(std::to_underlying(c.size));
        CAPTURE(c.needs.twoSided);
        CAPTURE(static_cast<int>(c.needs.staples));
        const WizardSourceRow row{.sourceId = PaperSource::Drawer1, .sizeCode = c.size};
        CHECK(IsHandoutSourceUnusable(test.context(), row, false, c.needs) == c.unusable);
    }

    // A paper type that takes staples but no eco staples serves a handout whose staples are not chosen yet.
    PaperTypeSlot* plain = FindPaperTypeSlot(device, MediaId::Plain);
    REQUIRE(plain);
    // Staple is now the medium's whole ability. The size, A4, would allow eco staples and two
    // sides, so the refusals below come from the medium: a source has to pass by both.
    plain->abilities = MediaAbility::Staple;
    const WizardSourceRow row{
        .sourceId = PaperSource::Drawer1, .sizeCode = PaperCode::A4, .media = {BrandId::BuiltIn, MediaId::Plain}};
    // With default needs, one kind of staple that the medium takes is enough, and plain paper
    // takes metal ones.
    CHECK_FALSE(IsHandoutSourceUnusable(test.context(), row, false));
    CHECK(IsHandoutSourceUnusable(test.context(), row, false, {.staples = Staples::Eco}));
    CHECK(IsHandoutSourceUnusable(test.context(), row, false, {.twoSided = true, .staples = Staples::Metal}));
}

TEST_CASE("a source that holds one of the device's own media serves a job only when that medium takes the finishing") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    DeviceRecord& device = test.device();
    // With no paper type switched on, the library's paper stands for plain paper, which only staples.
    for (PaperTypeSlot& slot : device.paperTypes) slot.on = 0;
    PaperTypeSlot* plain = FindPaperTypeSlot(device, MediaId::Plain);
    REQUIRE(plain);
    // The slot is still found and still counts although it is switched off, since the library's
    // paper borrows its abilities.
    plain->abilities = MediaAbility::Staple;
    const DeviceMediaRow paper = PlainLibraryPaper(80);
    test.SetDeviceMedia(std::span(&paper, 1));

    using Staples = HandoutNeeds::Staples;
    // No size is given, so the medium alone decides in the checks below.
    WizardSourceRow row{.sourceId = PaperSource::Drawer1, .media = kLibraryPaper};
    CHECK_FALSE(IsHandoutSourceUnusable(test.context(), row, false));
    CHECK_FALSE(IsHandoutSourceUnusable(test.context(), row, false, {.staples = Staples::Metal}));
    CHECK(IsHandoutSourceUnusable(test.context(), row, false, {.staples = Staples::Eco}));
    CHECK(IsHandoutSourceUnusable(test.context(), row, false, {.twoSided = true, .staples = Staples::Metal}));
    // Stapling does not make a medium fit for a booklet body. The abilities set next include
    // duplex and saddle stitch, and with them the same row is accepted.
    CHECK(IsBookletBodyUnusable(test.context(), row, false));

    // The reverse of the first set: metal staples are now refused, and eco staples on two sides
    // are accepted.
    plain->abilities = {MediaAbility::EcoStaple, MediaAbility::Duplex, MediaAbility::SaddleStitch};
    CHECK_FALSE(IsHandoutSourceUnusable(test.context(), row, false));
    CHECK(IsHandoutSourceUnusable(test.context(), row, false, {.staples = Staples::Metal}));
    CHECK_FALSE(IsHandoutSourceUnusable(test.context(), row, false, {.twoSided = true, .staples = Staples::Eco}));
    CHECK_FALSE(IsBookletBodyUnusable(test.context(), row, false));

    // A medium that the device no longer lists, and a source without any, ask nothing.
    plain->abilities = {};
    // With no ability at all the source is refused even though no staples are asked for yet,
    // because neither kind could be chosen later.
    CHECK(IsHandoutSourceUnusable(test.context(), row, false));
    CHECK(IsBookletBodyUnusable(test.context(), row, false));
    // Plain paper still has no abilities here, so these rows pass because their media are not
    // looked up there, not because the paper could take two sides.
    for (const MediaChoice medium :
         {MediaChoice{kLibraryPaper.brand, MediaId{18}}, MediaChoice{}, MediaChoice{BrandId::BuiltIn, MediaId::None}}) {
        row.media = medium;
        CHECK_FALSE(IsHandoutSourceUnusable(test.context(), row, false, {.twoSided = true}));
        CHECK_FALSE(IsBookletBodyUnusable(test.context(), row, false));
    }
}

TEST_CASE("the handout wizard does not start where no source can carry a handout, and says so") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    DeviceRecord& device = test.device();
    // Every source holds A4, which the device does not offer.
    const std::vector<WizardSourceRow> sources = BuildWizardPaperSourceRows(test.context());
    REQUIRE_FALSE(sources.empty());
    // Strictly fewer sources than entries, as the entry after the last source is written too.
    REQUIRE(sources.size() < kTrayStatusCount);
    for (size_t i = 0; i < sources.size(); ++i) {
        device.sourceInfo[i] = {
            .source = sources[i].sourceId, .paper = PaperCode::A4, .level = 50, .media = MediaId::Plain};
        SetFieldText(device.sourceInfo[i].sourceName, sources[i].sourceName);
    }
    // The entry after the last source is marked as not loaded, so what follows in the record is
    // not taken for a further source.
    device.sourceInfo[sources.size()].media = MediaId::NotLoaded;
    device.sourceInfoFetched = 1;
    device.sourceInfoEdited = 0;
    // Switching A4 off is what makes each source useless: the sources themselves are listed and
    // hold paper.
    ClearPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::On);

    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardHandoutChoice);
    CHECK(page.Dismiss() == MessageId::WizardNoSource);
    // With the message gone, the layout step must not be on top. The second Dismiss then shows
    // that a single message was given.
    CHECK_FALSE(page.driver().top().FindControl(std::to_underlying(control::HandoutStaple)).has_value());
    CHECK(page.Dismiss() == MessageId::None);
}

TEST_CASE("the handout's source list leaves out the library entries, which count for no source on Next") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    FitCoverInserter(test);
    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardHandoutChoice);
    Window sources = Press(page, control::Ok);
    WizardWorkBlock& block = GetWizardWorkBlock(test.context());
    // Counts the rows that are the printer's own sources. If there are 7, the block has 9 rows
    // with the two library entries, and the list has 8 items with the one for no source.
    const auto own = static_cast<size_t>(std::ranges::count(block.rows, false, &WizardSourceRow::isLibraryEntry));
    REQUIRE(block.rows.size() == own + 2);
    CHECK(sources.control(control::HandoutSources).items().size() == own + 1);

    sources.control(control::Ok).Click();
    CHECK(page.Dismiss() == MessageId::WizardChooseSource);
    // Once the printer's own sources are all ruled out, the entries, never greyed, do not make up for them.
    page.driver().Perform([&] { std::fill_n(block.bodyBlocked.begin(), own, true); });
    // The own sources come first in the rows, so index `own` is the first library entry. It stays
    // unblocked, which would hide the lack of sources if the entries were counted.
    CHECK_FALSE(block.bodyBlocked[own]);
    sources.control(control::Ok).Click();
    // A different message from the one above: there a usable source had merely not been chosen,
    // here none is left to choose.
    CHECK(page.Dismiss() == MessageId::WizardNoHandoutSource);
    sources.control(control::Cancel).Click();
}

/// The paper size that the source steps show for a source.
std::wstring SizeShownFor(DriverContext& context, PaperSource source) {
    // The rows are built anew from the context and not taken from an open wizard's work block, so
    // the answer reflects what the driver knows at the moment of the call.
    for (const WizardSourceRow& row : BuildWizardPaperSourceRows(context)) {
        if (row.sourceId == source) return row.sizeName;
    }
    // Empty means that the source is not listed at all. A listed source whose paper is not known
    // shows "Unknown" instead.
    return {};
}

TEST_CASE("Refresh on the handout's source step asks the device afresh and lists the sources again") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    AskDeviceForTrays(test);
    // What a former refresh left for the user: drawer 1 holds A4. The printer's own record has no such rows.
    PaperSourceInfoBlock seen{};
    SetFieldText(seen[0].sourceName, L"Drawer 1");
    seen[0].source = PaperSource::Drawer1;
    seen[0].paper = PaperCode::A4;
    SYSTEMTIME now{};
    GetSystemTime(&now);
    REQUIRE(test.context().userData().configuration()->WritePaperSourceInfoStore(seen, now));
    // Makes sure that the stored report already shows A4 before the refresh. The same check
    // afterwards then proves that the paper was kept.
    REQUIRE(SizeShownFor(test.context(), PaperSource::Drawer1) == L"A4");

    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardHandoutChoice);
    Window sources = Press(page, control::Ok);
    const size_t listed = sources.control(control::HandoutSources).items().size();
    REQUIRE(listed > 0);

    RefreshSources(page, sources);
    // The device has really answered; without this, an unchanged list could just mean that the
    // refresh did nothing.
    CHECK(HasReportedTrayStatus(test.context().core(), test.context().device()));
    CHECK(sources.control(control::HandoutSources).items().size() == listed);
    // The device's media went onto the rows that the user had, which keep their paper.
    CHECK(SizeShownFor(test.context(), PaperSource::Drawer1) == L"A4");
    sources.control(control::Cancel).Click();
    CHECK(page.driver().depth() == 1);
}

TEST_CASE("Refresh on the handout's source step shows the paper that the device reports in its trays") {
    WizardPrinter printer;
    TestSettings& test = printer.test;
    AskDeviceForTrays(test);
    TestDialog page(test.context(), DialogId::SimpleWizard);
    StartWizard(page, control::WizardHandoutChoice);
    Window sources = Press(page, control::Ok);
    RefreshSources(page, sources);
    // No report was stored beforehand in this case, so the A4 of drawer 1 comes from the device's
    // answer. Drawer 2 stays listed, with its paper unknown.
    CHECK(SizeShownFor(test.context(), PaperSource::Drawer1) == L"A4");
    CHECK(SizeShownFor(test.context(), PaperSource::Drawer2) == L"Unknown");
    sources.control(control::Cancel).Click();
}

}  // namespace
}  // namespace velmo
