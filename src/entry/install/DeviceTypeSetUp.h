#pragma once

// Giving a new printer its device type. The outcome is kept as the printer's preconfiguration status.

namespace velmo {

class DriverContext;

/// For a printer that was just installed: applies the type that the set-up program has left for it, which serves once,
/// or else the automatic one. A customized driver asks the device instead. False when no type could be applied.
bool PdlApplySetupTypeSelection(DriverContext& context);

/// For a new connection to a shared printer: asks the device for its configuration, if its type says so.
void ConfigureNewConnection(DriverContext& context);

}  // namespace velmo
