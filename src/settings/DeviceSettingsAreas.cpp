/*
 * Tells whether an area of the Device Settings page has something to show: one visible setting
 * item of the area is enough, and for two areas a shown flag of the device record also counts. A
 * separate query decides from the enabled flags whether the device type can be edited.
 */
#include "settings/DeviceSettingsAreas.h"

#include <algorithm>
#include <initializer_list>

#include "context/DriverContext.h"
#include "settings/groups/PDLSvConflict.h"

namespace velmo {

bool HasDeviceSettingsGroup(const DriverContext& context, DeviceSettingsArea area) {
    const CmSvConflict* manager = context.userData().conflict();
    // A null manager makes this answer false rather than ending the function, so the record's
    // flags for OutputOptions and PaperSources are still looked at.
    const auto showsAny = [manager](std::initializer_list<SettingId> settings) {
        return manager && std::ranges::any_of(settings, [manager](SettingId id) { return manager->IsItemVisible(id); });
    };
    const auto& shown = context.device().shown;

    // There is no default case: an area added to the enum without a case here reaches the last
    // return and counts as empty.
    switch (area) {
    case DeviceSettingsArea::Functions:
        return showsAny({SettingId::DeviceDuplexUnit, SettingId::DeviceOffset, SettingId::DeviceStaple,
                         SettingId::DeviceEcoStaple, SettingId::DeviceSaddleStitch, SettingId::DeviceHolePunch,
                         SettingId::PuncherType, SettingId::DevicePaperFoldingUnit, SettingId::DeviceFoldUnit,
                         SettingId::DeviceBinder, SettingId::DeviceTrimmer, SettingId::DeviceTopBottomTrimmer,
                         SettingId::DeviceProPuncher});
    case DeviceSettingsArea::UserManagement:
        return showsAny({SettingId::SpoolSetting, SettingId::DeviceSetUserName, SettingId::UserNameSettingsButton,
                         SettingId::AuthManagement, SettingId::AccountManagementButton,
                         SettingId::DeviceSecureWatermark});
    case DeviceSettingsArea::OutputOptions:
        return showsAny({SettingId::DeviceOutputOption}) || shown.has(ShownFlagId::Finisher) ||
               shown.has(ShownFlagId::StackerType);
    case DeviceSettingsArea::DeviceType:
        return showsAny({SettingId::DeviceTypeSize, SettingId::DeviceTypeColor, SettingId::DeviceTypeFunction});
    case DeviceSettingsArea::PaperSources:
        return showsAny({SettingId::PageSizeSettingsButton, SettingId::CassetteIdButton,
                         SettingId::PaperSourceSettingsButton}) ||
               shown.has(ShownFlagId::OptionalPaperSource) || shown.has(ShownFlagId::InserterType);
    }
    return false;
}

// The two kinds of product use different flags with opposite meaning: the PS3 class needs
// JobControlMode to be on, the others need GenericCompatible to be off.
bool CanEditDeviceType(const DriverContext& context) {
    const auto& enabled = context.device().enabled;
    return IsPs3Class(context.productClass()) ? enabled.has(FlagId::JobControlMode)
                                              : !enabled.has(FlagId::GenericCompatible);
}

}  // namespace velmo
