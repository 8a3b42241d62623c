#include "base/Files.h"

#include <utility>

#include "base/Handles.h"

namespace velmo {

std::optional<Bytes> ReadWholeFile(ZStringView path, size_t sizeLimit) {
    const UniqueKernelHandle file(NullIfInvalid(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)));
    LARGE_INTEGER size{};
    if (!file || !GetFileSizeEx(file.get(), &size)) return std::nullopt;
    if (size.HighPart != 0 || size.LowPart > sizeLimit) return std::nullopt;

    Bytes content(size.LowPart);
    DWORD read = 0;
    if (!ReadFile(file.get(), content.data(), size.LowPart, &read, nullptr) || read != size.LowPart)
        return std::nullopt;
    return content;
}

bool WriteWholeFile(ZStringView path, ByteView content) {
    const UniqueKernelHandle file(NullIfInvalid(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr)));
    DWORD written = 0;
    return file && WriteFile(file.get(), content.data(), static_cast<DWORD>(content.size()), &written, nullptr) &&
           written == content.size();
}

}  // namespace velmo
