#pragma once

// The output tray, and what the rules can ask about the trays.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// The stacks between which a device changes by itself when it has both.
inline constexpr Flags<OutputTrayBit> kStackerStacks{OutputTrayBit::StackerAStack, OutputTrayBit::StackerBStack};
inline constexpr Flags<OutputTrayBit> kOldStackerStacks{OutputTrayBit::OldStackerAStack,
                                                        OutputTrayBit::OldStackerBStack};

extern const ItemDescriptor PCSvCB_PaperOutput;
extern const ItemDescriptor PCSv_NonGUICheckOutputTray;
extern const ItemDescriptor PCSvNonGUI_CheckOutputTray;

}  // namespace velmo
