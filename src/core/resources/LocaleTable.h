#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Text.h"

namespace velmo {

class CoreContext;
class Printer;

/// The printer-data value with the administrator's choice of language, and the printer's per-user key whose
/// kUserLocaleValue holds the user's own. 0 in either means no choice.
inline constexpr ZStringView kDriverLocaleValue = L"DriverLocale";
inline constexpr ZStringView kUserLocaleValue = L"LocaleID";

/// One language that the driver is installed in. Stored with the printer as it stands.
struct LocaleEntry {
    uint32_t size;  // of this entry
    uint32_t language;
    std::byte reserved[8];
    wchar_t tag[8];  // "en" or "zh-CN"; always terminated, as is the file name
    wchar_t moduleFileName[32];
};
static_assert(offsetof(LocaleEntry, tag) == 16 && sizeof(LocaleEntry) == 96);

using LocaleTable = std::vector<LocaleEntry>;

/// The printer's stored table, or one made from the driver's files and then stored; either as the PCL6 layer narrows
/// it.
[[nodiscard]] LocaleTable LoadLocaleTable(CoreContext& core);

/// Deletes the stored table, so that it is made anew from the driver's files.
void DeleteStoredLocaleTable(const Printer& printer);

/// The language of the first entry whose tag starts with `name`, whatever the case; 0 when there is none.
[[nodiscard]] uint32_t FindLocaleIdByName(std::span<const LocaleEntry> table, std::wstring_view name);

/// The tag of a language; nothing when the driver is not installed in it.
[[nodiscard]] std::optional<std::wstring_view> GetLocaleNameById(std::span<const LocaleEntry> table, uint32_t language);

/// One of the system's texts about a locale, such as `LOCALE_SISO639LANGNAME`; empty when it has none.
[[nodiscard]] std::wstring LocaleText(uint32_t locale, uint32_t type);

/// The installed language that suits the user's Windows best; 0 when none does.
[[nodiscard]] uint32_t ChooseUiLanguage(std::span<const LocaleEntry> table);

/// The user's own choice of language for this printer; 0 when there is none.
[[nodiscard]] uint32_t ReadUserLanguage(const CoreContext& core);

/// Keeps the user's choice for this printer; 0 follows the administrator's choice or Windows. False when it cannot be
/// written.
bool StoreUserLanguage(const CoreContext& core, uint32_t language);

/// The language to speak: the user's choice for this printer, else the administrator's, where the driver is installed
/// in it; otherwise that of ChooseUiLanguage, and US English as the last resort.
[[nodiscard]] uint32_t DecideUiLanguage(CoreContext& core);

}  // namespace velmo
