// The four dialogs that adjust the density of one toner each: overall, and in its high, medium and low range.

#include "ids/DensityAdjustment.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

constexpr int32_t kMostSteps = 8;

constexpr NumberField DensityField(ControlId spin, ControlId rangeLabel, StringId rangeText) {
    return {.minimum = -kMostSteps,
            .maximum = kMostSteps,
            .spin = spin,
            .textLimit = 2,
            .isSigned = true,
            .rangeLabel = rangeLabel,
            .rangeText = rangeText};
}

/// The slider beside `field`, which works on the same value.
constexpr ItemDescriptor SliderOf(const ItemDescriptor& field, const char* key, ControlId slider) {
    return {.kind = Kind<CmSvTrackBar>,
            .key = key,
            .id = *field.reloads.begin(),
            .control = slider,
            .number = {.minimum = -kMostSteps, .maximum = kMostSteps, .pairedEdit = field.control},
            .binding = field.binding};
}

constexpr ItemDescriptor DefaultsButton(const char* key, SettingId id) {
    return {.kind = Kind<CmSvPushButton>, .key = key, .id = id, .control = control::RestoreDefaults};
}

constexpr ItemDescriptor PCSvDGT_DensityBlack{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$DensityBlackEdit",
    .id = SettingId::DensityBlackEdit,
    .control = control::BlackDensity,
    .related = {control::BlackDensityLabel, control::BlackDensityRange, control::BlackDensityLighter,
                control::BlackDensityDarker},
    .number = DensityField(control::BlackDensitySpin, control::BlackDensityRange, text::BlackDensityRange),
    .binding = BIND_SETTING(pdl.quality.blackDensity).Plus(kNeutralDensity),
    .reloads = {SettingId::DensityBlackSlider}};
constexpr ItemDescriptor PCSvTB_DensityBlack =
    SliderOf(PCSvDGT_DensityBlack, "Quality$DensityBlackSlider", control::BlackDensitySlider);

constexpr ItemDescriptor PCSvDGT_HighDensity{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$HighDensity",
    .id = SettingId::HighDensity,
    .control = control::BlackHighDensity,
    .related = {control::DensityRangesBox, control::BlackHighDensityLabel, control::BlackHighDensityRange,
                control::BlackHighDensityLighter, control::BlackHighDensityDarker},
    .number = DensityField(control::BlackHighDensitySpin, control::BlackHighDensityRange, text::BlackHighDensityRange),
    .binding = BIND_SETTING(pdl.quality.blackLevels.high),
    .reloads = {SettingId::HighDensitySlider}};
constexpr ItemDescriptor PCSvTB_HighDensity =
    SliderOf(PCSvDGT_HighDensity, "Quality$HighDensitySlider", control::BlackHighDensitySlider);

constexpr ItemDescriptor PCSvDGT_MediumDensity{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$MediumDensity",
    .id = SettingId::MediumDensity,
    .control = control::BlackMediumDensity,
    .related = {control::BlackMediumDensityLabel, control::BlackMediumDensityRange, control::BlackMediumDensityLighter,
                control::BlackMediumDensityDarker},
    .number =
        DensityField(control::BlackMediumDensitySpin, control::BlackMediumDensityRange, text::BlackMediumDensityRange),
    .binding = BIND_SETTING(pdl.quality.blackLevels.medium),
    .reloads = {SettingId::MediumDensitySlider}};
constexpr ItemDescriptor PCSvTB_MediumDensity =
    SliderOf(PCSvDGT_MediumDensity, "Quality$MediumDensitySlider", control::BlackMediumDensitySlider);

constexpr ItemDescriptor PCSvDGT_LowDensity{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$LowDensity",
    .id = SettingId::LowDensity,
    .control = control::BlackLowDensity,
    .related = {control::BlackLowDensityLabel, control::BlackLowDensityRange, control::BlackLowDensityLighter,
                control::BlackLowDensityDarker},
    .number = DensityField(control::BlackLowDensitySpin, control::BlackLowDensityRange, text::BlackLowDensityRange),
    .binding = BIND_SETTING(pdl.quality.blackLevels.low),
    .reloads = {SettingId::LowDensitySlider}};
constexpr ItemDescriptor PCSvTB_LowDensity =
    SliderOf(PCSvDGT_LowDensity, "Quality$LowDensitySlider", control::BlackLowDensitySlider);

constexpr ItemDescriptor PCSvPB_DensityAdjustDetl_Default =
    DefaultsButton("DensityAdjust$Default", SettingId::DensityAdjustDefaults);

constexpr ItemDescriptor PCSvDGT_DensityCyan{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$DensityCyanEdit",
    .id = SettingId::DensityCyanEdit,
    .control = control::CyanDensity,
    .related = {control::CyanDensityLabel, control::CyanDensityRange, control::CyanDensityLighter,
                control::CyanDensityDarker},
    .number = DensityField(control::CyanDensitySpin, control::CyanDensityRange, text::CyanDensityRange),
    .binding = BIND_SETTING(pdl.quality.cyanDensity).Plus(kNeutralDensity),
    .reloads = {SettingId::DensityCyanSlider}};
constexpr ItemDescriptor PCSvTB_DensityCyan =
    SliderOf(PCSvDGT_DensityCyan, "Quality$DensityCyanSlider", control::CyanDensitySlider);

constexpr ItemDescriptor PCSvDGT_HighDensityCyan{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$HighDensityCyan",
    .id = SettingId::HighDensityCyan,
    .control = control::CyanHighDensity,
    .related = {control::DensityRangesBox, control::CyanHighDensityLabel, control::CyanHighDensityRange,
                control::CyanHighDensityLighter, control::CyanHighDensityDarker},
    .number = DensityField(control::CyanHighDensitySpin, control::CyanHighDensityRange, text::CyanHighDensityRange),
    .binding = BIND_SETTING(pdl.quality.cyanLevels.high),
    .reloads = {SettingId::HighDensityCyanSlider}};
constexpr ItemDescriptor PCSvTB_HighDensityCyan =
    SliderOf(PCSvDGT_HighDensityCyan, "Quality$HighDensityCyanSlider", control::CyanHighDensitySlider);

constexpr ItemDescriptor PCSvDGT_MediumDensityCyan{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$MediumDensityCyan",
    .id = SettingId::MediumDensityCyan,
    .control = control::CyanMediumDensity,
    .related = {control::CyanMediumDensityLabel, control::CyanMediumDensityRange, control::CyanMediumDensityLighter,
                control::CyanMediumDensityDarker},
    .number =
        DensityField(control::CyanMediumDensitySpin, control::CyanMediumDensityRange, text::CyanMediumDensityRange),
    .binding = BIND_SETTING(pdl.quality.cyanLevels.medium),
    .reloads = {SettingId::MediumDensityCyanSlider}};
constexpr ItemDescriptor PCSvTB_MediumDensityCyan =
    SliderOf(PCSvDGT_MediumDensityCyan, "Quality$MediumDensityCyanSlider", control::CyanMediumDensitySlider);

constexpr ItemDescriptor PCSvDGT_LowDensityCyan{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$LowDensityCyan",
    .id = SettingId::LowDensityCyan,
    .control = control::CyanLowDensity,
    .related = {control::CyanLowDensityLabel, control::CyanLowDensityRange, control::CyanLowDensityLighter,
                control::CyanLowDensityDarker},
    .number = DensityField(control::CyanLowDensitySpin, control::CyanLowDensityRange, text::CyanLowDensityRange),
    .binding = BIND_SETTING(pdl.quality.cyanLevels.low),
    .reloads = {SettingId::LowDensityCyanSlider}};
constexpr ItemDescriptor PCSvTB_LowDensityCyan =
    SliderOf(PCSvDGT_LowDensityCyan, "Quality$LowDensityCyanSlider", control::CyanLowDensitySlider);

constexpr ItemDescriptor PCSvPB_DensityAdjustDetlCyan_Default =
    DefaultsButton("DensityAdjustCyan$Default", SettingId::DensityAdjustCyanDefaults);

constexpr ItemDescriptor PCSvDGT_DensityMagenta{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$DensityMagentaEdit",
    .id = SettingId::DensityMagentaEdit,
    .control = control::MagentaDensity,
    .related = {control::MagentaDensityLabel, control::MagentaDensityRange, control::MagentaDensityLighter,
                control::MagentaDensityDarker},
    .number = DensityField(control::MagentaDensitySpin, control::MagentaDensityRange, text::MagentaDensityRange),
    .binding = BIND_SETTING(pdl.quality.magentaDensity).Plus(kNeutralDensity),
    .reloads = {SettingId::DensityMagentaSlider}};
constexpr ItemDescriptor PCSvTB_DensityMagenta =
    SliderOf(PCSvDGT_DensityMagenta, "Quality$DensityMagentaSlider", control::MagentaDensitySlider);

constexpr ItemDescriptor PCSvDGT_HighDensityMagenta{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$HighDensityMagenta",
    .id = SettingId::HighDensityMagenta,
    .control = control::MagentaHighDensity,
    .related = {control::DensityRangesBox, control::MagentaHighDensityLabel, control::MagentaHighDensityRange,
                control::MagentaHighDensityLighter, control::MagentaHighDensityDarker},
    .number =
        DensityField(control::MagentaHighDensitySpin, control::MagentaHighDensityRange, text::MagentaHighDensityRange),
    .binding = BIND_SETTING(pdl.quality.magentaLevels.high),
    .reloads = {SettingId::HighDensityMagentaSlider}};
constexpr ItemDescriptor PCSvTB_HighDensityMagenta =
    SliderOf(PCSvDGT_HighDensityMagenta, "Quality$HighDensityMagentaSlider", control::MagentaHighDensitySlider);

constexpr ItemDescriptor PCSvDGT_MediumDensityMagenta{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$MediumDensityMagenta",
    .id = SettingId::MediumDensityMagenta,
    .control = control::MagentaMediumDensity,
    .related = {control::MagentaMediumDensityLabel, control::MagentaMediumDensityRange,
                control::MagentaMediumDensityLighter, control::MagentaMediumDensityDarker},
    .number = DensityField(control::MagentaMediumDensitySpin, control::MagentaMediumDensityRange,
                           text::MagentaMediumDensityRange),
    .binding = BIND_SETTING(pdl.quality.magentaLevels.medium),
    .reloads = {SettingId::MediumDensityMagentaSlider}};
constexpr ItemDescriptor PCSvTB_MediumDensityMagenta =
    SliderOf(PCSvDGT_MediumDensityMagenta, "Quality$MediumDensityMagentaSlider", control::MagentaMediumDensitySlider);

constexpr ItemDescriptor PCSvDGT_LowDensityMagenta{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$LowDensityMagenta",
    .id = SettingId::LowDensityMagenta,
    .control = control::MagentaLowDensity,
    .related = {control::MagentaLowDensityLabel, control::MagentaLowDensityRange, control::MagentaLowDensityLighter,
                control::MagentaLowDensityDarker},
    .number =
        DensityField(control::MagentaLowDensitySpin, control::MagentaLowDensityRange, text::MagentaLowDensityRange),
    .binding = BIND_SETTING(pdl.quality.magentaLevels.low),
    .reloads = {SettingId::LowDensityMagentaSlider}};
constexpr ItemDescriptor PCSvTB_LowDensityMagenta =
    SliderOf(PCSvDGT_LowDensityMagenta, "Quality$LowDensityMagentaSlider", control::MagentaLowDensitySlider);

constexpr ItemDescriptor PCSvPB_DensityAdjustDetlMagenta_Default =
    DefaultsButton("DensityAdjustMagenta$Default", SettingId::DensityAdjustMagentaDefaults);

constexpr ItemDescriptor PCSvDGT_DensityYellow{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$DensityYellowEdit",
    .id = SettingId::DensityYellowEdit,
    .control = control::YellowDensity,
    .related = {control::YellowDensityLabel, control::YellowDensityRange, control::YellowDensityLighter,
                control::YellowDensityDarker},
    .number = DensityField(control::YellowDensitySpin, control::YellowDensityRange, text::YellowDensityRange),
    .binding = BIND_SETTING(pdl.quality.yellowDensity).Plus(kNeutralDensity),
    .reloads = {SettingId::DensityYellowSlider}};
constexpr ItemDescriptor PCSvTB_DensityYellow =
    SliderOf(PCSvDGT_DensityYellow, "Quality$DensityYellowSlider", control::YellowDensitySlider);

constexpr ItemDescriptor PCSvDGT_HighDensityYellow{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$HighDensityYellow",
    .id = SettingId::HighDensityYellow,
    .control = control::YellowHighDensity,
    .related = {control::DensityRangesBox, control::YellowHighDensityLabel, control::YellowHighDensityRange,
                control::YellowHighDensityLighter, control::YellowHighDensityDarker},
    .number =
        DensityField(control::YellowHighDensitySpin, control::YellowHighDensityRange, text::YellowHighDensityRange),
    .binding = BIND_SETTING(pdl.quality.yellowLevels.high),
    .reloads = {SettingId::HighDensityYellowSlider}};
constexpr ItemDescriptor PCSvTB_HighDensityYellow =
    SliderOf(PCSvDGT_HighDensityYellow, "Quality$HighDensityYellowSlider", control::YellowHighDensitySlider);

constexpr ItemDescriptor PCSvDGT_MediumDensityYellow{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$MediumDensityYellow",
    .id = SettingId::MediumDensityYellow,
    .control = control::YellowMediumDensity,
    .related = {control::YellowMediumDensityLabel, control::YellowMediumDensityRange,
                control::YellowMediumDensityLighter, control::YellowMediumDensityDarker},
    .number = DensityField(control::YellowMediumDensitySpin, control::YellowMediumDensityRange,
                           text::YellowMediumDensityRange),
    .binding = BIND_SETTING(pdl.quality.yellowLevels.medium),
    .reloads = {SettingId::MediumDensityYellowSlider}};
constexpr ItemDescriptor PCSvTB_MediumDensityYellow =
    SliderOf(PCSvDGT_MediumDensityYellow, "Quality$MediumDensityYellowSlider", control::YellowMediumDensitySlider);

constexpr ItemDescriptor PCSvDGT_LowDensityYellow{
    .kind = Kind<PCSvPubDigit>,
    .key = "Quality$LowDensityYellow",
    .id = SettingId::LowDensityYellow,
    .control = control::YellowLowDensity,
    .related = {control::YellowLowDensityLabel, control::YellowLowDensityRange, control::YellowLowDensityLighter,
                control::YellowLowDensityDarker},
    .number = DensityField(control::YellowLowDensitySpin, control::YellowLowDensityRange, text::YellowLowDensityRange),
    .binding = BIND_SETTING(pdl.quality.yellowLevels.low),
    .reloads = {SettingId::LowDensityYellowSlider}};
constexpr ItemDescriptor PCSvTB_LowDensityYellow =
    SliderOf(PCSvDGT_LowDensityYellow, "Quality$LowDensityYellowSlider", control::YellowLowDensitySlider);

constexpr ItemDescriptor PCSvPB_DensityAdjustDetlYellow_Default =
    DefaultsButton("DensityAdjustYellow$Default", SettingId::DensityAdjustYellowDefaults);

}  // namespace

void BuildFineAdjustBlackGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_DensityBlack, PCSvTB_DensityBlack, PCSvDGT_HighDensity, PCSvTB_HighDensity, PCSvDGT_MediumDensity,
              PCSvTB_MediumDensity, PCSvDGT_LowDensity, PCSvTB_LowDensity, PCSvPB_DensityAdjustDetl_Default);
}

void BuildFineAdjustCyanGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_DensityCyan, PCSvTB_DensityCyan, PCSvDGT_HighDensityCyan, PCSvTB_HighDensityCyan,
              PCSvDGT_MediumDensityCyan, PCSvTB_MediumDensityCyan, PCSvDGT_LowDensityCyan, PCSvTB_LowDensityCyan,
              PCSvPB_DensityAdjustDetlCyan_Default);
}

void BuildFineAdjustMagentaGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_DensityMagenta, PCSvTB_DensityMagenta, PCSvDGT_HighDensityMagenta, PCSvTB_HighDensityMagenta,
              PCSvDGT_MediumDensityMagenta, PCSvTB_MediumDensityMagenta, PCSvDGT_LowDensityMagenta,
              PCSvTB_LowDensityMagenta, PCSvPB_DensityAdjustDetlMagenta_Default);
}

void BuildFineAdjustYellowGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_DensityYellow, PCSvTB_DensityYellow, PCSvDGT_HighDensityYellow, PCSvTB_HighDensityYellow,
              PCSvDGT_MediumDensityYellow, PCSvTB_MediumDensityYellow, PCSvDGT_LowDensityYellow,
              PCSvTB_LowDensityYellow, PCSvPB_DensityAdjustDetlYellow_Default);
}

void BuildTonerDensityGroup(CmSvGroup& group) {
    group.Link({SettingId::TonerDensityAdjust, SettingId::DensityCyanEdit, SettingId::DensityCyanSlider,
                SettingId::DensityMagentaEdit, SettingId::DensityMagentaSlider, SettingId::DensityYellowEdit,
                SettingId::DensityYellowSlider, SettingId::DensityBlackEdit, SettingId::DensityBlackSlider});
}

}  // namespace velmo
