#pragma once

#include <optional>
#include <string>

#include "UI/framework/CmProc.h"

namespace velmo {

/// Asks the user for a favourite file to read. Nothing when he cancels, or the file dialog cannot be shown.
std::optional<std::wstring> ChooseFavouriteToImport(const CmProc& dialog);

/// Asks where to write the favourite `name`, which is offered as the file's name.
std::optional<std::wstring> ChooseFavouriteExportPath(const CmProc& dialog, std::wstring_view name);

}  // namespace velmo
