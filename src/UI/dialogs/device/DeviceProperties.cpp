#include "UI/dialogs/device/DeviceProperties.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "context/DriverContext.h"
#include "device/hooks/Addins.h"
#include "ids/DeviceProperties.h"

namespace velmo {
namespace {

constexpr DetailRole Feature = DetailRole::Feature;

constexpr DocPropRow kJobRows[] = {
    {FlagId::BoxHold, text::DetailBoxHold, text::DetailBoxHoldNote},
    {FlagId::SecurePrint, text::DetailSecurePrint, text::DetailSecurePrintNote, Feature},
    {FlagId::BoxStore, text::DetailBoxStore, text::DetailBoxStoreNote, Feature},
    {FlagId::TimingPrint, text::DetailTimingPrint, text::DetailTimingPrintNote, Feature},
};

constexpr DocPropRow kLayoutRows[] = {
    {FlagId::LongPaper, text::DetailLongPaper, text::DetailLongPaperNote},
    {FlagId::MaxCopies, text::DetailMaxCopies, text::DetailMaxCopiesNote},
    {FlagId::DeviceOverlay, text::DetailDeviceOverlay, text::DetailDeviceOverlayNote, Feature},
    {FlagId::EnvelopeWizard, text::DetailEnvelopeWizard, text::DetailEnvelopeWizardNote},
};

constexpr DocPropRow kFinishingRows[] = {
    {FlagId::DeviceBooklet, text::DetailDeviceBooklet, text::DetailDeviceBookletNote, Feature},
    {FlagId::MaxSheetsPerSet, text::DetailMaxSheetsPerSet, text::DetailMaxSheetsPerSetNote},
    {FlagId::SaddlePress, text::DetailSaddlePress, text::DetailSaddlePressNote, Feature},
    {FlagId::Crease, text::DetailCrease, text::DetailCreaseNote, Feature},
    {FlagId::VFoldTrim, text::DetailVFoldTrim, text::DetailVFoldTrimNote},
    {FlagId::TopBottomTrim13x19, text::DetailTopBottomTrim13x19, text::DetailTopBottomTrim13x19Note},
    {FlagId::ForeEdgeTrimWidth, text::DetailForeEdgeTrimWidth, text::DetailForeEdgeTrimWidthNote},
    {FlagId::TrimmingPattern, text::DetailTrimmingPattern, text::DetailTrimmingPatternNote},
    {FlagId::MixedPaper, text::DetailMixedPaper, text::DetailMixedPaperNote},
    {FlagId::DeviceBindMargin, text::DetailDeviceBindMargin, text::DetailDeviceBindMarginNote, Feature},
    {FlagId::DeviceSort, text::DetailDeviceSort, text::DetailDeviceSortNote, Feature},
    {FlagId::HostSort, text::DetailHostSort, text::DetailHostSortNote, Feature},
    {FlagId::FinishingDefault, text::DetailFinishingDefault, text::DetailFinishingDefaultNote},
    {FlagId::MaxEcoStapleSheets, text::DetailMaxEcoStapleSheets, text::DetailMaxEcoStapleSheetsNote, Feature},
    {FlagId::OffsetDefaultOff, text::DetailOffsetDefaultOff, text::DetailOffsetDefaultOffNote},
    {FlagId::BookletShift, text::DetailBookletShift, text::DetailBookletShiftNote},
    {FlagId::StapleShift, text::DetailStapleShift, text::DetailStapleShiftNote},
    {FlagId::Perforation, text::DetailPerforation, text::DetailPerforationNote, Feature},
    {FlagId::Hide2Or3Holes, text::DetailHide2Or3Holes, text::DetailHide2Or3HolesNote},
    {FlagId::DoublePunch, text::DetailDoublePunch, text::DetailDoublePunchNote, Feature},
    {FlagId::DeviceRotate, text::DetailDeviceRotate, text::DetailDeviceRotateNote, Feature},
    {FlagId::SaddleFold, text::DetailSaddleFold, text::DetailSaddleFoldNote, Feature},
    {FlagId::SaddleFoldSheetsPerSet, text::DetailSaddleFoldSheetsPerSet, text::DetailSaddleFoldSheetsPerSetNote},
    {FlagId::SaddleCFoldSheetsPerSet, text::DetailSaddleCFoldSheetsPerSet, text::DetailSaddleCFoldSheetsPerSetNote,
     Feature},
    {FlagId::SaddleFoldPaperOrder, text::DetailSaddleFoldPaperOrder, text::DetailSaddleFoldPaperOrderNote},
    {FlagId::SaddleCFoldMicroAdjust, text::DetailSaddleCFoldMicroAdjust, text::DetailSaddleCFoldMicroAdjustNote,
     Feature},
    {FlagId::CopyForStack, text::DetailCopyForStack, text::DetailCopyForStackNote},
    {FlagId::StackDetail, text::DetailStackDetail, text::DetailStackDetailNote, Feature},
    {FlagId::BannerPage, text::DetailBannerPage, text::DetailBannerPageNote},
    {FlagId::TrayCheck, text::DetailTrayCheck, text::DetailTrayCheckNote},
    {FlagId::LineRefine, text::DetailLineRefine, text::DetailLineRefineNote, Feature},
    {FlagId::FaceOfOutputCopies, text::DetailFaceOfOutputCopies, text::DetailFaceOfOutputCopiesNote, Feature},
    {FlagId::ReverseOrder, text::DetailReverseOrder, text::DetailReverseOrderNote},
    {FlagId::CopyNumbering, text::DetailCopyNumbering, text::DetailCopyNumberingNote, Feature},
    {FlagId::SuperSmoothing, text::DetailSuperSmoothing, text::DetailSuperSmoothingNote, Feature},
    {FlagId::SpecialImageProcess, text::DetailSpecialImageProcess, text::DetailSpecialImageProcessNote, Feature},
    {FlagId::SpecialServiceA, text::DetailSpecialServiceA, text::DetailSpecialServiceANote},
    {FlagId::DotThinningMode, text::DetailDotThinningMode, text::DetailDotThinningModeNote, Feature},
    {FlagId::SpecialServiceB, text::DetailSpecialServiceB, text::DetailSpecialServiceBNote},
    {FlagId::SpecialServiceBDefault, text::DetailSpecialServiceBDefault, text::DetailSpecialServiceBDefaultNote},
    {FlagId::SpecialServiceC, text::DetailSpecialServiceC, text::DetailSpecialServiceCNote},
    {FlagId::StillnessMode, text::DetailStillnessMode, text::DetailStillnessModeNote},
    {FlagId::SpecialImageMode, text::DetailSpecialImageMode, text::DetailSpecialImageModeNote, Feature},
    {FlagId::CurlPaperAdjust, text::DetailCurlPaperAdjust, text::DetailCurlPaperAdjustNote},
    {FlagId::WrinkleEscape, text::DetailWrinkleEscape, text::DetailWrinkleEscapeNote},
    {FlagId::WrinkleEscapeDefault, text::DetailWrinkleEscapeDefault, text::DetailWrinkleEscapeDefaultNote},
    {FlagId::FixColor, text::DetailFixColor, text::DetailFixColorNote, Feature},
    {FlagId::DuplexCheck, text::DetailDuplexCheck, text::DetailDuplexCheckNote},
    {FlagId::SpecialPrintMode, text::DetailSpecialPrintMode, text::DetailSpecialPrintModeNote, Feature},
    {FlagId::BarcodeAdjust, text::DetailBarcodeAdjust, text::DetailBarcodeAdjustNote, Feature},
    {FlagId::BarcodeAdjustDefault, text::DetailBarcodeAdjustDefault, text::DetailBarcodeAdjustDefaultNote},
    {FlagId::PlainPaperMode, text::DetailPlainPaperMode, text::DetailPlainPaperModeNote},
    {FlagId::PrintStartPosition, text::DetailPrintStartPosition, text::DetailPrintStartPositionNote, Feature},
    {FlagId::FormMode, text::DetailFormMode, text::DetailFormModeNote},
};

constexpr DocPropRow kPaperRows[] = {
    {FlagId::SelectPaperType, text::DetailSelectPaperType, text::DetailSelectPaperTypeNote},
    {FlagId::Plain1NamedPlain, text::DetailPlain1NamedPlain, text::DetailPlain1NamedPlainNote},
    {FlagId::NumberedHeavyPaperNames, text::DetailNumberedHeavyPaperNames, text::DetailNumberedHeavyPaperNamesNote},
    {FlagId::LightHeavyPaperNames, text::DetailLightHeavyPaperNames, text::DetailLightHeavyPaperNamesNote},
    {FlagId::ThinNamedPlain, text::DetailThinNamedPlain, text::DetailThinNamedPlainNote},
    {FlagId::PrepunchedNamed3Hole, text::DetailPrepunchedNamed3Hole, text::DetailPrepunchedNamed3HoleNote},
    {FlagId::RoughNamedBond, text::DetailRoughNamedBond, text::DetailRoughNamedBondNote},
    {FlagId::NoTabOffsetCommand, text::DetailNoTabOffsetCommand, text::DetailNoTabOffsetCommandNote},
    {FlagId::PrintOnInsertedTabs, text::DetailPrintOnInsertedTabs, text::DetailPrintOnInsertedTabsNote, Feature},
    {FlagId::MediaLibrary, text::DetailMediaLibrary, text::DetailMediaLibraryNote, Feature},
    {FlagId::PaperTypeSwitch, text::DetailPaperTypeSwitch, text::DetailPaperTypeSwitchNote},
    {FlagId::InsertSheet, text::DetailInsertSheet, text::DetailInsertSheetNote, Feature},
    {FlagId::MultiInsertSheet, text::DetailMultiInsertSheet, text::DetailMultiInsertSheetNote},
    {FlagId::DeviceTransparency, text::DetailDeviceTransparency, text::DetailDeviceTransparencyNote, Feature},
    {FlagId::FrontBackCover, text::DetailFrontBackCover, text::DetailFrontBackCoverNote, Feature},
    {FlagId::CarbonCopy, text::DetailCarbonCopy, text::DetailCarbonCopyNote, Feature},
    {FlagId::RestrictedInputTray, text::DetailRestrictedInputTray, text::DetailRestrictedInputTrayNote, Feature},
    {FlagId::ManualDuplex, text::DetailManualDuplex, text::DetailManualDuplexNote},
};

constexpr DocPropRow kQualityRows[] = {
    {FlagId::Objective, text::DetailObjective, text::DetailObjectiveNote},
    {FlagId::ObjectiveDefault2, text::DetailObjectiveDefault2, text::DetailObjectiveDefault2Note},
    {FlagId::TrueCms, text::DetailTrueCms, text::DetailTrueCmsNote, Feature},
    {FlagId::HostCms, text::DetailHostCms, text::DetailHostCmsNote},
    {FlagId::MonoQualityRefine, text::DetailMonoQualityRefine, text::DetailMonoQualityRefineNote},
    {FlagId::ChinaRed, text::DetailChinaRed, text::DetailChinaRedNote, Feature},
    {FlagId::DownloadCustomProfile, text::DetailDownloadCustomProfile, text::DetailDownloadCustomProfileNote, Feature},
    {FlagId::Resolution1200, text::DetailResolution1200, text::DetailResolution1200Note, Feature},
    {FlagId::Conflicts1200Dpi, text::DetailConflicts1200Dpi, text::DetailConflicts1200DpiNote},
    {FlagId::ResolutionDefault1200, text::DetailResolutionDefault1200, text::DetailResolutionDefault1200Note},
    {FlagId::MonoDepth, text::DetailMonoDepth, text::DetailMonoDepthNote, Feature},
    {FlagId::DepthDefault, text::DetailDepthDefault, text::DetailDepthDefaultNote},
    {FlagId::OfficeHalftone, text::DetailOfficeHalftone, text::DetailOfficeHalftoneNote},
    {FlagId::HighResolutionHalftone, text::DetailHighResolutionHalftone, text::DetailHighResolutionHalftoneNote},
    {FlagId::GetCalibration, text::DetailGetCalibration, text::DetailGetCalibrationNote, Feature},
    {FlagId::TonerDensity, text::DetailTonerDensity, text::DetailTonerDensityNote, Feature},
    {FlagId::DensityAdjust, text::DetailDensityAdjust, text::DetailDensityAdjustNote, Feature},
    {FlagId::AdvancedSmoothingParameters, text::DetailAdvancedSmoothingParameters,
     text::DetailAdvancedSmoothingParametersNote},
    {FlagId::TonerVolumeAdjustment, text::DetailTonerVolumeAdjustment, text::DetailTonerVolumeAdjustmentNote, Feature},
    {FlagId::Sharpness, text::DetailSharpness, text::DetailSharpnessNote, Feature},
    {FlagId::HyperSharpness, text::DetailHyperSharpness, text::DetailHyperSharpnessNote},
    {FlagId::HyperSharpnessPrinterDefault, text::DetailHyperSharpnessPrinterDefault,
     text::DetailHyperSharpnessPrinterDefaultNote, Feature},
    {FlagId::DensityFineAdjust, text::DetailDensityFineAdjust, text::DetailDensityFineAdjustNote, Feature},
    {FlagId::MonoDistinctionMode, text::DetailMonoDistinctionMode, text::DetailMonoDistinctionModeNote, Feature},
    {FlagId::GrayCompensationDefault, text::DetailGrayCompensationDefault, text::DetailGrayCompensationDefaultNote},
    {FlagId::ImageCompression, text::DetailImageCompression, text::DetailImageCompressionNote, Feature},
    {FlagId::JpegCompressMethod, text::DetailJpegCompressMethod, text::DetailJpegCompressMethodNote, Feature},
    {FlagId::ColorModeExtension, text::DetailColorModeExtension, text::DetailColorModeExtensionNote, Feature},
    {FlagId::StrokeWidth, text::DetailStrokeWidth, text::DetailStrokeWidthNote, Feature},
    {FlagId::Trapping, text::DetailTrapping, text::DetailTrappingNote, Feature},
    {FlagId::TonerVolumeForColor, text::DetailTonerVolumeForColor, text::DetailTonerVolumeForColorNote, Feature},
    {FlagId::BlackDensityIncrease, text::DetailBlackDensityIncrease, text::DetailBlackDensityIncreaseNote, Feature},
    {FlagId::SharpenText, text::DetailSharpenText, text::DetailSharpenTextNote, Feature},
    {FlagId::HighlightThinLine, text::DetailHighlightThinLine, text::DetailHighlightThinLineNote, Feature},
};

constexpr DocPropRow kOtherRows[] = {
    {FlagId::DetailedCustomPaper, text::DetailDetailedCustomPaper, text::DetailDetailedCustomPaperNote},
    {FlagId::AutoCustomPaper, text::DetailAutoCustomPaper, text::DetailAutoCustomPaperNote},
    {FlagId::ExternalController, text::DetailExternalController, text::DetailExternalControllerNote, Feature},
    {FlagId::LowEndDevice, text::DetailLowEndDevice, text::DetailLowEndDeviceNote, Feature},
    {FlagId::InkjetDevice, text::DetailInkjetDevice, text::DetailInkjetDeviceNote},
    {FlagId::ResidentFonts, text::DetailResidentFonts, text::DetailResidentFontsNote},
    {FlagId::BoxNumber, text::DetailBoxNumber, text::DetailBoxNumberNote},
    {FlagId::HoldQueue, text::DetailHoldQueue, text::DetailHoldQueueNote},
    {FlagId::CustomPaper, text::DetailCustomPaper, text::DetailCustomPaperNote},
    {FlagId::ShortenJobName, text::DetailShortenJobName, text::DetailShortenJobNameNote},
    {FlagId::JobDetailNameProcess, text::DetailJobDetailNameProcess, text::DetailJobDetailNameProcessNote, Feature},
    {FlagId::MediaBinType1, text::DetailMediaBinType1, text::DetailMediaBinType1Note},
    {FlagId::MediaBinType2, text::DetailMediaBinType2, text::DetailMediaBinType2Note},
    {FlagId::DetectType2, text::DetailDetectType2, text::DetailDetectType2Note},
    {FlagId::ImprovedUserPaper, text::DetailImprovedUserPaper, text::DetailImprovedUserPaperNote},
    {FlagId::PrintStyleDriverFirst, text::DetailPrintStyleDriverFirst, text::DetailPrintStyleDriverFirstNote},
    {FlagId::OutputAppFirst, text::DetailOutputAppFirst, text::DetailOutputAppFirstNote},
    {FlagId::MonoFixedMode, text::DetailMonoFixedMode, text::DetailMonoFixedModeNote},
    {FlagId::TqlaSecured, text::DetailTqlaSecured, text::DetailTqlaSecuredNote, Feature},
    {FlagId::UnicodeTqla, text::DetailUnicodeTqla, text::DetailUnicodeTqlaNote, Feature},
    {FlagId::PathPointLimit, text::DetailPathPointLimit, text::DetailPathPointLimitNote},
    {FlagId::EncryptedPrintAddin, text::DetailEncryptedPrintAddin, text::DetailEncryptedPrintAddinNote, Feature},
    {FlagId::AccessManagementAddin, text::DetailAccessManagementAddin, text::DetailAccessManagementAddinNote, Feature},
    {FlagId::UseBidi, text::DetailUseBidi, text::DetailUseBidiNote},
    {FlagId::PrintProcessor, text::DetailPrintProcessor, text::DetailPrintProcessorNote},
    {FlagId::PointAndPrintFetch, text::DetailPointAndPrintFetch, text::DetailPointAndPrintFetchNote},
    {FlagId::UserNameMaxBytes, text::DetailUserNameMaxBytes, text::DetailUserNameMaxBytesNote, Feature},
    {FlagId::DomainNameMaxBytes, text::DetailDomainNameMaxBytes, text::DetailDomainNameMaxBytesNote, Feature},
};

/// A detail whose values are not simply "not available" and "available".
struct ChoiceRow {
    FlagId key;
    DocPropOptions options;
    std::optional<size_t> variantOffset;  // in DeviceDetails
};

constexpr ChoiceRow kChoices[] = {
    {FlagId::BoxStore,
     {{0, text::VariantNotAvailable}, {1, text::VariantOneMailbox}, {2, text::VariantSeveralMailboxes}},
     offsetof(DeviceDetails, boxStore)},
    {FlagId::MixedPaper,
     {{0, text::VariantNotAvailable},
      {1, text::VariantSameWidth},
      {2, text::VariantDifferentWidth},
      {3, text::VariantAnyWidth}},
     offsetof(DeviceDetails, mixedPaper)},
    {FlagId::ImageCompression,
     {{0, text::VariantNotAvailable}, {1, text::VariantPlainCompression}, {2, text::VariantMixedCompression}},
     offsetof(DeviceDetails, imageCompression)},
    {FlagId::Trapping,
     {{0, text::VariantNotAvailable}, {1, text::VariantSimpleTrapping}, {2, text::VariantDetailedTrapping}},
     offsetof(DeviceDetails, trapping)},
    {FlagId::MaxSheetsPerSet,
     {{1, text::VariantSheets15},
      {2, text::VariantSheets16},
      {5, text::VariantSheets20Or3},
      {3, text::VariantSheets20},
      {4, text::VariantSheets25}},
     offsetof(DeviceDetails, maxSheetsPerSet)},
    {FlagId::HyperSharpness,
     {{0, text::VariantNoEnhancedSharpness}, {2, text::VariantAvailable}},
     offsetof(DeviceDetails, hyperSharpness)},
    {FlagId::CurlPaperAdjust,
     {{0, text::VariantNotAvailable}, {1, text::VariantCurlSwitch}, {2, text::VariantCurlModes}},
     offsetof(DeviceDetails, curlPaperAdjust)},
    {FlagId::ResidentFonts,
     {{1, text::VariantFonts45}, {2, text::VariantFonts80}, {3, text::VariantFonts93}, {4, text::VariantFonts109}},
     offsetof(DeviceDetails, residentFonts)},
    {FlagId::MaxCopies,
     {{1, text::VariantCopies99}, {2, text::VariantCopies999}, {3, text::VariantCopies9999}},
     offsetof(DeviceDetails, maxCopies)},
    {FlagId::PathPointLimit,
     {{1, text::VariantMode1}, {2, text::VariantMode2}, {3, text::VariantMode3}, {4, text::VariantMode4}},
     offsetof(DeviceDetails, pathPointLimit)},
    {FlagId::JpegCompressMethod,
     {{0, text::VariantJpegMode1}, {1, text::VariantJpegMode2}, {2, text::VariantJpegMode3}},
     offsetof(DeviceDetails, jpegCompressMethod)},
    {FlagId::Resolution1200,
     {{0, text::VariantOnly600}, {1, text::VariantWith1200}, {2, text::VariantWith1200And300}},
     offsetof(DeviceDetails, resolution)},
    {FlagId::JobDetailNameProcess,
     {{0, text::VariantNameMode1}, {1, text::VariantNameMode2}, {2, text::VariantNameMode3}},
     offsetof(DeviceDetails, jobDetailNameProcess)},
    {FlagId::BarcodeAdjust,
     {{0, text::VariantNotAvailable},
      {1, text::VariantBarcodeMode1},
      {2, text::VariantBarcodeMode2},
      {3, text::VariantBarcodeMode3},
      {4, text::VariantMode4}},
     offsetof(DeviceDetails, barcodeAdjust)},
    {FlagId::HyperSharpnessPrinterDefault,
     {{0, text::VariantNotAvailable}, {1, text::VariantSimpleSharpness}, {2, text::VariantDetailedSharpness}},
     offsetof(DeviceDetails, hyperSharpnessPrinterDefault)},
    {FlagId::FinishingDefault,
     {{1, text::VariantCollated}, {2, text::VariantGrouped}},
     offsetof(DeviceDetails, finishingDefault)},
    {FlagId::MaxEcoStapleSheets,
     {{0, text::VariantEcoSheets5}, {1, text::VariantEcoSheets10}},
     offsetof(DeviceDetails, maxEcoStapleSheets)},
    {FlagId::SaddleFold,
     {{0, text::VariantNotAvailable}, {1, text::VariantHalfFold}, {2, text::VariantHalfAndCFold}},
     offsetof(DeviceDetails, saddleFold)},
    {FlagId::Crease,
     {{0, text::VariantNotAvailable},
      {1, text::VariantCreaseMode1},
      {2, text::VariantCreaseMode2},
      {3, text::VariantCreaseMode3}},
     offsetof(DeviceDetails, crease)},
    {FlagId::SaddleFoldSheetsPerSet,
     {{1, text::VariantFoldSheets1}, {2, text::VariantFoldSheets3}, {3, text::VariantFoldSheets5}},
     offsetof(DeviceDetails, saddleFoldSheetsPerSet)},
    {FlagId::SaddleCFoldSheetsPerSet,
     {{3, text::VariantFoldSheets5}, {4, text::VariantFoldSheets6}},
     offsetof(DeviceDetails, saddleCFoldSheetsPerSet)},
    {FlagId::DoublePunch,
     {{0, text::VariantNotAvailable}, {1, text::VariantDoublePunch}, {2, text::VariantSaddlePunch}},
     offsetof(DeviceDetails, doublePunch)},
    {FlagId::Perforation,
     {{0, text::VariantNotAvailable}, {1, text::VariantPerforationMode1}, {2, text::VariantPerforationMode2}},
     offsetof(DeviceDetails, perforation)},
    {FlagId::UserNameMaxBytes,
     {{1, text::VariantBytes32}, {3, text::VariantBytes128}},
     offsetof(DeviceDetails, userNameMaxBytes)},
    {FlagId::DomainNameMaxBytes,
     {{2, text::VariantBytes64}, {4, text::VariantBytes252}, {5, text::VariantBytes255}},
     offsetof(DeviceDetails, domainNameMaxBytes)},

    {FlagId::LongPaper, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::TopBottomTrim13x19, {{0, text::VariantNoLargeTrim}, {1, text::VariantLargeTrim}}},
    {FlagId::ForeEdgeTrimWidth, {{0, text::VariantStandardTrim}, {1, text::VariantWideTrim}}},
    {FlagId::HostSort, {{0, text::VariantHostSortMethod1}, {1, text::VariantHostSortMethod2}}},
    {FlagId::OffsetDefaultOff, {{0, text::VariantOffsetOn}, {1, text::VariantOffsetOff}}},
    {FlagId::SpecialServiceBDefault, {{0, text::VariantServiceBOff}, {1, text::VariantServiceBPrinterDefault}}},
    {FlagId::Plain1NamedPlain, {{0, text::VariantNamedPlain1}, {1, text::VariantNamedPlain}}},
    {FlagId::NumberedHeavyPaperNames, {{0, text::VariantHeavyUnnumbered}, {1, text::VariantHeavyNumbered}}},
    {FlagId::LightHeavyPaperNames, {{0, text::VariantHeavyWithoutLetters}, {1, text::VariantHeavyWithLetters}}},
    {FlagId::MultiInsertSheet, {{0, text::VariantOneInsertTray}, {1, text::VariantSeveralInsertTrays}}},
    {FlagId::PaperTypeSwitch, {{0, text::VariantTypeList1}, {1, text::VariantTypeList2}}},
    {FlagId::RoughNamedBond, {{0, text::VariantNamedRough}, {1, text::VariantNamedBond}}},
    {FlagId::PrepunchedNamed3Hole, {{0, text::VariantNamedPrepunched}, {1, text::VariantNamed3Hole}}},
    {FlagId::ThinNamedPlain, {{0, text::VariantNamedThin}, {1, text::VariantThinNamedPlain}}},
    {FlagId::PrintOnInsertedTabs, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::NoTabOffsetCommand, {{0, text::VariantPattern1}, {1, text::VariantPattern2}}},
    {FlagId::TrueCms, {{0, text::VariantClassicCms}, {1, text::VariantProfileCms}}},
    {FlagId::ObjectiveDefault2, {{0, text::VariantFirstObjective}, {1, text::VariantSecondObjective}}},
    {FlagId::MonoQualityRefine, {{0, text::VariantStandardMono}, {1, text::VariantRefinedMono}}},
    {FlagId::MonoFixedMode, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::AdvancedSmoothingParameters, {{0, text::VariantBasicSmoothing}, {1, text::VariantExtendedSmoothing}}},
    {FlagId::Conflicts1200Dpi, {{0, text::VariantAvailable}, {1, text::VariantNotAvailable}}},
    {FlagId::GrayCompensationDefault, {{0, text::VariantStandardGray}, {1, text::VariantAlternativeGray}}},
    {FlagId::DepthDefault, {{0, text::VariantDriverDepth}, {1, text::VariantPrinterDepth}}},
    {FlagId::ResolutionDefault1200, {{0, text::VariantDefault600}, {1, text::VariantDefault1200}}},
    {FlagId::TqlaSecured, {{0, text::VariantClassicPin}, {1, text::VariantExtendedPin}}},
    {FlagId::OfficeHalftone, {{0, text::VariantProductionHalftones}, {1, text::VariantOfficeHalftones}}},
    {FlagId::BoxNumber, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::CustomPaper, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::ShortenJobName, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::OutputAppFirst, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::ExternalController, {{0, text::VariantOwnController}, {1, text::VariantExternalController}}},
    {FlagId::UnicodeTqla, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::PrintStyleDriverFirst, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::AccessManagementAddin, {{0, text::VariantAddinNotUsed}, {1, text::VariantAddinUsed}}},
    {FlagId::EncryptedPrintAddin, {{0, text::VariantAddinNotUsed}, {1, text::VariantAddinUsed}}},
    {FlagId::UseBidi, {{0, text::VariantAskByLibrary}, {1, text::VariantAskByPortMonitor}}},
    {FlagId::ImprovedUserPaper, {{0, text::VariantPattern1}, {1, text::VariantPattern2}}},
    {FlagId::PointAndPrintFetch, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::WrinkleEscapeDefault, {{0, text::VariantWrinkleOff}, {1, text::VariantWrinklePrinterDefault}}},
    {FlagId::BarcodeAdjustDefault, {{0, text::VariantBarcodeOff}, {1, text::VariantBarcodePrinterDefault}}},
    {FlagId::PrintProcessor, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::HoldQueue, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::TrimmingPattern, {{0, text::VariantPattern1}, {1, text::VariantPattern2}}},
    {FlagId::SaddleFoldPaperOrder, {{0, text::VariantOff}, {1, text::VariantOn}}},
    {FlagId::Hide2Or3Holes, {{0, text::VariantHolesShown}, {1, text::VariantHolesHidden}}},
};

std::span<const DocPropRow> RowsOf(DialogId page) {
    switch (page) {
    case DialogId::DeviceProperties1: return kJobRows;
    case DialogId::DeviceProperties2: return kLayoutRows;
    case DialogId::DeviceProperties3: return kFinishingRows;
    case DialogId::DeviceProperties4: return kPaperRows;
    case DialogId::DeviceProperties5: return kQualityRows;
    default: return kOtherRows;
    }
}

bool IsListed(const DriverContext& context, const DeviceRecord& device, FlagId key) {
    if (device.hidden.has(key)) return false;
    switch (key) {
    case FlagId::BoxNumber: return IsIdAllowedByControlList11(context, kMailboxAtPrintTimeFunction);
    case FlagId::AccessManagementAddin:
    case FlagId::EncryptedPrintAddin: return GetAddinSupport(context.core());
    case FlagId::MonoFixedMode: return !device.has(FeatureId::SpecialMonochrome);
    default: return true;
    }
}

const ChoiceRow* FindChoices(FlagId key) {
    const auto* row = std::ranges::find(kChoices, key, &ChoiceRow::key);
    return row == std::end(kChoices) ? nullptr : row;
}

std::optional<size_t> VariantOffsetOf(FlagId key) {
    const ChoiceRow* row = FindChoices(key);
    return row ? row->variantOffset : std::nullopt;
}

}  // namespace

std::vector<DocPropRow> GetFunctionTable(const DriverContext& context, const DeviceRecord& device, DialogId page) {
    std::vector<DocPropRow> rows;
    for (DocPropRow row : RowsOf(page)) {
        if (!IsListed(context, device, row.key)) continue;
        if (row.key == FlagId::SuperSmoothing && context.has(FeatureId::TessaroDetailNames)) {
            row.note = text::DetailImageRefinementNote;
        }
        rows.push_back(row);
    }
    return rows;
}

DocPropOptions GetFunctionOptions(FlagId key) {
    const ChoiceRow* row = FindChoices(key);
    return row ? row->options : DocPropOptions{{0, text::VariantNotAvailable}, {1, text::VariantAvailable}};
}

uint8_t GetFunctionValue(const DeviceRecord& device, FlagId key) {
    if (!device.enabled.has(key)) return 0;
    const auto offset = VariantOffsetOf(key);
    return offset ? std::to_integer<uint8_t>(BytesOf(device.details)[*offset]) : 1;
}

void SetFunctionValue(DeviceRecord& device, FlagId key, uint8_t value) {
    device.enabled.Assign(key, value != 0);
    if (const auto offset = VariantOffsetOf(key)) WritableBytesOf(device.details)[*offset] = std::byte{value};
}

StringId GetValueTextId(const DeviceRecord& device, FlagId key) {
    const DocPropOptions options = GetFunctionOptions(key);
    const auto option = std::ranges::find(options, GetFunctionValue(device, key), &DocPropOption::value);
    return option == options.end() ? text::VariantNotAvailable : option->text;
}

}  // namespace velmo
