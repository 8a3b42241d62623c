#pragma once

// The tips of the preview's areas that take a click: what a click there does.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId PreviewTipStapleUpperLeft{30980};
constexpr StringId PreviewTipStapleUpperRight{30981};
constexpr StringId PreviewTipStapleLowerLeft{30982};
constexpr StringId PreviewTipStapleLowerRight{30983};
constexpr StringId PreviewTipUnstaple{30984};
constexpr StringId PreviewTipBindLeft{30985};
constexpr StringId PreviewTipBindRight{30986};
constexpr StringId PreviewTipBindTop{30987};
constexpr StringId PreviewTipBindBottom{30988};
constexpr StringId PreviewTipBothSides{30989};
constexpr StringId PreviewTipOneSide{30990};
constexpr StringId PreviewTipPart{30991};
constexpr StringId PreviewTipPickPart{30992};
}  // namespace velmo::text
