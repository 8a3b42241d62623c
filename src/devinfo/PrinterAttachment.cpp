#include "devinfo/PrinterAttachment.h"

#include "context/DriverContext.h"
#include "device/accounts/UserNames.h"
#include "device/identity/HardwareId.h"

namespace velmo {

bool IsPrinterOnUsbPort(const DriverContext& context) {
    const auto info = context.printer().GetPrinterInfo<PRINTER_INFO_5W>();
    return info && info->pPortName != nullptr && IsUsbPortName(info->pPortName);
}

bool IsKnownDeviceOnUsbPort(const DriverContext& context) {
    if (!IsPrinterOnUsbPort(context)) return false;
    const std::wstring& printerName = context.printerName();
    const std::wstring& driverName = context.core().GetDriverName();
    if (printerName.empty() || driverName.empty()) return false;
    const ProductClass productClass = context.productClass();
    const KrvVariant variant = IsZeplLxDriver(context) ? KrvVariant::ZeplLx : KrvVariant::Standard;
    // The driver keeps no list of devices for most classes, and does not shut a device of such a class out.
    if (!HasHardwareIdList(productClass, variant)) return true;
    return IsHardwareIdInClassList(printerName, driverName, productClass, variant);
}

bool IsZeplLxDriver(const DriverContext& context) {
    return context.core().GetDriverName().contains(L"ZEPLLX");
}

}  // namespace velmo
