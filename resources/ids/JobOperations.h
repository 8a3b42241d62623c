#pragma once

// The job operation that follows editing and previewing a job.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId DyrkJobOperationLabel{24921};
constexpr ControlId DyrkJobOperation{24922};
constexpr ControlId DyrkJobOperationDetails{24923};
constexpr ControlId DyrkJobOperationResult{27678};
constexpr ControlId DyrkJobOperationResultLabel{27679};
}  // namespace velmo::control
