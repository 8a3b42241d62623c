/*
 * Checks what RunDyrkCommand answers when a caller asks an item identifier for its size or its
 * value. Most tests put raw numbers into a settings record, through SetItemValue or at byte
 * offsets of the colour and PDL parts, and then compare the answer with a literal. JobOperations
 * holds the record, device and context and wraps the command; JobOperationBlocks adds reads into
 * buffers of exactly the announced size with guard bytes behind them. Values set in a test stay
 * for its later checks, so the order of the steps inside a test matters. Offsets and codes here
 * are the contract with the callers, and a changed record layout shows up as a wrong answer.
 */
#include <array>
#include <tuple>
#include <utility>

#include "core/datafile/DriverDataRecord.h"
#include "core/record/ItemAccess.h"
#include "core/record/SerializedRecord.h"
#include "device/accounts/UserNames.h"
#include "device/paper/PaperSizeFlags.h"
#include "ids/Help.h"
#include "settings/joboperations/JobOperationCommand.h"
#include "settings/joboperations/JobRecordItems.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using enum DyrkResult;

// The operation codes that the command takes. The first test also sends 1, 4 and 8 and expects
// Unsupported.
constexpr uint32_t kSize = 0, kRead = 2;

// The test framework builds a new object of this type for each test case that names it, so a
// record changed in one test does not reach the next. The methods are const and still change the
// record, because settings() gives a writable record from a const object.
struct JobOperations : TestSettings {
    JobOperations() : TestSettings(DeviceModel::Colour, Audience::WithoutDialogs) {}

    // The buffer is passed as a bare pointer without a length, so the caller must supply as many
    // bytes as the item writes. A null pointer is allowed here, and tests use it to see the
    // command fail.
    DyrkResult Run(uint32_t operation, uint32_t id, void* value) const {
        return RunDyrkCommand(context(), operation, DyrkItemId{id}, SdkBuffer(value));
    }

    /// The answer to a read, or the result code when it fails.
    std::variant<int32_t, DyrkResult> Read(uint32_t id) const {
        // The pattern shows up as 23130 when a read reports Ok without writing anything, which a
        // start value of 0 would hide behind the many expected zeros.
        int32_t value = 0x5A5A;
        const DyrkResult result = Run(kRead, id, &value);
        // The value is dropped on failure. A test that must prove the value unchanged calls Run
        // with its own variable instead.
        if (result != Ok) return result;
        return value;
    }

    // The size handed to SetItemValue is that of T, so callers spell out the type of their
    // literal, as in uint8_t{3}; a plain 3 would be passed as four bytes. A refused item ends the
    // test at once, since the later checks would run on an unprepared record.
    template <class T>
    void Set(ItemId item, T value) const {
        REQUIRE(SetItemValue(nullptr, settings(), item, &value, sizeof(value)));
    }
};

TEST_CASE_FIXTURE(JobOperations, "sizes are answered for the values that are no single number") {
    // 7 is not among the expected sizes, so a query that answers Ok without storing a size is
    // noticed.
    uint32_t size = 7;
    CHECK(Run(kSize, 1024, &size) == Ok);
    CHECK(size == 432U);
    CHECK(Run(kSize, 2085, &size) == Ok);
    CHECK(size == 44U);
    // The product-class layer's own sizes; the module descriptor only where the class has one.
    for (const auto [id, expected] : {std::pair<uint32_t, uint32_t>{1160, 2508},
                                      {1186, 520},
                                      {1193, 112},
                                      {1185, 4},
                                      {2081, 4},
                                      {2086, 4},
                                      {1169, 200}}) {
        CAPTURE(id);
        size = 7;
        CHECK(Run(kSize, id, &size) == Ok);
        CHECK(size == expected);
    }
    CHECK(Run(kSize, 1186, nullptr) == Failed);
    // The product class belongs to the driver data, which the context hands out as const. It is
    // changed in place, and the first value is kept so that the rest of the test runs with the
    // class it started with.
    auto& data = const_cast<DriverDataRecord&>(context().driverData());
    const ProductClass productClass = data.productClass;
    // These four classes have no module descriptor. The query that gave 112 before must now fail,
    // which differs from the Unsupported of items without a size.
    for (const uint16_t without : {5010, 5011, 5012, 5020}) {
        CAPTURE(without);
        data.productClass = ProductClass{without};
        CHECK(Run(kSize, 1193, &size) == Failed);
    }
    data.productClass = productClass;
    // Single numbers, and the values whose form the caller knows from the item, have no size to ask for.
    for (const uint32_t id : {9999, 1030, 1031, 1038, 1039, 1148, 1151, 1194, 2058, 2069, 2082}) {
        CAPTURE(id);
        // Set again in each round, so that the check after the query proves that a refused query
        // leaves the caller's variable alone.
        size = 7;
        CHECK(Run(kSize, id, &size) == Unsupported);
        CHECK(size == 7U);
    }
    CHECK(Run(kSize, 1024, nullptr) == Failed);
    // Operations other than size, read and write.
    for (const uint32_t operation : {1U, 4U, 8U}) CHECK(Run(operation, 19, &size) == Unsupported);
}

TEST_CASE_FIXTURE(JobOperations, "reads work the values out of the record's items") {
    using Answer = std::variant<int32_t, DyrkResult>;
    // Layout 3 puts several pages on a sheet. The stored count code is not passed on as it is: 5
    // in the record is told as 6.
    Set(ItemId::PageLayout, uint8_t{3});
    Set(ItemId::PagesPerSheet, uint8_t{5});
    CHECK(Read(2054) == Answer{6});
    // A number of pages that the codes do not know leaves the cleared value.
    Set(ItemId::PagesPerSheet, uint8_t{7});
    // The answer is 0 and not the 0x5A5A that Read starts with, so the command clears the
    // destination before it looks for a code.
    CHECK(Read(2054) == Answer{0});
    Set(ItemId::PageLayout, uint8_t{5});
    // PagesPerSheet still holds the unknown 7, yet item 2054 now answers 64: for layout 5, the
    // poster, the answer no longer depends on that count.
    Set(ItemId::PosterSize, uint8_t{3});
    CHECK(Read(2054) == Answer{64});
    CHECK(Read(1054) == Answer{0x80001});
    CHECK(Read(1047) == Answer{1});
    CHECK(Read(1048) == Answer{2});

    // Tenths of a millimetre in dots, truncated toward zero.
    Set(ItemId::BookletFlags, uint32_t{0x4});
    Set(ItemId::BookletGutter, int16_t{-25});
    Set(ItemId::Resolution, int16_t{600});
    // -25 tenths are -2.5 mm, and -2.5 / 25.4 * 600 is -59.06. Truncation toward zero gives -59,
    // where rounding down would give -60.
    CHECK(Read(1034) == Answer{-59});
    Set(ItemId::BitsPerPixel, uint8_t{24});
    Set(ItemId::SurfaceBitsPerPixel, uint8_t{32});
    // Two depths share one number: the surface's 32 (0x20) in the high word and the 24 (0x18) of
    // BitsPerPixel in the low word.
    CHECK(Read(2059) == Answer{0x200018});

    // Copies count only while the job is not divided.
    settings().dm.dmCopies = 4;
    Set(ItemId::PageFlags, uint32_t{0x20});
    CHECK(Read(1026) == Answer{4});
    // The bit 0x1000 is the sole difference from the step before. The four copies are still in the
    // record, but the answer falls to 1.
    Set(ItemId::PageFlags, uint32_t{0x1020});
    CHECK(Read(1026) == Answer{1});

    // The colour matching by the public method: the system's 4, the driver's 3, the device's 2.
    for (const auto [method, code] : {std::pair{2U, 4}, {3U, 3}, {4U, 2}, {5U, 0}}) {
        CAPTURE(method);
        settings().dm.dmICMMethod = method;
        CHECK(Read(2080) == Answer{code});
    }

    CHECK(Read(22) == Answer{Unsupported});
    CHECK(Read(26) == Answer{Unsupported});
    CHECK(Run(kRead, 19, nullptr) == Failed);
}

TEST_CASE_FIXTURE(JobOperations, "pages on a sheet, their order and the edging are told in the callers' codes") {
    using Answer = std::variant<int32_t, DyrkResult>;
    // One row is the record's state and the code expected for it. Neighbouring rows often differ
    // in one value to show what decides: item 23 with layout 3 and count 2 tells 10 with the page
    // flag 0x10 and 0 without it, and with layout 2 it tells 1 or 0 by the flag 0x08.
    const struct {
        uint32_t id;
        uint8_t layout;
        uint32_t pageFlags;
        uint8_t pages;
        uint8_t order;
        uint8_t edging;
        int32_t told;
    } reads[] = {
        {23, 3, 0x10, 2, 0, 0, 10}, {23, 3, 0x10, 5, 0, 0, 5}, {23, 3, 0x00, 2, 0, 0, 0},   {23, 4, 0x00, 0, 0, 0, 4},
        {23, 2, 0x09, 0, 0, 0, 1},  {23, 2, 0x01, 0, 0, 0, 0}, {24, 3, 0x10, 0, 1, 0, 5},   {24, 3, 0x10, 0, 3, 0, 7},
        {24, 3, 0x10, 0, 7, 0, 3},  {24, 1, 0x10, 0, 3, 0, 0}, {25, 1, 0x00, 0, 0, 11, 10}, {25, 1, 0x00, 0, 0, 12, 0},
        {25, 4, 0x00, 0, 0, 3, 6},  {2055, 3, 0, 1, 6, 0, 3},  {2055, 3, 0, 1, 7, 0, 5},    {2055, 3, 0, 1, 4, 0, 2},
    };
    for (const auto& row : reads) {
        CAPTURE(row.id);
        // Several rows share an identifier, so the expected code is captured as well to find the
        // failing row.
        CAPTURE(row.told);
        // All five items are written for every row, zeros included, so that no row depends on what
        // the one before it left behind.
        Set(ItemId::PageLayout, row.layout);
        Set(ItemId::PageFlags, row.pageFlags);
        Set(ItemId::PagesPerSheet, row.pages);
        Set(ItemId::PageOrder, row.order);
        Set(ItemId::Edging, row.edging);
        CHECK(Read(row.id) == Answer{row.told});
    }
}

TEST_CASE_FIXTURE(JobOperations, "colour values come from the entry that the selectors choose, with their signs") {
    // The view writes straight into the colour part of the record. Bytes 172 to 174 are the
    // selectors; with byte 172 at 0, item 1038 is taken from the entry at 32, and with 1 from the
    // entry at 144.
    const MutableByteView colour = WritableBytesOf(settings().color);
    std::ranges::fill(colour.subspan(172, 3), std::byte{0});
    colour[32] = std::byte{0xFE};
    colour[33] = std::byte{5};
    colour[144] = std::byte{3};
    colour[145] = std::byte{0x80};
    // Item 1038 writes two 32-bit numbers, so Read with its single number would be too small a
    // destination.
    std::array<int32_t, 2> pair{};
    CHECK(Run(kRead, 1038, &pair) == Ok);
    // The stored bytes are signed: 0xFE must be widened to -2 and not to 254.
    CHECK(pair == std::array<int32_t, 2>{-2, 5});
    colour[172] = std::byte{1};
    CHECK(Run(kRead, 1038, &pair) == Ok);
    // 0x80 is the lowest signed byte, so it comes out as -128. The first entry still holds its old
    // values, which proves that the selector and not the entry has changed the answer.
    CHECK(pair == std::array<int32_t, 2>{3, -128});
    CHECK(Read(1037) == std::variant<int32_t, DyrkResult>{2});
}

TEST_CASE_FIXTURE(JobOperations, "the page order follows the device's corners when one page goes on a sheet") {
    using Answer = std::variant<int32_t, DyrkResult>;
    Set(ItemId::PageOrder, uint8_t{4});
    Set(ItemId::PagesPerSheet, uint8_t{0});
    // The same PageOrder 4 is read twice and the device's switch alone changes between the reads:
    // 0 while it is clear, 2 while it is set. The page layout is not set here and stays as the
    // fixture made it.
    context().deviceOptions().flags().Clear(DeviceOptionFlag::PageOrderByCorner);
    CHECK(Read(2055) == Answer{0});
    context().deviceOptions().flags().Set(DeviceOptionFlag::PageOrderByCorner);
    CHECK(Read(2055) == Answer{2});
}

TEST_CASE_FIXTURE(JobOperations, "the colour adjustment is read only on a colour device") {
    // The fixture's device is a colour model, so its colour class is changed before the read. Run
    // is used directly because the check on the 9 needs the variable after a refusal.
    device().colorClass = ColorClass::Mono;
    int32_t value = 9;
    CHECK(Run(kRead, 1057, &value) == Unsupported);
    CHECK(value == 9);
}

TEST_CASE_FIXTURE(JobOperations, "the product-class and PCL6 layers refine what the device and the PCL6 part add") {
    using Answer = std::variant<int32_t, DyrkResult>;
    const MutableByteView pdl = WritableBytesOf(settings().pdl);

    settings().header.language = 1031;
    CHECK(Read(1097) == Answer{1024});

    // The poster's paper width in dots of the resolution.
    pdl[2540] = std::byte{1};
    pdl[2541] = std::byte{1};
    // The width grows with the resolution: 352 dots at 600 become 704 at 1200 and 176 at 300. At
    // 400 the answer is 0, not the 234 that plain scaling would give, so a resolution outside the
    // known ones has no width.
    for (const auto [dpi, width] : {std::pair{600, 352}, {1200, 704}, {300, 176}, {400, 0}}) {
        CAPTURE(dpi);
        Set(ItemId::Resolution, static_cast<int16_t>(dpi));
        CHECK(Read(1052) == Answer{width});
    }

    // Staples by the orientation in which the sheet is seen.
    settings().dm.dmOrientation = DMORIENT_PORTRAIT;
    // The sheet stays upright and the staple position stays 9 for the first two reads. Count 0
    // stands for two pages on a sheet, which turns the way the sheet is seen, and the code changes
    // from 257 to 260.
    Set(ItemId::PageLayout, uint8_t{3});
    Set(ItemId::StaplePosition, uint8_t{9});
    Set(ItemId::PagesPerSheet, uint8_t{1});
    CHECK(Read(2052) == Answer{257});
    Set(ItemId::PagesPerSheet, uint8_t{0});
    CHECK(Read(2052) == Answer{260});
    Set(ItemId::StaplePosition, uint8_t{13});
    // Position 13 has no code in this arrangement and is told as 0.
    CHECK(Read(2052) == Answer{0});

    // Pages per sheet as the PCL6 layer counts them: two-sided printing does not double them.
    Set(ItemId::PageFlags, uint32_t{0x4011});
    Set(ItemId::ColorMode, uint8_t{2});
    Set(ItemId::GraphicsFlags, uint32_t{0x4000});
    Set(ItemId::OverlayMode, uint8_t{0});
    Set(ItemId::PagesPerSheet, uint8_t{5});
    // PagesPerSheet 5 means a real count of 16 here, while item 2054 in an earlier test tells the
    // same stored value as code 6.
    CHECK(Read(27) == Answer{16});

    // Stamps at one place need one descriptor.
    Set(ItemId::PageLayout, uint8_t{0});
    // With no stamp flags there is no watermark, so the number read below comes from the places
    // alone.
    Set(ItemId::StampFlags, uint32_t{0});
    Set(ItemId::DatePlace, uint16_t{0x1002});
    Set(ItemId::UserNamePlace, uint16_t{0x1002});
    // In a place word 0x1000 enables the stamp and the low bits say where it goes. 0 therefore
    // leaves the page number out, while 0x1002 and 0x1004 are two different places and need two
    // descriptors.
    Set(ItemId::PageNumberPlace, uint16_t{0});
    CHECK(Read(1056) == Answer{1});
    Set(ItemId::UserNamePlace, uint16_t{0x1004});
    CHECK(Read(1056) == Answer{2});
    // Only the first of the enabled positions counts without adding a place.
    Set(ItemId::DatePlace, uint16_t{0x1000});
    Set(ItemId::UserNamePlace, uint16_t{0x1000});
    CHECK(Read(1056) == Answer{1});
}

TEST_CASE_FIXTURE(JobOperations,
                  "the catalogue's colour, tab booklets, front covers and sorting are read by their rules") {
    using Answer = std::variant<int32_t, DyrkResult>;
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    const MutableByteView colour = WritableBytesOf(settings().color);

    // 1036: a catalogue in colour or not, anything else 0.
    Set(ItemId::PageLayout, uint8_t{4});
    // Byte 175 of the colour part decides between the two answers for the catalogue, layout 4: 0
    // is told as 1, and 1 as 2.
    colour[175] = std::byte{0};
    CHECK(Read(1036) == Answer{1});
    colour[175] = std::byte{1};
    CHECK(Read(1036) == Answer{2});

    // 1143: a booklet on tab paper, where this layer chooses the source.
    Set(ItemId::PageLayout, uint8_t{2});
    Set(ItemId::PaperSelection, uint8_t{4});
    // The bit 0x2 in this byte hands the choice of the paper source to the product-class layer.
    // The two reads then differ in the selection alone: 4 counts as tab paper for the booklet, 3
    // does not.
    pdl[1220] = std::byte{0x2};
    CHECK(Read(1143) == Answer{1});
    Set(ItemId::PaperSelection, uint8_t{3});
    CHECK(Read(1143) == Answer{0});

    // 1166: the front cover's print side in the callers' codes.
    Set(ItemId::PageLayout, uint8_t{0});
    StoreAt(pdl, 372, uint32_t{0});
    // The lowest bit of this byte switches the front cover on. The word at 372 is cleared first so
    // that nothing the output word asks for interferes.
    pdl[1262] = std::byte{0x1};
    // The codes rise in steps of 256 with the stored side, except that 0 comes last with 1024
    // instead of meaning no answer.
    for (const auto [side, code] : {std::pair{1, 256}, {2, 512}, {3, 768}, {0, 1024}}) {
        CAPTURE(side);
        StoreAt(pdl, 1276, static_cast<uint16_t>(side));
        CHECK(Read(1166) == Answer{code});
    }

    // 2051: sorting, 2 where the finisher sorts into groups.
    Set(ItemId::FinishingFlags, uint32_t{0x10});
    // Cleared first, so that bit 21, set for the second read, is the one thing that turns the
    // answer from 1 into 2.
    StoreAt(pdl, 584, uint32_t{0});
    CHECK(Read(2051) == Answer{1});
    StoreAt(pdl, 584, uint32_t{1U << 21});
    CHECK(Read(2051) == Answer{2});
}

TEST_CASE_FIXTURE(JobOperations, "the binding side of a booklet turns by how it opens, and the copy limit is a word") {
    using Answer = std::variant<int32_t, DyrkResult>;
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    // The expected sides below hold for a device without this feature, so the test stops here if
    // the fixture's device has it.
    REQUIRE_FALSE(context().has(FeatureId{32}));
    Set(ItemId::PageFlags, uint32_t{0x80});
    StoreAt(pdl, 372, uint32_t{0});
    StoreAt(pdl, 584, uint32_t{0});
    // Whether the sheets are stitched: by the booklet's flag, by the output word or by the finisher.
    enum Stitch { None, ByBooklet, ByOutput, ByFinisher };
    struct Case {
        short orientation;
        uint8_t opening;
        Stitch stitch;
        int32_t side;
    };
    // For stitched sheets the opening decides, and portrait and landscape are mirrored: opening 0
    // gives 7 upright and 3 turned, opening 1 gives 3 upright and 7 turned. Without stitching both
    // orientations give 7 in these rows, whatever the opening. The last row has an orientation
    // that is neither, and gives 3.
    constexpr Case kCases[] = {
        {DMORIENT_PORTRAIT, 0, ByBooklet, 7}, {DMORIENT_PORTRAIT, 1, ByBooklet, 3},
        {DMORIENT_PORTRAIT, 1, None, 7},      {DMORIENT_LANDSCAPE, 1, ByBooklet, 7},
        {DMORIENT_LANDSCAPE, 0, ByOutput, 3}, {DMORIENT_LANDSCAPE, 0, ByFinisher, 3},
        {DMORIENT_LANDSCAPE, 0, None, 7},     {0, 0, None, 3},
    };
    Set(ItemId::PageLayout, uint8_t{2});
    for (const Case& test : kCases) {
        CAPTURE(test.orientation);
        CAPTURE(int{test.opening});
        CAPTURE(int{test.stitch});
        settings().dm.dmOrientation = test.orientation;
        Set(ItemId::BookletOpening, test.opening);
        // The three sources of stitching are rewritten in each round, on or off, so at most one of
        // them is active and a row cannot pass because of an earlier one.
        Set(ItemId::BookletFlags, uint32_t{test.stitch == ByBooklet ? 1U : 0U});
        StoreAt(pdl, 372, uint32_t{test.stitch == ByOutput ? 1U << 13 : 0U});
        StoreAt(pdl, 584, uint32_t{test.stitch == ByFinisher ? 2U : 0U});
        CHECK(Read(21) == Answer{test.side});
    }
    // A booklet that the output makes, or one that the finisher folds, keeps the common answer.
    StoreAt(pdl, 372, uint32_t{1U << 22});
    // The last row of the table left the answer at 3, so the 1 is due to bit 22 of the output
    // word.
    CHECK(Read(21) == Answer{1});
    // Cleared before the finisher's word is set, so that folding alone must bring the answer 1.
    StoreAt(pdl, 372, uint32_t{0});
    StoreAt(pdl, 584, uint32_t{1});
    CHECK(Read(21) == Answer{1});

    // The copy limit is told while the device numbers copies and the limit is on, in all 32 bits.
    StoreAt(pdl, 496, int32_t{70000});
    device().enabled.Clear(FlagId::CopyNumbering);
    // While the device does not number copies, neither item exists for the caller, although a
    // limit is already stored.
    CHECK(Read(2088) == Answer{Unsupported});
    CHECK(Read(2089) == Answer{Unsupported});
    device().enabled.Set(FlagId::CopyNumbering);
    // The feature is worked out from the device's flag, so setting the flag is enough; this makes
    // sure of it before the answers are checked.
    REQUIRE(context().has(FeatureId::CopyNumbering));
    CHECK(Read(2088) == Answer{0});
    // With the feature present but bit 12 of the output word clear, item 2088 says that no limit
    // is on, and item 2089 refuses to tell the stored number.
    CHECK(Read(2089) == Answer{Unsupported});
    StoreAt(pdl, 372, uint32_t{1U << 12});
    CHECK(Read(2088) == Answer{1});
    // 70000 does not fit into 16 bits. A copy cut to a 16-bit word would come out as 4464.
    CHECK(Read(2089) == Answer{70000});
}

TEST_CASE_FIXTURE(JobOperations, "scaling reports the ratio that fits the page to the output size") {
    using Words = std::array<uint16_t, 4>;
    // The four words are flags, output form, a constant 100 in these cases, and the ratio in per
    // cent. They start at zero, so a failed read is compared as four zeros.
    const auto scaling = [&] {
        Words words{};
        CHECK(Run(kRead, 1030, &words) == Ok);
        return words;
    };
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::PageFlags, uint32_t{0});
    Set(ItemId::OutputForm, uint16_t{9});
    CHECK(scaling() == Words{0, 9, 100, 100});

    // A4 pages on A5: the smaller of the two ratios, truncated.
    Set(ItemId::PageFlags, uint32_t{0x8000004});
    Set(ItemId::PageForm, uint16_t{9});
    Set(ItemId::OutputForm, uint16_t{11});
    // The areas are left, top, right and bottom in tenths of a millimetre.
    const std::array<int32_t, 4> a4{0, 0, 2100, 2970}, a5{0, 0, 1480, 2100};
    REQUIRE(SetItemValue(nullptr, settings(), ItemId::PageImageableArea, &a4, sizeof(a4)));
    REQUIRE(SetItemValue(nullptr, settings(), ItemId::OutputImageableArea, &a5, sizeof(a5)));
    // The widths give 1480 / 2100 = 70.5 per cent and the heights 2100 / 2970 = 70.7. The smaller
    // one is cut to 70, so that the page is not enlarged past the sheet's edge.
    CHECK(scaling() == Words{0x19, 11, 100, 70});
    // Bit 3 of the flags is not reported for two pages on a sheet, which take half the height.
    Set(ItemId::PageLayout, uint8_t{3});
    Set(ItemId::PagesPerSheet, uint8_t{0});
    // Half of the A5 sheet is 1480 by 1050. An A4 page lies turned in it: 1480 / 2970 is 49.8 per
    // cent and 1050 / 2100 is 50, so 49 is reported. Unturned it would be 35.
    CHECK(scaling() == Words{0x11, 11, 100, 49});
}

TEST_CASE_FIXTURE(JobOperations, "a document title loses the prefix of the program that printed it") {
    // Item 1188 uses one buffer in both directions: the caller puts the title at the start, and
    // the shortened one comes back from the 256th character on.
    std::array<wchar_t, 512> title{};
    for (const auto& [given, kept] :
         {std::pair<std::wstring_view, std::wstring_view>{L"Microsoft Outlook - Mail", L"Mail"},
          {L"Microsoft Office Outlook - Note", L"Note"},
          {L"Report", L"Report"}}) {
        CAPTURE(given);
        // Cleared for every title, because copy adds no terminator and the tail of a longer title
        // would otherwise follow a shorter one.
        title.fill(L'\0');
        std::ranges::copy(given, title.begin());
        REQUIRE(Run(kRead, 1188, title.data()) == Ok);
        CHECK(std::wstring_view(title.data() + 256) == kept);
    }
    title.fill(L'\0');
    // An empty title is an error, not an empty answer.
    CHECK(Run(kRead, 1188, title.data()) == Failed);
}

TEST_CASE_FIXTURE(JobOperations, "stamp descriptors hold the watermark first, then one for each place on the page") {
    // The size of one descriptor in bytes. The announced size of item 1071 is a multiple of it,
    // and the tests count descriptors that way.
    constexpr size_t kEntry = 1236;
    // Asks for the size again on each call, because the number of descriptors changes with the
    // flags and places set in between.
    const auto read = [&] {
        uint32_t size = 0;
        REQUIRE(Run(kSize, 1071, &size) == Ok);
        Bytes entries(size);
        REQUIRE(Run(kRead, 1071, entries.data()) == Ok);
        return entries;
    };
    // The template text begins 28 bytes into its descriptor and ends with a terminator, up to
    // which the string is copied.
    const auto text = [](const Bytes& entries, size_t index) {
        return std::wstring(reinterpret_cast<const wchar_t*>(entries.data() + index * kEntry + 28));
    };
    // An offset beyond the buffer reads as 0. The number of descriptors is therefore required
    // before the fields of a second or third one are looked at.
    const auto number = [](const Bytes& entries, size_t index, size_t offset) {
        return LoadAt<uint32_t>(entries, index * kEntry + offset).value_or(0);
    };
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::StampFlags, uint32_t{0x1 | 0x4 | 0x8});
    Set(ItemId::DatePlace, uint16_t{0x1002});
    Set(ItemId::UserNamePlace, uint16_t{0x1002});
    Set(ItemId::PageNumberPlace, uint16_t{0});
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    std::ranges::fill(pdl.subspan(2216, 12), std::byte{0});
    // Bit 10 of the device's switches: the device is told the user's name itself.
    std::byte& switches = WritableBytesOf(device())[17];
    // The reference points into the device itself, so changing this byte takes effect at the next
    // read. The bit is cleared now, set for one check and cleared again.
    switches &= ~std::byte{0x4};

    // The date and the user's name at one place share a descriptor; the date comes with its own token.
    Bytes entries = read();
    REQUIRE(entries.size() == 2 * kEntry);
    CHECK(number(entries, 0, 0) == 1024U);
    // With the watermark flag set, descriptor 0 is the watermark and the stamps begin at index 1.
    CHECK(number(entries, 0, 4) == 6U);
    CHECK(number(entries, 1, 4) == 5U);
    CHECK(number(entries, 1, 24) == 33U);
    // While the device is told no name, the template holds the token for it. The date's token
    // comes first and a space joins the two.
    CHECK(text(entries, 1) == L"\\X \\u");
    switches |= std::byte{0x4};
    const std::wstring user = GetJobUserName(context().printer(), context().printerName(), device());
    REQUIRE_FALSE(user.empty());
    std::wstring doubled;
    // A backslash opens a token in the template, so one inside the name must be doubled to be
    // printed: a\b becomes a\\b.
    for (const wchar_t c : user) doubled += c == L'\\' ? std::wstring(2, c) : std::wstring(1, c);
    CHECK(text(read(), 1) == L"\\X " + doubled);
    switches &= ~std::byte{0x4};

    Set(ItemId::UserNamePlace, uint16_t{0x1004});
    entries = read();
    // The two stamps no longer share a place, so each has its own descriptor behind the watermark.
    REQUIRE(entries.size() == 3 * kEntry);
    CHECK(text(entries, 1) == L"\\X");
    CHECK(text(entries, 2) == L"\\u");
    CHECK(number(entries, 2, 24) == 9U);

    // A plain watermark is of kind 9, one with bit 2 of 10; bit 3 of the kind becomes bit 7 for this class.
    Set(ItemId::StampFlags, uint32_t{0x1});
    // Kind 9 is 8 + 1; with the 8 moved to 0x80 it becomes 0x81. In the same way kind 10, which is
    // 8 + 2, becomes 0x82 below.
    CHECK(number(read(), 0, 4) == 0x81U);
    CHECK(number(read(), 0, 8) == 0U);
    CHECK(number(read(), 0, 676) == 10U);  // the shadow of an upright font
    Set(ItemId::StampFlags, uint32_t{0x1 | 0x4});
    CHECK(number(read(), 0, 4) == 0x82U);
    // The outline: 4 for a framed watermark, 1 for a framed and round one.
    Set(ItemId::StampFlags, uint32_t{0x1 | 0x20});
    CHECK(number(read(), 0, 8) == 4U);
    Set(ItemId::StampFlags, uint32_t{0x1 | 0x20 | 0x40});
    CHECK(number(read(), 0, 8) == 1U);
    CHECK(number(read(), 0, 676) == 0U);
    // The angle as set, within a turn; bits 7 and 8 turn it along either diagonal.
    Set(ItemId::StampAngle, int16_t{3650});
    // 3650 comes back as 50, so a full turn is 3600 and the angle is in tenths of a degree. For
    // the two diagonals the stored angle is ignored and -1 or -2 is told, which is why the field
    // is read as a signed number.
    for (const auto [flags, angle] : {std::pair{0x1U, 50}, {0x81U, -1}, {0x101U, -2}}) {
        Set(ItemId::StampFlags, flags);
        CHECK(static_cast<int32_t>(number(read(), 0, 636)) == angle);
    }
    // Each descriptor ends with the same constants.
    entries = read();
    for (const auto [offset, value] : {std::pair{1216U, 2U}, {1220U, 4U}, {1224U, 1U}, {1228U, 100U}}) {
        CHECK(number(entries, 0, offset) == value);
    }

    // Where the device counts the pages itself, the page number leaves the date's template and gets a
    // descriptor of its own at the same place.
    Set(ItemId::StampFlags, uint32_t{0});
    Set(ItemId::UserNamePlace, uint16_t{0});
    Set(ItemId::PageNumberPlace, uint16_t{0x1002});
    // This bit says that the device counts the pages. Date and page number are both at 0x1002,
    // which would otherwise make them share one descriptor.
    pdl[2216] = std::byte{0x40};
    entries = read();
    REQUIRE(entries.size() == 2 * kEntry);
    CHECK(text(entries, 0) == L"\\X");
    CHECK(number(entries, 0, 24) == 33U);
    CHECK(text(entries, 1) == L"\\p");
    // The page number takes over the 33 of the date at the same place and adds 0x40 to mark the
    // counting, which gives 97.
    CHECK(number(entries, 1, 24) == 33U + 0x40U);
    CHECK(number(entries, 1, 4) == 6U);
    pdl[2216] = std::byte{0};

    // A poster has no stamps, so nothing is written into a buffer made for none.
    Set(ItemId::PageLayout, uint8_t{5});
    // The pattern proves that a read for zero descriptors succeeds and still leaves the caller's
    // buffer alone.
    std::array<std::byte, 16> untouched{};
    untouched.fill(std::byte{0xAB});
    uint32_t size = 7;
    CHECK(Run(kSize, 1071, &size) == Ok);
    CHECK(size == 0U);
    CHECK(Run(kRead, 1071, untouched.data()) == Ok);
    CHECK(std::ranges::all_of(untouched, [](std::byte b) { return b == std::byte{0xAB}; }));
}

TEST_CASE_FIXTURE(JobOperations, "the gutter shifts the pages by the binding edge, or by half when the device does") {
    using Pair = std::array<int32_t, 2>;
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::PageFlags, uint32_t{0x40});
    // 100 * 600 / 25.4 is 2362.2, cut to 2362. Unlike the booklet's gutter of the earlier test,
    // the value is not divided by ten.
    Set(ItemId::Gutter, int16_t{100});
    Set(ItemId::Resolution, int16_t{600});
    settings().dm.dmOrientation = DMORIENT_PORTRAIT;
    WritableBytesOf(settings().pdl)[376] = std::byte{0};
    Pair shift{};
    for (const auto& [edge, expected] :
         {std::pair{uint8_t{0}, Pair{2362, 0}}, {uint8_t{3}, Pair{0, -2362}}, {uint8_t{7}, Pair{0, 0}}}) {
        CAPTURE(int{edge});
        Set(ItemId::BindingEdge, edge);
        CHECK(Run(kRead, 1031, &shift) == Ok);
        CHECK(shift == expected);
    }
    WritableBytesOf(settings().pdl)[376] = std::byte{1};
    // With byte 376 set the device does the shifting and the answer is read as a single number,
    // half the gutter: 1181, from 2362.2 / 2.
    int32_t half = 0;
    CHECK(Run(kRead, 1031, &half) == Ok);
    CHECK(half == 1181);
}

TEST_CASE_FIXTURE(JobOperations, "the print information places four lines in dots of the resolution") {
    Set(ItemId::Resolution, int16_t{600});
    // The list has a head of 12 bytes and four lines of 624 bytes each, and 12 + 4 * 624 is the
    // 2508 that the size query gives.
    uint32_t size = 0;
    REQUIRE(Run(kSize, 1160, &size) == Ok);
    Bytes list(size);
    REQUIRE(Run(kRead, 1160, list.data()) == Ok);
    CHECK(LoadAt<uint16_t>(list, 0) == uint16_t{256});
    CHECK(LoadAt<uint32_t>(list, 8) == 4U);
    // The first line: a 36-point font, then its area.
    CHECK(LoadAt<int32_t>(list, 12) == -300);
    // The right end of the area depends on the units of the locale. The font height of the line is
    // negative by the Windows convention for character height: 36 / 72 * 600 is 300.
    const int32_t right = context().core().LocaleUsesInches() ? 4800 : 4670;
    // Within a line the font takes the first 92 bytes, the area the next 16, and the text starts
    // at 108.
    CHECK(LoadAt<std::array<int32_t, 4>>(list, 12 + 92) == std::array<int32_t, 4>{944, 1228, right, 2527});
    CHECK(std::wstring_view(reinterpret_cast<const wchar_t*>(list.data() + 12 + 108)) == L"\\u");
    CHECK(std::wstring_view(reinterpret_cast<const wchar_t*>(list.data() + 12 + 2 * 624 + 108)) == L"\\h:\\m:\\s");
}

/// A buffer of the size that the size query announces, with guard bytes behind it.
struct AnnouncedBuffer {
    static constexpr size_t kGuard = 16;
    static constexpr std::byte kUnwritten{0xAB};

    size_t size = 0;
    Bytes bytes;

    // The bytes from the announced size to the end of the buffer, kGuard of them when
    // ReadAnnounced made it.
    std::span<const std::byte> guard() const { return std::span(bytes).subspan(size); }
    bool guardUntouched() const {
        return std::ranges::all_of(guard(), [](std::byte b) { return b == kUnwritten; });
    }
    // The offset counts bytes, not characters. The text must have a terminator in the buffer, and
    // the view points into it, so a caller that keeps the text longer has to copy it.
    std::wstring_view text(size_t offset = 0) const { return reinterpret_cast<const wchar_t*>(bytes.data() + offset); }
    template <class T>
    T at(size_t offset) const {
        // Copies the value out, so the offset needs no alignment. A position outside the buffer
        // gives a zero value, which looks the same as a stored zero.
        return LoadAt<T>(bytes, offset).value_or(T{});
    }
};

struct JobOperationBlocks : JobOperations {
    /// The sizes of the values that announce none, from the forms of the items.
    size_t KnownSize(uint32_t id) const {
        switch (id) {
        case 1148: return 92;
        case 1151: return 512;
        case 1194: return 3648;
        case 2058: return 512;
        case 2069: {
            // The list of paper sizes has no fixed length. Item 2068 tells how many sizes there
            // are, and each takes 68 bytes.
            uint32_t count = 0;
            REQUIRE(Run(kRead, 2068, &count) == Ok);
            return count * 68u;
        }
        // An item without an entry ends the test here, before a buffer of a wrong size could be
        // written to.
        default: FAIL("no known size for " << id); return 0;
        }
    }

    /// Asks for the size, or takes the item's own where none is announced, then reads into exactly that many bytes.
    AnnouncedBuffer ReadAnnounced(uint32_t id) const {
        uint32_t size = 0;
        const DyrkResult answer = Run(kSize, id, &size);
        // Unsupported is a normal answer for items whose form the caller knows, so the size comes
        // from KnownSize. Failed is not accepted and stops the test.
        if (answer == Unsupported) size = static_cast<uint32_t>(KnownSize(id));
        REQUIRE((answer == Ok || answer == Unsupported));
        // The whole buffer gets the pattern, not just the guard, so tests can also tell cleared
        // bytes from bytes that were left out.
        AnnouncedBuffer buffer{size, Bytes(size + AnnouncedBuffer::kGuard, AnnouncedBuffer::kUnwritten)};
        REQUIRE(Run(kRead, id, buffer.bytes.data()) == Ok);
        CHECK(buffer.guardUntouched());
        return buffer;
    }
};

TEST_CASE_FIXTURE(JobOperationBlocks, "texts and blocks fill exactly the size that the query announces") {
    uint32_t count = 0;
    REQUIRE(Run(kRead, 2068, &count) == Ok);
    // With no paper sizes the expected size of item 2069 would be 0 and its row would prove
    // nothing.
    REQUIRE(count > 0);
    const size_t record = GetSerializedRecordSize(context().core());
    const std::pair<uint32_t, size_t> sizes[] = {
        {1024, 432},    {1148, 92},   {1151, 512}, {1169, 200},         {1186, 520},
        {1191, record}, {1194, 3648}, {2058, 512}, {2069, count * 68u},
    };
    for (const auto& [id, expected] : sizes) {
        CAPTURE(id);
        CHECK(ReadAnnounced(id).size == expected);
        CHECK(Run(kRead, id, nullptr) == Failed);
    }
    // The language name announces its own length, in bytes, with the terminator.
    const AnnouncedBuffer name = ReadAnnounced(1182);
    // For the five letters of en-US this is (5 + 1) * 2 = 12 bytes.
    CHECK(name.size == (name.text().size() + 1) * sizeof(wchar_t));
}

TEST_CASE_FIXTURE(JobOperationBlocks, "the colour profiles give each kind of object with its file") {
    const MutableByteView colour = WritableBytesOf(settings().color);
    // The three entries lie 56 bytes apart. From offset 4 an entry holds three signed adjustments,
    // and from offset 8 a file name in a field of 14 bytes.
    for (const size_t entry : {32, 88, 144}) {
        std::ranges::fill(colour.subspan(entry + 4, 3), std::byte{0});
        std::ranges::fill(colour.subspan(entry + 8, 14), std::byte{0});
    }
    colour[36] = std::byte{1};
    colour[37] = std::byte{0xFE};
    colour[38] = std::byte{3};
    // The nine characters are copied without a terminator; the zeros filled in above end the name.
    std::ranges::copy(std::string_view("photo.icm"), reinterpret_cast<char*>(colour.data()) + 88 + 8);
    settings().header.dataFileStamp = 3;
    Set(ItemId::Media, uint16_t{5});

    AnnouncedBuffer summary = ReadAnnounced(1148);
    CHECK(summary.at<uint16_t>(0) == (context().driverData().engineType == EngineType::Wx ? 11 : 3));
    // 0xFE is widened with its sign, as for item 1038.
    CHECK(summary.at<std::array<int32_t, 3>>(4) == std::array<int32_t, 3>{1, -2, 3});
    // The file at 44 is that of the second entry, while the numbers at 4 came from the first, so
    // the summary keeps the order of the entries.
    CHECK(std::string_view(reinterpret_cast<const char*>(summary.bytes.data() + 44)) == "photo.icm");
    CHECK(summary.at<uint32_t>(88) == 1U);

    // A file name that does not end inside its field.
    std::ranges::fill(colour.subspan(144 + 8, 14), std::byte{'x'});
    CHECK(Run(kRead, 1148, summary.bytes.data()) == Failed);
}

TEST_CASE_FIXTURE(JobOperationBlocks, "the texts name the printer's key, the language and the help") {
    CHECK(ReadAnnounced(1151).text() == L"Software\\Velmo\\PCL6\\" + context().printerName());
    CHECK(ReadAnnounced(1186).text() == context().text(text::TroubleshootingHelp));
    CHECK(ReadAnnounced(2058).text() == L"Print settings of the printer driver");

    // A language that the driver is not installed in is named as US English.
    settings().header.language = 1033;
    // Copied into a string of its own, because the buffer that the view points into is gone after
    // this statement.
    const std::wstring english(ReadAnnounced(1182).text());
    CHECK(english == L"en-US");
    settings().header.language = 1031;
    CHECK(ReadAnnounced(1182).text() == english);

    // The PCL6 layer leaves the list of adjusted objects to the device.
    WritableBytesOf(settings().color)[172] = std::byte{1};
    const AnnouncedBuffer texts = ReadAnnounced(1194);
    CHECK(texts.text(0) == L"Colour adjustment");
    CHECK(texts.text(3584) == L"Colours adjusted");
    // The field for the list of objects is zeroed. Bytes that were merely skipped would still show
    // the guard pattern.
    CHECK(
        std::ranges::all_of(std::span(texts.bytes).subspan(3072, 512), [](std::byte b) { return b == std::byte{0}; }));
}

TEST_CASE_FIXTURE(JobOperationBlocks, "the paper sizes are those that can be output, the default marked") {
    const AnnouncedBuffer list = ReadAnnounced(2069);
    const size_t count = list.size / sizeof(JobPaperSize);
    const auto* sizes = reinterpret_cast<const JobPaperSize*>(list.bytes.data());
    const auto defaultPaper = std::to_underlying(context().driverData().defaultPaper);
    size_t marked = 0;
    for (size_t index = 0; index < count; ++index) {
        CAPTURE(sizes[index].code);
        CHECK(sizes[index].name[0] != L'\0');
        const bool isDefault = sizes[index].flags.has(JobPaperSizeFlag::Default);
        CHECK(isDefault == (sizes[index].code == defaultPaper));
        marked += isDefault ? 1 : 0;
    }
    // Together with the check in the loop this proves that the default paper is in the list, and
    // just once.
    CHECK(marked == 1);
    // The expected number is counted from the core's own paper list, leaving out the sizes marked
    // as Large.
    const auto papers = context().core().paperSizes();
    CHECK(count == static_cast<size_t>(std::ranges::count_if(
                       papers, [](const PaperSizeEntry& paper) { return !paper.abilities.has(PaperAbility::Large); })));
}

TEST_CASE_FIXTURE(JobOperationBlocks, "user sizes can be stapled on tab paper where the device staples tab sheets") {
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    REQUIRE(context().has(FeatureId::TabPaper));
    // No size has the device's staples of its own.
    ResetPaperSizeFlags(device());
    // Reads the paper list anew after the device's flags were reset, so that both agree before the
    // first list is taken.
    context().core().ReloadPaperSizes();
    // Gives code and staple flag in the order of the list, so that two states of the job can be
    // compared as a whole with one ==.
    const auto stapled = [&] {
        const AnnouncedBuffer list = ReadAnnounced(2069);
        std::vector<std::pair<uint16_t, bool>> flags;
        const auto* sizes = reinterpret_cast<const JobPaperSize*>(list.bytes.data());
        for (size_t index = 0; index < list.size / sizeof(JobPaperSize); ++index) {
            flags.emplace_back(sizes[index].code, sizes[index].flags.has(JobPaperSizeFlag::Staple));
        }
        return flags;
    };
    const auto before = stapled();
    const auto custom = std::ranges::find(before, uint16_t{256}, &std::pair<uint16_t, bool>::first);
    REQUIRE(custom != before.end());
    // The starting point must be unstapled, or the change below would prove nothing.
    REQUIRE_FALSE(custom->second);

    // With inserted tab sheets: the device's tab staple bit and the job's tab sheets.
    Set(ItemId::PaperSelection, uint16_t{5});
    pdl[1220] = std::byte{0x20};
    pdl[1262] = std::byte{0x10};
    auto after = stapled();
    for (size_t index = 0; index < after.size(); ++index) {
        CAPTURE(after[index].first);
        const uint16_t code = after[index].first;
        // Code 256 is the custom size, and 300 to 3999 are the user's own. Regular sizes must stay
        // unstapled, since tab paper brings them nothing.
        CHECK(after[index].second == (code == 256 || (code >= 300 && code <= 3999)));
    }
    // One condition at a time is taken away: first the job has another kind of inserted sheet,
    // then the device lacks its bit. Both bring back the first list.
    pdl[1262] = std::byte{0x4};
    CHECK(stapled() == before);
    pdl[1262] = std::byte{0x10};
    pdl[1220] = std::byte{0};
    CHECK(stapled() == before);

    // With tab paper for all pages, where the driver or the device chooses by type.
    Set(ItemId::PaperSelection, uint16_t{0});
    StoreAt(pdl, 1240, uint16_t{0});
    StoreAt(pdl, 1242, std::to_underlying(MediaId::Tab2));
    pdl[1220] = std::byte{0x40};
    // With the bit 0x40 alone the driver does not choose the source, so the outcome depends on
    // whether the device can select paper by type.
    const bool byType = context().has(FeatureId::SelectPaperType);
    after = stapled();
    CHECK(std::ranges::find(after, uint16_t{256}, &std::pair<uint16_t, bool>::first)->second == byType);
    // Adding 0x2 lets the driver choose, and the size can be stapled whatever the device's feature
    // says. The next reads take away the device's bit and then the tab medium.
    pdl[1220] = std::byte{0x42};
    after = stapled();
    CHECK(std::ranges::find(after, uint16_t{256}, &std::pair<uint16_t, bool>::first)->second);
    pdl[1220] = std::byte{0x2};
    CHECK(stapled() == before);
    pdl[1220] = std::byte{0x42};
    StoreAt(pdl, 1242, std::to_underlying(MediaId::Plain));
    CHECK(stapled() == before);

    // Sizes that the device staples without staples, on a device that does.
    SetPaperSizeFlag(device(), PaperCode::A4, PaperSizeFlag::EcoStapleShort);
    SetPaperSizeFlag(device(), PaperCode::Letter, PaperSizeFlag::EcoStapleLong);
    const auto eco = [&] {
        const AnnouncedBuffer list = ReadAnnounced(2069);
        std::vector<uint16_t> codes;
        const auto* sizes = reinterpret_cast<const JobPaperSize*>(list.bytes.data());
        for (size_t index = 0; index < list.size / sizeof(JobPaperSize); ++index) {
            if (sizes[index].flags.has(JobPaperSizeFlag::EcoStaple)) codes.push_back(sizes[index].code);
        }
        return codes;
    };
    // The paper flags alone are not enough: without the device's own ability the list of such
    // sizes is empty.
    device().finishing.Clear(Finishing::EcoStaple);
    CHECK(eco().empty());
    device().finishing.Set(Finishing::EcoStaple);
    REQUIRE(context().has(FeatureId::EcoStaple));
    // Both the short and the long edge flag lead to the same answer. Letter comes before A4
    // because the list has that order, not the order in which the flags were set.
    CHECK(eco() == std::vector<uint16_t>{std::to_underlying(PaperCode::Letter), std::to_underlying(PaperCode::A4)});

    // A user's size of a regional size's measures can do what Letter can, but is not the default for it.
    SetPaperSizeFlag(device(), PaperCode::Letter, PaperSizeFlag::Duplex);
    context().core().ReloadPaperSizes();
    // The measures are in tenths of a millimetre, 216 by 330 mm.
    context().core().UseUserDefinedPaper({2160, 3300});
    const auto flagsOf = [&](PaperCode code) {
        const AnnouncedBuffer list = ReadAnnounced(2069);
        const auto* sizes = reinterpret_cast<const JobPaperSize*>(list.bytes.data());
        for (size_t index = 0; index < list.size / sizeof(JobPaperSize); ++index) {
            if (sizes[index].code == std::to_underlying(code)) return sizes[index].flags;
        }
        FAIL("no such size");
        return Flags<JobPaperSizeFlag>{};
    };
    // While the layout flag is off, the user's size has none of Letter's abilities, although the
    // measures already match.
    CHECK_FALSE(flagsOf(PaperCode::Custom).has(JobPaperSizeFlag::Duplex));
    settings().pdl.layout.flags.Set(PdlLayoutFlag::CustomSizeAsStandard);
    const Flags<JobPaperSizeFlag> user = flagsOf(PaperCode::Custom);
    CHECK(user.has(JobPaperSizeFlag::Duplex));
    CHECK(user.has(JobPaperSizeFlag::EcoStaple));
    CHECK_FALSE(user.has(JobPaperSizeFlag::Default));
    // Duplex was given to Letter alone, so the flag must not spread to sizes other than the
    // user's.
    CHECK_FALSE(flagsOf(PaperCode::A4).has(JobPaperSizeFlag::Duplex));
}

TEST_CASE_FIXTURE(JobOperationBlocks, "inserted sheets are listed by number only while the inserter adds sheets") {
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    pdl[1262] = std::byte{0x4};
    // The upper half of the stored number is not part of what is told: 0x03000005 is listed as 5.
    // Stored numbers are four bytes apart, listed ones two.
    StoreAt(pdl, 1288, uint32_t{0x03000005});
    StoreAt(pdl, 1292, uint32_t{7});
    StoreAt(pdl, 1296, uint32_t{0});
    AnnouncedBuffer sheets = ReadAnnounced(1169);
    CHECK(sheets.at<std::array<uint16_t, 3>>(0) == std::array<uint16_t, 3>{5, 7, 0});

    pdl[1262] = std::byte{0};
    // The buffer is filled again, since the first read left numbers in it that would hide what the
    // second one writes.
    std::ranges::fill(sheets.bytes, AnnouncedBuffer::kUnwritten);
    REQUIRE(Run(kRead, 1169, sheets.bytes.data()) == Ok);
    CHECK(sheets.at<uint16_t>(0) == 0);
    // An empty list is a zero at the start. The rest of the buffer is not cleared, so callers must
    // stop at the zero.
    CHECK(sheets.at<uint16_t>(4) == 0xABAB);
}

TEST_CASE_FIXTURE(JobOperations,
                  "the binding place turns with the page, and a booklet or a job that the output drives has none") {
    using Answer = std::variant<int32_t, DyrkResult>;
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    StoreAt(pdl, 372, uint32_t{0});
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::PagesPerSheet, uint8_t{0});
    // For one edge the answer depends on the orientation: edge 0 is told as 3 upright and 1
    // turned. Edge 7 has no place in either.
    for (const auto [edge, upright, turned] : {std::tuple{0, 3, 1}, {1, 4, 2}, {2, 1, 4}, {3, 2, 3}, {7, 0, 0}}) {
        CAPTURE(edge);
        Set(ItemId::BindingEdge, static_cast<uint8_t>(edge));
        settings().dm.dmOrientation = DMORIENT_PORTRAIT;
        CHECK(Read(1187) == Answer{upright});
        settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
        CHECK(Read(1187) == Answer{turned});
    }
    // Edge 1 has a place in both orientations, so the zeros below come from the output word's bit
    // 24 and from the booklet layout.
    Set(ItemId::BindingEdge, uint8_t{1});
    StoreAt(pdl, 372, uint32_t{1U << 24});
    CHECK(Read(1187) == Answer{0});
    // The bit is cleared again before the booklet is set, so that each of the two reasons is
    // proved by itself.
    StoreAt(pdl, 372, uint32_t{0});
    Set(ItemId::PageLayout, uint8_t{2});
    CHECK(Read(1187) == Answer{0});
}

TEST_CASE_FIXTURE(JobOperations, "a banner tells its length, or its width where the user gives its size") {
    using Answer = std::variant<int32_t, DyrkResult>;
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    // Stores the banner's flags, signed length and unsigned width, then reads the four items as
    // pairs: whether there is a length, the length, whether there is a width, and the width.
    const auto banner = [&](uint8_t paper, int16_t length, uint16_t width) {
        pdl[488] = std::byte{paper};
        StoreAt(pdl, 492, length);
        StoreAt(pdl, 494, width);
        return std::array{Read(1162), Read(1163), Read(1164), Read(1165)};
    };
    using Reads = std::array<Answer, 4>;
    CHECK(banner(0x0, -3, 900) == Reads{1, -3, 0, 0});
    CHECK(banner(0x1, 12, 900) == Reads{1, 12, 0, 0});
    // Length 7 is the banner without a length of its own.
    CHECK(banner(0x0, 7, 900) == Reads{0, 0, 0, 0});
    // With the flag 0x2 the user gives the size: the stored length 12 is passed over and the width
    // is told instead.
    CHECK(banner(0x2, 12, 900) == Reads{0, 0, 1, 900});
}

TEST_CASE_FIXTURE(JobOperations,
                  "the common layer tells interleaved transparencies where the family has their source") {
    auto& data = const_cast<DriverDataRecord&>(context().driverData());
    // The sources belong to the driver data and not to the record, so the list is kept here and
    // put back at the end.
    const std::vector<SourceEntry> sources = data.sources;
    // Calls the common layer directly. Through Run the product-class layer could answer item 1134
    // first, as a later test shows.
    const auto common = [&] {
        int32_t value = 0x5A5A;
        REQUIRE(ReadCommonJobItem(context(), DyrkItemId{1134}, SdkBuffer(&value)) == Ok);
        return value;
    };
    Set(ItemId::PageFlags, uint32_t{0x2000});
    Set(ItemId::PaperSelection, uint16_t{3});
    CHECK(common() == 0);
    // Source 20 is what the selection 3 needs: without it in the family's list the answer is 0,
    // with it 20.
    data.sources.push_back(SourceEntry{.name = L"interleaf", .source = PaperSource{20}});
    CHECK(common() == 20);
    Set(ItemId::PageFlags, uint32_t{0});
    CHECK(common() == 0);
    data.sources = sources;
}

TEST_CASE("a single-function printer tells a chosen medium with its brand only where it has a media library") {
    // The fixture's device is a colour model, so this test makes its own settings and a small
    // reader in place of Run and Read.
    const TestSettings mono(DeviceModel::Mono, Audience::WithoutDialogs);
    const MutableByteView pdl = WritableBytesOf(mono.settings().pdl);
    pdl[1220] = std::byte{0x2};
    StoreAt(pdl, 1240, uint16_t{3});
    StoreAt(pdl, 1242, uint16_t{0x21});
    const auto read = [&](uint32_t id) {
        int32_t value = 0;
        REQUIRE(RunDyrkCommand(mono.context(), kRead, DyrkItemId{id}, SdkBuffer(&value)) == DyrkResult::Ok);
        return value;
    };
    CHECK(read(1145) == 0x21);
    mono.device().enabled.Set(FlagId::MediaLibrary);
    REQUIRE(mono.context().has(FeatureId::SfpMediaLibrary));
    // The 3 stored at 1240 goes into the high word and the medium 0x21 into the low one: 3 *
    // 0x10000 + 0x21. Without the library just the low word was told.
    CHECK(read(1145) == 0x30021);
    CHECK(read(1135) == 0x30021);
}

TEST_CASE_FIXTURE(JobOperations, "the chosen sources and the device's sorting refine the common answers") {
    using Answer = std::variant<int32_t, DyrkResult>;
    const MutableByteView pdl = WritableBytesOf(settings().pdl);
    // The product-class layer chooses the sources: the kind follows the selection.
    pdl[1220] = std::byte{0x2};
    Set(ItemId::PageFlags, uint32_t{0x2000});
    // Selections 2 and 3 have kinds of their own. 0 and 7 both fall to 4.
    for (const auto [selection, kind] : {std::pair{0, 4}, {2, 15}, {3, 20}, {7, 4}}) {
        CAPTURE(selection);
        Set(ItemId::PaperSelection, static_cast<uint16_t>(selection));
        CHECK(Read(1134) == Answer{kind});
    }
    Set(ItemId::PageFlags, uint32_t{0});
    // The selection is still 7, so the 0 comes from the cleared page flag.
    CHECK(Read(1134) == Answer{0});

    // Output that the device may combine: not while the job is kept on the device, now or after editing.
    std::ranges::fill(pdl.subspan(372, 4), std::byte{0});
    StoreAt(pdl, 484, uint32_t{1U << 20});
    // A booklet, an overlay or another layout could change the answer by itself, so these are set
    // to neutral values before the operations are tried.
    Set(ItemId::BookletFlags, uint32_t{0});
    Set(ItemId::OverlayMode, uint8_t{0});
    Set(ItemId::PageLayout, uint8_t{0});
    // A device that sorts by itself, whatever its features.
    device().enabled.Set(FlagId{0x02000001});
    for (const auto [operation, saved, combinable] :
         {std::tuple{1, 0, 1}, {4, 0, 0}, {0x100, 0, 0}, {0x20, 16, 0}, {0x20, 1, 1}}) {
        CAPTURE(operation);
        CAPTURE(saved);
        Set(ItemId::JobOperation, static_cast<uint16_t>(operation));
        // For the operation 0x20 this saved word decides: 16 prevents combining and 1 allows it.
        // The first three rows store 0 and are decided by the operation.
        StoreAt(pdl, 2614, static_cast<uint16_t>(saved));
        CHECK(Read(1159) == Answer{combinable});
    }
    StoreAt(pdl, 484, uint32_t{0});
    // The last row was combinable, so clearing bit 20 of the word at 484 is what makes this 0.
    CHECK(Read(1159) == Answer{0});
}

TEST_CASE_FIXTURE(JobOperationBlocks, "the whole set holds each value at its place") {
    settings().dm.dmCopies = 3;
    settings().dm.dmDuplex = DMDUP_VERTICAL;
    Set(ItemId::PageLayout, uint8_t{5});
    Set(ItemId::Resolution, int16_t{300});
    WritableBytesOf(settings().pdl)[2540] = std::byte{0};
    // The block is a snapshot. It is read again after every change below, and the values are found
    // by their byte offset in the 432 bytes.
    AnnouncedBuffer block = ReadAnnounced(1024);
    CHECK(block.at<uint32_t>(0) == 0x05100200U);
    CHECK(block.at<uint32_t>(16) == 1U);   // 1028: not a booklet's layout of four
    CHECK(block.at<uint32_t>(124) == 1U);  // 1046: a poster at a low resolution
    CHECK(block.at<uint64_t>(184) == 0U);
    CHECK(block.at<int32_t>(192) == DMDUP_VERTICAL);
    CHECK(block.at<uint32_t>(196) == 3U);
    CHECK(block.at<uint32_t>(252) == 1024U);  // 1097, as the product-class layer answers it
    CHECK(block.at<uint32_t>(384) == 1U);
    // 1 for the graphics mode 0 (1042 reads 0), else 0.
    Set(ItemId::GraphicsMode, uint8_t{0});
    CHECK(ReadAnnounced(1024).at<uint32_t>(376) == 1U);
    Set(ItemId::GraphicsMode, uint8_t{1});
    CHECK(ReadAnnounced(1024).at<uint32_t>(376) == 0U);
    // Only the chosen pages of the poster are printed.
    WritableBytesOf(settings().pdl)[2540] = std::byte{0x4};
    block = ReadAnnounced(1024);
    CHECK(block.at<uint32_t>(124) == 2U);

    // The copy of the record is one that the driver takes back.
    const AnnouncedBuffer copy = ReadAnnounced(1191);
    // The guard bytes are cut off, since the loader is to see exactly the announced size.
    const auto loaded = LoadSerializedRecord(context().core(), std::span(copy.bytes).first(copy.size));
    REQUIRE(loaded);
    CHECK(loaded->dm.dmCopies == 3);
    CHECK(loaded->page.layout == PageLayout::Poster);

    // The binding shift, as 1031 reads it alone.
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::PageFlags, uint32_t{0x40});
    Set(ItemId::Gutter, int16_t{100});
    Set(ItemId::BindingEdge, uint8_t{0});
    WritableBytesOf(settings().pdl)[376] = std::byte{0};
    std::array<int32_t, 2> shift{};
    REQUIRE(Run(kRead, 1031, shift.data()) == Ok);
    // Two zeros would agree even if the block left the shift out, so the shift must be a real one.
    REQUIRE(shift[0] != 0);
    block = ReadAnnounced(1024);
    CHECK(block.at<int32_t>(232) == shift[0]);
    CHECK(block.at<int32_t>(236) == shift[1]);
}

}  // namespace
}  // namespace velmo
