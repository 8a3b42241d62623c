#pragma once

// The sizes that can be mixed in one job, and those that make a booklet.

#include "core/record/PdlPrivateBlock.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// How the job is printed, which matters to the devices that restrict mixing A4 with A5.
enum class PrintedSides { Unknown = 0, One = 1, Two = 2 };

/// The first kind of mixed job that the size can take part in; MixedPaperKind::None when there is none.
MixedPaperKind LookupMixedPaperEntry(const DeviceRecord& device, PaperCode code, PrintedSides sides);

/// Whether the size can take part in a mixed job of that kind. MixedPaperKind::SameSize is always granted.
bool GetMixedPaperSizeInfo(const DeviceRecord& device, PaperCode code, MixedPaperKind kind, PrintedSides sides);

/// True when the size can be mixed, but in none of the fixed pairs.
inline bool IsMixedPaperKind6(const DeviceRecord& device, PaperCode code, PrintedSides sides) {
    return LookupMixedPaperEntry(device, code, sides) == MixedPaperKind::SameSize;
}

/// Whether `paper` is the larger or the smaller size of the pairs that can be mixed; neither for any other size.
Flags<OutputFlag> MixedSizeClassOf(PaperCode paper);

/// True when the device mixes any two sizes, or the job mixes sheets of one size, so that no fixed pair is named.
bool MixesFreely(const DeviceRecord& device, const MixedPaperSettings& mixed);

/// True when the host lays out no booklets, so that the device puts two pages of the job's size on a doubled sheet.
bool IsSourceKind2Allowed(const DeviceRecord& device, SpoolMode spoolMode, const PdlPrivateBlock& pdl);

/// Whether a booklet can be made with `code` as the job's output size.
bool IsBookletPaperSizeAllowed(const DeviceRecord& device, PaperCode code, SpoolMode spoolMode,
                               const PdlPrivateBlock& pdl);

}  // namespace velmo
