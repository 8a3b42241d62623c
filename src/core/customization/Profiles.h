#pragma once

// A profile is a named settings record: a head, then a serialized record. An administrator can force one on all users.

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"
#include "base/Text.h"

namespace velmo {

class CoreContext;
class Printer;
struct WorkingSettingsRecord;

namespace printer_value {
/// 1 when the selected profile is stored under its id rather than its name.
inline constexpr ZStringView kCurrentProfileHasId = L"PPCurPFlg";
inline constexpr ZStringView kCurrentProfileId = L"PPCurPID";
inline constexpr ZStringView kProfileTable = L"UIProfileTBL";
inline constexpr ZStringView kProfileTableSize = L"UIProfileTBLSize";
inline constexpr ZStringView kProfileRowSize = L"UIProfileStructSize";
}  // namespace printer_value

/// Whom a profile comes from. The numbers are stored.
enum class ProfileKind : uint16_t {
    BuiltIn = 1,  // with the driver or its customization
    Printer = 2,  // set up by the printer's administrator for all users
    User = 4,
    CustomizedDefault = 16,
};

/// What stands before the serialized record of a profile. The texts need not be terminated.
struct ProfileHead {
    uint16_t size;  // with the record
    wchar_t name[32];
    wchar_t comment[256];
    uint16_t icon;
    ProfileKind kind;
    uint16_t reserved;
};
static_assert(offsetof(ProfileHead, icon) == 578 && offsetof(ProfileHead, kind) == 580 && sizeof(ProfileHead) == 584);

/// A row of the printer's table of profiles.
struct ProfileTableRow {
    wchar_t name[32];
    ProfileKind kind;
    uint16_t icon;
    uint16_t id;
};
static_assert(sizeof(ProfileTableRow) == 70);

/// The rows before the empty one that ends the table; none when it cannot be read.
std::vector<ProfileTableRow> ReadProfileTable(const Printer& printer);
bool WriteProfileTable(const Printer& printer, std::span<const ProfileTableRow> rows);

/// A profile in the printer's data is stored under its id when it has one, and else under its name.
struct ProfileKey {
    std::wstring_view name;
    uint32_t id = 0;
};

/// The head and the record; empty when any part is missing.
Bytes ReadPrinterProfile(const Printer& printer, ProfileKey key);
bool WritePrinterProfile(const Printer& printer, ProfileKey key, ByteView profile);
void DeletePrinterProfile(const Printer& printer, ProfileKey key);

/// The first `count` profiles of a customization's list, each with its head, as far as they are complete.
std::vector<ByteView> SplitProfileList(CoreContext& core, ByteView list, size_t count);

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
