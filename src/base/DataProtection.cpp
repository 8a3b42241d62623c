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

/// Whether `stored` has the platform's protected form: a version, the provider and the key that protected it, then a
/// description, the cipher, a salt, a key, the hash, a key for the signature, the data and the signature, each field
/// of those that varies in length after its length. The platform trusts those lengths, so a damaged value has to be
/// refused before the platform sees it.
bool HasProtectedForm(ByteView stored) {
    constexpr uint32_t kVersion = 1;
    constexpr size_t kKeyId = 16;
    ByteReader reader(stored);
    const auto skipWords = [&reader](size_t count) { return reader.Skip(count * sizeof(uint32_t)); };
    const auto skipField = [&reader] { return reader.Skip(reader.Read<uint32_t>()); };
    return reader.Read<uint32_t>() == kVersion && reader.Skip(kKeyId) && skipWords(1) && reader.Skip(kKeyId) &&
           skipWords(1) && skipField() && skipWords(2) && skipField() && skipField() && skipWords(2) && skipField() &&
           skipField() && skipField();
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
    if (!HasProtectedForm(stored)) return std::nullopt;
    DATA_BLOB input = BlobOf(stored);
    DATA_BLOB output{};
    if (!CryptUnprotectData(&input, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN, &output)) {
        return std::nullopt;
    }
    return TakeBlob(output);
}

}  // namespace velmo
