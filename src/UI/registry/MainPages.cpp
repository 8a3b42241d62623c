/*
 * Supplies the registry rows of the main settings pages and of a few dialogs kept with them, such
 * as the about box and the device preview. The paper source, quality and about rows carry variant
 * tables, whose conditions pick another layout from the device's kind and features. The settings
 * pages also carry a title, which the smaller dialogs leave out.
 */
#include "UI/VersionTexts.h"
#include "UI/dialogs/AboutProc.h"
#include "UI/dialogs/paper/CoverAndTabProcs.h"
#include "UI/dialogs/paper/PopupDevPrevProc.h"
#include "UI/pages/BasicSettingsProc.h"
#include "UI/pages/DeviceSettingsProc.h"
#include "UI/pages/FinishingProc.h"
#include "UI/pages/PDLDYRKDetailProc.h"
#include "UI/pages/PageSetupProc.h"
#include "UI/pages/PaperSourceProc.h"
#include "UI/pages/QualityProc.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

// Kept in order of precedence, since one device can meet several conditions. With SelectPaperType,
// MfpMediaLibrary and RestrictedInputTray together, five entries hold, and the by-type layout with
// the library comes first. The SFP entries lead because the conditions below them do not test for
// SFP.
constexpr TemplateVariant kPaperSourceVariants[] = {
    {layout::PaperSourceSfpWithLibrary, ONLY_IF(context.device().isSfp() && context.has(FeatureId::SfpMediaLibrary))},
    {layout::PaperSourceSfp, ONLY_IF(context.device().isSfp())},
    {layout::PaperSourceByTypeWithLibrary,
     ONLY_IF(context.has(FeatureId::SelectPaperType) && context.has(FeatureId::MfpMediaLibrary))},
    {layout::PaperSourceByTypeRestricted,
     ONLY_IF(context.has(FeatureId::SelectPaperType) && context.has(FeatureId::RestrictedInputTray))},
    {layout::PaperSourceByType, ONLY_IF(context.has(FeatureId::SelectPaperType))},
    {layout::PaperSourceWithLibrary, ONLY_IF(context.has(FeatureId::MfpMediaLibrary))},
    {layout::PaperSourceRestricted, ONLY_IF(context.has(FeatureId::RestrictedInputTray))},
};

// These two exclude each other through isColor, so their order is free. A colour device without
// SimpleColorAdjust meets neither and keeps the plain layout.
constexpr TemplateVariant kQualityVariants[] = {
    {layout::QualityMonoCalibrated,
     ONLY_IF(!context.device().isColor() && context.device().enabled.has(FlagId::GetCalibration))},
    {layout::QualitySimpleColor, ONLY_IF(context.device().isColor() && context.has(FeatureId::SimpleColorAdjust))},
};

// The condition fetches the version text itself, so an empty text leaves the row's ordinary
// layout.
constexpr TemplateVariant kAboutVariants[] = {
    {layout::AboutWithLibraryVersion, ONLY_IF(!GetDeviceLibraryVersion(context).empty())},
};

// The title is the sixth field, so a titled page without variants needs the empty braces to hold
// the fifth place.
constexpr DialogRow kRows[] = {
    {DialogId::BasicSettings,
     Page<BasicSettingsProc>,
     layout::BasicSettings,
     text::BasicSettingsHelp,
     {},
     text::BasicSettingsTitle},

    {DialogId::PageSetup, Page<PageSetupProc>, layout::PageSetup, text::PageSetupHelp, {}, text::PageSetupTitle},

    {DialogId::Finishing, Page<FinishingProc>, layout::Finishing, text::FinishingHelp, {}, text::FinishingTitle},

    {DialogId::PaperSource, Page<PaperSourceProc>, layout::PaperSource, text::PaperSourceHelp, kPaperSourceVariants,
     text::PaperSourceTitle},

    {DialogId::Quality, Page<QualityProc>, layout::Quality, text::QualityHelp, kQualityVariants, text::QualityTitle},

    {DialogId::DeviceSettings,
     Page<DeviceSettingsProc>,
     layout::DeviceSettings,
     text::DeviceSettingsHelp,
     {},
     text::DeviceSettingsTitle},

    {DialogId::DyrkJobOperation, Page<PDLDYRKDetailProc>, layout::DyrkJobOperation, text::SharedControlsHelp},

    {DialogId::About, Page<AboutProc>, layout::About, text::GeneralHelp, kAboutVariants},

    {DialogId::BookCoverWarning, Page<BookCoverWarningProc>, layout::BookCoverWarning, text::GeneralHelp},

    {DialogId::DevicePreview, Page<PopupDevPrevProc>, layout::DevicePreview, text::SharedControlsHelp},
};

}  // namespace

std::span<const DialogRow> GetMainPageRows() {
    return kRows;
}

}  // namespace velmo
