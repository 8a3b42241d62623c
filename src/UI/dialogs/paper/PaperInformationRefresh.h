#pragma once

namespace velmo {

class CmProc;

/// What the Refresh buttons of the paper dialogs do: ask the device what its trays hold and which media it knows.
/// Tells the user when the device cannot be asked or did not answer. True when the device's answers were taken.
bool RefreshPaperInformation(const CmProc& page);

}  // namespace velmo
