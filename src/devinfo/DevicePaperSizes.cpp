#include "devinfo/DevicePaperSizes.h"

#include <algorithm>
#include <initializer_list>

#include "device/paper/PaperSizeFlags.h"

namespace velmo {
namespace {

using enum PaperCode;

constexpr PaperCode kWiderThanA4Class[] = {Tabloid,
                                           B4,
                                           A3,
                                           Sra3,
                                           Size12x18,
                                           Size13x19,
                                           EnvelopeKaku2,
                                           ArgentinaOficio,
                                           EcuadorOficio,
                                           ArgentinaLetter,
                                           Size8K,
                                           Size10x12,
                                           Banner297x900,
                                           Banner297x1200};

void HideSizesThatTheDriverLacks(const DriverDataRecord& driverData, DeviceRecord& device) {
    for (const DevicePaperSize& size : GetPaperCodeList()) {
        // These two share their flags, and a data file has only one of them.
        if (size.code == Tabloid || size.code == Size11x17) continue;
        if (std::ranges::find(driverData.papers, size.code, &PaperEntry::code) != driverData.papers.end()) continue;
        SetPaperSizeFlag(device, size.code, PaperSizeFlag::Hidden);
        ClearPaperSizeFlag(device, size.code, PaperSizeFlag::On);
    }
}

void Offer(DeviceRecord& device, std::initializer_list<PaperCode> sizes) {
    for (const PaperCode size : sizes) {
        ClearPaperSizeFlag(device, size, PaperSizeFlag::Hidden);
        SetPaperSizeFlag(device, size, PaperSizeFlag::On);
    }
}

}  // namespace

void ApplyDevicePaperSizeList(const DriverDataRecord& driverData, DeviceRecord& device) {
    HideSizesThatTheDriverLacks(driverData, device);
    Offer(device, {A4, B5, Letter, Custom});
    if (device.enabled.has(FlagId::MixedPaperA4A5)) SetPaperSizeFlag(device, A5, PaperSizeFlag::LongEdgeFeed);

    if (device.isA4Class()) {
        for (const PaperCode size : kWiderThanA4Class) ClearPaperSizeFlag(device, size, PaperSizeFlag::On);
    } else {
        Offer(device, {A3, B4});
    }
}

}  // namespace velmo
