#pragma once

// The families of keys of device type files, each in its own file of this folder.

#include <string_view>
#include <vector>

#include "devicetype/typefile/TypeFileKeys.h"

namespace velmo::typekeys {

using KeyList = std::vector<TypeFileKey>;

inline constexpr std::wstring_view kDeviceSettings = L"gzepl.device-settings.";

/// Adds a key under "gzepl.device-settings.".
void AddSetting(KeyList& keys, std::wstring_view key, KeyMechanism mechanism);

/// Status keys ("show", "hide") and on/off keys of one bit each.
inline SwitchKey HideKey(FlagId id) {
    return {HiddenBit(id), kHideShow};
}
inline SwitchKey OnOffKey(FlagId id) {
    return {EnabledBit(id), kOnOff};
}
inline SwitchKey ShowKey(ShownFlagId id) {
    return {ShownBit(id), kShowHide};
}

void AddDetailKeys(KeyList& keys);
void AddAreaKeys(KeyList& keys);
void AddPaperSizeKeys(KeyList& keys);
void AddPaperSourceKeys(KeyList& keys);
void AddFormToTrayKeys(KeyList& keys);
void AddMetaKeys(KeyList& keys);

}  // namespace velmo::typekeys
