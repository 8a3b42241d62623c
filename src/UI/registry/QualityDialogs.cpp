#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr TemplateVariant kColorAdjustmentVariants[] = {
    {layout::ColorAdjustmentMono,
     ONLY_IF(!context.device().isColor() || context.device().has(FeatureId::SpecialMonochrome))},
};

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

constexpr DialogRow kRows[] = {
    // TODO(QualityModeProc)
    {DialogId::QualityMode, nullptr, layout::QualityMode, text::QualityHelp},
    // TODO(QualityDetailsSetProc)
    {DialogId::QualityDetails, nullptr, layout::QualityDetails, text::QualityHelp},
    // TODO(ColorAdjustmentProc)
    {DialogId::ColorAdjustment, nullptr, layout::ColorAdjustment, text::QualityHelp, kColorAdjustmentVariants},
    // TODO(ColorMatchingProc2)
    {DialogId::ColorMatching, nullptr, layout::ColorMatching, text::QualityHelp, kColorMatchingVariants},
    // TODO(TrappingSetProc)
    {DialogId::Trapping, nullptr, layout::Trapping, text::QualityHelp, kTrappingVariants},
    // TODO(ClarvexSetProc)
    {DialogId::ClarvexSet, nullptr, layout::ClarvexSet, text::QualityHelp},
    // TODO(ColorDetailsClarvexProc)
    {DialogId::ColorDetailsClarvex, nullptr, TemplateId::None, text::QualityHelp},
    // TODO(ThresholdSetProc)
    {DialogId::Threshold, nullptr, TemplateId::None, text::QualityHelp},
    // TODO(SubstitutionSetProc)
    {DialogId::Substitution, nullptr, TemplateId::None, text::QualityHelp},
    // TODO(TonerDensityCMYKProc)
    {DialogId::TonerDensity, nullptr, layout::TonerDensity, text::QualityHelp, kTonerDensityVariants},
    // TODO(PCFineAdjustCyanProc)
    {DialogId::FineAdjustCyan, nullptr, layout::FineAdjustCyan, text::QualityHelp},
    // TODO(PCFineAdjustMagentaProc)
    {DialogId::FineAdjustMagenta, nullptr, layout::FineAdjustMagenta, text::QualityHelp},
    // TODO(PCFineAdjustYellowProc)
    {DialogId::FineAdjustYellow, nullptr, layout::FineAdjustYellow, text::QualityHelp},
    // TODO(PCFineAdjustBlackProc)
    {DialogId::FineAdjustBlack, nullptr, layout::FineAdjustBlack, text::QualityHelp},
};

}  // namespace

std::span<const DialogRow> GetQualityDialogRows() {
    return kRows;
}

}  // namespace velmo
