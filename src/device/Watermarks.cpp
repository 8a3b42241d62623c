#include "device/Watermarks.h"

#include "core/CoreContext.h"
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

}  // namespace velmo
