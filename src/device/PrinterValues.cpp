#include "device/PrinterValues.h"

#include <utility>

#include "core/stores/PrinterFlags.h"
#include "device/AddinSupport.h"

namespace velmo {
namespace {

constexpr ZStringView kIrregularPaper = L"IrregularPaper";
constexpr ZStringView kEmfDespooling = L"EMFDespoolingSetting";
constexpr ZStringView kClientSideRendering = L"ForceClientSideRendering";

constexpr std::pair<Addin, FlagId> kAddinFlags[] = {
    {Addin::AccessManagement, FlagId::AccessManagementAddin},
    {Addin::EncryptedSecuredPrint, FlagId::EncryptedPrintAddin},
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

void ResetEmfDespooling(const Printer& printer) {
    if (printer.GetPrinterDataDword(kEmfDespooling) == 1U) printer.SetPrinterDataDword(kEmfDespooling, 0);
}

void DetectInstalledAddins(const Printer& printer, ProductClass productClass, DeviceRecord& device) {
    // A pseudo handle keeps no switches, so reading them would only clear the record's.
    if (!printer || printer.isPseudo()) return;
    for (const auto& [addin, flag] : kAddinFlags) {
        const ZStringView name = AddinName(addin, productClass);
        device.enabled.Assign(flag, !name.empty() && IsPrinterFlagSet(printer, name));
    }
}

void ApplyAddinSelection(const Printer& printer, ProductClass productClass, const DeviceRecord& device) {
    if (!printer || printer.isPseudo()) return;
    for (const auto& [addin, flag] : kAddinFlags) {
        const ZStringView name = AddinName(addin, productClass);
        if (!name.empty()) SetPrinterFlag(printer, name, device.enabled.has(flag));
    }
}

}  // namespace velmo
