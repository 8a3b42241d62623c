#include "ids/BasicSettings.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"

namespace velmo {
namespace {

/// The same switch as "Layout$1in1Priority" of Page Setup, under a key of this page's own.
constexpr ItemDescriptor PCSvCk_Basic1in1Priority{
    .kind = Kind<CmSvCheckBox>,
    .key = "Basic$Layout1in1Priority",
    .id = SettingId::BasicOneInOnePriority,
    .control = control::BasicOneOnOnePriority,
    .binding = BIND_SETTING(pdl.layout.flags).Bits(PdlLayoutFlag::OneOnOnePriority),
    .reloads = {SettingId::OneInOnePriority}};

}  // namespace

// The most used settings of the other pages, which stay the items of their own groups.
void BuildBasicSettingsGroup(CmSvGroup& group) {
    group.Link({SettingId::PageSize, SettingId::OutputSize, SettingId::Orientation, SettingId::PageLayout,
                SettingId::Scaling, SettingId::ScalingRatio, SettingId::PageOrder, SettingId::PrintingSides,
                SettingId::CenterFold, SettingId::BookletOptionsButton, SettingId::BindingLocation,
                SettingId::GutterButton, SettingId::FinishingMethod, SettingId::StaplePositionButton, SettingId::Color,
                SettingId::Copies, SettingId::PosterDetailsButton, SettingId::PaperCenter,
                SettingId::EnvelopeSettingButton});
    group.Add(PCSvCk_Basic1in1Priority);
}

}  // namespace velmo
