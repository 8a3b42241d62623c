#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "core/CoreContext.h"

namespace velmo {

struct WorkingSettingsRecord;

namespace printer_value {
/// Written by the add-ins themselves: 1 while they are in use on this printer.
inline constexpr ZStringView kAccessManagementInUse = L"ADDIN_QMV_USE";
inline constexpr ZStringView kEncryptedSecuredPrintInUse = L"ADDIN_EncryptedSecuredPrint01";
}  // namespace printer_value

/// True when `fileName`, up to its first point, is an add-in of this product in the language of its resources.
bool IsAddinModuleSupported(CoreContext& core, std::wstring_view fileName);

/// While access management is in use, those of the installed languages that it speaks. Nothing when it is not in use
/// or speaks none of them: then all are offered.
std::optional<LocaleTable> FilterLocaleTableForAddins(CoreContext& core, std::span<const LocaleEntry> installed);

/// True when the add-ins exist for this product in the language of its driver data.
bool GetAddinSupport(CoreContext& core);

/// True when the device allows the add-in, it exists for this product, and it has reported itself in use.
bool IsQmvAddinInUse(CoreContext& core);
bool IsEncryptedSecuredPrintAddinInUse(CoreContext& core);

/// Switches off the overlay modes and job operations that would get round an add-in in use.
void ResetAddinDependentSettings(CoreContext& core, WorkingSettingsRecord& record);

}  // namespace velmo
