#pragma once

// The two-sided unit and the finishing units that are fitted to the device.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvCK_DuplexUnit;
extern const ItemDescriptor PCSvCK_DeviceOffset;
extern const ItemDescriptor PCSvCK_Staple;
extern const ItemDescriptor PCSvCK_ECOStaple;
extern const ItemDescriptor PCSvCK_SaddleStitch;
extern const ItemDescriptor PCSvCK_Binder;
extern const ItemDescriptor PCSvCK_DeviceTrimmer;
extern const ItemDescriptor PCSvCK_DeviceTBTrimmer;
extern const ItemDescriptor PCSvCK_HolePunch;
extern const ItemDescriptor PCSvCK_ProPuncher;
extern const ItemDescriptor PCSvCK_PaperFoldUnit;
extern const ItemDescriptor PCSvCB_PaperFoldUnit;

/// [RESETPUNCHER] makes the rows anew and, while a page shows the list, has it show what the device record holds.
/// The action fails even so.
extern const ItemDescriptor PCSvCB_PuncherType;

}  // namespace velmo
