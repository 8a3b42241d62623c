// The groups of the Paper Source page, and of the two dialogs that show items of the same kinds.

#include "ids/PaperSource.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/source/PaperSelectionItems.h"
#include "settings/items/source/PaperTypeItems.h"
#include "settings/items/source/SourceListItems.h"

namespace velmo {
namespace {

constexpr ItemDescriptor PCSvPB_FrontAndBackCover =
    PushButton("Pape$FrontAndBackCover", SettingId::CoversButton, control::CoversButton);
constexpr ItemDescriptor PCSvPB_ChapterAndInsertionPaper =
    PushButton("Pape$ChapterAndInsertionPaper", SettingId::InsertSheetsButton, control::InsertSheetsButton);
constexpr ItemDescriptor PCSvPB_IndexPosition =
    PushButton("Pape$IndexPaper", SettingId::IndexPaperButton, control::IndexPaperButton);
constexpr ItemDescriptor PCSvPB_CarbonCopyDetail =
    PushButton("PaperSource$CarbonCopyDetail", SettingId::CarbonCopyDetail, control::CarbonCopyDetail);
constexpr ItemDescriptor PDLSvPB_PaperType =
    PushButton("Pape$PaperType", SettingId::PaperTypeButton, control::PaperTypeButton);
constexpr ItemDescriptor PDLSvPB_PaperTypeDefault =
    PushButton("PaperType$Default", SettingId::PaperTypeDefaults, control::RestoreDefaults);

}  // namespace

void BuildPaperSourceGroup(CmSvGroup& group) {
    const DriverContext& context = group.context();
    const bool sfpLibrary = context.has(FeatureId::SfpMediaLibrary);
    // The library wins over the per-page feature: a device with both gets false here, and so the
    // ordinary defaults button below.
    const bool typesInDialog = context.has(FeatureId::SfpPaperTypePerPage) && !sfpLibrary;
    // The groups are named by id because they do not exist yet: the builder table makes all three
    // after this one.
    group.SetLinkedGroups({GroupId::InsertingSheet, GroupId::TabPosition, GroupId::FrontAndBackCover});

    group.Add(PCSvCB_Transparency, PCSvCB_PaperSelection, PCSvRB_PaperMethod);
    group.Add(typesInDialog ? CmSvPB_PaperDefault : PCSvPB_PaperDefault);
    group.Add(PCSvPB_FrontAndBackCover, PCSvPB_ChapterAndInsertionPaper, PCSvPB_IndexPosition);
    group.Add(GetPageSourceItems());
    group.Add(CmSvCK_InterLeafPrint);

    // With a media library the page has no lists of paper types: they are chosen in its dialog.
    if (context.device().isMfp() && !context.has(FeatureId::MfpMediaLibrary)) {
        group.Add(PCSvCB_TextPaperType, PCSvLB_PaperSourceType);
        group.Add(GetPageTypeItems());
    }
    // An SFP with the library gets neither the list nor the button, and the builder table leaves
    // out the PaperType group by the same feature.
    if (context.device().isSfp() && !sfpLibrary) group.Add(PCSvCB_PaperType, PDLSvPB_PaperType);

    group.Add(PCSvCK_Manual2Sided, PCSvCK_CarbonCopy, PCSvPB_CarbonCopyDetail, PCSvCK_RestrictedInputTray);
}

void BuildPaperTypeGroup(CmSvGroup& group) {
    // The group has already been added when this runs, so returning here leaves it in place but
    // empty. The builder table has ruled out the SFP library before, so the items appear under the
    // same condition as `typesInDialog` above.
    if (!group.context().has(FeatureId::SfpPaperTypePerPage)) return;
    group.Add(GetPageTypeItems());
    group.Add(PDLSvPB_PaperTypeDefault);
}

void BuildBookletCoverGroup(CmSvGroup& group) {
    // This group makes no items of its own and only links those of other groups, so it has to stay
    // behind PaperSource and PaperType in the builder table. Some ids exist only on some devices:
    // PaperTypeButton, for one, is added just for an SFP without the library.
    group.Link({SettingId::PaperSelection, SettingId::AllPagesSource, SettingId::AllPagesType, SettingId::PaperType,
                SettingId::PaperMethod, SettingId::CoverPageSource, SettingId::CoverPageType,
                SettingId::OtherPageCoverSource, SettingId::OtherPageCoverType, SettingId::CoversButton,
                SettingId::PaperTypeButton});
}

}  // namespace velmo
