#include "core/datafile/TokenFile.h"

#include <algorithm>
#include <utility>

namespace velmo {
namespace {

/// Offsets have 32 bits, so nothing beyond them can be reached.
uint32_t ReachableSize(uint64_t size) {
    return static_cast<uint32_t>(std::min<uint64_t>(size, UINT32_MAX));
}

}  // namespace

UniqueKernelHandle OpenForReading(ZStringView path) {
    return UniqueKernelHandle(NullIfInvalid(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
}

std::optional<TokenFile> TokenFile::Open(ZStringView path) {
    return Open(OpenForReading(path));
}

std::optional<TokenFile> TokenFile::Open(UniqueKernelHandle opened) {
    TokenFile file;
    file.file_ = std::move(opened);
    LARGE_INTEGER size{};
    if (!file.file_ || !GetFileSizeEx(file.file_.get(), &size)) return std::nullopt;
    file.size_ = ReachableSize(size.QuadPart);
    if (!file.ReadHeader()) return std::nullopt;
    return file;
}

std::optional<TokenFile> TokenFile::Open(ByteView image) {
    TokenFile file;
    file.image_ = image;
    file.size_ = ReachableSize(image.size());
    if (!file.ReadHeader()) return std::nullopt;
    return file;
}

bool TokenFile::ReadHeader() {
    const auto bytes = Read(0, sizeof header_);
    return bytes && ByteReader(*bytes).ReadInto(header_) && header_.endMarker == kTokenFileEndMarker &&
           header_.fileSize != 0;
}

std::optional<Bytes> TokenFile::Read(uint32_t offset, uint32_t count) const {
    if (!contains(offset, count)) return std::nullopt;
    Bytes bytes(count);
    if (!file_) {
        CopyBytes(bytes, image_.subspan(offset, count));
    } else if (count != 0) {
        OVERLAPPED position{};
        position.Offset = offset;
        DWORD read = 0;
        if (!ReadFile(file_.get(), bytes.data(), count, &read, &position) || read != count) return std::nullopt;
    }
    return bytes;
}

}  // namespace velmo
