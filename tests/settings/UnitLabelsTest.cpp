/*
 * Checks the string ids that name a device's fitted units: finisher and stacker, inserters,
 * optional drawers and decks, and the inserter trays. Each test walks a table, writes the row's
 * configuration into a device record, and compares the id returned with the expected one. The rows
 * of a test share one record, so a loop has to assign every field that its rows vary, or a row
 * would inherit the state of the one before.
 */
#include <doctest/doctest.h>

#include <memory>

#include "settings/paper/UnitLabels.h"

namespace velmo {
namespace {

std::unique_ptr<DeviceRecord> BlankDevice() {
    return std::make_unique<DeviceRecord>();
}

TEST_CASE("the finisher and stacker labels follow the installed output trays") {
    const auto device = BlankDevice();
    struct Case {
        uint32_t trays;
        bool stitches;
        uint16_t finisher;
        uint16_t stacker;
    };
    // In these rows bits 16 to 23 affect only the stacker and the lower ones only the finisher.
    // Two stacker bits (0x050001, 0xA00000) give 24883, four give 24884, and a lone one gives
    // 24960. An extra finisher bit does not always matter: 0x000206 keeps the 24878 of 0x000006,
    // but 0x000216 gives 24960. The trays 0x000810 appear twice because saddle stitching decides
    // between 25304 and 25305.
    constexpr Case kCases[] = {
        {0x000000, false, 24882, 24882}, {0x000001, false, 24882, 24882}, {0x000201, false, 24882, 24882},
        {0x000401, false, 24882, 24882}, {0x000200, false, 24960, 24882}, {0x000006, false, 24878, 24882},
        {0x000407, false, 24878, 24882}, {0x000206, false, 24878, 24882}, {0x000018, true, 24879, 24882},
        {0x000219, false, 24880, 24882}, {0x000601, false, 24881, 24882}, {0x000810, true, 25304, 24882},
        {0x000810, false, 25305, 24882}, {0x000800, false, 25453, 24882}, {0x001000, false, 24960, 24882},
        {0x000216, false, 24960, 24882}, {0x050001, false, 24882, 24883}, {0xA00000, false, 24882, 24883},
        {0x0F0000, false, 24882, 24884}, {0xF00000, false, 24882, 24884}, {0x010000, false, 24882, 24960},
    };
    for (const Case& c : kCases) {
        CAPTURE(c.trays);
        device->installedTrays = Flags<OutputTrayBit>::FromWord(c.trays);
        // Assigned for false as well, since the flag would otherwise stay set from an earlier row.
        device->finishing.Assign(Finishing::SaddleStitch, c.stitches);
        CHECK(GetInstalledUnitLabelId(*device, OutputUnit::Finisher) == StringId{c.finisher});
        CHECK(GetInstalledUnitLabelId(*device, OutputUnit::Stacker) == StringId{c.stacker});
    }
}

TEST_CASE("the feed unit labels name the inserter and the optional drawers and decks") {
    const auto device = BlankDevice();
    FeedUnits& feed = device->feed;
    struct InserterCase {
        FeedOption inserter;
        FeedOption folder;
        uint16_t label;
    };
    // The two fitted together have no common label, so the last row expects 0, although each has
    // one alone.
    constexpr InserterCase kInserters[] = {
        {FeedOption::None, FeedOption::None, 24853},        {FeedOption::Inserter, FeedOption::None, 24854},
        {FeedOption::OldInserter, FeedOption::None, 24854}, {FeedOption::MultiInserter, FeedOption::None, 24899},
        {FeedOption::None, FeedOption::Fitted, 24938},      {FeedOption::Inserter, FeedOption::Fitted, 0},
    };
    for (const InserterCase& c : kInserters) {
        feed.inserter.option = c.inserter;
        feed.folderInserter.option = c.folder;
        CHECK(GetOptionUnitLabel(*device) == StringId{c.label});
    }

    struct PairCase {
        FeedOption cassette;
        FeedOption deck;
        uint16_t label;
    };
    // Nothing fitted still has a label, 24902. The 0 belongs to a pair without a joint label:
    // Cassettes4 alone gives 25032, but with PaperDeck 0.
    constexpr PairCase kPairs[] = {
        {FeedOption::None, FeedOption::None, 24902},           {FeedOption::Cassettes4, FeedOption::None, 25032},
        {FeedOption::LargePedestal, FeedOption::None, 25051},  {FeedOption::None, FeedOption::MultiDeckPlusLite, 25376},
        {FeedOption::Pedestal2, FeedOption::PaperDeck, 24963}, {FeedOption::Cassettes3, FeedOption::PaperDeck, 25040},
        {FeedOption::Cassettes4, FeedOption::PaperDeck, 0},
    };
    // The inserter and the folder inserter stay fitted from the last row above, so these labels
    // are expected regardless of them.
    for (const PairCase& c : kPairs) {
        feed.optionCassette.option = c.cassette;
        feed.optionDeck.option = c.deck;
        CHECK(GetOptionUnitPairLabel(*device) == StringId{c.label});
    }
}

TEST_CASE("an inserter tray is named by the inserter fitted, the binder's inserter and the binding") {
    const auto device = BlankDevice();
    FeedUnits& feed = device->feed;
    struct Case {
        FeedOption inserter;
        bool binder;
        bool perfectBinding;
        uint16_t source;
        uint16_t name;
    };
    // The same source can change its name with the units. With OldInserter, source 294 is 12944;
    // the binder's inserter moves it two on, to 12946, and perfect binding brings it back to
    // 12944, with source 300 following as 12945. A source that does not belong to the combination
    // expects 0, as 292 does with OldInserter.
    constexpr Case kCases[] = {
        {FeedOption::Inserter, false, false, 291, 12943},
        {FeedOption::Inserter, true, false, 292, 12944},
        {FeedOption::Inserter, false, false, 293, 12945},
        {FeedOption::Inserter, false, false, 294, 0},
        {FeedOption::Inserter, false, false, 299, 0},
        {FeedOption::Inserter, true, false, 300, 0},
        {FeedOption::OldInserter, false, false, 294, 12944},
        {FeedOption::OldInserter, false, false, 295, 12945},
        {FeedOption::OldInserter, false, false, 299, 12944},
        {FeedOption::OldInserter, false, false, 292, 0},
        {FeedOption::OldInserter, true, false, 294, 12946},
        {FeedOption::OldInserter, true, false, 295, 12947},
        {FeedOption::OldInserter, true, true, 294, 12944},
        {FeedOption::OldInserter, true, true, 300, 12945},
        {FeedOption::MultiInserter, false, false, 296, 12944},
        {FeedOption::MultiInserter, true, false, 298, 12946},
        {FeedOption::MultiInserter, false, false, 299, 0},
        {FeedOption::MultiInserter, true, false, 300, 0},
        {FeedOption::None, true, false, 299, 12944},
        {FeedOption::None, true, false, 300, 12945},
        {FeedOption::None, true, false, 292, 0},
        {FeedOption::None, false, false, 292, 12944},
        {FeedOption::None, false, false, 299, 0},
    };
    for (const Case& c : kCases) {
        CAPTURE(c.source);
        feed.inserter.option = c.inserter;
        feed.binderInserter.option = c.binder ? FeedOption::Fitted : FeedOption::None;
        // The binding is passed with each call, whereas the inserters are taken from the device
        // record.
        CHECK(GetInserterSourceNameId(*device, PaperSource{c.source}, c.perfectBinding) == StringId{c.name});
    }
}

}  // namespace
}  // namespace velmo
