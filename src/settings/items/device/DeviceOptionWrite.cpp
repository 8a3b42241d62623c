/*
 * Runs a command's change to a device option, stores the options with the printer and takes
 * everything back if the store fails; WriteDeviceOption first tests for a printer and the right to
 * it.
 */
#include "settings/items/device/DeviceOptionWrite.h"

#include "settings/framework/CmSvItem.h"

namespace velmo {
namespace {

/// A customization is prepared without a printer, and so needs no right to one.
bool DeviceOptionRightsCheck(DriverContext& context) {
    return context.printer().isPseudo() ||
           context.services().OpenPrinterChecked(context.printerName(), PRINTER_ALL_ACCESS);
}

}  // namespace

SdkResult WriteDeviceOption(CmSvItem& item, const std::function<SdkResult()>& change, SdkResult whenNotStored) {
    DriverContext& context = item.context();
    if (!context.printer()) return SdkResult::Failed;
    if (!DeviceOptionRightsCheck(context)) return SdkResult::Disabled;
    return StoreDeviceOption(item, change, whenNotStored);
}

SdkResult StoreDeviceOption(CmSvItem& item, const std::function<SdkResult()>& change, SdkResult whenNotStored) {
    DriverContext& context = item.context();
    const DeviceOptionBlock before = context.deviceOptions();
    // A refusal returns without an undo, so `change` has to refuse before it touches anything.
    if (const SdkResult result = change(); result != SdkResult::Ok) return result;
    item.StoreToRecord(context.settings());
    if (context.core().StoreDeviceOptions(context.deviceOptions())) return SdkResult::Ok;

    context.deviceOptions() = before;
    // The options are restored first, because the item reads its old value back from them.
    item.LoadFromRecord(context.settings());
    return whenNotStored;
}

}  // namespace velmo
