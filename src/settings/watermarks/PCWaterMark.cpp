/*
 * Builds the list of watermarks for one printer on first use and keeps it in `entries_`.
 * `loaded()` appends the presets, then the user's own from the registry, and at last lets `Follow`
 * add the watermark of the settings if the list lacks it. Lookups go through that list and return
 * pointers into it, so they last as long as it is unchanged. `Replace` writes to the registry
 * first and to `entries_` after that.
 */
#include "settings/watermarks/PCWaterMark.h"

#include <algorithm>
#include <iterator>

#include "base/PseudoPrinterHandle.h"
#include "base/Registry.h"
#include "context/DriverContext.h"
#include "core/customization/CustomizationSource.h"
#include "device/PdlRegistry.h"
#include "ids/PageSetup.h"

namespace velmo {
namespace {

using Watermarks = std::vector<WatermarkPreset>;

constexpr std::wstring_view kUserKey = L"Watermarks";
constexpr ZStringView kUserValue = L"List";

constexpr size_t kMaxCustomizedWatermarks = 20;

bool IsUsersOwn(const WatermarkPreset& entry) {
    return entry.id >= PCWaterMark::kFirstUserId;
}

bool Contains(std::span<const WatermarkPreset> list, uint16_t id) {
    return std::ranges::count(list, id, &WatermarkPreset::id) != 0;
}

/// Appends up to `most` of the entries in `stored` that pass `accepts` and have an id of their own.
template <class Test>
void AppendStored(Watermarks& list, ByteView stored, size_t most, Test accepts) {
    // `most` bounds the slots read, not the entries added: with 50 slots of which 3 are refused,
    // at most 47 are appended.
    for (size_t index = 0; index < most; ++index) {
        const auto entry = LoadAt<WatermarkPreset>(stored, index * sizeof(WatermarkPreset));
        if (!entry) break;
        // An empty name marks a slot to skip. On a duplicate id the entry already in the list
        // wins, wherever it came from.
        if (entry->name[0] == L'\0' || !accepts(*entry) || Contains(list, entry->id)) continue;
        list.push_back(WithinLimits(*entry));
    }
}

// `list` must come in empty: the code marks everything in it as built in and takes an empty list
// as the sign that the customization gave nothing.
void AppendPresets(CoreContext& core, Watermarks& list) {
    const auto source = core.IsCustomizationOptionOn() ? OpenCustomizationSource(core) : std::nullopt;
    if (source) {
        // A missing count reads as 0 and leads to the driver's own presets; a count of 35 is cut
        // to 20.
        const size_t count = source->GetCustomNumber(CustomValueId::WatermarkCount).value_or(0);
        AppendStored(
            list, source->GetCustomValue(CustomValueId::Watermarks), std::min(count, kMaxCustomizedWatermarks),
            [](const WatermarkPreset& entry) { return entry.id != PCWaterMark::kNamelessId && !IsUsersOwn(entry); });
        for (WatermarkPreset& entry : list) entry.kind = WatermarkKind::BuiltIn;
    }
    // One usable customized entry is enough to replace the driver's own presets altogether.
    if (!list.empty()) return;

    // Ids start at 1, as 0 is the nameless entry's.
    for (uint32_t id = 1; id <= kBuiltinWatermarkCount; ++id) {
        if (const auto preset = BuildBuiltinWatermark(core, id)) list.push_back(*preset);
    }
}

/// Empty for a pseudo handle, whose watermarks last only as long as the context.
std::optional<std::wstring> UserKeyPath(const DriverContext& context) {
    if (context.printer().isPseudo()) return std::nullopt;
    return BuildPdlKeyPath(context.driverData().pdl.code, context.printerName(), kUserKey);
}

void AppendUsersOwn(const DriverContext& context, Watermarks& list) {
    const auto path = UserKeyPath(context);
    const auto stored = path ? RegistryKey::Open(HKEY_CURRENT_USER, *path).ReadBytes(kUserValue) : std::nullopt;
    if (!stored) return;
    AppendStored(list, *stored, PCWaterMark::kMaxUserWatermarks, [](const WatermarkPreset& entry) {
        return IsUsersOwn(entry) && entry.kind == WatermarkKind::UserDefined;
    });
}

bool StoreUsersOwn(const DriverContext& context, std::span<const WatermarkPreset> list) {
    // Success without a write, so that `Replace` still takes the edited list into the context.
    if (context.printer().isPseudo()) return true;
    Bytes stored;
    for (const WatermarkPreset& entry : list) {
        if (IsUsersOwn(entry)) Append(stored, entry);
    }
    const auto path = UserKeyPath(context);
    return path && RegistryKey::Create(HKEY_CURRENT_USER, *path).WriteBinary(kUserValue, stored);
}

}  // namespace

Watermarks& PCWaterMark::loaded() {
    if (!entries_) {
        // `emplace` engages `entries_` before anything is appended. `Follow` below comes back into
        // this method through `FindListed` and must find the list there, or the loading would
        // start over without end.
        AppendPresets(context_.core(), entries_.emplace());
        AppendUsersOwn(context_, *entries_);
        Follow(context_.settings().stamp);
    }
    return *entries_;
}

std::span<const WatermarkPreset> PCWaterMark::entries() {
    return loaded();
}

const WatermarkPreset* PCWaterMark::FindById(uint16_t id) {
    const auto list = entries();
    const auto entry = std::ranges::find(list, id, &WatermarkPreset::id);
    return entry == list.end() ? nullptr : &*entry;
}

// A built-in watermark is also known by its id, since its name changes with the language.
const WatermarkPreset* PCWaterMark::FindListed(const StampSettings& stamp) {
    const std::wstring_view name = FieldText(stamp.name);
    if (name.empty()) return nullptr;

    const auto list = entries();
    // With `builtInId` 0 the name alone decides. With `kUserStampId` the name must belong to an
    // entry that is not built in. Otherwise a built-in entry matches by name or id: a stamp with
    // id 3 and a name in another language still finds entry 3.
    const auto entry = std::ranges::find_if(list, [&](const WatermarkPreset& listed) {
        if (listed.id == kNamelessId) return false;
        const bool sameName = FieldText(listed.name) == name;
        if (stamp.builtInId == 0) return sameName;

        const bool builtIn = GetWatermarkKind(listed) == WatermarkKind::BuiltIn;
        if (stamp.builtInId == kUserStampId) return sameName && !builtIn;
        return builtIn && (sameName || listed.id == stamp.builtInId);
    });
    return entry == list.end() ? nullptr : &*entry;
}

const WatermarkPreset* PCWaterMark::FindFor(const StampSettings& stamp) {
    const WatermarkPreset* listed = FindListed(stamp);
    return listed ? listed : FindById(kNamelessId);
}

WatermarkKind PCWaterMark::GetWatermarkKind(const WatermarkPreset& entry) const {
    return context_.printer().pseudoMode() == PseudoPrinterHandle::kModeEditingWatermarks ? WatermarkKind::UserDefined
                                                                                          : entry.kind;
}

void PCWaterMark::Apply(const WatermarkPreset& entry, StampSettings& stamp) const {
    // The nameless entry leaves an empty name in the settings, which `FindListed` refuses, so
    // `FindFor` leads back to entry 0.
    SetFieldText(stamp.name, entry.id == kNamelessId ? L"" : FieldText(entry.name));
    TakeWatermarkLook(stamp, entry);
    stamp.builtInId = GetWatermarkKind(entry) == WatermarkKind::BuiltIn ? entry.id : kUserStampId;
}

void PCWaterMark::Follow(const StampSettings& stamp) {
    if (stamp.text[0] == L'\0' || FindListed(stamp)) return;

    WatermarkPreset nameless = DescribeWatermark(stamp);
    nameless.id = kNamelessId;
    SetFieldText(nameless.name, context_.resources().Text(text::NamelessWatermark));

    Watermarks& list = loaded();
    // The former nameless entry goes first, so that there is one at most. Pointers and spans taken
    // earlier are invalid from here on.
    std::erase_if(list, [](const WatermarkPreset& entry) { return entry.id == kNamelessId; });
    list.insert(list.begin(), WithinLimits(nameless));
}

std::optional<uint16_t> PCWaterMark::FindFreeId(std::span<const WatermarkPreset> list) {
    if (static_cast<size_t>(std::ranges::count_if(list, IsUsersOwn)) >= kMaxUserWatermarks) return std::nullopt;
    // Takes the lowest gap: with 0x6001 and 0x6003 in use it gives 0x6002. Fewer than 50 entries
    // have such ids here, so the search ends at 0x6032 at the latest.
    uint16_t id = kFirstUserId;
    while (Contains(list, id)) ++id;
    return id;
}

bool PCWaterMark::Replace(std::span<const WatermarkPreset> list) {
    Watermarks checked;
    std::ranges::transform(list, std::back_inserter(checked), WithinLimits);
    // Stored before `entries_` is touched, so a failure leaves the old list. `checked` is a copy,
    // so `list` may be a span of `entries_` itself.
    if (!StoreUsersOwn(context_, checked)) return false;
    entries_ = std::move(checked);
    return true;
}

}  // namespace velmo
