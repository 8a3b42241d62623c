/*
 * Builds the main finishing group, which holds the choices for binding, offset, folding, punching,
 * output tray and trimming along with the buttons that lead to further settings. The buttons are
 * described here, while the settings come from the included item headers. BuildFinishingGroup
 * first names the groups linked to this one and then adds the items; the contents of those linked
 * groups are not added here.
 */
#include "ids/Finishing.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/FinishingSummaryItems.h"
#include "settings/items/finishing/BindingItems.h"
#include "settings/items/finishing/FinishMethodItems.h"
#include "settings/items/finishing/FoldItems.h"
#include "settings/items/finishing/OutputTrayItems.h"
#include "settings/items/finishing/PunchItems.h"
#include "settings/items/finishing/SidesItems.h"
#include "settings/items/finishing/TrimItems.h"

namespace velmo {
namespace {

// The buttons carry no record binding: a key, a setting id and a control are all that they are
// given.
constexpr auto PCSvPB_Misc_FoldDetails =
    PushButton("Misc$FoldDetails", SettingId::FoldDetailsButton, control::FoldDetailsButton);
constexpr auto PCSvPB_MixedPaperDetails =
    PushButton("Fini$MixedPaperDetails", SettingId::MixedPaperDetailsButton, control::MixedPaperDetailsButton);
constexpr auto CmSvPB_Staple =
    PushButton("Fini$StaplePosition", SettingId::StaplePositionButton, control::StaplePositionButton);
constexpr auto CmSvPB_DeviceSetting =
    PushButton("Fini$DeviceSetting", SettingId::FinishingDeviceSettingButton, control::FinishingDetailsButton);
constexpr auto CmSvPB_BookletOptions =
    PushButton("Fini$BookletOptions", SettingId::BookletOptionsButton, control::BookletOptionsButton);
constexpr auto CmSvPB_FinishDefault =
    PushButton("Fini$Default", SettingId::FinishingDefaults, control::RestoreDefaults);
constexpr auto PCSvPB_FinishingBinding =
    PushButton("Fini$FinishingBinding", SettingId::FinishingBindingButton, control::FinishingBindingButton);
constexpr auto PCSvPB_AutoEject =
    PushButton("Finishing$AutoEject", SettingId::AutoEjectButton, control::AutoEjectButton);
constexpr auto PCSvPB_CreaseDetails =
    PushButton("Finishing$PBCreaseDetails", SettingId::CreaseDetailsButton, control::CreaseDetailsButton);

// Written out in full because the button has a related control, the gutter picture, which the
// three arguments passed to PushButton for the other buttons do not cover.
constexpr ItemDescriptor CmSvPB_Margin{.kind = Kind<CmSvPushButton>,
                                       .key = "Fini$Margin",
                                       .id = SettingId::GutterButton,
                                       .control = control::GutterButton,
                                       .related = {control::GutterPicture}};

}  // namespace

void BuildFinishingGroup(CmSvGroup& group) {
    // The list does not have one entry for each button below: the binding, fold, auto-eject and
    // finishing details buttons have no group of that name in it. Adding a button therefore does
    // not link a group by itself.
    group.SetLinkedGroups(
        {GroupId::BookletOptions, GroupId::CreaseDetails, GroupId::Gutter, GroupId::Staple, GroupId::MixedPaper});
    group.Add(PCSvCB_BindDirect, PCSvCK_Offset, PCSvDGT_ShiftUnit, PCSvCK_Rotate, PCSvCB_Fold, PCSvPB_Misc_FoldDetails,
              PCSvCB_Punch, PCSvPB_MixedPaperDetails, PCSvCK_MixedPaperPrint, PCSvCB_PaperOutput, PCSvCB_FinishMethod,
              PCSvCB_Printing, PCSvCB_TrimmerSelect, PCSvDGT_TrimmerSizeExtend, PCSvDGT_TrimmerSizeTopBtmExtend,
              PCSvDGT_TrimmerSize, CmSvPB_Staple, CmSvPB_DeviceSetting, CmSvPB_Margin, CmSvPB_BookletOptions,
              CmSvPB_FinishDefault, PCSvDGT_TrimmerSizeTopBtm, PCSvPB_FinishingBinding, PCSvLV_FinishingSetting,
              PCSvCB_CenterFold, PCSvPB_AutoEject, PCSvPB_CreaseDetails, PCSvCB_Perforation);
}

}  // namespace velmo
