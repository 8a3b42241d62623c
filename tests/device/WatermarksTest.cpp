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

TEST_CASE("every built-in watermark is printed over the page in grey, 72 points high, from its centre") {
    const TestCore core;
    for (uint32_t id = 1; id <= kBuiltinWatermarkCount; ++id) {
        CAPTURE(id);
        const WatermarkPreset preset = BuildBuiltinWatermark(*core, id).value();
        CHECK(preset.id == id);
        CHECK(preset.kind == WatermarkKind::BuiltIn);
        CHECK(preset.superimposed == 1);
        CHECK(preset.firstPageOnly == 0);
        CHECK(preset.color == RGB(0x80, 0x80, 0x80));
        CHECK((preset.x == 0 && preset.y == 0 && preset.angle == 0));
        CHECK(preset.font.lfHeight == 72);
        CHECK(preset.font.lfWeight == FW_NORMAL);
        CHECK(preset.font.lfCharSet == DEFAULT_CHARSET);
        CHECK((preset.font.lfWidth == 0 && preset.font.lfEscapement == 0 && preset.font.lfItalic == 0));
        CHECK_FALSE(FieldText(preset.text).empty());
        // Only the first has a name of its own; the others are listed by their text.
        if (id > 1) CHECK(FieldText(preset.name) == FieldText(preset.text));
    }
}

}  // namespace
}  // namespace velmo
