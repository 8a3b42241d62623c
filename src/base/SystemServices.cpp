#include "base/SystemServices.h"

#include <algorithm>
#include <cstdint>

#include "base/Library.h"

// clang-format off
#include <wincrypt.h>
// clang-format on

namespace velmo {
namespace {

constexpr DWORD kReadableProtections = PAGE_READONLY | PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READ |
                                       PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
constexpr DWORD kWritableProtections =
    PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;

/// Whether every page of the range is committed, not a guard page, and has one of `protections`.
bool IsMemoryWith(DWORD protections, const void* address, size_t size) {
    const LastErrorKeeper keepError;
    auto next = reinterpret_cast<uintptr_t>(address);
    if (!address || size > UINTPTR_MAX - next) return false;
    for (const uintptr_t end = next + size; next < end;) {
        MEMORY_BASIC_INFORMATION region{};
        if (VirtualQuery(reinterpret_cast<const void*>(next), &region, sizeof(region)) == 0) return false;
        if (region.State != MEM_COMMIT || !(region.Protect & protections) || (region.Protect & PAGE_GUARD)) {
            return false;
        }
        next = reinterpret_cast<uintptr_t>(region.BaseAddress) + region.RegionSize;
    }
    return true;
}

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t kGroupCharacters = 4;
constexpr size_t kGroupBytes = 3;
constexpr size_t kBitsPerCharacter = 6;

/// The 24 bits of up to four characters, at the top of a word.
std::optional<uint32_t> DecodeGroup(std::string_view group) {
    uint32_t bits = 0;
    size_t shift = 32;
    for (const char character : group) {
        const size_t value = kBase64Alphabet.find(character);
        if (value == std::string_view::npos) return std::nullopt;
        shift -= kBitsPerCharacter;
        bits |= static_cast<uint32_t>(value) << shift;
    }
    return bits;
}

}  // namespace

std::optional<OSVERSIONINFOEXW> GetOsVersionInfo() {
    const auto getVersion = FindExport<LONG WINAPI(OSVERSIONINFOEXW*)>(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion");
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof(version);
    if (!getVersion || getVersion(&version) < 0) return std::nullopt;
    return version;
}

bool IsNewerThanWindows10Rtm(const std::optional<OSVERSIONINFOEXW>& version) {
    constexpr DWORD kWindows10RtmBuild = 10240;
    if (!version) return false;
    if (version->dwMajorVersion != 10) return version->dwMajorVersion > 10;
    return version->dwMinorVersion == 0 && version->dwBuildNumber > kWindows10RtmBuild;
}

bool IsReadableMemory(const void* address, size_t size) {
    return IsMemoryWith(kReadableProtections, address, size);
}

bool IsWritableMemory(void* address, size_t size) {
    return IsMemoryWith(kWritableProtections, address, size);
}

SpoolerIdentity::SpoolerIdentity() : spooler_(LoadSystemLibrary(L"spoolss.dll")) {
    const auto revert = FindExport<HANDLE WINAPI()>(spooler_.get(), "RevertToPrinterSelf");
    if (revert) impersonate_ = FindExport<BOOL WINAPI(HANDLE)>(spooler_.get(), "ImpersonatePrinterClient");
    if (impersonate_) clientToken_ = revert();
}

SpoolerIdentity::~SpoolerIdentity() {
    const LastErrorKeeper keepError;
    if (clientToken_) impersonate_(clientToken_);
}

UniqueKernelHandle CreateFileAsSpooler(ZStringView path, DWORD access, DWORD sharing, DWORD disposition,
                                       DWORD attributes) {
    const auto open = [&] {
        return UniqueKernelHandle(
            NullIfInvalid(CreateFileW(path.c_str(), access, sharing, nullptr, disposition, attributes, nullptr)));
    };
    if (UniqueKernelHandle file = open()) return file;
    const DWORD clientError = GetLastError();

    if (const SpoolerIdentity spooler; spooler.isAssumed()) return open();
    SetLastError(clientError);
    return {};
}

std::wstring EncodeBase64(ByteView bytes) {
    DWORD length = 0;
    const auto encode = [&](wchar_t* text) {
        return CryptBinaryToStringW(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<DWORD>(bytes.size()),
                                    CRYPT_STRING_BASE64 | CRYPT_STRING_NOCRLF, text, &length) != FALSE;
    };
    if (bytes.empty() || !encode(nullptr)) return {};
    std::wstring text(length, L'\0');
    if (!encode(text.data())) return {};
    text.resize(std::min<size_t>(length, text.find(L'\0')));
    return text;
}

std::optional<Bytes> DecodeBase64(std::wstring_view text, Base64Form form) {
    const DWORD flags = form == Base64Form::Plain ? CRYPT_STRING_BASE64 : CRYPT_STRING_BASE64_ANY;
    const auto decode = [&](BYTE* buffer, DWORD& size) {
        return CryptStringToBinaryW(text.data(), static_cast<DWORD>(text.size()), flags, buffer, &size, nullptr,
                                    nullptr) != FALSE;
    };
    DWORD size = 0;
    if (text.empty() || !decode(nullptr, size)) return std::nullopt;
    Bytes bytes(size);
    if (!decode(reinterpret_cast<BYTE*>(bytes.data()), size)) return std::nullopt;
    bytes.resize(size);
    return bytes;
}

std::optional<Bytes> DecodeBase64Text(std::string_view text) {
    Bytes decoded;
    decoded.reserve(text.size());
    for (size_t start = 0; start < text.size(); start += kGroupCharacters) {
        const std::string_view group = text.substr(start, kGroupCharacters);
        const auto bits = DecodeGroup(group);
        if (!bits) return std::nullopt;
        const uint32_t bigEndian = std::byteswap(*bits);
        AppendBytes(decoded, BytesOf(bigEndian).first(std::min(group.size(), kGroupBytes)));
    }
    return decoded;
}

SessionRecord CreateSessionRecord(HANDLE owner) {
    SessionRecord record{.owner = owner};
    GetLocalTime(&record.created);
    record.lastUsed = record.created;
    return record;
}

}  // namespace velmo
