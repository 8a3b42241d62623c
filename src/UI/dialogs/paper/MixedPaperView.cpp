/*
 * Supplies the pictures and the five text lines that show how two paper sizes are loaded when one
 * job mixes them. Both public builders read the mixed-paper settings and the output size from the
 * context's current record and change nothing. A job that mixes freely takes its pictures by sheet
 * orientation alone, while a fixed pair is looked up by size, kind and orientation. For the texts,
 * each sheet is first reduced to a Lie value, which LieTexts turns into a feed edge and a turn.
 * Sizes or kinds without an entry yield an empty picture or an empty line.
 */
#include "UI/dialogs/paper/MixedPaperView.h"

#include <algorithm>
#include <utility>

#include "base/Placeholders.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/paper/PaperSizeList.h"
#include "device/paper/MixedPaper.h"
#include "ids/Finishing.h"
#include "ids/FinishingPictures.h"
#include "ids/PaperDialogs.h"
#include "ids/ReportDevice.h"

namespace velmo {
namespace {

using enum MixedPaperKind;

// The two pictures that are shown together for one arrangement. GetMixPaperPicture hands out
// `larger` first and `smaller` when asked for the second.
struct PicturePair {
    MaskedBitmap larger;
    MaskedBitmap smaller;
};

// In a fixed pair the sheets lie crosswise to each other, because the long edge of the smaller
// equals the short edge of the larger: 297 mm for A4 and A3. So one picture is turned and the
// other upright.
constexpr PicturePair kLargerTurned{{bitmap::MixedLargerTurned, bitmap::MixedLargerTurnedMask},
                                    {bitmap::MixedSmallerUpright, bitmap::MixedSmallerUprightMask}};
constexpr PicturePair kLargerUpright{{bitmap::MixedLargerUpright, bitmap::MixedLargerUprightMask},
                                     {bitmap::MixedSmallerTurned, bitmap::MixedSmallerTurnedMask}};
// Letter and legal are both 8.5 inches wide and differ only in length, so here both pictures lie
// the same way.
constexpr PicturePair kOneWidthUpright{{bitmap::MixedLongerUpright, bitmap::MixedLongerUprightMask},
                                       {bitmap::MixedShorterUpright, bitmap::MixedShorterUprightMask}};
constexpr PicturePair kOneWidthTurned{{bitmap::MixedLongerTurned, bitmap::MixedLongerTurnedMask},
                                      {bitmap::MixedShorterTurned, bitmap::MixedShorterTurnedMask}};
// Where any two sizes are mixed, the pictures show a page of either kind.
constexpr PicturePair kFreePortrait{{bitmap::MixedPortraitOther, bitmap::MixedPortraitOtherMask},
                                    {bitmap::MixedPortraitTwoSided, bitmap::MixedPortraitTwoSidedMask}};
constexpr PicturePair kFreeLandscape{{bitmap::MixedLandscapeOther, bitmap::MixedLandscapeOtherMask},
                                     {bitmap::MixedLandscapeTwoSided, bitmap::MixedLandscapeTwoSidedMask}};

/// The job's size is the larger of its pair.
bool IsLargerOfPair(PaperCode size, MixedPaperKind kind) {
    using enum PaperCode;
    // The sizes of the first group count as larger whatever the kind is; A4 and letter depend on
    // their partner. A4 is the larger beside A5 but the smaller beside A3.
    switch (size) {
    case A3:
    case B4:
    case Tabloid:
    case Size11x17:
    case Legal: return true;
    case A4: return kind == A4WithA5;
    // Beside legal, letter is fed by its short edge just as legal is, so it takes the lie of a
    // larger sheet although it is the shorter one. Beside 11x17 it gives false.
    case Letter: return kind == LetterWithLegal;
    default: return false;
    }
}

/// The pictures of a fixed pair, by the job's size and the orientation of its pages.
const PicturePair* FindPairPictures(PaperCode size, MixedPaperKind kind, bool landscape) {
    using enum PaperCode;
    // This has to come before the general rule below, which would give letter and legal the
    // crosswise pictures. Legal needs no check of the kind, while letter does, since it also pairs
    // with 11x17.
    if (size == Legal || (size == Letter && kind == LetterWithLegal)) {
        return landscape ? &kOneWidthTurned : &kOneWidthUpright;
    }
    const bool known = size == A3 || size == B4 || size == Tabloid || size == Size11x17 || size == A4 || size == A5 ||
                       size == B5 || size == Letter;
    // Without this exit a size of no pair would still get pictures, as the comparison below has a
    // result for any size. With it, A3 in portrait gives true != false and so kLargerUpright; A4
    // beside A3 in portrait gives false != false and so kLargerTurned.
    if (!known) return nullptr;
    // A portrait page on the smaller size is a landscape one on the larger.
    return IsLargerOfPair(size, kind) != landscape ? &kLargerUpright : &kLargerTurned;
}

/// The names of the sizes that the fixed pairs are made of; empty for any other.
std::wstring PairSizeName(const DriverContext& context, PaperCode size) {
    using enum PaperCode;
    switch (size) {
    case A3: return L"A3";
    case A4: return L"A4";
    case A5: return L"A5";
    case B4: return L"B4";
    case B5: return L"B5";
    case Tabloid:
    case Size11x17: return context.text(text::MixedLedger);
    case Legal: return context.text(text::MixedLegal);
    case Letter: return context.text(text::MixedLetter);
    default: return {};
    }
}

// Goes by the kind of mix, not by the job's size. A kind that is no fixed pair gives an empty
// name, which makes BuildMixPaperTexts leave that loading line empty.
std::wstring SmallerName(const DriverContext& context, MixedPaperKind kind) {
    switch (kind) {
    case A3WithA4: return L"A4";
    case A4WithA5: return L"A5";
    case B4WithB5: return L"B5";
    case LetterWith11x17:
    case LetterWithLegal: return context.text(text::MixedLetter);
    default: return {};
    }
}

std::wstring LargerName(const DriverContext& context, MixedPaperKind kind) {
    switch (kind) {
    case A3WithA4: return L"A3";
    case A4WithA5: return L"A4";
    case B4WithB5: return L"B4";
    case LetterWith11x17: return context.text(text::MixedLedger);
    case LetterWithLegal: return context.text(text::MixedLegal);
    default: return {};
    }
}

/// The sizes that are named where any two are mixed; others have no name there.
std::wstring FreeSizeName(const DriverContext& context, PaperCode size) {
    using enum PaperCode;
    // Ties a size to its text. Tabloid and 11x17 are separate codes that share one name, as they
    // do in PairSizeName.
    struct Named {
        PaperCode size;
        StringId name;
    };
    constexpr Named kNames[] = {
        {Letter, text::MixedLetter},
        {Tabloid, text::MixedLedger},
        {Legal, text::MixedLegal},
        {Statement, text::SizeNameStatement},
        {Executive, text::SizeNameExecutive},
        {A3, text::SizeNameA3},
        {A4, text::SizeNameA4},
        {A5, text::SizeNameA5},
        {B4, text::SizeNameB4},
        {B5, text::SizeNameB5},
        {Size11x17, text::MixedLedger},
        {EnvelopeC6, text::SizeNameEnvelopeC6},
        {Postcard, text::SizeNamePostcard},
        {A6, text::SizeNameA6},
        {EnvelopeChou3, text::SizeNameEnvelopeChou3},
        {DoublePostcard, text::SizeNameDoublePostcard},
        {B6, text::SizeNameB6},
        {EnvelopeYou4, text::SizeNameEnvelopeYou4},
        {Custom, text::ReportCustomSize},
        {FourPostcard, text::SizeNameFourPostcard},
        {EnvelopeYou0, text::SizeNameEnvelopeYou0},
    };
    const auto named = std::ranges::find(kNames, size, &Named::size);
    // The end check must come first, since a size that is not in the table has no entry to read.
    return named == std::end(kNames) ? std::wstring() : context.text(named->name);
}

/// The job's size as the document's line names it. A size of no pair is named as where any two sizes mix, or as the
/// paper list names it: calling it letter would tell the user the wrong paper.
std::wstring DocumentSizeName(const DriverContext& context, PaperCode size) {
    // The pair name is tried first, so the document's line spells a size the way the loading lines
    // of a fixed pair do.
    for (std::wstring name : {PairSizeName(context, size), FreeSizeName(context, size)}) {
        if (!name.empty()) return name;
    }
    // Reached when neither table names the size. The lookup can come back null, and the letter
    // text then keeps the line from having no paper name.
    const PaperSizeEntry* paper = FindPaper(context.core().paperSizes(), size);
    return paper ? std::wstring(FieldText(paper->name)) : context.text(text::MixedLetter);
}

/// How a sheet is fed and turned, in four combinations; the job's pattern 2 gives each the opposite.
enum class Lie { SmallerPortrait = 1, SmallerLandscape = 2, LargerPortrait = 3, LargerLandscape = 4 };

// Returns the feed edge first and the turn second. Any pattern but 2 counts as the normal one. A
// smaller portrait sheet reads as long edge first with the top to the side; under pattern 2 it
// reads as short edge first with the top first.
std::pair<StringId, StringId> LieTexts(Lie lie, uint8_t pattern) {
    const bool other = pattern == 2;
    const StringId longEdge = other ? text::MixedShortEdgeFirst : text::MixedLongEdgeFirst;
    const StringId shortEdge = other ? text::MixedLongEdgeFirst : text::MixedShortEdgeFirst;
    const StringId side = other ? text::MixedTopFirst : text::MixedTopToTheSide;
    const StringId first = other ? text::MixedTopToTheSide : text::MixedTopFirst;
    switch (lie) {
    case Lie::SmallerLandscape: return {longEdge, first};
    case Lie::LargerPortrait: return {shortEdge, first};
    case Lie::LargerLandscape: return {shortEdge, side};
    // Covers SmallerPortrait, the one value without a case of its own.
    default: return {longEdge, side};
    }
}

std::wstring Line(const DriverContext& context, StringId format, std::wstring_view paper, StringId pages, Lie lie,
                  uint8_t pattern) {
    const auto [feed, turn] = LieTexts(lie, pattern);
    // The document and loading formats both get these four values in this order: paper, pages,
    // feed edge, turn. A change of the order affects both texts.
    return FillPlaceholders(context.text(format), {paper, context.text(pages), context.text(feed), context.text(turn)});
}

}  // namespace

// Tells how the finished sheet lies, which can differ from how the job's pages lie.
bool IsMixedSheetLandscape(const WorkingSettingsRecord& record) {
    const PagesPerSheet pages = record.layout.pagesPerSheet;
    // Two, six or eight pages on a sheet turn it against its pages, so a portrait job with two
    // pages per sheet gives false != true, a landscape sheet. Other counts leave the orientation
    // alone, and the count matters only while the multiple-page layout is chosen.
    const bool turned = record.page.layout == PageLayout::MultiplePages &&
                        (pages == PagesPerSheet::Two || pages == PagesPerSheet::Six || pages == PagesPerSheet::Eight);
    return record.isLandscape() != turned;
}

MaskedBitmap GetMixPaperPicture(const DriverContext& context, bool second) {
    const WorkingSettingsRecord& record = context.settings();
    const MixedPaperSettings& mixed = record.pdl.finishing.mixedPaper;
    const PicturePair* pair = MixesFreely(context.device(), mixed)
                                  ? (IsMixedSheetLandscape(record) ? &kFreeLandscape : &kFreePortrait)
                                  : FindPairPictures(record.page.outputPaper.size, mixed.kind, record.isLandscape());
    // Only the fixed-pair lookup can give null; the caller then gets an empty MaskedBitmap.
    if (!pair) return {};
    return second ? pair->smaller : pair->larger;
}

// The order of the result is fixed: the document, then smaller and larger for portrait pages, then
// smaller and larger for landscape pages. A line that does not apply stays as an empty string, so
// the others keep their index.
std::array<std::wstring, 5> BuildMixPaperTexts(const DriverContext& context) {
    const WorkingSettingsRecord& record = context.settings();
    const MixedPaperSettings& mixed = record.pdl.finishing.mixedPaper;
    const PaperCode size = record.page.outputPaper.size;
    const bool portrait = !IsMixedSheetLandscape(record);
    // With letter and legal both loading lines use the lie of a larger sheet, which matches what
    // IsLargerOfPair says of a letter document.
    const bool oneWidth = mixed.kind == LetterWithLegal;

    const Lie documentLie = IsLargerOfPair(size, mixed.kind)
                                ? (portrait ? Lie::LargerPortrait : Lie::LargerLandscape)
                                : (portrait ? Lie::SmallerPortrait : Lie::SmallerLandscape);
    // For an A4 portrait job mixed with A3 under the normal pattern, A4 reads as long edge first
    // with the top to the side, and A3 as short edge first with the top first.
    const std::wstring smaller = SmallerName(context, mixed.kind);
    const std::wstring larger =
        MixesFreely(context.device(), mixed) ? FreeSizeName(context, size) : LargerName(context, mixed.kind);
    // A size that the pair does not name has no line.
    const auto loading = [&](std::wstring_view paper, StringId pages, Lie lie) {
        return paper.empty() ? std::wstring()
                             : Line(context, text::MixedLoadingFormat, paper, pages, lie, mixed.pattern);
    };
    return {
        Line(context, text::MixedDocumentFormat, DocumentSizeName(context, size),
             portrait ? text::MixedPortraitPages : text::MixedLandscapePages, documentLie, mixed.pattern),
        loading(smaller, text::MixedPortraitPages, oneWidth ? Lie::LargerPortrait : Lie::SmallerPortrait),
        loading(larger, text::MixedPortraitPages, Lie::LargerPortrait),
        loading(smaller, text::MixedLandscapePages, oneWidth ? Lie::LargerLandscape : Lie::SmallerLandscape),
        loading(larger, text::MixedLandscapePages, Lie::LargerLandscape),
    };
}

}  // namespace velmo
