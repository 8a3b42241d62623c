// The gutter, staple and booklet dialogs.

#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/finishing/BindingItems.h"
#include "settings/items/finishing/BookletItems.h"
#include "settings/items/finishing/GutterItems.h"
#include "settings/items/finishing/StapleItems.h"

namespace velmo {
namespace {

// The three dialogs share the controls for OK and Cancel, so each pair has its own keys and
// setting ids to show which dialog it closes.
constexpr auto CmSvPB_MarginOK = PushButton("Magn$OK", SettingId::GutterOk, control::Ok);
constexpr auto CmSvPB_MarginCancel = PushButton("Magn$Cancel", SettingId::GutterCancel, control::Cancel);
constexpr auto CmSvPB_StapleOK = PushButton("Stpl$OK", SettingId::StapleOk, control::Ok);
constexpr auto CmSvPB_StapleCancel = PushButton("Stpl$Cancel", SettingId::StapleCancel, control::Cancel);
constexpr auto CmSvPB_BookletOK = PushButton("Book$OK", SettingId::BookletOk, control::Ok);
constexpr auto CmSvPB_BookletCancel = PushButton("Book$Cancel", SettingId::BookletCancel, control::Cancel);

}  // namespace

void BuildGutterGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_MarginSet, CmSvPB_MarginOK, CmSvPB_MarginCancel);
}

void BuildStapleGroup(CmSvGroup& group) {
    group.Add(PCSvRB_Position, CmSvPB_StapleOK, CmSvPB_StapleCancel);
}

// Offers the staple position through an item of its own. It refers by id to the OK and Cancel
// buttons that BuildStapleGroup adds, and does not add them a second time, so renaming those ids
// affects this group as well.
void BuildWizardStapleGroup(CmSvGroup& group) {
    group.Link({SettingId::StapleOk, SettingId::StapleCancel});
    group.Add(PCSvRB_SimpleWizardPosition);
}

// Brings together the booklet's margin, sheets per set, printing method, fold and press settings
// and the correction of displacement, with one OK and Cancel pair for all of them.
void BuildBookletOptionsGroup(CmSvGroup& group) {
    group.Add(PCSvDGT_BookletMargin, PCSvDGT_SheetPerSets, PCSvDGT_SheetPerSetsVFLD, PCSvRB_PrintingMethod,
              PCSvCB_BookletBindingLocationDT, CmSvCK_UseMargin, PCSvCK_UseFlatten, PCSvDGT_SaddlePress,
              PCSvRB_SquareFoldingOrSaddlePress, CmSvPB_BookletOK, CmSvPB_BookletCancel, PCSvRB_BookletPrintingProcess,
              PCSvCK_UseDisplacementCorrection, PCSvRB_DisplacementWidthAdjustment,
              PCSvDGT_DeviceBookletCorrectionWidth);
}

}  // namespace velmo
