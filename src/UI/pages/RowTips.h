#pragma once

// Tips for the entries of the lists that several pages have. Each is empty when there is nothing to say.

#include <string>

#include "base/Windows.h"
#include "settings/SettingId.h"

namespace velmo {

class CmSvConflict;

/// What the output method at `entry` of `list` does. `id` is the list's item, whose values are `JobOperation`s.
std::wstring GetJobOperationRowTip(const CmSvConflict& manager, SettingId id, HWND list, int entry);

/// For the finishing methods that bind without staples: how many sheets they hold.
std::wstring GetFinishingMethodRowTip(const CmSvConflict& manager, HWND list, int entry);

}  // namespace velmo
