#include "settings/commands/topics/CommandCodes.h"

#include <algorithm>

#include "device/media/PaperTypes.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/topics/PaperValues.h"

namespace velmo {
namespace {

struct MediaCode {
    MediaId media;
    uint8_t code;
};

using enum MediaId;

// clang-format off
constexpr MediaCode kMediaCodes[] = {
    {Plain, 3}, {Transparency, 4}, {Thin, 10}, {Recycled, 11},
    {Letterhead, 16}, {Labels, 7}, {Tracing, 20}, {Envelope, 6},
    {Postcard, 25}, {Color, 12}, {Bond, 33}, {Plain2, 26},
    {Prepunched, 18}, {Tab, 34}, {Glossy, 39}, {JapanesePaper, 43},
    {Heavy, 8}, {Heavy2, 47}, {Heavy3, 42}, {Heavy4, 54},
    {Heavy5, 53}, {Bond2, 112}, {Bond3, 113}, {Tab2, 49},
    {Tab3, 127}, {Tab4, 128}, {Letterhead2, 138}, {Letterhead3, 139},
    {Letterhead4, 140}, {Letterhead5, 141}, {Heavy6, 94}, {Heavy7, 117},
    {Recycled2, 55}, {Recycled3, 58}, {Recycled4, 147}, {Recycled5, 56},
    {Recycled7, 57}, {Embossed1, 67}, {Embossed2, 68}, {Embossed3, 69},
    {Embossed4, 70}, {Embossed5, 71}, {Embossed6, 72}, {Embossed7, 73},
    {Vellum1, 74}, {Vellum2, 75}, {Prepunched2, 76}, {OneSideCoated1, 77},
    {OneSideCoated2, 78}, {OneSideCoated3, 79}, {OneSideCoated4, 80}, {OneSideCoated5, 81},
    {OneSideCoated6, 82}, {OneSideCoated7, 90}, {TwoSideCoated1, 83}, {TwoSideCoated2, 84},
    {TwoSideCoated3, 85}, {TwoSideCoated4, 86}, {TwoSideCoated5, 87}, {TwoSideCoated6, 88},
    {TwoSideCoated7, 89}, {Thin2, 91}, {Thin3, 129}, {Plain3, 93},
    {OneSideCoatedThin1, 96}, {TwoSideCoatedThin1, 99}, {OneSideCoated8, 95}, {TwoSideCoated8, 98},
    {Envelope2, 92}, {MatteCoated1, 105}, {MatteCoated2, 106}, {MatteCoated3, 107},
    {MatteCoated4, 108}, {MatteCoated5, 109}, {MatteCoated6, 110}, {Vellum3, 111},
    {Color2, 114}, {Embossed8, 115}, {TransparentFilm, 125}, {MatteCoated7, 122},
    {Plain4, 132}, {Heavy8, 118}, {MatteCoated8, 123}, {OneSideCoatedThin2, 97},
    {TwoSideCoatedThin2, 100}, {MatteCoatedThin, 121}, {MatteCoatedThin2, 133}, {Heavy9, 134},
    {MatteCoated9, 124}, {OneSideCoated9, 119}, {TwoSideCoated9, 120}, {Polypropylene, 135},
    {Polyester, 136}, {Letterhead1, 137}, {Letterhead6, 142}, {Letterhead7, 143},
    {OneSideCoatedThin3, 144}, {TwoSideCoatedThin3, 145}, {MatteCoatedThin3, 146}, {TranslucentFilm, 126},
    {MedicineEnvelope, 156}, {WaterResistant, 158}, {Magnetic, 157},
};
// clang-format on

}  // namespace

uint32_t MapMediaIdToCommandCode(MediaId media) {
    const auto* row = std::ranges::find(kMediaCodes, media, &MediaCode::media);
    return row == std::end(kMediaCodes) ? 0 : row->code;
}

MediaId CommandCodeToTabMediaId(uint32_t code) {
    const auto* found = std::ranges::find(kTabMedia, code, MapMediaIdToCommandCode);
    return found == std::end(kTabMedia) ? MediaId::Tab : *found;
}

uint32_t CommandCodeOf(MediaChoice medium) {
    return medium.isBuiltIn() ? MapMediaIdToCommandCode(medium.media) : std::to_underlying(medium.media);
}

const OptionRow* FindByCommandCode(const CmSvMulti& sources, uint32_t code) {
    const auto options = sources.options();
    const auto found = std::ranges::find(options, code, [](const OptionRow& row) { return CommandCodeOf(row); });
    return found == options.end() ? nullptr : &*found;
}

SdkResult AnswerCodeList(const SDK& command, std::span<const CodedValue> values, size_t count, SdkResult whenNoCode) {
    switch (command.mode) {
    case SdkMode::ValueType: return WriteSize(command, sizeof(CodeEntry));
    case SdkMode::OptionCount: return WriteSize(command, count);
    case SdkMode::OptionList: break;
    default: return SdkResult::Unsupported;
    }
    if (!command.buffer) return SdkResult::Failed;

    bool coded = false;
    for (size_t index = 0; index < std::min(values.size(), count); ++index) {
        const SdkBuffer entry = command.buffer.from(index * sizeof(CodeEntry));
        if (const auto value = values[index].value) entry.from(offsetof(CodeEntry, value)).Write(*value);
        if (const auto code = values[index].code) {
            entry.from(offsetof(CodeEntry, code)).Write(*code);
            coded = true;
        }
    }
    return coded ? SdkResult::Ok : whenNoCode;
}

}  // namespace velmo
