#pragma once

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;

/// True when fitting a favourite to the device changed something that the user would see in the print: its layout,
/// finishing, paper feed or colour.
bool WasFavouriteAdjusted(const DriverContext& context, const WorkingSettingsRecord& wanted,
                          const WorkingSettingsRecord& applied);

}  // namespace velmo
