#pragma once

#include "base/Bytes.h"
#include "base/Windows.h"

namespace velmo {

/// Sends one module's calls of an imported function to a scripted one for as long as this object lives.
/// Code that is linked into the test program imports through `ModuleHandle()`.
///
///     const ImportRedirect escapes(GetModuleHandleW(L"Qtrx90ui.dll"), "ExtEscape", ScriptedEscape);
class ImportRedirect {
public:
    /// Throws `HostError` when the module does not import `name`.
    template <typename Function>
    ImportRedirect(HMODULE module, const char* name, Function* replacement)
        : slot_(FindSlot(module, name)), original_(Exchange(reinterpret_cast<ULONG_PTR>(replacement))) {}
    ImportRedirect(const ImportRedirect&) = delete;
    ImportRedirect& operator=(const ImportRedirect&) = delete;
    ~ImportRedirect() { Exchange(original_); }

private:
    static MutableByteView FindSlot(HMODULE module, const char* name);
    ULONG_PTR Exchange(ULONG_PTR function);

    MutableByteView slot_;
    ULONG_PTR original_;
};

}  // namespace velmo
