#pragma once

#include "base/Bytes.h"

namespace velmo {

class CmProc;
class DriverContext;
struct WorkingSettingsRecord;

/// Warns of settings that may not print as the user expects. Nothing is changed or held up, and of all the pages that
/// are applied only the first warns.
void ShowApplyWarnings(const CmProc& page);

/// Warns once of a scaling above 300 percent, and answers whether it did. A smaller scaling leaves the warning for the
/// first time that it reaches 301.
bool CheckItem125Limit(const CmProc& page);

/// After a change: every warning is given again.
void RearmApplyWarnings(const DriverContext& context);

/// True when the overlay file that starts with `header` was made for another output size or orientation. A header that
/// is cut short differs in nothing.
bool OverlayPaperDiffers(const WorkingSettingsRecord& settings, ByteView header);

}  // namespace velmo
