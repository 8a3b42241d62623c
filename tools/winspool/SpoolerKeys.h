/*
 * Holds the registry paths under which printers, their data and users' forms are kept.
 */
#pragma once

#include "base/Text.h"

namespace velmo {

// Below HKEY_LOCAL_MACHINE.
inline constexpr ZStringView kPrintersKeyPath = L"System\\CurrentControlSet\\Control\\Print\\Printers";
inline constexpr ZStringView kFormsKeyPath = L"System\\CurrentControlSet\\Control\\Print\\Forms";

}  // namespace velmo
