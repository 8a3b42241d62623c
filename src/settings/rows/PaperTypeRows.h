#pragma once

// The rows of every list of paper types. A list is first worked out as media of the data file's media library, in its
// order, and is empty when the data file has none. A row's value is its MediaId.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "settings/framework/Option.h"
#include "settings/paper/FinishingRequirements.h"

namespace velmo {

class CmSvConflict;
class DriverContext;

/// What a list of paper types is asked for.
struct PaperTypeRequest {
    const CmSvConflict& manager;
    const WorkingSettingsRecord& record;
    PaperTypeUse use;
    FinishingRequirementMask requirements;

    // For a single-function printer: what the rules are about to set, in place of what the record holds.
    std::optional<PaperCode> paper;
    std::optional<PaperSource> source;
};

/// For a single-function printer: the printer's default, and the enabled media that suit the paper size, the source
/// and the finishing. Where none does, the list has the envelope or the printer's default.
std::vector<MediaId> ListPaperTypesSfp(const PaperTypeRequest& request);

/// For the pages of a multifunction device: the enabled media that can take the finishing, or else plain paper.
std::vector<MediaId> ListPaperTypesMfp(const PaperTypeRequest& request);

/// The same by `IsMediaUsableForRequirements`, for the list that stands in for that of the sources.
std::vector<MediaId> ListSourcePaperTypes(const PaperTypeRequest& request);

/// The rows of these media, with their keywords, names and command values.
std::vector<OptionRow> BuildPaperTypeRows(const DriverContext& context, std::span<const MediaId> media);

/// What the settings commands call a medium. Most media share one code.
uint32_t GetSdkMediaCode(ProductClass productClass, MediaId media);

}  // namespace velmo
