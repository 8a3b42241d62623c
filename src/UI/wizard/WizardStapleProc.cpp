#include "UI/wizard/WizardStapleProc.h"

#include "context/PDLUserData.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/items/finishing/StapleItems.h"

namespace velmo {
namespace {

StaplePosition& PendingPosition(DriverContext& context) {
    return context.userData().GetWorkBlock<WizardStapleChoice>().position;
}

}  // namespace

PCSimpleWizardStapleProc::PCSimpleWizardStapleProc(const PageCreation& creation)
    : CmSvPreviewProc(creation, control::StaplePreview) {}

void PCSimpleWizardStapleProc::OnInitDialog() {
    savedPosition_ = PendingPosition(context());
    CmSvPreviewProc::OnInitDialog();
}

bool PCSimpleWizardStapleProc::OnCommand(const Command& command) {
    if (command.control == control::Cancel) PendingPosition(context()) = savedPosition_;
    return CmSvPreviewProc::OnCommand(command);
}

}  // namespace velmo
