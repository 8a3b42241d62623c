#pragma once

// The wizards' steps: the band of steps, the envelope's size, feed and summary, and the style and flap dialog.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId WizardHandoutChoice{30000};
constexpr ControlId WizardBookletChoice{30001};
constexpr ControlId WizardEnvelopeChoice{30002};
constexpr ControlId WizardIntroduction{30003};
constexpr ControlId WizardHandoutTitle{30004};
constexpr ControlId WizardHandoutNote{30005};
constexpr ControlId WizardBookletTitle{30006};
constexpr ControlId WizardBookletNote{30007};
constexpr ControlId WizardEnvelopeTitle{30008};
constexpr ControlId WizardEnvelopeNote{30009};

constexpr ControlId WizardBack{30010};
constexpr ControlId WizardSteps{30011};

constexpr ControlId HandoutOneSided{8352};
constexpr ControlId HandoutTwoSided{8353};
constexpr ControlId HandoutOnePage{30031};
constexpr ControlId HandoutTwoPages{30032};
constexpr ControlId HandoutFourPages{30033};
constexpr ControlId HandoutStaple{30034};
constexpr ControlId HandoutEcoStaple{30035};
constexpr ControlId HandoutBindingLabel{30024};
constexpr ControlId HandoutBindLeft{30065};
constexpr ControlId HandoutBindRight{30066};
constexpr ControlId HandoutOneSidedPicture{30016};
constexpr ControlId HandoutTwoSidedPicture{30017};
constexpr ControlId HandoutOnePagePicture{30028};
constexpr ControlId HandoutTwoPagesPicture{30029};
constexpr ControlId HandoutFourPagesPicture{30030};
constexpr ControlId HandoutBindLeftPicture{30067};
constexpr ControlId HandoutBindRightPicture{30068};
constexpr ControlId HandoutStaplePicture{30072};
constexpr ControlId HandoutEcoStaplePicture{30073};
constexpr ControlId HandoutSourcesLabel{8581};
constexpr ControlId HandoutSources{8591};
constexpr ControlId HandoutPaperSize{30064};
constexpr ControlId HandoutSummary{30036};
constexpr ControlId WizardOutputSizeLabel{30020};
constexpr ControlId WizardOutputSizePicture{30061};
// The booklet's printing method, which the wizard applies itself: all pages at once, or divided into sets.
constexpr ControlId BookletAtOnce{30047};
constexpr ControlId BookletInSets{30048};
constexpr ControlId BookletBindLeft{30052};
constexpr ControlId BookletBindRight{30053};
constexpr ControlId BookletOpensLeftPicture{30043};
constexpr ControlId BookletAllPagesPicture{30044};
constexpr ControlId BookletSetsPicture{30045};
constexpr ControlId BookletOpensRightPicture{30049};
constexpr ControlId BookletNoCover{30075};
constexpr ControlId BookletWithCover{30076};
constexpr ControlId BookletNoCoverPicture{30077};
constexpr ControlId BookletWithCoverPicture{30078};
constexpr ControlId PrintOnCover{30063};
constexpr ControlId CoverSourcesLabel{30060};
constexpr ControlId CoverSources{30059};
constexpr ControlId WizardBookletOptions{30056};
constexpr ControlId WizardBookletPicture{30051};

constexpr ControlId EnvelopeStyleLabel{28144};
constexpr ControlId EnvelopeSizeLabel{28153};
constexpr ControlId EnvelopeSize{28155};
constexpr ControlId EnvelopeMediaLabel{28154};
constexpr ControlId EnvelopeMedia{28156};
constexpr ControlId EnvelopeMediaButton{28158};
constexpr ControlId EnvelopeStyleButton{28157};
constexpr ControlId EnvelopeDirectionLabel{28159};
constexpr ControlId EnvelopeDirection1{28148};
constexpr ControlId EnvelopeDirection2{28149};
constexpr ControlId EnvelopeDirection3{28166};
constexpr ControlId EnvelopeDirection1Picture{28150};
constexpr ControlId EnvelopeDirection2Picture{28151};
constexpr ControlId EnvelopeDirection3Picture{28167};

constexpr ControlId EnvelopeSource{28145};
constexpr ControlId EnvelopeSourceButton{28146};
constexpr ControlId EnvelopeLoadingPicture{28147};
constexpr ControlId EnvelopeLoadingText{28165};

constexpr ControlId EnvelopeSummaryLabel{28178};
constexpr ControlId EnvelopeSummary{28181};
constexpr ControlId EnvelopeSourceSummary{28209};
constexpr ControlId EnvelopeDirectionPicture{28179};

constexpr ControlId EnvelopeFlapLabel{28162};
constexpr ControlId WesternWithFlap{28163};
constexpr ControlId WesternWithoutFlap{28164};
constexpr ControlId JapaneseWithFlap{28172};
constexpr ControlId JapaneseWithoutFlap{28173};
constexpr ControlId WesternWithFlapPicture{28168};
constexpr ControlId WesternWithoutFlapPicture{28169};
constexpr ControlId JapaneseWithFlapPicture{28170};
constexpr ControlId JapaneseWithoutFlapPicture{28171};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId EnvelopeStepSize{25787};
constexpr StringId HandoutStepLayout{25735};

constexpr StringId HandoutPaperSize{25754};
// The first item of the wizards' lists of paper sources.
constexpr StringId WizardSourcesNoneChosen{25743};
constexpr StringId HandoutSourceColumn{25783};
constexpr StringId HandoutSizeColumn{25762};
constexpr StringId HandoutMediaColumn{25850};
constexpr StringId HandoutLevelColumn{25808};
constexpr StringId HandoutSizeHeading{13171};
constexpr StringId HandoutMediaHeading{25006};
constexpr StringId HandoutLevelHeading{23970};
constexpr StringId HandoutSummaryTitle{25740};
constexpr StringId HandoutSummaryOrientation{25760};
constexpr StringId HandoutSummarySides{25759};
constexpr StringId HandoutSummaryFinishing{25755};
constexpr StringId HandoutStapleText{25757};
constexpr StringId HandoutEcoStapleText{25758};
constexpr StringId HandoutSummaryPaper{25761};
constexpr StringId HandoutSummaryBinding{25741};
constexpr StringId HandoutSummaryPages{25742};
constexpr StringId HandoutSummaryStaple{25756};
constexpr StringId WizardSummaryState{25809};

constexpr StringId BookletStepLayout{25745};
constexpr StringId BookletSummaryTitle{25777};
constexpr StringId BookletSummaryBinding{25782};
constexpr StringId BookletSummaryMethod{25784};
// The booklet's opening edge as the first step offers it and the summaries name it: portrait, then landscape sheets.
constexpr StringId BookletBindLeftText{25750};
constexpr StringId BookletBindRightText{25751};
constexpr StringId BindTopText{25752};
constexpr StringId BindBottomText{25753};
constexpr StringId BookletSummaryOrientation{25781};
constexpr StringId BookletSummaryPaper{25868};
constexpr StringId BookletPaperSizeLabel{25763};
constexpr StringId BookletHalfOf{25764};
constexpr StringId BookletSummaryFinishedSize{25765};
// The size of a booklet folded from sheets of Letter, Ledger, A3, A4 and B4.
constexpr StringId FoldedLetter{24061};
constexpr StringId FoldedLedger{24030};
constexpr StringId FoldedA3{24036};
constexpr StringId FoldedA4{24035};
constexpr StringId FoldedB4{24038};
constexpr StringId BookletAtOnceText{25778};
constexpr StringId BookletInSetsText{25779};
constexpr StringId BookletSheetsSourceLabel{25860};
constexpr StringId BookletSourceLabel{25864};
constexpr StringId BookletSummaryCover{25780};
constexpr StringId BookletOwnCoverText{25862};
constexpr StringId BookletNoCoverText{25861};
constexpr StringId BookletSummaryPrintOnCover{25807};
constexpr StringId BookletPrintedCoverText{25857};
constexpr StringId BookletBlankCoverText{25863};
constexpr StringId BookletSummaryCoverPaper{25859};
constexpr StringId BookletSummarySheetsPaper{25867};

constexpr StringId WizardStepPaper{25737};
// The paper step of the handout and booklet wizards, which choose among the sources.
constexpr StringId WizardStepSources{25747};
constexpr StringId WizardStepSummary{25739};

constexpr StringId WesternEnvelopeWithFlap{25768};
constexpr StringId WesternEnvelopeWithoutFlap{25769};
constexpr StringId JapaneseEnvelopeWithFlap{25770};
constexpr StringId JapaneseEnvelopeWithoutFlap{25771};
constexpr StringId EnvelopeDirection1Text{25772};
constexpr StringId EnvelopeDirection2Text{25773};
constexpr StringId EnvelopeDirection3Text{25774};

constexpr StringId EnvelopeSourceCaption{25481};
constexpr StringId EnvelopeSourceAutomatic{25482};
constexpr StringId EnvelopeLoadingWithPicture{25506};
constexpr StringId EnvelopeLoadingWithoutPicture{25507};
constexpr StringId EnvelopeLoadingFlapClosed{25519};
constexpr StringId EnvelopeLoadingFlapOpen{25520};
constexpr StringId EnvelopeLoadingPrintSideUp{25517};
constexpr StringId EnvelopeLoadingPrintSideDown{25518};

constexpr StringId EnvelopeSummaryTitle{25727};
constexpr StringId EnvelopeSummarySize{25728};
constexpr StringId EnvelopeSummaryStyle{25729};
constexpr StringId EnvelopeSummaryMedia{25766};
constexpr StringId EnvelopeSummaryDirection{25767};
constexpr StringId EnvelopeSourceSummaryTitle{25775};
constexpr StringId EnvelopeSourceSummaryLine{25776};
constexpr StringId EnvelopeSourceSummaryLabel{25846};
}  // namespace velmo::text

namespace velmo::bitmap {
// The start page's choices, as they look and while they are pressed.
constexpr BitmapId WizardHandoutChoice{20782};
constexpr BitmapId WizardHandoutChoicePressed{20783};
constexpr BitmapId WizardBookletChoice{20784};
constexpr BitmapId WizardBookletChoicePressed{20785};
constexpr BitmapId WizardEnvelopeChoice{20786};
constexpr BitmapId WizardEnvelopeChoicePressed{20787};
// A sheet of unknown size in a source, on a black ground that is left out.
constexpr BitmapId WizardOutputSize{20797};

// How to load an envelope, by source and kind of envelope. "Fixed" feeds cannot print the envelope turned round.
constexpr BitmapId EnvelopeInBypassJapaneseFlap{21046};
constexpr BitmapId EnvelopeInBypassWesternFlap{21048};
constexpr BitmapId EnvelopeInBypassWesternFlapFixed{21049};
constexpr BitmapId EnvelopeInBypassJapanese{21050};
constexpr BitmapId EnvelopeInBypassJapaneseFixed{21051};
constexpr BitmapId EnvelopeInBypassWesternFixed{21053};
constexpr BitmapId EnvelopeInDrawerJapaneseFlap{21054};
constexpr BitmapId EnvelopeInDrawerWesternFlap{21056};
constexpr BitmapId EnvelopeInDrawerWesternFlapFixed{21057};
constexpr BitmapId EnvelopeInDrawerJapanese{21058};
constexpr BitmapId EnvelopeInDrawerJapaneseFixed{21059};
constexpr BitmapId EnvelopeInDrawerWesternFixed{21061};
constexpr BitmapId EnvelopeInDeckJapanese{21062};
constexpr BitmapId EnvelopeInDeckWesternFlap{21063};
constexpr BitmapId EnvelopeInDeckJapaneseFlap{21064};
constexpr BitmapId EnvelopeInDeckWesternFixed{21065};
constexpr BitmapId EnvelopeInMultiDeckJapanese{21066};
constexpr BitmapId EnvelopeInMultiDeckWesternFlap{21067};
constexpr BitmapId EnvelopeInMultiDeckJapaneseFlap{21068};
constexpr BitmapId EnvelopeInMultiDeckWesternFixed{21069};
constexpr BitmapId EnvelopeInSecondDrawerWesternFlap{21070};

// The finished booklet as the booklet wizard shows it: of portrait sheets opening on the left or right edge, or of
// landscape sheets opening on the top or bottom edge; of all pages at once or divided into sets; printed in colour or
// in black and white; with a cover of its own, printed on or blank.
constexpr BitmapId BookletPortraitLeftAtOnce{21080};
constexpr BitmapId BookletPortraitRightAtOnce{21081};
constexpr BitmapId BookletLandscapeTopAtOnce{21082};
constexpr BitmapId BookletLandscapeBottomAtOnce{21083};
constexpr BitmapId BookletPortraitLeftInSets{21084};
constexpr BitmapId BookletPortraitRightInSets{21085};
constexpr BitmapId BookletLandscapeTopInSets{21086};
constexpr BitmapId BookletLandscapeBottomInSets{21087};
constexpr BitmapId BookletPortraitLeftPrintedCover{21092};
constexpr BitmapId BookletPortraitRightPrintedCover{21093};
constexpr BitmapId BookletLandscapeTopPrintedCover{21094};
constexpr BitmapId BookletLandscapeBottomPrintedCover{21095};
constexpr BitmapId BookletPortraitLeftBlankCover{21096};
constexpr BitmapId BookletPortraitRightBlankCover{21097};
constexpr BitmapId BookletLandscapeTopBlankCover{21098};
constexpr BitmapId BookletLandscapeBottomBlankCover{21099};
constexpr BitmapId BookletPortraitLeftInSetsBlankCover{21100};
constexpr BitmapId BookletPortraitRightInSetsBlankCover{21101};
constexpr BitmapId BookletLandscapeTopInSetsBlankCover{21102};
constexpr BitmapId BookletLandscapeBottomInSetsBlankCover{21103};
constexpr BitmapId BookletLandscapeBottomAtOnceMono{21124};
constexpr BitmapId BookletLandscapeBottomInSetsMono{21125};
constexpr BitmapId BookletPortraitLeftInSetsMono{21126};
constexpr BitmapId BookletPortraitLeftAtOnceMono{21127};
constexpr BitmapId BookletPortraitRightInSetsMono{21128};
constexpr BitmapId BookletPortraitRightAtOnceMono{21129};
constexpr BitmapId BookletLandscapeTopInSetsMono{21130};
constexpr BitmapId BookletLandscapeTopAtOnceMono{21131};
}  // namespace velmo::bitmap

namespace velmo::icon {
// How the envelope lies as it is printed, in each of the three directions, and the four styles and flaps.
constexpr IconId EnvelopeJapaneseFlapTop{22563};
constexpr IconId EnvelopeJapaneseFlapBottom{22564};
constexpr IconId EnvelopeWesternFlapSide{22565};
constexpr IconId EnvelopeJapaneseFlapSide{22566};
constexpr IconId EnvelopeWesternFlapTop{22567};
constexpr IconId EnvelopeWesternFlapBottom{22568};
constexpr IconId EnvelopeWesternFlapOpen{22569};
constexpr IconId EnvelopeWesternFlapClosed{22570};
constexpr IconId EnvelopeJapaneseFlapOpen{22571};
constexpr IconId EnvelopeJapaneseFlapClosed{22572};

// The band of steps: each step as the current one, as one taken, and as one still to come.
constexpr IconId WizardStepLayout{20788};
constexpr IconId WizardStepLayoutDone{20789};
constexpr IconId WizardStepPaper{20790};
constexpr IconId WizardStepPaperDone{20791};
constexpr IconId WizardStepFinish{20792};
constexpr IconId WizardStepFinishNext{20793};
constexpr IconId WizardStepPaperNext{20796};

// The orientations beside the booklet's first step's choice of them.
constexpr IconId WizardPortrait{22573};
constexpr IconId WizardLandscape{22574};

// Pages on each side of a sheet, in colour and in black and white: one, two (portrait pages, and landscape ones)
// and four.
constexpr IconId OnePagePerSide{6839};
constexpr IconId OnePagePerSideMono{6813};
constexpr IconId TwoPagesPerSide{6840};
constexpr IconId TwoPagesPerSideMono{6814};
constexpr IconId TwoPagesPerSideLandscape{6846};
constexpr IconId TwoPagesPerSideLandscapeMono{6820};
constexpr IconId FourPagesPerSide{6841};
constexpr IconId FourPagesPerSideMono{6815};

// A handout printed on one side of each sheet, and on both.
constexpr IconId HandoutOneSided{6623};
constexpr IconId HandoutTwoSided{6627};

// The handout's finishings beside their choices: stapled, and stapled without staples.
constexpr IconId HandoutStaple{21132};
constexpr IconId HandoutEcoStaple{21133};
}  // namespace velmo::icon
