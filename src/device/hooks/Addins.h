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

/// Which language decides whether the add-ins exist, when the data file and the resources differ: the settings core
/// goes by the data file, the pages and dialogs by the language that they are shown in. The other one stands in when
/// the first is not known.
enum class AddinLanguage { DriverDataFirst, ResourcesFirst };

/// True when the add-ins exist for this product in that language.
bool GetAddinSupport(CoreContext& core, AddinLanguage order = AddinLanguage::DriverDataFirst);

/// True when the device allows the add-in, it exists for this product, and it has reported itself in use.
bool IsQmvAddinInUse(CoreContext& core, AddinLanguage order = AddinLanguage::DriverDataFirst);
bool IsEncryptedSecuredPrintAddinInUse(CoreContext& core, AddinLanguage order = AddinLanguage::DriverDataFirst);

/// True for the operations that leave the job in the device, which the encrypted secured-print add-in takes over.
bool IsKeptInDevice(JobOperation operation);

/// Switches off the overlay modes and job operations that would get round an add-in in use.
void ResetAddinDependentSettings(CoreContext& core, WorkingSettingsRecord& record);

}  // namespace velmo
