/*
 * Checks how the units fitted to a device become numbered paper sources, and how the source table
 * decides what each source takes. Cases set options in device.feed, add entries for a unit mask
 * and a device source, and then query by size, media or use. Queries go through the units fitted
 * at that moment, so changing an option changes the answer while the entries stay.
 * BuildPaperSourceTableFromUnits also edits the record itself: it takes out units that do not go
 * together and adds fixed entries. StoredAt reads the resulting words by their position in the
 * stored record.
 */
#include <doctest/doctest.h>

#include <string>
#include <utility>
#include <vector>

#include "device/media/PaperTypes.h"
#include "device/source/FeedUnitRules.h"
#include "device/source/PaperSourceInfoList.h"
#include "device/source/PaperSourceList.h"
#include "device/source/PaperSourceTable.h"
#include "support/TestDevice.h"

namespace velmo {
namespace {

// The three arguments are option values, not masks. An entry for such a unit is keyed by the
// option plus one: cassette 255 is reached through UnitMask 256, base 1 through UnitMask 2.
DeviceRecord DeviceWithUnits(uint32_t base, uint32_t cassette = 0, uint32_t deck = 0) {
    DeviceRecord device = BareDevice();
    device.feed.basicTray.option = FeedOption{base};
    device.feed.optionCassette.option = FeedOption{cassette};
    device.feed.optionDeck.option = FeedOption{deck};
    return device;
}

using Pairs = std::vector<std::pair<int, int>>;

// Turns the list into plain number pairs, the settings' source first and the device's own second,
// in list order, so that one comparison covers numbering, order and length.
Pairs ListOf(ProductClass productClass, const DeviceRecord& device) {
    const PaperSourceList list = BuildPaperSourceList(productClass, device);
    Pairs pairs;
    for (const SourcePair& row : list.rows())
        pairs.emplace_back(std::to_underlying(row.source), std::to_underlying(row.deviceSource));
    return pairs;
}

TEST_CASE("drawers are numbered from the top over all fitted units") {
    using enum ProductClass;
    // Automatic selection, 7 to 11, comes first. Drawers then take the ids 1, 3, 2 and 264 in that
    // order, so the second drawer is id 3 and the third is id 2. Here the base gives 101 and 102,
    // which makes the cassette's 121 the third drawer with id 2, and the deck's 161 the fourth.
    CHECK(ListOf(Krv, DeviceWithUnits(1, 255, 32767)) == Pairs{{7, 11}, {1, 101}, {3, 102}, {2, 121}, {264, 161}});
    CHECK(ListOf(Krv, DeviceWithUnits(63)) == Pairs{{7, 11}, {1, 141}, {3, 142}, {2, 101}, {264, 102}});
    // This base option yields no drawers at all, which leaves automatic selection alone in the
    // list.
    CHECK(ListOf(Krv, DeviceWithUnits(127)) == Pairs{{7, 11}});
    CHECK(ListOf(Krv, DeviceWithUnits(15, 511)) == Pairs{{7, 11}, {1, 141}, {3, 121}, {2, 122}});
    // The same base and cassette as the line above, but with a deck: the cassette's two drawers
    // drop out and the deck's 161 becomes the second drawer.
    CHECK(ListOf(Pcl6, DeviceWithUnits(15, 511, 65535)) == Pairs{{7, 11}, {1, 141}, {3, 161}});
    CHECK(ListOf(Pcl6, DeviceWithUnits(1, 4095)) == Pairs{{7, 11}, {1, 101}, {3, 102}, {2, 121}, {264, 122}});
    CHECK(ListOf(Ps3, DeviceWithUnits(0, 511)) == Pairs{{7, 11}, {1, 101}, {3, 121}, {2, 122}});

    DeviceRecord device = DeviceWithUnits(0);
    device.feed.stackBypass.option = FeedOption::Fitted;
    device.feed.envelopeFeeder.option = FeedOption::Fitted;
    device.feed.inserter.option = FeedOption::Inserter;
    CHECK(ListOf(Pcl6, device) == Pairs{{7, 11}, {4, 7}, {5, 6}, {1, 101}});
    // The inserter's trays are listed for Ps3 and left out for Pcl6, although the device is the
    // same in both checks.
    CHECK(ListOf(Ps3, device) == Pairs{{7, 11}, {4, 7}, {5, 6}, {1, 101}, {292, 196}, {293, 197}});
    CHECK(FindDeviceSource(device, PaperSource{293}) == DeviceSource{197});
    // The fitted inserter has two trays, 292 and 293, so the next id leads to no device source.
    CHECK(FindDeviceSource(device, PaperSource{294}) == DeviceSource::None);

    // Under this class not even automatic selection, which heads each list above, has a device
    // source.
    device.productClass = ProductClass{5005};
    CHECK(GetPaperSourceEntry(device, PaperSource::Auto) == DeviceSource::None);
}

// The lookup runs from the device's source to the settings' id. Device source 167 still gets an
// id, 276, while 168 finds none left and answers None.
TEST_CASE("a device with more drawers than the settings can name loses only the last") {
    DeviceRecord device = DeviceWithUnits(7, 16383, 0xFFFFF);
    CHECK(GetPaperSourceEntryForClass(ProductClass::Pcl6, device, DeviceSource{161}) == PaperSource{269});
    CHECK(GetPaperSourceEntryForClass(ProductClass::Pcl6, device, DeviceSource{167}) == PaperSource{276});
    CHECK(GetPaperSourceEntryForClass(ProductClass::Pcl6, device, DeviceSource{168}) == PaperSource::None);

    device.feed.stackBypass.option = FeedOption::Fitted;
    // This lookup runs the other way, from id to device source. With the bypass fitted as well, id
    // 276 leads nowhere.
    CHECK(GetPaperSourceEntry(device, PaperSource{276}) == DeviceSource::None);
}

TEST_CASE("stored source positions") {
    // Positions count from zero, so position 3 is the fourth drawer, which carries id 264 in the
    // drawer lists above.
    CHECK(GetSourceIdByIndex(3) == PaperSource{264});
    CHECK(GetSourceIdByIndex(19) == PaperSource{4});
    CHECK(GetSourceIdByIndex(21) == PaperSource{1});
    CHECK(GetSourceIndexById(PaperSource{291}) == 20);
    // Id 5 answers position 0 and not an error value, so a caller cannot tell from the result that
    // a lookup went wrong.
    CHECK(GetSourceIndexById(PaperSource{5}) == 0);
}

TEST_CASE("source entries are stored in order, merged by unit and source") {
    DeviceRecord device = BareDevice();
    // These three additions share unit mask 2 and source 101, so their sizes are gathered in one
    // entry. The addition for any unit, though for the same source, opens a second.
    AddSourcePaperCode(device, UnitMask{2}, DeviceSource{101}, PaperCode::Oficio);
    AddSourcePaperCode(device, UnitMask{2}, DeviceSource{101}, PaperCode{2});
    AddSourcePaperCode(device, UnitMask{2}, DeviceSource{101}, PaperCode::EnvelopeYou4);
    AddSourcePaperCode(device, UnitMask::Any, DeviceSource{101}, PaperCode{1000});
    AddSourcePaperType(device, UnitMask{4}, DeviceSource{101}, MediaId::Transparency);

    // The first entry begins here with its unit mask, and its sizes follow 8 bytes later at 11752.
    // The second entry has the same shape: mask at 11788, sizes at 11796.
    CHECK(StoredAt(device, 11744) == 2);
    CHECK(StoredAt(device, 11752) == 0x81);
    CHECK(StoredAt(device, 11756) == 0x10000001);
    CHECK(StoredAt(device, 11788) == 0xFFFFFFFF);
    CHECK(StoredAt(device, 11796) == 0x80000);
    CHECK(StoredAt(device, 11812) == 0x10000);
    CHECK(StoredAt(device, 11828) == 0);

    CHECK(IsPaperSizeInSourceEntry(device, UnitMask{2}, DeviceSource{101}, PaperCode::EnvelopeYou4));
    CHECK_FALSE(IsPaperSizeInSourceEntry(device, UnitMask{2}, DeviceSource{101}, PaperCode::EnvelopeYou6));
    // An entry for the exact unit answers for that unit, even though the entry for any unit would
    // take the custom size. Unit 1 has no entry of its own, so the next check gets its yes from
    // the entry for any unit.
    CHECK_FALSE(IsPaperSizeInSourceEntry(device, UnitMask{2}, DeviceSource{101}, PaperCode::Custom));
    CHECK(IsPaperSizeInSourceEntry(device, UnitMask{1}, DeviceSource{101}, PaperCode::Custom));
}

TEST_CASE("a full source table drops the next entry") {
    DeviceRecord device = BareDevice();
    // The table holds 64 entries. The 65th addition is dropped without an error, and the checks
    // below confirm that the 64th survives and that shownTrays, a separate part of the record, is
    // not written to.
    for (uint8_t source = 1; source <= 65; ++source) {
        AddPaperSourceEntry(device, UnitMask{1}, DeviceSource{source}, {{0x80}}, MediaSet::All());
    }
    CHECK(IsPaperSizeInSourceEntry(device, UnitMask{1}, DeviceSource{64}, PaperCode::A4));
    CHECK_FALSE(IsPaperSizeInSourceEntry(device, UnitMask{1}, DeviceSource{65}, PaperCode::A4));
    CHECK(device.shownTrays.empty());
}

TEST_CASE("a source takes what its fitted unit, or the envelope attachment in it, takes") {
    DeviceRecord device = DeviceWithUnits(1, 255);
    AddSourcePaperCode(device, UnitMask{256}, DeviceSource{121}, PaperCode::A3);
    // The fitted base has option 1 and therefore mask 2, so this entry for mask 1 does not apply.
    // Drawer 1 is passed over for A3 and the cassette's drawer 3 is the answer.
    AddSourcePaperCode(device, UnitMask{1}, DeviceSource{101}, PaperCode::A3);
    AddSourcePaperCode(device, UnitMask::Any, DeviceSource{243}, PaperCode::Envelope10);
    AddSourcePaperType(device, UnitMask{2}, DeviceSource{102}, MediaId::Transparency);

    CHECK(FindSourceForPaperSize(device, PaperCode::A3) == PaperSource::Drawer3);
    CHECK(CountUsablePaperSources(device));
    CHECK(IsMediaAllowedInSource(device, PaperSource::Drawer1, MediaId::PrinterDefault));
    // Base 1 gives two drawers and cassette 255 one more, so there is no drawer 4 that could take
    // anything.
    CHECK_FALSE(IsMediaAllowedInSource(device, PaperSource::Drawer4, MediaId::PrinterDefault));

    // This attachment option occupies drawers 2 and 3. Drawer 3 now answers from the entry of
    // source 243, and the transparencies of source 102, which is drawer 2, stop counting.
    device.feed.envelopeAttachment.option = FeedOption{0x1FFFFFFF};
    device.feed.stackBypass.option = FeedOption::Fitted;
    CHECK(CanSourceFeedPaperSize(device, PaperSource::Drawer3, PaperCode::Envelope10));
    CHECK_FALSE(CountUsablePaperSources(device));

    // Once the DrawerCount flag is shown, the fitted units no longer limit the answer: drawer 9,
    // which they do not provide, is accepted for A3.
    device.shown.Set(ShownFlagId::DrawerCount);
    CHECK(CanSourceFeedPaperSize(device, PaperSource::Drawer9, PaperCode::A3));
}

// No entry for A3 is added in any row, so each answer is the fallback. The deck alone decides it:
// the bypass is the answer even in the third row, where none is fitted, and a fitted bypass
// without a deck still gives drawer 1.
TEST_CASE("a size that no source holds goes to the bypass where a paper deck is fitted, else to the first drawer") {
    const struct {
        const char* name;
        uint32_t deck;
        bool bypass;
        PaperSource answer;
    } cases[] = {
        {"no deck, no bypass", 0, false, PaperSource::Drawer1},
        {"no deck, a bypass", 0, true, PaperSource::Drawer1},
        {"a paper deck", 0x7FFF, false, PaperSource::StackBypass},
        {"a production deck and a bypass", 0xFFFFF, true, PaperSource::StackBypass},
    };
    for (const auto& c : cases) {
        INFO(std::string(c.name));
        DeviceRecord device = DeviceWithUnits(1, 255, c.deck);
        device.feed.stackBypass.option = c.bypass ? FeedOption::Fitted : FeedOption::None;
        CHECK(FindSourceForPaperSize(device, PaperCode::A3) == c.answer);
    }
}

TEST_CASE("a source feeds the sizes that any of the three fitted units give it") {
    DeviceRecord device = DeviceWithUnits(1, 255);
    AddSourcePaperCode(device, UnitMask{256}, DeviceSource{121}, PaperCode::A3);
    const PaperSource drawer = FindSourceForPaperSize(device, PaperCode::A3);
    REQUIRE(drawer != PaperSource::None);
    // The deck's entry uses the same device source, 121, as the cassette's but another unit mask.
    // Both units are fitted, so the drawer takes the sizes of both entries together.
    device.feed.optionDeck.option = FeedOption{0x3};
    AddSourcePaperCode(device, UnitMaskOf(FeedOption{0x3}), DeviceSource{121}, PaperCode::B5);
    CHECK(CanSourceFeedPaperSize(device, drawer, PaperCode::A3));
    CHECK(CanSourceFeedPaperSize(device, drawer, PaperCode::B5));
    // Removing the unit is enough to lose B5, because an entry counts only while its unit is
    // fitted. The entry itself is not deleted.
    device.feed.optionDeck.option = FeedOption::None;
    CHECK_FALSE(CanSourceFeedPaperSize(device, drawer, PaperCode::B5));
    CHECK_FALSE(CanSourceFeedPaperSize(device, PaperSource{999}, PaperCode::A3));
}

TEST_CASE("sources are counted from the units, or from the number of drawers") {
    DeviceRecord device = DeviceWithUnits(31, 0, 0x7FFFF);
    device.feed.stackBypass.option = FeedOption::Fitted;
    // The two counts do not move together: changing the deck from 0x7FFFF to 0x3FFFF lowers the
    // installed sources from 4 to 3 and raises the option sources from 3 to 6.
    CHECK(CountInstalledPaperSources(device) == 4);
    CHECK(CountOptionPaperSources(device) == 3);

    device.feed.optionDeck.option = FeedOption{0x3FFFF};
    CHECK(CountInstalledPaperSources(device) == 3);
    CHECK(CountOptionPaperSources(device) == 6);

    device.shown.Set(ShownFlagId::DrawerCount);
    // The highest bit decides and lower ones add nothing: 0x2400 counts 6 sources, as 0x2000 alone
    // does in the table below.
    device.drawers = DrawerOption{0x2400};
    CHECK(CountInstalledPaperSources(device) == 6);
    CHECK(CountOptionPaperSources(device) == 0);

    // Automatic selection and one more, the bypass where it can be used, and the drawers that the highest bit counts.
    const std::pair<uint32_t, size_t> counted[] = {{0x2000, 6}, {0x400, 5}, {0x200, 4}, {0x100, 3}, {0, 2}};
    for (const auto& [bits, count] : counted) {
        CAPTURE(bits);
        device.drawers = DrawerOption{bits};
        // The bypass stays fitted throughout and only the deck changes. With bits 0x2000 the pod
        // deck gives 6 sources, and the multi deck gives 7 because the bypass then counts as well.
        device.feed.optionDeck.option = FeedOption::PodDeck;
        CHECK(CountInstalledPaperSources(device) == count);
        device.feed.optionDeck.option = FeedOption::MultiDeck;
        CHECK(CountInstalledPaperSources(device) == count + 1);
    }
}

TEST_CASE("units that do not go together are taken out") {
    struct Units {
        uint32_t base, cassette, deck, envelope;
    };
    // Each pair holds the units before and after. The attachment depends on what is left: it goes
    // when its cassette is taken out, as in the first row, and when its drawer does not exist.
    // With base 0 and cassette 255, 0x3FFFFFF for drawer 2 stays, while 0x7FFFFFF for drawer 3 is
    // cleared.
    const std::pair<Units, Units> cases[] = {
        {{1, 8191, 0, 0x7FFFFFF}, {1, 0, 0, 0}},
        {{1, 4095, 0x1FFFF, 0x7FFFFFF}, {1, 4095, 0, 0x7FFFFFF}},
        {{0, 16383, 32767, 0x1FFFFFFF}, {0, 16383, 0, 0x1FFFFFFF}},
        {{0, 255, 0, 0x3FFFFFF}, {0, 255, 0, 0x3FFFFFF}},
        {{0, 255, 0, 0x7FFFFFF}, {0, 255, 0, 0}},
        {{0, 0xFFFFFF, 0, 0x3FFFFFF}, {0, 0xFFFFFF, 0, 0}},
        {{31, 255, 0xFFFFF, 0x1FFFFFF}, {31, 0, 0, 0}},
        {{15, 0, 0xFFFFF, 0}, {15, 0, 0xFFFFF, 0}},
        {{127, 255, 65535, 0}, {127, 0, 0, 0}},
        {{15, 0, 0x1FFFF, 0}, {15, 0, 0x1FFFF, 0}},
        {{31, 0, 0x3FFFF, 0}, {31, 0, 0x3FFFF, 0}},
        {{1, 255, 0x7FFFF, 0}, {1, 255, 0x7FFFF, 0}},
    };
    for (const auto& [given, kept] : cases) {
        CAPTURE(given.base);
        CAPTURE(given.cassette);
        DeviceRecord device = DeviceWithUnits(given.base, given.cassette, given.deck);
        device.feed.envelopeAttachment.option = FeedOption{given.envelope};
        BuildPaperSourceTableFromUnits(device);

        CHECK(StoredAt(device, 11632) == kept.cassette);
        CHECK(StoredAt(device, 11644) == kept.deck);
        CHECK(StoredAt(device, 11728) == kept.envelope);
        // Base 127 is the option that has no drawers in the list test. Building the table fits the
        // bypass for it, and for none of the other bases here.
        CHECK(device.feed.stackBypass.isFitted() == (given.base == 127));
        CHECK(IsMediaAllowedInSource(device, PaperSource::Auto, MediaId::Magnetic));
    }
}

TEST_CASE("an inserter unit stays only with what it is fitted to") {
    struct Case {
        uint32_t inserter;
        bool perfectBinding;
        bool sheetsToInsert, binderInserter, folderInserter;
    };
    // In these rows the sheets to insert stay only with inserter 0x3FFFFF, the binder's inserter
    // only with perfect binding, and the folder's inserter only where no other inserter is fitted.
    const Case cases[] = {
        {0x3FFFFF, true, true, true, false},
        {0x1FFFFF, false, false, false, false},
        {0, true, false, true, true},
        {0, false, false, false, true},
    };
    for (const Case& c : cases) {
        CAPTURE(c.inserter);
        CAPTURE(c.perfectBinding);
        DeviceRecord device = BareDevice();
        device.feed.inserter.option = FeedOption{c.inserter};
        // All three start out fitted, so a stored 0 after the build means that the unit was taken
        // out.
        device.feed.sheetsToInsert.option = device.feed.binderInserter.option = device.feed.folderInserter.option =
            FeedOption::Fitted;
        if (c.perfectBinding) device.finishing.Set(Finishing::PerfectBinding);
        BuildPaperSourceTableFromUnits(device);
        CHECK(StoredAt(device, 11704) == uint32_t{c.sheetsToInsert});
        CHECK(StoredAt(device, 11668) == uint32_t{c.binderInserter});
        CHECK(StoredAt(device, 11680) == uint32_t{c.folderInserter});
    }
}

// Both conditions are tested apart: first the feeder is fitted without an entry for
// transparencies, and at the end the entry is still there but the feeder is gone.
TEST_CASE("the envelope feeder counts for transparencies only while it is fitted and takes them") {
    DeviceRecord device = DeviceWithUnits(0);
    device.feed.envelopeFeeder.option = FeedOption::Fitted;
    CHECK_FALSE(CountUsablePaperSources(device));
    AddSourcePaperType(device, UnitMask{1}, DeviceSource::EnvelopeFeeder, MediaId::Transparency);
    CHECK(CountUsablePaperSources(device));
    device.feed.envelopeFeeder.option = FeedOption::None;
    CHECK_FALSE(CountUsablePaperSources(device));
}

TEST_CASE("only a ZePL device's bypass is given transparencies with the fixed entries") {
    for (const ProductClass productClass : {ProductClass::Zepl, ProductClass::Pcl6}) {
        DeviceRecord device = BareDevice(productClass);
        BuildPaperSourceTableFromUnits(device);
        CHECK(IsPaperTypeInSourceEntry(device, UnitMask{1}, DeviceSource::StackBypass, MediaId::Transparency) ==
              (productClass == ProductClass::Zepl));
        // Magnetic media for automatic selection is among the fixed entries of both classes. It
        // shows that the build did add entries for Pcl6, so the missing transparencies are a real
        // difference.
        CHECK(IsPaperTypeInSourceEntry(device, UnitMask{1}, DeviceSource::Auto, MediaId::Magnetic));
    }
}

TEST_CASE("the old inserter and the binder's serve only some uses") {
    DeviceRecord device = BareDevice();
    device.feed.inserter.option = FeedOption::OldInserter;
    device.feed.binderInserter.option = FeedOption::Fitted;
    EnablePaperType(device, MediaId::Tab2, 0, 0);
    AddSourcePaperType(device, UnitMask::Any, DeviceSource{187}, MediaId::Tab2);

    // Source 295 belongs to the old inserter and serves front covers but not back covers. Source
    // 299 belongs to the binder's inserter: it is refused for a cover of an ordinary job and
    // accepted for a perfect-bound one.
    CHECK(IsInserterSourceAvailable(device, PaperSource{295}, InserterUse::FrontCover, false));
    CHECK_FALSE(IsInserterSourceAvailable(device, PaperSource{295}, InserterUse::BackCover, false));
    CHECK_FALSE(IsInserterSourceAvailable(device, PaperSource{299}, InserterUse::FrontCover, false));
    CHECK(IsInserterSourceAvailable(device, PaperSource{299}, InserterUse::None, true));
    CHECK_FALSE(IsTabPaperAllowedInAnyInserter(device));

    device.feed.sheetsToInsert.option = FeedOption::Fitted;
    CHECK(IsTabPaperAllowedInAnyInserter(device));
    CHECK(FindSourceForTabPaper(device) == PaperSource{295});
    // The slot exists because EnablePaperType was called for this type above. With its state at 2
    // the tab paper is refused, although the inserter and its entry are unchanged.
    FindPaperTypeSlot(device, MediaId::Tab2)->on = 2;
    CHECK_FALSE(IsTabPaperAllowedInAnyInserter(device));

    device.feed.inserter.option = FeedOption::MultiInserter;
    // The binder's inserter is still marked as fitted, yet with the multi inserter its source 299
    // no longer counts as installed.
    CHECK_FALSE(IsInserterSourceInstalled(device, PaperSource{299}));
    CHECK(IsInserterSourceInstalled(device, PaperSource{298}));
}

TEST_CASE("the inserter's two trays serve inserted sheets and covers, and any use of a perfect-bound job") {
    DeviceRecord device = BareDevice();
    device.feed.inserter.option = FeedOption::Inserter;
    for (const PaperSource tray : {PaperSource::Inserter1, PaperSource::Inserter2}) {
        CAPTURE(std::to_underlying(tray));
        for (const InserterUse use : {InserterUse::Sheets, InserterUse::FrontCover, InserterUse::BackCover}) {
            CHECK(IsInserterSourceAvailable(device, tray, use, false));
        }
        // A tray without a stated use is refused for an ordinary job. The same question for a
        // perfect-bound job, on the next line, is granted.
        CHECK_FALSE(IsInserterSourceAvailable(device, tray, InserterUse::None, false));
        CHECK(IsInserterSourceAvailable(device, tray, InserterUse::None, true));
    }
    device.feed.inserter.option = FeedOption::None;
    CHECK_FALSE(IsInserterSourceAvailable(device, PaperSource::Inserter1, InserterUse::Sheets, true));
}

TEST_CASE("a drawer that holds the envelope attachment is named after it") {
    struct Case {
        uint32_t attachment;
        int source;
        uint16_t name;
    };
    // Ids 1, 3 and 2 are the first, second and third drawer. Attachment 0x1FFFFFF renames the
    // first, 0x3FFFFFF the second, 0x7FFFFFF the third, and 0x1FFFFFFF both the second and third.
    // Other sources keep their names, and the unknown id 500 gets a name of its own, 14047.
    const Case cases[] = {
        {0, 7, 13227},          {0, 4, 16230},          {0, 5, 16264},          {0, 500, 14047},
        {0, 1, 13229},          {0, 3, 13230},          {0, 2, 13231},          {0, 264, 13232},
        {0, 276, 25075},        {0x1FFFFFF, 1, 23559},  {0x1FFFFFF, 3, 13230},  {0x1FFFFFF, 2, 13231},
        {0x3FFFFFF, 3, 14684},  {0x3FFFFFF, 1, 13229},  {0x3FFFFFF, 2, 13231},  {0x7FFFFFF, 2, 23567},
        {0x7FFFFFF, 3, 13230},  {0x7FFFFFF, 7, 13227},  {0x1FFFFFFF, 3, 14684}, {0x1FFFFFFF, 2, 23567},
        {0x1FFFFFFF, 1, 13229}, {0x1FFFFFFF, 7, 13227}, {0x1FFFFFFF, 4, 16230}, {0x1FFFFFFF, 264, 13232},
    };
    DeviceRecord device = BareDevice();
    for (const Case& c : cases) {
        CAPTURE(c.attachment);
        CAPTURE(c.source);
        device.feed.envelopeAttachment.option = FeedOption{c.attachment};
        CHECK(PaperSourceName(device, PaperSource{c.source}) == StringId{c.name});
    }
}

}  // namespace
}  // namespace velmo
