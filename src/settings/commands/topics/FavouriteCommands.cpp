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

SdkResult ApplyNamed(const SDK& command, std::wstring_view name) {
    const FavouriteEntry* entry = GetFavourites(command.context).Find(name);
    if (entry == nullptr) return SdkResult::Unsupported;
    if (ApplyFavourite(command.context, *entry) == FavouriteOutcome::Failed) return SdkResult::Failed;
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

    const auto settings = LoadSerializedRecord(core, record.bytes(recordSize), {.checkRanges = true});
    return OkOr(settings && entry.TakeSettings(core, *settings) && GetFavourites(command.context).Save(entry),
                SdkResult::Failed);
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

    const auto entry = ReadFavouriteFile(command.context.core(), command.buffer.ReadText(MAX_PATH).value_or(L""));
    if (!entry || !HasRoomFor(command, entry->name)) return SdkResult::Disabled;
    return OkOr(GetFavourites(command.context).Save(*entry), SdkResult::Failed);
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
