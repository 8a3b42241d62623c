#include "device/Watermarks.h"

#include <algorithm>

#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/ResourceLocale.h"
#include "ids/Locales.h"
#include "ids/Watermarks.h"

namespace velmo {
namespace {

struct BuiltinTexts {
    StringId name;
    StringId text;
};

constexpr uint32_t kConfidentialId = 1;

constexpr BuiltinTexts kBuiltinTexts[kBuiltinWatermarkCount] = {
    {text::WatermarkConfidentialName, text::WatermarkConfidential},
    {text::WatermarkCopy, text::WatermarkCopy},
    {text::WatermarkDraft, text::WatermarkDraft},
    {text::WatermarkFileCopy, text::WatermarkFileCopy},
    {text::WatermarkFinal, text::WatermarkFinal},
};

int16_t StampAngleOf(const WatermarkPreset& preset) {
    switch (preset.direction) {
    case WatermarkDirection::FreeAngle: return static_cast<int16_t>(kFreeStampAngleBase - preset.angle * 10);
    case WatermarkDirection::DiagonalDown: return -kDiagonalStampAngle;
    default: return kDiagonalStampAngle;
    }
}

WatermarkDirection DirectionOf(const StampSettings& stamp) {
    if (stamp.angle == kDiagonalStampAngle) return WatermarkDirection::DiagonalUp;
    return stamp.angle == -kDiagonalStampAngle ? WatermarkDirection::DiagonalDown : WatermarkDirection::FreeAngle;
}

/// Cuts the text to what a settings record holds, and clears the rest of the field.
void CutText(std::span<wchar_t> field) {
    constexpr size_t kLongestText = 31;
    const size_t length = std::min(FieldText(field).size(), kLongestText);
    std::ranges::fill(field.subspan(length), L'\0');
}

template <class Number>
void Confine(Number& number, int lowest, int highest) {
    number = static_cast<Number>(std::clamp<int>(number, lowest, highest));
}

}  // namespace

std::optional<WatermarkPreset> BuildBuiltinWatermark(CoreContext& core, uint32_t id) {
    if (id < 1 || id > kBuiltinWatermarkCount) return std::nullopt;

    WatermarkPreset preset{.id = static_cast<uint16_t>(id),
                           .kind = WatermarkKind::BuiltIn,
                           .direction = WatermarkDirection::DiagonalUp,
                           .superimposed = true,
                           .color = RGB(0x80, 0x80, 0x80),
                           .font = {.lfHeight = 72, .lfWeight = FW_NORMAL, .lfCharSet = DEFAULT_CHARSET}};
    const ResourceLoader resources = core.resources();
    resources.LoadResourceString(kBuiltinTexts[id - 1].name, preset.name);
    resources.LoadResourceString(kBuiltinTexts[id - 1].text, preset.text);
    resources.LoadResourceString(text::WatermarkFontFace, preset.font.lfFaceName);

    // In Japanese this mark is one upright character in a ring, like a seal.
    if (id == kConfidentialId && MatchesResourceString(core, text::JapaneseLocale)) {
        preset.direction = WatermarkDirection::FreeAngle;
        preset.frame = {WatermarkFrame::Framed, WatermarkFrame::Round};
    }
    return preset;
}

void TakeWatermarkLook(StampSettings& stamp, const WatermarkPreset& preset) {
    SetFieldText(stamp.text, FieldText(preset.text));
    const LOGFONTW& font = preset.font;
    stamp.font = {
        .height = font.lfHeight, .escapement = font.lfEscapement, .weight = font.lfWeight, .italic = font.lfItalic};
    SetFieldText(stamp.font.faceName, FieldText(font.lfFaceName));
    stamp.color = preset.color;
    stamp.position = {preset.x, preset.y};
    stamp.angle = StampAngleOf(preset);

    stamp.flags.Set(StampFlag::Defined);
    stamp.flags.Assign(StampFlag::Framed, preset.frame.has(WatermarkFrame::Framed));
    stamp.flags.Assign(StampFlag::RoundFrame, preset.frame.has(WatermarkFrame::Round));
    stamp.flags.Assign(StampFlag::Superimposed, preset.superimposed == 1);
    stamp.flags.Assign(StampFlag::Transparent, preset.superimposed != 1);
    stamp.flags.Assign(StampFlag::FirstPageOnly, preset.firstPageOnly != 0);
    stamp.flags.Assign(StampFlag::DiagonalUp, preset.direction == WatermarkDirection::DiagonalUp);
    stamp.flags.Assign(StampFlag::DiagonalDown, preset.direction == WatermarkDirection::DiagonalDown);
    stamp.flags.Assign(StampFlag::FreeAngle, preset.direction == WatermarkDirection::FreeAngle);
}

WatermarkPreset DescribeWatermark(const StampSettings& stamp) {
    WatermarkPreset preset{.kind = WatermarkKind::UserDefined,
                           .x = static_cast<int16_t>(stamp.position.x),
                           .y = static_cast<int16_t>(stamp.position.y),
                           .direction = DirectionOf(stamp),
                           .superimposed = !stamp.flags.has(StampFlag::Transparent),
                           .firstPageOnly = stamp.flags.has(StampFlag::FirstPageOnly),
                           .color = stamp.color,
                           .font = {.lfHeight = stamp.font.height,
                                    .lfEscapement = stamp.font.escapement,
                                    .lfWeight = stamp.font.weight,
                                    .lfItalic = stamp.font.italic,
                                    .lfCharSet = DEFAULT_CHARSET}};
    if (preset.direction == WatermarkDirection::FreeAngle) {
        preset.angle = static_cast<int16_t>((kFreeStampAngleBase - stamp.angle) / 10);
    }
    preset.frame.Assign(WatermarkFrame::Framed, stamp.flags.has(StampFlag::Framed));
    preset.frame.Assign(WatermarkFrame::Round, stamp.flags.has(StampFlag::RoundFrame));
    SetFieldText(preset.name, FieldText(stamp.name));
    SetFieldText(preset.text, FieldText(stamp.text));
    SetFieldText(preset.font.lfFaceName, FieldText(stamp.font.faceName));
    return preset;
}

WatermarkPreset WithinLimits(WatermarkPreset preset) {
    constexpr int kMaxOffset = 50;
    constexpr int kHalfTurn = 180;
    constexpr int kMaxPoints = 500;
    constexpr int kMaxWeight = 1000;

    CutText(preset.name);
    CutText(preset.text);
    CutText(preset.font.lfFaceName);
    Confine(preset.x, -kMaxOffset, kMaxOffset);
    Confine(preset.y, -kMaxOffset, kMaxOffset);
    Confine(preset.angle, -kHalfTurn, kHalfTurn);
    Confine(preset.font.lfHeight, 1, kMaxPoints);
    Confine(preset.font.lfEscapement, -kHalfTurn * 10, kHalfTurn * 10);
    Confine(preset.font.lfWeight, 0, kMaxWeight);
    Confine(preset.font.lfItalic, 0, 1);
    if (preset.direction != WatermarkDirection::DiagonalDown && preset.direction != WatermarkDirection::FreeAngle) {
        preset.direction = WatermarkDirection::DiagonalUp;
    }
    return preset;
}

}  // namespace velmo
