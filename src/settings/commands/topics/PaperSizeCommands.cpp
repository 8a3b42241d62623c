// The paper sizes, and what can be done with each.

#include <algorithm>

#include "device/DeviceQueries.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "device/paper/PaperSizeTable.h"
#include "settings/PaperSizeQueries.h"
#include "settings/commands/CommandForms.h"
#include "settings/commands/topics/CommandCodes.h"
#include "settings/commands/topics/PaperValues.h"

namespace velmo {
namespace {

std::span<const PaperSizeEntry> PapersOf(const SDK& command) {
    return command.context.core().paperSizes();
}

// --- Sizes with their names and abilities

/// A use that a size has with any of the device's flags for it.
struct UseRow {
    // A row can set two uses at once. Three-hole punching sets Punch and ThreeHoles, so a caller
    // that asks only about Punch still sees it.
    Flags<PaperUse> use;
    // Four is the length of the longest row; a row with a fifth flag needs a larger capacity here.
    InlineList<PaperSizeFlag, 4> flags;
};

using enum PaperSizeFlag;

// Rows only add uses, so their order does not matter and several may set Punch. A size with
// Punch2Short and Punch3Long gets Punch from both and ThreeHoles from the second, but not
// TwoHoles, which comes only from the French two-hole flags.
constexpr UseRow kUses[] = {
    {PaperUse::SaddleStitch, {SaddleStitch}},
    {PaperUse::Punch, {Punch2Short, Punch2Long, Punch2Of2Or3Short, Punch2Of2Or3Long}},
    {PaperUse::Punch, {SwedishPunch4Short, SwedishPunch4Long}},
    {{PaperUse::Punch, PaperUse::TwoHoles}, {FrenchPunch2Short, FrenchPunch2Long}},
    {{PaperUse::Punch, PaperUse::ThreeHoles}, {Punch3Short, Punch3Long}},
    {{PaperUse::Punch, PaperUse::FourHoles}, {FrenchPunch4Short, FrenchPunch4Long}},
    {{PaperUse::Punch, PaperUse::MultipleHoles}, {ProPunchShort, ProPunchLong}},
    {{PaperUse::Punch, PaperUse::DoublePunch}, {DoublePunchShort, DoublePunchLong}},
    {PaperUse::ZFold, {ZFold}},
    {PaperUse::CFold, {CFold}},
    {PaperUse::SaddleFold, {FoldOnly}},
    {PaperUse::HalfFold, {HalfFold}},
    {PaperUse::AccordionFold, {AccordionFold}},
    {PaperUse::FourFold, {FourFold}},
    {PaperUse::SaddleCFold, {SaddleCFold}},
    {PaperUse::EcoStaple, {EcoStapleShort, EcoStapleLong}},
    {PaperUse::BindingCover, {BindingCover}},
    {PaperUse::BindingBody, {BindingContent}},
    {PaperUse::BindingFinished, {FinishingSize}},
};

constexpr std::pair<PaperUse, BindingPart> kBindingUses[] = {
    {PaperUse::BindingCover, BindingPart::Cover},
    {PaperUse::BindingBody, BindingPart::Body},
    {PaperUse::BindingFinished, BindingPart::Finished},
};

// Combines three kinds of evidence: the device's flags for the size, the abilities in the paper
// list, and what the device has fitted or can do. FindUses also calls it for Letter, in place of a
// custom size.
Flags<PaperUse> FindOwnUses(const SDK& command, const PaperSizeEntry& paper) {
    const DeviceRecord& device = command.device();
    const auto isSet = [&](PaperSizeFlag flag) { return GetPaperSizeFlagMapped(device, paper.code, flag); };

    Flags<PaperUse> uses;
    for (const UseRow& row : kUses) {
        if (std::ranges::any_of(row.flags, isSet)) uses.Set(row.use);
    }
    uses.Assign(PaperUse::Default, paper.code == command.context.driverData().defaultPaper);
    uses.Assign(PaperUse::Duplex, paper.abilities.has(PaperAbility::Duplex));
    uses.Assign(PaperUse::Staple, paper.abilities.has(PaperAbility::Staple));
    uses.Assign(PaperUse::Rotate, paper.abilities.has(PaperAbility::Rotate));
    uses.Assign(PaperUse::Trim, isSet(SaddleStitch) && device.finishing.has(Finishing::ForeTrimmer));
    uses.Assign(PaperUse::SecureWatermark, device.functions.has(DeviceFunction::SecureWatermark));
    uses.Assign(PaperUse::Inserter,
                device.feed.folderInserter.isFitted() &&
                    IsPaperSizeAvailableForSource(command.context, PaperSource::FolderInserter, paper.code));
    return uses;
}

/// A size that the device does not know by name is judged by its measures.
Flags<PaperUse> FindUses(const SDK& command, const PaperSizeEntry& paper) {
    Flags<PaperUse> uses = FindOwnUses(command, paper);
    const bool regional = IsGroupPaperCode(paper.code);
    // Standard sizes stop here: what the device says of them is final, and their measures are not
    // tested.
    if (!regional && paper.code != PaperCode::Custom && !IsUserFormCode(paper.code)) return uses;

    if (command.settings().pdl.layout.flags.has(PdlLayoutFlag::CustomSizeAsStandard) &&
        MatchesStandardSize(command.context.productClass(), paper.size.width, paper.size.length)) {
        const PaperSizeEntry* letter = FindPaper(PapersOf(command), PaperCode::Letter);
        // The size borrows the abilities of Letter. Where the list has no Letter it gets no use at
        // all, not even those found above.
        uses = letter ? FindOwnUses(command, *letter) : Flags<PaperUse>();
        // Being the default paper or fit for binding is a fact about Letter itself, so it is not
        // passed on.
        uses.Clear({PaperUse::Default, PaperUse::BindingCover, PaperUse::BindingBody, PaperUse::BindingFinished});
        return uses;
    }
    for (const auto& [use, part] : kBindingUses) {
        // A regional size gets each binding use by its measures alone. A custom size or user form
        // also needs the device's flag, so one that has the flag but lies out of range loses the
        // use, and one in range without the flag does not gain it.
        uses.Assign(use, (regional || uses.has(use)) && IsSizeInRangeForMode(paper.size, part));
    }
    return uses;
}

SdkResult PaperSizes(const SDK& command) {
    std::vector<const PaperSizeEntry*> papers;
    for (const PaperSizeEntry& paper : PapersOf(command)) {
        // SizeCodeList leaves out large sizes by another test, IsSpecialLargePaperCode, so the two
        // lists need not hold the same sizes.
        if (!paper.abilities.has(PaperAbility::Large)) papers.push_back(&paper);
    }
    const auto describe = [&command](const PaperSizeEntry* paper) {
        PaperSizeValue value{.paper = paper->code, .uses = FindUses(command, *paper)};
        CopyText(value.name, FieldText(paper->name));
        return value;
    };
    // The view is lazy: describe runs for an entry only when that entry is read, so the pointers
    // in papers must still be valid during this call.
    return AnswerList(command, papers | std::views::transform(describe), SdkResult::Disabled);
}

// --- Sizes with the numbers that the device has for them

std::optional<uint32_t> FindSizeCode(PaperCode paper) {
    using enum PaperCode;
    using Row = std::pair<PaperCode, uint16_t>;
    // clang-format off
    static constexpr Row kCodes[] = {
        {A3, 1}, {A4, 2}, {A5, 3}, {A6, 4},
        {B6, 8}, {B5, 7}, {B4, 6}, {Postcard, 14},
        {DoublePostcard, 15}, {FourPostcard, 55}, {EnvelopeYou4, 26}, {EnvelopeC6, 28},
        {EnvelopeKaku2, 27}, {EnvelopeC4, 65534}, {EnvelopeChou3, 193}, {EnvelopeYou0, 213},
        {Letter, 13}, {Executive, 10}, {Legal, 12}, {Tabloid, 11},
        {Size12x18, 102}, {Sra3, 74}, {Size13x19, 111}, {Envelope10, 22},
        {EnvelopeMonarch, 23}, {EnvelopeC5, 21}, {EnvelopeB5, 25}, {EnvelopeDL, 24},
        {Size11x17, 11}, {Statement, 60}, {Index3x5, 64}, {Oficio, 62},
        {ArgentinaOficio, 205}, {BrazilOficio, 204}, {EcuadorOficio, 203}, {MexicoOficio, 210},
        {ArgentinaLetter, 206}, {GovernmentLetter, 208}, {GovernmentLegal, 209}, {KoreanLegal, 201},
        {IndianLegal, 215}, {Foolscap, 61}, {Folio, 61}, {LongBond, 61},
        {AustralianFoolscap, 202}, {F4a, 214}, {Size8K, 211}, {Size16K, 212},
        {Custom, 78}, {EnvelopeYou6, 156}, {EnvelopeChou4, 194}, {EnvelopeChou40, 220},
        {Photo2L, 73}, {Index4x6, 65}, {Index5x8, 66}, {Size5x7, 136},
        {Size10x8, 101}, {Size10x12, 123}, {Banner297x900, 75}, {Banner297x1200, 76},
    };
    // clang-format on
    const auto* row = std::ranges::find(kCodes, paper, &Row::first);
    // Different sizes can share a number, as Foolscap, Folio and LongBond share 61, so it cannot
    // be turned back into a size. A size without a row yields no number, and its entry keeps the
    // code that the caller had there.
    return row == std::end(kCodes) ? std::nullopt : std::optional<uint32_t>(row->second);
}

bool HasTrayOfRegionalPaper(const DeviceRecord& device) {
    constexpr PaperCode kAnyRegionalSize{65533};
    for (const TrayStatus& tray : device.sourceInfo) {
        // The first tray without a source ends the used part of the table.
        if (tray.source == PaperSource::None) break;
        const bool local = tray.paper == PaperCode::Size8K || tray.paper == PaperCode::Size16K;
        // The catch-all code counts on its own, whereas 8K and 16K count only with
        // LocalStandardSizes.
        if (tray.paper == kAnyRegionalSize || (local && device.legacyOptions.has(LegacyOption::LocalStandardSizes))) {
            return true;
        }
    }
    return false;
}

std::optional<uint32_t> FindSizeCode(const DeviceRecord& device, const PaperSizeEntry& paper) {
    constexpr uint32_t kUserFormCode = 19;
    constexpr int32_t kTolerance = 10;
    constexpr std::pair<PaperCode, PaperExtent> kLookalikes[] = {{PaperCode::Foolscap, {2160, 3300}},
                                                                 {PaperCode::AustralianFoolscap, {2060, 3370}}};

    if (!IsUserFormCode(paper.code)) return FindSizeCode(paper.code);
    for (const auto& [code, size] : kLookalikes) {
        // A form of 2160 by 3300 is reported as Foolscap, 61, if a tray holds regional paper, and
        // otherwise as a plain user form, 19. The inner call passes only a code and so picks the
        // other overload; it does not recurse.
        if (IsWithin(paper.size, size, kTolerance) && HasTrayOfRegionalPaper(device)) return FindSizeCode(code);
    }
    return kUserFormCode;
}

SdkResult SizeCodeList(const SDK& command) {
    std::vector<CodedValue> sizes;
    for (const PaperSizeEntry& paper : PapersOf(command)) {
        if (IsSpecialLargePaperCode(command.device(), paper.code)) continue;
        sizes.push_back({std::to_underlying(paper.code), FindSizeCode(command.device(), paper)});
    }
    return AnswerCodeList(command, sizes, SdkResult::Disabled);
}

// --- Limits, in 0.1 mm

struct TrimRange {
    PaperCode paper;
    int16_t least;
    int16_t most;
};

SdkResult TrimmablePaperSizes(const SDK& command) {
    constexpr int16_t kHundredths = 10;  // this list alone counts in 0.01 mm
    // Without a paper list of its own the driver data say nothing about trimming either.
    if (command.context.driverData().papers.empty()) return SdkResult::Failed;
    // Only the list is refused without the feature; the other modes go on.
    if (command.mode == SdkMode::OptionList && !command.has(FeatureId::TrimmerCommands)) return SdkResult::Disabled;

    const AdjustRange width = GetTrimmerAdjustLimits(command.device(), TrimAdjustment::BookletWidth).metric;
    std::vector<TrimRange> ranges;
    for (const PaperSizeEntry& paper : PapersOf(command)) {
        if (!IsPaperSizeFlagSetForPaper(command.context, paper.code, SaddleStitch)) continue;
        // A limit of 20 becomes 200. The product has to fit in int16_t, which it does for limits
        // up to 3276.
        ranges.push_back(
            {paper.code, static_cast<int16_t>(width.min * kHundredths), static_cast<int16_t>(width.max * kHundredths)});
    }
    return AnswerList(command, ranges, SdkResult::Disabled);
}

PaperExtent GetLargestCustomPaper(const DeviceRecord& device) {
    // The length stays below what GetSizeCodeDefaults returns: with a maximum of 12000 and a value
    // of 4573 there, the answer is 4572.
    return {device.userPaper.maxWidth, std::min(device.userPaper.maxLength, GetSizeCodeDefaults(device) - 1)};
}

PaperExtent GetSmallestCustomPaper(const DeviceRecord& device) {
    return {device.userPaper.minWidth, device.userPaper.minLength};
}

using Fn = SdkFunctionId;

constexpr CommandRow kRows[] = {
    {Fn::PaperSizes, PaperSizes},
    {Fn::PaperSizeList, SizeCodeList},
    {Fn::TrimmablePaperSizes, TrimmablePaperSizes},
    {Fn::LargestCustomPaper, Query<GetLargestCustomPaper>},
    {Fn::SmallestCustomPaper, Query<GetSmallestCustomPaper>},

    // The cover, the body and the finished book: the largest size of each, and the smallest
    {Fn::BindingCoverSizeRange, Constant<3302, 4877, 2286, 3200, 2160, 2970>},
    {Fn::BindingBodySizeRange, Constant<2570, 3640, 1820, 2570, 1380, 2030>},
};

}  // namespace

// constinit makes the build fail unless the table is set up at compile time, so start-up code
// elsewhere cannot find it empty.
constinit const CommandRows kPaperSizeCommands = kRows;

}  // namespace velmo
