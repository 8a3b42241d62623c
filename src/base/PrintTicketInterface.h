#pragma once

// The protocol between the system's print-ticket host and a driver, which the toolchain's headers lack, under the
// system's names.

#include "base/Windows.h"

// clang-format off
#include <msxml2.h>
// clang-format on

namespace velmo {

/// The document class of MSXML 6.
inline constexpr CLSID kDomDocument60 = {0x88D96A05, 0xF192, 0x11D4, {0xA6, 0x5F, 0x00, 0x40, 0x96, 0x32, 0x51, 0xE5}};

/// Its interface, whose id the toolchain declares but does not define.
inline constexpr IID kDomDocumentInterface = {
    0x2933BF95, 0x7B36, 0x11D2, {0xB2, 0x0E, 0x00, 0xC0, 0x4F, 0x98, 0x3E, 0x60}};

/// The class that the host asks every driver for.
inline constexpr CLSID kPrintTicketProviderClass = {
    0x46AC151B, 0x8490, 0x4531, {0x96, 0xCC, 0x55, 0xBF, 0x2B, 0xF1, 0x9E, 0x11}};

/// A result of `ValidatePrintTicket`.
inline constexpr HRESULT kTicketConflictResolved = 0x00040002;

/// The answer to a document that is not a print ticket (E_PRINTTICKET_FORMAT).
inline constexpr HRESULT kNotATicket = static_cast<HRESULT>(0x80040003);

}  // namespace velmo

// NOLINTBEGIN(readability-identifier-naming)

struct IPrintTicketProvider : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetSupportedVersions(HANDLE printer, INT** versions, INT* count) = 0;
    virtual HRESULT STDMETHODCALLTYPE BindPrinter(HANDLE printer, INT version, DWORD* options, DWORD* devModeFlags,
                                                  INT* namespaceCount, BSTR** namespaces) = 0;
    virtual HRESULT STDMETHODCALLTYPE QueryDeviceNamespace(BSTR* defaultNamespace) = 0;
    virtual HRESULT STDMETHODCALLTYPE ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG inputSize,
                                                                  DEVMODEW* input, ULONG* outputSize,
                                                                  DEVMODEW** output) = 0;
    virtual HRESULT STDMETHODCALLTYPE ConvertDevModeToPrintTicket(ULONG size, DEVMODEW* settings,
                                                                  IXMLDOMDocument2* ticket) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetPrintCapabilities(IXMLDOMDocument2* ticket,
                                                           IXMLDOMDocument2** capabilities) = 0;
    virtual HRESULT STDMETHODCALLTYPE ValidatePrintTicket(IXMLDOMDocument2* ticket) = 0;

protected:
    ~IPrintTicketProvider() = default;
};
__CRT_UUID_DECL(IPrintTicketProvider, 0xBB5116DB, 0x0A23, 0x4C3A, 0xA6, 0xB6, 0x89, 0xE5, 0x55, 0x8D, 0xFB, 0x5D)

// NOLINTEND(readability-identifier-naming)
