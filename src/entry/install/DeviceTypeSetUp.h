#pragma once

// Giving a new printer its device type. The outcome is kept as the printer's preconfiguration status.

#include <cstdint>

#include "base/Windows.h"

namespace velmo {

class DriverContext;

/// What the set-up program leaves under "Software\Velmo\Ompcl\<printer>" in the value "TypeSelection".
struct TypeSelection {
    uint32_t type;
    /// A device type file to import first; may be empty.
    wchar_t path[MAX_PATH];
};
static_assert(sizeof(TypeSelection) == 524);

/// For a printer that was just installed: applies the type that the set-up program has left for it, which serves once,
/// or else the automatic one. A customized driver asks the device instead. False when no type could be applied.
bool PdlApplySetupTypeSelection(DriverContext& context);

/// For a new connection to a shared printer: asks the device for its configuration, if its type says so.
void ConfigureNewConnection(DriverContext& context);

}  // namespace velmo
