#include "UI/dialogs/finishing/FoldDetailsProc.h"

#include <array>

#include "ids/FinishingDialogs.h"
#include "ids/SettingPages.h"

namespace velmo {
namespace {

/// The four patterns of one fold, as a portrait and as a landscape page shows them.
struct FoldPictures {
    std::array<IconId, 4> portrait;
    std::array<IconId, 4> landscape;
};

constexpr FoldPictures kInThree{{icon::FoldPattern1, icon::FoldPattern2, icon::FoldPattern3, icon::FoldPattern4},
                                {icon::FoldPattern1Landscape, icon::FoldPattern2Landscape, icon::FoldPattern3Landscape,
                                 icon::FoldPattern4Landscape}};
// A half fold and a Z fold have two patterns; the last two pictures stay those of the fold in three.
constexpr FoldPictures kInHalf{{icon::HalfFoldPattern1, icon::HalfFoldPattern2, icon::FoldPattern3, icon::FoldPattern4},
                               {icon::HalfFoldPattern1Landscape, icon::HalfFoldPattern2Landscape,
                                icon::FoldPattern3Landscape, icon::FoldPattern4Landscape}};
constexpr FoldPictures kZ{{icon::ZFoldPattern1, icon::ZFoldPattern2, icon::FoldPattern3, icon::FoldPattern4},
                          {icon::ZFoldPattern1Landscape, icon::ZFoldPattern2Landscape, icon::FoldPattern3Landscape,
                           icon::FoldPattern4Landscape}};
constexpr FoldPictures kInHalfTwice{
    {icon::DoubleFoldPattern1, icon::DoubleFoldPattern2, icon::DoubleFoldPattern3, icon::DoubleFoldPattern4},
    {icon::DoubleFoldPattern1Landscape, icon::DoubleFoldPattern2Landscape, icon::DoubleFoldPattern3Landscape,
     icon::DoubleFoldPattern4Landscape}};

constexpr ControlId kPatternPictures[] = {control::FoldPattern1Picture, control::FoldPattern2Picture,
                                          control::FoldPattern3Picture, control::FoldPattern4Picture};

/// The fold whose pictures pattern `pattern` (0 to 3) shows. A job folded in three shows only that fold; otherwise
/// the first two pictures follow the fold in this order of precedence, and the last two know only the double fold.
const FoldPictures& FoldShownBy(size_t pattern, const WorkingSettingsRecord& record) {
    const Flags<FinisherFlag> fold = record.pdl.finishing.finisher;
    if (record.pdl.finishing.output.has(OutputFlag::CFold)) return kInThree;
    const bool twice = fold.has(FinisherFlag::DoubleParallelFold);
    if (pattern >= 2) return twice ? kInHalfTwice : kInThree;
    if (fold.has(FinisherFlag::AccordionFold)) return kZ;
    if (fold.has(FinisherFlag::HalfFold) || fold.has(FinisherFlag::SaddleFold)) return kInHalf;
    if (fold.has(FinisherFlag::SaddleCFold)) return kInThree;
    return twice ? kInHalfTwice : kInThree;
}

}  // namespace

void CFoldDetailsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    if (settings().pdl.finishing.output.has(OutputFlag::CFold)) SetText(control::FoldPatternNote, text::CFoldNote);
    const bool portrait = settings().dm.dmOrientation == DMORIENT_PORTRAIT;
    for (size_t pattern = 0; pattern < std::size(kPatternPictures); ++pattern) {
        const FoldPictures& pictures = FoldShownBy(pattern, settings());
        SetIcon(kPatternPictures[pattern], (portrait ? pictures.portrait : pictures.landscape)[pattern]);
    }
}

std::span<const SubDialogRow> CFoldDetailsProc::GetSubDialogTable() const {
    static constexpr SubDialogRow kRows[] = {{control::FoldWidthButton, DialogId::SaddleFoldMicroAdjust}};
    return kRows;
}

bool CFoldDetailsProc::ValidateInput() {
    // Only the saddle folds are made in sets.
    const bool inSets = settings().pdl.finishing.finisher.has({FinisherFlag::SaddleFold, FinisherFlag::SaddleCFold});
    return !inSets ||
           CheckNumber(
               {.field = control::FoldSheets, .range = SpinRange(control::FoldSheetsSpin), .rounding = Rounding::Exact})
               .has_value();
}

void PCCreaseDetailsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    KeepGapsClosedAbove(control::Ok);
}

}  // namespace velmo
