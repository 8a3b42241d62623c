#pragma once

// A profile is a named settings record: a head, then a serialized record. An administrator can force one on all users.

#include <cstddef>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Text.h"

namespace velmo {

class CoreContext;
struct WorkingSettingsRecord;

namespace printer_value {
/// 1 when the selected profile is stored under its id rather than its name.
inline constexpr ZStringView kCurrentProfileHasId = L"PPCurPFlg";
inline constexpr ZStringView kCurrentProfileId = L"PPCurPID";
}  // namespace printer_value

/// The bytes of a profile that stand before its serialized record.
inline constexpr size_t kProfileHeadSize = 584;

/// When users may not choose their own settings, merges the selected profile into `record`, which keeps what belongs
/// to the job: paper, copies, sides and the like. A missing or unusable profile changes nothing.
/// False only when the merge fails; `record` is then to be discarded.
bool ApplySelectedProfile(CoreContext& core, WorkingSettingsRecord& record);

/// The serialized record of the customization's profile `name`; empty without one. When the customization selects a
/// profile itself, `name` is first replaced by that one's.
Bytes FindCustomizationProfile(CoreContext& core, std::wstring& name);

/// The serialized record of the profile that is selected and stored in the printer's data; empty without one.
Bytes ReadStoredProfile(CoreContext& core);

}  // namespace velmo
