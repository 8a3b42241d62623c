#pragma once

// The settings of the booklet, gutter, staple and perfect-binding dialogs.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId BookletMethodGroup{8550};
constexpr ControlId AllPagesAtOnce{8551};
constexpr ControlId DivideIntoSets{8552};
constexpr ControlId SheetsPerSetSpin{8553};
constexpr ControlId SheetsPerSetLabel{8554};
constexpr ControlId SheetsPerSetRange{8555};
constexpr ControlId BookletOpeningLabel{8556};
constexpr ControlId BookletOpening{8557};
constexpr ControlId BookletGutterLabel{8558};
constexpr ControlId BookletGutter{8559};
constexpr ControlId BookletGutterPicture{8560};
constexpr ControlId SheetsPerSet{8561};
constexpr ControlId BookletGutterSpin{8562};
constexpr ControlId BookletGutterRange{8563};
constexpr ControlId UseBookletGutter{8565};
constexpr ControlId BookletMethodPicture{8566};
constexpr ControlId BookletProcessGroup{26687};
constexpr ControlId BookletByDriver{26688};
constexpr ControlId BookletByPrinter{26689};
constexpr ControlId BookletByApplication{26700};
constexpr ControlId CreepCorrection{26690};
constexpr ControlId CreepSettingGroup{26691};
constexpr ControlId CreepByPrinter{26692};
constexpr ControlId CreepEntireCopy{26693};
constexpr ControlId CreepPerPage{26694};
constexpr ControlId CreepWidthLabel{26695};
constexpr ControlId CreepWidth{26696};
constexpr ControlId CreepWidthSpin{26697};
constexpr ControlId CreepWidthRange{26698};
constexpr ControlId FoldedSheetsPerSetLabel{26866};
constexpr ControlId FoldedSheetsPerSetRange{26867};
constexpr ControlId FoldedSheetsPerSet{26868};
constexpr ControlId FoldedSheetsPerSetSpin{26869};
constexpr ControlId UseSaddlePress{27435};
constexpr ControlId SaddlePressLabel{27436};
constexpr ControlId SaddlePress{27437};
constexpr ControlId SaddlePressSpin{27438};
constexpr ControlId SaddlePressRange{27439};
constexpr ControlId SquareFoldPress{27808};
constexpr ControlId OrdinaryPress{27809};
constexpr ControlId PressTypeGroup{27810};

constexpr ControlId BookletIcon{8233};
constexpr ControlId BookletPicture{8564};
constexpr ControlId CreepPicture{26699};

constexpr ControlId GutterIcon{27106};
constexpr ControlId GutterLabel{8567};
constexpr ControlId Gutter{8568};
constexpr ControlId GutterSpin{8569};
constexpr ControlId GutterRange{8570};

constexpr ControlId StapleGroup{8571};
constexpr ControlId StapleUpperLeft{8572};
constexpr ControlId StapleLowerLeft{8573};
constexpr ControlId StapleLeft{8574};
constexpr ControlId StapleUpperRight{8575};
constexpr ControlId StapleLowerRight{8576};
constexpr ControlId StapleRight{8577};
constexpr ControlId StapleTop{8578};
constexpr ControlId StapleBottom{8579};
constexpr ControlId StaplePicture{8580};
constexpr ControlId StaplePreview{8308};

constexpr ControlId CoverSelectByLabel{26851};
constexpr ControlId CoverSelectBy{26852};
constexpr ControlId CoverTypeButton{26855};
constexpr ControlId BookCutByLabel{26856};
constexpr ControlId BookCutBy{26857};
constexpr ControlId BookForeTrimLabel{26858};
constexpr ControlId BookForeTrim{26859};
constexpr ControlId BookForeTrimSpin{26860};
constexpr ControlId BookForeTrimRange{26861};
constexpr ControlId BookTopBottomTrimLabel{26862};
constexpr ControlId BookTopBottomTrim{26863};
constexpr ControlId BookTopBottomTrimSpin{26864};
constexpr ControlId BookTopBottomTrimRange{26865};

constexpr ControlId ContentVerticalBox{26873};
constexpr ControlId ContentVerticalLabel{26874};
constexpr ControlId ContentVertical{26875};
constexpr ControlId ContentVerticalSpin{26876};
constexpr ControlId ContentVerticalRange{26877};
constexpr ControlId ContentPicture{26878};
constexpr ControlId CoverShiftBox{26879};
constexpr ControlId CoverVerticalLabel{26880};
constexpr ControlId CoverVertical{26881};
constexpr ControlId CoverVerticalSpin{26882};
constexpr ControlId CoverVerticalRange{26883};
constexpr ControlId CoverHorizontalLabel{26884};
constexpr ControlId CoverHorizontal{26885};
constexpr ControlId CoverHorizontalSpin{26886};
constexpr ControlId CoverHorizontalRange{26887};
constexpr ControlId CoverPicture{26888};
constexpr ControlId TrimAngleBox{26889};
constexpr ControlId TrimAngleTopLabel{26890};
constexpr ControlId TrimAngleTop{26891};
constexpr ControlId TrimAngleTopSpin{26892};
constexpr ControlId TrimAngleTopRange{26893};
constexpr ControlId TrimAngleBottomLabel{26894};
constexpr ControlId TrimAngleBottom{26895};
constexpr ControlId TrimAngleBottomSpin{26896};
constexpr ControlId TrimAngleBottomRange{26897};
constexpr ControlId TrimAngleForeLabel{26898};
constexpr ControlId TrimAngleFore{26899};
constexpr ControlId TrimAngleForeSpin{26900};
constexpr ControlId TrimAngleForeRange{26901};
constexpr ControlId TrimAnglePicture{26902};
constexpr ControlId TrimLocationBox{26903};
constexpr ControlId TrimLocationLabel{26904};
constexpr ControlId TrimLocation{26905};
constexpr ControlId TrimLocationSpin{26906};
constexpr ControlId TrimLocationRange{26907};
constexpr ControlId TrimLocationPicture{26908};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId OpensLeft{4472};
constexpr StringId OpensRight{4473};
constexpr StringId OpensTop{4474};
constexpr StringId OpensBottom{4475};
constexpr StringId GutterRangeInches{12830};
constexpr StringId GutterRangeMillimetres{12831};
constexpr StringId CreepRangeMillimetres{12921};
constexpr StringId CreepRangeInches{12922};
constexpr StringId SheetsPerSetRange{12927};
constexpr StringId SaddlePressRange{12998};
constexpr StringId CutToFinishedSize{13325};
constexpr StringId CutByTrimWidth{13326};
constexpr StringId CoverBySource{13764};
constexpr StringId CoverByType{13765};
constexpr StringId AdjustmentRangeMillimetres{12837};
constexpr StringId AdjustmentRangeInches{12838};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId OpensTop{6759};
constexpr IconId OpensBottom{6760};
constexpr IconId OpensLeft{6761};
constexpr IconId OpensRight{6762};
constexpr IconId OpensTopGrey{6763};
constexpr IconId OpensBottomGrey{6764};
constexpr IconId OpensLeftGrey{6765};
constexpr IconId OpensRightGrey{6766};
constexpr IconId Gutter{6697};
constexpr IconId BookletSetsOfOneSheet{6484};
constexpr IconId BookletSets{6485};
constexpr IconId BookletAllPages{6486};
constexpr IconId CreepByPrinter{17064};
constexpr IconId CreepPerPage{17065};
constexpr IconId CreepEntireCopy{17066};
constexpr IconId ContentShift{17067};
constexpr IconId CoverShiftLeft{17068};
constexpr IconId TrimAngleLeft{17069};
constexpr IconId TrimLocationLeft{17070};
constexpr IconId CoverShiftRight{17072};
constexpr IconId TrimAngleRight{17073};
constexpr IconId TrimLocationRight{17074};
}  // namespace velmo::icon
