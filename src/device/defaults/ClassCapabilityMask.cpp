/*
 * Works out the preset that a print objective gives on a particular device. The product class
 * selects one of five rule sets, and each first lays down a base from the device's features, then
 * in most classes applies the objective on top. A final step common to all classes takes back what
 * the device cannot use. The rules all write to one shared preset, so a later assignment wins and
 * moving a step can change the result. Fields that no rule touches keep the values of a newly
 * constructed preset.
 */
#include "device/defaults/ClassCapabilityMask.h"

#include "device/DeviceRecord.h"

namespace velmo {
namespace {

using Objective = PrintObjective;
using Matching = MatchingKind;

/// Builds one preset. The rules of each class depend on their order.
class PresetBuilder {
public:
    // Keeps a reference to `device`, which must outlive the builder.
    PresetBuilder(ProductClass productClass, Objective objective, const DeviceRecord& device)
        : class_(productClass), objective_(objective), device_(device) {}

    // Meant to run once per builder, since a second run would start from the preset and objective
    // that the first one changed.
    ClassCapabilityMask Build() {
        // Tested ahead of IsKrvClass so that this class gets its own rules whatever that function
        // answers for it.
        if (class_ == ProductClass::TessaroKrv) {
            FillTessaroKrv();
        } else if (IsKrvClass(class_)) {
            FillKrv();
        } else if (IsPcl6Class(class_)) {
            FillPcl6();
        } else if (IsPs3Class(class_)) {
            FillPs3();
        } else {
            FillOther();
        }
        FitToDevice();
        return preset_;
    }

private:
    bool has(FeatureId feature) const { return IsDeviceFeatureAvailable(class_, device_, feature); }
    bool color() const { return device_.isColor(); }
    bool trueCms() const { return has(FeatureId::TrueCms); }
    bool downloadsProfiles() const { return has(FeatureId::DownloadCustomProfile); }
    bool externalController() const { return has(FeatureId::ExternalController); }
    bool newDefaults() const { return device_.enabled.has(FlagId::ObjectiveDefault2); }
    // Needs both flags, so newDefaults() can hold without it. Rules that ask for one are not
    // interchangeable with rules that ask for the other.
    bool newObjectives() const { return newDefaults() && device_.enabled.has(FlagId::Objective); }
    bool singleFunction() const { return !device_.isMfp(); }
    // The flag alone is not enough; the detail level must be Complex as well.
    bool printerSharpens() const {
        return device_.enabled.has(FlagId::HyperSharpnessPrinterDefault) &&
               device_.details.hyperSharpnessPrinterDefault == DetailLevel::Complex;
    }

    // What several classes share.

    void Match(Matching image, Matching graphics, Matching text) {
        preset_.imageMatching = image;
        preset_.graphicsMatching = graphics;
        preset_.textMatching = text;
    }
    void Match(Matching all) { Match(all, all, all); }
    void MatchIf(bool condition, Matching all) {
        if (condition) Match(all);
    }
    void MatchByObject() { Match(Matching::General, Matching::Perceptual, Matching::Saturation); }
    // Despite the name it also serves colour devices: ApplyKrvCad calls it under the new defaults
    // without asking for colour.
    void MatchForMonochrome() { Match(Matching::Perceptual, Matching::Saturation, Matching::Saturation); }

    void SetResolution(int16_t dpi) { preset_.resolution = dpi; }
    // Records objective_ as it is at this moment, so any replacement of the objective has to come
    // first, as in FillPcl6.
    void NameObjective() { preset_.objective = static_cast<uint8_t>(objective_); }
    void IncreaseBlack() { preset_.blackDensityIncrease = DefaultOnOff::On; }

    /// The fine adjustment of the five objectives that favour some hues.
    void AdjustHues() {
        constexpr DensityLevels kSlight{2, 1, -2}, kEven{3, 2, -1}, kMedium{4, 2, -2}, kStrong{5, 3, -3};
        auto& p = preset_;
        switch (objective_) {
        // Each hue adjusts the two inks that mix into it, here cyan and magenta for blue, and
        // leaves the third alone. VividMode takes the default branch and adjusts all three.
        case Objective::BlueMode: p.cyanLevels = p.magentaLevels = kMedium; break;
        case Objective::GreenMode: p.cyanLevels = p.yellowLevels = kStrong; break;
        case Objective::RedMode: p.magentaLevels = p.yellowLevels = kStrong; break;
        case Objective::FreshMode: p.magentaLevels = p.yellowLevels = kSlight; break;
        default: p.cyanLevels = p.magentaLevels = p.yellowLevels = kEven; break;
        }
        p.printFlags.Set(PresetPrintFlag::DensityFineAdjustment);
    }

    /// What the objectives from BlueMode to VividMode do in every class that knows them.
    void ApplyColorEffect() {
        constexpr uint8_t kSharper = 5;
        IncreaseBlack();
        switch (objective_) {
        case Objective::DarkMode:
            // DarkMode raises all four densities one step above neutral, then falls through, so it
            // also gets the deeper images and the sharpness of ClearMode.
            preset_.cyanDensity = preset_.magentaDensity = preset_.yellowDensity = preset_.blackDensity =
                kNeutralDensity + 1;
            [[fallthrough]];
        case Objective::ClearMode:
            preset_.imageFlags.Set(PresetImageFlag::DeepenImages);
            preset_.sharpness = kSharper;
            break;
        case Objective::LightMode: preset_.imageFlags.Set(PresetImageFlag::Clarvex); break;
        // Nothing beyond the black increase here; what sets this objective apart is the blurring
        // that ApplyEdgeSharpness chooses, where the class calls it.
        case Objective::SmoothMode: break;
        default: AdjustHues(); break;
        }
    }

    // Relies on the order of the enumerators: one inserted between these two becomes a colour
    // effect in each class that asks.
    bool isColorEffect() const { return objective_ >= Objective::BlueMode && objective_ <= Objective::VividMode; }

    /// The colour effects that work on edges rather than on hues.
    bool isEdgeEffect() const {
        return objective_ == Objective::DarkMode || objective_ == Objective::SmoothMode ||
               objective_ == Objective::ClearMode;
    }

    void ApplyEdgeSharpness() {
        // Every objective other than DarkMode and SmoothMode ends at Middle, so callers check
        // isEdgeEffect() first. Of the edge effects that leaves ClearMode.
        preset_.hyperSharpness = objective_ == Objective::DarkMode     ? HyperSharpness::Strong
                                 : objective_ == Objective::SmoothMode ? HyperSharpness::Blurring
                                                                       : HyperSharpness::Middle;
    }

    /// All colour effects but the two coarse ones print at the higher resolution.
    void RaiseResolutionForColorEffect() {
        if (objective_ != Objective::DarkMode && objective_ != Objective::SmoothMode) SetResolution(1200);
    }

    // The KRV classes.

    void FillKrv() {
        preset_.applicationColorMatching = 1;
        preset_.reduceGraphics = has(FeatureId::ReducingGraphicsDefault);
        // Otherwise matching stays at its initial values until the objective sets it.
        if (!trueCms() && !newObjectives()) MatchByObject();
        if (trueCms() || has(FeatureId::HostCmsModel)) preset_.driverColorMatching = false;
        if (!color()) {
            preset_.hyperSharpness = HyperSharpness::Off;
            preset_.colorDepth = ColorDepth::Standard;
        }
        // Placed after the monochrome rule on purpose of order: a monochrome device whose printer
        // sharpens by itself ends with PrinterDefault, not Off.
        if (printerSharpens()) preset_.hyperSharpness = HyperSharpness::PrinterDefault;
        // Only a starting value. Publication, Photo and Cad replace the monochrome pattern on a
        // monochrome device.
        ApplyDefaultHalftoning();

        NameObjective();
        isColorEffect() ? ApplyKrvColorEffect() : ApplyKrvDocumentObjective();
        ApplyKrvModelObjective();
        // Has to come last, because Photo and the colour effects set the level to 100. A
        // monochrome device ends at 150 with every objective.
        if (!color()) preset_.imageLevel = 150;
    }

    void FillTessaroKrv() {
        preset_.gradationSmoothing = SmoothingLevel::PrinterDefault;
        preset_.applicationColorMatching = trueCms();
        if (!trueCms() && !newObjectives()) MatchByObject();
        if (trueCms()) preset_.driverColorMatching = false;
        if (!color()) preset_.hyperSharpness = HyperSharpness::Off;

        NameObjective();
        // Colour effects are not told apart here. An objective such as BlueMode matches no case in
        // either switch, so the preset carries its number but no adjustments.
        ApplyKrvDocumentObjective();
        ApplyTessaroKrvObjective();
        // Runs after the objective so that it also removes a pattern the objective has just
        // chosen, such as Pattern5 for Photo.
        DropUnsupportedHalftoning();
        if (!color()) preset_.imageLevel = 150;
    }

    void ApplyDefaultHalftoning() {
        if (has(FeatureId::MonoHalftones) && has(FeatureId::HalftoneDefaultPattern1)) {
            preset_.monoHalftoning = Halftoning::Pattern1;
        }
    }

    void DropUnsupportedHalftoning() {
        if (!has(FeatureId::Halftones)) preset_.colorHalftoning = preset_.monoHalftoning = Halftoning::PrinterDefault;
    }

    void ApplyKrvDocumentObjective() {
        switch (objective_) {
        case Objective::Publication:
        case Objective::PublicationMode:
            if (!color()) preset_.monoHalftoning = Halftoning::Pattern1;
            SetImageLevelAndObjectType(150, 1);
            // The matching rules of these objectives have three tiers: TrueCms first, then the new
            // defaults, then the old ones. With the old defaults Publication sets nothing and
            // keeps the matching by object from the start.
            if (trueCms()) {
                Match(Matching::Perceptual);
            } else if (newDefaults()) {
                Match(Matching::Perceptual, Matching::Perceptual, Matching::Saturation);
            }
            break;
        case Objective::Graphics:
            SetImageLevelAndObjectType(150, 1);
            if (trueCms()) {
                Match(Matching::General);
            } else if (newDefaults()) {
                preset_.textMatching = Matching::Saturation;
            } else {
                // Changes the colour half alone; the monochrome half keeps its earlier value.
                preset_.imageMatching.color = Matching::Perceptual;
            }
            break;
        case Objective::Photo: ApplyKrvPhoto(); break;
        case Objective::Cad:
        case Objective::CadMode: ApplyKrvCad(); break;
        case Objective::General: MatchIf(trueCms() && downloadsProfiles(), Matching::DownloadedProfile); break;
        case Objective::HighDefinition:
        case Objective::HighDefinitionMode:
            SetResolution(1200);
            preset_.objectType = 1;
            break;
        case Objective::SpecialRed: MatchIf(trueCms() && color(), Matching::SpecialRed); break;
        default: break;
        }
    }

    void SetImageLevelAndObjectType(uint8_t imageLevel, uint8_t objectType) {
        preset_.imageLevel = imageLevel;
        preset_.objectType = objectType;
    }

    void ApplyKrvPhoto() {
        if (!color()) preset_.monoHalftoning = Halftoning::Pattern5;
        SetImageLevelAndObjectType(100, 2);
        // Leaves matching as it was, but the halftoning, image level and object type above still
        // apply.
        if (has(FeatureId::NoColorimetricMatching)) return;
        if (trueCms()) {
            Match(Matching::Saturation);
        } else if (newDefaults()) {
            Match(Matching::VividPhoto);
        } else {
            preset_.imageMatching.color = Matching::VividPhoto;
        }
    }

    void ApplyKrvCad() {
        if (color()) {
            preset_.colorHalftoning = Halftoning::ErrorDiffusion;
        } else {
            preset_.monoHalftoning = Halftoning::Pattern4;
        }
        SetImageLevelAndObjectType(150, 1);
        // Applies to colour devices too, since it concerns their monochrome output.
        preset_.brightness.mono = -6;
        if (trueCms()) {
            Match(Matching::Saturation);
        } else if (newDefaults()) {
            MatchForMonochrome();
        } else {
            preset_.imageMatching.color = Matching::Perceptual;
            preset_.graphicsMatching.color = preset_.textMatching.color = Matching::Saturation;
        }
    }

    void ApplyKrvColorEffect() {
        ApplyColorEffect();
        RaiseResolutionForColorEffect();
        SetImageLevelAndObjectType(100, 2);
        // A monochrome device gets edge sharpness only if its printer sharpens by itself.
        // Otherwise the Off from FillKrv stands.
        if (isEdgeEffect() && (color() || printerSharpens())) ApplyEdgeSharpness();
        MatchIf(trueCms(), isEdgeEffect() ? Matching::General : Matching::Saturation);
    }

    /// What the classes outside the Tessaro line add to the document objectives.
    void ApplyKrvModelObjective() {
        if (objective_ == Objective::General && !color() && !has(FeatureId::MonoQualityRefine)) {
            preset_.renderingDepth = RenderingDepth::OneBitThroughout;
        }
        // Everything below needs SimpleColorAdjust, whereas the rule above applies without it.
        if (!has(FeatureId::SimpleColorAdjust)) return;
        if (objective_ == Objective::CadMode || objective_ == Objective::HighDefinition ||
            objective_ == Objective::HighDefinitionMode) {
            IncreaseBlack();
        }
        if (objective_ == Objective::HighDefinitionMode && color()) preset_.colorHalftoning = kResolutionHalftoning;
    }

    void ApplyTessaroKrvObjective() {
        switch (objective_) {
        case Objective::Graphics:
            preset_.grayCompensation = GrayCompensation::Text;
            preset_.lineControl = LineControl::Gradation;
            break;
        case Objective::Cad:
        case Objective::CadMode: preset_.lineControl = LineControl::Resolution; break;
        case Objective::HighDefinition:
        case Objective::HighDefinitionMode: preset_.highlightThinLines = DefaultOffOn::Off; break;
        case Objective::Draft: SetResolution(300); break;
        default: break;
        }
    }

    // The PCL6 and PostScript classes.

    /// These classes leave more to the printer than the KRV classes do.
    void StartWithPrinterDefaults() {
        preset_.tonerSave = DefaultOffOn::PrinterDefault;
        preset_.gradationSmoothing = SmoothingLevel::PrinterDefault;
        // FillPcl6 may switch this on again for a colour device without TrueCms.
        preset_.driverColorMatching = false;
        preset_.applicationColorMatching = 1;
        // A starting value: Draft lowers it to 300 in PCL6, while the high-definition objectives
        // and most colour effects raise it to 1200.
        SetResolution(has(FeatureId::ResolutionDefault1200) ? 1200 : 600);
        if (has(FeatureId::PixelDepth) && has(FeatureId::DepthDefault)) preset_.colorDepth = ColorDepth::PrinterDefault;
        if (!color()) {
            // The document objectives of PCL6 change matching only on colour devices, so on a
            // monochrome one this choice lasts through them.
            MatchForMonochrome();
            preset_.gamma = Gamma::Level10;
        }
    }

    /// For a colour device that does not match colours itself.
    void MatchInDriver() {
        // Callers make sure that the device has colour and lacks TrueCms. Under the new defaults
        // and without an external controller, the flag is all that changes here.
        preset_.matchingFlags.Set(MatchingFlag::DriverMatching);
        if (externalController()) {
            Match(Matching::Perceptual);
        } else if (!newDefaults()) {
            MatchByObject();
            preset_.matchingFlags.Set(MatchingFlag::AlternativeGeneral);
        }
    }

    void FillPcl6() {
        if (objective_ == Objective::General && device_.isMono()) {
            // Must precede NameObjective, so that the preset is both filled and labelled as
            // DocumentAndTable.
            objective_ = Objective::DocumentAndTable;
        }
        StartWithPrinterDefaults();
        preset_.fontFlags = PresetFontFlag::DownloadTrueType;
        preset_.pclOptions = PresetPclFlag::DeviceImageDither;
        if (!color()) preset_.hyperSharpness = HyperSharpness::Off;
        if (color() && !trueCms()) {
            MatchInDriver();
            const bool hostCms = has(FeatureId::HostCmsModel);
            // The flag and driverColorMatching can differ. With an external controller and host
            // CMS both are off; with just one of the two the flag stays set while
            // driverColorMatching is false; with neither both are on.
            if (externalController() && hostCms) preset_.matchingFlags.Clear(MatchingFlag::DriverMatching);
            preset_.driverColorMatching = !externalController() && !hostCms;
        }
        // Comes after the monochrome rule above, so it can replace Off.
        if (printerSharpens()) preset_.hyperSharpness = HyperSharpness::PrinterDefault;
        const auto jpegMethod = device_.details.jpegCompressMethod;
        if (color() && (jpegMethod == 1 || jpegMethod == 2)) preset_.jpegCompression = JpegCompression::Speed;

        NameObjective();
        isColorEffect() ? ApplyPcl6ColorEffect() : ApplyPcl6DocumentObjective();
        // Last, because the objectives assign patterns without asking whether the device has
        // halftones.
        DropUnsupportedHalftoning();
    }

    /// Chooses the matching of a colour device by how it matches: itself, by the new defaults or by the old ones.
    /// An external controller matches perceptually from the start and stays so.
    void MatchPcl6(Matching withTrueCms, Matching withNewDefaults, Matching otherwise) {
        if (!color()) return;
        // TrueCms is asked first, so an external controller that has it still takes `withTrueCms`.
        // The perceptual start comes from MatchInDriver, which such a device skips.
        if (trueCms()) {
            Match(withTrueCms);
        } else if (!externalController()) {
            Match(newDefaults() ? withNewDefaults : otherwise);
        }
    }

    void ApplyPcl6DocumentObjective() {
        const bool oldDriverMatching = color() && !trueCms() && !newDefaults();
        // How a case ends matters. Those that break go on to clear AlternativeGeneral below;
        // General, Draft and objectives without a case return and keep the flag if MatchInDriver
        // set it.
        switch (objective_) {
        case Objective::DocumentAndTable:
            if (!has(FeatureId::MonoQualityRefine) && !has(FeatureId::ResolutionDefault1200)) {
                preset_.renderingDepth = RenderingDepth::OneBit;
            }
            preset_.fontFlags.Set(PresetFontFlag::UsePrinterFonts);
            break;
        case Objective::Publication:
        case Objective::PublicationMode:
            preset_.monoHalftoning = Halftoning::Pattern1;
            MatchPcl6(Matching::Perceptual, Matching::Perceptual, Matching::General);
            break;
        case Objective::Graphics: MatchIf(oldDriverMatching, Matching::Perceptual); break;
        case Objective::Photo:
            MatchPcl6(Matching::Saturation, Matching::VividPhoto, Matching::VividPhoto);
            if (!has(FeatureId::NoColorimetricMatching)) preset_.colorDepth = ColorDepth::Highest;
            preset_.monoHalftoning = Halftoning::Pattern5;
            break;
        case Objective::Cad:
        case Objective::CadMode:
            MatchPcl6(Matching::Saturation, Matching::Saturation, Matching::Perceptual);
            preset_.colorHalftoning = Halftoning::ErrorDiffusion;
            preset_.monoHalftoning = Halftoning::Pattern4;
            if (!color()) preset_.fontFlags.Set(PresetFontFlag::UsePrinterFonts);
            preset_.brightness.mono = -6;
            if (objective_ == Objective::CadMode && has(FeatureId::SimpleColorAdjust)) IncreaseBlack();
            break;
        case Objective::HighDefinition:
        case Objective::HighDefinitionMode:
            // An external controller is left out because its perceptual matching from
            // MatchInDriver should remain; the Graphics case needs no such test, as it asks for
            // Perceptual itself.
            MatchIf(oldDriverMatching && !externalController(), Matching::General);
            SetResolution(1200);
            preset_.highlightThinLines = DefaultOffOn::Off;
            if (objective_ == Objective::HighDefinitionMode && has(FeatureId::SimpleColorAdjust)) {
                preset_.colorHalftoning = kResolutionHalftoning;
                IncreaseBlack();
            }
            break;
        case Objective::SpecialRed:
            MatchIf(color() && trueCms(), Matching::SpecialRed);
            preset_.fontFlags.Set(PresetFontFlag::UsePrinterFonts);
            break;
        case Objective::General:
            MatchWithDownloadedProfile();
            preset_.fontFlags.Set(PresetFontFlag::UsePrinterFonts);
            return;
        case Objective::Draft: SetResolution(300); return;
        default: return;
        }
        preset_.matchingFlags.Clear(MatchingFlag::AlternativeGeneral);
    }

    void MatchWithDownloadedProfile() {
        MatchIf(color() && trueCms() && downloadsProfiles(), Matching::DownloadedProfile);
    }

    void ApplyPcl6ColorEffect() {
        ApplyColorEffect();
        RaiseResolutionForColorEffect();
        // The hue effects and LightMode end here. Unlike most matching rules of this class, this
        // one does not ask for colour.
        if (!isEdgeEffect()) return MatchIf(trueCms(), Matching::Saturation);

        // DarkMode and SmoothMode, which stay at the starting resolution, get the highest depth
        // instead. ClearMode prints at 1200 and keeps its depth.
        if (objective_ != Objective::ClearMode && has(FeatureId::PixelDepth)) preset_.colorDepth = ColorDepth::Highest;
        // Stricter than in the KRV classes, where a colour device gets edge sharpness even if its
        // printer does not sharpen.
        if (printerSharpens()) ApplyEdgeSharpness();
        MatchWithDownloadedProfile();
    }

    /// PostScript has no objectives: every one gives the same preset.
    void FillPs3() {
        // NameObjective is not called in this method, so the objective field of the preset keeps
        // its initial value.
        StartWithPrinterDefaults();
        preset_.hyperSharpness = HyperSharpness::PrinterDefault;
        if (!color() && !has(FeatureId::ModeDetailDefault24Bpp)) preset_.renderingDepth = RenderingDepth::OneBit;
        if (color() && !trueCms()) MatchInDriver();
        MatchWithDownloadedProfile();
        // No device answers this feature yet, so the preset leaves toner reduction at the printer's default.
        constexpr FeatureId kTonerReductionPreset{0x18001000};
        if (has(FeatureId::TonerReduction) && has(kTonerReductionPreset)) {
            preset_.tonerReduction = TonerReduction::Normal;
        }
    }

    // The ZEPL class and those without rules of their own.

    void FillOther() {
        preset_.imageLevel = 150;
        preset_.colorProcessing = 0;
        preset_.hyperSharpness = HyperSharpness::PrinterDefault;
        preset_.applicationColorMatching = 1;
        // Done without a condition here. The objectives replace it where TrueCms or the new
        // objectives apply, and partly in other cases.
        MatchByObject();
        if (trueCms() || has(FeatureId::HostCmsModel)) preset_.driverColorMatching = false;
        if (device_.isSfp() && device_.isMono()) {
            preset_.zeplFlags.Set(PresetZeplFlag::MonoSingleFunction);
        }
        ApplyDefaultHalftoning();

        NameObjective();
        isColorEffect() ? ApplyOtherColorEffect() : ApplyOtherDocumentObjective();
    }

    void HalftoneByKind(Halftoning multiFunction) {
        // A single-function device gets Pattern1 whatever is passed; the argument counts for
        // multi-function devices only. On a monochrome device FitToDevice later discards either
        // choice.
        preset_.colorHalftoning = singleFunction() ? Halftoning::Pattern1 : multiFunction;
    }

    void MatchOther(Matching kind) {
        if (trueCms()) {
            Match(kind);
        } else if (newObjectives()) {
            // Text keeps Saturation here, while TrueCms gives all three objects the same kind.
            // With neither, the matching already in the preset stands.
            Match(kind, kind, Matching::Saturation);
        }
    }

    void ApplyOtherDocumentObjective() {
        switch (objective_) {
        case Objective::Publication:
        case Objective::PublicationMode:
            HalftoneByKind(device_.enabled.has(FlagId::OfficeHalftone) && color() ? Halftoning::Pattern1
                                                                                  : Halftoning::Pattern7);
            preset_.monoHalftoning = Halftoning::Pattern1;
            MatchOther(Matching::Perceptual);
            break;
        case Objective::Graphics:
            HalftoneByKind(Halftoning::Pattern6);
            if (singleFunction()) preset_.grayCompensation = GrayCompensation::All;
            // Lasts only when MatchOther changes nothing, since Match overwrites the image
            // matching. With TrueCms or the new objectives, images end at General.
            preset_.imageMatching.color = Matching::Perceptual;
            MatchOther(Matching::General);
            break;
        case Objective::Photo:
            if (color()) preset_.colorDepth = ColorDepth::Highest;
            HalftoneByKind(Halftoning::Pattern6);
            preset_.monoHalftoning = Halftoning::Pattern5;
            preset_.imageLevel = 100;
            MatchIf(trueCms() || newObjectives(), Matching::General);
            break;
        case Objective::Cad:
        case Objective::CadMode: ApplyOtherCad(); break;
        case Objective::General: ApplyOtherGeneral(); break;
        case Objective::Custom:
            if (!color()) {
                preset_.renderingDepth = RenderingDepth::OneBit;
                preset_.colorDepth = ColorDepth::Standard;
            }
            // HalftoneByKind does not fit here, because single-function devices take Pattern3
            // instead of Pattern1.
            preset_.colorHalftoning = singleFunction() ? Halftoning::Pattern3 : Halftoning::Pattern6;
            preset_.monoHalftoning = Halftoning::Pattern3;
            preset_.zeplFlags.Set(PresetZeplFlag::CustomObjective);
            preset_.imageMatching.color = Matching::Perceptual;
            MatchIf(trueCms(), Matching::Perceptual);
            break;
        default: break;
        }
    }

    void ApplyOtherCad() {
        if (!color() && device_.isSfp()) preset_.renderingDepth = RenderingDepth::OneBitThroughout;
        HalftoneByKind(Halftoning::Pattern2);
        preset_.monoHalftoning = Halftoning::Pattern4;
        preset_.imageMatching.color = Matching::Perceptual;
        preset_.graphicsMatching.color = Matching::Saturation;
        // These settings shape the monochrome output of a colour device. A monochrome device keeps
        // its initial contrast, brightness and gamma at this point.
        if (color()) {
            preset_.adjustedObjects.mono = {AdjustedObject::Graphics, AdjustedObject::Text};
            preset_.contrast.mono = 10;
            preset_.brightness.mono = -10;
            preset_.gamma.mono = Gamma::Level22;
        }
        MatchIf(trueCms(), Matching::Saturation);
        // Not tied to SimpleColorAdjust, as it is in the KRV and PCL6 rules.
        if (objective_ == Objective::CadMode) IncreaseBlack();
    }

    void ApplyOtherGeneral() {
        if (color()) {
            // A monochrome device keeps the 150 set in FillOther.
            preset_.imageLevel = 200;
        } else {
            if (!has(FeatureId::MonoQualityRefine)) preset_.renderingDepth = RenderingDepth::OneBitThroughout;
            preset_.colorDepth = ColorDepth::Standard;
        }
        MatchIf(trueCms() || newObjectives(), Matching::General);
        // Follows the line above so that a downloaded profile replaces General. Here the feature
        // alone decides, whereas PCL6 and PostScript also ask for colour and TrueCms.
        MatchIf(downloadsProfiles(), Matching::DownloadedProfile);
    }

    void ApplyOtherColorEffect() {
        ApplyColorEffect();
        if (color()) preset_.colorDepth = ColorDepth::Highest;
        if (!singleFunction()) preset_.colorHalftoning = Halftoning::Pattern6;
        // VividMode keeps the level of 150 from FillOther.
        if (objective_ != Objective::VividMode) preset_.imageLevel = 100;
        if (!isEdgeEffect()) return MatchIf(trueCms(), Matching::Saturation);

        // Asks about the HyperSharpness setting itself, not about the printer's default as
        // printerSharpens() does. Without it, the PrinterDefault from FillOther remains.
        if (device_.enabled.has(FlagId::HyperSharpness) && device_.details.hyperSharpness == DetailLevel::Complex)
            ApplyEdgeSharpness();
        MatchIf(trueCms(), Matching::General);
        MatchIf(downloadsProfiles(), Matching::DownloadedProfile);
    }

    /// The last word, in every class.
    void FitToDevice() {
        // Overrides whatever gamma the class rules chose for monochrome, such as the Level22 that
        // ApplyOtherCad sets on colour devices.
        if (has(FeatureId::MonoQualityRefine)) preset_.gamma.mono = Gamma::Level10;
        if (!color()) {
            // Undoes a depth chosen without regard to the device. Photo in PCL6 may ask for
            // Highest, which a monochrome device without PixelDepth cannot keep.
            if (!has(FeatureId::PixelDepth)) preset_.colorDepth = ColorDepth::Standard;
            preset_.colorHalftoning = Halftoning::PrinterDefault;
        }
        if (IsPcl6Class(class_)) {
            // PCL6 always gets one of these two values. The other classes keep what their
            // objective chose, such as Text for Graphics in ApplyTessaroKrvObjective, unless the
            // next branch turns compensation off.
            preset_.grayCompensation =
                has(FeatureId::GrayCompensationDefault) ? GrayCompensation::TextAndGraphics : GrayCompensation::Text;
        } else if (!color() || externalController() || has(FeatureId::SpecialMonochrome)) {
            preset_.grayCompensation = GrayCompensation::Off;
        }
    }

    static constexpr Halftoning kResolutionHalftoning{1};

    const ProductClass class_;
    // Not const, because FillPcl6 may replace it; rules that run later see the replacement.
    Objective objective_;
    const DeviceRecord& device_;
    ClassCapabilityMask preset_;
};

}  // namespace

ClassCapabilityMask GetClassCapabilityMask(ProductClass productClass, PrintObjective objective,
                                           const DeviceRecord& device) {
    // A new builder for each call, so no settings carry over from one preset to the next.
    return PresetBuilder(productClass, objective, device).Build();
}

}  // namespace velmo
