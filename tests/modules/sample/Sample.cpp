// The least printer driver that has pages. It proves the host and the stand-ins apart from the real driver.

#include "base/Module.h"
#include "base/Printer.h"
#include "base/PrinterInterface.h"

namespace velmo {
namespace {

constexpr int kCopies = 100;
constexpr int kOrientation = 101;
constexpr int kAbout = 102;

/// One sheet is open at a time.
struct Sheet {
    // Copied from the host's structure when the sheet opens, because JobPageProcedure calls back
    // through it later, in a window message that does not carry that structure.
    PROPSHEETUI_INFO host;
    // What the host returned for the first page. PSN_APPLY hands it back with CPSFUNC_SET_RESULT
    // to say which page the result belongs to.
    LPARAM firstPage;
    DEVMODEW settings;
} sheet;

void FillPage(HWND page) {
    SetDlgItemInt(page, kCopies, sheet.settings.dmCopies, FALSE);
    // The order of the entries counts: HandleCommand turns index 0 into DMORIENT_PORTRAIT (1) and
    // index 1 into DMORIENT_LANDSCAPE (2).
    for (const wchar_t* entry : {L"Portrait", L"Landscape"}) {
        SendDlgItemMessageW(page, kOrientation, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entry));
    }
}

void HandleCommand(HWND page, WORD control, WORD code) {
    if (control == kAbout) MessageBoxW(page, L"A sample driver.", L"About", MB_OK);
    if (control == kCopies && code == EN_CHANGE) {
        sheet.settings.dmCopies = static_cast<short>(GetDlgItemInt(page, kCopies, nullptr, FALSE));
    }
    if (control == kOrientation && code == CBN_SELCHANGE) {
        sheet.settings.dmOrientation =
            static_cast<short>(SendDlgItemMessageW(page, kOrientation, CB_GETCURSEL, 0, 0) + 1);
    }
}

INT_PTR CALLBACK JobPageProcedure(HWND page, UINT message, WPARAM first, LPARAM second) {
    if (message == WM_INITDIALOG) FillPage(page);
    if (message == WM_COMMAND) HandleCommand(page, LOWORD(first), HIWORD(first));
    // The message is tested before the cast, because the second parameter points to an NMHDR under
    // WM_NOTIFY and means something else under other messages.
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(second)->code == PSN_APPLY) {
        // The host answers this with a call for PROPSHEETUI_REASON_SET_RESULT, and there the
        // settings are copied out and the result is stored.
        sheet.host.pfnComPropSheet(sheet.host.hComPropSheet, CPSFUNC_SET_RESULT, sheet.firstPage, CPSUI_OK);
    }
    return FALSE;
}

LPARAM AddPage(int layout, DLGPROC procedure) {
    PROPSHEETPAGEW page{};
    page.dwSize = sizeof(page);
    page.hInstance = ModuleHandle();
    page.pszTemplate = MAKEINTRESOURCEW(layout);
    page.pfnDlgProc = procedure;
    return sheet.host.pfnComPropSheet(sheet.host.hComPropSheet, CPSFUNC_ADD_PROPSHEETPAGEW,
                                      reinterpret_cast<LPARAM>(&page), 0);
}

/// Serves either sheet, and adds each reason to the printer's value "Reasons".
template <typename Header>
LONG ServeSheet(PROPSHEETUI_INFO& info, LPARAM parameter) {
    const auto& header = *reinterpret_cast<const Header*>(info.lParamInit);
    const Printer printer(header.hPrinter);
    // A missing value counts as empty text and the number is appended, so reasons 0 and then 1
    // leave "01".
    printer.SetPrinterDataString(L"Reasons",
                                 printer.GetPrinterDataString(L"Reasons").value_or(L"") + std::to_wstring(info.Reason));
    if (info.Reason == PROPSHEETUI_REASON_INIT) {
        sheet.host = info;
        sheet.firstPage = AddPage(1, JobPageProcedure);
        AddPage(2, [](HWND, UINT, WPARAM, LPARAM) -> INT_PTR { return FALSE; });
    } else if (info.Reason == PROPSHEETUI_REASON_GET_INFO_HEADER) {
        auto& sheetHeader = *reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(parameter);
        sheetHeader.Flags = PSUIHDRF_PROPTITLE | PSUIHDRF_NOAPPLYNOW;
        sheetHeader.pTitle = header.pszPrinterName;
    } else if (info.Reason == PROPSHEETUI_REASON_SET_RESULT) {
        info.Result = reinterpret_cast<const SETRESULT_INFO*>(parameter)->Result;
    }
    return 1;
}

void TakeSettings(const DOCUMENTPROPERTYHEADER& header) {
    // Without an input record the settings are zero except for dmSize.
    sheet.settings = header.pdmIn ? *header.pdmIn : DEVMODEW{.dmSize = sizeof(DEVMODEW)};
}

void ReturnSettings(const DOCUMENTPROPERTYHEADER& header) {
    // A cbOut of 0 is taken as room for one DEVMODEW.
    CopyBytes(WritableBytesAt(header.pdmOut, header.cbOut != 0 ? header.cbOut : sizeof(DEVMODEW)),
              BytesOf(sheet.settings));
}

}  // namespace
}  // namespace velmo

LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
    // Without info there is no sheet, and lParam is itself the header.
    const auto& header = *reinterpret_cast<const DOCUMENTPROPERTYHEADER*>(info ? info->lParamInit : lParam);
    // Mode 0 asks for the size alone. The return comes before TakeSettings, so the settings of an
    // open sheet stay as they are.
    if (header.fMode == 0) return sizeof(DEVMODEW);
    // Without info both this step and the next run, in this order, so the input goes straight to
    // the output.
    if (!info || info->Reason == PROPSHEETUI_REASON_INIT) velmo::TakeSettings(header);
    if (!info || info->Reason == PROPSHEETUI_REASON_SET_RESULT) velmo::ReturnSettings(header);
    return info ? velmo::ServeSheet<DOCUMENTPROPERTYHEADER>(*info, lParam) : IDOK;
}

LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
    return velmo::ServeSheet<DEVICEPROPERTYHEADER>(*info, lParam);
}
