#include "device/hooks/Pcl6Merge.h"

#include <algorithm>

#include "device/DeviceQueries.h"
#include "device/MailboxSet.h"
#include "device/PdlRegistry.h"
#include "device/Watermarks.h"
#include "device/accounts/AccountRecord.h"
#include "device/defaults/ClassCapabilityMask.h"
#include "device/hooks/Addins.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/validation/Validation.h"

namespace velmo {
namespace {

constexpr int16_t kFullScale = 100;  // percent
constexpr int16_t kSmallestScale = 25;
constexpr int16_t kLargestScale = 400;
constexpr uint8_t kFullColorBits = 24;

// Before validation

void DropUnneededHostWork(const ValidationContext& state) {
    const WorkingSettingsRecord& source = state.sourceRecord;
    WorkingSettingsRecord& target = state.record;
    if (!source.graphics.flags.has(GraphicsFlag::ManualColor)) target.graphics.flags.Clear(GraphicsFlag::ManualColor);

    // The host was only there to detect colour, which this device does not have.
    const bool lostAutoColor =
        source.graphics.colorMode == OutputColor::Auto && target.graphics.colorMode != OutputColor::Auto;
    if (IsPcl6Class(state.record.productClass()) && !state.device.isColor() && lostAutoColor &&
        !state.spoolingDisabled() && target.job.flags.has(JobFlag::Folverin)) {
        target.job.flags.Clear({JobFlag::Folverin, JobFlag::FolverinSwitch});
    }
    if (target.page.layout == PageLayout::MultiplePages && !target.job.flags.has(JobFlag::Folverin)) {
        target.page.flags.Clear(PageFlag::HostPagesPerSheet);
    }
}

/// Scaling and several pages on a sheet need the host.
void MergePaperLayout(const ValidationContext& state) {
    if (!state.spoolingDisabled()) return;
    PageSettings& page = state.record.page;
    if (page.flags.has(PageFlag::OutputSizeDiffers)) {
        page.flags.Clear(PageFlag::OutputSizeDiffers);
        const PaperDescriptor paper = page.paper;
        for (WorkingSettingsRecord* record : {&state.sourceRecord, &state.record}) {
            record->page.flags = page.flags;
            // The output paper keeps its own name's checksum.
            PaperDescriptor& output = record->page.outputPaper;
            output.size = paper.size;
            output.form = paper.form;
            output.extent = paper.extent;
            output.area = paper.area;
            record->layout.scaling = kFullScale;
        }
    }
    if (page.layout == PageLayout::Scaled || page.layout == PageLayout::MultiplePages) {
        page.layout = PageLayout::Normal;
        state.record.layout.scaling = kFullScale;
    }
}

void ValidateAgainstDevice(ValidationContext& state) {
    const PrintObjective before = state.record.quality.baseObjective();
    ValidateDevmodeAgainstDevice(state);
    const PrintObjective objective = state.record.quality.baseObjective();
    if (objective == before) return;

    const auto preset = GetClassCapabilityMask(state.record.productClass(), objective, state.device).pclOptions;
    Flags<Pcl6Flag>& flags = state.record.pdl.pcl6.flags;
    flags.Assign(Pcl6Flag::Color, preset.has(PresetPclFlag::Color));
    flags.Assign(Pcl6Flag::DeviceImageDither, preset.has(PresetPclFlag::DeviceImageDither));
    flags.Assign(Pcl6Flag::GrayCompensation, preset.has(PresetPclFlag::GrayCompensation));
}

// Collation

/// True when the job uses a function for which the device itself must make the copies.
bool NeedsDeviceCopies(const WorkingSettingsRecord& record) {
    const PdlFinishingSettings& finishing = record.pdl.finishing;
    return record.pdl.paper.inserts.has({InsertFlag::FrontCover, InsertFlag::BackCover}) ||
           (record.page.layout == PageLayout::Booklet && finishing.output.has(OutputFlag::DeviceBooklet)) ||
           record.source.selection == PaperSelection::InsertSheets ||
           finishing.finisher.has({FinisherFlag::SaddleCFold, FinisherFlag::SaddleFold, FinisherFlag::CenterFold}) ||
           record.layout.booklet.flags.has(BookletFlag::SaddleStitch) ||
           record.finishing.flags.has(FinishingFlag::Rotate) || finishing.output.has(OutputFlag::PerfectBinding);
}

void DecideHostCollation(const ValidationContext& state) {
    if (!state.has(FeatureId::HostSortInBooklet)) return;
    WorkingSettingsRecord& target = state.record;
    const bool sortedElsewhere = state.device.enabled.has(FlagId::HostSort) ||
                                 state.device.enabled.has(FlagId::DeviceSort) || NeedsDeviceCopies(target);
    const bool collatesCopies =
        target.finishing.flags.has(FinishingFlag::Collate) && !sortedElsewhere && !state.spoolingDisabled();
    const bool foldsSets = target.pdl.finishing.finisher.has(FinisherFlag::CenterFold) &&
                           target.layout.booklet.flags.has(BookletFlag::DivideIntoSets);

    target.page.flags.Assign(PageFlag::HostCollate, collatesCopies || foldsSets);
    if (collatesCopies || foldsSets) RequireHostProcessing(target);
}

// Overlay forms and scaling

void TakeOverlayForm(const PdlPrivateBlock& source, PdlPrivateBlock& target) {
    const uint8_t reserved = target.overlay.reserved2534;
    target.overlay = source.overlay;
    target.overlay.reserved2534 = reserved;
    CopyText(target.overlay.formName, FieldText(source.overlay.formName));
    target.pcl6.overlayFormId = source.pcl6.overlayFormId;
    CopyText(target.pcl6.overlayFormName, FieldText(source.pcl6.overlayFormName));
}

bool CanCreateForm(const ValidationContext& state) {
    const WorkingSettingsRecord& record = state.record;
    switch (record.pdl.overlay.createLocation) {
    case FormLocation::File: return record.graphics.mode != GraphicsMode::Raster;
    case FormLocation::Device:
        return state.has(FeatureId::DeviceOverlay) &&
               !Flags(record.job.operation).has({JobOperation::Store, JobOperation::Secured, JobOperation::Hold});
    default: return true;
    }
}

bool CanUseForm(const ValidationContext& state) {
    const WorkingSettingsRecord& record = state.record;
    const bool isRaster = record.graphics.mode == GraphicsMode::Raster;
    const bool lacksColor = record.pdl.overlay.formColor == kColorForm &&
                            record.graphics.colorMode != OutputColor::Auto && record.dm.dmColor == DMCOLOR_MONOCHROME;
    switch (record.pdl.overlay.useLocation) {
    case FormLocation::File: return !isRaster;
    case FormLocation::Device:
        return state.has(FeatureId::DeviceOverlay) && !lacksColor &&
               !Flags(record.job.operation).has({JobOperation::Store, JobOperation::Hold});
    case FormLocation::PdlFile: return !isRaster && !lacksColor;
    default: return true;
    }
}

bool JobAllowsForms(const ValidationContext& state) {
    const WorkingSettingsRecord& record = state.record;
    return (record.page.layout != PageLayout::Booklet || state.has(FeatureId::BookletPrintProcess)) &&
           !(record.pdl.finishing.mixedPaper.isOn() && !state.spoolingDisabled()) &&
           !Flags(record.job.operation).has(JobOperation::Folverin);
}

bool IsOneSided(const WorkingSettingsRecord& record) {
    return record.dm.dmDuplex == DMDUP_SIMPLEX && !record.page.flags.has(PageFlag::TwoSided) &&
           !record.pdl.finishing.output.has(OutputFlag::PerfectBinding);
}

void SettleOverlay(const ValidationContext& state) {
    OverlayMode& mode = state.record.overlay.mode;
    PdlOverlaySettings& forms = state.record.pdl.overlay;
    const bool creates = mode == OverlayMode::CreateForm;
    const bool uses = mode == OverlayMode::UseForm;
    if (uses && forms.useLocation == FormLocation::Device && IsOneSided(state.record)) forms.side = 0;

    if ((creates || uses) && !(JobAllowsForms(state) && (creates ? CanCreateForm(state) : CanUseForm(state)))) {
        mode = OverlayMode::None;
        forms.useLocation = forms.createLocation = FormLocation::File;
    }
    const bool deviceKeepsForms = state.has(FeatureId::DeviceOverlay);
    for (FormLocation* location : {&forms.useLocation, &forms.createLocation}) {
        if (*location == FormLocation::Device && !deviceKeepsForms) *location = FormLocation::File;
    }

    // Such a printer has no use for form files.
    if (state.deviceOptions.flags().has(DeviceOptionFlag::UserAuthentication)) {
        const bool needsFile = (uses && forms.useLocation == FormLocation::File) ||
                               (creates && forms.createLocation == FormLocation::File);
        if (!deviceKeepsForms || needsFile) mode = OverlayMode::None;
        forms.useLocation = forms.createLocation = FormLocation::Device;
    }
}

void MergeOutputSettings(const ValidationContext& state) {
    WorkingSettingsRecord& target = state.record;
    TakeOverlayForm(state.sourceRecord.pdl, target.pdl);
    SettleOverlay(state);
    if (target.page.deviceLayout == DeviceLayout::Fit) {
        target.layout.scaling = ScaleToFit(target.page.paper.area, target.page.outputPaper.area);
    }
}

// What the device lacks, and where the job goes

void DropMissingFunctions(const ValidationContext& state) {
    PdlPrivateBlock& pdl = state.record.pdl;
    if (state.has(FeatureId::BannerPage) && IsRuleFileNameEndingInE(state.driverData)) {
        pdl.finishing.banner.Clear({BannerFlag::On, BannerFlag::Manual});
        pdl.finishing.bannerPaper = {};
        pdl.finishing.bannerSource = PaperSource::Auto;
        pdl.finishing.bannerMedia = MediaId::Plain;
    }
    if (!state.device.functions.has(DeviceFunction::Duplex)) pdl.pcl6.backSide = BackSideFit::Rotate;
    if (!state.device.enabled.has(FlagId::ReverseOrder)) pdl.pcl6.reverseOrder = ReverseOrder::PrinterDefault;
}

/// A favourite does not say where a job is stored.
void MergeJobStorage(const ValidationContext& state) {
    if (state.mergeMode == MergeMode::Profile) return;
    JobStorageSettings& storage = state.record.pdl.storage;
    storage = state.sourceRecord.pdl.storage;
    if (storage.mailboxCount != 1 && !state.has(FeatureId::MultipleBoxes)) {
        storage.mailboxCount = 1;
        SelectSingleMailbox(storage.mailboxes, 0);
        state.record.mailbox.number = 0;
    }
}

/// The user's department ID and PIN, for whoever checks the job's account. Unusable ones leave those at hand.
void ReadAccountIds(const ValidationContext& state) {
    AccountOptions& options = state.device.accounts;
    const auto path = BuildPdlKeyPath(PdlCode::Pcl6, state.core.printerName(), kAccountKey);
    const AccountRecord account = path.and_then(ReadStoredAccountRecord).value_or(AccountRecord{});
    const std::wstring_view id = FieldText(account.departmentId);
    if (id.size() == std::size(account.departmentId)) return;
    SetFieldText(options.departmentId, id);
    if (const auto pin = FormatZeroPadded(account.pin)) SetFieldText(options.departmentPin, *pin);
}

// Rendering

void SettleGraphics(const ValidationContext& state) {
    WorkingSettingsRecord& target = state.record;
    GraphicsSettings& graphics = target.graphics;
    target.quality.imageLevel = 0;
    target.dm.dmTTOption = graphics.flags.has(GraphicsFlag::DownloadTrueType) ? DMTT_DOWNLOAD_OUTLINE : DMTT_DOWNLOAD;
    if (IsPcl6Class(state.record.productClass())) {
        graphics.mode = GraphicsMode::Vector;
        if (!state.device.isColor()) target.pdl.quality.jpegCompression = JpegCompression::Quality;
    }
    if (target.dm.dmColor == DMCOLOR_COLOR && graphics.colorMode == OutputColor::Auto) {
        graphics.flags.Set(GraphicsFlag::AutoColor);
        SetHostAutoColor(target, state.deviceOptions);
    }
    target.quality.smoothing = OffOnDefault::PrinterDefault;
    graphics.flags.Set(GraphicsFlag::Smoothing);

    const bool oneBit = target.pdl.quality.flags.has(QualityFlag::OneBitRendering);
    if (oneBit && graphics.mode == GraphicsMode::Raster && graphics.bitsPerPixel == 1 &&
        graphics.surfaceBitsPerPixel == kFullColorBits) {
        graphics.surfaceBitsPerPixel = 1;
    }
    target.pdl.pcl6.flags.Assign(Pcl6Flag::OneBitRendering, oneBit);
    if (state.device.isColor()) target.pdl.pcl6.flags.Set(Pcl6Flag::DeviceImageDither);
}

void SettleColorMatching(const ValidationContext& state) {
    auto& objects = state.record.color.objects;
    if (state.has(FeatureId::LegacyDevice)) {
        for (ObjectColor& object : objects) object.gamma = Gamma::Level10;
    }
    if (state.record.pdl.quality.matchingFlags.has(MatchingFlag::AlternativeGeneral)) {
        objects[ColorSettings::kImages].kind = MatchingKind::General;
        objects[ColorSettings::kGraphics].kind = MatchingKind::Perceptual;
        objects[ColorSettings::kText].kind = MatchingKind::Saturation;
    }
}

// Watermarks

/// A built-in watermark that was chosen in another language is printed in the present one.
void TranslateBuiltInWatermark(const ValidationContext& state) {
    StampSettings& stamp = state.record.stamp;
    if (!stamp.flags.has(StampFlag::On) || !state.core.UsesLanguageResourceModule()) return;
    const auto preset = BuildBuiltinWatermark(state.core, stamp.builtInId);
    if (preset && FieldText(preset->text) != FieldText(stamp.text) && !state.core.IsCustomizationOptionOn()) {
        if (stamp.name[0] != L'\0') SetFieldText(stamp.name, FieldText(preset->name));
        TakeWatermarkLook(stamp, *preset);
    }
}

bool IsPcl6PartInRange(const Pcl6Settings& settings) {
    constexpr uint32_t kKnownRenderingOptions = 0x1F;
    constexpr uint32_t kKnownFlags = 0xFDEF;
    const auto isEmptyOrKnown = [](uint32_t bits, uint32_t known) { return bits == 0 || (bits & known) != 0; };
    const auto isTerminated = [](std::span<const wchar_t> field) { return FieldText(field).size() < field.size(); };
    const auto isCode = [](int16_t code) { return code >= 0; };
    const ReverseOrder order = settings.reverseOrder;

    return isEmptyOrKnown(settings.renderingOptions, kKnownRenderingOptions) &&
           isEmptyOrKnown(settings.flags.word(), kKnownFlags) && settings.renderingSwitch <= 1 &&
           settings.codeListSwitch <= 1 && settings.codeListFlags == 0 &&
           std::ranges::all_of(settings.codeListNames, isTerminated) && isTerminated(settings.overlayFormName) &&
           std::ranges::all_of(settings.offeredCodes, isCode) && std::ranges::all_of(settings.chosenCodes, isCode) &&
           settings.overlayFormSwitch <= 1 && settings.outputSwitch <= 1 && settings.retainLastPage <= 1 &&
           (order == ReverseOrder::PrinterDefault || order == ReverseOrder::On || order == ReverseOrder::Off) &&
           settings.backSide <= BackSideFit::Reduce;
}

}  // namespace

int16_t ScaleToFit(const ImageableArea& page, const ImageableArea& output) {
    const auto span = [](int64_t from, int64_t to) { return to - from; };
    const auto percent = [](int64_t room, int64_t size) { return size == 0 ? 0 : room * kFullScale / size; };
    const int64_t scale = std::min(percent(span(output.left, output.right), span(page.left, page.right)),
                                   percent(span(output.top, output.bottom), span(page.top, page.bottom)));
    return scale >= kSmallestScale && scale <= kLargestScale ? static_cast<int16_t>(scale) : kFullScale;
}

void RequireHostProcessing(WorkingSettingsRecord& record) {
    if (!record.job.flags.has(JobFlag::Folverin)) record.job.flags.Set({JobFlag::Folverin, JobFlag::FolverinSwitch});
}

void SetHostAutoColor(WorkingSettingsRecord& record, const DeviceOptionBlock& options) {
    const bool seesPages =
        options.spoolMode() != SpoolMode::Disabled && !DeviceRecordOf(options).enabled.has(FlagId::PrintProcessor);
    record.page.flags.Assign(PageFlag::HostAutoColor, seesPages);
}

bool MergeDevmodeHook(CoreContext& core, WorkingSettingsRecord& source, WorkingSettingsRecord& target, MergeMode mode) {
    DeviceOptionBlock* options = core.deviceOptions();
    if (!options || !core.driverData()) return false;
    ValidationContext state{core, target, source, *options, *core.driverData(), DeviceRecordOf(*options), mode};

    ResetAddinDependentSettings(core, target);
    DropUnneededHostWork(state);
    MergePaperLayout(state);
    target.pdl.pcl6 = source.pdl.pcl6;
    if (state.has(FeatureId::GenericCompatible)) target.pdl.pcl6.backSide = BackSideFit::Rotate;
    ValidateAgainstDevice(state);
    DecideHostCollation(state);
    MergeOutputSettings(state);
    DropMissingFunctions(state);
    MergeJobStorage(state);
    ReadAccountIds(state);
    SettleGraphics(state);
    SettleColorMatching(state);
    TranslateBuiltInWatermark(state);
    return true;
}

bool ValidatePdlPrivatePart(CoreContext& core, const WorkingSettingsRecord& record) {
    const DeviceRecord* device = FindDeviceRecord(core);
    return device && IsPdlPrivateBlockInRange(*device, record) && IsPcl6PartInRange(record.pdl.pcl6);
}

}  // namespace velmo
