#include "UI/dialogs/finishing/FoldDetailsProc.h"

#include "ids/FinishingDialogs.h"

namespace velmo {
namespace {

struct PatternPicture {
    ControlId control;
    IconId picture;
};

constexpr PatternPicture kPatternPictures[] = {
    {control::FoldPattern1Picture, icon::FoldPattern1},
    {control::FoldPattern2Picture, icon::FoldPattern2},
    {control::FoldPattern3Picture, icon::FoldPattern3},
    {control::FoldPattern4Picture, icon::FoldPattern4},
};

}  // namespace

void CFoldDetailsProc::OnInitDialog() {
    CmSvProc::OnInitDialog();
    if (settings().pdl.finishing.output.has(OutputFlag::CFold)) SetText(control::FoldPatternNote, text::CFoldNote);
    for (const auto& [control, picture] : kPatternPictures) SetIcon(control, picture);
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

}  // namespace velmo
