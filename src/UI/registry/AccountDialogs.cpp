#include "UI/dialogs/accounts/HoldQueueProc.h"
#include "UI/dialogs/accounts/JobAccountGDProc.h"
#include "UI/dialogs/accounts/JobOwnerNameProc.h"
#include "UI/dialogs/accounts/MailBoxGDProc.h"
#include "UI/dialogs/accounts/MailBoxSettingsProc.h"
#include "UI/dialogs/accounts/PCAccountManageProc.h"
#include "UI/dialogs/accounts/PCSecuredPrintProc.h"
#include "UI/dialogs/accounts/SecuredPrintGDProc.h"
#include "UI/dialogs/accounts/SecuredPrintProc.h"
#include "UI/dialogs/accounts/UserNameConfirmProc.h"
#include "UI/dialogs/layout/JobDetailProcs.h"
#include "UI/registry/DialogRows.h"

namespace velmo {
namespace {

constexpr TemplateVariant kDefaultSecuredPrintVariants[] = {
    {layout::DefaultSecuredPrintWithoutPin, ONLY_IF(context.has(FeatureId::NoSecurePrint))},
};

constexpr TemplateVariant kAccountManagementVariants[] = {
    {layout::AccountManagementByUser, ONLY_IF(!context.device().management.has(ManagementMode::Department))},
};

constexpr TemplateVariant kJobAccountAtPrintTimeVariants[] = {
    {layout::JobAccountAtPrintTimeByUser, ONLY_IF(context.device().management.has(ManagementMode::User))},
};

constexpr TemplateVariant kJobOwnerNameVariants[] = {
    {layout::JobOwnerNameWithoutSecuredPrint, ONLY_IF(context.has(FeatureId::NoSecurePrint))},
};

constexpr DialogRow kRows[] = {
    {DialogId::MailBoxSettings, Page<MailBoxSettingsProc>, layout::MailBoxSettings, text::SharedControlsHelp},
    {DialogId::MailBoxAtPrintTime, Page<MailBoxGDProc>, layout::MailBoxSettings, text::SharedControlsHelp},
    {DialogId::HoldQueue, Page<HoldQueueProc>, layout::HoldQueue, text::SharedControlsHelp},
    {DialogId::HoldQueueAtPrintTime, Page<HoldQueueGDProc>, layout::HoldQueue, text::SharedControlsHelp},
    {DialogId::SecuredPrint, Page<PCSecuredPrintProc>, layout::SecuredPrint, text::JobOptionsHelp},
    {DialogId::DefaultSecuredPrint, Page<SecuredPrintProc>, layout::DefaultSecuredPrint, text::DeviceSettingsHelp,
     kDefaultSecuredPrintVariants},
    {DialogId::SecuredPrintAtPrintTime, Page<SecuredPrintGDProc>, layout::SecuredPrintAtPrintTime,
     text::SharedControlsHelp},
    {DialogId::AccountManagement, Page<PCAccountManageProc>, layout::AccountManagement, text::DeviceDetailsHelp,
     kAccountManagementVariants},
    {DialogId::JobAccountAtPrintTime, Page<JobAccountGDProc>, layout::JobAccountAtPrintTime, text::DeviceSettingsHelp,
     kJobAccountAtPrintTimeVariants},
    {DialogId::JobOwnerName, Page<JobOwnerNameProc>, layout::JobOwnerName, text::DeviceSettingsHelp,
     kJobOwnerNameVariants},
    {DialogId::UserNameAtPrintTime, Page<PCUserNameConfirmProc>, layout::UserNameAtPrintTime, text::DeviceDetailsHelp},
    {DialogId::TimedPrint, Page<PCTimingPrintSettingsProc>, layout::TimedPrint, text::JobOptionsHelp},
};

}  // namespace

std::span<const DialogRow> GetAccountDialogRows() {
    return kRows;
}

}  // namespace velmo
