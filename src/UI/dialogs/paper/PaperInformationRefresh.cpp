#include "UI/dialogs/paper/PaperInformationRefresh.h"

#include "UI/framework/CmProc.h"
#include "devinfo/PCConfiguration.h"
#include "ids/Messages.h"

namespace velmo {

bool RefreshPaperInformation(const CmProc& page) {
    PCConfiguration* configuration = page.context().userData().configuration();
    if (configuration == nullptr) return false;
    if (configuration->IsUnknownUsbDevice()) {
        page.ShowMessage(MessageId::UnknownUsbDevice, page.context().text(text::DeviceQueryFailedMessage));
        return false;
    }
    // A device that tells no model name has already been reported as silent.
    if (!configuration->GetDeviceModelName(page.window())) return false;
    // TODO(PCConfiguration): RefreshPaperSourceInfo, or GetDeviceMediaInformation on a device with a media library,
    // after its confirmation; then the weights that the device reported.
    page.ShowMessage(MessageId::DeviceQueryFailed);
    return false;
}

}  // namespace velmo
