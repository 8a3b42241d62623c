#include "settings/items/PageLayoutItems.h"

#include "ids/PageSetup.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"

namespace velmo {
namespace {

// The rules count the orientations from 0, and the DEVMODE from 1.
constexpr Option kOrientations[] = {
    {.keyword = "PORTRAIT", .value = 0, .sdkValue = DMORIENT_PORTRAIT, .button = control::Portrait},
    {.keyword = "LANDSCAPE", .value = 1, .sdkValue = DMORIENT_LANDSCAPE, .button = control::Landscape},
};

}  // namespace

constexpr ItemDescriptor CmSvRB_Orientation{
    .kind = Kind<CmSvRadioButton>,
    .key = "Devmode$Orientation",
    .id = SettingId::Orientation,
    .related = {control::OrientationLabel, control::OrientationPicture},
    .options = kOrientations,
    .binding = BIND_SETTING(dm.dmOrientation).Plus(DMORIENT_PORTRAIT),
    .command = {.functions = {FunctionOf(SettingId::Orientation)}, .valueType = sizeof(int16_t)}};

constexpr ItemDescriptor CmSvCK_PaperCenter{.kind = Kind<CmSvCheckBox>,
                                            .key = "Layout$PaperCenter",
                                            .id = SettingId::PaperCenter,
                                            .control = control::PaperCenter,
                                            .binding = BIND_SETTING(page.flags).Bits(PageFlag::CenterOnPaper)};

constexpr ItemDescriptor CmSvPB_PageDefault{.kind = Kind<CmSvPushButton>,
                                            .key = "Page$Default",
                                            .id = SettingId::PageSetupDefaults,
                                            .control = control::RestoreDefaults};

}  // namespace velmo
