#include "settings/paper/MediaChoices.h"

#include <algorithm>

#include "context/DriverContext.h"
#include "device/media/JobMedia.h"
#include "device/media/PaperTypes.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperRules.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {

PaperCode GetMediaSheetSize(const DriverContext& context, const WorkingSettingsRecord& record) {
    const Flags<OutputFlag> output = record.pdl.finishing.output;
    if (output.has(OutputFlag::PerfectBinding)) return record.pdl.finishing.bindingBodySize;
    const bool deviceFoldsBooklet =
        IsSourceKind2Allowed(context.device(), context.deviceOptions().spoolMode(), record.pdl) &&
        record.page.layout == PageLayout::Booklet && output.has(OutputFlag::DeviceBooklet);
    const PaperCode paper = record.page.outputPaper.size;
    return deviceFoldsBooklet ? GetDoubledPaperCode(paper, true) : paper;
}

bool IsMediumFitForSheet(const DriverContext& context, const WorkingSettingsRecord& record, MediaChoice medium) {
    const PaperCode paper = GetMediaSheetSize(context, record);
    // Narrow paper of a size of the user's own is also weighed.
    const bool weighs =
        (paper == PaperCode::Custom || IsUserFormCode(paper)) &&
        IsHeavyMediaAllowed(context.device(), static_cast<uint16_t>(record.page.outputPaper.extent.width));
    const MediaCatalog catalog(context);
    if (medium.isBuiltIn() && !IsPaperSizeAllowedForMedia(context.device(), paper, medium.media)) return false;
    if (!medium.isBuiltIn() && !catalog.IsPaperSizeAllowedForMedia(medium, paper)) return false;
    return !weighs || catalog.IsWeightAllowedWhenNarrow(medium);
}

bool CheckMediaChoicesAgainstPaper(const DriverContext& context, const WorkingSettingsRecord& record) {
    return std::ranges::all_of(MediaUsedUnder(record.source.selection), [&](MediaField field) {
        return IsMediumFitForSheet(context, record, record.pdl.paper.*field);
    });
}

void AdjustMainMediaForPaperKind(const DriverContext& context, WorkingSettingsRecord& record) {
    const MediaCatalog catalog(context);
    MediaChoice& medium = record.pdl.paper.jobMedia;
    const PaperCode paper = record.page.outputPaper.size;
    if (IsPostcardPaperCode(paper)) {
        if (!catalog.IsPostcardMedia(medium)) medium = {BrandId::BuiltIn, MediaId::Postcard};
    } else if (IsEnvelopePaperCode(paper)) {
        if (!catalog.IsEnvelopeMedia(medium)) medium = {BrandId::BuiltIn, MediaId::Envelope};
    } else if (catalog.IsPostcardMedia(medium) || catalog.IsEnvelopeMedia(medium)) {
        medium = {};
    }
}

}  // namespace velmo
