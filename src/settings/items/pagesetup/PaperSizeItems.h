#pragma once

// The size that the document is laid out for, and the size of the paper that it is printed on.

#include <string>

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

extern const ItemDescriptor PCSvCB_PageSize;
extern const ItemDescriptor PCSvCB_OutPutSize;

/// Brings the paper fields of the DEVMODE to the page size.
void SyncPublicPaperFields(const DriverContext& context, WorkingSettingsRecord& record);

/// The name of the size that `entry` of either list stands for, with its measures in both units. Empty when there is
/// no such entry.
std::wstring PaperSizeTooltipText(const CmSvConflict& manager, HWND list, int entry);

}  // namespace velmo
