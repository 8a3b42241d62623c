/*
 * Answers questions about the media that a context knows, drawing built-in ones from the driver's
 * data file and paper type table, and the device's own from a store that is read on demand.
 * Lookups meet in FindRow, which yields one kind of row for both sorts, and the checks for size
 * and weight work on that row. What has been read stays in a work block of the context's user
 * data, so catalogs made separately for one context share it. Whoever changes the store must call
 * ForgetDeviceMedia afterwards, or the former rows and weights go on being served.
 */
#include "devinfo/MediaCatalog.h"

#include <algorithm>

#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/datafile/DriverDataRecord.h"
#include "device/media/DeviceMediaStore.h"
#include "device/media/MediaCapability.h"
#include "device/media/MediaNames.h"
#include "device/media/PaperTypes.h"
#include "devinfo/DeviceText.h"
#include "ids/PaperSource.h"

namespace velmo {

// Lives in the context's user data rather than in the catalog, which holds only a reference to it.
// That is why a temporary catalog can forget the media or set the role for all others of the same
// context.
struct MediaCatalog::State {
    // Empty until the store has been read. A list without rows means that it was read and held
    // nothing, so it is not read again.
    std::optional<std::vector<DeviceMediaRow>> deviceRows;
    // The outer optional tells whether the store has been asked, the inner one whether it had
    // weights to give. With a single level, a store without weights would be read again on each
    // lookup.
    std::optional<std::optional<BuiltInMediaWeights>> builtInWeights;
    DeviceCharset charset = DeviceCharset::Unknown;
    MediaLibraryRole role = MediaLibraryRole::OtherPages;
};

MediaCatalog::MediaCatalog(const DriverContext& context)
    : context_(context), state_(context.userData().GetWorkBlock<State>()) {}

// Const for callers, although the first call fills the shared state. The rows refer to the cached
// vector, so they must not be held across ForgetDeviceMedia.
MediaRows MediaCatalog::deviceRows() const {
    if (!state_.deviceRows) {
        const DeviceMediaStore store(context_.printer(), context_.driverData().pdl.code, context_.printerName());
        // A failed read counts as an empty list and is cached like any other, so it is tried again
        // only after ForgetDeviceMedia.
        state_.deviceRows = store.ReadBrandMediaList().value_or(DeviceMediaList{}).rows;
        if (!state_.deviceRows->empty()) state_.charset = DeviceCharset{store.GetBrandMediaCharset()};
    }
    return *state_.deviceRows;
}

const BuiltInMediaWeights* MediaCatalog::builtInWeights() const {
    if (!state_.builtInWeights) {
        const DeviceMediaStore store(context_.printer(), context_.driverData().pdl.code, context_.printerName());
        // The device record's reset time goes along so that weights stored for another state of
        // the record are not taken; TakeMediaWeights in PCConfiguration stores them under the same
        // time.
        state_.builtInWeights = store.ReadBuiltInMediaWeights(context_.device().resetTime);
    }
    // The two dereferences pass the two optionals, and the pointer leads into the shared state.
    return state_.builtInWeights->has_value() ? &**state_.builtInWeights : nullptr;
}

// The role and the character set stay. The latter is set again when a list with rows is next read,
// and without rows there is no device name to decode.
void MediaCatalog::ForgetDeviceMedia() const {
    state_.deviceRows.reset();
    state_.builtInWeights.reset();
}

std::vector<DeviceMediaRow> MediaCatalog::BuildMediaLibraryRows() const {
    std::vector<DeviceMediaRow> rows;
    for (const MediaEntry& entry : context_.driverData().media.entries) {
        // An entry for which FindRow has no paper type is left out, so the result can be shorter
        // than the library.
        if (const auto row = FindRow({BrandId::BuiltIn, entry.value})) rows.push_back(*row);
    }
    return rows;
}

const DeviceMediaRow* MediaCatalog::FindDeviceRow(MediaChoice medium) const {
    return FindMediaRowLinear(deviceRows(), medium);
}

// Returns a copy, since a built-in row is made on the spot and may have its weight replaced below.
std::optional<DeviceMediaRow> MediaCatalog::FindRow(MediaChoice medium) const {
    if (!medium.isBuiltIn()) {
        const DeviceMediaRow* row = FindDeviceRow(medium);
        return row ? std::optional(*row) : std::nullopt;
    }
    const auto index = FindPaperTypeIndex(medium.media);
    if (!index || !context_.driverData().media.supported) return std::nullopt;
    DeviceMediaRow row = MakeBuiltinMediaRow(PaperTypeTable()[*index], &context_.device());
    // The weight that the device last reported outweighs the device type's.
    if (const BuiltInMediaWeights* fetched = builtInWeights(); fetched && *index < fetched->weights.size()) {
        // The weights are indexed like the paper type table, not by media number. A slot holding
        // kNoWeight leaves the weight that the device type gave.
        const uint16_t weight = fetched->weights[*index];
        if (weight != BuiltInMediaWeights::kNoWeight) row.weight = weight;
    }
    return row;
}

std::wstring MediaCatalog::GetBrandMediaDisplayName(MediaChoice medium) const {
    // The printer's default is named by feature before any lookup. When the context has neither
    // feature, it goes through the ordinary lookup like other media.
    if (medium == MediaChoice{BrandId::BuiltIn, MediaId::PrinterDefault}) {
        if (context_.has(FeatureId::SelectPaperType)) return context_.text(text::MediaAutomatic);
        if (context_.has(FeatureId::SfpMediaLibrary)) return context_.text(text::MediaPrinterDefault);
    }
    const auto row = FindRow(medium);
    if (!row) return context_.text(text::MediaUnknown);
    // FindRow has read the device's rows by now, and with them the character set that this
    // conversion needs.
    if (!medium.isBuiltIn()) return ConvertDeviceText(FieldText(row->name), state_.charset);

    const auto& library = context_.driverData().media.entries;
    const auto entry = std::ranges::find(library, medium.media, &MediaEntry::value);
    const std::wstring_view name = entry == library.end() ? std::wstring_view() : entry->name;
    return GetMediaDisplayName(context_.resources(), context_.device(), medium.media, name);
}

bool MediaCatalog::IsTabMedia(MediaChoice medium) const {
    // Passing no rows for a built-in medium spares a read of the store.
    return IsTabMediumWithRows(context_.device(), medium, medium.isBuiltIn() ? MediaRows() : deviceRows());
}

bool MediaCatalog::IsEnvelopeMedia(MediaChoice medium) const {
    if (medium.isBuiltIn()) return medium.media == MediaId::Envelope || medium.media == MediaId::Envelope2;
    const DeviceMediaRow* row = FindDeviceRow(medium);
    return row && row->kind == MediaKind::Envelope;
}

bool MediaCatalog::IsPostcardMedia(MediaChoice medium) const {
    if (medium.isBuiltIn()) return medium.media == MediaId::Postcard;
    const DeviceMediaRow* row = FindDeviceRow(medium);
    return row && row->material == Material::Postcard;
}

bool MediaCatalog::IsPaperSizeAllowedForMedia(MediaChoice medium, PaperCode code) const {
    const DeviceRecord& device = context_.device();
    const auto row = FindRow(medium);
    return row && velmo::IsPaperSizeAllowedForMedia(device, code, SelectMediaByWeight(device, *row));
}

bool MediaCatalog::IsWeightAllowedWhenNarrow(MediaChoice medium) const {
    const DeviceRecord& device = context_.device();
    const auto row = FindRow(medium);
    if (!row) return true;

    const int limit = GetHeavyMediaLimit(device);  // 0.1 g/m2
    // The row holds whole g/m2 and the limit tenths, hence the factor 10: with a limit of 900, a
    // weight of 90 passes and 91 gives 910 and does not. A built-in medium, an unknown weight or a
    // missing limit goes to the general check below.
    if (!medium.isBuiltIn() && row->weight != 0 && limit != 0) return 10 * row->weight <= limit;
    return !CheckMediaWeightLimit(device, SelectMediaByWeight(device, *row), static_cast<int16_t>(row->weight));
}

bool MediaCatalog::HasEnabledDeviceMedia() const {
    return HasEnabledDeviceMediaWithAbility(MediaAbility::Interleaf);
}

bool MediaCatalog::HasEnabledDeviceMediaWithAbility(Flags<MediaAbility> abilities, Tabs tabs) const {
    // Asking for nothing at all is no question; leaving the tab media out with it asks for any other medium.
    if (abilities.empty() && tabs == Tabs::Included) return false;
    const DeviceRecord& device = context_.device();
    return std::ranges::any_of(context_.driverData().media.entries, [&](const MediaEntry& entry) {
        if (tabs == Tabs::Excluded && std::ranges::count(kTabMedia, entry.value) != 0) return false;
        return device.enabledMedia.has(entry.value) && IsPaperTypeAbilityAllowed(device, entry.value, abilities);
    });
}

MediaLibraryRole MediaCatalog::role() const {
    return state_.role;
}

void MediaCatalog::SetRole(MediaLibraryRole role) const {
    state_.role = role;
}

bool MediaCatalog::IsChoosingInnerPages() const {
    return IsForInnerPages(context_.settings().source.selection, role());
}

bool IsCheckedAgainstJob(MediaLibraryRole role) {
    return role != MediaLibraryRole::TabPaper && role != MediaLibraryRole::TabPaperOfSource;
}

bool IsForInnerPages(PaperSelection selection, MediaLibraryRole role) {
    // With a cover, only the role of the other pages counts as inside: AddCover with FirstPage
    // gives false, with OtherPages true. AllPages has no cover, so the role does not matter.
    return selection == PaperSelection::AllPages ||
           (selection == PaperSelection::AddCover && role == MediaLibraryRole::OtherPages);
}

// The pointer leads into the caller's settings, so writing through it changes them and it lasts no
// longer than they do.
MediaChoice* FindRoleMedium(PdlPaperSettings& paper, MediaLibraryRole role) {
    switch (role) {
    case MediaLibraryRole::OtherPages: return &paper.jobMedia;
    case MediaLibraryRole::FirstPage: return &paper.firstPageMedia;
    case MediaLibraryRole::SecondPage: return &paper.secondPageMedia;
    case MediaLibraryRole::LastPage: return &paper.lastPageMedia;
    case MediaLibraryRole::TabPaper: return &paper.tabMedia;
    case MediaLibraryRole::Interleaf: return &paper.interleafPaper;
    case MediaLibraryRole::Transparency: return &paper.filmMedia;
    case MediaLibraryRole::TabPaperOfSource: return nullptr;
    }
    // Reached by a number that is none of the enumerators, which the enum's fixed underlying type
    // permits.
    return nullptr;
}

}  // namespace velmo
