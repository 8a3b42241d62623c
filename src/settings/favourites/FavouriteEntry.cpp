#include "settings/favourites/FavouriteEntry.h"

#include <algorithm>
#include <array>

#include "base/Files.h"
#include "core/CoreContext.h"
#include "core/record/DefaultRecord.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

using FileSignature = std::array<char, 8>;
constexpr FileSignature kFileSignature{'V', 'l', 'm', 'F', 'a', 'v', '0', '1'};
constexpr size_t kMaxFileSize = 0x10000;

constexpr Flags<JobFlag> kKindFlags{JobFlag::FavoritePreset, JobFlag::CustomizedDefault, JobFlag::FavoriteAddable};

/// How settings remember the kind of their favourite.
Flags<JobFlag> FlagsOfKind(ProfileKind kind) {
    switch (kind) {
    case ProfileKind::BuiltIn: return JobFlag::FavoriteAddable;
    case ProfileKind::Printer: return JobFlag::FavoritePreset;
    case ProfileKind::CustomizedDefault: return JobFlag::CustomizedDefault;
    default: return {};
    }
}

ProfileKind KindOfFlags(Flags<JobFlag> flags) {
    for (const ProfileKind kind : {ProfileKind::CustomizedDefault, ProfileKind::BuiltIn, ProfileKind::Printer}) {
        if (flags.has(FlagsOfKind(kind))) return kind;
    }
    return ProfileKind::User;
}

}  // namespace

bool FavouriteEntry::IsValidName(std::wstring_view name) {
    return !name.empty() && name.size() <= kMaxNameLength && !name.contains(L'\\');
}

Bytes FavouriteEntry::ToProfile() const {
    ProfileHead head{.size = static_cast<uint16_t>(sizeof(ProfileHead) + record.size()), .icon = icon, .kind = kind};
    SetFieldText(head.name, name);
    SetFieldText(head.comment, comment);

    Bytes profile;
    profile.reserve(head.size);
    Append(profile, head);
    AppendBytes(profile, record);
    return profile;
}

std::optional<FavouriteEntry> FavouriteEntry::FromProfile(ByteView profile) {
    ByteReader reader(profile);
    const auto head = reader.Read<ProfileHead>();
    const ByteView record = reader.rest();
    if (record.empty() || !IsValidName(FieldText(head.name))) return std::nullopt;

    return FavouriteEntry{.name = std::wstring(FieldText(head.name)),
                          .comment = std::wstring(FieldText(head.comment).substr(0, kMaxCommentLength)),
                          .icon = std::min(head.icon, kLastIcon),
                          .kind = head.kind,
                          .record = {record.begin(), record.end()}};
}

std::optional<WorkingSettingsRecord> FavouriteEntry::LoadSettings(CoreContext& core) const {
    if (!record.empty()) return LoadSerializedRecord(core, record, {.checkRanges = true});

    const WorkingSettingsRecord* defaults = GetDefaultWorkingRecord(core);
    return defaults ? std::optional(*defaults) : std::nullopt;
}

bool FavouriteEntry::TakeSettings(CoreContext& core, const WorkingSettingsRecord& settings) {
    WorkingSettingsRecord kept = settings;
    kept.job.operation = JobOperation::Print;
    kept.mailbox = {};
    kept.pdl.securedPrint = {};
    kept.pdl.account = {};
    SetFieldText(kept.pdl.storage.holdQueueName, L"");
    SetFieldText(kept.pdl.finishing.documentName, L"");
    kept.pdl.finishing.finisher.Clear(FinisherFlag::DocumentNameGiven);
    MarkAsOriginOf(kept);

    Bytes serialized = SerializeRecord(core, kept);
    if (serialized.empty()) return false;
    record = std::move(serialized);
    return true;
}

bool FavouriteEntry::isOriginOf(const WorkingSettingsRecord& settings) const {
    if (kind != KindOfFlags(settings.job.flags)) return false;
    return (id != 0 && settings.favorite.id == recordId()) || FieldText(settings.favorite.name) == name;
}

void FavouriteEntry::MarkAsOriginOf(WorkingSettingsRecord& settings) const {
    settings.job.flags.Clear(kKindFlags | JobFlag::FavoriteModified);
    settings.job.flags.Set(FlagsOfKind(kind));
    SetFieldText(settings.favorite.name, name);
    settings.favorite.id = recordId();
}

std::optional<ExportedFavourite> ReadExportedFavourite(CoreContext& core, ZStringView path) {
    const Bytes file = ReadWholeFile(path, kMaxFileSize).value_or(Bytes{});
    ByteReader reader(file);
    if (reader.Read<FileSignature>() != kFileSignature) return std::nullopt;

    auto entry = FavouriteEntry::FromProfile(reader.rest());
    if (!entry || CheckSettingsRecord(core, entry->record).isOfOtherDataFile()) return std::nullopt;
    auto settings = entry->LoadSettings(core);
    if (!settings || !core.hooks().IsSameModel(core, FieldText(settings->header.modelName),
                                               FieldText(core.driverData()->modelName))) {
        return std::nullopt;
    }
    return ExportedFavourite{std::move(*entry), *settings};
}

std::optional<FavouriteEntry> ReadFavouriteFile(CoreContext& core, ZStringView path) {
    auto file = ReadExportedFavourite(core, path);
    if (!file) return std::nullopt;

    file->TakeAsUsers();
    return file->entry.TakeSettings(core, file->settings) ? std::optional(std::move(file->entry)) : std::nullopt;
}

bool WriteFavouriteFile(ZStringView path, const FavouriteEntry& entry) {
    Bytes file;
    Append(file, kFileSignature);
    AppendBytes(file, entry.ToProfile());
    return WriteWholeFile(path, file);
}

}  // namespace velmo
