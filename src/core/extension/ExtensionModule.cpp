/*
 * Ties an extension library to one context. LoadExtensionModule gets the library's function table,
 * wraps it in an ExtensionModule and asks for its sizes; the module then forwards settings and
 * device-option work to the table's entries. The forwarding methods go through Call, which puts
 * the context's host table in front and answers true for a null entry. Loading and release share
 * one process-wide lock, where it has been created.
 */
#include "core/extension/ExtensionModule.h"

#include <optional>

#include "base/Library.h"
#include "core/CoreContext.h"

namespace velmo {
namespace {

uint32_t SizeOf(ByteView bytes) {
    return static_cast<uint32_t>(bytes.size());
}

constinit std::unique_ptr<CriticalSection> extensionLock;

/// Holds the extension lock, when there is one, until the scope ends.
class ExtensionLockScope {
public:
    ExtensionLockScope() {
        if (extensionLock) held_.emplace(*extensionLock);
    }

private:
    std::optional<ScopedLock> held_;
};

}  // namespace

bool InitExtensionModuleLock() {
    return CreateProcessObject(extensionLock);
}

void DeleteExtensionModuleLock() {
    extensionLock.reset();
}

CriticalSection* ExtensionModuleLock() {
    return extensionLock.get();
}

ExtensionModule::ExtensionModule(CoreContext& core, UniqueModule library, const ExtensionFunctions& functions)
    : library_(std::move(library)), functions_(functions), host_(core) {}

ExtensionModule::~ExtensionModule() {
    // Members are destroyed after this body, when `locked` is already gone, so the library is
    // released by hand to keep that inside the lock.
    const ExtensionLockScope locked;
    library_.reset();
}

bool ExtensionModule::SetDefaults(WorkingSettingsRecord& record) {
    return Call(functions_.setDefaults, &record);
}

void ExtensionModule::Merge(WorkingSettingsRecord& source, WorkingSettingsRecord& target, MergeMode mode) {
    Call(functions_.merge, &source, &target, mode);
}

bool ExtensionModule::Validate(const WorkingSettingsRecord& record) {
    return Call(functions_.validate, &record);
}

bool ExtensionModule::SetDeviceOptionDefaults(DeviceOptionBlock& block) {
    return Call(functions_.setDeviceOptionDefaults, block.bytes().data());
}

bool ExtensionModule::CheckDeviceOptions(ByteView stored, DeviceOptionFormat format) {
    return Call(functions_.checkDeviceOptions, stored.data(), SizeOf(stored), format);
}

void ExtensionModule::ConvertDeviceOptions(DeviceOptionBlock& block, ByteView stored, DeviceOptionFormat format) {
    Call(functions_.convertDeviceOptions, block.bytes().data(), SizeOf(block.bytes()), stored.data(), SizeOf(stored),
         format);
}

std::unique_ptr<ExtensionModule> LoadExtensionModule(CoreContext& core, std::wstring_view fileName) {
    const ExtensionLockScope locked;
    UniqueModule library = LoadLibraryAt(JoinPath(core.GetDriverDirectoryName(), FindFileName(fileName)));
    const auto getFunctions = FindExport<BOOL WINAPI(ExtensionFunctions*)>(library.get(), "ExtGetFunctions");
    ExtensionFunctions functions{};
    // `locked` is declared before `library`, so a return here still releases the library under the
    // lock.
    if (!getFunctions || !getFunctions(&functions)) return nullptr;

    auto extension = std::make_unique<ExtensionModule>(core, std::move(library), functions);
    // `sizes_` starts at zero, so a library without this entry asks for no share and is accepted.
    extension->Call(functions.describe, &extension->sizes_);
    // A rejected module is destroyed while `locked` is still held, and its destructor takes the
    // lock again on the same thread, so the lock has to allow that.
    return extension->sizes_.privatePartSize == 0 ? std::move(extension) : nullptr;
}

}  // namespace velmo
