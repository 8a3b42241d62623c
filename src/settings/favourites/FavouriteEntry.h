#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "core/customization/Profiles.h"
#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

/// A named set of settings that the user can go back to.
struct FavouriteEntry {
    static constexpr size_t kMaxNameLength = 31;
    static constexpr size_t kMaxCommentLength = 255;
    static constexpr uint16_t kLastIcon = 148;

    std::wstring name;
    std::wstring comment;
    uint16_t icon = 0;
    ProfileKind kind = ProfileKind::User;
    /// Not 0 for one of the driver's own, whose name changes with the language.
    uint16_t id = 0;
    /// The serialized settings. Empty for the driver's defaults.
    Bytes record;

    bool operator==(const FavouriteEntry&) const = default;

    /// The id as the settings record keeps it: the stored 16 bits are signed.
    int32_t recordId() const { return static_cast<int16_t>(id); }

    /// True for a name of 1 to 31 characters without a backslash.
    static bool IsValidName(std::wstring_view name);

    /// The stored form: a `ProfileHead` and the record.
    Bytes ToProfile() const;

    /// Nothing when `profile` has no record or no valid name.
    static std::optional<FavouriteEntry> FromProfile(ByteView profile);

    /// Not yet fitted to the device. Nothing when the record is damaged or another driver's.
    std::optional<WorkingSettingsRecord> LoadSettings(CoreContext& core) const;

    /// Keeps `settings` without what belongs to one job or one person, so that no PIN or user name is stored or passed
    /// on. False, with nothing changed, when they cannot be serialized.
    bool TakeSettings(CoreContext& core, const WorkingSettingsRecord& settings);

    /// Whether `settings` say that they came from this favourite.
    bool isOriginOf(const WorkingSettingsRecord& settings) const;

    /// Makes `settings` say so, and that they were not modified since.
    void MarkAsOriginOf(WorkingSettingsRecord& settings) const;
};

/// A favourite as an exported file holds it, with its settings loaded.
struct ExportedFavourite {
    FavouriteEntry entry;
    WorkingSettingsRecord settings;

    /// Makes it one of the user's own, without how jobs were handled where the file was made, which says nothing
    /// about this computer: the job operation, the job's flags and the mailbox.
    void TakeAsUsers() {
        settings.job.flags = {};
        settings.job.operation = JobOperation::Print;
        settings.mailbox = {};
        entry.kind = ProfileKind::User;
    }
};

/// Nothing when the file is none, or was made for another model.
std::optional<ExportedFavourite> ReadExportedFavourite(CoreContext& core, ZStringView path);

/// Reads an exported favourite as one of the user's own. Nothing when the file is none, or was made for another model.
std::optional<FavouriteEntry> ReadFavouriteFile(CoreContext& core, ZStringView path);
bool WriteFavouriteFile(ZStringView path, const FavouriteEntry& entry);

}  // namespace velmo
