#include "core/DeviceCapabilities.h"

#include <algorithm>
#include <limits>

#include "core/CoreContext.h"
#include "core/customization/PaperSourceCodes.h"
#include "core/record/RecordIntake.h"
#include "core/record/SerializedRecord.h"

namespace velmo {
namespace {

constexpr size_t kPaperNameCell = 64;
constexpr size_t kBinNameCell = 24;
constexpr size_t kPersonalityCell = 32;
constexpr DWORD kLandscapeRotation = 90;
constexpr DWORD kUsualTrueTypeCaps = DCTT_BITMAP | DCTT_SUBDEV;
constexpr DWORD kPagesPerSheet[] = {1, 2, 4, 6, 8, 9, 16};
constexpr int32_t kLargestExtent = std::numeric_limits<int16_t>::max();

/// Customization tools before this version do not expect to be told of sources.
constexpr uint32_t kFirstToolWithBins = 0x30000;

DWORD ListPapers(CoreContext& core, WORD index, void* output) {
    CapabilityList list(output);
    for (const PaperSizeEntry& paper : core.paperSizes()) AddPaperCapability(list, index, paper);
    return list.count();
}

/// The width and the length that `pick` prefers over all papers, each by itself, in one word.
template <typename Pick>
DWORD Extent(CoreContext& core, int32_t start, Pick pick) {
    PaperExtent extent{start, start};
    for (const PaperSizeEntry& paper : core.paperSizes()) {
        extent = {pick(extent.width, paper.size.width), pick(extent.length, paper.size.length)};
    }
    return MAKELONG(std::min(extent.width, kLargestExtent), std::min(extent.length, kLargestExtent));
}

DWORD ListPseudoHandleBins(CoreContext& core, void* output) {
    if (core.printer().pseudoVersion() < kFirstToolWithBins) return 0;
    CapabilityList list(output);
    for (const PaperSourceInfo& bin : core.hooks().GetPseudoHandleBins(core)) {
        if (bin.source != PaperSource::None) list.Add(bin.source);
    }
    return list.count();
}

DWORD ListBins(CoreContext& core, WORD index, void* output) {
    if (index == DC_BINS && core.printer().isPseudo()) return ListPseudoHandleBins(core, output);
    const auto sources = core.paperSources();
    if (sources.empty()) return 0;

    CapabilityList list(output);
    const auto add = [&](PaperSource code, std::wstring_view name) {
        index == DC_BINS ? list.Add(code) : list.AddName<kBinNameCell>(name);
    };
    const PaperSourceCodes codes = PaperSourceCodes::Read(core);
    for (const PaperSourceInfo& source : sources) add(codes.ToExternal(source.source), FieldText(source.name));
    if (codes.empty() && core.hooks().HasMediaBins(core)) {
        for (const PaperSourceInfo& bin : core.hooks().GetMediaBinRows(core)) add(bin.source, FieldText(bin.name));
    }
    return list.count();
}

DWORD ListReadyPapers(CoreContext& core, void* output) {
    CapabilityList list(output);
    std::vector<PaperCode> reported;
    for (const PaperSourceInfo& source : core.paperSources()) {
        if (source.source == PaperSource::MultiPurposeTray || source.source == PaperSource::ByPaperType) continue;
        const PaperSizeEntry* paper = FindPaper(core.paperSizes(), source.paper);
        if (!paper || std::ranges::find(reported, source.paper) != reported.end()) continue;
        reported.push_back(source.paper);
        list.AddName<kPaperNameCell>(FieldText(paper->name));
    }
    return list.count();
}

DWORD ListPagesPerSheet(void* output) {
    CapabilityList list(output);
    for (const DWORD pages : kPagesPerSheet) list.Add(pages);
    return list.count();
}

DWORD AnswerFromRecord(CoreContext& core, WORD index) {
    const WorkingSettingsRecord* record = GetCurrentWorkingRecord(core);
    if (!record) return 0;
    switch (index) {
    case DC_FIELDS: return record->dm.dmFields;
    case DC_SIZE: return record->dm.dmSize;
    case DC_VERSION: return record->dm.dmSpecVersion;
    default: return record->dm.dmDriverVersion;
    }
}

DWORD PrivateSize(CoreContext& core) {
    const size_t size = GetSerializedRecordSize(core);
    return size > sizeof(DEVMODEW) ? static_cast<DWORD>(size - sizeof(DEVMODEW)) : 0;
}

DWORD AnswerFromDriverData(const DriverDataRecord& data, WORD index, void* output) {
    CapabilityList list(output);
    switch (index) {
    case DC_DUPLEX: return data.features.duplex != TriState::Disable;
    case DC_COLLATE: return data.features.collate != TriState::Disable;
    case DC_STAPLE: return data.features.staple != TriState::Disable;
    case DC_COLORDEVICE: return data.color != TriState::Disable;
    case DC_TRUETYPE: return data.options.trueTypeCaps != 0 ? data.options.trueTypeCaps : kUsualTrueTypeCaps;
    case DC_COPIES: return data.maxCopies;
    case DC_PRINTRATE:
    case DC_PRINTRATEPPM: return data.pagesPerMinute;
    case DC_PRINTERMEM: return data.ram.defaultSize;
    case DC_PERSONALITY: list.AddName<kPersonalityCell>(AnsiToWide(data.options.personality)); return list.count();
    case DC_ENUMRESOLUTIONS:
        return ListResolutions(data.resolutions.entries, output, [](const ResolutionEntry&) { return true; });
    default: return kCapabilityNotSupported;
    }
}

}  // namespace

void AddPaperCapability(CapabilityList& list, WORD index, const PaperSizeEntry& paper) {
    switch (index) {
    case DC_PAPERS: return list.Add(paper.code);
    case DC_PAPERSIZE: return list.Add(paper.size);
    default: return list.AddName<kPaperNameCell>(FieldText(paper.name));
    }
}

DWORD CoreDeviceCapabilities(CoreContext& core, WORD index, void* output) {
    switch (index) {
    case DC_FIELDS:
    case DC_SIZE:
    case DC_VERSION:
    case DC_DRIVER: return AnswerFromRecord(core, index);
    case DC_EXTRA: return PrivateSize(core);
    case DC_PAPERS:
    case DC_PAPERSIZE:
    case DC_PAPERNAMES: return ListPapers(core, index, output);
    case DC_MINEXTENT: return Extent(core, kLargestExtent, std::ranges::min);
    case DC_MAXEXTENT: return Extent(core, 0, std::ranges::max);
    case DC_BINS:
    case DC_BINNAMES: return ListBins(core, index, output);
    case DC_MEDIAREADY: return ListReadyPapers(core, output);
    case DC_NUP: return ListPagesPerSheet(output);
    case DC_ORIENTATION: return kLandscapeRotation;
    case DC_PRINTRATEUNIT: return PRINTRATEUNIT_PPM;
    case DC_FILEDEPENDENCIES: return 0;  // an empty list, for which the caller's buffer has no room to write
    default: break;
    }
    if (const DriverDataRecord* data = core.driverData()) return AnswerFromDriverData(*data, index, output);
    return AnswerFromDriverData(DriverDataRecord(), index, nullptr) == kCapabilityNotSupported ? kCapabilityNotSupported
                                                                                               : 0;
}

DWORD CoreHookTable::GetDeviceCapabilities(CoreContext& core, WORD index, void* output) const {
    return CoreDeviceCapabilities(core, index, output);
}

}  // namespace velmo
