#pragma once

// The values of the settings in the PCL6 part of a settings record. All numbers are stored.

#include <cstdint>

namespace velmo {

enum class QualityFlag : uint32_t {
    MonoRasterOption = 0x40,
    ColorTextOption = 0x80,  // an objective's switch for colour devices
    DensityAdjustment = 0x100,
    DriverColorMatching = 0x200,
    OneBitRendering = 0x800,
    PrinterDefaultMatching = 0x1000,
    SoftenImages = 0x2000,  // this and the next four are set by objectives, for the rendering side
    DeepenImages = 0x4000,
    HostHalftoning = 0x800000,
    ReduceGraphics = 0x8000000,
    ReduceImageData = 0x10000000,
    BlackTextOption = 0x10000,
    UseCalibration = 0x40000,
    SpecialPrintLock = 0x80000,  // rules out the first special print mode
    TwoColorPrinting = 0x100000,
    DensityFineAdjustment = 0x200000,
    DeviceColorMatching = 0x1000000,
};

enum class MatchingFlag : uint32_t {
    AlternativeGeneral = 0x1,  // MatchingKind::General means the second of its two list entries
    DriverMatching = 0x2,
};

enum class Halftoning : uint8_t {
    PrinterDefault = 0,
    Tone = 4,
    Black = 6,
    ErrorDiffusion = 7,
    HighResolution = 8,
    Pattern1 = 11,
    Pattern2 = 12,
    Pattern3 = 13,
    Pattern4 = 14,
    Pattern5 = 15,
    Pattern6 = 16,
    Pattern7 = 17,
};

enum class SmoothingLevel : uint8_t { PrinterDefault = 0, Off = 1, Level1 = 2, Level2 = 3 };
enum class ImageCompression : uint8_t { PrinterDefault = 0, Quality = 1, Standard = 2, Speed = 3 };
enum class JpegCompression : uint8_t { Quality = 0, Speed = 1, Maximum = 2 };
enum class LineControl : uint8_t { PrinterDefault = 0, Resolution = 1, Gradation = 2 };
enum class HyperSharpness : uint8_t { PrinterDefault = 0, Off = 1, Weak = 2, Middle = 3, Strong = 4, Blurring = 5 };
enum class TonerReduction : uint16_t { PrinterDefault = 0, Normal = 1, GradationPriority = 2, TextPriority = 3 };
enum class TonerVolume : uint8_t { PrinterDefault = 0, Off = 1, Level1 = 2, Level2 = 3 };
enum class MonoDistinction : uint8_t { Off = 0, Density = 1, Edge = 2 };

/// The first of the two flag words of the PCL6 finishing settings.
enum class OutputFlag : uint32_t {
    UserMargins = 0x2,  // printing starts at the user margins
    SkipTraySizeCheck = 0x4,
    Rotate180 = 0x8,
    DuplexCheck = 0x10,
    ShiftOrigin = 0x20,
    CallerSwitch1 = 0x40,  // two switches that only other programs set
    CallerSwitch2 = 0x100,
    UserSetDuplexCheck = 0x80,
    OffsetInEffect = 0x200,
    Offset = 0x400,
    OffsetDeclined = 0x800,  // the user switched offset off, so it is not switched on by default again
    CopySetNumbering = 0x1000,
    Trim = 0x2000,
    TrimWidthGiven = 0x4000,
    MetricUnits = 0x8000,
    StackerOffset = 0x10000,
    GutterInInches = 0x20000,
    ImageProcessingOption = 0x40000,
    FullColorFix = 0x80000,
    FixingOption = 0x100000,
    ColorDeviceOption = 0x200000,
    DeviceBooklet = 0x400000,
    CreepCorrection = 0x800000,
    PerfectBinding = 0x1000000,
    MixedPaperLargeSize = 0x4000000,  // the output size is the larger or the smaller one of the mixed pair
    MixedPaperSmallSize = 0x8000000,
    CoverSizeGiven = 0x10000000,  // another program gave the size by width and length
    BodySizeGiven = 0x20000000,
    CFold = 0x40000000,
    SecureWatermark = 0x80000000,
};

/// The second of the two flag words of the PCL6 finishing settings.
enum class FinisherFlag : uint32_t {
    ApplicationBooklet = 0x1,
    CenterFold = 0x2,
    HalfFold = 0x4,
    AccordionFold = 0x8,
    DoubleParallelFold = 0x10,
    OneSixthInchMargin = 0x20,
    CopiesPerStack = 0x40,
    BindingByTrimWidth = 0x80,  // a perfect-bound book is cut by trim widths rather than to a finished size
    CurlCorrection = 0x200,
    DuplexCheckByPrinter = 0x400,
    UserSetDuplexCheckByPrinter = 0x800,
    SaddlePress = 0x1000,
    TrimForeEdgeOnly = 0x2000,
    ColorDeviceOptionA = 0x4000,
    KrvAdvancedSwitch = 0x8000,
    TrimToWidth = 0x20000,
    TrimToWidthAndHeight = 0x40000,
    PageRotation = 0x100000,
    StapleFree = 0x200000,
    ColorDeviceOptionB = 0x400000,
    SaddleFold = 0x800000,
    OldCrease = 0x1000000,  // how earlier drivers stored Crease::Single
    DocumentNameGiven = 0x8000000,
    FollowsSortDefault = 0x10000000,  // sorting follows the device's default when that changes
    SaddleCFold = 0x20000000,
    FoldWidthAdjusted = 0x80000000,
};

enum class PressFlag : uint32_t { SquareFold = 0x1 };

enum class MixedPaperFlag : uint16_t { On = 0x1 };

enum class MixedPaperKind : uint8_t {
    None = 0,
    A3WithA4 = 1,
    A4WithA5 = 2,
    B4WithB5 = 3,
    LetterWith11x17 = 4,
    LetterWithLegal = 5,
    SameSize = 6,
};

enum class BannerFlag : uint32_t { On = 0x100000, Manual = 0x200000 };
enum class BannerPaperFlag : uint32_t { ByPaperType = 0x2 };

enum class SkipBlankPages : uint8_t { PrinterDefault = 0, Off = 2, Auto = 3 };
enum class CreepSetting : uint8_t { ByDevice = 0, EntireCopy = 1, PerPage = 2 };

/// The sides of a cover or inserted sheet that are printed on.
enum class PrintSide : uint8_t { None = 0, Front = 1, Back = 2, Both = 3 };

enum class PunchType : uint8_t {
    None = 0,
    On = 1,  // whatever the fitted unit punches
    TwoHoles = 2,
    FourHoles = 3,
    MultipleHoles = 4,
    ThreeHoles = 6,
    MultipleHolesDouble = 7,
    SaddleDouble = 8,
};

enum class EjectTiming : uint8_t { PrinterDefault = 0, Disabled = 1, Before = 2, After = 3, BeforeAndAfter = 4 };
enum class PageRotation : uint8_t { Auto = 0, Right = 1, Left = 2 };
enum class Crease : uint8_t { Off = 0, Single = 1, Double = 2, DoubleForBooklet = 3 };
enum class CreasedSheets : uint8_t { All = 0, FrontCover = 1, BackCover = 2, BothCovers = 3 };
enum class Perforation : uint8_t { Off = 0, OnePlace = 1, TwoPlaces = 2, OnePlaceAnywhere = 3 };

enum class PaperFlag : uint32_t {
    ManualTwoSided = 0x1,
    ByPaperType = 0x2,          // paper is chosen by type rather than by source
    BookCoverWarningOff = 0x8,  // the user asked not to be told again how to feed the cover of a booklet
    FeedCustomPaperVertically = 0x10,
    TabInsertShiftOff = 0x20,
    TabCreateShiftOff = 0x40,
    SourceOption7 = 0x80,  // the source options are switches that only the report names
    NoOffset = 0x200,      // with ByPaperType: the chosen paper cannot be offset
    SourceOption11 = 0x800,
    FeedStandardPaperVertically = 0x1000,
    SourceOption13 = 0x2000,
    SourceOption14 = 0x4000,
    SourceOption15 = 0x8000,
    SourceOption16 = 0x10000,
    CarbonCopy = 0x20000,
    RestrictedInputTray = 0x40000,
};

/// Covers and inserted sheets. At most one of Sheets, Chapters and Tabs is set.
enum class InsertFlag : uint16_t {
    FrontCover = 0x1,
    BackCover = 0x2,
    Sheets = 0x4,
    Chapters = 0x8,
    Tabs = 0x10,
    BodyIsTabPaper = 0x20,
};

enum class InsertKind : uint8_t { Sheet = 0, Chapter = 1, Tab = 2 };

enum class PdlLayoutFlag : uint32_t {
    BookletMultiplePages = 0x1,  // copy of BookletFlag::MultiplePages
    Inches = 0x2,
    PrintTime = 0x10,
    OneOnOnePriority = 0x20,
    PageNumberOnBackSide = 0x40,
    CustomSizeAsStandard = 0x80,  // a custom size that equals a standard one has that size's abilities
};

/// Where the job's department ID and PIN come from.
enum class AccountUse : uint8_t { PrinterSetting = 0, None = 1, Given = 2 };

/// Switches that only other programs set.
enum class CallerFlag : uint32_t {
    ModeA = 0x1,  // at most one of the two modes is set
    ModeB = 0x2,
    ValuesGiven = 0x4,
    BookletException = 0x10,
    Option = 0x40,
    NoJobCopies = 0x20000,
};

/// Where an overlay form is kept.
enum class FormLocation : uint16_t { File = 0, Device = 1, PdlFile = 2 };

enum class PosterFlag : uint8_t { UseMargin = 0x1, PrintMarks = 0x2, ChosenPagesOnly = 0x4 };
enum class PosterMargin : uint8_t { Thin = 0, Normal = 1, Thick = 2 };

enum class EnvelopeFlag : uint32_t {
    PaperSizeUnset = 0x1,  // the caller gave width and length but no paper size
    JapaneseStyle = 0x2,
    WesternStyle = 0x4,
    Flap = 0x8,
};

enum class HoldQueueFlag : uint8_t { UsesDocumentName = 0x1 };

enum class Pcl6Flag : uint32_t {
    Color = 0x1,
    GrayCompensation = 0x4,
    GeneralMatching = 0x20,  // a stored black-and-white job had colour matching on
    DeviceImageDither = 0x800,
    OneBitRendering = 0x4000,  // copy of QualityFlag::OneBitRendering
    ManualColor = 0x8000,      // copy of GraphicsFlag::ManualColor, as the user last set it on the Quality page
};

enum class ReverseOrder : uint16_t { PrinterDefault = 0, On = 1, Off = 3 };
enum class BackSideFit : uint16_t { Rotate = 0, Reduce = 1 };

}  // namespace velmo
