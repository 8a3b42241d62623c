#pragma once

// The settings of a job or a printer in the form that the driver works on. "+N" is a field's byte offset inside its
// section, asserted in RecordLayout.cpp; "item N" and the hexadecimal number are its ItemId and its internal id.

#include <array>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/Flags.h"
#include "base/Windows.h"
#include "core/PaperIds.h"
#include "core/ProductClass.h"
#include "core/record/PaperDescriptor.h"
#include "core/record/PdlPrivateBlock.h"
#include "core/record/SettingValues.h"

namespace velmo {

inline constexpr char kRecordSignature[] = "Velmo";
inline constexpr uint32_t kPrivateVersion = 1541;
inline constexpr uint16_t kPdlDriverVersion = 780;  // in dmDriverVersion
inline constexpr size_t kFirstSection = 2;
inline constexpr size_t kSectionCount = 11;

/// What follows the DEVMODE in the working form and in the stored form alike. Offsets are from the record's start.
struct PrivateHeader {
    char signature[8];        // 220
    uint32_t workingSize;     // 228: of the working record's private part
    uint32_t reserved232;     // 232
    uint32_t reserved236;     // 236
    uint16_t flags;           // 240, 0x10002
    uint16_t reserved242;     // 242
    uint32_t version;         // 244, 0x10001
    int16_t coreLength;       // 248: working form, where the PCL6 part starts; stored form, the sections' data bytes
    int16_t pdlLength;        // 250, 0x10004
    uint16_t dataFileStamp;   // 252, 0x10008: the page-description language
    uint16_t language;        // 254, 0x10009
    uint16_t familyNumber;    // 256, 0x1000A: a ProductClass
    wchar_t modelName[32];    // 258, 0x1000B
    int16_t extensionLength;  // 322, 0x10006
};

/// The start of section 2.
struct JobSettings {
    Flags<JobFlag> flags;    // +0, item 100, 0x20001
    JobOperation operation;  // +4, item 102, 0x20002

    /// True while Folverin itself prints the job: its bit is set without the switch that asks for it.
    bool isInsideFolverin() const { return flags.has(JobFlag::Folverin) && !flags.has(JobFlag::FolverinSwitch); }
};

/// The middle of section 2.
struct PageSettings {
    Flags<PageFlag> flags;      // +8, item 110, 0x20010
    DeviceLayout deviceLayout;  // +12, item 123, 303, 0x20011
    PageLayout layout;          // +13, item 124, 304, 0x20012
    /// The page size: item 111 (0x20021) size, item 112 (0x20022) form, item 114 (0x20023) extent,
    /// item 115 (0x20024) imageable area, 0x20025 checksum.
    PaperDescriptor paper;  // +16
    /// The output size: item 116 (0x20031) size, item 117 (0x20032) form, item 119 (0x20033) extent,
    /// item 120 (0x20034) imageable area, 0x20035 checksum.
    PaperDescriptor outputPaper;  // +48
};

/// The two depths, in bits per pixel, that the driver renders at.
inline constexpr uint8_t kMonochromeBits = 1;
inline constexpr uint8_t kFullColorBits = 24;

/// The end of section 2.
struct GraphicsSettings {
    Flags<GraphicsFlag> flags;    // +80, item 220, 0x20040
    int16_t resolution;           // +84, item 224, 0x20041: dpi
    int16_t verticalResolution;   // +86, item 225, 0x20042
    OutputColor colorMode;        // +88, item 222, 321, 0x20043
    GraphicsMode mode;            // +89, item 226, 322, 0x20044
    uint8_t bitsPerPixel;         // +90, item 227, 323, 0x20045
    uint8_t surfaceBitsPerPixel;  // +91, item 228, 324, 0x20046
    uint32_t savedIcmMethod;      // +92: dmICMMethod while a stored record shows DMICMMETHOD_DRIVER in its place
};

/// The font of a stamp or of the page annotations.
struct FontSettings {
    int32_t height;        // points
    int32_t escapement;    // 0.1 degree
    int32_t weight;        // FW_NORMAL or FW_BOLD
    uint8_t italic;        // +12
    wchar_t faceName[32];  // +14
};

struct BookletSettings {
    Flags<BookletFlag> flags;  // +12, item 130, 0x30010
    uint8_t sheetsPerSet;      // +16, item 131, 309, 0x30011
    BookletOpening opening;    // +17, item 132, 310, 0x30012
    int16_t gutter;            // +18, item 133, 0x30013: 0.1 mm
};

/// The frame and the texts that are added to each page.
struct AnnotationSettings {
    Edging edging;                           // +20, item 140, 311, 0x30020
    Flags<AnnotationPlace> datePlace;        // +22, item 141, 0x30021
    Flags<AnnotationPlace> userNamePlace;    // +24, item 142, 0x30022
    Flags<AnnotationPlace> pageNumberPlace;  // +26, item 143, 0x30023
    COLORREF color;                          // +28, 0x30024
    FontSettings font;                       // +32, 0x30025

    /// No frame, date, user name or page number.
    void SwitchOff() {
        edging = Edging::None;
        datePlace = userNamePlace = pageNumberPlace = AnnotationPlace::UpperLeft;
    }
};

/// Section 3.
struct LayoutSettings {
    int16_t scaling;                 // +0, item 125, 0x30001: percent
    uint8_t customSizeUnit;          // +2, item 129, 300, 0x30002
    BindingEdge bindingEdge;         // +3, item 121, 301, 0x30003
    uint8_t gutter;                  // +4, item 122, 302, 0x30004: mm
    PagesPerSheet pagesPerSheet;     // +5, item 126, 305, 0x30005
    PageOrder pageOrder;             // +6, item 127, 306, 0x30006
    PosterSize posterSize;           // +7, item 128, 307, 0x30007
    uint8_t jobDivision;             // +8, item 144, 308, 0x30008: applies with PageFlag::JobDivide
    BookletSettings booklet;         // +12
    AnnotationSettings annotations;  // +20
};

/// Section 4.
struct alignas(4) QualitySettings {
    PrintObjective objective;           // +0, item 221, 0x40001: may carry kObjectiveEdited
    ColorDepth colorDepth;              // +2, item 232, 328, 0x40002
    DefaultOffOn tonerSave;             // +3, item 229, 325, 0x40003
    uint8_t halftoneOption;             // +4, item 230, 326, 0x40004
    GrayCompensation grayCompensation;  // +5, item 231, 327, 0x40005
    OffOnDefault smoothing;             // +6, item 233, 329, 0x40006
    uint8_t colorProcessing;            // +7, item 234, 330, 0x40007: 0 automatic, 1 or 2
    uint8_t imageLevel;                 // +8, item 235, 331, 0x40008: 0, or percent in steps of 50

    /// The objective without the mark that its details were changed.
    PrintObjective baseObjective() const {
        return static_cast<PrintObjective>(std::to_underlying(objective) & ~kObjectiveEdited);
    }
};

/// Colour adjustment in half steps, each from -10 to 10.
struct ColorAdjustment {
    int8_t balanceX;
    int8_t balanceY;
    int8_t brightness;
    int8_t contrast;

    friend bool operator==(const ColorAdjustment&, const ColorAdjustment&) = default;
};

/// Colour matching for one kind of object, in the layout of ColorVariant::Old.
struct OldObjectColor {
    MatchingState matching;
    MatchingKind kind;
    Gamma gamma;
    uint8_t option;
    int8_t adjustments[14];
    char profileFile[14];
};

/// Adjustment and matching for one kind of object. The offsets are those of the three kinds inside section 5.
struct ObjectColor {
    OldObjectColor old;          // 0, 56, 112
    ColorAdjustment adjustment;  // 32, 88, 144
    MatchingState matching;      // 36, 92, 148
    MatchingKind kind;           // 37, 93, 149
    Gamma gamma;                 // 38, 94, 150
    uint8_t option;              // 39, 95, 151
    char profileFile[14];        // 40, 96, 152
    uint8_t reserved[2];
};

/// Which half of each ObjectColor is in use.
enum class ColorVariant : uint16_t { Old = 256, Current = 512 };

/// The choice of a profile that the device holds, for one kind of object.
struct DeviceProfileChoice {
    uint32_t kind;  // 0 to 4
    uint8_t reserved4[12];
    uint16_t intent;  // 0 to 2
    uint16_t switches[2];
    uint8_t reserved22[34];
};

/// Section 5, which as a whole is item 250, 0x50001.
struct ColorSettings {
    static constexpr size_t kText = 0;
    static constexpr size_t kGraphics = 1;
    static constexpr size_t kImages = 2;  // the one that the dialogs show
    static constexpr uint8_t kCatalogStep = 2;

    std::array<ObjectColor, 3> objects;     // +0
    uint16_t reserved168;                   // +168
    ColorVariant variant;                   // +170
    uint8_t adjustImages;                   // +172
    uint8_t adjustGraphics;                 // +173
    uint8_t adjustText;                     // +174
    uint8_t monochrome;                     // +175
    uint8_t colorCatalogStep;               // +176: 1 to 5
    uint8_t monoCatalogStep;                // +177
    uint8_t catalogOption;                  // +178
    uint8_t reserved179;                    // +179
    wchar_t profilePaths[3][260];           // +180 (700, 1220)
    DeviceProfileChoice deviceProfiles[3];  // +1740 (1796, 1852)
    uint8_t notStored[32];                  // +1908
};

/// Section 6.
struct FinishingSettings {
    Flags<FinishingFlag> flags;     // +0, item 190, 0x60001
    StaplePosition staplePosition;  // +4, item 191, 315, 0x60002
    BindingEdge punchEdge;          // +5, item 193, 316, 0x60003
    BindingEdge foldEdge;           // +6, item 194, 317, 0x60004
    uint8_t binMode;                // +7, item 196, 318, 0x60006
    int16_t bin;                    // +8, item 197, 0x60007: negative for the device's own choices
};

/// Section 7. The texts are in the ANSI code page.
struct OverlaySettings {
    Flags<OverlayFlag> flags;  // +0, item 170, 0x70001
    OverlayMode mode;          // +4, item 171, 312, 0x70002
    uint8_t formStore;         // +5, item 172, 313, 0x70003: 0 when the form is the file at `path`
    uint8_t formKind;          // +6, item 173, 314, 0x70004
    int16_t formNumber;        // +8, item 174, 0x70005
    char path[128];            // +10, item 176, 0x70006
    char comment[64];          // +138, item 177, 0x70007
    char formName[64];         // +202, item 178, 0x70008
};

/// The id of every stamp that is not built in.
inline constexpr uint32_t kUserStampId = 0xFFFF;

/// A stamp's angle, in 0.1 degree, is plus or minus the diagonal one, or the base less a freely chosen angle.
inline constexpr int16_t kDiagonalStampAngle = 450;
inline constexpr int16_t kFreeStampAngleBase = -3600;

/// Section 8: the watermark.
struct StampSettings {
    Flags<StampFlag> flags;  // +0, item 150, 0x80001
    wchar_t name[32];        // +4, item 154, 0x80002
    wchar_t text[32];        // +68, item 155, 0x80003
    FontSettings font;       // +132, item 156, 0x80004 (its fields 0x80010 to 0x80014)
    COLORREF color;          // +212, item 157, 0x80005
    POINT position;          // +216, item 158, 0x80006: -50 to 50 from the page's centre
    int16_t angle;           // +224, item 159, 0x80007
    uint32_t builtInId;      // +228, item 160, 0x80015
};

/// Section 9. The source of all other pages is dmDefaultSource.
struct SourceSettings {
    Flags<SourceFlag> flags;      // +0, item 200, 0x90001
    PaperSelection selection;     // +4, item 201, 319, 0x90002
    PaperSource firstPage;        // +6, item 202, 0x90003: also the cover
    PaperSource secondPage;       // +8, item 203, 0x90004
    PaperSource lastPage;         // +10, item 204, 0x90005
    PaperSource filmSource;       // +12, item 208, 0x90009
    PaperSource interleafSource;  // +14, item 205, 0x90006
    wchar_t trayName[18];         // +16, item 206, 0x90007
    uint8_t mediaNumber;          // +52, item 207, 320, 0x90008: a MediaId in one byte

    MediaId media() const { return static_cast<MediaId>(mediaNumber); }
    void setMedia(MediaId id) { mediaNumber = static_cast<uint8_t>(id); }
};

/// Section 10, which belongs to the rendering side.
struct alignas(4) RenderingSettings {
    int16_t mode;  // +0, item 270, 0xA0001: 0 to 4
};

/// Section 11: the favourite that the settings came from.
struct FavoriteSettings {
    wchar_t name[32];  // +0, item 101, 0xB0001
    int32_t id;        // +64, item 104, 0xB0002
};

/// Section 12.
struct MailboxSettings {
    uint8_t number;             // +0, item 261, 332, 0xC0001
    char ansiDocumentName[34];  // +1, item 262, 0xC0002: where earlier drivers kept the name
    wchar_t documentName[34];   // +36, item 263, 0xC0003
};

/// A complete set of settings. Add-ins and the rendering side receive it as it lies in memory and find its sections
/// through `sectionOffsets`. It is plain data: copy it by assignment, and start one with `{}`.
struct WorkingSettingsRecord {
    DEVMODEW dm;
    PrivateHeader header;
    uint16_t streamFlags;
    std::array<uint16_t, kSectionCount> sectionOffsets;
    JobSettings job;
    PageSettings page;
    GraphicsSettings graphics;
    LayoutSettings layout;
    QualitySettings quality;
    ColorSettings color;
    FinishingSettings finishing;
    OverlaySettings overlay;
    StampSettings stamp;
    SourceSettings source;
    RenderingSettings rendering;
    FavoriteSettings favorite;
    MailboxSettings mailbox;
    PdlPrivateBlock pdl;

    /// Takes from `from` what belongs to the job and its owner rather than to how it is printed: the favourite, the
    /// mailbox, secured print, the accounts, the calling program's data, the storage and the job's own details.
    void KeepJobAndOwner(const WorkingSettingsRecord& from) {
        favorite = from.favorite;
        mailbox = from.mailbox;
        pdl.securedPrint = from.pdl.securedPrint;
        pdl.account = from.pdl.account;
        pdl.caller = from.pdl.caller;
        pdl.storage = from.pdl.storage;
        pdl.job = from.pdl.job;
    }

    /// False for a record that holds only a DEVMODE, as the source of a merge may.
    bool hasPrivatePart() const { return header.coreLength > 0; }

    /// True when dmFields has all of the DM_ bits in `fields`.
    bool hasFields(DWORD fields) const { return (dm.dmFields & fields) == fields; }

    void SetFields(DWORD fields) { dm.dmFields |= fields; }
    void ClearFields(DWORD fields) { dm.dmFields &= ~fields; }

    /// True when dmDuplex asks for two sides, whether or not dmFields names it.
    bool isPublicTwoSided() const { return dm.dmDuplex == DMDUP_VERTICAL || dm.dmDuplex == DMDUP_HORIZONTAL; }

    PaperExtent paperExtent() const { return {dm.dmPaperWidth, dm.dmPaperLength}; }
    void setPaperExtent(PaperExtent extent) {
        dm.dmPaperWidth = static_cast<short>(extent.width);
        dm.dmPaperLength = static_cast<short>(extent.length);
    }

    ProductClass productClass() const { return ProductClass{header.familyNumber}; }
    bool isLandscape() const { return dm.dmOrientation == DMORIENT_LANDSCAPE; }
    PaperCode paperSize() const { return static_cast<PaperCode>(dm.dmPaperSize); }
    void setPaperSize(PaperCode code) { dm.dmPaperSize = static_cast<short>(code); }
    PaperSource defaultSource() const { return static_cast<PaperSource>(dm.dmDefaultSource); }
    void setDefaultSource(PaperSource id) { dm.dmDefaultSource = static_cast<short>(id); }

    /// True when the two records would be stored and handed on alike. A record travels as the bytes it lies in, so
    /// its padding is compared too; records start zeroed and are copied whole, which keeps the padding as it was.
    bool HasSameBytes(const WorkingSettingsRecord& other) const {
        // NOLINTNEXTLINE(bugprone-suspicious-memory-comparison): the padding is meant to be compared
        return std::memcmp(this, &other, sizeof(other)) == 0;
    }
};
static_assert(sizeof(WorkingSettingsRecord) == 6264);

/// Landscape for portrait, and portrait for any other dmOrientation.
constexpr short OtherOrientation(short orientation) {
    return orientation == DMORIENT_PORTRAIT ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

}  // namespace velmo
