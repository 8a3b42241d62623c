// Deleting printer data, which Wine keeps in the registry but cannot delete.

#include "base/Printer.h"
#include "winspool/SpoolerKeys.h"

namespace velmo {

// The result is itself the error code. The key is found by the printer's name, which the handle
// yields; for a printer "Office" and the key "PrinterDriverData" the path ends in
// Printers\Office\PrinterDriverData.
extern "C" DWORD WINAPI StandInDeletePrinterDataExW(HANDLE printer, const wchar_t* keyName, const wchar_t* valueName) {
    const auto info = Printer(printer).GetPrinterInfo<PRINTER_INFO_4W>();
    if (!info) return ERROR_INVALID_HANDLE;
    if (!keyName || !valueName) return ERROR_INVALID_PARAMETER;
    const std::wstring path = RegistryPath({kPrintersKeyPath, info->pPrinterName, keyName});
    return RegistryKey::Open(HKEY_LOCAL_MACHINE, path, KEY_SET_VALUE).DeleteValue(valueName) ? ERROR_SUCCESS
                                                                                             : GetLastError();
}

// Data set without a key name belongs to this key, so both functions delete the same values.
extern "C" DWORD WINAPI StandInDeletePrinterDataW(HANDLE printer, const wchar_t* valueName) {
    return StandInDeletePrinterDataExW(printer, L"PrinterDriverData", valueName);
}

}  // namespace velmo
