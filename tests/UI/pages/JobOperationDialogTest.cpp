#include <doctest/doctest.h>

#include <array>

#include "base/Bytes.h"
#include "ids/JobOperations.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestPrinter.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// For a printer whose customization names `functions` in its list `list`, with `saved` chosen after editing.
std::unique_ptr<DriverContext> CustomizedContext(const TestPrinter& printer, const wchar_t* list,
                                                 std::array<uint16_t, 3> functions, JobOperation saved) {
    printer.SetPrinterDataBinary(list, BytesOf(functions));
    auto context = MakeTestContext(printer);
    context->userData().settings().pdl.job.savedOperation = saved;
    return context;
}

}  // namespace

TEST_CASE("the operation after editing and previewing is kept on OK, and the result list follows it") {
    TestSettings test(DeviceModel::Colour);
    JobOperation& saved = test.settings().pdl.job.savedOperation;
    saved = JobOperation::Print;
    {
        TestDialog dialog(test.context(), DialogId::DyrkJobOperation);
        const auto offered = dialog.control(control::DyrkJobOperation).items();
        CHECK(std::ranges::find(offered, L"Edit and preview") == offered.end());
        dialog.control(control::DyrkJobOperation).Select(L"Hold");
        REQUIRE(dialog.Cancel());
    }
    CHECK(saved == JobOperation::Print);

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
    CHECK(test.settings().pdl.quality.monoDistinction == MonoDistinction::Off);
    CHECK_FALSE(test.item(SettingId::MonoDistinctionMode).enabled());
}

TEST_CASE("the details button after editing opens the dialog of storing, secured print, holding and timed print only") {
    TestSettings test(DeviceModel::Colour);
    JobOperation& saved = test.settings().pdl.job.savedOperation;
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
        CHECK(dialog.driver().depth() == (title.empty() ? 1U : 2U));
        if (!title.empty()) CHECK(dialog.driver().top().text() == title);
        dialog.driver().CancelDownTo(1);
    }
}

TEST_CASE("a customization that hides secured print takes it out of the operations after editing") {
    const TestPrinter printer(DeviceModel::Colour);
    // Secured print is function 133, timed print, the last of the list, 141.
    const auto context = CustomizedContext(printer, L"CustomVOVHideControllist", {133, 141, 0}, JobOperation::Secured);
    TestDialog dialog(*context, DialogId::DyrkJobOperation);
    const Window list = dialog.control(control::DyrkJobOperation);
    const auto offered = list.items();
    CHECK(std::ranges::find(offered, L"Secured print") == offered.end());
    CHECK(std::ranges::find(offered, L"Timed print") == offered.end());
    CHECK(std::ranges::find(offered, L"Hold") != offered.end());
    CHECK(list.selection() == 0);
}

TEST_CASE("the operations after editing that a customization greys cannot be chosen, plain printing among them") {
    const TestPrinter printer(DeviceModel::Colour);
    // Holding is function 10, plain printing 1024.
    const auto context = CustomizedContext(printer, L"CustomVOVDisableControllist", {10, 1024, 0}, JobOperation::Store);
    TestDialog dialog(*context, DialogId::DyrkJobOperation);
    const Window list = dialog.control(control::DyrkJobOperation);
    for (const std::wstring_view greyed : {L"Hold", L"Print"}) {
        list.Select(greyed);
        CHECK(list.text() != greyed);
    }
    list.Select(L"Secured print");
    CHECK(list.text() == L"Secured print");
}

}  // namespace velmo
