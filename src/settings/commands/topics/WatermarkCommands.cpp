#include "settings/commands/topics/WatermarkCommands.h"

#include <algorithm>

#include "core/record/RecordChecks.h"
#include "settings/commands/CommandForms.h"

namespace velmo {
namespace {

using Style = WatermarkValue::Style;
using Frame = WatermarkValue::Frame;

constexpr std::array<COLORREF, 16> kColours{
    0x000000, 0x808080, 0xC0C0C0, 0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000, 0xFFFF00,
    0xFF00FF, 0x00FFFF, 0x000080, 0x008000, 0x800000, 0x808000, 0x800080, 0x008080,
};

constexpr int kTenths = 10;
constexpr int kDiagonal = kDiagonalStampAngle / kTenths;
constexpr int kHalfTurn = 180;
constexpr int kMaxOffset = 50;
constexpr uint32_t kMaxSize = 500;

int32_t AngleOf(const StampSettings& stamp) {
    if (stamp.flags.has(StampFlag::DiagonalUp)) return -kDiagonal;
    if (stamp.flags.has(StampFlag::DiagonalDown)) return kDiagonal;
    return (kFreeStampAngleBase - stamp.angle) / kTenths;
}

Frame FrameOf(const StampSettings& stamp) {
    if (!stamp.flags.has(StampFlag::Framed)) return Frame::None;
    return stamp.flags.has(StampFlag::RoundFrame) ? Frame::Round : Frame::Square;
}

/// What the value has no number for stays as it is in `value`. A font name that fills its field has no room for its
/// terminator in the value, and fails.
Answer<WatermarkValue> Describe(const StampSettings& stamp, WatermarkValue value) {
    CopyText(value.name, FieldText(stamp.name));
    CopyText(value.text, FieldText(stamp.text));
    if (!CopyText(value.fontFace, FieldText(stamp.font.faceName))) return std::unexpected(SdkResult::Failed);
    value.size = static_cast<uint32_t>(stamp.font.height);
    value.angle = AngleOf(stamp);
    value.x = stamp.position.x;
    value.y = stamp.position.y;
    value.frame = FrameOf(stamp);
    value.firstPageOnly = stamp.flags.has(StampFlag::FirstPageOnly);

    if (stamp.font.weight == FW_NORMAL) value.style = stamp.font.italic ? Style::Italic : Style::Regular;
    if (stamp.font.weight == FW_BOLD) value.style = stamp.font.italic ? Style::BoldItalic : Style::Bold;
    if (const auto* colour = std::ranges::find(kColours, stamp.color); colour != kColours.end()) {
        value.colour = static_cast<uint16_t>(colour - kColours.begin());
    }
    if (stamp.flags.has({StampFlag::Superimposed, StampFlag::Transparent})) {
        value.transparent = !stamp.flags.has(StampFlag::Superimposed);
    }
    return value;
}

SdkResult Check(const WatermarkValue& value) {
    if (!IsWideTextTerminatedWithin(value.name) || !IsWideTextTerminatedWithin(value.text)) return SdkResult::Failed;
    if (FieldText(value.name).empty() || FieldText(value.text).empty()) return SdkResult::Unsupported;
    if (!IsWideTextTerminatedWithin(value.fontFace)) return SdkResult::Failed;
    return OkOr(value.angle >= -kHalfTurn && value.angle <= kHalfTurn && value.style <= Style::BoldItalic &&
                    value.colour < kColours.size() && value.transparent <= 1 && value.frame <= Frame::Square &&
                    value.firstPageOnly <= 1,
                SdkResult::Unsupported);
}

void ApplyAngle(StampSettings& stamp, int32_t degrees) {
    const bool diagonal = degrees == kDiagonal || degrees == -kDiagonal;
    stamp.flags.Assign(StampFlag::DiagonalUp, degrees == -kDiagonal);
    stamp.flags.Assign(StampFlag::DiagonalDown, degrees == kDiagonal);
    stamp.flags.Assign(StampFlag::FreeAngle, !diagonal);
    stamp.font.escapement = -degrees * kTenths;
    stamp.angle = static_cast<int16_t>(stamp.font.escapement + (diagonal ? 0 : kFreeStampAngleBase));
}

SdkResult Apply(const SDK& command, const WatermarkValue& value) {
    if (command.GetFunctionState(SdkFunctionId::StampSelect) == SdkResult::Disabled) return SdkResult::Disabled;
    if (const SdkResult checked = Check(value); checked != SdkResult::Ok) return checked;

    StampSettings& stamp = command.settings().stamp;
    SetFieldText(stamp.name, FieldText(value.name));
    SetFieldText(stamp.text, FieldText(value.text));
    SetFieldText(stamp.font.faceName, FieldText(value.fontFace));
    stamp.font.height = static_cast<int32_t>(std::clamp(value.size, 1U, kMaxSize));
    stamp.font.weight = value.style == Style::Bold || value.style == Style::BoldItalic ? FW_BOLD : FW_NORMAL;
    stamp.font.italic = value.style == Style::Italic || value.style == Style::BoldItalic;
    stamp.color = kColours[value.colour];
    stamp.position = {std::clamp(value.x, -kMaxOffset, kMaxOffset), std::clamp(value.y, -kMaxOffset, kMaxOffset)};
    ApplyAngle(stamp, value.angle);
    stamp.flags.Assign(StampFlag::Transparent, value.transparent != 0);
    stamp.flags.Assign(StampFlag::Superimposed, value.transparent == 0);
    stamp.flags.Assign(StampFlag::Framed, value.frame != Frame::None);
    stamp.flags.Assign(StampFlag::RoundFrame, value.frame == Frame::Round);
    stamp.flags.Assign(StampFlag::FirstPageOnly, value.firstPageOnly != 0);
    return SdkResult::Ok;
}

Answer<WatermarkValue> GetWatermark(const SDK& command) {
    return Describe(command.settings().stamp, command.buffer.Read<WatermarkValue>().value_or(WatermarkValue{}));
}

SdkResult SetWatermark(const SDK& command, const WatermarkValue& value) {
    const SdkResult result = Apply(command, value);
    if (result == SdkResult::Ok) command.settings().stamp.builtInId = kUserStampId;
    return result;
}

SdkResult ResetWatermark(const SDK& command) {
    const Answer<WatermarkValue> defaults = Describe(command.context.defaultSettings().stamp, {});
    return defaults ? Apply(command, *defaults) : defaults.error();
}

SdkResult Watermark(const SDK& command) {
    if (command.GetFunctionState(SdkFunctionId::StampSelect) == SdkResult::Unsupported) return SdkResult::Ok;
    return Setting<GetWatermark, SetWatermark, ResetWatermark>(command);
}

constexpr CommandRow kRows[] = {{SdkFunctionId::Watermark, Watermark}};

}  // namespace

constinit const CommandRows kWatermarkCommands = kRows;

}  // namespace velmo
