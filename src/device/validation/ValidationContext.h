#pragma once

#include <algorithm>
#include <vector>

#include "core/CoreContext.h"
#include "core/record/RecordMerge.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/media/MediaRows.h"

namespace velmo {

/// What the administrator has changed about the device since a record was last validated.
struct DeviceChanges {
    bool paperClass = false;
    bool colorMode = false;
    bool deviceKind = false;
    bool objectiveDefault = false;
};

/// One merge of `sourceRecord` into `record`, as the validators see it. Each of them takes its own part of the PCL6
/// block over from the source and corrects `record`; until then that part still holds the target's former values.
/// Some correct the source too, where a later validator is going to take the value from there.
struct ValidationContext {
    CoreContext& core;
    WorkingSettingsRecord& record;
    WorkingSettingsRecord& sourceRecord;
    DeviceOptionBlock& deviceOptions;
    const DriverDataRecord& driverData;
    DeviceRecord& device;
    MergeMode mergeMode;

    DeviceChanges changed;
    MediaRows brandMedia;                   // the device's media library
    std::vector<PaperSource> paperSources;  // what the printer offers

    /// Asks under the record's product class.
    bool has(FeatureId feature) const { return IsDeviceFeatureAvailable(record.productClass(), device, feature); }

    /// Asks under the product class of the driver data file.
    bool driverHas(FeatureId feature) const {
        return IsDeviceFeatureAvailable(driverData.productClass, device, feature);
    }

    bool enabled(FlagId flag) const { return device.enabled.has(flag); }
    SpoolMode spoolMode() const { return deviceOptions.spoolMode(); }
    bool spoolingDisabled() const { return spoolMode() == SpoolMode::Disabled; }
    PdlCode language() const { return driverData.pdl.code; }
    bool speaksPcl() const {
        return language() == PdlCode::Pcl5e || language() == PdlCode::Pcl5c || language() == PdlCode::Pcl6;
    }
    bool offers(PaperSource source) const { return std::ranges::count(paperSources, source) != 0; }

    /// True when the job asks for `operation`, at once or after it has been edited and previewed.
    bool leadsTo(JobOperation operation) const { return JobLeadsTo(record, operation); }
    /// The same for a job that is `operation` alone: one printed and stored at once is no stored job.
    bool isJob(JobOperation operation) const {
        const JobOperation asked = record.job.operation;
        return asked == operation ||
               (Flags<JobOperation>(asked).has(JobOperation::Folverin) && record.pdl.job.savedOperation == operation);
    }

    static bool JobLeadsTo(const WorkingSettingsRecord& settings, JobOperation operation) {
        const Flags<JobOperation> asked = settings.job.operation;
        return asked.has(operation) ||
               (asked.has(JobOperation::Folverin) && settings.pdl.job.savedOperation == operation);
    }
};

}  // namespace velmo
