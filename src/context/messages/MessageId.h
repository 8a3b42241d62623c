#pragma once

#include <cstdint>

namespace velmo {

/// A message box. Rule texts name messages by these numbers; the wording is in resources/english/Messages.rc.
enum class MessageId : uint32_t {
    None = 0,

    // Files and names
    NameMissing = 10,
    FileDialogFailed = 21,
    FilePathTooLong = 22,
    FileNameInvalid = 23,
    NameReserved = 68,  ///< Takes a text.

    // Overlays
    OverlayCombination = 73,
    OverlayOnNetwork = 88,
    OverlayFormLayout = 119,
    OverlayPaperDiffers = 1063,

    // Custom paper sizes
    ConfirmDeletePaper = 104,  ///< Takes a text.
    TooManyPapers = 105,       ///< Takes a number.
    PaperNameTaken = 106,
    ConfirmReplacePaper = 107,  ///< Takes a text.
    PaperSizeOutOfRange = 108,
    PaperWiderThanLong = 109,
    ConfirmDiscardPaper = 110,
    PaperInUse = 111,
    PaperNotSaved = 112,
    PaperRangeInvalid = 1251,

    // Language and help
    LanguageChanged = 125,
    DeviceLanguageChanged = 126,
    ConfirmOnlineHelp = 127,

    // Typed values
    GutterOutOfRange = 116,
    TextCharactersInvalid = 1009,
    ScalingOutOfRange = 1031,
    StackCopiesOutOfRange = 1084,
    CopiesInvalid = 1092,
    ShiftOutOfRange = 1131,
    StartNumberOutOfRange = 1155,
    TrimWidthOutOfRange = 1156,
    TabShiftOutOfRange = 1160,
    ValueOutOfRange = 1169,
    OffsetCopiesOutOfRange = 1183,
    LargeScaling = 1203,
    ThresholdOutOfRange = 1204,
    TooManyCopies = 1264,  ///< Takes a number.
    FinishedSizeOutOfRange = 1284,
    WeightRangeInvalid = 1290,
    NoPosterPageChosen = 1310,

    // Paper, covers and inserted sheets
    FavouriteAdjusted = 1022,
    MediaChangedSettings = 1054,
    TabPaperEndsLayout = 1059,
    MediaNotInSource = 1076,
    MediaUnusable = 1111,
    SheetCollidesWithCover = 1163,
    ChapterCollidesWithCover = 1164,
    TabCollidesWithCover = 1165,
    HeavyPaperNotice = 1218,
    HeavyPaperFinishingNotice = 1263,
    TooManyInsertedSheets = 1224,
    ConfirmEnvelopeSettings = 1323,

    // Output methods
    ConfirmStoreDetails = 1034,
    StoreNote = 1244,
    ConfirmSecuredDetails = 1255,
    SecuredNote = 1318,
    SecuredAskedAtPrintTime = 1037,
    ConfirmHoldDetails = 1039,
    HoldNote = 1316,
    ConfirmTimedDetails = 1313,
    TimedNote = 1314,
    SeeDeviceSettings = 1213,
    AskAboutDeviceSettings = 1315,

    // Names, PINs and accounts
    SecuredInputInvalid = 1069,
    PinInvalid = 1087,
    FourDigitPinInvalid = 1300,
    UserNameMissing = 1254,
    DepartmentInputInvalid = 1083,
    AlphanumericDepartmentInputInvalid = 1312,
    DepartmentVerified = 1078,
    UserVerified = 1304,
    DepartmentRefused = 1299,
    UserRefused = 1340,          ///< Takes a text.
    AccountIdNotNumeric = 1135,  ///< Takes a text.
    DepartmentIdNotNumeric = 1139,
    JobAccountIdNotNumeric = 1180,   ///< Takes a text.
    AccountNoConnection = 1175,      ///< Takes a text.
    AccountCheckFailed = 1176,       ///< Takes a text.
    AccountOutOfMemory = 1179,       ///< Takes a text.
    AccountCheckOutOfMemory = 1305,  ///< Takes a text.
    AccountDeviceBusy = 1306,        ///< Takes a text.
    AccountDeviceNotReady = 1307,    ///< Takes a text.
    AccountRefusedByDevice = 1309,

    // Asking the device
    ConfirmGetDeviceStatus = 1007,
    DeviceStatusReceived = 1018,
    DeviceNotConnected = 1011,
    DeviceQueryOutOfMemory = 1012,
    DeviceQueryFailed = 1015,
    DeviceRefusedQuery = 1016,
    DeviceBusy = 1017,
    DevicePortUnusable = 1117,
    DeviceQueryUnsupported = 1137,
    CalibrationNotReceived = 1099,
    FormsNotReceived = 1152,
    OverlayFormsNotReceived = 1258,
    UnknownUsbDevice = 1337,  ///< Takes a text.

    // Device settings and device types
    DeviceOptionsNotSaved = 1327,
    ConfirmPrintProcessorWithAddins = 1317,
    ConfirmPrintProcessor = 1319,
    DeviceTypeInUse = 1287,
    TooManyDeviceTypes = 1291,
    DeviceTypeFileInvalid = 1292,
    DeviceTypeFileTooNew = 1293,
    DeviceTypeNameTaken = 1294,
    DeviceTypeNotExported = 1295,
    ConfirmDeleteDeviceType = 1296,
    DeviceTypeNotDetected = 1298,
    PclDeviceTypeNotDetected = 1311,
    TessaroDeviceTypeNotDetected = 1320,
    DeviceModelNotReceived = 1338,
    PclDeviceModelNotReceived = 1339,
    StatusMonitorMissing = 1400,

    // Favourites
    FavouriteNameInvalid = 9001,
    FavouriteNameTaken = 9002,       ///< Takes a text.
    ConfirmReplaceFavourite = 9003,  ///< Takes a text.
    ConfirmDeleteFavourite = 9004,   ///< Takes a text.
    TooManyFavourites = 9005,        ///< Takes a number.
    FavouriteNotSaved = 9006,
    FavouriteUnreadable = 9007,
    FavouriteNotExported = 9008,

    // Watermarks
    WatermarkNameTaken = 9101,      ///< Takes a text.
    ConfirmDeleteWatermark = 9102,  ///< Takes a text.
    TooManyWatermarks = 9103,       ///< Takes a number.
    WatermarksNotSaved = 9104,

    // Wizards
    ConfirmWizardReset = 1324,
    WizardChooseSource = 1325,
    WizardNoBookletSource = 1326,
    WizardChooseEnvelopeSize = 1328,
    WizardStapleMoved = 1329,
    WizardFinished = 1330,
    WizardNoHandoutSource = 1331,
    WizardNoBodySource = 1332,
    WizardChooseCoverSource = 1333,
    WizardNoSource = 1335,
    ConfirmBookletWizard = 1336,
};

}  // namespace velmo
