#pragma once

// The protocol between Windows and a printer driver's user-interface module: what the toolchain's headers have of it,
// and the declarations that they lack, under the system's names.

#include <cstddef>

#include "base/Windows.h"

// clang-format off
#include <compstui.h>
#include <winddiui.h>
// clang-format on

// NOLINTBEGIN(readability-identifier-naming)

/// `lParamInit` of `DrvDocumentPropertySheets`, and its second argument when no sheet is shown.
struct DOCUMENTPROPERTYHEADER {
    WORD cbSize;
    WORD Reserved;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
    PDEVMODEW pdmIn;
    PDEVMODEW pdmOut;
    DWORD cbOut;
    DWORD fMode;
};
static_assert(sizeof(DOCUMENTPROPERTYHEADER) == 48 && offsetof(DOCUMENTPROPERTYHEADER, fMode) == 44);

// Bits of `fMode`, beside DM_IN_BUFFER and its relatives.
inline constexpr DWORD DM_ADVANCED = 0x10;
inline constexpr DWORD DM_NOPERMISSION = 0x20;
inline constexpr DWORD DM_USER_DEFAULT = 0x40;

/// `lParamInit` of `DrvDevicePropertySheets`.
struct DEVICEPROPERTYHEADER {
    WORD cbSize;
    WORD Flags;
    HANDLE hPrinter;
    LPWSTR pszPrinterName;
};
static_assert(sizeof(DEVICEPROPERTYHEADER) == 24);

inline constexpr WORD DPS_NOPERMISSION = 0x0001;

/// The argument of `DevQueryPrintEx`.
struct DEVQUERYPRINT_INFO {
    WORD cbSize;
    WORD Level;
    HANDLE hPrinter;
    DEVMODEW* pDevMode;
    LPWSTR pszErrorStr;
    DWORD cchErrorStr;
    DWORD cchNeeded;
};
static_assert(sizeof(DEVQUERYPRINT_INFO) == 40);

/// The levels of `DrvUpgradePrinter`.
struct DRIVER_UPGRADE_INFO_1 {
    LPWSTR pPrinterName;
    LPWSTR pOldDriverDirectory;
};

struct DRIVER_UPGRADE_INFO_2 {
    LPWSTR pPrinterName;
    LPWSTR pOldDriverDirectory;
    DWORD cVersion;
    LPWSTR pName;
    LPWSTR pEnvironment;
    LPWSTR pDriverPath;
    LPWSTR pDataFile;
    LPWSTR pConfigFile;
    LPWSTR pHelpFile;
    LPWSTR pDependentFiles;
    LPWSTR pMonitorName;
    LPWSTR pDefaultDataType;
    LPWSTR pszzPreviousNames;
};

/// `lParam` of PRINTER_EVENT_ATTRIBUTES_CHANGED.
struct PRINTER_EVENT_ATTRIBUTES_INFO {
    DWORD cbSize;
    DWORD dwOldAttributes;
    DWORD dwNewAttributes;
};

inline constexpr int PRINTER_EVENT_CONFIGURATION_CHANGE = 0;
inline constexpr int PRINTER_EVENT_CONFIGURATION_UPDATE = 8;

// Modes of `DrvConvertDevMode`.
inline constexpr DWORD CDM_CONVERT = 0x01;
inline constexpr DWORD CDM_CONVERT351 = 0x02;
inline constexpr DWORD CDM_DRIVER_DEFAULT = 0x04;

/// The document-property header of a program that restricts what the document sheet offers. Its size field tells it
/// from the spooler's own.
struct ExtendedDocumentHeader {
    DOCUMENTPROPERTYHEADER standard;
    const void* callerIdList;
};
static_assert(sizeof(ExtendedDocumentHeader) == 56);

// `DrvDocumentEvent`, `DrvDriverEvent` and `DrvPrinterEvent` are in the toolchain's header.
extern "C" {
LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam);
LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam);
DWORD WINAPI DrvDeviceCapabilities(HANDLE printer, PWSTR deviceName, WORD capability, PVOID output, PDEVMODEW settings);
BOOL WINAPI DrvConvertDevMode(LPWSTR printerName, PDEVMODEW input, PDEVMODEW output, PLONG needed, DWORD mode);
BOOL WINAPI DrvUpgradePrinter(DWORD level, LPBYTE upgradeInfo);
BOOL WINAPI DevQueryPrintEx(DEVQUERYPRINT_INFO* info);
}

// NOLINTEND(readability-identifier-naming)
