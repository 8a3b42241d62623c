#include "core/extension/CoreHostTable.h"

#include "base/SplitPrinterData.h"
#include "base/SpoolerReadScope.h"
#include "base/SystemServices.h"
#include "core/CoreContext.h"
#include "core/DeviceCapabilities.h"
#include "core/datafile/DataFileItem.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordIntake.h"
#include "core/record/RecordMerge.h"
#include "core/record/stream/RecordReaders.h"
#include "core/stores/PrinterFlags.h"

namespace velmo {
namespace {

using Host = CoreHostTable::Host;
using Text = CoreHostTable::Text;

constexpr uint32_t kEmptyFontListSize = 64;
constexpr DWORD kUserStoreForm = 0x4000'0000;
constexpr PaperSourceInfo kNoSources{};

ExtensionHost& OwnerOf(Host host) {
    return *reinterpret_cast<ExtensionHost*>(reinterpret_cast<std::byte*>(host) - host->distance);
}

CoreContext& CoreOf(Host host) {
    return *OwnerOf(host).core;
}

/// Stores a result whose place the caller may have left out.
template <typename Result, typename Value>
void Report(Result* place, Value value) {
    if (place) *place = static_cast<Result>(value);
}

DWORD ErrorUnless(bool succeeded) {
    return succeeded ? ERROR_SUCCESS : GetLastError();
}

// Records, options and lists

template <typename Record>
Record* GivenOrCurrent(Host host, Record* record) {
    return record ? record : GetCurrentWorkingRecord(CoreOf(host));
}

/// A block that is passed back can only be trusted to have a header.
MutableByteView GivenOrOwnHeader(Host host, void* block) {
    DeviceOptionBlock* own = block ? nullptr : CoreOf(host).deviceOptions();
    return WritableBytesAt(own ? own->bytes().data() : block, sizeof(DeviceOptionHeader));
}

void* FindDeviceRecordBound(Host host, void* block, bool end) {
    const MutableByteView header = GivenOrOwnHeader(host, block);
    int16_t headerSize = 0;
    if (!GetDeviceBlockItem(header, DeviceItemId::HeaderSize, WritableBytesOf(headerSize))) return nullptr;
    if (!end) return header.data() + headerSize;
    // An end is given only for a block in the current layout.
    if (GetDeviceOptionFormat(header) != DeviceOptionFormat::Current) return nullptr;
    return header.data() + headerSize + LoadAt<DeviceOptionHeader>(header)->payloadSize;
}

PaperSizeEntry* KeepWithEnd(PaperSizeList& kept, std::span<const PaperSizeEntry> papers) {
    kept.assign(papers.begin(), papers.end());
    kept.emplace_back();
    return papers.empty() ? nullptr : kept.data();
}

void* QueryCoreHost(Host host, HostQuery what) {
    CoreContext& core = CoreOf(host);
    switch (what) {
    case HostQuery::Printer: return core.printer().handle();
    case HostQuery::Module: return core.module();
    case HostQuery::ResourceModule: return core.resourceModule();
    case HostQuery::CallerValue: return core.callerValue();
    case HostQuery::SatelliteModule: return core.resourceModules().GetSatelliteModule();
    }
    return nullptr;
}

void* GetCoreBlock(Host host, CoreBlock kind, void* block) {
    CoreContext& core = CoreOf(host);
    const auto record = [&] { return GivenOrCurrent(host, static_cast<WorkingSettingsRecord*>(block)); };
    switch (kind) {
    case CoreBlock::PdlExtension: return core.pdlExtension();
    case CoreBlock::GivenOrCurrentRecord: return record();
    case CoreBlock::CurrentRecord: return GetCurrentWorkingRecord(core);
    case CoreBlock::DeviceOptions: return GivenOrOwnHeader(host, nullptr).data();
    case CoreBlock::PaperSizes: return KeepWithEnd(OwnerOf(host).offeredPapers, core.paperSizes());
    case CoreBlock::DriverData: return core.editableDriverData();
    case CoreBlock::PdlPart: return record() ? &record()->pdl : nullptr;
    case CoreBlock::ExtensionPart: return record() ? record() + 1 : nullptr;
    case CoreBlock::DeviceRecord: return FindDeviceRecordBound(host, block, false);
    case CoreBlock::DeviceRecordEnd: return FindDeviceRecordBound(host, block, true);
    }
    return nullptr;
}

const FORM_INFO_1W* GetForms(Host host, uint32_t* size, uint32_t* count) {
    constexpr DWORD kFlagsOfKind[] = {FORM_BUILTIN, FORM_PRINTER, FORM_USER, kUserStoreForm};
    std::vector<FORM_INFO_1W>& kept = OwnerOf(host).forms;
    kept.clear();
    if (const FormsList* forms = CoreOf(host).formsList()) {
        for (const Form& form : *forms) {
            const DWORD flags = kFlagsOfKind[std::to_underlying(form.kind)];
            kept.push_back({flags, const_cast<wchar_t*>(form.name.c_str()), form.size, form.area});
        }
    }
    Report(size, kept.size() * sizeof(FORM_INFO_1W));
    Report(count, kept.size());
    return kept.empty() ? nullptr : kept.data();
}

void FillContextSlots(CoreHostTable& table) {
    table.getFamilyNumber = [](Host host) { return static_cast<uint16_t>(CoreOf(host).productClass()); };
    table.getUserLocaleId = [](Host host) { return CoreOf(host).GetUserLocaleId(); };
    table.getPrinterName = [](Host host) {
        const std::wstring& name = CoreOf(host).printerName();
        return name.empty() ? nullptr : name.c_str();
    };
    table.getDataFileItem = [](Host host, uint32_t id) {
        const DriverDataRecord* data = CoreOf(host).driverData();
        return data ? GetDataFileItem(*data, DataFileItemId{id}) : 0;
    };
    table.query = QueryCoreHost;
    table.getBlock = GetCoreBlock;
    table.getForms = GetForms;
    table.checksumOfPaper = [](Host, const PaperSizeEntry* paper) -> uint16_t {
        return paper ? ChecksumOfPaperEntry(*paper) : 0;
    };
    table.testApplicationFlags = [](Host host, uint32_t mask) -> BOOL {
        return CoreOf(host).TestApplicationFlags(ApplicationFlag{mask});
    };
    table.loadString = [](Host host, uint32_t id, wchar_t* buffer, uint32_t characters) -> uint32_t {
        const std::span field(buffer, buffer ? characters : 0);
        if (field.empty()) return 0;
        CopyText(field, CoreOf(host).resources().TextOfResourceModules(static_cast<StringId>(id)));
        return static_cast<uint32_t>(FieldText(field).size());
    };
    table.loadResource = [](Host host, uint16_t id, uint16_t type, uint32_t* size) -> const void* {
        const ByteView data = CoreOf(host).resources().DataOfResourceModules(id, MAKEINTRESOURCEW(type));
        Report(size, data.size());
        return data.data();
    };
    table.doNothing = [](Host) {};
    table.getLastError = [](Host host) { return CoreOf(host).GetCoreLastError(); };
    table.setLastError = [](Host host, DWORD error) { CoreOf(host).SetCoreLastError(error); };
    table.getResourceNamingMode = [](Host host) -> uint32_t { return CoreOf(host).UsesLanguageResourceModule(); };
    table.getMeasurementSystem = [](Host host) -> uint32_t { return CoreOf(host).LocaleUsesInches(); };
    table.isCustomizationOptionOn = [](Host host) -> BOOL { return CoreOf(host).IsCustomizationOptionOn(); };
    table.isPrinterFlagSet = [](Host host, Text fileName) -> BOOL {
        return IsPrinterFlagSet(CoreOf(host).printer(), ZStringView(fileName));
    };
    table.isRendering = [](Host host) -> BOOL { return CoreOf(host).mode() == CreationMode::Rendering; };
    table.getOsVersion = [](Host, OSVERSIONINFOEXW* info) -> BOOL {
        const auto version = GetOsVersionInfo();
        if (version) Report(info, *version);
        return info && version;
    };
}

void FillItemSlots(CoreHostTable& table) {
    table.getRecordItem = [](Host host, const WorkingSettingsRecord* record, ItemId id, void* buffer,
                             uint16_t size) -> BOOL {
        record = GivenOrCurrent(host, record);
        return record && GetItemValue(*record, id, WritableBytesAt(buffer, size));
    };
    table.setRecordItem = [](Host host, WorkingSettingsRecord* record, ItemId id, const void* value,
                             uint16_t size) -> BOOL {
        record = GivenOrCurrent(host, record);
        return record && SetItemValue(&CoreOf(host), *record, id, value, size);
    };
    table.getDeviceItem = [](Host host, void* block, DeviceItemId id, void* buffer, uint16_t size) -> BOOL {
        return GetDeviceBlockItem(GivenOrOwnHeader(host, block), id, WritableBytesAt(buffer, size));
    };
    table.setDeviceItem = [](Host host, void* block, DeviceItemId id, const void* value, uint16_t size) -> BOOL {
        const MutableByteView header = GivenOrOwnHeader(host, block);
        return LoadAt<DeviceOptionHeader>(header)->headerSize == sizeof(DeviceOptionHeader) &&
               SetDeviceBlockItem(header, id, value, size);
    };
}

void FillDefaultHookSlots(CoreHostTable& table) {
    table.buildPaperSizes = [](Host host, uint32_t* size) -> const PaperSizeEntry* {
        PaperSizeList& kept = OwnerOf(host).allPapers;
        const PaperSizeEntry* papers = KeepWithEnd(kept, BuildPaperSizeList(CoreOf(host)));
        Report(size, papers ? kept.size() * sizeof(PaperSizeEntry) : 0);
        return papers;
    };
    table.buildPaperSources = [](Host, uint32_t* size) -> const void* {
        Report(size, sizeof(kNoSources));
        return &kNoSources;
    };
    table.listFonts = [](Host, wchar_t* buffer, uint32_t* size, uint32_t* count) -> BOOL {
        Report(buffer, L'\0');
        Report(size, kEmptyFontListSize);
        Report(count, 0);
        return TRUE;
    };

    // Records are widened in one step of their own, whose streams are never handed out.
    table.widenPdlPart = [](Host, void*, void*) -> BOOL { return FALSE; };
    table.finishWidenedRecord = [](Host, WorkingSettingsRecord* record) -> BOOL {
        if (record) AdjustWidenedRecord(*record);
        return record != nullptr;
    };

    table.checkAfterMerge = [](Host host, WorkingSettingsRecord* record) -> BOOL {
        return record && CheckAfterMerge(CoreOf(host), *record);
    };
    table.setDefaultPublicPart = [](Host host, WorkingSettingsRecord* record) -> BOOL {
        return record && SetDefaultPublicPart(CoreOf(host), *record);
    };
    table.mergePublicPart = [](Host host, WorkingSettingsRecord* source, WorkingSettingsRecord* target) -> BOOL {
        return source && target && MergePublicPart(CoreOf(host), *source, *target);
    };
    table.deviceCapabilities = [](Host host, HANDLE, Text, Text, WORD index, void* output, void*) {
        return CoreDeviceCapabilities(CoreOf(host), index, output);
    };
}

// The spooler and the registry

bool IsPseudo(HANDLE handle) {
    return Printer(handle).isPseudo();
}

BOOL ReportRead(std::optional<size_t> read, DWORD* size) {
    if (read) Report(size, *read);
    return read.has_value();
}

void FillSpoolerSlots(CoreHostTable& table) {
    table.isPseudoHandle = [](Host, HANDLE handle) -> BOOL { return IsPseudo(handle); };
    table.openPrinter = [](Host, wchar_t* name, HANDLE* handle, PRINTER_DEFAULTSW* defaults) {
        return OpenPrinterW(name, handle, defaults);
    };
    table.closePrinter = [](Host, HANDLE handle) -> BOOL { return IsPseudo(handle) || ClosePrinter(handle); };
    table.setPrinter = [](Host, HANDLE handle, DWORD level, BYTE* info, DWORD command) -> BOOL {
        if (IsPseudo(handle)) return FALSE;
        const BOOL set = SetPrinterW(handle, level, info, command);
        // What the process has read of the printer may be changed by it.
        SpoolerReadScope::ForgetAll();
        return set;
    };
    table.getPrinter = [](Host, HANDLE handle, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) -> BOOL {
        return !IsPseudo(handle) && GetPrinterW(handle, level, buffer, size, needed);
    };
    table.getPrinterDriver = [](Host, HANDLE handle, wchar_t* environment, DWORD level, BYTE* buffer, DWORD size,
                                DWORD* needed) -> BOOL {
        const PseudoPrinterHandle* block = Printer(handle).pseudo();
        if (!block) return GetPrinterDriverW(handle, environment, level, buffer, size, needed);
        return needed && block->GetDriverInfo(level, WritableBytesAt(buffer, size), *needed);
    };
}

void FillPrinterDataSlots(CoreHostTable& table) {
    table.setData = [](Host, HANDLE handle, Text name, DWORD type, const void* data, DWORD size) {
        return ErrorUnless(Printer(handle).SetPrinterDataValue(name, type, BytesAt(data, size)));
    };
    table.getData = [](Host, HANDLE handle, Text name, DWORD* type, void* buffer, DWORD size, DWORD* needed) -> DWORD {
        if (IsPseudo(handle)) return ERROR_INVALID_DATA;
        return GetPrinterDataW(handle, const_cast<wchar_t*>(name), type, static_cast<BYTE*>(buffer), size, needed);
    };
    table.deleteData = [](Host, HANDLE handle, Text name) {
        return ErrorUnless(Printer(handle).DeletePrinterDataValue(name));
    };
    table.setChunkedData = [](Host, HANDLE handle, Text name, const void* data, DWORD size) -> BOOL {
        return WriteSplitPrinterData(Printer(handle), ZStringView(name), BytesAt(data, size));
    };
    table.getChunkedData = [](Host, HANDLE handle, Text name, void* buffer, DWORD size) -> BOOL {
        return ReadSplitPrinterData(Printer(handle), ZStringView(name), WritableBytesAt(buffer, size));
    };
    table.getChunkedDataSize = [](Host, HANDLE handle, Text name) {
        return static_cast<DWORD>(GetSplitPrinterDataSize(Printer(handle), ZStringView(name)));
    };
    table.deleteChunkedData = [](Host, HANDLE handle, Text name) -> BOOL {
        return DeleteSplitPrinterData(Printer(handle), ZStringView(name));
    };
    table.setDataString = [](Host, HANDLE handle, Text name, Text value) -> BOOL {
        return Printer(handle).SetPrinterDataString(name, value);
    };
    table.getDataString = [](Host, HANDLE handle, Text name, Text fallback, wchar_t* buffer, DWORD size) -> BOOL {
        const auto value = Printer(handle).GetPrinterDataString(name);
        const std::span field(buffer, buffer ? size / sizeof(wchar_t) : 0);
        if (value && CopyText(field, *value)) return TRUE;
        CopyText(field, ZStringView(fallback));
        return FALSE;
    };
    table.setDataDword = [](Host, HANDLE handle, Text name, DWORD value) -> BOOL {
        return Printer(handle).SetPrinterDataDword(name, value);
    };
    table.getDataDword = [](Host, HANDLE handle, Text name, DWORD fallback) -> DWORD {
        return Printer(handle).GetPrinterDataDword(name).value_or(fallback);
    };
    table.setDataBinary = [](Host, HANDLE handle, Text name, const void* data, DWORD size) -> BOOL {
        return Printer(handle).SetPrinterDataBinary(name, BytesAt(data, size));
    };
    table.getDataBytes = [](Host, HANDLE handle, Text name, void* buffer, DWORD* size) -> BOOL {
        return size && ReportRead(Printer(handle).GetPrinterDataBytes(name, WritableBytesAt(buffer, *size)), size);
    };
    table.getDataBlock = [](Host, HANDLE handle, Text name, void* buffer, DWORD* size,
                            RegistrySelector selector) -> BOOL {
        return size &&
               ReportRead(Printer(handle).GetPrinterDataBlock(name, WritableBytesAt(buffer, *size), selector), size);
    };
}

void FillRegistrySlots(CoreHostTable& table) {
    table.setRegistryDword = [](Host, HANDLE handle, HKEY root, Text key, Text name, DWORD value,
                                RegistrySelector selector) -> BOOL {
        return Printer(handle).SetRegistryDwordValue(root, key, name, value, selector);
    };
    table.getRegistryDword = [](Host, HANDLE handle, HKEY root, Text key, Text name, DWORD fallback,
                                RegistrySelector selector) -> DWORD {
        return Printer(handle).GetRegistryDwordValue(root, key, name, selector).value_or(fallback);
    };
    table.setRegistryBinary = [](Host, HANDLE handle, HKEY root, Text key, Text name, const void* data, DWORD size,
                                 RegistrySelector selector) -> BOOL {
        return Printer(handle).SetRegistryBinaryValue(root, key, name, BytesAt(data, size), selector);
    };
    table.deleteRegistrySubkey = [](Host, HANDLE handle, HKEY root, Text key, Text subkey,
                                    RegistrySelector selector) -> BOOL {
        return Printer(handle).DeleteRegistrySubkey(root, key, subkey, selector);
    };
}

}  // namespace

ExtensionHost::ExtensionHost(CoreContext& context) : table{.distance = offsetof(ExtensionHost, table)}, core(&context) {
    FillContextSlots(table);
    FillItemSlots(table);
    FillDefaultHookSlots(table);
    FillSpoolerSlots(table);
    FillPrinterDataSlots(table);
    FillRegistrySlots(table);
}

}  // namespace velmo
