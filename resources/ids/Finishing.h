#pragma once

// The Finishing page.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId FinishingPreview{8303};
constexpr ControlId BookletOptionsButton{8356};
constexpr ControlId BindingLocationLabel{8357};
constexpr ControlId BindingLocation{8358};
constexpr ControlId GutterButton{8359};
constexpr ControlId FinishingMethodLabel{8360};
constexpr ControlId Rotate{8361};
constexpr ControlId StaplePositionButton{8364};
constexpr ControlId FinishingDetailsButton{8365};
constexpr ControlId PrintingSidesLabel{8366};
constexpr ControlId GutterPicture{8368};
constexpr ControlId SidesPicture{8369};
constexpr ControlId FinishingPicture{8372};
constexpr ControlId FoldLabel{8810};
constexpr ControlId Fold{8811};
constexpr ControlId FoldDetailsButton{8812};
constexpr ControlId Offset{24579};
constexpr ControlId PaperOutputLabel{24585};
constexpr ControlId PaperOutput{24586};
constexpr ControlId CopiesPerOffsetLabel{24587};
constexpr ControlId CopiesPerOffsetRange{24588};
constexpr ControlId CopiesPerOffsetSpin{24589};
constexpr ControlId CopiesPerOffset{24590};
constexpr ControlId FinishingAdjustmentButton{24606};
constexpr ControlId PerfectBindingPicture{24814};
constexpr ControlId MixedPaperPrint{26701};
constexpr ControlId MixedPaperDetailsButton{26702};
constexpr ControlId MixedSizesLabel{26703};
constexpr ControlId MixedAlignmentLabel{26704};
constexpr ControlId MixedSizesText{26705};
constexpr ControlId MixedAlignmentText{26706};
constexpr ControlId MixedGutterPicture{26707};
constexpr ControlId MixedPaperPicture{26709};
constexpr ControlId PrintingSides{26732};
constexpr ControlId PunchLabel{26844};
constexpr ControlId Punch{26845};
constexpr ControlId FinishingBindingButton{26847};
constexpr ControlId CenterFoldLabel{26849};
constexpr ControlId CenterFold{26850};
constexpr ControlId AutoEjectButton{27665};
constexpr ControlId CreaseDetailsButton{27824};
constexpr ControlId PerforationLabel{27827};
constexpr ControlId Perforation{27828};
constexpr ControlId SaddleCFoldAdjustButton{28199};

constexpr ControlId TrimmingLabel{26828};
constexpr ControlId Trimming{27616};
constexpr ControlId TrimmingPicture{27625};
// Two further controls of the trimming group; no template of this driver has them, the page still follows them.
constexpr ControlId TrimmingExtra{26831};
constexpr ControlId TrimmingExtraFinished{27440};
constexpr ControlId ForeTrimLabel{26836};
constexpr ControlId ForeTrim{26837};
constexpr ControlId ForeTrimSpin{26838};
constexpr ControlId ForeTrimRange{26839};
constexpr ControlId TopBottomTrimLabel{26840};
constexpr ControlId TopBottomTrim{26841};
constexpr ControlId TopBottomTrimSpin{26842};
constexpr ControlId TopBottomTrimRange{26843};
constexpr ControlId FinishedWidthLabel{27617};
constexpr ControlId FinishedWidth{27618};
constexpr ControlId FinishedWidthSpin{27619};
constexpr ControlId FinishedWidthRange{27620};
constexpr ControlId FinishedHeightLabel{27621};
constexpr ControlId FinishedHeight{27622};
constexpr ControlId FinishedHeightSpin{27623};
constexpr ControlId FinishedHeightRange{27624};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId StapleButton{23505};
constexpr StringId StapleButtonPlain{23506};
constexpr StringId MixedPaperSizes{14994};
constexpr StringId MixedPaperSameWidth{24664};
constexpr StringId MixedSizesFormat{14734};
constexpr StringId MixedAlignmentFormat{14735};
constexpr StringId MixedLetter{12846};
constexpr StringId MixedLegal{12847};
constexpr StringId MixedLedger{12848};
constexpr StringId MixedAlternate{12867};
constexpr StringId MixedFolded{12868};
constexpr StringId MixedAlignedAtEdge{12870};
constexpr StringId MixedZFolded{12871};

constexpr StringId BindLongLeft{4464};
constexpr StringId BindLongRight{4465};
constexpr StringId BindShortTop{4466};
constexpr StringId BindShortBottom{4467};
constexpr StringId BindLongTop{4468};
constexpr StringId BindLongBottom{4469};
constexpr StringId BindShortRight{4470};
constexpr StringId BindShortLeft{4471};

constexpr StringId OneSided{4677};
constexpr StringId TwoSided{4678};
constexpr StringId BookletPrinting{4679};
constexpr StringId PerfectBindingTwoSided{12824};
constexpr StringId PerfectBindingOneSided{12825};

constexpr StringId FinishingOff{4690};
constexpr StringId FinishingCollate{4684};
constexpr StringId FinishingGroup{4686};
constexpr StringId FinishingStaple{4685};
constexpr StringId FinishingStapleCollate{12828};
constexpr StringId FinishingStapleGroup{12829};
constexpr StringId FinishingStapleFreeCollate{23760};
constexpr StringId FinishingStapleFreeGroup{23769};

constexpr StringId CFold{12928};
constexpr StringId ZFold{12929};
constexpr StringId SaddleFold{13317};
constexpr StringId HalfFold{13318};
constexpr StringId AccordionFold{13319};
constexpr StringId DoubleParallelFold{13320};
constexpr StringId SaddleCFold{25450};

constexpr StringId CenterFoldOff{13321};
constexpr StringId CenterFoldOnly{13322};
constexpr StringId CenterFoldStitch{13323};
constexpr StringId CenterFoldStitchTrim{13324};
constexpr StringId CenterFoldTrim{18383};

constexpr StringId NoHoles{13312};
constexpr StringId PunchOn{13313};
constexpr StringId TwoHoles{13314};
constexpr StringId FourHoles{13315};
constexpr StringId MultipleHoles{13316};
constexpr StringId TwoHolesOfTwoOrFour{16268};
constexpr StringId TwoOrThreeHoles{16269};
constexpr StringId SwedishFourHoles{16270};
constexpr StringId MultipleHolesDouble{16348};
constexpr StringId DomesticTwoHoles{18388};
constexpr StringId DomesticFourHoles{18389};
constexpr StringId ThreeHoles{23536};
constexpr StringId HolesByPaperSize{25007};
constexpr StringId SaddleDoubleHoles{25840};

constexpr StringId NoPerforation{25459};
constexpr StringId PerforateOnce{25460};
constexpr StringId PerforateTwice{25461};
constexpr StringId PerforateOnceAnywhere{25839};
constexpr StringId PerforateOnceAtCentre{25855};

constexpr StringId TrimByPrinter{23560};
constexpr StringId TrimForeEdgeOnly{23561};
constexpr StringId TrimByAmount{23562};
constexpr StringId TrimToWidth{23563};
constexpr StringId TrimToWidthAndHeight{23564};

constexpr StringId OutputAuto{16129};
constexpr StringId OutputFinisherUpper{12904};
constexpr StringId OutputFinisherLower{12905};
constexpr StringId OutputStackerAStack{12908};
constexpr StringId OutputStackerBStack{12909};
constexpr StringId OutputStackerASample{12910};
constexpr StringId OutputStackerBSample{12911};
constexpr StringId OutputStackerAThenB{12912};
constexpr StringId OutputStackerBThenA{12913};
constexpr StringId OutputInnerUpper{16287};
constexpr StringId OutputRight{16288};
constexpr StringId OutputInner{16291};
constexpr StringId OutputSampleUpper{24900};
constexpr StringId OutputSampleLower{24901};
constexpr StringId OutputInnerFinisher{25300};
constexpr StringId OutputInnerFinisherUpper{25301};
constexpr StringId OutputDfdAdapter{25303};

constexpr StringId CopiesPerOffsetRange{12833};
constexpr StringId TrimRangeMillimetres{18017};
constexpr StringId TrimRangeInches{18018};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId BindLongLeft{6707};
constexpr IconId BindShortLeft{6708};
constexpr IconId BindLongRight{6709};
constexpr IconId BindShortRight{6710};
constexpr IconId BindLongTop{6711};
constexpr IconId BindShortTop{6712};
constexpr IconId BindLongBottom{6713};
constexpr IconId BindShortBottom{6714};
constexpr IconId BindLongLeftGrey{6715};
constexpr IconId BindShortLeftGrey{6716};
constexpr IconId BindLongRightGrey{6717};
constexpr IconId BindShortRightGrey{6718};
constexpr IconId BindLongTopGrey{6719};
constexpr IconId BindShortTopGrey{6720};
constexpr IconId BindLongBottomGrey{6721};
constexpr IconId BindShortBottomGrey{6722};
}  // namespace velmo::icon

namespace velmo::bitmap {
constexpr BitmapId OneSided{17010};
constexpr BitmapId OneSidedMask{17011};
constexpr BitmapId TwoSided{17012};
constexpr BitmapId TwoSidedMask{17013};
constexpr BitmapId BookletPrinting{17014};
constexpr BitmapId BookletPrintingMask{17015};
constexpr BitmapId PerfectBinding{17016};
constexpr BitmapId PerfectBindingMask{17017};
constexpr BitmapId OneSidedGrey{17018};
constexpr BitmapId OneSidedGreyMask{17019};
constexpr BitmapId TwoSidedGrey{17020};
constexpr BitmapId TwoSidedGreyMask{17021};
constexpr BitmapId BookletPrintingGrey{17022};
constexpr BitmapId BookletPrintingGreyMask{17023};
constexpr BitmapId PerfectBindingGrey{17024};
constexpr BitmapId PerfectBindingGreyMask{17025};
}  // namespace velmo::bitmap
