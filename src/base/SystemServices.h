#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/Text.h"

namespace velmo {

/// The true version of Windows, whatever the host's manifest makes `GetVersionEx` say.
[[nodiscard]] std::optional<OSVERSIONINFOEXW> GetOsVersionInfo();

/// Whether `version` is a Windows later than the first release of Windows 10, 10.0.10240; false without a version.
[[nodiscard]] bool IsNewerThanWindows10Rtm(const std::optional<OSVERSIONINFOEXW>& version = GetOsVersionInfo());

/// Whether `size` bytes at `address` can be read without a fault. Nothing is read to find out.
[[nodiscard]] bool IsReadableMemory(const void* address, size_t size);
/// Whether `size` bytes at `address` can be written without a fault. Nothing is written to find out.
[[nodiscard]] bool IsWritableMemory(void* address, size_t size);

/// Inside the spooler, sets the impersonated client aside until the scope ends. Elsewhere it changes nothing.
class SpoolerIdentity {
public:
    SpoolerIdentity();
    SpoolerIdentity(const SpoolerIdentity&) = delete;
    SpoolerIdentity& operator=(const SpoolerIdentity&) = delete;
    ~SpoolerIdentity();

    /// Whether the system has the spooler's functions for that.
    [[nodiscard]] bool isSupported() const { return impersonate_ != nullptr; }
    /// Whether there was a client to set aside.
    [[nodiscard]] bool isAssumed() const { return clientToken_ != nullptr; }

private:
    UniqueModule spooler_;
    BOOL(WINAPI* impersonate_)(HANDLE) = nullptr;
    HANDLE clientToken_ = nullptr;
};

/// Opens a file like `CreateFileW`. Inside the spooler, what the impersonated client is refused is tried again under
/// the spooler's own identity, so `path` must be the driver's choice and never the client's. Empty on failure.
[[nodiscard]] UniqueKernelHandle CreateFileAsSpooler(ZStringView path, DWORD access, DWORD sharing, DWORD disposition,
                                                     DWORD attributes = FILE_ATTRIBUTE_NORMAL);

/// Decodes base64 text that has no padding. A last group of one to three characters gives as many bytes, filled up
/// with zero bits. Nothing when a character is not in the alphabet; "=" is not.
[[nodiscard]] std::optional<Bytes> DecodeBase64Text(std::string_view text);

/// Base64 of `bytes` in one line, as devices and tickets carry it. Empty for no bytes.
[[nodiscard]] std::wstring EncodeBase64(ByteView bytes);

/// The texts that DecodeBase64 takes: any of the platform's forms (with or without a header, line breaks and padding),
/// or only the standard alphabet with its padding.
enum class Base64Form { Any, Plain };

/// Decodes base64 of that form. Nothing when `text` is empty or not base64.
[[nodiscard]] std::optional<Bytes> DecodeBase64(std::wstring_view text, Base64Form form = Base64Form::Any);

/// For which printer a driver context was made, and when, in local time.
struct SessionRecord {
    HANDLE owner = nullptr;
    SYSTEMTIME created{};
    SYSTEMTIME lastUsed{};
};

[[nodiscard]] SessionRecord CreateSessionRecord(HANDLE owner);

}  // namespace velmo
