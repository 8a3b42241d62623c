/*
 * Answers each question about a customization value from two layers: the printer's data first,
 * under the names in a fixed table, and then the customization file. A value that the printer's
 * data lacks, or holds empty, is looked for in the file. OpenCustomizationSource finds and checks
 * that file; outside a SpoolerReadScope the source owns it, and inside one it borrows the copy
 * that the scope keeps for the whole call. The typed getters all build on GetCustomValue, so they
 * share its order of lookup.
 */
#include "core/customization/CustomizationSource.h"

#include <algorithm>

#include "base/SplitPrinterData.h"
#include "base/SpoolerReadScope.h"
#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/customization/CustomizationPath.h"

namespace velmo {
namespace {

using enum CustomValueId;

// The spellings are stored, misspelt ones included.
constexpr CustomValueRow kCustomValues[] = {
    {ProfileName, L"CustomVOVProfileName", nullptr, REG_SZ},
    {ProfileComment, L"CustomVOVProfileComment", nullptr, REG_SZ},
    {DefaultSettings, L"CustomVOVDefaultDevmode", L"CustomVOVDefaultDevmodeSize", REG_BINARY},
    {DefaultDeviceOptions, L"CustomVOVDefaultDeviceoption", L"CustomVOVDefaultDeviceoptionSize", REG_BINARY},
    {DisabledControls, L"CustomVOVDisableControllist", nullptr, REG_BINARY},
    {HiddenControls, L"CustomVOVHideControllist", nullptr, REG_BINARY},
    {Watermarks, L"CustomVOVStampData", nullptr, REG_BINARY},
    {WatermarkCount, L"CustomVOVStampCount", nullptr, REG_DWORD},
    {PaperSourceCodes, L"CustomVOVDcbinsall", nullptr, REG_BINARY},
    {Preconfiguration, L"CustomVOVPreconfig", nullptr, REG_DWORD},
    {DisabledDeviceControls, L"CustomVOVDevDisableControllist", nullptr, REG_BINARY},
    {HiddenDeviceControls, L"CustomVOVDevHideControllist", nullptr, REG_BINARY},
    {Profiles, L"CustomVOVDefaultProfile", L"CustomVOVDefaultProfileSize", REG_BINARY},
    {ProfileCount, L"CustomVOVDefaultProfileCount", nullptr, REG_DWORD},
    {Permissions, L"CustomVOVPermit", nullptr, REG_BINARY},
    {SelectedProfileName, L"CustomVOVSelectProfileName", nullptr, REG_SZ},
    {CustomComment, L"CustomVOVCustomCommnet", nullptr, REG_SZ},
    {CustomCode, L"CustomVOVCustomCode", nullptr, REG_DWORD},
    {ToolVersion, L"CustomVOVVersionForKESP", nullptr, REG_DWORD},
};

/// The customization file that one call found for a printer, kept for the call's other readers of it.
struct KeptCustomization final : SpoolerReadScope::Made {
    // A search that found nothing is kept as well, so that later readers in the call do not repeat
    // it.
    explicit KeptCustomization(std::optional<CustomizationFile> found) : file(std::move(found)) {}

    std::optional<CustomizationFile> file;  // empty when none could be used
};

constexpr size_t kDescriptorSize = 320;
// GetCustomizationCopyName cuts the file name and the title to these many characters. Two titles
// that agree in their first 19 characters therefore lead to the same copy name.
constexpr size_t kLongestFileName = 31;
constexpr size_t kLongestTitle = 19;

/// Whether a file is opened for the readers of one call, or for one reader.
enum class FileUse : uint8_t { OneReader, OneCall };

// Takes the choice by value because its handle is moved into the opener. Empty when the file
// cannot be indexed or its descriptor is wrong.
std::optional<CustomizationFile> OpenCheckedFile(CustomizationFileChoice choice, FileUse use = FileUse::OneReader) {
    // A file for one call goes through the call's opener even when no handle came with the choice.
    // For a single reader, the handle is used when there is one, and the path alone otherwise.
    auto file = use == FileUse::OneCall ? OpenCustomizationFileForCall(choice.path, std::move(choice.opened))
                : choice.opened         ? OpenCustomizationFile(choice.path, std::move(choice.opened))
                                        : OpenCustomizationFile(choice.path);
    if (!file) return std::nullopt;
    const size_t size = file->GetCustomizationValueSize(Descriptor);
    // A file without a descriptor is accepted, but one that has it must have all of it, and
    // readable: size 0 passes, 319 fails, and 320 passes once it has been read.
    if (size != 0 && (size != kDescriptorSize || file->ReadCustomizationValue(Descriptor).empty())) return std::nullopt;
    return file;
}

uint32_t GetPrinterDataSize(const Printer& printer, ZStringView name) {
    const auto value = printer.GetPrinterDataValue(name);
    return value ? static_cast<uint32_t>(value->data.size()) : 0;
}

// For a value in chunks, the size is what its companion value says, and the chunks are not added
// up. Without that companion the size is 0, which sends the caller to the file.
uint32_t StoredSize(const Printer& printer, const CustomValueRow& row) {
    if (row.sizeValueName) return printer.GetPrinterDataDword(row.sizeValueName).value_or(0);
    return GetPrinterDataSize(printer, row.valueName);
}

// Chunks that cannot be put together give an empty result, which GetCustomValue treats like an
// absent value.
Bytes StoredValueOf(const Printer& printer, const CustomValueRow& row) {
    if (row.sizeValueName)
        return ReadSplitPrinterData(printer, row.valueName, StoredSize(printer, row)).value_or(Bytes{});
    return printer.GetPrinterDataValue(row.valueName).value_or(RegistryValue{}).data;
}

/// Whether the printer's data holds the value, whatever its size: for one kept in chunks, its first chunk.
bool IsStored(const Printer& printer, const CustomValueRow& row) {
    return printer.GetPrinterDataValue(row.sizeValueName ? ChunkName(row.valueName, 1) : row.valueName).has_value();
}

// Every type other than text and number counts as binary.
CustomValueKind KindOfRegistryType(uint32_t type) {
    if (type == REG_SZ) return CustomValueKind::WideText;
    return type == REG_DWORD ? CustomValueKind::Number : CustomValueKind::Binary;
}

}  // namespace

std::span<const CustomValueRow> GetCustomValueTable() {
    return kCustomValues;
}

// Null means that only the file can answer: either the table has no row for the value, or the
// printer is a pseudo printer, whose data is not asked.
const CustomValueRow* CustomizationSource::storedRow(CustomValueId id) const {
    const auto* row = std::ranges::find(kCustomValues, id, &CustomValueRow::id);
    return row != std::end(kCustomValues) && !core_->printer().isPseudo() ? row : nullptr;
}

uint32_t CustomizationSource::GetCustomValueSize(CustomValueId id) const {
    const CustomValueRow* row = storedRow(id);
    const uint32_t size = row ? StoredSize(core_->printer(), *row) : 0;
    // 0 stands for both absent and empty, so an empty stored value does not hide the one in the
    // file.
    return size != 0 ? size : file().GetCustomizationValueSize(id);
}

std::optional<CustomValueKind> CustomizationSource::GetCustomValueKind(CustomValueId id) const {
    const CustomValueRow* row = storedRow(id);
    // The kind comes from the table's row, not from the type found in the registry. Presence alone
    // settles it, so a stored but empty value still decides the kind here.
    if (row && IsStored(core_->printer(), *row)) return KindOfRegistryType(row->registryType);
    return file().GetCustomizationValueKind(id);
}

Bytes CustomizationSource::GetCustomValue(CustomValueId id) const {
    if (const CustomValueRow* row = storedRow(id)) {
        if (Bytes value = StoredValueOf(core_->printer(), *row); !value.empty()) return value;
    }
    return file().ReadCustomizationValue(id);
}

std::optional<uint32_t> CustomizationSource::GetCustomNumber(CustomValueId id) const {
    const Bytes value = GetCustomValue(id);
    // A value of 2 or 8 bytes is no number at all; it is neither widened nor cut.
    return value.size() == sizeof(uint32_t) ? LoadAt<uint32_t>(value) : std::nullopt;
}

std::optional<std::wstring> CustomizationSource::GetCustomText(CustomValueId id) const {
    const Bytes value = GetCustomValue(id);
    // Tells an absent text from an empty one: a value that holds just a terminator gives an empty
    // string, not an empty optional.
    if (value.empty()) return std::nullopt;
    return WideTextFromBytes(value);
}

bool CustomizationSource::ReloadCustomization(std::wstring_view path) {
    // The new file is opened and checked before anything is replaced, so a failure leaves the
    // source as it was.
    auto file = OpenCheckedFile({std::wstring(path)});
    if (!file) return false;
    own_ = std::move(*file);
    // `file()` prefers the kept file, so without this the new one would never be read. The scope's
    // own copy stays as it is for the call's other sources.
    kept_ = nullptr;
    return true;
}

std::optional<CustomizationSource> OpenCustomizationSource(CoreContext& core) {
    const TraceScope trace;
    const DriverDataRecord* data = core.driverData();
    if (!data || !data->hasCustomizationFile()) return std::nullopt;

    const std::wstring defaultName = AnsiToWide(data->ruleSource.fileName);
    const auto find = [&](FileUse use) {
        return OpenCheckedFile(FindCustomizationFile(core.printer(), core.GetDriverDirectoryName(), defaultName), use);
    };
    // Without a scope to keep the file, as for a pseudo printer, the source below owns what it
    // opened.
    SpoolerReadScope* scope = core.printer().isPseudo() ? nullptr : SpoolerReadScope::current();
    if (!scope) {
        auto file = find(FileUse::OneReader);
        if (!file) return std::nullopt;
        return CustomizationSource(core, std::move(*file));
    }

    // What the printer's values and the driver's key chose, for this printer's handle and this driver's file.
    const std::wstring key =
        Format(L"%llu|%s", static_cast<unsigned long long>(reinterpret_cast<uintptr_t>(core.printer().handle())),
               JoinPath(core.GetDriverDirectoryName(), defaultName).c_str());
    // The key joins handle and default path, so handle 0x1A4 gives `420|` and then the path.
    // Another printer handle or driver file in the same call gets its own entry.
    const KeptCustomization* kept = scope->FindMade<KeptCustomization>(key);
    if (!kept) {
        // Found in the shared arena, as all that the scope keeps until the call ends.
        kept = &scope->KeepMade<KeptCustomization>(
            key, [&] { return std::make_unique<KeptCustomization>(find(FileUse::OneCall)); });
    }
    if (!kept->file) return std::nullopt;
    // The source points into the scope's entry and copies nothing, which is why it must end with
    // the call.
    return CustomizationSource(core, &*kept->file);
}

std::optional<CustomizationCopyName> GetCustomizationCopyName(CoreContext& core, size_t capacity) {
    const DriverDataRecord* data = core.driverData();
    if (!data || !data->hasCustomizationFile()) return std::nullopt;

    const std::wstring& folder = core.GetDriverDirectoryName();
    const std::wstring fileName = AnsiToWide(data->ruleSource.fileName).substr(0, kLongestFileName);
    // Opens the driver's own file under its default name. The names stored with the printer, which
    // FindCustomizationFile would follow, play no part here.
    const auto file = OpenCustomizationFile(JoinPath(folder, fileName));
    if (!file) return std::nullopt;

    const std::wstring title = AnsiToWide(file->GetCustomizationFileTitle()).substr(0, kLongestTitle);
    auto copyName = MakeCustomizationFileName(title, fileName, capacity);
    if (!copyName) return std::nullopt;
    return CustomizationCopyName{std::move(*copyName), fileName, folder};
}

bool HasCustomCode(CoreContext& core) {
    const auto source = OpenCustomizationSource(core);
    // An absent code counts as 0, as does a driver without a usable customization.
    return source && source->GetCustomNumber(CustomValueId::CustomCode).value_or(0) != 0;
}

}  // namespace velmo
