#include "core/datafile/DriverDataFileCache.h"

#include <algorithm>
#include <memory>

#include "base/Handles.h"
#include "base/Lock.h"
#include "base/Text.h"
#include "base/UiMemory.h"
#include "core/datafile/DriverDataFile.h"

namespace velmo {
namespace {

/// Parsing is costly and every core context needs the record, so the most used ones are kept for the process.
class DriverDataFileCache {
public:
    std::optional<DriverDataRecord> Lookup(std::wstring_view path) {
        const std::wstring_view fileName = FindFileName(path);
        if (const auto hit = std::ranges::find(entries_, fileName, &Entry::fileName); hit != entries_.end()) {
            ++hit->uses;
            return hit->record;
        }

        auto record = LoadDriverDataRecord(ZStringView(std::wstring(path)));
        if (record) {
            // The cache outlives the call, and whatever a fault in it would take away.
            const SharedAllocations shared;
            Keep({std::wstring(fileName), *record});
        }
        return record;
    }

    /// As the process ends, when no core looks up any more.
    ~DriverDataFileCache() {
        const ScopedLock lock(lock_);
        entries_.clear();
    }

private:
    static constexpr size_t kCapacity = 10;

    struct Entry {
        std::wstring fileName;
        DriverDataRecord record;
        uint64_t uses = 1;
    };

    void Keep(Entry entry) {
        if (entries_.size() < kCapacity) {
            entries_.push_back(std::move(entry));
        } else {
            *std::ranges::min_element(entries_, {}, &Entry::uses) = std::move(entry);
        }
    }

    CriticalSection lock_;
    std::vector<Entry> entries_;
};

constinit std::unique_ptr<DriverDataFileCache> theCache;

}  // namespace

bool InitDriverDataFileCache() {
    return CreateProcessObject(theCache);
}

void FreeDriverDataFileCache() {
    theCache.reset();
}

std::optional<DriverDataRecord> LookupDriverDataRecord(std::wstring_view path) {
    if (path.empty()) return std::nullopt;
    return theCache ? theCache->Lookup(path) : LoadDriverDataRecord(ZStringView(std::wstring(path)));
}

}  // namespace velmo
