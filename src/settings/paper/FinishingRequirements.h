#pragma once

// What the settings ask of the paper, by which the lists of paper types are filtered.

#include <cstdint>

#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "settings/framework/RuleAction.h"

namespace velmo {

enum class FinishingRequirement : uint32_t {
    TwoSided = 0x1,
    PerfectBinding = 0x2,
    Rotate = 0x4,
    Staple = 0x8,
    Punch = 0x10,
    ProPunch = 0x20,  // with Punch
    CenterFold = 0x40,
    Group = 0x80,
    Unsorted = 0x100,
    MixedPaper = 0x200,
    CFold = 0x400,
    SharedSheets = 0x800,  // a sheet does not hold exactly one page
    ZFold = 0x1000,
    HalfFold = 0x2000,
    AccordionFold = 0x4000,
    FourFold = 0x8000,
    EcoStaple = 0x10000,
    DeviceBooklet = 0x20000,
    SaddleFold = 0x40000,
    BookletCrease = 0x80000,
    DoublePunch = 0x100000,  // with Punch
    SaddleCFold = 0x200000,
    Perforation = 0x400000,
    CreaseMiddle = 0x800000,
    CreaseDouble = 0x1000000,
};

using FinishingRequirementMask = Flags<FinishingRequirement>;

/// The pages that a list of paper types is for.
enum class PaperTypeUse {
    Job,          ///< The one paper type of a job, or that of a sheet which is added to it.
    OwnPage,      ///< The first, second or last page, or the cover.
    OtherPages,   ///< Those that have no paper of their own.
    BookletBody,  ///< The same, in the lists that serve a booklet.
    Interleaf,
};

FinishingRequirementMask BuildFinishingRequirementFromRecord(const WorkingSettingsRecord& record);

/// Follows the action `[REFRESH, setting, value]`, by which the rules tell of a value before the record holds it. An
/// empty value is one that no row names; other settings, and an action without a value, leave the mask as it is.
void UpdateFinishingRequirement(const RuleAction& action, FinishingRequirementMask& mask);

/// Whether the medium can take what the mask asks for, creases and perforation apart.
bool IsMediaFinishingCapable(const DeviceRecord& device, const WorkingSettingsRecord& record, PaperTypeUse use,
                             MediaId media, FinishingRequirementMask mask);

/// Whether the medium can take all that the mask asks for; of several folds only one counts.
bool IsMediaUsableForRequirements(const DeviceRecord& device, PaperTypeUse use, MediaId media,
                                  FinishingRequirementMask mask);

}  // namespace velmo
