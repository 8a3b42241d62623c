#pragma once

#include <optional>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/Text.h"
#include "core/datafile/TokenFormat.h"

namespace velmo {

/// An open driver data file or customization file, on disk or in memory, whose header has been checked.
class TokenFile {
public:
    /// Empty when the file cannot be read, or its header is short, lacks the end marker or gives a size of 0.
    static std::optional<TokenFile> Open(ZStringView path);

    /// The same for a file that OpenForReading opened, which the result then owns.
    static std::optional<TokenFile> Open(UniqueKernelHandle file);

    /// The same for an image, which must outlive the result.
    static std::optional<TokenFile> Open(ByteView image);

    const TokenFileHeader& header() const { return header_; }

    /// The true size, whatever the header claims.
    uint32_t size() const { return size_; }

    /// True when `count` bytes from `offset` lie inside the file.
    bool contains(uint32_t offset, uint32_t count) const { return offset <= size_ && count <= size_ - offset; }

    /// Exactly `count` bytes from `offset`, or nothing.
    std::optional<Bytes> Read(uint32_t offset, uint32_t count) const;

private:
    bool ReadHeader();

    UniqueKernelHandle file_;
    ByteView image_;
    uint32_t size_ = 0;
    TokenFileHeader header_{};
};

/// The file at `path`, opened for reading; empty when it is missing or may not be read.
[[nodiscard]] UniqueKernelHandle OpenForReading(ZStringView path);

}  // namespace velmo
