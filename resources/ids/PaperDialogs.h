#pragma once

// The dialogs of the Paper Source page: covers, inserted sheets, tab paper and mixed paper.

#include "base/ResourceIds.h"

namespace velmo::control {
// Front and back covers
constexpr ControlId CoverSettingsLabel{26948};
constexpr ControlId CoverSettings{26949};
constexpr ControlId FrontCoverGroup{26950};
constexpr ControlId FrontCoverSourceLabel{26937};
constexpr ControlId FrontCoverSource{26938};
constexpr ControlId FrontCoverSideLabel{26939};
constexpr ControlId FrontCoverSide{26940};
constexpr ControlId FrontCoverPicture{26946};
constexpr ControlId BackCoverGroup{26951};
constexpr ControlId BackCoverSourceLabel{26942};
constexpr ControlId BackCoverSource{26943};
constexpr ControlId BackCoverSideLabel{26944};
constexpr ControlId BackCoverSide{26945};
constexpr ControlId BackCoverPicture{26947};

// Tab paper of inserted sheets
constexpr ControlId TabInsertShiftLabel{27137};
constexpr ControlId TabInsertShiftOn{27138};
constexpr ControlId TabInsertShiftOff{27139};
constexpr ControlId TabInsertWidthLabel{27125};
constexpr ControlId TabInsertWidth{27126};
constexpr ControlId TabInsertWidthSpin{27127};
constexpr ControlId TabInsertWidthUnit{27128};
constexpr ControlId TabInsertPaperLabel{27140};
constexpr ControlId TabInsertPaper{27141};

// Tab paper that the printer makes
constexpr ControlId TabCreateShiftLabel{26929};
constexpr ControlId TabCreateShiftOn{26930};
constexpr ControlId TabCreateShiftOff{26931};
constexpr ControlId TabCreateWidthLabel{26925};
constexpr ControlId TabCreateWidth{26926};
constexpr ControlId TabCreateWidthSpin{26927};
constexpr ControlId TabCreateWidthUnit{26928};
constexpr ControlId TabCreatePaperLabel{26932};
constexpr ControlId TabCreatePaper{26933};

// Inserted sheets
constexpr ControlId InsertKindLabel{27145};
constexpr ControlId InsertKind{27146};
constexpr ControlId InsertSourceLabel{27112};
constexpr ControlId InsertSource{27113};
constexpr ControlId InsertSideLabel{27123};
constexpr ControlId InsertSide{27124};
constexpr ControlId TabKindLabel{27135};
constexpr ControlId TabKind{27136};
constexpr ControlId InsertListFrame{27142};
constexpr ControlId InsertList{27143};
constexpr ControlId InsertListLabel{27148};
constexpr ControlId InsertDelete{27144};
constexpr ControlId InsertPages{27149};
constexpr ControlId InsertPagesLabel{27150};
constexpr ControlId InsertAdd{27156};
constexpr ControlId TabPaperFrame{27151};
constexpr ControlId TabPaperNameLabel{27152};
constexpr ControlId TabPaperName{27153};
constexpr ControlId TabPaperLibraryButton{27154};
constexpr ControlId TabPaperDetailsButton{27155};

// The paper types
constexpr ControlId PaperTypesElsewhere{27167};

// The book cover warning
constexpr ControlId BookCoverWarningIcon{27160};
constexpr ControlId BookCoverWarningText{27161};
constexpr ControlId DevicePreviewPicture{27158};

// Mixed paper sizes
constexpr ControlId MixedPairsLabel{26710};
constexpr ControlId MixedPairs{26711};
constexpr ControlId MixedPatternLabel{26712};
constexpr ControlId MixedPattern1{26713};
constexpr ControlId MixedPattern2{26714};
constexpr ControlId MixedPattern3{26715};
constexpr ControlId MixedPattern4{26716};
constexpr ControlId MixedMarginLabel{26724};
constexpr ControlId MixedMargin{26725};
constexpr ControlId MixedMarginSpin{26726};
constexpr ControlId MixedMarginRange{26727};
constexpr ControlId MixedMarginIcon{27106};
constexpr ControlId MixedLoadingGroup{26718};
constexpr ControlId MixedDocumentLine{26717};
constexpr ControlId MixedPortraitSmaller{26719};
constexpr ControlId MixedPortraitLarger{26721};
constexpr ControlId MixedLandscapeSmaller{26720};
constexpr ControlId MixedLandscapeLarger{26722};
constexpr ControlId MixedFirstPicture{26728};
constexpr ControlId MixedSecondPicture{26729};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId CoverNone{14259};
constexpr StringId CoverFront{13847};
constexpr StringId CoverBack{13848};
constexpr StringId CoverBoth{13849};
constexpr StringId CoverNotPrinted{12934};
constexpr StringId PrintedFront{12931};
constexpr StringId PrintedBack{12932};
constexpr StringId PrintedBothSides{12933};

// Names of the sizes that the mixed paper dialog and the tab paper lists give; letter, legal and 11 x 17 are the
// mixed paper sizes' own.
constexpr StringId SizeNameA3{12851};
constexpr StringId SizeNameA4{12850};
constexpr StringId SizeNameA5{12849};
constexpr StringId SizeNameA6{18139};
constexpr StringId SizeNameB4{12842};
constexpr StringId SizeNameB5{12841};
constexpr StringId SizeNameB6{25476};
constexpr StringId SizeNameStatement{18146};
constexpr StringId SizeNameExecutive{12852};
constexpr StringId SizeNameEnvelopeC6{12857};
constexpr StringId SizeNamePostcard{12853};
constexpr StringId SizeNameDoublePostcard{12854};
constexpr StringId SizeNameFourPostcard{12855};
constexpr StringId SizeNameEnvelopeChou3{18141};
constexpr StringId SizeNameEnvelopeYou4{12856};
constexpr StringId SizeNameEnvelopeYou0{18140};
constexpr StringId TabShiftUnitMillimetres{13876};
constexpr StringId TabShiftUnitInches{13875};
constexpr StringId TabShiftOn{13879};
constexpr StringId TabShiftOff{13880};

constexpr StringId InsertKindSheet{15227};
constexpr StringId InsertKindChapter{15228};
constexpr StringId InsertNotPrinted{13850};
constexpr StringId TabKind1{22026};
constexpr StringId TabKind2{22027};
constexpr StringId TabKind3{23728};
constexpr StringId TabKind4{23729};
constexpr StringId InsertPageHeading{14880};
constexpr StringId InsertKindHeading{14881};
constexpr StringId InsertPageFormat{14882};
constexpr StringId InsertSourceHeading{13170};
constexpr StringId InsertSideHeading{14887};
constexpr StringId InsertTabPaperHeading{18390};
constexpr StringId InsertPagesPrompt{15260};
constexpr StringId InsertSheetPagesPrompt{15261};

constexpr StringId MixedA3A4{12859};
constexpr StringId MixedA4A5{12860};
constexpr StringId MixedB4B5{12845};
constexpr StringId MixedLetter11x17{12843};
constexpr StringId MixedLetterLegal{12844};
constexpr StringId MixedSameSize{24022};
constexpr StringId MixedDocumentFormat{12874};
constexpr StringId MixedLoadingFormat{12875};
constexpr StringId MixedPortraitPages{12861};
constexpr StringId MixedLandscapePages{12862};
constexpr StringId MixedLongEdgeFirst{12866};
constexpr StringId MixedShortEdgeFirst{12869};
constexpr StringId MixedTopToTheSide{12863};
constexpr StringId MixedTopFirst{12865};
}  // namespace velmo::text

namespace velmo::bitmap {
// Whether a source holds one size only, drawn beside its paper size in lists of the sources.
constexpr BitmapId SourceSizeAdjustable{16896};
constexpr BitmapId SourceSizeFixed{16897};

// The two sizes with the document's pages on them: the larger first, then the smaller.
constexpr BitmapId MixedLargerTurned{16986};
constexpr BitmapId MixedSmallerUpright{16987};
constexpr BitmapId MixedLargerUpright{16988};
constexpr BitmapId MixedSmallerTurned{16989};
constexpr BitmapId MixedLargerTurnedMask{16990};
constexpr BitmapId MixedSmallerUprightMask{16991};
constexpr BitmapId MixedLargerUprightMask{16992};
constexpr BitmapId MixedSmallerTurnedMask{16993};
constexpr BitmapId MixedLongerTurned{17038};
constexpr BitmapId MixedLongerTurnedMask{17039};
constexpr BitmapId MixedShorterTurned{17040};
constexpr BitmapId MixedShorterTurnedMask{17041};
constexpr BitmapId MixedLongerUpright{17046};
constexpr BitmapId MixedLongerUprightMask{17047};
constexpr BitmapId MixedShorterUpright{17048};
constexpr BitmapId MixedShorterUprightMask{17049};
}  // namespace velmo::bitmap

namespace velmo::icon {
constexpr IconId CoverFront{17179};
constexpr IconId CoverBack{17181};
constexpr IconId CoverBoth{17185};
constexpr IconId CoverNone{17186};
}  // namespace velmo::icon
