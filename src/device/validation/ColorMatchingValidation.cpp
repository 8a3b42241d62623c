/*
 * Settles how a job's colours are matched: by the device, by the driver or through ICM, and with
 * which kind, profile and gamma for images, graphics and text. ValidateColourMatching runs a
 * MatchingValidator once over the context, and its steps rewrite the colour and quality settings
 * of context.record in place. The facts that steer them, such as manual colour and the presets,
 * are read at construction and stay fixed during the run. A colour device takes the manual or the
 * objective route, a monochrome one has matching switched off, and later steps fit kinds and
 * profiles to the ICM method.
 */
#include <algorithm>

#include "base/Text.h"
#include "device/validation/PresetValues.h"
#include "device/validation/Validators.h"

namespace velmo::validation {
namespace {

using Kind = MatchingKind;

bool IsProfileKind(Kind kind) {
    return kind == Kind::CustomProfile || kind == Kind::DownloadedProfile;
}

class MatchingValidator {
public:
    explicit MatchingValidator(ValidationContext& context) : context_(context), record_(context.record) {}

    void Run() {
        // Before the kinds are fitted to the device, and again for a profile that fitting chose.
        GiveUpProfileForConflicts();
        context_.device.isColor() ? FitColorDevice() : FitMonochromeDevice();
        GiveUpProfileForConflicts();
        // This comes before FitKindsToIcmMethod, which reads the method: with DMICMMETHOD_NONE,
        // its replacements for system and driver matching do not touch a device that matches by
        // itself.
        if (deviceMatches_) record_.dm.dmICMMethod = DMICMMETHOD_NONE;
        AdjustAllObjectsWhereFixed();
        FitKindsToIcmMethod();
        // Needs the kinds in their final form, since it spreads the first object's kind over the
        // others.
        if (deviceMatches_) UseOneDeviceProfile();
        if (!trueCms_) ReplaceMissingProfiles();
    }

private:
    bool has(FeatureId feature) const { return context_.has(feature); }
    bool downloadsProfiles() const { return context_.device.has(FeatureId::DownloadCustomProfile); }
    bool postScriptClass() const { return IsPs3Class(context_.driverData.productClass); }
    // Gives out a writable reference although the method is const, because color_ is itself a
    // reference into the record; FitKindsToIcmMethod assigns through it.
    Kind& kindOf(size_t object) const { return color_.objects[object].kind; }

    bool allKindsAre(Kind kind) const {
        return std::ranges::all_of(color_.objects, [&](const ObjectColor& object) { return object.kind == kind; });
    }
    bool allMatch() const {
        return std::ranges::all_of(color_.objects, [](const auto& each) { return each.matching == MatchingState::On; });
    }

    void SetKinds(Kind kind) {
        for (ObjectColor& object : color_.objects) object.kind = kind;
    }
    void ReplaceKind(Kind from, Kind to) {
        for (ObjectColor& object : color_.objects) {
            if (object.kind == from) object.kind = to;
        }
    }
    void TakePresetKinds() { TakeMatchingKinds(color_, preset_, colorPrinting_); }

    /// The kinds of images and text stand for all three.
    template <class Test>
    void TakePresetKindsIf(Test isUnusable) {
        if (isUnusable(kindOf(ColorSettings::kImages)) || isUnusable(kindOf(ColorSettings::kText))) TakePresetKinds();
    }

    // Leaves the flags untouched on a HostCmsModel device. FollowObjective therefore tests that
    // feature itself and calls StopDriverMatching there, while the manual routes keep what was
    // set. The PS3 classes get the matching flag without the quality flag.
    void StartDriverMatching() {
        if (has(FeatureId::HostCmsModel)) return;
        if (!postScriptClass()) quality_.flags.Set(QualityFlag::DriverColorMatching);
        quality_.matchingFlags.Set(MatchingFlag::DriverMatching);
    }

    void FitColorDevice() {
        if (!manual_) return FollowObjective();

        if (trueCms_) {
            FitManualTrueCms();
        } else if (has(FeatureId::ExternalController)) {
            FitManualExternalController();
        } else {
            FitManualDriverMatching();
        }
        // Takes effect only after FitManualDriverMatching, because the other two routes end with
        // DropSpecialChoices, which clears AlternativeGeneral.
        if (colorPrinting_ && quality_.matchingFlags.has(MatchingFlag::AlternativeGeneral)) TakePresetKinds();
    }

    void DropSpecialChoices() {
        quality_.flags.Clear(QualityFlag::PrinterDefaultMatching);
        quality_.matchingFlags.Clear(MatchingFlag::AlternativeGeneral);
    }

    void FitManualTrueCms() {
        // AbsoluteColorimetric and VividPhoto are refused in every case, SpecialRed and the
        // profile kinds only where the device lacks the feature for them.
        TakePresetKindsIf([&](Kind kind) {
            return kind == Kind::AbsoluteColorimetric || kind == Kind::VividPhoto ||
                   (kind == Kind::SpecialRed && !has(FeatureId::ChinaRed)) ||
                   (IsProfileKind(kind) && !downloadsProfiles());
        });
        if (!downloadsProfiles()) ClearCustomProfile(quality_);
        StopDriverMatching(quality_);
        DropSpecialChoices();
    }

    void FitManualExternalController() {
        ClearCustomProfile(quality_);
        TakePresetKindsIf([](Kind kind) {
            return kind == Kind::General || kind == Kind::VividPhoto || kind == Kind::SpecialRed || IsProfileKind(kind);
        });
        // One object with matching switched off is enough to stop driver matching for the whole
        // job: with images and graphics On and text Off, allMatch() is false and the ICM method
        // becomes none as well.
        if (quality_.flags.has(QualityFlag::DeviceColorMatching) || !allMatch()) {
            StopDriverMatching(quality_);
            record_.dm.dmICMMethod = DMICMMETHOD_NONE;
        } else {
            StartDriverMatching();
        }
        DropSpecialChoices();
    }

    void FitManualDriverMatching() {
        ClearCustomProfile(quality_);
        TakePresetKindsIf([](Kind kind) {
            return kind == Kind::AbsoluteColorimetric || kind == Kind::SpecialRed || IsProfileKind(kind);
        });
        if (quality_.flags.has({QualityFlag::PrinterDefaultMatching, QualityFlag::DeviceColorMatching})) {
            StopDriverMatching(quality_);
        } else if (allMatch()) {
            // When allMatch() fails and neither of the two flags is set, no branch applies and the
            // driver matching flags stay as they were stored.
            StartDriverMatching();
        }
    }

    void FollowObjective() {
        SetGamma(color_, preset_.gamma.For(colorPrinting_));
        TakeAdjustedObjects(color_, preset_, colorPrinting_);
        // Has to follow TakeAdjustedObjects, so that the exclusion of images has the last word
        // over the preset.
        if (has(FeatureId::GrayCompensation) && record_.quality.colorProcessing == kProcessingWithoutImages) {
            color_.adjustImages = false;
        }
        ClearColorBalance(color_);
        TakeBrightnessAndContrast(color_, preset_, colorPrinting_);
        if (record_.dm.dmICMMethod == DMICMMETHOD_DEVICE) record_.dm.dmICMMethod = DMICMMETHOD_NONE;

        const bool driverMatches = colorPrinting_ && !trueCms_;
        SetMatchingState(color_, driverMatches ? MatchingState::On : MatchingState::Off);
        if (driverMatches && !has(FeatureId::HostCmsModel)) {
            StartDriverMatching();
        } else {
            StopDriverMatching(quality_);
        }
        if (colorPrinting_) {
            record_.graphics.flags.Assign(GraphicsFlag::ApplicationColorMatching,
                                          preset_.applicationColorMatching != 0);
        }

        record_.quality.baseObjective() == PrintObjective::Other ? KeepUsableKinds() : TakePresetKinds();
        SetProfileFiles(color_, deviceMatches_ ? kNoProfile : kDefaultProfile);
        DropSpecialChoices();
        // Can be set only after DropSpecialChoices, which clears the same flag. The preset kinds
        // taken here also replace kinds that KeepUsableKinds had left alone for
        // PrintObjective::Other.
        if (colorPrinting_ && preset_.matchingFlags.has(MatchingFlag::AlternativeGeneral)) {
            quality_.matchingFlags.Set(MatchingFlag::AlternativeGeneral);
            TakePresetKinds();
        }
        ClearCustomProfile(quality_);
    }

    /// Settings without an objective keep their kinds, as far as the device has them.
    void KeepUsableKinds() {
        // The first two tests need one kind shared by all objects, so CustomProfile for images
        // with General for text matches neither. The third reacts to a single object: one
        // VividPhoto under the true CMS turns the kinds of all objects into Saturation.
        if (allKindsAre(Kind::DownloadedProfile) || allKindsAre(Kind::CustomProfile)) {
            if (!trueCms_ || !downloadsProfiles()) TakePresetKinds();
        } else if (allKindsAre(Kind::SpecialRed)) {
            if (!trueCms_ || !has(FeatureId::ChinaRed)) TakePresetKinds();
        } else if (trueCms_ && std::ranges::count(color_.objects, Kind::VividPhoto, &ObjectColor::kind) != 0) {
            SetKinds(Kind::Saturation);
        }
    }

    void FitMonochromeDevice() {
        record_.dm.dmICMMethod = DMICMMETHOD_NONE;
        StopDriverMatching(quality_);
        DropSpecialChoices();
        quality_.flags.Clear(QualityFlag::DeviceColorMatching);
        SetMatchingState(color_, MatchingState::Off);
        // The presets are asked for with false in place of colorPrinting_, so a colour mode left
        // in the record has no say on a monochrome device.
        if (!manual_) {
            TakeAdjustedObjects(color_, preset_, false);
            TakeBrightnessAndContrast(color_, preset_, false);
            TakeMatchingKinds(color_, preset_, false);
            record_.graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
        }
        if (has(FeatureId::MonoQualityRefine)) SetGamma(color_, Gamma::Level10);
    }

    /// A downloaded profile does not go with a mailbox, toner saving or colour adjustment.
    void GiveUpProfileForConflicts() {
        if (!has(FeatureId::NewColorMatchingConflict) || !trueCms_ || postScriptClass()) return;
        // The text kind speaks for all objects here, and giving up the profile sets them all to
        // General.
        if (!IsProfileKind(kindOf(ColorSettings::kText))) return;
        const bool adjusted = std::ranges::any_of(
            color_.objects, [](const ObjectColor& object) { return object.adjustment != ColorAdjustment{}; });
        if (adjusted || context_.leadsTo(JobOperation::Store) || record_.quality.tonerSave == DefaultOffOn::On) {
            SetKinds(Kind::General);
        }
    }

    /// Only the KRV and ZEPL classes let the user choose which objects are adjusted.
    void AdjustAllObjectsWhereFixed() {
        const ProductClass productClass = context_.driverData.productClass;
        // Processing without images is excluded because adjustImages must be able to stay off
        // there.
        if (manual_ && has(FeatureId::GrayCompensation) && productClass != ProductClass::Zepl &&
            !IsKrvClass(productClass) && record_.quality.colorProcessing != kProcessingWithoutImages) {
            color_.adjustImages = color_.adjustGraphics = color_.adjustText = true;
        }
    }

    void FitKindsToIcmMethod() {
        const DWORD method = record_.dm.dmICMMethod;
        if (context_.device.isColor() && (method == DMICMMETHOD_SYSTEM || method == DMICMMETHOD_DRIVER)) {
            const bool withoutImages = record_.quality.colorProcessing == kProcessingWithoutImages;
            // Gives General a concrete kind for each object. Three General kinds under
            // DMICMMETHOD_DRIVER become Perceptual for images (Colorimetric when processed without
            // images), Perceptual for graphics and Saturation for text, so the later replacement
            // of General finds nothing left.
            const auto replaceGeneral = [&](size_t object, Kind kind) {
                if (kindOf(object) == Kind::General) kindOf(object) = kind;
            };
            replaceGeneral(ColorSettings::kImages, withoutImages ? Kind::Colorimetric : Kind::Perceptual);
            replaceGeneral(ColorSettings::kGraphics, Kind::Perceptual);
            replaceGeneral(ColorSettings::kText, Kind::Saturation);
        }
        if (!has(FeatureId::ColorMatching)) {
            ReplaceKind(Kind::General, Kind::Perceptual);
        } else if (!has(FeatureId::NoColorimetricMatching) && method == DMICMMETHOD_DRIVER) {
            // The intent has to be set before the replacement below, which removes the VividPhoto
            // kind this test looks for.
            if (kindOf(ColorSettings::kImages) == Kind::VividPhoto) record_.dm.dmICMIntent = DMICM_SATURATE;
            ReplaceKind(Kind::VividPhoto, Kind::Saturation);
        }
    }

    /// A device that matches colours itself treats all objects alike.
    void UseOneDeviceProfile() {
        SetMatchingState(color_, MatchingState::Off);
        SetGamma(color_, Gamma::Level10);
        color_.variant = ColorVariant::Current;
        std::ranges::fill(color_.deviceProfiles, DeviceProfileChoice{});
        const bool byDevice = quality_.flags.has(QualityFlag::DeviceColorMatching);
        // The name is copied into a std::string because it may come from the first object's own
        // profile field, one of the fields SetProfileFiles is about to set.
        SetProfileFiles(color_, std::string(byDevice ? kNoProfile : FieldText(color_.objects.front().profileFile)));
        SetKinds(color_.objects.front().kind);
    }

    // Without the true CMS the marker for no profile, compared without regard to case, is replaced
    // by the default. With it the marker is a legitimate value, which FollowObjective and
    // UseOneDeviceProfile write themselves.
    void ReplaceMissingProfiles() {
        for (ObjectColor& object : color_.objects) {
            if (EqualsIgnoringCase(FieldText(object.profileFile), kNoProfile)) {
                SetFieldText(object.profileFile, kDefaultProfile);
            }
        }
    }

    // Initialisers run in declaration order and build on one another: color_ and quality_ need
    // record_, trueCms_ calls has() and so needs context_, and deviceMatches_ needs trueCms_.
    // Moving a member above one it depends on would read that one uninitialised.
    ValidationContext& context_;
    WorkingSettingsRecord& record_;
    ColorSettings& color_ = record_.color;
    PdlQualitySettings& quality_ = record_.pdl.quality;
    const bool manual_ = record_.graphics.flags.has(GraphicsFlag::ManualColor);
    // Describes the job, not the device: it is false for a monochrome job on a colour device,
    // which then follows the presets for monochrome printing.
    const bool colorPrinting_ = record_.graphics.colorMode != OutputColor::Monochrome;
    const bool trueCms_ = has(FeatureId::TrueCms);
    // PostScript 3 jobs are excluded even under the true CMS, so their objects may keep different
    // kinds and profiles.
    const bool deviceMatches_ = trueCms_ && context_.language() != PdlCode::PostScript3;
    const ClassCapabilityMask preset_ =
        GetClassCapabilityMask(record_.productClass(), record_.quality.baseObjective(), context_.device);
};

}  // namespace

void ValidateColourMatching(ValidationContext& context) {
    MatchingValidator(context).Run();
}

}  // namespace velmo::validation
