#pragma once

#include <cstddef>
#include <cstdint>

namespace velmo {

enum class BoxStore : uint8_t { Off = 0, Single = 1, Multiple = 2 };
enum class MixedPaperMode : uint8_t { Off = 0, SameWidth = 1, DifferentWidth = 2, Both = 3 };
enum class MixedA4A5 : uint8_t { Off = 0, OneSidedOnly = 1, Unsupported = 2 };
enum class ImageCompressionKind : uint8_t { Off = 0, Plain = 1, Mixed = 2 };
enum class SheetsPerSetLimit : uint8_t { None = 0, Max15 = 1, Max16 = 2, Max20 = 3, Max25 = 4, Max20Or3 = 5 };
enum class FoldSheetsLimit : uint8_t { None = 0, Max1 = 1, Max3 = 2, Max5 = 3, Max6 = 4 };
enum class CtrlDPlacement : uint8_t { Off = 0, Before = 1, After = 2, Both = 3 };
enum class PsErrorDefault : uint8_t { Unsupported = 0, On = 1, Off = 2 };
enum class CurlCorrection : uint8_t { Off = 0, Switch = 1, Modes = 2 };
enum class CopiesLimit : uint8_t { None = 0, Max99 = 1, Max999 = 2, Max9999 = 3 };
enum class VerticalFeed : uint8_t { Off = 0, StandardSizes = 1, CustomSizes = 2, Both = 3 };
enum class ResolutionRange : uint8_t { Only600 = 0, With1200 = 1, With1200And300 = 2 };
enum class FinishingDefault : uint8_t { Unset = 0, Collate = 1, Group = 2, None = 3 };
enum class SaddleFoldKind : uint8_t { Off = 0, VFold = 1, VAndCFold = 2 };
enum class DoublePunchKind : uint8_t { Off = 0, DoublePunch = 1, SaddlePunch = 2 };
enum class NameByteLimit : uint8_t { None = 0, Max32 = 1, Max64 = 2, Max128 = 3, Max252 = 4, Max255 = 5 };

/// For a detail that comes in a plain and an adjustable form.
enum class DetailLevel : uint8_t { Off = 0, Simple = 1, Complex = 2 };

/// For a detail whose variants are only numbered. The first is the one that type files call "on".
enum class DetailMode : uint8_t { Off = 0, Mode1 = 1, Mode2 = 2, Mode3 = 3, Mode4 = 4 };

/// The number of fonts in the device.
enum class ResidentFontSet : uint8_t {
    None = 0,
    Set45 = 1,
    Set80 = 2,
    Set93 = 3,
    Set109 = 4,
    Set136 = 5,
    Set138 = 6,
    Set146 = 7,
    Set251 = 8,
    Set138Second = 9,
};

/// Which variant of a detail the device has. A value counts while the FlagId of the same name is enabled.
/// Comments give the offset in the device record.
struct DeviceDetails {
    BoxStore boxStore;          // 11436
    MixedPaperMode mixedPaper;  // 11437
    uint8_t reserved11438[3];
    ImageCompressionKind imageCompression;     // 11441
    DetailLevel trapping;                      // 11442
    SheetsPerSetLimit maxSheetsPerSet;         // 11443
    CtrlDPlacement psCtrlD;                    // 11444
    PsErrorDefault psError;                    // 11445
    DetailLevel hyperSharpness;                // 11446
    CurlCorrection curlPaperAdjust;            // 11447
    ResidentFontSet residentFonts;             // 11448
    CopiesLimit maxCopies;                     // 11449
    DetailMode pathPointLimit;                 // 11450
    uint8_t driverRotate;                      // 11451: pattern number minus 1
    uint8_t jpegCompressMethod;                // 11452: mode number minus 1
    DetailMode twoColor;                       // 11453
    VerticalFeed feedPaperVertically;          // 11454
    ResolutionRange resolution;                // 11455: FlagId::Resolution1200
    uint8_t jobDetailNameProcess;              // 11456: mode number minus 1
    DetailMode barcodeAdjust;                  // 11457
    uint8_t marginPreset;                      // 11458: no flag; 1 keeps the margin table, 2 to 4 replace it
    DetailLevel hyperSharpnessPrinterDefault;  // 11459
    FinishingDefault finishingDefault;         // 11460
    uint8_t maxEcoStapleSheets;                // 11461: 0 for five sheets, 1 for ten
    SaddleFoldKind saddleFold;                 // 11462
    MixedA4A5 mixedPaperA4A5;                  // 11463
    DetailMode crease;                         // 11464
    DetailMode userPaperWeightCheck;           // 11465
    DetailMode subsetStapleMax;                // 11466
    FoldSheetsLimit saddleFoldSheetsPerSet;    // 11467
    FoldSheetsLimit saddleCFoldSheetsPerSet;   // 11468
    DetailMode rgbMatching;                    // 11469
    DoublePunchKind doublePunch;               // 11470
    DetailMode perforation;                    // 11471
    DetailLevel saddlePress;                   // 11472
    NameByteLimit userNameMaxBytes;            // 11473
    NameByteLimit domainNameMaxBytes;          // 11474
    uint8_t spare[9];                          // 11475: kept at 1, so that a later detail starts with its first variant
};

/// The dot sizes of the secure watermark's background pattern, each for black, cyan and magenta.
struct SecureDotSizes {
    struct Basic {
        int32_t bigDot;
        int32_t smallDot;
    };
    struct Detail {
        int32_t lvbcBigDot;
        int32_t tlSmallDot;
        uint8_t detailDots[7];
        uint8_t reserved;
    };

    Basic basic[3];    // 11484
    Detail detail[3];  // 11508
};

}  // namespace velmo
