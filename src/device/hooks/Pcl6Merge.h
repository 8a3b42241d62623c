#pragma once

#include "core/CoreContext.h"
#include "core/record/RecordMerge.h"
#include "device/DeviceRecord.h"

namespace velmo {

/// All that the steps of one merge work on.
struct PdlMergeState {
    CoreContext& core;
    WorkingSettingsRecord& source;
    WorkingSettingsRecord& target;
    const DeviceOptionBlock& options;
    const DriverDataRecord& driverData;
    DeviceRecord& device;
    MergeMode mode;

    /// The class that the target record was made for.
    ProductClass productClass() const { return target.productClass(); }
    bool has(FeatureId feature) const { return IsDeviceFeatureAvailable(productClass(), device, feature); }
    bool spoolsAtHost() const { return options.spoolMode() != SpoolMode::Disabled; }
};

/// The PCL6 share of a merge: takes the source's PCL6 settings, drops what the device lacks and settles what the host
/// has to do in its place. False, with nothing changed, when the printer has no data file.
bool MergeDevmodeHook(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target, MergeMode mode);

/// Has the host tell colour pages from black-and-white ones, where it gets to see the pages before they are rendered.
void SetHostAutoColor(WorkingSettingsRecord& record, const DeviceOptionBlock& options);

/// The percentage at which a page's printable area just fits that of the output paper; 100 where that is out of range.
int16_t ScaleToFit(const ImageableArea& page, const ImageableArea& output);

/// Has the pages processed on the host, unless they already are.
void RequireHostProcessing(WorkingSettingsRecord& record);

/// False when the PCL6 part of an incoming record holds a value that no page writes.
bool ValidatePdlPrivatePart(CoreContext& core, const WorkingSettingsRecord& record);

}  // namespace velmo
