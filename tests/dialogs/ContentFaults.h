#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/WindowDriver.h"

namespace velmo {

/// Describes what a user would take for an unfinished page: nothing shown but its buttons, a list that offers nothing
/// where the printer has what it lists, a picture frame without its picture, a group, a heading or a column heading
/// that is empty, a text that is empty or an id, a name or value that is a code.
std::vector<std::wstring> FindContentFaults(const Window& page);

/// What in a text is not a user's words: a choice named by a code ("Pattern 2", "Special service A") or a word given
/// twice in a row ("as As").
std::optional<std::wstring> FindWordFault(std::wstring_view text);

}  // namespace velmo
