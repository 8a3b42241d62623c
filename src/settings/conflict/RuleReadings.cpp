#include "settings/conflict/RuleReadings.h"

#include <algorithm>
#include <new>
#include <vector>

#include "base/Lock.h"
#include "base/Module.h"
#include "base/ScopeExit.h"
#include "base/UiMemory.h"

namespace velmo {
namespace {

/// The readings of the texts loaded last, looked up and kept under the lock that the process's cores share. A text is
/// read, and a reading loaded, outside it, so that a binding on another thread waits for no load but its own.
class RuleReadingCache {
public:
    /// The reading of `text`, which stays until `Return`; null when none is kept.
    const rules::RuleReading* Borrow(std::string_view text) {
        const ScopedLock lock(SettingsCoreLock());
        Entry* entry = Find(text);
        if (!entry) return nullptr;
        entry->lastUse = ++uses_;
        ++entry->borrowers;
        return entry->reading.get();
    }

    void Return(const rules::RuleReading& reading) {
        const ScopedLock lock(SettingsCoreLock());
        if (Entry* entry = Find(rules::ReadingText(reading))) --entry->borrowers;
    }

    void Keep(rules::KeptReading reading) {
        const ScopedLock lock(SettingsCoreLock());
        // A binding on another thread may have read the same text meanwhile; either reading serves.
        if (Find(rules::ReadingText(*reading))) return;
        try {
            // The list outlasts the call that adds to it.
            const SharedAllocations shared;
            if (entries_.size() < kCapacity) {
                entries_.push_back({std::move(reading), ++uses_});
                return;
            }
        } catch (const std::bad_alloc&) {  // NOLINT(bugprone-empty-catch): the next binding reads the text again.
            return;
        }
        // A reading that a binding is loading from stays; when every one is in use, the new one is not kept.
        Entry* oldest = nullptr;
        for (Entry& entry : entries_) {
            if (entry.borrowers == 0 && (!oldest || entry.lastUse < oldest->lastUse)) oldest = &entry;
        }
        if (oldest) *oldest = {std::move(reading), ++uses_};
    }

    void Clear() {
        const ScopedLock lock(SettingsCoreLock());
        std::vector<Entry>().swap(entries_);
    }

private:
    // The initial facts and the main rules of each kind of device in use.
    static constexpr size_t kCapacity = 4;

    struct Entry {
        rules::KeptReading reading;
        uint64_t lastUse = 0;
        int borrowers = 0;
    };

    Entry* Find(std::string_view text) {
        const auto found = std::ranges::find_if(
            entries_, [&](const Entry& entry) { return rules::ReadingText(*entry.reading) == text; });
        return found == entries_.end() ? nullptr : &*found;
    }

    std::vector<Entry> entries_;
    uint64_t uses_ = 0;
};

RuleReadingCache& Cache() {
    static RuleReadingCache cache;
    return cache;
}

}  // namespace

rules::QvxResult LoadRuleText(rules::QvxHandle* engine, std::string_view text) {
    if (const rules::RuleReading* reading = Cache().Borrow(text)) {
        const ScopeExit giveBack([&] { Cache().Return(*reading); });
        return rules::LoadRuleReading(engine, *reading);
    }

    rules::KeptReading reading;
    const rules::QvxResult result = rules::LoadRuleSourceKeepingReading(engine, text, reading);
    if (reading) Cache().Keep(std::move(reading));
    return result;
}

void ForgetRuleReadings() {
    Cache().Clear();
}

}  // namespace velmo
