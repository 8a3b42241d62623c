#include "base/Text.h"
#include "device/DeviceQueries.h"
#include "device/MailboxSet.h"
#include "device/ResourceLocale.h"
#include "device/hooks/Pcl6Hooks.h"
#include "device/validation/ObjectivePreset.h"
#include "device/validation/PresetValues.h"
#include "device/validation/Validation.h"
#include "device/validation/Validators.h"
#include "ids/Locales.h"
#include "ids/Watermarks.h"

namespace velmo {
namespace {

using namespace validation;

/// Starts from the core's own defaults and a PCL6 part that is all zero.
class DefaultsWriter {
public:
    DefaultsWriter(CoreContext& core, const DeviceRecord& device, WorkingSettingsRecord& record)
        : core_(core), driverData_(*core.driverData()), device_(device), record_(record) {}

    void Write() {
        SetQualityDefaults();
        ResetColourMatchingDefaults();
        SetFinishingDefaults();
        SetSortDefaults();
        SetLayoutDefaults();
        SetPaperDefaults();
        SetStampDefaults();
        SetJobDefaults();
    }

private:
    bool has(FeatureId feature) const { return IsDeviceFeatureAvailable(driverData_.productClass, device_, feature); }
    bool option(DeviceOptionFlag flag) const { return core_.deviceOptions()->flags().has(flag); }
    bool deviceMatches() const { return has(FeatureId::TrueCms) && driverData_.pdl.code != PdlCode::PostScript3; }
    bool japanese() const { return MatchesResourceString(core_, text::JapaneseLocale); }

    void SetGraphicsDefaults() {
        GraphicsSettings& graphics = record_.graphics;
        Flags<GraphicsFlag>& flags = graphics.flags;
        if ((device_.isMono() || device_.enabled.has(FlagId::MonoFixedMode)) &&
            graphics.colorMode != OutputColor::Monochrome) {
            graphics.colorMode = OutputColor::Monochrome;
            if (!flags.has(GraphicsFlag::MonoHighGradation)) record_.dm.dmColor = DMCOLOR_MONOCHROME;
            flags.Clear(GraphicsFlag::AutoColor);
        }
        flags.Assign(GraphicsFlag::Smoothing, preset_.smoothing.standard != OffOnDefault::Off);
        flags.Clear(GraphicsFlag::UsePrinterFonts);
        flags.Set(GraphicsFlag::HasQualityDefaults);
        if (!option(DeviceOptionFlag::UserAuthentication)) {
            flags.Clear({GraphicsFlag::MetafileSpooling, GraphicsFlag::MetafileSpoolingAllowed});
        }
        flags.Assign(GraphicsFlag::ApplicationColorMatching, preset_.applicationColorMatching != 0);
        if (deviceMatches()) flags.Clear(GraphicsFlag::ManualColor);
        graphics.mode = preset_.graphicsMode;
        record_.dm.dmTTOption = DMTT_BITMAP;
    }

    void SetQualityDefaults() {
        SetGraphicsDefaults();
        QualitySettings& common = record_.quality;
        common.objective = DefaultObjective(driverData_.productClass, device_);
        common.smoothing = preset_.smoothing.standard;
        common.colorDepth = preset_.colorDepth.standard;
        common.tonerSave = preset_.tonerSave;
        common.imageLevel = preset_.imageLevel;
        common.colorProcessing = preset_.colorProcessing;
        common.grayCompensation =
            IsPs3Class(driverData_.productClass) ? GrayCompensation::PrinterDefault : preset_.grayCompensation;

        PdlQualitySettings& quality = record_.pdl.quality;
        quality = {};
        quality.presetVariant = 1;
        SetRenderingDepth(record_, preset_.renderingDepth.standard);
        quality.flags.Assign(QualityFlag::DriverColorMatching,
                             device_.isColor() && preset_.driverColorMatching && !has(FeatureId::TrueCms));
        quality.flags.Assign(QualityFlag::ReduceGraphics, preset_.reduceGraphics != 0);
        quality.flags.Assign(QualityFlag::ReduceImageData, preset_.keepImageData == 0);
        quality.monoHalftoning = preset_.monoHalftoning.standard;
        quality.colorHalftoning = preset_.colorHalftoning.standard;
        quality.monoHighGradationOff = 1;
        TakeImageValues(quality, preset_);
        TakeTonerValues(quality, preset_);
        ResetMonitorProfiles(quality);
        RememberAsUsersChoice();
    }

    void RememberAsUsersChoice() {
        const GraphicsSettings& graphics = record_.graphics;
        const QualitySettings& common = record_.quality;
        PdlQualitySettings& quality = record_.pdl.quality;
        quality.userGraphicsMode = graphics.mode;
        quality.userBitsPerPixel = graphics.bitsPerPixel;
        quality.userSurfaceBitsPerPixel = graphics.surfaceBitsPerPixel;
        quality.userResolution = graphics.resolution;
        quality.userGraphicsFlags = graphics.flags;
        quality.userColorDepth = common.colorDepth;
        quality.userSmoothing = common.smoothing;
        quality.userTonerSave = common.tonerSave;
        quality.userObjective = quality.lastObjective = common.objective;
        quality.userImageLevel = common.imageLevel;
        quality.userGrayCompensation = common.grayCompensation;
        quality.userColorProcessing = common.colorProcessing;
        quality.userFlags = quality.flags;
        quality.userMonoHalftoning = quality.monoHalftoning;
        quality.userColorHalftoning = quality.colorHalftoning;
        quality.userAdvancedSmoothing = quality.advancedSmoothing;
        quality.userLineControl = quality.lineControl;
        quality.userGradationSmoothing = quality.gradationSmoothing;
        quality.userImageCompression = quality.imageCompression;
    }

    /// Matching starts as for black-and-white printing; validation switches it on for a colour job.
    void ResetColourMatchingDefaults() {
        ColorSettings& color = record_.color;
        color.monochrome = 1;
        record_.dm.dmICMMethod = DMICMMETHOD_NONE;
        StopDriverMatching(record_.pdl.quality);
        SetMatchingState(color, MatchingState::Off);
        TakeAdjustedObjects(color, preset_, false);
        TakeMatchingKinds(color, preset_, false);
        SetGamma(color, preset_.gamma.mono);

        if (device_.isColor()) {
            if (has(FeatureId::GrayCompensation) && record_.quality.colorProcessing == kProcessingWithoutImages) {
                color.adjustImages = false;
            }
            for (ObjectColor& object : color.objects) object.adjustment = {};
            SetProfileFiles(color, deviceMatches() ? kNoProfile : kDefaultProfile);
        } else {
            record_.graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
            TakeBrightnessAndContrast(color, preset_, false);
            if (device_.enabled.has(FlagId::MonoQualityRefine)) SetGamma(color, Gamma::Level10);
        }
    }

    void SetFinishingDefaults() {
        PdlFinishingSettings& pdl = record_.pdl.finishing;
        const bool fineLines = device_.isColor() && has(FeatureId::SpecialFineLineMode2);
        pdl = {};
        pdl.output = {OutputFlag::ImageProcessingOption,
                      inches_ ? OutputFlag::GutterInInches : OutputFlag::MetricUnits};
        pdl.output.Assign(OutputFlag::Offset, !has(FeatureId::OffsetDefaultOff));
        pdl.output.Assign(OutputFlag::ColorDeviceOption, fineLines);
        pdl.finisher = {FinisherFlag::DuplexCheckByPrinter, FinisherFlag::FollowsSortDefault};
        pdl.finisher.Assign(FinisherFlag::ColorDeviceOptionA, fineLines);

        pdl.processingPriority = 1;
        pdl.bannerSource = PaperSource::Auto;
        pdl.bannerMedia = kDefaultPaperType;
        pdl.firstCopySetNumber = pdl.copiesPerOffset = pdl.copiesPerStack = 1;
        pdl.foldedSheetsPerSet = 5;
        pdl.saddleFoldSheetsPerSet = 1;
        pdl.specialServiceB = has(FeatureId::SpecialServiceBDefault) ? 4 : 0;
        pdl.wrinkleEscape = has(FeatureId::WrinkleEscapeDefault) ? 3 : 0;
        pdl.specialSettings1 = has(FeatureId::BarcodeAdjustDefault) ? 6 : 0;
        pdl.specialServiceC = pdl.stillnessMode = OffOnDefault::PrinterDefault;

        const BindingSizes sizes = DefaultBindingSizes(driverData_, driverData_.productClass);
        const FeedOption inserter = device_.feed.inserter.option;
        const bool binderFeeds = device_.feed.binderInserter.isFitted() && inserter != FeedOption::Inserter &&
                                 inserter != FeedOption::MultiInserter;
        pdl.bindingCoverSize = sizes.cover;
        pdl.bindingBodySize = pdl.bindingFinishedSize = sizes.page;
        pdl.bindingCoverSource = binderFeeds ? PaperSource::BinderInserter2 : PaperSource::Drawer1;
        pdl.foreTrimWidth = GetTrimmerAdjustLimits(device_, TrimAdjustment::BookletWidth).metric.initial;
        pdl.topBottomTrimWidth = GetBindingAdjustLimits(TrimAdjustment::BookletWidth).metric.initial;
        pdl.foldWidthPaper = record_.page.outputPaper.form;
        pdl.foldWidth = GetFoldAdjustLimits(pdl.foldWidthPaper).metric.initial;
    }

    void SetSortDefaults() {
        FinishingDefault sorting = device_.details.finishingDefault;
        if (sorting == FinishingDefault::Unset || sorting > FinishingDefault::None) sorting = FinishingDefault::Collate;
        record_.pdl.finishing.appliedSortDefault = std::to_underlying(sorting);

        const ProductClass productClass = driverData_.productClass;
        const bool deviceCollates = driverData_.features.collate == TriState::On;
        const bool unsorted = !deviceCollates || (sorting == FinishingDefault::None &&
                                                  (IsKrvClass(productClass) || productClass == ProductClass::Zepl));
        record_.finishing.flags = sorting == FinishingDefault::Group ? FinishingFlag::Group : FinishingFlag::Collate;
        if (unsorted) record_.finishing.flags = {};
        record_.finishing.staplePosition = StaplePosition::None;

        if (!option(DeviceOptionFlag::FinishingCollates)) return;
        DEVMODEW& dm = record_.dm;
        dm.dmFields = deviceCollates ? dm.dmFields | DM_COLLATE : dm.dmFields & ~DWORD{DM_COLLATE};
        dm.dmCollate = unsorted ? DMCOLLATE_FALSE : DMCOLLATE_TRUE;
    }

    void SetLayoutDefaults() {
        SetDefaultBookletGutter(record_.layout.booklet, has(FeatureId::BookletGutterByDefault));
        record_.layout.booklet.sheetsPerSet = 25;
        record_.pdl.layout.flags = inches_ ? PdlLayoutFlag::Inches : Flags<PdlLayoutFlag>{};
        record_.page.flags.Set(PageFlag::PagesPerSheetPattern1);
        if (has(FeatureId::DuplexByDefault) || (has(FeatureId::DuplexDefaultByLocale) && !japanese())) {
            record_.page.flags.Set(PageFlag::TwoSided);
        }
        SetFieldText(record_.layout.annotations.font.faceName, core_.resources().Text(text::AnnotationFontFace));
    }

    void SetPaperDefaults() {
        constexpr uint32_t kHalfInch = 127;
        record_.source.setMedia(MediaId::PrinterDefault);
        PdlPaperSettings& paper = record_.pdl.paper;
        paper = {};

        const MediaId pageMedia = has(FeatureId::SfpPaperTypePerPage) ? MediaId::PrinterDefault : kDefaultPaperType;
        paper.firstPageMedia.media = paper.secondPageMedia.media = paper.lastPageMedia.media = pageMedia;
        paper.interleafPaper.media = pageMedia;
        const auto& library = driverData_.media;
        const bool hasFilm =
            !library.supported || std::ranges::count(library.entries, MediaId::Transparency, &MediaEntry::value) != 0;
        paper.filmMedia.media = hasFilm ? MediaId::Transparency : MediaId::Thick;

        ResetCovers(paper);
        paper.inserts = InsertFlag::Sheets;
        StartInsertSheetsAfresh(paper);
        ResetTabSources(paper);
        paper.tabMedia.media = kFirstTabKind;
        paper.tabsPerSet = kDefaultTabsPerSet;
        paper.tabCreateInInches = paper.tabInsertInInches = inches_;
        paper.tabCreateShift = paper.tabInsertShift = kHalfInch;
        paper.tabInsertPaper = paper.tabCreatePaper = driverData_.defaultPaper;
    }

    /// In Japanese the stamp is a round seal that stands upright.
    void SetStampDefaults() {
        using enum StampFlag;
        StampSettings& stamp = record_.stamp;
        const bool seal = japanese();
        stamp.flags.Clear({Transparent, Framed, RoundFrame});
        stamp.flags.Set(seal ? Flags<StampFlag>{Superimposed, Framed, RoundFrame, FreeAngle}
                             : Flags<StampFlag>{Superimposed, DiagonalUp});
        stamp.angle = seal ? -3600 : 450;

        const ResourceLoader resources = core_.resources();
        SetFieldText(stamp.name, resources.Text(text::DefaultStampName));
        SetFieldText(stamp.text, resources.Text(text::WatermarkConfidential));
        SetFieldText(stamp.font.faceName, resources.Text(text::DefaultStampFontFace));
        stamp.font.height = 72;
        stamp.font.weight = FW_NORMAL;
        stamp.color = RGB(128, 128, 128);
        stamp.position = {};
        stamp.builtInId = 1;
    }

    void SetJobDefaults() {
        PdlPrivateBlock& pdl = record_.pdl;
        record_.job.flags.Set(JobFlag::MailboxUsesDocumentName);
        pdl.account = {};
        pdl.overlay = {};
        pdl.poster.margin = PosterMargin::Normal;
        pdl.envelope = EnvelopeFlag::JapaneseStyle;
        pdl.storage.mailboxCount = 1;
        SelectSingleMailbox(pdl.storage.mailboxes, 0);
        pdl.caller = {.userNameSource = 2, .flags = CallerFlag::ModeB};
        pdl.job = {JobOperation::Print, kPrintTimeUnset, kPrintTimeUnset};
    }

    CoreContext& core_;
    const DriverDataRecord& driverData_;
    const DeviceRecord& device_;
    WorkingSettingsRecord& record_;
    const bool inches_ = core_.LocaleUsesInches();
    const ClassCapabilityMask preset_ =
        GetClassCapabilityMask(driverData_.productClass, PrintObjective::General, device_);
};

}  // namespace

void SetPdlPrivateDefaults(CoreContext& core, WorkingSettingsRecord& record) {
    const DeviceRecord* device = FindDeviceRecord(core);
    if (device && core.driverData()) DefaultsWriter(core, *device, record).Write();
}

}  // namespace velmo
