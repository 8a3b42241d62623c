#include "context/messages/MessageTable.h"

#include <algorithm>

#include "ids/Favourites.h"
#include "ids/Watermarks.h"

namespace velmo {
namespace {

using enum MessageId;

constexpr UINT kWarning = MB_OK | MB_ICONWARNING;
constexpr UINT kWarningQuestion = MB_YESNO | MB_ICONWARNING;
constexpr UINT kNote = MB_OK | MB_ICONINFORMATION;
constexpr UINT kQuestion = MB_YESNO | MB_ICONINFORMATION;
constexpr UINT kQuestionDefaultingToNo = kQuestion | MB_DEFBUTTON2;

constexpr MessageRow kMessages[] = {
    // Files and names
    {NameMissing, text::NameMissingMessage},
    {FileDialogFailed, text::FileDialogFailedMessage},
    {FilePathTooLong, text::FilePathTooLongMessage},
    {FileNameInvalid, text::FileNameInvalidMessage},
    {NameReserved, text::NameReservedMessage, kWarning, text::WarningCaption, MessageArgument::Text},

    // Overlays
    {OverlayCombination, text::OverlayCombinationMessage},
    {OverlayOnNetwork, text::OverlayOnNetworkMessage},
    {OverlayFormLayout, text::OverlayFormLayoutMessage},
    {OverlayPaperDiffers, text::OverlayPaperDiffersMessage},

    // Custom paper sizes
    {ConfirmDeletePaper, text::ConfirmDeletePaperMessage, kWarningQuestion, text::WarningCaption,
     MessageArgument::Text},
    {TooManyPapers, text::TooManyPapersMessage, kWarning, text::WarningCaption, MessageArgument::Number},
    {PaperNameTaken, text::PaperNameTakenMessage},
    {ConfirmReplacePaper, text::ConfirmReplacePaperMessage, kWarningQuestion, text::WarningCaption,
     MessageArgument::Text},
    {PaperSizeOutOfRange, text::PaperSizeOutOfRangeMessage},
    {PaperWiderThanLong, text::PaperWiderThanLongMessage},
    {ConfirmDiscardPaper, text::ConfirmDiscardPaperMessage, kWarningQuestion},
    {PaperInUse, text::PaperInUseMessage},
    {PaperNotSaved, text::PaperNotSavedMessage},
    {PaperRangeInvalid, text::PaperRangeInvalidMessage},

    // Language and help
    {LanguageChanged, text::LanguageChangedMessage},
    {DeviceLanguageChanged, text::DeviceLanguageChangedMessage},
    {ConfirmOnlineHelp, text::ConfirmOnlineHelpMessage, kQuestion, text::QuestionCaption},

    // Typed values
    {GutterOutOfRange, text::GutterOutOfRangeMessage},
    {TextCharactersInvalid, text::TextCharactersInvalidMessage},
    {ScalingOutOfRange, text::ScalingOutOfRangeMessage},
    {StackCopiesOutOfRange, text::StackCopiesOutOfRangeMessage},
    {CopiesInvalid, text::CopiesInvalidMessage},
    {ShiftOutOfRange, text::ShiftOutOfRangeMessage},
    {StartNumberOutOfRange, text::StartNumberOutOfRangeMessage},
    {TrimWidthOutOfRange, text::TrimWidthOutOfRangeMessage},
    {TabShiftOutOfRange, text::TabShiftOutOfRangeMessage},
    {ValueOutOfRange, text::ValueOutOfRangeMessage},
    {OffsetCopiesOutOfRange, text::OffsetCopiesOutOfRangeMessage},
    {LargeScaling, text::LargeScalingMessage},
    {ThresholdOutOfRange, text::ThresholdOutOfRangeMessage},
    {TooManyCopies, text::TooManyCopiesMessage, kWarning, text::WarningCaption, MessageArgument::Number},
    {FinishedSizeOutOfRange, text::FinishedSizeOutOfRangeMessage},
    {WeightRangeInvalid, text::WeightRangeInvalidMessage},
    {NoPosterPageChosen, text::NoPosterPageChosenMessage},

    // Paper, covers and inserted sheets
    {FavouriteAdjusted, text::FavouriteAdjustedMessage},
    {MediaChangedSettings, text::MediaChangedSettingsMessage, kNote, text::NoteCaption},
    {TabPaperEndsLayout, text::TabPaperEndsLayoutMessage},
    {MediaNotInSource, text::MediaNotInSourceMessage},
    {MediaUnusable, text::MediaUnusableMessage},
    {SheetCollidesWithCover, text::SheetCollidesWithCoverMessage},
    {ChapterCollidesWithCover, text::ChapterCollidesWithCoverMessage},
    {TabCollidesWithCover, text::TabCollidesWithCoverMessage},
    {HeavyPaperNotice, text::HeavyPaperNoticeMessage},
    {HeavyPaperFinishingNotice, text::HeavyPaperFinishingNoticeMessage},
    {TooManyInsertedSheets, text::TooManyInsertedSheetsMessage},
    {ConfirmEnvelopeSettings, text::ConfirmEnvelopeSettingsMessage, kQuestion, text::NoteCaption},

    // Output methods
    {ConfirmStoreDetails, text::ConfirmStoreDetailsMessage, kQuestion, text::NoteCaption},
    {StoreNote, text::StoreNoteMessage, kNote, text::NoteCaption},
    {ConfirmSecuredDetails, text::ConfirmSecuredDetailsMessage, kQuestion, text::NoteCaption},
    {SecuredNote, text::SecuredNoteMessage, kNote, text::NoteCaption},
    {SecuredAskedAtPrintTime, text::SecuredAskedAtPrintTimeMessage, kNote, text::NoteCaption},
    {ConfirmHoldDetails, text::ConfirmHoldDetailsMessage, kQuestion, text::NoteCaption},
    {HoldNote, text::HoldNoteMessage, kNote, text::NoteCaption},
    {ConfirmTimedDetails, text::ConfirmTimedDetailsMessage, kQuestion, text::NoteCaption},
    {TimedNote, text::TimedNoteMessage, kNote, text::NoteCaption},
    {SeeDeviceSettings, text::SeeDeviceSettingsMessage, kNote, text::NoteCaption},
    {AskAboutDeviceSettings, text::AskAboutDeviceSettingsMessage, kNote, text::NoteCaption},

    // Names, PINs and accounts
    {SecuredInputInvalid, text::SecuredInputInvalidMessage},
    {PinInvalid, text::PinInvalidMessage},
    {FourDigitPinInvalid, text::FourDigitPinInvalidMessage},
    {UserNameMissing, text::UserNameMissingMessage},
    {DepartmentInputInvalid, text::DepartmentInputInvalidMessage},
    {AlphanumericDepartmentInputInvalid, text::AlphanumericDepartmentInputInvalidMessage},
    {DepartmentVerified, text::DepartmentVerifiedMessage, kNote, text::NoteCaption},
    {UserVerified, text::UserVerifiedMessage, kNote, text::NoteCaption},
    {DepartmentRefused, text::DepartmentRefusedMessage},
    {UserRefused, text::UserRefusedMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {AccountIdNotNumeric, text::AccountIdNotNumericMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {DepartmentIdNotNumeric, text::DepartmentIdNotNumericMessage},
    {JobAccountIdNotNumeric, text::JobAccountIdNotNumericMessage, kWarning, text::WarningCaption,
     MessageArgument::Text},
    {AccountNoConnection, text::AccountNoConnectionMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {AccountCheckFailed, text::AccountCheckFailedMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {AccountOutOfMemory, text::AccountOutOfMemoryMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {AccountCheckOutOfMemory, text::AccountCheckOutOfMemoryMessage, kWarning, text::WarningCaption,
     MessageArgument::Text},
    {AccountDeviceBusy, text::AccountDeviceBusyMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {AccountDeviceNotReady, text::AccountDeviceNotReadyMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {AccountRefusedByDevice, text::AccountRefusedByDeviceMessage},

    // Asking the device
    {ConfirmGetDeviceStatus, text::ConfirmGetDeviceStatusMessage, kQuestion, text::QuestionCaption},
    {DeviceStatusReceived, text::DeviceStatusReceivedMessage, kNote, text::NoteCaption},
    {DeviceNotConnected, text::DeviceNotConnectedMessage},
    {DeviceQueryOutOfMemory, text::DeviceQueryOutOfMemoryMessage},
    {DeviceQueryFailed, text::DeviceQueryFailedMessage},
    {DeviceRefusedQuery, text::DeviceRefusedQueryMessage},
    {DeviceBusy, text::DeviceBusyMessage},
    {DevicePortUnusable, text::DevicePortUnusableMessage},
    {DeviceQueryUnsupported, text::DeviceQueryUnsupportedMessage},
    {CalibrationNotReceived, text::CalibrationNotReceivedMessage},
    {FormsNotReceived, text::FormsNotReceivedMessage},
    {OverlayFormsNotReceived, text::OverlayFormsNotReceivedMessage},
    {UnknownUsbDevice, text::UnknownUsbDeviceMessage, kWarning, text::WarningCaption, MessageArgument::Text},

    // Device settings and device types
    {DeviceOptionsNotSaved, text::DeviceOptionsNotSavedMessage},
    {ConfirmPrintProcessorWithAddins, text::ConfirmPrintProcessorWithAddinsMessage, kWarningQuestion},
    {ConfirmPrintProcessor, text::ConfirmPrintProcessorMessage, kWarningQuestion},
    {DeviceTypeInUse, text::DeviceTypeInUseMessage},
    {TooManyDeviceTypes, text::TooManyDeviceTypesMessage},
    {DeviceTypeFileInvalid, text::DeviceTypeFileInvalidMessage},
    {DeviceTypeFileTooNew, text::DeviceTypeFileTooNewMessage},
    {DeviceTypeNameTaken, text::DeviceTypeNameTakenMessage},
    {DeviceTypeNotExported, text::DeviceTypeNotExportedMessage},
    {ConfirmDeleteDeviceType, text::ConfirmDeleteDeviceTypeMessage, kWarningQuestion},
    {DeviceTypeNotDetected, text::DeviceTypeNotDetectedMessage},
    {PclDeviceTypeNotDetected, text::PclDeviceTypeNotDetectedMessage},
    {TessaroDeviceTypeNotDetected, text::TessaroDeviceTypeNotDetectedMessage},
    {DeviceModelNotReceived, text::DeviceModelNotReceivedMessage},
    {PclDeviceModelNotReceived, text::PclDeviceModelNotReceivedMessage},
    {StatusMonitorMissing, text::StatusMonitorMissingMessage, kNote, text::NoteCaption},

    // Favourites
    {FavouriteNameInvalid, text::FavouriteNameInvalidMessage},
    {FavouriteNameTaken, text::FavouriteNameTakenMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {ConfirmReplaceFavourite, text::ConfirmReplaceFavouriteMessage, kWarningQuestion, text::WarningCaption,
     MessageArgument::Text},
    {ConfirmDeleteFavourite, text::ConfirmDeleteFavouriteMessage, kWarningQuestion, text::WarningCaption,
     MessageArgument::Text},
    {TooManyFavourites, text::TooManyFavouritesMessage, kWarning, text::WarningCaption, MessageArgument::Number},
    {FavouriteNotSaved, text::FavouriteNotSavedMessage},
    {FavouriteUnreadable, text::FavouriteUnreadableMessage},
    {FavouriteNotExported, text::FavouriteNotExportedMessage},

    // Watermarks
    {WatermarkNameTaken, text::WatermarkNameTakenMessage, kWarning, text::WarningCaption, MessageArgument::Text},
    {ConfirmDeleteWatermark, text::ConfirmDeleteWatermarkMessage, kWarningQuestion, text::WarningCaption,
     MessageArgument::Text},
    {TooManyWatermarks, text::TooManyWatermarksMessage, kWarning, text::WarningCaption, MessageArgument::Number},
    {WatermarksNotSaved, text::WatermarksNotSavedMessage},

    // Wizards
    {ConfirmWizardReset, text::ConfirmWizardResetMessage, kQuestionDefaultingToNo, text::NoteCaption},
    {WizardChooseSource, text::WizardChooseSourceMessage},
    {WizardNoBookletSource, text::WizardNoBookletSourceMessage},
    {WizardChooseEnvelopeSize, text::WizardChooseEnvelopeSizeMessage},
    {WizardStapleMoved, text::WizardStapleMovedMessage},
    {WizardFinished, text::WizardFinishedMessage, kNote, text::NoteCaption},
    {WizardNoHandoutSource, text::WizardNoHandoutSourceMessage},
    {WizardNoBodySource, text::WizardNoBodySourceMessage},
    {WizardChooseCoverSource, text::WizardChooseCoverSourceMessage},
    {WizardNoSource, text::WizardNoSourceMessage},
    {ConfirmBookletWizard, text::ConfirmBookletWizardMessage, kQuestion, text::NoteCaption},
};

// The driver itself shows none of these, but a customization's rule text may. They share one text for each style.

// clang-format off
constexpr uint16_t kRuleWarnings[] = {
    6, 12, 14, 17, 18, 19, 20, 24, 33, 34, 35, 37, 40, 41, 42, 43, 44, 46, 47, 54, 56, 57, 61, 62, 63, 65, 69, 70, 72,
    83, 84, 85, 102, 113, 114, 115, 118, 120, 121, 122, 123, 124, 1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008,
    1010, 1013, 1014, 1019, 1020, 1021, 1023, 1024, 1025, 1026, 1027, 1028, 1029, 1030, 1032, 1033, 1036, 1041, 1042,
    1043, 1044, 1045, 1046, 1047, 1051, 1052, 1053, 1055, 1057, 1058, 1061, 1064, 1065, 1066, 1067, 1068, 1070, 1071,
    1072, 1073, 1074, 1075, 1077, 1079, 1080, 1081, 1082, 1085, 1088, 1089, 1090, 1093, 1094, 1095, 1096, 1097, 1098,
    1100, 1101, 1105, 1106, 1107, 1108, 1109, 1110, 1112, 1113, 1114, 1115, 1116, 1118, 1119, 1121, 1122, 1123, 1124,
    1126, 1127, 1128, 1130, 1132, 1133, 1134, 1136, 1138, 1140, 1141, 1142, 1144, 1145, 1146, 1147, 1148, 1149, 1150,
    1151, 1153, 1154, 1157, 1161, 1162, 1166, 1167, 1168, 1170, 1171, 1172, 1173, 1174, 1178, 1182, 1184, 1185, 1186,
    1187, 1188, 1189, 1190, 1193, 1194, 1196, 1197, 1198, 1199, 1200, 1201, 1202, 1205, 1206, 1207, 1208, 1210, 1216,
    1217, 1219, 1220, 1221, 1222, 1223, 1225, 1226, 1227, 1228, 1229, 1230, 1231, 1232, 1233, 1234, 1236, 1237, 1238,
    1239, 1240, 1241, 1242, 1243, 1245, 1246, 1247, 1248, 1249, 1250, 1253, 1256, 1259, 1260, 1261, 1262, 1265, 1266,
    1275, 1276, 1277, 1278, 1279, 1280, 1281, 1282, 1283, 1285, 1286, 1288, 1297, 1301, 1302, 1303, 1321, 1322, 1334,
};
constexpr uint16_t kRuleNotes[] = {
    1035, 1038, 1040, 1048, 1049, 1050, 1056, 1060, 1062, 1103, 1120, 1125, 1129, 1143, 1158, 1191, 1192, 1211, 1212,
    1214, 1235, 1257, 1267, 1268, 1269, 1270, 1271, 1272, 1273, 1274,
};
// A question that warns, and one that only asks.
constexpr uint16_t kRuleWarningQuestions[] = {
    13, 16, 117, 1086, 1091, 1195, 1252,
};
constexpr uint16_t kRuleQuestions[] = {
    1102, 1289,
};
// Most take the caption of their style. These name the printer, or carry a caption of their own.
constexpr uint16_t kRuleDeviceCaptions[] = {
    1000, 1001, 1002, 1003, 1004, 1005, 1006, 1008, 1032, 1041, 1048, 1050, 1051, 1060, 1097, 1119, 1121, 1125,
};
constexpr uint16_t kRuleNoticeCaptions[] = {
    1057, 1058, 1065, 1096,
};
// clang-format on

bool Lists(std::span<const uint16_t> numbers, MessageId id) {
    return std::ranges::binary_search(numbers, std::to_underlying(id));
}

std::optional<MessageRow> FindRuleMessageRow(MessageId id) {
    if (Lists(kRuleWarnings, id)) return MessageRow{id, text::GeneralWarningMessage};
    if (Lists(kRuleNotes, id)) return MessageRow{id, text::GeneralNoteMessage, kNote, text::NoteCaption};
    if (Lists(kRuleWarningQuestions, id)) return MessageRow{id, text::GeneralQuestionMessage, kWarningQuestion};
    if (Lists(kRuleQuestions, id)) return MessageRow{id, text::GeneralQuestionMessage, kQuestion, text::NoteCaption};
    return std::nullopt;
}

StringId RuleMessageCaption(MessageId id, StringId ofStyle) {
    if (Lists(kRuleDeviceCaptions, id)) return text::DeviceCaption;
    if (Lists(kRuleNoticeCaptions, id)) return text::SettingsNoticeCaption;
    if (id == MessageId{1105}) return text::NoteCaption;  // a warning, captioned as a note
    if (id == MessageId{1118}) return text::SettingsCheckCaption;
    return ofStyle;
}

}  // namespace

std::span<const MessageRow> GetMessageTable() {
    return kMessages;
}

std::optional<MessageRow> FindMessageRow(MessageId id) {
    if (const auto* row = std::ranges::find(kMessages, id, &MessageRow::id); row != std::end(kMessages)) return *row;
    auto row = FindRuleMessageRow(id);
    if (row) row->caption = RuleMessageCaption(id, row->caption);
    return row;
}

}  // namespace velmo
