#include "device/PrinterValues.h"

#include "core/stores/PrinterFlags.h"

namespace velmo {
namespace {

constexpr ZStringView kIrregularPaper = L"IrregularPaper";
constexpr ZStringView kEmfDespooling = L"EMFDespoolingSetting";
constexpr ZStringView kClientSideRendering = L"ForceClientSideRendering";

/// An add-in is switched on by a value of 1 under its module's name.
struct Addin {
    FlagId flag;
    ZStringView name;
    ZStringView dlName;

    /// Empty for a class without add-ins.
    ZStringView nameFor(ProductClass productClass) const {
        switch (productClass) {
        case ProductClass::Krv:
        case ProductClass::Pcl6:
        case ProductClass::Zepl:
        case ProductClass::Ps3: return name;
        case ProductClass::KrvDl: return dlName;
        default: return {};
        }
    }
};

constexpr Addin kAddins[] = {
    {FlagId::AccessManagementAddin, L"VlAdAPM", L"VlDLAdAPM"},
    {FlagId::EncryptedPrintAddin, L"VlAdEPM", L"VlDLAdEPM"},
};

/// False when the value was missing and could not be written.
bool EnsureValue(const Printer& printer, ZStringView name, uint32_t value) {
    return printer.GetPrinterDataDword(name) || printer.SetPrinterDataDword(name, value);
}

}  // namespace

uint32_t ReadIrregularPaperSetting(const Printer& printer) {
    return printer ? printer.GetPrinterDataDword(kIrregularPaper).value_or(0) : 0;
}

bool WriteIrregularPaperSetting(const Printer& printer, uint32_t value) {
    return printer && printer.SetPrinterDataDword(kIrregularPaper, value);
}

void EnsureRenderingDefaults(const Printer& printer) {
    if (printer && EnsureValue(printer, kEmfDespooling, 0)) EnsureValue(printer, kClientSideRendering, 1);
}

void DetectInstalledAddins(const Printer& printer, ProductClass productClass, DeviceRecord& device) {
    if (!printer) return;
    for (const Addin& addin : kAddins) {
        const ZStringView name = addin.nameFor(productClass);
        device.enabled.Assign(addin.flag, !name.empty() && IsPrinterFlagSet(printer, name));
    }
}

void ApplyAddinSelection(const Printer& printer, ProductClass productClass, const DeviceRecord& device) {
    if (!printer) return;
    for (const Addin& addin : kAddins) {
        const ZStringView name = addin.nameFor(productClass);
        if (!name.empty()) SetPrinterFlag(printer, name, device.enabled.has(addin.flag));
    }
}

}  // namespace velmo
