#pragma once

namespace velmo {

class CmProc;

/// What the Refresh buttons of the paper dialogs do: ask the device, after the user's confirmation, what its trays
/// hold and, `withMedia`, which media it knows. Tells the user when the device cannot be asked or did not answer. True
/// when the device's answers were taken.
bool RefreshPaperInformation(const CmProc& page, bool withMedia);

}  // namespace velmo
