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
    // TODO(MailBoxSettingsProc)
    {DialogId::MailBoxSettings, nullptr, layout::MailBoxSettings, text::SharedControlsHelp},
    // TODO(MailBoxGDProc)
    {DialogId::MailBoxAtPrintTime, nullptr, layout::MailBoxSettings, text::SharedControlsHelp},
    // TODO(HoldQueueProc)
    {DialogId::HoldQueue, nullptr, layout::HoldQueue, text::SharedControlsHelp},
    // TODO(HoldQueueGDProc)
    {DialogId::HoldQueueAtPrintTime, nullptr, layout::HoldQueue, text::SharedControlsHelp},
    // TODO(PCSecuredPrintProc)
    {DialogId::SecuredPrint, nullptr, layout::SecuredPrint, text::SharedControlsHelp},
    // TODO(SecuredPrintProc)
    {DialogId::DefaultSecuredPrint, nullptr, layout::DefaultSecuredPrint, text::DeviceSettingsHelp,
     kDefaultSecuredPrintVariants},
    // TODO(SecuredPrintGDProc)
    {DialogId::SecuredPrintAtPrintTime, nullptr, layout::SecuredPrintAtPrintTime, text::SharedControlsHelp},
    // TODO(PCAccountManageProc)
    {DialogId::AccountManagement, nullptr, layout::AccountManagement, text::DeviceSettingsHelp,
     kAccountManagementVariants},
    // TODO(JobAccountGDProc)
    {DialogId::JobAccountAtPrintTime, nullptr, layout::JobAccountAtPrintTime, text::DeviceSettingsHelp,
     kJobAccountAtPrintTimeVariants},
    // TODO(JobOwnerNameProc)
    {DialogId::JobOwnerName, nullptr, layout::JobOwnerName, text::DeviceSettingsHelp, kJobOwnerNameVariants},
    // TODO(PCUserNameConfirmProc)
    {DialogId::UserNameAtPrintTime, nullptr, layout::UserNameAtPrintTime, text::DeviceSettingsHelp},
    {DialogId::TimedPrint, Page<PCTimingPrintSettingsProc>, layout::TimedPrint, text::SharedControlsHelp},
};

}  // namespace

std::span<const DialogRow> GetAccountDialogRows() {
    return kRows;
}

}  // namespace velmo
