#include "core/resources/ResourceModuleCache.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/Handles.h"
#include "base/Library.h"
#include "base/Lock.h"
#include "base/Text.h"
#include "base/UiMemory.h"

namespace velmo {
namespace {

/// Loading a module costs about a millisecond, and every context that shows a text needs the language's own.
class ResourceModuleCache {
public:
    HMODULE Load(const std::wstring& path) {
        const ScopedLock lock(lock_);
        if (const HMODULE loaded = Find(path)) return loaded;

        UniqueModule module = LoadLibraryAt(path);
        const HMODULE loaded = module.get();
        if (module) {
            // The list outlives the call, and whatever a fault in it would take away.
            const SharedAllocations shared;
            entries_.push_back({path, std::move(module)});
        }
        return loaded;
    }

    bool IsLoaded(const std::wstring& path) {
        const ScopedLock lock(lock_);
        return Find(path) != nullptr;
    }

private:
    HMODULE Find(std::wstring_view path) const {
        const auto samePath = [&](const Entry& entry) { return EqualsIgnoringCase(entry.path, path); };
        const auto hit = std::ranges::find_if(entries_, samePath);
        return hit != entries_.end() ? hit->module.get() : nullptr;
    }

    struct Entry {
        std::wstring path;
        UniqueModule module;
    };

    CriticalSection lock_;
    std::vector<Entry> entries_;
};

constinit std::unique_ptr<ResourceModuleCache> theCache;

}  // namespace

bool InitResourceModuleCache() {
    return CreateProcessObject(theCache);
}

void FreeResourceModuleCache() {
    theCache.reset();
}

HMODULE LoadSharedResourceModule(const std::wstring& path, UniqueModule& owner) {
    if (theCache) return theCache->Load(path);
    owner = LoadLibraryAt(path);
    return owner.get();
}

}  // namespace velmo

namespace velmo {

bool IsSharedResourceModuleLoaded(const std::wstring& path) {
    return theCache && theCache->IsLoaded(path);
}

}  // namespace velmo
