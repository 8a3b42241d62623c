#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Module.h"
#include "base/Windows.h"

namespace velmo {

/// While one lives on a thread, each printer-data value and each level of the driver's information that the thread
/// reads through `Printer` is asked of the spooler once: a second read of it, by the same handle, is answered from what
/// the first one brought. Any write or deletion through `Printer` forgets the values that were read. Registry values
/// read through `ReadRegistryValue` are kept alike, until a write or deletion through a `RegistryKey`. It serves the
/// calls that answer one question of an application and return, whose parts read the same values many times over; each
/// such call asks the spooler afresh.
class SpoolerReadScope {
public:
    SpoolerReadScope();
    SpoolerReadScope(const SpoolerReadScope&) = delete;
    SpoolerReadScope& operator=(const SpoolerReadScope&) = delete;
    ~SpoolerReadScope();

    /// What a value read as: the spooler's error, and for success the type and all of the bytes.
    struct ValueRead {
        DWORD error = ERROR_SUCCESS;
        DWORD type = REG_NONE;
        Bytes data;
    };

    /// The scope of the calling thread; null when none lives.
    [[nodiscard]] static SpoolerReadScope* current();

    /// The value as the spooler gave it in this scope; null when it has not been read whole yet.
    [[nodiscard]] const ValueRead* Find(HANDLE printer, std::wstring_view name) const;

    /// Keeps a whole value, or the error of one that could not be read: ERROR_FILE_NOT_FOUND is an answer, a
    /// failure of the spooler is not.
    void Keep(HANDLE printer, std::wstring_view name, DWORD error, DWORD type, ByteView data);

    /// The driver's information at `level` as this scope read it; null when it has not.
    [[nodiscard]] const HeapBlock* FindDriverInfo(HANDLE printer, DWORD level) const;
    /// Takes over the block, and returns where it is kept until the scope ends.
    const HeapBlock* KeepDriverInfo(HANDLE printer, DWORD level, HeapBlock block);

    /// The values, which a write may have changed, in every scope of the calling thread.
    static void ForgetAll();

    /// The registry value `name` of the key `path` under `root`, as this scope read it; null when it has not been.
    [[nodiscard]] const ValueRead* FindRegistryValue(HKEY root, std::wstring_view path, std::wstring_view name) const;
    /// Keeps a whole value, or that it or its key is missing.
    void KeepRegistryValue(HKEY root, std::wstring_view path, std::wstring_view name, DWORD error, DWORD type,
                           ByteView data);
    /// The registry values, which a write may have changed, in every scope of the calling thread.
    static void ForgetRegistryValues();

    /// What was read through an earlier handle of the same number, in every scope of the calling thread.
    static void ForgetHandle(HANDLE printer);

private:
    struct Entry {
        HANDLE printer;
        std::wstring name;
        ValueRead read;
    };

    struct DriverInfo {
        HANDLE printer;
        DWORD level;
        std::unique_ptr<HeapBlock> block;  // at one address while the list grows
    };

    struct RegistryEntry {
        HKEY root;
        std::wstring path;
        std::wstring name;
        ValueRead read;
    };

    std::vector<Entry> values_;
    std::vector<RegistryEntry> registryValues_;
    std::vector<DriverInfo> driverInfos_;
    SpoolerReadScope* outer_;
};

}  // namespace velmo
