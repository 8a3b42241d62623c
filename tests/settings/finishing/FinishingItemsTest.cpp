// The finishing items on their own, without the rules.

#include <doctest/doctest.h>

#include <array>
#include <memory>

#include "core/record/RecordMerge.h"
#include "device/DeviceQueries.h"
#include "device/media/PaperTypes.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/Finishing.h"
#include "settings/ItemQueries.h"
#include "settings/items/finishing/FinishingSpot.h"
#include "settings/items/finishing/FoldItems.h"
#include "settings/items/finishing/NamedOption.h"
#include "settings/items/finishing/StapleItems.h"
#include "support/DataFiles.h"
#include "support/ScopedMeasurement.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using Id = SettingId;
using Function = SdkFunctionId;

/// A printer with every finisher, on A4.
struct Finisher : TestSettings {
    // The device is fitted out before Rebuild and the selections follow it, so that they act on
    // items built for this finisher. A case that changes the device's abilities afterwards mostly
    // calls Rebuild again. The three selections are the starting point the cases count on: A4,
    // printed on one side, copies sorted.
    Finisher() : TestSettings(DeviceModel::Colour) {
        device().finishing.Set({Finishing::Staple, Finishing::EcoStaple, Finishing::Punch, Finishing::Fold,
                                Finishing::SaddleStitch, Finishing::ForeTrimmer, Finishing::PerfectBinding});
        device().punchKinds = PunchKind::TwoOrFourHoles;
        device().enabled.Clear(FlagId::PrintStyleDriverFirst);
        Rebuild();
        Select(Id::PageSize, "A4");
        Select(Id::PrintingSides, "ONESIDED");
        Select(Id::FinishingMethod, "SORT");
    }

    // The method is const but hands out a mutable reference, so a case holding a const Finisher
    // can still write the record. Such a write goes past the items: value() follows it after
    // Reload, while several commands read the record directly.
    PdlFinishingSettings& pdl() const { return settings().pdl.finishing; }

    // Greys one row of a list and leaves the item itself enabled, unlike
    // item(id).SetEnabled(false), which greys the whole item. The keyword must be one of the
    // list's rows, since the result of findByKeyword is dereferenced unchecked.
    void Disable(SettingId id, const char* keyword) const {
        choice(id).SetOptionEnabled(*choice(id).findByKeyword(keyword), false);
    }

    // The spot's number goes in twice, as the detail and as the hot spot. This serves clicks on
    // the finishing method alone; clicks on a staple position or on the centre fold call
    // ApplyPreviewClick themselves, with a detail only.
    bool Click(FinishingSpot spot) const {
        const uint16_t id = std::to_underlying(spot);
        return manager().ApplyPreviewClick(PreviewCode::FinishingMethod, {.detail = id, .hotSpot = id});
    }
};

TEST_CASE("the print style is spread over the layout, the two-sided flag and the DEVMODE") {
    const Finisher test;
    // The short top edge is what makes two-sided printing DMDUP_HORIZONTAL in the table below.
    // With LONGLT the same styles would give DMDUP_VERTICAL, as the case on storing the binding
    // edge shows.
    test.Select(Id::BindingLocation, "SHORTTR");
    CHECK(test.settings().dm.dmDuplex == DMDUP_SIMPLEX);

    // BINDINGONE and BINDING both set the PerfectBinding flag and differ in dmDuplex alone, while
    // a booklet prints on both sides without that flag. ONESIDED comes last so that it has to
    // clear the flag and the duplex that BINDING has just set.
    const struct {
        const char* style;
        short duplex;
        PageLayout layout;
        bool bound;
    } cases[] = {{"TWOSIDED", DMDUP_HORIZONTAL, PageLayout::Normal, false},
                 {"BOOKLET", DMDUP_HORIZONTAL, PageLayout::Booklet, false},
                 {"BINDINGONE", DMDUP_SIMPLEX, PageLayout::Normal, true},
                 {"BINDING", DMDUP_HORIZONTAL, PageLayout::Normal, true},
                 {"ONESIDED", DMDUP_SIMPLEX, PageLayout::Normal, false}};
    for (const auto& expected : cases) {
        INFO(std::string(expected.style));
        test.Select(Id::PrintingSides, expected.style);
        CHECK(test.settings().dm.dmDuplex == expected.duplex);
        CHECK(test.settings().page.layout == expected.layout);
        CHECK(test.pdl().output.has(OutputFlag::PerfectBinding) == expected.bound);
        // The item must recognise its own choice in what it wrote. This fails if the layout, the
        // flag and the duplex, taken together, point to another style.
        CHECK(test.item(Id::PrintingSides).MatchesRecord(test.settings()));
    }
}

TEST_CASE("the commands for the print style each switch one thing about it") {
    const Finisher test;
    // The steps build on one another and cannot be reordered. From TWOSIDED, PerfectBinding 2
    // gives BINDING, and TwoSided 0 then keeps the binding and drops the second side, giving
    // BINDINGONE. On a booklet TwoSided 0 answers Ok but leaves the style alone, and Booklet 0
    // falls back to TWOSIDED.
    const struct {
        Function function;
        uint32_t value;
        const char* style;
    } steps[] = {{Function::TwoSided, 1, "TWOSIDED"},      {Function::PerfectBinding, 0, "TWOSIDED"},
                 {Function::PerfectBinding, 2, "BINDING"}, {Function::TwoSided, 0, "BINDINGONE"},
                 {Function::Booklet, 1, "BOOKLET"},        {Function::TwoSided, 0, "BOOKLET"},
                 {Function::Booklet, 0, "TWOSIDED"}};
    for (const auto& step : steps) {
        CHECK(test.Set(step.function, step.value) == SdkResult::Ok);
        CHECK(test.value(Id::PrintingSides) == step.style);
        CHECK(test.Get(Function::Booklet) == (std::string_view(step.style) == "BOOKLET" ? 1U : 0U));
    }
    CHECK(test.Get(Function::TwoSided) == 1U);
    CHECK(test.value(Id::BookletBindingLocation) == "RB");

    // With BINDING greyed, binding the two-sided job is refused as Disabled. The opening, which
    // stood at RB before the command, must still be RightOrBottom after it: a refusal comes before
    // anything is written.
    test.Disable(Id::PrintingSides, "BINDING");
    CHECK(test.Set(Function::PerfectBinding, 1) == SdkResult::Disabled);
    CHECK(test.settings().layout.booklet.opening == BookletOpening::RightOrBottom);

    // A style that the rules hide is refused like a greyed one.
    CmSvMulti& styles = test.choice(Id::PrintingSides);
    for (const char* hidden : {"BOOKLET", "ONESIDED"}) styles.SetOptionShown(*styles.findByKeyword(hidden), false);
    CHECK(test.Set(Function::Booklet, 1) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, Function::TwoSided) == SdkResult::Disabled);
    CHECK(test.value(Id::PrintingSides) == "TWOSIDED");
}

TEST_CASE("a turned page keeps its long or short binding edge") {
    const Finisher test;
    test.Select(Id::BindingLocation, "SHORTTR");
    // Act hands back an optional answer, and no answer means no to the rules. With
    // CHECKVALUECHANGED it is a question: LONGLT would be a change from SHORTTR, so it is
    // answered, and SHORTTR would be none. Without that word the action turns the list and stores
    // the edge.
    CHECK(test.Act(Id::BindingLocation, {"PORTRAIT", "LONGLT", "CHECKVALUECHANGED"}));
    CHECK_FALSE(test.Act(Id::BindingLocation, {"PORTRAIT", "SHORTTR", "CHECKVALUECHANGED"}));
    CHECK(test.Act(Id::BindingLocation, {"LANDSCAPE"}) == "SHORTBL");
    CHECK(test.settings().layout.bindingEdge == BindingEdge::ShortBottom);
    CHECK(test.Act(Id::BindingLocation, {"PORTRAIT"}) == "SHORTTR");

    // The command takes the edge by number, 2 being the short top edge, and carries it over to the
    // fold edge as well.
    CHECK(test.Set(Function::BindingLocation, 2) == SdkResult::Ok);
    CHECK(test.settings().finishing.foldEdge == BindingEdge::ShortTop);
}

TEST_CASE("the binding edge's command takes only the edges listed, and copies the one it sets to the punch and fold") {
    const Finisher test;
    // The case rests on a device without this feature, whose list leaves out the edges behind the
    // numbers 1, 3 and 4. On a device that binds on every edge those commands would have rows to
    // find.
    REQUIRE_FALSE(test.context().has(FeatureId::AllBindingEdges));
    LayoutSettings& layout = test.settings().layout;
    FinishingSettings& finishing = test.settings().finishing;
    // No binding edge has been selected, so the record still holds LongLeft. A refused number must
    // leave it there.
    for (const uint32_t unlisted : {1U, 3U, 4U}) {
        CAPTURE(unlisted);
        CHECK(test.Set(Function::BindingLocation, unlisted) == SdkResult::Unsupported);
        CHECK(layout.bindingEdge == BindingEdge::LongLeft);
    }
    CHECK(test.Set(Function::BindingLocation, 2) == SdkResult::Ok);
    CHECK(layout.bindingEdge == BindingEdge::ShortTop);
    CHECK((finishing.punchEdge == BindingEdge::ShortTop && finishing.foldEdge == BindingEdge::ShortTop));

    // Going back to the default moves all three edges together, just as setting the edge does.
    // Were one left behind, the punch or the fold would lie on another side than the binding.
    CHECK(test.Run(SdkMode::SetDefault, Function::BindingLocation) == SdkResult::Ok);
    CHECK(layout.bindingEdge == BindingEdge::LongLeft);
    CHECK((finishing.punchEdge == BindingEdge::LongLeft && finishing.foldEdge == BindingEdge::LongLeft));

    test.Disable(Id::BindingLocation, "SHORTTR");
    // A greyed edge answers Unsupported here, whereas a greyed print style answers Disabled. The
    // punch edge is checked too, because a refused command must not copy its edge either.
    CHECK(test.Set(Function::BindingLocation, 2) == SdkResult::Unsupported);
    CHECK(finishing.punchEdge == BindingEdge::LongLeft);
}

TEST_CASE("the booklet's binding edge counts its options only while a booklet or binding button can be used") {
    const Finisher test;
    // 77 is a marker that no count here reaches. It is put back before the refused call, so that
    // finding it afterwards proves that a refusal leaves the caller's buffer unwritten.
    uint32_t count = 77;
    CHECK(test.Run(SdkMode::OptionCount, Function::BookletBindingLocation, SdkBuffer::Of(count)) == SdkResult::Ok);
    CHECK(count == 2U);
    // Both buttons have to be greyed before the command is refused. Enabling the binding button
    // alone is enough to bring the count back, since the booklet and the binding dialog share this
    // setting.
    test.item(Id::BookletOptionsButton).SetEnabled(false);
    test.item(Id::FinishingBindingButton).SetEnabled(false);
    count = 77;
    CHECK(test.Run(SdkMode::OptionCount, Function::BookletBindingLocation, SdkBuffer::Of(count)) ==
          SdkResult::Disabled);
    CHECK(count == 77U);
    test.item(Id::FinishingBindingButton).SetEnabled(true);
    CHECK(test.Run(SdkMode::OptionCount, Function::BookletBindingLocation, SdkBuffer::Of(count)) == SdkResult::Ok);
}

TEST_CASE("the offset's commands: any number other than 0 switches it on, a saddle-stitched booklet refuses it") {
    Finisher test;
    Flags<OutputFlag>& output = test.pdl().output;
    // Any number but 0 sets the Offset flag, and ResetShift shows the opposite of the switch: OFF
    // while the copies are offset, ON once they are not.
    CHECK(test.Set(Function::Shift, 5) == SdkResult::Ok);
    CHECK(output.has(OutputFlag::Offset));
    CHECK(test.value(Id::ResetShift) == "OFF");
    CHECK(test.Set(Function::Shift, 0) == SdkResult::Ok);
    CHECK_FALSE(output.has(OutputFlag::Offset));
    CHECK(test.value(Id::ResetShift) == "ON");

    // The flag is written straight into the record, with no Reload and with the print style still
    // one-sided. The command therefore reads the record's stitching flag when it decides to
    // refuse.
    test.settings().layout.booklet.flags.Set(BookletFlag::SaddleStitch);
    CHECK(test.Set(Function::Shift, 1) == SdkResult::Disabled);
    CHECK_FALSE(output.has(OutputFlag::Offset));
    test.settings().layout.booklet.flags.Clear(BookletFlag::SaddleStitch);

    // OffsetDeclined marks an offset that the user turned down. Going back to a default of ON has
    // to clear the mark, or the record would hold the offset and its refusal together.
    output.Set(OutputFlag::OffsetDeclined);
    CHECK(test.Run(SdkMode::SetDefault, Function::Shift) == SdkResult::Ok);
    CHECK(test.value(Id::Shift) == "ON");
    CHECK_FALSE(output.has(OutputFlag::OffsetDeclined));

    // This flag turns the default round, and takes effect through Rebuild. The mark is set again
    // first, to show that a default of OFF leaves it standing.
    test.device().enabled.Set(FlagId::OffsetDefaultOff);
    test.Rebuild();
    output.Set(OutputFlag::OffsetDeclined);
    CHECK(test.Run(SdkMode::SetDefault, Function::Shift) == SdkResult::Ok);
    CHECK(test.value(Id::Shift) == "OFF");
    CHECK(output.has(OutputFlag::OffsetDeclined));

    // The number of copies runs from 1 to 9999. The refused 10000 and 0 must leave the 9999 of the
    // first row in place, so the rows depend on their order.
    const struct {
        uint32_t copies;
        SdkResult answer;
        const char* held;
    } counts[] = {{9999, SdkResult::Ok, "9999"},
                  {10000, SdkResult::Unsupported, "9999"},
                  {0, SdkResult::Unsupported, "9999"},
                  {1, SdkResult::Ok, "1"}};
    for (const auto& count : counts) {
        CAPTURE(count.copies);
        CHECK(test.Set(Function::CopyForOffset, count.copies) == count.answer);
        CHECK(test.value(Id::CopyForOffset) == count.held);
    }
}

TEST_CASE("a device that binds on every edge lists all four, and a turned page keeps its long or short edge") {
    // The devices of the home market bind on every edge.
    const test::ScratchFile home(L"Class5003.xpd", test::MakeDriverDataVariant("General { ProductClass value=5003 }"));
    // The plain TestSettings is used because Finisher's constructor passes on the device model
    // alone and has no way to take the driver data. The scratch file is declared first and so
    // outlives the settings that were given its path.
    TestSettings test(DeviceModel::Colour, Audience::Dialogs, {home.path()});
    test.Rebuild();
    REQUIRE(test.context().has(FeatureId::AllBindingEdges));
    CHECK(test.options(Id::BindingLocation) == "LONGLT LONGRB SHORTTR SHORTBL");

    // Each result is the first edge of the same length in the list turned to. Landscape lists
    // SHORTBL before SHORTTR and portrait the other way round, so SHORTBL stays SHORTBL on
    // landscape and comes back as SHORTTR. LONGRB becomes LONGLT, the first long edge of both
    // lists, and does not come back.
    const struct {
        const char* before;  // on the portrait list
        const char* landscape;
        const char* portraitAgain;
    } cases[] = {{"LONGRB", "LONGLT", "LONGLT"}, {"SHORTTR", "SHORTBL", "SHORTTR"}, {"SHORTBL", "SHORTBL", "SHORTTR"}};
    for (const auto& row : cases) {
        CAPTURE(std::string(row.before));
        // Each row starts from the portrait list, because the keyword it selects is meant as an
        // edge of the upright page.
        REQUIRE(test.Act(Id::BindingLocation, {"PORTRAIT"}));
        test.Select(Id::BindingLocation, row.before);
        CHECK(test.Act(Id::BindingLocation, {"LANDSCAPE"}) == row.landscape);
        CHECK(test.options(Id::BindingLocation) == "LONGLT LONGRB SHORTBL SHORTTR");
        CHECK(test.Act(Id::BindingLocation, {"PORTRAIT"}) == row.portraitAgain);
        CHECK(test.options(Id::BindingLocation) == "LONGLT LONGRB SHORTTR SHORTBL");
    }
    // The turned list is asked whether it has both edges, and they differ.
    test.Select(Id::BindingLocation, "LONGRB");
    CHECK(test.Act(Id::BindingLocation, {"LANDSCAPE", "SHORTTR", "CHECKVALUECHANGED"}));
    CHECK_FALSE(test.Act(Id::BindingLocation, {"LANDSCAPE", "LONGRB", "CHECKVALUECHANGED"}));
}

TEST_CASE("storing the binding edge turns a two-sided sheet about it, and leaves a one-sided job one-sided") {
    const Finisher test;
    struct Case {
        short duplex;
        const char* edge;
        BindingEdge stored;
        short duplexAfter;
    };
    // This device binds at the left and at the top of the page only.
    for (const Case& row : {Case{DMDUP_SIMPLEX, "SHORTTR", BindingEdge::ShortTop, DMDUP_SIMPLEX},
                            Case{DMDUP_VERTICAL, "SHORTTR", BindingEdge::ShortTop, DMDUP_HORIZONTAL},
                            Case{DMDUP_HORIZONTAL, "LONGLT", BindingEdge::LongLeft, DMDUP_VERTICAL},
                            Case{DMDUP_VERTICAL, "LONGLT", BindingEdge::LongLeft, DMDUP_VERTICAL}}) {
        CAPTURE(std::string(row.edge));
        CAPTURE(row.duplex);
        // The edge is picked first and stored afterwards into a copy of the record whose duplex
        // has been set by hand. The copy keeps one row's duplex from reaching the next, and shows
        // that StoreToRecord works on the record it is given.
        REQUIRE(test.choice(Id::BindingLocation).SelectKeyword(row.edge));
        WorkingSettingsRecord record = test.settings();
        record.dm.dmDuplex = row.duplex;
        test.item(Id::BindingLocation).StoreToRecord(record);
        CHECK(record.layout.bindingEdge == row.stored);
        // The edge decides which way a two-sided sheet turns: the short top edge gives
        // DMDUP_HORIZONTAL and the long left edge DMDUP_VERTICAL, whichever of the two stood there
        // before. DMDUP_SIMPLEX is left alone, or storing an edge would switch two-sided printing
        // on.
        CHECK(record.dm.dmDuplex == row.duplexAfter);
    }
}

TEST_CASE("the finishing method sets the flags and the collation") {
    const Finisher test;
    // STAPLEGROUP is the sum of its parts, 0x10 for the staple and 0x100 for the group. STAPLE and
    // ECOSTAPLE share the word 0x10, and only the StapleFree flag in the finisher word tells them
    // apart. The whole word is compared, so a bit left over from the previous method fails the
    // row.
    const struct {
        const char* method;
        uint32_t flags;
        short collate;
        bool stapleFree;
    } cases[] = {{"OFF", 0, 0, false},       {"SORT", 0x1, 1, false},      {"GROUP", 0x100, 0, false},
                 {"STAPLE", 0x10, 1, false}, {"ECOSTAPLE", 0x10, 1, true}, {"STAPLEGROUP", 0x110, 0, false}};
    for (const auto& expected : cases) {
        INFO(std::string(expected.method));
        test.Select(Id::FinishingMethod, expected.method);
        CHECK(test.settings().finishing.flags.word() == expected.flags);
        CHECK(test.settings().dm.dmCollate == expected.collate);
        CHECK(test.pdl().finisher.has(FinisherFlag::StapleFree) == expected.stapleFree);
    }
    // And a record read back names the method that wrote it.
    for (const auto& expected : cases) {
        INFO(std::string(expected.method));
        // This time the record is written by hand and the item has to find the method. Both parts
        // are needed: 0x10 without the right StapleFree flag would read back as the other kind of
        // staple.
        test.settings().finishing.flags = Flags<FinishingFlag>::FromWord(expected.flags);
        test.pdl().finisher.Assign(FinisherFlag::StapleFree, expected.stapleFree);
        test.Reload();
        CHECK(test.value(Id::FinishingMethod) == expected.method);
    }
    // Any holes count as the punch, of whatever kind.
    for (const char* holes : {"ON", "HOLE2", "HOLE4"}) {
        INFO(holes);
        test.Select(Id::Punch, holes);
        // The loop above ends on STAPLEGROUP, which answers as the 6. Holes of any kind add
        // 0x20000, and the Z-fold below adds another 0x40000, which makes 0x60006.
        CHECK(test.Get(Function::FinishingMethod) == 0x20006);
    }
    test.Select(Id::Fold, "ZFOLD");
    CHECK(test.Get(Function::FinishingMethod) == 0x60006);
    test.Select(Id::Fold, "OFF");
    CHECK(test.Set(Function::FinishingMethod, 5) == SdkResult::Unsupported);
    // A method combined with the punch is refused once the punch is greyed. A method without it,
    // such as the 2 below, still goes through.
    test.item(Id::Punch).SetEnabled(false);
    CHECK(test.Set(Function::FinishingMethod, 0x20001) == SdkResult::Disabled);

    CHECK(test.Set(Function::FinishingMethod, 2) == SdkResult::Ok);
    CHECK(test.value(Id::FinishingMethod) == "GROUP");

    // The staple's own switch turned off sorts the copies.
    CHECK(test.Set(Function::Staple, 1) == SdkResult::Ok);
    CHECK(test.value(Id::FinishingMethod) == "STAPLE");
    CHECK(test.Set(Function::Staple, 0) == SdkResult::Ok);
    CHECK(test.value(Id::FinishingMethod) == "SORT");

    // Where the device collates by the finishing, no finishing leaves the collation unset.
    WorkingSettingsRecord& record = test.settings();
    test.Select(Id::FinishingMethod, "OFF");
    CHECK(record.hasFields(DM_COLLATE));
    // The flag works at once, without Rebuild. SORT is chosen in between so that choosing OFF is a
    // real change, one that has to take DM_COLLATE out of the record's fields again; dmCollate
    // itself stays at DMCOLLATE_FALSE.
    test.context().deviceOptions().flags().Set(DeviceOptionFlag::FinishingCollates);
    test.Select(Id::FinishingMethod, "SORT");
    CHECK(record.hasFields(DM_COLLATE));
    test.Select(Id::FinishingMethod, "OFF");
    CHECK_FALSE(record.hasFields(DM_COLLATE));
    CHECK(record.dm.dmCollate == DMCOLLATE_FALSE);
}

TEST_CASE("the punch's values are listed only while its list can be changed") {
    const Finisher test;
    // The buffer is built from a bare pointer, which carries no length, so the array has to be
    // large enough for the whole list of punch values.
    std::array<uint32_t, 8> values{};
    CHECK(test.Run(SdkMode::OptionList, Function::Punch, SdkBuffer(values.data())) == SdkResult::Ok);
    CHECK(test.Get(Function::Punch, SdkMode::OptionCount) == test.List(Function::Punch).size());
    test.item(Id::Punch).SetEnabled(false);
    CHECK(test.Get(Function::Punch, SdkMode::OptionCount) == 0U);
    CHECK(test.Run(SdkMode::OptionList, Function::Punch, SdkBuffer(values.data())) == SdkResult::Disabled);
}

TEST_CASE("a click on a staple spot staples the copies there, and a greyed method takes only sorting by offset") {
    Finisher test;
    // The staple starts away from the spot to be clicked, so that one click has two effects to
    // show: the method goes from SORT to STAPLE and the position from BOTTOM_W to LEFT_W.
    test.Select(Id::StaplePosition, "BOTTOM_W");
    REQUIRE(test.value(Id::FinishingMethod) == "SORT");
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::StaplePosition, {.detail = 3}));
    CHECK(test.value(Id::FinishingMethod) == "STAPLE");
    CHECK(test.value(Id::StaplePosition) == "LEFT_W");

    // A booklet's method is locked, but its offset is still chosen with the sorted copies.
    test.device().enabled.Set(FlagId::BookletShift);
    test.Rebuild();
    // GROUP is chosen before the method is greyed, because the one click that is still taken must
    // visibly change it. Stapling and rotating stay refused, and CollateOffset passes, setting
    // SORT and the Offset flag together.
    test.Select(Id::FinishingMethod, "GROUP");
    test.item(Id::FinishingMethod).SetEnabled(false);
    CHECK_FALSE(test.Click(FinishingSpot::Staple));
    CHECK_FALSE(test.Click(FinishingSpot::CollateRotate));
    CHECK(test.Click(FinishingSpot::CollateOffset));
    CHECK(test.value(Id::FinishingMethod) == "SORT");
    CHECK(test.pdl().output.has(OutputFlag::Offset));
}

TEST_CASE("listing the finishing methods leaves a fold and its details alone") {
    const Finisher test;
    test.Select(Id::Fold, "CFOLD");
    // The pattern is given a value other than its reset value 0. If listing the methods tried them
    // out on the record, the fold details would be reset and the byte-for-byte comparison below
    // would catch it.
    test.pdl().foldPattern = 2;
    const WorkingSettingsRecord before = test.settings();

    const std::vector<uint32_t> values = test.List(Function::FinishingMethod);
    // After the methods proper, the list ends with the values of the finishings that are combined
    // with them. 0x20000 is the punch and 0x40000 the Z-fold, as in the answers of the finishing
    // method's command.
    CHECK(std::vector(values.end() - 3, values.end()) == std::vector<uint32_t>{0x10000, 0x20000, 0x40000});
    CHECK(std::memcmp(&before, &test.settings(), sizeof before) == 0);
    CHECK(test.value(Id::Fold) == "CFOLD");

    // Going from one fold to another also counts as a change: the pattern falls back to 0, and the
    // old fold's CFold flag goes with it.
    test.Select(Id::Fold, "ZFOLD");
    CHECK(test.pdl().foldPattern == 0);
    CHECK_FALSE(test.pdl().output.has(OutputFlag::CFold));
}

TEST_CASE("a fold is one of its flags, and any change of them resets the fold details") {
    const Finisher test;
    test.Select(Id::Fold, "ZFOLD");
    // Both details are moved off their reset values, 0 for the pattern and 1 for the sheets, so
    // that passing through OFF has something to undo.
    test.pdl().foldPattern = 2;
    test.pdl().saddleFoldSheetsPerSet = 5;
    test.Select(Id::Fold, "OFF");
    test.Select(Id::Fold, "ZFOLD");
    CHECK(test.pdl().foldPattern == 0);
    CHECK(test.pdl().saddleFoldSheetsPerSet == 1);

    // Item 190 counts first; storing the fold that shows drops the other flag, which is a change.
    test.pdl().foldPattern = 2;
    // The record now holds two folds at once, the Z-fold and the saddle fold. ZFOLD is what shows,
    // and storing it must remove SaddleFold, which resets the pattern and the adjusted width
    // although the visible choice has not moved.
    test.pdl().finisher.Set({FinisherFlag::SaddleFold, FinisherFlag::FoldWidthAdjusted});
    test.Reload();
    CHECK(test.value(Id::Fold) == "ZFOLD");
    REQUIRE(test.choice(Id::FoldDetailsPattern).current().value == 2);
    test.item(Id::Fold).StoreToRecord(test.settings());
    CHECK_FALSE(test.pdl().finisher.has(FinisherFlag::SaddleFold));
    CHECK_FALSE(test.pdl().finisher.has(FinisherFlag::FoldWidthAdjusted));
    CHECK(test.pdl().foldPattern == 0);
    // The pattern's own item follows the reset without a Reload, so the dialog does not go on
    // showing the pattern of a fold that is gone.
    CHECK(test.choice(Id::FoldDetailsPattern).current().value == 0);

    // The counterpart: storing the same fold over a record that already agrees with it changes no
    // flag, and so the pattern survives.
    test.pdl().foldPattern = 2;
    test.item(Id::Fold).StoreToRecord(test.settings());
    CHECK(test.pdl().foldPattern == 2);

    CHECK(test.Get(Function::Fold) == 1U);
    // Only 1 switches the fold on. A 7 is accepted and means off, unlike the offset's command,
    // where any number other than 0 means on.
    CHECK(test.Set(Function::Fold, 7) == SdkResult::Ok);
    CHECK(test.value(Id::Fold) == "OFF");
    CHECK(test.Get(Function::Fold) == 0U);
    CHECK(test.Set(Function::Fold, 1) == SdkResult::Ok);
    CHECK(test.value(Id::Fold) == "ZFOLD");
    CHECK(test.Set(Function::Fold, 0) == SdkResult::Ok);
    CHECK(test.value(Id::Fold) == "OFF");

    // The switch takes a row that the rules have greyed, and its default too.
    test.Disable(Id::Fold, "ZFOLD");
    CHECK(test.Set(Function::Fold, 1) == SdkResult::Ok);
    CHECK(test.value(Id::Fold) == "ZFOLD");
    CHECK(test.settings().finishing.flags.has(FinishingFlag::ZFold));
    test.Disable(Id::Fold, "OFF");
    CHECK(test.Run(SdkMode::SetDefault, Function::Fold) == SdkResult::Ok);
    CHECK(test.value(Id::Fold) == "OFF");
    CHECK_FALSE(test.settings().finishing.flags.has(FinishingFlag::ZFold));
}

TEST_CASE("commands choose among the patterns of the chosen fold, and take an unknown pattern without effect") {
    Finisher test;
    test.device().foldKinds.Set(FoldKind::C);
    test.Rebuild();
    // The command numbers the patterns from 1 and the record from 0, so a command of 4 is stored
    // as 3. For a half fold 3 and 4 are known patterns that its list lacks, and are refused; 7 is
    // no pattern of any fold here, so it answers Ok and the stored 0 stays.
    struct Case {
        FinisherFlag fold;
        uint32_t pattern;
        SdkResult result;
        uint8_t stored;
    };
    using enum FinisherFlag;
    // A half fold has two patterns, a saddle C fold four.
    for (const Case row : {Case{HalfFold, 3, SdkResult::Unsupported, 0}, Case{HalfFold, 4, SdkResult::Unsupported, 0},
                           Case{HalfFold, 2, SdkResult::Ok, 1}, Case{HalfFold, 7, SdkResult::Ok, 0},
                           Case{SaddleCFold, 4, SdkResult::Ok, 3}, Case{SaddleCFold, 7, SdkResult::Ok, 0}}) {
        CAPTURE(row.pattern);
        // Both flags are cleared before one is set, since a fold left over from the previous row
        // would make it unclear whose patterns are on offer. The stored pattern goes back to 0 so
        // that a command without effect can be told from one that stored something.
        test.pdl().finisher.Clear({HalfFold, SaddleCFold});
        test.pdl().finisher.Set(row.fold);
        test.pdl().foldPattern = 0;
        test.Reload();
        CHECK(test.Set(Function::FoldDetailsPattern, row.pattern) == row.result);
        CHECK(test.pdl().foldPattern == row.stored);
    }
    CHECK(test.Get(Function::FoldDetailsPattern, SdkMode::ValueType) == 4U);
    // The same question without a buffer is refused as Disabled, because there is nowhere to put
    // the answer.
    CHECK(test.Run(SdkMode::ValueType, Function::FoldDetailsPattern) == SdkResult::Disabled);
}

TEST_CASE("the width of side A loads as it is stored, and is stored within the limits of the job's paper") {
    Finisher test;
    test.pdl().finisher.Set(FinisherFlag::SaddleCFold);
    // The unit is the user's own setting, so the case accepts either and picks the matching
    // columns of the table below.
    const bool inches = test.context().userData().usesInches();
    CAPTURE(inches);
    struct Case {
        int16_t stored;
        int16_t shownInches, keptInches;
        int16_t shownMillimetres, keptMillimetres;
    };
    // A4 folds from 68.0 to 124.0 mm, or 2.68 to 4.88 inches, which are 68.1 and 124.0 mm.
    for (const Case row :
         {Case{500, 681, 681, 500, 680}, Case{931, 931, 931, 931, 931}, Case{2000, 1240, 1240, 2000, 1240}}) {
        CAPTURE(row.stored);
        // In millimetres the field shows the stored 500 as it is, and storing lifts it to the
        // limit of 680. In inches the field already shows the limit on loading: 2.68 inches are
        // 68.07 mm, so 681 is both shown and kept. A width inside the limits, 931, passes
        // unchanged in both units.
        test.pdl().foldWidth = row.stored;
        test.Reload();
        CHECK(test.value(Id::FoldASideWidth) == std::to_string(inches ? row.shownInches : row.shownMillimetres));
        test.item(Id::FoldASideWidth).StoreToRecord(test.settings());
        CHECK(test.pdl().foldWidth == (inches ? row.keptInches : row.keptMillimetres));
    }
}

TEST_CASE("a click in the preview sets the method together with rotation, offset and the staple") {
    const Finisher test;
    CHECK(test.Click(FinishingSpot::GroupRotate));
    // 0x100 is the group and 0x80 the rotation. The next click drops the 0x80 and leaves the
    // grouping as it was.
    CHECK(test.settings().finishing.flags.word() == 0x180);
    // An element that chooses no method still says that the copies are neither turned nor offset.
    CHECK(test.Click(FinishingSpot{25614}));
    CHECK(test.value(Id::Rotate) == "OFF");
    CHECK(test.settings().finishing.flags.word() == 0x100);
    // The same click again finds nothing left to change, and a click that changes nothing answers
    // no.
    CHECK_FALSE(test.Click(FinishingSpot{25614}));

    CHECK(test.Click(FinishingSpot::CollateOffset));
    CHECK(test.settings().finishing.flags.word() == 0x1);
    CHECK(test.pdl().output.has(OutputFlag::Offset));

    // BOTTOM_W is no place for a binding without staples, which has only corners. The click
    // therefore has to move the position to the upper left as well, and it records the offset as
    // declined.
    test.Select(Id::StaplePosition, "BOTTOM_W");
    CHECK(test.Click(FinishingSpot::StapleFree));
    CHECK(test.value(Id::FinishingMethod) == "ECOSTAPLE");
    CHECK(test.pdl().output.has(OutputFlag::OffsetDeclined));
    CHECK(test.settings().finishing.staplePosition == StaplePosition::UpperLeft);

    CHECK(test.manager().ApplyPreviewClick(PreviewCode::StaplePosition, {.detail = 3}));
    CHECK(test.value(Id::StaplePosition) == "LEFT_W");
    // A second click on the spot where the staple already sits takes it out again, and the method
    // falls back to SORT.
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::StaplePosition, {.detail = 3}));
    CHECK(test.value(Id::FinishingMethod) == "SORT");
    CHECK_FALSE(test.settings().finishing.flags.has(FinishingFlag::Staple));

    // A method that cannot be chosen now is not chosen by a click either.
    test.Disable(Id::FinishingMethod, "GROUP");
    CHECK_FALSE(test.Click(FinishingSpot::Group));
    CHECK(test.value(Id::FinishingMethod) == "SORT");
}

TEST_CASE("a click on a staple spot of the preview moves the staple there") {
    const Finisher test;
    test.Select(Id::FinishingMethod, "STAPLE");
    // Starting here, no row of the table repeats the position that the row before it left. A
    // second click on the same position would take the staple out, and the check for STAPLE would
    // fail. The numbers from 10 on are the plain spot plus 10: 12 is the corner of spot 2.
    test.Select(Id::StaplePosition, "UPPER_LEFT_S");
    // Spots 0 to 7 go round the page; from 10 on they are the corners of a binding without staples.
    const struct {
        uint32_t spot;
        const char* position;
    } clicks[] = {{1, "TOP_W"},          {2, "UPPER_RIGHT_S"}, {3, "LEFT_W"},         {4, "RIGHT_W"},
                  {5, "LOWER_LEFT_S"},   {6, "BOTTOM_W"},      {7, "LOWER_RIGHT_S"},  {10, "UPPER_LEFT_S"},
                  {12, "UPPER_RIGHT_S"}, {15, "LOWER_LEFT_S"}, {17, "LOWER_RIGHT_S"}, {0, "UPPER_LEFT_S"}};
    for (const auto& click : clicks) {
        CAPTURE(click.spot);
        CHECK(test.manager().ApplyPreviewClick(PreviewCode::StaplePosition, {.detail = click.spot}));
        CHECK(test.value(Id::StaplePosition) == click.position);
        CHECK(test.value(Id::FinishingMethod) == "STAPLE");
    }
}

TEST_CASE("a click off every staple spot leaves the staple, and a read-only position takes no click") {
    const Finisher test;
    test.Select(Id::FinishingMethod, "STAPLE");
    test.Select(Id::StaplePosition, "TOP_W");
    test.item(Id::FinishingMethod).SetReadOnly(true);  // so that a click off the staple switches nothing either
    // 8 and 9 are no spot; 11, 13, 14 and 16 are sides of a staple-free binding, which has only corners; 18 is past
    // them.
    for (const uint32_t spot : {8U, 9U, 11U, 13U, 14U, 16U, 18U}) {
        CAPTURE(spot);
        CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::StaplePosition, {.detail = spot}));
        CHECK(test.value(Id::StaplePosition) == "TOP_W");
    }

    // The locks are swapped: now the method could change and the position could not. Spot 0 is a
    // real one, so the refusal comes from the read-only position, and the method must not be
    // switched in its stead.
    test.item(Id::FinishingMethod).SetReadOnly(false);
    test.item(Id::StaplePosition).SetReadOnly(true);
    CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::StaplePosition, {.detail = 0}));
    CHECK(test.value(Id::StaplePosition) == "TOP_W");
    CHECK(test.value(Id::FinishingMethod) == "STAPLE");
}

TEST_CASE("turning the staple positions takes the first position along the bound edge") {
    Finisher test;
    // Without the binding location among the items, the edge is the record's.
    const std::array items{PCSvRB_Position};
    // Only the staple position is registered, so no item can supply the binding edge and the
    // action has to fall back on the record.
    test.Rebuild(items);
    const struct {
        BindingEdge edge;
        const char* position;
    } cases[] = {{BindingEdge::LongLeft, "UPPER_LEFT_S"},
                 {BindingEdge::LongRight, "UPPER_RIGHT_S"},
                 {BindingEdge::ShortTop, "UPPER_LEFT_S"},
                 {BindingEdge::ShortBottom, "LOWER_LEFT_S"}};
    for (const auto& row : cases) {
        CAPTURE(std::to_underlying(row.edge));
        test.settings().layout.bindingEdge = row.edge;
        // BOTTOM_W is none of the expected results, so each row shows a real move. The long left
        // and the short top edge both lead to UPPER_LEFT_S, the corner in which they meet.
        test.Select(Id::StaplePosition, "BOTTOM_W");
        CHECK(test.Act(Id::StaplePosition, {"PORTRAIT"}) == row.position);
    }
}

TEST_CASE("the user's switching off of the offset is a refusal that validation keeps, a rule's is not") {
    Finisher test;
    // The rule switches the offset off whenever rotation is on. This gives the case a second way
    // to lose the offset, one the user did not ask for directly.
    test.Rebuild("Finishing$Shift(OFF) :- Finishing$Rotate(ON).\n");
    const auto declined = [&] { return test.pdl().output.has(OutputFlag::OffsetDeclined); };
    const auto validatedOffset = [&] {
        // Validation works on a copy, so whatever it switches on or off does not reach the record
        // that the later checks read.
        const auto validated = std::make_unique<WorkingSettingsRecord>(test.settings());
        REQUIRE(NormalizeSettingsRecord(test.context().core(), *validated));
        return validated->pdl.finishing.output.has(OutputFlag::Offset);
    };

    test.Switch(Id::Shift, false);
    CHECK(declined());
    CHECK(test.value(Id::ResetShift) == "ON");
    CHECK_FALSE(validatedOffset());
    test.Switch(Id::Shift, true);
    CHECK_FALSE(declined());
    CHECK(test.value(Id::ResetShift) == "OFF");

    // The rule puts Shift to OFF just as the user's switch did, but leaves OffsetDeclined clear.
    // The mark has to tell the two apart, since validation respects it as the user's own choice.
    test.Switch(Id::Rotate, true);
    CHECK(test.value(Id::Shift) == "OFF");
    CHECK_FALSE(declined());

    // Such a device never switches the offset on by itself, so there is nothing to remember.
    test.device().enabled.Set(FlagId::OffsetDefaultOff);
    test.Rebuild();
    test.Switch(Id::Shift, true);
    test.Switch(Id::Shift, false);
    CHECK_FALSE(declined());
    CHECK_FALSE(validatedOffset());
}

TEST_CASE("the rules turn and restrict the staple positions") {
    const Finisher test;
    test.Select(Id::StaplePosition, "TOP_W");
    // The action leaves only UPPER_LEFT_S and LEFT_W on offer. TOP_W, which was selected, is no
    // longer among them, so the selection moves to the first position that is.
    CHECK(test.Act(Id::StaplePosition, {"DISABLE_POINT", "6", "12"}));
    CHECK(test.offered(Id::StaplePosition) == "UPPER_LEFT_S LEFT_W");
    CHECK(test.value(Id::StaplePosition) == "UPPER_LEFT_S");
    CHECK_FALSE(test.Act(Id::StaplePosition, {"CHECK_DISABLE_POINT", "TOP_W"}));

    test.Select(Id::StaplePosition, "LEFT_W");
    // Turning the table renames the staple and does not move it. The portrait page's left edge is
    // the top of the landscape page, so LEFT_W now reads TOP_W while the record keeps LeftDouble.
    // Asked again, the table already stands that way and there is no answer.
    CHECK(test.Act(Id::StaplePosition, {"SET_TABLE", "LANDSCAPE"}) == "TOP_W");
    CHECK_FALSE(test.Act(Id::StaplePosition, {"SET_TABLE", "LANDSCAPE"}));
    CHECK(test.settings().finishing.staplePosition == StaplePosition::LeftDouble);

    CHECK(test.Act(Id::StaplePosition, {"PORTRAIT"}) == "UPPER_LEFT_S");
    // The mixed paper is written into the record and the device's details are then made to allow
    // the pair. Reload has to come after both, so that the items see them together.
    test.pdl().mixedPaper = {MixedPaperFlag::On, MixedPaperKind::A4WithA5, 4};
    test.device().details.mixedPaper = MixedPaperMode::Both;
    test.device().details.mixedPaperA4A5 = MixedA4A5::OneSidedOnly;  // else the pair is not offered for A4
    test.Reload();
    CHECK(test.Act(Id::StaplePosition, {"MIX_POINT"}) == "UPPER_RIGHT_S");
    // While the mixed sizes decide where the staple goes, the position's command is refused.
    CHECK(test.Set(Function::StaplePosition, 3) == SdkResult::Disabled);
}

TEST_CASE(
    "commands set the eject timing only while the paper goes to the stacker and to a timing on offer, and its copies") {
    Finisher test;
    uint32_t value = 0;
    // The timing counts only for paper that goes to the stacker, so the tray is set along with it,
    // and Reload brings both into the items.
    test.pdl().outputTray = OutputTray::StackerAStack;
    test.pdl().ejectTiming = EjectTiming::Before;
    test.Reload();
    CHECK(test.Get(Function::AutoEjectTiming) == 3U);
    // One row is hidden and another greyed, and commands 4 and 2 ask for these two rows. Both are
    // refused as Disabled and the timing stays as it was. The result of find is dereferenced, so
    // the keyword has to be in the list.
    std::ranges::find(test.choice(Id::AutoEjectTiming).options(), "LATER", &OptionRow::keyword)->shown = false;
    test.Disable(Id::AutoEjectTiming, "DISABLE");
    CHECK(test.Set(Function::AutoEjectTiming, 4) == SdkResult::Disabled);
    CHECK(test.Set(Function::AutoEjectTiming, 2) == SdkResult::Disabled);
    CHECK(test.pdl().ejectTiming == EjectTiming::Before);
    CHECK(test.Set(Function::AutoEjectTiming, 5) == SdkResult::Ok);
    CHECK(test.pdl().ejectTiming == EjectTiming::BeforeAndAfter);

    // The copies of a stack are given as their number, 0 for none; the field shows a number at once.
    CHECK(test.Set(Function::UseCopyForStack, 25) == SdkResult::Ok);
    CHECK(test.value(Id::UseCopyForStack) == "ON");
    CHECK(test.value(Id::CopyForStack) == "25");
    CHECK(test.pdl().copiesPerStack == 25);
    // Switching the count off keeps the number: the record still holds 25 copies per stack,
    // although the switch says OFF.
    CHECK(test.Set(Function::UseCopyForStack, 0) == SdkResult::Ok);
    CHECK(test.value(Id::UseCopyForStack) == "OFF");
    CHECK(test.pdl().copiesPerStack == 25);
    CHECK(test.Set(Function::UseCopyForStack, 7) == SdkResult::Ok);
    CHECK(test.Run(SdkMode::SetDefault, Function::UseCopyForStack) == SdkResult::Ok);
    CHECK(test.value(Id::UseCopyForStack) == "OFF");

    // Elsewhere the timing is no command's to read or to set.
    test.pdl().outputTray = OutputTray::Auto;
    test.Reload();
    CHECK(test.Run(SdkMode::GetValue, Function::AutoEjectTiming, SdkBuffer::Of(value)) == SdkResult::Disabled);
    CHECK(test.Set(Function::AutoEjectTiming, 1) == SdkResult::Disabled);
    CHECK(test.pdl().ejectTiming == EjectTiming::BeforeAndAfter);
}

TEST_CASE("commands list the staple positions that the rules leave enabled, whether or not their buttons show") {
    Finisher test;
    uint32_t count = 0;
    test.Select(Id::FinishingMethod, "STAPLE");
    // The order is that of the list's rows and not of the numbers, which is why 8 comes before 7.
    CHECK(test.List(Function::StaplePosition) == std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 8, 7});
    test.Disable(Id::StaplePosition, "TOP_W");
    // A hidden button stays in the command's list, a greyed one does not: greying TOP_W removes
    // the 2, while hiding LEFT_W removes nothing, so seven values remain.
    std::ranges::find(test.choice(Id::StaplePosition).options(), "LEFT_W", &OptionRow::keyword)->shown = false;
    CHECK(test.List(Function::StaplePosition) == std::vector<uint32_t>{1, 3, 4, 5, 6, 8, 7});
    CHECK(test.Get(Function::StaplePosition, SdkMode::OptionCount) == 7U);
    CHECK(test.Run(SdkMode::SetDefault, Function::StaplePosition) == SdkResult::Ok);
    CHECK(test.value(Id::StaplePosition) == "UPPER_LEFT_S");
    // The default position is UPPER_LEFT_S. Once that row is greyed the command is refused and
    // does not look for another position.
    test.Disable(Id::StaplePosition, "UPPER_LEFT_S");
    CHECK(test.Run(SdkMode::SetDefault, Function::StaplePosition) == SdkResult::Disabled);

    // Without stapling on offer the positions are no command's.
    test.item(Id::FinishingMethod).MakeUnsupported();
    REQUIRE_FALSE(test.manager().IsSdkFunctionSupported(Function::Staple));
    CHECK(test.Run(SdkMode::OptionCount, Function::StaplePosition, SdkBuffer::Of(count)) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::OptionList, Function::StaplePosition, SdkBuffer::Of(count)) == SdkResult::Unsupported);
}

TEST_CASE("opening the staple positions again offers every button, and a turn without its choices changes nothing") {
    Finisher test;
    test.Rebuild();
    CmSvMulti& positions = test.choice(Id::StaplePosition);
    // The row is greyed by hand and the item initialised again from the same record. A row that
    // stayed grey would carry an old restriction into a newly opened dialog.
    positions.SetOptionEnabled(*positions.findByKeyword("TOP_W"), false);
    positions.Initialize(test.settings());
    CHECK(positions.findByKeyword("TOP_W")->enabled);

    // Without the binding location and the mixed-paper choices the table is not switched, and the answer is no word.
    const std::array items{PCSvRB_Position};
    test.Rebuild(items);
    test.Select(Id::StaplePosition, "TOP_W");
    // Two turns in a row must both do nothing. If the table were switched, TOP_W would stand for
    // LeftDouble, as on a landscape page; here it has to remain TopDouble.
    for (int turn = 0; turn < 2; ++turn) {
        CHECK(test.Act(Id::StaplePosition, {"SET_TABLE", "LANDSCAPE"}) == "");
        CHECK(test.value(Id::StaplePosition) == "TOP_W");
        CHECK(test.choice(Id::StaplePosition).current().value == RecordValue{StaplePosition::TopDouble});
    }
}

TEST_CASE("a staple off the bound edge moves to the first position on it, counted as the page stands") {
    const Finisher test;
    // With the left edge bound, the RIGHT_W selected in each row lies off the binding, so
    // DISABLE_POINT always has a staple to move.
    test.Select(Id::BindingLocation, "LONGLT");
    struct Case {
        const char* layout;
        const char* orientation;
        StaplePosition moved;
    };
    // Two pages on a sheet turn it; the positions are then counted from the lower left, else from the upper left.
    for (const Case row : {Case{"NUP_1PAGES", "PORTRAIT", StaplePosition::UpperLeft},
                           Case{"NUP_2PAGES", "PORTRAIT", StaplePosition::LowerLeft},
                           Case{"NUP_2PAGES", "LANDSCAPE", StaplePosition::UpperLeft},
                           Case{"NUP_1PAGES", "LANDSCAPE", StaplePosition::LowerLeft}}) {
        CAPTURE(std::string(row.layout));
        CAPTURE(std::string(row.orientation));
        // Two pages on a sheet and a landscape page each turn the sheet once. Either alone leads
        // to LowerLeft, while both together cancel out and lead back to UpperLeft.
        test.Select(Id::PageLayout, row.layout);
        test.Select(Id::Orientation, row.orientation);
        // The staple is put back on the right edge for every row, because the action of the row
        // before has moved it.
        test.Select(Id::StaplePosition, "RIGHT_W");
        CHECK(test.Act(Id::StaplePosition, {"DISABLE_POINT"}));
        CHECK(test.settings().finishing.staplePosition == row.moved);
    }
}

TEST_CASE("turning the table keeps two staples of mixed sizes on the side where the sheets are aligned") {
    const Finisher test;
    test.Select(Id::Orientation, "LANDSCAPE");
    struct Case {
        const char* binding;
        uint8_t pattern;
        const char* moved;
    };
    // TOP_W of a landscape page is the portrait page's left edge. Pattern 1 aligns the sheets away from a short
    // binding edge, pattern 3 away from a long one.
    for (const Case row : {Case{"LONGLT", 1, "LEFT_W"}, Case{"LONGLT", 3, "RIGHT_W"}, Case{"SHORTBL", 1, "RIGHT_W"},
                           Case{"SHORTBL", 3, "LEFT_W"}}) {
        CAPTURE(row.binding);
        CAPTURE(int{row.pattern});
        // Traced for two rows: bound at LONGLT, pattern 1 leaves the sheets aligned at the left,
        // so the staples stay and read LEFT_W. Pattern 3 aligns them away from that long edge, so
        // the staples go to RIGHT_W. For the short edge the two patterns change places.
        test.Select(Id::BindingLocation, row.binding);
        test.pdl().mixedPaper = {MixedPaperFlag::On, MixedPaperKind::A4WithA5, row.pattern};
        test.Reload();
        test.Select(Id::StaplePosition, "TOP_W");
        // The row before ended with a turn to PORTRAIT. This makes sure that the landscape table
        // is in use again, where TOP_W means the left edge; otherwise the row would test another
        // staple.
        REQUIRE(test.settings().finishing.staplePosition == StaplePosition::LeftDouble);
        CHECK(test.Act(Id::StaplePosition, {"SET_TABLE", "PORTRAIT"}) == row.moved);
    }
}

TEST_CASE("the wizard's staple position reaches the record only on loan") {
    const Finisher test;
    test.Select(Id::StaplePosition, "LEFT_W");
    REQUIRE(test.settings().finishing.staplePosition == StaplePosition::LeftDouble);
    // The wizard keeps its choice in a work block of the user's data. Writing it there leaves the
    // record alone, which holds LeftDouble until the loan begins.
    test.context().userData().GetWorkBlock<WizardStapleChoice>().position = StaplePosition::LowerRight;
    {
        // The constructor puts the wizard's position into the record and the destructor puts the
        // old one back. The inner braces set the length of the loan: the check after them needs
        // the object to be gone.
        const PendingStaplePosition loan(test.context(), test.settings());
        CHECK(test.settings().finishing.staplePosition == StaplePosition::LowerRight);
    }
    CHECK(test.settings().finishing.staplePosition == StaplePosition::LeftDouble);
}

TEST_CASE("asking for any holes takes the best that the unit offers") {
    const Finisher test;
    // With the plain ON greyed, a command asking for any holes has to settle on a definite kind.
    // Here it takes four holes and sets the Punch flag with them.
    test.Disable(Id::Punch, "ON");
    CHECK(test.Set(Function::Punch, 1) == SdkResult::Ok);
    CHECK(test.pdl().punchType == PunchType::FourHoles);
    CHECK(test.settings().finishing.flags.has(FinishingFlag::Punch));

    // The array must hold as many entries as the count reports, because the list is written
    // through a bare pointer. Checking the count against names.size() first guards the call that
    // follows.
    std::array<NamedOption, 7> names{};
    CHECK(test.Get(Function::PunchOptions, SdkMode::OptionCount) == names.size());
    CHECK(test.Run(SdkMode::OptionList, Function::PunchOptions, SdkBuffer(names.data())) == SdkResult::Ok);
    CHECK(names[3].value == 3);
    CHECK(std::wstring(names[3].name) == L"4 holes");

    test.item(Id::Punch).SetEnabled(false);
    CHECK(test.Run(SdkMode::SetDefault, Function::Punch) == SdkResult::Disabled);
}

TEST_CASE("the punch and output commands take a row by its command number, and refuse a hidden or greyed one") {
    const Finisher test;
    REQUIRE(Offers(test, Id::Punch, "HOLEM"));
    // The bound edge is written into the record alone, with no Reload. The punch command has to
    // fetch it from there and copy it to the punch edge.
    test.settings().layout.bindingEdge = BindingEdge::ShortTop;
    CHECK(test.Set(Function::Punch, 5) == SdkResult::Ok);
    CHECK(test.value(Id::Punch) == "HOLEM");
    CHECK(test.settings().finishing.punchEdge == BindingEdge::ShortTop);
    // 4 has no row in this unit's list and is refused, and the HOLEM that command 5 chose stays.
    CHECK(test.Set(Function::Punch, 4) == SdkResult::Unsupported);
    CHECK(test.value(Id::Punch) == "HOLEM");

    // The first row chooses the lower tray and the three refused commands must all leave it in
    // place, so the order of the rows matters. The last row shows that the list still accepts a
    // command after the refusals.
    const struct {
        uint32_t command;
        SdkResult answer;
        const char* held;
    } outputs[] = {{11, SdkResult::Ok, "PAPEROUTPUT_TRAY_LOWER"},
                   {10, SdkResult::Disabled, "PAPEROUTPUT_TRAY_LOWER"},
                   {8, SdkResult::Unsupported, "PAPEROUTPUT_TRAY_LOWER"},
                   {99, SdkResult::Unsupported, "PAPEROUTPUT_TRAY_LOWER"},
                   {1, SdkResult::Ok, "PAPEROUTPUT_AUTO"}};
    CmSvMulti& trays = test.choice(Id::PaperOutput);
    test.Disable(Id::PaperOutput, "PAPEROUTPUT_TRAY_UPPER");
    trays.SetOptionShown(*trays.findByKeyword("PAPEROUTPUT_TRAY_INNER"), false);
    for (const auto& output : outputs) {
        CAPTURE(output.command);
        CHECK(test.Set(Function::PaperOutput, output.command) == output.answer);
        CHECK(test.value(Id::PaperOutput) == output.held);
    }

    test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER");
    test.item(Id::PaperOutput).SetEnabled(false);
    CHECK(test.Run(SdkMode::SetDefault, Function::PaperOutput) == SdkResult::Disabled);
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_TRAY_LOWER");
}

TEST_CASE("the output list starts with the automatic choice alone, and registration offers every row to the rules") {
    Finisher test;
    const auto offered = [&] {
        return std::ranges::all_of(test.choice(Id::PaperOutput).options(),
                                   [](const OptionRow& row) { return row.shown && row.enabled; });
    };
    CHECK(offered());
    test.Select(Id::PaperOutput, "PAPEROUTPUT_TRAY_LOWER");

    CmSvMulti& outputs = test.choice(Id::PaperOutput);
    // Initialising brings the list back to its first state: only the automatic choice is shown,
    // and the inner and right trays are greyed besides. The selection comes from the record, so
    // the lower tray stays current although its row is hidden.
    outputs.Initialize(test.settings());
    REQUIRE(outputs.options().size() == 25);
    for (size_t index = 0; index < outputs.options().size(); ++index) {
        const OptionRow& row = outputs.options()[index];
        CAPTURE(row.keyword);
        CHECK(row.shown == (index == 0));
        CHECK(row.enabled == (index != 1 && index != 5));
    }
    CHECK(outputs.options()[1].keyword == "PAPEROUTPUT_TRAY_INNER");
    CHECK(outputs.options()[5].keyword == "PAPEROUTPUT_TRAY_RIGHT");
    CHECK(outputs.current().keyword == "PAPEROUTPUT_TRAY_LOWER");

    // Registering the items again undoes this and offers every row, so that the rules decide from
    // a full list what to hide.
    test.Rebuild();
    CHECK(offered());
}

TEST_CASE("stackers are ordered by a pair of their values") {
    const Finisher test;
    test.device().shownTrays = OutputTrayBit::Right;
    test.device().installedTrays = OutputTrayBit::StackerAStack;
    // The pair names the stacks in the order in which they are filled, here 48 before 47, the
    // reverse of the default. With one stack installed there is nothing to order, so the first
    // attempt is Unsupported.
    uint32_t order[] = {48, 47};
    CHECK(test.Run(SdkMode::SetValue, Function::StackerOutput, SdkBuffer(order)) == SdkResult::Unsupported);
    CHECK_FALSE(test.Act(Id::OutputOption, {"HIDE", "PAPEROUTPUT_AUTOCHANGE_STACKER"}));
    CHECK_FALSE(test.Act(Id::OutputOption, {"GRAY", "ONLY_ONE_OUTPUTTRAY"}));

    // The second stack counts at once, without Rebuild, so the command and the rule actions look
    // at the device when they are asked.
    test.device().installedTrays.Set(OutputTrayBit::StackerBStack);
    CHECK(test.Act(Id::OutputOption, {"HIDE", "PAPEROUTPUT_AUTOCHANGE_STACKER"}));
    CHECK(test.Run(SdkMode::SetValue, Function::StackerOutput, SdkBuffer(order)) == SdkResult::Ok);
    // Starting with 48 is stored as the automatic change that begins with stacker B. The pair is a
    // second view of the output tray, not a setting of its own, which is why the output's command
    // reads it as well.
    CHECK(test.pdl().outputTray == OutputTray::StackerBAutoChange);
    CHECK(test.Get(Function::PaperOutput) == 44);

    std::array<uint32_t, 2> pair{};
    CHECK(test.Run(SdkMode::GetValue, Function::StackerOutput, SdkBuffer(pair.data())) == SdkResult::Ok);
    CHECK(pair == std::array<uint32_t, 2>{48, 47});
    CHECK(test.Run(SdkMode::SetDefault, Function::StackerOutput) == SdkResult::Ok);
    CHECK(test.Run(SdkMode::GetValue, Function::StackerOutput, SdkBuffer(pair.data())) == SdkResult::Ok);
    CHECK(pair == std::array<uint32_t, 2>{47, 48});
    // Without a buffer the list is refused. The pair is then cleared before the real call, so that
    // equal numbers afterwards prove that the list was written.
    CHECK(test.Run(SdkMode::OptionList, Function::StackerOutput) == SdkResult::Disabled);
    pair = {};
    CHECK(test.Run(SdkMode::OptionList, Function::StackerOutput, SdkBuffer(pair.data())) == SdkResult::Ok);
    CHECK(pair == std::array<uint32_t, 2>{47, 48});
    // The automatic output is no longer a stacker, so there is no order left to put back to its
    // default.
    CHECK(test.Run(SdkMode::SetDefault, Function::PaperOutput) == SdkResult::Ok);
    CHECK(test.value(Id::PaperOutput) == "PAPEROUTPUT_AUTO");
    CHECK(test.Run(SdkMode::SetDefault, Function::StackerOutput) == SdkResult::Disabled);

    // A name comes with its value; the output and the stacker pair are numbers.
    CHECK(test.Get(Function::PaperOutputNames, SdkMode::ValueType) == 72U);
    CHECK(test.Get(Function::PaperOutput, SdkMode::ValueType) == 4U);
    CHECK(test.Get(Function::StackerOutput, SdkMode::ValueType) == 4U);

    // A greyed list of a device without finisher names only the automatic choice.
    test.item(Id::PaperOutput).SetEnabled(false);
    test.device().finishing = {};
    CHECK(test.Get(Function::PaperOutputNames, SdkMode::OptionCount) == 1U);
    test.device().finishing = Finishing::Staple;
    CHECK(test.Get(Function::PaperOutputNames, SdkMode::OptionCount) > 1U);
}

TEST_CASE("the rules ask which outputs are fitted, and which media an output takes") {
    const Finisher test;
    DeviceRecord& device = test.device();
    // Nothing is installed, so the answers have to come from the trays that the device's type
    // shows.
    device.installedTrays = {};
    device.shownTrays = {OutputTrayBit::StackerASample, OutputTrayBit::StackerBSample};
    CHECK_FALSE(test.Act(Id::OutputOption, {"HIDE", "PAPEROUTPUT"}));
    // An answer here means that there is more than one output. Two shown trays give an answer, as
    // do the two installed ones further down, while a single installed tray gives none.
    CHECK(test.Act(Id::OutputOption, {"GRAY", "ONLY_ONE_OUTPUTTRAY"}));
    CHECK(test.Act(Id::OutputOption, {"ANY", "STACKER_SHIFT"}));
    device.shownTrays = OutputTrayBit::StackerASample;
    CHECK_FALSE(test.Act(Id::OutputOption, {"ANY", "STACKER_SHIFT"}));
    // The stacker shifts where the type shows either stack of the older stacker, or both stacks of the newer one.
    for (const auto& [trays, shifts] :
         {std::pair{Flags<OutputTrayBit>(OutputTrayBit::OldStackerBStack), true},
          std::pair{Flags<OutputTrayBit>{OutputTrayBit::StackerAStack, OutputTrayBit::StackerBStack}, true},
          std::pair{Flags<OutputTrayBit>(OutputTrayBit::StackerAStack), false}}) {
        CAPTURE(trays.word());
        device.shownTrays = trays;
        CHECK(test.Act(Id::OutputOption, {"ANY", "STACKER_SHIFT"}).has_value() == shifts);
    }

    device.installedTrays = {OutputTrayBit::Right, OutputTrayBit::InnerFinisher};
    // For this question, too, an answer means that the output is there: the inner tray is
    // answered, being fitted, and the upper tray is not.
    CHECK(test.Act(Id::OutputOption, {"HIDE", "PAPEROUTPUT_TRAY_INNER"}));
    CHECK_FALSE(test.Act(Id::OutputOption, {"HIDE", "PAPEROUTPUT_TRAY_UPPER"}));
    CHECK(test.Act(Id::OutputOption, {"GRAY", "ONLY_ONE_OUTPUTTRAY"}));
    device.installedTrays = OutputTrayBit::InnerFinisher;
    CHECK_FALSE(test.Act(Id::OutputOption, {"GRAY", "ONLY_ONE_OUTPUTTRAY"}));

    // Recycled paper may now go to the right tray and to one stack of the older stacker. Having
    // only one of the stacks is what makes the automatic changes in the table below fail.
    FindPaperTypeSlot(device, MediaId::Recycled)->outputTrays = {OutputTrayBit::Right, OutputTrayBit::OldStackerBStack};
    struct Case {
        const char* output;
        const char* media;
        bool takes;
    };
    // An output with an unknown name restricts nothing and takes the paper, whereas an unknown
    // medium is refused. Paper left to the printer is taken by any tray, even one that would
    // refuse recycled paper.
    for (const Case row :
         {Case{"PAPEROUTPUT_TRAY_RIGHT", "RECYCLED", true}, Case{"PAPEROUTPUT_TRAY_INNER", "RECYCLED", false},
          Case{"NO_SUCH_OUTPUT", "RECYCLED", true}, Case{"PAPEROUTPUT_TRAY_INNER", "PRINTERDEFAULT", true},
          Case{"PAPEROUTPUT_TRAY_RIGHT", "NO_SUCH_MEDIA", false},
          // Either stacker's automatic change goes to both of its stacks.
          Case{"PAPEROUTPUT_AUTOCHANGE_STACKER_A2", "RECYCLED", false},
          Case{"PAPEROUTPUT_AUTOCHANGE_STACKER_B2", "RECYCLED", false}}) {
        CAPTURE(std::string(row.output));
        CAPTURE(std::string(row.media));
        CHECK(test.Act(Id::CheckOutputTray, {row.output, row.media}).has_value() == row.takes);
    }

    // Each page that the paper selection prints on must go there.
    PdlPaperSettings& paper = test.settings().pdl.paper;
    // With this selection the first page, the last page and the rest each have a medium of their
    // own. All three start as recycled, which the right tray takes.
    test.settings().source.selection = PaperSelection::FirstAndLast;
    paper.firstPageMedia = paper.lastPageMedia = paper.jobMedia = {BrandId::BuiltIn, MediaId::Recycled};
    CHECK(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "MEDIALIBRARY"}));
    paper.lastPageMedia = {BrandId::BuiltIn, MediaId::Plain};
    FindPaperTypeSlot(device, MediaId::Plain)->outputTrays = {};
    CHECK_FALSE(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "MEDIALIBRARY"}));
    // The last page's plain paper still goes to no tray, but with one paper for all pages that
    // field is not used, so the answer is yes again.
    test.settings().source.selection = PaperSelection::AllPages;
    CHECK(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "MEDIALIBRARY"}));
    // A medium of the device's library that the device does not list, and that names no type, goes to no tray; only
    // a page left to the printer does.
    paper.jobMedia = {BrandId{3}, MediaId::PrinterDefault};
    CHECK_FALSE(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "MEDIALIBRARY"}));
    paper.jobMedia = {};
    CHECK(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "MEDIALIBRARY"}));

    // Every tab paper that an inserter can feed must go there.
    for (const MediaId tab : kTabMedia) {
        EnablePaperType(device, tab, 60, 250);
        FindPaperTypeSlot(device, tab)->outputTrays = OutputTrayBit::Right;
    }
    // The list must not be empty: its last entry is used below, and an empty list would make the
    // question about all tab papers meaningless.
    const std::vector<MediaId> fed = FindFeedableTabPapers(test.manager());
    REQUIRE_FALSE(fed.empty());
    CHECK(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "ALLTABPAPER"}));
    // One tab paper that goes elsewhere is enough to turn the answer round.
    FindPaperTypeSlot(device, fed.back())->outputTrays = OutputTrayBit::InnerFinisher;
    CHECK_FALSE(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "ALLTABPAPER"}));
}

TEST_CASE("a tray need not take a fold that the size cannot have") {
    const Finisher test;
    // The first tray can do nothing at all, so the answers depend on the size. A4 can have a
    // Z-fold, which this tray cannot take, and there is no answer. A5 cannot be folded that way,
    // so nothing is asked of the tray.
    test.device().trayAbilities[0] = {};
    SetPaperSizeFlag(test.device(), PaperCode::A4, PaperSizeFlag::ZFold);
    ClearPaperSizeFlag(test.device(), PaperCode::A5, PaperSizeFlag::ZFold);
    CHECK_FALSE(test.Act(Id::OutputOption, {"GRAY", "COPY_TRAY", "A4", "ZFOLD"}));
    CHECK(test.Act(Id::OutputOption, {"GRAY", "COPY_TRAY", "A5", "ZFOLD"}));
    CHECK_FALSE(test.Act(Id::OutputOption, {"GRAY", "COPY_TRAY"}));
    CHECK(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "PRINTERDEFAULT"}));
    CHECK_FALSE(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT", "NO_SUCH_PAPER"}));
    CHECK_FALSE(test.Act(Id::CheckOutputTray, {"PAPEROUTPUT_TRAY_RIGHT"}));

    // A custom size that stands for tab paper is folded as the tab paper's own size.
    EnablePaperType(test.device(), MediaId::Tab, 60, 250);
    REQUIRE(test.context().has(FeatureId::TabPaper));
    // The custom size is marked as foldable and A5, the tab paper's size, is not. The two thus
    // give opposite answers, which shows whether the job's paper was judged as a custom size or as
    // tab paper.
    SetPaperSizeFlag(test.device(), PaperCode::Custom, PaperSizeFlag::ZFold);
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.tabCreatePaper = paper.tabInsertPaper = PaperCode::A5;
    const auto flatSheets = [&] { return test.Act(Id::OutputOption, {"GRAY", "COPY_TRAY", "USER", "ZFOLD"}); };
    test.settings().source.selection = PaperSelection::AllPages;
    paper.flags.Set({PaperFlag::ByPaperType, PaperFlag::TabCreateShiftOff});
    paper.jobMedia = {BrandId::BuiltIn, MediaId::Tab};
    CHECK(flatSheets());
    paper.jobMedia = {BrandId::BuiltIn, MediaId::Plain};
    CHECK_FALSE(flatSheets());
    // The tab paper now comes from the inserted sheets. The assignment to the flags replaces the
    // whole set, so ByPaperType is gone and the job's own medium no longer matters. With the first
    // and last page chosen instead, the inserts do not count and the custom size is foldable
    // again.
    test.settings().source.selection = PaperSelection::InsertSheets;
    paper.flags = PaperFlag::TabInsertShiftOff;
    paper.inserts.Set(InsertFlag::Tabs);
    CHECK(flatSheets());
    test.settings().source.selection = PaperSelection::FirstAndLast;
    CHECK_FALSE(flatSheets());
}

TEST_CASE("an application's own booklet is stitched by command, and a trimmed fold keeps its trim") {
    Finisher test;
    test.device().enabled.Set(FlagId::VFoldTrim);
    test.Rebuild();
    test.Select(Id::PrintingSides, "BOOKLET");
    // Without stitching, a trimmed fold keeps its trim while a stitched and trimmed booklet loses
    // both. With stitching, FOLDTRM becomes TRM, so the trim is carried over, and both FOLD and
    // OFF become a plain STPL.
    const struct {
        const char* before;
        uint32_t stitched;
        const char* after;
    } cases[] = {{"TRM", 0, "OFF"},     {"FOLDTRM", 0, "FOLDTRM"}, {"STPL", 0, "OFF"},
                 {"FOLDTRM", 1, "TRM"}, {"FOLD", 1, "STPL"},       {"OFF", 1, "STPL"}};
    for (const auto& c : cases) {
        CAPTURE(c.before);
        CAPTURE(c.stitched);
        test.Select(Id::CenterFold, c.before);
        CHECK(test.Set(Function::SaddleStitchBooklet, c.stitched) == SdkResult::Ok);
        CHECK(test.value(Id::CenterFold) == c.after);
        CHECK(test.value(Id::AppBooklet) == (c.stitched ? "ON" : "OFF"));
    }
    CHECK(test.Set(Function::SaddleStitchBooklet, 2) == SdkResult::Unsupported);

    // Paper chosen by a type of the device's own library that cannot be stitched takes no stitching.
    PdlPaperSettings& paper = test.settings().pdl.paper;
    paper.flags.Set(PaperFlag::ByPaperType);
    paper.jobMedia = kLibraryPaper;
    const DeviceMediaRow library = PlainLibraryPaper(80);
    test.SetDeviceMedia(std::span(&library, 1));
    // With every listed paper type switched off, the plain type's abilities are still what decides
    // for the library paper: empty they refuse the stitching, with both stitching abilities they
    // allow it.
    for (PaperTypeSlot& slot : test.device().paperTypes) slot.on = 0;
    Flags<MediaAbility>& plain = FindPaperTypeSlot(test.device(), MediaId::Plain)->abilities;
    plain = {};
    CHECK(test.Set(Function::SaddleStitchBooklet, 1) == SdkResult::Disabled);
    plain = {MediaAbility::SaddleStitch, MediaAbility::SaddleStitchOther};
    CHECK(test.Set(Function::SaddleStitchBooklet, 1) == SdkResult::Ok);
    plain = {};
    // The abilities are empty again, but the paper is no longer chosen by its type, so they are
    // not consulted and the command goes through.
    paper.flags.Clear(PaperFlag::ByPaperType);
    CHECK(test.Set(Function::SaddleStitchBooklet, 1) == SdkResult::Ok);

    test.Select(Id::CenterFold, "FOLD");
    // The two commands read the same choice differently: a booklet that is only folded has mode 2
    // and counts as 0 for CenterFold, while the stitched and trimmed one reads 1 for both.
    CHECK(test.Get(Function::CenterFoldMode) == 2U);
    CHECK(test.Get(Function::CenterFold) == 0U);
    test.Select(Id::CenterFold, "TRM");
    CHECK(test.Get(Function::CenterFoldMode) == 1U);
    CHECK(test.Get(Function::CenterFold) == 1U);
}

TEST_CASE("stitching and trimming a booklet by command") {
    Finisher test;
    test.device().enabled.Clear(FlagId::VFoldTrim);
    test.Rebuild();
    // The order is forced: stitching needs a booklet, and trimming needs the stitching. Each is
    // refused as Disabled until the step before it has been taken.
    CHECK(test.Set(Function::CenterFold, 1) == SdkResult::Disabled);
    test.Select(Id::PrintingSides, "BOOKLET");
    CHECK(test.Set(Function::Trimming, 2) == SdkResult::Disabled);
    CHECK(test.Set(Function::CenterFold, 1) == SdkResult::Ok);
    CHECK(test.Set(Function::Trimming, 2) == SdkResult::Ok);
    CHECK(test.value(Id::CenterFold) == "TRM");

    // This device cannot trim a booklet that is only folded.
    CHECK(test.Set(Function::CenterFold, 0) == SdkResult::Unsupported);
    // Without the V-fold trim it trims a stitched booklet, even one whose record holds no centre fold.
    test.pdl().finisher.Clear(FinisherFlag::CenterFold);
    REQUIRE(test.settings().layout.booklet.flags.has(BookletFlag::SaddleStitch));
    CHECK(test.Set(Function::Trimming, 2) == SdkResult::Ok);

    test.pdl().output.Clear(OutputFlag::MetricUnits);
    // The command counts in hundredths of a millimetre and the record in tenths. 190 is 1.9 mm,
    // less than the narrowest cut of 2.0 mm, and is refused before the unit flag is touched; 555
    // is stored as 55.
    CHECK(test.Set(Function::TrimmerSize, 190) == SdkResult::Unsupported);
    CHECK_FALSE(test.pdl().output.has(OutputFlag::MetricUnits));
    CHECK(test.Set(Function::TrimmerSize, 555) == SdkResult::Ok);
    CHECK(test.pdl().foreTrimWidth == 55);

    test.Select(Id::TrimmerSelect, "WIDTHHEIGHT");
    CHECK(test.Act(Id::TrimmerSizeExtend, {"REFRESH"}));
    // The finished width is half of A4, 148.5 mm, less the cut: 1485 - 55 = 1430 tenths. Setting
    // it works backwards, so 1400 stores a cut of 85.
    CHECK(test.value(Id::TrimmerSizeExtend) == "1430");
    test.SetNumber(Id::TrimmerSizeExtend, 1400);
    CHECK(test.pdl().foreTrimWidth == 85);

    // A finished size has no command value of its own.
    uint32_t trimming = 9;
    // The marker 9 shows that the buffer is written all the same: the call answers Unsupported and
    // leaves a 1 behind, so a caller cannot take an unchanged buffer as the sign of a refusal
    // here.
    CHECK(test.Run(SdkMode::GetValue, Function::Trimming, SdkBuffer(&trimming)) == SdkResult::Unsupported);
    CHECK(trimming == 1);

    // The amount to trim shows the field that the finished width wrote, once the choice goes back to it.
    test.Select(Id::TrimmerSelect, "FOREONLY");
    CHECK(test.value(Id::TrimmerSize) == "85");
}

TEST_CASE("the trimmer choice's commands list its choices, and take only what the trimmer does") {
    Finisher test;
    test.device().enabled.Clear(FlagId::VFoldTrim);
    test.Rebuild();
    test.Select(Id::PrintingSides, "BOOKLET");
    REQUIRE(test.Set(Function::CenterFold, 1) == SdkResult::Ok);
    // The list gives the values in the order of its rows, with no trimming, 0, at the end.
    CHECK(test.List(Function::Trimming) == std::vector<uint32_t>{1, 3, 2, 0});
    CHECK(test.Set(Function::Trimming, 4) == SdkResult::Unsupported);
    CHECK(test.Set(Function::Trimming, 3) == SdkResult::Ok);
    CHECK(test.value(Id::TrimmerSelect) == "FOREONLY");
    CHECK(test.Run(SdkMode::SetDefault, Function::Trimming) == SdkResult::Ok);
    CHECK(test.value(Id::TrimmerSelect) == "DEVICE");
    // No trimming keeps the choice of a trimmer of the fore edge alone.
    CHECK(test.Set(Function::Trimming, 0) == SdkResult::Ok);
    CHECK(test.value(Id::TrimmerSelect) == "DEVICE");

    // A trimmer of the top and bottom edges is set up by the user, and by default trims the fore edge alone.
    test.device().finishing.Set(Finishing::TopBottomTrimmer);
    CHECK(test.Set(Function::Trimming, 1) == SdkResult::Unsupported);
    CHECK(test.Set(Function::Trimming, 2) == SdkResult::Ok);
    CHECK(test.value(Id::TrimmerSelect) == "MANUAL");
    CHECK(test.Run(SdkMode::SetDefault, Function::Trimming) == SdkResult::Ok);
    CHECK(test.value(Id::TrimmerSelect) == "FOREONLY");
    // No trimming leaves it cutting the fore edge alone.
    CHECK(test.Set(Function::Trimming, 2) == SdkResult::Ok);
    CHECK(test.Set(Function::Trimming, 0) == SdkResult::Ok);
    CHECK(test.value(Id::TrimmerSelect) == "FOREONLY");
}

TEST_CASE("the top and bottom cut is set by command only for an application's own stitched booklet") {
    Finisher test;
    test.Select(Id::PrintingSides, "BOOKLET");
    // The command takes two numbers in one call, the top edge first, handed over as an array.
    const auto cut = [&](int32_t top, int32_t bottom) {
        int32_t edges[] = {top, bottom};
        return test.Run(SdkMode::SetValue, Function::TrimmerSizeTopBottom, SdkBuffer(edges));
    };
    REQUIRE(test.Set(Function::CenterFold, 1) == SdkResult::Ok);
    CHECK(cut(0, 0) == SdkResult::Disabled);  // stitched, but not the application's booklet

    REQUIRE(test.Set(Function::SaddleStitchBooklet, 1) == SdkResult::Ok);
    CHECK(cut(400, 400) == SdkResult::Disabled);  // no trimmer of those edges
    // A cut of nothing needs no trimmer for those edges, so it is accepted where 400 was refused.
    // It is stored as trimming the fore edge alone with a width that has been given.
    CHECK(cut(0, 0) == SdkResult::Ok);
    CHECK(test.pdl().finisher.has(FinisherFlag::TrimForeEdgeOnly));
    CHECK(test.pdl().output.has(OutputFlag::TrimWidthGiven));
}

TEST_CASE("while the job is a book, the finished width rests at its largest in the user's unit") {
    // Half of A4 less the narrowest cut is 146.5 mm; in inches that is 5.77, which is 146.6 mm.
    for (const auto& [measurement, largest] : {std::pair{L"0", 1465}, std::pair{L"1", 1466}}) {
        CAPTURE(largest);
        // The unit has to be in force before the items are built, so it is declared ahead of the
        // Finisher. It then also outlives it, and ends with each pass of the loop.
        const ScopedMeasurement unit(measurement);
        Finisher test;
        // A cut of 85 would show as 1400 in a booklet. In a book the field must ignore it and rest
        // at its largest value, and loading must not write that value back over the 85.
        test.pdl().foreTrimWidth = 85;
        test.pdl().output.Set(OutputFlag::PerfectBinding);
        test.Reload();
        CHECK(test.value(Id::TrimmerSizeExtend) == std::to_string(largest));
        CHECK(test.pdl().foreTrimWidth == 85);
    }
}

TEST_CASE("a booklet left for two sides keeps several pages on a sheet only where the layout list shows them") {
    Finisher test;
    const PageSettings& page = test.settings().page;
    for (const auto& [layout, after] :
         {std::pair{"NUP_4PAGES", PageLayout::MultiplePages}, std::pair{"NUP_1PAGES", PageLayout::Normal}}) {
        CAPTURE(std::string(layout));
        test.Select(Id::PrintingSides, "BOOKLET");
        REQUIRE(page.layout == PageLayout::Booklet);
        // The layout list is moved while the job is still a booklet. On leaving the booklet this
        // row decides the page layout: four pages on a sheet give MultiplePages, one page gives
        // Normal.
        REQUIRE(test.choice(Id::PageLayout).SelectKeyword(layout));
        test.Select(Id::PrintingSides, "TWOSIDED");
        CHECK(page.layout == after);
    }
}

TEST_CASE("the centre fold's commands refuse a fold that the rules hide") {
    Finisher test;
    test.Select(Id::PrintingSides, "BOOKLET");
    test.Select(Id::CenterFold, "FOLD");
    CmSvMulti& folds = test.choice(Id::CenterFold);
    // Hiding the stitched row blocks both commands that would choose it, and the fold stays as it
    // was. Once the row is shown again, the same command is accepted.
    folds.SetOptionShown(*folds.findByKeyword("STPL"), false);
    CHECK(test.Set(Function::CenterFold, 1) == SdkResult::Disabled);
    CHECK(test.Set(Function::SaddleStitchBooklet, 1) == SdkResult::Disabled);
    CHECK(test.value(Id::CenterFold) == "FOLD");
    folds.SetOptionShown(*folds.findByKeyword("STPL"), true);
    CHECK(test.Set(Function::CenterFold, 1) == SdkResult::Ok);
    CHECK(test.value(Id::CenterFold) == "STPL");
    CHECK(test.Set(Function::CenterFoldMode, 2) == SdkResult::Ok);
    CHECK(test.value(Id::CenterFold) == "FOLD");
    CHECK(test.Set(Function::CenterFoldMode, 1) == SdkResult::Ok);
    CHECK(test.value(Id::CenterFold) == "OFF");
    CHECK(test.Set(Function::CenterFold, 1) == SdkResult::Ok);
    CHECK(test.Run(SdkMode::SetDefault, Function::CenterFold) == SdkResult::Ok);
    CHECK(test.value(Id::CenterFold) == "OFF");

    // The preview's click stitches, and keeps a trim that the record has.
    test.pdl().output.Set(OutputFlag::Trim);
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::CenterFold, {.detail = 1}));
    CHECK(test.value(Id::CenterFold) == "TRM");
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::CenterFold, {.detail = 0}));
    CHECK(test.value(Id::CenterFold) == "OFF");
    // A click on neither part of the fold, or on a fold that takes no input, changes nothing.
    CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::CenterFold, {.detail = 2}));
    CHECK(test.value(Id::CenterFold) == "OFF");
    test.item(Id::CenterFold).SetReadOnly(true);
    CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::CenterFold, {.detail = 1}));
    CHECK(test.value(Id::CenterFold) == "OFF");
    CHECK_FALSE(test.pdl().finisher.has(FinisherFlag::CenterFold));
    test.item(Id::CenterFold).SetReadOnly(false);

    // Outside a booklet only the application's own booklet has a centre fold to put back to its default, which the
    // settings then hold.
    test.Select(Id::PrintingSides, "TWOSIDED");
    // The flag is set by hand so that the record holds a centre fold without a booklet. The two
    // refused defaults must leave it, and the default of the application's booklet must clear it.
    test.pdl().finisher.Set(FinisherFlag::CenterFold);
    CHECK(test.Run(SdkMode::SetDefault, Function::CenterFold) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, Function::CenterFoldMode) == SdkResult::Disabled);
    CHECK(test.pdl().finisher.has(FinisherFlag::CenterFold));
    CHECK(test.Run(SdkMode::SetDefault, Function::SaddleStitchBooklet) == SdkResult::Ok);
    CHECK(test.value(Id::CenterFold) == "OFF");
    CHECK_FALSE(test.pdl().finisher.has(FinisherFlag::CenterFold));
}

TEST_CASE("each trimmer choice is kept in its own bits, and read back from them") {
    Finisher test;
    // The trimmer's choice is spread over two words. 0x4000 of the output word says that the user
    // decides, and for MANUAL it stands alone; the other three choices add one bit each in the
    // finisher word. DEVICE has none of them.
    const struct {
        const char* keyword;
        uint32_t userTrims;  // of the output word
        uint32_t trimBits;   // fore edge only, finished width, finished width and height
    } cases[] = {
        {"DEVICE", 0, 0},
        {"MANUAL", 0x4000, 0},
        {"FOREONLY", 0x4000, 0x2000},
        {"WIDTH", 0x4000, 0x20000},
        {"WIDTHHEIGHT", 0x4000, 0x40000},
    };
    for (const auto& sample : cases) {
        CAPTURE(sample.keyword);
        test.Select(Id::TrimmerSelect, sample.keyword);
        CHECK((test.pdl().output.word() & 0x4000) == sample.userTrims);
        // 0x62000 is 0x2000, 0x20000 and 0x40000 together. Masking with all three shows that the
        // bit of the previous choice was cleared when the new one was set.
        CHECK((test.pdl().finisher.word() & 0x62000) == sample.trimBits);
        test.Reload();
        CHECK(test.value(Id::TrimmerSelect) == sample.keyword);
    }
}

TEST_CASE("a refused booklet command changes nothing") {
    Finisher test;
    // This unit takes 20 sheets in a stitched set and 3 in a folded one, and the limits are taken
    // up by Rebuild.
    test.device().details.maxSheetsPerSet = SheetsPerSetLimit::Max20Or3;
    test.Rebuild();
    test.Select(Id::PrintingSides, "BOOKLET");
    // The command takes the method and the number of sheets as a pair, 1 meaning that the booklet
    // is divided into sets.
    const auto divide = [&](uint32_t sheets) {
        uint32_t value[] = {1, sheets};
        return test.Run(SdkMode::SetValue, Function::BookletPrintingMethod, SdkBuffer(value));
    };
    // 21 is one more than the unit can stitch. The method is checked afterwards because the pair
    // must be refused as a whole: dividing without a valid count would be half a command.
    CHECK(divide(21) == SdkResult::Unsupported);
    CHECK(test.value(Id::BookletPrintingMethod) == "ALLPAGESATONCE");
    CHECK(divide(20) == SdkResult::Ok);
    CHECK(test.settings().layout.booklet.sheetsPerSet == 20);
    // All pages at once have no count, whatever follows the method.
    uint32_t atOnce[] = {0, 99};
    CHECK(test.Run(SdkMode::SetValue, Function::BookletPrintingMethod, SdkBuffer(atOnce)) == SdkResult::Ok);
    CHECK(test.value(Id::BookletPrintingMethod) == "ALLPAGESATONCE");
    CHECK(test.settings().layout.booklet.sheetsPerSet == 20);

    // A booklet that is only folded has its own limit and its own field: 4 is beyond the 3 sheets
    // allowed, and 2 is stored in foldedSheetsPerSet. The greyed row then refuses even a permitted
    // count.
    test.Select(Id::CenterFold, "FOLD");
    CHECK(divide(4) == SdkResult::Unsupported);
    CHECK(divide(2) == SdkResult::Ok);
    test.Disable(Id::BookletPrintingMethod, "DEVIDEINTOSETS");
    CHECK(divide(3) == SdkResult::Disabled);
    CHECK(test.pdl().foldedSheetsPerSet == 2);

    CHECK(test.Set(Function::UseFlatten, 2) == SdkResult::Disabled);
    // Negative values travel as unsigned numbers, so the minimum of -10 is compared after the same
    // conversion, and -3 is sent that way below.
    CHECK(test.Get(Function::SaddlePressMinimum) == static_cast<uint32_t>(-10));
    // Only the adjustment itself is set; its limits are read.
    CHECK(test.Set(Function::SaddlePressMaximum, 5) == SdkResult::Unsupported);
    CHECK(test.Set(Function::SaddlePress, 11) == SdkResult::Disabled);
    CHECK(test.Set(Function::SaddlePress, static_cast<uint32_t>(-3)) == SdkResult::Ok);
    CHECK(test.pdl().saddlePress == -3);

    // Stitching an application's booklet needs its switch, and takes only on or off.
    CHECK(test.Set(Function::SaddleStitchBooklet, 2) == SdkResult::Unsupported);
    const std::array items{PCSvCB_CenterFold};
    // Only the centre fold is registered now. The switch for the application's booklet is missing,
    // so the command is Unsupported for on and off alike, and the fold stays.
    test.Rebuild(items);
    CHECK(test.Set(Function::SaddleStitchBooklet, 1) == SdkResult::Unsupported);
    CHECK(test.Set(Function::SaddleStitchBooklet, 0) == SdkResult::Unsupported);
    CHECK(test.value(Id::CenterFold) == "FOLD");
}

TEST_CASE("commands read the booklet's method with its sheets per set, and set its method and opening by their codes") {
    Finisher test;
    test.Select(Id::PrintingSides, "BOOKLET");
    BookletSettings& booklet = test.settings().layout.booklet;
    booklet.flags = BookletFlag::DivideIntoSets;
    booklet.sheetsPerSet = 7;
    booklet.opening = BookletOpening::LeftOrTop;
    test.Reload();
    // Both places start with a marker, so the 1 and the 7 can only have come from the call: the
    // method first, then the sheets per set.
    uint32_t method[2] = {77, 77};
    CHECK(test.Run(SdkMode::GetValue, Function::BookletPrintingMethod, SdkBuffer(method)) == SdkResult::Ok);
    CHECK((method[0] == 1 && method[1] == 7));
    CHECK(test.Run(SdkMode::SetDefault, Function::BookletPrintingMethod) == SdkResult::Ok);
    CHECK_FALSE(booklet.flags.has(BookletFlag::DivideIntoSets));
    CHECK(test.Run(SdkMode::GetValue, Function::BookletPrintingMethod, SdkBuffer(method)) == SdkResult::Ok);
    CHECK(method[0] == 0);

    CHECK(test.Set(Function::BookletBindingLocation, 1) == SdkResult::Ok);
    CHECK(booklet.opening == BookletOpening::RightOrBottom);
    CHECK(test.Set(Function::BookletBindingLocation, 2) == SdkResult::Unsupported);
    CHECK(booklet.opening == BookletOpening::RightOrBottom);
    CHECK(test.Run(SdkMode::SetDefault, Function::BookletBindingLocation) == SdkResult::Ok);
    CHECK(booklet.opening == BookletOpening::LeftOrTop);

    // The gutter is read in hundredths of a millimetre, its tenths included.
    test.Switch(Id::BindMarginInch, false);
    // The gutter is stored in tenths of a millimetre, so 255 is 25.5 mm and reads as 2550
    // hundredths.
    booklet.gutter = 255;
    test.Reload();
    CHECK(test.Get(Function::BookletMargin) == 2550U);

    // While the booklet options cannot be opened, the method is neither set nor put back to its default. (The opening
    // is also the binding dialog's, which answers the same command.)
    test.item(Id::BookletOptionsButton).SetEnabled(false);
    uint32_t divide[] = {1, 3};
    CHECK(test.Run(SdkMode::SetValue, Function::BookletPrintingMethod, SdkBuffer(divide)) == SdkResult::Disabled);
    for (const Function function : {Function::BookletPrintingMethod, Function::BookletMargin}) {
        CAPTURE(std::to_underlying(function));
        CHECK(test.Run(SdkMode::SetDefault, function) == SdkResult::Disabled);
    }
    CHECK_FALSE(booklet.flags.has(BookletFlag::DivideIntoSets));
    CHECK(booklet.sheetsPerSet == 7);
}

TEST_CASE("the saddle unit sets how many sheets make a set, stitched or only folded") {
    Finisher test;
    // 9 is more than any folded limit in the table below. It shows that the action returns the
    // stored number as it is and does not cut it to the limit.
    test.pdl().foldedSheetsPerSet = 9;
    struct Case {
        SheetsPerSetLimit unit;
        bool stitches;
        int32_t stitched;
        int32_t folded;
    };
    using enum SheetsPerSetLimit;
    // The stitched and the folded limit both come from the unit. Max20 and Max20Or3 differ only in
    // the folded one, 5 against 3. Without saddle stitching the unit's own limits do not count:
    // Max25 then gives 15 and 1.
    for (const Case row : {Case{Max15, true, 15, 1}, Case{Max16, true, 16, 1}, Case{Max20, true, 20, 5},
                           Case{Max25, true, 25, 5}, Case{Max20Or3, true, 20, 3}, Case{Max25, false, 15, 1}}) {
        CAPTURE(int{std::to_underlying(row.unit)});
        CAPTURE(row.stitches);
        test.device().details.maxSheetsPerSet = row.unit;
        test.device().finishing.Assign(Finishing::SaddleStitch, row.stitches);
        test.Rebuild();
        CHECK(dynamic_cast<const CmSvNumeric&>(test.item(Id::BookletSheetsPerSet)).maximum() == row.stitched);
        CHECK(dynamic_cast<const CmSvNumeric&>(test.item(Id::BookletSheetsPerSetFolded)).maximum() == row.folded);
        // This word asks for the starting value, which is the folded maximum. Any other word gets
        // the number that the field holds.
        CHECK(test.Act(Id::BookletSheetsPerSetFolded, {"GET_INITVALUE"}) == std::to_string(row.folded));
        CHECK(test.Act(Id::BookletSheetsPerSetFolded, {"OTHER"}) == "9");
    }
}

TEST_CASE("the rules ask whether the device makes a booklet of a size") {
    Finisher test;
    // The question needs a size: without one there is no answer. A4 can be made into a booklet and
    // the envelope cannot.
    CHECK_FALSE(test.Act(Id::BookletPrintingProcess, {"CHKDEVBOOKLET2X"}));
    CHECK(test.Act(Id::BookletPrintingProcess, {"CHKDEVBOOKLET2X", "A4"}));
    CHECK_FALSE(test.Act(Id::BookletPrintingProcess, {"CHKDEVBOOKLET2X", "JENV_YOU6"}));
}

TEST_CASE("commands see the fold patterns of the chosen fold, and the saddle fold's sheets follow its unit") {
    Finisher test;
    PdlFinishingSettings& finishing = test.pdl();
    // Every fold flag is cleared first, so that no fold is chosen and there are no patterns to
    // offer. Setting one is Unsupported then, and listing them is Disabled.
    finishing.finisher.Clear({FinisherFlag::HalfFold, FinisherFlag::AccordionFold, FinisherFlag::DoubleParallelFold,
                              FinisherFlag::SaddleFold, FinisherFlag::SaddleCFold});
    finishing.output.Clear(OutputFlag::CFold);
    CHECK(test.Set(Function::FoldDetailsPattern, 1) == SdkResult::Unsupported);
    std::array<uint32_t, 4> none{};
    CHECK(test.Run(SdkMode::OptionList, Function::FoldDetailsPattern, SdkBuffer::Of(none)) == SdkResult::Disabled);
    finishing.finisher.Set(FinisherFlag::HalfFold);
    CHECK(test.List(Function::FoldDetailsPattern) == std::vector<uint32_t>{1, 2});
    CHECK(test.Set(Function::FoldDetailsPattern, 3) == SdkResult::Unsupported);
    // The half fold's flag is still set. The C fold takes precedence over it, and the list grows
    // from two patterns to four.
    finishing.output.Set(OutputFlag::CFold);
    CHECK(test.List(Function::FoldDetailsPattern) == std::vector<uint32_t>{1, 2, 3, 4});

    // Reload makes the field take its maximum again from the device and the chosen fold; without
    // it the changes below would not show.
    const auto mostSheets = [&] {
        test.Reload();
        return dynamic_cast<const CmSvNumeric&>(test.item(SettingId::SheetsPerSetSaddleFold)).maximum();
    };
    test.device().details.saddleFoldSheetsPerSet = FoldSheetsLimit::Max3;
    test.device().details.saddleCFoldSheetsPerSet = FoldSheetsLimit::Max6;
    finishing.finisher.Set(FinisherFlag::SaddleFold);
    CHECK(mostSheets() == 3);
    test.device().details.saddleFoldSheetsPerSet = FoldSheetsLimit::Max5;
    CHECK(mostSheets() == 5);
    // Six sheets is a limit of the saddle C fold, not of the plain saddle fold, which falls back
    // to a single sheet for it. Once the SaddleFold flag is cleared, the C fold's own limit of 6
    // applies.
    test.device().details.saddleFoldSheetsPerSet = FoldSheetsLimit::Max6;
    CHECK(mostSheets() == 1);
    finishing.finisher.Clear(FinisherFlag::SaddleFold);
    CHECK(mostSheets() == 6);
}

TEST_CASE(
    "a rule action on the fold width takes the record and the paper's limits again, and a width that moved is stored "
    "within them") {
    Finisher test;
    PdlFinishingSettings& finishing = test.pdl();
    // The field loads a permitted width first. The 2000 that follows reaches the record only, so
    // the action has to read the record again before it can cut the width to the paper's limit.
    finishing.foldWidth = 1000;
    test.Reload();
    // Wider than the fold of any paper allows.
    finishing.foldWidth = 2000;
    CHECK(test.Act(SettingId::FoldASideWidth, {"PAPERSIZE"}));
    const AdjustLimits limits = GetFoldAdjustLimits(test.settings().page.outputPaper.form);
    CHECK(finishing.foldWidth == limits.metric.max);

    // A paper of another fold: the field's range follows it.
    REQUIRE(test.device().finishing.has(Finishing::SaddleStitch));
    test.settings().page.outputPaper.form = PaperCode::Legal;
    CHECK(test.Act(SettingId::FoldASideWidth, {"PAPERSIZE"}));
    const auto& field = dynamic_cast<const CmSvNumeric&>(test.item(SettingId::FoldASideWidth));
    const AdjustLimits legal = GetFoldAdjustLimits(PaperCode::Legal);
    // If both papers had the same limit, the checks below would pass even with a range that never
    // followed the paper.
    REQUIRE(legal.metric.max != limits.metric.max);
    CHECK(field.minimum() == legal.metric.min);
    CHECK(field.maximum() == legal.metric.max);
}

TEST_CASE("mixed sizes are chosen by command only while the job mixes them") {
    Finisher test;
    DeviceRecord& device = test.device();
    // All size flags are cleared and only two are set, so that the device can form exactly one
    // pair of sizes.
    ResetPaperSizeFlags(device);
    SetPaperSizeFlag(device, PaperCode::A3, PaperSizeFlag::ShortEdgeFeed);
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::LongEdgeFeed);
    device.enabled.Set(FlagId::MixedPaper);
    device.details.mixedPaper = MixedPaperMode::DifferentWidth;
    test.Rebuild();
    MixedPaperSettings& mixed = test.pdl().mixedPaper;

    // A3 fed by its short edge with A4 fed by its long edge is the one pair; the job on A4 can take it.
    CHECK(test.List(Function::MixedPaperSizePairs) == std::vector<uint32_t>{0});
    CHECK(test.List(Function::MixedPaperSize) == std::vector<uint32_t>{0});
    // The lists can be read while the job mixes no sizes, but setting a size or a pattern is
    // refused until MixedPaperFlag::On is in the record.
    CHECK(test.Set(Function::MixedPaperSize, 0) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, Function::MixedPaperSize) == SdkResult::Disabled);
    CHECK(test.Run(SdkMode::SetDefault, Function::MixedPaperPattern) == SdkResult::Disabled);
    mixed.flags.Set(MixedPaperFlag::On);
    // The size pairs can only be listed. The size itself takes 0, the one pair there is, and
    // refuses 5 as Unsupported and 1 as Disabled.
    CHECK(test.Run(SdkMode::SetDefault, Function::MixedPaperSizePairs) == SdkResult::Unsupported);
    CHECK(test.Run(SdkMode::SetDefault, Function::MixedPaperSize) == SdkResult::Ok);
    CHECK(test.Set(Function::MixedPaperSize, 5) == SdkResult::Unsupported);
    CHECK(test.Set(Function::MixedPaperSize, 1) == SdkResult::Disabled);
    CHECK(test.Set(Function::MixedPaperSize, 0) == SdkResult::Ok);
    CHECK(mixed.kind == MixedPaperKind::A3WithA4);
    CHECK(test.Get(Function::MixedPaperSize) == 0U);

    // Aligning the sizes again aligns the punched and the folded edge with the bound one.
    test.settings().layout.bindingEdge = BindingEdge::ShortTop;
    CHECK(test.Set(Function::MixedPaperPattern, 2) == SdkResult::Ok);
    CHECK(mixed.pattern == 2);
    CHECK(test.Run(SdkMode::SetDefault, Function::MixedPaperPattern) == SdkResult::Ok);
    CHECK(mixed.pattern == 1);
    CHECK(test.Set(Function::MixedPaperPattern, 2) == SdkResult::Ok);
    CHECK(test.settings().finishing.punchEdge == BindingEdge::ShortTop);
    CHECK(test.settings().finishing.foldEdge == BindingEdge::ShortTop);

    // A device that mixes a size only with itself knows no pairs.
    device.details.mixedPaper = MixedPaperMode::SameWidth;
    // The kind is set together with the device's new mode, and Rebuild builds the lists from both.
    // SameSize is number 5, now the only value that is listed and accepted, and the 0 that was
    // right before is refused.
    mixed.kind = MixedPaperKind::SameSize;
    test.Rebuild();
    CHECK(test.List(Function::MixedPaperSizePairs) == std::vector<uint32_t>{5});
    CHECK(test.Get(Function::MixedPaperSize) == 5U);
    CHECK(test.Set(Function::MixedPaperSize, 5) == SdkResult::Ok);
    CHECK(test.Set(Function::MixedPaperSize, 0) == SdkResult::Unsupported);
    CHECK(mixed.kind == MixedPaperKind::SameSize);
}

TEST_CASE("mixed paper of one size follows the sides that the record prints") {
    Finisher test;
    DeviceRecord& device = test.device();
    ResetPaperSizeFlags(device);
    SetPaperSizeFlag(device, PaperCode::A4, PaperSizeFlag::ShortEdgeFeed);
    SetPaperSizeFlag(device, PaperCode::A5, PaperSizeFlag::LongEdgeFeed);
    device.enabled.Set({FlagId::MixedPaper, FlagId::MixedPaperA4A5});
    device.details.mixedPaper = MixedPaperMode::Both;
    device.details.mixedPaperA4A5 = MixedA4A5::OneSidedOnly;
    test.Rebuild();
    WorkingSettingsRecord& record = test.settings();
    record.page.outputPaper.form = PaperCode::A5;

    // A5 goes with A4 on one side only; printed on both, it can only be mixed with itself.
    record.page.flags.Set(PageFlag::TwoSided);
    REQUIRE(test.value(Id::PrintingSides) == "ONESIDED");
    test.Switch(Id::MixedPaperPrint, true);
    CHECK(test.pdl().mixedPaper.kind == MixedPaperKind::SameSize);
    CHECK(test.pdl().output.has(OutputFlag::MixedPaperLargeSize));
    test.Switch(Id::MixedPaperPrint, false);
    CHECK(test.pdl().mixedPaper.kind == MixedPaperKind::None);

    record.page.flags.Clear(PageFlag::TwoSided);
    // A pair that is already in the record and possible on one side is kept when the switch goes
    // on, and is not replaced by a default.
    test.pdl().mixedPaper.kind = MixedPaperKind::A4WithA5;
    test.Switch(Id::MixedPaperPrint, true);
    CHECK(test.pdl().mixedPaper.kind == MixedPaperKind::A4WithA5);

    // The rules' question about a new size holds whatever the size, also without one.
    CHECK(test.Act(Id::MixedPaperPrint, {"A5"}));
    CHECK(test.Act(Id::MixedPaperPrint, std::initializer_list<const char*>{}));
    CHECK(test.pdl().mixedPaper.kind == MixedPaperKind::A4WithA5);
}

TEST_CASE("gutters are commanded in hundredths of a millimetre or tenths of an inch") {
    const Finisher test;
    test.Switch(Id::BindMarginInch, false);
    // The gutter is kept in whole millimetres: 1550 hundredths are 15.5 mm and are stored as 150
    // tenths. A gutter of 0 also clears UseGutter, so the flag and the number cannot disagree.
    CHECK(test.Set(Function::BookletMargin, 1550) == SdkResult::Ok);
    CHECK(test.settings().layout.booklet.gutter == 150);
    CHECK(test.settings().layout.booklet.flags.has(BookletFlag::UseGutter));
    CHECK(test.Set(Function::BookletMargin, 0) == SdkResult::Ok);
    CHECK_FALSE(test.settings().layout.booklet.flags.has(BookletFlag::UseGutter));
    CHECK(test.Set(Function::Gutter, 99900) == SdkResult::Unsupported);

    test.Switch(Id::BindMarginInch, true);
    // 11 tenths of an inch are 27.94 mm, stored as 28 mm, or 280 tenths. Read back, 28 mm are
    // 1.102 inches and give 11 again, so the rounding does not shift the value the caller sees.
    CHECK(test.Set(Function::BookletMargin, 11) == SdkResult::Ok);
    CHECK(test.settings().layout.booklet.gutter == 280);
    CHECK(test.Get(Function::BookletMargin) == 11);

    test.item(Id::BookletOptionsButton).SetEnabled(false);
    CHECK(test.Set(Function::BookletMargin, 5) == SdkResult::Disabled);
}

TEST_CASE("a device of the third crease mode offers a booklet's double crease, which no other device reads") {
    TestSettings test;
    test.device().details.crease = DetailMode::Mode2;
    test.Rebuild();
    CHECK(test.options(Id::UseCreaseSheets) == "OFF SINGLE DOUBLE");
    test.Select(Id::UseCreaseSheets, "DOUBLE");
    // The record is given the value for booklets, which a device of Mode2 has no row for; it shows
    // DOUBLE. The record keeps the value, and after the change to Mode3 the same value shows as
    // DOUBLEBOOKLET.
    test.settings().pdl.finishing.crease = Crease::DoubleForBooklet;
    test.Reload();
    CHECK(test.value(Id::UseCreaseSheets) == "DOUBLE");

    test.device().details.crease = DetailMode::Mode3;
    test.Rebuild();
    CHECK(test.options(Id::UseCreaseSheets) == "OFF SINGLE DOUBLE DOUBLEBOOKLET");
    CHECK(test.value(Id::UseCreaseSheets) == "DOUBLEBOOKLET");
    CHECK(test.options(Id::CreaseType) == "FRONT BACK BOTH ALL");
}

TEST_CASE("a device that perforates anywhere offers one perforation anywhere beside the one at the centre") {
    TestSettings test;
    test.device().details.perforation = DetailMode::Mode1;
    test.Rebuild();
    CHECK(test.options(Id::Perforation) == "OFF ONEPLACE TWOPLACE");
    // The keyword ONEPLACE stays the same on both devices and only its text changes. Once a
    // perforation anywhere is offered as well, the text has to say that this one is at the centre.
    CHECK(test.choice(Id::Perforation).options()[1].text == text::PerforateOnce);
    test.device().details.perforation = DetailMode::Mode2;
    test.Rebuild();
    CHECK(test.options(Id::Perforation) == "OFF ONEPLACE ONEPLACEANY TWOPLACE");
    CHECK(test.choice(Id::Perforation).options()[1].text == text::PerforateOnceAtCentre);
}

TEST_CASE("the operation after editing is chosen by one list and only shown by the other") {
    const TestSettings test;
    CHECK(test.options(Id::DyrkJobOperation) == "PRINT HOLD SECURED STORE INTRPT PROMOTE TIMING");
    test.Select(Id::DyrkJobOperation, "HOLD");
    CHECK(test.settings().pdl.job.savedOperation == JobOperation::Hold);
    // Selecting in the second list does not reach the record, which still holds the job. After
    // Reload that list shows the stored operation again and not what was selected in it.
    test.Select(Id::DyrkJobOperationResult, "STORE");
    CHECK(test.settings().pdl.job.savedOperation == JobOperation::Hold);
    test.Reload();
    CHECK(test.value(Id::DyrkJobOperationResult) == "HOLD");
}

TEST_CASE("the basic page's one-on-one priority is the layout page's switch, which follows it") {
    const TestSettings test;
    // The switch is offered only while several pages go on a sheet.
    test.Select(Id::PageLayout, "NUP_2PAGES");
    // The switch on the basic page writes the layout page's flag, and the other item follows at
    // once, without Reload, in both directions.
    test.Switch(Id::BasicOneInOnePriority, true);
    CHECK(test.settings().pdl.layout.flags.has(PdlLayoutFlag::OneOnOnePriority));
    CHECK(test.value(Id::OneInOnePriority) == "ON");
    test.Switch(Id::BasicOneInOnePriority, false);
    CHECK(test.value(Id::OneInOnePriority) == "OFF");
}

}  // namespace
}  // namespace velmo
