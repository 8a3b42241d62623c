#include "device/hooks/AddinMarkers.h"

#include "core/CoreContext.h"
#include "device/AddinSupport.h"
#include "device/DeviceRecord.h"

namespace velmo {

bool WriteAddinMarkers(CoreContext& core, const DeviceRecord& device, uint32_t oldVersion) {
    constexpr WORD kFirstVersionWithMarkers = 0x320A;
    const Printer& printer = core.printer();
    if (!printer || LOWORD(oldVersion) >= kFirstVersionWithMarkers) return true;

    const auto mark = [&](FlagId flag, Addin addin) {
        return !device.enabled.has(flag) || printer.SetPrinterDataDword(AddinName(addin, ProductClass::Pcl6), 1);
    };
    const bool accessManagement = mark(FlagId::AccessManagementAddin, Addin::AccessManagement);
    const bool encryptedPrint = mark(FlagId::EncryptedPrintAddin, Addin::EncryptedSecuredPrint);
    return accessManagement && encryptedPrint;
}

}  // namespace velmo
