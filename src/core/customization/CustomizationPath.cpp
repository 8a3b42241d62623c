/*
 * Settles on one customization file for a printer by going through a fixed order of places, from
 * the most specific to the last resort. FindCustomizationFile asks FindNamedFile for a stored
 * name, then tries the default file, then the driver's dependent files. A file that opens travels
 * on with its handle, so that the caller can index it through that handle. Stored names are looked
 * up in the driver's folder and nowhere else.
 */
#include "core/customization/CustomizationPath.h"

#include "core/customization/CustomizationFile.h"
#include "core/datafile/TokenFile.h"

namespace velmo {
namespace {

// With its point, as FindDependentFile compares it with the part of a name from the last point on.
constexpr std::wstring_view kExtension = L".VOV";

/// The file, when it is there to be read.
std::optional<CustomizationFileChoice> ExistingFile(std::wstring path) {
    UniqueKernelHandle opened = OpenForReading(path);
    if (!opened) return std::nullopt;
    return CustomizationFileChoice{std::move(path), std::move(opened)};
}

/// Whoever may write the printer's data must not be able to send the spooler to another folder, a stream or a device.
std::optional<CustomizationFileChoice> ExistingFileIn(std::wstring_view folder,
                                                      const std::optional<std::wstring>& name) {
    // `sub\a.vov`, `C:a.vov` and `a.vov:b` are all turned down before the disk is touched.
    if (!name || name->find_first_of(L"\\/:") != std::wstring::npos) return std::nullopt;
    return ExistingFile(JoinPath(folder, *name));
}

// A file that cannot be indexed or has no rule version counts as version 0.
uint32_t RuleVersionOf(const std::wstring& path) {
    const auto file = OpenCustomizationFile(path);
    return file ? LoadAt<uint32_t>(file->ReadCustomizationValue(CustomValueId::PdlRuleVersion)).value_or(0) : 0;
}

std::optional<std::wstring> LastInstalledFileName(const Printer& printer) {
    const std::wstring key = GetDriverRegistryKeyPath(printer);
    if (key.empty()) return std::nullopt;
    return RegistryKey::Open(HKEY_LOCAL_MACHINE, key, KEY_READ | KEY_WRITE).ReadString(kLastCustomizationFileValue);
}

// The first name that is stored decides: when its file is missing, the answer is empty and the
// later places are not asked.
std::optional<CustomizationFileChoice> FindNamedFile(const Printer& printer, std::wstring_view folder,
                                                     const std::wstring& defaultPath) {
    if (const auto name = printer.GetPrinterDataString(printer_value::kCustomizationFile)) {
        return ExistingFileIn(folder, name);
    }
    if (const auto name = printer.GetPrinterDataString(printer_value::kOldCustomizationFile)) {
        auto file = ExistingFileIn(folder, name);
        // Only a strictly newer default wins: 3 against 5 gives the default, 5 against 5 keeps the
        // named file.
        if (file && RuleVersionOf(file->path) < RuleVersionOf(defaultPath)) return CustomizationFileChoice{defaultPath};
        return file;
    }
    return ExistingFileIn(folder, LastInstalledFileName(printer));
}

std::optional<std::wstring> FindDependentFile(const Printer& printer, std::wstring_view folder) {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_3W>();
    if (!driver) return std::nullopt;

    std::optional<std::wstring> path;
    for (const std::wstring_view file : SplitMultiString(driver->pDependentFiles)) {
        const size_t point = file.rfind(L'.');
        if (point == std::wstring_view::npos || !EqualsIgnoringCase(file.substr(point), kExtension)) continue;
        // No early exit, so the last match counts: of `a.vov`, `b.dll` and `c.VOV`, it is `c.VOV`.
        // An entry with a directory is taken as it is.
        path = FindDirectory(file).empty() ? JoinPath(folder, file) : std::wstring(file);
    }
    return path;
}

}  // namespace

std::wstring GetDriverRegistryKeyPath(const Printer& printer) {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    if (!driver) return {};
    return Format(LR"(SYSTEM\CurrentControlSet\Control\Print\Environments\%s\Drivers\Version-%d\%s)",
                  ZStringView(driver->pEnvironment).c_str(), driver->cVersion, ZStringView(driver->pName).c_str());
}

CustomizationFileChoice FindCustomizationFile(const Printer& printer, std::wstring_view driverFolder,
                                              std::wstring_view defaultName) {
    std::wstring defaultPath = JoinPath(driverFolder, defaultName);
    // A pseudo printer has no printer data to ask or to write to, so it gets the default path
    // unopened.
    if (printer.isPseudo()) return {std::move(defaultPath)};
    if (auto named = FindNamedFile(printer, driverFolder, defaultPath)) return std::move(*named);
    if (auto standard = ExistingFile(defaultPath)) return std::move(*standard);

    std::wstring path = FindDependentFile(printer, driverFolder).value_or(defaultPath);
    // Stored without its folder, because ExistingFileIn refuses a name with a separator. The path
    // is returned whether or not storing it worked.
    printer.SetPrinterDataString(printer_value::kCustomizationFile, std::wstring(FindFileName(path)));
    return {std::move(path)};
}

}  // namespace velmo
