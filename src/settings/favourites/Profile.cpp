#include "settings/favourites/Profile.h"

#include <algorithm>
#include <iterator>

#include "base/PrinterStoreLock.h"
#include "base/Registry.h"
#include "base/SpoolerReadScope.h"
#include "base/Trace.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationSource.h"
#include "device/PdlRegistry.h"
#include "ids/Favourites.h"

namespace velmo {
namespace {

using Favourites = std::vector<FavouriteEntry>;

constexpr uint16_t kStandardId = 1;

/// From this version on, a customization has its defaults in its list of profiles.
constexpr uint32_t kVersionListingDefaults = 0x30000;

// --- The user's own: one registry value each. The values are numbered, since their names would not tell case apart.

RegistryKey OpenUserKey(const DriverContext& context, bool forWriting) {
    const auto path = BuildPdlKeyPath(context.driverData().pdl.code, context.printerName(), L"Favourites");
    if (!path || context.printer().isPseudo()) return {};
    return forWriting ? RegistryKey::Create(HKEY_CURRENT_USER, *path) : RegistryKey::Open(HKEY_CURRENT_USER, *path);
}

std::optional<FavouriteEntry> ReadUserValue(const RegistryKey& key, ZStringView value) {
    return FavouriteEntry::FromProfile(key.ReadBytes(value).value_or(Bytes{}));
}

std::optional<std::wstring> FindUserValue(const RegistryKey& key, std::wstring_view name) {
    for (const std::wstring& value : key.ValueNames()) {
        const auto entry = ReadUserValue(key, value);
        if (entry && entry->name == name) return value;
    }
    return std::nullopt;
}

std::wstring FindFreeUserValue(const RegistryKey& key) {
    const std::vector<std::wstring> used = key.ValueNames();
    for (int number = 1;; ++number) {
        std::wstring value = Format(L"Favourite%02d", number);
        if (std::ranges::count(used, value) == 0) return value;
    }
}

void AppendUsersOwn(const DriverContext& context, Favourites& list) {
    const RegistryKey key = OpenUserKey(context, false);
    const auto first = std::ssize(list);
    for (const std::wstring& value : key.ValueNames()) {
        if (auto entry = ReadUserValue(key, value)) list.emplace_back(std::move(*entry)).kind = ProfileKind::User;
    }
    std::sort(list.begin() + first, list.end(),
              [](const auto& a, const auto& b) { return lstrcmpW(a.name.c_str(), b.name.c_str()) < 0; });
}

bool SaveUsersOwn(const DriverContext& context, const FavouriteEntry& entry) {
    const RegistryKey key = OpenUserKey(context, true);
    return key.WriteBinary(FindUserValue(key, entry.name).value_or(FindFreeUserValue(key)), entry.ToProfile());
}

bool DeleteUsersOwn(const DriverContext& context, std::wstring_view name) {
    const RegistryKey key = OpenUserKey(context, true);
    const auto value = FindUserValue(key, name);
    return value && key.DeleteValue(*value);
}

// --- The printer's: a row of its table and a stored profile each. The table also names those of the customization.

auto IsRowOf(std::wstring_view name) {
    return
        [name](const ProfileTableRow& row) { return row.kind == ProfileKind::Printer && FieldText(row.name) == name; };
}

void AppendPrinters(const Printer& printer, Favourites& list) {
    for (const ProfileTableRow& row : ReadProfileTable(printer)) {
        if (row.kind != ProfileKind::Printer) continue;
        auto entry = FavouriteEntry::FromProfile(ReadPrinterProfile(printer, {FieldText(row.name)}));
        if (entry) list.emplace_back(std::move(*entry)).kind = ProfileKind::Printer;
    }
}

/// The table as the spooler has it now, to be changed and written back: another program may have changed it since an
/// open sheet read it.
std::vector<ProfileTableRow> ReadTableToChange(const Printer& printer) {
    const FreshReads afresh;
    return ReadProfileTable(printer);
}

bool SavePrinters(const Printer& printer, const FavouriteEntry& entry) {
    std::vector<ProfileTableRow> rows = ReadTableToChange(printer);
    const auto listed = std::ranges::find_if(rows, IsRowOf(entry.name));
    ProfileTableRow& row = listed != rows.end() ? *listed : rows.emplace_back();
    row = {.kind = ProfileKind::Printer, .icon = entry.icon};
    SetFieldText(row.name, entry.name);
    return WritePrinterProfile(printer, {entry.name}, entry.ToProfile()) && WriteProfileTable(printer, rows);
}

bool DeletePrinters(const Printer& printer, std::wstring_view name) {
    std::vector<ProfileTableRow> rows = ReadTableToChange(printer);
    if (std::erase_if(rows, IsRowOf(name)) == 0 || !WriteProfileTable(printer, rows)) return false;
    DeletePrinterProfile(printer, {name});
    return true;
}

// --- Those of a customization

/// Whatever is not the defaults becomes of the kind `others`.
void AppendListed(CoreContext& core, ByteView profiles, size_t count, ProfileKind others, Favourites& list) {
    for (const ByteView profile : SplitProfileList(core, profiles, count)) {
        auto entry = FavouriteEntry::FromProfile(profile);
        if (!entry) continue;
        if (entry->kind != ProfileKind::CustomizedDefault) entry->kind = others;
        list.push_back(std::move(*entry));
    }
}

void AppendCustomized(const DriverContext& context, Favourites& list) {
    const auto source = OpenCustomizationSource(context.core());
    if (!source) return;
    if (const auto count = source->GetCustomNumber(CustomValueId::ProfileCount)) {
        AppendListed(context.core(), source->GetCustomValue(CustomValueId::Profiles), *count, ProfileKind::BuiltIn,
                     list);
    }

    // An older customization has its defaults apart from its list.
    const WorkingSettingsRecord& defaults = context.defaultSettings();
    if (defaults.job.flags.has(JobFlag::CustomizedDefault) &&
        std::ranges::count(list, ProfileKind::CustomizedDefault, &FavouriteEntry::kind) == 0) {
        list.insert(list.begin(), {.name = std::wstring(FieldText(defaults.favorite.name)),
                                   .comment = source->GetCustomText(CustomValueId::ProfileComment).value_or(L""),
                                   .kind = ProfileKind::CustomizedDefault});
    }
}

Favourites ReadCustomizationInProgress(const DriverContext& context) {
    const PseudoPrinterHandle::Block& block = context.printer().pseudo()->thirdBlock;
    Favourites list;
    AppendListed(context.core(), block.bytes(), block.size, ProfileKind::Printer, list);
    return list;
}

/// Removes the entry of that name and kind, and puts `replacement`, if any, in its place or at the end.
bool EditCustomizationInProgress(const DriverContext& context, std::wstring_view name, ProfileKind kind,
                                 const FavouriteEntry* replacement) {
    Favourites list = ReadCustomizationInProgress(context);
    auto place =
        std::ranges::find_if(list, [&](const auto& entry) { return entry.name == name && entry.kind == kind; });
    if (place == list.end() && replacement == nullptr) return false;
    if (place != list.end()) place = list.erase(place);
    if (replacement != nullptr) list.insert(place, *replacement);

    Bytes profiles;
    for (const FavouriteEntry& entry : list) AppendBytes(profiles, entry.ToProfile());
    PseudoPrinterHandle::Block& block = context.printer().pseudo()->thirdBlock;
    const bool stored = block.Replace(profiles);
    block.word = stored ? static_cast<uint32_t>(list.size()) : 0;
    return stored;
}

}  // namespace

std::span<const FavouriteEntry> Profile::entries() {
    if (!entries_.empty()) return entries_;

    const TraceScope trace;
    Favourites list{GetStandardFavourite()};
    if (context_.printer().isPseudo()) {
        std::ranges::move(ReadCustomizationInProgress(context_), std::back_inserter(list));
    } else {
        AppendCustomized(context_, list);
        AppendPrinters(context_.printer(), list);
        AppendUsersOwn(context_, list);
    }
    const auto defaults = std::ranges::find(list, ProfileKind::CustomizedDefault, &FavouriteEntry::kind);
    if (defaults != list.end()) std::rotate(list.begin(), defaults, defaults + 1);
    entries_ = std::move(list);
    return entries_;
}

std::vector<FavouriteEntry> Profile::List(ProfileKind kind) {
    Favourites list;
    std::ranges::copy_if(entries(), std::back_inserter(list), [kind](const auto& entry) { return entry.kind == kind; });
    return list;
}

const FavouriteEntry* Profile::Find(std::wstring_view name) {
    const auto list = entries();
    const auto entry = std::ranges::find(list, name, &FavouriteEntry::name);
    return entry == list.end() ? nullptr : &*entry;
}

FavouriteEntry Profile::GetStandardFavourite() const {
    return {.name = context_.core().moduleInfo().defaultProfileName,
            .comment = context_.text(text::StandardFavouriteComment),
            .kind = ProfileKind::BuiltIn,
            .id = kStandardId};
}

ProfileKind Profile::ownKind() const {
    return context_.printer().isPseudo() ? ProfileKind::Printer : ProfileKind::User;
}

bool Profile::isFull(ProfileKind kind) {
    return std::cmp_greater_equal(std::ranges::count(entries(), kind, &FavouriteEntry::kind), kMaxPerKind);
}

bool Profile::Save(const FavouriteEntry& entry) {
    if (!FavouriteEntry::IsValidName(entry.name) || entry.record.empty()) return false;

    // Each change reads the list as it is stored now, and another writer must not change it in between.
    const PrinterStoreLock lock(context_.printerName());
    if (!lock) return false;
    bool saved = false;
    if (entry.kind == ProfileKind::User) {
        saved = SaveUsersOwn(context_, entry);
    } else if (context_.printer().isPseudo()) {
        saved = EditCustomizationInProgress(context_, entry.name, entry.kind, &entry);
    } else if (entry.kind == ProfileKind::Printer) {
        saved = SavePrinters(context_.printer(), entry);
    }
    entries_.clear();
    return saved;
}

bool Profile::Delete(std::wstring_view name, ProfileKind kind) {
    const PrinterStoreLock lock(context_.printerName());
    if (!lock) return false;
    bool deleted = false;
    if (kind == ProfileKind::User) {
        deleted = DeleteUsersOwn(context_, name);
    } else if (context_.printer().isPseudo()) {
        deleted = EditCustomizationInProgress(context_, name, kind, nullptr);
    } else if (kind == ProfileKind::Printer) {
        deleted = DeletePrinters(context_.printer(), name);
    }
    entries_.clear();
    return deleted;
}

const FavouriteEntry* Profile::FindEnforced() {
    const Printer& printer = context_.printer();
    const auto kind = printer.GetPrinterDataDword(printer_value::kCurrentProfileHasId);
    const uint32_t id = printer.GetPrinterDataDword(printer_value::kCurrentProfileId).value_or(0);
    auto name = printer.GetPrinterDataString(printer_value::kCurrentProfileName);
    if (!name) {
        const auto source = OpenCustomizationSource(context_.core());
        name = source ? source->GetCustomText(CustomValueId::SelectedProfileName) : std::nullopt;
    }

    for (const FavouriteEntry& entry : entries()) {
        if (entry.kind == ProfileKind::User || (kind && *kind != std::to_underlying(entry.kind))) continue;
        if ((id != 0 && entry.id == id) || entry.name == name) return &entry;
    }
    return nullptr;
}

bool Profile::Enforce(const FavouriteEntry& entry) {
    FavouriteEntry stored = entry;
    if (stored.record.empty() && !stored.TakeSettings(context_.core(), context_.defaultSettings())) return false;

    const Printer& printer = context_.printer();
    return WritePrinterProfile(printer, {stored.name, stored.id}, stored.ToProfile()) &&
           printer.SetPrinterDataDword(printer_value::kCurrentProfileHasId, std::to_underlying(stored.kind)) &&
           printer.SetPrinterDataDword(printer_value::kCurrentProfileId, stored.id) &&
           printer.SetPrinterDataString(printer_value::kCurrentProfileName, stored.name);
}

void Profile::AddDefaultToCustomization(const WorkingSettingsRecord& settings) {
    PseudoPrinterHandle* pseudo = context_.printer().pseudo();
    if (pseudo == nullptr || pseudo->version() < kVersionListingDefaults) return;
    const auto added = pseudo->GetItem(PseudoHandleItem::FavouriteAdded);
    if (!added || LoadAt<uint32_t>(*added) != 0U) return;

    const std::wstring_view name = FieldText(pseudo->shortText);
    FavouriteEntry entry{
        .name = FavouriteEntry::IsValidName(name) ? std::wstring(name) : context_.text(text::CustomizedFavourite),
        .comment = std::wstring(FieldText(pseudo->longText)),
        .kind = ProfileKind::CustomizedDefault};
    if (entry.TakeSettings(context_.core(), settings) && Save(entry)) {
        pseudo->SetItem(PseudoHandleItem::FavouriteAdded, BytesOf(uint32_t{1}));
    }
}

Profile& GetFavourites(DriverContext& context) {
    Profile* favourites = context.userData().favourites();
    return favourites != nullptr ? *favourites : context.userData().members().favourites.Emplace(context);
}

}  // namespace velmo
