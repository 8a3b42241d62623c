#include <doctest/doctest.h>

#include "ids/JobOperations.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {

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

}  // namespace velmo
