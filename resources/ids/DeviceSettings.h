/*
 * Numbers the resources with which the printer's equipment is entered or shown: its type and
 * class, paper feed, output units, finishing functions, and the handling of jobs and accounts.
 * Blank lines part the controls by area, but the numbers of one area come from several ranges, so
 * neither order nor distance can be relied on in general. The runs that are regular are noted
 * where they stand. Being constexpr, the values are built into the code that uses them, so a
 * changed number takes effect only after a rebuild.
 */
#pragma once

// The Device Settings page and its small dialogs.

#include "base/ResourceIds.h"

namespace velmo::control {
constexpr ControlId DeviceTypeLabel{27627};
constexpr ControlId DeviceTypeName{27637};
constexpr ControlId SelectDeviceType{27629};
constexpr ControlId ExportDeviceType{27634};

constexpr ControlId DeviceClassGroup{27175};
// The labels of the three class fields are 3970 above the fields: 31601 for 27631, 31602 for
// 27632, 31603 for 27633.
constexpr ControlId DeviceSizeClassLabel{31601};
constexpr ControlId DeviceSizeClass{27631};
constexpr ControlId DeviceColorClassLabel{31602};
constexpr ControlId DeviceColorClass{27632};
constexpr ControlId DeviceKindLabel{31603};
constexpr ControlId DeviceKind{27633};

constexpr ControlId DeviceFeedGroup{27641};
constexpr ControlId DeviceFeedUnitsLabel{24712};
// Feed units and inserter continue the numbers of the finisher and the stacker, 28018 and 28019,
// which belong to the output group. A range meant for one group must not run into the other.
constexpr ControlId DeviceFeedUnits{28020};
constexpr ControlId DeviceInserterLabel{24786};
constexpr ControlId DeviceInserter{28021};
constexpr ControlId DeviceFeedUnitsButton{27734};
constexpr ControlId DevicePaperSizesButton{27736};
constexpr ControlId DevicePaperTypesButton{8430};

constexpr ControlId DeviceOutputGroup{24778};
constexpr ControlId DeviceFinisherLabel{24728};
constexpr ControlId DeviceFinisher{28018};
constexpr ControlId DeviceStackerLabel{24781};
constexpr ControlId DeviceStacker{28019};
constexpr ControlId DeviceOutputTraysButton{27735};

constexpr ControlId DeviceFunctionsGroup{27640};
constexpr ControlId DeviceDuplexUnit{24736};
constexpr ControlId DeviceOffset{24829};
constexpr ControlId DeviceStapler{24775};
constexpr ControlId DeviceEcoStapler{24800};
constexpr ControlId DeviceSaddleStitcher{27177};
constexpr ControlId DeviceBinder{24771};
constexpr ControlId DeviceTrimmer{24747};
constexpr ControlId DeviceTopBottomTrimmer{24748};
constexpr ControlId DevicePuncher{27425};
constexpr ControlId DevicePuncherType{24754};
constexpr ControlId DeviceProPuncher{24783};
constexpr ControlId DeviceDieIcon{24844};
constexpr ControlId DeviceFoldUnit{24772};
constexpr ControlId DeviceFoldUnitType{27747};

constexpr ControlId DeviceJobsGroup{27642};
constexpr ControlId DeviceSpoolingLabel{8435};
constexpr ControlId DeviceSpooling{8436};
constexpr ControlId DeviceSecureWatermark{24774};
constexpr ControlId DeviceManagementLabel{24830};
constexpr ControlId DeviceManagement{24831};
constexpr ControlId DeviceManagementButton{24724};
constexpr ControlId DeviceSetUserName{24764};
constexpr ControlId DeviceUserNameButton{24765};

constexpr ControlId DevicePropertiesButton{27745};
constexpr ControlId DeviceIdentityButton{24723};
constexpr ControlId DeviceFontsButton{8431};
constexpr ControlId DeviceAboutButton{8433};
constexpr ControlId DeviceAddinsButton{8790};
constexpr ControlId DeviceSpecialButton{27157};
constexpr ControlId GetDeviceStatus{8432};
constexpr ControlId DeviceStatusLine{8434};

constexpr ControlId OutputOptionsLabel{28123};
constexpr ControlId OutputOptions{28124};

constexpr ControlId SpecificationIdLabel{27099};
// The two value fields are adjacent while their labels are two apart, 27099 and 27101, so no fixed
// distance links label and field.
constexpr ControlId SpecificationId{27959};
constexpr ControlId SpecificationVersionLabel{27101};
constexpr ControlId SpecificationVersion{27960};
constexpr ControlId ModelNameLabel{28115};
constexpr ControlId ModelName{28116};
constexpr ControlId ModelNameNote{28117};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId SpoolAutomatic{4509};
constexpr StringId SpoolAtHost{4510};
constexpr StringId SpoolDisabled{4511};
constexpr StringId PuncherFrench{13097};
constexpr StringId Puncher2Holes{13159};
// The puncher strings form no run: 13161 is skipped before the Swedish one, the French one is at
// 13097 and the one for 2 or 4 holes at 18387.
constexpr StringId Puncher2Or3Holes{13160};
constexpr StringId PuncherSwedish{13162};
constexpr StringId DeviceStatusCurrent{13167};
constexpr StringId DeviceStatusManual{13168};
constexpr StringId Puncher2Or4Holes{18387};
constexpr StringId SpecificationIdFormat{24001};
constexpr StringId FoldUnitCz{24104};
constexpr StringId FoldUnitMulti{24105};
// 24106 is skipped, so an index counted from 24104 goes wrong at the third fold unit.
constexpr StringId FoldUnitZ{24107};
constexpr StringId FoldUnitMultiNoHalf{24108};
constexpr StringId GetDeviceStatusTip{24606};
constexpr StringId ExportDeviceTypeTip{24607};
// Two choices for each of three classes, six in a row: 24650 + 2 * class + choice. Class 1 with
// choice 1 gives 24653, ColorClassMono.
constexpr StringId SizeClassA3{24650};
constexpr StringId SizeClassA4{24651};
constexpr StringId ColorClassColor{24652};
constexpr StringId ColorClassMono{24653};
constexpr StringId DeviceKindSfp{24654};
constexpr StringId DeviceKindMfp{24655};
constexpr StringId DeviceStatusModel{24959};
constexpr StringId ManagementByDepartment{25092};
constexpr StringId ManagementByUser{25093};
// Off comes last, so a setting that counts off as zero can't simply be added to 25092.
constexpr StringId ManagementOff{25094};
constexpr StringId LogonDisplayName{25883};
constexpr StringId LogonPrincipalName{25884};
constexpr StringId LogonShortPrincipalName{25885};
constexpr StringId LogonAccountName{25886};

// The column of the lists that tick the trays: the output trays fitted, the sources of carbon copies.
constexpr StringId TrayColumn{24856};
// From here to 24876 the options are consecutive. The old finisher and old stacker variants are 4
// above their counterparts: OptionStackerBSample 24872 becomes 24876.
constexpr StringId OptionRightTray{24858};
constexpr StringId OptionInnerFinisher{24859};
constexpr StringId OptionInnerFinisherUpper{24860};
constexpr StringId OptionFinisherUpper{24861};
constexpr StringId OptionFinisherLower{24862};
constexpr StringId OptionSampleUpper{24863};
constexpr StringId OptionSampleLower{24864};
constexpr StringId OptionOldFinisherUpper{24865};
constexpr StringId OptionOldFinisherLower{24866};
constexpr StringId OptionInnerTray{24867};
constexpr StringId OptionInnerTrayUpper{24868};
constexpr StringId OptionStackerAStack{24869};
constexpr StringId OptionStackerBStack{24870};
constexpr StringId OptionStackerASample{24871};
constexpr StringId OptionStackerBSample{24872};
constexpr StringId OptionOldStackerAStack{24873};
constexpr StringId OptionOldStackerBStack{24874};
constexpr StringId OptionOldStackerASample{24875};
constexpr StringId OptionOldStackerBSample{24876};
// Lies outside the run above, so a loop from 24858 to 24876 misses it.
constexpr StringId OptionDfdAdapter{25302};
}  // namespace velmo::text

namespace velmo::icon {
// Four states for each of the two buttons, in the order normal, focused, pressed, disabled:
// pressed is 22536 + 2 = 22538 here and 22542 for the export button.
constexpr IconId GetDeviceStatus{22536};
constexpr IconId GetDeviceStatusFocused{22537};
constexpr IconId GetDeviceStatusPressed{22538};
constexpr IconId GetDeviceStatusDisabled{22539};
constexpr IconId ExportDeviceType{22540};
constexpr IconId ExportDeviceTypeFocused{22541};
constexpr IconId ExportDeviceTypePressed{22542};
constexpr IconId ExportDeviceTypeDisabled{22543};
constexpr IconId PunchDie{22562};
}  // namespace velmo::icon
