/*
 * Puts together the group of binding settings, from the binding edge and the papers to the trim
 * sizes and the dialog's buttons. One selection box and five push buttons are described here as
 * compile-time constants, while the remaining items come from the included item headers.
 * BuildFinishingBindingGroup hands both kinds to the group that its caller passes in, and neither
 * reads nor writes a print setting itself.
 */
#include "ids/Finishing.h"
#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/FinishingSummaryItems.h"
#include "settings/items/finishing/BindingItems.h"
#include "settings/items/finishing/BindingPaperItems.h"
#include "settings/items/finishing/TrimItems.h"

namespace velmo {
namespace {

constexpr Option kCoverChoices[] = {{"SOURCE", 0, text::CoverBySource, 0}, {"TYPE", 1, text::CoverByType, 0}};

/// No record holds this choice.
constexpr ItemDescriptor PCSvCB_SelectPaper{.kind = Kind<CmSvComboBox>,
                                            .key = "Adva$SelectPaper",
                                            .id = SettingId::SelectPaper,
                                            .control = control::CoverSelectBy,
                                            .related = {control::CoverSelectByLabel},
                                            .options = kCoverChoices,
                                            .command = {.functions = {SdkFunctionId::SelectPaper}}};

constexpr auto PCSvPB_FinishingAdjustment =
    PushButton("Fini$FinishingAdjustment", SettingId::FinishingAdjustmentButton, control::FinishingAdjustmentButton);
constexpr auto PCSvPB_SelectType =
    PushButton("Adva$SelectTypePB", SettingId::SelectTypeButton, control::CoverTypeButton);
constexpr auto PDLSvPB_FiniSet_Default =
    PushButton("Finiset$Default", SettingId::FinishingSettingsDefaults, control::RestoreDefaults);
// Other dialogs use control::Ok and control::Cancel for their buttons too, so the key and the
// setting id are what keep this pair distinct from theirs.
constexpr auto PDLSvPB_FiniSet_OK = PushButton("Finiset$OK", SettingId::FinishingSettingsOk, control::Ok);
constexpr auto PDLSvPB_FiniSet_Cancel =
    PushButton("Finiset$Cancel", SettingId::FinishingSettingsCancel, control::Cancel);

}  // namespace

void BuildFinishingBindingGroup(CmSvGroup& group) {
    group.Add(PCSvCB_BookletBindingLocation, PCSvCB_BindingPaper, PCSvCB_FeedBindingPaper, PCSvCB_BindPrintingMethod,
              PCSvCB_BindFrontCover, PCSvCB_BindBackCover, PCSvCB_BodyPageSize, PCSvCB_FinishingPaperSize);
    // The buttons are items like the settings, so one that is declared above but not named here
    // does not become part of the group.
    group.Add(PCSvPB_FinishingAdjustment, PCSvCB_SelectPaper, PCSvTXT_SelectType, PCSvPB_SelectType,
              PCSvCB_SelectFinishing, PCSvDGT_BindTrimmerSize, PCSvDGT_BindTopbtmSize, PDLSvPB_FiniSet_Default,
              PDLSvPB_FiniSet_OK, PDLSvPB_FiniSet_Cancel);
}

}  // namespace velmo
