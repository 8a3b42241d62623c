#include <algorithm>

#include "device/DeviceRecord.h"
#include "device/features/FeatureRules.h"
#include "device/identity/DeviceModels.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceTable.h"

namespace velmo {
namespace {

using namespace features;

ClassSet ClassBit(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Krv: return kKrv;
    case ProductClass::Pcl6: return kPcl6;
    case ProductClass::Zepl: return kZepl;
    case ProductClass::Ps3: return kPs3;
    case ProductClass::TessaroKrv: return kTessaroKrv;
    case ProductClass::TessaroPcl6: return kTessaroPcl6;
    case ProductClass::TessaroPs3: return kTessaroPs3;
    case ProductClass::KrvDl: return kKrvDl;
    default: return kOtherClass;
    }
}

/// Answers feature questions about one device under one product class.
class FeatureTest {
public:
    FeatureTest(ProductClass productClass, const DeviceRecord& device)
        : class_(ClassBit(productClass)), device_(device), details_(device.details) {}

    bool Answer(FeatureId feature) const {
        if (const Conditions* needs = FindConditions(feature)) return Meets(*needs);
        // Each of these answers only for its own features.
        return JobFeature(feature) || PaperFeature(feature) || FinishingFeature(feature) || QualityFeature(feature);
    }

private:
    bool on(FlagId flag) const { return device_.enabled.has(flag); }
    bool classIn(ClassSet classes) const { return (class_ & classes) != 0; }
    bool recordClassIn(ClassSet classes) const { return (ClassBit(device_.productClass) & classes) != 0; }
    bool hasProPuncher() const { return device_.punchKinds.has(PunchKind::ProPuncher); }
    bool hasSaddleStitcher() const { return device_.finishing.has(Finishing::SaddleStitch); }
    bool hasMediaLibrary() const { return on(FlagId::MediaLibrary) && (device_.isMfp() || device_.isSfp()); }

    /// A plain PostScript device lacks whatever is asked for through job control commands.
    bool takesJobControl() const { return !classIn(kAnyPs3) || on(FlagId::JobControlMode); }

    bool Meets(const Conditions& needs) const {
        Flags<Trait> traits;
        traits.Assign(Trait::Color, device_.isColor());
        traits.Assign(Trait::Mono, device_.isMono());
        traits.Assign(Trait::Mfp, device_.isMfp());
        traits.Assign(Trait::Sfp, device_.isSfp());

        return classIn(needs.classes) && traits.hasAll(needs.traits) && device_.finishing.hasAll(needs.finishing) &&
               std::ranges::all_of(needs.with, [&](FlagId flag) { return flag == FlagId::None || on(flag); }) &&
               std::ranges::none_of(needs.without, [&](FlagId flag) { return on(flag); });
    }

    bool JobFeature(FeatureId feature) const;
    bool PaperFeature(FeatureId feature) const;
    bool FinishingFeature(FeatureId feature) const;
    bool QualityFeature(FeatureId feature) const;

    bool HasSimpleWizard() const;
    bool FeedsVertically(VerticalFeed sizes) const;
    bool HasSmoothing() const;
    bool HasPixelDepth() const;
    bool HasGrayscaleConversion() const;

    ClassSet class_;
    const DeviceRecord& device_;
    const DeviceDetails& details_;
};

bool FeatureTest::JobFeature(FeatureId feature) const {
    switch (feature) {
    case FeatureId::PromotePrint:
        return device_.isMfp() && !on(FlagId::LowEndDevice) && !on(FlagId::ExternalController) && takesJobControl();
    case FeatureId::SingleBox: return on(FlagId::BoxStore) && details_.boxStore == BoxStore::Single;
    case FeatureId::MultipleBoxes: return on(FlagId::BoxStore) && details_.boxStore == BoxStore::Multiple;
    case FeatureId::TabPaperInBox: return on(FlagId::BoxStore) && IsAnyTabPaperOn(device_);
    case FeatureId::DepartmentIdManagement:
    case FeatureId::UserManagement: return device_.shown.has(ShownFlagId::UserManagement);
    case FeatureId::SecureWatermark: return device_.functions.has(DeviceFunction::SecureWatermark);
    case FeatureId::ShortJobText: return device_.isSfp() || on(FlagId::LowEndDevice);
    case FeatureId::FinePrintPosition: return !device_.isMfp();
    case FeatureId::SimpleWizard: return HasSimpleWizard();
    case FeatureId::HostOverlayOnly: return classIn(kAnyKrv) ? !on(FlagId::DeviceOverlay) : !takesJobControl();
    case FeatureId::SkipBlankPages:
        if (classIn(kAnyPcl6)) return !on(FlagId::ExternalController) && !on(FlagId::GenericCompatible);
        return classIn(kAnyKrv | kZepl) && on(FlagId::SkipBlankPages);
    default: return false;
    }
}

bool FeatureTest::PaperFeature(FeatureId feature) const {
    const FeedOption inserter = device_.feed.inserter.option;
    switch (feature) {
    case FeatureId::MediaLibrary: return hasMediaLibrary();
    case FeatureId::NoMediaLibrary: return !hasMediaLibrary();
    case FeatureId::ZeplTrayWithoutBrand: return classIn(kZepl) && !(device_.isSfp() && on(FlagId::MediaLibrary));
    case FeatureId::FeedStandardPaperVertically: return FeedsVertically(VerticalFeed::StandardSizes);
    case FeatureId::FeedCustomPaperVertically: return FeedsVertically(VerticalFeed::CustomSizes);
    case FeatureId::TwoCassettePedestal: return device_.feed.optionCassette.option == FeedOption::Pedestal2;
    case FeatureId::PodDeck: return IsPodDeck(device_.feed.optionDeck.option);
    case FeatureId::BypassWithoutPodDeck: return HasBypassAndNonPodDeck(device_);
    case FeatureId::Inserter: return !FittedSources(device_.feed, &FeedUnits::inserter).empty();
    case FeatureId::TwoTrayInserter: return inserter == FeedOption::Inserter || inserter == FeedOption::OldInserter;
    case FeatureId::MultiInserter: return inserter == FeedOption::MultiInserter;
    case FeatureId::CurrentInserter: return inserter == FeedOption::Inserter || inserter == FeedOption::MultiInserter;
    case FeatureId::TabPaper: return IsAnyTabPaperOn(device_);
    case FeatureId::TabPaperFromInserter:
        return on(FlagId::InsertSheet) && device_.isMfp() && IsTabPaperAllowedInAnyInserter(device_);
    case FeatureId::CustomEnvelopes:
        return IsPaperSizeAllowedForMedia(device_, PaperCode::Custom, MediaId::Envelope) ||
               IsPaperSizeAllowedForMedia(device_, PaperCode::Custom, MediaId::Envelope2);
    case FeatureId::CurlCorrectionSwitch:
        return on(FlagId::CurlPaperAdjust) && details_.curlPaperAdjust == CurlCorrection::Switch;
    case FeatureId::CurlCorrectionModes:
        return on(FlagId::CurlPaperAdjust) && details_.curlPaperAdjust == CurlCorrection::Modes;
    default: return false;
    }
}

bool FeatureTest::FinishingFeature(FeatureId feature) const {
    switch (feature) {
    case FeatureId::Offset: return device_.functions.has(DeviceFunction::Shift);
    case FeatureId::AllBindingEdges: return classIn(kAnyKrv | kZepl | kAnyPs3) && takesJobControl();
    case FeatureId::StapleWithGroup:
        return classIn(kZepl | kOtherClass) || (!on(FlagId::LowEndDevice) && takesJobControl());
    case FeatureId::Punch: return device_.finishing.has(Finishing::Punch) || (hasProPuncher() && !on(FlagId::Crease));
    case FeatureId::Crease: return hasProPuncher() && on(FlagId::Crease);
    case FeatureId::Perforation: return hasProPuncher() && on(FlagId::Perforation);
    case FeatureId::StackerAutoChange:
        return device_.installedTrays.hasAll({OutputTrayBit::StackerAStack, OutputTrayBit::StackerBStack}) ||
               device_.installedTrays.hasAll({OutputTrayBit::OldStackerAStack, OutputTrayBit::OldStackerBStack});
    case FeatureId::SmallSaddleSets:
        return hasSaddleStitcher() && (details_.maxSheetsPerSet == SheetsPerSetLimit::Max15 ||
                                       details_.maxSheetsPerSet == SheetsPerSetLimit::Max16);
    case FeatureId::SaddleCFold:
        return hasSaddleStitcher() && on(FlagId::SaddleFold) && details_.saddleFold == SaddleFoldKind::VAndCFold;
    case FeatureId::SaddlePressAdjust:
        return Answer(FeatureId::SaddlePress) && !on(FlagId::ExternalController) &&
               details_.saddlePress == DetailLevel::Complex;
    default: return false;
    }
}

bool FeatureTest::QualityFeature(FeatureId feature) const {
    const bool color = device_.isColor();
    const bool matchesOnHost = color && !on(FlagId::TrueCms) && !on(FlagId::ExternalController);
    const bool sharpnessHasPrinterDefault =
        on(FlagId::HyperSharpnessPrinterDefault) && details_.hyperSharpnessPrinterDefault == DetailLevel::Complex;

    switch (feature) {
    case FeatureId::Resolution300:
        return on(FlagId::Resolution1200) && details_.resolution == ResolutionRange::With1200And300;
    case FeatureId::PixelDepth: return HasPixelDepth();
    case FeatureId::Ps3OrColorDepth: return recordClassIn(kAnyPs3) || (color && on(FlagId::MonoDepth));
    case FeatureId::GradationSmoothing:
    case FeatureId::AdvancedSmoothing: return HasSmoothing();
    case FeatureId::LineRefine: return on(FlagId::LineRefine) && (!classIn(kAnyPs3) || device_.isMono());
    case FeatureId::LineControl:
        if (classIn(kAnyPcl6)) return color && !on(FlagId::ExternalController);
        return color && classIn(kAnyKrv | kAnyPs3) && takesJobControl();
    case FeatureId::GrayCompensation: return classIn(kZepl) || (classIn(kAnyKrv) && color);
    case FeatureId::GrayscaleConversion: return HasGrayscaleConversion();

    case FeatureId::Pcl6DeviceColorMatching: return matchesOnHost && recordClassIn(kAnyPcl6);
    case FeatureId::MatchingOption: return matchesOnHost && recordClassIn(kAnyKrv | kAnyPcl6);
    case FeatureId::NoColorimetricMatching:
        if (classIn(kAnyPcl6)) return !color || on(FlagId::ExternalController);
        return classIn(kZepl) || (classIn(kAnyKrv) && !color);
    case FeatureId::HostCmsModel:
        return Answer(FeatureId::HostCms) && FindDeviceModelEntry(device_, KrvVariant::Standard) != nullptr;
    case FeatureId::RgbMatchingPattern3: return on(FlagId::RgbMatching) && details_.rgbMatching == DetailMode::Mode2;
    case FeatureId::TwoColorInBox:
    case FeatureId::TwoColorInHold: return on(FlagId::TwoColor) && details_.twoColor == DetailMode::Mode1;
    case FeatureId::TonerVolumeForColor: return color && on(FlagId::TonerVolumeForColor) && takesJobControl();
    case FeatureId::DensityAdjustNotInBox:
        return color && device_.isMfp() && on(FlagId::DensityAdjust) && (on(FlagId::BoxHold) || on(FlagId::BoxStore));

    case FeatureId::ImageCompression:
        return on(FlagId::ImageCompression) && details_.imageCompression == ImageCompressionKind::Plain;
    case FeatureId::MixedImageCompression:
        return on(FlagId::ImageCompression) && details_.imageCompression == ImageCompressionKind::Mixed;
    case FeatureId::SimpleTrapping: return color && on(FlagId::Trapping) && details_.trapping == DetailLevel::Simple;
    case FeatureId::ComplexTrapping: return color && on(FlagId::Trapping) && details_.trapping == DetailLevel::Complex;
    case FeatureId::HyperSharpness: return on(FlagId::HyperSharpness) || sharpnessHasPrinterDefault;
    case FeatureId::ComplexSharpness:
        return (on(FlagId::HyperSharpness) && details_.hyperSharpness == DetailLevel::Complex) ||
               sharpnessHasPrinterDefault;
    case FeatureId::NoSharpnessException: return !(color && on(FlagId::Sharpness) && on(FlagId::SharpnessException));
    case FeatureId::BarcodeAdjustMode3: return on(FlagId::BarcodeAdjust) && details_.barcodeAdjust == DetailMode::Mode3;
    case FeatureId::BarcodeAdjustMode4: return on(FlagId::BarcodeAdjust) && details_.barcodeAdjust == DetailMode::Mode4;
    default: return false;
    }
}

/// The wizard needs at least one of its tasks: envelopes, or stapled two-sided documents.
bool FeatureTest::HasSimpleWizard() const {
    if (!on(FlagId::SimpleWizard)) return false;
    if (on(FlagId::EnvelopeWizard) && on(FlagId::SelectPaperType)) return true;
    return device_.finishing.has(Finishing::Staple) && device_.functions.has(DeviceFunction::Duplex) &&
           HasStapleCapableSize(device_);
}

bool FeatureTest::FeedsVertically(VerticalFeed sizes) const {
    return device_.isSfp() && on(FlagId::FeedPaperVertically) &&
           (details_.feedPaperVertically == sizes || details_.feedPaperVertically == VerticalFeed::Both);
}

bool FeatureTest::HasSmoothing() const {
    if (!device_.isColor() || on(FlagId::InkjetDevice) || classIn(kTessaro | kOtherClass)) return false;
    return classIn(kPcl6) ? !on(FlagId::GenericCompatible) : takesJobControl();
}

bool FeatureTest::HasPixelDepth() const {
    if (!on(FlagId::MonoDepth)) return false;
    if (device_.isColor()) return true;
    if (!device_.isSfp() || recordClassIn(kAnyPcl6 | kAnyPs3)) return false;
    return !recordClassIn(kAnyKrv) || (device_.isMono() && !on(FlagId::Resolution1200));
}

bool FeatureTest::HasGrayscaleConversion() const {
    if (!on(FlagId::GrayscaleConversion)) return false;
    if (!recordClassIn(kAnyKrv | kZepl)) return true;
    return (device_.isColor() && on(FlagId::TrueCms)) || (device_.isMono() && on(FlagId::MonoQualityRefine));
}

}  // namespace

bool IsDeviceFeatureAvailable(ProductClass productClass, const DeviceRecord& device, FeatureId feature) {
    return FeatureTest(productClass, device).Answer(feature);
}

bool IsFeature12020000OptionSet(ProductClass productClass, const DeviceRecord* device) {
    return device != nullptr && IsDeviceFeatureAvailable(productClass, *device, FeatureId::StapleShift) &&
           device->finishing.has(Finishing::Staple) && device->functions.has(DeviceFunction::Shift);
}

}  // namespace velmo
