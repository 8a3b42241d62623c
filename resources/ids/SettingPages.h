#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId Ok{1};
constexpr ControlId Cancel{2};
constexpr ControlId RestoreDefaults{8197};
constexpr ControlId AddFavourite{8311};
constexpr ControlId EditFavourite{8312};
constexpr ControlId ViewSettings{8314};
constexpr ControlId StatusMonitor{8315};
constexpr ControlId JobOperationLabel{8344};
constexpr ControlId JobOperation{8743};
constexpr ControlId JobOperationDetails{8744};
constexpr ControlId FolverinButton{8745};
constexpr ControlId FolverinLock{8746};
constexpr ControlId DetailsValueList{8840};
constexpr ControlId DetailsValueText{8841};
}  // namespace velmo::control
