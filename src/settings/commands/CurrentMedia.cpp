#include "settings/commands/CurrentMedia.h"

#include "context/DriverContext.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {

bool IsMediumCapable(const DriverContext& context, MediaChoice medium, FinishingCheck check) {
    const auto row = MediaCatalog(context).FindRow(medium);
    return !row || CheckDeviceCapabilityByKind(context.device(), check, *row);
}

bool IsCurrentMediaCapable(const DriverContext& context, FinishingCheck check) {
    const PdlPaperSettings& paper = context.settings().pdl.paper;
    if (!paper.flags.has(PaperFlag::ByPaperType)) return true;
    return IsMediumCapable(context, paper.jobMedia, check);
}

}  // namespace velmo
