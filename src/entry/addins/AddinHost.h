#pragma once

#include <memory>
#include <string>
#include <vector>

#include "context/Addins.h"

namespace velmo {

class DriverContext;

/// The paths of the information files of the driver's UI add-ins.
std::vector<std::wstring> ListAddins(DriverContext& context);

/// Loads the add-ins that the printer uses; null when there are none. Callers use `DriverContext::LoadAddins`.
std::unique_ptr<Addins> LoadAddins(DriverContext& context);

}  // namespace velmo
