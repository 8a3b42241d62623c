/*
 * Checks the mask of finishing requirements from both ways it comes about, and then its use. The
 * rules update it one setting at a time through REFRESH, while BuildFinishingRequirementFromRecord
 * derives it whole from the record. Both use the same bits, so a changed bit has to be changed in
 * both tables of cases. The last test holds masks against the abilities of a paper type, through
 * two functions that differ in what they ask.
 */
#include <doctest/doctest.h>

#include "device/media/PaperTypes.h"
#include "settings/paper/FinishingRequirements.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

// One mask is carried through all the actions, so a later action works on what the earlier ones
// left, and the order of the pairs in a case counts.
uint32_t AfterActions(uint32_t start, std::initializer_list<std::pair<const char*, const char*>> actions) {
    auto mask = FinishingRequirementMask::FromWord(start);
    for (const auto& [setting, value] : actions) {
        const char* const words[] = {"REFRESH", setting, value};
        UpdateFinishingRequirement(RuleAction(words), mask);
    }
    return mask.word();
}

TEST_CASE("the rules' REFRESH changes only the requirements of the setting it names") {
    struct Case {
        uint32_t start;
        std::initializer_list<std::pair<const char*, const char*>> actions;
        uint32_t expected;
    };
    // A setting first drops its own bits and then adds those of its value. FINIMETHOD OFF takes
    // 0x10000, 0x80 and 0x8 out of 0x10088 and adds 0x100. PRINTING ONESIDED takes 0x20003 out of
    // 0x20183 and leaves 0x180 alone. Folds are the exception: ZFOLD and then CFOLD add up to
    // 0x1400, and only OFF clears them, all seven bits of 0x24F400 at once.
    const Case cases[] = {
        {0x10088, {{"FINIMETHOD", "OFF"}}, 0x100},
        {0x10088, {{"FINIMETHOD", "OFF"}, {"PRINTING", "TWOSIDED"}}, 0x1},
        {0x20183, {{"PRINTING", "ONESIDED"}}, 0x180},
        {0x0, {{"PRINTING", "DEVICEBOOKLET"}}, 0x20001},
        {0x0, {{"FINIMETHOD", "ECOSTAPLEGROUP"}}, 0x10080},
        {0x0, {{"FOLD", "ZFOLD"}, {"FOLD", "CFOLD"}}, 0x1400},
        {0x24F400, {{"FOLD", "OFF"}}, 0x0},
        {0x0, {{"PUNCH", "HOLEMD"}}, 0x100010},
        {0x100030, {{"PUNCH", "NONE"}}, 0x0},
        {0x0, {{"PUNCH", "HOLEM"}}, 0x30},
        {0x4, {{"ROTATE", "on"}}, 0x0},
        {0x0, {{"CENTERFOLD", "ON"}, {"CREASE", "ON"}, {"PERFORATION", "ON"}}, 0x480040},
        {0x0, {{"CREASEMIDDLE", "ON"}, {"CREASEDOUBLE", "ON"}, {"MIXEDPAPER", "ON"}}, 0x1800200},
        {0x800, {{"PAGELAYOUT", "NUP_1PAGES"}}, 0x0},
        {0x0, {{"PAGELAYOUT", "NUP_4PAGES"}, {"STAPLE", "ON"}}, 0x800},
        {0x30187, {{"PRINTING", ""}, {"FINIMETHOD", ""}}, 0x4},
        {0x1400, {{"FOLD", "BOTH"}, {"CENTERFOLD", ""}}, 0x1440},
    };
    // Some rows show what is not recognised: ROTATE with "on" in small letters clears 0x4 instead
    // of keeping it, and STAPLE is no setting of its own here, so 0x800 stays as PAGELAYOUT left
    // it.
    for (const Case& c : cases) {
        CAPTURE(c.expected);
        CHECK(AfterActions(c.start, c.actions) == c.expected);
    }

    // A call without its value is not the rules' doing.
    auto mask = FinishingRequirementMask::FromWord(0x3);
    // Both bits of 0x3 belong to PRINTING, so the mask would change if the missing value were
    // taken for an ordinary one.
    const char* const words[] = {"REFRESH", "PRINTING"};
    UpdateFinishingRequirement(RuleAction(words), mask);
    CHECK(mask.word() == 0x3);
}

TEST_CASE("each setting of the record asks its own of the paper") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    // Brings the fields that the cases touch to a state that asks nothing. Collate is set on
    // purpose, because empty finishing flags ask for 0x100 by themselves. A case that edits a
    // further field needs that field reset here too, or its bits leak into the cases after it.
    const auto clear = [&] {
        record.page.layout = PageLayout::Normal;
        record.page.flags.Clear(PageFlag::TwoSided);
        record.layout.booklet.flags = {};
        record.finishing.flags = FinishingFlag::Collate;
        PdlFinishingSettings& pdl = record.pdl.finishing;
        pdl.output = {};
        pdl.finisher = {};
        pdl.mixedPaper.flags = {};
        pdl.crease = Crease::Off;
        pdl.perforation = Perforation::Off;
        pdl.punchType = PunchType::None;
    };
    using Edit = void (*)(WorkingSettingsRecord&);
    // The lambdas capture nothing, so they convert to plain function pointers and can work only on
    // the record passed in.
    const std::pair<Edit, uint32_t> cases[] = {
        {[](auto& r) { r.page.flags.Set(PageFlag::TwoSided); }, 0x1},
        {[](auto& r) { r.page.layout = PageLayout::Booklet; }, 0x801},
        {[](auto& r) {
             // The layout alone gives 0x801, which is 0x800 for the layout and 0x1 for two sides.
             // DeviceBooklet adds 0x20000, but only together with this layout; the next case shows
             // that it asks nothing alone.
             r.page.layout = PageLayout::Booklet;
             r.pdl.finishing.output = OutputFlag::DeviceBooklet;
         },
         0x20801},
        {[](auto& r) { r.pdl.finishing.output = OutputFlag::DeviceBooklet; }, 0x0},
        {[](auto& r) { r.pdl.finishing.output = OutputFlag::PerfectBinding; }, 0x2},
        {[](auto& r) { r.finishing.flags.Set(FinishingFlag::Rotate); }, 0x4},
        {[](auto& r) { r.finishing.flags.Set(FinishingFlag::Staple); }, 0x8},
        {[](auto& r) {
             // The type of punching counts only while the Punch flag is set: further down,
             // MultipleHoles without the flag gives 0.
             r.finishing.flags.Set(FinishingFlag::Punch);
             r.pdl.finishing.punchType = PunchType::FourHoles;
         },
         0x10},
        {[](auto& r) {
             r.finishing.flags.Set(FinishingFlag::Punch);
             r.pdl.finishing.punchType = PunchType::SaddleDouble;
         },
         0x100010},
        {[](auto& r) {
             // A type given as the bare number 5 asks nothing, even with the flag set.
             r.finishing.flags.Set(FinishingFlag::Punch);
             r.pdl.finishing.punchType = PunchType{5};
         },
         0x0},
        {[](auto& r) { r.pdl.finishing.punchType = PunchType::MultipleHoles; }, 0x0},
        {[](auto& r) { r.layout.booklet.flags = BookletFlag::SaddleStitch; }, 0x40},
        {[](auto& r) { r.pdl.finishing.finisher = FinisherFlag::CenterFold; }, 0x40},
        {[](auto& r) { r.finishing.flags = FinishingFlag::Group; }, 0x80},
        {[](auto& r) { r.finishing.flags = {}; }, 0x100},
        {[](auto& r) { r.pdl.finishing.mixedPaper.flags = MixedPaperFlag::On; }, 0x200},
        {[](auto& r) { r.pdl.finishing.output = OutputFlag::CFold; }, 0x400},
        {[](auto& r) { r.page.layout = PageLayout::MultiplePages; }, 0x800},
        {[](auto& r) { r.page.layout = PageLayout::Poster; }, 0x800},
        {[](auto& r) { r.page.layout = PageLayout::Scaled; }, 0x0},
        {[](auto& r) { r.page.layout = PageLayout::Catalog; }, 0x0},
        {[](auto& r) { r.finishing.flags.Set(FinishingFlag::ZFold); }, 0x1000},
        {[](auto& r) { r.pdl.finishing.finisher = FinisherFlag::HalfFold; }, 0x2000},
        {[](auto& r) { r.pdl.finishing.finisher = FinisherFlag::AccordionFold; }, 0x4000},
        {[](auto& r) { r.pdl.finishing.finisher = FinisherFlag::DoubleParallelFold; }, 0x8000},
        {[](auto& r) { r.pdl.finishing.finisher = FinisherFlag::StapleFree; }, 0x10000},
        {[](auto& r) { r.pdl.finishing.finisher = FinisherFlag::SaddleFold; }, 0x40000},
        {[](auto& r) { r.pdl.finishing.finisher = FinisherFlag::SaddleCFold; }, 0x200000},
        {[](auto& r) { r.pdl.finishing.perforation = Perforation::OnePlace; }, 0x400000},
        {[](auto& r) { r.pdl.finishing.crease = Crease::Double; }, 0x1000000},
        {[](auto& r) { r.pdl.finishing.crease = Crease::DoubleForBooklet; }, 0x1000000},
        {[](auto& r) { r.pdl.finishing.crease = Crease{4}; }, 0x0},
        {[](auto& r) {
             // In a booklet a double crease asks for 0x80000 in place of the 0x1000000 that it
             // asks for elsewhere; the other 0x801 is the booklet's own.
             r.page.layout = PageLayout::Booklet;
             r.pdl.finishing.crease = Crease::Double;
         },
         0x80801},
    };
    // Confirms the neutral state before the loop, since a stray bit here would turn up in the
    // result of all the cases.
    clear();
    REQUIRE(BuildFinishingRequirementFromRecord(record).word() == 0);
    for (size_t i = 0; i < std::size(cases); ++i) {
        // The edits have no name to print, so the index is what identifies a failed case.
        CAPTURE(i);
        clear();
        cases[i].first(record);
        CHECK(BuildFinishingRequirementFromRecord(record).word() == cases[i].second);
    }
}

TEST_CASE("the requirements of a booklet that is creased in the device") {
    TestSettings test;
    WorkingSettingsRecord& record = test.settings();
    // TwoSided is cleared below, yet 0x1 is expected: the booklet layout asks for two sides by
    // itself. The rest of 0x80801 is 0x800 for the layout and 0x80000 for the crease.
    record.page.layout = PageLayout::Booklet;
    record.page.flags.Clear(PageFlag::TwoSided);
    record.finishing.flags = FinishingFlag::Collate;
    record.pdl.finishing.crease = Crease::Single;
    CHECK(BuildFinishingRequirementFromRecord(record).word() == 0x80801);

    record.page.layout = PageLayout::Normal;
    // Replaces the flags as a whole, so Collate goes and 0x100 comes in. The single crease is
    // still set and, outside a booklet, asks for 0x800000. With 0x30 for MultipleHoles that makes
    // 0x800130; ThreeHoles asks for 0x10 and makes 0x800110.
    record.finishing.flags = Flags<FinishingFlag>{FinishingFlag::Punch};
    record.pdl.finishing.punchType = PunchType::MultipleHoles;
    CHECK(BuildFinishingRequirementFromRecord(record).word() == 0x800130);
    record.pdl.finishing.punchType = PunchType::ThreeHoles;
    CHECK(BuildFinishingRequirementFromRecord(record).word() == 0x800110);
}

TEST_CASE("a paper type serves when it can take what is asked of it") {
    TestSettings test;
    DeviceRecord& device = test.device();
    WorkingSettingsRecord& record = test.settings();
    PaperTypeSlot* plain = FindPaperTypeSlot(device, MediaId::Plain);
    REQUIRE(plain != nullptr);
    // 0x41 is two-sided printing, 0x1, with the saddle stitch, 0x40, which is just what the two
    // abilities given below cover.
    const auto mask = FinishingRequirementMask::FromWord(0x41);
    // The parameter hides the outer mask, so a call tests the number it is given and nothing else.
    const auto capable = [&](PaperTypeUse use, uint32_t mask) {
        return IsMediaFinishingCapable(device, record, use, MediaId::Plain, FinishingRequirementMask::FromWord(mask));
    };

    // The inner pages of a saddle-stitched booklet need the ability of pages other than the cover.
    plain->abilities = Flags<MediaAbility>{MediaAbility::Duplex, MediaAbility::SaddleStitch};
    // The mask is the same in all three calls. The answer for the body changes with this flag, so
    // it depends on the record as well as on the mask.
    record.layout.booklet.flags.Set(BookletFlag::SaddleStitch);
    CHECK(capable(PaperTypeUse::Job, mask.word()));
    CHECK_FALSE(capable(PaperTypeUse::BookletBody, mask.word()));
    record.layout.booklet.flags.Clear(BookletFlag::SaddleStitch);
    CHECK(capable(PaperTypeUse::BookletBody, mask.word()));

    // An interleaf needs its own ability, whatever else is asked; creases are not asked of the first test.
    CHECK_FALSE(capable(PaperTypeUse::Interleaf, 0));
    CHECK(capable(PaperTypeUse::Job, 0x80000));
    CHECK_FALSE(IsMediaUsableForRequirements(device, PaperTypeUse::Job, MediaId::Plain,
                                             FinishingRequirementMask::FromWord(0x80000)));
    // The counterpart to the call above: with an empty mask the same paper passes, so it was the
    // crease bit that ruled it out.
    CHECK(IsMediaUsableForRequirements(device, PaperTypeUse::Job, MediaId::Plain, {}));

    // Of several folds the second test asks only for the first.
    plain->abilities = Flags<MediaAbility>{MediaAbility::ZFold};
    // 0x1400 is the Z-fold, 0x1000, and the C-fold, 0x400, and the paper can do only the former.
    // It passes here, so the fold asked for first is not the one with the lowest bit; the other
    // function wants both and refuses.
    CHECK(IsMediaUsableForRequirements(device, PaperTypeUse::Job, MediaId::Plain,
                                       FinishingRequirementMask::FromWord(0x1400)));
    CHECK_FALSE(capable(PaperTypeUse::Job, 0x1400));

    // Tabs come in sets and need a page each.
    FindPaperTypeSlot(device, MediaId::Tab)->abilities = Flags<MediaAbility>{MediaAbility::Duplex};
    // 0x800 is the bit of the layouts that do not put one page on one sheet, such as several pages
    // or a poster. It is the only thing asked here and is enough to rule the tabs out.
    CHECK_FALSE(IsMediaFinishingCapable(device, record, PaperTypeUse::Job, MediaId::Tab,
                                        FinishingRequirementMask::FromWord(0x800)));
}

}  // namespace
}  // namespace velmo
