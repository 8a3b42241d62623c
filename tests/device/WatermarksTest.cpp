#include "device/Watermarks.h"

#include "device/ResourceLocale.h"
#include "ids/Locales.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("the built-in watermarks take their texts from the language module") {
    const TestCore core;
    CHECK(MatchesResourceString(*core, text::OverseasLocale));
    CHECK_FALSE(MatchesResourceString(*core, text::JapaneseLocale));

    const WatermarkPreset first = BuildBuiltinWatermark(*core, 1).value();
    CHECK(FieldText(first.text) == L"CONFIDENTIAL");
    CHECK(FieldText(first.font.lfFaceName) == L"Arial");
    CHECK(first.direction == WatermarkDirection::DiagonalUp);
    CHECK(first.frame.empty());

    const WatermarkPreset last = BuildBuiltinWatermark(*core, 5).value();
    CHECK(FieldText(last.name) == L"FINAL");

    for (const uint32_t id : {0u, 6u, 0x10001u}) CHECK_FALSE(BuildBuiltinWatermark(*core, id));
}

}  // namespace
}  // namespace velmo
