#pragma once

// Where a printer's per-user values lie: the maker's drivers share one tree, with a branch for each page-description
// language and a key for each printer below it. All paths are relative to HKEY_CURRENT_USER.

#include <optional>
#include <string>
#include <string_view>

#include "base/Printer.h"
#include "core/datafile/DriverDataValues.h"

namespace velmo {

/// A printer's name as a key path: a connection "\\server\queue" becomes "server\queue". Empty for a name of more than
/// 255 characters.
[[nodiscard]] std::wstring MakePrinterKeyName(std::wstring_view printerName);

/// The printer's key `subKey` (without a backslash; may be empty) in the branch of a language. Nothing for a language
/// without a branch, a printer without a key name or a path of more than 259 characters.
[[nodiscard]] std::optional<std::wstring> BuildPdlKeyPath(PdlCode language, std::wstring_view printerName,
                                                          std::wstring_view subKey);

/// The branch that the first of the known words in a driver's name gives; nothing when it has none of them.
[[nodiscard]] std::optional<std::wstring_view> FindBranchOfDriverName(std::wstring_view driverName);

/// The branch, such as "PCL6", as the name or else the files of the printer's driver tell it. Nothing when the spooler
/// does not describe the printer.
[[nodiscard]] std::optional<std::wstring_view> GetPdlRegistrySubkey(const Printer& printer);

/// Like BuildPdlKeyPath, in the branch of GetPdlRegistrySubkey; for callers that have no data file.
[[nodiscard]] std::optional<std::wstring> BuildPrinterRegistryPath(const Printer& printer,
                                                                   std::wstring_view printerName,
                                                                   std::wstring_view subKey = {});

/// The folder, without a final backslash, of the driver of the printer of that name.
[[nodiscard]] std::optional<std::wstring> GetDriverFolderOfPrinter(ZStringView printerName);

}  // namespace velmo
