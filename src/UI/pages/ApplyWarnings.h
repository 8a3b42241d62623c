#pragma once

#include "base/Bytes.h"

namespace velmo {

class CmProc;
class DriverContext;
struct WorkingSettingsRecord;

/// Warns of settings that may not print as the user expects. Nothing is changed or held up, and of all the pages that
/// are applied only the first warns.
void ShowApplyWarnings(const CmProc& page);

/// After a change: the next apply warns again.
void RearmApplyWarnings(const DriverContext& context);

/// True when the overlay file that starts with `header` was made for another output size or orientation. A header that
/// is cut short differs in nothing.
bool OverlayPaperDiffers(const WorkingSettingsRecord& settings, ByteView header);

}  // namespace velmo
