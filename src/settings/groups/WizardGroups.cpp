// The wizard's page of Printing Preferences.

#include "ids/Wizard.h"
#include "settings/framework/ButtonControls.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

constexpr ItemDescriptor PCSvPB_SimpleWizard_handout{
    .kind = Kind<CmSvPushButton>,
    .key = "SimpleWizard$Handout",
    .id = SettingId::WizardHandout,
    .control = control::WizardHandoutChoice,
    .related = {control::WizardHandoutTitle, control::WizardHandoutNote}};

constexpr ItemDescriptor PCSvPB_SimpleWizard_Booklet{
    .kind = Kind<CmSvPushButton>,
    .key = "SimpleWizard$Booklet",
    .id = SettingId::WizardBooklet,
    .control = control::WizardBookletChoice,
    .related = {control::WizardBookletTitle, control::WizardBookletNote}};

constexpr ItemDescriptor PCSvPB_SimpleWizard_Envelope{
    .kind = Kind<CmSvPushButton>,
    .key = "SimpleWizard$Envelope",
    .id = SettingId::WizardEnvelope,
    .control = control::WizardEnvelopeChoice,
    .related = {control::WizardEnvelopeTitle, control::WizardEnvelopeNote}};

}  // namespace

void BuildWizardHandoutGroup(CmSvGroup& group) {
    group.Link({SettingId::PageOrder});
}

void BuildWizardBookletOthersGroup(CmSvGroup& group) {
    group.Link({SettingId::BookletPrintingMethod, SettingId::BookletUseMargin, SettingId::BookletMargin,
                SettingId::PageOrder, SettingId::CreepCorrection, SettingId::CreepSetting,
                SettingId::CreepCorrectionWidth, SettingId::UseFlatten, SettingId::SaddlePress,
                SettingId::BookletPressType});
}

void BuildSimpleWizardStartGroup(CmSvGroup& group) {
    // TODO(PCSvPB_SimpleWizard_Booklet): the booklet's choice answers the rules' questions of what the device can do.
    group.Add(PCSvPB_SimpleWizard_handout, PCSvPB_SimpleWizard_Booklet, PCSvPB_SimpleWizard_Envelope);
}

}  // namespace velmo
