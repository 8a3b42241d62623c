#include "devinfo/PCConfiguration.h"

#include "base/Text.h"
#include "context/DriverContext.h"
#include "devinfo/bidi/PCBidiMgr.h"

namespace velmo {

PCConfiguration::PCConfiguration(DriverContext& context) : context_(context) {}

// The manager goes before the apartment it was made in.
PCConfiguration::~PCConfiguration() {
    bidi_.reset();
}

PCBidiMgr& PCConfiguration::EnsureBidiManager() {
    if (!bidi_) {
        apartment_ = std::make_unique<ComApartment>(COINIT_APARTMENTTHREADED);
        bidi_ = std::make_unique<PCBidiMgr>(*this);
    }
    return *bidi_;
}

bool PCConfiguration::IsPrinterOnUsbPort() const {
    const auto info = context_.printer().GetPrinterInfo<PRINTER_INFO_5W>();
    const std::wstring_view port = info && info->pPortName ? info->pPortName : L"";
    return port.size() >= 3 && EqualsIgnoringCase(port.substr(0, 3), L"USB");
}

// The driver keeps no list of the devices that may not be asked over USB, so every device there is one it knows.
bool PCConfiguration::IsKnownUsbDevice() const {
    return IsPrinterOnUsbPort();
}

bool PCConfiguration::IsUnknownUsbDevice() const {
    return IsPrinterOnUsbPort() && !IsKnownUsbDevice();
}

}  // namespace velmo
