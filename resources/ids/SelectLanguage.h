#pragma once

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId LanguageLabel{8866};
constexpr ControlId LanguageChoice{8867};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId FollowWindowsLanguage{4853};
/// In each language module, the name of its language in that language.
constexpr StringId OwnLanguageName{4854};
}  // namespace velmo::text
