#include "settings/commands/CurrentMedia.h"

#include "context/DriverContext.h"
#include "devinfo/MediaCatalog.h"

namespace velmo {

bool IsCurrentMediaCapable(const DriverContext& context, FinishingCheck check) {
    const PdlPaperSettings& paper = context.settings().pdl.paper;
    if (!paper.flags.has(PaperFlag::ByPaperType)) return true;
    const auto row = MediaCatalog(context).FindRow(paper.jobMedia);
    return !row || CheckDeviceCapabilityByKind(context.device(), check, *row);
}

}  // namespace velmo
