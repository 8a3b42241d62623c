/*
 * Drives the Page Setup, Page Size Settings and Finishing dialogs as a user would, with clicks,
 * keys and typed text, and compares what they show with what ends up in the job's settings and the
 * device's record. A case first prepares the device and settings, lets the context take them up
 * with Rebuild, Reload or Reopen where needed, and then opens a TestDialog on that same context.
 * Page and test share these records, so many checks read them while the dialog is still open. A
 * message or further dialog stacks on top of the page: Dismiss closes a message and returns its
 * id, and a driver depth of 1 means that the page stands alone again. Helpers between the cases
 * find rows of a size list, click them, and resize the user-defined paper.
 */
#include <doctest/doctest.h>

#include <array>
#include <set>

#include "UI/pages/RowTips.h"
#include "context/PCPdlData.h"
#include "context/PDLUserData.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/Finishing.h"
#include "ids/MainPages.h"
#include "ids/Messages.h"
#include "ids/OutputMethods.h"
#include "ids/PageSetup.h"
#include "ids/PageSizeSettings.h"
#include "ids/SettingPages.h"
#include "ids/UserDefinedPaper.h"
#include "ids/Wizard.h"
#include "settings/PaperSizeQueries.h"
#include "settings/items/finishing/FinishMethodItems.h"
#include "settings/items/finishing/TrimItems.h"
#include "settings/items/pagesetup/PaperSizeItems.h"
#include "support/KeyboardDriving.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/TestText.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

TEST_CASE("Page Setup cannot be left with a ratio out of range, and goes back to its defaults") {
    TestSettings test(DeviceModel::Colour);
    // Read before the page opens, because A5 is chosen in it below. The comparison after OK then
    // shows that restoring the defaults brought the paper size back as well as the ratio.
    const short defaultSize = test.settings().dm.dmPaperSize;
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::PageSize).Select(L"A5");
    page.control(control::Scaling).Click();
    // One above the highest ratio of 400. It has three digits, so the field lets it in, and the
    // refusal has to come from the check that OK makes.
    page.control(control::ScalingRatio).Type(L"401");
    CHECK_FALSE(page.Confirm());
    CHECK(page.Dismiss() == MessageId::ScalingOutOfRange);
    // The field in error gets the focus, and this can be read once the message is closed. The page
    // has to stay open here, as the rest of the case goes on in it.
    CHECK(page.focused() == control::ScalingRatio);
    // The summary is told of the refused ratio, and opens all the same.
    page.control(control::ViewSettings).Click();
    CHECK(page.Dismiss() == MessageId::ScalingOutOfRange);
    // The page and the summary over it make two. The summary is then cancelled, so that the page
    // is on top again for the next clicks.
    CHECK(page.driver().depth() == 2);
    page.driver().top().Answer(IDCANCEL);

    page.control(control::RestoreDefaults).Click();
    // The refused 401 is gone from the field, without which the OK further down would be refused
    // again.
    CHECK(page.control(control::ScalingRatio).text() == L"100");
    page.control(control::Copies).Type(L"12");
    page.control(control::PageLayout).Select(L"4 pages per sheet");
    // The orders on offer follow the layout, and four pages on a sheet give four of them. That is
    // why the layout is chosen before the order.
    CHECK(page.control(control::PageOrder).items().size() == 4);
    page.control(control::PageOrder).Select(L"Down from left");
    REQUIRE(page.Confirm());

    // A5 was chosen in the page and then undone by the defaults, while the copies and the order,
    // set after the defaults, are stored.
    CHECK(test.settings().dm.dmPaperSize == defaultSize);
    CHECK(test.settings().dm.dmCopies == 12);
    CHECK(test.settings().layout.pageOrder == PageOrder::DownFromLeft);
}

TEST_CASE("the copies take as many digits as the device's most copies, and their range says so") {
    // The length of the field follows from the limit: 99 has two digits, 9999 has four, and a
    // device without a limit gets three for 999.
    struct Case {
        CopiesLimit limit;
        const wchar_t* range;
        LRESULT digits;
        int highest;
    };
    for (const Case& c : {Case{CopiesLimit::None, L"(1 to 999)", 3, 999}, Case{CopiesLimit::Max99, L"(1 to 99)", 2, 99},
                          Case{CopiesLimit::Max9999, L"(1 to 9999)", 4, 9999}}) {
        CAPTURE(std::to_underlying(c.limit));
        TestSettings test(DeviceModel::Colour);
        // The flag and the limit go together, and both are set before Rebuild, so that the page
        // opens on a context that already knows them.
        test.device().enabled.Set(FlagId::MaxCopies);
        test.device().details.maxCopies = c.limit;
        test.Rebuild();
        TestDialog page(test.context(), DialogId::PageSetup);
        CHECK(page.control(control::CopiesRange).text() == c.range);
        CHECK(page.control(control::Copies).Send(EM_GETLIMITTEXT) == c.digits);
        int lowest = 0;
        int highest = 0;
        // The up-down control writes its lower end through the first pointer and its upper end
        // through the second. Both must point to 32-bit integers that live until the call returns.
        page.control(control::CopiesSpin)
            .Send(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
        CHECK((lowest == 1 && highest == c.highest));
        // Closes the page before the next turn makes a new device and settings; the page must not
        // outlive the context that it was opened on.
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the scaling ratio takes three digits, while its arrows move it from 25 to 400 percent") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::Scaling).Click();
    // Three digits still leave room for 401 to 999 and for 0 to 24, so the length does not hold
    // the ratio in its range. The arrows stop at their ends, and typed text is checked on OK.
    CHECK(page.control(control::ScalingRatio).Send(EM_GETLIMITTEXT) == 3);
    int lowest = 0;
    int highest = 0;
    page.control(control::ScalingRatioSpin)
        .Send(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lowest), reinterpret_cast<LPARAM>(&highest));
    CHECK((lowest == 25 && highest == 400));
    REQUIRE(page.Cancel());
}

TEST_CASE("the page layouts are listed in their order on either printer, the posters last") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        const TestSettings test(model);
        test.Select(SettingId::PrintingSides, "ONESIDED");  // a poster is printed on one side
        // The options come back as one text joined by spaces, so this checks the order as well as
        // the names. A layout that is added, dropped or moved has to be changed here too.
        CHECK(test.options(SettingId::PageLayout) ==
              "NUP_1PAGES NUP_2PAGES NUP_4PAGES NUP_6PAGES NUP_8PAGES NUP_9PAGES NUP_16PAGES POSTER_1X2 POSTER_2X2 "
              "POSTER_3X3 POSTER_4X4");
        // A poster is stored as its own kind of layout, and chosen again from it.
        test.Select(SettingId::PageLayout, "POSTER_1X2");
        // One choice of the list fills two fields: the layout says that it is a poster, and the
        // poster size says which one.
        CHECK(test.settings().page.layout == PageLayout::Poster);
        CHECK(test.settings().layout.posterSize == PosterSize::OneByTwo);
        // Leaves the poster first, so that the value read after Reload has to come from the two
        // fields written by hand and cannot be left over from the earlier choice.
        test.Select(SettingId::PageLayout, "NUP_1PAGES");
        test.settings().page.layout = PageLayout::Poster;
        test.settings().layout.posterSize = PosterSize::OneByTwo;
        test.Reload();
        CHECK(test.value(SettingId::PageLayout) == "POSTER_1X2");
    }
}

TEST_CASE("Page Setup, once after tab paper was chosen, greys the scaling and drops the page order") {
    TestSettings test(DeviceModel::Colour);
    // Four pages on a sheet have a page order, as the first case shows. With this layout its
    // absence below comes from the tab paper and not from the layout.
    test.Select(SettingId::PageLayout, "NUP_4PAGES");
    PCPdlData& shared = *test.context().userData().pdlData();
    // Set before the page opens, because opening the page is what reads the mark. It also clears
    // it, as the first check shows, so the effect lasts for one opening.
    shared.tabPaperChosen = true;
    TestDialog page(test.context(), DialogId::PageSetup);
    CHECK_FALSE(shared.tabPaperChosen);
    // The order and its label are hidden and disabled as well; hiding alone would not satisfy the
    // second check.
    for (const ControlId order : {control::PageOrder, control::PageOrderLabel}) {
        CHECK_FALSE(page.control(order).visible());
        CHECK_FALSE(page.control(order).enabled());
    }
    // The scaling box itself can still be used. Its parts below are the ones that are greyed, and
    // unlike the page order they stay visible.
    CHECK(page.control(control::Scaling).enabled());
    for (const ControlId part :
         {control::ScalingRatio, control::ScalingRatioLabel, control::ScalingRatioRange, control::PaperCenter}) {
        CAPTURE(std::to_underlying(part));
        CHECK(page.control(part).visible());
        CHECK_FALSE(page.control(part).enabled());
    }
}

TEST_CASE("the pictures beside the sizes and the orientation are those of each page") {
    TestSettings test(DeviceModel::Colour);
    struct Case {
        DialogId page;
        std::array<IconId, 4> icons;  // of the page size, output size and the two orientations
    };
    // The two pages differ in the last two places: Page Setup has landscape first, and the basic
    // settings have portrait first.
    for (const Case& c :
         {Case{DialogId::PageSetup, {icon::PageSize, icon::OutputSize, icon::Landscape, icon::Portrait}},
          Case{DialogId::BasicSettings, {icon::PageSize, icon::OutputSize, icon::Portrait, icon::Landscape}}}) {
        CAPTURE(c.page);
        TestDialog page(test.context(), c.page);
        // In the same order as the icons of a case, since one index runs through both arrays.
        const ControlId pictures[] = {control::PageSizePicture, control::OutputSizePicture,
                                      control::FirstOrientationPicture, control::SecondOrientationPicture};
        for (size_t i = 0; i < std::size(pictures); ++i) {
            CAPTURE(i);
            const HICON expected = test.context().resources().LoadResourceIcon(c.icons[i]);
            // Without this a missing icon would pass: a null handle here would equal the null that
            // a control without a picture returns.
            REQUIRE(expected != nullptr);
            // Handles are compared, not images. This holds as long as the page and the test are
            // given the same handle for an icon, so loading a fresh copy for each caller would
            // break it.
            CHECK(reinterpret_cast<HICON>(page.control(pictures[i]).Send(STM_GETICON)) == expected);
        }
    }
}

TEST_CASE("a new page size gives the finished width of a trimmed booklet the limits of the new paper") {
    TestSettings test(DeviceModel::Colour);
    MakeTrimmedBooklet(test);
    test.Select(SettingId::TrimmerSelect, "MANUAL");
    // Looked up once, before the page opens, and read again after each new size. The page must
    // therefore give this same item new limits rather than replace it.
    const auto* finished = test.manager().Find<FinishingLengthField>(SettingId::TrimmerSizeExtend);
    REQUIRE(finished != nullptr);

    // Half the long side of the page, less the trimmer's greatest and least cut of 28 and 2 mm.
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::PageSize).Select(L"A4");
    // In tenths of a millimetre: A4 is 297.0 mm long, half of it is 1485, and the cuts leave 1205
    // to 1465. A3 is 420.0 mm long, half is 2100, and the limits become 1820 to 2080.
    CHECK(finished->limits().metric.min == 1485 - 280);
    CHECK(finished->limits().metric.max == 1485 - 20);
    page.control(control::PageSize).Select(L"A3");
    CHECK(finished->limits().metric.min == 2100 - 280);
    CHECK(finished->limits().metric.max == 2100 - 20);
}

TEST_CASE("a new page or output size stores again what follows from the size, the binding's turn too") {
    for (const ControlId list : {control::PageSize, control::OutputSize}) {
        CAPTURE(std::to_underlying(list));
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PrintingSides, "BOOKLET");
        // The expected duplex value below belongs to this edge, so the case stops here if a
        // booklet starts with another one.
        REQUIRE(test.settings().layout.bindingEdge == BindingEdge::LongLeft);
        // Only storing the binding edge again turns the sheet as the edge says; the page's record shows it at once.
        test.settings().dm.dmDuplex = DMDUP_HORIZONTAL;
        TestDialog page(test.context(), DialogId::PageSetup);
        page.control(list).Select(L"A5");
        // Read with the page still open, before any OK. The value was put out of step with the
        // edge by hand, so finding it vertical again shows that choosing the size stored the edge
        // once more.
        CHECK(test.settings().dm.dmDuplex == DMDUP_VERTICAL);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the envelope button of Page Setup starts at the envelopes themselves, and marks the favourite once done") {
    TestSettings test(DeviceModel::Colour);
    // The wizard has to be enabled before Rebuild, and the page opened after it, for the button to
    // be there to click.
    test.device().enabled.Set(FlagId::EnvelopeWizard);
    test.Rebuild();
    // Starts clear, so that finding it set at the end can be put down to the envelope chosen
    // through the wizard.
    test.settings().job.flags.Clear(JobFlag::FavoriteModified);
    TestDialog page(test.context(), DialogId::PageSetup);
    page.control(control::EnvelopeSettings).Click();
    Window step = page.driver().top();
    // Copied as text, since the step's window is gone by the time the page is compared with its
    // first entry.
    const std::vector<std::wstring> sizes = step.control(control::EnvelopeSize).items();
    REQUIRE_FALSE(sizes.empty());
    // The first row must be a real envelope and not the line that asks the user to choose one.
    CHECK(sizes.front() != test.context().text(text::WizardChooseEnvelopeSizeMessage));
    while (page.driver().depth() > 1) page.driver().top().control(control::Ok).Click();
    // OK was pressed through the steps without changing a choice, so the page has to show the
    // envelope that the first step opened with.
    CHECK(page.control(control::PageSize).text() == sizes.front());
    REQUIRE(page.Confirm());
    CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified));
}

TEST_CASE("the custom paper dialog of Page Setup modifies the favourite and offers Apply only when OK keeps a change") {
    TestSettings test(DeviceModel::Colour);
    test.settings().job.flags.Clear(JobFlag::FavoriteModified);
    test.Reload();
    // Read once for the three turns. This works because the one turn that keeps a change comes
    // last: Cancel with a new unit and OK without one both leave the unit as it was.
    const bool inches = test.settings().pdl.layout.flags.has(PdlLayoutFlag::Inches);
    for (const auto [button, unitChanged] :
         {std::pair{IDCANCEL, true}, std::pair{IDOK, false}, std::pair{IDOK, true}}) {
        CAPTURE(button);
        CAPTURE(unitChanged);
        // The page is opened in a host sheet, and ChangedPages records which pages report a change
        // to it. It has to exist before the click that may cause one.
        TestDialog page(test.context(), DialogId::PageSetup, TestDialog::Sheet::Host);
        const ChangedPages changed(page);
        page.control(control::CustomPaper).Click();
        const Window dialog = page.driver().top();
        // Picks the unit that is not in use, so that the click is a real change whichever unit the
        // settings start with.
        if (unitChanged) dialog.control(inches ? control::PaperInMillimetres : control::PaperInInches).Click();
        dialog.Answer(button);
        REQUIRE(page.driver().depth() == 1);
        const bool kept = button == IDOK && unitChanged;
        CHECK(changed.pages().size() == (kept ? 1U : 0U));
        REQUIRE(page.Confirm());
        // The unit flips just when the change is kept: from inches, a kept change gives
        // millimetres, and a dropped one leaves inches.
        CHECK(test.settings().pdl.layout.flags.has(PdlLayoutFlag::Inches) == (inches != kept));
        // The mark is not cleared between turns. A turn that set it wrongly would fail here at
        // once, and the keeping turn has to be the last for the same reason.
        CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified) == kept);
    }
}

/// Gives the user-defined size new measures, in millimetres, in the custom paper dialog of `page`, and keeps them
/// with OK.
void ResizeUserDefinedPaper(const TestSettings& test, TestDialog& page, std::wstring_view width,
                            std::wstring_view length) {
    page.control(control::CustomPaper).Click();
    const Window dialog = page.driver().top();
    // The row is chosen by the name in the device's paper table, so the helper does not depend on
    // how the user-defined size is called.
    const PaperSizeEntry* custom = FindPaper(test.context().core().paperSizes(), PaperCode::Custom);
    REQUIRE(custom != nullptr);
    dialog.control(control::PaperList).Select(FieldText(custom->name));
    // The unit comes before the numbers, because they are read in the unit shown: 200 typed while
    // inches are chosen would not mean 200 mm. The paper comes before both, as the measures belong
    // to the chosen row.
    dialog.control(control::PaperInMillimetres).Click();
    dialog.control(control::PaperWidth).Type(width);
    dialog.control(control::PaperLength).Type(length);
    dialog.control(control::SavePaper).Click();
    dialog.Answer(IDOK);
    // Depth 1 tells that OK was accepted. Had the measures been refused, the dialog would still be
    // open over the page.
    REQUIRE(page.driver().depth() == 1);
}

TEST_CASE("a user-defined size that stops matching a regional size on OK is no longer printed as a booklet") {
    struct Case {
        const wchar_t* width;
        const wchar_t* length;
        bool regional;
    };
    // 216 x 330 and 216 x 355 mm are regional sizes, which the device prints as it prints Letter; other user-defined
    // sizes it prints on one side only.
    for (const Case& c : {Case{L"200", L"330", false}, Case{L"216", L"355", true}}) {
        CAPTURE(c.regional);
        TestSettings test(DeviceModel::Colour);
        // Takes printing on both sides from user-defined sizes, so that a booklet is possible
        // solely through the match with a regional size. Reopen lets the context take up the
        // changed device.
        ClearPaperSizeFlag(test.device(), PaperCode::Custom, PaperSizeFlag::Duplex);
        test.Reopen();
        // In tenths of a millimetre, so 216.0 x 330.0 mm. The matching size and the flag are in
        // place before the booklet is chosen, since the size would otherwise be printed on one
        // side.
        test.context().core().UseUserDefinedPaper({2160, 3300});
        test.settings().pdl.layout.flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
        test.Select(SettingId::PageSize, "USER");
        test.Select(SettingId::PrintingSides, "BOOKLET");
        // The starting point of both turns. Without the match the case could pass for the wrong
        // reason, with no booklet to lose.
        REQUIRE(IsCustomPaperStandardSized(test.context(), PaperCode::Custom));

        TestDialog page(test.context(), DialogId::PageSetup);
        // A booklet is not scaled.
        CHECK_FALSE(page.control(control::Scaling).enabled());
        ResizeUserDefinedPaper(test, page, c.width, c.length);
        // The booklet is given up without a message to the user.
        CHECK(page.Dismiss() == MessageId::None);
        CHECK(IsCustomPaperStandardSized(test.context(), PaperCode::Custom) == c.regional);

        // What follows from one-sided printing shows at once: the scaling is offered again.
        CHECK(test.value(SettingId::PrintingSides) == (c.regional ? "BOOKLET" : "ONESIDED"));
        CHECK(page.control(control::Scaling).enabled() == !c.regional);
        REQUIRE(page.Confirm());
        // The record is checked after OK as well, so the change has to reach the stored layout and
        // the duplex mode, not just what the page shows.
        CHECK((test.settings().page.layout == PageLayout::Booklet) == c.regional);
        CHECK((test.settings().dm.dmDuplex == DMDUP_SIMPLEX) == !c.regional);
    }
}

TEST_CASE("the rules of the printing sides run again when a user-defined size stops matching a regional size") {
    // Rules that ask about the size without reading it: only a commit of the sides follows the new answer.
    TestSettings test(DeviceModel::Colour);
    test.context().core().UseUserDefinedPaper({2160, 3300});
    test.settings().pdl.layout.flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    // The first rule sets one-sided printing when a booklet is chosen and the check of the
    // user-defined size fails; the second switches the scaling off and disables it for a booklet.
    // The size stays USER throughout, so no value that the rules read changes when the paper is
    // resized, just the answer of the check.
    test.Rebuild(
        "Layout$Printing(ONESIDED) :- Layout$Printing(BOOKLET), "
        "not action(Layout$PageSize, [CHECKUSERPAPER_OFICIO, USER]).\n"
        "Layout$Scaling(OFF) :- Layout$Printing(BOOKLET), disable.");
    test.Select(SettingId::PageSize, "USER");
    test.Select(SettingId::PrintingSides, "BOOKLET");
    // At 216 x 330 mm the check succeeds, so the first rule must leave the booklet alone. If it
    // did not, the change looked for below would already have happened.
    REQUIRE(test.value(SettingId::PrintingSides) == "BOOKLET");

    TestDialog page(test.context(), DialogId::PageSetup);
    CHECK_FALSE(page.control(control::Scaling).enabled());
    ResizeUserDefinedPaper(test, page, L"200", L"330");
    CHECK(test.value(SettingId::PrintingSides) == "ONESIDED");
    // Follows from the second rule once the sides are no longer a booklet, so both rules have to
    // have run on the new answer.
    CHECK(page.control(control::Scaling).enabled());
}

TEST_CASE("the tip of a size gives its measures in both units") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PageSize, "A4");
    TestDialog page(test.context(), DialogId::PageSetup);
    // Entry 0 of the output sizes is the one that follows the page size, so its tip measures the
    // page. A4 is 210.0 x 297.0 mm, and divided by 25.4 that is 8.27 x 11.69 inches.
    CHECK(PaperSizeTooltipText(test.manager(), page.control(control::OutputSize).handle(), 0) ==
          L"Same as page size:\n210.0 \u00D7 297.0 mm\n8.27 \u00D7 11.69 inches");

    // The page size that the list shows, not the one that the record held when the page opened.
    test.settings().page.paper.form = PaperCode::A3;
    CHECK(PaperSizeTooltipText(test.manager(), page.control(control::OutputSize).handle(), 0).contains(L"210.0"));
    // An entry beyond the end of the list gives an empty tip rather than that of some other size.
    CHECK(PaperSizeTooltipText(test.manager(), page.control(control::PageSize).handle(), 9999).empty());
    // Any other size of the output list measures itself, as the page size list does.
    const std::wstring firstOutput =
        PaperSizeTooltipText(test.manager(), page.control(control::OutputSize).handle(), 1);
    // The output list has one more row at its top, so its entry 1 stands for the same size as
    // entry 0 of the page sizes.
    CHECK(firstOutput == PaperSizeTooltipText(test.manager(), page.control(control::PageSize).handle(), 0));
    CHECK_FALSE(firstOutput.contains(L"210.0"));
}

TEST_CASE("each output method of the list has a tip of its own") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    // With a time set, the tip of timed printing would name it and differ from the fixed text in
    // the table.
    test.settings().pdl.job.printHour = kPrintTimeUnset;
    TestDialog page(test.context(), DialogId::PageSetup);
    const HWND list = page.control(control::JobOperation).handle();
    const std::pair<JobOperation, StringId> tips[] = {
        {JobOperation::Print, StringId{14010}},     {JobOperation::Store, StringId{14011}},
        {JobOperation::Interrupt, StringId{14013}}, {JobOperation::Secured, StringId{14014}},
        {JobOperation::Folverin, StringId{14015}},  {JobOperation::Promote, StringId{14016}},
        {JobOperation::Hold, StringId{14017}},      {JobOperation::Timed, StringId{23102}},
    };
    // A cast to a reference throws when the item is of another type, so a changed item class ends
    // the case here and not in a null pointer.
    const auto& methods = dynamic_cast<const CmSvList&>(test.item(SettingId::JobOperation));
    std::set<std::wstring> seen;
    int secured = -1;
    for (int entry = 0; entry < static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0)); ++entry) {
        // Asks the item which option stands at that entry of the list, so the loop does not assume
        // that the list follows the order of the table above.
        const OptionRow* row = methods.rowAt(list, entry);
        REQUIRE(row != nullptr);
        if (row->value == JobOperation::Secured) secured = entry;
        const auto tip =
            std::ranges::find(tips, row->value.as<JobOperation>(), &std::pair<JobOperation, StringId>::first);
        // A method that is listed but not in the table stops the case, so a new method needs its
        // line there.
        REQUIRE(tip != std::end(tips));
        const std::wstring expected = test.context().text(tip->second);
        // A text that cannot be found could come back empty on both sides and compare equal; this
        // check rules that out.
        CHECK_FALSE(expected.empty());
        CHECK(GetJobOperationRowTip(test.manager(), SettingId::JobOperation, list, entry) == expected);
        seen.insert(expected);
    }
    // Equal texts fall together in the set, so this asks for at least six different tips. The
    // table has eight methods, but the list need not show all of them.
    CHECK(seen.size() >= 6);

    // Secured print in the older wording of the printer's panel.
    REQUIRE(secured >= 0);
    // The older wording is on for one call and is put back before the checks.
    test.context().userData().SetCurrentWording(false);
    const std::wstring older = GetJobOperationRowTip(test.manager(), SettingId::JobOperation, list, secured);
    test.context().userData().SetCurrentWording(true);
    CHECK(older == test.context().text(text::MethodSecuredOlderTip));
    CHECK_FALSE(older.empty());
    CHECK(older != test.context().text(text::MethodSecuredTip));
}

TEST_CASE(
    "an output method with details asks for them, and opens its dialog on Yes or, with the print processor, at once") {
    const struct {
        const wchar_t* method;
        MessageId question;
        // Whether the question still comes when the device has the print processor; without it,
        // each of the four methods asks.
        bool askedWithPrintProcessor;
    } kCases[] = {
        {L"Store in mailbox", MessageId::ConfirmStoreDetails, false},
        {L"Secured print", MessageId::ConfirmSecuredDetails, false},
        {L"Hold", MessageId::ConfirmHoldDetails, false},
        // The time is never asked for at print time.
        {L"Timed print", MessageId::ConfirmTimedDetails, true},
    };
    for (const auto& c : kCases) {
        for (const bool printProcessor : {false, true}) {
            CAPTURE(WideToAnsi(c.method));
            CAPTURE(printProcessor);
            TestSettings test(DeviceModel::Colour);
            test.device().enabled.Assign(FlagId::PrintProcessor, printProcessor);
            test.device().functions.Set(DeviceFunction::SetUserInformation);
            test.Rebuild();
            TestDialog page(test.context(), DialogId::PageSetup);
            const Window methods = page.control(control::JobOperation);
            // Without the print processor this is true for the four methods, with it for timed
            // printing alone.
            const bool asked = !printProcessor || c.askedWithPrintProcessor;
            if (asked) {
                methods.Select(c.method);
                // No closes the question and opens nothing, so the page is alone again.
                CHECK(page.Dismiss(IDNO) == c.question);
                CHECK(page.driver().depth() == 1);
                // Goes back to plain printing, so that choosing the method again below is a new
                // choice and brings the question up a second time.
                methods.Select(L"Print");
            }
            methods.Select(c.method);
            if (asked) CHECK(page.Dismiss(IDYES) == c.question);
            // Reached in two ways: after Yes, or straight from the choice when nothing is asked.
            // The dialog of the details is then on top of the page, and is cancelled before the
            // page itself.
            REQUIRE(page.driver().depth() == 2);
            page.driver().top().Answer(IDCANCEL);
            REQUIRE(page.Cancel());
        }
    }
}

TEST_CASE(
    "edit and preview takes the overlay off the job, which the editing program cannot show, and frees at once "
    "what the overlay greyed") {
    TestSettings test(DeviceModel::Colour);
    // A reference to the live record, so the checks after OK read what the page has written.
    WorkingSettingsRecord& record = test.settings();
    record.overlay.mode = OverlayMode::UseForm;
    SetFieldText(record.overlay.path, "C:\\forms\\letter.ovl");
    record.pdl.overlay.useLocation = FormLocation::Device;
    // The overlay was written straight into the record, and Reload makes the items follow it. The
    // layout is chosen afterwards, so that its rules already see the overlay.
    test.Reload();
    test.Select(SettingId::PageLayout, "NUP_2PAGES");
    TestDialog page(test.context(), DialogId::PageSetup);
    // Each page alone on its sheet is not offered beside an overlay.
    const Window oneOnOne = page.control(control::OneOnOnePriority);
    // The control has to be shown but greyed at first. If it were hidden or already enabled,
    // finding it enabled later would prove nothing.
    REQUIRE(oneOnOne.visible());
    CHECK_FALSE(oneOnOne.enabled());
    page.control(control::JobOperation).Select(L"Edit and preview");
    CHECK(page.Dismiss() == MessageId::None);
    // Checked before OK: the greyed control has to come free as soon as the method is chosen, with
    // the page still open.
    CHECK(oneOnOne.enabled());
    REQUIRE(page.Confirm());
    // The mode, the path and the place of the form go back together. A mode of none with the
    // device still named as the place would leave half of the overlay in the job.
    CHECK(record.overlay.mode == OverlayMode::None);
    CHECK(FieldText(record.overlay.path).empty());
    CHECK(record.pdl.overlay.useLocation == FormLocation::File);
}

TEST_CASE("the tip of timed printing names the time once there is one") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    TestDialog page(test.context(), DialogId::PageSetup);
    const HWND list = page.control(control::JobOperation).handle();
    // Entry 6 is the row of timed printing in this list. A method added or removed above it moves
    // the row, and the number has to move with it.
    const auto tip = [&] { return GetJobOperationRowTip(test.manager(), SettingId::JobOperation, list, 6); };

    PdlJobSettings& job = test.settings().pdl.job;
    // Hour and minute are both unset, and the tip is then the general one, without a time.
    job.printHour = job.printMinute = kPrintTimeUnset;
    CHECK(tip() == L"Prints the document at a time that you choose.");
    job.printHour = 9;
    job.printMinute = 37;
    // Just the minutes are looked for, because the hour may be written as 9 or 09 depending on the
    // user's format.
    CHECK(tip().contains(L":37"));

    // In the user's short time format.
    std::array<wchar_t, 80> saved{};
    // Saved first, since the next call changes the setting for the user and not just for this
    // process. The case stops here if the format cannot be read, before anything is changed.
    REQUIRE(GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, saved.data(), saved.size()) > 0);
    // The quotes make the middle h a plain letter, so 9:37 becomes 09h37, a form that cannot be
    // mistaken for one with a colon.
    REQUIRE(SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, L"HH'h'mm"));
    const std::wstring shortTip = tip();
    // Put back before the check on the tip, so that the user's format is restored whatever that
    // check finds.
    SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTTIME, saved.data());
    CHECK(shortTip.contains(L"h37"));
}

TEST_CASE("the tip of a staple-free method tells how many sheets it binds, and other methods have none") {
    // Despite its name the field acts as a switch here, not as a number of sheets: 1 gives the tip
    // for ten sheets, and 0 the tip for five.
    for (const uint8_t ten : {0, 1}) {
        CAPTURE(ten);
        TestSettings test(DeviceModel::Colour);
        // The device has ordinary and staple-free stapling, so that methods of both kinds can be
        // compared.
        test.device().finishing.Set({Finishing::Staple, Finishing::EcoStaple});
        test.device().details.maxEcoStapleSheets = ten;
        test.Rebuild();
        TestDialog page(test.context(), DialogId::Finishing);
        const HWND list = page.control(control::FinishingMethod).handle();
        const std::wstring expected =
            test.context().text(ten ? text::StapleFreeTenSheetsTip : text::StapleFreeFiveSheetsTip);
        // An empty text is the answer for the other methods, so an empty expected tip would make
        // the two kinds look alike.
        REQUIRE_FALSE(expected.empty());
        const auto& method = dynamic_cast<const CmSvList&>(test.item(SettingId::FinishingMethod));
        int staplesFree = 0;
        for (int entry = 0; entry < static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0)); ++entry) {
            const OptionRow* row = method.rowAt(list, entry);
            REQUIRE(row != nullptr);
            const bool free = row->value == FinishMethod::StapleFree || row->value == FinishMethod::StapleFreeGroup;
            staplesFree += free ? 1 : 0;
            CHECK(GetFinishingMethodRowTip(test.manager(), list, entry) == (free ? expected : L""));
        }
        // Makes sure that the loop met a staple-free method; otherwise it would have compared
        // nothing but empty tips.
        CHECK(staplesFree > 0);
    }
}

TEST_CASE("the lock beside the output method keeps its state in the printer's options, and two clicks undo one") {
    TestSettings test(DeviceModel::Colour);
    const auto locked = [&] { return test.context().deviceOptions().flags().has(DeviceOptionFlag::Locked); };
    // It is offered while the job is edited and previewed first.
    test.Select(SettingId::JobOperation, "FOLVERIN");
    // The state is taken as it is found, and the checks are about the change from it. The case
    // therefore works from either start.
    const bool before = locked();
    TestDialog page(test.context(), DialogId::PageSetup);
    Window lock = page.control(control::FolverinLock);
    REQUIRE(lock.enabled());
    lock.Click();
    // Changed by the click alone, with the page still open: the lock does not wait for OK.
    CHECK(locked() != before);
    CHECK(lock.checked() == locked());
    lock.Click();
    CHECK(locked() == before);
    // The setting follows the option too, so a rule or summary that reads it agrees with the box.
    CHECK(test.value(SettingId::FolverinLock) == (before ? "ON" : "OFF"));
}

void ToggleSize(const Window& list, std::wstring_view name) {
    // The space bar acts on the chosen row, so the row is chosen first. The key is sent straight
    // from the test and not through the driver, so this suits presses that bring up no message;
    // one that did would hold the test up until it was closed.
    list.Select(name);
    list.Send(WM_KEYDOWN, VK_SPACE);
}

/// The row of the size of that name.
int RowOf(const Window& list, std::wstring_view name) {
    const std::vector<std::wstring> rows = list.items();
    const auto row = std::ranges::find(rows, name);
    // A name that is not listed ends the case here, so callers do not go on with a row past the
    // end.
    REQUIRE(row != rows.end());
    return static_cast<int>(row - rows.begin());
}

/// A click on the middle of the size's name, or of the box before it.
void ClickSize(TestDialog& dialog, const Window& list, std::wstring_view name, bool onBox = false) {
    // The list view reads from the left member which part of the row is wanted, and then
    // overwrites the whole rectangle with the answer.
    RECT label{.left = LVIR_LABEL};
    ListView_GetItemRect(list.handle(), RowOf(list, name), &label, LVIR_LABEL);
    // The box lies between the list's left edge and the start of the name. With a name from 20 to
    // 120, a click on the box goes to 10, half of 20, and one on the name to 70.
    const POINT point{onBox ? label.left / 2 : (label.left + label.right) / 2, (label.top + label.bottom) / 2};
    // Both mouse messages run on the dialog's own thread, so a message that the click brings up is
    // left open for Dismiss and does not hold the test up.
    dialog.driver().Perform([&] {
        SendMessageW(list.handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
        SendMessageW(list.handle(), WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    });
}

TEST_CASE("the range of custom sizes opens in the device's unit, whatever the user's, and the unit buttons change it") {
    TestSettings test(DeviceModel::Colour);
    for (const bool inches : {false, true}) {
        CAPTURE(inches);
        // The user's unit is set to the opposite of the device's, so that the unit shown can have
        // come from the device alone.
        test.settings().pdl.layout.flags.Assign(PdlLayoutFlag::Inches, !inches);
        // The unit says how the range is shown; the numbers are tenths of a millimetre either way,
        // in the order least and greatest length, then least and greatest width. So 2970 reads as
        // 297.0 mm or 11.69 inches.
        test.device().userPaper = {inches ? PaperRangeUnit::Inch : PaperRangeUnit::Millimetre, 1480, 4318, 1000, 2970};
        TestDialog dialog(test.context(), DialogId::PageSizeSettings);
        CHECK(dialog.control(control::RangeInInches).checked() == inches);
        CHECK(dialog.control(control::RangeInMillimetres).checked() != inches);
        CHECK(dialog.control(control::MaxWidth).text() == (inches ? L"11.69" : L"297.0"));
        dialog.control(inches ? control::RangeInMillimetres : control::RangeInInches).Click();
        REQUIRE(dialog.Confirm());
        CHECK(test.device().userPaper.unit == (inches ? PaperRangeUnit::Millimetre : PaperRangeUnit::Inch));
    }
}

TEST_CASE("the range of custom sizes is checked in the unit shown, and loses nothing by being shown in inches") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.layout.flags.Clear(PdlLayoutFlag::Inches);
    test.device().userPaper = {PaperRangeUnit::Millimetre, 1480, 4318, 1000, 2970};
    TestDialog dialog(test.context(), DialogId::PageSizeSettings);

    // One tenth above 182.0 mm, the highest value for the smallest width. Changing the unit checks
    // the fields first, so it is refused and the unit stays in millimetres.
    dialog.control(control::MinWidth).Type(L"182.1");
    dialog.control(control::RangeInInches).Click();
    CHECK(dialog.Dismiss() == MessageId::PaperRangeInvalid);
    CHECK(dialog.focused() == control::MinWidth);
    CHECK(dialog.control(control::RangeInMillimetres).checked());

    dialog.control(control::MinWidth).Type(L"100");
    dialog.control(control::RangeInInches).Click();
    // 100 / 25.4 is 3.937, shown as 3.94.
    CHECK(dialog.control(control::MinWidth).text() == L"3.94");
    dialog.control(control::MaxWidth).Type(L"8.5");
    REQUIRE(dialog.Confirm());

    // A reference, so the last check of the case sees what the second dialog stores.
    const UserPaperRange& range = test.device().userPaper;
    CHECK(range.unit == PaperRangeUnit::Inch);
    // Still exactly 100.0 mm. Read back from the field and rounded, 3.94 inches would give 1001,
    // so a field that the user has not retyped keeps its measure. The greatest width was typed,
    // and 8.5 inches are 215.9 mm.
    CHECK(range.minWidth == 1000);
    CHECK(range.maxWidth == 2159);

    // 7.17 inches is the highest smallest width in inches, but 182.1 mm once converted: the bound is taken.
    TestDialog again(test.context(), DialogId::PageSizeSettings);
    again.control(control::RangeInInches).Click();
    again.control(control::MinWidth).Type(L"7.17");
    REQUIRE(again.Confirm());
    // 7.17 x 25.4 is 182.118, a little above the bound of 182.0. The value is drawn back to the
    // bound and not refused, because 182.0 mm is itself shown as 7.17 inches.
    CHECK(range.minWidth == 1820);
}

TEST_CASE("the regional sizes are offered as the device has them, and only where the device type shows them") {
    TestSettings test(DeviceModel::Colour);
    test.device().shown.Set(ShownFlagId::RegionalPaperSizes);
    test.device().addRegionalSizes = 1;
    {
        TestDialog dialog(test.context(), DialogId::PageSizeSettings);
        CHECK(dialog.control(control::AddRegionalSizes).visible());
        CHECK(dialog.control(control::AddRegionalSizes).checked());
        dialog.control(control::AddRegionalSizes).Click();
        // OK with a range that is refused keeps the dialog open, and writes nothing yet.
        const std::wstring minWidth = dialog.control(control::MinWidth).text();
        dialog.control(control::MinWidth).Type(L"0");
        CHECK_FALSE(dialog.Confirm());
        CHECK(dialog.Dismiss() == MessageId::PaperRangeInvalid);
        // The box is already cleared in the dialog, but the device keeps its value as long as OK
        // is refused.
        CHECK(test.device().addRegionalSizes == 1);
        // The text read before the wrong entry goes back in, so that the second OK has a valid
        // range and can write the box's state.
        dialog.control(control::MinWidth).Type(minWidth);
        REQUIRE(dialog.Confirm());
        CHECK(test.device().addRegionalSizes == 0);
    }
    test.device().shown.Clear(ShownFlagId::RegionalPaperSizes);
    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    CHECK_FALSE(dialog.control(control::AddRegionalSizes).visible());
    CHECK_FALSE(dialog.control(control::AddRegionalSizes).checked());
}

TEST_CASE("without the right to change the printer the page size dialog shows the range, and OK closes it") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = MakeTestContext(printer, kDeviceSheetRequestWithoutRight);
    // Remembered to show that OK, which is still enabled here, closes the dialog without changing
    // the range.
    const int32_t minWidth = context->device().userPaper.minWidth;
    TestDialog dialog(*context, DialogId::PageSizeSettings);
    CHECK_FALSE(dialog.control(control::MinWidth).enabled());
    CHECK_FALSE(dialog.control(control::DevicePaperSizes).enabled());
    CHECK(dialog.control(control::Ok).enabled());
    REQUIRE(dialog.Confirm());
    CHECK(context->device().userPaper.minWidth == minWidth);
}

TEST_CASE("a size can be switched off, but not on beyond the device's class") {
    TestSettings test(DeviceModel::Mono);
    // A3 has to be listed to be toggled, so it is made visible, and it starts off, so that the
    // press would switch it on if the device's class allowed it.
    ClearPaperSizeFlag(test.device(), PaperCode::A3, PaperSizeFlag::Hidden);
    ClearPaperSizeFlag(test.device(), PaperCode::A3, PaperSizeFlag::On);
    // The press toggles, so A5 has to start on for it to end up off.
    REQUIRE(IsPaperSizeFlagSet(test.device(), PaperCode::A5, PaperSizeFlag::On));

    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    ToggleSize(dialog.control(control::DevicePaperSizes), L"A5");
    ToggleSize(dialog.control(control::DevicePaperSizes), L"A3");
    REQUIRE(dialog.Confirm());
    CHECK_FALSE(IsPaperSizeFlagSet(test.device(), PaperCode::A5, PaperSizeFlag::On));
    CHECK_FALSE(IsPaperSizeFlagSet(test.device(), PaperCode::A3, PaperSizeFlag::On));
}

/// The name that the list shows for the size of that code.
std::wstring NameOfSize(const Window& list, PaperCode code) {
    // Searches by the code that the list keeps with each row, so the test does not need to know
    // how the size is named. A start of -1 searches from the first row.
    const LVFINDINFOW find{.flags = LVFI_PARAM, .lParam = std::to_underlying(code)};
    const int row = ListView_FindItem(list.handle(), -1, &find);
    REQUIRE(row >= 0);
    // Room for 63 characters and the closing null; a longer name would be cut, and would then not
    // match its row when it is chosen by name.
    wchar_t name[64]{};
    ListView_GetItemText(list.handle(), row, 0, name, static_cast<int>(std::size(name)));
    return name;
}

TEST_CASE("a banner size can be switched on only for a device that takes long paper") {
    constexpr PaperCode kBanners[] = {PaperCode::Banner297x900, PaperCode::Banner297x1200};
    for (const bool longPaper : {false, true}) {
        CAPTURE(longPaper);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Assign(FlagId::LongPaper, longPaper);
        test.device().userPaper = {PaperRangeUnit::Millimetre, 1480, 4318, 1000, 2970};
        // Both banners are listed but off, so one press would switch them on where that is
        // allowed.
        for (const PaperCode banner : kBanners) {
            ClearPaperSizeFlag(test.device(), banner, PaperSizeFlag::Hidden);
            ClearPaperSizeFlag(test.device(), banner, PaperSizeFlag::On);
        }
        TestDialog dialog(test.context(), DialogId::PageSizeSettings);
        const Window list = dialog.control(control::DevicePaperSizes);
        for (const PaperCode banner : kBanners) {
            list.Select(NameOfSize(list, banner));
            // Pressed on the dialog's own thread, so that a message that it shows cannot hold the test up.
            dialog.driver().Perform([&list] { SendMessageW(list.handle(), WM_KEYDOWN, VK_SPACE, 0); });
            // The press that has no effect is refused silently: without long paper, too, no
            // message comes up.
            CHECK(dialog.Dismiss() == MessageId::None);
        }
        for (const PaperCode banner : kBanners) {
            CAPTURE(std::to_underlying(banner));
            CHECK(IsPaperSizeFlagSet(test.device(), banner, PaperSizeFlag::On) == longPaper);
        }
    }
}

TEST_CASE("a click on a size's name or its box switches it, but not one beyond the device's class") {
    TestSettings test(DeviceModel::Mono);
    ClearPaperSizeFlag(test.device(), PaperCode::A3, PaperSizeFlag::Hidden);
    ClearPaperSizeFlag(test.device(), PaperCode::A3, PaperSizeFlag::On);
    REQUIRE(IsPaperSizeFlagSet(test.device(), PaperCode::A5, PaperSizeFlag::On));
    // Reads the device's record, while the next helper reads the tick of the list. The two are
    // kept apart so that a click has to change both.
    const auto offered = [&test](PaperCode code) { return IsPaperSizeFlagSet(test.device(), code, PaperSizeFlag::On); };

    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    const Window list = dialog.control(control::DevicePaperSizes);
    const auto isChecked = [&](std::wstring_view name) {
        return ListView_GetCheckState(list.handle(), RowOf(list, name)) != FALSE;
    };
    ClickSize(dialog, list, L"A5");
    CHECK_FALSE(offered(PaperCode::A5));
    CHECK_FALSE(isChecked(L"A5"));
    ClickSize(dialog, list, L"A5", true);
    CHECK(offered(PaperCode::A5));
    CHECK(isChecked(L"A5"));
    ClickSize(dialog, list, L"A3");
    ClickSize(dialog, list, L"A3", true);
    CHECK_FALSE(offered(PaperCode::A3));
    CHECK_FALSE(isChecked(L"A3"));

    // A range that is refused switches no size.
    dialog.control(control::MinWidth).Type(L"0");
    // The range is checked before the size is switched, so the message comes up and both the flag
    // and the tick stay as they were.
    ClickSize(dialog, list, L"A5");
    CHECK(dialog.Dismiss() == MessageId::PaperRangeInvalid);
    CHECK(offered(PaperCode::A5));
    CHECK(isChecked(L"A5"));
    // Cancel passes although the refused 0 is still in the field; just OK and the steps that use
    // the range check it.
    CHECK(dialog.Cancel());
}

TEST_CASE("a size switched on widens the range of custom sizes to take it, and one switched off narrows nothing") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE_FALSE(test.context().has(FeatureId::SizeClassSetsPaperRange));
    // The device takes A5 and A4 alone.
    for (const PaperEntry& paper : test.context().driverData().papers) {
        ClearPaperSizeFlag(test.device(), paper.code, PaperSizeFlag::On);
    }
    SetPaperSizeFlag(test.device(), PaperCode::A5, PaperSizeFlag::On);
    SetPaperSizeFlag(test.device(), PaperCode::A4, PaperSizeFlag::On);
    // Takes A4 but not A3: the greatest length is 297.0 mm and the greatest width 215.9 mm, while
    // A3 needs 420.0 and 297.0.
    test.device().userPaper = {PaperRangeUnit::Millimetre, 1480, 2970, 1000, 2159};
    // The dialog edits the device that the context shows while it is open.
    const auto range = [&test] { return test.device().userPaper; };

    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    const Window list = dialog.control(control::DevicePaperSizes);
    ClickSize(dialog, list, L"A3", true);
    REQUIRE(IsPaperSizeFlagSet(test.device(), PaperCode::A3, PaperSizeFlag::On));
    // Both upper ends grow to what A3 needs and no further, the width from 2159 to 2970 and the
    // length from 2970 to 4200.
    CHECK(range().maxWidth == 2970);
    CHECK(range().maxLength == 4200);
    // The fields follow at once, so that the range on show is the one that the device now has.
    CHECK(dialog.control(control::MaxWidth).text() == L"297.0");
    CHECK(dialog.control(control::MaxLength).text() == L"420.0");
    // The smaller ends already took the smallest size.
    CHECK(range().minWidth == 1000);
    CHECK(range().minLength == 1480);

    ClickSize(dialog, list, L"A3", true);
    REQUIRE_FALSE(IsPaperSizeFlagSet(test.device(), PaperCode::A3, PaperSizeFlag::On));
    // The wider range stays, although A3 was what widened it and the size is now off.
    CHECK(range().maxWidth == 2970);
    CHECK(range().maxLength == 4200);
    CHECK(dialog.Cancel());
}

TEST_CASE("the boxes of the sizes show which the device takes, and grey those beyond its class") {
    // These two colours have to be the ones that the list draws with, as the picture is searched
    // for them.
    constexpr COLORREF kTick = RGB(0x2B, 0x6C, 0xB0);
    constexpr COLORREF kGreyBox = RGB(0xE2, 0xE8, 0xF0);
    TestSettings test(DeviceModel::Mono);
    ClearPaperSizeFlag(test.device(), PaperCode::A3, PaperSizeFlag::Hidden);
    // A size beyond the class is drawn clear, whatever its flag says.
    SetPaperSizeFlag(test.device(), PaperCode::A3, PaperSizeFlag::On);
    // Gives the third state: A5 is on and shows a tick, B5 is off and shows neither colour, and A3
    // is beyond the class and shows the grey box.
    ClearPaperSizeFlag(test.device(), PaperCode::B5, PaperSizeFlag::On);
    REQUIRE(IsPaperSizeFlagSet(test.device(), PaperCode::A5, PaperSizeFlag::On));

    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    const Window list = dialog.control(control::DevicePaperSizes);
    CHECK((list.style() & LVS_OWNERDRAWFIXED) != 0);
    // The first size is chosen, and has the focus of the list.
    CHECK(list.selection() == 0);
    CHECK(ListView_GetNextItem(list.handle(), -1, LVNI_FOCUSED) == 0);
    // The column was made while the list was empty, without its scroll bar.
    RECT client{};
    GetClientRect(list.handle(), &client);
    // A visible scroll bar takes its width off the client area, so it is added back to get the
    // width that the list had when the column was made.
    const int scrollBar = (list.style() & WS_VSCROLL) != 0 ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    CHECK(ListView_GetColumnWidth(list.handle(), 0) == client.right + scrollBar - GetSystemMetrics(SM_CYVTHUMB));
    // From the left edge of the row to the start of the name, over the full height of the row, so
    // the text does not fall into the area searched.
    const auto box = [&](std::wstring_view name) {
        const int row = RowOf(list, name);
        RECT bounds{.left = LVIR_BOUNDS};
        RECT label{.left = LVIR_LABEL};
        ListView_GetItemRect(list.handle(), row, &bounds, LVIR_BOUNDS);
        ListView_GetItemRect(list.handle(), row, &label, LVIR_LABEL);
        return RECT{bounds.left, bounds.top, label.left, bounds.bottom};
    };
    // One picture serves for the checks that follow, so the flags have to be set and the list
    // drawn before it is taken.
    const ClientPicture shown(list.handle());
    CHECK(shown.HasColourIn(box(L"A5"), kTick));
    CHECK_FALSE(shown.HasColourIn(box(L"A5"), kGreyBox));
    CHECK_FALSE(shown.HasColourIn(box(L"B5 (JIS)"), kTick));
    CHECK_FALSE(shown.HasColourIn(box(L"B5 (JIS)"), kGreyBox));
    CHECK_FALSE(shown.HasColourIn(box(L"A3"), kTick));
    CHECK(shown.HasColourIn(box(L"A3"), kGreyBox));
    // Each size is named beside its box, in grey where the device cannot take it.
    const auto name = [&](std::wstring_view size) {
        RECT label{.left = LVIR_LABEL};
        ListView_GetItemRect(list.handle(), RowOf(list, size), &label, LVIR_LABEL);
        return label;
    };
    // The colours of the text are checked on a plain row; a chosen row may be drawn in others.
    REQUIRE(RowOf(list, L"A5") != list.selection());
    // Asked from the system rather than fixed, so that the checks follow the colours of the
    // desktop that runs them.
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    CHECK(shown.HasColourIn(name(L"A5"), text));
    CHECK_FALSE(shown.HasColourIn(name(L"A5"), grey));
    CHECK(shown.HasColourIn(name(L"A3"), grey));
    CHECK_FALSE(shown.HasColourIn(name(L"A3"), text));
    CHECK(dialog.Cancel());
}

TEST_CASE("the arrows of a range's field move it by the last place of the unit shown, within the field's bounds") {
    TestSettings test(DeviceModel::Mono);
    test.device().userPaper = {PaperRangeUnit::Millimetre, 1480, 4318, 1000, 2970};
    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    const Window minWidth = dialog.control(control::MinWidth);
    // Without long paper the largest length takes five characters.
    CHECK(dialog.control(control::MaxLength).Send(EM_GETLIMITTEXT) == 5);
    // Enough for three digits, the point and one decimal, as in 100.1.
    CHECK(minWidth.Send(EM_GETLIMITTEXT) == 5);
    dialog.Spin(control::MinWidthSpin, 1);
    CHECK(minWidth.text() == L"100.1");
    // Two steps down from 100.1 pass 100.0 and give 99.9.
    dialog.Spin(control::MinWidthSpin, -1);
    dialog.Spin(control::MinWidthSpin, -1);
    CHECK(minWidth.text() == L"99.9");
    // The lowest width of the field. The arrow stops there and neither goes below nor shows a
    // message.
    minWidth.Type(L"64.0");
    dialog.Spin(control::MinWidthSpin, -1);
    CHECK(minWidth.text() == L"64.0");
    // A length that cannot be read starts again from the lowest.
    minWidth.Type(L"x");
    dialog.Spin(control::MinWidthSpin, 1);
    CHECK(minWidth.text() == L"64.0");
    // The other end: at the greatest length, a step up changes nothing.
    dialog.control(control::MaxLength).Type(L"487.7");
    dialog.Spin(control::MaxLengthSpin, 1);
    CHECK(dialog.control(control::MaxLength).text() == L"487.7");

    // The unreadable text was replaced by the arrow above, so the range is valid and the change of
    // unit goes through. 64.0 mm become 2.52 inches, and a step is now 0.01 rather than 0.1.
    dialog.control(control::RangeInInches).Click();
    CHECK(dialog.Dismiss() == MessageId::None);
    CHECK(minWidth.text() == L"2.52");
    dialog.Spin(control::MinWidthSpin, 1);
    CHECK(minWidth.text() == L"2.53");
    CHECK(dialog.Cancel());
}

TEST_CASE("the Up and Down keys in a range's field and a click on an arrow beside it move it by one place each") {
    TestSettings test(DeviceModel::Mono);
    test.device().userPaper = {PaperRangeUnit::Millimetre, 1480, 4318, 1000, 2970};
    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    const Window minWidth = dialog.control(control::MinWidth);
    WindowDriver& driver = dialog.driver();
    // SetFocus works on windows of the calling thread, so it has to run on the dialog's thread and
    // not on the test's.
    driver.Perform([&] { SetFocus(minWidth.handle()); });
    Press(driver, VK_UP);
    CHECK(minWidth.text() == L"100.1");
    Press(driver, VK_DOWN);
    Press(driver, VK_DOWN);
    CHECK(minWidth.text() == L"99.9");

    const HWND spin = dialog.control(control::MinWidthSpin).handle();
    RECT arrows{};
    GetClientRect(spin, &arrows);
    // The control shows two arrows one above the other, so a quarter of its height lies in the
    // middle of the upper one.
    const LPARAM upper = MAKELPARAM(arrows.right / 2, arrows.bottom / 4);
    driver.Perform([&] {
        SendMessageW(spin, WM_LBUTTONDOWN, MK_LBUTTON, upper);
        SendMessageW(spin, WM_LBUTTONUP, 0, upper);
    });
    // One press and release is one step, from 99.9 to 100.0.
    CHECK(minWidth.text() == L"100.0");
    // As the arrow is let go, Windows tells the dialog that the up-down control released the mouse: no step.
    NMHDR released{.hwndFrom = spin, .idFrom = std::to_underlying(control::MinWidthSpin), .code = NM_RELEASEDCAPTURE};
    // The notification is sent by hand with the control's id, as Windows would send it. Send
    // returns after the dialog has handled it, so the local header lives long enough.
    dialog.page().Send(WM_NOTIFY, released.idFrom, reinterpret_cast<LPARAM>(&released));
    CHECK(minWidth.text() == L"100.0");
    CHECK(dialog.Cancel());
}

TEST_CASE("the largest length takes six characters where the device takes long paper") {
    TestSettings test(DeviceModel::Colour);
    // The six characters depend on this feature, which the colour device has without further
    // setup.
    REQUIRE(test.context().has(FeatureId::LongPaper));
    TestDialog dialog(test.context(), DialogId::PageSizeSettings);
    // Long paper needs four digits before the point, as in 1200.0. The smallest length stays below
    // that and keeps its five characters.
    CHECK(dialog.control(control::MaxLength).Send(EM_GETLIMITTEXT) == 6);
    CHECK(dialog.control(control::MinLength).Send(EM_GETLIMITTEXT) == 5);
    CHECK(dialog.Cancel());
}

}  // namespace
}  // namespace velmo
