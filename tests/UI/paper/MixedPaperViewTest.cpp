/*
 * Checks the wording and the pictures that describe a mixed-size job, with no dialog opened. Apply
 * writes a job into the working settings, and the text and picture builders then read those
 * settings through the test context. The first two cases pair a size with a fixed partner, where
 * the edge that leads depends on the size's place in the pair. The last case lets sizes mix freely
 * and changes one set of settings step by step, so the order of its statements matters.
 */
#include <doctest/doctest.h>

#include <array>
#include <string>

#include "UI/dialogs/paper/MixedPaperView.h"
#include "core/paper/PaperSizeList.h"
#include "device/paper/MixedPaper.h"
#include "ids/FinishingPictures.h"
#include "ids/PaperDialogs.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Lines = std::array<std::wstring, 5>;

// Trailing members may be left out of a row: it is then a portrait job with pattern 1.
struct Job {
    PaperCode size;
    MixedPaperKind kind;
    bool landscape = false;
    uint8_t pattern = 1;
};

// Replaces the whole mixed-paper record, so nothing of an earlier row stays in it. The page layout
// is left alone, and a test that changes it carries that change on.
void Apply(WorkingSettingsRecord& record, const Job& job) {
    record.pdl.finishing.mixedPaper = {.flags = MixedPaperFlag::On, .kind = job.kind, .pattern = job.pattern};
    record.page.outputPaper.size = job.size;
    record.dm.dmOrientation = job.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
}

TEST_CASE("the document's line says how its pages lie by whether its size is the larger of the pair") {
    // With pattern 1 the larger size leads with its short edge and the smaller with its long edge;
    // pattern 2 swaps them. The orientation then tells where the top lies: a portrait page's top
    // is a short edge, a landscape page's a long one. So B4 landscape with pattern 2 leads with
    // its long edge, which is its top edge, while B5 landscape leads with its short edge and has
    // its top to the left.
    const struct {
        Job job;
        const wchar_t* line;
    } kCases[] = {
        // Letter is the larger beside legal only, where the two have one width.
        {{PaperCode::Letter, MixedPaperKind::LetterWithLegal},
         L"Document: Letter portrait, short edge first, top edge first"},
        {{PaperCode::Letter, MixedPaperKind::LetterWith11x17},
         L"Document: Letter portrait, long edge first, top to the left"},
        {{PaperCode::A4, MixedPaperKind::A4WithA5, true}, L"Document: A4 landscape, short edge first, top to the left"},
        {{PaperCode::A4, MixedPaperKind::A3WithA4, true}, L"Document: A4 landscape, long edge first, top edge first"},
        {{PaperCode::Legal, MixedPaperKind::LetterWithLegal, false, 2},
         L"Document: Legal portrait, long edge first, top to the left"},
        {{PaperCode::B5, MixedPaperKind::B4WithB5, true, 2},
         L"Document: B5 landscape, short edge first, top to the left"},
        {{PaperCode::Size11x17, MixedPaperKind::LetterWith11x17},
         L"Document: 11 \u00d7 17 portrait, short edge first, top edge first"},
        {{PaperCode::B4, MixedPaperKind::B4WithB5, true, 2},
         L"Document: B4 landscape, long edge first, top edge first"},
    };
    // One set of settings serves all rows, since Apply overwrites each value in which the rows
    // differ.
    TestSettings test(DeviceModel::Colour);
    for (const auto& [job, line] : kCases) {
        CAPTURE(std::wstring(line));
        Apply(test.settings(), job);
        // The pair rules hold only where sizes do not mix freely, so a row that did would test
        // something else.
        REQUIRE_FALSE(MixesFreely(test.context().device(), test.settings().pdl.finishing.mixedPaper));
        CHECK(BuildMixPaperTexts(test.context())[0] == line);
    }
}

TEST_CASE("letter beside legal is loaded short edge first in either orientation, and pictured as one width") {
    TestSettings test(DeviceModel::Colour);
    Apply(test.settings(), {PaperCode::Letter, MixedPaperKind::LetterWithLegal});
    // The order is fixed: the document, then both sizes for portrait pages, then both for
    // landscape pages. Both sizes are 8.5 inches wide, so neither has to be turned to match the
    // other.
    CHECK(BuildMixPaperTexts(test.context()) == Lines{L"Document: Letter portrait, short edge first, top edge first",
                                                      L"Letter for portrait pages: short edge first, top edge first",
                                                      L"Legal for portrait pages: short edge first, top edge first",
                                                      L"Letter for landscape pages: short edge first, top to the left",
                                                      L"Legal for landscape pages: short edge first, top to the left"});
    // The job's own size stands as its orientation says, and its partner is turned across it so
    // that their equal edges line up. Letter portrait beside 11 x 17 is upright, so the larger
    // sheet is turned: both then measure 11 inches across. Letter and legal of one width turn
    // together instead. The legal row names a pair without legal in it, which shows that the size
    // alone can lead to the one-width pictures.
    const struct {
        PaperCode size;
        MixedPaperKind kind;
        bool landscape;
        BitmapId first;
        BitmapId second;
    } kPictures[] = {
        {PaperCode::Letter, MixedPaperKind::LetterWithLegal, false, bitmap::MixedLongerUpright,
         bitmap::MixedShorterUpright},
        {PaperCode::Letter, MixedPaperKind::LetterWithLegal, true, bitmap::MixedLongerTurned,
         bitmap::MixedShorterTurned},
        {PaperCode::Legal, MixedPaperKind::A3WithA4, false, bitmap::MixedLongerUpright, bitmap::MixedShorterUpright},
        {PaperCode::Letter, MixedPaperKind::LetterWith11x17, false, bitmap::MixedLargerTurned,
         bitmap::MixedSmallerUpright},
        {PaperCode::Letter, MixedPaperKind::LetterWith11x17, true, bitmap::MixedLargerUpright,
         bitmap::MixedSmallerTurned},
        {PaperCode::A4, MixedPaperKind::A4WithA5, false, bitmap::MixedLargerUpright, bitmap::MixedSmallerTurned},
        {PaperCode::B5, MixedPaperKind::B4WithB5, true, bitmap::MixedLargerUpright, bitmap::MixedSmallerTurned},
        {PaperCode::Size11x17, MixedPaperKind::LetterWith11x17, true, bitmap::MixedLargerTurned,
         bitmap::MixedSmallerUpright},
        {PaperCode::Tabloid, MixedPaperKind::LetterWith11x17, false, bitmap::MixedLargerUpright,
         bitmap::MixedSmallerTurned},
        {PaperCode::A3, MixedPaperKind::A3WithA4, true, bitmap::MixedLargerTurned, bitmap::MixedSmallerUpright},
        {PaperCode::B4, MixedPaperKind::B4WithB5, false, bitmap::MixedLargerUpright, bitmap::MixedSmallerTurned},
        {PaperCode::A5, MixedPaperKind::A4WithA5, true, bitmap::MixedLargerUpright, bitmap::MixedSmallerTurned},
        {PaperCode::A4, MixedPaperKind::A3WithA4, false, bitmap::MixedLargerTurned, bitmap::MixedSmallerUpright},
    };
    for (const auto& row : kPictures) {
        CAPTURE(std::to_underlying(row.size));
        CAPTURE(row.landscape);
        Apply(test.settings(), {row.size, row.kind, row.landscape});
        // The flag picks the sheet: false gives the larger or longer one, true the smaller or
        // shorter.
        CHECK(GetMixPaperPicture(test.context(), false).image == row.first);
        CHECK(GetMixPaperPicture(test.context(), true).image == row.second);
    }
}

TEST_CASE("where any two sizes mix, the pictures show the page's side and the larger lines name the job's size") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::MixedPaper);
    WorkingSettingsRecord& record = test.settings();
    Apply(record, {PaperCode::Executive, MixedPaperKind::SameSize});
    // Proves that the device flag and the kind together put the settings in free mixing, on which
    // the rest of this case depends.
    REQUIRE(MixesFreely(test.context().device(), record.pdl.finishing.mixedPaper));
    // Here the flag no longer picks a sheet of a pair: true gives the two-sided picture, false the
    // other one.
    CHECK(GetMixPaperPicture(test.context(), false).image == bitmap::MixedPortraitOther);
    CHECK(GetMixPaperPicture(test.context(), true).image == bitmap::MixedPortraitTwoSided);
    const Lines lines = BuildMixPaperTexts(test.context());
    CHECK(lines[1].empty());
    CHECK(lines[2] == L"Executive for portrait pages: short edge first, top edge first");
    CHECK(lines[3].empty());
    CHECK(lines[4] == L"Executive for landscape pages: short edge first, top to the left");

    // Two pages on a landscape sheet stand upright.
    record.dm.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK(GetMixPaperPicture(test.context(), false).image == bitmap::MixedLandscapeOther);
    CHECK(GetMixPaperPicture(test.context(), true).image == bitmap::MixedLandscapeTwoSided);
    record.page.layout = PageLayout::MultiplePages;
    record.layout.pagesPerSheet = PagesPerSheet::Two;
    // The orientation is still landscape; only the two pages per sheet turn the picture back to
    // portrait, and the document's line below follows it.
    CHECK(GetMixPaperPicture(test.context(), false).image == bitmap::MixedPortraitOther);
    CHECK(BuildMixPaperTexts(test.context())[0] == L"Document: Executive portrait, long edge first, top to the left");

    // A size that the list of names lacks has no line of its own, and the document's line names it as the printer
    // does.
    record.page.outputPaper.size = PaperCode::Size12x18;
    // The printer's own list must know the size, as the document's line takes the name from there:
    // "12 x 18 in", with a plain x and a unit.
    REQUIRE(FindPaper(test.context().core().paperSizes(), PaperCode::Size12x18));
    // Landscape and two pages per sheet still apply from above, hence portrait in the document's
    // line.
    const Lines unnamed = BuildMixPaperTexts(test.context());
    CHECK(unnamed[0] == L"Document: 12 x 18 in portrait, long edge first, top to the left");
    CHECK(unnamed[2].empty());
    record.page.outputPaper.size = PaperCode::Custom;
    // A custom size does have an entry in the list of names, so its line is filled again.
    CHECK(BuildMixPaperTexts(test.context())[2] == L"Custom size for portrait pages: short edge first, top edge first");
}

}  // namespace
}  // namespace velmo
