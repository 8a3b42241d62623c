#pragma once

#include <cstdint>

#include "settings/commands/SdkCommand.h"

namespace velmo {

class DriverContext;

/// What a caller with a context of its own asks of the centre fold of a two-sided booklet.
enum class CenterFoldQuestion : uint32_t {
    Count = 1,     ///< adds one to the answer
    IsFolded = 2,  ///< makes the answer 3 when the booklet is folded without stitching
    Fold = 3,      ///< chooses folding without stitching, and stores it into the record
    Folds = 4,     ///< makes the answer 3
};

/// Answers `question` into `answer`, which is otherwise left as it was. Failed without an answer or without the centre
/// fold item, Unsupported for a device without a saddle stitcher that takes these questions, for an unknown question
/// and when folding cannot be chosen, Disabled unless the job is a two-sided booklet.
SdkResult CenterFoldQuery(DriverContext& context, uint32_t question, uint32_t* answer);

}  // namespace velmo
