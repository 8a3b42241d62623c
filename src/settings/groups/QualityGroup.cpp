#include <algorithm>

#include "base/Text.h"
#include "ids/Quality.h"
#include "ids/SettingPages.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/quality/QualityItems.h"
#include "settings/quality/QualityDetails.h"

namespace velmo {
namespace {

/// `action(Qual$DetailSetting, [LACKS, Key])` succeeds when the button's dialog does not offer the setting `Key`.
class DetailsButton final : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        const CmSvGroup* details = manager().FindGroup(GroupId::QualityDetails);
        if (!action.is("LACKS", 1) || details == nullptr) return false;
        return std::ranges::none_of(details->items(), [&](const CmSvItem* item) {
            return SpellsExactly(item->key(), action[1]) && IsQualityDetailOffered(context(), item->id());
        });
    }
};

constexpr ItemDescriptor CmSvPB_ColorSetting =
    PushButton("Qual$ColorSetting", SettingId::ColorSettingsButton, control::ColorSettings);
constexpr ItemDescriptor CmSvPB_DetailSetting{Kind<DetailsButton>, "Qual$DetailSetting",
                                              SettingId::QualityDetailsButton, control::QualityDetails};
constexpr ItemDescriptor CmSvPB_Version =
    PushButton("Qual$Version", SettingId::QualityVersionButton, control::QualityAbout);
constexpr ItemDescriptor CmSvPB_QualityDefault =
    PushButton("Qual$Default", SettingId::QualityDefaults, control::RestoreDefaults);

}  // namespace

void BuildQualityGroup(CmSvGroup& group) {
    // The quality page's Defaults reset these too, in this order. No page of this driver has a group of 95.
    group.SetLinkedGroups(
        {GroupId::QualityDetails, GroupId::ColorAdjustment, GroupId::ColorMatching, GroupId::ClarvexSet, GroupId{95}});
    group.Add(PDLSvLB_PrintImage, PCSvCB_Color, CmSvPB_ColorSetting, PCSvCK_ColorMode, CmSvPB_DetailSetting,
              CmSvPB_Version, CmSvPB_QualityDefault, CmSvCK_Catalog);
}

void BuildQualityModeGroup(CmSvGroup& group) {
    group.Link({SettingId::PrintImage});
}

}  // namespace velmo
