#include "base/SpoolerReadScope.h"

#include <algorithm>
#include <atomic>

#include "base/Text.h"
#include "base/UiMemory.h"

namespace velmo {
namespace {

constinit thread_local SpoolerReadScope* innermost = nullptr;

/// The writes that the process has made, each after the write: a scope that sees no new one since it looked keeps what
/// it read meanwhile, since the read began before any write that it missed ended.
constinit std::atomic<uint64_t> printerWrites = 0;
constinit std::atomic<uint64_t> registryWrites = 0;

/// A missing value is an answer; a failure of the spooler or the registry is not.
bool IsAnswer(DWORD error) {
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND;
}

}  // namespace

SpoolerReadScope::SpoolerReadScope() : outer_(innermost) {
    innermost = this;
}

SpoolerReadScope::SpoolerReadScope(Lasting) : outer_(nullptr), lasting_(true) {}

SpoolerReadScope::~SpoolerReadScope() {
    if (!lasting_ || innermost == this) innermost = outer_;
}

EnteredReadScope::EnteredReadScope() : outer_(innermost) {}

EnteredReadScope::~EnteredReadScope() {
    innermost = outer_;
}

FreshReads::FreshReads() : outer_(innermost) {
    innermost = nullptr;
}

FreshReads::~FreshReads() {
    innermost = outer_;
}

void EnteredReadScope::Enter(SpoolerReadScope* scope) {
    if (scope == nullptr) return;
    for (const SpoolerReadScope* used = innermost; used != nullptr; used = used->outer_) {
        if (used == scope) return;
    }
    scope->outer_ = innermost;
    innermost = scope;
}

SpoolerReadScope* SpoolerReadScope::current() {
    return innermost;
}

SpoolerReadScope::Writes SpoolerReadScope::WritesSoFar() {
    return {printerWrites.load(), registryWrites.load()};
}

bool SpoolerReadScope::CatchUpWith(const std::atomic<uint64_t>& writesOfKind, uint64_t& seen,
                                   void (SpoolerReadScope::*forget)()) {
    const uint64_t writes = writesOfKind.load();
    if (writes == seen) return true;
    seen = writes;
    (this->*forget)();
    return false;
}

bool SpoolerReadScope::CatchUpWithPrinters() {
    return CatchUpWith(printerWrites, seen_.printer, &SpoolerReadScope::ForgetPrinterValues);
}

bool SpoolerReadScope::CatchUpWithRegistry() {
    return CatchUpWith(registryWrites, seen_.registry, &SpoolerReadScope::ForgetRegistry);
}

void SpoolerReadScope::CatchUp() {
    CatchUpWithPrinters();
    CatchUpWithRegistry();
}

size_t SpoolerReadScope::ValueNameHash::operator()(ValueName value) const {
    size_t hash = std::hash<HANDLE>{}(value.printer) ^ value.name.size();
    for (size_t at = 0; at < value.name.size(); ++at) {
        const wchar_t letter = value.name[at];
        if (letter >= L'0' && letter <= L'9') hash = hash * 31 + at * 11 + static_cast<size_t>(letter);
    }
    return hash;
}

bool SpoolerReadScope::ValueNameEquals::operator()(ValueName a, ValueName b) const {
    return a.printer == b.printer && EqualsIgnoringCase(a.name, b.name);
}

const SpoolerReadScope::ValueRead* SpoolerReadScope::Find(HANDLE printer, std::wstring_view name) {
    CatchUpWithPrinters();
    const auto found = values_.find(ValueName{printer, name});
    return found != values_.end() ? &found->second : nullptr;
}

void SpoolerReadScope::ForgetAll() {
    ++printerWrites;
}

void SpoolerReadScope::ForgetPrinterValues() {
    values_.clear();
    // What the driver information says does not change with the printer's data; the printer's information may.
    // A block may still be borrowed, so it stays until the scope ends, but is found no more.
    for (Info& info : infos_) {
        if (info.kind == InfoKind::Printer) info.printer = nullptr;
    }
    ForgetMade();
}

void SpoolerReadScope::ForgetHandle(HANDLE printer) {
    for (SpoolerReadScope* scope = innermost; scope != nullptr; scope = scope->outer_) {
        std::erase_if(scope->values_, [&](const auto& entry) { return entry.first.printer == printer; });
        for (Info& info : scope->infos_) {
            if (info.printer == printer) info.printer = nullptr;
        }
        scope->ForgetMade();
    }
}

void SpoolerReadScope::Keep(HANDLE printer, std::wstring_view name, DWORD error, DWORD type, ByteView data) {
    if (!CatchUpWithPrinters() || !IsAnswer(error)) return;
    if (Find(printer, name) != nullptr) return;
    const SharedAllocations outlivingTheCall;
    values_.try_emplace({printer, std::wstring(name)}, ValueRead{error, type, Bytes(data.begin(), data.end())});
}

}  // namespace velmo

namespace velmo {

const HeapBlock* SpoolerReadScope::FindInfo(HANDLE printer, InfoKind kind, DWORD level) {
    CatchUpWithPrinters();
    const auto found = std::ranges::find_if(
        infos_, [&](const Info& info) { return info.printer == printer && info.kind == kind && info.level == level; });
    return found != infos_.end() ? found->block.get() : nullptr;
}

const HeapBlock* SpoolerReadScope::KeepInfo(HANDLE printer, InfoKind kind, DWORD level, HeapBlock& block) {
    // A write changes the printer's information, not the driver's.
    if (!CatchUpWithPrinters() && kind == InfoKind::Printer) return nullptr;
    if (const HeapBlock* kept = FindInfo(printer, kind, level)) return kept;
    const SharedAllocations outlivingTheCall;
    infos_.push_back({printer, kind, level, std::make_unique<HeapBlock>(std::move(block))});
    return infos_.back().block.get();
}

SpoolerReadScope::Made* SpoolerReadScope::FindMadeOfKind(const void* kind, std::wstring_view key) {
    CatchUp();
    const auto found = std::ranges::find_if(
        made_, [&](const MadeEntry& entry) { return entry.kind == kind && !entry.key.empty() && entry.key == key; });
    return found != made_.end() ? found->made.get() : nullptr;
}

void SpoolerReadScope::KeepMadeOfKind(const void* kind, std::wstring_view key, std::unique_ptr<Made> made,
                                      Writes before) {
    const SharedAllocations outlivingTheCall;
    if (Made* earlier = FindMadeOfKind(kind, key)) {
        // The earlier one may still be held; it stays, but is found no more.
        for (MadeEntry& entry : made_) {
            if (entry.made.get() == earlier) entry.key.clear();
        }
    }
    // What was made from reads that a write overtook is held by its maker only.
    made_.push_back({kind, WritesSoFar() == before ? std::wstring(key) : std::wstring(), std::move(made)});
}

void SpoolerReadScope::ForgetMade() {
    for (MadeEntry& entry : made_) entry.key.clear();
}

}  // namespace velmo

namespace velmo {

const SpoolerReadScope::ValueRead* SpoolerReadScope::FindRegistryValue(HKEY root, std::wstring_view path,
                                                                       std::wstring_view name) {
    CatchUpWithRegistry();
    // Key paths and value names are told apart without regard to case, as the registry does.
    const auto found = std::ranges::find_if(registryValues_, [&](const RegistryEntry& entry) {
        return entry.root == root && EqualsIgnoringCase(entry.path, path) && EqualsIgnoringCase(entry.name, name);
    });
    return found != registryValues_.end() ? &found->read : nullptr;
}

void SpoolerReadScope::KeepRegistryValue(HKEY root, std::wstring_view path, std::wstring_view name, DWORD error,
                                         DWORD type, ByteView data) {
    if (!CatchUpWithRegistry() || !IsAnswer(error) || FindRegistryValue(root, path, name) != nullptr) return;
    const SharedAllocations outlivingTheCall;
    registryValues_.push_back(
        {root, std::wstring(path), std::wstring(name), {error, type, Bytes(data.begin(), data.end())}});
}

void SpoolerReadScope::ForgetRegistryValues() {
    ++registryWrites;
}

void SpoolerReadScope::ForgetRegistry() {
    registryValues_.clear();
    // A key that was deleted, or made since it was found missing, is opened afresh.
    registryKeys_.clear();
    ForgetMade();
}

const SpoolerReadScope::OpenedKey* SpoolerReadScope::FindRegistryKey(HKEY root, std::wstring_view path) {
    CatchUpWithRegistry();
    const auto found = std::ranges::find_if(registryKeys_, [&](const KeyEntry& entry) {
        return entry.root == root && EqualsIgnoringCase(entry.path, path);
    });
    return found != registryKeys_.end() ? found->opened.get() : nullptr;
}

const SpoolerReadScope::OpenedKey* SpoolerReadScope::KeepRegistryKey(HKEY root, std::wstring_view path,
                                                                     RegistryKey& key, DWORD error) {
    if (!CatchUpWithRegistry()) return nullptr;
    if (const OpenedKey* kept = FindRegistryKey(root, path)) return kept;
    if (!IsAnswer(error)) return nullptr;
    const SharedAllocations outlivingTheCall;
    registryKeys_.push_back({root, std::wstring(path), std::make_unique<OpenedKey>(error, std::move(key))});
    return registryKeys_.back().opened.get();
}

}  // namespace velmo
