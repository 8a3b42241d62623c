#pragma once

#include <string>

#include "base/Handles.h"

namespace velmo {

/// Sets up the process-wide list of loaded resource modules. False when its lock cannot be made.
bool InitResourceModuleCache();

/// Frees every module on the list, as the DLL unloads.
void FreeResourceModuleCache();

/// The module at the full path `path`, loaded on first use and kept until the DLL unloads, since a resource module does
/// not change while a process runs. Null when it cannot be loaded, which the next call tries again. Any thread may
/// call this. Where the list is not set up, as in a program that links the driver's code, the module is loaded for
/// `owner` instead, which frees it.
HMODULE LoadSharedResourceModule(const std::wstring& path, UniqueModule& owner);

/// True when the list holds the module at `path`, whose file then exists: a loaded module cannot be deleted.
bool IsSharedResourceModuleLoaded(const std::wstring& path);

}  // namespace velmo
