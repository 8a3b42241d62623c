#pragma once

// What the dialog of mixed paper sizes shows of the job: a picture of each of the two sizes, and five lines on how the
// document's pages lie on them.

#include <array>
#include <string>

#include "context/window/Bitmaps.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

class DriverContext;

/// Whether the sheets of the job are seen turned: two, six or eight pages on a sheet turn it.
bool IsMixedSheetLandscape(const WorkingSettingsRecord& record);

/// The picture of the larger size (`second` false) or of the smaller one. None for a size that takes part in no pair.
MaskedBitmap GetMixPaperPicture(const DriverContext& context, bool second);

/// The lines of the document, of the smaller and the larger size for portrait pages, and of the same for landscape
/// pages, in that order. A line whose size the pair does not name is empty.
std::array<std::wstring, 5> BuildMixPaperTexts(const DriverContext& context);

}  // namespace velmo
