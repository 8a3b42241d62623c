#include "devinfo/DeviceMediaInformation.h"

#include <algorithm>
#include <cstring>

#include "context/DriverContext.h"
#include "device/media/PaperTypeTable.h"
#include "device/source/PaperSourceList.h"
#include "devinfo/DeviceMediaCodes.h"
#include "devinfo/PCConfiguration.h"

namespace velmo {
namespace {

/// Where a media entry's values stand among the values of a row that the device sends.
enum MediaValue : size_t {
    kWeightValue = 0,     // g/m2
    kKindValue = 1,       // the kind of medium, such as plain or coated
    kClassValue = 2,      // 2 for tab paper
    kColourValue = 3,     // its colour
    kAttributeValue = 23  // a further attribute, in steps of 5
};

/// The device library's rows have a name of 112 bytes, followed by four further values of the medium; a name sent
/// over the channel that is longer than 112 bytes runs into them.
constexpr size_t kLibraryNameSize = sizeof(DeviceMediaRow::name);
static_assert(kLibraryNameSize + sizeof(double) + sizeof(uint32_t) + sizeof(uint16_t) + sizeof(uint8_t) <=
              sizeof(MediaInfoRow::name));

/// Classes of older drivers, which offer neither the device's heavy one-side coated media nor its ordinary two-side
/// coated ones.
constexpr ProductClass kClassesWithoutCoatedMedia[] = {ProductClass{1001}, ProductClass{1002}, ProductClass{1091}};
constexpr uint16_t kHeaviestOneSideCoated = 256;  // g/m2

/// A name that the device is asked by fits this many characters with its terminator.
constexpr size_t kQueryNameCapacity = 260;
/// The ports that a caller may name in place of the printer: the local parallel ports.
constexpr std::wstring_view kQueryablePorts[] = {L"LPT1:", L"LPT2:", L"LPT3:"};

/// At most this many of the record's paper-source rows hold a tray.
constexpr uint32_t kTrayIdLimit = 16;

std::span<const MediaInfoRow> MediaListOf(const MediaInformationRecord& answer, MediaAnswerVersion version) {
    switch (version) {
    case MediaAnswerVersion::V1_2: return answer.mediaInfo1_2;
    case MediaAnswerVersion::V1_3: return answer.mediaInfo1_3;
    default: return answer.mediaInfo;
    }
}

std::span<const InputBinMediaRow> TrayListOf(const MediaInformationRecord& answer, MediaAnswerVersion version) {
    switch (version) {
    case MediaAnswerVersion::V1_2: return answer.inputBinMedia2;
    case MediaAnswerVersion::V1_3: return answer.inputBinMedia3;
    default: return answer.inputBinMedia;
    }
}

template <typename T>
T ReadNameTail(const MediaInfoRow& entry, size_t offset) {
    T value{};
    std::memcpy(&value, entry.name.data() + kLibraryNameSize + offset, sizeof(T));
    return value;
}

DeviceMediaRow MakeDeviceMediaRow(const MediaInfoRow& entry) {
    DeviceMediaRow row{
        .key = {static_cast<BrandId>(entry.brandId & 0xFFFF), static_cast<MediaId>(entry.mediaId & 0xFFFF)},
        .weight = static_cast<uint16_t>(entry.values[kWeightValue]),
        .material = static_cast<Material>(entry.values[kKindValue]),
        .kind = static_cast<MediaKind>(entry.values[kClassValue]),
        .color = static_cast<MediaColor>(entry.values[kColourValue]),
        .attribute = static_cast<uint16_t>(entry.values[kAttributeValue]),
        .name = {},
        .extraReal = ReadNameTail<double>(entry, 0),
        .extraLong = ReadNameTail<uint32_t>(entry, sizeof(double)),
        .extraShort = ReadNameTail<uint16_t>(entry, sizeof(double) + sizeof(uint32_t)),
        .extraByte = ReadNameTail<uint8_t>(entry, sizeof(double) + sizeof(uint32_t) + sizeof(uint16_t)),
        .reserved = {},
    };
    std::memcpy(row.name, entry.name.data(), kLibraryNameSize);
    return row;
}

bool IsCoatedMediumOfNewerDevices(const DeviceMediaRow& row) {
    return (!row.key.isBuiltIn() && row.weight > kHeaviestOneSideCoated && row.material == Material::OneSideCoated) ||
           (row.material == Material::TwoSideCoated && row.kind == MediaKind::Ordinary);
}

/// Keeps the list where the mode says; an empty one puts the kept list out of date.
bool StoreMediaList(const DriverContext& context, std::span<const DeviceMediaRow> rows, uint32_t charset,
                    MediaFetchMode mode) {
    const DeviceMediaStore store(context.printer(), context.driverData().pdl.code, context.printerName());
    if (rows.empty()) {
        if (mode == MediaFetchMode::Interactive) {
            store.DeleteBrandMediaCache();
            return true;
        }
        return store.BumpMediaGetCount();
    }
    return mode == MediaFetchMode::Interactive ? store.SaveBrandMediaCache(rows, charset)
                                               : store.SaveDeviceMediaList(rows, charset);
}

/// The rows of the paper sources take the media of the trays that the device reported. True when a tray holds one
/// of the device's own media.
bool PutTrayMedia(const DriverContext& context, std::span<const InputBinMediaRow> bins,
                  const CappedList<UnitDescription, 16>* trays, DeviceRecord& device) {
    if (device.functions.has(DeviceFunction::OnlyLoadedPaper)) device.enabledMedia = {};
    for (TrayStatus& row : device.sourceInfo) {
        row.media = MediaId::NotLoaded;
        row.brand = BrandId::BuiltIn;
    }
    const bool describedTrays = trays != nullptr && context.has(FeatureId::TrayDescriptions);
    bool deviceMediaInTray = false;
    for (const InputBinMediaRow& bin : bins) {
        if (bin.binId >= kTrayIdLimit) continue;
        const PaperSource key = describedTrays
                                    ? MapDeviceTrayToSourceKey(bin.binId, std::span(trays->rows).first(trays->size()),
                                                               context.productClass(), device)
                                    : static_cast<PaperSource>(bin.binId);
        if (key == PaperSource::None) continue;
        auto* row = std::ranges::find(device.sourceInfo, key, &TrayStatus::source);
        if (row == std::end(device.sourceInfo)) continue;
        row->brand = static_cast<BrandId>(bin.brandId & 0xFFFF);
        if (!row->medium().isBuiltIn()) {
            row->media = context.has(FeatureId::ZeplTrayWithoutBrand) ? MediaId::PrinterDefault
                                                                      : static_cast<MediaId>(bin.mediaId & 0xFFFF);
            deviceMediaInTray = true;
        } else {
            row->media = MapDeviceMediaCode(bin.mediaId);
            if (const auto index = FindPaperTypeIndex(row->media)) device.enabledMedia.AssignRow(*index, true);
        }
    }
    return deviceMediaInTray;
}

}  // namespace

std::optional<std::wstring> MediaQueryName(HWND owner, std::optional<std::wstring_view> portName,
                                           std::wstring_view printerName) {
    if (!portName) {
        if (printerName.size() >= kQueryNameCapacity) return std::nullopt;
        return std::wstring(printerName);
    }
    // A network port, such as one named "IPV4...", is reached through the printer alone.
    if (owner != nullptr || std::ranges::find(kQueryablePorts, *portName) == std::end(kQueryablePorts)) {
        return std::nullopt;
    }
    return std::wstring(*portName);
}

MediaAnswerVersion ChooseMediaAnswerVersion(const MediaInformationRecord& answer) {
    if (!answer.mediaInfo1_3.empty()) return MediaAnswerVersion::V1_3;
    if (!answer.mediaInfo1_2.empty()) return MediaAnswerVersion::V1_2;
    if (!answer.mediaInfo.empty()) return MediaAnswerVersion::V1;
    if (!answer.inputBinMedia3.empty()) return MediaAnswerVersion::V1_3;
    if (!answer.inputBinMedia2.empty()) return MediaAnswerVersion::V1_2;
    return MediaAnswerVersion::V1;
}

PaperSource MapDeviceTrayToSourceKey(uint32_t trayId, std::span<const UnitDescription> trays, ProductClass productClass,
                                     const DeviceRecord& device) {
    const auto tray = std::ranges::find(trays, trayId, &UnitDescription::id);
    if (tray == trays.end()) return PaperSource{};
    for (const uint32_t unit : std::span(tray->items.rows).first(tray->items.size())) {
        if (unit > 0xFF) continue;
        const PaperSource source = GetPaperSourceEntryForClass(productClass, device, static_cast<DeviceSource>(unit));
        if (source != PaperSource{}) return source;
    }
    return PaperSource{};
}

std::vector<DeviceMediaRow> MakeDeviceMediaRows(std::span<const MediaInfoRow> entries) {
    std::vector<DeviceMediaRow> rows;
    rows.reserve(entries.size());
    for (const MediaInfoRow& entry : entries) rows.push_back(MakeDeviceMediaRow(entry));
    return rows;
}

bool DecodeMediaInfo(const PCConfiguration& configuration, MediaAnswerVersion version,
                     const MediaInformationRecord& answer, const CappedList<UnitDescription, 16>* trays,
                     DeviceRecord& device, MediaFetchMode mode) {
    const DriverContext& context = configuration.context();
    const std::span<const MediaInfoRow> entries = MediaListOf(answer, version);
    std::vector<DeviceMediaRow> rows = MakeDeviceMediaRows(entries);
    if (version == MediaAnswerVersion::V1_2 &&
        std::ranges::find(kClassesWithoutCoatedMedia, context.productClass()) != std::end(kClassesWithoutCoatedMedia)) {
        std::erase_if(rows, IsCoatedMediumOfNewerDevices);
    }
    // The first entry says which code page the names of the whole list are in.
    const uint32_t charset = entries.empty() ? 0 : entries.front().nameCodeSet;
    if (!StoreMediaList(context, rows, charset, mode)) return false;

    const std::span<const InputBinMediaRow> bins = TrayListOf(answer, version);
    if (bins.empty()) return true;
    const bool deviceMediaInTray = PutTrayMedia(context, bins, trays, device);
    device.sourceInfoFetched = 1;
    device.functions.Assign(DeviceFunction::DeviceMediaInTray, deviceMediaInTray);
    configuration.WritePaperSourceInfoStore(device.sourceInfo, device.sourceInfoTime);
    return true;
}

BuiltInMediaWeights TakeDeviceMediaWeights(const MediaInformationRecord& answer, DeviceRecord& device) {
    BuiltInMediaWeights weights;
    weights.weights.fill(BuiltInMediaWeights::kNoWeight);
    for (PaperTypeSlot& slot : device.paperTypes) slot.referenceWeight = 0;
    const std::span<const MediaInfoRow> list = !answer.mediaInfo2_3.empty()   ? answer.mediaInfo2_3
                                               : !answer.mediaInfo2_2.empty() ? answer.mediaInfo2_2
                                                                              : answer.mediaInfo2;
    for (const MediaInfoRow& entry : list) {
        const MediaId media = MapDeviceMediaCode(entry.mediaId);
        const auto index = media == MediaId::PrinterDefault ? std::nullopt : FindPaperTypeIndex(media);
        if (!index || *index >= BuiltInMediaWeights::kRows) continue;
        const auto weight = static_cast<uint16_t>(entry.values[kWeightValue]);
        device.paperTypes[*index].referenceWeight = static_cast<int16_t>(weight);
        weights.weights[*index] = weight;
    }
    return weights;
}

}  // namespace velmo
