/*
 * Wraps registry keys so that a failed system call becomes an empty or false result with the
 * reason as the thread's last error. `ReadRegistryValue` goes through the thread's
 * `SpoolerReadScope` when there is one, which can keep opened keys, values and failures for later
 * reads. The methods that write or delete make the scope forget its values afterwards, so a change
 * made past them could leave a stale value in use.
 */
#include "base/Registry.h"

#include "base/SpoolerReadScope.h"

namespace velmo {
namespace {

// The system's limit in characters, without the terminator, for which `CollectNames` adds one.
constexpr size_t kLongestValueName = 16383;

// Registry functions return their status and do not promise to set the last error. On success the
// last error stays as it was.
bool Succeeded(LSTATUS status) {
    if (status != ERROR_SUCCESS) SetLastError(static_cast<DWORD>(status));
    return status == ERROR_SUCCESS;
}

/// Deletes the child key `name` of `parent`, unless it has children. A kept value of it would outlive it.
bool DeleteChildKey(HKEY parent, ZStringView name) {
    // To the system an empty name means the parent itself.
    const bool deleted = parent && !name.empty() && Succeeded(RegDeleteKeyW(parent, name.c_str()));
    // Done even when the deletion failed; the cost is only that values are read afresh.
    SpoolerReadScope::ForgetRegistryValues();
    return deleted;
}

/// Collects the names that `enumerate(index, buffer, length)` gives until it fails.
template <typename Enumerate>
std::vector<std::wstring> CollectNames(size_t longestName, Enumerate enumerate) {
    // Any failure ends the list, not only the one for no more items, so an error midway gives the
    // names found so far.
    std::vector<std::wstring> names;
    std::wstring buffer(longestName + 1, L'\0');
    for (DWORD index = 0;; ++index) {
        // The call replaces the length with that of the name it found, so the buffer's full size
        // must be given again each time. After "Ab" it would otherwise be 2, too little for a
        // longer name.
        auto length = static_cast<DWORD>(buffer.size());
        if (enumerate(index, buffer.data(), &length) != ERROR_SUCCESS) return names;
        names.emplace_back(buffer.data(), length);
    }
}

/// The key as the scope keeps it, which opens it first when the scope has not tried; null, with the reason as the last
/// error, when it is missing or could not be opened. A key that the scope does not keep is left in `unkept`.
const RegistryKey* KeyOfScope(SpoolerReadScope& scope, HKEY root, ZStringView path, RegistryKey& unkept) {
    // The result points into the scope or to `unkept`, so the caller must keep `unkept` alive
    // while it uses the key.
    const SpoolerReadScope::OpenedKey* kept = scope.FindRegistryKey(root, path);
    if (!kept) {
        unkept = RegistryKey::Open(root, path);
        const DWORD error = unkept ? ERROR_SUCCESS : GetLastError();
        kept = scope.KeepRegistryKey(root, path, unkept, error);
        if (!kept) {
            SetLastError(error);
            return unkept ? &unkept : nullptr;
        }
    }
    // A failure that was kept gives the same reason again as when the key was first tried.
    if (kept->error != ERROR_SUCCESS) SetLastError(kept->error);
    return kept->error == ERROR_SUCCESS ? &kept->key : nullptr;
}

}  // namespace

// Without a key nothing is called and the last error is not touched. In `Open(root,
// path).ReadValue(name)` the reason why the opening failed is therefore still there after the
// reading.
template <typename Call>
bool RegistryKey::Apply(Call call) const {
    return key_ && Succeeded(call(key_.get()));
}

// `Succeeded` is called only to set the last error; callers learn of a failure from the empty key.
// A null parent also gives an empty key, but sets no error.
RegistryKey RegistryKey::Open(HKEY parent, ZStringView path, REGSAM access) {
    RegistryKey key;
    if (parent) Succeeded(RegOpenKeyExW(parent, path.c_str(), 0, access, key.key_.put()));
    return key;
}

// Opens the key if it exists already, and makes the missing keys along the path too.
RegistryKey RegistryKey::Create(HKEY parent, ZStringView path, REGSAM access, DWORD options) {
    RegistryKey key;
    if (parent)
        Succeeded(RegCreateKeyExW(parent, path.c_str(), 0, nullptr, options, access, nullptr, key.key_.put(), nullptr));
    return key;
}

// The system picks the user whom the thread impersonates, while `HKEY_CURRENT_USER` may stand for
// the user of the process.
RegistryKey RegistryKey::OpenCurrentUser(REGSAM access) {
    RegistryKey key;
    Succeeded(RegOpenCurrentUser(access, key.key_.put()));
    return key;
}

// Asks for the size, then reads until the value fits. If 10 bytes grow to 20 before the second
// call, that call reports 20 and the loop runs again; if they shrink to 6, the data is cut to 6.
// An empty value skips the loop and succeeds with no bytes.
std::optional<RegistryValue> RegistryKey::ReadValue(ZStringView name) const {
    RegistryValue value;
    const bool read = Apply([&](HKEY key) {
        DWORD size = 0;
        LSTATUS status = RegQueryValueExW(key, name.c_str(), nullptr, &value.type, nullptr, &size);
        // Another process may make the value longer between two calls.
        while ((status == ERROR_SUCCESS || status == ERROR_MORE_DATA) && size > value.data.size()) {
            value.data.resize(size);
            status = RegQueryValueExW(key, name.c_str(), nullptr, &value.type,
                                      reinterpret_cast<BYTE*>(value.data.data()), &size);
        }
        if (status == ERROR_SUCCESS) value.data.resize(size);
        return status;
    });
    if (!read) return std::nullopt;
    return value;
}

// Looks for the kept value, then for the kept key, and only then asks the system. Without a scope
// each call opens the key anew.
std::optional<RegistryValue> ReadRegistryValue(HKEY root, ZStringView path, ZStringView name) {
    SpoolerReadScope* scope = SpoolerReadScope::current();
    if (const auto* kept = scope ? scope->FindRegistryValue(root, path, name) : nullptr) {
        if (kept->error != ERROR_SUCCESS) {
            SetLastError(kept->error);
            return std::nullopt;
        }
        return RegistryValue{kept->type, kept->data};
    }
    if (!scope) return RegistryKey::Open(root, path).ReadValue(name);
    RegistryKey unkept;
    const RegistryKey* key = KeyOfScope(*scope, root, path, unkept);
    auto value = key ? key->ReadValue(name) : std::nullopt;
    // Taken at once, because keeping the value may change the last error; it is put back before
    // the return.
    const DWORD error = value ? ERROR_SUCCESS : GetLastError();
    // Failures are handed to the scope as well, with no type or data, so that a missing value need
    // not be looked up again.
    scope->KeepRegistryValue(root, path, name, error, value ? value->type : REG_NONE, value ? value->data : Bytes{});
    SetLastError(error);
    return value;
}

// The type is not looked at. Shorter values fill the low bytes: 34 12 gives 0x1234, and no bytes
// at all give 0. More than four bytes give nothing.
std::optional<uint32_t> DwordOf(const std::optional<RegistryValue>& value) {
    if (!value || value->data.size() > sizeof(uint32_t)) return std::nullopt;
    uint32_t number = 0;
    CopyBytes(WritableBytesOf(number), value->data);
    return number;
}

std::optional<Bytes> RegistryKey::ReadBytes(ZStringView name) const {
    auto value = ReadValue(name);
    if (!value) return std::nullopt;
    return std::move(value->data);
}

// Makes a single call and returns the number of bytes read, which may be less than the buffer
// holds. A value that is too long fails with `ERROR_MORE_DATA`.
std::optional<size_t> RegistryKey::ReadInto(ZStringView name, MutableByteView buffer) const {
    auto size = static_cast<DWORD>(buffer.size());
    const bool read = Apply([&](HKEY key) {
        const LSTATUS status =
            RegQueryValueExW(key, name.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(buffer.data()), &size);
        // Without a buffer the system takes the call for a question about the size.
        return status == ERROR_SUCCESS && size > buffer.size() ? LSTATUS{ERROR_MORE_DATA} : status;
    });
    if (!read) return std::nullopt;
    return size;
}

// Starting from 0 makes a value shorter than four bytes come out with its high bytes clear, as in
// `DwordOf`.
std::optional<uint32_t> RegistryKey::ReadDword(ZStringView name) const {
    uint32_t value = 0;
    if (!ReadInto(name, WritableBytesOf(value))) return std::nullopt;
    return value;
}

std::optional<std::wstring> RegistryKey::ReadString(ZStringView name) const {
    const auto bytes = ReadBytes(name);
    if (!bytes) return std::nullopt;
    return WideTextFromBytes(*bytes);
}

// The typed writers all come through here, so the scope is told in one place.
bool RegistryKey::WriteValue(ZStringView name, DWORD type, ByteView data) const {
    const bool written = Apply([&](HKEY key) {
        return RegSetValueExW(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                              static_cast<DWORD>(data.size()));
    });
    SpoolerReadScope::ForgetRegistryValues();
    return written;
}

bool RegistryKey::WriteBinary(ZStringView name, ByteView data) const {
    return WriteValue(name, REG_BINARY, data);
}

bool RegistryKey::WriteDword(ZStringView name, uint32_t value) const {
    return WriteValue(name, REG_DWORD, BytesOf(value));
}

// The registry counts the terminator of a text in its size: "ab" is stored as 6 bytes.
bool RegistryKey::WriteString(ZStringView name, ZStringView text) const {
    return WriteValue(name, REG_SZ, TerminatedBytesOf(text));
}

bool RegistryKey::DeleteValue(ZStringView name) const {
    const bool deleted = Apply([&](HKEY key) { return RegDeleteValueW(key, name.c_str()); });
    SpoolerReadScope::ForgetRegistryValues();
    return deleted;
}

// Fails when the key has children; `DeleteTree` takes them along.
bool RegistryKey::DeleteSubKey(ZStringView name) const {
    return DeleteChildKey(key_.get(), name);
}

bool DeleteRegistryKey(HKEY root, ZStringView path) {
    return DeleteChildKey(root, path);
}

bool RegistryKey::DeleteTree(ZStringView name) const {
    // An empty name could make the system empty this key itself, so it is refused, without setting
    // an error. A failed call may already have removed part of the tree, so the values are
    // forgotten in any case.
    const bool deleted = !name.empty() && Apply([&](HKEY key) { return RegDeleteTreeW(key, name.c_str()); });
    SpoolerReadScope::ForgetRegistryValues();
    return deleted;
}

// Without a key the first call fails and the list is empty. The last error is not set here, so an
// empty list does not tell a failure from a key without values.
std::vector<std::wstring> RegistryKey::ValueNames() const {
    return CollectNames(kLongestValueName, [&](DWORD index, wchar_t* name, DWORD* length) {
        return RegEnumValueW(get(), index, name, length, nullptr, nullptr, nullptr, nullptr);
    });
}

std::wstring RegistryPath(std::initializer_list<std::wstring_view> names) {
    std::wstring path;
    for (const std::wstring_view name : names) path = JoinPath(path, name);
    return path;
}

std::wstring PrinterUserKeyPath(std::wstring_view product, std::wstring_view printerName, std::wstring_view leaf) {
    constexpr std::wstring_view kConnectionPrefix = L"\\\\";
    // The name of a connected printer, `\\server\printer`, becomes `server\printer`: without its
    // leading backslashes it adds two levels to the path, the server's key and the printer's key
    // below it.
    if (printerName.starts_with(kConnectionPrefix)) printerName.remove_prefix(kConnectionPrefix.size());
    return RegistryPath({kVendorKeyPath, product, printerName, leaf});
}

bool WritePrinterUserValue(std::wstring_view product, std::wstring_view printerName, std::wstring_view leaf,
                           ZStringView name, DWORD type, ByteView data) {
    // Makes the keys of the path where they are missing. If that fails, `WriteValue` has no key
    // and returns false.
    return RegistryKey::Create(HKEY_CURRENT_USER, PrinterUserKeyPath(product, printerName, leaf))
        .WriteValue(name, type, data);
}

bool DeletePrinterUserKey(std::wstring_view product, std::wstring_view printerName, std::wstring_view leaf) {
    // Only the last key of the path goes, and only when it has no children; the keys above it
    // stay.
    return RegistryKey::OpenCurrentUser(KEY_ALL_ACCESS).DeleteSubKey(PrinterUserKeyPath(product, printerName, leaf));
}

}  // namespace velmo
