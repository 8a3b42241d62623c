/*
 * Rewrites a printer's stored values for this driver, one step for each flag the caller passes. A
 * trial write comes first and decides whether anything is done at all. Of the steps, only the
 * device options and the favourites report failure; the others do what they can in silence. Steps
 * that fill in missing values leave existing ones alone, and favourites that are already widened
 * are not touched again.
 */
#include "entry/install/PrinterDataMigration.h"

#include <string>

#include "base/SplitPrinterData.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/customization/Profiles.h"

namespace velmo {
namespace {

constexpr uint32_t kOldFavouriteEntrySize = 68;
constexpr uint32_t kFavouriteEntrySize = sizeof(ProfileTableRow);

/// The last letter of a module's stem tells its role, and that of the user-mode rendering module is "M".
std::wstring UserModeDriverName(std::wstring_view configFile) {
    // Turns "ABCU.DLL" into "ABCM.DLL" and "ABCU_X.DLL" into "ABCM_X.DLL". A stem that already
    // ends in "M" gets a second one and loses any suffix: "ABM_X.DLL" becomes "ABMM.DLL". The
    // search starts at 1 so that there is a letter before the position found.
    std::wstring name(FindFileName(configFile));
    const size_t stemEnd = name.find_first_of(L"_.", 1);
    if (stemEnd == std::wstring::npos) return name;
    if (name[stemEnd - 1] == L'M') return name.substr(0, stemEnd) + L"M.DLL";
    name[stemEnd - 1] = L'M';
    return name;
}

void NameUserModeDriver(const Printer& printer) {
    if (const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>()) {
        printer.SetPrinterDataString(L"SPLUserModePrinterDriver", UserModeDriverName(ZStringView(driver->pConfigFile)));
    }
}

void EnsureFontSubstitutions(CoreContext& core) {
    if (!HasStoredFontSubstitutions(core.printer())) {
        core.StoreFontSubstitutionTable(core.GetFontSubstitutionTable(FontTableKind::DeviceDefault));
    }
}

void EnsurePermissions(CoreContext& core) {
    const Printer& printer = core.printer();
    // This tests whether the values are present, not what they are, so a stored 0 is respected. If
    // either is missing, both are written anew.
    if (printer.GetPrinterDataDword(printer_value::kPermitSelect) &&
        printer.GetPrinterDataDword(printer_value::kPermitEdit)) {
        return;
    }

    struct Permissions {
        uint32_t select = 1;
        uint32_t edit = 1;
    } permissions;
    if (const auto source = OpenCustomizationSource(core)) {
        const Bytes value = source->GetCustomValue(CustomValueId::Permissions);
        // A customization value of any other size is ignored, which leaves both permissions at 1.
        if (value.size() == sizeof(permissions)) CopyBytes(WritableBytesOf(permissions), value);
    }
    printer.SetPrinterDataDword(printer_value::kPermitSelect, permissions.select);
    printer.SetPrinterDataDword(printer_value::kPermitEdit, permissions.edit);
}

/// The entries as far as the first one without a name, each with room for what was added since.
Bytes WidenFavourites(ByteView oldTable) {
    Bytes table;
    // A remainder shorter than an entry is dropped: 150 bytes give two entries of 68, and the last
    // 14 are left out.
    for (ByteReader reader(oldTable); reader.remaining() >= kOldFavouriteEntrySize;) {
        const ByteView entry = reader.Take(kOldFavouriteEntrySize);
        if (LoadAt<uint16_t>(entry) == 0) break;
        AppendBytes(table, entry);
        table.resize(table.size() + kFavouriteEntrySize - kOldFavouriteEntrySize);
    }
    return table;
}

bool MigrateFavourites(const Printer& printer) {
    // A row size is stored only by a conversion or a newer layout, so a non-zero one means that
    // there is nothing to widen.
    if (printer.GetPrinterDataDword(printer_value::kProfileRowSize).value_or(0) != 0) return true;
    const auto oldSize = printer.GetPrinterDataDword(printer_value::kProfileTableSize);
    const auto oldTable =
        oldSize ? ReadSplitPrinterData(printer, printer_value::kProfileTable, *oldSize) : std::nullopt;
    if (!oldTable) return false;

    Bytes table = WidenFavourites(*oldTable);
    // A table without named entries is a success, and nothing is written for it.
    if (table.empty()) return true;
    // One more row follows the named ones, so three favourites are stored as four rows, and the
    // stored table size counts all four.
    table.resize(table.size() + kFavouriteEntrySize);

    // The sizes come last, so that a table that is refused stays described as the old one that it still is.
    return WritePrinterDataChunks768(printer, printer_value::kProfileTable, table) &&
           printer.SetPrinterDataDword(printer_value::kProfileRowSize, kFavouriteEntrySize) &&
           printer.SetPrinterDataDword(printer_value::kProfileTableSize, static_cast<uint32_t>(table.size()));
}

}  // namespace

Flags<MigrationStep> MigratePrinterData(DriverContext& context, Flags<MigrationStep> steps) {
    CoreContext& core = context.core();
    const Printer& printer = context.printer();
    // The write is itself the test of the caller's rights. A refusal returns the requested steps
    // unchanged, so the caller sees them all as failed.
    if (!printer.SetPrinterDataDword(L"CheckPermission", 1)) return steps;

    Flags<MigrationStep> failed;
    if (steps.has(MigrationStep::UserModeDriver)) NameUserModeDriver(printer);
    if (steps.has(MigrationStep::FontSubstitutions)) EnsureFontSubstitutions(core);
    // Options that could not be stored are the device's configuration lost, which the caller must hear of.
    if (steps.has(MigrationStep::DeviceOptions) && !core.StoreDeviceOptions(context.deviceOptions())) {
        failed.Set(MigrationStep::DeviceOptions);
    }
    if (steps.has(MigrationStep::Locale)) printer.SetPrinterDataDword(L"Locale", GetSystemDefaultLCID());
    if (steps.has(MigrationStep::Permissions)) EnsurePermissions(core);
    if (steps.has(MigrationStep::ForgetLockButton)) DeleteLockButtonStatus(core);
    if (steps.has(MigrationStep::Favourites) && !MigrateFavourites(printer)) failed.Set(MigrationStep::Favourites);
    return failed;
}

}  // namespace velmo
