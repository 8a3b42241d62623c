#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Handles.h"

namespace velmo {

class CoreContext;

/// The file name of a resource module of the driver whose rendering module is named `driverFileName`:
/// "ABCR.DLL" and "409" give "ABC409.DLL", "ABCR_D0A1.DLL" and "neutral" give "ABCneutral_D0A1.DLL".
[[nodiscard]] std::wstring ResourceModuleName(std::wstring_view driverFileName, std::wstring_view variant);

/// The two resource modules in the driver's directory: the language's own ("satellite") and the neutral one.
/// Each is named and loaded on first use, and stays loaded for the life of the core context.
class ResourceModules {
public:
    explicit ResourceModules(CoreContext& core) : core_(core) {}

    /// Null when the module cannot be loaded; the next call tries again.
    HMODULE GetSatelliteModule();
    /// Empty when the language is not known.
    const std::wstring& GetSatelliteModuleName();

    /// Null when the module cannot be loaded, which is tried only once.
    HMODULE GetNeutralModule();
    std::wstring GetNeutralModuleName();

private:
    std::wstring NameSatelliteModule();

    CoreContext& core_;
    std::wstring satelliteName_;
    UniqueModule satellite_;
    std::optional<UniqueModule> neutral_;
};

}  // namespace velmo
