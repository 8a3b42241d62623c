/*
 * Maintains the lists of dependent files in the driver's registry key, the printer's own
 * customization file, the event-log source and the clean-up of copied customization files.
 * `AdoptConfigFile` first tries the file named by the configuration tool and otherwise copies the
 * driver's own; both ways end in `AddDependentConfigFile`, which puts the name into two registry
 * lists. Deleting a driver works from the driver's file list alone and needs no printer.
 */
#include "entry/install/DriverFiles.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Registry.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationPath.h"
#include "core/customization/CustomizationSource.h"

namespace velmo {
namespace {

constexpr wchar_t kEventSourceKey[] = L"SYSTEM\\CurrentControlSet\\Services\\EventLog\\Application\\VelmoPrinterDriver";
constexpr wchar_t kEventMessageModule[] = L"VLXP0LOG.DLL";
constexpr wchar_t kConfigExtension[] = L".VOV";

constexpr ZStringView kDependentFiles = L"Dependent Files";
constexpr ZStringView kDependentConfigFiles = L"Dependent ConfigFiles";

constexpr size_t kLongestToolFileName = 64;
constexpr size_t kConfigNameCapacity = 32;

using Names = std::vector<std::wstring>;

std::optional<Names> ReadNames(const RegistryKey& key, ZStringView value) {
    const auto bytes = key.ReadBytes(value);
    if (!bytes) return std::nullopt;
    // The stored list need not end as it should; the string and its terminator supply what may be missing.
    std::wstring list(bytes->size() / sizeof(wchar_t) + 1, L'\0');
    // Ten stored bytes give a string of six characters: five are filled and the sixth stays zero.
    CopyBytes(std::as_writable_bytes(std::span(list).first(list.size() - 1)), *bytes);
    const auto names = SplitMultiString(list.c_str());
    return Names(names.begin(), names.end());
}

bool WriteNames(const RegistryKey& key, ZStringView value, const Names& names) {
    std::wstring list;
    // Each name brings its own terminator; the one added by `TerminatedBytesOf` closes the list.
    for (const std::wstring& name : names) list += name + L'\0';
    return key.WriteValue(value, REG_MULTI_SZ, TerminatedBytesOf(list));
}

void AppendUnique(Names& names, std::wstring_view name) {
    if (std::ranges::find(names, name) == names.end()) names.emplace_back(name);
}

RegistryKey OpenDriverRegistryKey(const Printer& printer) {
    const std::wstring path = GetDriverRegistryKeyPath(printer);
    // To the registry API an empty subkey name means the root key itself, so an empty path must
    // not get as far as being opened.
    return path.empty() ? RegistryKey() : RegistryKey::Open(HKEY_LOCAL_MACHINE, path, KEY_READ | KEY_WRITE);
}

// True once the printer's data names the tool's file, even if the file could not be listed as a
// dependent one. In that case the tool's value stays in the driver's key, and the next call takes
// it up again.
bool TakeOverToolConfigFile(const Printer& printer) {
    const RegistryKey key = OpenDriverRegistryKey(printer);
    auto name = key.ReadString(kLastCustomizationFileValue);
    if (!name) {
        printer.DeletePrinterDataValue(printer_value::kCustomizationFile);
        return false;
    }
    // The shortened name is the one that is both stored and listed.
    name->resize(std::min(name->size(), kLongestToolFileName));
    if (!printer.SetPrinterDataString(printer_value::kCustomizationFile, *name)) return false;
    if (AddDependentConfigFile(printer, *name)) key.DeleteValue(kLastCustomizationFileValue);
    return true;
}

void CopyConfigFile(DriverContext& context) {
    const auto names = GetCustomizationCopyName(context.core(), kConfigNameCapacity);
    if (!names) return;
    // The copy is made first: a listed file that does not exist keeps clients from installing the driver.
    const std::wstring original = JoinPath(names->folder, names->fileName);
    // FALSE lets the copy overwrite an earlier file of the same name. The printer's data names the
    // copy only after it exists and is listed.
    if (CopyFileW(original.c_str(), JoinPath(names->folder, names->copyName).c_str(), FALSE) &&
        AddDependentConfigFile(context.printer(), names->copyName)) {
        context.printer().SetPrinterDataString(printer_value::kOldCustomizationFile, names->copyName);
    }
}

bool IsConfigFile(std::wstring_view path) {
    const size_t dot = path.rfind(L'.');
    return dot != std::wstring_view::npos && EqualsIgnoringCase(path.substr(dot), kConfigExtension);
}

}  // namespace

void RegisterDriverEventSource(std::wstring_view driverPath) {
    const std::wstring_view directory = FindDirectory(driverPath);
    if (directory.size() < 2 || driverPath.size() >= MAX_PATH) return;

    // The directory ends with its separator, so the character before that is the last one of the
    // directory's name: "C:\drivers\3\" gives "3", which is appended to the event source's key.
    // The size check above keeps the index from wrapping around.
    const wchar_t modelVersion = directory[directory.size() - 2];
    const auto key = RegistryKey::Create(HKEY_LOCAL_MACHINE, std::wstring(kEventSourceKey) + modelVersion, KEY_WRITE);
    const std::wstring messageFile = std::wstring(directory) + kEventMessageModule;
    if (key.WriteValue(L"EventMessageFile", REG_EXPAND_SZ, TerminatedBytesOf(messageFile))) {
        key.WriteDword(L"TypesSupported", EVENTLOG_ERROR_TYPE | EVENTLOG_WARNING_TYPE);
    }
}

void DeleteNumberedConfigCopies(const DRIVER_INFO_3W& driver) {
    const auto files = SplitMultiString(driver.pDependentFiles);
    const auto config = std::ranges::find_if(files, IsConfigFile);
    if (config == files.end()) return;

    // A bare name means the driver's directory, never the current one.
    std::wstring directory(FindDirectory(*config));
    if (directory.empty()) directory = FindDirectory(ZStringView(driver.pDriverPath));
    const std::wstring_view name = FindFileName(*config);
    const std::wstring stem(name.substr(0, name.rfind(L'.')));
    // An empty stem would turn the pattern into "*.VOV" and delete every customization file in the
    // directory.
    if (directory.empty() || stem.empty()) return;

    WIN32_FIND_DATAW found{};
    // For "ABC.VOV" the pattern is "ABC*.VOV", which finds the file itself as well as "ABC1.VOV".
    const std::wstring pattern = directory + stem + L'*' + kConfigExtension;
    const UniqueFindHandle search(NullIfInvalid(FindFirstFileW(pattern.c_str(), &found)));
    if (!search) return;
    do {
        // The search gives bare names, so the directory has to be put in front again.
        DeleteFileW((directory + found.cFileName).c_str());
    } while (FindNextFileW(search.get(), &found));
}

bool AddDependentConfigFile(const Printer& printer, std::wstring_view fileName) {
    // An empty name would end the lists.
    if (fileName.empty()) return false;
    const RegistryKey key = OpenDriverRegistryKey(printer);

    Names configFiles = ReadNames(key, kDependentConfigFiles).value_or(Names());
    AppendUnique(configFiles, fileName);
    if (!WriteNames(key, kDependentConfigFiles, configFiles)) return false;

    // Installing a newer driver replaces this list, which is why the other one is kept.
    auto files = ReadNames(key, kDependentFiles);
    if (!files) return false;
    // All the names of the kept list are added, not just the new one, which brings back those that
    // a newer driver's list has dropped.
    for (const std::wstring& name : configFiles) AppendUnique(*files, name);
    return WriteNames(key, kDependentFiles, *files);
}

void AdoptConfigFile(DriverContext& context) {
    if (!TakeOverToolConfigFile(context.printer())) CopyConfigFile(context);
}

}  // namespace velmo
