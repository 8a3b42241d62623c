#pragma once

// The parsed driver data file: what a whole family of devices offers. The record is never stored, so its layout is
// free. A number in a comment is the element of the file that fills the field; "@n" is the field's place in the flat
// form that older notes and dumps use. Whatever the file does not give is zero or empty.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/PaperIds.h"
#include "core/ProductClass.h"
#include "core/datafile/DriverDataValues.h"

namespace velmo {

/// A list and the word that says whether the function behind it exists. `entries.size()` is the count that the file
/// declares: entries that it then leaves out are blank.
template <class Entry>
struct SupportedList {
    DataFlag supported;
    std::vector<Entry> entries;
};

/// A list whose function may also be present but switched off.
template <class Entry>
struct StateList {
    TriState state{};
    std::vector<Entry> entries;
};

/// One choice of a list. A name made of digits only is the number of a resource string.
template <class Value = uint16_t>
struct NamedValueEntry {
    std::wstring name;
    Value value{};
};

/// A choice that holds for one colour space.
struct ColorSpaceChoice {
    std::wstring name;
    uint16_t value = 0;
    ColorSpace colorSpace{};
};

/// A width and a length (attributes 64 and 65).
struct ValuePair {
    int32_t width = 0;
    int32_t length = 0;
    bool operator==(const ValuePair&) const = default;
};

/// Four margins (attributes 66 to 69).
struct ValueQuad {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
    bool operator==(const ValueQuad&) const = default;
};

/// The finishing functions of the family, or those that one paper size allows. The offsets are the family's.
struct FeatureFlags {
    TriState duplex{};        // 323 @3736
    TriState booklet{};       // 324
    TriState reverseOrder{};  // 325 @3744
    TriState jobOffset{};     // 326
    TriState jobRotation{};   // 327
    TriState collate{};       // 328 @3756, the "collate mode": On when the device collates by itself
    TriState group{};         // 330
    TriState mailbox{};       // 331
    TriState staple{};        // 334
    TriState fold{};          // 338
    TriState punch{};         // 341
};

/// One way of folding (340).
struct FoldEntry {
    uint16_t fold = 0;
    uint32_t maxSheets = 0;
};

/// The finishing functions with their details.
struct FeatureBlock : FeatureFlags {
    uint16_t collateType = 0;                        // 329
    uint32_t highestMailbox = 0;                     // 332 @3784
    uint32_t lowestMailbox = 0;                      // 332 @3788
    DataFlag proofPrint;                             // 333
    uint32_t maxStapledSheets = 0;                   // 335
    std::vector<NamedValueEntry<>> staplePositions;  // 336
    std::vector<FoldEntry> folds;                    // 339
    uint32_t maxPunchedSheets = 0;                   // 342
};

/// The measures of a paper size (348). Those not in dots are in 0.1 mm.
struct PaperGeometry {
    ValuePair printableDots;  // 349
    ValueQuad marginDots;     // 350
    ValuePair size;           // 351, entry @156
    ValuePair secondSize;     // 352; only handed on, in the paper records of GetDataFileList
    ValuePair printable;      // 353
    ValueQuad margins;        // 354, entry @180
};

/// What a paper size is good for (355), under the words by which the rules ask.
struct PaperTraits {
    DataFlag assembled;  // "ASM", entry @196; marks a large paper in the paper-size list
    DataFlag noPair;     // "NOPAIR", entry @200
    DataFlag stretch;    // "STRETCH"
    DataFlag twoUp;      // "2UP"
    DataFlag fourUp;     // "4UP"
    DataFlag twice;      // "TWICE"
};

/// A row of the media library (370): the number of its name's resource string, and its paper type.
using MediaEntry = NamedValueEntry<MediaId>;

/// A paper size (347); the 288-byte row of the "paper table", "form table" or "margin table".
struct PaperEntry {
    PaperCode code{};
    std::wstring name;  // the number of a resource string when made of digits only
    PaperGeometry geometry;
    PaperTraits traits;
    TriState finishing{};             // 356 / 322, entry @220; `features` count only when this is not Disable
    FeatureFlags features;            // entry @224
    SupportedList<MediaEntry> media;  // 421 / 369
};

/// A range of custom paper sizes (358), in 0.1 mm. Handed out as it stands by GetDataFileList.
struct SizeRange {
    ValuePair defaultSize;  // 359
    ValueQuad margins;      // 360
    ValuePair minSize;      // 361
    ValuePair maxSize;      // 362, entry @32
};
static_assert(sizeof(SizeRange) == 40);

/// A paper source and the sizes that it takes (365).
struct SourceEntry {
    std::wstring name;
    PaperSource source{};
    std::vector<PaperCode> papers;
};

/// A paper size that an output tray or an optional unit takes, and what can be done with it there.
struct FinishedPaper {
    PaperCode code{};
    FeatureFlags features;
};

/// An output tray (368). Trays are numbered like paper sources.
struct DestinationEntry {
    std::wstring name;
    uint16_t destination = 0;
    std::vector<FinishedPaper> papers;
};

/// A resolution (317).
struct ResolutionEntry {
    std::wstring name;
    uint16_t dpi = 0;
    int16_t quality = 0;  // DMRES_DRAFT to DMRES_HIGH, or 0
};

/// The resolutions (315) and their default (316).
struct Resolutions {
    uint16_t defaultDpi = 0;
    uint16_t verticalShift = 0;  // the vertical resolution is the horizontal one shifted left by this
    uint16_t unit = 0;
    std::vector<ResolutionEntry> entries;  // count @3686
    uint16_t defaultIndex = 0;             // not in the file: the row preferred for the connected device
};

/// A device font (309).
struct FontEntry {
    std::wstring name;
    uint16_t encoding = 0;
    uint16_t characterSet = 0;
    uint16_t id = 0;
};

/// The font that a device starts with (307).
struct DefaultFont {
    std::wstring face;
    uint16_t pointSize = 0;
    std::wstring style;
    uint16_t id = 0;
};

/// The resident fonts (306). Their number is the "font-set code": it tells which font sets the family has.
struct ResidentFonts : SupportedList<FontEntry> {
    DefaultFont defaultFont;
};

/// How one colour mode is rendered (432, 433).
struct PixelFormat {
    uint16_t planes = 0;
    uint16_t bits = 0;
    ColorSpace colorSpace{};
};

/// A colour mode (430).
struct ColorModeEntry {
    std::wstring name;
    ColorMode mode{};
    PixelFormat input;   // 431 / 432
    PixelFormat output;  // 431 / 433
};

/// The halftones that can be chosen by kind of object (380).
struct HalftoneSet {
    uint16_t halftone = 0;
    ColorSpace colorSpace{};
    std::vector<ColorSpaceChoice> text;      // 381
    std::vector<ColorSpaceChoice> graphics;  // 382
    std::vector<ColorSpaceChoice> images;    // 383
};

/// An inserter (296).
struct InserterEntry {
    std::wstring name;
};

/// A storage device (298), or a memory module (395).
struct CapacityEntry {
    std::wstring name;
    uint16_t kind = 0;
    uint32_t capacity = 0;
};

/// A fax board (300).
struct FaxEntry {
    std::wstring name;
    uint32_t maxLines = 0;  // 301
    uint32_t maxSpeed = 0;  // 302
    uint32_t minSpeed = 0;  // 302
};

/// An optional font set (397); a row of the "option-font table".
struct FontCardEntry {
    std::wstring name;
    uint16_t id = 0;
    std::vector<FontEntry> fonts;  // 398

    /// What the set takes of the device's memory. The option-font table reads it where the row keeps the count of its
    /// font list, so it is that count.
    uint16_t memory() const { return static_cast<uint16_t>(fonts.size()); }
};

/// An optional two-sided unit (400).
struct DuplexUnitEntry {
    std::wstring name;
    std::vector<FinishedPaper> papers;
};

/// An optional feeder (402).
struct FeederEntry {
    std::wstring name;
    std::vector<SourceEntry> sources;
};

/// An optional finisher (404).
struct FinisherEntry {
    std::wstring name;
    std::vector<DestinationEntry> destinations;
    TriState finishing{};
    FeatureBlock features;
};

/// The units that can be added to a device (393).
struct DeviceOptionLists {
    SupportedList<CapacityEntry> memory;         // 394
    SupportedList<FontCardEntry> fontCards;      // 396; `supported` is the "option-font store flag"
    SupportedList<DuplexUnitEntry> duplexUnits;  // 399
    SupportedList<FeederEntry> feeders;          // 401
    SupportedList<FinisherEntry> finishers;      // 403
    SupportedList<InserterEntry> inserters;      // 405
    SupportedList<CapacityEntry> storage;        // 406
    SupportedList<FaxEntry> faxes;               // 407
};

/// The working memory (287).
struct RamInfo {
    DataFlag supported;
    uint32_t defaultSize = 0;  // 288
    uint32_t workSize = 0;     // 288
    uint16_t slots = 0;        // 289
};

/// The ROM sockets (290).
struct RomInfo {
    DataFlag supported;
    uint16_t slots = 0;       // 291
    uint16_t fontSlots = 0;   // 292; the most option fonts that can be installed
    uint16_t flashSlots = 0;  // 293
};

/// What can be done with a job that is in the device.
struct JobManagement {
    TriState state{};      // 413
    TriState promote{};    // 414
    TriState interrupt{};  // 415
    TriState store{};      // 416
    TriState secure{};     // 417
    TriState hold{};       // 426
};

/// A language that the family speaks (276 to 278).
struct LanguageEntry {
    PdlCode code{};
    uint32_t version = 0;
    std::wstring name;
};

/// Five free texts (279: 280 to 284).
using FreeTexts = std::array<std::wstring, 5>;

/// What the driver, rather than the device, offers (408).
struct DriverOptions {
    FreeTexts texts;
    DataFlag hasPersonality;         // 409
    std::string personality;         // 410, the answer to DC_PERSONALITY
    std::array<DataFlag, 2> flags;   // 411, 412; only handed on, by GetDataFileItem
    std::array<uint32_t, 2> tags{};  // 418, 419, four-character codes; likewise
    uint32_t trueTypeCaps = 0;       // 420, the answer to DC_TRUETYPE
};

/// Where the conflict rules come from (422).
struct RuleSource {
    std::optional<std::string> text;  // 424
    RuleSourceMode mode{};            // 427
    uint32_t convertedSize = 0;       // 427
    std::string fileName;             // 427, in the driver directory; with BinaryFile, the customization file
};

/// The language of a file that leaves it, and the default paper, to the user's locale.
constexpr uint32_t kUserLocaleLanguage = kUnknownKeyword;

/// See the top of this file. Every core context has a copy of its own, fitted to its device.
struct DriverDataRecord {
    // General information (259)
    ProductClass productClass{};          // 260 @4, the "family number"
    uint32_t dataVersion = 0;             // 261: the major number in the high word, thousandths in the low one
    uint32_t headerWord = 0;              // from the file's header
    std::wstring makerName;               // 263
    std::wstring modelName;               // 264 @144, the "device name" or "device text"
    std::wstring familyName;              // 265
    std::array<std::wstring, 6> notices;  // 266: 267 to 272
    uint32_t language = 0;                // 273 @1936, a LANGID
    std::wstring regionName;              // 274
    LanguageEntry pdl;                    // 276; `pdl.code` @2068 is the "class word" or "variant word"
    LanguageEntry jobLanguage;            // 277
    LanguageEntry controlProtocol;        // 278
    FreeTexts texts;                      // 279

    // Device description (285)
    EngineType engineType{};                       // 286 @3120 (16-bit word 1560), the "product kind" or "profile kind"
    uint16_t pagesPerMinute = 0;                   // 286, the "product number"
    RamInfo ram;                                   // 287
    RomInfo rom;                                   // 290
    TriState color{};                              // 294 @3152 (16-bit word 1576), the "colour capability"
    StateList<InserterEntry> inserters;            // 295
    StateList<CapacityEntry> storage;              // 297
    StateList<FaxEntry> faxes;                     // 299
    NamedValueEntry<> memoryManager;               // 303
    SupportedList<NamedValueEntry<>> pageProtect;  // 304
    ResidentFonts fonts;                           // 306
    SupportedList<ColorSpace> colorSpaces;         // 311
    uint16_t baseColorSpace = 0;                   // 313, the "matching"
    ColorSwitch colorSwitch{};                     // 314 @3658
    SupportedList<ColorModeEntry> colorModes;      // 428
    ColorMode defaultColorMode{};                  // 429
    Resolutions resolutions;                       // 315
    SupportedList<ColorSpaceChoice> pixelDepths;   // 318
    StateList<NamedValueEntry<>> layouts;          // 320
    TriState finishing{};                          // 322
    FeatureBlock features;                         // 323 to 342
    TriState forms{};                              // 343
    DataFlag pdlForms;                             // 344
    DataFlag copyForms;                            // 344
    PaperCode defaultPaper{};                      // 346 @3852, also the "fallback paper code"
    std::vector<PaperEntry> papers;                // 345, count @3854, entries @3856
    SupportedList<SizeRange> customSizes;          // 357, entries @3872; `supported` offers forms as papers
    PaperSource defaultSource{};                   // 364 @3880
    std::vector<SourceEntry> sources;              // 363
    uint16_t defaultDestination = 0;               // 367
    std::vector<DestinationEntry> destinations;    // 366
    SupportedList<MediaEntry> media;               // 369, the media library: @3912, count @3916, entries @3920
    SupportedList<NamedValueEntry<>> tonerSave;    // 371
    SupportedList<NamedValueEntry<>> smoothing;    // 373
    SupportedList<NamedValueEntry<>> ditherSmoothing;  // 375
    SupportedList<ColorSpaceChoice> halftones;         // 377
    SupportedList<HalftoneSet> halftoneSets;           // 379
    SupportedList<NamedValueEntry<>> grayout;          // 384
    uint32_t maxCopies = 0;                            // 386 @4024
    uint32_t maxBindingMargin = 0;                     // 387 @4028, whole millimetres
    uint32_t defaultFace = 0;                          // 388
    DataFlag printerPaperNames;                        // 389
    DataFlag fixingMode;                               // 390
    DataFlag highRegistration;                         // 391
    DataFlag colorCalibration;                         // 392
    JobManagement jobManagement;                       // 413 to 417, 426
    DeviceOptionLists deviceOptions;                   // 393

    DriverOptions options;  // 408
    RuleSource ruleSource;  // 422

    /// Not in the file: true once `language` and `defaultPaper` were taken from the user's locale.
    bool hasLocaleDefaults = false;

    /// The first entry for `code`, or null.
    const PaperEntry* findPaper(PaperCode code) const;

    /// The first range of custom sizes, whose margins and limits hold for all user-defined paper; null without one.
    const SizeRange* customRange() const {
        return customSizes.entries.empty() ? nullptr : &customSizes.entries.front();
    }

    /// True when the rule source names a customization file.
    bool hasCustomizationFile() const { return ruleSource.mode == RuleSourceMode::BinaryFile; }
};

/// The largest custom size: that of the first range with the greatest maximum width. Empty without ranges.
std::optional<ValuePair> GetMaxSizeRangeValue(const DriverDataRecord& record);

/// The smallest custom size: that of the first range with the least minimum width. Empty without ranges.
std::optional<ValuePair> GetMinSizeRangeValue(const DriverDataRecord& record);

/// True when the family prints at `dpi`.
bool IsResolutionListed(const DriverDataRecord& record, uint16_t dpi);

/// Makes a text that stands where a rule file's name would stand the rule text, unless there is one already.
void NormalizeRuleSource(DriverDataRecord& record);

/// Gives a record of kUserLocaleLanguage the user's language and default paper, and starts its custom size as that
/// paper.
void StampUserLocale(DriverDataRecord& record, uint32_t language, PaperCode defaultPaper);

}  // namespace velmo
