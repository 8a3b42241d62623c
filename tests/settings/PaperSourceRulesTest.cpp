// The paper source items together with the shipped rules.

#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

TEST_CASE("manual two-sided printing is offered only for one-sided jobs fed by hand from one source") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE_FALSE(test.device().enabled.has(FlagId::ManualDuplex));
    CHECK_FALSE(test.item(Id::ManualTwoSided).visible());

    test.device().enabled.Set(FlagId::ManualDuplex);
    test.Reopen();
    struct Case {
        const char* selection;
        const char* source;
        const char* sides;
        bool offered;
    };
    const Case cases[] = {
        {"ALLPAGES", "MANUAL", "ONESIDED", true},   {"ALLPAGES", "CASSETTE1", "ONESIDED", false},
        {"ALLPAGES", "MANUAL", "TWOSIDED", false},  {"ALLPAGES", "MANUAL", "BOOKLET", false},
        {"FIRSTLAST", "MANUAL", "ONESIDED", false},
    };
    for (const Case& job : cases) {
        const std::string what = std::string(job.selection) + " from " + job.source + ", " + job.sides;
        CAPTURE(what);
        test.Select(Id::PaperSelection, "ALLPAGES");
        test.Select(Id::AllPagesSource, "MANUAL");
        test.Select(Id::PrintingSides, "ONESIDED");
        test.Switch(Id::ManualTwoSided, true);
        REQUIRE(test.settings().pdl.paper.flags.has(PaperFlag::ManualTwoSided));

        test.Select(Id::AllPagesSource, job.source);
        test.Select(Id::PrintingSides, job.sides);
        test.Select(Id::PaperSelection, job.selection);
        CHECK(test.item(Id::ManualTwoSided).enabled() == job.offered);
        CHECK(test.settings().pdl.paper.flags.has(PaperFlag::ManualTwoSided) == job.offered);
    }

    // A device that takes the sheets back from where it likes turns them from any drawer.
    test.device().enabled.Set(FlagId::PaperSourceNs);
    test.Reopen();
    test.Select(Id::AllPagesSource, "CASSETTE1");
    test.Select(Id::PrintingSides, "ONESIDED");
    test.Select(Id::PaperSelection, "ALLPAGES");
    CHECK(test.item(Id::ManualTwoSided).enabled());
}

}  // namespace
}  // namespace velmo
