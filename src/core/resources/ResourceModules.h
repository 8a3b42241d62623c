#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Handles.h"
#include "base/ResourceIds.h"

namespace velmo {

class CoreContext;

/// The file name of a resource module of the driver whose rendering module is named `driverFileName`:
/// "ABCR.DLL" and "409" give "ABC409.DLL", "ABCR_D0A1.DLL" and "neutral" give "ABCneutral_D0A1.DLL".
[[nodiscard]] std::wstring ResourceModuleName(std::wstring_view driverFileName, std::wstring_view variant);

/// The two resource modules in the driver's directory: the language's own ("satellite") and the neutral one.
/// Each is named on first use; the modules themselves stay loaded for the life of the process, so that a context
/// loads none that another has loaded before.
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

    /// The icon `id`, which `load` makes from these modules the first time; it is kept, and destroyed with them.
    /// The system's shared icons are not used: it would keep a copy for each place where a module was ever loaded.
    template <typename Load>
    HICON KeepIcon(IconId id, Load load) {
        const auto kept = std::ranges::find(icons_, id, &std::pair<IconId, UniqueIcon>::first);
        if (kept != icons_.end()) return kept->second.get();
        UniqueIcon icon = load();
        if (!icon) return nullptr;
        return icons_.emplace_back(id, std::move(icon)).second.get();
    }

private:
    std::wstring NameSatelliteModule();

    CoreContext& core_;
    std::wstring satelliteName_;
    HMODULE satellite_ = nullptr;
    std::optional<HMODULE> neutral_;
    UniqueModule ownSatellite_;  // where the modules are not shared
    UniqueModule ownNeutral_;
    // After the modules, so that the icons go first.
    std::vector<std::pair<IconId, UniqueIcon>> icons_;
};

}  // namespace velmo
