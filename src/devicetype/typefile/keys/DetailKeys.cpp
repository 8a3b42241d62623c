// The keys of the details area: what the device has, which variant, and whether the administrator may change it.

#include <cstddef>

#include "devicetype/typefile/keys/KeyFamilies.h"

namespace velmo::typekeys {
namespace {

constexpr uint32_t kNoValue = ChoiceWord::kNoValue;
constexpr ChoiceFlag kSet = ChoiceFlag::Set;
constexpr ChoiceFlag kClear = ChoiceFlag::Clear;

/// Two details have no status key.
enum class Leaves : uint8_t { ValueAndStatus, ValueOnly };
constexpr Leaves kValueOnly = Leaves::ValueOnly;

struct DetailBit {
    std::wstring_view name;
    FlagId id;
    Leaves leaves = Leaves::ValueAndStatus;
    std::wstring_view statusName = {};  // where the status key is not named as the value key is
};

struct DetailChoice {
    std::wstring_view name;
    size_t offset;  // of the byte that holds the variant
    FlagId id;
    std::span<const ChoiceWord> words;
    ChoiceKind kind = ChoiceKind::Value;
};

// Details that are one bit: whether the device has them, and whether they are hidden.
constexpr DetailBit kDetailBits[] = {
    {L"single.1200dpiConflict", FlagId::Conflicts1200Dpi},
    {L"single.13x19TopBtmTrim", FlagId::TopBottomTrim13x19},
    {L"single.2or3HolesHide", FlagId::Hide2Or3Holes},
    {L"single.AddinEncryptedP", FlagId::EncryptedPrintAddin},
    {L"single.AddinQMV", FlagId::AccessManagementAddin},
    {L"single.AdvanceSmoothingParameter", FlagId::AdvancedSmoothingParameters},
    {L"single.BWDeviceQualityRefine", FlagId::MonoQualityRefine},
    {L"single.BannerPage", FlagId::BannerPage},
    {L"single.BarcodeAdjustmentDefaultValue", FlagId::BarcodeAdjustDefault},
    {L"single.BiColorExtension", FlagId::TwoColorExtension},
    {L"single.BkDensityIncreaseMode", FlagId::BlackDensityIncrease},
    {L"single.BlackOverPrint", FlagId::BlackOverprint},
    {L"single.BlackPointCompensation", FlagId::BlackPointCompensation},
    {L"single.BookletShift", FlagId::BookletShift},
    {L"single.BoxHold", FlagId::BoxHold},
    {L"single.BoxNumber", FlagId::BoxNumber},
    {L"single.CMYKMatching", FlagId::CmykMatching},
    {L"single.CMYKSimulationProfile", FlagId::CmykSimulationProfile},
    {L"single.CarbonCopy", FlagId::CarbonCopy},
    {L"single.ChinaRed", FlagId::ChinaRed},
    {L"single.ColorModeExtension", FlagId::ColorModeExtension},
    {L"single.CombineColorSeparations", FlagId::CombineColorSeparations},
    {L"single.CompositeOverPrint", FlagId::CompositeOverprint},
    {L"single.CopyForStack", FlagId::CopyForStack},
    {L"single.CopyNumbering", FlagId::CopyNumbering},
    {L"single.DLCustomProfile", FlagId::DownloadCustomProfile},
    {L"single.DefaultValueofOffset", FlagId::OffsetDefaultOff},
    {L"single.DelRule_ZFold_punch", FlagId::ZFoldWithPunch, kValueOnly},
    {L"single.DensityAdjust", FlagId::DensityAdjust},
    {L"single.DensityAdjustment", FlagId::DensityFineAdjust},
    {L"single.DepthDefault", FlagId::DepthDefault},
    {L"single.DetectType2", FlagId::DetectType2},
    {L"single.DeviceBindMargin", FlagId::DeviceBindMargin},
    {L"single.DeviceBooklet", FlagId::DeviceBooklet},
    {L"single.DeviceCountPoints", FlagId::DeviceCountPoints},
    {L"single.DeviceLinkProfile", FlagId::DeviceLinkProfile},
    {L"single.DeviceOHP", FlagId::DeviceTransparency},
    {L"single.DeviceOverlay", FlagId::DeviceOverlay},
    {L"single.DeviceSort", FlagId::DeviceSort},
    {L"single.DivideJPEG", FlagId::DivideJpeg},
    {L"single.DotGain", FlagId::DotGain},
    {L"single.DotThinningMode", FlagId::DotThinningMode},
    {L"single.DuplexCheck", FlagId::DuplexCheck},
    {L"single.EFIDevice", FlagId::ExternalController},
    {L"single.Exception_Sharpness", FlagId::SharpnessException},
    {L"single.ExceptionalSheet", FlagId::ExceptionalSheet},
    {L"single.ExtModeFlag_WJPEG", FlagId::ExtendedJpegMode},
    {L"single.FaceOfOutputCopies", FlagId::FaceOfOutputCopies},
    {L"single.FixColor", FlagId::FixColor},
    {L"single.FormMode", FlagId::FormMode},
    {L"single.FrontBackCover", FlagId::FrontBackCover},
    {L"single.GetCalibration", FlagId::GetCalibration},
    {L"single.GrayCompensationDefault", FlagId::GrayCompensationDefault},
    {L"single.GrayscaleConversion", FlagId::GrayscaleConversion},
    {L"single.HalftoneDefault", FlagId::HalftoneDefault},
    {L"single.HideMode", FlagId::SpecialMonochrome},
    {L"single.HighResolutionHalftone", FlagId::HighResolutionHalftone},
    {L"single.HighlightThinLine", FlagId::HighlightThinLine},
    {L"single.HoldQueue", FlagId::HoldQueue},
    {L"single.HostCms", FlagId::HostCms},
    {L"single.HostRotate", FlagId::HostRotate},
    {L"single.HostSortMethod", FlagId::HostSort},
    {L"single.ImproveUDPProcess", FlagId::ImprovedUserPaper},
    {L"single.InkjetDevice", FlagId::InkjetDevice},
    {L"single.InsertSheetSDK", FlagId::InsertSheet},
    {L"single.JobNote", FlagId::JobNote},
    {L"single.LineRefine", FlagId::LineRefine},
    {L"single.LongSizePage", FlagId::LongPaper},
    {L"single.LongSizePageCommand", FlagId::LongPaperCommand},
    {L"single.LowendDevice", FlagId::LowEndDevice},
    {L"single.Manual2Sided", FlagId::ManualDuplex},
    {L"single.MatchingMode", FlagId::MatchingMode},
    {L"single.MediaBinType1", FlagId::MediaBinType1},
    {L"single.MediaBinType2", FlagId::MediaBinType2},
    {L"single.MediaLibrary", FlagId::MediaLibrary},
    {L"single.ModeDetail_Default_24BPP", FlagId::ModeDetailDefault24Bpp},
    {L"single.MonderPartment", FlagId::MonoDepartment},
    {L"single.MonoDepth", FlagId::MonoDepth},
    {L"single.MonoDistinctionMode", FlagId::MonoDistinctionMode},
    {L"single.MonoFixedMode", FlagId::MonoFixedMode},
    {L"single.MultiDrawerDeck", FlagId::MultiDrawerDeck},
    {L"single.MultiInsertSheet", FlagId::MultiInsertSheet},
    {L"single.NewConflictOfCMM", FlagId::NewColorMatchingConflict},
    {L"single.Objective", FlagId::Objective},
    {L"single.ObjectiveDefault2", FlagId::ObjectiveDefault2},
    {L"single.OfficeHalfton", FlagId::OfficeHalftone},
    {L"single.OptionFont", FlagId::OptionFont},
    {L"single.OutputAdjustmentMode", FlagId::OutputAdjustmentMode},
    {L"single.OutputAppFirst", FlagId::OutputAppFirst},
    {L"single.OutputProfile", FlagId::OutputProfile},
    {L"single.OutputProfileSelectMethod", FlagId::OutputProfileSelectMethod},
    {L"single.PSDMScale", FlagId::EnlargeReduce},
    {L"single.PSDataProtocol", FlagId::PsDataProtocol},
    {L"single.PaperName", FlagId::PaperName},
    {L"single.PaperSourceNS", FlagId::PaperSourceNs},
    {L"single.PaperTypeSwitch", FlagId::PaperTypeSwitch},
    {L"single.Paste1Paste2", FlagId::NumberedHeavyPaperNames},
    {L"single.PasteLPasteH", FlagId::LightHeavyPaperNames},
    {L"single.PerfectBinderDocType", FlagId::PerfectBinderDocType, kValueOnly},
    {L"single.Plain1Plain", FlagId::Plain1NamedPlain},
    {L"single.PlainPaperMode", FlagId::PlainPaperMode},
    {L"single.PrepunchTo3Hole", FlagId::PrepunchedNamed3Hole},
    {L"single.PrintStartPos", FlagId::PrintStartPosition},
    {L"single.PrintStyleDriverFirst", FlagId::PrintStyleDriverFirst},
    {L"single.PureBlackProcess", FlagId::PureBlackProcess},
    {L"single.ReducingGraphicsDefault", FlagId::ReducingGraphicsDefault},
    {L"single.ResolutionDefaultValue", FlagId::ResolutionDefault1200},
    {L"single.RestrictedInputTray", FlagId::RestrictedInputTray},
    {L"single.ReverseOrder", FlagId::ReverseOrder},
    {L"single.Rotate", FlagId::DeviceRotate},
    {L"single.Rough2Bond", FlagId::RoughNamedBond},
    {L"single.SPImageMode", FlagId::SpecialImageMode},
    {L"single.SPImageProcess", FlagId::SpecialImageProcess},
    {L"single.SPServiceA", FlagId::SpecialServiceA},
    {L"single.SPServiceB", FlagId::SpecialServiceB},
    {L"single.SPServiceBDefaultValue", FlagId::SpecialServiceBDefault},
    {L"single.SPServiceC", FlagId::SpecialServiceC},
    {L"single.SaddleCFoldMicroAdjust", FlagId::SaddleCFoldMicroAdjust},
    {L"single.SaddleFoldOutputPaperOrder", FlagId::SaddleFoldPaperOrder},
    {L"single.SaddleFoldOutputPaperOrderAfterKMRW528", FlagId::SaddleFoldPaperOrderRevised, Leaves::ValueAndStatus,
     L"single.SaddleFoldOutputPaperOrderAfterQWDN508"},
    {L"single.SaddlePress", FlagId::SaddlePress},
    {L"single.SecureMarkSetting", FlagId::SecureMarkSetting},
    {L"single.SelectPaperType", FlagId::SelectPaperType},
    {L"single.SharpenText", FlagId::SharpenText},
    {L"single.Sharpness", FlagId::Sharpness},
    {L"single.ShortenJobName", FlagId::ShortenJobName},
    {L"single.SimpleColorAdjust", FlagId::SimpleColorAdjust},
    {L"single.SimpleWizard", FlagId::SimpleWizard},
    {L"single.SkipBlankPages", FlagId::SkipBlankPages},
    {L"single.SpecialFLineMode2", FlagId::SpecialFineLineMode2},
    {L"single.SpecialPrintMode", FlagId::SpecialPrintMode},
    {L"single.SpotColorMatching", FlagId::SpotColorMatching},
    {L"single.StackDetail", FlagId::StackDetail},
    {L"single.StapleShift", FlagId::StapleShift},
    {L"single.StillnessMode", FlagId::StillnessMode},
    {L"single.StrokeWidth", FlagId::StrokeWidth},
    {L"single.SubsetStaple", FlagId::SubsetStaple},
    {L"single.SuperSmoothing", FlagId::SuperSmoothing},
    {L"single.TabInsertPrintON", FlagId::PrintOnInsertedTabs},
    {L"single.TabNotOffsetPJLCommand", FlagId::NoTabOffsetCommand},
    {L"single.ThinToPlain", FlagId::ThinNamedPlain},
    {L"single.TimingPrint", FlagId::TimingPrint},
    {L"single.TonerDensity", FlagId::TonerDensity},
    {L"single.TonerVolumeAdjustment", FlagId::TonerVolumeAdjustment},
    {L"single.TonerVolumeDefault", FlagId::TonerVolumeDefault},
    {L"single.TonerVolumeForColor", FlagId::TonerVolumeForColor},
    {L"single.TqlaSecured", FlagId::TqlaSecured},
    {L"single.TrackCheck", FlagId::TrayCheck},
    {L"single.TrimWithFore", FlagId::ForeEdgeTrimWidth},
    {L"single.TrimmingPattern", FlagId::TrimmingPattern},
    {L"single.TrueCMS", FlagId::TrueCms},
    {L"single.UGRV", FlagId::Ugrv},
    {L"single.UnicodeTqla", FlagId::UnicodeTqla},
    {L"single.UsePureBlack", FlagId::UsePureBlack},
    {L"single.UserPanel", FlagId::UserPanel},
    {L"single.VFoldTrim", FlagId::VFoldTrim},
    {L"single.WrinkleEscapeDefaultValue", FlagId::WrinkleEscapeDefault},
    {L"single.WrinkleesCape", FlagId::WrinkleEscape},
    {L"single.ZoranPS_Device", FlagId::ThirdPartyPsInterpreter},
    {L"single.interrupt", FlagId::Interrupt},
    {L"single.securePrint", FlagId::SecurePrint},
};

// clang-format off
constexpr ChoiceWord kBICOLORWords[] = {{L"off", 0}, {L"pattern1", 1, kSet}, {L"pattern2", 2, kSet}};
constexpr ChoiceWord kDomainNameMaxByteWords[] = {{L"maxbyte64", 2, kSet}, {L"maxbyte252", 4, kSet}, {L"maxbyte255", 5, kSet}};
constexpr ChoiceWord kDriverRotateWords[] = {{L"pattern1", 0}, {L"pattern2", 1, kSet}, {L"pattern3", 2, kSet}};
constexpr ChoiceWord kFeedPaperVerticallyWords[] = {{L"off", 0}, {L"Standard Paper Sizes", 1, kSet}, {L"Custom Paper", 2, kSet}, {L"Standard Paper Sizes and Custom Paper", 3, kSet}};
constexpr ChoiceWord kFinishingDefaultWords[] = {{L"none", 3, kSet}, {L"sort", 1, kSet}, {L"group", 2, kSet}};
constexpr ChoiceWord kImageCompressionWords[] = {{L"off", 0}, {L"Pression", 1, kSet}, {L"Pressmix", 2, kSet}};
constexpr ChoiceWord kJobDetailNameProcessWords[] = {{L"mode1", 0, kSet}, {L"mode2", 1, kSet}, {L"mode3", 2, kSet}};
constexpr ChoiceWord kJpegCompressMethodWords[] = {{L"Mode1", 0, kSet}, {L"Mode2", 1, kSet}, {L"Mode3", 2, kSet}, {L"Mode4", 3, kSet}, {L"Mode5", 4, kSet}};
constexpr ChoiceWord kMaxCopiesWords[] = {{L"99", 1, kSet}, {L"999", 2, kSet}, {L"9999", 3, kSet}};
constexpr ChoiceWord kMaxEcoStapleFreeWords[] = {{L"5", 0}, {L"10", 1, kSet}};
constexpr ChoiceWord kMaxNumberofPrintFontWords[] = {{L"off", 0}, {L"45", 1, kSet}, {L"80", 2, kSet}, {L"93", 3, kSet}, {L"109", 4, kSet}, {L"136", 5, kSet}, {L"138", 6, kSet}, {L"138-2", 9, kSet}, {L"146", 7, kSet}, {L"251", 8, kSet}};
constexpr ChoiceWord kMaxSheetPresetsWords[] = {{L"15", 1, kSet}, {L"16", 2, kSet}, {L"20_3", 5, kSet}, {L"20", 3, kSet}, {L"25", 4, kSet}};
constexpr ChoiceWord kMiexedPaperWords[] = {{L"off", 0}, {L"same", 1, kSet}, {L"diff", 2, kSet}, {L"both", 3, kSet}};
constexpr ChoiceWord kPSCtrlDWords[] = {{L"off", 0}, {L"before", 1, kSet}, {L"after", 2, kSet}, {L"both", 3, kSet}};
constexpr ChoiceWord kPSErrorWords[] = {{L"off", 0}, {L"erron", 1, kSet}, {L"erroff", 2, kSet}};
constexpr ChoiceWord kPathPointLimitWords[] = {{L"off", 0}, {L"mode1", 1, kSet}, {L"mode2", 2, kSet}, {L"mode3", 3, kSet}, {L"mode4", 4, kSet}};
constexpr ChoiceWord kTrappingWords[] = {{L"off", 0}, {L"simple", 1, kSet}, {L"complex", 2, kSet}};
constexpr ChoiceWord kUserNameMaxByteWords[] = {{L"maxbyte32", 1, kSet}, {L"maxbyte128", 3, kSet}};
constexpr ChoiceWord kboxStoreWords[] = {{L"off", 0}, {L"single", 1, kSet}, {L"multi", 2, kSet}};
constexpr ChoiceWord kBarcodeAdjustWords[] = {{L"off", kNoValue, kClear}, {L"on", 1, kSet}, {L"mode2", 2, kSet}, {L"mode3", 3, kSet}, {L"mode4", 4, kSet}};
constexpr ChoiceWord kCURLPaperAdjustWords[] = {{L"off", kNoValue, kClear}, {L"on", 1, kSet}, {L"adjustment", 2, kSet}};
constexpr ChoiceWord kCreaseWords[] = {{L"off", kNoValue, kClear}, {L"on", 1, kSet}, {L"mode2", 2, kSet}, {L"mode3", 3, kSet}};
constexpr ChoiceWord kHyperSharpnessWords[] = {{L"off", kNoValue, kClear}, {L"on", 1, kSet}, {L"complex", 2, kSet}};
constexpr ChoiceWord kHyperSharpnessPrnWords[] = {{L"off", 0}, {L"on", 1, kSet}, {L"Pattern 2", 2, kSet}};
constexpr ChoiceWord kKelmorDoublePunchWords[] = {{L"off", 0}, {L"on", 1, kSet}, {L"saddlePuncher", 2, kSet}};
constexpr ChoiceWord kMiexedPaperA4A5Words[] = {{L"off", kNoValue, kClear}, {L"on", 1, kSet}, {L"unsupport", 2, kSet}};
constexpr ChoiceWord kPerforationWords[] = {{L"off", 0}, {L"on", 1, kSet}, {L"pattern2", 2, kSet}};
constexpr ChoiceWord kResolutionWords[] = {{L"off", 0}, {L"on", 1, kSet}, {L"1200dpi600dpi300dpi", 2, kSet}};
constexpr ChoiceWord kRgbMatchingWords[] = {{L"off", 0}, {L"on", 1, kSet}, {L"pattern3", 2, kSet}};
constexpr ChoiceWord kSaddle2FoldWords[] = {{L"off", 0}, {L"on", 1, kSet}, {L"saddlevcfold", 2, kSet}};
constexpr ChoiceWord kSaddleCFoldSheetsPerSetWords[] = {{L"5", 3, kSet}, {L"6", 4, kSet}};
constexpr ChoiceWord kSaddleFoldSheetsPerSetWords[] = {{L"1", 1, kSet}, {L"3", 2, kSet}, {L"5", 3, kSet}};
constexpr ChoiceWord kSubsetStapleMaxWords[] = {{L"1", 1, kSet}, {L"2", 2, kSet}};
// clang-format on

// Details that are one of a few variants, and whether the device has them.
constexpr DetailChoice kDetailChoices[] = {
    {L"BICOLOR", offsetof(DeviceRecord, details.twoColor), FlagId::TwoColor, kBICOLORWords},
    {L"DomainNameMaxByte", offsetof(DeviceRecord, details.domainNameMaxBytes), FlagId::DomainNameMaxBytes,
     kDomainNameMaxByteWords},
    {L"DriverRotate", offsetof(DeviceRecord, details.driverRotate), FlagId::DriverRotate, kDriverRotateWords},
    {L"FeedPaperVertically", offsetof(DeviceRecord, details.feedPaperVertically), FlagId::FeedPaperVertically,
     kFeedPaperVerticallyWords},
    {L"FinishingDefault", offsetof(DeviceRecord, details.finishingDefault), FlagId::FinishingDefault,
     kFinishingDefaultWords},
    {L"ImageCompression", offsetof(DeviceRecord, details.imageCompression), FlagId::ImageCompression,
     kImageCompressionWords},
    {L"JobDetailNameProcess", offsetof(DeviceRecord, details.jobDetailNameProcess), FlagId::JobDetailNameProcess,
     kJobDetailNameProcessWords},
    {L"JpegCompressMethod", offsetof(DeviceRecord, details.jpegCompressMethod), FlagId::JpegCompressMethod,
     kJpegCompressMethodWords},
    {L"MaxCopies", offsetof(DeviceRecord, details.maxCopies), FlagId::MaxCopies, kMaxCopiesWords},
    {L"MaxEcoStapleFree", offsetof(DeviceRecord, details.maxEcoStapleSheets), FlagId::MaxEcoStapleSheets,
     kMaxEcoStapleFreeWords},
    {L"MaxNumberofPrintFont", offsetof(DeviceRecord, details.residentFonts), FlagId::ResidentFonts,
     kMaxNumberofPrintFontWords},
    {L"MaxSheetPresets", offsetof(DeviceRecord, details.maxSheetsPerSet), FlagId::MaxSheetsPerSet,
     kMaxSheetPresetsWords},
    {L"MiexedPaper", offsetof(DeviceRecord, details.mixedPaper), FlagId::MixedPaper, kMiexedPaperWords},
    {L"PSCtrlD", offsetof(DeviceRecord, details.psCtrlD), FlagId::PsCtrlD, kPSCtrlDWords},
    {L"PSError", offsetof(DeviceRecord, details.psError), FlagId::PsError, kPSErrorWords},
    {L"PathPointLimit", offsetof(DeviceRecord, details.pathPointLimit), FlagId::PathPointLimit, kPathPointLimitWords},
    {L"Trapping", offsetof(DeviceRecord, details.trapping), FlagId::Trapping, kTrappingWords},
    {L"UserNameMaxByte", offsetof(DeviceRecord, details.userNameMaxBytes), FlagId::UserNameMaxBytes,
     kUserNameMaxByteWords},
    {L"boxStore", offsetof(DeviceRecord, details.boxStore), FlagId::BoxStore, kboxStoreWords},
    {L"single.BarcodeAdjust", offsetof(DeviceRecord, details.barcodeAdjust), FlagId::BarcodeAdjust, kBarcodeAdjustWords,
     ChoiceKind::FlagGated},
    {L"single.CURLPaperAdjust", offsetof(DeviceRecord, details.curlPaperAdjust), FlagId::CurlPaperAdjust,
     kCURLPaperAdjustWords, ChoiceKind::FlagGated},
    {L"single.Crease", offsetof(DeviceRecord, details.crease), FlagId::Crease, kCreaseWords, ChoiceKind::FlagGated},
    {L"single.HyperSharpness", offsetof(DeviceRecord, details.hyperSharpness), FlagId::HyperSharpness,
     kHyperSharpnessWords, ChoiceKind::FlagGated},
    {L"single.HyperSharpnessPrn", offsetof(DeviceRecord, details.hyperSharpnessPrinterDefault),
     FlagId::HyperSharpnessPrinterDefault, kHyperSharpnessPrnWords},
    {L"single.KelmorDoublePunch", offsetof(DeviceRecord, details.doublePunch), FlagId::DoublePunch,
     kKelmorDoublePunchWords},
    {L"single.MiexedPaperA4A5", offsetof(DeviceRecord, details.mixedPaperA4A5), FlagId::MixedPaperA4A5,
     kMiexedPaperA4A5Words, ChoiceKind::ValueFirst},
    {L"single.Perforation", offsetof(DeviceRecord, details.perforation), FlagId::Perforation, kPerforationWords},
    {L"single.Resolution", offsetof(DeviceRecord, details.resolution), FlagId::Resolution1200, kResolutionWords},
    {L"single.RgbMatching", offsetof(DeviceRecord, details.rgbMatching), FlagId::RgbMatching, kRgbMatchingWords},
    {L"single.Saddle2Fold", offsetof(DeviceRecord, details.saddleFold), FlagId::SaddleFold, kSaddle2FoldWords},
    {L"single.SaddleCFoldSheetsPerSet", offsetof(DeviceRecord, details.saddleCFoldSheetsPerSet),
     FlagId::SaddleCFoldSheetsPerSet, kSaddleCFoldSheetsPerSetWords},
    {L"single.SaddleFoldSheetsPerSet", offsetof(DeviceRecord, details.saddleFoldSheetsPerSet),
     FlagId::SaddleFoldSheetsPerSet, kSaddleFoldSheetsPerSetWords},
    {L"single.SubsetStapleMax", offsetof(DeviceRecord, details.subsetStapleMax), FlagId::SubsetStapleMax,
     kSubsetStapleMaxWords},
};

constexpr ChoiceWord kWeightCheckWords[] = {{L"off", 0, kClear}, {L"pattern1_89mm90gm2", 1, kSet}};

/// Of the secure watermark's pattern, in the order of SecureDotSizes.
constexpr std::wstring_view kDotColors[] = {L"black", L"cyan", L"magenta"};

std::wstring Detail(std::wstring_view name, std::wstring_view leaf) {
    return L"details." + std::wstring(name) + L"." + std::wstring(leaf);
}

RecordField DetailByte(size_t offset) {
    return {static_cast<uint16_t>(offset), 1};
}

void AddDotSizeKeys(KeyList& keys) {
    for (size_t color = 0; color < std::size(kDotColors); ++color) {
        const std::wstring suffix = L"." + std::wstring(kDotColors[color]) + L".value";
        const size_t basic = offsetof(DeviceRecord, dotSizes.basic) + sizeof(SecureDotSizes::Basic) * color;
        const size_t detail = offsetof(DeviceRecord, dotSizes.detail) + sizeof(SecureDotSizes::Detail) * color;
        const auto number = [](size_t offset) { return NumberKey{{static_cast<uint16_t>(offset), 4}}; };
        AddSetting(keys, L"details.SecureDetails.BigDot" + suffix,
                   number(basic + offsetof(SecureDotSizes::Basic, bigDot)));
        AddSetting(keys, L"details.SecureDetails.SmallDot" + suffix,
                   number(basic + offsetof(SecureDotSizes::Basic, smallDot)));
        AddSetting(keys, L"details.SecureDetails.LVBCBigDot" + suffix,
                   number(detail + offsetof(SecureDotSizes::Detail, lvbcBigDot)));
        AddSetting(keys, L"details.SecureDetails.TLSmallDot" + suffix,
                   number(detail + offsetof(SecureDotSizes::Detail, tlSmallDot)));
        for (size_t dot = 0; dot < std::size(SecureDotSizes::Detail{}.detailDots); ++dot) {
            const size_t offset = detail + offsetof(SecureDotSizes::Detail, detailDots) + dot;
            AddSetting(keys,
                       L"details.SecureDetails.DetailDot." + std::wstring(kDotColors[color]) + std::to_wstring(dot) +
                           L".value",
                       NumberKey{DetailByte(offset), NumberKey::Kind::Unsigned});
        }
    }
}

}  // namespace

void AddDetailKeys(KeyList& keys) {
    for (const DetailBit& detail : kDetailBits) {
        AddSetting(keys, Detail(detail.name, L"value"), OnOffKey(detail.id));
        if (detail.leaves == Leaves::ValueAndStatus) {
            const std::wstring_view statusName = detail.statusName.empty() ? detail.name : detail.statusName;
            AddSetting(keys, Detail(statusName, L"status"), HideKey(detail.id));
        }
    }
    for (const DetailChoice& detail : kDetailChoices) {
        AddSetting(keys, Detail(detail.name, L"value"),
                   ChoiceKey{DetailByte(detail.offset), detail.words, detail.kind, EnabledBit(detail.id)});
        AddSetting(keys, Detail(detail.name, L"status"), HideKey(detail.id));
    }
    AddSetting(keys, L"details.UDPWeighCheckPattern.value",
               ChoiceKey{DetailByte(offsetof(DeviceRecord, details.userPaperWeightCheck)), kWeightCheckWords,
                         ChoiceKind::FlagGated, EnabledBit(FlagId::UserPaperWeightCheck)});
    AddDotSizeKeys(keys);
}

}  // namespace velmo::typekeys
