#include "UI/wizard/WizardStapleProc.h"

#include "context/PDLUserData.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/items/finishing/StapleItems.h"

namespace velmo {

PCSimpleWizardStapleProc::PCSimpleWizardStapleProc(const PageCreation& creation) : StapleProc(creation) {}

void PCSimpleWizardStapleProc::OnInitDialog() {
    StapleProc::OnInitDialog();
    savedPosition_ = PendingWizardStaplePosition(context());
    // The buttons show the wizard's own position, which the steps may have moved since the items were loaded.
    ReloadGroup();
}

bool PCSimpleWizardStapleProc::OnCommand(const Command& command) {
    if (command.control == control::Cancel) PendingWizardStaplePosition(context()) = savedPosition_;
    return StapleProc::OnCommand(command);
}

}  // namespace velmo
