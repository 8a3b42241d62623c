/*
 * Plants values in a settings record, runs one write command through RunDyrkCommand, then compares
 * the answer and the fields that the command left behind. Items are reached by ItemId, and the pdl
 * part by byte offset and width. Within a test case the record carries over from one write to the
 * next, so many checks rest on what the statement before them stored. Several cases also change
 * spool mode, flags or driver data through references to live state, and put them back before they
 * end.
 */
#include <array>
#include <cstring>

#include <doctest/doctest.h>

#include "core/datafile/DriverDataRecord.h"
#include "core/record/ItemAccess.h"
#include "device/ids/FlagId.h"
#include "settings/joboperations/JobOperationCommand.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using enum DyrkResult;

// The mode argument of RunDyrkCommand. The read-back of the grey compensation passes 2 in the same
// place.
constexpr uint32_t kWrite = 3;

// doctest derives each test case from this fixture, so the helpers are called unqualified. They
// are const and still change the record, because settings() gives write access even then.
struct JobWrites : TestSettings {
    JobWrites() : TestSettings(DeviceModel::Colour, Audience::WithoutDialogs) {}

    // The buffer points at the parameter itself, so it holds a single int32_t and lives only for
    // the call. Commands that take several values call RunDyrkCommand directly with an array.
    DyrkResult Write(uint32_t id, int32_t value) const {
        return RunDyrkCommand(context(), kWrite, DyrkItemId{id}, SdkBuffer(&value));
    }

    // Starts at zero, so no indeterminate byte can reach a comparison, whatever the item's width.
    // An item that can't be read ends the test case.
    int32_t Item(ItemId id) const {
        int32_t value = 0;
        REQUIRE(GetItemValue(settings(), id, WritableBytesOf(value)));
        return value;
    }

    // The size passed on is that of T, which is why callers spell the width out: uint8_t{3} hands
    // over one byte where a plain 3 would hand over four.
    template <class T>
    void Set(ItemId item, T value) const {
        REQUIRE(SetItemValue(nullptr, settings(), item, &value, sizeof(value)));
    }

    // A load that fails reads as zero here, whereas a failing SetPdl ends the test case.
    template <class T>
    T Pdl(size_t offset) const {
        return LoadAt<T>(BytesOf(settings().pdl), offset).value_or(T{});
    }
    // T decides how many bytes are touched. Offset 2216, for example, is written as a uint32_t to
    // clear it and as a uint8_t to set only its first byte.
    template <class T>
    void SetPdl(size_t offset, T value) const {
        REQUIRE(StoreAt(WritableBytesOf(settings().pdl), offset, value));
    }
};

TEST_CASE_FIXTURE(JobWrites, "codes are stored as the items hold them, and unknown codes change nothing") {
    struct Case {
        uint32_t id;
        int32_t value;
        ItemId item;
        int32_t stored;
    };
    // The starting values differ from what the first row of each item expects, so a write that did
    // nothing would show.
    Set(ItemId::StaplePosition, uint8_t{3});
    Set(ItemId::PageOrder, uint8_t{4});
    settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
    // The rows share one record and their order counts: 259 expects the 17 that 1028 stored just
    // before it, and page order 6 expects the 5 left by the row for 4. For the resolution, 0x10258
    // loses its upper half and 0x258 is 600.
    const Case cases[] = {
        {2052, 516, ItemId::StaplePosition, 14},
        {2052, 1028, ItemId::StaplePosition, 17},
        {2052, 259, ItemId::StaplePosition, 17},  // not a position: left alone
        {2055, 0, ItemId::PageOrder, 2},          // by the orientation
        {2055, 1, ItemId::PageOrder, 3},
        {2055, 4, ItemId::PageOrder, 5},
        {2055, 6, ItemId::PageOrder, 5},
        {2060, 0x10258, ItemId::Resolution, 600},  // the low half only
        {25, 0, ItemId::Edging, 1},
    };
    for (const Case& c : cases) {
        CAPTURE(c.id);
        CAPTURE(c.value);
        CHECK(Write(c.id, c.value) == Ok);
        CHECK(Item(c.item) == c.stored);
    }
    // The same code 1 was stored as 3 in landscape. In portrait it is stored as 1.
    settings().dm.dmOrientation = DMORIENT_PORTRAIT;
    CHECK(Write(2055, 1) == Ok);
    CHECK(Item(ItemId::PageOrder) == 1);
    // Copies use the low half too: 0x20007 gives 7.
    CHECK(Write(2049, 0x20007) == Ok);
    CHECK(settings().dm.dmCopies == 7);
}

TEST_CASE_FIXTURE(JobWrites, "the grey compensation reads back as it was written") {
    int32_t stored[8]{};
    for (int32_t value = 0; value < 8; ++value) {
        CAPTURE(value);
        REQUIRE(Write(2079, value) == Ok);
        stored[value] = Item(ItemId::GrayCompensation);
        // -1 is none of the values written, so a read that left the buffer alone would fail even
        // for 0.
        int32_t read = -1;
        CHECK(RunDyrkCommand(context(), 2, DyrkItemId{2079}, SdkBuffer(&read)) == Ok);
        CHECK(read == value);
    }
    // The item holds codes of its own (0 is stored as 3, 7 as 9), so the round trip passes only if
    // reading undoes the translation made by writing.
    CHECK(stored[0] == 3);
    CHECK(stored[7] == 9);
}

TEST_CASE_FIXTURE(JobWrites, "switches take their one value, bits follow 1 and anything else") {
    Set(ItemId::JobFlags, uint32_t{0});
    CHECK(Write(19, 1) == Ok);
    CHECK(Item(ItemId::JobFlags) == 0x2);
    // 5 is accepted and turns the bit off. Compare 25 and 27 below, which refuse values that they
    // don't take.
    CHECK(Write(19, 5) == Ok);
    CHECK(Item(ItemId::JobFlags) == 0);

    // An accepted write of 25 stores 1, so starting from 4 shows that the refused one left the
    // item alone.
    Set(ItemId::Edging, uint8_t{4});
    CHECK(Write(25, 3) == Unsupported);
    CHECK(Item(ItemId::Edging) == 4);
    // 5 and -2 lie on either side of the accepted -1, which is stored as colour mode 2.
    CHECK(Write(27, 5) == Unsupported);
    CHECK(Write(27, -2) == Unsupported);
    CHECK(Write(27, -1) == Ok);
    CHECK(Item(ItemId::ColorMode) == 2);

    // The paper-source switch ignores values other than 0.
    Set(ItemId::SourceFlags, uint32_t{0x3});
    CHECK(Write(1090, 1) == Ok);
    CHECK(Item(ItemId::SourceFlags) == 0x3);
    // Clears bit 0x2 only, keeps 0x1, and moves the DEVMODE's paper source to the driver data's
    // default.
    CHECK(Write(1090, 0) == Ok);
    CHECK(Item(ItemId::SourceFlags) == 0x1);
    CHECK(settings().dm.dmDefaultSource == static_cast<short>(context().driverData().defaultSource));

    // Writes that nobody answers, and a missing buffer.
    for (const uint32_t id : {9999U, 1024U, 2058U}) CHECK(Write(id, 0) == Unsupported);
    // Command 19 was accepted above with a value. Without a buffer the answer is Failed, which
    // keeps a missing value apart from an unknown id.
    CHECK(RunDyrkCommand(context(), kWrite, DyrkItemId{19}, SdkBuffer()) == Failed);
}

TEST_CASE_FIXTURE(JobWrites, "turning the stamps off clears every place, in the items and the PCL6 part") {
    // 0x5 holds the switch in bit 0x1 and an unrelated bit 0x4 that must survive.
    Set(ItemId::StampFlags, uint32_t{0x5});
    for (const ItemId place : {ItemId::DatePlace, ItemId::UserNamePlace, ItemId::PageNumberPlace}) {
        Set(place, uint16_t{0x1003});
    }
    // The two words get different low bits, so that each is seen to keep its own place: 0x1002
    // becomes 0x2 and 0x1004 becomes 0x4. Only bit 0x1000 goes.
    SetPdl<uint16_t>(2224, 0x1002);
    SetPdl<uint16_t>(2226, 0x1004);
    // 2 is answered with Ok but switches nothing off; 0 does.
    CHECK(Write(1056, 2) == Ok);
    CHECK(Item(ItemId::StampFlags) == 0x5);
    CHECK(Write(1056, 0) == Ok);
    CHECK(Item(ItemId::StampFlags) == 0x4);
    for (const ItemId place : {ItemId::DatePlace, ItemId::UserNamePlace, ItemId::PageNumberPlace}) {
        CHECK(Item(place) == 0x3);
    }
    CHECK(Pdl<uint16_t>(2224) == 0x2);
    CHECK(Pdl<uint16_t>(2226) == 0x4);
}

TEST_CASE_FIXTURE(JobWrites, "scaling switches the output size and the manual layout") {
    // The page form and the output form differ, so resetting the output size shows as 8 turning
    // into 9.
    Set(ItemId::PageForm, uint16_t{9});
    Set(ItemId::OutputForm, uint16_t{8});
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::PageFlags, uint32_t{0x2});
    CHECK(Write(1030, 0x1A) == Ok);  // manual, both fitting bits, the output size reset
    CHECK(Item(ItemId::OutputForm) == 9);
    CHECK(Item(ItemId::PageLayout) == 1);
    // The mask picks the two bits that this command swaps: 0x2 goes and 0x08000000 comes. Writing
    // 0x1 below swaps them back. The other bits are left out because every write derives flags of
    // its own.
    CHECK((Item(ItemId::PageFlags) & 0x08000002) == 0x08000000);
    CHECK(Write(1030, 0x1) == Ok);
    CHECK(Item(ItemId::PageLayout) == 0);
    CHECK((Item(ItemId::PageFlags) & 0x08000002) == 0x2);
    // Another layout is left to itself.
    Set(ItemId::PageLayout, uint8_t{3});
    CHECK(Write(1030, 0x2) == Ok);
    CHECK(Item(ItemId::PageLayout) == 3);
}

TEST_CASE_FIXTURE(JobWrites,
                  "the PCL6 part's switches answer 2 or 3 for values they do not take, and 7 on a conflict") {
    SetPdl<uint32_t>(484, 0);
    CHECK(Write(1161, 1) == Ok);
    CHECK(Pdl<uint32_t>(484) == 0x200000U);
    // The refused 3 comes between 1 and 2, so the bit is still set when 2 has to clear it.
    CHECK(Write(1161, 3) == Unsupported);
    CHECK(Write(1161, 2) == Ok);
    CHECK(Pdl<uint32_t>(484) == 0U);

    // Bit 0 is the switch and bit 1 a neighbour that must stay: 0x3 becomes 0x2. With bit 0 gone,
    // the same write is refused.
    SetPdl<uint32_t>(376, 0x3);
    CHECK(Write(2075, 1) == Unsupported);
    CHECK(Write(2075, 0) == Ok);
    CHECK(Pdl<uint32_t>(376) == 0x2U);
    CHECK(Write(2075, 0) == Unsupported);  // already off

    // Commands 2083 and 2077 work on one bit, 0x40: the first sets it with 1, the second clears it
    // with 0.
    SetPdl<uint32_t>(372, 0);
    CHECK(Write(2083, 1) == Ok);
    CHECK(Pdl<uint32_t>(372) == 0x40U);
    CHECK(Write(2077, 2) == Unsupported);
    CHECK(Write(2077, 0) == Ok);
    CHECK(Pdl<uint32_t>(372) == 0U);

    SetPdl<uint32_t>(2216, 0);
    Set(ItemId::PageLayout, uint8_t{2});
    // This conflict leaves the word unwritten, unlike those of the duplex command, which keep
    // their writes.
    CHECK(Write(1183, 1) == Conflict);
    CHECK(Pdl<uint32_t>(2216) == 0U);
    // The layout still conflicts here, yet the answer is OutOfRange: the value is judged before
    // the conflict.
    CHECK(Write(1183, 2) == OutOfRange);
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::OverlayMode, uint8_t{0});
    CHECK(Write(1183, 1) == Ok);
    CHECK(Pdl<uint32_t>(2216) == 0x20U);

    // The command reads three words from the buffer. They are all different, so the 5 found at
    // 2428 can only be the second.
    std::array<uint32_t, 3> repeat{4, 5, 6};
    CHECK(RunDyrkCommand(context(), kWrite, DyrkItemId{2082}, SdkBuffer(repeat.data())) == Ok);
    CHECK(Pdl<uint32_t>(2428) == 5U);
    CHECK((Pdl<uint32_t>(2420) & 0x4) != 0);
}

TEST_CASE_FIXTURE(JobWrites, "duplex and booklet keep their writes when they report a conflict") {
    settings().dm.dmDuplex = DMDUP_VERTICAL;
    // Everything that the write must clear is planted first: both page flags, the booklet layout
    // and the booklet flag. The duplex side has to stay vertical.
    Set(ItemId::PageFlags, uint32_t{0x9});
    Set(ItemId::PageLayout, uint8_t{2});
    Set(ItemId::BookletFlags, uint32_t{0x1});
    CHECK(Write(2050, 5) == Ok);
    CHECK(settings().dm.dmDuplex == DMDUP_VERTICAL);
    CHECK((Item(ItemId::PageFlags) & 0x9) == 0);
    CHECK(Item(ItemId::PageLayout) == 0);
    CHECK(Item(ItemId::BookletFlags) == 0);

    // A paper selection other than the cover sheets conflicts with a booklet.
    Set(ItemId::PaperSelection, uint8_t{1});
    Set(ItemId::BindingEdge, uint8_t{2});
    // Five finishing bits, 0x10 to 0x100, are set and bit 0 is clear. The booklet reverses that,
    // so the mask 0x1F1 reads 0x1 afterwards.
    Set(ItemId::FinishingFlags, uint32_t{0x1F0});
    // Starting from all ones shows every bit that the booklet takes away: 0, 2, 3, 4, 23 and 29
    // go, which leaves 0xDF7FFFE2.
    SetPdl<uint32_t>(584, 0xFFFFFFFF);
    Set(ItemId::SourceFlags, uint32_t{0x3});
    // The answer reports the paper selection, but the booklet is set up all the same, as the
    // checks below show.
    CHECK(Write(2050, 2) == Conflict);
    CHECK(Item(ItemId::SourceFlags) == 0x2);
    // The booklet's finisher word keeps only what a booklet can have.
    CHECK(Pdl<uint32_t>(584) == ~((1U << 0) | (1U << 2) | (1U << 3) | (1U << 4) | (1U << 23) | (1U << 29)));
    CHECK(Item(ItemId::PageLayout) == 2);
    CHECK(settings().dm.dmDuplex == DMDUP_HORIZONTAL);
    CHECK((Item(ItemId::FinishingFlags) & 0x1F1) == 0x1);

    Set(ItemId::PaperSelection, uint8_t{0});
    CHECK(Write(2050, 0) == Ok);
    CHECK(settings().dm.dmDuplex == DMDUP_SIMPLEX);
    CHECK(Item(ItemId::PageLayout) == 0);
}

TEST_CASE_FIXTURE(JobWrites, "each write derives the flag word afresh from the layout and the stamps") {
    SetPdl<uint32_t>(2216, 0);
    // Stale bits are planted, among them 0x18000, which neither the layout nor the stamps call
    // for. The next write has to drop them.
    Set(ItemId::PageFlags, uint32_t{0x0001807C});
    Set(ItemId::StampFlags, uint32_t{0});
    Set(ItemId::PaperSelection, uint8_t{0});
    Set(ItemId::Gutter, int16_t{0});
    Set(ItemId::PageLayout, uint8_t{3});
    // Command 2049 sets the copies and serves only as a carrier here: the flags are derived
    // whatever is written.
    REQUIRE(Write(2049, 1) == Ok);
    int32_t flags = Item(ItemId::PageFlags);
    CHECK((flags & 0x10) != 0);  // pages on a sheet
    CHECK((flags & 0x38000) == 0);

    Set(ItemId::PageLayout, uint8_t{5});
    Set(ItemId::StampFlags, uint32_t{0x1});
    REQUIRE(Write(2049, 1) == Ok);
    flags = Item(ItemId::PageFlags);
    CHECK((flags & 0x10) == 0);
    CHECK((flags & 0x18000) == 0x18000);  // the stamps and the poster

    // A booklet laid out by the device where the host does not spool; else by the host.
    Set(ItemId::StampFlags, uint32_t{0});
    Set(ItemId::PageLayout, uint8_t{2});
    // A reference into the live device options. The copy below it puts the mode back once both
    // spool modes have been tried.
    SpoolMode& spool = context().deviceOptions().header().spoolMode;
    const SpoolMode spooled = spool;
    spool = SpoolMode::Disabled;
    REQUIRE(Write(2049, 1) == Ok);
    CHECK(Item(ItemId::DeviceLayout) == 3);
    spool = SpoolMode::Automatic;
    REQUIRE(Write(2049, 1) == Ok);
    CHECK(Item(ItemId::DeviceLayout) == 0);
    spool = spooled;
    // Back to the poster, whose bit is 0x10000. The stamps add 0x8000, which makes 0x18000.
    Set(ItemId::PageLayout, uint8_t{5});

    // A write that is refused, of a value that is only read or without a value, derives them all the same.
    Set(ItemId::StampFlags, uint32_t{0});
    CHECK(Write(1024, 1) == Unsupported);
    CHECK((Item(ItemId::PageFlags) & 0x18000) == 0x10000);
    Set(ItemId::StampFlags, uint32_t{0x1});
    CHECK(RunDyrkCommand(context(), kWrite, DyrkItemId{2049}, {}) == Failed);
    CHECK((Item(ItemId::PageFlags) & 0x18000) == 0x18000);
}

TEST_CASE_FIXTURE(JobWrites, "the flag word tells a resized page, chosen sources and pages that the device lays out") {
    SetPdl<uint32_t>(2216, 0);
    Set(ItemId::PageFlags, uint32_t{0});
    Set(ItemId::Gutter, int16_t{0});
    Set(ItemId::PaperSelection, uint8_t{0});
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::PageForm, int16_t{9});
    Set(ItemId::OutputForm, int16_t{9});
    SpoolMode& spool = context().deviceOptions().header().spoolMode;
    const SpoolMode spooled = spool;
    spool = SpoolMode::Automatic;
    // The page printed at its own size is not fitted; printed on another size it is.
    REQUIRE(Write(2049, 1) == Ok);
    CHECK((Item(ItemId::PageFlags) & 0x4) == 0);
    // The page is form 9. Printing it on form 8 raises bit 0x4.
    Set(ItemId::OutputForm, int16_t{8});
    REQUIRE(Write(2049, 1) == Ok);
    CHECK((Item(ItemId::PageFlags) & 0x4) != 0);
    CHECK(Item(ItemId::DeviceLayout) == 0);
    Set(ItemId::OutputForm, int16_t{9});
    // Bit 13 while the pages take sources of their own.
    Set(ItemId::PaperSelection, uint8_t{1});
    REQUIRE(Write(2049, 1) == Ok);
    CHECK((Item(ItemId::PageFlags) & 0x3000) == 0x2000);
    Set(ItemId::PaperSelection, uint8_t{0});

    // Pages on a sheet that the device lays out itself where the host does not spool: 5, or 4 for two on a sheet.
    REQUIRE(context().has(FeatureId::DeviceBookletWithNup));
    // Only the first byte is written. The rest of the word is still zero from the start of the
    // case.
    SetPdl<uint8_t>(2216, 0x1);
    Set(ItemId::PageLayout, uint8_t{3});
    Set(ItemId::GraphicsMode, uint8_t{0});
    spool = SpoolMode::Disabled;
    // Code 1 for the pages gives device layout 5 and code 0, two on a sheet, gives 4. Both clear
    // bit 0x10, which stands for pages laid out by the host.
    for (const auto [pages, code] : {std::pair{uint8_t{1}, 5}, {uint8_t{0}, 4}}) {
        // Cast to int because a uint8_t would be printed as a character.
        CAPTURE(int{pages});
        Set(ItemId::PagesPerSheet, pages);
        REQUIRE(Write(2049, 1) == Ok);
        CHECK((Item(ItemId::PageFlags) & 0x10) == 0);
        CHECK(Item(ItemId::DeviceLayout) == code);
    }
    // More pages on a sheet than the device lays out: the host lays them out.
    Set(ItemId::PagesPerSheet, uint8_t{2});
    REQUIRE(Write(2049, 1) == Ok);
    CHECK((Item(ItemId::PageFlags) & 0x10) != 0);
    spool = spooled;
}

TEST_CASE_FIXTURE(JobWrites, "a booklet is sorted by a finisher that sorts, unless the device or the host helps it") {
    // driverData() is read-only, so the cast is needed to vary the finisher kind. The old kind and
    // the device's flags are put back after the loop.
    auto& data = const_cast<DriverDataRecord&>(context().driverData());
    const TriState finishing = data.finishing;
    FlagMask<FlagId, 16>& enabled = device().enabled;
    const FlagMask<FlagId, 16> flags = enabled;
    Set(ItemId::PageLayout, uint8_t{2});
    Set(ItemId::BookletFlags, uint32_t{0});
    // Each row gives the finisher kind, the sorting help, bit 0 of the finishing flags, and bit
    // 0x20 of the page flags before and after the write. With Disable the bit stays as it was.
    // Otherwise help clears it, and without help a sorted job sets it.
    const struct {
        TriState kind;
        std::optional<FlagId> help;
        bool sortedJob;
        bool before;
        bool after;
    } cases[] = {
        {TriState::Off, FlagId::DeviceSort, false, true, false},
        {TriState::On, FlagId::HostSort, false, true, false},
        {TriState::Off, std::nullopt, false, true, true},
        {TriState::Disable, FlagId::DeviceSort, false, true, true},
        {TriState::Off, std::nullopt, true, false, true},
        {TriState::Off, FlagId::DeviceSort, true, true, false},
        {TriState::Disable, std::nullopt, true, false, false},
    };
    for (const auto& row : cases) {
        CAPTURE(std::to_underlying(row.kind));
        CAPTURE(row.help.has_value());
        CAPTURE(row.sortedJob);
        data.finishing = row.kind;
        // Both helpers are cleared first, so that no row inherits the one from the row before.
        enabled.Clear(FlagId::DeviceSort);
        enabled.Clear(FlagId::HostSort);
        if (row.help) enabled.Set(*row.help);
        Set(ItemId::FinishingFlags, uint32_t{row.sortedJob ? 1U : 0U});
        Set(ItemId::PageFlags, uint32_t{row.before ? 0x20U : 0U});
        // A refused write derives the flags all the same, and leaves the sorting as it is.
        REQUIRE(Write(1024, 1) == Unsupported);
        CHECK(((Item(ItemId::PageFlags) & 0x20) != 0) == row.after);
    }
    data.finishing = finishing;
    enabled = flags;
}

TEST_CASE_FIXTURE(JobWrites, "a layout code sets pages on a sheet or a poster, which a booklet refuses") {
    // Switches off the two causes of conflict tested last, mixed paper and a printed front cover.
    SetPdl<uint32_t>(376, 0);
    SetPdl<uint8_t>(1262, 0);
    Set(ItemId::PageLayout, uint8_t{2});
    // Refused outright: the booklet stays. The two conflicts further down still write the layout.
    CHECK(Write(2054, 32) == Conflict);
    CHECK(Item(ItemId::PageLayout) == 2);

    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::PageFlags, uint32_t{0});
    Set(ItemId::PaperSelection, uint8_t{0});
    Set(ItemId::FinishingFlags, uint32_t{0x170});
    settings().dm.dmDuplex = DMDUP_VERTICAL;
    // Besides layout and poster size, the write resets finishing and duplex: 0x170 becomes 0x1 and
    // the vertical duplex becomes simplex.
    CHECK(Write(2054, 48) == Ok);
    CHECK(Item(ItemId::PageLayout) == 5);
    CHECK(Item(ItemId::PosterSize) == 2);
    CHECK(Item(ItemId::FinishingFlags) == 0x1);
    CHECK(settings().dm.dmDuplex == DMDUP_SIMPLEX);

    context().deviceOptions().flags().Clear(DeviceOptionFlag::PageOrderByCorner);
    settings().dm.dmOrientation = DMORIENT_PORTRAIT;
    // The write also replaces the page order: here 6 becomes 0 with two pages on a sheet, and
    // below 1 becomes 4 with layout code 3.
    Set(ItemId::PageOrder, uint8_t{6});
    CHECK(Write(2054, 1) == Ok);
    CHECK(Item(ItemId::PageLayout) == 3);
    CHECK(Item(ItemId::PagesPerSheet) == 0);
    CHECK(Item(ItemId::PageOrder) == 0);
    Set(ItemId::PageOrder, uint8_t{1});
    CHECK(Write(2054, 3) == Ok);
    CHECK(Item(ItemId::PageOrder) == 4);

    // A poster while mixed paper is printed conflicts, and is written nevertheless.
    Set(ItemId::PageLayout, uint8_t{0});
    SetPdl<uint32_t>(376, 1);
    CHECK(Write(2054, 16) == Conflict);
    CHECK(Item(ItemId::PageLayout) == 5);
    // Removes the first cause of conflict, so that the next one can come only from the cover.
    SetPdl<uint32_t>(376, 0);
    Set(ItemId::PageLayout, uint8_t{3});

    // A front cover printed on rules out another layout; the layout is written nevertheless.
    SetPdl<uint8_t>(1262, 0x1);
    SetPdl<int16_t>(1276, 2);
    CHECK(Write(2054, 2) == Conflict);
    CHECK(Item(ItemId::PagesPerSheet) == 1);
}

TEST_CASE_FIXTURE(JobWrites, "an output paper size comes from the list, and 0 goes back to the page size") {
    const auto papers = context().core().paperSizes();
    REQUIRE(papers.size() > 1);
    const PaperSizeEntry& paper = papers[1];
    CHECK(Write(2070, static_cast<int32_t>(paper.code)) == Ok);
    CHECK(Item(ItemId::OutputForm) == static_cast<int32_t>(paper.code));
    CHECK(settings().page.outputPaper.extent.width == paper.size.width);
    CHECK((Item(ItemId::PageFlags) & 0x2) != 0);
    // A code outside the list is refused and the size chosen before stays.
    CHECK(Write(2070, 0x7FFF) == Unsupported);
    CHECK(Item(ItemId::OutputForm) == static_cast<int32_t>(paper.code));
    CHECK(Write(2070, 0) == Ok);
    CHECK(Item(ItemId::OutputForm) == Item(ItemId::PageForm));
    CHECK((Item(ItemId::PageFlags) & 0x2) == 0);
}

TEST_CASE_FIXTURE(JobWrites, "the per-sheet list fills the sheet words only where the device folds per sheet") {
    SetPdl<uint8_t>(1262, 0x4);
    // A stale word in the sixth slot, past the end of the list. The accepted write has to zero it.
    SetPdl<uint32_t>(1288 + 4 * 5, 0x03000009);
    const std::array<int16_t, 4> list{7, -3, 12, 0};
    const auto write = [&] {
        return RunDyrkCommand(context(), kWrite, DyrkItemId{1169}, SdkBuffer(const_cast<int16_t*>(list.data())));
    };
    // Without this flag the command still answers Ok, but the sheet count stays 0.
    device().enabled.Clear(FlagId{0x08040000});
    CHECK(write() == Ok);
    CHECK(Pdl<uint16_t>(1284) == 0);
    REQUIRE(context().has(FeatureId{0x0A004000}));
    device().enabled.Set(FlagId{0x08040000});
    device().enabled.Clear(FlagId{0x04000800});
    CHECK(write() == Ok);
    // Three entries stand before the closing 0, so the count is 3. The sign is dropped: -3 is
    // stored as 3.
    CHECK(Pdl<uint16_t>(1284) == 3);
    CHECK(Pdl<uint32_t>(1288) == 7U);
    CHECK(Pdl<uint32_t>(1292) == 3U);
    CHECK(Pdl<uint32_t>(1288 + 4 * 5) == 0U);
}

}  // namespace
}  // namespace velmo
