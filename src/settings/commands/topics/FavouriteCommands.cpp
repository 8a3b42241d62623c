// Listing, applying, adding, importing and deleting favourites.

#include "core/record/SerializedRecord.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/CommandTable.h"
#include "settings/favourites/ApplyFavourite.h"
#include "settings/favourites/Profile.h"

namespace velmo {
namespace {

using Fn = SdkFunctionId;

constexpr size_t kNameCapacity = 32;

/// What a caller puts before the settings record of a new favourite.
struct NewFavouriteHead {
    wchar_t name[kNameCapacity];
    wchar_t comment[256];
    uint16_t icon;
    uint16_t reserved;
};
static_assert(offsetof(NewFavouriteHead, icon) == 576 && sizeof(NewFavouriteHead) == 580);

/// How settings say what kind of favourite they came from; other kinds leave them as they are.
void MarkKind(ProfileKind kind, Flags<JobFlag>& flags) {
    switch (kind) {
    case ProfileKind::User: flags.Clear({JobFlag::FavoritePreset, JobFlag::FavoriteAddable}); break;
    case ProfileKind::BuiltIn:
        flags.Clear(JobFlag::FavoritePreset);
        flags.Set(JobFlag::FavoriteAddable);
        break;
    case ProfileKind::Printer:
        flags.Set(JobFlag::FavoritePreset);
        flags.Clear(JobFlag::FavoriteAddable);
        break;
    default: break;
    }
}

/// What stays of the job when a program applies a favourite: the job operation, the rendering side's and the
/// mailbox's bits, the user's secrets, of which a favourite carries none, and the application's paper while the
/// application decides on it.
void KeepFromJob(DriverContext& context, const WorkingSettingsRecord& current, WorkingSettingsRecord& favourite) {
    constexpr Flags<JobFlag> kKept{JobFlag::RenderingOptions, JobFlag::MailboxOption, JobFlag::MailboxRegistersForm};
    favourite.job.operation = current.job.operation;
    favourite.job.flags.Clear(kKept);
    favourite.job.flags.Set(current.job.flags & kKept);
    KeepUserSecrets(current.pdl, favourite.pdl);
    if (current.job.flags.has(JobFlag::RenderingOptions)) KeepPaper(context, current, favourite);
}

/// A favourite without a watermark of its own shows the defaults' one, unless it is one of the driver's own.
void TakeDefaultWatermark(DriverContext& context, ProfileKind kind, WorkingSettingsRecord& favourite) {
    const StampSettings& stamp = favourite.stamp;
    if (kind != ProfileKind::BuiltIn && !stamp.flags.has(StampFlag::On) && FieldText(stamp.name).empty()) {
        favourite.stamp = context.defaultSettings().stamp;
    }
}

/// The kind of the favourite is marked in the settings before anything else can fail, and stays marked.
SdkResult ApplyEntry(DriverContext& context, const FavouriteEntry& entry) {
    auto favourite = entry.LoadSettings(context.core());
    if (!favourite) return SdkResult::Failed;
    WorkingSettingsRecord& current = context.settings();
    MarkKind(entry.kind, current.job.flags);
    MarkKind(entry.kind, favourite->job.flags);
    KeepFromJob(context, current, *favourite);
    TakeDefaultWatermark(context, entry.kind, *favourite);

    if (!ReplaceRecord(context, *favourite)) return SdkResult::Failed;
    AfterRecordApplied(context);
    current.job.flags.Clear(JobFlag::FavoriteModified);
    SetFieldText(current.favorite.name, entry.name);
    current.favorite.id = entry.recordId();
    return SdkResult::Ok;
}

SdkResult ApplyNamed(const SDK& command, std::wstring_view name) {
    const FavouriteEntry* entry = GetFavourites(command.context).Find(name);
    if (entry == nullptr) return SdkResult::Unsupported;
    if (const SdkResult applied = ApplyEntry(command.context, *entry); applied != SdkResult::Ok) return applied;
    // The favourite replaced the settings behind the items: the page setup and basic settings, which show the main
    // settings of every page, take it through the rules.
    command.RefreshRuleGroup(GroupId::PageSetup);
    command.RefreshRuleGroup(GroupId::BasicSettings);
    return SdkResult::Ok;
}

SdkResult Favourites(const SDK& command) {
    switch (command.mode) {
    case SdkMode::GetValue: return command.buffer.WriteText(FieldText(command.settings().favorite.name), kNameCapacity);
    case SdkMode::SetValue:
        if (!command.buffer) return SdkResult::Failed;
        return ApplyNamed(command, command.buffer.ReadText(kNameCapacity).value_or(L""));
    case SdkMode::SetDefault: return ApplyNamed(command, FieldText(command.context.defaultSettings().favorite.name));
    default: break;
    }

    std::vector<std::wstring> names;
    for (const FavouriteEntry& entry : GetFavourites(command.context).entries()) {
        if (entry.kind == ProfileKind::User) names.push_back(entry.name);
    }
    return AnswerNames<kNameCapacity>(command, names);
}

bool HasRoomFor(const SDK& command, std::wstring_view name) {
    Profile& favourites = GetFavourites(command.context);
    return favourites.Find(name) == nullptr && !favourites.isFull(ProfileKind::User);
}

/// Stores `settings` as they are but for the user's secrets: no favourite keeps a PIN, which would be stored as it
/// stands and handed to whoever applies the favourite.
SdkResult SaveWithoutSecrets(const SDK& command, FavouriteEntry& entry, WorkingSettingsRecord& settings) {
    ForgetUserSecrets(settings.pdl);
    entry.record = SerializeRecord(command.context.core(), settings);
    return OkOr(!entry.record.empty() && GetFavourites(command.context).Save(entry), SdkResult::Failed);
}

SdkResult AddFavourite(const SDK& command) {
    CoreContext& core = command.context.core();
    const size_t recordSize = GetSerializedRecordSize(core);
    if (command.mode == SdkMode::ValueType) return WriteSize(command, sizeof(NewFavouriteHead) + recordSize);
    if (command.mode != SdkMode::Execute) return SdkResult::Unsupported;

    const auto head = command.buffer.Read<NewFavouriteHead>();
    if (!head) return SdkResult::Failed;
    const SdkBuffer record = command.buffer.from(sizeof(NewFavouriteHead));
    const auto sizeAt = [record](size_t offset) { return size_t{*record.from(offset).Read<uint16_t>()}; };
    if (sizeAt(offsetof(DEVMODEW, dmSize)) + sizeAt(offsetof(DEVMODEW, dmDriverExtra)) != recordSize) {
        return SdkResult::Disabled;
    }

    FavouriteEntry entry{.name = std::wstring(FieldText(head->name)),
                         .comment = std::wstring(FieldText(head->comment)),
                         .icon = head->icon};
    if (!FavouriteEntry::IsValidName(entry.name) || entry.icon > FavouriteEntry::kLastIcon ||
        entry.comment.size() > FavouriteEntry::kMaxCommentLength) {
        return SdkResult::Failed;
    }
    if (!HasRoomFor(command, entry.name)) return SdkResult::Disabled;

    auto settings = LoadSerializedRecord(core, record.bytes(recordSize), {.checkRanges = true});
    if (!settings) return SdkResult::Failed;
    return SaveWithoutSecrets(command, entry, *settings);
}

SdkResult DeleteFavourite(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, kNameCapacity * sizeof(wchar_t));
    if (command.mode != SdkMode::Execute) return SdkResult::Unsupported;

    const auto name = command.buffer.ReadText(kNameCapacity);
    const WorkingSettingsRecord& settings = command.settings();
    const bool inUse = name == FieldText(settings.favorite.name) && !settings.job.flags.has(JobFlag::FavoritePreset);
    return OkOr(name && !inUse && GetFavourites(command.context).Delete(*name, ProfileKind::User), SdkResult::Failed);
}

SdkResult ImportFavourite(const SDK& command) {
    if (command.mode == SdkMode::ValueType) return WriteSize(command, MAX_PATH * sizeof(wchar_t));
    if (command.mode != SdkMode::Execute) return SdkResult::Unsupported;
    if (!command.buffer) return SdkResult::Failed;

    auto file = ReadExportedFavourite(command.context.core(), command.buffer.ReadText(MAX_PATH).value_or(L""));
    if (!file || !HasRoomFor(command, file->entry.name)) return SdkResult::Disabled;
    file->TakeAsUsers();
    return SaveWithoutSecrets(command, file->entry, file->settings);
}

constexpr CommandRow kRows[] = {
    {Fn::Favourites, Favourites},
    {Fn::AddFavourite, AddFavourite},
    {Fn::DeleteFavourite, DeleteFavourite},
    {Fn::ImportFavourite, ImportFavourite},
};

}  // namespace

constinit const CommandRows kFavouriteCommands = kRows;

}  // namespace velmo
