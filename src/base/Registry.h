#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Handles.h"
#include "base/Text.h"

namespace velmo {

/// The maker's key, under which all of the driver's own values lie.
inline constexpr ZStringView kVendorKeyPath = L"Software\\Velmo";

/// A value of the registry or of a printer's data store, with its `REG_` type.
struct RegistryValue {
    DWORD type = REG_NONE;
    Bytes data;
};

/// An open registry key. A key that could not be opened is empty, and every operation on it fails, so calls chain:
///
///     RegistryKey::Open(HKEY_CURRENT_USER, path).ReadDword(L"Unit").value_or(0);
///     RegistryKey::Create(HKEY_CURRENT_USER, path).WriteDword(L"Unit", 1);
///
/// Types are not checked on reading. A failure leaves its reason as the thread's last error.
class RegistryKey {
public:
    RegistryKey() = default;

    /// Opens an existing key.
    [[nodiscard]] static RegistryKey Open(HKEY parent, ZStringView path, REGSAM access = KEY_READ);
    /// Opens a key, first making it and the keys above it where they are missing.
    [[nodiscard]] static RegistryKey Create(HKEY parent, ZStringView path, REGSAM access = KEY_ALL_ACCESS,
                                            DWORD options = REG_OPTION_NON_VOLATILE);
    /// The hive of the user whom the thread impersonates. `HKEY_CURRENT_USER` is cached for the whole process.
    [[nodiscard]] static RegistryKey OpenCurrentUser(REGSAM access = KEY_READ);

    [[nodiscard]] HKEY get() const { return key_.get(); }
    explicit operator bool() const { return static_cast<bool>(key_); }

    /// The whole value with its type; nothing when it is missing.
    [[nodiscard]] std::optional<RegistryValue> ReadValue(ZStringView name) const;
    [[nodiscard]] std::optional<Bytes> ReadBytes(ZStringView name) const;
    /// Reads into `buffer` and returns the value's size; nothing when it is missing or does not fit.
    std::optional<size_t> ReadInto(ZStringView name, MutableByteView buffer) const;
    /// Nothing when the value is missing or longer than four bytes.
    [[nodiscard]] std::optional<uint32_t> ReadDword(ZStringView name) const;
    /// The text up to its terminator, which need not have been stored.
    [[nodiscard]] std::optional<std::wstring> ReadString(ZStringView name) const;

    bool WriteValue(ZStringView name, DWORD type, ByteView data) const;
    bool WriteBinary(ZStringView name, ByteView data) const;
    bool WriteDword(ZStringView name, uint32_t value) const;
    bool WriteString(ZStringView name, ZStringView text) const;

    bool DeleteValue(ZStringView name) const;
    /// Deletes a child key, unless it has children of its own.
    bool DeleteSubKey(ZStringView name) const;
    /// Deletes a child key with everything below it.
    bool DeleteTree(ZStringView name) const;

    [[nodiscard]] std::vector<std::wstring> ValueNames() const;

private:
    /// Makes a registry call on the key, unless the key is empty, and keeps a failure as the last error.
    template <typename Call>
    bool Apply(Call call) const;

    UniqueHandle<HKEY, CloseWith<RegCloseKey>> key_;
};

/// The whole value `name` of the key `path` under `root`; nothing when the value or the key is missing. While a
/// `SpoolerReadScope` lives on the thread, each is asked of the registry once, until a write through a `RegistryKey`.
[[nodiscard]] std::optional<RegistryValue> ReadRegistryValue(HKEY root, ZStringView path, ZStringView name);

/// A value read whole, as `RegistryKey::ReadDword` reads it: nothing when it is missing or longer than four bytes; a
/// shorter one is filled up with zeros.
[[nodiscard]] std::optional<uint32_t> DwordOf(const std::optional<RegistryValue>& value);

/// A value that holds exactly one T, as a read into a buffer of that size would take it; nothing when it is missing,
/// and nothing for one of any other size, which was not written as a T.
template <PlainData T>
[[nodiscard]] std::optional<T> WholeValueOf(const std::optional<RegistryValue>& value) {
    if (!value || value->data.size() != sizeof(T)) return std::nullopt;
    return LoadAt<T>(value->data);
}

/// Deletes the key `path` under `root`, unless it has children of its own. What a `SpoolerReadScope` kept of the key's
/// values is forgotten, as by every deletion through a `RegistryKey`.
bool DeleteRegistryKey(HKEY root, ZStringView path);

/// Key names joined into one path; empty ones are skipped.
[[nodiscard]] std::wstring RegistryPath(std::initializer_list<std::wstring_view> names);

/// The path of a printer's per-user key: the maker's key, the product, the printer and the leaf.
/// A connection "\\server\queue" becomes the two levels "server" and "queue".
[[nodiscard]] std::wstring PrinterUserKeyPath(std::wstring_view product, std::wstring_view printerName,
                                              std::wstring_view leaf);

/// Writes one value into a printer's per-user key, making the key if need be.
bool WritePrinterUserValue(std::wstring_view product, std::wstring_view printerName, std::wstring_view leaf,
                           ZStringView name, DWORD type, ByteView data);

/// Deletes a printer's per-user key in the hive of the calling, possibly impersonated, user, unless it has children.
bool DeletePrinterUserKey(std::wstring_view product, std::wstring_view printerName, std::wstring_view leaf);

}  // namespace velmo
