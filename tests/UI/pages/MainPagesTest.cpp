/*
 * Drives the main pages of settings through their controls and checks what they show and what they
 * store. A setting lives in three places, the control, the setting item and the record: a case
 * that writes the record directly reloads the items where they must follow, and leaves that out
 * where the lag is the point. Device flags, rules and customization lists are put in place before
 * the page under test opens. Changes are kept by Confirm and dropped by Cancel; a refused Confirm
 * leaves the page open with a message that Dismiss answers and returns.
 */
#include <doctest/doctest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <commctrl.h>
#include <windowsx.h>

#include "UI/controls/TipWindow.h"
#include "base/Bytes.h"
#include "core/record/RecordCache.h"
#include "device/paper/MixedPaper.h"
#include "ids/BasicSettings.h"
#include "ids/Entry.h"
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/FinishingSummary.h"
#include "ids/JobDetails.h"
#include "ids/JobOperations.h"
#include "ids/MainPages.h"
#include "ids/OutputMethods.h"
#include "ids/PageSetup.h"
#include "ids/PaperSource.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "settings/favourites/Profile.h"
#include "settings/groups/PDLSvConflict.h"
#include "support/KeyboardDriving.h"
#include "support/PointerDriving.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// Clicks the preview of the Finishing page at a point given in hundredths of its width and height.
void ClickPreview(TestDialog& page, int across, int down) {
    // The point is scaled to the client area, so 50, 50 is the middle whatever size the preview
    // has. The button press alone is sent, without a release, so the preview has to act on the
    // press.
    const Window preview = page.control(control::FinishingPreview);
    RECT client{};
    GetClientRect(preview.handle(), &client);
    preview.Send(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(client.right * across / 100, client.bottom * down / 100));
}

LONG TopOf(const Window& control) {
    // Measured on the screen, so the tops of controls can be compared without regard to the window
    // that holds them.
    RECT place{};
    GetWindowRect(control.handle(), &place);
    return place.top;
}

TEST_CASE("a row that the rules hide gives its place to the rows below it, and takes it back when it shows") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild(
        "Finishing$Fold(OFF) :- Finishing$Shift(OFF), hide.\n"
        "Misc$FoldDetails(_) :- Finishing$Shift(OFF), hide.\n");
    // With the shift on, neither rule applies. The page thus opens with the fold row in place, and
    // the positions with the row shown can be noted before it is hidden.
    test.Switch(SettingId::Shift, true);
    TestDialog page(test.context(), DialogId::Finishing);
    const Window fold = page.control(control::FoldLabel);
    const Window centreFold = page.control(control::CenterFoldLabel);
    const Window output = page.control(control::PaperOutputLabel);
    REQUIRE(fold.visible());
    const LONG foldTop = TopOf(fold);
    const LONG centreFoldTop = TopOf(centreFold);
    const LONG outputTop = TopOf(output);

    page.control(control::Offset).Click();
    REQUIRE_FALSE(fold.visible());
    CHECK(TopOf(centreFold) == foldTop);
    // Everything below the hidden row rises by one row, measured as the distance from the fold
    // label to the one under it. If those lie 24 pixels apart, the output label must rise by 24.
    CHECK(TopOf(output) == outputTop - (centreFoldTop - foldTop));

    page.control(control::Offset).Click();
    REQUIRE(fold.visible());
    // The places are compared with those noted at the start, not with the moved ones, so a row
    // that came back a little off would show.
    CHECK(TopOf(fold) == foldTop);
    CHECK(TopOf(centreFold) == centreFoldTop);
    CHECK(TopOf(output) == outputTop);
}

TEST_CASE("the Finishing page keeps a refused number of copies per offset, and its preview turns two-sided off") {
    TestSettings test(DeviceModel::Colour);
    // The click on the preview is meant to turn two-sided printing off, which proves nothing
    // unless it is on to begin with.
    REQUIRE(test.settings().page.flags.has(PageFlag::TwoSided));
    TestDialog page(test.context(), DialogId::Finishing);

    ClickPreview(page, 50, 50);
    CHECK(page.control(control::PrintingSides).text() == L"One-sided");

    // Zero lies below the range, and 1x shows that a number with something after it is refused
    // rather than read as 1. After each refusal the page stays open, with the focus back on the
    // field.
    for (const wchar_t* refused : {L"0", L"1x"}) {
        CAPTURE(WideToAnsi(refused));
        page.control(control::CopiesPerOffset).Type(refused);
        CHECK_FALSE(page.Confirm());
        CHECK(page.Dismiss() == MessageId::OffsetCopiesOutOfRange);
        CHECK(page.focused() == control::CopiesPerOffset);
    }
    page.control(control::CopiesPerOffset).Type(L"5");
    REQUIRE(page.Confirm());
    // The click on the preview came before the refused attempts, and they must not have cost the
    // page that change.
    CHECK_FALSE(test.settings().page.flags.has(PageFlag::TwoSided));
    CHECK(test.settings().pdl.finishing.copiesPerOffset == 5);
}

TEST_CASE("the Finishing page opens the settings summary or a new favourite only once its fields are right") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::Finishing);
    for (const ControlId button : {control::ViewSettings, control::AddFavourite}) {
        CAPTURE(std::to_underlying(button));
        // A wrong number is typed again for each button, since the correct one typed further down
        // would otherwise remain for the second button.
        page.control(control::CopiesPerOffset).Type(L"0");
        page.control(button).Click();
        CHECK(page.Dismiss() == MessageId::OffsetCopiesOutOfRange);
        // The depth counts the open dialogs. It stays 1 while the number is refused, so the
        // button's dialog has not opened behind the message; it is 2 once the number is right.
        CHECK(page.driver().depth() == 1);
        CHECK(page.focused() == control::CopiesPerOffset);

        page.control(control::CopiesPerOffset).Type(L"3");
        page.control(button).Click();
        CHECK(page.Dismiss() == MessageId::None);
        REQUIRE(page.driver().depth() == 2);
        page.driver().top().Answer(IDCANCEL);
    }
}

TEST_CASE("the Finishing page takes a trimmed amount from 0.08 inch, and refuses less") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::ForeEdgeTrimWidth);  // which would allow up to 1.10 inch
    MakeTrimmedBooklet(test);
    // The manual choice is what marks the width as given. The next line makes sure of it, because
    // the field's limits are tested on such a job.
    test.Select(SettingId::TrimmerSelect, "MANUAL");
    REQUIRE(test.settings().pdl.finishing.output.has(OutputFlag::TrimWidthGiven));
    REQUIRE(test.context().userData().usesInches());
    TestDialog page(test.context(), DialogId::Finishing);

    // The first is a hundredth too small and the second too large for this device; the other two
    // are not numbers.
    for (const wchar_t* refused : {L"0.07", L"0.79", L"", L"2x"}) {
        CAPTURE(WideToAnsi(refused));
        page.control(control::ForeTrim).Type(refused);
        CHECK_FALSE(page.Confirm());
        CHECK(page.Dismiss() == MessageId::TrimWidthOutOfRange);
        CHECK(page.focused() == control::ForeTrim);
    }
    // 0.08 inch is 2.03 mm, stored in tenths of a millimetre; the field shows it again as it was stored.
    page.control(control::ForeTrim).Type(L"0.080");
    // PSN_KILLACTIVE is what a property sheet sends to a page that is about to lose its place in
    // front. Sent by hand, it makes the page take in the field and write it again while the sheet
    // stays open.
    NMHDR leave{.hwndFrom = GetParent(page.page().handle()), .code = static_cast<UINT>(PSN_KILLACTIVE)};
    page.page().Send(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&leave));
    // The stored 2.0 mm are 0.0787 inch, which is shown with two places as 0.08, so the zero typed
    // at the end is gone.
    CHECK(page.control(control::ForeTrim).text() == L"0.08");
    REQUIRE(page.Confirm());
    CHECK(test.settings().pdl.finishing.foreTrimWidth == 20);
}

TEST_CASE(
    "the Finishing page checks a finished height in the millimetres it shows: 2 mm left at top and bottom, no less") {
    TestSettings test(DeviceModel::Colour);
    test.device().finishing.Set(Finishing::TopBottomTrimmer);
    MakeTrimmedBooklet(test);
    REQUIRE(test.context().has(FeatureId::TopBottomTrimmer));
    test.Select(SettingId::TrimmerSelect, "WIDTHHEIGHT");
    PdlFinishingSettings& finishing = test.settings().pdl.finishing;
    // The trims are kept in millimetres, though the user measures in inches.
    REQUIRE(test.context().userData().usesInches());
    // Unit and trim are written to the record together and then loaded into the items, so that the
    // page opens on a height in millimetres.
    finishing.output.Set(OutputFlag::MetricUnits);
    finishing.topBottomTrimWidth = 50;
    test.Reload();
    TestDialog page(test.context(), DialogId::Finishing);
    const Window field = page.control(control::FinishedHeight);
    REQUIRE(field.visible());
    // The field shows what is left of the sheet once 5 mm are cut at its top and bottom.
    const int uncut = std::stoi(field.text()) + 10;
    const auto type = [&](int millimetres) { field.Type(std::to_wstring(millimetres) + L".0"); };

    // Three millimetres less than the sheet leave 1.5 mm for each of the two edges, below the 2 mm
    // needed. The height is therefore wrong from here until it is typed again.
    type(uncut - 3);
    // A width refused as well is told alone: the height is looked at once the width is right.
    const Window width = page.control(control::FinishedWidth);
    const std::wstring widthShown = width.text();
    width.Type(L"999.0");
    CHECK_FALSE(page.Confirm());
    CHECK(page.Dismiss() == MessageId::FinishedSizeOutOfRange);
    CHECK(page.focused() == control::FinishedWidth);
    // Nothing further is waiting: the wrong height was not reported along with the width.
    CHECK(page.Dismiss() == MessageId::None);
    // Putting the width right uncovers the height, which has been wrong all the while; the next
    // attempt is refused with the same message but the focus on the other field.
    width.Type(widthShown);
    CHECK_FALSE(page.Confirm());
    CHECK(page.Dismiss() == MessageId::FinishedSizeOutOfRange);
    CHECK(page.focused() == control::FinishedHeight);
    // Four millimetres less make exactly 2 mm at each edge, stored as 20 tenths. So the limit
    // itself is allowed.
    type(uncut - 4);
    REQUIRE(page.Confirm());
    CHECK(finishing.topBottomTrimWidth == 20);
}

TEST_CASE(
    "a binding chosen on the Finishing page is checked by the rules at once, and the punching shows what they leave") {
    TestSettings test(DeviceModel::Colour);
    // The rule allows no punching with the binding that the case chooses. Punching is switched on
    // beforehand, so the rule has something to take away.
    test.Rebuild("Adva$PunchCB(NONE) :- Layout$BindingLocation(SHORTTR).\n");
    test.Select(SettingId::Punch, "ON");
    TestDialog page(test.context(), DialogId::Finishing);
    page.control(control::BindingLocation).Select(L"Short edge (top)");
    // Read while the page is still open: the rules run as the binding is chosen and do not wait
    // for OK.
    CHECK(test.value(SettingId::BindingLocation) == "SHORTTR");
    CHECK(test.value(SettingId::Punch) == "NONE");
    CHECK(page.control(control::Punch).text() == L"None");
    REQUIRE(page.Confirm());
}

TEST_CASE("the further trimming controls of the Finishing page show what has changed beneath them") {
    TestSettings test(DeviceModel::Colour);
    MakeTrimmedBooklet(test);
    test.Select(SettingId::TrimmerSelect, "MANUAL");
    for (const ControlId trimming : {control::TrimmingExtra, control::TrimmingExtraFinished}) {
        CAPTURE(trimming);
        TestDialog page(test.context(), DialogId::Finishing);
        const Window fore = page.control(control::ForeTrim);
        const std::wstring before = fore.text();
        // The case ends by looking for 0.39, so the field must not show it already.
        REQUIRE(before != L"0.39");
        // Ten millimetres written beneath the field: the item takes them, the field does not show them yet.
        test.settings().pdl.finishing.foreTrimWidth = 100;
        // Brings the one item in line with the record and leaves the control alone. That is the
        // state in which the item knows the new trim and the field still shows the old one.
        test.context().userData().conflict()->LoadItemFromRecord(test.settings(), SettingId::TrimmerSize);
        REQUIRE(fore.text() == before);

        // Sent to the page as a command instead of clicking the control, so it does not matter
        // whether that control can be seen. Ten millimetres are 0.3937 inch, shown as 0.39.
        page.page().Send(WM_COMMAND, MAKEWPARAM(std::to_underlying(trimming), BN_CLICKED), 0);
        CHECK(fore.text() == L"0.39");
        REQUIRE(page.Confirm());
        CHECK(test.settings().pdl.finishing.foreTrimWidth == 100);
        // Put back for the second round, which would otherwise open on 0.39 and fail its first
        // requirement.
        test.settings().pdl.finishing.foreTrimWidth = 20;
    }
}

TEST_CASE("the offset box of the Finishing page shows at once in the finishing picture") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::Finishing);
    REQUIRE(page.control(control::Offset).enabled());
    // The handles of the icons are compared, not their pixels. The last check therefore also needs
    // the same state to give the same handle again.
    const auto picture = [&] { return page.control(control::FinishingPicture).Send(STM_GETICON); };
    const LRESULT before = picture();
    page.control(control::Offset).Click();
    CHECK(picture() != before);
    page.control(control::Offset).Click();
    CHECK(picture() == before);
}

TEST_CASE("mixed paper on a device that mixes A4 with A5 one-sided only is named by the sides printed") {
    TestSettings test(DeviceModel::Colour);
    DeviceRecord& device = test.device();
    device.enabled.Set({FlagId::MixedPaper, FlagId::MixedPaperA4A5});
    device.details.mixedPaper = MixedPaperMode::Both;
    device.details.mixedPaperA4A5 = MixedA4A5::OneSidedOnly;
    // The device was changed after the context had been set up, so it is opened again before
    // anything is chosen.
    test.Reopen();
    // A5 is mixed only with A4.
    test.Select(SettingId::PageSize, "A5");
    for (const bool twoSided : {false, true}) {
        CAPTURE(twoSided);
        test.settings().page.flags.Assign(PageFlag::TwoSided, twoSided);
        // These two ask for fixed sides, not for those of the job, and hold in both rounds: the
        // paper passes for two sides and fails for one. What differs between the rounds is the
        // job's own flag, so that must decide the caption.
        REQUIRE(IsMixedPaperKind6(device, test.settings().page.outputPaper.form, PrintedSides::Two));
        REQUIRE_FALSE(IsMixedPaperKind6(device, test.settings().page.outputPaper.form, PrintedSides::One));
        TestDialog page(test.context(), DialogId::Finishing);
        std::wstring expected = test.context().text(twoSided ? text::MixedPaperSameWidth : text::MixedPaperSizes);
        // The control's text is read without the mark of its access key, so the mark is taken out
        // of the resource text too.
        std::erase(expected, L'&');
        CHECK(WideToAnsi(page.control(control::MixedPaperPrint).text()) == WideToAnsi(expected));
    }
}

TEST_CASE("mixed paper of a fixed pair of sizes names the pair and its pattern") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::MixedPaper);
    test.device().details.mixedPaper = MixedPaperMode::DifferentWidth;
    test.Reopen();
    for (const auto& [pattern, name] : {std::pair{uint8_t{1}, L"Pattern 1"}, std::pair{uint8_t{2}, L"Pattern 2"}}) {
        CAPTURE(pattern);
        MixedPaperSettings& mixed = test.settings().pdl.finishing.mixedPaper;
        // Written to the record before the page exists, so a page is opened for each pattern.
        // Without the On flag the alignment text required below would have no reason to show.
        mixed.flags.Set(MixedPaperFlag::On);
        mixed.kind = MixedPaperKind::A3WithA4;
        mixed.pattern = pattern;
        TestDialog page(test.context(), DialogId::Finishing);
        REQUIRE(page.control(control::MixedAlignmentText).visible());
        // The settings of the test printer pair the American sizes.
        CHECK(page.control(control::MixedSizesText).text() == L"Letter with 11 \u00D7 17");
        CHECK(page.control(control::MixedAlignmentText).text() == name);
    }
}

TEST_CASE("switching mixed paper on takes the pair of sizes that its list shows, and names it") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::MixedPaper);
    test.device().details.mixedPaper = MixedPaperMode::DifferentWidth;
    test.Reopen();
    // A pair that the list does not have, so that the list shows another.
    test.settings().pdl.finishing.mixedPaper.kind = MixedPaperKind::None;
    TestDialog page(test.context(), DialogId::Finishing);
    REQUIRE_FALSE(page.control(control::MixedSizesText).visible());

    page.control(control::MixedPaperPrint).Click();
    // Checked before OK: the click itself has to put the listed pair into the record. Were the
    // kind still None, mixed paper would be on without a pair of sizes to go with it.
    CHECK(test.settings().pdl.finishing.mixedPaper.kind == MixedPaperKind::LetterWith11x17);
    REQUIRE(page.control(control::MixedSizesText).visible());
    CHECK(page.control(control::MixedSizesText).text() == L"Letter with 11 \u00D7 17");
    // Confirming stores the page's controls again, so the pair is looked at once more afterwards.
    REQUIRE(page.Confirm());
    CHECK(test.settings().pdl.finishing.mixedPaper.isOn());
    CHECK(test.settings().pdl.finishing.mixedPaper.kind == MixedPaperKind::LetterWith11x17);
}

TEST_CASE("Restore defaults on the Finishing page puts the trims, mixed paper and sheets per set back") {
    for (const bool withFinisher : {true, false}) {
        CAPTURE(withFinisher);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::MixedPaper);
        test.device().details.mixedPaper = MixedPaperMode::DifferentWidth;
        // Taken away before the context is opened again, so that the page is built for a device
        // without finishing functions.
        if (!withFinisher) test.device().finishing = {};
        test.Reopen();
        PdlFinishingSettings& finishing = test.settings().pdl.finishing;
        // The job is about to have mixed paper switched on. Restoring can only be seen to switch
        // it off if the defaults have it off.
        REQUIRE_FALSE(test.context().defaultSettings().pdl.finishing.mixedPaper.isOn());
        finishing.foreTrimWidth = 55;
        finishing.topBottomTrimWidth = 66;
        // Trims of another default, which a job that is not bound does not take.
        PdlFinishingSettings& defaults = test.context().core().records().defaults->pdl.finishing;
        // The defaults are reached in two ways here. They have to be one object, or the 30 written
        // next would go to a copy that the page does not restore from.
        REQUIRE(&defaults == &test.context().defaultSettings().pdl.finishing);
        // Neither the 55 and 66 of the job nor this 30 is the 20 expected at the end, so each
        // possible source of the trims can be told from the others.
        defaults.foreTrimWidth = defaults.topBottomTrimWidth = 30;
        finishing.mixedPaper.flags.Set(MixedPaperFlag::On);
        finishing.mixedPaper.kind = MixedPaperKind::LetterWith11x17;
        test.settings().layout.booklet.sheetsPerSet = 3;
        TestDialog page(test.context(), DialogId::Finishing);
        REQUIRE(page.control(control::MixedPaperPrint).checked());

        page.control(control::RestoreDefaults).Click();
        CHECK_FALSE(page.control(control::MixedPaperPrint).checked());
        CHECK_FALSE(page.control(control::MixedSizesText).visible());
        REQUIRE(page.Confirm());
        CHECK_FALSE(finishing.mixedPaper.isOn());
        // Trimming of 2.0 mm from each edge, as a booklet starts.
        CHECK(finishing.foreTrimWidth == 20);
        CHECK(finishing.topBottomTrimWidth == 20);
        // A device without finishing functions binds 15 sheets a set.
        const uint8_t defaultSheets = test.context().defaultSettings().layout.booklet.sheetsPerSet;
        // Were the default 15 as well, the two kinds of device could not be told apart by the
        // check below.
        REQUIRE(defaultSheets != 15);
        CHECK(test.settings().layout.booklet.sheetsPerSet == (withFinisher ? defaultSheets : 15));
    }
}

TEST_CASE(
    "Restore defaults on the Finishing page turns a booklet that the device lays out in several pages a sheet "
    "back to several pages a sheet") {
    for (const bool deviceBooklet : {true, false}) {
        CAPTURE(deviceBooklet);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Assign(FlagId::DeviceBooklet, deviceBooklet);
        test.Reopen();
        WorkingSettingsRecord& record = test.settings();
        // Defaults that are a booklet themselves would leave the layout as it is, and the case
        // would say nothing.
        REQUIRE(test.context().defaultSettings().page.layout != PageLayout::Booklet);
        record.page.layout = PageLayout::Booklet;
        record.layout.pagesPerSheet = PagesPerSheet::Four;
        record.pdl.layout.flags.Set(PdlLayoutFlag::BookletMultiplePages);
        record.layout.booklet.flags.Set(BookletFlag::MultiplePages);
        REQUIRE(test.context().has(FeatureId::DeviceBookletWithNup) == deviceBooklet);
        TestDialog page(test.context(), DialogId::Finishing);
        // Looked at again now that the page is open, to be sure that opening it has not already
        // changed the booklet that the button is to restore.
        REQUIRE(record.page.layout == PageLayout::Booklet);
        REQUIRE(record.pdl.layout.flags.has(PdlLayoutFlag::BookletMultiplePages));
        page.control(control::RestoreDefaults).Click();
        CHECK(page.control(control::PrintingSides).text() == L"Two-sided");
        REQUIRE(page.Confirm());
        // The pages per sheet outlive the booklet only where the device lays it out: that job
        // becomes one of several pages a sheet, while the other goes back to a normal layout.
        CHECK(record.page.layout == (deviceBooklet ? PageLayout::MultiplePages : PageLayout::Normal));
    }
}

TEST_CASE(
    "Restore defaults on the Finishing page gives a device's booklet back to the computer while it prints a "
    "secure watermark") {
    // A row says whether the device has the function, whether the job prints the watermark, and
    // whether the booklet should go back to the computer. Both of the first two are needed: taking
    // either away leaves the booklet with the device.
    struct Case {
        bool secureFunction;
        bool secureWatermark;
        bool returned;
    };
    for (const Case& c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        CAPTURE(c.secureFunction);
        CAPTURE(c.secureWatermark);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::DeviceBooklet);
        test.device().functions.Assign(DeviceFunction::SecureWatermark, c.secureFunction);
        test.Reopen();
        REQUIRE(test.context().has(FeatureId::BookletPrintProcess));
        REQUIRE(test.context().has(FeatureId::SecureWatermark) == c.secureFunction);
        // A booklet made in the application, as the defaults have it too, so that nothing else moves it.
        WorkingSettingsRecord& defaults = *test.context().core().records().defaults;
        // The job and its defaults get the same booklet and the same watermark, so restoring has
        // no difference between them to act on. What still moves must come from the watermark.
        for (WorkingSettingsRecord* record : {&test.settings(), &defaults}) {
            record->page.layout = PageLayout::Booklet;
            record->pdl.finishing.output.Set(OutputFlag::DeviceBooklet);
            record->pdl.finishing.output.Assign(OutputFlag::SecureWatermark, c.secureWatermark);
            record->pdl.finishing.finisher.Set(FinisherFlag::ApplicationBooklet);
        }
        PdlFinishingSettings& finishing = test.settings().pdl.finishing;
        // The fields were written beneath the items. Loading them again is what lets the printing
        // process read INAPP on the next line.
        test.Reload();
        REQUIRE(test.value(SettingId::BookletPrintingProcess) == "INAPP");
        TestDialog page(test.context(), DialogId::Finishing);

        page.control(control::RestoreDefaults).Click();
        REQUIRE(page.Confirm());
        // The flag for the device and the one for the application go together: both are cleared
        // when the booklet is returned, and both stay otherwise.
        CHECK(finishing.output.has(OutputFlag::DeviceBooklet) == !c.returned);
        CHECK(finishing.finisher.has(FinisherFlag::ApplicationBooklet) == !c.returned);
        CHECK(finishing.output.has(OutputFlag::SecureWatermark) == c.secureWatermark);
        CHECK(test.value(SettingId::BookletPrintingProcess) == (c.returned ? "INHOST" : "INAPP"));
    }
}

TEST_CASE("a click on an edge of the preview binds that edge") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::Finishing);
    // Down the middle from the top of the picture, until the sheet's top edge is met.
    const std::wstring before = page.control(control::BindingLocation).text();
    // Goes down by a hundredth of the height at a time, 39 at the furthest, because the place of
    // the sheet within the picture is not known here. It stops at the first change of binding,
    // before the middle, where a click changes the printed sides instead.
    for (int down = 0; down < 40 && page.control(control::BindingLocation).text() == before; ++down) {
        ClickPreview(page, 50, down);
    }
    REQUIRE(page.Confirm());
    CHECK(test.settings().layout.bindingEdge == BindingEdge::ShortTop);
}

TEST_CASE("the Quality page calls the colour settings of a black-and-white device greyscale ones") {
    for (const auto& [model, manual] : {std::pair{DeviceModel::Colour, L"Manual colour settings"},
                                        std::pair{DeviceModel::Mono, L"Manual greyscale settings"}}) {
        // Text and device are the only things that differ between the two rounds; the control is
        // the same one.
        TestSettings test(model);
        TestDialog page(test.context(), DialogId::Quality);
        CHECK(page.control(control::ManualColor).text() == manual);
    }
}

TEST_CASE("Basic Settings changes the same settings as their own pages, and lists the favourites") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::BasicSettings);
    CHECK_FALSE(page.control(control::Favourites).items().empty());
    // The list opens on the favourite named in the job itself, not simply on its first entry.
    CHECK(page.control(control::Favourites).text() == std::wstring(FieldText(test.settings().favorite.name)));
    // The two lists of the strip are alike, each entry with a small icon.
    for (const WPARAM entry : {static_cast<WPARAM>(-1), WPARAM{0}}) {
        // For this message the index -1 asks for the height of the closed field and 0 for that of
        // a row in the list, so both parts of the two lists are compared.
        CHECK(page.control(control::Favourites).Send(CB_GETITEMHEIGHT, entry, 0) ==
              page.control(control::JobOperation).Send(CB_GETITEMHEIGHT, entry, 0));
    }

    page.control(control::PrintingSides).Select(L"One-sided");
    page.control(control::Copies).Type(L"3");
    page.control(control::Landscape).Click();
    REQUIRE(page.Confirm());
    CHECK_FALSE(test.settings().page.flags.has(PageFlag::TwoSided));
    // Copies and orientation are kept in the standard part of the settings, dm, while the sides
    // are a flag of the page. One OK has to store both.
    CHECK(test.settings().dm.dmCopies == 3);
    CHECK(test.settings().dm.dmOrientation == DMORIENT_LANDSCAPE);
}

TEST_CASE(
    "a print type chosen on Basic Settings trims by the defaults again, and a list opened and closed keeps the trim") {
    TestSettings test(DeviceModel::Colour);
    test.settings().pdl.finishing.foreTrimWidth = 35;
    test.settings().pdl.finishing.topBottomTrimWidth = 40;
    test.Reload();
    // The page's own settings, while it is open.
    const auto finishing = [&test] { return test.settings().pdl.finishing; };
    TestDialog page(test.context(), DialogId::BasicSettings);
    const Window sides = page.control(control::PrintingSides);
    // The list is opened and closed without a choice. Closing must not be taken for one, or the
    // trims of 35 and 40 would be lost to somebody who merely looked.
    page.driver().Perform([&] {
        SendMessageW(sides.handle(), CB_SHOWDROPDOWN, TRUE, 0);
        SendMessageW(sides.handle(), CB_SHOWDROPDOWN, FALSE, 0);
    });
    CHECK(finishing().foreTrimWidth == 35);
    CHECK(finishing().topBottomTrimWidth == 40);

    sides.Select(L"Two-sided");
    // Seen before the dialog is left: choosing a type writes the default trims at once, 20 for
    // both, in place of 35 and 40.
    CHECK(finishing().foreTrimWidth == 20);
    CHECK(finishing().topBottomTrimWidth == 20);
    REQUIRE(page.Cancel());
}

TEST_CASE("choosing a booklet on Basic Settings stitches it in the middle and offers the booklet wizard") {
    TestSettings test(DeviceModel::Colour);
    // Cleared first, so that the mark found at the end must have come from this choice.
    test.settings().job.flags.Clear(JobFlag::FavoriteModified);
    TestDialog page(test.context(), DialogId::BasicSettings);
    page.control(control::PrintingSides).Select(L"Booklet");
    // The message asks whether to go on to the wizard. No is answered, so the depth of 1 below
    // means that the wizard did not open.
    CHECK(page.Dismiss(IDNO) == MessageId::ConfirmBookletWizard);
    CHECK(page.driver().depth() == 1);
    REQUIRE(page.Confirm());
    CHECK(test.settings().page.layout == PageLayout::Booklet);
    // The choice of a layout has changed a second setting too: STPL is the option that folds and
    // stitches the booklet in the middle.
    CHECK(test.value(SettingId::CenterFold) == "STPL");
    CHECK(test.settings().job.flags.has(JobFlag::FavoriteModified));
}

TEST_CASE("Basic Settings points out the Wizard's tab with a tip beside it") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::BasicSettings);
    const HWND tabs = FindWindowExW(page.frame().handle(), nullptr, WC_TABCONTROLW, nullptr);
    REQUIRE(tabs != nullptr);
    // Alone on its sheet here, the page is given the Wizard's tab beside its own, as the whole sheet has it.
    std::wstring title = test.context().text(text::SimpleWizardTitle);
    // The tab structure takes a pointer to writable text, hence the local string that is not const
    // and has to last until the tab is inserted.
    TCITEMW tab{.mask = TCIF_TEXT, .pszText = title.data()};
    REQUIRE(TabCtrl_InsertItem(tabs, 1, &tab) == 1);
    RECT own{};
    RECT wizard{};
    REQUIRE((TabCtrl_GetItemRect(tabs, 0, &own) && TabCtrl_GetItemRect(tabs, 1, &wizard)));
    SetActiveWindow(page.frame().handle());

    // Over the page's own tab first, where no tip may appear. The middle of each tab is used, in
    // the tab control's own coordinates, as a mouse message expects.
    SendMessageW(tabs, WM_MOUSEMOVE, 0, MAKELPARAM((own.left + own.right) / 2, (own.top + own.bottom) / 2));
    CHECK(FindWindowW(L"CMUITOOLTIPWIN", nullptr) == nullptr);
    SendMessageW(tabs, WM_MOUSEMOVE, 0, MAKELPARAM((wizard.left + wizard.right) / 2, (wizard.top + wizard.bottom) / 2));
    const HWND tip = FindWindowW(L"CMUITOOLTIPWIN", nullptr);
    REQUIRE(tip != nullptr);
    RECT shown{};
    GetWindowRect(tip, &shown);
    RECT frame{};
    GetWindowRect(tabs, &frame);
    // Taken while the rectangle is still in the tab control's coordinates. The next line moves it
    // to the screen in place, treating it as two points, so that it can be compared with the
    // window rectangles.
    const LONG tabHeight = wizard.bottom - wizard.top;
    MapWindowPoints(tabs, nullptr, reinterpret_cast<POINT*>(&wizard), 2);
    // Five pixels right of the tab, one tab height above the tab control, unless that is off the screen.
    CHECK(shown.left == wizard.right + 5);
    CHECK(shown.top == std::max(GetVirtualScreen().top, frame.top - tabHeight));
    // The tip is as wide as its measured text, with nothing added at the sides.
    CHECK(shown.right - shown.left ==
          TipWindow::MeasureTipText(page.page().handle(), test.context().text(text::WizardTabTip)).cx);

    // The page is not told that the sheet goes to the background, which takes the tip along all the same.
    const AnotherProgramInFront other(page.driver(), page.frame().handle());
    // If the other window did not come to the front, a tip that is still there would prove
    // nothing.
    REQUIRE(other.brought());
    CHECK(FindWindowW(L"CMUITOOLTIPWIN", nullptr) == nullptr);
}

TEST_CASE(
    "Basic Settings, Page Setup and the operations after editing show the tip of a list's entry while it is open") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PageSize, "A4");
    test.settings().job.operation = JobOperation::Print;
    test.settings().pdl.job.savedOperation = JobOperation::Print;
    // The tip of plain printing, and the measures of A4.
    const std::wstring printing = test.context().text(StringId{14010});
    // Every text contains the empty one, so an empty tip would make the search further down match
    // whatever is drawn.
    REQUIRE_FALSE(printing.empty());
    const std::wstring a4 = L"210.0 \u00D7 297.0 mm";
    struct Case {
        DialogId page;
        ControlId list;
        // Refers to one of the two strings above, which outlive the table; a temporary string here
        // would be gone before the loop uses it.
        const std::wstring& tip;
    };
    for (const Case& c :
         {Case{DialogId::BasicSettings, control::PageSize, a4}, Case{DialogId::BasicSettings, control::OutputSize, a4},
          Case{DialogId::PageSetup, control::PageSize, a4}, Case{DialogId::PageSetup, control::JobOperation, printing},
          Case{DialogId::DyrkJobOperation, control::DyrkJobOperation, printing}}) {
        CAPTURE(std::to_underlying(c.page));
        CAPTURE(std::to_underlying(c.list));
        TestDialog dialog(test.context(), c.page);
        const HWND list = dialog.control(c.list).handle();
        dialog.driver().Perform([&] {
            ComboBox_ShowDropdown(list, TRUE);
            // GetComboBoxInfo fails unless the size of the structure is filled in beforehand. It
            // is asked for the window of the open list, which is separate from the combo box
            // itself.
            COMBOBOXINFO parts{.cbSize = sizeof(parts)};
            GetComboBoxInfo(list, &parts);
            // Has the open list drawn at once instead of when messages are next handled, so that
            // whatever depends on its drawing has happened before the tip is looked for.
            RedrawWindow(parts.hwndList, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        });
        const HWND tip = FindWindowW(L"CMUITOOLTIPWIN", nullptr);
        REQUIRE(tip != nullptr);
        const std::vector<std::wstring> shown = TextsDrawnIn(dialog.driver(), tip);
        // Looks for a drawn text that contains the expected one, so a tip may say more around it;
        // exactly one such text is allowed.
        CHECK(std::ranges::count_if(shown, [&](const std::wstring& text) { return text.contains(c.tip); }) == 1);
        {
            // Another program that comes to the front takes the tip along, as the page is not told of it.
            const AnotherProgramInFront other(dialog.driver(), dialog.frame().handle());
            REQUIRE(other.brought());
            CHECK(FindWindowW(L"CMUITOOLTIPWIN", nullptr) == nullptr);
        }
        dialog.driver().Perform([&] { ComboBox_ShowDropdown(list, FALSE); });
        // Closing the list must not bring back the tip that was taken away while the other program
        // was in front.
        CHECK(FindWindowW(L"CMUITOOLTIPWIN", nullptr) == nullptr);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("Basic Settings offers its quality button only on a device that adjusts colour simply") {
    for (const bool simple : {false, true}) {
        CAPTURE(simple);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Assign(FlagId::SimpleColorAdjust, simple);
        // The feature has to follow the device flag right away, as nothing is reopened between the
        // two.
        REQUIRE(test.context().has(FeatureId::SimpleColorAdjust) == simple);
        TestDialog page(test.context(), DialogId::BasicSettings);
        CHECK(page.control(control::QualityModeButton).visible() == simple);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the Quality page offers the device's calibration where it has one, greyed without full rights") {
    // Whether the button should be enabled matters only where it is shown; in the first row that
    // value is not checked.
    struct Case {
        bool calibrates;
        PermissionLevel rights;
        bool shown;
        bool enabled;
    };
    for (const Case& c :
         {Case{false, PermissionLevel::Full, false, true}, Case{true, PermissionLevel::Full, true, true},
          Case{true, PermissionLevel::Locked, true, false}}) {
        CAPTURE(c.calibrates);
        CAPTURE(std::to_underlying(c.rights));
        // Only a black-and-white device is calibrated.
        TestSettings test(DeviceModel::Mono);
        test.device().enabled.Assign(FlagId::GetCalibration, c.calibrates);
        REQUIRE(test.context().has(FeatureId::GetCalibration) == c.calibrates);
        // The rights are set before the page opens, since the page settles its controls from them.
        test.context().userData().SetPermissionLevel(c.rights);
        TestDialog page(test.context(), DialogId::Quality);
        CHECK(page.control(control::GetCalibration).visible() == c.shown);
        if (c.shown) CHECK(page.control(control::GetCalibration).enabled() == c.enabled);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("a customization that hides the favourites hides them on every page of settings") {
    const TestPrinter printer(DeviceModel::Colour);
    // The favourites are function 1.
    REQUIRE(printer.SetPrinterDataBinary(L"CustomVOVHideControllist", BytesOf(std::array<uint16_t, 2>{1, 0})));
    const auto context = MakeTestContext(printer);
    for (const DialogId dialog : {DialogId::BasicSettings, DialogId::PageSetup, DialogId::Finishing,
                                  DialogId::PaperSource, DialogId::Quality}) {
        CAPTURE(std::to_underlying(dialog));
        TestDialog page(*context, dialog);
        for (const ControlId hidden : {control::Favourites, control::FavouritesLabel}) {
            CHECK_FALSE(page.control(hidden).visible());
            // Hiding is not enough: a dialog still answers the access key of a control that is
            // hidden but enabled, so these must be disabled too.
            CHECK_FALSE(page.control(hidden).enabled());
        }
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("the Quality page leaves out the colour modes that a customization hides") {
    const TestPrinter printer(DeviceModel::Colour);
    // Colour printing is function 1026.
    REQUIRE(printer.SetPrinterDataBinary(L"CustomVOVHideControllist", BytesOf(std::array<uint16_t, 2>{1026, 0})));
    const auto context = MakeTestContext(printer);
    TestDialog page(*context, DialogId::Quality);
    // The whole list is compared, so the entries that remain must also keep their order.
    CHECK(page.control(control::Color).items() == std::vector<std::wstring>{L"Black and white", L"Automatic"});
}

TEST_CASE("Basic Settings leaves out the printing methods that a customization hides") {
    const TestPrinter printer(DeviceModel::Colour);
    // Makes a new context at each call, as the customization is changed between the calls, and
    // hands back a copy of the entries before the page closes.
    const auto listed = [&] {
        const auto context = MakeTestContext(printer);
        TestDialog page(*context, DialogId::BasicSettings);
        return page.control(control::PrintingSides).items();
    };
    const std::vector<std::wstring> all = listed();
    REQUIRE(std::ranges::count(all, L"Booklet") == 1);

    // Booklet printing is function 34, one-sided printing, the first in the list, 32.
    printer.SetPrinterDataBinary(L"CustomVOVHideControllist", BytesOf(std::array<uint16_t, 2>{34, 0}));
    std::vector<std::wstring> expected = all;
    std::erase(expected, L"Booklet");
    CHECK(listed() == expected);
    // Storing the list again replaces the earlier one. Only 32 is hidden now, so the booklet is
    // expected back, and the comparison starts again from the full list.
    printer.SetPrinterDataBinary(L"CustomVOVHideControllist", BytesOf(std::array<uint16_t, 2>{32, 0}));
    expected = all;
    std::erase(expected, L"One-sided");
    CHECK(listed() == expected);
}

TEST_CASE("Basic Settings skips the printing method that a customization greys, and keeps the others") {
    const TestPrinter printer(DeviceModel::Colour);
    // One-sided printing is function 32.
    printer.SetPrinterDataBinary(L"CustomVOVDisableControllist", BytesOf(std::array<uint16_t, 2>{32, 0}));
    const auto context = MakeTestContext(printer);
    TestDialog page(*context, DialogId::BasicSettings);
    // Puts the list on a method that may be chosen, so that the place it returns to is known.
    page.control(control::PrintingSides).Select(L"Two-sided");
    CHECK(page.control(control::PrintingSides).text() == L"Two-sided");
    page.control(control::PrintingSides).Select(L"One-sided");
    // One-sided is the first entry and was reached from below. Nothing lies beyond it in that
    // direction, so the list goes back to the method it came from.
    CHECK(page.control(control::PrintingSides).text() == L"Two-sided");
}

TEST_CASE(
    "Basic Settings draws each colour mode and finishing method beside its icon, greyed where it may not be chosen") {
    const TestPrinter printer(DeviceModel::Colour);
    // Colour printing is function 1026, collating 51.
    REQUIRE(
        printer.SetPrinterDataBinary(L"CustomVOVDisableControllist", BytesOf(std::array<uint16_t, 3>{1026, 51, 0})));
    const auto context = MakeTestContext(printer);
    // Given to the device before the page opens, since the list of methods is to include the
    // stapled and staple-free entries looked up below.
    context->device().finishing.Set({Finishing::Staple, Finishing::EcoStaple});
    TestDialog page(*context, DialogId::BasicSettings);
    // The icon is drawn one pixel in from the entry's corner; only that square is compared.
    constexpr int kIconBox = 34;
    const RECT area{0, 0, 200, kIconBox};
    // Cuts the left square out of a picture that is 200 pixels wide. The pixels lie row after row,
    // so the one at x 1, y 2 is number 2 * 200 + 1, which is 401.
    const auto iconPixels = [&](const std::vector<COLORREF>& pixels) {
        std::vector<COLORREF> square;
        for (int y = 0; y < kIconBox; ++y) {
            for (int x = 0; x < kIconBox; ++x) square.push_back(pixels[y * area.right + x]);
        }
        return square;
    };
    const auto drawnIcon = [&](ControlId control, size_t entry) {
        return iconPixels(PixelsOfDrawnEntry(page.page(), control, entry, area));
    };
    const auto icon = [&](uint16_t id) {
        return iconPixels(PixelsPaintedBy(area, [&](HDC target) {
            // The ground has to be painted first: where the icon is transparent the list shows its
            // own window colour, and the pixels are compared exactly.
            FillRect(target, &area, GetSysColorBrush(COLOR_WINDOW));
            DrawIcon(target, 1, 1, context->resources().LoadResourceIcon(IconId{id}));
        }));
    };
    // Two icons that differ must come out different. If neither could be drawn, both would be
    // blank and the comparisons below could pass on empty squares.
    REQUIRE(icon(22501) != icon(22504));
    struct Option {
        ControlId control;
        const wchar_t* text;
        uint16_t icon;
    };
    // The colour and collating options are greyed by the customization; the staple-free ones have no function that
    // it could name.
    for (const Option& option :
         {Option{control::Color, L"Black and white", 22500}, Option{control::Color, L"Colour", 22504},
          Option{control::Color, L"Automatic", 22502}, Option{control::FinishingMethod, L"Collate", 22512},
          Option{control::FinishingMethod, L"Group", 22508},
          Option{control::FinishingMethod, L"Staple and collate", 22509},
          Option{control::FinishingMethod, L"Staple and group", 22510},
          Option{control::FinishingMethod, L"Staple-free and collate", 22516},
          Option{control::FinishingMethod, L"Staple-free and group", 22517}}) {
        // The narrow copy is taken character by character, which is enough for these plain names;
        // it serves the test's messages alone.
        const std::wstring text(option.text);
        CAPTURE(std::string(text.begin(), text.end()));
        const std::vector<std::wstring> entries = page.control(option.control).items();
        const auto entry = std::ranges::find(entries, text);
        REQUIRE(entry != entries.end());
        // Equality means the full-colour icon even for a greyed entry. The entry is found by its
        // text, so its place in the list does not matter.
        CHECK(drawnIcon(option.control, static_cast<size_t>(entry - entries.begin())) == icon(option.icon));
    }
}

TEST_CASE("the Finishing page leaves out the finishing methods that a customization hides, and skips those it greys") {
    const TestPrinter printer(DeviceModel::Colour);
    std::vector<std::wstring> all;
    {
        // The block closes the page and its context before the printer's data is changed for the
        // next part.
        const auto context = MakeTestContext(printer);
        TestDialog page(*context, DialogId::Finishing);
        all = page.control(control::FinishingMethod).items();
    }
    REQUIRE(std::ranges::count(all, L"Group") == 1);

    // Grouping is function 120.
    printer.SetPrinterDataBinary(L"CustomVOVDisableControllist", BytesOf(std::array<uint16_t, 2>{120, 0}));
    {
        const auto context = MakeTestContext(printer);
        TestDialog page(*context, DialogId::Finishing);
        // Greying leaves the list as it was, unlike hiding, so the full list is expected before
        // the choice is tried.
        CHECK(page.control(control::FinishingMethod).items() == all);
        page.control(control::FinishingMethod).Select(L"Group");
        CHECK(page.control(control::FinishingMethod).text() != L"Group");
        REQUIRE(page.Confirm());
    }
    // A list made of the closing 0 alone greys nothing. It replaces the former one, so that the
    // last part tests hiding by itself.
    printer.SetPrinterDataBinary(L"CustomVOVDisableControllist", BytesOf(std::array<uint16_t, 1>{0}));
    printer.SetPrinterDataBinary(L"CustomVOVHideControllist", BytesOf(std::array<uint16_t, 2>{120, 0}));
    const auto context = MakeTestContext(printer);
    TestDialog page(*context, DialogId::Finishing);
    std::vector<std::wstring> expected = all;
    std::erase(expected, L"Group");
    CHECK(page.control(control::FinishingMethod).items() == expected);
}

TEST_CASE("the pages skip a finishing method or colour mode that the rules grey, also without a customization") {
    // A row holds the rule, the page and list that it acts on, the entry to try, and whether
    // another entry is left to move to.
    struct Case {
        const char* rule;
        DialogId page;
        ControlId list;
        const wchar_t* greyed;
        bool othersUsable;
    };
    for (const Case& c : {Case{"$$(_) :- disable_element(Finishing$Method, [GROUP]).\n", DialogId::Finishing,
                               control::FinishingMethod, L"Group", true},
                          Case{"$$(_) :- disable_element(Quality$Color, [MONO]).\n", DialogId::Quality, control::Color,
                               L"Black and white", true},
                          // With nothing left to move to, the list shows again what the settings hold.
                          Case{"$$(_) :- disable_element(Quality$Color, [MONO, COLOR, AUTO]).\n", DialogId::Quality,
                               control::Color, L"Black and white", false}}) {
        CAPTURE(c.rule);
        TestSettings test(DeviceModel::Colour);
        test.Rebuild(c.rule);
        // Makes sure that no customization takes part, so the skipping below is the work of the
        // rules.
        REQUIRE_FALSE(test.context().disableList());
        TestDialog page(test.context(), c.page);
        const Window list = page.control(c.list);
        REQUIRE(std::ranges::count(list.items(), std::wstring(c.greyed)) == 1);
        const std::wstring before = list.text();
        // The list must start somewhere else, or selecting the greyed entry would be no change at
        // all.
        REQUIRE(before != c.greyed);

        list.Select(c.greyed);
        CHECK(list.text() != c.greyed);
        if (!c.othersUsable) {
            // With the three colour modes greyed there is nowhere to go, so the list returns to
            // the entry it showed. The rest of the round needs a usable option and is left out.
            CHECK(list.text() == before);
            continue;
        }
        // Any other option is taken as it is chosen.
        const std::vector<std::wstring> options = list.items();
        // Looks for an entry that is neither the greyed one nor the one the list has just moved
        // to, so that choosing it is a real change.
        const auto other = std::ranges::find_if(
            options, [&](const std::wstring& option) { return option != c.greyed && option != list.text(); });
        REQUIRE(other != options.end());
        list.Select(*other);
        CHECK(list.text() == *other);
    }
}

TEST_CASE("the Finishing page sums up a bound book in the unit shown, a length below zero with its sign") {
    TestSettings test(DeviceModel::Colour);
    PdlFinishingSettings& bound = test.settings().pdl.finishing;
    bound.bindingCoverPrinting = 2;
    bound.bindingFrontCover = PrintSide::Back;
    bound.finisher.Set(FinisherFlag::BindingByTrimWidth);
    // Lengths are kept in tenths of a millimetre: -15 is -1.5 mm, shown as -0.06 inches, and 254
    // is 25.4 mm, shown as 1.00. The first lies between zero and minus one inch, where the sign is
    // easily lost.
    bound.contentShiftVertical = -15;
    bound.coverShiftVertical = 254;
    REQUIRE(test.context().userData().usesInches());
    TestDialog page(test.context(), DialogId::Finishing);

    const HWND list = page.control(control::FinishingSummary).handle();
    std::vector<std::wstring> rows;
    // Joins the two columns of each row with an equals sign. A heading has no value, so it ends
    // with the sign, as in the row for the cover.
    for (int row = 0; row < ListView_GetItemCount(list); ++row) {
        std::array<wchar_t, 256> label{}, value{};
        ListView_GetItemText(list, row, 0, label.data(), static_cast<int>(label.size()));
        ListView_GetItemText(list, row, 1, value.data(), static_cast<int>(value.size()));
        rows.push_back(std::wstring(label.data()) + L"=" + value.data());
    }
    const std::vector<std::wstring> expected = {L"Opens at=Left opening",
                                                L"Cover=",
                                                L"  Cover size=11 x 17 in",
                                                L"  Paper source=Drawer 1",
                                                L"  Cover printing=Printed",
                                                L"  Front cover=Printed inside",
                                                L"  Back cover=Blank",
                                                L"Body paper size=Letter",
                                                L"Cut=Trim width",
                                                L"Fore edge trim=0.08 inches",
                                                L"Top and bottom trim=0.08 inches",
                                                L"Shift of the body=",
                                                L"  Up or down=-0.06 inches",
                                                L"Shift of the cover=",
                                                L"  Up or down=1.00 inches",
                                                L"  Left or right=0.00 inches",
                                                L"Trimming angle=",
                                                L"  Top edge=0.00 inches",
                                                L"  Bottom edge=0.00 inches",
                                                L"  Fore edge=0.00 inches",
                                                L"Shift of the cut=",
                                                L"  Up or down=0.00 inches"};
    // Comparing the two lists whole checks the number and order of the rows along with their
    // texts, including the two spaces that set the rows under a heading.
    CHECK(rows == expected);
}

TEST_CASE("the Finishing page shows the summary of a bound book and its button only while the book is bound") {
    TestSettings test(DeviceModel::Colour);
    test.device().finishing.Set(Finishing::PerfectBinding);
    // The device gained perfect binding after it was set up. It is opened again so that the list
    // of printing sides has the two bound entries chosen below.
    test.Reopen();
    TestDialog page(test.context(), DialogId::Finishing);
    const Window sides = page.control(control::PrintingSides);
    const Window bindingParts[] = {page.control(control::FinishingSummary),
                                   page.control(control::FinishingSummaryLabel),
                                   page.control(control::FinishingBindingButton)};
    // Counts the visible ones among the three controls, so 0 and 3 are the good answers and a
    // control left behind gives a number between.
    const auto shown = [&] {
        return std::ranges::count_if(bindingParts, [](const Window& control) { return control.visible(); });
    };
    // Back and forth, so that each way the controls follow the change rather than the template.
    REQUIRE(shown() == 0);
    for (const std::wstring_view choice :
         {L"One-sided", L"Perfect binding, two-sided", L"Two-sided", L"Perfect binding, one-sided", L"One-sided"}) {
        CAPTURE(choice);
        sides.Select(choice);
        // Confirms that the list has kept the choice. Had the rules moved it elsewhere, the number
        // of visible controls would be judged against the wrong method.
        REQUIRE(sides.text() == choice);
        const bool bound = choice.starts_with(L"Perfect");
        CHECK(shown() == (bound ? 3 : 0));
        // The summary stands where the mixed paper sizes are chosen, which a bound book cannot have.
        CHECK(page.control(control::MixedPaperPrint).visible() == !bound);
    }
}

TEST_CASE("the summary of a bound book marks the focused row only while the list has the focus") {
    TestSettings test(DeviceModel::Colour);
    test.device().finishing.Set(Finishing::PerfectBinding);
    test.Reopen();
    TestDialog page(test.context(), DialogId::Finishing);
    page.control(control::PrintingSides).Select(L"Perfect binding, one-sided");
    const HWND list = page.control(control::FinishingSummary).handle();
    // The row asked for below is number 3, counted from 0, so the list needs at least four.
    REQUIRE(ListView_GetItemCount(list) > 3);

    // A row further down draws its cells in its own place, so the canvas shows only its ground and frame.
    const RECT area{0, 0, 60, 12};
    // Asks the page to draw row 3 into a canvas of its own and says whether anything but the
    // window colour came out.
    const auto drawn = [&](UINT state) {
        const std::vector<COLORREF> pixels = PixelsPaintedBy(area, [&](HDC target) {
            DRAWITEMSTRUCT row{.CtlType = ODT_LISTVIEW,
                               .CtlID = std::to_underlying(control::FinishingSummary),
                               .itemID = 3,
                               .itemAction = ODA_DRAWENTIRE,
                               .itemState = state,
                               .hwndItem = list,
                               .hDC = target,
                               .rcItem = area};
            page.page().Send(WM_DRAWITEM, row.CtlID, reinterpret_cast<LPARAM>(&row));
        });
        // One pixel of another colour is enough, so a thin frame around the row counts as a mark.
        return std::ranges::count(pixels, GetSysColor(COLOR_WINDOW)) != std::ssize(pixels);
    };
    page.driver().Perform([&] { SetFocus(page.control(control::PrintingSides).handle()); });
    CHECK_FALSE(drawn(0));
    // The state claims the focus while the list does not have it. The page must therefore look at
    // the real focus and not rely on the state it is handed.
    CHECK_FALSE(drawn(ODS_FOCUS));
    page.driver().Perform([&] { SetFocus(list); });
    CHECK_FALSE(drawn(0));
    CHECK(drawn(ODS_FOCUS));
}

TEST_CASE("a printing method chosen on the Finishing page starts the trims from the defaults of the book it leaves") {
    // The choices are made in order, and the trim is the one expected for both the fore edge and
    // the top and bottom after the last of them.
    struct Case {
        std::vector<std::wstring_view> choices;
        int16_t trim;
    };
    // From an unbound job the trims are those of a booklet, 2.0 mm; from a bound book those of the binder, 6.5 mm.
    for (const Case& c : {Case{{L"One-sided"}, 20}, Case{{L"Perfect binding, two-sided", L"One-sided"}, 65}}) {
        CAPTURE(c.choices.size());
        TestSettings test(DeviceModel::Colour);
        test.device().finishing.Set(Finishing::PerfectBinding);
        test.Reopen();
        PdlFinishingSettings& finishing = test.settings().pdl.finishing;
        finishing.foreTrimWidth = 55;
        finishing.topBottomTrimWidth = 66;
        TestDialog page(test.context(), DialogId::Finishing);
        const Window sides = page.control(control::PrintingSides);
        // The second row binds the book and then leaves the binding. The job ends one-sided like
        // the first, yet with 65 instead of 20, because the trims come from the book that was
        // left.
        for (const std::wstring_view choice : c.choices) {
            sides.Select(choice);
            REQUIRE(sides.text() == choice);
        }
        REQUIRE(page.Confirm());
        // Neither number is the 55 or 66 that the job began with, so a trim that was merely kept
        // would show.
        CHECK(finishing.foreTrimWidth == c.trim);
        CHECK(finishing.topBottomTrimWidth == c.trim);
    }
}

TEST_CASE("the summary of a bound book shows its chosen row as chosen without the focus, and greys the whole list") {
    TestSettings test(DeviceModel::Colour);
    test.device().finishing.Set(Finishing::PerfectBinding);
    // Rebuilding follows the change to the device, so that the binding selected next is among the
    // options.
    test.Rebuild();
    test.Select(SettingId::PrintingSides, "BINDING");
    TestDialog page(test.context(), DialogId::Finishing);
    const HWND list = page.control(control::FinishingSummary).handle();
    REQUIRE(IsWindowEnabled(list));
    REQUIRE(ListView_GetItemCount(list) > 2);
    ListView_SetItemState(list, 0, LVIS_SELECTED, LVIS_SELECTED);
    // The row must be the chosen one of a list without the focus, since that is where a list would
    // otherwise change its colour.
    REQUIRE(GetFocus() != list);
    // Inside the first row, as far as the list shows it.
    RECT client{};
    GetClientRect(list, &client);
    // On the way in, the left member names the part of the row that is wanted; the call then
    // overwrites it with the position.
    RECT row{.left = LVIR_BOUNDS};
    ListView_GetItemRect(list, 0, &row, LVIR_BOUNDS);
    // Leaves out four pixels at the sides and one at the top and bottom, so lines along the border
    // do not count. A row that reaches below the visible part is cut off there.
    const RECT inside{row.left + 4, row.top + 1, row.right - 4, std::min(row.bottom, client.bottom) - 1};
    REQUIRE(inside.bottom > inside.top);

    // A list that draws its own rows shows the chosen one in the face colour while another control has the focus.
    const ClientPicture enabled(list);
    CHECK(enabled.HasColourIn(inside, GetSysColor(COLOR_HIGHLIGHT)));
    CHECK_FALSE(enabled.HasColourIn(inside, GetSysColor(COLOR_BTNFACE)));

    // The same row stays chosen while the list is disabled. It must then show neither the colour
    // of a selection nor the white ground of a usable list, but grey text.
    EnableWindow(list, FALSE);
    const ClientPicture disabled(list);
    CHECK_FALSE(disabled.HasColourIn(inside, GetSysColor(COLOR_HIGHLIGHT)));
    CHECK_FALSE(disabled.HasColourIn(inside, GetSysColor(COLOR_WINDOW)));
    CHECK(disabled.HasColourIn(inside, GetSysColor(COLOR_GRAYTEXT)));
}

/// A perfect-bound book whose cover is left blank, as the fifth row of its summary says.
void MakeBoundBook(TestSettings& test) {
    // The device and the record are prepared first, then the items are rebuilt from them, and the
    // binding is selected last. Selecting it earlier would ask for an option before the items have
    // been built for a device that binds.
    test.device().finishing.Set(Finishing::PerfectBinding);
    test.settings().pdl.finishing.bindingCoverPrinting = 0;
    test.Rebuild();
    test.Select(SettingId::PrintingSides, "BINDING");
}
// Counted from 0 and including the heading: opening, cover, cover size and paper source come
// first.
constexpr int kCoverPrinting = 4;

/// What a row of the Finishing page's summary shows as its setting.
std::wstring SummaryValue(HWND list, int row) {
    // The buffer starts out as zeros, so a row without text gives an empty string; longer texts
    // are cut at 255 characters.
    std::array<wchar_t, 256> text{};
    ListView_GetItemText(list, row, 1, text.data(), static_cast<int>(text.size()));
    return text.data();
}

TEST_CASE("after the binding dialog the summary of a bound book shows what it chose, on the row chosen before") {
    TestSettings test(DeviceModel::Colour);
    MakeBoundBook(test);
    TestDialog page(test.context(), DialogId::Finishing);
    const HWND list = page.control(control::FinishingSummary).handle();
    const auto value = [&](int row) { return SummaryValue(list, row); };
    REQUIRE(value(kCoverPrinting) == L"Left blank");
    // The index -1 stands for all rows. The selection is cleared first, so that the row chosen
    // next is the only one.
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, kCoverPrinting, LVIS_SELECTED, LVIS_SELECTED);

    page.control(control::FinishingBindingButton).Click();
    REQUIRE(page.driver().depth() == 2);
    // The binding dialog lies on top of the page, so its controls are reached through the top
    // window and not through the page.
    Window binding = page.driver().top();
    binding.control(control::BindingCoverPrinting).Select(L"Printed");
    binding.control(control::Ok).Click();
    REQUIRE(page.driver().depth() == 1);

    // The page is not reopened: returning from the dialog has to sum the book up again.
    CHECK(value(kCoverPrinting) == L"Printed");
    CHECK(ListView_GetItemState(list, kCoverPrinting, LVIS_SELECTED) == LVIS_SELECTED);
    // A search that starts at -1 finds the first chosen row. It must be the old one, so filling
    // the list again has not also chosen a row above it.
    CHECK(ListView_GetNextItem(list, -1, LVNI_SELECTED) == kCoverPrinting);
}

TEST_CASE("another printing method chosen for a bound book first sums the book up afresh from its first row") {
    TestSettings test(DeviceModel::Colour);
    MakeBoundBook(test);
    TestDialog page(test.context(), DialogId::Finishing);
    const HWND list = page.control(control::FinishingSummary).handle();
    const auto value = [&] { return SummaryValue(list, kCoverPrinting); };
    REQUIRE(value() == L"Left blank");
    ListView_SetItemState(list, -1, 0, LVIS_SELECTED);
    ListView_SetItemState(list, kCoverPrinting, LVIS_SELECTED, LVIS_SELECTED);
    // Written beneath the list, which does not show it yet.
    test.settings().pdl.finishing.bindingCoverPrinting = 2;
    // Proves that the list still shows the old summary. Without this the new value could have come
    // from the write and not from the choice below.
    REQUIRE(value() == L"Left blank");

    const Window sides = page.control(control::PrintingSides);
    // Takes whichever of the two bindings is not shown, so that the choice is a change and the job
    // stays bound throughout.
    const std::wstring_view other =
        sides.text() == L"Perfect binding, two-sided" ? L"Perfect binding, one-sided" : L"Perfect binding, two-sided";
    sides.Select(other);
    REQUIRE(sides.text() == other);
    CHECK(value() == L"Printed");
    // The fifth row was chosen before. Unlike the return from the dialog, a new method moves the
    // selection to the first row, and the next line checks that no other row is chosen with it.
    CHECK(ListView_GetNextItem(list, -1, LVNI_SELECTED) == 0);
    CHECK(ListView_GetNextItem(list, 0, LVNI_SELECTED) == -1);
}

TEST_CASE("choosing a booklet on the Finishing page offers the booklet wizard, and No keeps the booklet") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::Finishing);
    page.control(control::PrintingSides).Select(L"Booklet");
    // Declining the wizard closes only the question; the page stays alone at depth 1, with the
    // booklet still chosen.
    CHECK(page.Dismiss(IDNO) == MessageId::ConfirmBookletWizard);
    CHECK(page.driver().depth() == 1);
    CHECK(page.control(control::PrintingSides).text() == L"Booklet");
    REQUIRE(page.Confirm());
    CHECK(test.settings().page.layout == PageLayout::Booklet);
    // The booklet is folded in the middle and stitched there, where the device can.
    CHECK(test.value(SettingId::CenterFold) == "STPL");
}

TEST_CASE("a booklet chosen on the Finishing page is folded and stitched in the middle only where the rules let it") {
    const struct {
        // The three rows leave the setting free, disable it as a whole, and hide just the one
        // option that folds and stitches.
        const char* rules;
        bool folded;
    } kCases[] = {
        {"", true},
        {"Adva$CenterFold(_) :- disable.\n", false},
        {"$$(_) :- hide_element(Adva$CenterFold, [STPL]).\n", false},
    };
    for (const auto& [rules, folded] : kCases) {
        CAPTURE(rules);
        TestSettings test(DeviceModel::Colour);
        test.Rebuild(rules);
        const std::string before = test.value(SettingId::CenterFold);
        // If the fold were there from the start, a setting left untouched could not be told from
        // one that was changed.
        REQUIRE(before != "STPL");
        TestDialog page(test.context(), DialogId::Finishing);
        page.control(control::PrintingSides).Select(L"Booklet");
        // The question about the wizard is merely answered here, so that the page can be used
        // again; the case before checks which question it is.
        page.Dismiss(IDNO);
        REQUIRE(test.settings().page.layout == PageLayout::Booklet);
        // A rule against the fold does not undo the booklet, which is required just above. The
        // fold alone keeps its former value.
        CHECK(test.value(SettingId::CenterFold) == (folded ? "STPL" : before));
        REQUIRE(page.Confirm());
    }
}

TEST_CASE("the pages of Printer Properties offer no choice of the interface language") {
    const TestPrinter printer(DeviceModel::Colour);
    for (const DialogId id : {DialogId::PageSetup, DialogId::Finishing, DialogId::BasicSettings}) {
        CAPTURE(id);
        for (const bool properties : {false, true}) {
            // The request decides whether the context stands for the printer's own sheet or for
            // the settings of a document. A new one is made for each, as it cannot be changed
            // afterwards here.
            const auto context = properties ? MakeTestContext(printer, kDeviceSheetRequest) : MakeTestContext(printer);
            TestDialog page(*context, id);
            CHECK(page.control(control::Language).visible() != properties);
            // The caption is read with its access key, since that key is what differs from the
            // button of Device Settings further down.
            if (!properties) CHECK(CaptionOf(page.control(control::Language).handle()) == L"Language Settings(&W)...");
        }
    }
    // Device Settings has a key of its own for it.
    const auto context = MakeTestContext(printer, kDeviceSheetRequest);
    TestDialog page(*context, DialogId::DeviceSettings);
    CHECK(CaptionOf(page.control(control::Language).handle()) == L"Language Settings(&Z)...");
}

TEST_CASE("Basic Settings and Page Setup open on the settings as they are, also where the items have not seen them") {
    struct Case {
        DialogId page;
        ControlId control;
        // Writes to the record alone, as the items are not to hear of the change.
        std::function<void(WorkingSettingsRecord&)> change;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {DialogId::BasicSettings, control::Copies, [](WorkingSettingsRecord& record) { record.dm.dmCopies = 7; }, L"7"},
        {DialogId::PageSetup, control::ScalingRatio,
         [](WorkingSettingsRecord& record) {
             record.page.layout = PageLayout::Scaled;
             record.layout.scaling = 150;
         },
         L"150"},
    };
    for (const Case& row : cases) {
        CAPTURE(row.page);
        TestSettings test(DeviceModel::Colour);
        // As a settings command of another program leaves them.
        row.change(test.settings());
        // The items are not reloaded before the page opens, so the page has to bring them in line
        // itself. Otherwise it would show the former number of copies instead of 7.
        TestDialog page(test.context(), row.page);
        CHECK(page.control(row.control).text() == row.shown);
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("a main page left stores the binding again, which turns a two-sided job the way it is bound") {
    // The Finishing page checks its own fields first.
    for (const DialogId id : {DialogId::Quality, DialogId::Finishing}) {
        CAPTURE(std::to_underlying(id));
        TestSettings test(DeviceModel::Colour);
        test.Select(SettingId::PrintingSides, "TWOSIDED");
        // The binding at the long edge is what the stored turning will be compared with, so it has
        // to be certain before the page opens.
        REQUIRE(test.settings().layout.bindingEdge == BindingEdge::LongLeft);
        TestDialog page(test.context(), id);
        // As a program may leave the settings: bound at the long edge, turned at the short one.
        test.settings().dm.dmDuplex = DMDUP_HORIZONTAL;
        REQUIRE(page.Confirm());
        // In the Windows print settings, vertical turns the sheet at its long edge and horizontal
        // at its short one. Nothing was touched on the page, so leaving it is enough to put the
        // two in agreement again.
        CHECK(test.settings().dm.dmDuplex == DMDUP_VERTICAL);
    }
}

TEST_CASE("the pages of the job-operation program's layouts offer no choice of the interface language") {
    const TestPrinter printer(DeviceModel::Colour);
    for (const JobFlag layout : {JobFlag::DyrkUnitedLayout, JobFlag::DyrkSeparateLayouts}) {
        CAPTURE(std::to_underlying(layout));
        const auto context = MakeTestContext(printer);
        context->settings().job.flags.Set(layout);
        // Runs after the flag is set, so that the common data is worked out for that layout. The
        // page is opened last.
        context->userData().InitializeCommon();
        TestDialog page(*context, DialogId::PageSetup);
        CHECK_FALSE(page.control(control::Language).visible());
    }
}

TEST_CASE("Basic Settings greys Restore defaults while the settings are locked, as Page Setup does") {
    // The administrator's levels lock the settings; Page Setup's own Restore defaults follows the rules.
    for (const auto& [level, enabled] : {std::pair{PermissionLevel::Full, true},
                                         {PermissionLevel::Locked, false},
                                         {PermissionLevel::SelectOnly, false}}) {
        CAPTURE(std::to_underlying(level));
        TestSettings test(DeviceModel::Colour);
        test.context().userData().SetPermissionLevel(level);
        // Both pages are opened under the same level, one after the other, so a page that treats
        // the level differently fails with its own number in the message.
        for (const DialogId dialog : {DialogId::PageSetup, DialogId::BasicSettings}) {
            CAPTURE(std::to_underlying(dialog));
            TestDialog page(test.context(), dialog);
            CHECK(page.control(control::RestoreDefaults).enabled() == enabled);
        }
    }
}

TEST_CASE("Restore defaults on Basic Settings restores the other pages too, but keeps what belongs to the document") {
    TestSettings test(DeviceModel::Colour);
    const WorkingSettingsRecord& defaults = test.context().defaultSettings();
    // The numbers are counted from the defaults and not fixed, so they differ from them whatever
    // the defaults are.
    test.settings().dm.dmCopies = static_cast<short>(defaults.dm.dmCopies + 4);
    test.settings().mailbox.number = static_cast<uint8_t>(defaults.mailbox.number + 3);
    SetFieldText(test.settings().mailbox.documentName, L"Minutes");
    // A setting of another page, which the defaults of this page's own controls leave alone.
    REQUIRE_FALSE(defaults.stamp.flags.has(StampFlag::On));
    test.settings().stamp.flags.Set(StampFlag::On);
    // Three parts of the record were written directly; the items take them over here, before the
    // page opens.
    test.Reload();

    TestDialog page(test.context(), DialogId::BasicSettings);
    page.control(control::RestoreDefaults).Click();
    REQUIRE(page.Confirm());
    CHECK(test.settings().dm.dmCopies == defaults.dm.dmCopies);
    CHECK_FALSE(test.settings().stamp.flags.has(StampFlag::On));
    // The copies and the stamp go back to the defaults, although the stamp belongs to another
    // page, while the mailbox and the name of the document stay as they were.
    CHECK(test.settings().mailbox.number == defaults.mailbox.number + 3);
    CHECK(FieldText(test.settings().mailbox.documentName) == L"Minutes");
}

TEST_CASE("the staple button of Basic Settings has the name that the Finishing page gives it on either printer") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        CAPTURE(std::to_underlying(model));
        TestSettings test(model);
        TestDialog page(test.context(), DialogId::BasicSettings);
        // Here the caption is compared as it stands, access key included, unlike the texts from
        // which the key is taken out first.
        CHECK(CaptionOf(page.control(control::StaplePositionButton).handle()) ==
              test.context().text(text::StapleButton));
    }
}

TEST_CASE("a stored or secured job names the details button where the pages show its caption, and only there") {
    for (const uint32_t pageStyle : {0U, 1U}) {
        CAPTURE(pageStyle);
        TestSettings test(DeviceModel::Colour);
        // Confirms that the settings start with style 1, so that style 0 is the one that really
        // has to be set.
        REQUIRE(test.context().userData().pageStyle() == 1);
        test.context().userData().SetPageStyle(pageStyle);
        TestDialog page(test.context(), DialogId::BasicSettings);
        const Window details = page.control(control::JobOperationDetails);
        // Noted before a method is chosen. With style 1 the button must still have this caption
        // after each choice.
        const std::wstring caption = CaptionOf(details.handle());
        for (const auto& [method, named] : {std::pair{text::MethodSecured, text::SecuredDetailsButton},
                                            std::pair{text::MethodStore, text::StoreDetailsButton}}) {
            CAPTURE(std::to_underlying(method));
            page.control(control::JobOperation).Select(test.context().text(method));
            // Answers No to whatever the choice of the method asks, so that the page can be used
            // again.
            page.Dismiss(IDNO);
            CHECK(CaptionOf(details.handle()) == (pageStyle == 0 ? test.context().text(named) : caption));
        }
        // Another method leaves the last caption.
        page.control(control::JobOperation).Select(test.context().text(text::MethodPrint));
        // Storing was the last method of the loop, so with style 0 its caption is the one that
        // remains.
        CHECK(CaptionOf(details.handle()) ==
              (pageStyle == 0 ? test.context().text(text::StoreDetailsButton) : caption));
        REQUIRE(page.Cancel());
    }
}

TEST_CASE("a job stored from a page turns the mono distinction off and greys it, a secured one leaves it") {
    // Editing and previewing stores the job where it goes on to store it.
    for (const StringId storing : {text::MethodStore, text::MethodEditAndPreview}) {
        CAPTURE(std::to_underlying(storing));
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::MonoDistinctionMode);
        test.settings().pdl.quality.monoDistinction = MonoDistinction::Edge;
        // Decides what editing and previewing leads to. With storing saved here, that method
        // counts as storing the job as well.
        test.settings().pdl.job.savedOperation = JobOperation::Store;
        test.Reload();
        TestDialog page(test.context(), DialogId::BasicSettings);
        // Chooses a method by its text in the resources and answers No to what may be asked about
        // it.
        const auto choose = [&](StringId method) {
            page.control(control::JobOperation).Select(test.context().text(method));
            page.Dismiss(IDNO);
        };
        // The secured job comes first, while the distinction is still Edge. After a storing method
        // it would be off already, and its being kept could not be seen.
        choose(text::MethodSecured);
        CHECK(test.item(SettingId::MonoDistinctionMode).enabled());
        CHECK(test.choice(SettingId::MonoDistinctionMode).current().value == MonoDistinction::Edge);
        choose(storing);
        CHECK_FALSE(test.item(SettingId::MonoDistinctionMode).enabled());
        // The item has changed while the page is still open; the record is checked separately
        // after OK.
        CHECK(test.choice(SettingId::MonoDistinctionMode).current().value == MonoDistinction::Off);
        REQUIRE(page.Confirm());
        CHECK(test.settings().pdl.quality.monoDistinction == MonoDistinction::Off);
    }
}

TEST_CASE("the Status button says so when nothing can show the printer's status") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::BasicSettings);
    page.control(control::StatusMonitor).Click();
    // Nothing in the test's surroundings shows the printer's status, so the click has to end in
    // the message.
    CHECK(page.Dismiss() == MessageId::StatusMonitorMissing);
}

TEST_CASE("the Status, details and favourites buttons show their whole frame on the main pages of both printers") {
    // The pages share these buttons and their sizes.
    for (const auto& [model, dialog] :
         {std::pair{DeviceModel::Colour, DialogId::BasicSettings}, {DeviceModel::Mono, DialogId::Finishing}}) {
        CAPTURE(std::to_underlying(dialog));
        TestSettings test(model);
        TestDialog page(test.context(), dialog);
        for (const ControlId id :
             {control::StatusMonitor, control::JobOperationDetails, control::AddFavourite, control::EditFavourite}) {
            CAPTURE(std::to_underlying(id));
            const Window button = page.control(id);
            REQUIRE(button.visible());
            RECT client{};
            GetClientRect(button.handle(), &client);
            const ClientPicture picture(button.handle());
            // The colour of the frame depends on whether the button can be used, and these four
            // need not agree in that, so it is decided for each button.
            const COLORREF frame = button.enabled() ? RGB(0xA0, 0xAE, 0xC0) : RGB(0xCB, 0xD5, 0xE0);
            // Along the middle of each edge, away from the rounded corners.
            const LONG quarterX = client.right / 4;
            const LONG quarterY = client.bottom / 4;
            // The right and bottom of a rectangle do not belong to it, so bottom - 1 to bottom is
            // the last row of pixels, the one lost first when a button is cut off.
            CHECK(picture.HasColourIn({quarterX, client.bottom - 1, client.right - quarterX, client.bottom}, frame));
            CHECK(picture.HasColourIn({quarterX, 0, client.right - quarterX, 1}, frame));
            CHECK(picture.HasColourIn({client.right - 1, quarterY, client.right, client.bottom - quarterY}, frame));
            CHECK(picture.HasColourIn({0, quarterY, 1, client.bottom - quarterY}, frame));
        }
    }
}

TEST_CASE("Restore defaults on any page takes the mark off the favourite when the settings are its own again") {
    // A change that each page makes, and one that it does not put back.
    struct Case {
        DialogId dialog;
        // Plain function pointers are enough, since the lambdas in the table capture nothing.
        void (*change)(TestDialog&);
        void (*changeElsewhere)(WorkingSettingsRecord&);
    };
    // Two changes made outside the tested page. The Quality page deals with colour, so it is
    // paired with the copies; the other two pages are paired with the grey.
    const auto copies = [](WorkingSettingsRecord& settings) { settings.dm.dmCopies = 3; };
    const auto grey = [](WorkingSettingsRecord& settings) { settings.graphics.colorMode = OutputColor::Monochrome; };
    const Case cases[] = {
        {DialogId::PageSetup,
         [](TestDialog& page) {
             // Clicks whichever orientation is not chosen, so that the click is a change whatever
             // the job began with.
             const Window landscape = page.control(control::Landscape);
             (landscape.checked() ? page.control(control::Portrait) : landscape).Click();
         },
         grey},
        {DialogId::Finishing,
         [](TestDialog& page) {
             const Window output = page.control(control::PaperOutput);
             output.Select(output.selection() == 0 ? 1 : 0);
         },
         grey},
        {DialogId::Quality, [](TestDialog& page) { page.control(control::ManualColor).Click(); }, copies},
    };
    for (const Case& each : cases) {
        CAPTURE(std::to_underlying(each.dialog));
        TestSettings test(DeviceModel::Colour);
        // Opens a page, makes its own change where it is the page of the row, restores the
        // defaults and says whether the favourite is still marked as changed. For Basic Settings
        // there is no change of its own.
        const auto changeAndRestore = [&](DialogId dialog) {
            TestDialog page(test.context(), dialog);
            if (dialog == each.dialog) each.change(page);
            page.control(control::RestoreDefaults).Click();
            REQUIRE(page.Confirm());
            return test.settings().job.flags.has(JobFlag::FavoriteModified);
        };
        // Writing to the record does not set the mark, so it is set by hand, and the items are
        // then loaded again.
        const auto changeOutside = [&](void (*change)(WorkingSettingsRecord&)) {
            change(test.settings());
            test.settings().job.flags.Set(JobFlag::FavoriteModified);
            test.Reload();
        };
        // Basic Settings puts back every setting, which are then those of the defaults' own favourite.
        changeOutside(copies);
        REQUIRE(FieldText(test.settings().favorite.name) == FieldText(test.context().defaultSettings().favorite.name));
        CHECK_FALSE(changeAndRestore(DialogId::BasicSettings));
        // The job is back at its favourite from the step before. The page's own change is undone
        // by its own button, so no difference is left and the mark goes.
        CHECK_FALSE(changeAndRestore(each.dialog));

        changeOutside(each.changeElsewhere);
        // The page restores what it changed but not what was changed elsewhere. The settings still
        // differ from the favourite, so the mark has to stay.
        CHECK(changeAndRestore(each.dialog));
    }
}

TEST_CASE("the favourites that a user may choose follow what the administrator permits") {
    TestSettings test(DeviceModel::Colour);
    DriverContext& context = test.context();
    Profile& favourites = GetFavourites(context);
    FavouriteEntry team{.name = L"Team", .kind = ProfileKind::Printer};
    FavouriteEntry mine{.name = L"Mine", .kind = ProfileKind::User};
    // An entry takes its settings before it is saved; until then it has just a name and a kind.
    REQUIRE(team.TakeSettings(context.core(), context.settings()));
    REQUIRE(mine.TakeSettings(context.core(), context.settings()));
    REQUIRE(favourites.Save(team));
    REQUIRE(favourites.Save(mine));
    // The team's favourite is made the enforced one, which shows below in what the list displays
    // while the settings are locked.
    REQUIRE(favourites.Enforce(team));
    const std::wstring standard(FieldText(context.defaultSettings().favorite.name));

    // For each level: whether the user's own favourite is listed, whether one may be chosen, and
    // which one shows.
    struct Case {
        PermissionLevel level;
        bool listsOwn;
        bool mayChoose;
        std::wstring chosen;
    };
    for (const Case& row :
         {Case{PermissionLevel::Full, true, true, standard}, Case{PermissionLevel::SelectOnly, false, true, standard},
          Case{PermissionLevel::Locked, true, false, L"Team"},
          Case{PermissionLevel::NoPermission, true, false, standard}}) {
        CAPTURE(std::to_underlying(row.level));
        // The levels differ in more than one way. SelectOnly leaves out the user's own favourite
        // but lets one be chosen; Locked lists it but disables the list and shows the enforced
        // one.
        context.userData().SetPermissionLevel(row.level);
        TestDialog page(context, DialogId::BasicSettings);
        const Window list = page.control(control::Favourites);
        CHECK(std::ranges::count(list.items(), L"Mine") == (row.listsOwn ? 1 : 0));
        CHECK(std::ranges::count(list.items(), L"Team") == 1);
        CHECK(list.enabled() == row.mayChoose);
        CHECK(page.control(control::FavouritesLabel).enabled() == row.mayChoose);
        CHECK(list.text() == row.chosen);
    }
    // Full rights come back before the clean-up, so that the deleting does not depend on the last
    // level tried. Both favourites are removed by name and kind.
    context.userData().SetPermissionLevel(PermissionLevel::Full);
    CHECK(favourites.Delete(L"Team", ProfileKind::Printer));
    CHECK(favourites.Delete(L"Mine", ProfileKind::User));
}

/// Saves the settings as they are as the user's favourite `name`, then puts the defaults back.
void SaveAsFavourite(TestSettings& test, const wchar_t* name) {
    DriverContext& context = test.context();
    FavouriteEntry entry{.name = name, .kind = ProfileKind::User};
    // Takes the settings as they are now, so the caller changes them before the call and finds
    // them back at the defaults after it.
    REQUIRE(entry.TakeSettings(context.core(), context.settings()));
    REQUIRE(GetFavourites(context).Save(entry));
    // Taking the settings made the favourite their origin; they come from the defaults' one again.
    test.settings() = context.defaultSettings();
    // The whole record was replaced beneath the items, so they are loaded again before a page
    // opens on them.
    test.Reload();
}

TEST_CASE("a favourite is applied when its list closes or is left, but not at each arrow key") {
    TestSettings test(DeviceModel::Colour);
    DriverContext& context = test.context();
    Profile& favourites = GetFavourites(context);
    const std::wstring standard(FieldText(context.defaultSettings().favorite.name));
    // The favourite is told from the defaults by its colour alone, so the defaults must not be
    // monochrome.
    REQUIRE(test.settings().graphics.colorMode != OutputColor::Monochrome);
    test.settings().graphics.colorMode = OutputColor::Monochrome;
    SaveAsFavourite(test, L"Grey");

    TestDialog page(context, DialogId::BasicSettings);
    const Window list = page.control(control::Favourites);
    REQUIRE(list.text() == standard);
    // Reads the colour list of the same page, which follows once a favourite has been applied.
    const auto colour = [&] { return page.control(control::Color).text(); };
    const std::wstring inColour = colour();
    // An arrow key on the closed list, as the driver's choice is made: the list keeps the focus and the settings.
    list.Select(L"Grey");
    CHECK(colour() == inColour);
    CHECK(page.focused() == control::Favourites);
    // Leaving the list is what applies the favourite. Until then the selection had changed but the
    // colour had not.
    list.Leave();
    CHECK(colour() != inColour);
    // Read from the record once the favourite is in force, so the last check compares with what
    // applying it really gives.
    const OutputColor greyMode = test.settings().graphics.colorMode;

    // Arrow keys in the open list change nothing until it closes.
    const auto dropDown = [&](BOOL shown) {
        // Opens or closes the list through the message that Windows has for it, without choosing
        // an entry.
        page.driver().Perform([&] { SendMessageW(list.handle(), CB_SHOWDROPDOWN, shown, 0); });
    };
    dropDown(TRUE);
    list.Select(standard);
    // The page still has the grey of the favourite, although the open list already points to the
    // standard one. Closing the list applies it.
    CHECK(colour() != inColour);
    dropDown(FALSE);
    CHECK(colour() == inColour);

    // Enter on the list closes the sheet before the list is left: the favourite that it shows is applied first.
    list.Select(L"Grey");
    CHECK(colour() == inColour);
    REQUIRE(page.focused() == control::Favourites);
    // Return goes to the list while it still has the focus. Since the list is not left first, the
    // page has to apply the waiting favourite before the sheet closes.
    Press(page.driver(), VK_RETURN);
    REQUIRE(page.driver().finished());
    page.driver().Finish();
    CHECK(test.settings().graphics.colorMode == greyMode);
    CHECK(favourites.Delete(L"Grey", ProfileKind::User));
}

TEST_CASE("a favourite chosen on the Finishing page keeps its staple and binding while the page takes its settings") {
    TestSettings test(DeviceModel::Colour);
    DriverContext& context = test.context();
    Profile& favourites = GetFavourites(context);
    // Stapling is chosen before the binding edge and the staple position, so that each later
    // choice is made on a job that can take it.
    test.Select(SettingId::FinishingMethod, "STAPLE");
    test.Select(SettingId::BindingLocation, "SHORTTR");
    test.Select(SettingId::StaplePosition, "TOP_W");
    const StaplePosition stapled = test.settings().finishing.staplePosition;
    // A position that equals the default could not show whether it was kept or put back.
    REQUIRE(stapled != context.defaultSettings().finishing.staplePosition);
    SaveAsFavourite(test, L"Right");

    TestDialog page(context, DialogId::Finishing);
    const Window list = page.control(control::Favourites);
    list.Select(L"Right");
    list.Leave();
    // Applying a favourite fills the binding list as well, and a new binding could move the
    // staple. The position must come through that unchanged, both here and after OK.
    CHECK(test.settings().finishing.staplePosition == stapled);
    CHECK(test.value(SettingId::StaplePosition) == "TOP_W");
    CHECK(page.control(control::BindingLocation).text() == L"Short edge (top)");
    REQUIRE(page.Confirm());
    CHECK(test.settings().finishing.staplePosition == stapled);
    CHECK(favourites.Delete(L"Right", ProfileKind::User));
}

TEST_CASE(
    "a favourite chosen with the arrow keys before Enter closes the sheet is the one whose settings are warned of") {
    TestSettings test(DeviceModel::Colour);
    DriverContext& context = test.context();
    Profile& favourites = GetFavourites(context);
    // A form laid over a watermark, which the apply warns of.
    WorkingSettingsRecord& settings = test.settings();
    settings.overlay.mode = OverlayMode::CreateForm;
    settings.stamp.flags.Set(StampFlag::On);
    settings.job.flags.Set({JobFlag::Folverin, JobFlag::FolverinSwitch});
    FavouriteEntry overlaid{.name = L"Overlaid", .kind = ProfileKind::User};
    // Taken while the record holds the form and the stamp; afterwards the job itself goes back to
    // the defaults, so the combination is in the favourite alone.
    REQUIRE(overlaid.TakeSettings(context.core(), settings));
    REQUIRE(favourites.Save(overlaid));
    test.settings() = context.defaultSettings();
    test.Reload();

    TestDialog page(context, DialogId::BasicSettings);
    page.control(control::Favourites).Select(L"Overlaid");
    REQUIRE(page.focused() == control::Favourites);
    // The list still has the focus, so the favourite is not applied yet. Return has to apply it
    // first, and the warning can then be about its settings and not about those the page opened
    // with.
    Press(page.driver(), VK_RETURN);
    CHECK(page.Dismiss() == MessageId::OverlayCombination);
    // The warning does not hold the sheet back: once it is dismissed the closing goes on, and the
    // favourite's overlay is in the record.
    REQUIRE(page.driver().finished());
    page.driver().Finish();
    CHECK(test.settings().overlay.mode == OverlayMode::CreateForm);
    CHECK(favourites.Delete(L"Overlaid", ProfileKind::User));
}

TEST_CASE(
    "Restore defaults on Paper Source resets its dialogs too, and all paper settings where it has no type dialog") {
    // The single-function printer chooses its paper types page by page in a dialog, which keeps its own defaults.
    for (const auto& [model, resetsAll] : {std::pair{DeviceModel::Colour, true}, std::pair{DeviceModel::Mono, false}}) {
        CAPTURE(std::to_underlying(model));
        TestSettings test(model);
        const WorkingSettingsRecord& defaults = test.context().defaultSettings();
        // Both settings are made to differ from the defaults below, so the defaults are first
        // shown to be the opposite.
        REQUIRE_FALSE(defaults.pdl.paper.flags.has(PaperFlag::TabCreateShiftOff));
        REQUIRE(defaults.pdl.paper.carbonCopySources[2] == PaperSource::None);
        test.settings().pdl.paper.flags.Set(PaperFlag::TabCreateShiftOff);
        test.settings().pdl.paper.carbonCopySources[2] = PaperSource::Drawer1;
        test.Reload();

        TestDialog page(test.context(), DialogId::PaperSource);
        page.control(control::RestoreDefaults).Click();
        REQUIRE(page.Confirm());
        CHECK_FALSE(test.settings().pdl.paper.flags.has(PaperFlag::TabCreateShiftOff));
        // The flag goes back on both printers, while the source of the copy goes back only on the
        // colour one; the other keeps Drawer1.
        CHECK(test.settings().pdl.paper.carbonCopySources[2] == (resetsAll ? PaperSource::None : PaperSource::Drawer1));
    }
}

TEST_CASE("Paper Source of a device without a media library shows no label of a media row") {
    TestSettings test(DeviceModel::Mono);
    // Both kinds of media library have to be absent, as either could give the page a reason for a
    // media row.
    REQUIRE_FALSE(test.context().has(FeatureId::MfpMediaLibrary));
    REQUIRE_FALSE(test.context().has(FeatureId::SfpMediaLibrary));
    TestDialog page(test.context(), DialogId::PaperSource);
    for (const ControlId label : {control::TransparencyTypeLabel, control::InterleafTypeLabel,
                                  control::AllPagesTypeLabel, control::TransparencyMediaName}) {
        CAPTURE(std::to_underlying(label));
        CHECK_FALSE(page.control(label).visible());
    }
}

TEST_CASE("Paper Source offers the paper types dialog only where that dialog has lists of paper types") {
    for (const auto& [model, offered] : {std::pair{DeviceModel::Colour, false}, std::pair{DeviceModel::Mono, true}}) {
        CAPTURE(std::to_underlying(model));
        TestSettings test(model);
        TestDialog page(test.context(), DialogId::PaperSource);
        const Window button = page.control(control::PaperTypeButton);
        REQUIRE(button.visible() == offered);
        // The printer without lists of paper types is done here, since it has no button to go on
        // with.
        if (!offered) continue;
        // While every page takes the same paper there is no page to give a type of its own.
        CHECK_FALSE(button.enabled());
        page.control(control::PaperSelection).Select(L"Different first and last pages");
        // The same button is looked at again without reopening the page, so the choice of paper
        // has to enable it at once.
        REQUIRE(button.enabled());
        button.Click();
        const Window types = page.driver().top();
        CHECK(types.text() == L"Paper Types");
        CHECK(types.control(control::FirstPageType).visible());
        CHECK_FALSE(types.control(control::FirstPageType).items().empty());
        types.Answer(IDCANCEL);
    }
}

TEST_CASE("Paper Source offers carbon copies once their dialog has chosen a source") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::AllPagesSource, "CASSETTE1");
    // Without a source for the copies the box has nothing to print from, so it must start disabled
    // while the button for its dialog is on.
    test.settings().pdl.paper.carbonCopySources = {};
    TestDialog page(test.context(), DialogId::PaperSource);
    REQUIRE(page.control(control::CarbonCopyDetail).enabled());
    CHECK_FALSE(page.control(control::CarbonCopy).enabled());

    page.control(control::CarbonCopyDetail).Click();
    const Window copies = page.driver().top();
    // Ticks the first source in the dialog's list directly; OK then hands it to the page.
    ListView_SetCheckState(copies.control(control::CarbonCopySources).handle(), 0, TRUE);
    copies.Answer(IDOK);
    // Follows the dialog's OK at once. Enabling the box does not tick it, so it is clicked
    // separately before the page is confirmed.
    CHECK(page.control(control::CarbonCopy).enabled());
    page.control(control::CarbonCopy).Click();
    REQUIRE(page.Confirm());
    CHECK(test.settings().pdl.paper.flags.has(PaperFlag::CarbonCopy));
}

TEST_CASE("Basic Settings cannot be left with copies or a scaling ratio out of range") {
    struct Case {
        ControlId field;
        const wchar_t* typed;
        MessageId message;
    };
    for (const Case& row : {Case{control::Copies, L"0", MessageId::CopiesInvalid},
                            Case{control::ScalingRatio, L"24", MessageId::ScalingOutOfRange},
                            Case{control::ScalingRatio, L"401", MessageId::ScalingOutOfRange}}) {
        CAPTURE(WideToAnsi(row.typed));
        TestSettings test(DeviceModel::Mono);
        TestDialog page(test.context(), DialogId::BasicSettings);
        // The ratio belongs to scaling, which is switched on first so that the number typed next
        // is one the page has to check.
        if (row.field == control::ScalingRatio) page.control(control::Scaling).Click();
        // The ratios lie just outside the range, 24 below it and 401 above. In each row the page
        // stays open with the focus on the field that was wrong.
        page.control(row.field).Type(row.typed);
        CHECK_FALSE(page.Confirm());
        CHECK(page.Dismiss() == row.message);
        CHECK(page.focused() == row.field);
    }
}

}  // namespace
}  // namespace velmo
