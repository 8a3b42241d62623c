#include "base/CredentialDigest.h"

#include "base/Handles.h"

// clang-format off
#include <wincrypt.h>
// clang-format on

namespace velmo {
namespace {

struct ReleaseProvider {
    void operator()(HCRYPTPROV provider) const { CryptReleaseContext(provider, 0); }
};
using UniqueProvider = UniqueHandle<HCRYPTPROV, ReleaseProvider>;

struct DestroyHash {
    void operator()(HCRYPTHASH hash) const { CryptDestroyHash(hash); }
};
using UniqueHash = UniqueHandle<HCRYPTHASH, DestroyHash>;

/// A context of the provider that has SHA-256, which needs no key container.
UniqueProvider AcquireProvider() {
    UniqueProvider provider;
    if (!CryptAcquireContextW(provider.put(), nullptr, nullptr, PROV_RSA_AES, CRYPT_VERIFYCONTEXT)) return {};
    return provider;
}

std::optional<Sha256Digest> ComputeSha256(HCRYPTPROV provider, ByteView data) {
    UniqueHash hash;
    Sha256Digest digest{};
    DWORD size = sizeof(digest);
    if (!CryptCreateHash(provider, CALG_SHA_256, 0, 0, hash.put()) ||
        !CryptHashData(hash.get(), reinterpret_cast<const BYTE*>(data.data()), static_cast<DWORD>(data.size()), 0) ||
        !CryptGetHashParam(hash.get(), HP_HASHVAL, reinterpret_cast<BYTE*>(digest.data()), &size, 0) ||
        size != sizeof(digest)) {
        return std::nullopt;
    }
    return digest;
}

std::optional<SaltedDigest> BuildDigest(ByteView credential) {
    const UniqueProvider provider = AcquireProvider();
    if (!provider) return std::nullopt;
    SaltedDigest result;
    if (!CryptGenRandom(provider.get(), static_cast<DWORD>(result.salt.size()),
                        reinterpret_cast<BYTE*>(result.salt.data()))) {
        return std::nullopt;
    }
    const auto digest = DigestWithSalt(credential, result.salt);
    if (!digest) return std::nullopt;
    result.digest = *digest;
    return result;
}

constexpr size_t kPasswordBytes = 32;

}  // namespace

std::optional<SaltedDigest> BuildPinDigest(uint32_t pin) {
    Bytes credential;
    AppendBigEndian(credential, pin);
    return BuildDigest(credential);
}

std::optional<SaltedDigest> BuildPasswordDigest(std::string_view password) {
    password = password.substr(0, std::min(password.find('\0'), kPasswordBytes));
    return BuildDigest(std::as_bytes(std::span(password)));
}

std::optional<Sha256Digest> DigestWithSalt(ByteView credential, std::span<const std::byte, 8> salt) {
    const UniqueProvider provider = AcquireProvider();
    if (!provider) return std::nullopt;
    Bytes message(credential.begin(), credential.end());
    AppendBytes(message, salt);
    const auto digest = ComputeSha256(provider.get(), message);
    SecureZeroMemory(message.data(), message.size());
    return digest;
}

}  // namespace velmo
