#pragma once

// The PCL6 part of a working settings record. "@N" is a field's byte offset from the start of the part; every one is
// asserted in RecordLayout.cpp. Lengths are in 0.1 mm unless said otherwise. Fields named "reserved" are stored and
// carried along, and mean nothing to this module.

#include <algorithm>
#include <array>
#include <cstdint>

#include "base/Flags.h"
#include "base/Windows.h"
#include "core/PaperIds.h"
#include "core/record/PaperDescriptor.h"
#include "core/record/PdlSettingValues.h"
#include "core/record/SettingValues.h"

namespace velmo {

/// Fine adjustment of one toner in three density ranges.
struct DensityLevels {
    int16_t high;
    int16_t medium;
    int16_t low;
};

/// The stored toner density that means "unchanged"; the scale runs from 0 to twice this.
inline constexpr uint8_t kNeutralDensity = 9;

/// Colour and quality. The "user" fields keep the user's own choices while an objective overrides them.
struct PdlQualitySettings {
    Flags<QualityFlag> flags;               // @0
    Halftoning monoHalftoning;              // @4
    uint8_t presetVariant;                  // @5: which of an objective's three sets of values applies
    GraphicsMode userGraphicsMode;          // @6
    uint8_t userBitsPerPixel;               // @7
    uint8_t userSurfaceBitsPerPixel;        // @8
    int16_t userResolution;                 // @10
    ColorDepth userColorDepth;              // @12
    Halftoning userMonoHalftoning;          // @13
    OffOnDefault userSmoothing;             // @14
    DefaultOffOn userTonerSave;             // @15
    Flags<GraphicsFlag> userGraphicsFlags;  // @16
    PrintObjective userObjective;           // @20
    PrintObjective lastObjective;           // @22
    Flags<QualityFlag> userFlags;           // @24
    Halftoning colorHalftoning;             // @28
    int16_t imageProfileId;                 // @30: negative ids are the built-in monitor profiles
    int16_t graphicsProfileId;              // @32
    int16_t textProfileId;                  // @34
    Halftoning userColorHalftoning;         // @36
    SmoothingLevel gradationSmoothing;      // @37
    uint8_t userImageLevel;                 // @38
    GrayCompensation userGrayCompensation;  // @39
    Flags<MatchingFlag> matchingFlags;      // @40
    SmoothingLevel advancedSmoothing;       // @44
    uint8_t density;                        // @45: 0 to 4 for -2 to +2, 5 for the printer's own
    ImageCompression imageCompression;      // @46
    uint8_t sharpness;                      // @47: 0 to 6 for -3 to +3, 7 for the printer's own
    LineControl lineControl;                // @48
    SmoothingLevel userAdvancedSmoothing;   // @49
    LineControl userLineControl;            // @50
    uint8_t userColorProcessing;            // @51
    SmoothingLevel userGradationSmoothing;  // @52
    ImageCompression userImageCompression;  // @53
    uint8_t cyanDensity;                    // @54
    uint8_t magentaDensity;                 // @55
    uint8_t yellowDensity;                  // @56
    uint8_t blackDensity;                   // @57
    DefaultOnOff trapping;                  // @58
    uint8_t trappingWidth;                  // @59: pixels; the upper side where the sides are set apart
    uint8_t trappingDensity;                // @60: percent; cyan where the toners are set apart
    uint8_t secondColor;                    // @61: the colour of two-colour printing
    DensityLevels blackLevels;              // @62 (64, 66)
    DensityLevels cyanLevels;               // @68 (70, 72)
    DensityLevels magentaLevels;            // @74 (76, 78)
    DensityLevels yellowLevels;             // @80 (82, 84)
    JpegCompression jpegCompression;        // @86
    int16_t objectiveProfile;               // @88
    DefaultOnOff strokeWidthMode;           // @90
    uint8_t trappingWidthLower;             // @91
    uint8_t trappingWidthLeft;              // @92
    uint8_t trappingWidthRight;             // @93
    uint8_t trappingDensityMagenta;         // @94
    uint8_t trappingDensityYellow;          // @95
    DefaultOnOff mixedImageCompression;     // @96
    HyperSharpness hyperSharpness;          // @97
    TonerReduction tonerReduction;          // @98
    TonerVolume colorTonerVolume;           // @100
    int16_t renderingVariant;               // @102: an objective's value for other page-description languages
    wchar_t customProfileName[128];         // @104
    uint8_t rgbInputMode;                   // @360
    DefaultOffOn sharpenText;               // @361
    DefaultOffOn highlightThinLines;        // @362
    uint8_t objectType;                     // @363
    uint8_t colorModeExtension;             // @364: 0 is off
    MonoDistinction monoDistinction;        // @365
    uint8_t monoHighGradationOff;           // @366: 1 when the user has not asked for it
    DefaultOffOn deviceQualityOption;       // @367
    DefaultOnOff blackDensityIncrease;      // @368
};

/// Printing two paper sizes in one job.
struct MixedPaperSettings {
    Flags<MixedPaperFlag> flags;
    MixedPaperKind kind;
    uint8_t pattern;  // 1 to 4: how the two sizes are aligned

    bool isOn() const { return flags.has(MixedPaperFlag::On); }
};

/// Finishing, output and the device's special modes. A "mode" holds a value of the device's own numbering.
struct PdlFinishingSettings {
    Flags<OutputFlag> output;            // @372
    MixedPaperSettings mixedPaper;       // @376 (378 kind, 379 pattern)
    char ansiJobText[34];                // @380: used by devices that take no Unicode job text
    uint8_t processingPriority;          // @414: 1 to 3
    DefaultOffOn superSmoothing;         // @415
    uint8_t specialSmoothingMode;        // @416
    int8_t coarseShiftX;                 // @417: print origin, mm
    int8_t coarseShiftY;                 // @418
    SkipBlankPages skipBlankPages;       // @419
    char callerText[64];                 // @420: set only by other programs
    Flags<BannerFlag> banner;            // @484
    Flags<BannerPaperFlag> bannerPaper;  // @488
    PaperSource bannerSource;            // @492
    MediaId bannerMedia;                 // @494
    uint32_t firstCopySetNumber;         // @496
    OutputTray outputTray;               // @500
    DefaultOffOn lineRefine;             // @501
    int16_t foreTrimWidth;               // @502
    DefaultOffOn outputFace;             // @504
    uint8_t deviceModeA;                 // @505: three modes without a control, each gated by a feature
    uint8_t deviceModeB;                 // @506
    uint8_t specialImageProcessing;      // @507
    uint8_t plainPaperMode;              // @508
    uint8_t deviceModeC;                 // @509
    int8_t frontShiftRight;              // @510: print origin for each side, mm
    int8_t frontShiftTop;                // @511
    int8_t backShiftRight;               // @512
    int8_t backShiftTop;                 // @513
    uint16_t copiesPerOffset;            // @514
    CreepSetting creepSetting;           // @516
    int16_t creepWidth;                  // @518: 0.01 mm
    PaperCode bindingCoverSize;          // @520: from here on, perfect binding
    PaperSource bindingCoverSource;      // @522
    uint8_t bindingCoverPrinting;        // @524: 2 when the cover is printed on
    PrintSide bindingFrontCover;         // @525
    PrintSide bindingBackCover;          // @526
    PaperCode bindingBodySize;           // @528
    PaperCode bindingFinishedSize;       // @530
    int16_t bindingCoverOffsets[3];      // @532 (534, 536)
    uint8_t specialService;              // @538
    PaperExtent bindingCoverExtent;      // @540 (544)
    PaperExtent bindingBodyExtent;       // @548 (552)
    PaperExtent bindingFinishedExtent;   // @556 (560)
    uint8_t feedDirection;               // @564
    int16_t contentShiftVertical;        // @566: from here on, the perfect binder's adjustments
    int16_t coverShiftVertical;          // @568
    int16_t coverShiftHorizontal;        // @570
    int16_t trimAngleTop;                // @572
    int16_t trimAngleBottom;             // @574
    int16_t trimAngleFore;               // @576
    int16_t trimShiftVertical;           // @578
    DefaultOnOff deviceOption;           // @580
    uint8_t foldPattern;                 // @581: 0 to 3
    uint8_t specialServiceB;             // @582
    Flags<FinisherFlag> finisher;        // @584
    int16_t userMarginTop;               // @588
    int16_t userMarginLeft;              // @590
    int16_t userMarginRight;             // @592
    int16_t userMarginBottom;            // @594
    int16_t fineShiftX;                  // @596: print origin
    int16_t fineShiftY;                  // @598
    PunchType punchType;                 // @600
    int16_t topBottomTrimWidth;          // @602
    uint8_t foldedSheetsPerSet;          // @604: of a booklet that is folded but not stitched
    uint16_t copiesPerStack;             // @606
    uint8_t specialImageMode;            // @608
    uint8_t wrinkleEscape;               // @609
    OffOnDefault specialServiceC;        // @610
    uint8_t specialPrintMode;            // @611
    int8_t saddlePress;                  // @612: -10 to 10
    uint8_t specialSettings1;            // @613
    uint8_t paperClassCounter;           // @614: the device's change counters when the record was last validated
    uint8_t colorModeCounter;            // @615
    uint8_t deviceKindCounter;           // @616
    uint8_t formMode;                    // @617
    EjectTiming ejectTiming;             // @618
    PageRotation pageRotation;           // @619
    wchar_t jobText[34];                 // @620
    uint8_t reserved688;                 // @688
    uint8_t objectiveDefaultCounter;     // @689
    uint8_t saddleFoldSheetsPerSet;      // @690
    uint8_t curlCorrectionMode;          // @691
    CreasedSheets creasedSheets;         // @692
    OffOnDefault stillnessMode;          // @693
    uint8_t dotThinningMode;             // @694
    wchar_t documentName[256];           // @696
    uint8_t appliedSortDefault;          // @1208: the device's default sorting as last applied
    uint8_t reserved1209;                // @1209
    Crease crease;                       // @1210
    Perforation perforation;             // @1211
    int16_t foldWidth;                   // @1212: of the first panel of a saddle C fold
    PaperCode foldWidthPaper;            // @1214: the size that foldWidth was chosen for
    Flags<PressFlag> press;              // @1216
};

/// One inserted sheet.
struct alignas(4) InsertSheetEntry {
    uint16_t page;
    uint8_t sourceIndex;  // position in the table of sources that sheets can be inserted from
    PrintSide printSide : 4;
    InsertKind kind : 4;

    friend bool operator==(const InsertSheetEntry&, const InsertSheetEntry&) = default;
};

inline constexpr size_t kMaxInsertSheets = 100;
inline constexpr size_t kSourceListLength = 20;

/// Paper types, covers, inserted sheets and tab paper.
struct PdlPaperSettings {
    Flags<PaperFlag> flags;        // @1220
    MediaChoice firstPageMedia;    // @1224 (1226)
    MediaChoice secondPageMedia;   // @1228 (1230)
    MediaChoice lastPageMedia;     // @1232 (1234)
    MediaChoice interleafPaper;    // @1236 (1238)
    MediaChoice jobMedia;          // @1240 (1242): all other pages
    MediaChoice filmMedia;         // @1244 (1246)
    MediaChoice tabMedia;          // @1248 (1250): with BrandId::BuiltIn, `media` holds the tab kind 1 to 4
    MediaChoice frontCoverMedia;   // @1252 (1254)
    MediaChoice backCoverMedia;    // @1256 (1258)
    int16_t reserved1260;          // @1260
    Flags<InsertFlag> inserts;     // @1262
    uint16_t tabCreateInInches;    // @1264
    uint16_t tabInsertInInches;    // @1266
    uint32_t tabCreateShift;       // @1268
    uint32_t tabInsertShift;       // @1272
    int16_t frontCoverSide;        // @1276: a PrintSide
    int16_t backCoverSide;         // @1278: a PrintSide
    PaperSource frontCoverSource;  // @1280
    PaperSource backCoverSource;   // @1282
    uint16_t insertSheetCount;     // @1284
    /// While the list is empty, entry 0 holds the source and side that the dialog offers next.
    std::array<InsertSheetEntry, kMaxInsertSheets> insertSheets;  // @1288 (1290 source, 1291 side and kind)
    uint8_t tabsPerSet;                                           // @1688
    int16_t reserved1690;                                         // @1690
    PaperCode tabInsertPaper;                                     // @1692
    PaperCode tabCreatePaper;                                     // @1694
    /// The tab paper that each source holds, as three columns.
    std::array<PaperSource, kSourceListLength> tabSources;         // @1696
    std::array<MediaId, kSourceListLength> tabSourceMedia;         // @1736
    std::array<BrandId, kSourceListLength> tabSourceBrands;        // @1776
    std::array<PaperSource, kSourceListLength> carbonCopySources;  // @1816
};

struct SecuredPrintSettings {
    wchar_t oldUserName[33];  // @1856: where earlier drivers kept the name
    wchar_t pin[17];          // @1922
    wchar_t userName[129];    // @1956
};

/// A paper size with its margins, prepared for the rendering side.
struct PaperArea {
    PaperCode size;      // +0
    PaperCode form;      // +2
    PaperExtent extent;  // +4
    ImageableArea area;  // +12
    RECT margins;        // +28
    RECT marginsInDots;  // +44
};

struct PdlLayoutSettings {
    Flags<PdlLayoutFlag> flags;                // @2216
    uint8_t reserved2220;                      // @2220
    int16_t reserved2222;                      // @2222
    Flags<AnnotationPlace> documentNamePlace;  // @2224
    Flags<AnnotationPlace> computerNamePlace;  // @2226
    PaperArea pageArea;                        // @2228
    PaperArea outputArea;                      // @2288
};

/// Department accounting as another program set it for this job.
struct AccountSettings {
    AccountUse use;            // @2348
    uint8_t confirm;           // @2349
    wchar_t departmentId[16];  // @2350
    wchar_t pin[16];           // @2382
};

/// Values that only other programs set, through the settings commands.
struct CallerSettings {
    uint16_t userNameSource;  // @2416: 0 to 2
    Flags<CallerFlag> flags;  // @2420
    uint32_t values[3];       // @2424 (2428, 2432)
    uint8_t bindingRequest;   // @2436
    uint8_t choice;           // @2437: 1 to 3
    PaperSource source;       // @2438: None for the record's default source
};

/// Overlay forms kept on the device.
struct PdlOverlaySettings {
    FormLocation useLocation;     // @2440
    FormLocation createLocation;  // @2442
    uint16_t side;                // @2444: 0 both, 1 front, 2 back
    uint32_t formId;              // @2448
    wchar_t formName[33];         // @2452
    SYSTEMTIME formDate;          // @2518
    uint8_t reserved2534;         // @2534
    uint32_t formColor;           // @2536: kColorForm for a form that needs colour
};

inline constexpr uint32_t kColorForm = 3;

struct PosterSettings {
    Flags<PosterFlag> flags;  // @2540
    PosterMargin margin;      // @2541
    uint16_t chosenPages;     // @2542: bit n - 1 for page n
};

/// One bit for each of the mailboxes 0 to 99: number n is bit n % 8 of byte n / 8.
using MailboxSet = std::array<uint8_t, 13>;

/// Where a stored or held job goes.
struct JobStorageSettings {
    uint8_t mailboxCount;            // @2548
    MailboxSet mailboxes;            // @2549
    Flags<HoldQueueFlag> holdFlags;  // @2562
    wchar_t holdQueueName[25];       // @2564
};

/// The hour or minute of a print time that has not been set.
inline constexpr uint16_t kPrintTimeUnset = 255;

struct PdlJobSettings {
    JobOperation savedOperation;  // @2614: what follows JobOperation::Folverin
    uint16_t printHour;           // @2616: UTC
    uint16_t printMinute;         // @2618
};

/// Settings that PCL6 does not share with the other page-description languages; most belong to the rendering side.
struct Pcl6Settings {
    uint32_t reserved2620;                 // @2620
    int16_t reserved2624;                  // @2624
    uint32_t renderingOptions;             // @2628
    Flags<Pcl6Flag> flags;                 // @2632
    int16_t reserved2636;                  // @2636
    uint8_t reserved2638[2];               // @2638
    uint16_t renderingSwitch;              // @2640: 0 or 1
    MatchingKind imageMatchingKind;        // @2642: copy of the colour settings' value
    uint8_t reserved2643;                  // @2643
    int16_t reserved2644[2];               // @2644
    uint8_t codeListSwitch;                // @2648: 0 or 1
    uint32_t codeListFlags;                // @2652: always 0
    wchar_t codeListNames[2][16];          // @2656 (2688)
    uint8_t reserved2720;                  // @2720
    int16_t reserved2722[6];               // @2722
    std::array<int16_t, 30> offeredCodes;  // @2734
    std::array<int16_t, 30> chosenCodes;   // @2794
    uint32_t overlayFormId;                // @2856
    uint32_t overlayFormSwitch;            // @2860: 0 or 1
    wchar_t overlayFormName[65];           // @2864: of FormLocation::PdlFile
    alignas(4) int16_t reserved2996[3];    // @2996
    uint16_t outputSwitch;                 // @3002: 0 or 1
    uint16_t retainLastPage;               // @3004
    ReverseOrder reverseOrder;             // @3006
    int16_t reserved3008;                  // @3008
    BackSideFit backSide;                  // @3010
};

/// The PCL6 part of a working settings record.
struct PdlPrivateBlock {
    PdlQualitySettings quality;         // @0
    PdlFinishingSettings finishing;     // @372
    PdlPaperSettings paper;             // @1220
    SecuredPrintSettings securedPrint;  // @1856
    PdlLayoutSettings layout;           // @2216
    AccountSettings account;            // @2348
    CallerSettings caller;              // @2416
    PdlOverlaySettings overlay;         // @2440
    PosterSettings poster;              // @2540
    Flags<EnvelopeFlag> envelope;       // @2544
    JobStorageSettings storage;         // @2548
    PdlJobSettings job;                 // @2614
    Pcl6Settings pcl6;                  // @2620
};
static_assert(sizeof(PdlPrivateBlock) == 3012);

/// Clears the name and PIN of a secured job and the department ID and PIN: they belong to the user who prints, so a
/// record that becomes a default for every user of the printer keeps none of them. A job's own record keeps them, as
/// the rendering side reads them there.
inline void ForgetUserSecrets(PdlPrivateBlock& pdl) {
    std::ranges::fill(pdl.securedPrint.oldUserName, L'\0');
    std::ranges::fill(pdl.securedPrint.pin, L'\0');
    std::ranges::fill(pdl.securedPrint.userName, L'\0');
    std::ranges::fill(pdl.account.departmentId, L'\0');
    std::ranges::fill(pdl.account.pin, L'\0');
}

/// Gives `to` the secrets of `from` that ForgetUserSecrets clears: for settings that carry none of their own, such as a
/// favourite's, laid over a job that has them.
inline void KeepUserSecrets(const PdlPrivateBlock& from, PdlPrivateBlock& to) {
    std::ranges::copy(from.securedPrint.oldUserName, to.securedPrint.oldUserName);
    std::ranges::copy(from.securedPrint.pin, to.securedPrint.pin);
    std::ranges::copy(from.securedPrint.userName, to.securedPrint.userName);
    std::ranges::copy(from.account.departmentId, to.account.departmentId);
    std::ranges::copy(from.account.pin, to.account.pin);
}

}  // namespace velmo
