#pragma once

#include <cstdint>

#include "core/PaperIds.h"
#include "core/paper/PaperSizeList.h"

namespace velmo {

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
};

}  // namespace velmo
