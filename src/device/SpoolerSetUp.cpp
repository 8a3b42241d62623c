#include "device/SpoolerSetUp.h"

#include <string>

namespace velmo {
namespace {

constexpr ZStringView kSystemProcessor = L"winprint";
constexpr ZStringView kDriverProcessor = L"VlXP0PP";

}  // namespace

void ClearRawOnlyAttribute(const Printer& printer) {
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_4W>();
    if (!info || !(info->Attributes & PRINTER_ATTRIBUTE_RAW_ONLY)) return;
    info->Attributes &= ~PRINTER_ATTRIBUTE_RAW_ONLY;
    printer.SetPrinterInfo(*info);
}

void SetDriverPrintProcessor(const Printer& printer) {
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    if (!info || !EqualsIgnoringCase(ZStringView(info->pPrintProcessor), kSystemProcessor)) return;

    // The block may be the one that the call keeps for its other readers, so the change goes into a copy.
    PRINTER_INFO_2W changed = *info;
    std::wstring processor(kDriverProcessor);
    changed.pPrintProcessor = processor.data();
    // Writing the printer's permissions back would take a right that changing its processor does not.
    changed.pSecurityDescriptor = nullptr;
    printer.SetPrinterInfo(changed);
}

bool IsDriverPrintProcessor(const Printer& printer) {
    if (printer.isPseudo()) return true;
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    const ZStringView processor = info ? info->pPrintProcessor : nullptr;
    return EqualsIgnoringCase(processor, kDriverProcessor) || EqualsIgnoringCase(processor, kSystemProcessor);
}

}  // namespace velmo
