#include "base/DataProtection.h"

#include "base/Handles.h"
// After the everyday platform headers, which it needs.
#include <wincrypt.h>

namespace velmo {
namespace {

DATA_BLOB BlobOf(ByteView bytes) {
    return {static_cast<DWORD>(bytes.size()), reinterpret_cast<BYTE*>(const_cast<std::byte*>(bytes.data()))};
}

Bytes TakeBlob(const DATA_BLOB& blob) {
    const UniqueLocal<BYTE> owner(blob.pbData);
    const ByteView bytes = BytesAt(blob.pbData, blob.cbData);
    Bytes copy(bytes.begin(), bytes.end());
    SecureZeroMemory(blob.pbData, bytes.size());
    return copy;
}

}  // namespace

std::optional<Bytes> ProtectForCurrentUser(ByteView secret) {
    DATA_BLOB input = BlobOf(secret);
    DATA_BLOB output{};
    if (!CryptProtectData(&input, L"", nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output))
        return std::nullopt;
    return TakeBlob(output);
}

std::optional<Bytes> UnprotectStoredSecret(ByteView stored, size_t plainSize) {
    if (stored.size() <= plainSize) return Bytes(stored.begin(), stored.end());
    DATA_BLOB input = BlobOf(stored);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return std::nullopt;
    }
    return TakeBlob(output);
}

}  // namespace velmo
