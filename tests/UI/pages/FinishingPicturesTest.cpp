/*
 * Checks the picture numbers that the finishing, sides, trimming and mixed-paper functions give
 * for a job, without opening a dialog. A fixture owns a settings record and a device record,
 * clears the fields that the pictures turn on, and lets the cases write straight into both before
 * asking again. The functions are asked afresh for each check, so a written field counts at once,
 * with no reload between. What one step writes stays for the next, so the steps within a case
 * cannot be reordered freely.
 */
#include <doctest/doctest.h>

#include <tuple>

#include "UI/pages/FinishingPictures.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

/// The settings of a job with no finishing at all, which each case adds to.
struct Pictures {
    // Clears named fields and leaves the rest of the record as TestSettings made it. A field that
    // a picture turns on and that is not cleared here would bring the test printer's own defaults
    // into the expected numbers.
    Pictures() {
        WorkingSettingsRecord& record = test.settings();
        record.page.layout = PageLayout::Normal;
        record.page.flags.Clear(PageFlag::TwoSided);
        record.finishing.flags = {};
        record.pdl.finishing.output = {};
        record.pdl.finishing.finisher = {};
        record.layout.booklet.opening = BookletOpening{0};
        record.dm.dmOrientation = DMORIENT_PORTRAIT;
    }

    // Const, yet it hands out a writable record: the settings belong to the context, not to this
    // object, so a const Pictures can still be changed by its cases.
    WorkingSettingsRecord& record() const { return test.settings(); }
    // The number is worked out at each call and not kept, so a check shows the record as it is at
    // that moment.
    uint32_t icon() const { return std::to_underlying(GetFinishingIcon(test.context())); }

    // Members are constructed before the constructor's body runs, so the body may use this one
    // although it is declared below.
    TestSettings test;
};

TEST_CASE("the finishing icon shows how the sheets are finished") {
    // Each row gives the three inputs and the number expected. Offset alone turns a plain job from
    // 6735 to 20491 and a collated one from 6743 to 20495; staple-free turns 6751 to 6969.
    const struct {
        Flags<FinishingFlag> finishing;
        bool offset;
        bool ecoStaple;
        uint32_t icon;
    } cases[] = {
        {{}, false, false, 6735},
        {{}, true, false, 20491},
        {FinishingFlag::Collate, false, false, 6743},
        {FinishingFlag::Collate, true, false, 20495},
        {{FinishingFlag::Collate, FinishingFlag::Rotate}, false, false, 6745},
        {{FinishingFlag::Collate, FinishingFlag::ZFold, FinishingFlag::Punch}, true, false, 20498},
        {FinishingFlag::Staple, false, false, 6751},
        {FinishingFlag::Staple, false, true, 6969},
        {{FinishingFlag::Staple, FinishingFlag::Group}, true, false, 6950},
        {{FinishingFlag::Staple, FinishingFlag::Group, FinishingFlag::ZFold, FinishingFlag::Punch}, false, true, 6973},
        {{FinishingFlag::Group, FinishingFlag::Punch}, false, false, 6739},
        {FinishingFlag::ZFold, true, false, 20493},
    };
    // One fixture serves the whole table, so a row has to write all three fields that the rows
    // vary. Assign also takes a flag away, which keeps the offset of one row from staying on for
    // the next.
    const Pictures pictures;
    for (const auto& c : cases) {
        CAPTURE(c.icon);
        pictures.record().finishing.flags = c.finishing;
        pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, c.offset);
        pictures.record().pdl.finishing.finisher.Assign(FinisherFlag::StapleFree, c.ecoStaple);
        CHECK(pictures.icon() == c.icon);
    }

    // A booklet shows the way it opens, across a landscape page.
    pictures.record().page.layout = PageLayout::Booklet;
    // The last row of the table left ZFold in the finishing flags and Offset on. Offset is cleared
    // first; ZFold stays, so the booklet numbers below hold with a fold chosen as well.
    pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, false);
    CHECK(pictures.icon() == 6761);
    pictures.record().dm.dmOrientation = DMORIENT_LANDSCAPE;
    CHECK(pictures.icon() == 6759);
    // The orientation is still landscape here, so this is the offset form of 6759, not of 6761.
    pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, true);
    CHECK(pictures.icon() == 6954);
    // Collated sheets that the finisher folds in the middle.
    pictures.record().page.layout = PageLayout::Normal;
    // Drops the offset that the booklet was given. With it the collated job would be a different
    // row of the table above, the one with 20495.
    pictures.record().pdl.finishing.output = {};
    pictures.record().finishing.flags = FinishingFlag::Collate;
    pictures.record().pdl.finishing.finisher = FinisherFlag::CenterFold;
    CHECK(pictures.icon() == 20523);
    // Sheets that the finisher folds in a C at the saddle, alone or grouped.
    pictures.record().pdl.finishing.finisher = FinisherFlag::SaddleCFold;
    // The finisher flags were replaced, not added to, so CenterFold is gone. Emptying the
    // finishing flags drops Collate, which leaves the fold at the saddle as the one thing to show.
    pictures.record().finishing.flags = {};
    CHECK(pictures.icon() == 20503);
    pictures.record().finishing.flags = FinishingFlag::Group;
    CHECK(pictures.icon() == 20502);
    pictures.record().finishing.flags = {};
    pictures.record().pdl.finishing.finisher = {};
    pictures.record().page.layout = PageLayout::Booklet;
    pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, true);

    // A booklet that the device lays out with several pages on a side turns with two, six or eight of them.
    pictures.test.device().enabled.Set(FlagId::DeviceBooklet);
    pictures.test.device().enabled.Clear({FlagId::LowEndDevice, FlagId::ExternalController});
    pictures.record().pdl.layout.flags.Set(PdlLayoutFlag::BookletMultiplePages);
    pictures.record().pdl.finishing.output.Assign(OutputFlag::Offset, false);
    // The numbers below belong to booklets with several pages a side laid out by the device. If
    // the device flags above did not yield that feature, the rows would be compared with the wrong
    // kind of booklet, so the case stops here.
    REQUIRE(pictures.test.context().has(FeatureId::DeviceBookletWithNup));
    // Two pages upright give 6759, which a plain booklet gives across the page; four upright give
    // 6761, as a plain upright booklet does. So two, six and eight swap the pair, while four and
    // nine leave it.
    const struct {
        PagesPerSheet pages;
        bool landscape;
        uint32_t icon;
    } nup[] = {{PagesPerSheet::Two, false, 6759},  {PagesPerSheet::Two, true, 6761},
               {PagesPerSheet::Four, false, 6761}, {PagesPerSheet::Four, true, 6759},
               {PagesPerSheet::Six, false, 6759},  {PagesPerSheet::Eight, false, 6759},
               {PagesPerSheet::Nine, false, 6761}};
    for (const auto& c : nup) {
        CAPTURE(std::to_underlying(c.pages));
        CAPTURE(c.landscape);
        pictures.record().layout.pagesPerSheet = c.pages;
        pictures.record().dm.dmOrientation = c.landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
        CHECK(pictures.icon() == c.icon);
    }
}

TEST_CASE("the sheets picture shows the sides, and the trimming picture the edges that are cut") {
    const Pictures pictures;
    // Image and mask are two halves of one result. Each lambda asks for the result again, so both
    // follow the record between checks.
    const auto sides = [&] { return std::to_underlying(GetSidesPicture(pictures.test.context()).image); };
    const auto mask = [&] { return std::to_underlying(GetSidesPicture(pictures.test.context()).mask); };
    // The second pair of parentheses makes the two comparisons one value; doctest refuses a bare
    // && inside CHECK. The fixture has cleared TwoSided, so this first pair is that of a one-sided
    // job.
    CHECK((sides() == 6440 && mask() == 6441));
    pictures.record().page.flags.Set(PageFlag::TwoSided);
    pictures.record().layout.bindingEdge = BindingEdge::LongRight;
    CHECK((sides() == 6442 && mask() == 6443));
    pictures.record().layout.bindingEdge = BindingEdge::ShortTop;
    CHECK((sides() == 6444 && mask() == 6445));
    // A booklet that is spooled is laid out by the driver; with spooling off, by the device.
    pictures.record().page.layout = PageLayout::Booklet;
    // A reference into the device options themselves, so the loop's assignment changes what the
    // next call reads. It has to be put back after the loop, as the trimming checks use the same
    // context.
    SpoolMode& spooling = pictures.test.context().deviceOptions().header().spoolMode;
    // The first row spells out its type, from which the type of the bare braced rows is taken.
    // Stitching changes the image alone, 6447 to 6446, while the mask stays 6448.
    for (const auto& [mode, stitched, image, sidesMask] : {std::tuple{SpoolMode::Automatic, false, 6447, 6448},
                                                           {SpoolMode::Automatic, true, 6446, 6448},
                                                           {SpoolMode::Disabled, false, 6450, 6451},
                                                           {SpoolMode::Disabled, true, 6449, 6451}}) {
        CAPTURE(std::to_underlying(mode));
        CAPTURE(stitched);
        spooling = mode;
        pictures.record().layout.booklet.flags.Assign(BookletFlag::SaddleStitch, stitched);
        // The tuple holds the numbers as int, so they are cast before being compared with an
        // unsigned picture.
        CHECK(sides() == static_cast<uint32_t>(image));
        CHECK(mask() == static_cast<uint32_t>(sidesMask));
    }
    spooling = SpoolMode::Automatic;
    pictures.record().page.layout = PageLayout::Normal;

    const auto trimming = [&] { return std::to_underlying(GetTrimmingPicture(pictures.test.context())); };
    pictures.record().page.layout = PageLayout::Booklet;
    pictures.record().pdl.finishing.output.Set({OutputFlag::Trim});
    // Trimming without a given width has no picture, which shows as 0; the pictures below come
    // once TrimWidthGiven is set as well.
    CHECK(trimming() == 0);
    pictures.record().pdl.finishing.output.Set({OutputFlag::Trim, OutputFlag::TrimWidthGiven});
    const std::pair<FinisherFlag, uint32_t> cuts[] = {{FinisherFlag::TrimForeEdgeOnly, 21030},
                                                      {FinisherFlag::TrimToWidthAndHeight, 21033},
                                                      {FinisherFlag::TrimToWidth, 21032}};
    for (const auto& [cut, picture] : cuts) {
        // Assigned rather than set, so that the cuts do not pile up: the second row would
        // otherwise still carry TrimForeEdgeOnly.
        pictures.record().pdl.finishing.finisher = cut;
        CHECK(trimming() == picture);
    }
}

TEST_CASE("the mixed-paper picture shows how the two sizes lie, by the pattern, the paper and the orientation") {
    Pictures pictures;
    pictures.test.device().enabled.Set(FlagId::MixedPaper);
    // Fixed for the whole case, so that the differences between rows come from the settings alone.
    pictures.test.device().details.mixedPaper = MixedPaperMode::Off;
    MixedPaperSettings& mixed = pictures.record().pdl.finishing.mixedPaper;
    // Turns a missing picture into {0, 0}, so that the tables can expect nothing as an ordinary
    // pair.
    const auto picture = [&]() -> std::pair<uint32_t, uint32_t> {
        const auto shown = GetMixedPaperPicture(pictures.test.context());
        if (!shown) return {0, 0};
        return {std::to_underlying(shown->image), std::to_underlying(shown->mask)};
    };
    const auto orient = [&](bool landscape) {
        pictures.record().dm.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    };

    // Any two sizes of the same width, by the pattern in which they alternate.
    mixed.kind = MixedPaperKind::SameSize;
    // Across the page the image is four higher than upright, 16922 against 16926 for pattern 2,
    // and the mask is eight above its image. The last row shows that pattern 0 is taken as pattern
    // 1: 16927 is 16923 plus four.
    const struct {
        uint8_t pattern;
        bool landscape;
        std::pair<uint32_t, uint32_t> shown;
    } freeCases[] = {
        {2, false, {16922, 16930}}, {3, false, {16925, 16933}}, {4, false, {16924, 16932}}, {1, false, {16923, 16931}},
        {2, true, {16926, 16934}},  {3, true, {16929, 16937}},  {4, true, {16928, 16936}},  {0, true, {16927, 16935}},
    };
    for (const auto& c : freeCases) {
        CAPTURE(c.pattern);
        CAPTURE(c.landscape);
        mixed.pattern = c.pattern;
        orient(c.landscape);
        CHECK(picture() == c.shown);
    }
    // Two pages on a sheet turn it.
    pictures.record().page.layout = PageLayout::MultiplePages;
    pictures.record().layout.pagesPerSheet = PagesPerSheet::Two;
    // Pattern 2 on an upright sheet gives 16922 in the table. With two pages on the sheet the
    // landscape pair, 16926 and 16934, is expected although the orientation stays portrait.
    mixed.pattern = 2;
    orient(false);
    CHECK(picture() == std::pair{16926u, 16934u});
    pictures.record().page.layout = PageLayout::Normal;

    // A fixed pair of one series: by the larger paper, centred (pattern 2) or aligned (pattern 1).
    const struct {
        MixedPaperKind kind;
        // The same code can lead to different pictures: 9 gives 16995 with A4WithA5 but 16997 with
        // A3WithA4. The last two rows expect nothing, one for pattern 3 and one for a code that
        // has no picture with this pair.
        uint16_t paper;
        uint8_t pattern;
        bool landscape;
        std::pair<uint32_t, uint32_t> shown;
    } pairCases[] = {
        {MixedPaperKind::A3WithA4, 3, 2, false, {16995, 16999}},
        {MixedPaperKind::A3WithA4, 3, 2, true, {16997, 16998}},
        {MixedPaperKind::A3WithA4, 11, 2, false, {16997, 16998}},
        {MixedPaperKind::A3WithA4, 13, 1, true, {16994, 16999}},
        {MixedPaperKind::A4WithA5, 9, 2, false, {16995, 16999}},
        {MixedPaperKind::A3WithA4, 9, 2, false, {16997, 16998}},
        {MixedPaperKind::A3WithA4, 5, 1, false, {17000, 17009}},
        {MixedPaperKind::A3WithA4, 5, 2, true, {17005, 17008}},
        {MixedPaperKind::LetterWithLegal, 1, 2, false, {17001, 17009}},
        {MixedPaperKind::A3WithA4, 1, 1, false, {16996, 16998}},
        {MixedPaperKind::A3WithA4, 3, 3, false, {0, 0}},
        {MixedPaperKind::A3WithA4, 2, 2, false, {0, 0}},
    };
    for (const auto& c : pairCases) {
        CAPTURE(c.paper);
        CAPTURE(c.pattern);
        CAPTURE(c.landscape);
        // Kind, pattern, paper and orientation are all written for each row, so no row depends on
        // the one before it.
        mixed.kind = c.kind;
        mixed.pattern = c.pattern;
        pictures.record().page.outputPaper.size = PaperCode{c.paper};
        orient(c.landscape);
        CHECK(picture() == c.shown);
    }
}

}  // namespace
}  // namespace velmo
