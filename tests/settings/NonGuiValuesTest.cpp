#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("a document's spool setting is two bits of the job flags") {
    TestSettings test;
    test.settings().job.flags = Flags<JobFlag>::FromWord(0x300004);
    test.Rebuild();
    CHECK(test.Get(SdkFunctionId::DocumentSpoolSetting) == 1);

    CHECK(test.Set(SdkFunctionId::DocumentSpoolSetting, 2) == SdkResult::Ok);
    CHECK(test.settings().job.flags.word() == 0x100004);
    CHECK(test.Set(SdkFunctionId::DocumentSpoolSetting, 4) == SdkResult::Unsupported);
}

TEST_CASE("a calling program's name holds until the next load") {
    const TestSettings test;
    CHECK(test.Set(SdkFunctionId::SettingForApps, 6) == SdkResult::Ok);
    CHECK(test.value(SettingId::SettingForApps) == "QOF");
    test.Reload();
    CHECK(test.value(SettingId::SettingForApps) == "NONE");
}

TEST_CASE("the rules know the sheet type as a constant") {
    TestSettings test;
    test.Rebuild(
        "Layout$PaperCenter(ON) :- Core$SheetType(STANDARD). Devmode$Orientation(LANDSCAPE) :- "
        "Core$SheetType(PRNPROP).");
    CHECK(test.value(SettingId::PaperCenter) == "ON");
    CHECK(test.value(SettingId::Orientation) == "PORTRAIT");
}

}  // namespace
}  // namespace velmo
