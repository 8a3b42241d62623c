#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Handles.h"
#include "base/Lock.h"

namespace velmo {

/// The name of the machine-wide lock of a printer's stored values.
[[nodiscard]] std::wstring PrinterStoreLockName(std::wstring_view printerName);

/// Serialises the writers of one printer's stored values across the threads of every process on the machine: a
/// writer that reads the store again under it keeps what others wrote before it. Held for the life of the object.
class PrinterStoreLock {
public:
    /// Waits no longer than a few writes take. Not held when the wait runs out or the lock cannot be made; the last
    /// error then says why.
    explicit PrinterStoreLock(std::wstring_view printerName);
    PrinterStoreLock(const PrinterStoreLock&) = delete;
    PrinterStoreLock& operator=(const PrinterStoreLock&) = delete;
    ~PrinterStoreLock();

    explicit operator bool() const { return held_.has_value(); }

private:
    UniqueKernelHandle mutex_;
    std::optional<HeldLockNote> held_;
};

}  // namespace velmo
