// The finishing items together with the shipped rules.

#include <doctest/doctest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>

#include "core/record/RecordMerge.h"
#include "device/media/JobMedia.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;

/// A one-sided, unstapled job on a printer with a stapler.
struct StapledJob : TestSettings {
    // The colour preset is expected to come with a stapler, and the staple button's visibility
    // proves it before the tests build on it. A preset without one would stop here instead of
    // failing later with misleading staple positions. Both selections give a known start: ONESIDED
    // so that the sheet is not turned by a booklet, SORT so that a staple seen later was put there
    // by the test.
    StapledJob() : TestSettings(DeviceModel::Colour) {
        REQUIRE(item(Id::StaplePositionButton).visible());
        Select(Id::PrintingSides, "ONESIDED");
        Select(Id::FinishingMethod, "SORT");
    }

    /// Fits a punch that makes two or four holes, and a crimper.
    void FitPunch() {
        // Set adds to the finishing units of the preset, while the assignment to punchKinds
        // replaces whatever units it had. Reopen then builds the items from the changed device.
        // HOLE4 is required because the preset's own punch unit might not offer it, and callers
        // choose it by keyword.
        device().finishing.Set({Finishing::Punch, Finishing::EcoStaple});
        device().punchKinds = PunchKind::TwoOrFourHoles;
        Reopen();
        REQUIRE(options(Id::Punch).contains("HOLE4"));
    }

    /// Binds at `edge` on a size that takes all holes and crimping along it, punches them and then moves to `size`.
    void PunchAndMoveTo(const char* edge, const char* holes, const char* method, const char* size) const {
        // The edge decides the starting size: LONGLT starts on A4, any other edge on P11X17. A
        // choice that is not offered is refused, so starting on the target size could hide the
        // rule under test. With SHORTTR, HOLE4 and A4, the four holes are first accepted on
        // P11X17, and the last Select makes the rules drop them.
        Select(Id::PageSize, std::string_view(edge) == "LONGLT" ? "A4" : "P11X17");
        Select(Id::BindingLocation, edge);
        Select(Id::Punch, holes);
        // The method comes after the holes and before the final size, so the combination of edge,
        // holes and method has to be accepted on the starting size. The result then shows what the
        // change of size did and not which choice was refused on the way.
        Select(Id::FinishingMethod, method);
        Select(Id::PageSize, size);
    }

    /// Chooses `keyword` of the item on A4, printed as it is, and then moves to the sizes.
    void MoveTo(SettingId id, const char* keyword, const char* pageSize, const char* outputSize) const {
        // DRAFT and A4 are set before the keyword, because the preceding row of a table may have
        // left a size on which the keyword is refused.
        Select(Id::OutputSize, "DRAFT");
        Select(Id::PageSize, "A4");
        Select(id, keyword);
        // The output size has to be set before the page size. For STAPLE with page A5 on output
        // A4, the sheet stays A4 throughout and the staple survives. With the page set first, the
        // output would still be DRAFT, the sheet would be A5 for a moment, and the rules would
        // turn STAPLE into SORT, as the row for A5 on DRAFT shows.
        Select(Id::OutputSize, outputSize);
        Select(Id::PageSize, pageSize);
    }
};

TEST_CASE("opening the settings stores the binding edge once, so that a two-sided job turns its sheets about it") {
    TestSettings test(DeviceModel::Colour);
    test.Select(Id::PrintingSides, "TWOSIDED");
    test.Select(Id::BindingLocation, "LONGLT");
    // The reference is taken before Reopen and read after it, so the test counts on reopening to
    // work on the same record object and not to replace it.
    WorkingSettingsRecord& record = test.settings();
    REQUIRE(record.dm.dmDuplex == DMDUP_VERTICAL);
    // The field is overwritten behind the items' back with the short-edge value, which contradicts
    // the LONGLT binding. If opening merely read the record, the wrong value would stay. The check
    // after Reopen therefore proves that the edge is written back into dmDuplex without any choice
    // by the user.
    record.dm.dmDuplex = DMDUP_HORIZONTAL;
    test.Reopen();
    CHECK(record.dm.dmDuplex == DMDUP_VERTICAL);
}

TEST_CASE("only the positions on the bound edge are offered, and a chosen one moves along with the binding") {
    const StapledJob test;
    test.Select(Id::FinishingMethod, "STAPLE");

    // The offered string holds the keywords in the order of the list, separated by single spaces,
    // and is compared as a whole. A missing, extra or reordered position therefore fails the
    // check.
    struct Case {
        const char* position;
        const char* edge;
        const char* offered;
        StaplePosition moved;
    };
    const Case cases[] = {
        {"LEFT_W", "SHORTTR", "UPPER_LEFT_S TOP_W UPPER_RIGHT_S", StaplePosition::UpperLeft},
        {"LOWER_LEFT_S", "SHORTTR", "UPPER_LEFT_S TOP_W UPPER_RIGHT_S", StaplePosition::UpperLeft},
        {"UPPER_LEFT_S", "SHORTTR", "UPPER_LEFT_S TOP_W UPPER_RIGHT_S", StaplePosition::UpperLeft},
        {"TOP_W", "LONGLT", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S", StaplePosition::UpperLeft},
        {"UPPER_RIGHT_S", "LONGLT", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S", StaplePosition::UpperLeft},
        {"UPPER_LEFT_S", "LONGLT", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S", StaplePosition::UpperLeft},
    };
    for (const Case& change : cases) {
        CAPTURE(change.position);
        CAPTURE(change.edge);
        // The binding is first moved to the opposite edge, since the starting position has to be
        // offered before it can be chosen. For LEFT_W and SHORTTR the job is bound at LONGLT,
        // takes LEFT_W, and then moves to SHORTTR, where LEFT_W is gone and the staple lands in
        // the upper left corner. UPPER_LEFT_S lies on both edges and so stays.
        test.Select(Id::BindingLocation, std::string_view(change.edge) == "LONGLT" ? "SHORTTR" : "LONGLT");
        test.Select(Id::StaplePosition, change.position);
        test.Select(Id::BindingLocation, change.edge);
        CHECK(test.offered(Id::StaplePosition) == change.offered);
        CHECK(test.settings().finishing.staplePosition == change.moved);
    }

    // One that the binding does not allow is refused.
    test.Select(Id::StaplePosition, "TOP_W");
    // The last row left the job bound at LONGLT with the upper left corner chosen. TOP_W belongs
    // to the short edge, so the choice leaves the stored position as it was. Changing the order of
    // the rows would change this starting point.
    CHECK(test.settings().finishing.staplePosition == StaplePosition::UpperLeft);
}

TEST_CASE("a job without a staple position keeps having none when the binding moves") {
    const StapledJob test;
    // The fixture sorts, so no staple position is stored. The check guards the meaning of the
    // loop: the rules that move a position to a new edge must not invent one for a job that has
    // none.
    REQUIRE(test.settings().finishing.staplePosition == StaplePosition::None);
    for (const char* edge : {"SHORTTR", "LONGLT"}) {
        CAPTURE(edge);
        test.Select(Id::BindingLocation, edge);
        CHECK(test.settings().finishing.staplePosition == StaplePosition::None);
    }
    // The loop ends on LONGLT, which is why the left-hand positions are expected. The list follows
    // the binding even though nothing is chosen from it.
    CHECK(test.offered(Id::StaplePosition) == "UPPER_LEFT_S LEFT_W LOWER_LEFT_S");
}

TEST_CASE("a size that the stapler cannot take offers no stapling, and a stapled job on it is sorted or grouped") {
    const StapledJob test;
    struct Case {
        const char* pageSize;
        const char* outputSize;
        const char* method;
        const char* becomes;
    };
    // The size that counts is the output size, unless DRAFT prints the page as it is. A4 on A5
    // loses the staple and A5 on A4 keeps it. The collating part of the method survives: STAPLE
    // becomes SORT, and STAPLEGROUP becomes GROUP.
    const Case cases[] = {
        {"A4", "A5", "STAPLE", "SORT"},
        {"A5", "DRAFT", "STAPLE", "SORT"},
        {"A4", "ENV_DL", "STAPLEGROUP", "GROUP"},
        {"A5", "A4", "STAPLE", "STAPLE"},
        {"A4", "DRAFT", "STAPLEGROUP", "STAPLEGROUP"},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.method) + " on " + change.pageSize + " to " + change.outputSize;
        CAPTURE(what);
        test.MoveTo(Id::FinishingMethod, change.method, change.pageSize, change.outputSize);
        CHECK(test.value(Id::FinishingMethod) == change.becomes);
        const bool stapled = std::string_view(change.becomes).starts_with("STAPLE");
        // The space after the word keeps STAPLEGROUP from counting as STAPLE. It also means that
        // STAPLE is found only when another keyword follows it in the list, so a list that ended
        // with STAPLE would read as not offering it.
        CHECK(test.offered(Id::FinishingMethod).contains("STAPLE ") == stapled);
    }
}

TEST_CASE("a size that the crimper cannot take offers no staple-free stapling, and such a job is sorted or grouped") {
    StapledJob test;
    // The crimper is added beside the stapler, so both kinds of stapling can be told apart in the
    // rows below. Reopen has to follow, and the REQUIRE confirms that the new methods have reached
    // the list.
    test.device().finishing.Set(Finishing::EcoStaple);
    test.Reopen();
    REQUIRE(test.options(Id::FinishingMethod).contains("ECOSTAPLEGROUP"));
    struct Case {
        const char* pageSize;
        const char* outputSize;
        const char* method;
        const char* becomes;
        bool crimps;
        bool staples;
    };
    // LEGAL separates the two units: it takes staples but no crimping, so ECOSTAPLE falls to SORT
    // while STAPLE stays in the last row. A5 takes neither. With A5 on A4 the sheet is A4, and
    // crimping is kept.
    const Case cases[] = {
        {"A4", "LEGAL", "ECOSTAPLE", "SORT", false, true},
        {"LEGAL", "DRAFT", "ECOSTAPLEGROUP", "GROUP", false, true},
        {"A4", "A5", "ECOSTAPLEGROUP", "GROUP", false, false},
        {"A5", "A4", "ECOSTAPLE", "ECOSTAPLE", true, true},
        {"A4", "DRAFT", "ECOSTAPLEGROUP", "ECOSTAPLEGROUP", true, true},
        {"A4", "LEGAL", "STAPLE", "STAPLE", false, true},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.method) + " on " + change.pageSize + " to " + change.outputSize;
        CAPTURE(what);
        test.MoveTo(Id::FinishingMethod, change.method, change.pageSize, change.outputSize);
        CHECK(test.value(Id::FinishingMethod) == change.becomes);
        // The added space lets the last keyword of the list match as a whole word too. ECOSTAPLE
        // followed by a space does not match ECOSTAPLEGROUP, and the space before STAPLE keeps
        // ECOSTAPLE from matching it. That leading space would miss a STAPLE at the very start of
        // the list, so another method has to come first.
        const std::string offered = test.offered(Id::FinishingMethod) + " ";
        CHECK(offered.contains("ECOSTAPLE ") == change.crimps);
        CHECK(offered.contains("ECOSTAPLEGROUP ") == change.crimps);
        CHECK(offered.contains(" STAPLE ") == change.staples);
    }
}

TEST_CASE(
    "a size that cannot be printed on both sides offers one side only, and a two-sided job on it becomes one-sided") {
    const StapledJob test;
    struct Case {
        const char* pageSize;
        const char* outputSize;
        const char* sides;
        const char* becomes;
    };
    // Again the sheet decides and not the page: JENV_YOU4 printed on A4 stays two-sided, while A4
    // printed on JENV_CHOU4 does not. A booklet on an unsuitable size also falls back to ONESIDED
    // and not to TWOSIDED, because both need the second side.
    const Case cases[] = {
        {"ENV_MONARCH", "DRAFT", "TWOSIDED", "ONESIDED"},
        {"A4", "JENV_CHOU4", "TWOSIDED", "ONESIDED"},
        {"A4", "ENV_MONARCH", "BOOKLET", "ONESIDED"},
        {"JENV_YOU4", "A4", "TWOSIDED", "TWOSIDED"},
        {"A4", "DRAFT", "BOOKLET", "BOOKLET"},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.sides) + " on " + change.pageSize + " to " + change.outputSize;
        CAPTURE(what);
        test.MoveTo(Id::PrintingSides, change.sides, change.pageSize, change.outputSize);
        CHECK(test.value(Id::PrintingSides) == change.becomes);
        // TWOSIDED and BOOKLET have to appear and vanish together, so one expectation serves both
        // checks. The rows that keep a choice thereby also prove that the neighbouring choice is
        // still there.
        const bool twoSided = std::string_view(change.becomes) != "ONESIDED";
        CHECK(test.offered(Id::PrintingSides).contains("TWOSIDED") == twoSided);
        CHECK(test.offered(Id::PrintingSides).contains("BOOKLET") == twoSided);
    }
}

// A keyword without a row and a keyword whose row is hidden both give false, so the caller need
// not know whether the list drops an option or merely hides it. The null test has to come first,
// since the row is read right after it.
bool Shows(const TestSettings& test, SettingId id, std::string_view keyword) {
    const OptionRow* row = test.choice(id).findByKeyword(keyword);
    return row != nullptr && row->shown;
}

TEST_CASE("what a device lacks is not offered, and a job that asked for it falls back as validation has it") {
    struct Case {
        const char* lacks;
        // A plain function pointer is enough because the lambdas below capture nothing. One that
        // captured a variable would no longer convert to this type.
        void (*strip)(DeviceRecord&);
        SettingId id;
        const char* chosen;
        const char* becomes;
        // The keywords whose rows must not be shown after the unit is gone. An empty list, as in
        // the punch row, checks nothing about the rows and leaves only the fallback value and
        // validation to be tested.
        std::initializer_list<const char*> hidden;
    };
    // Clear removes a single ability and leaves the others, so the fallback that is seen can only
    // come from the missing unit. The printer still staples without its duplex unit, for instance.
    const auto noDuplexUnit = [](DeviceRecord& device) { device.functions.Clear(DeviceFunction::Duplex); };
    const auto noStapler = [](DeviceRecord& device) { device.finishing.Clear(Finishing::Staple); };
    const auto noPuncher = [](DeviceRecord& device) { device.finishing.Clear(Finishing::Punch); };
    const Case cases[] = {
        {"duplex unit", noDuplexUnit, Id::PrintingSides, "TWOSIDED", "ONESIDED", {"TWOSIDED", "BOOKLET"}},
        {"duplex unit", noDuplexUnit, Id::PrintingSides, "BOOKLET", "ONESIDED", {"TWOSIDED", "BOOKLET"}},
        {"stapler", noStapler, Id::FinishingMethod, "STAPLE", "SORT", {"STAPLE", "STAPLEGROUP"}},
        {"stapler", noStapler, Id::FinishingMethod, "STAPLEGROUP", "GROUP", {"STAPLE", "STAPLEGROUP"}},
        {"punch unit", noPuncher, Id::Punch, "HOLE4", "NONE", {}},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.chosen) + " without the " + change.lacks;
        CAPTURE(what);
        // A new job is built for each row because the row takes a unit away from its device. With
        // a shared job, the stapler removed in one row would be missing in the next.
        StapledJob test;
        test.FitPunch();
        test.Select(change.id, change.chosen);
        // The choice has to be accepted while the unit is still fitted. Otherwise a refused
        // keyword could leave the fallback value in place from the start, and the later check
        // would pass without any falling back.
        REQUIRE(test.value(change.id) == change.chosen);
        change.strip(test.device());
        test.Reopen();
        CHECK(test.value(change.id) == change.becomes);
        for (const char* keyword : change.hidden) CHECK_FALSE(Shows(test, change.id, keyword));
        // The page and the validation work out the fallback separately. Here the value that the
        // page reached must also be the one that validation leaves alone, so a change to one of
        // them without the other is noticed.
        CHECK(ValidationKeeps(test, change.id));
    }
}

TEST_CASE("the professional puncher perforates and creases only the sizes that it takes") {
    StapledJob test;
    test.device().punchKinds = PunchKind::ProPuncher;
    test.device().enabled.Set({FlagId::Perforation, FlagId::Crease});
    // Both sizes are written explicitly for the three abilities, A4 as taken and A5 as refused.
    // The rows below then do not depend on what the preset's paper table says about these sizes.
    for (const PaperSizeFlag flag :
         {PaperSizeFlag::Perforation, PaperSizeFlag::CreaseMiddle, PaperSizeFlag::CreaseDouble}) {
        SetPaperSizeFlag(test.device(), PaperCode::A4, flag);
        ClearPaperSizeFlag(test.device(), PaperCode::A5, flag);
    }
    test.Reopen();
    struct Case {
        SettingId id;
        const char* keyword;
        const char* pageSize;
        bool taken;
    };
    const Case cases[] = {
        {Id::Perforation, "ONEPLACE", "A4", true},   {Id::Perforation, "TWOPLACE", "A5", false},
        {Id::UseCreaseSheets, "SINGLE", "A4", true}, {Id::UseCreaseSheets, "SINGLE", "A5", false},
        {Id::UseCreaseSheets, "DOUBLE", "A4", true}, {Id::UseCreaseSheets, "DOUBLE", "A5", false},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.keyword) + " on " + change.pageSize;
        CAPTURE(what);
        test.MoveTo(change.id, change.keyword, change.pageSize, "DRAFT");
        // On a refusing size the value must be OFF, whatever was chosen on A4. MoveTo chooses the
        // keyword on A4 first, so DOUBLE with A5 is accepted and then dropped by the change of
        // size.
        CHECK(test.value(change.id) == (change.taken ? change.keyword : "OFF"));
        // A refusal may show as a greyed item or as an option that is not offered, and either
        // counts. Where the size is taken, both conditions have to hold, since an offered option
        // in a greyed item could not be chosen.
        CHECK((test.item(change.id).enabled() && Offers(test, change.id, change.keyword)) == change.taken);
        CHECK(ValidationKeeps(test, change.id));
    }

    // Where the puncher does not crease, the crease details are not offered.
    test.MoveTo(Id::UseCreaseSheets, "DOUBLE", "A4", "DRAFT");
    REQUIRE(test.value(Id::UseCreaseSheets) == "DOUBLE");
    // The flag is cleared while DOUBLE is chosen and the size still takes it. Only the device's
    // ability changes, so the hidden button and the fallback to OFF both follow from reopening
    // without that ability.
    test.device().enabled.Clear(FlagId::Crease);
    test.Reopen();
    CHECK_FALSE(test.item(Id::CreaseDetailsButton).visible());
    CHECK(test.value(Id::UseCreaseSheets) == "OFF");
}

TEST_CASE("a details button can be pressed while its choice is made, and one with no dialog behind it is not offered") {
    StapledJob test;
    test.device().finishing.Set(Finishing::EcoStaple);
    test.Reopen();
    struct Case {
        SettingId choice;
        const char* keyword;
        SettingId button;
        bool enabled;
    };
    // Both kinds of stapling enable the button, while sorting and grouping grey it. The rows run
    // on one job and alternate, so they also test the way back: GROUP after STAPLE has to grey a
    // button that was just enabled.
    const Case cases[] = {
        {Id::FinishingMethod, "SORT", Id::StaplePositionButton, false},
        {Id::FinishingMethod, "STAPLE", Id::StaplePositionButton, true},
        {Id::FinishingMethod, "GROUP", Id::StaplePositionButton, false},
        {Id::FinishingMethod, "ECOSTAPLE", Id::StaplePositionButton, true},
    };
    for (const Case& change : cases) {
        CAPTURE(change.keyword);
        test.Select(change.choice, change.keyword);
        CHECK(test.item(change.button).enabled() == change.enabled);
    }
    // The binding's cover has no dialog of paper types, so its button is never offered.
    for (const char* keyword : {"TYPE", "SOURCE"}) {
        CAPTURE(keyword);
        test.Select(Id::SelectPaper, keyword);
        CHECK_FALSE(test.item(Id::SelectTypeButton).visible());
    }
}

TEST_CASE(
    "a perfect-bound book on a size that cannot be printed on both sides keeps two sides only where the device makes "
    "booklets") {
    StapledJob test;
    test.device().finishing.Set(Finishing::PerfectBinding);
    for (const bool deviceBooklet : {false, true}) {
        CAPTURE(deviceBooklet);
        // The page is reopened in each round because the ability is a property of the device. The
        // first round, without device booklets, expects the one-sided variant BINDINGONE, and the
        // second expects BINDING to survive on the same envelope.
        test.device().enabled.Assign(FlagId::DeviceBooklet, deviceBooklet);
        test.Reopen();
        REQUIRE(test.options(Id::PrintingSides).contains("BINDINGONE"));
        // The first round ends on ENV_MONARCH, where BINDING is not offered. Returning to A4
        // before choosing it gives the second round a size on which the choice is accepted.
        test.Select(Id::OutputSize, "DRAFT");
        test.Select(Id::PageSize, "A4");
        test.Select(Id::PrintingSides, "BINDING");
        test.Select(Id::PageSize, "ENV_MONARCH");
        CHECK(test.value(Id::PrintingSides) == (deviceBooklet ? "BINDING" : "BINDINGONE"));
        // With spaces on both sides, BINDINGONE cannot pass for BINDING. The list gets a space at
        // its end only, so a BINDING that came first would not be found.
        CHECK((test.offered(Id::PrintingSides) + " ").contains(" BINDING ") == deviceBooklet);
    }
}

TEST_CASE("turning the sheet turns the binding edge, and the staple buttons with it") {
    const StapledJob test;
    test.Select(Id::FinishingMethod, "STAPLE");
    struct Case {
        const char* edge;
        const char* position;
        const char* orientation;
        const char* layout;
        const char* turnedEdge;
        const char* turnedPosition;
        const char* offered;
    };
    // In landscape the buttons stand for other positions: the upper left one for the lower left corner, and so on.
    const Case cases[] = {
        {"SHORTTR", "TOP_W", "LANDSCAPE", "NUP_1PAGES", "SHORTBL", "LEFT_W", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S"},
        {"LONGLT", "LEFT_W", "LANDSCAPE", "NUP_1PAGES", "LONGLT", "TOP_W", "UPPER_LEFT_S UPPER_RIGHT_S TOP_W"},
        {"LONGLT", "LOWER_LEFT_S", "LANDSCAPE", "NUP_1PAGES", "LONGLT", "UPPER_LEFT_S",
         "UPPER_LEFT_S UPPER_RIGHT_S TOP_W"},
        {"SHORTTR", "TOP_W", "PORTRAIT", "NUP_2PAGES", "SHORTBL", "LEFT_W", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S"},
        {"SHORTTR", "TOP_W", "LANDSCAPE", "NUP_2PAGES", "SHORTTR", "TOP_W", "UPPER_LEFT_S TOP_W UPPER_RIGHT_S"},
        {"SHORTTR", "UPPER_RIGHT_S", "PORTRAIT", "NUP_4PAGES", "SHORTTR", "UPPER_RIGHT_S",
         "UPPER_LEFT_S TOP_W UPPER_RIGHT_S"},
    };
    // Landscape and two pages on a sheet each turn the sheet once, so together they cancel out.
    // SHORTTR with TOP_W becomes SHORTBL with LEFT_W under either of them, and stays SHORTTR with
    // TOP_W under both. Four pages on a sheet do not turn it, which the last row confirms.
    for (const Case& change : cases) {
        const std::string what = std::string(change.position) + " on " + change.edge + " to " + change.orientation +
                                 " with " + change.layout;
        CAPTURE(what);
        // Orientation and layout are reset before the edge and position are chosen, because both
        // are named for the sheet as it then lies. LEFT_W picked on a sheet left turned by the
        // former row would stand for another place, or would not be offered.
        test.Select(Id::Orientation, "PORTRAIT");
        test.Select(Id::PageLayout, "NUP_1PAGES");
        test.Select(Id::BindingLocation, change.edge);
        test.Select(Id::StaplePosition, change.position);
        test.Select(Id::PageLayout, change.layout);
        test.Select(Id::Orientation, change.orientation);
        CHECK(test.value(Id::BindingLocation) == change.turnedEdge);
        CHECK(test.value(Id::StaplePosition) == change.turnedPosition);
        CHECK(test.offered(Id::StaplePosition) == change.offered);
        // The wizard has its own item for the same position. Its list has to be rebuilt by the
        // same turn, or the two pages would offer different places for one job.
        CHECK(test.offered(Id::WizardPosition) == change.offered);
    }
}

TEST_CASE("the opening side of a booklet is named as the booklet lies, and that of a bound book as the page does") {
    TestSettings test(DeviceModel::Colour);
    test.Select(Id::PrintingSides, "BOOKLET");
    struct Case {
        const char* orientation;
        const char* layout;
        uint16_t booklet;
        uint16_t book;
    };
    // Left and right in portrait, top and bottom in landscape.
    for (const Case change :
         {Case{"LANDSCAPE", "NUP_1PAGES", 4474, 4474}, Case{"PORTRAIT", "NUP_1PAGES", 4472, 4472},
          Case{"PORTRAIT", "NUP_2PAGES", 4474, 4472}, Case{"LANDSCAPE", "NUP_2PAGES", 4472, 4474}}) {
        // The two lists differ only with two pages on a sheet. In portrait the booklet's sheet
        // then lies on its side and gets 4474, while the book still follows the page with 4472. In
        // landscape the two texts change places. With one page on a sheet both lists show the same
        // text.
        INFO(change.orientation << " " << change.layout);
        test.Select(Id::PageLayout, change.layout);
        test.Select(Id::Orientation, change.orientation);
        REQUIRE(test.value(Id::PageLayout) == change.layout);
        CHECK(std::to_underlying(test.choice(Id::BookletBindingLocation).current().text) == change.booklet);
        CHECK(std::to_underlying(test.choice(Id::BookletPcBindingLocation).current().text) == change.book);
        // Only the text of the row changes with the turn. The keyword stays LT, so a stored job
        // keeps its opening side while the user reads a new name for it.
        CHECK(test.value(Id::BookletBindingLocation) == "LT");
    }

    // Turned by the rules, the list is drawn again with its new texts though its choice stays.
    for (const SettingId id : {Id::BookletBindingLocation, Id::BookletPcBindingLocation}) {
        CmSvItem& item = test.item(id);
        // The call clears the pending redraw, and the two REQUIRE lines confirm that the item is
        // neither waiting to be drawn nor changed. Whatever mark is found after DoAction was
        // therefore set by that action.
        item.Redraw(nullptr, Refresh::Change);
        REQUIRE_FALSE(item.needsRedraw());
        const char* const words[] = {"PORTRAIT"};
        TaggedValue result;
        REQUIRE_FALSE(item.changed());
        REQUIRE(item.DoAction(RuleAction(words), result));
        CHECK(item.needsRedraw());
        CHECK(test.value(id) == "LT");
        // A redraw and a change are separate signals. The texts were renamed, so the list must be
        // drawn, but the choice is the same, and reporting a change would claim an edit that
        // nobody made.
        CHECK_FALSE(item.changed());

        // A list that had moved off the record follows it again, which is a change.
        CmSvMulti& sides = test.choice(id);
        // Selecting the row in the list itself moves the choice to RB without going through the
        // test's Select, and the record keeps LT. The action reads the record again and puts LT
        // back. This time the value differs from what the list showed, so the item has to report a
        // change.
        sides.Select(sides.findByKeyword("RB"));
        REQUIRE(item.DoAction(RuleAction(words), result));
        CHECK(test.value(id) == "LT");
        CHECK(item.changed());
    }
}

TEST_CASE("a bound book's opening side is counted while its dialog can open, whether or not the device binds books") {
    TestSettings test(DeviceModel::Colour);
    test.Select(Id::PrintingSides, "BOOKLET");
    // Both items are marked unsupported so that their different treatment shows. The ordinary
    // booklet item then refuses to be counted, while the one for the bound book goes by its
    // buttons instead.
    for (const SettingId id : {Id::BookletBindingLocation, Id::BookletPcBindingLocation})
        test.item(id).MakeUnsupported();
    test.item(Id::BookletOptionsButton).SetEnabled(true);
    test.item(Id::FinishingBindingButton).SetEnabled(false);
    // The same function identifier is passed for both items, so any difference in the results
    // comes from the item that is asked. The buffer is a parameter because one check passes an
    // empty one.
    const auto count = [&](SettingId id, SdkBuffer buffer) {
        return test.item(id).GetOptionCount(SdkFunctionId::BookletBindingLocation, buffer);
    };

    uint32_t rows = 0;
    CHECK(count(Id::BookletPcBindingLocation, SdkBuffer(&rows)) == SdkResult::Ok);
    CHECK(rows == 2);
    // An empty buffer has nowhere to put the count and gives Failed, which a caller can tell from
    // Unsupported and Disabled. The item and its buttons are in the same state as in the
    // successful call before it.
    CHECK(count(Id::BookletPcBindingLocation, SdkBuffer()) == SdkResult::Failed);
    CHECK(count(Id::BookletBindingLocation, SdkBuffer(&rows)) == SdkResult::Unsupported);
    // Only the count is answered for the unsupported item. Asking the same item for its list of
    // options gives Unsupported, even with a button enabled and a buffer present.
    CHECK(test.item(Id::BookletPcBindingLocation)
              .GetOptionList(SdkFunctionId::BookletBindingLocation, SdkBuffer(&rows)) == SdkResult::Unsupported);

    // With both buttons greyed no dialog can open, and the answer is Disabled. Enabling the second
    // one alone brings Ok back, just as the first one alone did above, so one enabled button of
    // the two is enough.
    test.item(Id::BookletOptionsButton).SetEnabled(false);
    CHECK(count(Id::BookletPcBindingLocation, SdkBuffer(&rows)) == SdkResult::Disabled);
    test.item(Id::FinishingBindingButton).SetEnabled(true);
    CHECK(count(Id::BookletPcBindingLocation, SdkBuffer(&rows)) == SdkResult::Ok);
}

TEST_CASE("a booklet's staple buttons stand where the page shows them, also when the page is shown again") {
    const StapledJob test;
    test.Select(Id::FinishingMethod, "STAPLE");
    struct Case {
        const char* orientation;
        const char* position;
        StaplePosition stored;
    };
    // A booklet's sheet is turned: in landscape the buttons stand for the positions of a portrait page.
    const Case cases[] = {
        {"LANDSCAPE", "UPPER_LEFT_S", StaplePosition::UpperLeft},
        {"LANDSCAPE", "LOWER_LEFT_S", StaplePosition::LowerLeft},
        {"PORTRAIT", "UPPER_LEFT_S", StaplePosition::LowerLeft},
        {"PORTRAIT", "UPPER_RIGHT_S", StaplePosition::UpperLeft},
    };
    for (const Case& booklet : cases) {
        INFO(booklet.position << " in " << booklet.orientation);
        // The job goes back to one side before orientation and edge are set, so that they are
        // applied to a plain page. The booklet is chosen last and turns the sheet, which gives
        // every row the same route into the turned state.
        test.Select(Id::PrintingSides, "ONESIDED");
        test.Select(Id::Orientation, booklet.orientation);
        test.Select(Id::BindingLocation, "LONGLT");
        test.Select(Id::PrintingSides, "BOOKLET");
        REQUIRE(test.value(Id::PrintingSides) == "BOOKLET");
        test.Select(Id::StaplePosition, booklet.position);
        // The button and the stored corner differ in portrait. UPPER_LEFT_S is stored as the lower
        // left corner and UPPER_RIGHT_S as the upper left one, while in landscape the names agree.
        CHECK(test.settings().finishing.staplePosition == booklet.stored);
        // Showing the record again must turn the stored corner back into the same button. If only
        // one direction were translated, a portrait booklet would jump from UPPER_LEFT_S to
        // another button, or the stored corner would wander with each reload. The two checks cover
        // both mistakes.
        test.Reload();
        CHECK(test.value(Id::StaplePosition) == booklet.position);
        CHECK(test.settings().finishing.staplePosition == booklet.stored);
    }
}

TEST_CASE("holes that the size does not take along the bound edge are not offered, and chosen ones are dropped") {
    StapledJob test;
    test.FitPunch();
    struct Case {
        const char* pageSize;
        const char* edge;
        const char* holes;
        const char* becomes;
    };
    // Size, edge and number of holes count together. A4 at the short edge takes two holes but not
    // four, and A3 takes four there but none along its long edge. ON is dropped as well where the
    // size has no holes for that edge.
    const Case cases[] = {
        {"A4", "SHORTTR", "HOLE4", "NONE"}, {"A4", "SHORTTR", "HOLE2", "HOLE2"}, {"A5", "SHORTTR", "ON", "NONE"},
        {"A5", "LONGLT", "HOLE2", "HOLE2"}, {"A3", "LONGLT", "ON", "NONE"},      {"A3", "SHORTTR", "HOLE4", "HOLE4"},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.holes) + " on " + change.pageSize + " at " + change.edge;
        CAPTURE(what);
        test.PunchAndMoveTo(change.edge, change.holes, "SORT", change.pageSize);
        CHECK(test.value(Id::Punch) == change.becomes);
        // A dropped kind must also be gone from the choices, and a kept one must still be among
        // them. Otherwise the user could pick again what the rules have just removed.
        CHECK(Offers(test, Id::Punch, change.holes) == (std::string_view(change.becomes) != "NONE"));
    }
}

TEST_CASE("punching on is named after the fitted units, a plain two-hole one first") {
    struct Unit {
        Flags<PunchKind> kinds;
        bool hidesTwoOrThree;
        uint16_t name;
    };
    using enum PunchKind;
    // Two holes 13314, by the paper size 25007, two or three 16269, Swedish four 16270, simply on 13313.
    for (const Unit unit :
         {Unit{TwoHoles, false, 13314}, Unit{TwoOrThreeHoles, false, 25007}, Unit{TwoOrThreeHoles, true, 16269},
          Unit{{TwoOrThreeHoles, TwoOrFourHoles}, true, 25007}, Unit{{TwoOrThreeHoles, TwoHoles}, false, 13314},
          Unit{TwoOrFourHoles, false, 25007}, Unit{{TwoOrFourHoles, TwoHoles}, false, 13314},
          Unit{FourHoles, false, 16270}, Unit{ProPuncher, false, 13313}}) {
        CAPTURE(unit.kinds.word());
        CAPTURE(unit.hidesTwoOrThree);
        StapledJob test;
        // The units are set here and not by FitPunch, which would assign its own kind of puncher.
        // The flag that hides the choice between two and three holes is assigned in both
        // directions, so the expected name does not hang on the preset.
        test.device().finishing.Set(Finishing::Punch);
        test.device().punchKinds = unit.kinds;
        test.device().enabled.Assign(FlagId::Hide2Or3Holes, unit.hidesTwoOrThree);
        test.Reopen();
        const CmSvMulti& holes = test.choice(Id::Punch);
        // A plain two-hole unit gives its name even beside another unit. Two units with a choice
        // of holes fall back to the name by paper size, hence 25007 for TwoOrThreeHoles together
        // with TwoOrFourHoles, although the first alone, with its choice hidden, gives 16269.
        CHECK(std::to_underlying(holes.findByKeyword("ON")->text) == unit.name);
        // The row for no holes keeps its text whatever unit is fitted, which shows that only the
        // row for punching is renamed.
        CHECK(std::to_underlying(holes.findByKeyword("NONE")->text) == 13312);
    }
}

TEST_CASE("every kind of holes that a punch unit offers is kept by validation, on every size and edge") {
    struct Unit {
        const char* name;
        const char* offered;  // on some size, at some edge
        Flags<PunchKind> kinds;
        std::initializer_list<FlagId> flags;
        // Rows that leave this out get Off, so a professional unit punches twice only where its
        // row asks for it. The FlagId::DoublePunch flag has to be listed as well, as the last two
        // rows do.
        DoublePunchKind doublePunch = DoublePunchKind::Off;
    };
    const Flags<PunchKind> professional{PunchKind::ProPuncher, PunchKind::TwoHoles};
    const Unit units[] = {
        {"two holes", "NONE ON", PunchKind::TwoHoles, {}},
        {"two or three holes", "HOLE2 HOLE3 NONE ON", PunchKind::TwoOrThreeHoles, {}},
        {"two or three holes, by size only", "NONE ON", PunchKind::TwoOrThreeHoles, {FlagId::Hide2Or3Holes}},
        {"two or four holes", "HOLE2 HOLE4 NONE ON", PunchKind::TwoOrFourHoles, {}},
        {"Swedish four holes", "NONE ON", PunchKind::FourHoles, {}},
        {"professional", "HOLEM NONE ON", professional, {}},
        {"professional, punching twice",
         "HOLEM HOLEMD NONE ON",
         professional,
         {FlagId::DoublePunch},
         DoublePunchKind::DoublePunch},
        {"professional, punching twice or by saddle",
         "HOLEM HOLEMD HOLESD NONE ON",
         professional,
         {FlagId::DoublePunch},
         DoublePunchKind::SaddlePunch},
    };
    for (const Unit& unit : units) {
        StapledJob test;
        test.device().finishing.Set(Finishing::Punch);
        test.device().punchKinds = unit.kinds;
        for (const FlagId flag : unit.flags) test.device().enabled.Set(flag);
        test.device().details.doublePunch = unit.doublePunch;
        test.Reopen();
        // The set collects the kinds seen over all sizes, edges and layouts, without duplicates
        // and in alphabetical order. The expected strings are therefore sorted by keyword and do
        // not follow the order of the list on the page.
        std::set<std::string> everOffered;
        for (const char* size : {"A4", "A3", "A5", "LETTER", "LEGAL", "P11X17", "B5"}) {
            for (const char* pages : {"NUP_1PAGES", "NUP_6PAGES"}) {
                // Punching is switched off before layout and size change, so that holes left by
                // the former round cannot influence which edges or sizes the rules allow.
                test.Select(Id::Punch, "NONE");
                test.Select(Id::PageLayout, pages);
                test.Select(Id::PageSize, size);
                // The offered edges are copied into the stream before the loop changes anything.
                // The list may be rebuilt by the selections inside, but the walk still covers the
                // edges that were offered for this size and layout.
                std::istringstream edges(test.offered(Id::BindingLocation));
                for (std::string edge; edges >> edge;) {
                    // The binding is moved with no holes chosen, so the list read next shows what
                    // this edge takes by itself. With holes still set, the rules could react to
                    // the old choice first.
                    test.Select(Id::Punch, "NONE");
                    test.Select(Id::BindingLocation, edge);
                    std::istringstream offered(test.offered(Id::Punch));
                    for (std::string holes; offered >> holes;) {
                        const std::string what =
                            std::string(unit.name) + ": " + holes + " on " + size + " at " + edge + ", " + pages;
                        CAPTURE(what);
                        everOffered.insert(holes);
                        // What is offered has to be accepted as it is and then left alone by
                        // validation. The kinds are tried one after another on the same sheet, so
                        // going directly from one kind to the next is tested as well.
                        test.Select(Id::Punch, holes);
                        CHECK(test.value(Id::Punch) == holes);
                        CHECK(ValidationKeeps(test, Id::Punch));
                    }
                }
            }
        }
        std::string offered;
        for (const std::string& holes : everOffered) offered += (offered.empty() ? "" : " ") + holes;
        // Without this comparison a unit that offered nothing would pass, because the checks
        // inside the loop would never run. It also catches a kind that appears for a unit that
        // cannot punch it.
        CHECK(offered == unit.offered);
    }
}

TEST_CASE("punched sheets are crimped only on a size that the crimper takes along the bound edge") {
    StapledJob test;
    test.FitPunch();
    struct Case {
        const char* pageSize;
        const char* edge;
        const char* holes;
        const char* method;
        const char* becomes;
    };
    // The first and last rows differ only in the holes: A4 at the short edge is crimped without
    // them and merely sorted with two. A3 is crimped at the short edge with holes, and A4 along
    // its long edge. Grouping survives the loss, so ECOSTAPLEGROUP becomes GROUP on LETTER.
    const Case cases[] = {
        {"A4", "SHORTTR", "HOLE2", "ECOSTAPLE", "SORT"},
        {"LETTER", "SHORTTR", "HOLE2", "ECOSTAPLEGROUP", "GROUP"},
        {"A4", "LONGLT", "HOLE2", "ECOSTAPLEGROUP", "ECOSTAPLEGROUP"},
        {"A3", "SHORTTR", "HOLE2", "ECOSTAPLE", "ECOSTAPLE"},
        {"A4", "SHORTTR", "NONE", "ECOSTAPLE", "ECOSTAPLE"},
    };
    for (const Case& change : cases) {
        const std::string what =
            std::string(change.method) + " with " + change.holes + " on " + change.pageSize + " at " + change.edge;
        CAPTURE(what);
        test.PunchAndMoveTo(change.edge, change.holes, change.method, change.pageSize);
        CHECK(test.value(Id::FinishingMethod) == change.becomes);
        // The target of the fallback is not the only concern: the method that was dropped must not
        // be offered again for the same holes, size and edge.
        CHECK(Offers(test, Id::FinishingMethod, change.method) == (change.becomes == std::string_view(change.method)));
    }
}

TEST_CASE("punched sheets bound at a short edge are stapled only where the size takes one staple or two along it") {
    StapledJob test;
    REQUIRE(Offers(test, Id::Punch, "ON"));
    // The loop has no table of expected results and compares the page with validation instead.
    // Counting the dropped staples proves at the end that the rule took effect at least once,
    // because a loop in which every staple survived would otherwise pass.
    int dropped = 0;
    for (const char* size : {"A4", "A3", "A5", "LETTER", "LEGAL", "EXECUTIVE", "B5", "B4", "P11X17"}) {
        test.Select(Id::Punch, "NONE");
        test.Select(Id::PageSize, size);
        std::istringstream edges(test.offered(Id::BindingLocation));
        for (std::string edge; edges >> edge;) {
            for (const char* method : {"STAPLE", "STAPLEGROUP"}) {
                const std::string what = std::string(method) + " on " + size + " at " + edge;
                CAPTURE(what);
                // Holes and staples are cleared before size and edge are set again, since the
                // former method may have left either behind. The staple is then chosen on an
                // unpunched sheet, and the holes come last, so it is the punching that may take
                // the staple away.
                test.Select(Id::Punch, "NONE");
                test.Select(Id::FinishingMethod, "SORT");
                test.Select(Id::PageSize, size);
                test.Select(Id::BindingLocation, edge);
                test.Select(Id::FinishingMethod, method);
                // A combination that cannot be reached proves nothing about the rule, so it is
                // skipped: either the size does not take the staple at all, or the holes are
                // refused at this edge.
                if (test.value(Id::FinishingMethod) != method) continue;
                test.Select(Id::Punch, "ON");
                if (test.value(Id::Punch) != "ON") continue;
                CHECK(ValidationKeeps(test, Id::FinishingMethod));
                const bool kept = test.value(Id::FinishingMethod) == method;
                // The list must agree with the outcome. If the staple was kept, it is offered
                // beside the holes, and if it was dropped, it must no longer be.
                CHECK(Offers(test, Id::FinishingMethod, method) == kept);
                dropped += kept ? 0 : 1;
            }
        }
    }
    CHECK(dropped > 0);
}

TEST_CASE("only the folds of the fitted folder are offered, and only on a size that it takes") {
    StapledJob test;
    test.Select(Id::PageSize, "A4");
    // On the preset, before further folds are added, the list holds only the Z and saddle folds
    // beside OFF. The rows below need more kinds, and Set adds them to those already fitted.
    CHECK(test.offered(Id::Fold) == "OFF ZFOLD SADDLE");

    test.device().foldKinds.Set({FoldKind::Z, FoldKind::C, FoldKind::Half, FoldKind::Accordion, FoldKind::Four});
    test.Reopen();
    struct Case {
        const char* pageSize;
        const char* outputSize;
        const char* fold;
        const char* becomes;
    };
    // The folder looks at the sheet that comes out. An A5 page loses its Z fold when printed as it
    // is and keeps it when enlarged to A3. Sizes differ by fold too: LEGAL takes FOUR but not
    // MIDDLE.
    const Case cases[] = {
        {"A3", "DRAFT", "CFOLD", "OFF"},
        {"A4", "LEGAL", "MIDDLE", "OFF"},
        {"A4", "P11X17", "ACCORDION", "OFF"},
        {"A5", "DRAFT", "ZFOLD", "OFF"},
        {"A4", "LEGAL", "FOUR", "FOUR"},
        {"A5", "A3", "ZFOLD", "ZFOLD"},
        {"LETTER", "DRAFT", "ACCORDION", "ACCORDION"},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.fold) + " on " + change.pageSize + " to " + change.outputSize;
        CAPTURE(what);
        test.MoveTo(Id::Fold, change.fold, change.pageSize, change.outputSize);
        CHECK(test.value(Id::Fold) == change.becomes);
        CHECK(Offers(test, Id::Fold, change.fold) == (change.becomes == std::string_view(change.fold)));
    }
}

TEST_CASE("a Z fold of a narrow size is neither stapled nor punched, but along a short edge where the device says so") {
    StapledJob test;
    test.FitPunch();
    struct Case {
        const char* pageSize;
        const char* edge;
        const char* holes;
        const char* method;
        bool punchedAtShortEdge;
        bool folded;
    };
    const Case cases[] = {
        {"A4", "LONGLT", "NONE", "STAPLE", false, false}, {"LETTER", "LONGLT", "NONE", "STAPLEGROUP", false, false},
        {"A3", "LONGLT", "NONE", "STAPLE", false, true},  {"A4", "LONGLT", "HOLE2", "SORT", false, false},
        {"A4", "SHORTTR", "HOLE2", "SORT", false, false}, {"A4", "SHORTTR", "HOLE2", "SORT", true, true},
        {"A4", "LONGLT", "HOLE2", "SORT", true, false},   {"A4", "LONGLT", "NONE", "SORT", false, true},
    };
    for (const Case& job : cases) {
        const std::string what = std::string(job.method) + " with " + job.holes + " on " + job.pageSize + " at " +
                                 job.edge + (job.punchedAtShortEdge ? ", punched at a short edge" : "");
        CAPTURE(what);
        // The ability is assigned for every row, including false, because the job is shared and
        // the row before may have switched it on. Reopen then brings the page in line with it.
        test.device().enabled.Assign(FlagId::ZFoldWithPunch, job.punchedAtShortEdge);
        test.Reopen();
        // Stapling and punching are cleared first so that the Z fold can be chosen on any row's
        // size and edge. The REQUIRE after that choice confirms that the fold was there to be
        // lost.
        test.Select(Id::FinishingMethod, "SORT");
        test.Select(Id::Punch, "NONE");
        test.Select(Id::OutputSize, "DRAFT");
        test.Select(Id::PageSize, job.pageSize);
        test.Select(Id::BindingLocation, job.edge);
        test.Select(Id::Fold, "ZFOLD");
        REQUIRE(test.value(Id::Fold) == "ZFOLD");
        // Holes and method come after the fold, so they are the newer choices. The two REQUIRE
        // lines show that they win and that the fold gives way: on A4 at LONGLT, adding STAPLE
        // keeps the staple and turns the fold OFF, while A3 is wide enough to keep both.
        test.Select(Id::Punch, job.holes);
        test.Select(Id::FinishingMethod, job.method);
        REQUIRE(test.value(Id::Punch) == job.holes);
        REQUIRE(test.value(Id::FinishingMethod) == job.method);
        CHECK(test.value(Id::Fold) == (job.folded ? "ZFOLD" : "OFF"));
        // With the flag set, A4 punched at SHORTTR stays folded, but the same sheet punched at
        // LONGLT does not. The last row has neither holes nor staples and keeps its fold, which
        // shows that the size alone is no obstacle.
        CHECK(Offers(test, Id::Fold, "ZFOLD") == job.folded);
        CHECK(ValidationKeeps(test, Id::Fold));
    }
}

TEST_CASE("transparencies whose media are checked are not Z-folded") {
    StapledJob test;
    test.Select(Id::OutputSize, "DRAFT");
    test.Select(Id::PageSize, "A4");
    // The paper method can be chosen while sheets are inserted and is then kept when the selection
    // moves to transparencies. Choosing it afterwards would come too late, because the item is
    // greyed for them.
    test.Select(Id::PaperSelection, "INSERTSHEET");
    test.Select(Id::PaperMethod, "PAPERTYPE");
    test.Select(Id::Fold, "ZFOLD");
    REQUIRE(test.value(Id::Fold) == "ZFOLD");
    // Nothing about the fold, size or method changes here, only the selection. The loss of the
    // fold therefore comes from the transparencies themselves.
    test.Select(Id::PaperSelection, "TRANSPARENCY");
    CHECK(test.value(Id::Fold) == "OFF");
    CHECK_FALSE(Offers(test, Id::Fold, "ZFOLD"));
    CHECK(ValidationKeeps(test, Id::Fold));
}

/// How the media of the pages are checked against the finishing, and on which printer.
struct MediaCheck {
    const char* name;
    DeviceModel model;
    bool byType;        // the pages' paper types are chosen in place of their sources
    bool typeBeside;    // the type of all pages is chosen beside their source
    bool library;       // the device's media library gives the types
    bool foldsChecked;  // validation drops the folds and the saddle stitching that the media refuse
};

/// A medium, built in or of the device's library, put on one page after the other.
struct PageMedium {
    const char* name;
    MediaChoice medium;
    bool refuses;  // every finishing: the printers' envelopes can be neither folded nor stitched
};

/// The printer of `check`, with one plain paper in the device's media library.
struct MediaCheckedJob : TestSettings {
    // The device is completed before Reopen, and the job is brought to plain A4, one side and
    // sorting after it. The paper method is chosen last and only for rows by type, where the item
    // has to be enabled; on other rows the choice would have no meaning.
    explicit MediaCheckedJob(const MediaCheck& check) : TestSettings(check.model) {
        device().enabled.Assign(FlagId::SelectPaperType, check.typeBeside);
        device().enabled.Assign(FlagId::MediaLibrary, check.library);
        const DeviceMediaRow libraryPaper = PlainLibraryPaper(90);
        SetDeviceMedia(std::span(&libraryPaper, 1));
        Reopen();
        Select(Id::OutputSize, "DRAFT");
        Select(Id::PageSize, "A4");
        Select(Id::PrintingSides, "ONESIDED");
        Select(Id::FinishingMethod, "SORT");
        if (check.byType) {
            REQUIRE(item(Id::PaperMethod).enabled());
            Select(Id::PaperMethod, "PAPERTYPE");
        }
    }

    /// Prints the pages of `selection` on printer default, but one of them on `medium`.
    void PutOn(const char* selection, MediaField page, MediaChoice medium) const {
        // The selection has to be chosen first, because MediaUsedUnder reads it from the record to
        // tell which pages it uses. Those pages are emptied, and the medium under test is written
        // afterwards, so clearing cannot wipe it out.
        Select(Id::PaperSelection, selection);
        PdlPaperSettings& paper = settings().pdl.paper;
        for (const MediaField field : MediaUsedUnder(settings().source.selection)) paper.*field = {};
        // The film is set explicitly so that a selection of transparencies has a known medium for
        // its film, whatever an earlier round left. The page under test is written separately, for
        // instance the interleaved paper between the films.
        paper.filmMedia = {BrandId::BuiltIn, MediaId::Transparency};
        paper.*page = medium;
        // The record was changed directly, without the items. Reload makes them read it and lets
        // the rules react, which is the moment at which a fold is dropped.
        Reload();
    }

    /// The options that the user can choose: only the value of a hidden or greyed item.
    std::string choosable(SettingId id) const {
        // For a hidden or greyed item the result is a single word, such as OFF. The caller can
        // compare it with a full list in the same way, and ChooseEachOffered can still choose that
        // word and expect it to hold.
        return item(id).visible() && item(id).enabled() ? offered(id) : value(id);
    }

    /// Chooses every choosable option of the item in turn, each of which validation must keep; the choosable ones.
    std::string ChooseEachOffered(SettingId id, const char* none) const {
        // The list is copied before anything is chosen, since a choice may change what is offered.
        // Returning to `none` after each option means that the next one is tried from an empty
        // state and not in the company of the former.
        const std::string offered = choosable(id);
        std::istringstream options(offered);
        for (std::string option; options >> option;) {
            CAPTURE(option);
            Select(id, option);
            CHECK(value(id) == option);
            CHECK(ValidationKeeps(*this, id));
            Select(id, none);
        }
        return offered;
    }
};

TEST_CASE("the folds and holes that are offered are kept by validation, whatever media the pages are printed on") {
    const MediaCheck checks[] = {
        {"type beside the source", DeviceModel::Colour, false, true, true, true},
        {"by paper type", DeviceModel::Colour, true, false, true, true},
        {"by source", DeviceModel::Colour, false, false, true, false},
        {"single-function device's media library", DeviceModel::Mono, false, false, true, true},
        {"single-function device by source", DeviceModel::Mono, false, false, false, false},
    };
    const PageMedium media[] = {
        {"printer default", {}, false},
        {"envelope", {BrandId::BuiltIn, MediaId::Envelope}, true},
        {"library paper", kLibraryPaper, false},
    };
    struct Page {
        const char* selection;
        MediaField field;
    };
    using Paper = PdlPaperSettings;
    const Page pages[] = {
        {"ALLPAGES", &Paper::jobMedia},           {"INSERTSHEET", &Paper::jobMedia},
        {"FIRSTLAST", &Paper::firstPageMedia},    {"FIRSTLAST", &Paper::lastPageMedia},
        {"FIRSTLAST", &Paper::jobMedia},          {"FIRST2NDLAST", &Paper::secondPageMedia},
        {"ADDCOVER", &Paper::firstPageMedia},     {"ADDCOVER", &Paper::jobMedia},
        {"TRANSPARENCY", &Paper::interleafPaper},
    };
    for (const MediaCheck& check : checks) {
        // One printer is built for each kind of check and shared by its pages and media. Reopening
        // for each medium is not needed, because only the record changes.
        const MediaCheckedJob test(check);
        // The full lists are read from the printer itself, before any special medium is used. The
        // later checks ask whether a medium shortens them, so the test need not know which folds
        // and holes the two models have.
        const std::string allFolds = test.choosable(Id::Fold);
        const std::string allHoles = test.choosable(Id::Punch);
        test.Select(Id::PrintingSides, "BOOKLET");
        const std::string allCentreFolds = test.choosable(Id::CenterFold);
        for (const Page& page : pages) {
            // The models do not offer the same selections. One that is missing would be refused
            // and leave the former selection in place, so the row would test the wrong pages.
            if (!Offers(test, Id::PaperSelection, page.selection)) continue;
            for (const PageMedium& medium : media) {
                const std::string what =
                    std::string(check.name) + ": " + medium.name + " on a page of " + page.selection;
                CAPTURE(what);
                // Sides, fold and holes are reset before the medium is put on the page. Otherwise
                // the booklet chosen at the end of the former round would still decide which folds
                // are available.
                test.Select(Id::PrintingSides, "ONESIDED");
                test.Select(Id::Fold, "OFF");
                test.Select(Id::Punch, "NONE");
                test.PutOn(page.selection, page.field, medium.medium);
                // A type chosen beside the source is that of all pages alone. Transparencies are printed on their
                // own paper type, which the printers' types neither fold nor punch.
                const bool checked = !check.typeBeside || std::string_view(page.selection) == "ALLPAGES";
                const bool onFilm = std::string_view(page.selection) == "TRANSPARENCY";
                // Three conditions meet here. An envelope under FIRSTLAST, chosen by paper type,
                // gives OFF. By source, foldsChecked is false and the whole list stays. With the
                // type beside the source, FIRSTLAST is not checked, so the envelope is ignored
                // there but refused for ALLPAGES.
                const bool foldsRefused = (medium.refuses || onFilm) && check.foldsChecked && checked;
                CHECK(test.ChooseEachOffered(Id::Fold, "OFF") == (foldsRefused ? "OFF" : allFolds));
                // The pages' paper types follow the holes, so validation keeps them all.
                const bool holesRefused = onFilm && check.byType;
                CHECK(test.ChooseEachOffered(Id::Punch, "NONE") == (holesRefused ? "NONE" : allHoles));
                test.Select(Id::PrintingSides, "BOOKLET");
                // The medium may keep the job from being printed on both sides, and then there is
                // no booklet and no centre fold to test. Where the booklet is accepted, its folds
                // follow the same expectation as the ordinary ones.
                if (test.value(Id::PrintingSides) == "BOOKLET") {
                    CHECK(test.ChooseEachOffered(Id::CenterFold, "OFF") == (foldsRefused ? "OFF" : allCentreFolds));
                }
            }
        }
    }
}

TEST_CASE("a fold that the pages' new medium refuses is dropped") {
    const MediaCheckedJob test(MediaCheck{"by paper type", DeviceModel::Colour, true, false, true, true});
    for (const char* selection : {"ALLPAGES", "FIRSTLAST"}) {
        CAPTURE(selection);
        // Printer default comes first so that the fold is accepted, and then the same page gets
        // the envelope. The second call changes nothing but the medium, so the lost fold can only
        // be its doing.
        test.PutOn(selection, &PdlPaperSettings::jobMedia, {});
        test.Select(Id::Fold, "ZFOLD");
        REQUIRE(test.value(Id::Fold) == "ZFOLD");
        test.PutOn(selection, &PdlPaperSettings::jobMedia, {BrandId::BuiltIn, MediaId::Envelope});
        CHECK(test.value(Id::Fold) == "OFF");
        CHECK_FALSE(Offers(test, Id::Fold, "ZFOLD"));
        CHECK(ValidationKeeps(test, Id::Fold));
    }
}

TEST_CASE("only the fitted output trays are offered, and a tray that is taken away gives way to the automatic one") {
    TestSettings test(DeviceModel::Colour);
    // The copy tray does not shift the sets; here only what is fitted counts.
    test.Switch(Id::Shift, false);
    struct Case {
        Flags<OutputTrayBit> fitted;
        const char* offered;
    };
    // An automatic change appears only with both stacks fitted, and then once for each stacker it
    // can start with. The lists are compared in the order of the page.
    const Case cases[] = {
        {{OutputTrayBit::FinisherUpper, OutputTrayBit::FinisherLower},
         "PAPEROUTPUT_AUTO PAPEROUTPUT_TRAY_UPPER PAPEROUTPUT_TRAY_LOWER"},
        {{OutputTrayBit::Right}, "PAPEROUTPUT_AUTO PAPEROUTPUT_TRAY_RIGHT"},
        {{OutputTrayBit::StackerAStack, OutputTrayBit::StackerBStack},
         "PAPEROUTPUT_AUTO PAPEROUTPUT_STACKER_A_STACK PAPEROUTPUT_STACKER_B_STACK PAPEROUTPUT_AUTOCHANGE_STACKER_A "
         "PAPEROUTPUT_AUTOCHANGE_STACKER_B"},
    };
    for (const Case& change : cases) {
        CAPTURE(change.offered);
        // The assignment replaces the trays of the former row and does not add to them, so each
        // list shows only what its own row fits.
        test.device().installedTrays = change.fitted;
        test.Reopen();
        CHECK(test.offered(Id::PaperOutput) == change.offered);
        CHECK(test.item(Id::PaperOutput).enabled());
    }

    // The stackers' automatic change goes when one stacker does.
    test.Select(Id::PaperOutput, "PAPEROUTPUT_AUTOCHANGE_STACKER_B");
    // The last row left both stacks fitted, which the choice of an automatic change needs. Taking
    // one away removes both automatic changes, including the one named after the stack that
    // remains, and the job falls back to the automatic tray.
    test.device().installedTrays = OutputTrayBit::StackerAStack;
    test.Reopen();
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTO");
    CHECK(test.offered(Id::PaperOutput) == "PAPEROUTPUT_AUTO PAPEROUTPUT_STACKER_A_STACK");

    test.Select(Id::PaperOutput, "PAPEROUTPUT_STACKER_A_STACK");
    test.device().installedTrays = OutputTrayBit::Right;
    test.Reopen();
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTO");

    // Without any tray there is nothing to choose.
    test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_RIGHT");
    test.device().installedTrays = {};
    test.Reopen();
    // With no tray fitted the item is greyed, yet it still has a value. The record is checked too,
    // so that a job cannot keep the name of a tray that is gone while the page shows the automatic
    // one.
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTO");
    CHECK_FALSE(test.item(Id::PaperOutput).enabled());
    CHECK(test.settings().pdl.finishing.outputTray == OutputTray::Auto);
}

/// A job on a device whose finisher has an upper tray that takes everything and a lower one that lacks `lacks`.
struct TwoTrays : StapledJob {
    // The default argument names kFinisherTrays before its declaration further down, which C++
    // allows because default arguments of members are looked up in the complete class.
    explicit TwoTrays(std::initializer_list<TrayAbility> lacks, Flags<OutputTrayBit> trays = kFinisherTrays,
                      PunchKind puncher = PunchKind::TwoOrFourHoles) {
        device().installedTrays = trays;
        device().functions.Set(DeviceFunction::Shift);
        device().finishing.Set({Finishing::Punch, Finishing::EcoStaple});
        device().punchKinds = puncher;
        device().foldKinds.Set({FoldKind::Z, FoldKind::Half});
        // First everything is allowed in every tray, then the listed abilities are taken from two
        // of them. A refusal in a test can then come only from `lacks`, and not from a gap in the
        // preset's table.
        for (OutputTrayAbility& tray : device().trayAbilities) std::ranges::fill(tray.offered, uint8_t{1});
        for (const TrayAbility ability : lacks) {
            // Both the lower finisher tray and the second stack lose the abilities, though a job
            // usually has only one of them fitted. The same fixture can thus be used with finisher
            // trays and with stackers.
            for (const OutputTray tray : {OutputTray::FinisherLower, OutputTray::StackerBStack}) {
                device().trayAbilities[GetOutputTrayIndex(tray)].offered[std::to_underlying(ability)] = 0;
            }
        }
        // Transparencies have a list of trays of their own, apart from the abilities above. It is
        // opened to all fitted trays, so that only the test that narrows it afterwards sees a
        // refusal.
        FindPaperTypeSlot(device(), MediaId::Transparency)->outputTrays = trays;
        Reopen();
        Select(Id::PageSize, "A4");
    }

    static constexpr Flags<OutputTrayBit> kFinisherTrays{OutputTrayBit::FinisherUpper, OutputTrayBit::FinisherLower};

    /// True when validation leaves the tray as the page shows it.
    bool validationAgrees() const {
        // Validation changes the record that it is given, so it gets a copy and the job on the
        // page stays as it was. The answer is also false when validation itself fails, and not
        // only when it picks another tray.
        const auto validated = std::make_unique<WorkingSettingsRecord>(settings());
        return NormalizeSettingsRecord(context().core(), *validated) &&
               validated->pdl.finishing.outputTray == settings().pdl.finishing.outputTray;
    }
};

TEST_CASE("a tray that cannot take the chosen finishing is greyed, and a job on it is delivered automatically") {
    using enum TrayAbility;
    struct Case {
        std::initializer_list<TrayAbility> lacks;
        SettingId id;
        const char* keyword;
        bool refused;
    };
    // The abilities are looked up one by one: a tray without EcoStaple refuses ECOSTAPLE but takes
    // STAPLE, and one without HalfFold refuses MIDDLE but takes ZFOLD. The rows that are not
    // refused guard against a rule that greys the tray for any finishing at all.
    const Case cases[] = {
        {{Shift}, Id::Shift, "ON", true},
        {{Staple}, Id::FinishingMethod, "STAPLEGROUP", true},
        {{EcoStaple}, Id::FinishingMethod, "ECOSTAPLE", true},
        {{EcoStaple}, Id::FinishingMethod, "STAPLE", false},
        {{Punch2}, Id::Punch, "HOLE2", true},
        {{Punch4}, Id::Punch, "HOLE4", true},
        {{Punch4}, Id::Punch, "HOLE2", false},
        // A unit that punches by size needs a tray that takes either kind of holes.
        {{Punch2}, Id::Punch, "ON", false},
        {{Punch2, Punch4}, Id::Punch, "ON", true},
        {{ZFold}, Id::Fold, "ZFOLD", true},
        {{HalfFold}, Id::Fold, "MIDDLE", true},
        {{HalfFold}, Id::Fold, "ZFOLD", false},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.keyword) + (change.refused ? " refused" : " taken");
        CAPTURE(what);
        const TwoTrays test(change.lacks);
        // The tray is chosen while the job has no finishing that it refuses, and the finishing
        // comes second. In the other order a greyed tray could not be chosen, and the fallback
        // would not be seen.
        test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER");
        if (change.id == Id::Shift) {
            test.Switch(Id::Shift, true);
        } else {
            test.Select(change.id, change.keyword);
        }
        REQUIRE(test.value(change.id) == change.keyword);
        CHECK(test.value(Id::PaperOutput) == (change.refused ? "PAPEROUTPUT_AUTO" : "PAPEROUTPUT_TRAY_LOWER"));
        CHECK(Offers(test, Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER") == !change.refused);
        CHECK(test.validationAgrees());

        // The upper tray lacks nothing, so the same finishing is now sent to a tray that takes it.
        // Page and validation have to agree on that as well.
        test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_UPPER");
        CHECK(test.validationAgrees());
    }
}

TEST_CASE("a tray of a two-or-three-hole puncher must take the holes that are chosen") {
    using enum TrayAbility;
    struct Case {
        std::initializer_list<TrayAbility> lacks;
        const char* holes;
        bool refused;
    };
    // Two holes from this kind of unit are a separate ability: a tray without Punch2 still takes
    // HOLE2 here, while one without Punch2Of2Or3 refuses it. Punching by size, with ON, is refused
    // only when the tray takes neither two nor three holes.
    const Case cases[] = {
        {{Punch3}, "HOLE3", true}, {{Punch2Of2Or3}, "HOLE2", true},      {{Punch2}, "HOLE2", false},
        {{Punch3}, "ON", false},   {{Punch2Of2Or3, Punch3}, "ON", true},
    };
    for (const Case& change : cases) {
        const std::string what = std::string(change.holes) + (change.refused ? " refused" : " taken");
        CAPTURE(what);
        const TwoTrays test(change.lacks, TwoTrays::kFinisherTrays, PunchKind::TwoOrThreeHoles);
        // LETTER bound at the long edge is used because both HOLE2 and HOLE3 can be chosen there.
        // The REQUIRE after the choice confirms it for each row.
        test.Select(Id::PageSize, "LETTER");
        test.Select(Id::BindingLocation, "LONGLT");
        test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER");
        test.Select(Id::Punch, change.holes);
        REQUIRE(test.value(Id::Punch) == change.holes);
        CHECK(test.value(Id::PaperOutput) == (change.refused ? "PAPEROUTPUT_AUTO" : "PAPEROUTPUT_TRAY_LOWER"));
        CHECK(Offers(test, Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER") == !change.refused);
        CHECK(test.validationAgrees());
    }
}

TEST_CASE("a two-or-three-hole unit that the device offers as one choice punches the holes that the size takes") {
    for (const char* holes : {"HOLE2", "HOLE3"}) {
        CAPTURE(holes);
        // Nothing is taken from the trays, so they play no part. The flag is switched on only
        // after the number of holes was chosen, which is the case of a stored job that meets a
        // device with the single choice.
        TwoTrays test({}, TwoTrays::kFinisherTrays, PunchKind::TwoOrThreeHoles);
        test.Select(Id::PageSize, "LETTER");
        test.Select(Id::BindingLocation, "LONGLT");
        test.Select(Id::Punch, holes);
        REQUIRE(test.value(Id::Punch) == holes);
        test.device().enabled.Set(FlagId::Hide2Or3Holes);
        test.Reopen();
        // The job is not left unpunched when its row disappears: HOLE2 and HOLE3 both turn into
        // ON, and neither row is shown any more.
        CHECK(test.value(Id::Punch) == "ON");
        CHECK_FALSE(Shows(test, Id::Punch, "HOLE2"));
        CHECK_FALSE(Shows(test, Id::Punch, "HOLE3"));
        CHECK(ValidationKeeps(test, Id::Punch));
    }
}

TEST_CASE("a tray that takes no transparencies is greyed for them") {
    TwoTrays test({});
    // The fixture lets both trays take transparencies, and here the lower one is removed again. It
    // is chosen first and accepted, since the pages are still ordinary paper.
    FindPaperTypeSlot(test.device(), MediaId::Transparency)->outputTrays = OutputTrayBit::FinisherUpper;
    test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER");
    test.Select(Id::PaperSelection, "TRANSPARENCY");
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTO");
    CHECK(test.offered(Id::PaperOutput) == "PAPEROUTPUT_AUTO PAPEROUTPUT_TRAY_UPPER");
    CHECK(test.validationAgrees());

    test.Select(Id::PaperSelection, "ALLPAGES");
    CHECK(Offers(test, Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER"));

    // So are the pages whose paper type is transparency, where the page lists the types and the paper is chosen by
    // its type.
    test.device().enabled.Clear(FlagId::MediaLibrary);
    test.Reopen();
    // The job went back to the automatic tray for the transparencies and is put on the lower tray
    // again here, so that the next refusal has something to act on. The type is chosen last, after
    // the selection and the method that let it be chosen.
    test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER");
    test.Select(Id::PaperSelection, "INSERTSHEET");
    test.Select(Id::PaperMethod, "PAPERTYPE");
    test.Select(Id::TextPaperType, "TRANSPARENCY");
    REQUIRE(test.value(Id::PaperMethod) == "PAPERTYPE");
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTO");
    CHECK_FALSE(Offers(test, Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER"));
    CHECK(test.validationAgrees());
}

TEST_CASE("stackers that take turns are greyed when either stack refuses the job, but not for its folds") {
    const TwoTrays test({TrayAbility::Staple, TrayAbility::ZFold},
                        {OutputTrayBit::StackerAStack, OutputTrayBit::StackerBStack});
    test.Select(Id::PaperOutput, "PAPEROUTPUT_AUTOCHANGE_STACKER_B");
    // The second stack lacks the Z fold and is greyed by itself, but both automatic changes stay
    // offered and the chosen one is kept. Folds thus count for a stack that is named directly and
    // not for stackers that take turns.
    test.Select(Id::Fold, "ZFOLD");
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTOCHANGE_STACKER_B");
    CHECK(test.offered(Id::PaperOutput) ==
          "PAPEROUTPUT_AUTO PAPEROUTPUT_STACKER_A_STACK PAPEROUTPUT_AUTOCHANGE_STACKER_A "
          "PAPEROUTPUT_AUTOCHANGE_STACKER_B");
    CHECK(test.validationAgrees());

    // The fold is removed before the staple is chosen, so only stapling is left to refuse. The
    // stack without it now takes both automatic changes with it, and the first stack alone remains
    // beside the automatic tray.
    test.Select(Id::Fold, "OFF");
    test.Select(Id::FinishingMethod, "STAPLE");
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTO");
    CHECK(test.offered(Id::PaperOutput) == "PAPEROUTPUT_AUTO PAPEROUTPUT_STACKER_A_STACK");
    CHECK(test.validationAgrees());
}

TEST_CASE("a poster is printed on one side, and printing on both sides leaves it") {
    TestSettings test(DeviceModel::Colour);
    // BINDING needs a device that binds books, so the unit is added for the third way of printing
    // on both sides.
    test.device().finishing.Set(Finishing::PerfectBinding);
    test.Reopen();
    test.Select(Id::PageSize, "LETTER");
    for (const std::string_view sides : {"TWOSIDED", "BOOKLET", "BINDING"}) {
        CAPTURE(sides);
        // The former round ends two-sided, and a poster is not offered then. Going back to one
        // side lets the poster be chosen, and the REQUIRE shows that the record really holds one
        // before it is taken away.
        test.Select(Id::PrintingSides, "ONESIDED");
        test.Select(Id::PageLayout, "POSTER_1X2");
        REQUIRE(test.settings().page.layout == PageLayout::Poster);
        test.Select(Id::PrintingSides, sides);
        CHECK(test.value(Id::PageLayout) == "NUP_1PAGES");
        CHECK(test.settings().page.layout != PageLayout::Poster);
        // Another poster layout than the one chosen is asked for, which shows that posters as such
        // are withdrawn and not only the row that was active. They return as soon as the job is
        // one-sided again.
        CHECK_FALSE(Offers(test, Id::PageLayout, "POSTER_2X2"));
    }
    test.Select(Id::PrintingSides, "ONESIDED");
    CHECK(Offers(test, Id::PageLayout, "POSTER_2X2"));
}

TEST_CASE("sets are turned only by a device without a stapler or an offset, on a size that it turns") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.device().enabled.has(FlagId::DeviceRotate));
    // The device can turn sets, but it also staples and shifts, so the item is hidden. It appears
    // once both abilities are cleared, while the flag for turning is the same before and after.
    CHECK_FALSE(test.item(Id::Rotate).visible());
    test.device().finishing.Clear(Finishing::Staple);
    test.device().functions.Clear(DeviceFunction::Shift);
    test.Reopen();
    REQUIRE(test.item(Id::Rotate).visible());

    struct Case {
        const char* size;
        const char* method;
        bool deviceSorts;
        const char* resolution;
        bool offered;
    };
    // The rows with and without deviceSorts differ by method: SORT needs a device that sorts,
    // while GROUP is turned without it. The last row is refused through the resolution alone,
    // because the flag for conflicts at 1200 dpi is set below.
    const Case cases[] = {
        {"A4", "SORT", true, "FINE", true},       {"A5", "SORT", true, "FINE", false},
        {"A4", "SORT", false, "FINE", false},     {"A4", "GROUP", false, "FINE", true},
        {"A4", "SORT", true, "SUPERFINE", false},
    };
    test.device().enabled.Set({FlagId::Resolution1200, FlagId::Conflicts1200Dpi});
    for (const Case& job : cases) {
        const std::string what = std::string(job.method) + " on " + job.size + " at " + job.resolution;
        CAPTURE(what);
        CAPTURE(job.deviceSorts);
        // Turning has to be switched on in a state that allows it, so sorting by the device, A4,
        // SORT and FINE are restored first. The REQUIRE proves that the flag was set, and each row
        // then shows whether it survives its own change.
        test.device().enabled.Assign(FlagId::DeviceSort, true);
        test.Reopen();
        test.Select(Id::PageSize, "A4");
        test.Select(Id::OutputSize, "DRAFT");
        test.Select(Id::FinishingMethod, "SORT");
        test.Select(Id::Resolution, "FINE");
        test.Switch(Id::Rotate, true);
        REQUIRE(test.settings().finishing.flags.has(FinishingFlag::Rotate));

        test.Select(Id::FinishingMethod, job.method);
        test.device().enabled.Assign(FlagId::DeviceSort, job.deviceSorts);
        test.Reopen();
        test.Select(Id::Resolution, job.resolution);
        test.Select(Id::PageSize, job.size);
        CHECK(test.item(Id::Rotate).enabled() == job.offered);
        CHECK(test.settings().finishing.flags.has(FinishingFlag::Rotate) == job.offered);
    }
}

/// The finishings that a job's media can refuse, as the page offers them: each word is offered when it is listed.
std::string FinishingsOffered(const TestSettings& test, std::initializer_list<const char*> finishings) {
    std::string offered;
    for (const std::string_view finishing : finishings) {
        // Turning and shifting are boxes that are on or off, while the other words are options of
        // one list. The identifier below is meant only for boxes: for a word such as STAPLE it
        // yields Rotate, but the condition then asks the list and ignores it.
        const bool box = finishing == "SHIFT" || finishing == "ROTATE";
        const SettingId id = finishing == "SHIFT" ? Id::Shift : Id::Rotate;
        if (box ? test.item(id).visible() && test.item(id).enabled() : Offers(test, Id::FinishingMethod, finishing)) {
            offered.append(offered.empty() ? "" : " ").append(finishing);
        }
    }
    // The words come back in the order in which they were passed in. Callers can therefore compare
    // the result with a string built by walking the same list.
    return offered;
}

/// Switches on each finishing that is offered and checks that validation keeps it; one that is not offered must be
/// off, as validation leaves it.
void CheckFinishingsKept(const TestSettings& test, std::initializer_list<const char*> finishings) {
    // The list is padded with a space at both ends and read once before anything is chosen.
    // Searching for a word with its spaces keeps STAPLE from being found inside ECOSTAPLE, and
    // later choices do not affect what counts as offered.
    const std::string offered = " " + FinishingsOffered(test, finishings) + " ";
    for (const std::string_view finishing : finishings) {
        CAPTURE(finishing);
        const bool box = finishing == "SHIFT" || finishing == "ROTATE";
        const SettingId id = box ? (finishing == "SHIFT" ? Id::Shift : Id::Rotate) : Id::FinishingMethod;
        if (offered.contains(" " + std::string(finishing) + " ")) {
            box ? test.Switch(id, true) : test.Select(id, finishing);
            CHECK(test.value(id) == (box ? "ON" : finishing));
        } else {
            // A finishing that is not offered is not tried. It is enough that it is off, whether
            // because it was never chosen or because the rules removed it, and validation has to
            // see it the same way.
            CHECK(test.value(id) != (box ? "ON" : finishing));
        }
        CHECK(ValidationKeeps(test, id));
        // The finishing is taken back before the next one, because they can exclude each other:
        // stapled sets, for example, may not be shifted. Each word is thus tested alone, and the
        // job ends sorted and with the box off.
        if (box) test.Switch(id, false);
        test.Select(Id::FinishingMethod, "SORT");
    }
}

TEST_CASE("the offset, turning and stapling are offered only where the job's checked media take them") {
    constexpr MediaChoice kEnvelope{BrandId::BuiltIn, MediaId::Envelope};
    constexpr MediaChoice kPrinterDefault{BrandId::BuiltIn, MediaId::PrinterDefault};
    constexpr MediaChoice kLibraryEnvelope{BrandId{3}, MediaId{17}};
    struct Case {
        const char* selection;
        const char* method;  // chosen while sheets are inserted, and kept, greyed, for the other selections
        MediaChoice medium;
        bool lastPageOnly;  // else every page is printed on it
        bool detectsLibrary;
        const char* offered;
    };
    // The media library gives the pages' types, here written as its dialog writes them. Envelopes take none of these
    // finishings, nor does the library's envelope, whether or not the device tells its library's types apart;
    // transparencies take the offset and turning only. A page left to the printer takes them all.
    const Case cases[] = {
        {"ALLPAGES", "PAPERSELECTION", kEnvelope, false, false, ""},
        {"ALLPAGES", "PAPERSELECTION", kPrinterDefault, false, false, "SHIFT STAPLE ECOSTAPLE ROTATE"},
        {"ALLPAGES", "PAPERSELECTION", kLibraryEnvelope, false, false, ""},
        {"ALLPAGES", "PAPERSELECTION", kLibraryEnvelope, false, true, ""},
        {"FIRSTLAST", "PAPERSELECTION", kEnvelope, false, false, "SHIFT STAPLE ECOSTAPLE ROTATE"},
        {"FIRSTLAST", "PAPERTYPE", kEnvelope, true, false, ""},
        {"FIRSTLAST", "PAPERTYPE", kPrinterDefault, false, false, "SHIFT STAPLE ECOSTAPLE ROTATE"},
        {"FIRST2NDLAST", "PAPERTYPE", kEnvelope, true, false, ""},
        {"FIRST2NDLAST", "PAPERSELECTION", kEnvelope, false, false, "SHIFT STAPLE ECOSTAPLE ROTATE"},
        {"ADDCOVER", "PAPERTYPE", kEnvelope, false, false, ""},
        {"ADDCOVER", "PAPERSELECTION", kEnvelope, false, false, "SHIFT STAPLE ECOSTAPLE ROTATE"},
        {"INSERTSHEET", "PAPERTYPE", kEnvelope, false, false, ""},
        {"INSERTSHEET", "PAPERSELECTION", kEnvelope, false, false, "SHIFT STAPLE ECOSTAPLE ROTATE"},
        {"TRANSPARENCY", "PAPERTYPE", kEnvelope, false, false, "SHIFT ROTATE"},
        {"TRANSPARENCY", "PAPERSELECTION", kEnvelope, false, false, "SHIFT STAPLE ECOSTAPLE ROTATE"},
    };
    // A device that staples, with and without staples, and shifts; and one that only turns the sets.
    for (const bool turns : {false, true}) {
        TestSettings test(DeviceModel::Colour);
        REQUIRE(test.device().enabled.has(FlagId::MediaLibrary));
        // The two devices exclude each other, since turning is offered only without a stapler and
        // an offset. The second device therefore lists ROTATE alone, and the first leaves it out.
        if (turns) {
            test.device().finishing.Clear(Finishing::Staple);
            test.device().functions.Clear(DeviceFunction::Shift);
        } else {
            test.device().finishing.Set(Finishing::EcoStaple);
        }
        const DeviceMediaRow libraryEnvelope{.key = kLibraryEnvelope,
                                             .weight = 90,
                                             .material = Material::Plain,
                                             .kind = MediaKind::Envelope,
                                             .color = MediaColor::White};
        test.SetDeviceMedia(std::span(&libraryEnvelope, 1));
        test.Reopen();
        const auto finishings = turns ? std::initializer_list<const char*>{"ROTATE"}
                                      : std::initializer_list<const char*>{"SHIFT", "STAPLE", "ECOSTAPLE"};
        test.Select(Id::PageSize, "A4");
        test.Select(Id::OutputSize, "DRAFT");
        test.Select(Id::PrintingSides, "ONESIDED");
        for (const Case& job : cases) {
            const std::string what = std::string(job.selection) + " by " + job.method + " on " +
                                     std::to_string(std::to_underlying(job.medium.media)) +
                                     (job.lastPageOnly ? " (last page)" : "") +
                                     (job.detectsLibrary ? ", detected" : "");
            CAPTURE(what);
            test.device().enabled.Assign(FlagId::DetectType2, job.detectsLibrary);
            test.Select(Id::FinishingMethod, "SORT");
            // The method is chosen while sheets are inserted and then carried over to the
            // selection under test. The REQUIRE below makes sure that the selection was really
            // taken.
            test.Select(Id::PaperSelection, "INSERTSHEET");
            test.Select(Id::PaperMethod, job.method);
            test.Select(Id::PaperSelection, job.selection);
            REQUIRE(test.value(Id::PaperSelection) == job.selection);
            PdlPaperSettings& paper = test.settings().pdl.paper;
            // Four pages get a medium. With lastPageOnly the first three are left to the printer
            // and the envelope is on the last page alone, which must be enough to refuse the
            // finishings. The film is not touched, so rows for transparencies do not depend on the
            // envelope.
            paper.firstPageMedia = paper.secondPageMedia = paper.jobMedia =
                job.lastPageOnly ? kPrinterDefault : job.medium;
            paper.lastPageMedia = job.medium;
            test.Reload();

            // The row names finishings for both devices together, and only those that this device
            // knows are expected. For transparencies by type, SHIFT ROTATE becomes SHIFT on the
            // stapling device and ROTATE on the one that turns.
            std::string expected;
            for (const std::string_view finishing : finishings) {
                if ((" " + std::string(job.offered) + " ").contains(" " + std::string(finishing) + " ")) {
                    expected.append(expected.empty() ? "" : " ").append(finishing);
                }
            }
            CHECK(FinishingsOffered(test, finishings) == expected);
            CheckFinishingsKept(test, finishings);
        }
    }

    // Printed on both sides, which an envelope cannot be, all pages get another medium from validation, unless they
    // are chosen by type: then the envelope keeps refusing the offset.
    TestSettings test(DeviceModel::Colour);
    test.Select(Id::PageSize, "A4");
    test.Select(Id::FinishingMethod, "SORT");
    for (const char* method : {"PAPERSELECTION", "PAPERTYPE"}) {
        CAPTURE(method);
        test.Select(Id::PaperSelection, "INSERTSHEET");
        test.Select(Id::PaperMethod, method);
        test.Select(Id::PrintingSides, "TWOSIDED");
        // The envelope is written straight into the record of a two-sided job, since the page need
        // not allow that pair. Reload then lets the rules judge it, and the job has to stay
        // two-sided for the checks that follow.
        test.settings().pdl.paper.jobMedia = kEnvelope;
        test.Reload();
        REQUIRE(test.value(Id::PrintingSides) == "TWOSIDED");
        CheckFinishingsKept(test, {"SHIFT"});
        CHECK(FinishingsOffered(test, {"SHIFT"}) == (std::string_view(method) == "PAPERTYPE" ? "" : "SHIFT"));
        // Moving to all pages makes the offset available again under both methods. The box was
        // left off by the check before, so it is switched on and validated anew here.
        test.Select(Id::PaperSelection, "ALLPAGES");
        CHECK(FinishingsOffered(test, {"SHIFT"}) == "SHIFT");
        CheckFinishingsKept(test, {"SHIFT"});
    }
}

TEST_CASE("sets are shifted only on a size that the offset unit takes, and booklets only while they are not folded") {
    TestSettings test(DeviceModel::Colour);
    struct Case {
        const char* size;
        const char* method;
        const char* sides;
        const char* centerFold;
        bool offered;
    };
    const Case cases[] = {
        {"A4", "SORT", "ONESIDED", "OFF", true},     {"A4", "GROUP", "ONESIDED", "OFF", true},
        {"P10X8", "SORT", "ONESIDED", "OFF", false}, {"A4", "SORT", "BOOKLET", "OFF", true},
        {"A4", "SORT", "BOOKLET", "FOLD", false},
    };
    // A device without this ability might refuse the offset for any booklet. With it, the two
    // booklet rows on A4 differ only in the centre fold: OFF keeps the offset and FOLD takes it
    // away.
    REQUIRE(test.device().enabled.has(FlagId::BookletShift));
    for (const Case& job : cases) {
        const std::string what = std::string(job.method) + " on " + job.size + ", " + job.sides + " " + job.centerFold;
        CAPTURE(what);
        // The centre fold is cleared while the former row's booklet may still be there, and one
        // side, A4 and SORT follow. Only then is the offset switched on, and the REQUIRE confirms
        // it, so a lost offset is the work of the row's own choices.
        test.Select(Id::CenterFold, "OFF");
        test.Select(Id::PrintingSides, "ONESIDED");
        test.Select(Id::PageSize, "A4");
        test.Select(Id::FinishingMethod, "SORT");
        test.Switch(Id::Shift, true);
        REQUIRE(test.settings().pdl.finishing.output.has(OutputFlag::Offset));

        test.Select(Id::FinishingMethod, job.method);
        test.Select(Id::PageSize, job.size);
        test.Select(Id::PrintingSides, job.sides);
        // The centre fold belongs to booklets only, so it is left alone for one-sided rows.
        if (std::string_view(job.sides) == "BOOKLET") test.Select(Id::CenterFold, job.centerFold);
        CHECK(test.item(Id::Shift).enabled() == job.offered);
        CHECK(test.settings().pdl.finishing.output.has(OutputFlag::Offset) == job.offered);
    }
}

TEST_CASE("a booklet that a smaller size no longer lets be stitched is shifted again") {
    TestSettings test(DeviceModel::Colour);
    test.Select(Id::PageSize, "INDEX_5X8");
    test.Select(Id::OutputSize, "A4");
    test.Select(Id::FinishingMethod, "SORT");
    test.Select(Id::PrintingSides, "BOOKLET");
    // The job is set up step by step: the sides first, then the layout by the device, then the
    // stitching, which the REQUIRE shows to be accepted on A4. Stitching switches the offset off
    // without the user having asked for it.
    test.Select(Id::BookletPrintingProcess, "INDEVICE");
    test.Select(Id::CenterFold, "STPL");
    REQUIRE(test.value(Id::CenterFold) == "STPL");
    CHECK(test.value(Id::Shift) == "OFF");
    CHECK(ValidationKeeps(test, Id::Shift));

    // The page stays INDEX_5X8 and only the sheet shrinks to A5, which the stitcher does not take.
    // Losing the stitching removes the reason for having no offset, so the offset comes back by
    // itself.
    test.Select(Id::OutputSize, "A5");
    REQUIRE(test.value(Id::CenterFold) == "OFF");
    CHECK(test.value(Id::Shift) == "ON");
    CHECK(test.item(Id::Shift).enabled());
    CHECK(ValidationKeeps(test, Id::Shift));
}

TEST_CASE("grouped sets, and stapled ones that the device shifts, are shifted at every copy") {
    TestSettings test(DeviceModel::Colour);
    struct Case {
        const char* method;
        bool staplesShifted;
        bool deviceSorts;
        int copies;
    };
    // Five copies are entered for every row, and the result is either kept or set to one. GROUP
    // and shifted staples give one, and so does SORT where the device does not sort. STAPLE on a
    // device that does not shift stapled sets keeps the five.
    const Case cases[] = {
        {"SORT", false, true, 5},  {"GROUP", false, true, 1}, {"STAPLE", false, true, 5},
        {"STAPLE", true, true, 1}, {"SORT", false, false, 1},
    };
    for (const Case& job : cases) {
        CAPTURE(job.method);
        CAPTURE(job.staplesShifted);
        CAPTURE(job.deviceSorts);
        // Both abilities are put back before the number is entered, because the field may be fixed
        // at one copy under the former row's device. The REQUIRE proves that the five was stored,
        // so a later one comes from the row.
        test.device().enabled.Assign(FlagId::StapleShift, false);
        test.device().enabled.Assign(FlagId::DeviceSort, true);
        test.Reopen();
        test.Select(Id::PageSize, "A4");
        test.Select(Id::FinishingMethod, "SORT");
        test.Switch(Id::Shift, true);
        test.SetNumber(Id::CopyForOffset, 5);
        REQUIRE(test.settings().pdl.finishing.copiesPerOffset == 5);

        test.device().enabled.Assign(FlagId::StapleShift, job.staplesShifted);
        test.device().enabled.Assign(FlagId::DeviceSort, job.deviceSorts);
        test.Reopen();
        test.Select(Id::FinishingMethod, job.method);
        CHECK(test.settings().pdl.finishing.copiesPerOffset == job.copies);
        const bool shifted = test.settings().pdl.finishing.output.has(OutputFlag::Offset);
        // A kept number is not enough to enable the field, as the job must also be shifted. STAPLE
        // without shifted staples still stores five, but the field is greyed while the offset is
        // off.
        CHECK(test.item(Id::CopyForOffset).enabled() == (job.copies != 1 && shifted));
    }
}

TEST_CASE("an offset that stapling took away comes back with sorting, unless the user had switched it off") {
    // This printer shifts no stapled sets, and its stapler takes no SRA3: there the rules sort the job again.
    TestSettings test(DeviceModel::Colour);
    for (const bool switchedOff : {false, true}) {
        CAPTURE(switchedOff);
        test.Select(Id::PageSize, "PHOTO_L2");
        test.Select(Id::OutputSize, "LETTER");
        test.Select(Id::FinishingMethod, "SORT");
        test.Switch(Id::Shift, true);
        // The offset is switched on in both rounds and off again in the second. Only this explicit
        // step by the user counts as declining, which the flag OffsetDeclined records for later.
        if (switchedOff) test.Switch(Id::Shift, false);

        test.Select(Id::FinishingMethod, "STAPLE");
        CHECK(test.value(Id::Shift) == "OFF");
        CHECK_FALSE(test.item(Id::Shift).enabled());
        // The box shows OFF in both rounds, so the page alone cannot tell the two cases apart. The
        // flag can: it stays clear when stapling removed the offset and is set when the user did.
        CHECK(test.settings().pdl.finishing.output.has(OutputFlag::OffsetDeclined) == switchedOff);

        // The size drops the staple, and the job is sorted again without a choice by the user. In
        // the first round the offset returns, in the second the recorded refusal keeps it off, and
        // in both the box can be used again.
        test.Select(Id::OutputSize, "SRA3");
        REQUIRE(test.value(Id::FinishingMethod) == "SORT");
        CHECK(test.value(Id::Shift) == (switchedOff ? "OFF" : "ON"));
        CHECK(test.item(Id::Shift).enabled());
        CHECK(ValidationKeeps(test, Id::Shift));
    }
}

TEST_CASE(
    "only booklets are folded in the middle, on a size that the saddle stitcher takes, and trimmed by a trimmer") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE_FALSE(test.device().finishing.has(Finishing::ForeTrimmer));
    struct Case {
        const char* sides;
        const char* size;
        const char* becomes;
    };
    const Case cases[] = {
        {"BOOKLET", "A4", "STPL"},
        {"TWOSIDED", "A4", "OFF"},
        {"BOOKLET", "A5", "OFF"},
    };
    for (const Case& job : cases) {
        const std::string what = std::string(job.sides) + " on " + job.size;
        CAPTURE(what);
        test.Select(Id::PageSize, "A4");
        test.Select(Id::PrintingSides, "BOOKLET");
        // The full list is required before the row changes anything, and the trimmed variant is
        // missing from it because the preset has no trimmer. Stitching is then chosen on A4, so
        // that sides or size can take it away.
        REQUIRE(test.offered(Id::CenterFold) == "OFF FOLD STPL");
        test.Select(Id::CenterFold, "STPL");
        test.Select(Id::PrintingSides, job.sides);
        test.Select(Id::PageSize, job.size);
        CHECK(test.value(Id::CenterFold) == job.becomes);
        // The first letter tells STPL from OFF, the only two results in the table. The stitching
        // flag in the record and the enabled state both have to follow the value, so no booklet
        // flag is left on a job that is no longer stitched.
        CHECK(test.settings().layout.booklet.flags.has(BookletFlag::SaddleStitch) == (job.becomes[0] == 'S'));
        CHECK(test.item(Id::CenterFold).enabled() == (job.becomes[0] == 'S'));
    }

    // A trimmed booklet is only stitched once the trimmer is gone.
    MakeTrimmedBooklet(test);
    // The trimmer goes while the trimmed booklet is chosen. The job falls back one step to
    // stitching and not to OFF, since the stitcher is still there.
    test.device().finishing.Clear(Finishing::ForeTrimmer);
    test.Reopen();
    CHECK(test.value(Id::CenterFold) == "STPL");
    CHECK(test.offered(Id::CenterFold) == "OFF FOLD STPL");
}

TEST_CASE("no gutter is left on a poster, nor between mixed sizes where the device makes none; both fields show one") {
    TestSettings test(DeviceModel::Colour);
    test.Select(Id::PrintingSides, "ONESIDED");
    test.Select(Id::OutputSize, "DRAFT");
    test.Select(Id::PageSize, "A4");
    REQUIRE(test.item(Id::GutterButton).enabled());
    test.SetNumber(Id::Gutter, 5);
    // Two fields stand for one stored gutter. A number typed in either of them has to show in the
    // other at once: 5 goes from the ordinary field to the one for mixed sizes, and 7 goes back
    // the other way.
    CHECK(test.value(Id::MixedPaperGutter) == "5");
    test.SetNumber(Id::MixedPaperGutter, 7);
    CHECK(test.value(Id::Gutter) == "7");
    CHECK(test.settings().layout.gutter == 7);

    // Only a device that makes a margin of its own keeps one between mixed sizes, where their dialog sets it.
    struct Case {
        bool poster;
        bool deviceMargin;
        bool kept;
    };
    const Case cases[] = {{true, true, false}, {false, false, false}, {false, true, true}};
    for (const Case& job : cases) {
        CAPTURE(job.poster);
        CAPTURE(job.deviceMargin);
        test.device().enabled.Assign(FlagId::DeviceBindMargin, job.deviceMargin);
        test.Reopen();
        // The gutter is entered again for each row, because the former row may have set it to
        // zero. The poster or the mixing comes afterwards and is then the cause of the loss.
        test.SetNumber(Id::Gutter, 7);
        if (job.poster) {
            test.Select(Id::PageLayout, "POSTER_2X2");
        } else {
            test.Switch(Id::MixedPaperPrint, true);
            REQUIRE(test.value(Id::MixedPaperPrint) == "ON");
        }
        // The button and both fields follow the same expectation as the stored number. A gutter
        // that is not kept is stored as 0 and not merely hidden, and validation has to agree with
        // that.
        CHECK(test.item(Id::GutterButton).enabled() == job.kept);
        CHECK(test.item(Id::Gutter).enabled() == job.kept);
        CHECK(test.item(Id::MixedPaperGutter).enabled() == job.kept);
        CHECK(test.settings().layout.gutter == (job.kept ? 7 : 0));
        CHECK(ValidationKeeps(test, Id::Gutter));

        // Both causes are undone whichever one the row used, so the next row starts from a plain
        // page. The button has to be enabled again, but the number is not expected to return.
        test.Select(Id::PageLayout, "NUP_1PAGES");
        test.Switch(Id::MixedPaperPrint, false);
        CHECK(test.item(Id::GutterButton).enabled());
    }
}

TEST_CASE("transparencies whose media are checked are printed on one side") {
    const TestSettings test(DeviceModel::Colour);
    test.Select(Id::OutputSize, "DRAFT");
    test.Select(Id::PageSize, "A4");
    // The booklet is made while sheets are inserted, where both the method and the two sides are
    // accepted, and the film comes last. The final REQUIRE shows that the method has survived the
    // change of selection, because the two calls differ in nothing else.
    const auto chooseBookletOnFilm = [&](const char* method) {
        test.Select(Id::PaperSelection, "INSERTSHEET");
        test.Select(Id::PaperMethod, method);
        test.Select(Id::PrintingSides, "BOOKLET");
        REQUIRE(test.value(Id::PrintingSides) == "BOOKLET");
        test.Select(Id::PaperSelection, "TRANSPARENCY");
        REQUIRE(test.value(Id::PaperMethod) == method);
    };

    chooseBookletOnFilm("PAPERTYPE");
    CHECK(test.value(Id::PrintingSides) == "ONESIDED");
    // One side must be the value and also the only way left: neither plain two-sided printing nor
    // a booklet may be offered for film that is checked.
    CHECK_FALSE(Offers(test, Id::PrintingSides, "TWOSIDED"));
    CHECK_FALSE(Offers(test, Id::PrintingSides, "BOOKLET"));
    CHECK(ValidationKeeps(test, Id::PrintingSides));

    // Chosen by source, they are not checked.
    chooseBookletOnFilm("PAPERSELECTION");
    CHECK(test.value(Id::PrintingSides) == "BOOKLET");
    CHECK(ValidationKeeps(test, Id::PrintingSides));
}

TEST_CASE("sizes are mixed only where the device pairs them, and the pairs follow the size") {
    const TestSettings test(DeviceModel::Colour);
    test.Select(Id::OutputSize, "DRAFT");
    test.Select(Id::PageSize, "A4");
    REQUIRE(test.item(Id::MixedPaperPrint).visible());
    REQUIRE(test.item(Id::MixedPaperPrint).enabled());
    // Mixing is switched on while the size is A4, and it stays on through the change to B4. The
    // list of pairs and the stored kind have to follow the new size, from A3 with A4 to B4 with
    // B5.
    test.Switch(Id::MixedPaperPrint, true);
    CHECK(test.offered(Id::MixedPaperSize) == "MIXEDPAPER_A3A4");

    test.Select(Id::PageSize, "B4");
    CHECK(test.offered(Id::MixedPaperSize) == "MIXEDPAPER_B4B5");
    CHECK(test.settings().pdl.finishing.mixedPaper.kind == MixedPaperKind::B4WithB5);

    // A size of no pair, and one that this device does not mix with A4, switch mixing off.
    for (const char* size : {"P10X12", "A5"}) {
        CAPTURE(size);
        // The size that ended the former round does not allow mixing, so the job returns to B4
        // before the switch is used. On A5 or P10X12 itself the switch would be greyed from the
        // start.
        test.Select(Id::PageSize, "B4");
        test.Switch(Id::MixedPaperPrint, true);
        test.Select(Id::PageSize, size);
        CHECK_FALSE(test.item(Id::MixedPaperPrint).enabled());
        CHECK(test.value(Id::MixedPaperPrint) == "OFF");
    }
}

TEST_CASE(
    "every job is sorted in some way, and transparencies, inserted sheets, booklets and saddle folds are not grouped") {
    const StapledJob test;
    // The row for no sorting exists in the list, so it can be looked up, but it is not shown to
    // the user.
    CHECK_FALSE(test.choice(Id::FinishingMethod).findByKeyword("OFF")->shown);
    // A record without any finishing flag is a state that the page does not offer. Reading it must
    // settle on SORT, and validation must agree, or the same record would mean different things in
    // the two places.
    test.settings().finishing.flags = {};
    test.Reload();
    CHECK(test.value(Id::FinishingMethod) == "SORT");
    CHECK(ValidationKeeps(test, Id::FinishingMethod));

    struct Case {
        Id id;
        const char* keyword;
        const char* method;
        const char* becomes;
    };
    // Grouping is lost in two ways. Transparencies and inserted sheets turn STAPLEGROUP into
    // STAPLE and keep the staple, while the saddle fold takes both away and leaves SORT. The last
    // row is the counterpart: printing on two sides by itself leaves STAPLEGROUP alone.
    const Case cases[] = {
        {Id::PaperSelection, "TRANSPARENCY", "GROUP", "SORT"},
        {Id::PaperSelection, "TRANSPARENCY", "STAPLEGROUP", "STAPLE"},
        {Id::PaperSelection, "INSERTSHEET", "GROUP", "SORT"},
        {Id::PaperSelection, "INSERTSHEET", "STAPLEGROUP", "STAPLE"},
        {Id::PrintingSides, "BOOKLET", "GROUP", "SORT"},
        {Id::Fold, "SADDLE", "STAPLEGROUP", "SORT"},
        {Id::PrintingSides, "TWOSIDED", "STAPLEGROUP", "STAPLEGROUP"},
    };
    for (const Case& job : cases) {
        const std::string what = std::string(job.method) + " with " + job.keyword;
        CAPTURE(what);
        // Selection, sides and fold are returned to plain values before the method is chosen,
        // because any of them could have been left by the former row in a state that refuses
        // grouping.
        test.Select(Id::PaperSelection, "ALLPAGES");
        test.Select(Id::PrintingSides, "ONESIDED");
        test.Select(Id::Fold, "OFF");
        test.Select(Id::FinishingMethod, job.method);
        test.Select(job.id, job.keyword);
        REQUIRE(test.value(job.id) == job.keyword);
        CHECK(test.value(Id::FinishingMethod) == job.becomes);
        CHECK(Offers(test, Id::FinishingMethod, job.method) == (job.method == std::string_view(job.becomes)));
        CHECK(ValidationKeeps(test, Id::FinishingMethod));
    }
}

TEST_CASE("a booklet's creep correction and spine press are offered where the device makes booklets and presses") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.device().enabled.has(FlagId::DeviceBooklet));
    CHECK(test.item(Id::CreepCorrection).visible());
    const SettingId press[] = {Id::UseFlatten, Id::SaddlePress};
    // The pressing items are hidden although the device makes booklets, because the preset has no
    // press. Creep correction, by contrast, needs only the booklets and is visible already.
    for (const SettingId id : press) CHECK_FALSE(test.item(id).visible());

    test.device().enabled.Set(FlagId::SaddlePress);
    test.device().finishing.Set(Finishing::SaddleStitch);
    test.Reopen();
    for (const SettingId id : press) CHECK(test.item(id).visible());
    // Three settings are moved away from their defaults and the press is switched on, so that each
    // one has something to lose below. The press is also checked in the record, where it is a flag
    // of the finisher.
    test.Switch(Id::CreepCorrection, true);
    test.Select(Id::CreepSetting, "ENTIRECOPY");
    test.SetNumber(Id::CreepCorrectionWidth, 150);
    test.Switch(Id::UseFlatten, true);
    CHECK(test.settings().pdl.finishing.finisher.has(FinisherFlag::SaddlePress));

    // A device type without its own booklets takes them away.
    test.device().enabled.Assign(FlagId::DeviceBooklet, false);
    test.Reopen();
    CHECK_FALSE(test.item(Id::CreepCorrection).visible());
    CHECK(test.value(Id::CreepCorrection) == "OFF");
    CHECK(test.value(Id::CreepSetting) == "DEVICE");
    CHECK(test.settings().pdl.finishing.creepWidth == 0);
    CHECK(test.value(Id::UseFlatten) == "OFF");
    CHECK_FALSE(test.settings().pdl.finishing.finisher.has(FinisherFlag::SaddlePress));
}

TEST_CASE("a booklet is laid out by the device or the application only where the job lets it") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set({FlagId::Resolution1200, FlagId::Conflicts1200Dpi});
    test.Reopen();
    REQUIRE(test.item(Id::BookletPrintingProcess).visible());

    struct Case {
        const char* spool;
        const char* operation;
        const char* resolution;
        const char* chosen;
        const char* process;
        const char* offered;
        bool enabled;
    };
    // Spooling and resolution each remove one choice. DISABLE removes INHOST and SUPERFINE removes
    // INDEVICE, so with both only INAPP remains and the item is greyed, having nothing to choose.
    // FOLVERIN greys it in another way: the list stays complete, but the value is fixed at INHOST.
    const Case cases[] = {
        {"AUTO", "PRINT", "FINE", "INDEVICE", "INDEVICE", "INHOST INDEVICE INAPP", true},
        {"AUTO", "PRINT", "FINE", "INAPP", "INAPP", "INHOST INDEVICE INAPP", true},
        // Edited and previewed first: the driver lays it out.
        {"AUTO", "FOLVERIN", "FINE", "INDEVICE", "INHOST", "INHOST INDEVICE INAPP", false},
        {"AUTO", "FOLVERIN", "FINE", "INAPP", "INHOST", "INHOST INDEVICE INAPP", false},
        // The device makes no booklets at 1200 dpi.
        {"AUTO", "PRINT", "SUPERFINE", "INDEVICE", "INHOST", "INHOST INAPP", true},
        {"AUTO", "PRINT", "SUPERFINE", "INAPP", "INAPP", "INHOST INAPP", true},
        // Sent to the device as it is: never the driver.
        {"DISABLE", "PRINT", "FINE", "INHOST", "INDEVICE", "INDEVICE INAPP", true},
        {"DISABLE", "PRINT", "FINE", "INAPP", "INAPP", "INDEVICE INAPP", true},
        {"DISABLE", "PRINT", "SUPERFINE", "INDEVICE", "INAPP", "INAPP", false},
    };
    for (const Case& job : cases) {
        const std::string what =
            std::string(job.chosen) + " with spooling " + job.spool + ", " + job.operation + " at " + job.resolution;
        CAPTURE(what);
        // Spooling, operation and resolution are put back to values that leave the item free
        // before the row's process is chosen. The REQUIRE shows that it was accepted, so the
        // expected process is the reaction to the three changes that follow.
        test.Select(Id::SpoolSetting, "AUTO");
        test.Select(Id::JobOperation, "PRINT");
        test.Select(Id::Resolution, "FINE");
        test.Select(Id::PrintingSides, "BOOKLET");
        test.Select(Id::BookletPrintingProcess, job.chosen);
        REQUIRE(test.value(Id::BookletPrintingProcess) == job.chosen);

        test.Select(Id::SpoolSetting, job.spool);
        test.Select(Id::JobOperation, job.operation);
        test.Select(Id::Resolution, job.resolution);
        CHECK(test.value(Id::BookletPrintingProcess) == job.process);
        CHECK(test.offered(Id::BookletPrintingProcess) == job.offered);
        CHECK(test.item(Id::BookletPrintingProcess).enabled() == job.enabled);
        CHECK(ValidationKeeps(test, Id::BookletPrintingProcess));
    }

    // A device type that makes no booklets itself leaves them to the driver.
    test.Select(Id::SpoolSetting, "AUTO");
    test.Select(Id::JobOperation, "PRINT");
    test.Select(Id::Resolution, "FINE");
    // INAPP is chosen because it differs from the expected fallback. If the item were merely
    // hidden without a change of value, it would still hold INAPP.
    test.Select(Id::BookletPrintingProcess, "INAPP");
    test.device().enabled.Clear(FlagId::DeviceBooklet);
    test.Reopen();
    CHECK_FALSE(test.item(Id::BookletPrintingProcess).visible());
    CHECK(test.value(Id::BookletPrintingProcess) == "INHOST");
    CHECK(ValidationKeeps(test, Id::BookletPrintingProcess));
}

TEST_CASE("a Z fold, like no fold, has no pattern to choose") {
    StapledJob test;
    test.device().foldKinds.Set({FoldKind::Z, FoldKind::C});
    test.Reopen();
    test.Select(Id::PageSize, "A4");
    for (const char* fold : {"ZFOLD", "OFF"}) {
        CAPTURE(fold);
        // A fold with patterns is chosen first, and a pattern other than the first is picked.
        // Without that the expected PATTERN1 might just be the value from the start, and the
        // return to it would prove nothing.
        test.Select(Id::Fold, "CFOLD");
        test.Select(Id::FoldDetailsPattern, "FOLDDETAILS_PATTERN3");
        REQUIRE(test.item(Id::FoldDetailsPattern).enabled());
        test.Select(Id::Fold, fold);
        CHECK(test.value(Id::FoldDetailsPattern) == "FOLDDETAILS_PATTERN1");
        // The pattern is reset and also greyed, and validation agrees with the reset value. A
        // third pattern kept behind a Z fold would otherwise come back into play with the next
        // fold that has patterns.
        CHECK_FALSE(test.item(Id::FoldDetailsPattern).enabled());
        CHECK(ValidationKeeps(test, Id::FoldDetailsPattern));
    }
}

TEST_CASE("mixed sizes are stapled only where both sizes, laid out by the pattern, take the staples") {
    const StapledJob test;
    test.Select(Id::OutputSize, "DRAFT");
    test.Select(Id::PageSize, "A4");
    test.Select(Id::FinishingMethod, "STAPLE");
    test.Switch(Id::MixedPaperPrint, true);
    // The pair follows from A4 and is checked before the pattern is set, because the positions in
    // the table hold for A3 mixed with A4. The staple is set to LEFT_W, which the first pattern
    // allows and the second does not.
    REQUIRE(test.value(Id::MixedPaperSize) == "MIXEDPAPER_A3A4");
    test.Select(Id::MixedPaperPattern, "MIXEDPAPER_PATTERN1");
    test.Select(Id::StaplePosition, "LEFT_W");

    struct Case {
        const char* pattern;
        const char* offered;
        const char* moved;
    };
    const Case cases[] = {
        {"MIXEDPAPER_PATTERN2", "UPPER_RIGHT_S LOWER_LEFT_S", "UPPER_RIGHT_S"},
        {"MIXEDPAPER_PATTERN4", "UPPER_LEFT_S", "UPPER_LEFT_S"},
        {"MIXEDPAPER_PATTERN1", "UPPER_LEFT_S LEFT_W LOWER_LEFT_S", "UPPER_LEFT_S"},
    };
    // The rows build on each other, since nothing is reset between them. LEFT_W is not possible
    // under the second pattern and moves to the first one offered, UPPER_RIGHT_S. The fourth
    // pattern leaves only UPPER_LEFT_S. Back under the first pattern that corner is still allowed,
    // so the staple stays there and does not return to LEFT_W.
    for (const Case& mixed : cases) {
        CAPTURE(mixed.pattern);
        test.Select(Id::MixedPaperPattern, mixed.pattern);
        CHECK(test.offered(Id::StaplePosition) == mixed.offered);
        CHECK(test.value(Id::StaplePosition) == mixed.moved);
        CHECK(ValidationKeeps(test, Id::StaplePosition));
    }
}

}  // namespace
}  // namespace velmo
