// The Device Settings page, and its dialog that identifies the device.

#include "device/SpoolerSetUp.h"
#include "devinfo/PCConfiguration.h"
#include "ids/DeviceSettings.h"
#include "ids/SettingPages.h"
#include "settings/framework/Items.h"
#include "settings/groups/GroupBuilders.h"
#include "settings/items/device/DeviceClassItems.h"
#include "settings/items/device/DeviceJobItems.h"
#include "settings/items/device/DeviceUnitItems.h"

namespace velmo {
namespace {

/// [CHECKPRINTPROCESSOR] holds unless the printer has another maker's print processor.
class DevicePropertiesButton final : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        return action.is("CHECKPRINTPROCESSOR") && IsDriverPrintProcessor(context().printer());
    }
};

/// Any action holds when the driver has add-ins.
class AddinsButton final : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool DoAction(const RuleAction&, TaggedValue&) override {
        return context().userData().utility().addinInfo().HasAddins();
    }
};

/// [CHECKUSBPORT] holds when the printer's device is on a USB port and the driver does not know it.
class GetDeviceStatusButton final : public CmSvPushButton {
public:
    using CmSvPushButton::CmSvPushButton;

    bool DoAction(const RuleAction& action, TaggedValue&) override {
        const PCConfiguration* configuration = context().userData().configuration();
        return action.is("CHECKUSBPORT") && configuration != nullptr && configuration->IsUnknownUsbDevice();
    }
};

constexpr ItemDescriptor PCSvPB_OutputOption =
    PushButton("Device$OutputOption", SettingId::DeviceOutputOption, control::DeviceOutputTraysButton);
constexpr ItemDescriptor PCSvPB_AccountManagementSettings =
    PushButton("Dev$AccountManagementSettings", SettingId::AccountManagementButton, control::DeviceManagementButton);
constexpr ItemDescriptor PCSvPB_GetDeviceStatus{.kind = Kind<GetDeviceStatusButton>,
                                                .key = "Dev$GetDeviceStatus",
                                                .id = SettingId::GetDeviceStatusButton,
                                                .control = control::GetDeviceStatus};
constexpr ItemDescriptor PCSvPB_DocPropSetting{.kind = Kind<DevicePropertiesButton>,
                                               .key = "Dev$DocPropSettingsPB",
                                               .id = SettingId::DocumentSettingsButton,
                                               .control = control::DevicePropertiesButton};
constexpr ItemDescriptor PCSvPB_PageSizeSetting =
    PushButton("Dev$PageSizeSettingsPB", SettingId::PageSizeSettingsButton, control::DevicePaperSizesButton);
constexpr ItemDescriptor PCSvPB_FunctionSetting =
    PushButton("Dev$FunctionSettings", SettingId::FunctionSettingsButton, control::DeviceIdentityButton);
constexpr ItemDescriptor PCSvPB_UserNameSettings =
    PushButton("Device$UserNameSettings", SettingId::UserNameSettingsButton, control::DeviceUserNameButton);
constexpr ItemDescriptor PCSvPB_CassetteID =
    PushButton("Dev$CassetteID", SettingId::CassetteIdButton, control::DeviceFeedUnitsButton);
constexpr ItemDescriptor PCSvPB_DevSpecial =
    PushButton("Dev$Special", SettingId::DeviceSpecialButton, control::DeviceSpecialButton);
constexpr ItemDescriptor PCSvPB_AddinInfo{.kind = Kind<AddinsButton>,
                                          .key = "Dev$AddinInfo",
                                          .id = SettingId::AddinInfoButton,
                                          .control = control::DeviceAddinsButton};
constexpr ItemDescriptor CmSvPB_FontSettings =
    PushButton("Dev$FontSettings", SettingId::FontSettingsButton, control::DeviceFontsButton);
constexpr ItemDescriptor CmSvPB_PaperSourceSettings =
    PushButton("Dev$PaperSourceSettings", SettingId::PaperSourceSettingsButton, control::DevicePaperTypesButton);
constexpr ItemDescriptor CmSvPB_About = PushButton("Dev$About", SettingId::AboutButton, control::DeviceAboutButton);

constexpr ItemDescriptor PCSvPB_DeviceFuncOK = PushButton("Devf$OK", SettingId::DeviceFunctionOk, control::Ok);
constexpr ItemDescriptor PCSvPB_DeviceFuncCancel =
    PushButton("Device$Cancel", SettingId::DeviceFunctionCancel, control::Cancel);

}  // namespace

void BuildDeviceSettingsGroup(CmSvGroup& group) {
    group.Add(PCSvCB_DeviceType1, PCSvCB_DeviceType2, PCSvCB_DeviceType3, PCSvCB_SpoolSetting, PCSvCK_SaddleStitch,
              PCSvCK_Staple, PCSvCK_ECOStaple, PCSvCK_DeviceOffset, PCSvCK_DuplexUnit, PCSvCB_PaperFoldUnit,
              PCSvCK_HolePunch, PCSvCB_PuncherType, PCSvCK_ProPuncher, PCSvPB_OutputOption, PCSvCK_PaperFoldUnit,
              PCSvCK_Binder, PCSvCK_DeviceTrimmer, PCSvCK_DeviceTBTrimmer, PCSvCK_SecureWatermark_DSS);
    group.Add(PCSvPB_AccountManagementSettings, PCSvPB_GetDeviceStatus, PCSvPB_DocPropSetting, PCSvPB_PageSizeSetting,
              PCSvPB_FunctionSetting, PCSvCB_AuthManagement, PCSvCK_SetUsername, PCSvPB_UserNameSettings,
              PCSvPB_CassetteID, PCSvPB_DevSpecial, PCSvPB_AddinInfo, CmSvPB_FontSettings, CmSvPB_PaperSourceSettings,
              CmSvPB_About);
}

void BuildDeviceFunctionGroup(CmSvGroup& group) {
    group.Add(PCSvPB_DeviceFuncOK, PCSvPB_DeviceFuncCancel);
}

}  // namespace velmo
