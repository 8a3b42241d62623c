#pragma once

// Programs that know nothing of paper types can still choose one when it is offered to them as a paper source.

#include <cstdint>

#include "core/CoreContext.h"

namespace velmo {

/// Beside kMediaBinBit, such a source holds the medium's row in the paper type table, or this plus its row in the
/// device's own media library.
inline constexpr uint16_t kFirstBrandMediaBin = 256;

/// True when the device offers media as sources.
bool HasMediaBins(CoreContext& core);

/// Those sources, the device's own media first.
PaperSourceInfoList GetMediaBinRows(CoreContext& core);

/// The device's real sources, without names, for the customization tool. Surplus rows have no source.
PaperSourceInfoList GetPseudoHandleBins(CoreContext& core);

}  // namespace velmo
