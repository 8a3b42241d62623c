#pragma once

#include <cstddef>
#include <cstdint>

#include "base/Printer.h"
#include "core/paper/PaperSizeList.h"
#include "core/record/ItemAccess.h"

namespace velmo {

class CoreContext;

/// What CoreHostTable::query answers.
enum class HostQuery : uint32_t { Printer = 1, Module = 2, ResourceModule = 3, CallerValue = 4, SatelliteModule = 5 };

/// What CoreHostTable::getBlock finds. The context's own record or options are meant where no block is passed.
enum class CoreBlock : uint32_t {
    PdlExtension = 1,
    GivenOrCurrentRecord = 2,
    CurrentRecord = 3,
    DeviceOptions = 4,
    PaperSizes = 5,  // ended by an entry without a code
    DriverData = 6,
    PdlPart = 10,
    ExtensionPart = 11,
    DeviceRecord = 12,
    DeviceRecordEnd = 13,
};

/// The services that an extension module calls, each with the table itself as its first argument. The order of the
/// slots is binding. Lists that they return belong to the core, and last until the same slot is called again.
/// A `selector` is for pseudo handles: see RegistrySelector; printer data is told by its name instead.
struct CoreHostTable {
    using Host = CoreHostTable*;
    using Text = const wchar_t*;

    size_t distance;  // from the start of the table's owner

    uint16_t (*getFamilyNumber)(Host);
    uint32_t (*getUserLocaleId)(Host);
    Text (*getPrinterName)(Host);
    uintptr_t (*getDataFileItem)(Host, uint32_t id);
    void* (*query)(Host, HostQuery);
    void* (*getBlock)(Host, CoreBlock, void* block);
    uint16_t (*checksumOfPaper)(Host, const PaperSizeEntry*);
    BOOL (*getRecordItem)(Host, const WorkingSettingsRecord*, ItemId, void* buffer, uint16_t size);
    BOOL (*setRecordItem)(Host, WorkingSettingsRecord*, ItemId, const void* value, uint16_t size);
    BOOL (*getDeviceItem)(Host, void* block, DeviceItemId, void* buffer, uint16_t size);
    BOOL (*setDeviceItem)(Host, void* block, DeviceItemId, const void* value, uint16_t size);
    BOOL (*testApplicationFlags)(Host, uint32_t mask);
    uint32_t (*loadString)(Host, uint32_t id, wchar_t* buffer, uint32_t characters);
    const void* (*loadResource)(Host, uint16_t id, uint16_t type, uint32_t* size);
    void (*doNothing)(Host);
    DWORD (*getLastError)(Host);
    void (*setLastError)(Host, DWORD error);

    // What the core does where a layer has no hook of its own
    const PaperSizeEntry* (*buildPaperSizes)(Host, uint32_t* size);
    const void* (*buildPaperSources)(Host, uint32_t* size);
    BOOL (*listFonts)(Host, wchar_t* buffer, uint32_t* size, uint32_t* count);
    BOOL (*widenPdlPart)(Host, void* source, void* destination);
    BOOL (*finishWidenedRecord)(Host, WorkingSettingsRecord*);
    BOOL (*checkAfterMerge)(Host, WorkingSettingsRecord*);
    BOOL (*setDefaultPublicPart)(Host, WorkingSettingsRecord*);
    BOOL (*mergePublicPart)(Host, WorkingSettingsRecord* source, WorkingSettingsRecord* target);
    DWORD (*deviceCapabilities)(Host, HANDLE, Text printerName, Text deviceName, WORD index, void* output,
                                void* record);

    const FORM_INFO_1W* (*getForms)(Host, uint32_t* size, uint32_t* count);

    // The spooler and the registry, for real and pseudo handles alike
    BOOL (*openPrinter)(Host, wchar_t* name, HANDLE*, PRINTER_DEFAULTSW*);
    BOOL (*closePrinter)(Host, HANDLE);
    BOOL (*setPrinter)(Host, HANDLE, DWORD level, BYTE* info, DWORD command);
    BOOL (*getPrinter)(Host, HANDLE, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
    BOOL (*getPrinterDriver)(Host, HANDLE, wchar_t* environment, DWORD level, BYTE* buffer, DWORD size, DWORD* needed);
    DWORD (*setData)(Host, HANDLE, Text name, DWORD type, const void* data, DWORD size);
    DWORD (*getData)(Host, HANDLE, Text name, DWORD* type, void* buffer, DWORD size, DWORD* needed);
    DWORD (*deleteData)(Host, HANDLE, Text name);
    BOOL (*setChunkedData)(Host, HANDLE, Text name, const void* data, DWORD size);
    BOOL (*getChunkedData)(Host, HANDLE, Text name, void* buffer, DWORD size);
    BOOL (*setDataString)(Host, HANDLE, Text name, Text value);
    BOOL (*getDataString)(Host, HANDLE, Text name, Text fallback, wchar_t* buffer, DWORD size);
    BOOL (*setDataDword)(Host, HANDLE, Text name, DWORD value);
    DWORD (*getDataDword)(Host, HANDLE, Text name, DWORD fallback);
    BOOL (*setDataBinary)(Host, HANDLE, Text name, const void* data, DWORD size);
    BOOL (*getDataBytes)(Host, HANDLE, Text name, void* buffer, DWORD* size);
    DWORD (*getChunkedDataSize)(Host, HANDLE, Text name);
    BOOL (*deleteChunkedData)(Host, HANDLE, Text name);
    BOOL (*setRegistryDword)(Host, HANDLE, HKEY root, Text key, Text name, DWORD value, RegistrySelector);
    DWORD (*getRegistryDword)(Host, HANDLE, HKEY root, Text key, Text name, DWORD fallback, RegistrySelector);
    BOOL (*setRegistryBinary)(Host, HANDLE, HKEY root, Text key, Text name, const void* data, DWORD size,
                              RegistrySelector);
    BOOL (*getDataBlock)(Host, HANDLE, Text name, void* buffer, DWORD* size, RegistrySelector);
    BOOL (*deleteRegistrySubkey)(Host, HANDLE, HKEY root, Text key, Text subkey, RegistrySelector);

    uint32_t (*getResourceNamingMode)(Host);
    uint32_t (*getMeasurementSystem)(Host);
    BOOL (*isCustomizationOptionOn)(Host);
    BOOL (*isPrinterFlagSet)(Host, Text fileName);
    BOOL (*isRendering)(Host);
    BOOL (*getOsVersion)(Host, OSVERSIONINFOEXW*);
    BOOL (*isPseudoHandle)(Host, HANDLE);
};
static_assert(offsetof(CoreHostTable, buildPaperSizes) == 18 * sizeof(void*));
static_assert(offsetof(CoreHostTable, openPrinter) == 28 * sizeof(void*));
static_assert(offsetof(CoreHostTable, getResourceNamingMode) == 51 * sizeof(void*));
static_assert(sizeof(CoreHostTable) == 58 * sizeof(void*));

/// A host table together with the context that its slots work on.
struct ExtensionHost {
    explicit ExtensionHost(CoreContext& context);

    CoreHostTable table;
    CoreContext* core;
    PaperSizeList offeredPapers;
    PaperSizeList allPapers;
    std::vector<FORM_INFO_1W> forms;
};

}  // namespace velmo
