#include "settings/commands/topics/OfferedMedia.h"

#include <algorithm>

#include "device/media/JobMedia.h"
#include "device/media/MediaCapability.h"
#include "device/media/PaperTypes.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {
namespace {

/// What the spine of the job's booklet asks of a medium; empty when it is neither stitched nor folded.
std::optional<FinishingCheck> SpineCheckOf(const SDK& command) {
    constexpr uint32_t kSaddleFoldOn = 2;
    if (command.GetNested(SdkFunctionId::SaddleFold) == kSaddleFoldOn ||
        command.GetNested(SdkFunctionId::SaddleStitchBooklet) == 1U) {
        return command.has(FeatureId::SaddleStitchOtherPages) ? FinishingCheck::SaddleStitchOther
                                                              : FinishingCheck::SaddleStitch;
    }
    if (command.settings().layout.booklet.flags.has(BookletFlag::SaddleStitch)) return FinishingCheck::SaddleStitch;
    return std::nullopt;
}

}  // namespace

std::vector<DeviceMediaRow> ListOfferedMedia(const DriverContext& context) {
    const MediaCatalog catalog(context);
    std::vector<DeviceMediaRow> rows = catalog.BuildMediaLibraryRows();
    std::erase_if(rows, [&](const DeviceMediaRow& row) { return !context.device().enabledMedia.has(row.key.media); });
    std::ranges::copy(catalog.deviceRows(), std::back_inserter(rows));
    return rows;
}

bool IsMediaAllowed(const SDK& command, const DeviceMediaRow& row) {
    const auto spine = SpineCheckOf(command);
    if (spine && !CheckDeviceCapabilityByKind(command.device(), *spine, row)) return false;

    const WorkingSettingsRecord& settings = command.settings();
    if (settings.source.selection == PaperSelection::Transparency) {
        return std::ranges::count(kInterleafMedia, row.key.media) != 0;
    }
    return CheckMediaRowForJob(command.device(), {settings, settings.pdl.finishing}, row, SpineCheck::Skipped);
}

Answer<MediaChoice> FindMediaByName(const SDK& command, std::wstring_view name) {
    const MediaCatalog catalog(command.context);
    const auto media = ListOfferedMedia(command.context);
    const auto named = [&](const DeviceMediaRow& row) { return catalog.GetBrandMediaDisplayName(row.key) == name; };
    // The first built-in medium of the name, and failing that the first of the device's own: the one found answers,
    // whether or not the job can take it.
    const auto builtIn =
        std::ranges::find_if(media, [&](const DeviceMediaRow& row) { return row.key.isBuiltIn() && named(row); });
    const auto found = builtIn != media.end() ? builtIn : std::ranges::find_if(media, named);
    if (found == media.end()) return std::unexpected(SdkResult::Unsupported);
    if (!IsMediaAllowed(command, *found)) return std::unexpected(SdkResult::Disabled);
    return found->key;
}

}  // namespace velmo
