/*
 * Gives fixed numbers to the controls, strings and icons with which a user or a job is identified:
 * by document and user name, PIN, department, login or owner. Nothing here runs; code that works
 * on a dialog uses the constant, whose number has to equal the one in the resource. Some numbers
 * occur twice in different groups, so an id has a meaning only together with its dialog.
 */
#pragma once

// The dialogs of accounts, secured print, the hold queue and the job owner, at print time and in the settings.

#include "base/ResourceIds.h"

namespace velmo::control {
// The hold queue
constexpr ControlId HoldQueueNamed{27168};
// The label comes before its field here (27169, 27170), while the secured-print names below come
// before their labels (27060, 27061), so one number can't be worked out from the other.
constexpr ControlId HoldQueueNameLabel{27169};
constexpr ControlId HoldQueueName{27170};
// A range from HoldQueueNamed to this one, 27168 to 27171, would also take in the label and the
// name field.
constexpr ControlId HoldQueueUnnamed{27171};

// Secured print at print time; the user name is also that of the confirmation of the user name
constexpr ControlId SecuredDocumentName{27060};
constexpr ControlId SecuredDocumentNameLabel{27061};
constexpr ControlId SecuredUserName{27062};
constexpr ControlId SecuredUserNameLabel{27063};
constexpr ControlId SecuredPin{27064};
constexpr ControlId PrintTimeIcon{27065};
constexpr ControlId SecuredPinLabel{27066};

// The user's secured-print settings
constexpr ControlId DefaultUserNameLabel{27068};
constexpr ControlId DefaultUserName{27069};
constexpr ControlId DefaultPinLabel{27070};
constexpr ControlId DefaultPin{27071};
constexpr ControlId DefaultUserGroup{27072};
constexpr ControlId DefaultPinNote{27073};
constexpr ControlId JobOwnerButton{27433};
constexpr ControlId ConfirmUserInfo{27449};
constexpr ControlId ConfirmUserName{24795};
constexpr ControlId UseLastSetting{24798};

// The job's account at print time
constexpr ControlId JobDepartmentIdLabel{27087};
constexpr ControlId JobDepartmentId{27088};
constexpr ControlId JobDepartmentPinLabel{27089};
constexpr ControlId JobDepartmentPin{27090};
constexpr ControlId JobLoginUserLabel{24840};
constexpr ControlId JobLoginUser{24841};
constexpr ControlId JobLoginPassword{24842};
// Follows its field, whereas the label of the user name precedes its own: 24842 and 24843 against
// 24840 and 24841.
constexpr ControlId JobLoginPasswordLabel{24843};

// Account management
constexpr ControlId DepartmentManagement{24726};
constexpr ControlId SkipMonochromeJobs{24727};
constexpr ControlId UserManagement{24832};
constexpr ControlId AccountUserName{24833};
constexpr ControlId AccountPassword{24834};
constexpr ControlId UserEntryNeeded{24835};
constexpr ControlId SkipUserCheck{24836};
// Same number as DefaultUserNameLabel, and AccountPasswordNote below shares 27072 with
// DefaultUserGroup. A dialog that held both of such a pair could not look them up apart.
constexpr ControlId AccountUserNameLabel{27068};
constexpr ControlId AccountPasswordNote{27072};
constexpr ControlId DepartmentIdLabel{27077};
constexpr ControlId DepartmentId{27078};
constexpr ControlId AccountPinLabel{27079};
constexpr ControlId DepartmentPin{27080};
constexpr ControlId DepartmentEntryNeeded{27081};
constexpr ControlId VerifyAccount{27082};
constexpr ControlId SkipDepartmentCheck{27447};

// The job owner
constexpr ControlId OwnerFromLogon{27159};
constexpr ControlId OwnerFromComputer{27160};
// The three owner choices run without a gap from 27159, so a range over them ends here; 27162 is
// already the name field.
constexpr ControlId OwnerSpecified{27161};
constexpr ControlId OwnerName{27162};
constexpr ControlId OwnerGroup{27164};
constexpr ControlId UseOwnerNameForAccount{27165};
constexpr ControlId OwnerNameLabel{27166};
constexpr ControlId ConfirmUserInfoFixed{27451};
constexpr ControlId DefaultSecuredPin{27452};
constexpr ControlId DefaultSecuredPinLabel{27453};
constexpr ControlId ConfirmUserInfoDefault{27454};
constexpr ControlId SecuredPrintGroup{27455};
constexpr ControlId ConfirmUserNameDefault{24796};
// In this trio the default variant has the lower number and the fixed one the higher; for
// ConfirmUserInfo it is the reverse, 27451 fixed and 27454 default.
constexpr ControlId ConfirmUserNameFixed{24797};
constexpr ControlId DomainGroup{30079};
constexpr ControlId LogonNameType{30080};
constexpr ControlId LogonNameTypeLabel{30081};
constexpr ControlId DomainUnspecified{30082};
constexpr ControlId DomainSpecified{30083};
constexpr ControlId DomainNameLabel{30084};
constexpr ControlId DomainName{30085};
}  // namespace velmo::control

namespace velmo::text {
constexpr StringId DepartmentNotAskedFromDialog{16237};
constexpr StringId DepartmentNotAskedForJob{16238};
constexpr StringId UserNotAsked{25098};
constexpr StringId AccountNotAskedFromDialog{15528};
constexpr StringId DepartmentNotAskedOverUsb{13513};
constexpr StringId UserNotAskedOverUsb{25104};
constexpr StringId UserLoginRefused{25105};
constexpr StringId FourDigitPinNote{24519};
}  // namespace velmo::text

namespace velmo::icon {
constexpr IconId SecuredPrint{20481};
constexpr IconId JobAccount{20482};
}  // namespace velmo::icon
