#include "UI/dialogs/paper/PaperInformationRefresh.h"

#include "UI/framework/CmProc.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Messages.h"

namespace velmo {

bool RefreshPaperInformation(const CmProc& page, bool withMedia) {
    PCConfiguration* configuration = page.context().userData().configuration();
    if (configuration == nullptr) return false;
    if (configuration->IsUnknownUsbDevice()) {
        page.ShowMessage(MessageId::UnknownUsbDevice, page.context().text(text::DeviceQueryFailedMessage));
        return false;
    }
    // A device that tells no model name has already been reported as silent.
    if (!configuration->GetDeviceModelName(page.window())) return false;
    if (!withMedia) return configuration->RefreshPaperSourceInfo(page.window(), true);
    return configuration->GetDeviceMediaInformation(page.window(), std::nullopt, MediaFetchMode::Interactive, false,
                                                    true);
}

void RefreshDeviceTrays(const CmProc& page) {
    const DriverContext& context = page.context();
    PCConfiguration* configuration = context.userData().configuration();
    if (configuration == nullptr || !configuration->GetDeviceModelName(nullptr)) return;
    if (context.has(FeatureId::MfpMediaLibrary) || context.has(FeatureId::SfpMediaLibrary)) {
        configuration->GetDeviceMediaInformation(page.window(), std::nullopt, MediaFetchMode::Interactive, false, true);
    } else {
        configuration->RefreshPaperSourceInfo(page.window(), true);
    }
}

}  // namespace velmo
