#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/customization/CustomizationFile.h"

namespace velmo {

class CoreContext;

/// Where a customization value is kept once set-up has laid it down in the printer's data.
struct CustomValueRow {
    CustomValueId id;
    const wchar_t* valueName;
    const wchar_t* sizeValueName;  // not null for a value that is stored in chunks
    uint32_t registryType;         // REG_SZ, REG_BINARY or REG_DWORD
};

/// The values that can be laid down in the printer's data.
std::span<const CustomValueRow> GetCustomValueTable();

/// The customization values of one printer: those in its printer data and, for the rest, those of its customization
/// file. This is also where the rule text and the print-capabilities template come from. Lives no longer than its core.
class CustomizationSource {
public:
    /// The size of a value in bytes; 0 when it is absent.
    uint32_t GetCustomValueSize(CustomValueId id) const;

    /// Empty when the value is absent.
    std::optional<CustomValueKind> GetCustomValueKind(CustomValueId id) const;

    /// The whole value; empty when it is absent or unreadable, never a part of it.
    std::vector<std::byte> GetCustomValue(CustomValueId id) const;

    /// A value of exactly four bytes.
    std::optional<uint32_t> GetCustomNumber(CustomValueId id) const;

    /// A wide text, up to its terminator.
    std::optional<std::wstring> GetCustomText(CustomValueId id) const;

    bool has(CustomValueId id) const { return GetCustomValueSize(id) != 0; }

    /// Goes over to the customization file at `path`. When that is unusable, answers false and keeps the present one.
    bool ReloadCustomization(std::wstring_view path);

private:
    CustomizationSource(CoreContext& core, CustomizationFile file) : core_(&core), own_(std::move(file)) {}
    CustomizationSource(CoreContext& core, const CustomizationFile* kept) : core_(&core), kept_(kept) {}
    const CustomValueRow* storedRow(CustomValueId id) const;
    const CustomizationFile& file() const { return kept_ ? *kept_ : *own_; }

    friend std::optional<CustomizationSource> OpenCustomizationSource(CoreContext& core);

    CoreContext* core_;
    std::optional<CustomizationFile> own_;
    /// The file that the call found, when a `SpoolerReadScope` keeps what the call reads.
    const CustomizationFile* kept_ = nullptr;
};

/// Finds and opens the printer's customization file. Empty when the driver data names none, or it is unusable. While
/// a `SpoolerReadScope` lives, the file is found and indexed once for the printer, and its values read once, for every
/// source that the call opens; such a source must not outlive the call.
std::optional<CustomizationSource> OpenCustomizationSource(CoreContext& core);

/// The driver's customization file, and the name that a copy for this customization has.
struct CustomizationCopyName {
    std::wstring copyName;
    std::wstring fileName;
    std::wstring folder;
};

/// Empty unless the driver's customization file has a title and the names fit `capacity` characters.
std::optional<CustomizationCopyName> GetCustomizationCopyName(CoreContext& core, size_t capacity);

/// True when the driver has a customization whose code is not 0.
bool HasCustomCode(CoreContext& core);

}  // namespace velmo
