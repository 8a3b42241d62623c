/*
 * Answers the yes-or-no questions that rules put in words about paper sizes.
 * AnswerOutputSizeQuestion sends two-word questions to IsRegionalSize and longer ones to
 * AskAbility, which mostly builds a SizeAbilities for the named paper and looks up a flag for the
 * named function in the keyword tables. A question that is not understood travels back as an empty
 * optional, which the final comparison turns into no. AnswerPageSizeQuestion works apart from
 * this, on the current settings or on the paper word it is given.
 */
#include "settings/items/pagesetup/PaperSizeQuestions.h"

#include <algorithm>
#include <optional>

#include "core/PaperKeywords.h"
#include "device/paper/MixedPaper.h"
#include "device/paper/PaperRules.h"
#include "device/paper/PaperSizeFlags.h"
#include "settings/ItemQueries.h"
#include "settings/PaperSizeQueries.h"
#include "settings/conflict/CmSvConflict.h"

namespace velmo {
namespace {

using enum PaperSizeFlag;

// Functions listed here are judged by SheetFor, which may take the doubled sheet of a booklet
// instead of the size asked about.
constexpr Keyword<PaperSizeFlag> kSheetFunctions[] = {
    {Duplex, "DUPLEX"},
    {Shift, "OFFSET"},
    {Rotate, "ROTATION"},
    {ZFold, "ZFOLD"},
    {CFold, "CFOLD"},
    {FourFold, "FOURFOLD"},
    {HalfFold, "MIDDLEFOLD"},
    {AccordionFold, "ACCORDIONFOLD"},
    {SaddleStitch, "SADDLE"},
    {FoldOnly, "FOLDONLY"},
    {SaddleCFold, "SADDLECFOLD"},
    {PaperSizeFlag::Crease, "CREASE"},
    {CreaseMiddle, "CREASEMIDDLE"},
    {CreaseDouble, "CREASEDOUBLE"},
    {PaperSizeFlag::Perforation, "PERFORATION"},
};

/// A user-defined size never counts as a regional one for these.
constexpr Keyword<PaperSizeFlag> kBookParts[] = {
    {FinishingSize, "PBFINI"},
    {BindingCover, "PBCOVER"},
    {BindingContent, "PBBODY"},
};

/// Something that is done along one edge of the sheet.
struct EdgeFunction {
    std::string_view word;
    std::string_view mixedWord;  ///< Its name in the question about a mixed job.
    PaperSizeFlag shortEdge;
    PaperSizeFlag longEdge;

    // True for "STAPLE", "ECOSTAPLE" and "DOUBLESTAPLE"; a new staple entry has to keep this
    // ending to be accepted by SWSTATE.
    bool isStaple() const { return word.ends_with("STAPLE"); }
    // Any word other than these two counts as a short edge, even one that is not a binding
    // location.
    PaperSizeFlag on(std::string_view edge) const {
        return edge == "LONGLT" || edge == "LONGRB" ? longEdge : shortEdge;
    }
};

// An entry without a mixed word, such as "ECOSTAPLE", cannot be asked about for a mixed job.
constexpr EdgeFunction kEdgeFunctions[] = {
    {"PUNCH2", "CHK_PUNCH2", Punch2Short, Punch2Long},
    {"FRN_PUNCH2", "CHK_FRN_PUNCH2", FrenchPunch2Short, FrenchPunch2Long},
    {"FRN_PUNCH4", "CHK_FRN_PUNCH4", FrenchPunch4Short, FrenchPunch4Long},
    {"H23_PUNCH2", "CHK_23H_PUNCH2", Punch2Of2Or3Short, Punch2Of2Or3Long},
    {"H23_PUNCH3", "CHK_23H_PUNCH3", Punch3Short, Punch3Long},
    {"SWE_PUNCH4", "CHK_SWE_PUNCH4", SwedishPunch4Short, SwedishPunch4Long},
    {"GBC_PUNCH4", "CHK_GBC_PUNCH4", ProPunchShort, ProPunchLong},
    {"GBC_PUNCHMD", "CHK_GBC_PUNCHMD", DoublePunchShort, DoublePunchLong},
    {"STAPLE", "STAPLEPOSITION", StapleShort, StapleLong},
    {"ECOSTAPLE", {}, EcoStapleShort, EcoStapleLong},
    {"DOUBLESTAPLE", "CHK_DOUBLESTAPLE", DoubleStapleShort, DoubleStapleLong},
};

const EdgeFunction* FindEdgeFunction(std::string_view word,
                                     std::string_view EdgeFunction::* name = &EdgeFunction::word) {
    const auto* function = std::ranges::find(kEdgeFunctions, word, name);
    // An empty word has to be refused here, because it would match the empty `mixedWord` of
    // "ECOSTAPLE".
    return word.empty() || function == std::end(kEdgeFunctions) ? nullptr : function;
}

// False for a word that is no user paper keyword, and for a user form that cannot be found.
bool IsRegionalUserSize(const DriverContext& context, std::string_view paperWord) {
    const PaperSizeEntry* form = IsUserPaperKeyword(paperWord) ? GetPaperSizeByKeyword(context, paperWord) : nullptr;
    return form && IsCustomPaperStandardSized(context, form->code);
}

PaperCode LargerSizeOf(MixedPaperKind kind) {
    switch (kind) {
    case MixedPaperKind::A3WithA4: return PaperCode::A3;
    case MixedPaperKind::B4WithB5: return PaperCode::B4;
    case MixedPaperKind::LetterWith11x17: return PaperCode::Tabloid;
    case MixedPaperKind::LetterWithLegal: return PaperCode::Legal;
    default: return PaperCode::None;
    }
}

struct MixedPair {
    PaperCode larger;
    PaperCode smaller;
};

// Letter and A4 each belong to two pairs, so `kind` decides: A4 with "MIXEDPAPER_A4A5" gives A4
// and A5, with any other word A3 and A4. The remaining sizes have one pair and ignore `kind`; a
// size outside the pairs gives nothing.
std::optional<MixedPair> FindMixedPair(PaperCode code, std::string_view kind) {
    using enum PaperCode;
    switch (code) {
    case Letter: return MixedPair{kind == "MIXEDPAPER_LTRLGL" ? Legal : Tabloid, Letter};
    case Tabloid:
    case Size11x17: return MixedPair{Tabloid, Letter};
    case Legal: return MixedPair{Legal, Letter};
    case A3: return MixedPair{A3, A4};
    case A4: return kind == "MIXEDPAPER_A4A5" ? MixedPair{A4, A5} : MixedPair{A3, A4};
    case A5: return MixedPair{A4, A5};
    case B4:
    case B5: return MixedPair{B4, B5};
    default: return std::nullopt;
    }
}

/// The abilities of one size. Each answer is empty for a function that the question does not know.
class SizeAbilities {
public:
    SizeAbilities(const CmSvConflict& manager, PaperCode code, std::string_view paperWord)
        : manager_(manager),
          size_(NormalizePaperCode(device_, code)),
          regional_(IsRegionalUserSize(context_, paperWord)) {}

    bool mixesOnlyWithItself() const { return IsMixedPaperKind6(device_, size_, MixedPaperSides(manager_)); }

    // The tables are tried first, then the words that need more than one flag of one size.
    std::optional<bool> Allows(std::string_view function) const {
        if (const auto flag = FindCode(kSheetFunctions, function)) return Has(SheetFor(*flag), *flag);
        if (const auto flag = FindCode(kBookParts, function)) return Has(size_, *flag);
        if (const EdgeFunction* edges = FindEdgeFunction(function)) {
            // No edge was named, so one that works is enough.
            return Has(judgedAs(), edges->shortEdge) || Has(judgedAs(), edges->longEdge);
        }

        const PdlPrivateBlock& pdl = context_.settings().pdl;
        // Judged by the larger sheet of the mixed job in the current settings; the size in the
        // question plays no part.
        if (function == "MIXZFOLD") return Has(LargerSizeOf(pdl.finishing.mixedPaper.kind), ZFold);
        if (function == "DEVBOOKLET") {
            return IsBookletPaperSizeAllowed(device_, size_, context_.deviceOptions().spoolMode(), pdl);
        }
        // Both words get the same answer here: the size can be mixed in some way. The narrower
        // meaning of "MIXEDSAME" belongs to the three-word question, which AskAbility handles
        // before it gets here.
        if (function == "MIXEDSAME" || function == "MIXEDDIFF") {
            return LookupMixedPaperEntry(device_, size_, MixedPaperSides(manager_)) != MixedPaperKind::None;
        }
        return std::nullopt;
    }

    std::optional<bool> AllowsOnEdge(std::string_view function, std::string_view edge) const {
        const EdgeFunction* edges = FindEdgeFunction(function);
        return edges ? std::optional(Has(judgedAs(), edges->on(edge))) : std::nullopt;
    }

    /// The smaller size is fed turned, so that the edges match; but Letter is as wide as Legal.
    std::optional<bool> AllowsMixed(std::string_view function, std::string_view kind) const {
        // Both sizes must pass. Asked about "CHK_PUNCH2" for A4 in an A3 and A4 job, A3 needs
        // `Punch2Short` and A4 needs `Punch2Long`; for Letter with Legal both need `Punch2Short`.
        const auto pair = FindMixedPair(size_, kind);
        const EdgeFunction* edges = FindEdgeFunction(function, &EdgeFunction::mixedWord);
        if (!pair || !edges) return std::nullopt;
        const PaperSizeFlag ofSmaller = kind == "MIXEDPAPER_LTRLGL" ? edges->shortEdge : edges->longEdge;
        return Has(pair->larger, edges->shortEdge) && Has(pair->smaller, ofSmaller);
    }

private:
    bool Has(PaperCode code, PaperSizeFlag flag) const { return GetPaperSizeFlagMapped(device_, code, flag); }
    // A user's own size that counts as a regional one is judged by the flags of Letter.
    PaperCode judgedAs() const { return regional_ ? PaperCode::Letter : size_; }

    // These four functions work on the open sheet of a booklet, so with a device booklet chosen
    // the doubled size has to allow them. A regional user size is not doubled and stays judged as
    // Letter.
    PaperCode SheetFor(PaperSizeFlag flag) const {
        const bool finishesBooklet =
            flag == Shift || flag == SaddleStitch || flag == FoldOnly || flag == PaperSizeFlag::Crease;
        const bool doubled = finishesBooklet && !regional_ && IsDeviceBookletChosen(manager_);
        return doubled ? GetDoubledPaperCode(size_, true) : judgedAs();
    }

    // Members are initialized in this order, not in that of the constructor's list. `size_` needs
    // `device_`, and `regional_` needs `context_`, so both must stay below them.
    const CmSvConflict& manager_;
    const DriverContext& context_ = manager_.context();
    const DeviceRecord& device_ = context_.device();
    const PaperCode size_;
    const bool regional_;
};

// Only "CHECKOFICIOPAPER" judges a user's own size by IsRegionalUserSize; otherwise the code of
// the word has to be in the group. Any other two-word question is answered with no.
bool IsRegionalSize(const DriverContext& context, const RuleAction& question) {
    const bool measures = question.is("CHECKOFICIOPAPER");
    if (measures && IsUserPaperKeyword(question[1])) return IsRegionalUserSize(context, question[1]);
    const auto code = FindPaperCode(question[1]);
    return (measures || question.is("CHECKFIXEDOFICIOPAPER")) && code && IsGroupPaperCode(*code);
}

std::optional<bool> AskAbility(const CmSvConflict& manager, const RuleAction& question) {
    // The number given to `is` leaves out the first word: four here means five words in all. The
    // caller has made sure that there are at least three, so `question[2]` exists.
    if (question.is("SWSTATE", 4)) {
        const EdgeFunction* edges = FindEdgeFunction(question[1]);
        // Only staples can be asked about for "ALL".
        if (question[2] != "ALL" || !edges || !edges->isStaple()) return std::nullopt;
        return GetPaperSizeFlagMapped(manager.context().device(), PaperCode::Letter, edges->on(question[3]));
    }

    const PaperCode code = FindPaperCode(question[2]).value_or(PaperCode::None);
    // An unknown paper gives no answer rather than false, so asking for the opposite does not turn
    // it into a yes.
    if (code == PaperCode::None) return std::nullopt;
    const SizeAbilities size(manager, code, question[2]);
    // Has to be told apart by its length: with "ON" added, the same words go to Allows and ask
    // whether the size can be mixed at all.
    if (question.is("STATE", 2) && question[1] == "MIXEDSAME") return size.mixesOnlyWithItself();
    if (question.is("STATE", 3)) return size.Allows(question[1]);
    if (question.is("STATE", 4)) return size.AllowsOnEdge(question[1], question[3]);
    // In the six-word form the function comes first, under its mixed name.
    return question.size() == 6 ? size.AllowsMixed(question[0], question[3]) : std::nullopt;
}

/// Four sheets, less what they overlap by, must fit the signed 16 bits that the rendering side counts dots in.
bool IsTooLongForPoster(int64_t length) {
    constexpr int64_t kDotsPerInch = 600;
    constexpr int64_t kOverlapDots = 944;
    // The length is in tenths of a millimetre, 254 to the inch, and the division drops the
    // fraction before the four sheets are counted. 3567 gives 8425 dots a sheet and 32756 in all,
    // which fits; 3568 gives 8428 and 32768, one more than `INT16_MAX`.
    return length * kDotsPerInch / 254 * 4 - kOverlapDots > INT16_MAX;
}

}  // namespace

bool AnswerOutputSizeQuestion(const CmSvConflict& manager, const RuleAction& question) {
    if (question.size() < 2) return false;
    if (question.size() == 2) return IsRegionalSize(manager.context(), question);

    const bool wanted = question.size() == 3 || question[question.size() - 1] == "ON";
    // An empty optional equals neither true nor false, so an unknown function is answered with no
    // for both "ON" and its opposite. A known function that the size does not allow gives yes when
    // the opposite is asked.
    return AskAbility(manager, question) == wanted;
}

bool AnswerPageSizeQuestion(const DriverContext& context, const RuleAction& question) {
    const PageSettings& page = context.settings().page;
    const PaperExtent output = page.outputPaper.extent;

    if (question.is("CHECKUSERPAPER", 1)) return IsUserPaperKeyword(question[1]);
    if (question.is("CHECKUSERPAPER_OFICIO")) return IsRegionalUserSize(context, question[1]);
    // The longer side decides, whichever way the sheet is turned.
    if (question.is("POSTER_CHECK")) return IsTooLongForPoster(std::max(output.width, output.length));
    if (question.is("OFICIO_CHECK")) return MatchesStandardSize(context.productClass(), output.width, output.length);
    if (question.is("DONTSETSIZE_1200dpi")) return !IsPaperWidthWithinLimit(context.productClass(), output);
    if (question.is("CHKASMUSER")) {
        // Asks about the page size, because StorePageSize leaves an oversize form there and
        // reduces just the output size; the output extent would no longer show it.
        return (page.paper.form == PaperCode::Custom || IsUserFormCode(page.paper.form)) &&
               IsCustomSizeBeyondLimit(context.device(), page.paper.extent, context.driverData().pdl.code);
    }
    // Words that matched nothing above end here and get no.
    return question.is("ISKESP") && context.printer().isPseudo();
}

}  // namespace velmo
