#pragma once

#include <optional>
#include <vector>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/PrinterInterface.h"
#include "base/PropertySheetPage.h"

namespace velmo {

struct WorkingSettingsRecord;

/// The pages that one add-in adds to a sheet, in task memory that the driver frees when the sheet has closed.
struct AddinPageBlock {
    uint32_t reserved0;
    /// Of the page structure that the add-in was built with. The entries have one size regardless.
    uint32_t pageSize;
    uint32_t pageCount;
    uint32_t reserved12;
    PropSheetPageRecord entries[1];
};
static_assert(offsetof(AddinPageBlock, entries) == 16);

using AddinPageBlocks = std::vector<UniqueTaskMemory<AddinPageBlock>>;

/// What add-ins are told when they are asked for their pages of the document sheet.
struct AddinDocumentSheetRequest {
    uint32_t size = sizeof(AddinDocumentSheetRequest);
    HANDLE printer = nullptr;
    wchar_t* printerName = nullptr;
    WorkingSettingsRecord* settings = nullptr;
    uint32_t mode = 0;
};
static_assert(sizeof(AddinDocumentSheetRequest) == 40);

/// The arguments of `DrvDocumentEvent`.
struct DocumentEvent {
    HANDLE printer;
    HDC dc;
    int code;
    ULONG inputSize;
    void* input;
    ULONG outputSize;
    void* output;
};

/// The arguments of `DrvPrinterEvent`.
struct PrinterEvent {
    wchar_t* printerName;
    int code;
    DWORD flags;
    LPARAM parameter;
};

/// The UI add-ins that are loaded for one context. Each operation goes to all of them, and leaves the thread's last
/// error as it was. Destroying the object unloads them.
class Addins {
public:
    virtual ~Addins() = default;

    /// Lets the add-ins edit a serialized settings record. True when one of them reports a change.
    virtual bool EditDevMode(MutableByteView record) = 0;

    /// Empty when an add-in fails to deliver its pages.
    virtual std::optional<AddinPageBlocks> AddDocumentSheetPages(const AddinDocumentSheetRequest& request) = 0;
    virtual std::optional<AddinPageBlocks> AddDeviceSheetPages(const DEVICEPROPERTYHEADER& request) = 0;

    virtual void OnPrinterEvent(const PrinterEvent& event) = 0;
    virtual void OnUpgradePrinter(DWORD level, BYTE* information) = 0;

    /// `cancelled` tells that the driver has cancelled the job already. False when an add-in cancels it.
    virtual bool OnDocumentEvent(const DocumentEvent& event, bool cancelled) = 0;

    /// The document events that the add-ins want to be told of, a list for each.
    virtual std::vector<std::vector<DWORD>> QueryDocumentEventFilter() = 0;

    /// Lets the add-ins answer a call of the device-mode interface that is meant for them. The result of the last one
    /// that handled it; empty when none did.
    virtual std::optional<uint32_t> OnDeviceModeCall(uint32_t mode, uint32_t function, DEVMODEW* settings,
                                                     void* buffer) = 0;
};

}  // namespace velmo
