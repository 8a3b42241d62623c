#include "base/SpoolerReadScope.h"

#include <algorithm>

#include "base/Text.h"
#include "base/UiMemory.h"

namespace velmo {
namespace {

constinit thread_local SpoolerReadScope* innermost = nullptr;

/// A missing value is an answer; a failure of the spooler or the registry is not.
bool IsAnswer(DWORD error) {
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND;
}

}  // namespace

SpoolerReadScope::SpoolerReadScope() : outer_(innermost) {
    innermost = this;
}

SpoolerReadScope::~SpoolerReadScope() {
    innermost = outer_;
}

SpoolerReadScope* SpoolerReadScope::current() {
    return innermost;
}

const SpoolerReadScope::ValueRead* SpoolerReadScope::Find(HANDLE printer, std::wstring_view name) const {
    // Value names are told apart without regard to case, as the registry that keeps them does.
    const auto found = std::ranges::find_if(
        values_, [&](const Entry& entry) { return entry.printer == printer && EqualsIgnoringCase(entry.name, name); });
    return found != values_.end() ? &found->read : nullptr;
}

void SpoolerReadScope::ForgetAll() {
    // What the driver information says does not change with the printer's data.
    for (SpoolerReadScope* scope = innermost; scope != nullptr; scope = scope->outer_) scope->values_.clear();
}

void SpoolerReadScope::ForgetHandle(HANDLE printer) {
    for (SpoolerReadScope* scope = innermost; scope != nullptr; scope = scope->outer_) {
        std::erase_if(scope->values_, [&](const Entry& entry) { return entry.printer == printer; });
        // A block may still be borrowed, so it stays until the scope ends, but is found no more.
        for (DriverInfo& info : scope->driverInfos_) {
            if (info.printer == printer) info.printer = nullptr;
        }
    }
}

void SpoolerReadScope::Keep(HANDLE printer, std::wstring_view name, DWORD error, DWORD type, ByteView data) {
    if (!IsAnswer(error)) return;
    if (Find(printer, name) != nullptr) return;
    const SharedAllocations outlivingTheCall;
    values_.push_back({printer, std::wstring(name), {error, type, Bytes(data.begin(), data.end())}});
}

}  // namespace velmo

namespace velmo {

const HeapBlock* SpoolerReadScope::FindDriverInfo(HANDLE printer, DWORD level) const {
    const auto found = std::ranges::find_if(
        driverInfos_, [&](const DriverInfo& info) { return info.printer == printer && info.level == level; });
    return found != driverInfos_.end() ? found->block.get() : nullptr;
}

const HeapBlock* SpoolerReadScope::KeepDriverInfo(HANDLE printer, DWORD level, HeapBlock block) {
    if (const HeapBlock* kept = FindDriverInfo(printer, level)) return kept;
    const SharedAllocations outlivingTheCall;
    driverInfos_.push_back({printer, level, std::make_unique<HeapBlock>(std::move(block))});
    return driverInfos_.back().block.get();
}

}  // namespace velmo

namespace velmo {

const SpoolerReadScope::ValueRead* SpoolerReadScope::FindRegistryValue(HKEY root, std::wstring_view path,
                                                                       std::wstring_view name) const {
    // Key paths and value names are told apart without regard to case, as the registry does.
    const auto found = std::ranges::find_if(registryValues_, [&](const RegistryEntry& entry) {
        return entry.root == root && EqualsIgnoringCase(entry.path, path) && EqualsIgnoringCase(entry.name, name);
    });
    return found != registryValues_.end() ? &found->read : nullptr;
}

void SpoolerReadScope::KeepRegistryValue(HKEY root, std::wstring_view path, std::wstring_view name, DWORD error,
                                         DWORD type, ByteView data) {
    if (!IsAnswer(error) || FindRegistryValue(root, path, name) != nullptr) return;
    const SharedAllocations outlivingTheCall;
    registryValues_.push_back(
        {root, std::wstring(path), std::wstring(name), {error, type, Bytes(data.begin(), data.end())}});
}

void SpoolerReadScope::ForgetRegistryValues() {
    for (SpoolerReadScope* scope = innermost; scope != nullptr; scope = scope->outer_) scope->registryValues_.clear();
}

}  // namespace velmo
