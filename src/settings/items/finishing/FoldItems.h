#pragma once

// Folding single sheets, and folding, stitching and trimming a booklet.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// The options of "Finishing$Fold". The record has a flag for each.
enum class FoldType { Off = 0, C = 1, Z = 2, Half = 4, Accordion = 5, DoubleParallel = 6, Saddle = 7, SaddleC = 8 };

FoldType GetFoldType(const WorkingSettingsRecord& record);

/// The options of "Adva$CenterFold".
enum class CenterFold { Off = 0, Fold = 1, Stitch = 2, FoldAndTrim = 3, StitchAndTrim = 4 };

constexpr bool IsStitched(CenterFold fold) {
    return fold == CenterFold::Stitch || fold == CenterFold::StitchAndTrim;
}
constexpr bool IsTrimmed(CenterFold fold) {
    return fold == CenterFold::FoldAndTrim || fold == CenterFold::StitchAndTrim;
}

/// The option for a booklet that is folded.
constexpr CenterFold FoldedAnd(bool stitched, bool trimmed) {
    if (trimmed) return stitched ? CenterFold::StitchAndTrim : CenterFold::FoldAndTrim;
    return stitched ? CenterFold::Stitch : CenterFold::Fold;
}

extern const ItemDescriptor PCSvCB_Fold;
extern const ItemDescriptor PCSvCB_CenterFold;

}  // namespace velmo
