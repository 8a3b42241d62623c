#pragma once

namespace velmo {

class CmProc;

/// What the Refresh buttons of the paper dialogs do: ask the device, after the user's confirmation, what its trays
/// hold and, `withMedia`, which media it knows. Tells the user when the device cannot be asked or did not answer. True
/// when the device's answers were taken.
bool RefreshPaperInformation(const CmProc& page, bool withMedia);

/// What the wizards do before they list the paper sources: when the device tells its model, ask it afresh, after the
/// user's confirmation, what its trays hold and, on a device with a media library of its own, its media. Nothing is
/// shown when the device does not answer.
void RefreshDeviceTrays(const CmProc& page);

}  // namespace velmo
