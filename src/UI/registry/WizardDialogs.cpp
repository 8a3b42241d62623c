/*
 * Registers the simple wizard and the steps of its booklet, handout and envelope tasks. Each step
 * is a dialog of its own, with its own id and class, and the rows say nothing about the sequence
 * in which steps follow each other. One step has a variant, for a device with a saddle press.
 */
#include "UI/registry/DialogRows.h"
#include "UI/wizard/BookletWizard.h"
#include "UI/wizard/EnvelopeSteps.h"
#include "UI/wizard/HandoutWizard.h"
#include "UI/wizard/SimpleWizardProc.h"
#include "UI/wizard/WizardBookletOthersProc.h"
#include "UI/wizard/WizardStapleProc.h"

namespace velmo {
namespace {

// The spine's group is given to a device whose saddle stitcher has a press.
constexpr TemplateVariant kWizardBookletOthersVariants[] = {
    {layout::WizardBookletOthersWithPress, ONLY_IF(HasSaddlePress(context))},
};

// WizardStaple shows the same layout as the Staple row of the finishing dialogs but runs another
// class, so a change to that template must suit both. SimpleWizard has a title because
// GetEditFavouriteSheet can add it as a page beside the main ones; the steps have none. The
// envelope steps take the page setup help rather than the wizard's.
constexpr DialogRow kRows[] = {
    {DialogId::SimpleWizard,
     Page<SimpleWizardProc>,
     layout::SimpleWizard,
     text::WizardHelp,
     {},
     text::SimpleWizardTitle},
    {DialogId::WizardBooklet, Page<SimpleWizardBookletProc>, layout::WizardBooklet, text::WizardHelp},
    {DialogId::WizardBookletPaperSource, Page<SimpleWizardBookletProc_2>, layout::WizardBookletPaperSource,
     text::WizardHelp},
    {DialogId::WizardBookletSummary, Page<SimpleWizardBookletProc_3>, layout::WizardBookletSummary, text::WizardHelp},
    {DialogId::WizardPaperSize, Page<SimpleWizardSelPaperSizeProc>, layout::WizardPaperSize, text::WizardHelp},
    {DialogId::WizardBookletOthers, Page<PCSimpleWizardBookletOthersProc>, layout::WizardBookletOthers,
     text::WizardStepsHelp, kWizardBookletOthersVariants},
    {DialogId::WizardStaple, Page<PCSimpleWizardStapleProc>, layout::Staple, text::WizardStepsHelp},
    {DialogId::WizardHandout, Page<SimpleWizardHandoutProc>, layout::WizardHandout, text::WizardHelp},
    {DialogId::WizardHandoutPaperSource, Page<SimpleWizardHandoutProc_2>, layout::WizardHandoutPaperSource,
     text::WizardHelp},
    {DialogId::WizardHandoutSummary, Page<SimpleWizardHandoutProc_3>, layout::WizardHandoutSummary, text::WizardHelp},
    {DialogId::WizardEnvelope, Page<EnvelopeSettingProc>, layout::WizardEnvelope, text::PageSetupHelp},
    {DialogId::WizardEnvelopeSource, Page<L4EnvelopeSetting_2_Proc>, layout::WizardEnvelopeSource, text::PageSetupHelp},
    {DialogId::WizardEnvelopeSummary, Page<_EnvelopeSetting_3_Proc>, layout::WizardEnvelopeSummary,
     text::PageSetupHelp},
    {DialogId::WizardEnvelopeFlap, Page<PCEnvelopeSetting_FlapSetting_Proc>, layout::WizardEnvelopeFlap,
     text::PageDetailsHelp},
};

}  // namespace

std::span<const DialogRow> GetWizardDialogRows() {
    return kRows;
}

}  // namespace velmo
