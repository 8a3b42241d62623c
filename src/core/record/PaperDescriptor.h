#pragma once

#include <cstdint>

#include "core/PaperIds.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

/// True when width and length are each off by no more than `tolerance`.
constexpr bool IsWithin(PaperExtent a, PaperExtent b, int32_t tolerance) {
    const auto isNear = [tolerance](int64_t x, int64_t y) { return x - y <= tolerance && y - x <= tolerance; };
    return isNear(a.width, b.width) && isNear(a.length, b.length);
}

/// The checksum of the name that the paper has in `papers`; 0 when it is not there.
inline uint16_t GetPaperNameChecksum(std::span<const PaperSizeEntry> papers, PaperCode code) {
    const PaperSizeEntry* paper = FindPaper(papers, code);
    return paper ? ChecksumOfPaperEntry(*paper) : 0;
}

/// A paper size as a settings record remembers it. The dimensions and the checksum let a user-defined form be found
/// again on a machine that numbers its forms differently.
struct PaperDescriptor {
    PaperCode size;         // +0: the first code; PaperCode::Custom for every user-defined form
    PaperCode form;         // +2: the second code, which is the one in dmPaperSize
    PaperExtent extent;     // +4
    ImageableArea area;     // +12
    uint16_t nameChecksum;  // +28: CRC-16 of the form's name

    /// Takes the codes and measures of a listed paper; the checksum is left as it is.
    void Assign(const PaperSizeEntry& paper) {
        size = paper.sizeCode;
        form = paper.code;
        extent = paper.size;
        area = paper.area;
    }

    /// To be called whenever `form` has changed.
    void RefreshChecksum(std::span<const PaperSizeEntry> papers) { nameChecksum = GetPaperNameChecksum(papers, form); }
};

}  // namespace velmo
