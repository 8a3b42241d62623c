/*
 * Registers the print quality dialogs and the data that the density dialogs work from. Most rows
 * name a class of their own, with variants where the device's colour ability or features call for
 * another layout. The density dialogs share one class instead: a constant DensityDialog lists the
 * settings and pictures of one dialog, and its address is passed as a template argument, which
 * Page hands to the constructor.
 */
#include "UI/dialogs/quality/ColorAdjustmentProc.h"
#include "UI/dialogs/quality/ColorMatchingProc2.h"
#include "UI/dialogs/quality/DensityAdjustProc.h"
#include "UI/dialogs/quality/QualityDetailsSetProc.h"
#include "UI/dialogs/quality/QualityModeProc.h"
#include "UI/dialogs/quality/QualitySetProcs.h"
#include "UI/registry/DialogRows.h"
#include "ids/DensityAdjustment.h"
#include "settings/SettingId.h"

namespace velmo {
namespace {

// A colour device with SpecialMonochrome takes the mono layout as well. GetColorSettingsSheet
// chooses the sheet's title by a test of its own, so the two need to be kept in step.
constexpr TemplateVariant kColorAdjustmentVariants[] = {
    {layout::ColorAdjustmentMono,
     ONLY_IF(!context.device().isColor() || context.device().has(FeatureId::SpecialMonochrome))},
};

// Not exclusive: a colour device with both TrueCms and ExternalController meets the last two
// conditions, and the TrueCms layout stands first. A mono device is caught before either feature
// counts.
constexpr TemplateVariant kColorMatchingVariants[] = {
    {layout::ColorMatchingMono, ONLY_IF(!context.device().isColor())},
    {layout::ColorMatchingTrueCms, ONLY_IF(context.has(FeatureId::TrueCms))},
    {layout::ColorMatchingExternalController, ONLY_IF(context.has(FeatureId::ExternalController))},
};

constexpr TemplateVariant kTrappingVariants[] = {
    {layout::TrappingComplex, ONLY_IF(context.device().details.trapping == DetailLevel::Complex)},
};

constexpr TemplateVariant kTonerDensityVariants[] = {
    {layout::TonerDensityMono, ONLY_IF(!context.device().isColor())},
};

// --- The density dialogs

constexpr DensityDialog kTonerDensity{.fields = {SettingId::DensityCyanEdit, SettingId::DensityMagentaEdit,
                                                 SettingId::DensityYellowEdit, SettingId::DensityBlackEdit},
                                      .pictures = {},
                                      .isFineAdjustment = false};

// Expands to nine control and icon pairs by pasting the toner's name into the identifiers: Black
// gives control::BlackLightSample with icon::BlackLowDensity. Six controls belong to the toner,
// while the last three are scales common to the four dialogs. A further toner therefore needs its
// six controls and three density icons declared under the same name pattern.
#define FINE_ADJUST_PICTURES(Toner)                                                                                 \
    {control::Toner##LightSample, icon::Toner##LowDensity}, {control::Toner##DarkSample, icon::Toner##HighDensity}, \
        {control::Toner##DensityScale, icon::DensityScale}, {control::Toner##HighSample, icon::Toner##HighDensity}, \
        {control::Toner##MediumSample, icon::Toner##MediumDensity},                                                 \
        {control::Toner##LowSample, icon::Toner##LowDensity}, {control::HighDensityScale, icon::DensityScale},      \
        {control::MediumDensityScale, icon::DensityScale}, {                                                        \
        control::LowDensityScale, icon::DensityScale                                                                \
    }

constexpr DensityPicture kBlackPictures[] = {FINE_ADJUST_PICTURES(Black)};
constexpr DensityPicture kCyanPictures[] = {FINE_ADJUST_PICTURES(Cyan)};
constexpr DensityPicture kMagentaPictures[] = {FINE_ADJUST_PICTURES(Magenta)};
constexpr DensityPicture kYellowPictures[] = {FINE_ADJUST_PICTURES(Yellow)};

// The fields run high, medium, low and then the toner's overall density. Black's first three ids
// carry no toner name, unlike those of the other toners. The fourth, DensityBlackEdit, is also a
// field of kTonerDensity, so both dialogs refer to the same setting.
constexpr DensityDialog kFineAdjustBlack{
    .fields = {SettingId::HighDensity, SettingId::MediumDensity, SettingId::LowDensity, SettingId::DensityBlackEdit},
    .pictures = kBlackPictures,
    .isFineAdjustment = true};
constexpr DensityDialog kFineAdjustCyan{.fields = {SettingId::HighDensityCyan, SettingId::MediumDensityCyan,
                                                   SettingId::LowDensityCyan, SettingId::DensityCyanEdit},
                                        .pictures = kCyanPictures,
                                        .isFineAdjustment = true};
constexpr DensityDialog kFineAdjustMagenta{.fields = {SettingId::HighDensityMagenta, SettingId::MediumDensityMagenta,
                                                      SettingId::LowDensityMagenta, SettingId::DensityMagentaEdit},
                                           .pictures = kMagentaPictures,
                                           .isFineAdjustment = true};
constexpr DensityDialog kFineAdjustYellow{.fields = {SettingId::HighDensityYellow, SettingId::MediumDensityYellow,
                                                     SettingId::LowDensityYellow, SettingId::DensityYellowEdit},
                                          .pictures = kYellowPictures,
                                          .isFineAdjustment = true};

// Each density row instantiates Page with a different address, which yields a separate function
// per dialog, so no other field has to carry the data. Such an address must belong to an object
// with static storage, which is why the DensityDialog constants cannot move into a function.
// FineAdjustBlack serves two sheets: it is the last page of the colour density sheet and the
// single page of the mono one.
constexpr DialogRow kRows[] = {
    {DialogId::QualityMode, Page<QualityModeProc>, layout::QualityMode, text::QualityHelp},
    {DialogId::QualityDetails, Page<QualityDetailsSetProc>, layout::QualityDetails, text::QualityHelp},
    {DialogId::ColorAdjustment, Page<ColorAdjustmentProc>, layout::ColorAdjustment, text::QualityHelp,
     kColorAdjustmentVariants},
    {DialogId::ColorMatching, Page<ColorMatchingProc2>, layout::ColorMatching, text::QualityHelp,
     kColorMatchingVariants},
    {DialogId::Trapping, Page<TrappingSetProc>, layout::Trapping, text::QualityHelp, kTrappingVariants},
    {DialogId::ClarvexSet, Page<CmSvProc>, layout::ClarvexSet, text::QualityHelp},
    {DialogId::Threshold, Page<ThresholdSetProc>, layout::Threshold, text::QualityHelp},
    // No control opens these two, and their groups hold no settings to show; asked for, they cannot be shown.
    {DialogId::ColorDetailsClarvex, Page<ColorDetailsClarvexProc>, TemplateId::None, text::QualityHelp},
    {DialogId::Substitution, Page<CmSvProc>, TemplateId::None, text::QualityHelp},
    {DialogId::TonerDensity, Page<PCTonerDensityCommProc, &kTonerDensity>, layout::TonerDensity, text::QualityHelp,
     kTonerDensityVariants},
    {DialogId::FineAdjustCyan, Page<PCTonerDensityCommProc, &kFineAdjustCyan>, layout::FineAdjustCyan,
     text::FineAdjustHelp},
    {DialogId::FineAdjustMagenta, Page<PCTonerDensityCommProc, &kFineAdjustMagenta>, layout::FineAdjustMagenta,
     text::FineAdjustHelp},
    {DialogId::FineAdjustYellow, Page<PCTonerDensityCommProc, &kFineAdjustYellow>, layout::FineAdjustYellow,
     text::FineAdjustHelp},
    {DialogId::FineAdjustBlack, Page<PCTonerDensityCommProc, &kFineAdjustBlack>, layout::FineAdjustBlack,
     text::FineAdjustHelp},
};

}  // namespace

std::span<const DialogRow> GetQualityDialogRows() {
    return kRows;
}

}  // namespace velmo
