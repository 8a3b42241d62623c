#pragma once

// The values of the settings that every page-description language has. All numbers are stored. A record from outside
// may hold any other number until it has been validated, so a switch over one of these needs a default.

#include <cstdint>

namespace velmo {

/// How the job as a whole is handled. Folverin is the host-side program that collects, edits and previews pages.
enum class JobFlag : uint32_t {
    Folverin = 0x1,        // the pages are processed on the host before they are rendered
    FolverinSwitch = 0x2,  // the driver has asked for that; clear while Folverin itself prints the job
    FavoritePreset = 0x4,
    FavoriteModified = 0x8,    // the settings no longer equal the favourite they came from
    CustomizedDefault = 0x20,  // the record derives from an administrator's customized defaults
    FavoriteAddable = 0x40,
    ForcedHostProcessing = 0x80,  // Folverin is set on a printer that always spools metafiles
    DyrkSeparateLayouts = 0x100,
    DyrkUnitedLayout = 0x200,
    DyrkJobStore = 0x400,
    RenderingOptions = 0x3800,  // three bits that belong to the rendering side; set in every default record
    DontDisplayUi = 0x4000,
    RepealLockButton = 0x10000,
    JobCopies = 0x20000,
    MultiBinder = 0x40000,
    EDocDespoolPrint = 0x80000,
    SpoolAtHost = 0x100000,  // with SpoolAtPrinter: automatic; neither: as the printer is set up
    SpoolAtPrinter = 0x200000,
    LorqPrint = 0x1000000,
    MailboxUsesDocumentName = 0x20000000,
    MailboxOption = 0x40000000,
    MailboxRegistersForm = 0x80000000,
};

/// What the device does with the job. The values are single bits.
enum class JobOperation : uint16_t {
    None = 0,
    Print = 0x1,
    Store = 0x4,          // in a mailbox
    PrintAndStore = 0x5,  // printed and kept in a mailbox; only other programs store it
    Interrupt = 0x8,
    Secured = 0x10,
    Folverin = 0x20,  // edit and preview first; PdlJobSettings::savedOperation says what follows
    Promote = 0x40,
    Hold = 0x100,
    Timed = 0x200,
};

/// Page handling. "Host" bits say that the host rather than the device carries the function out.
enum class PageFlag : uint32_t {
    TwoSided = 0x1,
    OutputSizeDiffers = 0x2,  // the output size was chosen apart from the page size
    HostScaling = 0x4,
    HostBooklet = 0x8,
    HostPagesPerSheet = 0x10,
    HostCollate = 0x20,
    HostGutter = 0x40,
    HostReverse = 0x80,
    PosterReverse = 0x400,
    DeviceGutter = 0x800,
    JobDivide = 0x1000,
    HostPaperSelection = 0x2000,
    HostAutoColor = 0x4000,
    HostStamp = 0x8000,
    HostPoster = 0x10000,
    HostCatalog = 0x20000,
    PagesPerSheetPattern1 = 0x40000,
    ApplicationBooklet = 0x80000,
    PosterBorders = 0x4000000,
    CenterOnPaper = 0x8000000,
};

/// The layout work that is left to the device.
enum class DeviceLayout : uint8_t {
    None = 0,
    Stretch = 1,
    Zoom = 2,
    Fit = 3,
    TwoUp = 4,
    FourUp = 5,
    SixUp = 6,
    EightUp = 7,
    NineUp = 8,
    SixteenUp = 9,
    Twice = 16,
};

/// How pages are placed on sheets.
enum class PageLayout : uint8_t { Normal = 0, Scaled = 1, Booklet = 2, MultiplePages = 3, Catalog = 4, Poster = 5 };

/// Switches of the graphics pipeline.
enum class GraphicsFlag : uint32_t {
    ObjectiveApplied = 0x1,
    ManualColor = 0x2,  // the colour settings are the user's own rather than the objective's
    Clarvex = 0x4,      // photo enhancement
    ClarvexAll = 0x8,
    ClarvexVivid = 0x10,
    Smoothing = 0x40,  // mirrors QualitySettings::smoothing
    GrayAdjustment = 0x200,
    DownloadTrueType = 0x400,  // as outlines; clear: as bitmaps
    UsePrinterFonts = 0x800,
    ColorGraphics = 0x1000,
    AutoColor = 0x4000,
    MetafileSpooling = 0x8000,
    MetafileSpoolingAllowed = 0x10000,    // set and cleared together with MetafileSpooling
    HasQualityDefaults = 0x20000,         // set in every default record, for the rendering side
    ApplicationColorMatching = 0x800000,  // dmICMMethod is left as it is when the record is stored
    MonoHighGradation = 0x2000000,        // a black-and-white job is handed to the driver in colour
};

enum class OutputColor : uint8_t { Monochrome = 0, Color = 1, Auto = 2, Gray = 3 };

/// Whether pages are sent as drawing commands or as a bitmap.
enum class GraphicsMode : uint8_t { Vector = 0, Raster = 1, Auto = 2 };

/// The edge along which sheets are bound or turned, named as for a portrait page.
enum class BindingEdge : uint8_t { LongLeft = 0, LongRight = 1, ShortTop = 2, ShortBottom = 3, Unset = 255 };

/// Pages on a sheet under PageLayout::MultiplePages.
enum class PagesPerSheet : uint8_t { Two = 0, Four = 1, Six = 2, Eight = 3, Nine = 4, Sixteen = 5, Unset = 255 };

enum class PageOrder : uint8_t {
    LeftToRight = 0,
    RightToLeft = 1,
    TopToBottom = 2,
    BottomToTop = 3,
    AcrossFromLeft = 4,
    AcrossFromRight = 5,
    DownFromLeft = 6,
    DownFromRight = 7,
};

enum class PosterSize : uint8_t { TwoByTwo = 0, ThreeByThree = 1, FourByFour = 2, OneByTwo = 3 };

enum class BookletFlag : uint32_t {
    SaddleStitch = 0x1,
    DivideIntoSets = 0x2,
    UseGutter = 0x4,
    MultiplePages = 0x8,  // each booklet page holds several document pages
};

enum class BookletOpening : uint8_t { LeftOrTop = 0, RightOrBottom = 1 };

/// The frame drawn around each page.
enum class Edging : uint8_t {
    None = 1,
    SolidLine = 2,
    DashedLine = 3,
    DottedLine = 4,
    DashDot = 5,
    DashDotDot = 6,
    Shaded = 7,
    Transparency = 8,
    DoubleLine = 9,
    PageBorder = 10,
    Corners = 11,
};

/// Where a date, name or page number is printed. The place is remembered while Printed is clear.
enum class AnnotationPlace : uint16_t {
    UpperLeft = 0x1,
    UpperCenter = 0x2,
    UpperRight = 0x4,
    LowerLeft = 0x8,
    LowerCenter = 0x10,
    LowerRight = 0x20,
    Printed = 0x1000,
};

/// The kind of document for which a bundle of quality settings is made.
enum class PrintObjective : uint16_t {
    Other = 0,
    DocumentAndTable = 1,
    Publication = 2,
    Graphics = 3,
    Photo = 4,
    TonerSave = 5,
    Cad = 6,
    General = 7,
    HighDefinition = 12,
    SpecialRed = 13,
    Draft = 14,  // 300 dpi
    BlueMode = 15,
    GreenMode = 16,
    RedMode = 17,
    DarkMode = 18,
    LightMode = 19,
    SmoothMode = 20,
    ClearMode = 21,
    FreshMode = 22,
    VividMode = 23,
    CadMode = 24,
    HighDefinitionMode = 25,
    PublicationMode = 26,
    Custom = 256,
};

/// Added to a stored PrintObjective once the user has changed one of its details.
inline constexpr uint16_t kObjectiveEdited = 0x80;

/// Bits per colorant.
enum class ColorDepth : uint8_t { PrinterDefault = 0, Standard = 1, High = 2, Highest = 4 };

/// Three switches that can leave the choice to the printer; each is named after the order of its stored values.
enum class DefaultOffOn : uint8_t { PrinterDefault = 0, Off = 1, On = 2 };
enum class DefaultOnOff : uint8_t { PrinterDefault = 0, On = 1, Off = 2 };
enum class OffOnDefault : uint8_t { Off = 0, On = 1, PrinterDefault = 2 };

/// The objects whose greys are printed with black toner alone.
enum class GrayCompensation : uint8_t {
    PrinterDefault = 0,
    TextAndGraphics = 1,
    Text = 2,
    Off = 3,
    Default = 4,
    Graphics = 5,
    Images = 6,
    TextAndImages = 7,
    GraphicsAndImages = 8,
    All = 9,
};

enum class MatchingState : uint8_t { Off = 0, On = 1, Soravin = 2 };  // Soravin allows no colour adjustment

/// The rendering intent of colour matching, or the kind of device profile that replaces it.
enum class MatchingKind : uint8_t {
    Perceptual = 0,
    Colorimetric = 1,
    Saturation = 2,
    AbsoluteColorimetric = 3,
    General = 4,
    VividPhoto = 5,
    SpecialRed = 100,
    CustomProfile = 120,  // the one named by PdlQualitySettings::customProfileName
    DownloadedProfile = 127,
};

enum class Gamma : uint8_t { Level10 = 0, Level14 = 1, Level18 = 2, Level22 = 3 };

/// Sorting and the finishing that every page-description language knows.
enum class FinishingFlag : uint32_t {
    Collate = 0x1,
    FaceUp = 0x8,
    Staple = 0x10,
    Punch = 0x20,
    ZFold = 0x40,
    Rotate = 0x80,
    Group = 0x100,
    JobOffset = 0x200,
    MechanicalSort = 0x800,
    MechanicalBin = 0x1000,
    BinStack = 0x10000,
    BinPerUser = 0x20000,
};

/// Named as for a portrait page.
enum class StaplePosition : uint8_t {
    None = 0,
    UpperLeft = 9,
    TopDouble = 10,
    UpperRight = 11,
    LeftDouble = 12,
    RightDouble = 14,
    LowerLeft = 15,
    BottomDouble = 16,
    LowerRight = 17,
};

/// The second of the two form options, for each overlay mode.
enum class OverlayFlag : uint32_t { OptionWhenUsing = 0x2, OptionWhenCreating = 0x4 };

enum class OverlayMode : uint8_t { None = 0, CreateForm = 1, UseForm = 2 };

enum class StampFlag : uint32_t {
    On = 0x1,
    Defined = 0x2,
    Transparent = 0x8,
    Superimposed = 0x10,
    Framed = 0x20,
    RoundFrame = 0x40,
    DiagonalUp = 0x80,
    DiagonalDown = 0x100,
    FreeAngle = 0x200,
    FirstPageOnly = 0x400,
};

enum class SourceFlag : uint32_t { ManualFeed = 0x1, PrintOnInterleaf = 0x2 };

/// Which pages of a job get paper of their own.
enum class PaperSelection : uint8_t {
    AllPages = 0,
    FirstAndLast = 1,
    FirstSecondAndLast = 2,
    Transparency = 3,
    AddCover = 4,
    InsertSheets = 5,
};

}  // namespace velmo
