#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr TemplateVariant kWizardBookletOthersVariants[] = {
    {layout::WizardBookletOthersWithPress, ONLY_IF(HasSaddlePress(context))},
};

constexpr DialogRow kRows[] = {
    // TODO(SimpleWizardProc)
    {DialogId::SimpleWizard, nullptr, layout::SimpleWizard, text::WizardHelp, {}, text::SimpleWizardTitle},
    // TODO(SimpleWizardBookletProc)
    {DialogId::WizardBooklet, nullptr, layout::WizardBooklet, text::WizardHelp},
    // TODO(SimpleWizardBookletProc_2)
    {DialogId::WizardBookletPaperSource, nullptr, layout::WizardBookletPaperSource, text::WizardHelp},
    // TODO(SimpleWizardBookletProc_3)
    {DialogId::WizardBookletSummary, nullptr, layout::WizardBookletSummary, text::WizardHelp},
    // TODO(SimpleWizardSelPaperSizeProc)
    {DialogId::WizardPaperSize, nullptr, layout::WizardPaperSize, text::WizardHelp},
    // TODO(PCSimpleWizardBookletOthersProc)
    {DialogId::WizardBookletOthers, nullptr, layout::WizardBookletOthers, text::WizardHelp,
     kWizardBookletOthersVariants},
    // TODO(PCSimpleWizardStapleProc)
    {DialogId::WizardStaple, nullptr, layout::Staple, text::WizardHelp},
    // TODO(SimpleWizardHandoutProc)
    {DialogId::WizardHandout, nullptr, layout::WizardHandout, text::WizardHelp},
    // TODO(SimpleWizardHandoutProc_2)
    {DialogId::WizardHandoutPaperSource, nullptr, layout::WizardHandoutPaperSource, text::WizardHelp},
    // TODO(SimpleWizardHandoutProc_3)
    {DialogId::WizardHandoutSummary, nullptr, layout::WizardHandoutSummary, text::WizardHelp},
    // TODO(EnvelopeSettingProc)
    {DialogId::WizardEnvelope, nullptr, layout::WizardEnvelope, text::PageSetupHelp},
    // TODO(L4EnvelopeSetting_2_Proc)
    {DialogId::WizardEnvelopeSource, nullptr, layout::WizardEnvelopeSource, text::PageSetupHelp},
    // TODO(_EnvelopeSetting_3_Proc)
    {DialogId::WizardEnvelopeSummary, nullptr, layout::WizardEnvelopeSummary, text::PageSetupHelp},
    // TODO(PCEnvelopeSetting_FlapSetting_Proc)
    {DialogId::WizardEnvelopeFlap, nullptr, layout::WizardEnvelopeFlap, text::PageSetupHelp},
};

}  // namespace

std::span<const DialogRow> GetWizardDialogRows() {
    return kRows;
}

}  // namespace velmo
