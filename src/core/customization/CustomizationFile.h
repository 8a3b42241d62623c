#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Handles.h"
#include "core/customization/CustomValueId.h"
#include "core/datafile/TokenFile.h"

namespace velmo {

/// The index of a ".VOV" file. Values are fetched when asked for, and the file is not held open in between.
class CustomizationFile {
public:
    /// The size of a value in bytes; 0 when it is absent or empty.
    uint32_t GetCustomizationValueSize(CustomValueId id) const;

    /// How a value is written; empty when it is absent or empty.
    std::optional<CustomValueKind> GetCustomizationValueKind(CustomValueId id) const;

    /// The whole value; empty when it is absent or cannot be read. Once read, it is kept.
    std::vector<std::byte> ReadCustomizationValue(CustomValueId id) const;

    /// The name that the administrator gave this customization; may be empty.
    const std::string& GetCustomizationFileTitle() const { return title_; }

private:
    struct Entry {
        bool used = false;
        CustomValueKind kind{};
        uint32_t offset = 0;
        uint32_t size = 0;
    };
    using Origin = std::variant<std::wstring, std::span<const std::byte>>;
    class Indexer;

    static std::optional<CustomizationFile> Open(Origin origin, UniqueKernelHandle opened = {},
                                                 bool forOneCall = false);
    const Entry* find(CustomValueId id) const;

    friend std::optional<CustomizationFile> OpenCustomizationFile(std::wstring_view path);
    friend std::optional<CustomizationFile> OpenCustomizationFile(std::wstring_view path, UniqueKernelHandle opened);
    friend std::optional<CustomizationFile> OpenCustomizationFile(std::span<const std::byte> image);
    friend std::optional<CustomizationFile> OpenCustomizationFileForCall(std::wstring_view path,
                                                                         UniqueKernelHandle opened);

    static constexpr size_t kValueCount = size_t(CustomValueId::Last) - size_t(CustomValueId::First) + 1;

    Origin origin_;
    std::string title_;
    std::array<Entry, kValueCount> entries_;
    /// For one call: the file, held open.
    std::optional<TokenFile> openFile_;
    /// Each value once it was read whole.
    mutable std::array<std::optional<std::vector<std::byte>>, kValueCount> readValues_;
};

/// Indexes the file at `path`. Empty when it is missing or damaged; a value that passes its end only reads as absent.
std::optional<CustomizationFile> OpenCustomizationFile(std::wstring_view path);

/// The same, indexing it through `opened`, a handle to that file opened for reading, which this closes. Values are
/// fetched by the path.
std::optional<CustomizationFile> OpenCustomizationFile(std::wstring_view path, UniqueKernelHandle opened);

/// The same for a file in memory, which must outlive the result.
std::optional<CustomizationFile> OpenCustomizationFile(std::span<const std::byte> image);

/// `OpenCustomizationFile` for the readers of one call, which holds the file open and keeps each value that it reads,
/// made in the shared arena, so that its later readers read neither again. Call it under `SharedAllocations`, and let
/// the result go when the call ends.
std::optional<CustomizationFile> OpenCustomizationFileForCall(std::wstring_view path, UniqueKernelHandle opened);

/// The name of a customization's own copy of `path`: "base_DXXXX.ext", where XXXX is a check value of `title`.
/// Empty without a title or an extension, or when the name and its terminator would not fit `capacity` characters.
std::optional<std::wstring> MakeCustomizationFileName(std::wstring_view title, std::wstring_view path, size_t capacity);

}  // namespace velmo
