#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

TEST_CASE("the pairs of mixed sizes follow the size that the rules name, as the device prints it") {
    const TestSettings test(DeviceModel::Colour);
    test.Select(Id::OutputSize, "DRAFT");
    test.Select(Id::PageSize, "A4");
    test.Switch(Id::MixedPaperPrint, true);
    REQUIRE(test.offered(Id::MixedPaperSize) == "MIXEDPAPER_A3A4");

    // Called directly, so that the rules do not refill the list again for the job's own size.
    CmSvItem& pair = test.item(Id::MixedPaperSize);
    const auto refill = [&](const char* size) {
        const char* const words[] = {size};
        TaggedValue result;
        REQUIRE(pair.DoAction(RuleAction(words), result));
        return test.options(Id::MixedPaperSize);
    };
    CHECK(refill("B5") == "MIXEDPAPER_B4B5");
    // An oversize of the A series is printed on A3.
    CHECK(refill("A2") == "MIXEDPAPER_A3A4");
    CHECK(refill("P10X12") == "MIXEDPAPER_A3A4 MIXEDPAPER_A4A5 MIXEDPAPER_B4B5 MIXEDPAPER_LTR11X17 MIXEDPAPER_LTRLGL");
    // While mixing sizes is greyed a program is told of no pairs; while the device has no mixing, of none at all.
    test.item(Id::MixedPaperPrint).SetEnabled(false);
    CHECK(test.Get(SdkFunctionId::MixedPaperSize, SdkMode::OptionCount) == 0U);
    test.item(Id::MixedPaperPrint).MakeUnsupported();
    test.device().enabled.Clear(FlagId::MixedPaper);
    uint32_t count = 7;
    CHECK(test.Run(SdkMode::OptionCount, SdkFunctionId::MixedPaperSize, SdkBuffer::Of(count)) ==
          SdkResult::Unsupported);
    CHECK(count == 7);
    test.device().enabled.Set(FlagId::MixedPaper);
    // Of the patterns, the overseas resources offer the first two alone.
    CHECK(test.Get(SdkFunctionId::MixedPaperPattern, SdkMode::OptionCount) == 2U);
    // Without a size named the pairs stay.
    CHECK_FALSE(test.Act(Id::MixedPaperSize, {}));
    CHECK(test.options(Id::MixedPaperSize) ==
          "MIXEDPAPER_A3A4 MIXEDPAPER_A4A5 MIXEDPAPER_B4B5 MIXEDPAPER_LTR11X17 MIXEDPAPER_LTRLGL");
}

TEST_CASE("the stored pair notes whether the job's size is the larger or the smaller of it") {
    const TestSettings test(DeviceModel::Colour);
    WorkingSettingsRecord& settings = test.settings();
    CmSvMulti& pair = test.choice(Id::MixedPaperSize);
    REQUIRE(pair.hasValue());
    struct Case {
        PaperCode job;
        uint32_t bits;
    };
    for (const Case c :
         {Case{PaperCode::Tabloid, 0x4000000}, Case{PaperCode::A4, 0x8000000}, Case{PaperCode{4300}, 0}}) {
        CAPTURE(std::to_underlying(c.job));
        settings.page.outputPaper.form = c.job;
        settings.pdl.finishing.output.Set(OutputFlag::MixedPaperLargeSize);
        pair.StoreToRecord(settings);
        CHECK((settings.pdl.finishing.output.word() & 0xC000000) == c.bits);
    }
}

}  // namespace
}  // namespace velmo
