#pragma once

// Fixed facts about paper sizes, and the limits of user-defined ones. Lengths are in 0.1 mm.

#include <cstdint>
#include <optional>

#include "core/datafile/DriverDataValues.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"

namespace velmo {

bool IsEnvelopePaperCode(PaperCode code);
bool IsJapaneseEnvelopeCode(PaperCode code);
bool IsPostcardPaperCode(PaperCode code);

/// The size of a sheet folded once; PaperCode::None when that is no standard size.
PaperCode GetHalfPaperCode(PaperCode code);

/// The size that folds to `code`, or `code` itself when there is none. Letter doubles to 11 x 17 under either code.
PaperCode GetDoubledPaperCode(PaperCode code, bool as11x17);

/// The edges that a source can take a size by.
enum class PaperFeedCode { ShortEdge = 1, LongEdge = 2, EitherEdge = 3, Unknown = 4 };

/// Known only for the ZEPL class and its two forerunners.
PaperFeedCode GetPaperFeedCode(ProductClass productClass, PaperCode code, PaperSource source);

/// The three sizes of a perfect-bound book. The values are the ids of the controls that choose them.
enum class BindingPart { Cover = 24593, Body = 24603, Finished = 24605 };

bool IsPaperSizeAllowedForMode(const DeviceRecord& device, PaperCode code, BindingPart part);

/// Whether a user-defined size suits that part of a book.
bool IsSizeInRangeForMode(PaperExtent size, BindingPart part);

/// True for a size above the device's range that it takes all the same, printed reduced. Never under PCL6.
bool IsCustomSizeBeyondLimit(const DeviceRecord& device, PaperExtent size, PdlCode pdl);

/// True when the size lies in the device's range, or beyond it as above.
bool IsCustomSizeInRange(const DeviceRecord& device, PaperExtent size, PdlCode pdl);

/// False for a negative size, and for a width over 300 mm in the four early classes that have this limit.
bool IsPaperWidthWithinLimit(ProductClass productClass, PaperExtent size);

/// For settings without a paper size: marks them as such and answers how far their width and length may be off
/// those of a size that is to match. Nothing, and no change, for settings that name a size.
std::optional<int32_t> CheckUnsetPaperSize(WorkingSettingsRecord& settings);

}  // namespace velmo
