#pragma once

#include <string>
#include <string_view>

#include "base/Printer.h"

namespace velmo {

namespace printer_value {
/// The name of the customization file that this printer was given.
inline constexpr ZStringView kCustomizationFile = L"RenameConfigFile02";
/// The same from older set-ups. It gives way to a driver whose own file has newer rules.
inline constexpr ZStringView kOldCustomizationFile = L"RenameConfigFile";
/// The code of the customization that the printer was set up with.
inline constexpr ZStringView kCustomCode = L"CustomCode";
}  // namespace printer_value

/// In the driver's key: the name of the customization file that was installed last.
inline constexpr ZStringView kLastCustomizationFileValue = L"KESP Last File";

/// The spooler's key of the printer's driver, under the local machine; empty when the spooler does not tell the driver.
std::wstring GetDriverRegistryKeyPath(const Printer& printer);

/// A customization file as FindCustomizationFile chose it.
struct CustomizationFileChoice {
    std::wstring path;
    /// The file, opened for reading when it was seen to open; empty for one that was chosen without opening it.
    UniqueKernelHandle opened;
};

/// The customization file of a printer: the one named in its data or in its driver's key, else `defaultName`, all in
/// `driverFolder`. When that is missing, it is the driver's last ".VOV" file, whose name is then stored with the
/// printer. A stored name that is not a bare file name counts as a missing file.
CustomizationFileChoice FindCustomizationFile(const Printer& printer, std::wstring_view driverFolder,
                                              std::wstring_view defaultName);

}  // namespace velmo
