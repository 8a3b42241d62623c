#pragma once

#include <cstdint>

namespace velmo {

/// A page or dialog of the dialog registry. Other programs name some of them by these numbers.
enum class DialogId : uint32_t {
    // The pages of the two sheets, and the small dialogs of their shared controls
    BasicSettings = 6,
    PageSetup = 1,
    Finishing = 2,
    PaperSource = 3,
    Quality = 4,
    DeviceSettings = 5,
    DyrkJobOperation = 138,
    About = 70,
    BookCoverWarning = 73,
    DevicePreview = 74,

    // Favourites
    AddFavourite = 10,
    EditFavourites = 11,
    FavouritesList = 80,
    FavouriteAttributes = 81,

    // Finishing
    BookletOptions = 30,
    BookletCover = 153,
    CreaseDetails = 139,
    Gutter = 31,
    Staple = 34,
    MixedPaper = 37,
    FinishingAdjust = 218,
    FoldDetails = 203,
    SaddleFoldMicroAdjust = 154,
    FinishingBinding = 45,
    AutoEject = 135,
    FinishingDetails = 59,
    Banner = 46,
    Numbering = 47,
    DrawingShift = 48,
    PageRotateDetail = 134,
    DocumentName = 145,
    StartBin = 227,

    // Paper sources, covers and paper types
    InsertingSheet = 41,
    FrontAndBackCover = 42,
    TabPaperDetails = 44,
    TabPosition = 228,
    PaperType = 111,
    MediaLibrary = 43,
    SfpMediaLibrary = 146,
    EnvelopeMediaLibrary = 151,
    PaperSourceInfo = 140,
    EnvelopeSourceInfo = 148,
    CarbonCopy = 144,

    // What Page Setup opens
    UserDefinedPaper = 133,
    LayoutOptions = 21,
    Overlay = 22,
    Watermark = 25,
    FormatSettings = 27,
    PosterDetails = 137,
    SelectLanguage = 136,

    // Quality and colour
    QualityMode = 164,
    QualityDetails = 55,
    ColorAdjustment = 52,
    ColorMatching = 53,
    Trapping = 56,
    ClarvexSet = 57,
    ColorDetailsClarvex = 202,
    Threshold = 235,
    Substitution = 236,
    TonerDensity = 114,
    FineAdjustCyan = 115,
    FineAdjustMagenta = 116,
    FineAdjustYellow = 117,
    FineAdjustBlack = 110,

    // What Device Settings opens
    PaperSourceSetup = 60,
    FontSubstitutions = 61,
    OptionFonts = 62,
    DeviceFunction = 67,
    DeviceDetails = 69,
    PageSizeSettings = 93,
    OutputOptions = 126,
    InputTray = 127,
    DeviceProperties1 = 120,
    DeviceProperties2 = 121,
    DeviceProperties3 = 122,
    DeviceProperties4 = 123,
    DeviceProperties5 = 124,
    DeviceProperties6 = 125,
    TypeSelect = 128,
    TypeExport = 129,

    // Names, PINs and accounts; an "AtPrintTime" dialog is shown at the start of a document
    MailBoxSettings = 12,
    MailBoxAtPrintTime = 15,
    HoldQueue = 13,
    HoldQueueAtPrintTime = 14,
    SecuredPrint = 63,
    DefaultSecuredPrint = 87,
    SecuredPrintAtPrintTime = 64,
    AccountManagement = 65,
    JobAccountAtPrintTime = 66,
    JobOwnerName = 68,
    UserNameAtPrintTime = 16,
    TimedPrint = 143,

    // The wizards
    SimpleWizard = 7,
    WizardBooklet = 155,
    WizardBookletPaperSource = 156,
    WizardBookletSummary = 157,
    WizardPaperSize = 158,
    WizardBookletOthers = 159,
    WizardStaple = 160,
    WizardHandout = 162,
    WizardHandoutPaperSource = 163,
    WizardHandoutSummary = 161,
    WizardEnvelope = 147,
    WizardEnvelopeSource = 149,
    WizardEnvelopeSummary = 168,
    WizardEnvelopeFlap = 150,

    // The settings report: as one dialog, and as a page for each topic
    ViewSettings = 118,
    ViewFavourite = 119,
    ViewPageSetup = 100,
    ViewFinishing = 101,
    ViewPaperSource = 102,
    ViewQuality = 103,
    ViewDeviceSettings = 104,
    ViewFavouritePageSetup = 105,
    ViewFavouriteFinishing = 106,
    ViewFavouritePaperSource = 107,
    ViewFavouriteQuality = 108,
};

/// A property sheet that the driver runs itself.
enum class SheetId : uint32_t {
    ViewSettings = 1,
    ViewFavourite = 2,
    PageOptions = 10,
    ColorSettings = 40,
    Fonts = 50,
    Clarvex = 55,
    EditFavourite = 60,
    DeviceProperties = 94,
    Favourites = 100,
    ColorDensity = 112,
    MonoDensity = 113,
    Booklet = 152,
};

}  // namespace velmo
