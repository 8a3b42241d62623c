#pragma once

// What the pages that offer the paper sizes and the page layout do alike.

#include <initializer_list>

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// Gives the entries of the page-size and output-size lists their measures as tips.
void AddPaperSizeTips(CmSvProc& page);

/// True when one of those lists opens, closes or loses the focus, which its tips must be told.
bool IsSizeListOpeningOrClosing(const Command& command);

/// Initializes and reloads items whose rows or range depend on the paper size. An id without an item is skipped.
void ReinitializeItems(const CmSvProc& page, std::initializer_list<SettingId> ids);

/// Once after tab paper was chosen: shows the layout's controls as they are for one page on a sheet.
void ResetLayoutControlsForTabPaper(const CmSvProc& page);

}  // namespace velmo
