// The ways into a driver's property sheets. Wine has none into Printer Properties, and on the way into Printing
// Preferences it takes whatever `dmSize` the caller's output buffer happens to hold for the size of that buffer.

#include <algorithm>

#include "base/PrinterInterface.h"
#include "winspool/DriverModule.h"

namespace velmo {
namespace {

/// Adds the driver's pages as one group and takes over their result. The driver describes the sheet.
template <typename Header>
LONG ProvideDriverPages(PROPSHEETUI_INFO& info, LPARAM parameter, const char* exportName) {
    if (info.Reason == PROPSHEETUI_REASON_INIT) {
        const Printer printer(reinterpret_cast<const Header*>(info.lParamInit)->hPrinter);
        const auto provider = FindDriverExport<decltype(DrvDocumentPropertySheets)>(printer, exportName);
        return info.pfnComPropSheet(info.hComPropSheet, CPSFUNC_ADD_PFNPROPSHEETUIW, reinterpret_cast<LPARAM>(provider),
                                    info.lParamInit) != 0
                   ? 1
                   : -1;
    }
    if (info.Reason == PROPSHEETUI_REASON_SET_RESULT) {
        info.Result = static_cast<ULONG_PTR>(reinterpret_cast<const SETRESULT_INFO*>(parameter)->Result);
    }
    return 1;
}

LONG WINAPI DevicePropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    return ProvideDriverPages<DEVICEPROPERTYHEADER>(*info, parameter, "DrvDevicePropertySheets");
}

/// How much smaller a record is with its two names in 8-bit text.
constexpr LONG kShrinkage = sizeof(DEVMODEW) - sizeof(DEVMODEA);

/// The same record with its two names in 8-bit text.
void NarrowSettings(const DEVMODEW& wide, DEVMODEA* narrow) {
    const ByteView whole = BytesAt(&wide, wide.dmSize + wide.dmDriverExtra);
    const auto writeName = [](ByteWriter& writer, std::span<const wchar_t> name) {
        char field[CCHDEVICENAME]{};
        WideToAnsiBounded(field, FieldText(name));
        writer.Write(field);
    };
    ByteWriter writer(WritableBytesAt(narrow, whole.size() - kShrinkage));
    writeName(writer, wide.dmDeviceName);
    writer.WriteBytes(whole.first(offsetof(DEVMODEW, dmFormName)).subspan(offsetof(DEVMODEW, dmSpecVersion)));
    writeName(writer, wide.dmFormName);
    writer.WriteBytes(whole.subspan(offsetof(DEVMODEW, dmLogPixels)));
    narrow->dmSize = static_cast<WORD>(wide.dmSize - kShrinkage);
}

void FreeFromProcessHeap(DEVMODEW* settings) {
    HeapFree(GetProcessHeap(), 0, settings);
}

}  // namespace

extern "C" {

/// Exported by the system's gdi32.dll; the result is a block of the process heap.
DEVMODEW* WINAPI GdiConvertToDevmodeW(const DEVMODEA* settings);

LONG WINAPI StandInDocumentPropertySheets(PROPSHEETUI_INFO* info, LPARAM parameter) {
    if (info) return ProvideDriverPages<DOCUMENTPROPERTYHEADER>(*info, parameter, "DrvDocumentPropertySheets");
    const Printer printer(reinterpret_cast<const DOCUMENTPROPERTYHEADER*>(parameter)->hPrinter);
    const auto answer = FindDriverExport<decltype(DrvDocumentPropertySheets)>(printer, "DrvDocumentPropertySheets");
    return answer ? answer(nullptr, parameter) : -1;
}

LONG WINAPI StandInDocumentPropertiesW(HWND owner, HANDLE handle, const wchar_t* name, DEVMODEW* output,
                                       DEVMODEW* input, DWORD mode) {
    const OpenedPrinter byName = handle ? OpenedPrinter() : OpenedPrinter::Open(name);
    const Printer printer(handle ? handle : byName.handle());
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_4W>();
    if (!info) return -1;

    // An output size of 0 stands for a buffer as large as the driver asked for.
    DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header),
                                  .hPrinter = printer.handle(),
                                  .pszPrinterName = info->pPrinterName,
                                  .pdmIn = mode & DM_IN_BUFFER ? input : nullptr,
                                  .pdmOut = mode & DM_OUT_BUFFER ? output : nullptr,
                                  .cbOut = 0,
                                  .fMode = mode};
    if (!(mode & DM_IN_PROMPT)) return StandInDocumentPropertySheets(nullptr, reinterpret_cast<LPARAM>(&header));
    DWORD result = CPSUI_CANCEL;
    if (CommonPropertySheetUIW(owner, StandInDocumentPropertySheets, reinterpret_cast<LPARAM>(&header), &result) < 0)
        return -1;
    return result == CPSUI_OK ? IDOK : IDCANCEL;
}

LONG WINAPI StandInDocumentPropertiesA(HWND owner, HANDLE handle, const char* name, DEVMODEA* output, DEVMODEA* input,
                                       DWORD mode) {
    const std::wstring wideName = AnsiToWide(name ? name : "");
    const LONG size = StandInDocumentPropertiesW(owner, handle, wideName.c_str(), nullptr, nullptr, 0);
    if (size <= 0) return size;
    // The caller asks for the size of the record that it will get: the 8-bit one.
    if (mode == 0) return size - kShrinkage;

    const UniqueHandle<DEVMODEW*, CloseWith<FreeFromProcessHeap>> wideInput(
        input && (mode & DM_IN_BUFFER) ? GdiConvertToDevmodeW(input) : nullptr);
    const HeapBlock block(static_cast<size_t>(size));
    auto* wideOutput = output ? reinterpret_cast<DEVMODEW*>(block.data()) : nullptr;
    const LONG result = StandInDocumentPropertiesW(owner, handle, wideName.c_str(), wideOutput, wideInput.get(), mode);
    if (result == IDOK && wideOutput && (mode & DM_OUT_BUFFER)) NarrowSettings(*wideOutput, output);
    return result;
}

BOOL WINAPI StandInPrinterProperties(HWND owner, HANDLE handle) {
    const auto info = Printer(handle).GetPrinterInfo<PRINTER_INFO_4W>();
    if (!info) return FALSE;
    DEVICEPROPERTYHEADER header{.cbSize = sizeof(header), .hPrinter = handle, .pszPrinterName = info->pPrinterName};
    return CommonPropertySheetUIW(owner, DevicePropertySheets, reinterpret_cast<LPARAM>(&header), nullptr) >= 0;
}

}  // extern "C"

}  // namespace velmo
