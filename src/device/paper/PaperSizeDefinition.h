#pragma once

#include <optional>

#include "core/datafile/DriverDataRecord.h"

namespace velmo {

/// A paper size as the rendering side measures it.
struct PaperSizeDefinition {
    ValuePair dots;        // at 600 dpi
    ValuePair size;        // 0.1 mm
    ValueQuad marginDots;  // those that the class's data file is written for
};

/// Empty for a size that drivers of the class do not know. The custom size is measured as A4.
std::optional<PaperSizeDefinition> FindPaperSizeDefinition(ProductClass productClass, PaperCode code);

}  // namespace velmo
