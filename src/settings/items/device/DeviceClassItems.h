#pragma once

// What kind of device the printer is. Like all items of the Device Settings page, these keep their value in the device
// options rather than in the settings record.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// A3 or A4. [UPDATEPAGELIST, Class] fits the paper sizes and the range of user-defined paper to that class.
extern const ItemDescriptor PCSvCB_DeviceType1;

/// Colour or black and white, and multifunction or not. [CHECKDEVOPT, Keyword] takes away the option that a
/// black-and-white device, or a single-function one, cannot have.
extern const ItemDescriptor PCSvCB_DeviceType2;
extern const ItemDescriptor PCSvCB_DeviceType3;

}  // namespace velmo
