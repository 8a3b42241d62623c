#pragma once

#include <cstdint>

namespace velmo {

/// A detail of a device. The same id addresses two independent bits: `DeviceRecord::enabled` (the device has it) and
/// `DeviceRecord::hidden` (the administrator cannot change it). The top byte is the mask word, the rest the bit.
/// A quoted word is the detail's key in device type files, where that differs from the name.
enum class FlagId : uint32_t {
    None = 0,  // never set

    BoxHold = 0x00000001,
    SecurePrint = 0x00000002,
    BoxStore = 0x00000004,
    Interrupt = 0x00000008,
    TimingPrint = 0x00000010,

    DeviceOverlay = 0x01000001,
    LongPaper = 0x01000002,  // "LongSizePage"
    MaxCopies = 0x01000004,
    LongPaperCommand = 0x01000008,  // "LongSizePageCommand"
    EnvelopeWizard = 0x01000010,
    SimpleWizard = 0x01000020,

    DeviceSort = 0x02000001,
    DeviceBooklet = 0x02000002,
    DeviceRotate = 0x02000004,  // "Rotate"
    FaceOfOutputCopies = 0x02000008,
    CopyNumbering = 0x02000010,
    SuperSmoothing = 0x02000040,
    SpecialImageMode = 0x02000080,     // "SPImageMode"
    MixedPaper = 0x02000100,           // "MiexedPaper"
    TrayCheck = 0x02000200,            // "TrackCheck"
    SpecialImageProcess = 0x02000400,  // "SPImageProcess"
    DuplexCheck = 0x02000800,
    FixColor = 0x02001000,
    PlainPaperMode = 0x02002000,
    SpecialServiceA = 0x02004000,  // "SPServiceA"
    SpecialServiceB = 0x02008000,  // "SPServiceB"
    SpecialServiceC = 0x02010000,  // "SPServiceC"
    CurlPaperAdjust = 0x02020000,
    WrinkleEscape = 0x02040000,
    BarcodeAdjust = 0x02080000,
    VFoldTrim = 0x02100000,
    LineRefine = 0x02200000,
    BookletShift = 0x02400000,
    StapleShift = 0x02800000,

    CopyForStack = 0x03000001,
    TopBottomTrim13x19 = 0x03000002,  // "13x19TopBtmTrim"
    MaxSheetsPerSet = 0x03000004,     // "MaxSheetPresets"
    FormMode = 0x03000008,
    StackDetail = 0x03000010,
    SaddleFold = 0x03000020,  // "Saddle2Fold"
    Crease = 0x03000040,
    DeviceBindMargin = 0x03000080,
    SaddlePress = 0x03000100,
    ReverseOrder = 0x03000200,
    ForeEdgeTrimWidth = 0x03000400,  // "TrimWithFore"
    BannerPage = 0x03000800,
    PrintStartPosition = 0x03001000,  // "PrintStartPos"
    HostSort = 0x03002000,            // "HostSortMethod"
    SpecialPrintMode = 0x03004000,
    SubsetStaple = 0x03008000,
    JobNote = 0x03010000,
    SkipBlankPages = 0x03020000,
    SpecialFineLineMode2 = 0x03040000,  // "SpecialFLineMode2"
    UserPanel = 0x03080000,
    StillnessMode = 0x03100000,
    DotThinningMode = 0x03200000,
    OffsetDefaultOff = 0x03400000,        // "DefaultValueofOffset"
    SpecialServiceBDefault = 0x03800000,  // "SPServiceBDefaultValue"

    DeviceTransparency = 0x04000001,  // "DeviceOHP"
    FrontBackCover = 0x04000002,
    RestrictedInputTray = 0x04000004,
    Plain1NamedPlain = 0x04000008,         // "Plain1Plain"
    NumberedHeavyPaperNames = 0x04000010,  // "Paste1Paste2"
    LightHeavyPaperNames = 0x04000020,     // "PasteLPasteH"
    ManualDuplex = 0x04000040,             // "Manual2Sided"
    InsertSheet = 0x04000080,              // "InsertSheetSDK"
    SelectPaperType = 0x04000100,
    MediaLibrary = 0x04000200,
    SourceAndTypeTogether = 0x04000400,  // a job may name both a paper source and a paper type
    MultiInsertSheet = 0x04000800,
    PaperTypeSwitch = 0x04001000,
    RoughNamedBond = 0x04002000,        // "Rough2Bond"
    PrepunchedNamed3Hole = 0x04004000,  // "PrepunchTo3Hole"
    ThinNamedPlain = 0x04008000,        // "ThinToPlain"
    PrintOnInsertedTabs = 0x04010000,   // "TabInsertPrintON"
    MultiDrawerDeck = 0x04020000,
    FeedPaperVertically = 0x04040000,
    DriverRotate = 0x04080000,
    PaperName = 0x04100000,
    NoTabOffsetCommand = 0x04200000,  // "TabNotOffsetPJLCommand"
    CarbonCopy = 0x04400000,
    UserPaperWeightCheck = 0x04800000,  // "UDPWeighCheckPattern"

    MonoDepth = 0x06000001,
    GetCalibration = 0x06000002,
    TonerDensity = 0x06000004,
    DensityAdjust = 0x06000008,
    Sharpness = 0x06000010,
    ImageCompression = 0x06000080,
    Trapping = 0x06000100,
    HyperSharpness = 0x06000400,
    StrokeWidth = 0x06001000,
    TonerVolumeAdjustment = 0x06004000,
    Objective = 0x06008000,
    TonerVolumeForColor = 0x06010000,
    TrueCms = 0x06020000,
    ObjectiveDefault2 = 0x06040000,
    MonoQualityRefine = 0x06080000,  // "BWDeviceQualityRefine"
    Resolution1200 = 0x06100000,     // "Resolution"
    AutoCustomPaper = 0x06200000,    // custom paper is fetched from the device unasked
    DetailedCustomPaper = 0x06400000,
    MonoFixedMode = 0x06800000,

    ChinaRed = 0x07000001,
    DensityFineAdjust = 0x07000002,             // "DensityAdjustment"
    DownloadCustomProfile = 0x07000004,         // "DLCustomProfile"
    HyperSharpnessPrinterDefault = 0x07000008,  // "HyperSharpnessPrn"
    HighResolutionHalftone = 0x07000010,
    AdvancedSmoothingParameters = 0x07000020,  // "AdvanceSmoothingParameter"
    GrayscaleConversion = 0x07000040,
    DotGain = 0x07000080,
    Conflicts1200Dpi = 0x07000100,    // "1200dpiConflict"
    SharpnessException = 0x07000200,  // "Exception_Sharpness"
    TwoColor = 0x07000800,            // "BICOLOR"
    JpegCompressMethod = 0x07001000,
    SharpenText = 0x07002000,
    HighlightThinLine = 0x07004000,
    TwoColorExtension = 0x07008000,  // "BiColorExtension"
    HostCms = 0x07010000,
    GrayCompensationDefault = 0x07020000,
    ColorModeExtension = 0x07040000,
    TonerVolumeDefault = 0x07080000,
    HalftoneDefault = 0x07100000,
    DepthDefault = 0x07200000,
    ModeDetailDefault24Bpp = 0x07400000,  // "ModeDetail_Default_24BPP"
    ResolutionDefault1200 = 0x07800000,   // "ResolutionDefaultValue"

    JobControlMode = 0x08000001,  // a PostScript device that takes job control commands
    TqlaSecured = 0x08000002,
    EnlargeReduce = 0x08000004,  // "PSDMScale"
    PsDataProtocol = 0x08000008,
    HostRotate = 0x08000010,
    DeviceCountPoints = 0x08000020,
    PsCtrlD = 0x08000040,
    OfficeHalftone = 0x08000080,  // "OfficeHalfton"
    TonerDensityNoAdjust = 0x08000100,
    PsError = 0x08000200,
    OptionFont = 0x08000400,
    LowEndDevice = 0x08000800,
    BoxNumber = 0x08001000,
    CustomPaper = 0x08002000,  // sizes beyond the user paper range are accepted
    ShortenJobName = 0x08004000,
    OutputAppFirst = 0x08008000,
    MonoDepartment = 0x08010000,  // "MonderPartment"
    SecureMarkSetting = 0x08020000,
    ExternalController = 0x08040000,  // "EFIDevice"
    DetectType2 = 0x08080000,
    UnicodeTqla = 0x08200000,
    ResidentFonts = 0x08400000,  // "MaxNumberofPrintFont"
    PathPointLimit = 0x08800000,

    GenericCompatible = 0x09000001,
    ExceptionalSheet = 0x09000002,
    PrintStyleDriverFirst = 0x09000004,
    ThirdPartyPsInterpreter = 0x09000008,  // "ZoranPS_Device"
    Ugrv = 0x09000010,
    AccessManagementAddin = 0x09000020,  // "AddinQMV"
    EncryptedPrintAddin = 0x09000040,    // "AddinEncryptedP"
    InkjetDevice = 0x09000080,
    JobDetailNameProcess = 0x09000100,
    UseBidi = 0x09000200,
    ImprovedUserPaper = 0x09000400,         // "ImproveUDPProcess"
    SpecialMonochrome = 0x09000800,         // "HideMode"
    NewColorMatchingConflict = 0x09001000,  // "NewConflictOfCMM"
    UseSpecificConflict = 0x09002000,
    PaperSourceNs = 0x09004000,
    PointAndPrintFetch = 0x09008000,  // a new connection asks the device for its options
    UserNameMaxBytes = 0x09010000,    // "UserNameMaxByte"
    DomainNameMaxBytes = 0x09020000,  // "DomainNameMaxByte"

    MatchingMode = 0x0A000001,
    PureBlackProcess = 0x0A000002,
    CombineColorSeparations = 0x0A000004,
    SpotColorMatching = 0x0A000008,
    BlackOverprint = 0x0A000010,
    CompositeOverprint = 0x0A000020,
    MediaBinType1 = 0x0A000040,
    MediaBinType2 = 0x0A000080,
    RgbMatching = 0x0A000100,
    OutputProfile = 0x0A000200,
    CmykSimulationProfile = 0x0A000400,
    DeviceLinkProfile = 0x0A000800,
    UsePureBlack = 0x0A001000,
    OutputProfileSelectMethod = 0x0A002000,
    CmykMatching = 0x0A004000,
    BlackPointCompensation = 0x0A008000,

    WrinkleEscapeDefault = 0x0B000001,  // "WrinkleEscapeDefaultValue"
    BarcodeAdjustDefault = 0x0B000002,  // "BarcodeAdjustmentDefaultValue"
    PrintProcessor = 0x0B000004,
    HoldQueue = 0x0B000008,
    DoublePunch = 0x0B000010,  // "KelmorDoublePunch"
    FinishingDefault = 0x0B000020,
    MaxEcoStapleSheets = 0x0B000040,  // "MaxEcoStapleFree"
    TrimmingPattern = 0x0B000080,
    MixedPaperA4A5 = 0x0B000100,  // "MiexedPaperA4A5"
    Perforation = 0x0B000200,
    SaddleFoldPaperOrder = 0x0B000400,  // "SaddleFoldOutputPaperOrder"
    Hide2Or3Holes = 0x0B000800,         // "2or3HolesHide"
    SubsetStapleMax = 0x0B001000,
    PerfectBinderDocType = 0x0B002000,
    SaddleCFoldMicroAdjust = 0x0B004000,
    SaddleFoldSheetsPerSet = 0x0B008000,
    SaddleCFoldSheetsPerSet = 0x0B010000,
    ZFoldWithPunch = 0x0B020000,  // "DelRule_ZFold_punch"

    ReducingGraphicsDefault = 0x0C000001,
    MonoDistinctionMode = 0x0C000002,
    OutputAdjustmentMode = 0x0C000004,
    DivideJpeg = 0x0C000008,
    SimpleColorAdjust = 0x0C000010,
    ExtendedJpegMode = 0x0C000020,      // "ExtModeFlag_WJPEG"
    BlackDensityIncrease = 0x0C000040,  // "BkDensityIncreaseMode"

    HostSortLimit999 = 0x0F000001,  // else host sorting stops at 399
    HostSortUnlimited = 0x0F000002,
    SaddleFoldPaperOrderRevised = 0x0F000004,  // "SaddleFoldOutputPaperOrderAfterKMRW528"
};

}  // namespace velmo
