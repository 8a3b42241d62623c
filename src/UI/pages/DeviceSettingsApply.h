#pragma once

#include <cstdint>

#include "device/DeviceRecord.h"

namespace velmo {

class DriverContext;

/// All that applying the Device Settings page does besides storing the device options. It remembers the device as it
/// was when the page opened or was last applied, so that each change is acted on once.
class DeviceSettingsApply {
public:
    explicit DeviceSettingsApply(DriverContext& context);

    /// Completes the device options and sets up the printer for them.
    void BeforeStoring();

    /// Saves what is kept beside the device options, and lets the default settings follow them.
    void AfterStoring() const;

private:
    /// What settings records and the spooler's set-up depend on.
    struct Traits {
        explicit Traits(const DeviceRecord& device);

        SizeClass sizeClass;
        ColorClass colorClass;
        DeviceKind kind;
        bool deviceSort;
        bool hostSort;
        bool secondDefaultObjective;
        bool printProcessor;
    };

    void CountChanges(DeviceRecord& device, const Traits& now) const;
    void PreparePrinter(const Traits& now);
    void FollowSortDefault() const;

    DriverContext& context_;
    Traits applied_;
    bool printerPrepared_ = false;
};

/// Without FeatureId::LongPaper, keeps user-defined paper to the lengths of the standard paper path.
void LimitUserPaperLength(DriverContext& context);

}  // namespace velmo
