/*
 * Opens the dialog that chooses what becomes of a job after editing and previewing, and Page Setup
 * with its list of output methods, and checks what they offer, refuse and store. Plain cases run
 * on a TestSettings; those with a customization write a list of function numbers into a test
 * printer's data and then make a context for it, in that order. Results are read from the saved
 * operation, from the controls and, where greying is meant, from the pixels of an entry drawn on
 * its own.
 */
#include <doctest/doctest.h>

#include <array>
#include <span>

#include "base/Bytes.h"
#include "ids/JobOperations.h"
#include "ids/SettingPages.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"
#include "support/WindowPixels.h"

namespace velmo {
namespace {

/// For a printer whose customization names `functions` (ending in 0) in its list `list`, with `saved` chosen after
/// editing.
std::unique_ptr<DriverContext> CustomizedContext(const TestPrinter& printer, const wchar_t* list,
                                                 std::span<const uint16_t> functions, JobOperation saved) {
    // The list is stored before the context is made, so that the context is built on a printer
    // that already has it. The closing 0 has to come with the caller's numbers, as nothing is
    // added here.
    REQUIRE(printer.SetPrinterDataBinary(list, std::as_bytes(functions)));
    auto context = MakeTestContext(printer);
    context->userData().settings().pdl.job.savedOperation = saved;
    return context;
}

/// The pixels of entry `entry` of Page Setup's output methods, as the page draws it.
std::vector<COLORREF> DrawnMethod(TestDialog& page, size_t entry) {
    // The width and height match the blank canvas that a case below compares with, pixel by pixel;
    // changing one without the other would make that comparison pass for its size alone.
    return PixelsOfDrawnEntry(page.page(), control::JobOperation, entry, {0, 0, 160, 18});
}

// Counts exact matches with the system's colour for unavailable text. None at all stands for an
// entry drawn as one that can be chosen.
size_t GreyPixels(const std::vector<COLORREF>& pixels) {
    return static_cast<size_t>(std::ranges::count(pixels, GetSysColor(COLOR_GRAYTEXT)));
}

}  // namespace

TEST_CASE("the operation after editing and previewing is kept on OK, and the result list follows it") {
    TestSettings test(DeviceModel::Colour);
    // A reference into the record, so the checks after each dialog read what that dialog has left
    // there.
    JobOperation& saved = test.settings().pdl.job.savedOperation;
    saved = JobOperation::Print;
    {
        // The block closes this first dialog before the second one is opened on the same settings.
        TestDialog dialog(test.context(), DialogId::DyrkJobOperation);
        const auto offered = dialog.control(control::DyrkJobOperation).items();
        // The list leaves out the very operation that it is meant to follow.
        CHECK(std::ranges::find(offered, L"Edit and preview") == offered.end());
        dialog.control(control::DyrkJobOperation).Select(L"Hold");
        REQUIRE(dialog.Cancel());
    }
    CHECK(saved == JobOperation::Print);

    // The same choice as in the cancelled dialog, so OK is the one difference between the two
    // results.
    TestDialog dialog(test.context(), DialogId::DyrkJobOperation);
    dialog.control(control::DyrkJobOperation).Select(L"Hold");
    // Plain printing has no details, so the button opens nothing then; this one has.
    REQUIRE(dialog.Confirm());
    CHECK(saved == JobOperation::Hold);
    CHECK(test.value(SettingId::DyrkJobOperationResult) == "HOLD");
}

TEST_CASE("storing after editing and previewing turns the mono distinction off and greys it, on OK alone") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::MonoDistinctionMode);
    test.settings().pdl.quality.monoDistinction = MonoDistinction::Edge;
    // The distinction was written straight into the record, so the items are loaded again before
    // one of them is asked about.
    test.Reload();
    REQUIRE(test.item(SettingId::MonoDistinctionMode).enabled());
    {
        TestDialog dialog(test.context(), DialogId::DyrkJobOperation);
        dialog.control(control::DyrkJobOperation).Select(L"Store in mailbox");
        REQUIRE(dialog.Cancel());
    }
    CHECK(test.settings().pdl.quality.monoDistinction == MonoDistinction::Edge);

    TestDialog dialog(test.context(), DialogId::DyrkJobOperation);
    dialog.control(control::DyrkJobOperation).Select(L"Store in mailbox");
    REQUIRE(dialog.Confirm());
    CHECK(test.settings().pdl.job.savedOperation == JobOperation::Store);
    // The choice of storing reaches a second setting as well: Edge becomes Off in the record, and
    // the item is disabled. The cancelled dialog above left Edge alone.
    CHECK(test.settings().pdl.quality.monoDistinction == MonoDistinction::Off);
    CHECK_FALSE(test.item(SettingId::MonoDistinctionMode).enabled());
}

TEST_CASE("the details button after editing opens the dialog of storing, secured print, holding and timed print only") {
    TestSettings test(DeviceModel::Colour);
    JobOperation& saved = test.settings().pdl.job.savedOperation;
    // An empty title stands for an operation without details; otherwise it is the title of the
    // dialog that the button should open.
    const std::pair<JobOperation, std::wstring_view> cases[] = {
        {JobOperation::Print, L""},
        {JobOperation::Hold, L"Hold Queue"},
        // Stored by other programs: printing and storing, and editing once more, have no details here.
        {JobOperation::PrintAndStore, L""},
        {JobOperation::Folverin, L""},
    };
    for (const auto& [operation, title] : cases) {
        CAPTURE(std::to_underlying(operation));
        saved = operation;
        TestDialog dialog(test.context(), DialogId::DyrkJobOperation);
        dialog.control(control::DyrkJobOperationDetails).Click();
        // The tested dialog counts as one, so 1 means that the button opened nothing and 2 that
        // the details lie on top of it.
        CHECK(dialog.driver().depth() == (title.empty() ? 1U : 2U));
        if (!title.empty()) CHECK(dialog.driver().top().text() == title);
        // Closes a details dialog where there is one, so that both kinds of row end with the
        // tested dialog alone.
        dialog.driver().CancelDownTo(1);
    }
}

TEST_CASE("a customization that hides secured print takes it out of the operations after editing") {
    const TestPrinter printer(DeviceModel::Colour);
    // Secured print is function 133, timed print, the last of the list, 141.
    const auto context = CustomizedContext(printer, L"CustomVOVHideControllist", std::array<uint16_t, 3>{133, 141, 0},
                                           JobOperation::Secured);
    TestDialog dialog(*context, DialogId::DyrkJobOperation);
    const Window list = dialog.control(control::DyrkJobOperation);
    const auto offered = list.items();
    CHECK(std::ranges::find(offered, L"Secured print") == offered.end());
    CHECK(std::ranges::find(offered, L"Timed print") == offered.end());
    CHECK(std::ranges::find(offered, L"Hold") != offered.end());
    // Secured print was the saved operation and is no longer in the list, so the selection falls
    // back to the first entry instead of being left empty.
    CHECK(list.selection() == 0);
}

TEST_CASE("the operations after editing that a customization greys cannot be chosen, plain printing among them") {
    const TestPrinter printer(DeviceModel::Colour);
    // Holding is function 10, plain printing 1024.
    const auto context = CustomizedContext(printer, L"CustomVOVDisableControllist",
                                           std::array<uint16_t, 3>{10, 1024, 0}, JobOperation::Store);
    TestDialog dialog(*context, DialogId::DyrkJobOperation);
    const Window list = dialog.control(control::DyrkJobOperation);
    // Greying keeps an entry in the list, so it can still be selected; the list then has to move
    // off it by itself.
    for (const std::wstring_view greyed : {L"Hold", L"Print"}) {
        list.Select(greyed);
        CHECK(list.text() != greyed);
    }
    // An operation that is not greyed is still taken, which shows that the list does not simply
    // refuse every choice.
    list.Select(L"Secured print");
    CHECK(list.text() == L"Secured print");
}

TEST_CASE(
    "Page Setup skips an output method that a customization greys in the direction the user went, and draws it grey") {
    const TestPrinter printer(DeviceModel::Colour);
    // Holding is function 10, the second method of the list.
    const auto context =
        CustomizedContext(printer, L"CustomVOVDisableControllist", std::array<uint16_t, 2>{10, 0}, JobOperation::Print);
    context->settings().job.operation = JobOperation::Print;
    TestDialog page(*context, DialogId::PageSetup);
    const Window list = page.control(control::JobOperation);
    const std::vector<std::wstring> methods = list.items();
    // Three entries are the least that can show the direction: the choice starts at 0, meets the
    // greyed entry at 1 and should land on 2. With two it could only go back.
    REQUIRE(methods.size() >= 3);
    REQUIRE(list.selection() == 0);
    REQUIRE(methods[1] == L"Hold");
    // From the first method down onto holding: the choice goes on to the method after it, not back.
    list.Select(L"Hold");
    CHECK(list.text() == methods[2]);
    CHECK(context->settings().job.operation != JobOperation::Hold);

    // The greyed method is drawn in the grey of text that cannot be chosen, the others are not.
    const auto drawn = [&](const std::wstring& method) {
        return DrawnMethod(page, static_cast<size_t>(std::ranges::find(methods, method) - methods.begin()));
    };
    CHECK(GreyPixels(drawn(L"Hold")) > 0);
    const std::vector<COLORREF> first = drawn(methods.front());
    CHECK(GreyPixels(first) == 0);
    // A canvas on which nothing is painted has no grey pixels either. The two must differ, or the
    // check before would pass for an entry that was not drawn at all.
    CHECK(first != PixelsPaintedBy({0, 0, 160, 18}, [](HDC) {}));
}

TEST_CASE("without a customization Page Setup draws every output method as one that may be chosen") {
    TestSettings test(DeviceModel::Colour);
    TestDialog page(test.context(), DialogId::PageSetup);
    const Window list = page.control(control::JobOperation);
    const std::vector<std::wstring> methods = list.items();
    REQUIRE(methods.size() >= 3);
    // Goes by index through the list as the page built it, so an entry added to the list is
    // covered too.
    for (size_t entry = 0; entry < methods.size(); ++entry) {
        CAPTURE(entry);
        CHECK(GreyPixels(DrawnMethod(page, entry)) == 0);
    }
}

TEST_CASE("Page Setup's details button stays off for editing and previewing when no method could follow it") {
    const TestPrinter printer(DeviceModel::Colour);
    // Every method that could follow editing withheld: printing, storing, promoting, interrupting, secured print,
    // holding, timed print.
    const auto context =
        CustomizedContext(printer, L"CustomVOVDisableControllist",
                          std::array<uint16_t, 8>{1024, 9, 131, 132, 133, 10, 141, 0}, JobOperation::Print);
    context->settings().job.operation = JobOperation::Folverin;
    TestDialog page(*context, DialogId::PageSetup);
    // Details of editing and previewing are the choice of what follows; with all seven functions
    // greyed nothing would be left to choose there.
    CHECK_FALSE(page.control(control::JobOperationDetails).enabled());

    // The same job on a printer without a list has the button on, so it is the customization that
    // turned it off above.
    const TestPrinter plain(DeviceModel::Colour);
    const auto usual = MakeTestContext(plain);
    usual->settings().job.operation = JobOperation::Folverin;
    TestDialog other(*usual, DialogId::PageSetup);
    CHECK(other.control(control::JobOperationDetails).enabled());
}

TEST_CASE("Page Setup chooses the first output method left when a customization hides the one the settings hold") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto context = CustomizedContext(printer, L"CustomVOVHideControllist", std::array<uint16_t, 3>{10, 1024, 0},
                                           JobOperation::Print);
    context->settings().job.operation = JobOperation::Hold;
    TestDialog page(*context, DialogId::PageSetup);
    const Window list = page.control(control::JobOperation);
    const auto offered = list.items();
    // Holding, and plain printing, the first of the list.
    CHECK(std::ranges::find(offered, L"Hold") == offered.end());
    CHECK(std::ranges::find(offered, L"Print") == offered.end());
    CHECK(std::ranges::find(offered, L"Secured print") != offered.end());
    // The method held is gone, and so is plain printing, which stood first. Index 0 is therefore
    // whatever has moved up to the front.
    CHECK(list.selection() == 0);
}

}  // namespace velmo
