#pragma once

#include <oaidl.h>
#include <unknwn.h>
#include <windows.h>

#include "context/Addins.h"

namespace velmo {

/// The class that every UI add-in module serves.
inline constexpr GUID kAddinClassId{0xBB8A8CB7, 0x910C, 0x4996, {0x8B, 0x71, 0xD5, 0x2A, 0x4C, 0x81, 0x7B, 0xC0}};
inline constexpr GUID kIID_IWOXAddin{0xabee0f68, 0x1348, 0x4f8a, {0xb9, 0x90, 0x0b, 0x6b, 0x52, 0xb3, 0xc9, 0x63}};
inline constexpr GUID kIID_IWOXDriverUI{0x1991da0b, 0xeec7, 0x496c, {0xb0, 0xac, 0x8f, 0x20, 0x1e, 0xe2, 0x3b, 0x22}};
inline constexpr GUID kIID_IWOXDriverUI2{0x5675f457, 0x0105, 0x4dfc, {0xab, 0x9e, 0x44, 0x8a, 0x0d, 0x55, 0xaf, 0xf0}};

/// What an add-in answers at the start of a document to have the job cancelled.
inline constexpr HRESULT kAddinCancelsJob = 0x20080001;

/// What the driver offers its add-ins.
struct IWOXDriverUI : IUnknown {
    /// "FriendlyName", "ModelName", "LastError" or "PrinterHandle". `needed` is written only when it is non-zero.
    virtual HRESULT STDMETHODCALLTYPE GetProperty(const wchar_t* name, void* buffer, DWORD size, DWORD* needed) = 0;
    /// A settings command, as through the device-mode export. Always S_OK; the command's answer is in `result`.
    virtual HRESULT STDMETHODCALLTYPE DeviceMode(DWORD mode, DWORD function, DEVMODEW* settings, void* buffer,
                                                 DWORD* result) = 0;

protected:
    ~IWOXDriverUI() = default;
};

/// Adds values that the add-ins keep under names for as long as they are loaded.
struct IWOXDriverUI2 : IWOXDriverUI {
    virtual HRESULT STDMETHODCALLTYPE GetNamedProperty(const wchar_t* name, VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetNamedProperty(const wchar_t* name, const VARIANT* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE RemoveNamedProperty(const wchar_t* name) = 0;

protected:
    ~IWOXDriverUI2() = default;
};

/// The add-in's side. Each method is called only when its bit is in the add-in's flags.
struct IWOXAddin : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE Initialize(IUnknown* driver) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFlags(DWORD* flags) = 0;
    virtual HRESULT STDMETHODCALLTYPE Reserved() = 0;
    virtual HRESULT STDMETHODCALLTYPE EditDevMode(DEVMODEW* settings) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddDocumentSheetPages(AddinDocumentSheetRequest* request,
                                                            AddinPageBlock** pages) = 0;
    virtual HRESULT STDMETHODCALLTYPE AddDeviceSheetPages(DEVICEPROPERTYHEADER* request, AddinPageBlock** pages) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnPrinterEvent(wchar_t* printerName, int event, DWORD flags, LPARAM param) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnDocumentEvent(HANDLE printer, HDC dc, int event, ULONG inputSize,
                                                      void* input) = 0;
    /// The add-in's block is a zero-ended list of event codes in task memory.
    virtual HRESULT STDMETHODCALLTYPE GetDocumentEventFilter(DWORD** events) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnUpgradePrinter(DWORD level, BYTE* information) = 0;
    virtual HRESULT STDMETHODCALLTYPE OnDeviceModeCall(DWORD mode, DWORD function, DEVMODEW* settings, void* buffer,
                                                       DWORD* result) = 0;

protected:
    ~IWOXAddin() = default;
};

/// Which methods of `IWOXAddin` an add-in wants called.
namespace addin_flag {
inline constexpr DWORD kEditDevMode = 0x2;
inline constexpr DWORD kDocumentSheetPages = 0x4;
inline constexpr DWORD kDeviceSheetPages = 0x8;
inline constexpr DWORD kPrinterEvent = 0x10;
inline constexpr DWORD kDocumentEvent = 0x20;
inline constexpr DWORD kDocumentEventFilter = 0x40;
/// 0x80 and every higher bit.
inline constexpr DWORD kUpgradePrinter = ~DWORD{0x7F};
inline constexpr DWORD kDeviceModeCall = 0x100;
}  // namespace addin_flag

}  // namespace velmo
