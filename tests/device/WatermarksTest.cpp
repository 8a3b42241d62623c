#include "device/Watermarks.h"

#include "device/ResourceLocale.h"
#include "ids/Locales.h"
#include "support/JapaneseModule.h"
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

TEST_CASE("in Japanese only the first built-in watermark is a seal: one upright character in a ring") {
    const TestCore core;
    const JapaneseModule japanese;
    REQUIRE(MatchesResourceString(*core, text::JapaneseLocale));
    for (uint32_t id = 1; id <= kBuiltinWatermarkCount; ++id) {
        CAPTURE(id);
        const WatermarkPreset preset = BuildBuiltinWatermark(*core, id).value();
        const bool seal = id == 1;
        CHECK(preset.direction == (seal ? WatermarkDirection::FreeAngle : WatermarkDirection::DiagonalUp));
        CHECK(preset.frame ==
              (seal ? Flags<WatermarkFrame>{WatermarkFrame::Framed, WatermarkFrame::Round} : Flags<WatermarkFrame>{}));
    }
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

TEST_CASE("a watermark's look goes into the settings and back, and a preset is held within its limits") {
    const TestCore core;
    WatermarkPreset preset = BuildBuiltinWatermark(*core, 2).value();
    preset.firstPageOnly = 1;
    preset.direction = WatermarkDirection::DiagonalDown;
    preset.frame = WatermarkFrame::Framed;
    StampSettings stamp{};
    TakeWatermarkLook(stamp, preset);
    using enum StampFlag;
    CHECK(stamp.flags == Flags<StampFlag>{Defined, Framed, Superimposed, FirstPageOnly, DiagonalDown});
    WatermarkPreset described = DescribeWatermark(stamp);
    CHECK(described.direction == WatermarkDirection::DiagonalDown);
    CHECK(described.angle == 0);
    CHECK(described.firstPageOnly == 1);
    CHECK(described.superimposed == 1);
    CHECK(described.frame == WatermarkFrame::Framed);
    CHECK(FieldText(described.text) == FieldText(preset.text));
    CHECK(FieldText(described.font.lfFaceName) == L"Arial");
    CHECK(described.font.lfHeight == 72);

    preset.direction = WatermarkDirection::FreeAngle;
    preset.angle = 30;
    TakeWatermarkLook(stamp, preset);
    CHECK(stamp.flags.has(FreeAngle));
    CHECK_FALSE(stamp.flags.has(DiagonalDown));
    described = DescribeWatermark(stamp);
    CHECK(described.direction == WatermarkDirection::FreeAngle);
    CHECK(described.angle == 30);

    // Any direction but the three is the rising diagonal.
    for (const auto [stored, held] : {std::pair{WatermarkDirection::DiagonalDown, WatermarkDirection::DiagonalDown},
                                      {WatermarkDirection::FreeAngle, WatermarkDirection::FreeAngle},
                                      {WatermarkDirection{7}, WatermarkDirection::DiagonalUp}}) {
        CAPTURE(std::to_underlying(stored));
        preset.direction = stored;
        CHECK(WithinLimits(preset).direction == held);
    }
}

}  // namespace
}  // namespace velmo
