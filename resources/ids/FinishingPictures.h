#pragma once

// The pictures of the Finishing page (the booklet's ones are the booklet dialog's, "Opens..."): what the finishing, the
// sides, mixed paper sizes and trimming will look like.

#include "base/ResourceIds.h"

namespace velmo::icon {
constexpr IconId NoFinishing{6735};
constexpr IconId RotateOnly{6737};
constexpr IconId GroupZFold{6738};
constexpr IconId GroupPunch{6739};
constexpr IconId GroupZFoldPunch{6740};
constexpr IconId StapleGroupPunch{6741};
constexpr IconId StapleGroupZFoldPunch{6742};
constexpr IconId CollateOnly{6743};
constexpr IconId CollateRotate{6745};
constexpr IconId CollateZFold{6746};
constexpr IconId CollatePunch{6747};
constexpr IconId CollateZFoldPunch{6748};
constexpr IconId StaplePunch{6749};
constexpr IconId StapleZFoldPunch{6750};
constexpr IconId StapleOnly{6751};
constexpr IconId StapleZFold{6752};
constexpr IconId ZFoldOnly{6753};
constexpr IconId PunchOnly{6754};
constexpr IconId ZFoldPunch{6755};
constexpr IconId StapleGroup{6865};
constexpr IconId StapleGroupZFold{6866};
constexpr IconId StapleOffset{6946};
constexpr IconId StaplePunchOffset{6947};
constexpr IconId StapleZFoldPunchOffset{6948};
constexpr IconId StapleZFoldOffset{6949};
constexpr IconId StapleGroupOffset{6950};
constexpr IconId StapleGroupPunchOffset{6951};
constexpr IconId StapleGroupZFoldPunchOffset{6952};
constexpr IconId StapleGroupZFoldOffset{6953};
constexpr IconId OpensTopOffset{6954};
constexpr IconId OpensBottomOffset{6955};
constexpr IconId OpensLeftOffset{6956};
constexpr IconId OpensRightOffset{6957};
constexpr IconId EcoStapleOffset{6961};
constexpr IconId EcoStaplePunchOffset{6962};
constexpr IconId EcoStapleZFoldPunchOffset{6963};
constexpr IconId EcoStapleZFoldOffset{6964};
constexpr IconId EcoStapleGroupOffset{6965};
constexpr IconId EcoStapleGroupPunchOffset{6966};
constexpr IconId EcoStapleGroupZFoldPunchOffset{6967};
constexpr IconId EcoStapleGroupZFoldOffset{6968};
constexpr IconId EcoStapleOnly{6969};
constexpr IconId EcoStaplePunch{6970};
constexpr IconId EcoStapleZFoldPunch{6971};
constexpr IconId EcoStapleGroup{6972};
constexpr IconId EcoStapleGroupZFoldPunch{6973};
constexpr IconId EcoStapleGroupPunch{6974};
constexpr IconId EcoStapleZFold{6975};
constexpr IconId EcoStapleGroupZFold{6976};
constexpr IconId OffsetOnly{20491};
constexpr IconId PunchOffset{20492};
constexpr IconId ZFoldOffset{20493};
constexpr IconId ZFoldPunchOffset{20494};
constexpr IconId CollateOffset{20495};
constexpr IconId CollatePunchOffset{20496};
constexpr IconId CollateZFoldOffset{20497};
constexpr IconId CollateZFoldPunchOffset{20498};
constexpr IconId CollateCFold{20501};
constexpr IconId GroupCFold{20502};
constexpr IconId CFoldOnly{20503};
constexpr IconId CollateHalfFold{20514};
constexpr IconId GroupHalfFold{20515};
constexpr IconId HalfFoldOnly{20516};
constexpr IconId CollateAccordionFold{20517};
constexpr IconId GroupAccordionFold{20518};
constexpr IconId AccordionFoldOnly{20519};
constexpr IconId CollateDoubleParallelFold{20520};
constexpr IconId GroupDoubleParallelFold{20521};
constexpr IconId DoubleParallelFoldOnly{20522};
constexpr IconId CollateCenterFold{20523};
constexpr IconId GroupCenterFold{20524};
constexpr IconId CenterFoldOnly{20525};
}  // namespace velmo::icon

namespace velmo::bitmap {
constexpr BitmapId SidesOneSided{6440};
constexpr BitmapId SidesOneSidedMask{6441};
constexpr BitmapId SidesLongEdge{6442};
constexpr BitmapId SidesLongEdgeMask{6443};
constexpr BitmapId SidesShortEdge{6444};
constexpr BitmapId SidesShortEdgeMask{6445};
constexpr BitmapId SidesBookletStitched{6446};
constexpr BitmapId SidesBooklet{6447};
constexpr BitmapId SidesBookletMask{6448};
constexpr BitmapId SidesDeviceBookletStitched{6449};
constexpr BitmapId SidesDeviceBooklet{6450};
constexpr BitmapId SidesDeviceBookletMask{6451};

// Any two sizes, by the pattern in which they alternate
constexpr BitmapId MixedPortraitTwoSided{16922};
constexpr BitmapId MixedPortraitOther{16923};
constexpr BitmapId MixedPortraitFolded{16924};
constexpr BitmapId MixedPortraitZFolded{16925};
constexpr BitmapId MixedLandscapeTwoSided{16926};
constexpr BitmapId MixedLandscapeOther{16927};
constexpr BitmapId MixedLandscapeFolded{16928};
constexpr BitmapId MixedLandscapeZFolded{16929};
constexpr BitmapId MixedPortraitTwoSidedMask{16930};
constexpr BitmapId MixedPortraitOtherMask{16931};
constexpr BitmapId MixedPortraitFoldedMask{16932};
constexpr BitmapId MixedPortraitZFoldedMask{16933};
constexpr BitmapId MixedLandscapeTwoSidedMask{16934};
constexpr BitmapId MixedLandscapeOtherMask{16935};
constexpr BitmapId MixedLandscapeFoldedMask{16936};
constexpr BitmapId MixedLandscapeZFoldedMask{16937};

// A pair of sizes of one series, the smaller turned or not, aligned at an edge or centred
constexpr BitmapId MixedUprightAligned{16994};
constexpr BitmapId MixedUprightCentred{16995};
constexpr BitmapId MixedTurnedAligned{16996};
constexpr BitmapId MixedTurnedCentred{16997};
constexpr BitmapId MixedTurnedMask{16998};
constexpr BitmapId MixedUprightMask{16999};
constexpr BitmapId MixedWideUprightAligned{17000};
constexpr BitmapId MixedWideUprightCentred{17001};
constexpr BitmapId MixedWideTurnedAligned{17004};
constexpr BitmapId MixedWideTurnedCentred{17005};
constexpr BitmapId MixedWideTurnedMask{17008};
constexpr BitmapId MixedWideUprightMask{17009};

constexpr BitmapId TrimForeEdge{21030};
constexpr BitmapId TrimThreeEdges{21031};
constexpr BitmapId TrimToWidth{21032};
constexpr BitmapId TrimToWidthAndHeight{21033};
}  // namespace velmo::bitmap
