#include "entry/install/PrinterUpgrade.h"

#include <array>

#include "base/Module.h"
#include "context/DriverContext.h"
#include "core/record/RecordIntake.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "device/PrinterValues.h"
#include "entry/install/DriverFiles.h"
#include "entry/install/PrinterDataMigration.h"
#include "ids/Entry.h"

namespace velmo {
namespace {

// The first driver versions, as in dmDriverVersion, that stored these values in their present form.
constexpr WORD kFirstWithModelName = 296;
constexpr WORD kFirstTessaroWithModelName = 266;
constexpr WORD kFirstWithCurrentLocaleTable = 572;

/// The level at which the upgrade comes with the whole description of the old driver.
constexpr DWORD kRepublishingLevel = 2;

/// The spooler does not always align the records in its answers.
WORD DriverVersionOf(ByteView record) {
    return LoadAt<WORD>(record, offsetof(DEVMODEW, dmDriverVersion)).value_or(0);
}

WORD InstalledDriverVersion(const Printer& printer) {
    const auto global = printer.GetPrinterInfo<PRINTER_INFO_8W>();
    return global ? DriverVersionOf(SettingsRecordWithin(global.bytesFrom(global->pDevMode))) : 0;
}

/// False when the device options could not be stored. Favourites that cannot be converted, as when an old printer
/// has none, do not fail the upgrade.
bool DefaultUpgradePrinter(DriverContext& context, DWORD level) {
    const ScopedLock oneAtATime(UpgradeLock());
    const Flags<MigrationStep> failed = MigratePrinterData(context, kCommonMigration | MigrationStep::Favourites);
    if (level == kRepublishingLevel) context.printer().RepublishPrinter();
    return !failed.has(MigrationStep::DeviceOptions);
}

void StoreModelName(const DriverContext& context, StringId genericName) {
    const std::string_view reported = FieldText(context.device().modelName);
    std::array<wchar_t, 32> name{};
    CopyText(name, reported.empty() ? context.text(genericName) : AnsiToWide(reported) + L" PCL6");
    context.printer().SetPrinterDataValue(L"ModelName2", REG_SZ, BytesOf(name));
}

/// The printer's settings over this driver's defaults, or the defaults alone when the two do not go together.
WorkingSettingsRecord ConvertGlobalRecord(DriverContext& context, ByteView global) {
    WorkingSettingsRecord merged = context.defaultSettings();
    auto loaded = LoadCallerRecord(context.core(), global);
    if (loaded && MergeSettingsRecord(context.core(), MergeMode::Caller, *loaded, merged)) return merged;
    return context.defaultSettings();
}

}  // namespace

bool PdlOnPrinterUpgrade(DriverContext& context, DWORD level) {
    const WORD oldVersion = InstalledDriverVersion(context.printer());
    const bool migrated = DefaultUpgradePrinter(context, level);

    if (context.has(FeatureId::TessaroDriver)) {
        if (oldVersion < kFirstTessaroWithModelName) StoreModelName(context, text::TessaroModelName);
    } else {
        if (oldVersion < kFirstWithModelName) StoreModelName(context, text::GenericModelName);
        if (oldVersion < kFirstWithCurrentLocaleTable) DeleteStoredLocaleTable(context.printer());
    }
    ApplyAddinSelection(context.printer(), context.productClass(), context.device());
    return migrated;
}

bool UpgradeGlobalSettingsRecord(DriverContext& context) {
    const auto global = context.printer().GetPrinterInfo<PRINTER_INFO_8W>();
    if (!global) return false;
    const ByteView stored = SettingsRecordWithin(global.bytesFrom(global->pDevMode));
    if (stored.empty() || DriverVersionOf(stored) == context.defaultSettings().dm.dmDriverVersion) return true;

    WorkingSettingsRecord converted = ConvertGlobalRecord(context, stored);
    ForgetUserSecrets(converted.pdl);
    Bytes upgraded = SerializeRecord(context.core(), converted);
    if (upgraded.empty()) return false;
    if (!context.printer().SetPrinterInfo(PRINTER_INFO_8W{reinterpret_cast<DEVMODEW*>(upgraded.data())})) return false;
    AdoptConfigFile(context);
    return true;
}

}  // namespace velmo
