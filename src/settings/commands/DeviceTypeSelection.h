#pragma once

#include <memory>

#include "core/stores/DeviceOptionBlock.h"
#include "settings/commands/SdkCommand.h"

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;

/// SdkFunctionId::DeviceType: reads, lists and chooses the printer's device type, as a `DeviceTypeValue`. A choice is
/// applied and stored with the printer at once; one that is refused changes nothing.
SdkResult DeviceTypeSelection(DriverContext& context, SdkMode mode, SdkBuffer buffer);

/// Has the context follow its changed device record, which is `fetched` when its options are the device's own, and
/// stores the record with the printer. False when it cannot be stored.
bool PublishDeviceRecord(DriverContext& context, bool fetched);

/// The device options and the settings as they were before a change of the device record, to be put back when the
/// change cannot be applied or stored, so that no later write stores it.
class DeviceRecordChange {
public:
    explicit DeviceRecordChange(DriverContext& context);
    ~DeviceRecordChange();
    DeviceRecordChange(const DeviceRecordChange&) = delete;
    DeviceRecordChange& operator=(const DeviceRecordChange&) = delete;

    /// Puts them back, and has the context follow them again when it had followed the change. The last error stays.
    void RollBack(bool followed) const;

private:
    DriverContext& context_;
    DeviceOptionBlock options_;
    std::unique_ptr<WorkingSettingsRecord> settings_;
};

/// A device record that was set up without a printer carries its imported type itself. Once it has a printer, this
/// adds that type to the printer's and marks it as chosen. False when there was nothing to add or it could not be
/// stored; the device record is then as it was.
bool RegisterPendingImportedType(DriverContext& context);

}  // namespace velmo
