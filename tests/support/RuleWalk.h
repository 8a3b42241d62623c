#pragma once

#include <cstdint>
#include <initializer_list>

#include "support/TestSettings.h"

namespace velmo {

/// Makes `steps` random changes to the items of `changed`, each one that a user could make. After every change it
/// checks the promise of the rules for the shown items of `watched`: no selected option is hidden or disabled, the
/// record holds what the control shows, and validation leaves that as it is. Stops at the first broken promise, and
/// reports the last changes.
void WalkAtRandom(TestSettings& test, std::initializer_list<GroupId> changed, std::initializer_list<GroupId> watched,
                  int steps, uint32_t seed = 1);

}  // namespace velmo
