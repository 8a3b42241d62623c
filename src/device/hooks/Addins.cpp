#include "device/hooks/Addins.h"

#include <algorithm>

#include "core/record/WorkingSettingsRecord.h"
#include "core/stores/PrinterFlags.h"
#include "device/AddinSupport.h"
#include "device/DeviceRecord.h"
#include "device/hooks/Pcl6Hooks.h"

namespace velmo {
namespace {

uint32_t ResourceLanguage(CoreContext& core) {
    return LanguageOfModule(core.resourceModules().GetSatelliteModule());
}

/// The language in which the add-ins are looked up; zero when neither the resources nor the data file tell one.
uint32_t AddinLanguageOf(CoreContext& core, const DriverDataRecord& data, AddinLanguage order) {
    if (order == AddinLanguage::DriverDataFirst && data.language != 0) return data.language;
    const uint32_t resources = ResourceLanguage(core);
    return resources != 0 ? resources : data.language;
}

bool IsInUse(CoreContext& core, FlagId allowed, ZStringView inUseValue, AddinLanguage order) {
    const DeviceRecord* device = FindDeviceRecord(core);
    return device && device->enabled.has(allowed) && GetAddinSupport(core, order) &&
           core.printer().GetPrinterDataDword(inUseValue) == 1U;
}

}  // namespace

bool IsKeptInDevice(JobOperation operation) {
    using enum JobOperation;
    return operation == Store || operation == Secured || operation == Hold || operation == Timed;
}

bool IsAddinModuleSupported(CoreContext& core, std::wstring_view fileName) {
    const DriverDataRecord* data = core.driverData();
    if (!data || !IsAddinListed(data->productClass, AddinLanguageOf(core, *data, AddinLanguage::ResourcesFirst))) {
        return false;
    }

    const std::wstring_view name = fileName.substr(0, fileName.find(L'.'));
    return EqualsIgnoringCase(name, AddinName(Addin::AccessManagement, data->productClass)) ||
           EqualsIgnoringCase(name, AddinName(Addin::EncryptedSecuredPrint, data->productClass));
}

std::optional<LocaleTable> FilterLocaleTableForAddins(CoreContext& core, std::span<const LocaleEntry> installed) {
    const Printer& printer = core.printer();
    if (printer.GetPrinterDataDword(printer_value::kAccessManagementInUse).value_or(0) == 0) return std::nullopt;

    const ProductClass productClass = core.productClass();
    const ZStringView name = AddinName(Addin::AccessManagement, productClass);
    if (productClass == ProductClass::Zepl || name.empty() || !IsPrinterFlagSet(printer, name)) return std::nullopt;

    LocaleTable spoken;
    for (const uint32_t language : AddinLanguages(productClass)) {
        const auto entry = std::ranges::find(installed, language, &LocaleEntry::language);
        if (entry != installed.end()) spoken.push_back(*entry);
    }
    if (spoken.empty()) return std::nullopt;
    return spoken;
}

bool GetAddinSupport(CoreContext& core, AddinLanguage order) {
    const DriverDataRecord* data = core.driverData();
    return data && IsAddinListed(data->productClass, AddinLanguageOf(core, *data, order));
}

bool IsQmvAddinInUse(CoreContext& core, AddinLanguage order) {
    return IsInUse(core, FlagId::AccessManagementAddin, printer_value::kAccessManagementInUse, order);
}

bool IsEncryptedSecuredPrintAddinInUse(CoreContext& core, AddinLanguage order) {
    return IsInUse(core, FlagId::EncryptedPrintAddin, printer_value::kEncryptedSecuredPrintInUse, order);
}

void ResetAddinDependentSettings(CoreContext& core, WorkingSettingsRecord& record) {
    OverlayMode& overlay = record.overlay.mode;
    const bool createsForm = overlay == OverlayMode::CreateForm;
    if (((createsForm || overlay == OverlayMode::UseForm) && IsQmvAddinInUse(core)) ||
        (createsForm && IsEncryptedSecuredPrintAddinInUse(core))) {
        overlay = OverlayMode::None;
    }
    if (IsKeptInDevice(record.job.operation) && IsEncryptedSecuredPrintAddinInUse(core)) {
        record.job.operation = JobOperation::Print;
    }
}

}  // namespace velmo
