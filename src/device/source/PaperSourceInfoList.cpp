#include "device/source/PaperSourceInfoList.h"

#include <algorithm>

#include "base/Registry.h"
#include "core/CoreContext.h"
#include "device/PdlRegistry.h"
#include "device/TextChecks.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceList.h"
#include "ids/SourceNames.h"

namespace velmo {
namespace {

/// In the order of kDrawerSources.
constexpr StringId kDrawerNames[] = {
    text::SourceDrawer1,  text::SourceDrawer2,  text::SourceDrawer3,  text::SourceDrawer4,  text::SourceDrawer5,
    text::SourceDrawer6,  text::SourceDrawer7,  text::SourceDrawer8,  text::SourceDrawer9,  text::SourceDrawer10,
    text::SourceDrawer11, text::SourceDrawer12, text::SourceDrawer13, text::SourceDrawer14, text::SourceDrawer15,
};
static_assert(std::size(kDrawerNames) == std::size(kDrawerSources));

}  // namespace

StringId PaperSourceName(const DeviceRecord& device, PaperSource source) {
    const FeedOption envelopes = device.feed.envelopeAttachment.option;
    const bool both = envelopes == FeedOption::EnvelopeOnDrawers2And3;
    if (source == PaperSource::Drawer1 && envelopes == FeedOption::EnvelopeOnDrawer1)
        return text::SourceEnvelopeDrawer1;
    if (source == PaperSource::Drawer2 && (both || envelopes == FeedOption::EnvelopeOnDrawer2))
        return text::SourceEnvelopeDrawer2;
    if (source == PaperSource::Drawer3 && (both || envelopes == FeedOption::EnvelopeOnDrawer3))
        return text::SourceEnvelopeDrawer3;

    switch (source) {
    case PaperSource::Auto: return text::SourceAuto;
    case PaperSource::StackBypass: return text::SourceStackBypass;
    case PaperSource::EnvelopeFeeder: return text::SourceEnvelopeFeeder;
    case PaperSource::ByPaperType: return text::SourceByPaperType;
    default: return kDrawerNames[std::ranges::find(kDrawerSources, source) - kDrawerSources];
    }
}

namespace {

std::optional<TrayStatusRows> ReadUserCopy(CoreContext& core, const SYSTEMTIME& notBefore) {
    const DriverDataRecord* driverData = core.driverData();
    if (!driverData) return std::nullopt;
    const auto path = BuildPdlKeyPath(driverData->pdl.code, core.printerName(), tray_cache::kSubKey);
    if (!path) return std::nullopt;
    // Through the registry's read scope: the sources are described more than once in one call or sheet.
    const auto time = WholeValueOf<SYSTEMTIME>(ReadRegistryValue(HKEY_CURRENT_USER, *path, tray_cache::kTime));
    if (!time || CompareSystemTimes(*time, notBefore) < 0) return std::nullopt;
    const auto stored = ReadRegistryValue(HKEY_CURRENT_USER, *path, tray_cache::kRows);
    return stored ? WidenTrayStatusRows(stored->data) : std::nullopt;
}

bool ChoosesTray(PaperSource source) {
    return source == PaperSource::Auto || source == PaperSource::ByPaperType;
}

/// What the driver assumes of a source that the device has not reported on.
void AssumeTrayContents(PaperSourceInfo& info) {
    info.paper = PaperCode::A4;
    info.media = MediaId::Plain;
    info.remainingPaper = TrayStatus::kLevelUnknown;
    info.choosesTray = ChoosesTray(info.source);
}

/// Copies what the device reported of the tray. False when the tray's name filled its whole field: the name is cut
/// and the entry takes nothing after it, and no later entry takes anything from its tray either, as earlier drivers
/// did.
bool CopyTrayContents(PaperSourceInfo& info, const TrayStatus& tray) {
    info.paper = tray.paper;
    info.feedOrientation = static_cast<int16_t>(tray.fixedSize);
    info.media = tray.media;
    const std::string_view name = FieldText(tray.trayName);
    SetFieldText(info.trayName, name);
    if (name.size() >= std::size(tray.trayName)) return false;
    info.remainingPaper = tray.level;
    info.listedByDevice = tray.listedByDevice;
    info.choosesTray = ChoosesTray(info.source);
    return true;
}

/// Entries after the first without a name, or after a tray whose name ends the merge, keep only id and name.
void MergeTrayContents(std::span<PaperSourceInfo> list, std::span<const TrayStatus> trays) {
    for (PaperSourceInfo& info : list) {
        if (info.name[0] == L'\0') return;
        const TrayStatus* tray = FindTrayStatus(trays, info.source);
        if (!tray) {
            AssumeTrayContents(info);
        } else if (!CopyTrayContents(info, *tray)) {
            return;
        }
    }
}

}  // namespace

std::optional<TrayStatusRows> WidenTrayStatusRows(ByteView stored) {
    TrayStatusRows rows{};
    if (stored.size() > sizeof(rows)) return std::nullopt;

    constexpr size_t kOldRowSize = offsetof(TrayStatus, listedByDevice);
    const size_t rowSize = stored.size() == rows.size() * kOldRowSize ? kOldRowSize : sizeof(TrayStatus);
    for (TrayStatus& row : rows) {
        const ByteView bytes = stored.first(std::min(rowSize, stored.size()));
        std::ranges::copy(bytes, std::as_writable_bytes(std::span(&row, 1)).begin());
        stored = stored.subspan(bytes.size());
    }
    return rows;
}

TrayStatusRows ReadTrayStatus(CoreContext& core, const DeviceRecord& device) {
    return ReadUserCopy(core, device.sourceInfoTime).value_or(std::to_array(device.sourceInfo));
}

bool HasReportedTrayStatus(CoreContext& core, const DeviceRecord& device) {
    if (ReadUserCopy(core, device.sourceInfoTime)) return true;
    return device.sourceInfoFetched != 0 && device.sourceInfoEdited == 0;
}

const TrayStatus* FindTrayStatus(std::span<const TrayStatus> rows, PaperSource source) {
    for (const TrayStatus& row : rows) {
        if (row.sourceName[0] == L'\0') break;
        if (row.source == source) return &row;
    }
    return nullptr;
}

std::vector<PaperSource> ListPaperSources(const DeviceRecord& device) {
    const bool bypass = HasBypassAndNonPodDeck(device);
    const bool envelopeFeeder = device.feed.envelopeFeeder.isFitted();
    // The drawers are what the counts leave after the other sources. Where the drawers are only counted, the count
    // of installed sources leaves the envelope feeder out, so a fitted feeder takes the place of the last drawer.
    const size_t installed = CountInstalledPaperSources(device) + CountOptionPaperSources(device);
    const size_t others = 1 + bypass + envelopeFeeder;
    const size_t drawerCount = std::min(installed > others ? installed - others : 0, std::size(kDrawerSources));

    std::vector<PaperSource> sources;
    sources.reserve(drawerCount + 4);
    sources.push_back(PaperSource::Auto);
    if (bypass) sources.push_back(PaperSource::StackBypass);
    if (envelopeFeeder) sources.push_back(PaperSource::EnvelopeFeeder);
    sources.insert(sources.end(), kDrawerSources, kDrawerSources + drawerCount);
    if (device.isMfp() && device.shown.has(ShownFlagId::FormToTray)) sources.push_back(PaperSource::ByPaperType);
    return sources;
}

PaperSourceInfoList ReadPaperSourceInfo(CoreContext& core) {
    const DeviceRecord* device = FindDeviceRecord(core);
    if (!device || !core.driverData()) return {};

    PaperSourceInfoList list;
    for (const PaperSource source : ListPaperSources(*device)) {
        PaperSourceInfo& info = list.emplace_back(PaperSourceInfo{.source = source});
        SetFieldText(info.name, core.resources().Text(PaperSourceName(*device, source)));
    }
    MergeTrayContents(list, ReadTrayStatus(core, *device));
    return list;
}

}  // namespace velmo
