/*
 * Keeps the paper-size flags of a device record in step with the driver and the device. One path
 * hides what the data file lacks and then offers the sizes that the size class calls for; the
 * other replaces the sizes that are on by those that the device reports, translating each device
 * code through the tables below. Both work on the Hidden and On flags of the same record, and the
 * second leaves the sizes that the first has hidden out of its clearing.
 */
#include "devinfo/DevicePaperSizes.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <span>

#include "context/DriverContext.h"
#include "device/ResourceLocale.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/Locales.h"

namespace velmo {
namespace {

using enum PaperCode;

// Only takes sizes away: one that the data file has keeps the flags it came with.
void HideSizesThatTheDriverLacks(const DriverDataRecord& driverData, DeviceRecord& device) {
    for (const DevicePaperSize& size : GetPaperCodeList()) {
        // These two share their flags, and a data file has only one of them.
        if (size.code == Tabloid || size.code == Size11x17) continue;
        if (std::ranges::find(driverData.papers, size.code, &PaperEntry::code) != driverData.papers.end()) continue;
        SetPaperSizeFlag(device, size.code, PaperSizeFlag::Hidden);
        ClearPaperSizeFlag(device, size.code, PaperSizeFlag::On);
    }
}

// Reverses both flag changes of the hiding step, so it has to run after it. A size offered here is
// on even when the data file has no entry for it.
void Offer(DeviceRecord& device, std::initializer_list<PaperCode> sizes) {
    for (const PaperCode size : sizes) {
        ClearPaperSizeFlag(device, size, PaperSizeFlag::Hidden);
        SetPaperSizeFlag(device, size, PaperSizeFlag::On);
    }
}

/// Device size code, paper code.
struct DeviceSize {
    uint16_t device;
    uint16_t paper;
};

// These sizes are offered whatever the regions. Several device codes may lead to one paper code,
// as 19 and 78 both give 256.
constexpr DeviceSize kCommonSizes[] = {
    {1, 8},     {2, 9},     {3, 11},     {4, 70},     {6, 12},     {7, 13},     {8, 88},     {10, 7},
    {12, 5},    {13, 1},    {19, 256},   {78, 256},   {65, 4662},  {66, 4664},  {73, 4469},  {74, 4318},
    {75, 4665}, {76, 4666}, {101, 4658}, {102, 4446}, {111, 4323}, {123, 4660}, {136, 4656},
};

// The rows need no order, since the search goes through them one by one.
constexpr DeviceSize kOverseasSizes[] = {
    {21, 28},    {22, 20},    {23, 37},    {24, 27},    {25, 34},    {60, 6},     {64, 4600},  {61, 4632},
    {62, 4630},  {201, 4654}, {202, 4650}, {203, 4642}, {204, 4634}, {205, 4640}, {206, 4644}, {208, 4646},
    {209, 4648}, {210, 4636}, {214, 4652}, {211, 4327}, {212, 4328}, {215, 4638},
};

constexpr DeviceSize kJapaneseSizes[] = {
    {14, 43},    {15, 82},  {26, 91},  {27, 71},    {28, 31},    {55, 4300},
    {156, 4462}, {193, 73}, {194, 74}, {213, 4620}, {220, 4618},
};

// Kept out of the tables because the region chooses between two paper codes here, rather than
// allowing or refusing one.
constexpr uint32_t kLedgerOrTabloid = 11;

std::optional<PaperCode> Find(std::span<const DeviceSize> sizes, uint32_t deviceCode) {
    const auto found = std::ranges::find(sizes, deviceCode, &DeviceSize::device);
    if (found == sizes.end()) return std::nullopt;
    return PaperCode{found->paper};
}

}  // namespace

PaperCode MapDevicePaperSize(uint32_t deviceCode, DevicePaperRegions regions) {
    // The same sheet is 11 x 17 for the overseas resources and Tabloid for the others.
    if (deviceCode == kLedgerOrTabloid) return regions.overseas ? Size11x17 : Tabloid;
    if (const auto common = Find(kCommonSizes, deviceCode)) return *common;
    // A code found in a regional table ends the search even when its region is off: 21 gives 28
    // with the overseas sizes and None without them.
    if (const auto overseas = Find(kOverseasSizes, deviceCode)) return regions.overseas ? *overseas : None;
    if (const auto japanese = Find(kJapaneseSizes, deviceCode)) return regions.japanese ? *japanese : None;
    return None;
}

DevicePaperRegions PaperRegionsOf(const DriverContext& context) {
    return {.overseas = MatchesResourceString(context.core(), text::OverseasLocale),
            .japanese = context.has(FeatureId::JapanesePaperSizes)};
}

PaperCode MapDevicePaperSize(const DriverContext& context, uint32_t deviceCode) {
    return MapDevicePaperSize(deviceCode, PaperRegionsOf(context));
}

void ApplyDevicePaperSizeList(const DriverDataRecord& driverData, DeviceRecord& device) {
    HideSizesThatTheDriverLacks(driverData, device);
    Offer(device, {A4, B5, Letter, Custom});
    if (device.enabled.has(FlagId::MixedPaperA4A5)) SetPaperSizeFlag(device, A5, PaperSizeFlag::LongEdgeFeed);

    if (device.isA4Class()) {
        SwitchLargeSizesFor(device, SizeClass::A4);
    } else {
        Offer(device, {A3, B4});
    }
}

void ApplyPaperSizeUnit(DeviceRecord& device, PaperCode code) {
    SetPaperSizeFlag(device, code, PaperSizeFlag::On);
    if (code == Oficio || code == Foolscap) SetPaperSizeFlag(device, LongBond, PaperSizeFlag::On);
}

// The device's media switches of the maker's model lists would follow here; the driver knows no such lists, so the
// media stay as the device type set them rather than be cleared for lists that name nothing.
void ApplyPaperSizesAndMedia(const DeviceInformationRecord& answers, const MediaInformationRecord& media,
                             DevicePaperRegions regions, DeviceRecord& device) {
    // The device's own list wins whenever it has entries, and only its rows in use are taken; the
    // two lists are not merged.
    const auto reported = answers.mediumSupported.count != 0
                              ? std::span(answers.mediumSupported.rows).first(answers.mediumSupported.size())
                              : std::span<const MediumSupportEntry>(media.mediumSupport);
    // This must come before the clearing below, or a device that reports nothing would lose every
    // size that is not hidden.
    if (reported.empty()) return;
    for (const DevicePaperSize& size : GetPaperCodeList()) {
        if (!IsPaperSizeFlagSet(device, size.code, PaperSizeFlag::Hidden)) {
            ClearPaperSizeFlag(device, size.code, PaperSizeFlag::On);
        }
    }
    // Codes that map to None are passed over, and a size reported twice does no harm, as its flag
    // is merely set again. The Hidden flag is not looked at or changed here.
    for (const MediumSupportEntry& entry : reported) {
        const PaperCode code = MapDevicePaperSize(entry.size, regions);
        if (code != None) ApplyPaperSizeUnit(device, code);
    }
}

}  // namespace velmo
