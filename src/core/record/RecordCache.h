#pragma once

#include <memory>
#include <optional>

#include "core/record/WorkingSettingsRecord.h"

namespace velmo {

/// The records that a core context builds on first use. Each stays at one address for the life of the context.
struct RecordCache {
    std::unique_ptr<WorkingSettingsRecord> defaults;
    bool customizedDefaultsTried = false;
    std::unique_ptr<WorkingSettingsRecord> printerDefaults;
    std::unique_ptr<WorkingSettingsRecord> current;

    /// The listed size that a merge matched to a caller's width and length.
    std::optional<PaperExtent> rememberedPaper;
};

}  // namespace velmo
