#pragma once

#include "base/Bytes.h"
#include "base/Printer.h"
#include "core/stores/DeviceOptionBlock.h"

namespace velmo {

class CoreContext;

/// The device options in the printer's data, not yet looked at.
struct StoredDeviceOptionBytes {
    Bytes bytes;                    // empty when there are none, or they cannot be read
    bool sizeValueMissing = false;  // the size value is 0, as StoreDeviceOptionBlock leaves it, or damaged
    bool unreadable = false;        // there are chunks, but reading them failed
};

/// The chunks of "DeviceOption", of the size that "DeviceOptionSize" gives. They are measured when that value is 0,
/// missing, or does not fit them.
[[nodiscard]] StoredDeviceOptionBytes ReadStoredDeviceOptions(const Printer& printer);

/// The context's block, and whether the printer's stored options must stay as they are.
struct LoadedDeviceOptions {
    DeviceOptionBlock block;
    bool keepsStored = false;  // they are there, but could not be read or made sense of; the block holds the defaults
};

/// Makes the context's block from what is stored, or else from the customization's options, converting those of older
/// drivers. Gives the defaults when there is nothing usable. The context must have its data file.
[[nodiscard]] LoadedDeviceOptions LoadDeviceOptionBlock(CoreContext& core, StoredDeviceOptionBytes stored);

/// Resets `block` to the defaults of the printer's product class. False without a data file.
bool InitDeviceOptionBlock(CoreContext& core, DeviceOptionBlock& block);

/// Writes `block` over the printer's stored options, which stay as they were when it cannot be written. The driver
/// stores through `CoreContext::StoreDeviceOptions`, which leaves out what belongs to one user.
bool StoreDeviceOptionBlock(const Printer& printer, const DeviceOptionBlock& block);

/// Sets the block's lock button to the calling user's state of it, if the user has one for this printer.
void ApplyLockButtonStatus(CoreContext& core, DeviceOptionBlock& block);

/// Keeps the calling user's state of the lock button, and forgets it.
bool WriteLockButtonStatus(const CoreContext& core, bool locked);
void DeleteLockButtonStatus(const CoreContext& core);

}  // namespace velmo
