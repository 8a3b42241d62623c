#include "core/customization/CustomizationPath.h"

#include "core/customization/CustomizationFile.h"
#include "core/datafile/TokenFile.h"

namespace velmo {
namespace {

constexpr std::wstring_view kExtension = L".VOV";

/// Whoever may write the printer's data must not be able to send the spooler to another folder, a stream or a device.
std::optional<std::wstring> ExistingFileIn(std::wstring_view folder, const std::optional<std::wstring>& name) {
    if (!name || name->find_first_of(L"\\/:") != std::wstring::npos) return std::nullopt;
    std::wstring path = JoinPath(folder, *name);
    if (!CanOpenForReading(path)) return std::nullopt;
    return path;
}

uint32_t RuleVersionOf(const std::wstring& path) {
    const auto file = OpenCustomizationFile(path);
    return file ? LoadAt<uint32_t>(file->ReadCustomizationValue(CustomValueId::PdlRuleVersion)).value_or(0) : 0;
}

std::optional<std::wstring> LastInstalledFileName(const Printer& printer) {
    const std::wstring key = GetDriverRegistryKeyPath(printer);
    if (key.empty()) return std::nullopt;
    return RegistryKey::Open(HKEY_LOCAL_MACHINE, key, KEY_READ | KEY_WRITE).ReadString(kLastCustomizationFileValue);
}

std::optional<std::wstring> FindNamedFile(const Printer& printer, std::wstring_view folder,
                                          const std::wstring& defaultPath) {
    if (const auto name = printer.GetPrinterDataString(printer_value::kCustomizationFile)) {
        return ExistingFileIn(folder, name);
    }
    if (const auto name = printer.GetPrinterDataString(printer_value::kOldCustomizationFile)) {
        auto path = ExistingFileIn(folder, name);
        if (path && RuleVersionOf(*path) < RuleVersionOf(defaultPath)) return defaultPath;
        return path;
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

std::wstring FindCustomizationPath(const Printer& printer, std::wstring_view driverFolder,
                                   std::wstring_view defaultName) {
    std::wstring defaultPath = JoinPath(driverFolder, defaultName);
    if (printer.isPseudo()) return defaultPath;
    if (auto named = FindNamedFile(printer, driverFolder, defaultPath)) return *named;
    if (CanOpenForReading(defaultPath)) return defaultPath;

    std::wstring path = FindDependentFile(printer, driverFolder).value_or(defaultPath);
    printer.SetPrinterDataString(printer_value::kCustomizationFile, std::wstring(FindFileName(path)));
    return path;
}

}  // namespace velmo
