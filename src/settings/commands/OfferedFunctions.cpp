// What a printer offers, by topic. A number without a name is a function whose meaning only its callers know.

#include <algorithm>

#include "device/DeviceQueries.h"
#include "device/ResourceLocale.h"
#include "device/media/PaperTypes.h"
#include "ids/Locales.h"
#include "settings/commands/DeviceUnits.h"
#include "settings/commands/SDK.h"
#include "settings/commands/SupportedFunctions.h"

namespace velmo {
namespace {

using Fn = SdkFunctionId;
using enum FunctionState;

// Features of earlier devices, named after the functions that they bring.
constexpr FeatureId kFixedUserName{0x00000040};
constexpr FeatureId kOldDeviceQuery{0x05000080};
constexpr FeatureId kOldDeviceVersion{0x06100000};
constexpr FeatureId kOldUnitQuery{0x0B000040};
constexpr FeatureId kCodeLists{0x0D000010};
constexpr FeatureId kPlainTwoSided{0x0D000020};

class TableBuilder {
public:
    explicit TableBuilder(const SDK& command) : command_(command), device_(command.device()) {}

    SupportedFunctionTable Build() {
        OfferFixedFunctions();
        OfferBoundFunctions();
        OfferLayout();
        OfferQuality();
        OfferJobHandling();
        OfferSorting();
        OfferSaddleFinishing();
        OfferPunchAndFold();
        OfferPerfectBinding();
        OfferOutput();
        OfferPaper();
        OfferInsertion();
        OfferUnitSwitches();

        AdjustPcl6States();
        WithdrawWhatPcl6Lacks();
        OfferPcl6Functions();
        return table_;
    }

private:
    using Functions = SupportedFunctionTable::Functions;

    bool has(FeatureId feature) const { return command_.has(feature); }
    bool has(FlagId flag) const { return device_.enabled.has(flag); }
    bool has(Finishing unit) const { return device_.finishing.has(unit); }
    bool hasDuplex() const { return device_.functions.has(DeviceFunction::Duplex); }
    bool isBound(Fn function) const { return command_.GetFunctionState(function) != SdkResult::Unsupported; }

    bool answers(Fn function) const {
        uint32_t size = 0;
        const SdkResult result = command_.RunNestedCommand(SdkMode::ValueType, function, SdkBuffer::Of(size));
        return result == SdkResult::Ok || result == SdkResult::Disabled;
    }

    void Offer(FunctionState state, Functions functions) { table_.Set(state, functions); }

    void OfferIfBound(FunctionState state, Functions functions) {
        for (const Fn function : functions) {
            if (isBound(function)) Offer(state, {function});
        }
    }

    void Restate(Fn function, FunctionState state) {
        if (table_.offers(function)) Offer(state, {function});
    }

    void OfferFixedFunctions() {
        Offer(Query, {Fn::SdkVersion, Fn::SecondVersion, Fn::WholeRecord, Fn::SupportedFunctions, Fn::BatchQuery,
                      Fn::OpenPropertySheets, Fn::AddinCount, Fn::AddinNames, Fn::DriverDataFlag, Fn::DriverDataBits,
                      Fn::DriverLocale, Fn::JobOperationFlag, Fn::FolverinSwitch, Fn::DocumentSpoolSetting,
                      Fn::EDocDespoolPrint});
        Offer(Query, {Fn::ModelName, Fn::SecondModelName, Fn::ColourClass, Fn::DeviceAddress, Fn::DeviceOptionBits,
                      Fn::JobEncryptionMethods, Fn::CodeListSupport, Fn::FetchDeviceConfiguration, Fn::DeviceType,
                      Fn::DeviceTypeTable});
        Offer(Query,
              {Fn::PaperSizes, Fn::PaperSourceTable, Fn::LargestCustomPaper, Fn::SmallestCustomPaper, Fn::TabPaper});
        Offer(Query, {Fn{0x1003F}, Fn{0x1010A}, Fn{0x1010E}, Fn{0x10158}, Fn{0x10159}, Fn{0x1015A}, Fn{0x1016A},
                      Fn{0x10197}, Fn{0x1019F}});
        Offer(Setting, {Fn::JobOperation, Fn::ScalingRatio, Fn::Scaling, Fn::OutputSize, Fn::Stamp, Fn::StampSelect,
                        Fn::Watermark, Fn::OverlayMode, Fn::CollateSwitch, Fn::ColourMatchingMode,
                        Fn::ColourMatchingIntents, Fn::UserName});
        Offer(Setting, {Fn::Favourites, Fn::AddFavourite, Fn::DeleteFavourite, Fn::ImportFavourite, Fn::SettingForApps,
                        Fn::DontDisplayUi, Fn::EmfSpool, Fn::RepealLockButtonSetting});
        Offer(DependentSetting, {Fn::PageLayout, Fn::PageOrder, Fn::LayoutSelection, Fn::AppBooklet, Fn::CallerSwitch1,
                                 Fn::PaperSourceWord, Fn{0x100CE}});
    }

    void OfferBoundFunctions() {
        OfferIfBound(Setting,
                     {Fn::InterleafPrint, Fn::BindingLocation, Fn::Gutter, Fn::BindMarginInch, Fn::PaperSelection,
                      Fn::FinishingMethod, Fn::TonerSave, Fn::Edging, Fn::PrintDatePosition, Fn::PrintUserPosition,
                      Fn::PrintPagePosition, Fn::SpoolSetting, Fn::SkipWhitePage, Fn::Catalog});
        if (has(FeatureId::MonoCommands)) OfferIfBound(Setting, {Fn{0x1006F}});
    }

    void OfferLayout() {
        if (has(FlagId::MixedPaper)) {
            Offer(DependentSetting,
                  {Fn::MixedPaperPrint, Fn::MixedPaperSize, Fn::MixedPaperSizePairs, Fn::MixedPaperPattern});
        }
        if (has(FeatureId::CopyNumbering)) {
            Offer(DependentSetting, {Fn::EmbedDocument, Fn::EmbedDocumentNumber});
            Offer(Query, {Fn::MaxEmbedDocumentNumber});
        }
        if (device_.functions.has(DeviceFunction::SecureWatermark)) Offer(Setting, {Fn::SecureWatermark});
        if (has(FeatureId::SecureDotSizes)) Offer(Setting, {Fn::SecureDotSizes});
        if (has(FeatureId::SecureDotDetails)) Offer(Setting, {Fn::SecureDotDetails});

        if (!hasDuplex()) return;
        Offer(DependentSetting, {Fn::TwoSided});

        // Either the device or the host must be able to lay a booklet out.
        if (!has(FlagId::DeviceBooklet) && command_.context.deviceOptions().spoolMode() == SpoolMode::Disabled) return;
        Offer(Setting, {Fn::Booklet, Fn::BookletMargin, Fn::BookletPrintingMethod});
        Offer(Query, {Fn::BookletMarginPresence});
        if (!MatchesResourceString(command_.context.core(), text::OverseasLocale) ||
            has(FeatureId::BookletBindingLocation)) {
            Offer(Setting, {Fn::BookletBindingLocation});
        }
    }

    bool choosesResolution() const {
        const ProductClass productClass = command_.context.productClass();
        if (productClass == ProductClass::Zepl) return !device_.isColor();
        return (IsKrvClass(productClass) || IsPcl6Class(productClass)) && has(FeatureId::Resolution1200);
    }

    void OfferQuality() {
        if (choosesResolution()) Offer(DependentSetting, {Fn::ResolutionName, Fn::Resolution});
        if (has(FeatureId::TonerDensity)) Offer(DependentSetting, {Fn::TonerDensityAdjust});
        if (has(FeatureId::PixelDepth)) OfferIfBound(Setting, {Fn::ColorDepth});
        if (has(FeatureId::LineRefine)) OfferIfBound(Setting, {Fn::LineRefine});
        if (has(FeatureId::TwoColor)) Offer(Setting, {Fn{0x101A5}, Fn{0x101A6}});
        if (has(FeatureId::TonerVolumeForColor)) Offer(Setting, {Fn::TonerVolumeForColor});

        if (device_.isColor() && !has(FeatureId::SpecialMonochrome)) {
            Offer(DependentSetting, {Fn::Color});
            OfferIfBound(Setting, {Fn::ColorHalftoning});
        } else {
            OfferIfBound(Setting, {Fn::MonoHalftoning});
        }
    }

    void OfferJobHandling() {
        if (has(FeatureId::JobFlagCommands)) Offer(Setting, {Fn::CallerSwitch2, Fn::JobText});
        if (has(FeatureId::ThreeWaySwitchCommand)) Offer(Setting, {Fn::ThreeWaySwitch});
        if (has(FeatureId::Ps3SwitchCommand)) Offer(Setting, {Fn::CallerOption});
        if (has(FeatureId::DepartmentIdManagement)) {
            Offer(Setting, {Fn::JobDepartmentId, Fn::VerifyAccount, Fn::DepartmentIdManagement});
            Offer(Query, {Fn::DepartmentPinCheck});
        }
        if (has(FeatureId::DepartmentSkipMono)) Offer(Setting, {Fn::AccountsMonoJobs});
        if (!has(kFixedUserName)) Offer(Setting, {Fn::DeviceUserName});
        if (has(FlagId::SecurePrint)) Offer(Setting, {Fn::SecuredPrintUser});
        if (has(FlagId::BoxStore)) {
            Offer(Setting, {Fn::JobMailbox});
            Offer(Query, {Fn::MailboxNames, Fn::HighestMailbox, Fn::MissingFinishing});
        }
        if (has(FeatureId::BoxHold)) Offer(Query, {Fn{0x10196}});
        if (has(kOldDeviceQuery)) Offer(Query, {Fn{0x10053}});
        if (has(kOldDeviceVersion)) Offer(Query, {Fn{0x1016D}});
    }

    void OfferSorting() {
        const bool sortsWithoutLimit = !has(FeatureId::HostSort) || has(FlagId::DeviceSort);
        if (sortsWithoutLimit) Offer(Query, {Fn::PageLimit});
        if (has(FeatureId::MfpCommands)) {
            Offer(Setting, {Fn::JobCopies, Fn::JobOnlyCopies});
            if (sortsWithoutLimit) Offer(DependentSetting, {Fn::MultiBinder});
        }
        if (has(Finishing::Staple)) {
            Offer(DependentSetting, {Fn::Staple, Fn::StaplePosition});
            if (has(FeatureId::StapleWithGroup)) Offer(Setting, {Fn::StapleWithGroup});
        }
        if (has(FeatureId::EcoStaple)) {
            Offer(DependentSetting, {Fn::StaplePosition});
            Offer(Setting, {Fn::EcoStaple, Fn::EcoStapleWithGroup});
            Offer(Query, {Fn::EcoStapleLimit});
        }

        const bool shifts = device_.functions.has(DeviceFunction::Shift);
        if (shifts) Offer(Setting, {Fn::Shift});
        if (has(FlagId::DeviceRotate) && !shifts && !has(Finishing::Staple)) Offer(Setting, {Fn::Rotate});
        if (has(FeatureId::Offset)) {
            Offer(Setting, {Fn::CopyForOffset});
            Offer(Query, {Fn::MaxCopyForOffset});
        }
    }

    bool hasTrimmer() const {
        return (has(FeatureId::TrimmerUnitCommands) || has(FeatureId::Trimmer)) && has(Finishing::ForeTrimmer);
    }

    void OfferSaddleFinishing() {
        if (has(Finishing::SaddleStitch)) {
            Offer(Setting, {Fn::SaddleStitchBooklet, Fn::CenterFold, Fn::SaddleFold, Fn::CenterFoldMode});
            Offer(Query, {Fn::MaxSaddleStitchSheets, Fn{0x10040}});
        }
        if (has(FeatureId::CenterFold)) Offer(Query, {Fn::SaddleFoldSheets});
        if (has(FeatureId::SaddlePress)) {
            Offer(Setting, {Fn::UseFlatten, Fn::SaddlePress});
            Offer(Query, {Fn::SaddlePressMaximum, Fn::SaddlePressMinimum});
        }
        if (hasTrimmer()) Offer(Setting, {Fn::Trimming, Fn::TrimmerSize, Fn::TrimmablePaperSizes, Fn{0x10050}});
        if (has(Finishing::TopBottomTrimmer)) {
            Offer(Setting, {Fn::TrimmerSizeTopBottom});
            Offer(Query, {Fn::TrimmerSizeTopBottomRange, Fn{0x1018E}});
        }
    }

    void OfferPunchAndFold() {
        if (IsPunchFunctionOn(device_)) {
            Offer(Setting, {Fn::Punch});
            Offer(Query, {Fn::PunchOptions, Fn::PunchHoleCount});
        }
        if (CanFold(device_)) {
            Offer(Setting, {Fn::FoldDetailsPattern});
            if (has(Finishing::Fold)) Offer(Setting, {Fn::Fold});
        }
        if (IsFoldAvailable(device_)) {
            Offer(Setting, {Fn::FoldKind});
            Offer(Query, {Fn::FoldOptions});
        }
    }

    void OfferPerfectBinding() {
        if (!has(Finishing::PerfectBinding)) return;
        Offer(Setting,
              {Fn::PerfectBinding, Fn::BindingPaper, Fn::FeedBindingPaper, Fn::BindingPrint, Fn::BodyPageSize,
               Fn::FinishingPaperSize, Fn::BindingPaperDimensions, Fn::BodyPageDimensions, Fn::FinishingPaperDimensions,
               Fn::ContentPageAdjustment, Fn::CoverPageAdjustment, Fn::TrimAngle, Fn::TrimLocation});
        Offer(Query, {Fn::BindingSheetRange, Fn::BindingCoverSizeRange, Fn::BindingBodySizeRange,
                      Fn::ContentPageAdjustmentRange, Fn::CoverPageAdjustmentRange, Fn::TrimAngleRange,
                      Fn::TrimLocationRange, Fn{0x10178}});
        if (device_.feed.binderInserter.isFitted()) Offer(Query, {Fn::BindingInserterChoices});
    }

    void OfferOutput() {
        if (has(FeatureId::OutputTrayChoice)) {
            Offer(Setting, {Fn::PaperOutput, Fn::PaperOutputNames});
            if (has(FeatureId::StackerAutoChange)) Offer(Setting, {Fn::StackerOutput});
        }
        if (has(FeatureId::FaceOfOutputCopies)) Offer(Setting, {Fn::FaceOfOutputCopies});
        if (has(FeatureId::CopyForStack)) Offer(Setting, {Fn::UseCopyForStack});
        if (has(FeatureId::StackDetail) &&
            device_.installedTrays.has({OutputTrayBit::StackerAStack, OutputTrayBit::StackerASample})) {
            Offer(Setting, {Fn::AutoEjectTiming});
        }
    }

    bool finishesTabPaper() const {
        return std::ranges::all_of(std::array{MediaId::Tab, MediaId::Tab2}, [this](MediaId tab) {
            return IsPaperTypeAbilityAllowed(device_, tab, {MediaAbility::Punch, MediaAbility::Staple});
        });
    }

    void OfferPaper() {
        if (has(FeatureId::PaperPerPage)) {
            Offer(Setting, {Fn::PaperSelectionWithMedia, Fn::PaperMethod});
        } else if (!has(FeatureId::SfpMediaLibrary)) {
            OfferIfBound(DependentSetting, {Fn::PaperType});
        }
        if (has(FeatureId::SfpMediaLibrary) || has(FeatureId::MfpMediaLibrary)) {
            Offer(Query, {Fn::FetchMediaList, Fn::MediaLibrary});
            Offer(Setting, {Fn::PaperTypeName});
        }
        if (command_.context.productClass() == ProductClass::Zepl) Offer(Setting, {Fn::PaperTypeName});
        if (has(FeatureId::DeviceTransparency)) Offer(DependentSetting, {Fn::InterleafPrint});

        if (has(FeatureId::MfpMediaLibrary)) Offer(DependentSetting, {Fn::TabPaperName});
        if (CountTabPaperTypesOn(device_) > 1) Offer(Setting, {Fn::TabPaperKind, Fn::TabPaperNames});
        if (!finishesTabPaper()) Offer(Query, {Fn{0x100CA}});
    }

    void OfferInsertion() {
        const bool insertsSheets = has(FeatureId::InsertedSheets);
        if (insertsSheets || has(FeatureId::TabPaperInsertion)) Offer(Query, {Fn::CapabilityBits});
        if (insertsSheets && IsAnyTabPaperOn(device_)) {
            Offer(Setting, {Fn::InsertSheetPages, Fn::InsertSheetShiftWidth, Fn::InsertSheetSource, Fn{0x10042}});
            if (HasTabPaperPerSource(device_)) Offer(Setting, {Fn::ChapterPages});
        }
        if (has(FeatureId::TabPaperInsertion) && has(FeatureId::TabPaper)) {
            Offer(Setting, {Fn::TabInsertShift, Fn::TabInsertPaper});
        }

        if (has(FeatureId::Inserter)) {
            Offer(Setting, {Fn::FrontCoverSource, Fn::BackCoverSource, Fn::ChapterPageSources});
            Offer(Query, {Fn::InserterChoices, Fn::InserterPaperSizes});
        } else if (HasInserter(device_)) {
            Offer(Setting, {Fn::FrontCover, Fn::BackCover});
            Offer(Query, {Fn{0x10056}});
            if (insertsSheets && device_.feed.folderInserter.isFitted()) Offer(Setting, {Fn::InsertSheetPageNumbers});
        }
    }

    void OfferUnitSwitches() {
        if (!has(FeatureId::FinishingUnitCommands)) return;
        OfferIfBound(Setting, {Fn{0x100DB}});
        if (has(kOldUnitQuery)) OfferIfBound(Query, {Fn{0x10078}});
        if (!hasDuplex()) Offer(Query, {Fn::DeviceDuplexUnit});
        if (hasTrimmer()) Offer(Setting, {Fn::DeviceTrimmer});
        if (HasInserter(device_) && !has(FeatureId::Inserter)) Offer(Setting, {Fn::DeviceInserter});
        if (has(Finishing::Fold)) Offer(Setting, {Fn::DeviceFoldUnit});
        if (has(FeatureId::Punch)) {
            Offer(Setting, {Fn::DevicePuncherType});
            if (has(FeatureId::PuncherTypeCommand)) Offer(Setting, {Fn::DevicePuncher});
        }
    }

    // So far all that any page-description language would offer; the rest is PCL6's own.

    void AdjustPcl6States() {
        Offer(Setting, {Fn::PageLayout, Fn::LayoutSelection});
        Restate(Fn::Resolution, Setting);
        Restate(Fn::PaperMethod, DependentSetting);
        Restate(Fn::TwoSided, has(kPlainTwoSided) && !hasDuplex() ? Setting : DependentSetting);
        if (table_.offers(Fn::Staple) && (has(FeatureId::ExternalController) || !has(FeatureId::MfpCommands))) {
            Offer(Setting, {Fn::Staple, Fn::StaplePosition});
        }
    }

    void WithdrawWhatPcl6Lacks() {
        Offer(NotOffered, {Fn::SkipWhitePage});
        if (!answers(Fn::Resolution)) Offer(NotOffered, {Fn::Resolution, Fn::ResolutionName});

        if (has(FeatureId::ExternalController) || !has(FeatureId::LegacyDevice)) {
            Offer(NotOffered, {Fn{0x100CE}, Fn{0x1006F}});
        } else {
            Offer(NotOffered, {Fn::SecuredPrintUser});
            if (!device_.isColor()) Offer(NotOffered, {Fn::Color, Fn::ColorHalftoning});
        }
        if (has(FeatureId::ExternalController) && has(FeatureId::MfpCommands)) Offer(NotOffered, {Fn::MultiBinder});
    }

    void OfferPcl6Functions() {
        Offer(Query, {Fn::Pcl6Marker, Fn::JobDivision});
        Offer(Setting, {Fn::ColourFlag11, Fn::TrueTypeFontMode, Fn::ColourFlags15And16});
        for (const Fn function : {Fn{0x100CF}, Fn{0x100D5}, Fn::DeviceDuplexUnit}) {
            if (answers(function)) Offer(Setting, {function});
        }

        if (!device_.hidden.has(FlagId::BoxNumber)) Offer(Setting, {Fn::BoxNumberOption});
        if (!device_.isColor()) Offer(Setting, {Fn::ColourOutputMode});
        if (has(FeatureId::SuperSmoothing)) Offer(Setting, {Fn::SuperSmoothing});
        if (command_.context.driverData().pdl.code == PdlCode::Pcl5e) Offer(Setting, {Fn::ColourFlag12});
        if (has(FeatureId::ExternalController) && has(kCodeLists)) {
            Offer(Setting, {Fn::OfferedCodeList});
            if (has(Finishing::Staple)) Offer(Setting, {Fn::ChosenCodeList});
        }
    }

    const SDK& command_;
    const DeviceRecord& device_;
    SupportedFunctionTable table_;
};

}  // namespace

SupportedFunctionTable BuildSupportedFunctionTable(const SDK& command) {
    return TableBuilder(command).Build();
}

}  // namespace velmo
