#pragma once

// The words by which the rules ask about the device. Their spelling, misspelt ones included, is part of the rule
// language. Each function gives nothing for a word that it does not know.

#include <cstdint>
#include <optional>
#include <string_view>

#include "device/ids/FeatureId.h"
#include "device/ids/FlagId.h"
#include "device/ids/ShownFlagId.h"

namespace velmo {

/// "DEVOPT_FUNCFLAG_...": an area of the device settings.
std::optional<ShownFlagId> FindShownFlag(std::string_view keyword);

/// "QUERY_...": a feature.
std::optional<FeatureId> FindFeature(std::string_view keyword);

/// "DOCPROP_FUNCFLAG_...": a detail of the device.
std::optional<FlagId> FindDetailFlag(std::string_view keyword);

/// "BOXSTORE_MULTI" and the like: the byte that `DeviceDetails` holds for that variant of a detail.
std::optional<uint8_t> FindDetailVariant(std::string_view keyword);

}  // namespace velmo
