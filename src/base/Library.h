#pragma once

#include "base/Handles.h"
#include "base/Text.h"

namespace velmo {

/// Loads a DLL of Windows from the system directory and nowhere else: the host's own folder and its current
/// directory are not ours to trust. Empty when it is not there.
[[nodiscard]] UniqueModule LoadSystemLibrary(ZStringView fileName);

/// Likewise, but only for its resources: none of its code runs.
[[nodiscard]] UniqueModule LoadSystemResources(ZStringView fileName);

/// Loads a module by its full path; its imports are looked for beside it first. Empty for a relative path.
[[nodiscard]] UniqueModule LoadLibraryAt(ZStringView fullPath);

/// An export of `module` as the function it is known to be: `FindExport<BOOL WINAPI(HANDLE)>(module, "Name")`.
/// Null when the module or the export is missing.
template <typename Function>
[[nodiscard]] Function* FindExport(HMODULE module, const char* name) {
    return module ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(module, name))) : nullptr;
}

/// The system directory of Windows; empty when the system does not tell it.
[[nodiscard]] std::wstring SystemDirectory();

/// The full path of a loaded module, or of the host program for null. Empty on failure.
[[nodiscard]] std::wstring ModulePath(HMODULE module);

}  // namespace velmo
