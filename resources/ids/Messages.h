/*
 * Numbers the texts of message boxes, their captions first and then the messages grouped by topic.
 * The groups order the lines, not the numbers: 25367 to 25370 are spread over the output methods
 * and the device settings. All of them share velmo::text with the other headers. A name declared
 * twice there fails to compile when both headers are included, but a number used twice compiles
 * and makes two names load the same text, so search the other headers before adding one.
 */
#pragma once

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId WarningCaption{4808};
constexpr StringId NoteCaption{4809};
constexpr StringId QuestionCaption{4810};
constexpr StringId DeviceCaption{4514};
// Two captions that only some messages of rule texts carry.
constexpr StringId SettingsNoticeCaption{13442};
constexpr StringId SettingsCheckCaption{4516};
// The general messages keep the order of the captions, warning, note and question: 31001 goes with
// 4808 and 31003 with 4810.
constexpr StringId GeneralWarningMessage{31001};
constexpr StringId GeneralNoteMessage{31002};
constexpr StringId GeneralQuestionMessage{31003};

// Files and names
constexpr StringId NameMissingMessage{4536};
constexpr StringId FileDialogFailedMessage{4548};
constexpr StringId FilePathTooLongMessage{4577};
constexpr StringId FileNameInvalidMessage{4550};
constexpr StringId NameReservedMessage{4563};

// Overlays
constexpr StringId OverlayCombinationMessage{4524};
constexpr StringId OverlayOnNetworkMessage{4528};
constexpr StringId OverlayFormLayoutMessage{4578};
// Lies far from the other overlay messages, which are between 4524 and 4578.
constexpr StringId OverlayPaperDiffersMessage{15118};

// Custom paper sizes
constexpr StringId ConfirmDeletePaperMessage{4567};
constexpr StringId TooManyPapersMessage{4568};
constexpr StringId PaperNameTakenMessage{4569};
constexpr StringId ConfirmReplacePaperMessage{4570};
constexpr StringId PaperSizeOutOfRangeMessage{4571};
constexpr StringId PaperWiderThanLongMessage{4572};
constexpr StringId ConfirmDiscardPaperMessage{4573};
constexpr StringId PaperInUseMessage{4574};
constexpr StringId PaperNotSavedMessage{4575};
// About a range of sizes, whereas PaperSizeOutOfRangeMessage is about a size outside its limits.
// The other messages on custom papers run from 4567 to 4575.
constexpr StringId PaperRangeInvalidMessage{15147};

// Language and help
constexpr StringId LanguageChangedMessage{4856};
constexpr StringId DeviceLanguageChangedMessage{4857};
constexpr StringId ConfirmOnlineHelpMessage{4858};

// Typed values
constexpr StringId GutterOutOfRangeMessage{4801};
constexpr StringId TextCharactersInvalidMessage{13569};
constexpr StringId ScalingOutOfRangeMessage{15129};
constexpr StringId StackCopiesOutOfRangeMessage{16160};
constexpr StringId CopiesInvalidMessage{13567};
constexpr StringId ShiftOutOfRangeMessage{13630};
constexpr StringId StartNumberOutOfRangeMessage{13637};
constexpr StringId TrimWidthOutOfRangeMessage{13638};
constexpr StringId TabShiftOutOfRangeMessage{13633};
// The general form, naming no particular setting. Gutter, scaling, shift, trim width and others
// have texts of their own.
constexpr StringId ValueOutOfRangeMessage{13641};
constexpr StringId OffsetCopiesOutOfRangeMessage{13644};
// Separate from ScalingOutOfRangeMessage: one is about a large ratio, the other about a ratio
// beyond the limits.
constexpr StringId LargeScalingMessage{15125};
constexpr StringId ThresholdOutOfRangeMessage{15130};
constexpr StringId TooManyCopiesMessage{18370};
constexpr StringId FinishedSizeOutOfRangeMessage{23672};
constexpr StringId WeightRangeInvalidMessage{24947};
constexpr StringId NoPosterPageChosenMessage{25041};

// Paper, covers and inserted sheets
constexpr StringId FavouriteAdjustedMessage{13519};
constexpr StringId MediaChangedSettingsMessage{14418};
constexpr StringId TabPaperEndsLayoutMessage{14448};
constexpr StringId MediaNotInSourceMessage{13535};
constexpr StringId MediaUnusableMessage{13602};
// Inserted sheets, chapter pages and tabs have one text each for a clash with a cover, numbered
// 13549 to 13551 in that order.
constexpr StringId SheetCollidesWithCoverMessage{13549};
constexpr StringId ChapterCollidesWithCoverMessage{13550};
constexpr StringId TabCollidesWithCoverMessage{13551};
constexpr StringId HeavyPaperNoticeMessage{18020};
constexpr StringId HeavyPaperFinishingNoticeMessage{18369};
constexpr StringId TooManyInsertedSheetsMessage{18131};
constexpr StringId ConfirmEnvelopeSettingsMessage{25479};

// Output methods
constexpr StringId ConfirmStoreDetailsMessage{15116};
constexpr StringId StoreNoteMessage{18225};
constexpr StringId ConfirmSecuredDetailsMessage{18339};
constexpr StringId SecuredNoteMessage{25370};
// A third text for secured jobs, beside the confirmation and the note.
constexpr StringId SecuredAskedAtPrintTimeMessage{13473};
constexpr StringId ConfirmHoldDetailsMessage{13629};
constexpr StringId HoldNoteMessage{25367};
constexpr StringId ConfirmTimedDetailsMessage{25113};
constexpr StringId TimedNoteMessage{25325};
constexpr StringId SeeDeviceSettingsMessage{14423};
constexpr StringId AskAboutDeviceSettingsMessage{25368};

// Names, PINs and accounts
constexpr StringId SecuredInputInvalidMessage{13575};
constexpr StringId PinInvalidMessage{13572};
// A text of its own for PINs of four digits, so code that reports a bad PIN has to choose between
// this and PinInvalidMessage.
constexpr StringId FourDigitPinInvalidMessage{24520};
constexpr StringId UserNameMissingMessage{12452};
constexpr StringId DepartmentInputInvalidMessage{13571};
// For department ids that may hold letters, the case that AlphanumericIdLocale in Locales.h marks.
// DepartmentInputInvalidMessage is the counterpart without letters.
constexpr StringId AlphanumericDepartmentInputInvalidMessage{13570};
constexpr StringId DepartmentVerifiedMessage{13584};
constexpr StringId UserVerifiedMessage{25097};
constexpr StringId DepartmentRefusedMessage{31299};
constexpr StringId UserRefusedMessage{25872};
// Account, department and job account ids each have their own text for input that is not a number.
constexpr StringId AccountIdNotNumericMessage{14440};
constexpr StringId DepartmentIdNotNumericMessage{13498};
constexpr StringId JobAccountIdNotNumericMessage{13512};
// Account checks have their own texts for failures that device queries report too. No connection
// is 13507 here and 13454 there, and a busy device is 25100 here and 13460 there.
constexpr StringId AccountNoConnectionMessage{13507};
constexpr StringId AccountCheckFailedMessage{13508};
constexpr StringId AccountOutOfMemoryMessage{13510};
// Distinct from AccountOutOfMemoryMessage, 13510; running out of memory has two texts within the
// account group.
constexpr StringId AccountCheckOutOfMemoryMessage{25099};
constexpr StringId AccountDeviceBusyMessage{25100};
constexpr StringId AccountDeviceNotReadyMessage{25101};
constexpr StringId AccountRefusedByDeviceMessage{25106};

// Asking the device
constexpr StringId ConfirmGetDeviceStatusMessage{13462};
constexpr StringId DeviceStatusReceivedMessage{13461};
constexpr StringId DeviceNotConnectedMessage{13454};
constexpr StringId DeviceQueryOutOfMemoryMessage{13455};
constexpr StringId DeviceQueryFailedMessage{13458};
constexpr StringId DeviceRefusedQueryMessage{13459};
constexpr StringId DeviceBusyMessage{13460};
constexpr StringId DevicePortUnusableMessage{14417};
constexpr StringId DeviceQueryUnsupportedMessage{13487};
// From here to the overlay forms, the texts say which data did not arrive, while those above give
// the cause of a failed query.
constexpr StringId CalibrationNotReceivedMessage{13486};
constexpr StringId FormsNotReceivedMessage{13559};
constexpr StringId OverlayFormsNotReceivedMessage{18361};
// Starts a run that crosses the groups: 25870 and 25871 are about device models, and 25872 is
// UserRefusedMessage.
constexpr StringId UnknownUsbDeviceMessage{25869};

// Device settings and device types
constexpr StringId DeviceOptionsNotSavedMessage{31327};
// Two wordings of one question, with and without the add-ins.
constexpr StringId ConfirmPrintProcessorWithAddinsMessage{25369};
constexpr StringId ConfirmPrintProcessorMessage{25391};
constexpr StringId DeviceTypeInUseMessage{24932};
constexpr StringId TooManyDeviceTypesMessage{24950};
constexpr StringId DeviceTypeFileInvalidMessage{24951};
constexpr StringId DeviceTypeFileTooNewMessage{24952};
constexpr StringId DeviceTypeNameTakenMessage{24953};
constexpr StringId DeviceTypeNotExportedMessage{24954};
constexpr StringId ConfirmDeleteDeviceTypeMessage{24955};
// Three variants exist for a device type that was not detected, but two for a device model that
// was not received, so the variants do not map one to one.
constexpr StringId DeviceTypeNotDetectedMessage{25003};
constexpr StringId PclDeviceTypeNotDetectedMessage{25067};
constexpr StringId TessaroDeviceTypeNotDetectedMessage{25435};
constexpr StringId DeviceModelNotReceivedMessage{25870};
constexpr StringId PclDeviceModelNotReceivedMessage{25871};
constexpr StringId StatusMonitorMissingMessage{31341};

// Wizards
constexpr StringId ConfirmWizardResetMessage{25505};
constexpr StringId WizardChooseSourceMessage{25800};
// Booklets, handouts and the body each have a text for having no source, beside the general
// WizardNoSourceMessage.
constexpr StringId WizardNoBookletSourceMessage{25801};
constexpr StringId WizardChooseEnvelopeSizeMessage{25792};
constexpr StringId WizardStapleMovedMessage{25802};
constexpr StringId WizardFinishedMessage{25853};
constexpr StringId WizardNoHandoutSourceMessage{25852};
constexpr StringId WizardNoBodySourceMessage{25851};
constexpr StringId WizardChooseCoverSourceMessage{25849};
constexpr StringId WizardNoSourceMessage{25891};
constexpr StringId ConfirmBookletWizardMessage{25856};
}  // namespace velmo::text
