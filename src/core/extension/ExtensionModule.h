#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "base/Handles.h"
#include "base/Lock.h"
#include "core/extension/CoreHostTable.h"
#include "core/record/RecordMerge.h"
#include "core/stores/DeviceOptionBlock.h"

namespace velmo {

/// What an extension module may ask for. It has no share of a settings record, whose size is fixed.
struct ExtensionSizes {
    uint32_t moduleFlags;
    uint32_t privatePartSize;
    uint32_t deviceRecordSize;  // its own bytes, which follow the layer's in the device options
};

/// The table that an extension module's "ExtGetFunctions" fills. Any entry may stay null.
struct ExtensionFunctions {
    BOOL (*describe)(CoreHostTable*, ExtensionSizes*);
    BOOL (*setDefaults)(CoreHostTable*, WorkingSettingsRecord*);
    BOOL (*merge)(CoreHostTable*, WorkingSettingsRecord* source, WorkingSettingsRecord* target, MergeMode);
    void* streams[2];  // for a share of the settings record
    BOOL (*setDeviceOptionDefaults)(CoreHostTable*, void* block);
    BOOL (*checkDeviceOptions)(CoreHostTable*, const void* stored, uint32_t storedSize, DeviceOptionFormat);
    BOOL (*convertDeviceOptions)(CoreHostTable*, void* block, uint32_t size, const void* stored, uint32_t storedSize,
                                 DeviceOptionFormat);
    void* unused[5];
    BOOL (*validate)(CoreHostTable*, const WorkingSettingsRecord*);
};
static_assert(sizeof(ExtensionFunctions) == 112);

/// One context's use of a library that takes part in defaults, merges and device options beside the PCL6 layer.
/// The system counts the uses of the library and unloads it after the last. An entry that it lacks counts as agreeing.
class ExtensionModule {
public:
    ExtensionModule(CoreContext& core, UniqueModule library, const ExtensionFunctions& functions);
    ExtensionModule(const ExtensionModule&) = delete;
    ExtensionModule& operator=(const ExtensionModule&) = delete;

    /// Lets the library go under the extension lock.
    ~ExtensionModule();

    /// How many bytes of the device options are the extension's.
    uint32_t deviceOptionsShare() const { return sizes_.deviceRecordSize; }

    bool SetDefaults(WorkingSettingsRecord& record);
    void Merge(WorkingSettingsRecord& source, WorkingSettingsRecord& target, MergeMode mode);
    bool Validate(const WorkingSettingsRecord& record);

    bool SetDeviceOptionDefaults(DeviceOptionBlock& block);
    /// False when the extension's share of the stored options is not as it would write it.
    bool CheckDeviceOptions(ByteView stored, DeviceOptionFormat format);
    void ConvertDeviceOptions(DeviceOptionBlock& block, ByteView stored, DeviceOptionFormat format);

private:
    friend std::unique_ptr<ExtensionModule> LoadExtensionModule(CoreContext& core, std::wstring_view fileName);

    template <typename Entry, typename... Arguments>
    bool Call(Entry entry, Arguments... arguments) {
        return !entry || entry(&host_.table, arguments...);
    }

    UniqueModule library_;
    ExtensionFunctions functions_;
    ExtensionHost host_;
    ExtensionSizes sizes_{};
};

/// Loads the library of that name from the driver's directory, under the extension lock. Null when it is missing, is
/// no extension module, refuses, or wants a share of the settings record.
std::unique_ptr<ExtensionModule> LoadExtensionModule(CoreContext& core, std::wstring_view fileName);

/// The extension lock: one thread of the process at a time loads an extension module, sets it up for its context or
/// lets it go. It exists from `InitExtensionModuleLock`, as the DLL is attached, to `DeleteExtensionModuleLock`, as it
/// is detached; neither takes it. Without it, as in a program that links the core itself, nothing is locked.
bool InitExtensionModuleLock();
void DeleteExtensionModuleLock();

/// Null outside that time.
CriticalSection* ExtensionModuleLock();

}  // namespace velmo
