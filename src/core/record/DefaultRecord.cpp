/*
 * Builds the settings record that a printer starts with and keeps it in the context's record
 * cache. The plain record is built once from the data file, then passed through the hooks and the
 * extension, and normalized. On the first request for the customized defaults, a customization
 * that loads overwrites that same cached record in place. The build order matters, because the
 * sections take values from the public part, which has to be filled before them.
 */
#include "core/record/DefaultRecord.h"

#include <cstddef>

#include "base/Text.h"
#include "base/Trace.h"
#include "core/CoreContext.h"
#include "core/customization/CustomizationSource.h"
#include "core/extension/ExtensionModule.h"
#include "core/record/RecordCache.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "core/record/stream/SerializedHeader.h"

namespace velmo {
namespace {

// dmDriverExtra counts only the bytes behind the public structure, hence the subtraction. The
// private header's workingSize takes the same number.
constexpr WORD kPrivateSize = sizeof(WorkingSettingsRecord) - sizeof(DEVMODEW);
constexpr int16_t kFullScale = 100;

FontSettings DefaultFont(int32_t points) {
    return {.height = points, .escapement = 0, .weight = FW_NORMAL, .italic = 0, .faceName = L"Arial"};
}

// Without a default color mode the answer comes from dm.dmColor, so the public part has to be
// filled before this is called. With a mode, dmColor is not looked at.
OutputColor DefaultOutputColor(const DriverDataRecord& data, const DEVMODEW& dm) {
    switch (data.defaultColorMode) {
    case ColorMode::None: return dm.dmColor == DMCOLOR_COLOR ? OutputColor::Color : OutputColor::Monochrome;
    case ColorMode::Color: return OutputColor::Color;
    case ColorMode::Auto: return OutputColor::Auto;
    case ColorMode::Gray: return OutputColor::Gray;
    default: return OutputColor::Monochrome;
    }
}

// The public field knows only two states, so Gray and Auto count as color here, and only
// Monochrome does not. Without a default mode the data file's color state decides, and the
// comparison relies on the order of the TriState values.
short DefaultPublicColor(const DriverDataRecord& data) {
    if (data.defaultColorMode != ColorMode::None) {
        return data.defaultColorMode == ColorMode::Monochrome ? DMCOLOR_MONOCHROME : DMCOLOR_COLOR;
    }
    return data.color > TriState::Off ? DMCOLOR_COLOR : DMCOLOR_MONOCHROME;
}

DWORD DefaultPublicFields(const DriverDataRecord& data) {
    DWORD fields =
        DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_DEFAULTSOURCE | DM_PRINTQUALITY | DM_TTOPTION | DM_FORMNAME;
    if (data.color != TriState::Disable) fields |= DM_COLOR | DM_ICMMETHOD | DM_ICMINTENT;
    // A default color mode announces dmColor even where the color state is Disable. The two ICM
    // fields are then still left out.
    if (data.defaultColorMode != ColorMode::None) fields |= DM_COLOR;
    if (data.features.duplex != TriState::Disable) fields |= DM_DUPLEX;
    return fields;
}

// The printer's own paper list comes first, the data file's table second. A default paper found in
// neither still has its code set, but its form name and extent stay as the caller cleared them.
void SetDefaultPublicPaper(CoreContext& core, const DriverDataRecord& data, WorkingSettingsRecord& record) {
    record.setPaperSize(data.defaultPaper);
    if (const PaperSizeEntry* listed = FindPaper(core.paperSizes(), data.defaultPaper)) {
        SetFieldText(record.dm.dmFormName, listed->formNameOrName());
        record.setPaperExtent(listed->size);
    } else if (const PaperEntry* paper = data.findPaper(data.defaultPaper)) {
        SetFieldText(record.dm.dmFormName, paper->name);
        record.setPaperExtent({paper->geometry.size.width, paper->geometry.size.length});
    }
}

void SetPageDefaults(CoreContext& core, const DriverDataRecord& data, WorkingSettingsRecord& record) {
    PageSettings& page = record.page;
    // A record without DM_DUPLEX stays one-sided, whatever its duplex value says.
    page.flags.Assign(PageFlag::TwoSided, record.hasFields(DM_DUPLEX) && record.isPublicTwoSided());
    if (const PaperSizeEntry* paper = FindPaper(core.paperSizes(), data.defaultPaper)) page.paper.Assign(*paper);
    // Written after Assign, so that both codes name the default paper even when the list has no
    // entry for it. The checksum is refreshed only after that.
    page.paper.size = page.paper.form = data.defaultPaper;
    page.paper.RefreshChecksum(core.paperSizes());
    // Copied last, so that the output paper starts with the same codes and checksum as the page's
    // paper.
    page.outputPaper = page.paper;
}

// The vertical resolution is the default one doubled once for each step of the shift: 600 with a
// shift of 1 gives 1200, and with 0 both stay 600. The cap keeps the shift count below the width
// of an int, so a shift of 20 counts as 15.
GraphicsSettings DefaultGraphics(const DriverDataRecord& data, const DEVMODEW& dm) {
    constexpr int kWidestShift = 15;
    const Resolutions& resolutions = data.resolutions;
    const int shift = std::min<int>(resolutions.verticalShift, kWidestShift);
    return {
        .flags = {GraphicsFlag::ObjectiveApplied, GraphicsFlag::GrayAdjustment, GraphicsFlag::MetafileSpooling,
                  GraphicsFlag::MetafileSpoolingAllowed, GraphicsFlag::ApplicationColorMatching},
        .resolution = static_cast<int16_t>(resolutions.defaultDpi),
        .verticalResolution = static_cast<int16_t>(resolutions.defaultDpi << shift),
        .colorMode = DefaultOutputColor(data, dm),
        .mode = GraphicsMode::Vector,
        .bitsPerPixel = kMonochromeBits,
        .surfaceBitsPerPixel = kMonochromeBits,
        .savedIcmMethod = DMICMMETHOD_NONE,
    };
}

void SetLayoutDefaults(LayoutSettings& layout) {
    constexpr int32_t kAnnotationPoints = 11;
    layout.scaling = kFullScale;
    layout.booklet.sheetsPerSet = 1;
    layout.annotations.SwitchOff();
    layout.annotations.font = DefaultFont(kAnnotationPoints);
}

void SetColorDefaults(ColorSettings& color) {
    for (ObjectColor& object : color.objects) {
        object.kind = MatchingKind::Saturation;
        object.gamma = Gamma::Level14;
        CopyText(object.profileFile, "\\VLZS15.ICC");
    }
    // Has to follow the loop, which gives all objects Saturation, the images included.
    color.objects[ColorSettings::kImages].kind = MatchingKind::Perceptual;
    color.variant = ColorVariant::Current;
    color.adjustImages = color.adjustGraphics = color.adjustText = color.monochrome = 1;
    color.colorCatalogStep = color.monoCatalogStep = ColorSettings::kCatalogStep;
}

void SetStampDefaults(StampSettings& stamp) {
    constexpr int32_t kStampPoints = 72;
    stamp.flags = {StampFlag::Defined, StampFlag::Superimposed};
    stamp.font = DefaultFont(kStampPoints);
    stamp.color = RGB(128, 128, 128);
}

// Fills only what differs from an empty record. The caller passes a value-initialized one, so what
// is not named here keeps that state. The page and graphics sections read record.dm, which must be
// complete by now.
void SetSectionDefaults(CoreContext& core, const DriverDataRecord& data, WorkingSettingsRecord& record) {
    constexpr uint8_t kNormalImageLevel = 100;
    constexpr int16_t kNoBin = -1;

    record.job = {JobFlag::FavoriteAddable, JobOperation::Print};
    SetPageDefaults(core, data, record);
    record.graphics = DefaultGraphics(data, record.dm);
    SetLayoutDefaults(record.layout);
    record.quality.objective = PrintObjective::DocumentAndTable;
    record.quality.grayCompensation = GrayCompensation::TextAndGraphics;
    record.quality.imageLevel = kNormalImageLevel;
    SetColorDefaults(record.color);
    record.finishing.staplePosition = StaplePosition::UpperLeft;
    record.finishing.bin = kNoBin;
    SetStampDefaults(record.stamp);
    SourceSettings& source = record.source;
    source.firstPage = source.secondPage = source.lastPage = source.interleafSource = PaperSource::Auto;
    source.filmSource = PaperSource::StackBypass;
    SetFieldText(record.favorite.name, core.moduleInfo().defaultProfileName);
}

// Each step builds on the earlier ones. The data file is tested first because WritePrivateHeader
// uses it without a test. The sections follow the public part that they read, and the PDL hook and
// the extension come after them, so they can override the core's values. Normalizing is last and
// therefore sees the changes of all of them. A refusal at any step drops the half-built record and
// gives null.
std::unique_ptr<WorkingSettingsRecord> BuildDefaultRecord(CoreContext& core) {
    TraceScope trace;
    const DriverDataRecord* data = core.driverData();
    if (!data) return nullptr;

    auto record = std::make_unique<WorkingSettingsRecord>();
    LayOutWorkingRecord(*record);
    WritePrivateHeader(core, *record);
    if (!core.hooks().BuildDefaultPublicPart(core, *record)) return nullptr;
    SetSectionDefaults(core, *data, *record);
    if (!core.hooks().SetPdlDevmodeDefaults(core, *record)) return nullptr;
    if (core.extension() && !core.extension()->SetDefaults(*record)) return nullptr;
    if (!NormalizeSettingsRecord(core, *record)) return nullptr;
    return record;
}

}  // namespace

// The cache owns the record, so callers must not free it. A failed build leaves the cache empty,
// and the next call tries again.
const WorkingSettingsRecord* GetDefaultWorkingRecord(CoreContext& core) {
    RecordCache& records = core.records();
    if (!records.defaults) records.defaults = BuildDefaultRecord(core);
    return records.defaults.get();
}

// Returns the same address as GetDefaultWorkingRecord. The customized record is copied over the
// plain one instead of replacing the pointer, so pointers handed out earlier stay valid but show
// the customized values from then on.
const WorkingSettingsRecord* GetCustomizedDefaultRecord(CoreContext& core) {
    if (!GetDefaultWorkingRecord(core)) return nullptr;

    // Marked first, because reading a record of an older version asks for the defaults again.
    RecordCache& records = core.records();
    // The mark is set even where customized defaults are not allowed, since the exchange is
    // evaluated first. A failed attempt is therefore not repeated for this cache either.
    if (!std::exchange(records.customizedDefaultsTried, true) && core.allowsCustomizedDefault()) {
        auto customized = LoadCustomizedDefaultRecord(core);
        const bool toBeMerged = core.has(ModuleFlag::MergesCustomizedDefault);
        // With MergesCustomizedDefault the loaded record must pass normalization before it is
        // taken, and the plain defaults stay if it does not. Without that flag it is taken as it
        // was loaded.
        if (customized && (!toBeMerged || NormalizeSettingsRecord(core, *customized))) *records.defaults = *customized;
    }
    return records.defaults.get();
}

std::optional<WorkingSettingsRecord> LoadCustomizedDefaultRecord(CoreContext& core) {
    const auto source = OpenCustomizationSource(core);
    if (!source) return std::nullopt;
    auto record = LoadSerializedRecord(core, source->GetCustomValue(CustomValueId::DefaultSettings));
    if (!record) return std::nullopt;

    // The stored record carries a device name of its own, which gives way to this printer's. A
    // context without a printer name keeps the stored one.
    if (!core.printerName().empty()) SetFieldText(record->dm.dmDeviceName, core.printerName());
    // The favorite flags that were stored with the record are dropped. A customized default
    // therefore lacks FavoriteAddable, which the plain defaults have.
    record->job.flags.Clear({JobFlag::FavoritePreset, JobFlag::FavoriteModified, JobFlag::FavoriteAddable});
    record->job.flags.Set(JobFlag::CustomizedDefault);
    // Without a profile name in the customization, the favorite keeps the name stored in the
    // record.
    if (const auto name = source->GetCustomText(CustomValueId::ProfileName)) SetFieldText(record->favorite.name, *name);
    return record;
}

bool SetDefaultPublicPart(CoreContext& core, WorkingSettingsRecord& record) {
    constexpr WORD kCoreDriverVersion = 0x100;
    const DriverDataRecord* data = core.driverData();
    if (!data) return false;

    DEVMODEW& dm = record.dm;
    // Also wipes the dmDriverExtra that LayOutWorkingRecord wrote earlier in the build, which is
    // why it is set again below.
    dm = {};
    SetFieldText(dm.dmDeviceName, core.printerName());
    dm.dmSpecVersion = kSpecVersion401;
    dm.dmDriverVersion = kCoreDriverVersion;
    dm.dmSize = sizeof(DEVMODEW);
    dm.dmDriverExtra = kPrivateSize;
    dm.dmFields = DefaultPublicFields(*data);
    dm.dmOrientation = DMORIENT_PORTRAIT;
    SetDefaultPublicPaper(core, *data, record);
    dm.dmScale = kFullScale;
    dm.dmCopies = 1;
    record.setDefaultSource(data->defaultSource);
    dm.dmPrintQuality = static_cast<short>(data->resolutions.defaultDpi);
    dm.dmColor = DefaultPublicColor(*data);
    dm.dmDuplex = DMDUP_SIMPLEX;
    dm.dmTTOption = DMTT_SUBDEV;
    dm.dmCollate = DMCOLLATE_FALSE;
    dm.dmICMMethod = DMICMMETHOD_NONE;
    dm.dmICMIntent = DMICM_CONTRAST;
    dm.dmMediaType = DMMEDIA_STANDARD;
    dm.dmDitherType = DMDITHER_COARSE;
    return true;
}

uint16_t GetDataFileStamp(CoreContext& core) {
    const DriverDataRecord* data = core.driverData();
    return data ? static_cast<uint16_t>(data->pdl.code) : 0;
}

void WritePrivateHeader(CoreContext& core, WorkingSettingsRecord& record) {
    constexpr uint32_t kHeaderRevision = 256;
    const DriverDataRecord& data = *core.driverData();

    // Leaves coreLength, pdlLength and extensionLength alone. Those belong to LayOutWorkingRecord,
    // so the two functions can run in either order.
    PrivateHeader& header = record.header;
    SetFieldText(header.signature, kRecordSignature);
    header.workingSize = kPrivateSize;
    header.reserved232 = 0;
    header.reserved236 = kHeaderRevision;
    header.flags = 0;
    header.version = kPrivateVersion;
    header.dataFileStamp = GetDataFileStamp(core);
    header.language = static_cast<uint16_t>(data.language);
    header.familyNumber = static_cast<uint16_t>(data.productClass);
    SetFieldText(header.modelName, data.modelName);
    record.streamFlags = kWideStreams;
}

void LayOutWorkingRecord(WorkingSettingsRecord& record) {
    using Record = WorkingSettingsRecord;
    record.dm.dmDriverExtra = kPrivateSize;
    // An offset's position in this list tells which section it belongs to, so entries must not be
    // reordered. The offsets count from the start of the whole record, public part included.
    record.sectionOffsets = {offsetof(Record, job),      offsetof(Record, layout),    offsetof(Record, quality),
                             offsetof(Record, color),    offsetof(Record, finishing), offsetof(Record, overlay),
                             offsetof(Record, stamp),    offsetof(Record, source),    offsetof(Record, rendering),
                             offsetof(Record, favorite), offsetof(Record, mailbox)};
    // Counts everything in front of the PDL block, the public structure too, so it is also the
    // offset of that block.
    record.header.coreLength = offsetof(Record, pdl);
    record.header.pdlLength = sizeof(PdlPrivateBlock);
    // GetItemValue takes this 0 to mean that there is no extension, and then refuses to read the
    // length.
    record.header.extensionLength = 0;
}

}  // namespace velmo
