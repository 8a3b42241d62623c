#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Windows.h"

namespace velmo {

class CmProc;

enum class TypeFileUse { Import, Export };

/// Asks for a device type file in the user's documents, offering `suggestedName` for one to export. Empty when the
/// user cancels, or after the failure of the file dialog has been shown.
std::optional<std::wstring> ChooseTypeFile(const CmProc& dialog, TypeFileUse use, std::wstring_view suggestedName = {});

}  // namespace velmo
