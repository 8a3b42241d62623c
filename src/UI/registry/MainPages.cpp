#include "UI/VersionTexts.h"
#include "UI/dialogs/AboutProc.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr TemplateVariant kPaperSourceVariants[] = {
    {layout::PaperSourceSfpWithLibrary, WHEN(context.device().isSfp() && context.has(FeatureId::SfpMediaLibrary))},
    {layout::PaperSourceSfp, WHEN(context.device().isSfp())},
    {layout::PaperSourceByTypeWithLibrary,
     WHEN(context.has(FeatureId::SelectPaperType) && context.has(FeatureId::MfpMediaLibrary))},
    {layout::PaperSourceByTypeRestricted,
     WHEN(context.has(FeatureId::SelectPaperType) && context.has(FeatureId::RestrictedInputTray))},
    {layout::PaperSourceByType, WHEN(context.has(FeatureId::SelectPaperType))},
    {layout::PaperSourceWithLibrary, WHEN(context.has(FeatureId::MfpMediaLibrary))},
    {layout::PaperSourceRestricted, WHEN(context.has(FeatureId::RestrictedInputTray))},
};

constexpr TemplateVariant kQualityVariants[] = {
    {layout::QualityMonoCalibrated,
     WHEN(!context.device().isColor() && context.device().enabled.has(FlagId::GetCalibration))},
    {layout::QualitySimpleColor, WHEN(context.device().isColor() && context.has(FeatureId::SimpleColorAdjust))},
};

constexpr TemplateVariant kAboutVariants[] = {
    {layout::AboutWithLibraryVersion, WHEN(!GetDeviceLibraryVersion(context).empty())},
};

constexpr DialogRow kRows[] = {
    // TODO(BasicSettingsProc)
    {DialogId::BasicSettings, nullptr, layout::BasicSettings, text::BasicSettingsHelp, {}, text::BasicSettingsTitle},
    // TODO(PageSetupProc)
    {DialogId::PageSetup, nullptr, layout::PageSetup, text::PageSetupHelp, {}, text::PageSetupTitle},
    // TODO(FinishingProc)
    {DialogId::Finishing, nullptr, layout::Finishing, text::FinishingHelp, {}, text::FinishingTitle},
    // TODO(PaperSourceProc)
    {DialogId::PaperSource, nullptr, layout::PaperSource, text::PaperSourceHelp, kPaperSourceVariants,
     text::PaperSourceTitle},
    // TODO(QualityProc)
    {DialogId::Quality, nullptr, layout::Quality, text::QualityHelp, kQualityVariants, text::QualityTitle},
    // TODO(DeviceSettingsProc)
    {DialogId::DeviceSettings,
     nullptr,
     layout::DeviceSettings,
     text::DeviceSettingsHelp,
     {},
     text::DeviceSettingsTitle},
    // TODO(PDLDYRKDetailProc)
    {DialogId::DyrkJobOperation, nullptr, layout::DyrkJobOperation, text::SharedControlsHelp},
    {DialogId::About, Page<AboutProc>, layout::About, text::GeneralHelp, kAboutVariants},
    // TODO(BookCoverWarningProc)
    {DialogId::BookCoverWarning, nullptr, layout::BookCoverWarning, text::GeneralHelp},
    // TODO(PopupDevPrevProc)
    {DialogId::DevicePreview, nullptr, layout::DevicePreview, text::SharedControlsHelp},
};

}  // namespace

std::span<const DialogRow> GetMainPageRows() {
    return kRows;
}

}  // namespace velmo
