#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/PaperIds.h"

namespace velmo {

/// Set in every source that stands for a paper type.
inline constexpr uint16_t kMediaBinBit = 0x4000;

/// One paper source that the printer offers, with what the device last reported about it.
struct PaperSourceInfo {
    wchar_t name[34];  // always terminated
    PaperSource source;
    PaperCode paper;
    int16_t feedOrientation;  // 3 landscape, 4 portrait, 0 unknown
    MediaId media;
    char trayName[18];  // as set on the device; always terminated
    int16_t remainingPaper;
    uint32_t choosesTray;     // 1 for the sources that leave the choice of a tray to the device
    uint16_t listedByDevice;  // as the tray's row has it: 0 or 1, 0xFFFF until the device was asked
};
static_assert(offsetof(PaperSourceInfo, source) == 68 && offsetof(PaperSourceInfo, remainingPaper) == 94);
static_assert(offsetof(PaperSourceInfo, listedByDevice) == 100);
static_assert(sizeof(PaperSourceInfo) == 104);

/// The printer's paper sources in the order in which they are shown.
using PaperSourceInfoList = std::vector<PaperSourceInfo>;

/// The first entry of that source, or null.
inline const PaperSourceInfo* FindPaperSource(std::span<const PaperSourceInfo> sources, PaperSource source) {
    const auto found = std::ranges::find(sources, source, &PaperSourceInfo::source);
    return found == sources.end() ? nullptr : &*found;
}

}  // namespace velmo
