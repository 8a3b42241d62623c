#pragma once

// A device that keeps forms on its storage, and what it is asked about their files.

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/SystemServices.h"
#include "device/ScriptedDevice.h"

namespace velmo {

/// The colour device with two forms: "Invoice" with the files 0x00010200 (image type 2) and 0x000102FF, and
/// "Letterhead" with the file 0x00010300 (image type 5).
inline std::string TwoFormsDevice() {
    return std::string(device::ColourDeviceDescription()) + R"(
\Printer.Velmo.Qox.Resource.Form.FormEntry.0:NameString = text Invoice
\Printer.Velmo.Qox.Resource.Form.FormEntry.0:FileListHandles = bytes 00 01 02 00 00 01 02 FF
\Printer.Velmo.Qox.Resource.Form.FormEntry.1:NameString = text Letterhead
\Printer.Velmo.Qox.Resource.Form.FormEntry.1:FileListHandles = bytes 00 01 03 00
image 66048 = 2
image 66304 = 5
)";
}

/// The decoded inputs of the form image-type requests that the device received.
inline std::vector<Bytes> ImageTypeRequestsOf(const device::ScriptedDevice& device) {
    std::vector<Bytes> inputs;
    for (const auto& request : device.requests()) {
        if (request.schema != L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiGet2.FormFileImageType") continue;
        inputs.push_back(DecodeBase64(request.text()).value_or(Bytes{}));
    }
    return inputs;
}

}  // namespace velmo
