/*
 * Builds on one table that ties parts of the driver data to the facts that the rules start with
 * and to the questions that they ask later. BuildInitialRules walks the table in order and writes
 * the facts as clauses; AnswerCapabilityQuestion finds the row for an item and its words, then
 * compares, tests or returns the field. Fields are function pointers made at compile time from
 * member paths, and vocabularies turn codes into words and back. No state is kept between calls,
 * so the answers follow from the record and the question.
 */
#include "settings/capabilities/CapabilityFields.h"

#include <algorithm>
#include <optional>
#include <ranges>
#include <type_traits>

#include "core/MediaKeywords.h"
#include "core/PaperKeywords.h"
#include "core/datafile/DriverDataRecord.h"
#include "settings/capabilities/CapabilityKeywords.h"

namespace velmo {
namespace {

using Data = DriverDataRecord;

// --- Fields. Each is named by its path of members from the record.

/// One value of the driver data, or a list of them.
struct Field {
    // A single value reports 1, so it is handled as a list of one, and the code that loops over
    // entries needs no special case.
    size_t (*size)(const Data& data);
    // The index is not checked here: it must be below size(data). Single values ignore it.
    int32_t (*at)(const Data& data, size_t index);
    // The bits that count when Holds compares an entry with a word. For 16-bit fields the upper
    // half is left out, so sign extension does not spoil a match.
    uint32_t widthMask;
};

template <auto... path>
const auto& Member(const Data& data) {
    // Unfolds from the left: for ram and slots it reads (data.*ram).*slots. The result refers into
    // the record and lives no longer than that.
    return (data.*....*path);
}

template <auto... path>
const auto& Entries(const Data& data) {
    // Some lists are wrapped in a struct that carries a word of its own next to `entries`, others
    // are the bare container. Both end up as the container here, so kCount, kEach and Has work on
    // either.
    if constexpr (const auto& member = Member<path...>(data); requires { member.entries; }) {
        return member.entries;
    } else {
        return member;
    }
}

/// The number that stands for a value, a list or an entry of a list.
template <class T>
auto CodeOf(const T& value) {
    // The order of the tests matters: the first member name that a type has decides. A list that
    // carries `supported` or `state` thus answers with that word, while an entry answers with its
    // identifying code. Plain numbers and enums reach the last branch. A type with two of these
    // names follows the earlier one, so adding a member to a record type can change what its rows
    // report.
    if constexpr (requires { value.supported; })
        return value.supported.value;
    else if constexpr (requires { value.state; })
        return value.state;
    else if constexpr (requires { value.value; })
        return value.value;
    else if constexpr (requires { value.code; })
        return value.code;
    else if constexpr (requires { value.source; })
        return value.source;
    else if constexpr (requires { value.destination; })
        return value.destination;
    else if constexpr (requires { value.halftone; })
        return value.halftone;
    else if constexpr (requires { value.fold; })
        return value.fold;
    else if constexpr (requires { value.kind; })
        return value.kind;
    else
        return value;
}

// The argument is passed for its type alone. The lambdas below create a fresh Read{} and capture
// nothing, so they can turn into the plain function pointers that Field holds; a reader with
// captures would not compile.
template <class Read>
constexpr Field Single(Read) {
    // The mask follows from the size of what Read returns: two bytes give 0xFFFF, every other size
    // gives all 32 bits. A cast inside a reader therefore also decides how its field is compared.
    constexpr uint32_t kMask =
        sizeof(std::invoke_result_t<Read, const Data&>) == sizeof(uint16_t) ? UINT16_MAX : UINT32_MAX;
    return {[](const Data&) -> size_t { return 1; },
            [](const Data& data, size_t) { return static_cast<int32_t>(Read{}(data)); }, kMask};
}

/// A value; of a list, the word that says whether its function exists.
template <auto... path>
constexpr Field kValue = Single([](const Data& data) { return CodeOf(Member<path...>(data)); });

// The cast keeps the sign of a 16-bit number, so a stored 0xFFFE is written as -2, not as 65534.
// It also sets the 16-bit mask in Single.
template <auto... path>
constexpr Field kSigned = Single([](const Data& data) { return static_cast<int16_t>(Member<path...>(data)); });

// Counts the entries, not the word that the list carries. The count is cut to 16 bits, which also
// makes its mask 16 bits wide.
template <auto... path>
constexpr Field kCount = Single([](const Data& data) { return static_cast<uint16_t>(Entries<path...>(data).size()); });

// Reads every entry of a list, each through CodeOf. An empty list has size 0, so it yields no
// facts and matches no question. Entry 0 may not exist, so such a field does not fit the forms
// IsSet and Gives, which read it without asking for the size.
template <auto... path>
constexpr Field kEach{
    [](const Data& data) { return Entries<path...>(data).size(); },
    [](const Data& data, size_t index) { return static_cast<int32_t>(CodeOf(Entries<path...>(data)[index])); },
    UINT16_MAX};

// A version holds the major number in its upper 16 bits and the minor number in the lower ones:
// 0x00020005 is major 2 here and minor 5 in kMinor.
template <auto language>
constexpr Field kMajor = Single([](const Data& data) { return (data.*language).version >> 16; });

template <auto language>
constexpr Field kMinor = Single([](const Data& data) { return (data.*language).version & UINT16_MAX; });

// The file states folding only per way of folding, so the first way stands for the family.
FoldEntry FirstFold(const Data& data) {
    // front() on an empty list is undefined, so a device without folds reads as a default
    // FoldEntry. The questions about folds can then be answered without a check of their own.
    return data.features.folds.empty() ? FoldEntry{} : data.features.folds.front();
}
constexpr Field kFoldId = Single([](const Data& data) { return FirstFold(data).fold; });
constexpr Field kFoldSheets = Single([](const Data& data) { return FirstFold(data).maxSheets; });

// Used as isFact in the table, where it holds back facts about a list without entries. It has no
// effect on questions: the same row still answers them from the record.
template <auto... path>
bool Has(const Data& data) {
    return !Entries<path...>(data).empty();
}

// --- Words

/// The words for a field's codes. A field without them is written and asked as a number.
struct Vocabulary {
    // Gives null for a code without a word. AppendFact and Give each deal with that in their own
    // way.
    const char* (*wordOf)(uint32_t code) = nullptr;
    // Gives an empty optional for an unknown word, which Holds takes as a no.
    std::optional<uint32_t> (*codeOf)(std::string_view word) = nullptr;
};

// The table is a template parameter rather than a capture, so that both lambdas can become
// function pointers.
template <const auto& table>
constexpr Vocabulary kWords{[](uint32_t code) { return FindKeyword(table, code); },
                            [](std::string_view word) { return FindCode(table, word); }};

// For codes that have an enum type and a finder of their own. `table` is a function and is called
// at each lookup, so the table need not be a compile-time constant.
template <class Code, auto table, auto find>
constexpr Vocabulary kPaperWords{[](uint32_t code) { return FindKeyword(table(), static_cast<Code>(code)); },
                                 [](std::string_view word) -> std::optional<uint32_t> {
                                     const auto code = find(word);
                                     // Widens the typed code to the common uint32_t and passes on
                                     // the finder's "not found" as an empty optional.
                                     return code ? std::optional(static_cast<uint32_t>(*code)) : std::nullopt;
                                 }};

// Both pointers stay null, which marks a plain number: AppendFact and Give write its digits, and
// Holds reads the asked word with NumberOf.
constexpr Vocabulary kNumber;
constexpr Vocabulary kOnOff = kWords<kOnOffKeywords>;
constexpr Vocabulary kState = kWords<kStateKeywords>;
constexpr Vocabulary kDefaultOffOn = kWords<kOnOffDefaultKeywords>;
constexpr Vocabulary kPaper = kPaperWords<PaperCode, PaperSizeKeywords, FindPaperCode>;
constexpr Vocabulary kSource = kPaperWords<PaperSource, PaperSourceKeywords, FindPaperSource>;
constexpr Vocabulary kMedia = kPaperWords<MediaId, MediaTypeKeywords, FindMediaId>;

// --- The table

enum class Form {
    Compares,  ///< One more word follows; true when the field, or an entry of it, is that.
    IsSet,     ///< True when the field is not 0.
    Gives,     ///< The field is the result.
};

// What a rule has to say to reach a row: the item, these words in this order and, for Compares,
// one more word to compare with.
struct Question {
    SettingId item{};
    std::string_view words;  ///< Separated by blanks.
    Form form = Form::Compares;
};

// For yes-or-no questions. The rule gives just the words, with nothing to compare, so CapFont with
// "SUPPORT" is true when the field of its row is not 0.
constexpr Question Supports(SettingId item, std::string_view words = "SUPPORT") {
    return {item, words, Form::IsSet};
}

// A row can serve the facts, the questions or both. Where the two need different words for the
// same field, there are two rows: the fact $DefaultResoUnit gives the unit as a word, while the
// question "RESOL UNIT" takes it as a number. A change to such a field usually has to be made in
// both.
struct Capability {
    std::string_view fact;  ///< Empty when it is no fact.
    Field field;
    Vocabulary words;
    Question question;
    // Null means that no condition applies. Rows with kEach can do without one, since an empty
    // list writes no line anyway.
    bool (*isFact)(const Data& data) = nullptr;  ///< The fact is left out unless this holds.
};

using enum SettingId;

// Member pointers that begin the longer paths below. They have to be constants, as they are used
// as template arguments.
constexpr auto kFeatures = &Data::features;
constexpr auto kUnits = &Data::deviceOptions;
constexpr auto kJobs = &Data::jobManagement;
using Units = DeviceOptionLists;

// The facts are written in this order.
constexpr Capability kCapabilities[] = {
    {"$EngineType", kValue<&Data::engineType>, kWords<kEngineTypeKeywords>, {CapEngine, "TYPE"}},
    {"$EngineSpeedPPM", kValue<&Data::pagesPerMinute>, kNumber, {CapEngine, "SPEED"}},
    {"$RamSupported", kValue<&Data::ram>, kOnOff, Supports(CapRam)},
    {"$DefaultMemorySize", kValue<&Data::ram, &RamInfo::defaultSize>, kNumber, {CapRam, "MEMSIZE"}},
    {"$RamWorkSize", kValue<&Data::ram, &RamInfo::workSize>, kNumber, {CapRam, "WORKSIZE"}},
    {"$RamSlotNum", kValue<&Data::ram, &RamInfo::slots>, kNumber, {CapRam, "SLOTNUM"}},
    {"$RomSupported", kValue<&Data::rom>, kOnOff, Supports(CapRom)},
    {"$RomSlotNum", kValue<&Data::rom, &RomInfo::slots>, kNumber, {CapRom, "SLOTNUM"}},
    {"$RomFontSlotNum", kValue<&Data::rom, &RomInfo::fontSlots>, kNumber, {CapRom, "FONTSLOTNUM"}},
    {"$RomFlashSlotNum", kValue<&Data::rom, &RomInfo::flashSlots>, kNumber, {CapRom, "FLASHSLOTNUM"}},
    {"$Color", kValue<&Data::color>, kState, {CapColorSpace, "STATE"}},
    {"$InserterState", kValue<&Data::inserters>, kState, {CapInserter, "STATE"}, Has<&Data::inserters>},
    {"$NumInserter", kCount<&Data::inserters>, kNumber, {CapInserter, "NUM"}, Has<&Data::inserters>},
    {"$StorageState", kValue<&Data::storage>, kState, {CapStorage, "STATE"}, Has<&Data::storage>},
    {"$NumStorage", kCount<&Data::storage>, kNumber, {CapStorage, "NUM"}, Has<&Data::storage>},
    {"$Storage", kEach<&Data::storage>, kWords<kStorageFactKeywords>, {}},
    {"$FaxState", kValue<&Data::faxes>, kState, {CapFax, "STATE"}, Has<&Data::faxes>},
    {"$NumFax", kCount<&Data::faxes>, kNumber, {CapFax, "NUM"}, Has<&Data::faxes>},
    {"$MemMngID", kValue<&Data::memoryManager>, kNumber, {CapFunctions, "MEMMAN_ID"}},
    {"$PageProtectSupported", kValue<&Data::pageProtect>, kOnOff, Supports(CapPageProtect), Has<&Data::pageProtect>},
    {"$NumPageProtect", kCount<&Data::pageProtect>, kNumber, {CapPageProtect, "NUM"}, Has<&Data::pageProtect>},
    {"$PageProtect", kEach<&Data::pageProtect>, kWords<kPageProtectKeywords>, {}},

    {"$FontSupported", kValue<&Data::fonts>, kOnOff, Supports(CapFont), Has<&Data::fonts>},
    {"$DefaultFontSizePt",
     kValue<&Data::fonts, &ResidentFonts::defaultFont, &DefaultFont::pointSize>,
     kNumber,
     {CapFont, "SIZE"},
     Has<&Data::fonts>},
    {"$DefaultFontID",
     kValue<&Data::fonts, &ResidentFonts::defaultFont, &DefaultFont::id>,
     kNumber,
     {CapFont, "ID"},
     Has<&Data::fonts>},
    {{},
     kValue<&Data::fonts, &ResidentFonts::defaultFont, &DefaultFont::id>,
     kNumber,
     {CapFont, "GET_DEFAULT", Form::Gives}},
    {"$NumInternalFont", kCount<&Data::fonts>, kNumber, {CapFont, "NUM"}, Has<&Data::fonts>},

    {"$ColorSpaceSupported", kValue<&Data::colorSpaces>, kOnOff, Supports(CapColorSpace), Has<&Data::colorSpaces>},
    {"$NumColorSpace", kCount<&Data::colorSpaces>, kNumber, {CapColorSpace, "NUM"}, Has<&Data::colorSpaces>},
    {"$ColorSpace", kEach<&Data::colorSpaces>, kWords<kColorSpaceKeywords>, {CapColorSpace, "EXIST"}},
    {"$BaceColorSpace",
     kValue<&Data::baseColorSpace>,
     kWords<kColorBaseKeywords>,
     {CapColorSpace, "CMPID BASE"},
     Has<&Data::colorSpaces>},
    {"$ColorSwitch",
     kValue<&Data::colorSwitch>,
     kWords<kColorSwitchKeywords>,
     {CapColorSpace, "CMPID SWITCH"},
     Has<&Data::colorSpaces>},
    {"$DefaultResoDPI",
     kSigned<&Data::resolutions, &Resolutions::defaultDpi>,
     kNumber,
     {CapFunctions, "RESOL DPI"},
     Has<&Data::resolutions>},
    {"$DefaultResoShift",
     kSigned<&Data::resolutions, &Resolutions::verticalShift>,
     kNumber,
     {CapFunctions, "RESOL SHIFT"},
     Has<&Data::resolutions>},
    {"$DefaultResoUnit",
     kSigned<&Data::resolutions, &Resolutions::unit>,
     kWords<kResolutionUnitKeywords>,
     {},
     Has<&Data::resolutions>},
    {{}, kSigned<&Data::resolutions, &Resolutions::unit>, kNumber, {CapFunctions, "RESOL UNIT"}},
    {"$NumResolution", kCount<&Data::resolutions>, kNumber, {CapFunctions, "RESOL NUM"}, Has<&Data::resolutions>},
    {"$PixelDepthSupported", kValue<&Data::pixelDepths>, kOnOff, Supports(CapPixelDepth), Has<&Data::pixelDepths>},
    {"$NumPixelDepth", kCount<&Data::pixelDepths>, kNumber, {CapPixelDepth, "NUM"}, Has<&Data::pixelDepths>},
    {"$PixelDepth", kEach<&Data::pixelDepths>, kWords<kPixelDepthKeywords>, {CapPixelDepth, "EXIST"}},
    {"$LayoutState", kValue<&Data::layouts>, kState, {CapLayout, "STATE"}, Has<&Data::layouts>},
    {"$NumLayout", kCount<&Data::layouts>, kNumber, {CapLayout, "NUM"}, Has<&Data::layouts>},
    {"$Layout", kEach<&Data::layouts>, kWords<kLayoutKeywords>, {CapLayout, "EXIST"}},

    {"$FinishingState", kValue<&Data::finishing>, kState, {CapFunctions, "STATE FSH"}},
    {"$FN_Duplex", kValue<kFeatures, &FeatureBlock::duplex>, kState, {CapFunctions, "STATE FSH DUPLEX"}},
    {"$FN_Booklet", kValue<kFeatures, &FeatureBlock::booklet>, kState, {CapFunctions, "STATE FSH BOOKLET"}},
    {"$FN_ReverseOrder", kValue<kFeatures, &FeatureBlock::reverseOrder>, kState, {CapFunctions, "STATE FSH REVERSE"}},
    {"$FN_JobOffSet", kValue<kFeatures, &FeatureBlock::jobOffset>, kState, {CapFunctions, "STATE FSH OFFSET"}},
    {"$FN_JobRotation", kValue<kFeatures, &FeatureBlock::jobRotation>, kState, {CapFunctions, "STATE FSH ROTATION"}},
    {"$FN_Collate", kValue<kFeatures, &FeatureBlock::collate>, kState, {CapFunctions, "STATE FSH COLLATE"}},
    {"$FN_Group", kValue<kFeatures, &FeatureBlock::group>, kState, {CapFunctions, "STATE FSH GROUP"}},
    {"$FN_MailBox", kValue<kFeatures, &FeatureBlock::mailbox>, kState, {CapFunctions, "STATE FSH MBOX"}},
    {"$FN_Staple", kValue<kFeatures, &FeatureBlock::staple>, kState, {CapFunctions, "STATE FSH STAPLE"}},
    {{}, kValue<kFeatures, &FeatureBlock::fold>, kState, {CapFunctions, "STATE FSH FOLD"}},
    {"$FN_HolePunch", kValue<kFeatures, &FeatureBlock::punch>, kState, {CapFunctions, "STATE FSH PUNCH"}},
    {"$FN_CollateType", kValue<kFeatures, &FeatureBlock::collateType>, kState, {}},
    {"$FN_MailBoxNumMax", kValue<kFeatures, &FeatureBlock::highestMailbox>, kNumber, {CapMailBox, "MAXNUM"}},
    {"$FN_MailBoxNumMin", kValue<kFeatures, &FeatureBlock::lowestMailbox>, kNumber, {CapMailBox, "MINNUM"}},
    {"$ProofSupported", kValue<kFeatures, &FeatureBlock::proofPrint>, kOnOff, Supports(CapMailBox)},
    {"$FN_StapleBindNumMax",
     kValue<kFeatures, &FeatureBlock::maxStapledSheets>,
     kNumber,
     {CapStaple, "BINDNUMMAX"},
     Has<kFeatures, &FeatureBlock::staplePositions>},
    {"$FN_StapleNumLocation",
     kCount<kFeatures, &FeatureBlock::staplePositions>,
     kNumber,
     {CapStaple, "NUM"},
     Has<kFeatures, &FeatureBlock::staplePositions>},
    {"$StapleLocation",
     kEach<kFeatures, &FeatureBlock::staplePositions>,
     kWords<kStapleKeywords>,
     {CapStaple, "EXIST"}},
    {"$FN_FoldsMaxNum", kFoldSheets, kNumber, {CapFold, "MAXNUM"}, Has<kFeatures, &FeatureBlock::folds>},
    {"$FN_FoldsID", kEach<kFeatures, &FeatureBlock::folds>, kWords<kFoldKeywords>, {CapFold, "EXIST"}},
    {{}, kCount<kFeatures, &FeatureBlock::folds>, kNumber, {CapFold, "NUM"}},
    {{}, kFoldId, kWords<kFoldKeywords>, {CapFold, "CMPID"}},
    {{}, kFoldId, kWords<kFoldKeywords>, {CapFold, "GET_ID", Form::Gives}},
    {"$FN_HolePunchBindNumMax",
     kValue<kFeatures, &FeatureBlock::maxPunchedSheets>,
     kNumber,
     {CapFunctions, "PUNCH_MAXNUM"}},

    {"$FormState", kValue<&Data::forms>, kState, {CapForm, "STATE"}},
    {"$PDLFormSupported", kValue<&Data::pdlForms>, kOnOff, {}},
    {"$CopyFormSupported", kValue<&Data::copyForms>, kOnOff, {}},
    {"$DefaultPaper", kValue<&Data::defaultPaper>, kPaper, {CapPaper, "GET_DEFAULT", Form::Gives}, Has<&Data::papers>},
    {"$NumPaper", kCount<&Data::papers>, kNumber, {CapPaper, "NUM"}, Has<&Data::papers>},
    {"$Paper", kEach<&Data::papers>, kPaper, {CapPaper, "EXIST"}},
    {"$UDPSupported", kValue<&Data::customSizes>, kOnOff, Supports(CapUserPaper), Has<&Data::customSizes>},
    {"$NumUDPInfo", kCount<&Data::customSizes>, kNumber, {CapUserPaper, "NUM"}, Has<&Data::customSizes>},
    {"$DefaultPaperSource",
     kValue<&Data::defaultSource>,
     kSource,
     {CapPaperSource, "GET_DEFAULT", Form::Gives},
     Has<&Data::sources>},
    {"$NumPaperSource", kCount<&Data::sources>, kNumber, {CapPaperSource, "NUM"}, Has<&Data::sources>},
    {"$PaperSource", kEach<&Data::sources>, kSource, {CapPaperSource, "EXIST"}},
    {"$DefaultPaperDestination", kValue<&Data::defaultDestination>, kSource, {}, Has<&Data::destinations>},
    {"$NumPaperDestination",
     kCount<&Data::destinations>,
     kNumber,
     {CapPaperDestination, "NUM"},
     Has<&Data::destinations>},
    {"$PaperDestination", kEach<&Data::destinations>, kSource, {CapPaperDestination, "EXIST"}},
    {"$PaperTypeSupported", kValue<&Data::media>, kOnOff, Supports(CapMedia), Has<&Data::media>},
    {"$NumPaperType", kCount<&Data::media>, kNumber, {CapMedia, "NUM"}, Has<&Data::media>},
    {"$PaperType", kEach<&Data::media>, kMedia, {CapMedia, "EXIST"}},

    {"$TonerSaveSupported", kValue<&Data::tonerSave>, kOnOff, Supports(CapTonerSave), Has<&Data::tonerSave>},
    {"$NumTonerSave", kCount<&Data::tonerSave>, kNumber, {CapTonerSave, "NUM"}, Has<&Data::tonerSave>},
    {"$TonerSave", kEach<&Data::tonerSave>, kDefaultOffOn, {CapTonerSave, "EXIST"}},
    {"$SmoothingModeSupported", kValue<&Data::smoothing>, kOnOff, Supports(CapSmoothingMode), Has<&Data::smoothing>},
    {"$NumSmoothingMode", kCount<&Data::smoothing>, kNumber, {CapSmoothingMode, "NUM"}, Has<&Data::smoothing>},
    {"$SmoothingMode", kEach<&Data::smoothing>, kDefaultOffOn, {CapSmoothingMode, "EXIST"}},
    {"$DitherSmoothingModeSupported", kValue<&Data::ditherSmoothing>, kOnOff, Supports(CapDitherSmoothing),
     Has<&Data::ditherSmoothing>},
    {"$NumDitherSmoothingMode",
     kCount<&Data::ditherSmoothing>,
     kNumber,
     {CapDitherSmoothing, "NUM"},
     Has<&Data::ditherSmoothing>},
    {"$DitherSmoothingMode", kEach<&Data::ditherSmoothing>, kState, {}},
    {{}, kEach<&Data::ditherSmoothing>, kDefaultOffOn, {CapDitherSmoothing, "EXIST"}},
    {"$HalfToneSupported", kValue<&Data::halftones>, kOnOff, Supports(CapHalftone), Has<&Data::halftones>},
    {"$NumHalfTone", kCount<&Data::halftones>, kNumber, {CapHalftone, "NUM"}, Has<&Data::halftones>},
    {"$HalfTone", kEach<&Data::halftones>, kWords<kHalftoneKeywords>, {CapHalftone, "EXIST"}},
    {"$HalfToneObjSupported", kValue<&Data::halftoneSets>, kOnOff, Supports(CapHalftoneObj), Has<&Data::halftoneSets>},
    {"$NumHalfToneObj", kCount<&Data::halftoneSets>, kNumber, {CapHalftoneObj, "NUM"}, Has<&Data::halftoneSets>},
    {"$HalfToneObj", kEach<&Data::halftoneSets>, kWords<kHalftoneKeywords>, {CapHalftoneObj, "EXIST"}},
    {"$GrayoutSupported", kValue<&Data::grayout>, kOnOff, Supports(CapGrayout), Has<&Data::grayout>},
    {"$NumGrayout", kCount<&Data::grayout>, kNumber, {CapGrayout, "NUM"}, Has<&Data::grayout>},

    {"$MaxCopies", kValue<&Data::maxCopies>, kNumber, {CapFunctions, "COPY_MAXNUM"}},
    {"$MaxBindMarginMm", kValue<&Data::maxBindingMargin>, kNumber, {CapFunctions, "MARGIN_MAXNUM"}},
    {"$DefaultFace", kValue<&Data::defaultFace>, kWords<kFaceKeywords>, {CapFunctions, "DEFAULT_FACE CMPID"}},
    {"$PrinterPaperNameSupported", kValue<&Data::printerPaperNames>, kOnOff, Supports(CapFunctions, "SUPPORT NAME")},
    {"$FixingModeSupported", kValue<&Data::fixingMode>, kOnOff, Supports(CapFunctions, "SUPPORT FIX")},
    {"$HiRegistrationModeSupported", kValue<&Data::highRegistration>, kOnOff,
     Supports(CapFunctions, "SUPPORT HIGHREGIST")},
    {"$ColorCalibrationSupported", kValue<&Data::colorCalibration>, kOnOff, Supports(CapFunctions, "SUPPORT COLOR")},
    {"$JobManagementState", kValue<kJobs>, kState, {CapFunctions, "STATE MANAGE"}},
    {"$JobMngPromoteState", kValue<kJobs, &JobManagement::promote>, kState, {CapFunctions, "STATE PROMOTE"}},
    {"$JobMngInterruptState", kValue<kJobs, &JobManagement::interrupt>, kState, {CapFunctions, "STATE INTERRUPT"}},
    {"$JobMngStoreState", kValue<kJobs, &JobManagement::store>, kState, {CapFunctions, "STATE STORE"}},
    {"$JobMngSecureState", kValue<kJobs, &JobManagement::secure>, kState, {CapFunctions, "STATE SECURE"}},

    {"$IsMemoryExpanding", kValue<kUnits, &Units::memory>, kOnOff, Supports(CapExpRam), Has<kUnits, &Units::memory>},
    {"$NumExpRam", kCount<kUnits, &Units::memory>, kNumber, {CapExpRam, "NUM"}, Has<kUnits, &Units::memory>},
    {"$ExpFontCard", kValue<kUnits, &Units::fontCards>, kOnOff, Supports(CapExpFontCard),
     Has<kUnits, &Units::fontCards>},
    {"$NumExpFontCard",
     kCount<kUnits, &Units::fontCards>,
     kNumber,
     {CapExpFontCard, "NUM"},
     Has<kUnits, &Units::fontCards>},
    {"$Grayout", kEach<&Data::grayout>, kWords<kGrayoutKeywords>, {CapGrayout, "EXIST"}},
    {"$IsExpDuplex", kValue<kUnits, &Units::duplexUnits>, kOnOff, Supports(CapExpDuplex),
     Has<kUnits, &Units::duplexUnits>},
    {"$NumExpDuplex",
     kCount<kUnits, &Units::duplexUnits>,
     kNumber,
     {CapExpDuplex, "NUM"},
     Has<kUnits, &Units::duplexUnits>},
    {"$IsExpPaperSource", kValue<kUnits, &Units::feeders>, kOnOff, Supports(CapExpPaperSource),
     Has<kUnits, &Units::feeders>},
    {"$NumExpPaperSource",
     kCount<kUnits, &Units::feeders>,
     kNumber,
     {CapExpPaperSource, "NUM"},
     Has<kUnits, &Units::feeders>},
    {"$IsExpPaperDestination", kValue<kUnits, &Units::finishers>, kOnOff, Supports(CapExpPaperDestination),
     Has<kUnits, &Units::finishers>},
    {"$NumExpPaperDestination",
     kCount<kUnits, &Units::finishers>,
     kNumber,
     {CapExpPaperDestination, "NUM"},
     Has<kUnits, &Units::finishers>},
    {"$IsExpInserter", kValue<kUnits, &Units::inserters>, kOnOff, Supports(CapExpInserter),
     Has<kUnits, &Units::inserters>},
    {"$NumExpInserter",
     kCount<kUnits, &Units::inserters>,
     kNumber,
     {CapExpInserter, "NUM"},
     Has<kUnits, &Units::inserters>},
    {"$IsExpStorage", kValue<kUnits, &Units::storage>, kOnOff, Supports(CapExpStorage), Has<kUnits, &Units::storage>},
    {"$NumExpStorage", kCount<kUnits, &Units::storage>, kNumber, {CapExpStorage, "NUM"}, Has<kUnits, &Units::storage>},
    {{}, kEach<kUnits, &Units::storage>, kWords<kStorageKeywords>, {CapExpStorage, "EXIST"}},
    {"$IsExpFax", kValue<kUnits, &Units::faxes>, kOnOff, Supports(CapExpFax), Has<kUnits, &Units::faxes>},
    {"$NumExpFax", kCount<kUnits, &Units::faxes>, kNumber, {CapExpFax, "NUM"}, Has<kUnits, &Units::faxes>},

    {"$Locale", kValue<&Data::language>, kWords<kLocaleKeywords>, {CapHeader, "LOCALE"}},
    {{}, kMajor<&Data::pdl>, kNumber, {CapHeader, "PDL MAJOR"}},
    {{}, kMinor<&Data::pdl>, kNumber, {CapHeader, "PDL MINOR"}},
    {{}, kMajor<&Data::controlProtocol>, kNumber, {CapHeader, "IPL MAJOR"}},
    {{}, kMinor<&Data::controlProtocol>, kNumber, {CapHeader, "IPL MINOR"}},
    {{}, kMajor<&Data::jobLanguage>, kNumber, {CapHeader, "JCL MAJOR"}},
    {{}, kMinor<&Data::jobLanguage>, kNumber, {CapHeader, "JCL MINOR"}},
};

// Writes one clause: $MaxCopies with the value 99 becomes "$MaxCopies(99) :- true." and a line
// feed.
void AppendFact(std::string& text, const Capability& capability, int32_t value) {
    text.append(capability.fact).append("(");
    if (!capability.words.wordOf) {
        // The number is written with its sign, so a field read by kSigned can appear below zero.
        text += std::to_string(value);
    } else if (const char* word = capability.words.wordOf(value)) {
        text += word;
    } else {
        // A code that the vocabulary does not know still yields a fact, with a substitute word
        // made from the number, so the number of clauses matches the number of entries.
        text += UndefinedKeyword(value);
    }
    text += ") :- true.\n";
}

// The item has been compared by the caller; this looks at the words alone. They must agree one by
// one and in the same order, and their number must fit the form of the question.
bool IsAsked(const Question& question, const RuleAction& asked) {
    size_t index = 0;
    for (const auto word : std::views::split(question.words, ' ')) {
        if (asked[index++] != std::string_view(word.begin(), word.end())) return false;
    }
    // For "RESOL DPI" the loop ends with index 2, so a comparison needs exactly three words, such
    // as RESOL, DPI and 600. For IsSet and Gives a further word makes the row unfit.
    return asked.size() == index + (question.form == Form::Compares ? 1 : 0);
}

/// Digits only, and no digits at all are 0. Wraps at 32 bits.
std::optional<uint32_t> NumberOf(std::string_view word) {
    uint32_t number = 0;
    for (const char digit : word) {
        // A minus sign is refused as well. A negative 16-bit field is therefore asked for by its
        // unsigned form, 65535 for -1.
        if (digit < '0' || digit > '9') return std::nullopt;
        // Unsigned overflow is well defined in C++: 4294967297 ends up as 1.
        number = number * 10 + static_cast<uint32_t>(digit - '0');
    }
    return number;
}

// Turns the word into a code first, by the vocabulary or as a number, and then looks for that code
// among the entries. An unknown word and an empty list both give false.
bool Holds(const Data& data, const Capability& capability, std::string_view word) {
    const auto wanted = capability.words.codeOf ? capability.words.codeOf(word) : NumberOf(word);
    const Field& field = capability.field;
    return wanted && std::ranges::any_of(std::views::iota(size_t{0}, field.size(data)), [&](size_t index) {
               // The exclusive or leaves the bits that differ, and the mask drops those that do
               // not count. A field of -1 against 65535 leaves 0xFFFF0000, which a 16-bit mask
               // turns into 0, a match; under a 32-bit mask the two would differ.
               return ((static_cast<uint32_t>(field.at(data, index)) ^ *wanted) & field.widthMask) == 0;
           });
}

// Returns the field as a number or a word. Entry 0 is read without a look at the size, which holds
// because the rows with Form::Gives all have single-value fields. A new row of that form has to
// keep to this.
bool Give(const Data& data, const Capability& capability, TaggedValue& result) {
    const int32_t value = capability.field.at(data, 0);
    if (!capability.words.wordOf) {
        result = TaggedValue::Number(value);
        // A number counts as an answer even when it is 0; only a code without a word makes the
        // call fail.
        return true;
    }
    const char* word = capability.words.wordOf(value);
    // For a code without a word `result` is left as it was, so it may be used only after a true
    // return.
    if (word) result = TaggedValue::Text(word);
    return word != nullptr;
}

}  // namespace

// Gives the clauses as one text between two marker lines, in the order of the table. Facts with
// several values are repeated: three papers give three $Paper clauses, in the order of the record.
std::string BuildInitialRules(const DriverDataRecord& data) {
    std::string text = "# Initial Rule >\n";
    for (const Capability& capability : kCapabilities) {
        // Skips the rows that exist for questions alone, then those whose condition does not hold
        // for this device.
        if (capability.fact.empty() || (capability.isFact && !capability.isFact(data))) continue;
        for (size_t index = 0; index < capability.field.size(data); ++index) {
            AppendFact(text, capability, capability.field.at(data, index));
        }
    }
    return text + "# > Initial Rule\n";
}

// The first row with the right item and words decides, even if its answer is false; later rows are
// not tried. False also comes back when no row fits, so the caller cannot tell "no" from "not
// known". `result` is written for Form::Gives alone.
bool AnswerCapabilityQuestion(const DriverDataRecord& data, SettingId item, const RuleAction& question,
                              TaggedValue& result) {
    for (const Capability& capability : kCapabilities) {
        // The cheap comparison of the item goes first, so the words are split only for the rows of
        // the item asked about.
        if (capability.question.item != item || !IsAsked(capability.question, question)) continue;
        switch (capability.question.form) {
        // The last word is the one to compare with. It exists, because IsAsked has accepted the
        // question only with one word more than the row lists.
        case Form::Compares: return Holds(data, capability, question[question.size() - 1]);
        // Every value other than 0 counts as set, not just 1.
        case Form::IsSet: return capability.field.at(data, 0) != 0;
        case Form::Gives: return Give(data, capability, result);
        }
    }
    return false;
}

}  // namespace velmo
