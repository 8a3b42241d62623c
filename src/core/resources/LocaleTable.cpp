/*
 * Works out which languages a printer's driver is installed in and which of them to speak.
 * LoadLocaleTable takes the table stored with the printer if its three values agree; otherwise it
 * builds one from the driver's dependent files and stores it unless it is empty. Either way the
 * hook may then narrow the result. DecideUiLanguage weighs the recorded choices against the
 * context's table and falls back on the languages of Windows. Language 0 means none throughout, so
 * a module that states no language gets no entry.
 */
#include "core/resources/LocaleTable.h"

#include <algorithm>
#include <ranges>

#include "base/Library.h"
#include "base/Registry.h"
#include "core/CoreContext.h"

namespace velmo {
namespace {

constexpr ZStringView kCountValue = L"LocaleTableCount";
constexpr ZStringView kSizeValue = L"LocaleTableTotalSize";
constexpr ZStringView kDataValue = L"LocaleTable";

constexpr uint32_t kUsEnglish = MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US);
constexpr size_t kLongestStem = 7;
constexpr size_t kLanguageTagLength = 2;  // "en"
constexpr size_t kRegionalTagLength = 5;  // "zh-CN"

bool StartsWithIgnoringCase(std::wstring_view text, std::wstring_view start) {
    // A text shorter than `start` stays whole here and so compares unequal; cutting from position
    // 0 cannot go out of range.
    return EqualsIgnoringCase(text.substr(0, start.size()), start);
}

// Nothing unless count, size and data agree: three entries need a stored size of 288 and exactly
// 288 bytes of data. A missing size compares unequal to any number, so it rejects the table too.
std::optional<LocaleTable> ReadStoredTable(const Printer& printer) {
    const size_t count = printer.GetPrinterDataDword(kCountValue).value_or(0);
    const size_t size = count * sizeof(LocaleEntry);
    if (count == 0 || printer.GetPrinterDataDword(kSizeValue) != size) return std::nullopt;
    const auto value = printer.GetPrinterDataValue(kDataValue);
    if (!value || value->data.size() != size) return std::nullopt;

    LocaleTable table(count);
    CopyBytes(std::as_writable_bytes(std::span(table)), value->data);
    // FindTag and FindLocaleIdByName read a tag up to its terminator, so one is forced into the
    // last place in case the stored bytes fill the field.
    for (LocaleEntry& entry : table) {
        std::span(entry.tag).back() = L'\0';
        std::span(entry.moduleFileName).back() = L'\0';
    }
    return table;
}

// The count goes last because ReadStoredTable takes a missing count for no table: a first store
// that stops halfway is not read back.
void StoreTable(const Printer& printer, std::span<const LocaleEntry> table) {
    if (!printer.SetPrinterDataBinary(kDataValue, std::as_bytes(table))) return;
    printer.SetPrinterDataDword(kSizeValue, static_cast<uint32_t>(table.size_bytes()));
    printer.SetPrinterDataDword(kCountValue, static_cast<uint32_t>(table.size()));
}

/// What the names of all of the driver's modules start with.
std::wstring_view StemOf(std::wstring_view driverFileName) {
    const std::wstring_view renderer = driverFileName.substr(0, driverFileName.find_first_of(L"_."));
    // Drops the last letter and keeps at most seven: "ABCDEFGR_D0A1.DLL" gives "ABCDEFG" and
    // "ABCR.DLL" gives "ABC". The test for an empty name keeps the unsigned size from wrapping
    // round.
    return renderer.substr(0, std::min(renderer.empty() ? 0 : renderer.size() - 1, kLongestStem));
}

/// The language tag in the name of a language's resource module; nothing for any other file.
std::optional<std::wstring_view> TagOfModule(std::wstring_view fileName, std::wstring_view stem) {
    const size_t point = fileName.rfind(L'.');
    const size_t delimiter = fileName.find_first_of(L"-_");
    // The first delimiter must come two letters after the stem. With the stem "ABCDEFG" that is
    // position 9, as in "ABCDEFGen_D0A1.dll" and "ABCDEFGzh-CN_D0A1.dll";
    // "ABCDEFGneutral_D0A1.dll" has it at 14 and is refused.
    if (!StartsWithIgnoringCase(fileName, stem) || point == fileName.npos ||
        !EqualsIgnoringCase(fileName.substr(point), L".dll") || delimiter != stem.size() + kLanguageTagLength) {
        return std::nullopt;
    }
    return fileName.substr(stem.size(), fileName[delimiter] == L'-' ? kRegionalTagLength : kLanguageTagLength);
}

/// The module may be installed without the version suffix that the driver lists it with.
LANGID LanguageOfModuleFile(std::wstring_view directory, std::wstring_view fileName) {
    UniqueModule module = LoadLibraryAt(JoinPath(directory, fileName));
    // When "ABCDEFGen_D0A1.dll" does not load, "ABCDEFGen.dll" is tried. If that fails as well,
    // LanguageOfModule turns the null module into 0.
    if (const size_t suffix = fileName.rfind(L'_'); !module && suffix != fileName.npos) {
        module = LoadLibraryAt(JoinPath(directory, fileName.substr(0, suffix)) + L".dll");
    }
    return LanguageOfModule(module.get());
}

LocaleTable TableOfDriverFiles(const Printer& printer) {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_3W>();
    if (!driver) return {};
    const ZStringView driverPath = driver->pDriverPath;
    const std::wstring_view stem = StemOf(FindFileName(driverPath));

    LocaleTable table;
    // The paths, and the names and tags cut from them, are views into the driver information, so
    // an entry takes copies that outlive it.
    for (const std::wstring_view path : SplitMultiString(driver->pDependentFiles)) {
        const std::wstring_view fileName = FindFileName(path);
        const auto tag = TagOfModule(fileName, stem);
        const LANGID language = tag ? LanguageOfModuleFile(FindDirectory(driverPath), fileName) : 0;
        if (language == 0) continue;
        LocaleEntry& entry = table.emplace_back(LocaleEntry{.size = sizeof(LocaleEntry), .language = language});
        CopyText(entry.tag, *tag);
        // This is the name as the driver lists it, even if the module was loaded without its
        // suffix.
        CopyText(entry.moduleFileName, fileName);
    }
    return table;
}

// Compares whole tags, unlike FindLocaleIdByName: "en-US" does not find "en". The result points
// into the table and lasts no longer than it.
const LocaleEntry* FindTag(std::span<const LocaleEntry> table, std::wstring_view tag) {
    const auto found =
        std::ranges::find_if(table, [&](const auto& entry) { return EqualsIgnoringCase(entry.tag, tag); });
    return found == table.end() ? nullptr : &*found;
}

/// The user's languages as a list of terminated names, the most preferred first.
std::wstring PreferredLanguages() {
    ULONG count = 0;
    ULONG length = 0;
    // The first call only asks for the length, which counts the terminators, so the string filled
    // by the second can be split as a multi-string.
    if (!GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, nullptr, &length)) return {};
    std::wstring names(length, L'\0');
    return GetUserPreferredUILanguages(MUI_LANGUAGE_NAME, &count, names.data(), &length) ? names : std::wstring();
}

std::wstring UserLanguageKeyPath(const CoreContext& core) {
    return PrinterUserKeyPath(core.moduleInfo().moduleName, core.printerName(), kDriverLocaleValue);
}

}  // namespace

uint32_t ReadUserLanguage(const CoreContext& core) {
    return RegistryKey::Open(HKEY_CURRENT_USER, UserLanguageKeyPath(core)).ReadDword(kUserLocaleValue).value_or(0);
}

bool StoreUserLanguage(const CoreContext& core, uint32_t language) {
    return RegistryKey::Create(HKEY_CURRENT_USER, UserLanguageKeyPath(core)).WriteDword(kUserLocaleValue, language);
}

LocaleTable LoadLocaleTable(CoreContext& core) {
    auto table = ReadStoredTable(core.printer());
    if (!table) {
        table = TableOfDriverFiles(core.printer());
        // An empty table is not stored, so the next call looks at the driver's files again.
        // Storing comes before the hook, which keeps the stored table complete and lets the hook
        // decide afresh at each load.
        if (!table->empty()) StoreTable(core.printer(), *table);
    }
    return core.hooks().FilterLocaleTable(core, *table).value_or(*table);
}

void DeleteStoredLocaleTable(const Printer& printer) {
    // The count goes first: once it is gone, ReadStoredTable ignores whatever is left of the other
    // two.
    for (const ZStringView value : {kCountValue, kSizeValue, kDataValue}) printer.DeletePrinterDataValue(value);
}

// Table order decides between several matches: "zh" gives whichever of "zh-CN" and "zh-TW" comes
// first. An empty name matches the first entry.
uint32_t FindLocaleIdByName(std::span<const LocaleEntry> table, std::wstring_view name) {
    const auto found =
        std::ranges::find_if(table, [&](const auto& entry) { return StartsWithIgnoringCase(entry.tag, name); });
    return found == table.end() ? 0 : found->language;
}

std::optional<std::wstring_view> GetLocaleNameById(std::span<const LocaleEntry> table, uint32_t language) {
    const auto found = std::ranges::find(table, language, &LocaleEntry::language);
    if (found == table.end()) return std::nullopt;
    return FieldText(found->tag);
}

std::wstring LocaleText(uint32_t locale, uint32_t type) {
    wchar_t text[LOCALE_NAME_MAX_LENGTH];
    return GetLocaleInfoW(locale, type, text, static_cast<int>(std::size(text))) > 0 ? text : L"";
}

uint32_t ChooseUiLanguage(std::span<const LocaleEntry> table) {
    const LANGID own = GetUserDefaultUILanguage();
    if (GetLocaleNameById(table, own)) return own;
    // A regional language falls back on its parent: for "de-AT" Windows names "de", and the entry
    // with that tag supplies the language.
    if (const LocaleEntry* parent = FindTag(table, LocaleText(own, LOCALE_SPARENT))) return parent->language;

    const std::wstring preferred = PreferredLanguages();
    for (const std::wstring_view name : SplitMultiString(preferred.c_str())) {
        // The name is a view into the list, so it is copied into a string of its own to be sure of
        // a terminator for the system call.
        if (FindTag(table, name)) return LANGIDFROMLCID(LocaleNameToLCID(std::wstring(name).c_str(), 0));
    }
    return 0;
}

uint32_t DecideUiLanguage(CoreContext& core) {
    uint32_t wanted = ReadUserLanguage(core);
    if (wanted == 0) wanted = core.printer().GetPrinterDataDword(kDriverLocaleValue).value_or(0);
    // A user's choice that is not in the table leads straight to ChooseUiLanguage; the
    // administrator's is read only when the user has made none.
    if (wanted != 0 && GetLocaleNameById(core.localeTable(), wanted)) return wanted;
    const uint32_t chosen = ChooseUiLanguage(core.localeTable());
    return chosen != 0 ? chosen : kUsEnglish;
}

}  // namespace velmo
