// The finishing items together with the shipped rules.

#include <doctest/doctest.h>

#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

/// A one-sided, unstapled job on a printer with a stapler.
struct StapledJob : TestSettings {
    StapledJob() : TestSettings(DeviceModel::Colour) {
        REQUIRE(item(Id::StaplePositionButton).visible());
        Select(Id::PrintingSides, "ONESIDED");
        Select(Id::FinishingMethod, "SORT");
    }

    /// Chooses `method` on A4, printed as it is, and then moves to the sizes.
    void MoveTo(const char* method, const char* pageSize, const char* outputSize) const {
        Select(Id::OutputSize, "DRAFT");
        Select(Id::PageSize, "A4");
        Select(Id::FinishingMethod, method);
        Select(Id::OutputSize, outputSize);
        Select(Id::PageSize, pageSize);
    }
};

TEST_CASE("only the positions on the bound edge are offered, and a chosen one moves along with the binding") {
    const StapledJob test;
    test.Select(Id::FinishingMethod, "STAPLE");

    struct Case {
        const char* position;
        const char* edge;
        const char* offered;
        StaplePosition moved;
    };
    const Case cases[] = {
        {"LEFT_W", "SHORTTR", "UPPER_LEFT_S TOP_W UPPER_RIGHT_S", StaplePosition::UpperLeft},
        {"LOWER_LEFT_S", "SHORTTR", "UPPER_LEFT_S TOP_W UPPER_RIGHT_S", StaplePosition::UpperLeft},
        {"UPPER_LEFT_S", "SHORTTR", "UPPER_LEFT_S TOP_W UPPER_RIGHT_S", StaplePosition::UpperLeft},
        {"TOP_W", "LONGLT", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S", StaplePosition::UpperLeft},
        {"UPPER_RIGHT_S", "LONGLT", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S", StaplePosition::UpperLeft},
        {"UPPER_LEFT_S", "LONGLT", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S", StaplePosition::UpperLeft},
    };
    for (const Case& change : cases) {
        CAPTURE(change.position);
        CAPTURE(change.edge);
        test.Select(Id::BindingLocation, std::string_view(change.edge) == "LONGLT" ? "SHORTTR" : "LONGLT");
        test.Select(Id::StaplePosition, change.position);
        test.Select(Id::BindingLocation, change.edge);
        CHECK(test.offered(Id::StaplePosition) == change.offered);
        CHECK(test.settings().finishing.staplePosition == change.moved);
    }

    // One that the binding does not allow is refused.
    test.Select(Id::StaplePosition, "TOP_W");
    CHECK(test.settings().finishing.staplePosition == StaplePosition::UpperLeft);
}

TEST_CASE("a job without a staple position keeps having none when the binding moves") {
    const StapledJob test;
    REQUIRE(test.settings().finishing.staplePosition == StaplePosition::None);
    for (const char* edge : {"SHORTTR", "LONGLT"}) {
        CAPTURE(edge);
        test.Select(Id::BindingLocation, edge);
        CHECK(test.settings().finishing.staplePosition == StaplePosition::None);
    }
    CHECK(test.offered(Id::StaplePosition) == "UPPER_LEFT_S LEFT_W LOWER_LEFT_S");
}

TEST_CASE("a size that the stapler cannot take offers no stapling, and a stapled job on it is sorted or grouped") {
    const StapledJob test;
    struct Case {
        const char* pageSize;
        const char* outputSize;
        const char* method;
        const char* becomes;
    };
    const Case cases[] = {
        {"A4", "A5", "STAPLE", "SORT"},
        {"A5", "DRAFT", "STAPLE", "SORT"},
        {"A4", "ENV_DL", "STAPLEGROUP", "GROUP"},
        {"A5", "A4", "STAPLE", "STAPLE"},
        {"A4", "DRAFT", "STAPLEGROUP", "STAPLEGROUP"},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.method) + " on " + change.pageSize + " to " + change.outputSize;
        CAPTURE(what);
        test.MoveTo(change.method, change.pageSize, change.outputSize);
        CHECK(test.value(Id::FinishingMethod) == change.becomes);
        const bool stapled = std::string_view(change.becomes).starts_with("STAPLE");
        CHECK(test.offered(Id::FinishingMethod).contains("STAPLE ") == stapled);
    }
}

TEST_CASE("a size that the crimper cannot take offers no staple-free stapling, and such a job is sorted or grouped") {
    StapledJob test;
    test.device().finishing.Set(Finishing::EcoStaple);
    test.Reopen();
    REQUIRE(test.options(Id::FinishingMethod).contains("ECOSTAPLEGROUP"));
    struct Case {
        const char* pageSize;
        const char* outputSize;
        const char* method;
        const char* becomes;
        bool crimps;
        bool staples;
    };
    const Case cases[] = {
        {"A4", "LEGAL", "ECOSTAPLE", "SORT", false, true},
        {"LEGAL", "DRAFT", "ECOSTAPLEGROUP", "GROUP", false, true},
        {"A4", "A5", "ECOSTAPLEGROUP", "GROUP", false, false},
        {"A5", "A4", "ECOSTAPLE", "ECOSTAPLE", true, true},
        {"A4", "DRAFT", "ECOSTAPLEGROUP", "ECOSTAPLEGROUP", true, true},
        {"A4", "LEGAL", "STAPLE", "STAPLE", false, true},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.method) + " on " + change.pageSize + " to " + change.outputSize;
        CAPTURE(what);
        test.MoveTo(change.method, change.pageSize, change.outputSize);
        CHECK(test.value(Id::FinishingMethod) == change.becomes);
        const std::string offered = test.offered(Id::FinishingMethod) + " ";
        CHECK(offered.contains("ECOSTAPLE ") == change.crimps);
        CHECK(offered.contains("ECOSTAPLEGROUP ") == change.crimps);
        CHECK(offered.contains(" STAPLE ") == change.staples);
    }
}

}  // namespace
}  // namespace velmo
