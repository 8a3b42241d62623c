#pragma once

#include <cstdint>

#include "base/Flags.h"

namespace velmo {

class DriverContext;

enum class MigrationStep : uint32_t {
    /// Names the user-mode rendering module to the spooler.
    UserModeDriver = 0x1,
    /// Gives a printer without a font substitution table the default one.
    FontSubstitutions = 0x2,
    /// Stores the device options in the current layout.
    DeviceOptions = 0x4,
    Locale = 0x8,
    /// Gives a printer without an edit policy that of the customization, or none.
    Permissions = 0x10,
    /// Forgets the lock button of an earlier printer of the same name.
    ForgetLockButton = 0x20,
    /// Widens the entries of an old table of favourites.
    Favourites = 0x40,
};

inline constexpr Flags<MigrationStep> kCommonMigration{MigrationStep::UserModeDriver, MigrationStep::FontSubstitutions,
                                                       MigrationStep::DeviceOptions, MigrationStep::Locale,
                                                       MigrationStep::Permissions};

/// Brings the values in the printer's data up to this driver's version, and gives the steps that failed: all of them,
/// with nothing done, when the caller may not write the values. The device options may fail to be stored, and the
/// favourites to be converted; the other steps are taken all the same.
[[nodiscard]] Flags<MigrationStep> MigratePrinterData(DriverContext& context, Flags<MigrationStep> steps);

}  // namespace velmo
