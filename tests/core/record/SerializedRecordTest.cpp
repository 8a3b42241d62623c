#include <doctest/doctest.h>

#include <algorithm>
#include <array>

#include "core/record/DefaultRecord.h"
#include "core/record/SerializedRecord.h"
#include "device/DeviceRecord.h"
#include "support/RecordSamples.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo::test {
namespace {

constexpr size_t kTags = 338;
constexpr size_t kData = kTags + 966;
constexpr size_t kPdlTags = kTags + 270;
constexpr size_t kPdlData = kData + 1277;

struct Fixture {
    TestCore context;
    CoreContext& core = *context;
    WorkingSettingsRecord defaults = *GetDefaultWorkingRecord(core);
    Bytes stored = SerializeRecord(core, defaults);

    template <class T>
    Bytes With(size_t offset, T value) const {
        Bytes changed = stored;
        REQUIRE(StoreAt(changed, offset, value));
        return changed;
    }

    bool Has(size_t offset, std::initializer_list<int> expected) const {
        return std::ranges::equal(ByteView(stored).subspan(offset, expected.size()), MakeBytes(expected));
    }

    WorkingSettingsRecord Load(ByteView serialized) {
        const auto record = LoadSerializedRecord(core, serialized);
        REQUIRE(record);
        return *record;
    }
};

TEST_CASE_FIXTURE(Fixture, "a serialized record has the stored header and streams") {
    defaults.job = {Flags<JobFlag>::FromWord(0x01020304), JobOperation::Hold};
    defaults.header.flags = 0xFFFE;
    defaults.mailbox.number = 0x2A;
    defaults.pdl.quality.flags = Flags<QualityFlag>::FromWord(0x0A0B0C0D);
    defaults.pdl.pcl6.backSide = BackSideFit::Reduce;
    stored = SerializeRecord(core, defaults);

    REQUIRE(stored.size() == 5556);
    CHECK(Has(68, {220, 0, 0xD8, 0x14}));
    CHECK(Has(220, {'V', 'e', 'l', 'm', 'o', 0, 0, 0, 0x9C, 0x17, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0}));
    CHECK(Has(240, {1, 0xF0, 0, 0, 5, 6, 0, 0, 0xFD, 4, 0x9D, 0x0B, 0, 2}));
    CHECK(Has(256, {0x8A, 0x13}));
    CHECK(Has(322, {0, 0, 2, 0, 0, 0, 0xFF, 7, 0, 0, 0xC6, 3, 0xB7, 2, 0, 0}));
    CHECK(Has(kTags, {1, 100, 1, 3, 2, 1, 3, 3, 4, 2, 5, 2, 6, 100, 1, 1, 2, 1, 3, 15, 4, 16, 5, 6, 0, 7, 100}));
    CHECK(Has(kTags + 131, {20, 100, 1, 13, 2, 8, 0, 0, 3, 8, 0, 0, 4, 8, 0, 0, 5, 32, 6, 32, 7, 32, 0, 13, 100}));
    CHECK(Has(kPdlTags - 11, {19, 100, 1, 2, 2, 4, 34, 3, 8, 34, 0, 101, 100, 1, 100, 1, 100, 1, 3, 2, 2}));
    CHECK(Has(kPdlTags + 4 + 158 + 2 + 89 * 2 + 3, {90, 8, 255, 1, 91, 2}));
    CHECK(Has(kData - 6, {8, 1, 0, 0, 0, 0, 4, 3, 2, 1, 0, 1}));
    CHECK(Has(kPdlData - 103, {0x2A}));
    CHECK(Has(kPdlData, {0x0D, 0x0C, 0x0B, 0x0A}));
    CHECK(Has(kPdlData + 2971, {1, 0, 0, 0}));

    // The streams are followed by zeros up to the next multiple of four.
    const size_t streamsEnd =
        kTags + *LoadAt<uint16_t>(stored, 332) + *LoadAt<int16_t>(stored, 248) + *LoadAt<int16_t>(stored, 250);
    CHECK(stored.size() - streamsEnd < 4);
    CHECK(std::ranges::all_of(ByteView(stored).subspan(streamsEnd), [](std::byte b) { return b == std::byte{0}; }));
}

TEST_CASE_FIXTURE(Fixture, "the default record passes the range checks and reads back unchanged") {
    const auto loaded = LoadSerializedRecord(core, stored, {.checkRanges = true});
    REQUIRE(loaded);
    CHECK(SerializeRecord(core, *loaded) == stored);
    CHECK(loaded->sectionOffsets ==
          std::array<uint16_t, 11>{348, 444, 556, 568, 2508, 2520, 2788, 3020, 3076, 3080, 3148});
    CHECK(loaded->header.coreLength == 3252);
    CHECK(loaded->dm.dmDriverExtra == 6044);
}

TEST_CASE_FIXTURE(Fixture, "every byte of the PCL6 part but its padding and its texts' ends is carried") {
    std::ranges::fill(WritableBytesOf(defaults.pdl), std::byte{1});
    const WorkingSettingsRecord loaded = Load(SerializeRecord(core, defaults));
    constexpr int kPadding = 39;
    constexpr int kTerminators = 2 + 13 * 2;
    CHECK(std::ranges::count(BytesOf(loaded.pdl), std::byte{0}) == kPadding + kTerminators);
}

TEST_CASE_FIXTURE(Fixture, "the colour-matching method travels in private unless the application matches") {
    defaults.graphics.flags.Clear(GraphicsFlag::ApplicationColorMatching);
    defaults.dm.dmICMMethod = DMICMMETHOD_DEVICE;
    const Bytes hidden = SerializeRecord(core, defaults);
    CHECK(LoadAt<DEVMODEW>(hidden)->dmICMMethod == DMICMMETHOD_DRIVER);
    CHECK(Load(hidden).dm.dmICMMethod == DMICMMETHOD_DEVICE);

    defaults.dm.dmICMMethod = DMICMMETHOD_NONE;
    CHECK_FALSE(Load(SerializeRecord(core, defaults)).hasFields(DM_ICMMETHOD));
}

TEST_CASE_FIXTURE(Fixture, "storing refuses a buffer that is too small, and never outgrows the fixed size") {
    Bytes small(5555, std::byte{7});
    CHECK_FALSE(StoreSerializedRecord(core, small, defaults));
    CHECK(std::ranges::count(small, std::byte{7}) == 5555);

    std::ranges::fill(defaults.color.profilePaths[1], L'x');
    CHECK(SerializeRecord(core, defaults) == stored);

    // What a buffer held before is gone: the padding and the tag that nothing writes are zeros.
    Bytes used(5556 + 4, std::byte{7});
    REQUIRE(StoreSerializedRecord(core, used, defaults));
    CHECK(std::ranges::equal(ByteView(used).first(5556), stored));
    CHECK(std::ranges::count(ByteView(used).last(4), std::byte{7}) == 4);
}

TEST_CASE_FIXTURE(Fixture, "records are classified by size, signature, version and data file") {
    using enum RecordCheckResult;
    Bytes otherLegacy = MakeLegacySample(1280);
    StoreAt(otherLegacy, 252, uint16_t{8});
    const struct {
        const char* what;
        Bytes record;
        RecordCheckResult expected;
    } cases[] = {
        {"own", stored, Current},
        {"other data file", With(252, uint16_t{8}), CurrentOtherDataFile},
        {"earlier version", With(244, 1536), Earlier},
        {"later version", With(244, 1542), Foreign},
        {"version that never was", With(244, 1281), Foreign},
        {"version 1280", MakeLegacySample(1280), Legacy},
        {"version 1280 of another data file", otherLegacy, LegacyOtherDataFile},
        {"version 769", MakeLegacySample(769), OldestLegacy},
        {"signature without its terminator", With(225, '2'), Foreign},
        {"working form", With(240, uint16_t{0}), Foreign},
        {"no tags", With(332, uint16_t{0}), Foreign},
        {"negative length", With(250, int16_t{-1}), Foreign},
        {"streams longer than the record", With(70, uint16_t{966 + 1277 + 2973}), Foreign},
        {"shorter than it claims", Bytes(stored.begin(), stored.end() - 1), Foreign},
        {"old public part", With(68, uint16_t{212}), Foreign},
        {"unknown size", With(68, uint16_t{200}), Unknown},
        {"cut inside the public part", Bytes(stored.begin(), stored.begin() + 219), Unknown},
    };
    for (const auto& [what, record, expected] : cases) {
        INFO(doctest::String(what));
        CHECK(CheckSettingsRecord(core, record).result == expected);
    }
}

TEST_CASE_FIXTURE(Fixture, "damaged streams are refused") {
    const std::pair<const char*, Bytes> cases[] = {
        {"unknown section", With(kTags, uint8_t{21})},
        {"section twice", With(kTags + 55 + 57, uint8_t{13})},
        {"sections missing", With(kTags + 55, uint8_t{0})},
        {"unknown field", With(kTags + 2, uint8_t{16})},
        {"type that is no number", With(kTags + 3, uint8_t{9})},
        {"path of 260 characters", With(kTags + 131 + 6, uint16_t{260})},
        {"path of bytes that are no characters", With(kTags + 131 + 5, uint8_t{2})},
        {"tags that end early", With(332, uint16_t{965})},
        {"data that ends early", With(70, uint16_t{5336 - 3})},
        {"extension part", With(kPdlTags, uint8_t{201})},
        {"unknown PCL6 section", With(kPdlTags + 2, uint8_t{3})},
        {"PCL6 text of 257 characters", With(kPdlTags + 4 + 158 + 2 + 89 * 2 + 6, uint8_t{2})},
    };
    for (const auto& [what, record] : cases) {
        INFO(doctest::String(what));
        CHECK_FALSE(LoadSerializedRecord(core, record));
    }
}

TEST_CASE_FIXTURE(Fixture, "a section that comes twice is refused, though none is missing") {
    constexpr size_t kAfterRendering = kPdlTags - 19;
    constexpr size_t kFavoriteData = kPdlData - 171;
    REQUIRE(Has(kAfterRendering - 5, {17, 100, 1, 1, 0, 18, 100}));

    // Adds tags after the rendering section and data before the favourite's, and counts them in the header.
    const auto withInserted = [&](std::initializer_list<int> tags, std::initializer_list<int> data) {
        Bytes record = stored;
        const Bytes tagBytes = MakeBytes(tags);
        const Bytes dataBytes = MakeBytes(data);
        record.insert(record.begin() + kAfterRendering, tagBytes.begin(), tagBytes.end());
        record.insert(record.begin() + kFavoriteData + tagBytes.size(), dataBytes.begin(), dataBytes.end());
        const auto grow = [&](size_t offset, size_t by) {
            StoreAt<uint16_t>(record, offset, static_cast<uint16_t>(*LoadAt<uint16_t>(record, offset) + by));
        };
        grow(offsetof(DEVMODEW, dmDriverExtra), tags.size() + data.size());
        grow(248, data.size());
        grow(332, tags.size());
        return record;
    };

    CHECK(Load(withInserted({100}, {})).rendering.mode == defaults.rendering.mode);
    CHECK_FALSE(LoadSerializedRecord(core, withInserted({17, 100, 1, 1, 0}, {3, 0})));
}

TEST_CASE_FIXTURE(Fixture, "a profile path that a record carries is read") {
    // The path's length stands in the tags, its characters after the colour block's 180 bytes of data.
    constexpr size_t kPathLength = kTags + 131 + 6;
    constexpr size_t kPathData = kData + 88 + 105 + 9 + 180;
    REQUIRE(Has(kPathLength - 2, {2, 8, 0, 0, 3, 8}));
    Bytes record = stored;
    StoreAt<uint16_t>(record, kPathLength, 2);
    const Bytes path = MakeBytes({'a', 0, 'b', 0});
    record.insert(record.begin() + kPathData, path.begin(), path.end());
    for (const size_t grown : {offsetof(DEVMODEW, dmDriverExtra), size_t{248}}) {
        StoreAt<uint16_t>(record, grown, static_cast<uint16_t>(*LoadAt<uint16_t>(record, grown) + 4));
    }
    const WorkingSettingsRecord loaded = Load(record);
    CHECK(FieldText(loaded.color.profilePaths[0]) == L"ab");
    CHECK(loaded.color.deviceProfiles[0].kind == defaults.color.deviceProfiles[0].kind);
    CHECK(loaded.pdl.quality.flags == defaults.pdl.quality.flags);
}

TEST_CASE_FIXTURE(Fixture, "values out of range are refused only when ranges are checked") {
    using Spoil = void (*)(WorkingSettingsRecord&);
    const Spoil spoilers[] = {
        [](auto& r) { r.dm.dmOrientation = 3; },
        [](auto& r) { r.dm.dmPaperSize = 119; },
        [](auto& r) { r.dm.dmFields |= DM_POSITION; },
        [](auto& r) { r.job.operation = JobOperation::None; },
        [](auto& r) { r.page.outputPaper.area.left = -1; },
        [](auto& r) { r.graphics.resolution = 601; },
        [](auto& r) { r.color.objects[1].adjustment.contrast = 11; },
        [](auto& r) { r.color.variant = ColorVariant{0}; },
        [](auto& r) { r.finishing.bin = -6; },
        [](auto& r) { r.stamp.angle = -1799; },
        [](auto& r) { r.pdl.pcl6.reverseOrder = ReverseOrder{2}; },
        [](auto& r) { std::ranges::fill(r.stamp.text, L'x'); },
    };
    for (const Spoil& spoil : spoilers) {
        CAPTURE(&spoil - spoilers);
        WorkingSettingsRecord record = defaults;
        spoil(record);
        const Bytes spoilt = SerializeRecord(core, record);
        CHECK_FALSE(LoadSerializedRecord(core, spoilt, {.checkRanges = true}));
        CHECK(Load(spoilt).stamp.text[31] == L'\0');
    }
}

TEST_CASE_FIXTURE(Fixture, "the range checks take the values at their limits, and refuse one beyond") {
    using Change = void (*)(WorkingSettingsRecord&);
    const std::pair<Change, bool> cases[] = {
        {[](auto& r) { r.page.outputPaper.extent.width = 1; }, true},
        {[](auto& r) { r.page.outputPaper.extent.length = 0; }, false},
        {[](auto& r) { r.stamp.font.weight = 1000; }, true},
        {[](auto& r) { r.layout.annotations.font.weight = 0; }, true},
        {[](auto& r) { r.layout.annotations.font.escapement = 1; }, false},
        {[](auto& r) { r.finishing.binMode = 20; }, true},
        {[](auto& r) { r.finishing.binMode = 21; }, false},
        {[](auto& r) { r.finishing.bin = 20; }, true},
        {[](auto& r) { r.finishing.bin = 21; }, false},
        {[](auto& r) { r.finishing.bin = -5; }, true},
    };
    for (const auto& [change, accepted] : cases) {
        CAPTURE(&change - &cases[0].first);
        WorkingSettingsRecord record = defaults;
        change(record);
        CHECK(LoadSerializedRecord(core, SerializeRecord(core, record), {.checkRanges = true}).has_value() == accepted);
    }
}

TEST_CASE_FIXTURE(Fixture, "a stamp's font is held only to the heaviest weight, an annotation's to 0 as well") {
    WorkingSettingsRecord record = defaults;
    record.stamp.font.weight = -1;
    CHECK(LoadSerializedRecord(core, SerializeRecord(core, record), {.checkRanges = true}));
    record.stamp.font.weight = 1001;
    CHECK_FALSE(LoadSerializedRecord(core, SerializeRecord(core, record), {.checkRanges = true}));
    record = defaults;
    record.layout.annotations.font.weight = -1;
    CHECK_FALSE(LoadSerializedRecord(core, SerializeRecord(core, record), {.checkRanges = true}));
}

TEST_CASE_FIXTURE(Fixture, "an extension part that no module reads is passed over when it is empty") {
    // The tag stream ends in a zero that nothing wrote; an empty extension part goes in before it.
    const size_t lastTag = kTags + *LoadAt<uint16_t>(stored, 332) - 1;
    REQUIRE(Has(lastTag, {0}));
    Bytes record = stored;
    record.insert(record.begin() + lastTag, std::byte{201});
    StoreAt<uint16_t>(record, 332, static_cast<uint16_t>(*LoadAt<uint16_t>(stored, 332) + 1));
    StoreAt<uint16_t>(record, offsetof(DEVMODEW, dmDriverExtra),
                      static_cast<uint16_t>(*LoadAt<uint16_t>(stored, offsetof(DEVMODEW, dmDriverExtra)) + 1));
    const auto loaded = LoadSerializedRecord(core, record, {.checkRanges = true});
    REQUIRE(loaded);
    CHECK(SerializeRecord(core, *loaded) == stored);
}

TEST_CASE_FIXTURE(Fixture, "a record of another data file keeps its sections but not its PCL6 part") {
    WorkingSettingsRecord other = defaults;
    other.header.dataFileStamp = 8192;
    other.layout.gutter = 12;
    other.pdl.finishing.copiesPerStack = 99;
    const WorkingSettingsRecord loaded = Load(SerializeRecord(core, other));
    CHECK(loaded.layout.gutter == 12);
    CHECK(loaded.pdl.finishing.copiesPerStack == defaults.pdl.finishing.copiesPerStack);
    CHECK(loaded.header.dataFileStamp == 512);
}

TEST_CASE_FIXTURE(Fixture, "earlier private versions get what they lack") {
    defaults.layout.annotations.font.height = 33;
    defaults.graphics.flags.Clear(GraphicsFlag::ApplicationColorMatching);
    defaults.page.paper.nameChecksum = 0;
    CopyText(defaults.mailbox.ansiDocumentName, "memo");
    stored = SerializeRecord(core, defaults);

    CHECK(FieldText(Load(With(244, 1540)).mailbox.documentName).empty());
    CHECK(FieldText(Load(With(244, 1539)).mailbox.documentName) == L"memo");
    CHECK(Load(With(244, 1538)).dm.dmICMMethod == DMICMMETHOD_NONE);
    CHECK(Load(With(244, 1537)).dm.dmICMMethod == DMICMMETHOD_DRIVER);
    CHECK(Load(With(244, 1537)).layout.annotations.font.height == 33);

    const WorkingSettingsRecord oldest = Load(With(244, 1536));
    CHECK(oldest.layout.annotations.font.height == 11);
    CHECK(oldest.header.version == 1541);
    CHECK(oldest.page.paper.nameChecksum == oldest.page.outputPaper.nameChecksum);
}

TEST_CASE_FIXTURE(Fixture, "the PCL6 part of an earlier driver is brought up to date") {
    CopyText(defaults.pdl.securedPrint.userName, L"kim");
    defaults.pdl.job.printHour = 7;
    defaults.pdl.finishing.foldWidth = 1;
    defaults.page.outputPaper.form = PaperCode::A4;
    stored = SerializeRecord(core, defaults);
    const auto ofVersion = [&](uint16_t version) { return Load(With(66, version)); };

    CHECK(FieldText(ofVersion(780).pdl.securedPrint.userName) == L"kim");
    CHECK(FieldText(ofVersion(779).pdl.securedPrint.userName).empty());
    CHECK(ofVersion(768).pdl.finishing.foldWidth == 1);
    CHECK(ofVersion(767).pdl.finishing.foldWidth >= 680);
    CHECK(ofVersion(767).pdl.finishing.foldWidthPaper == PaperCode::A4);
    CHECK(ofVersion(296).pdl.job.printHour == 7);
    CHECK(ofVersion(295).pdl.job.printHour == 255);
    CHECK(ofVersion(295).dm.dmDriverVersion == 780);
}

TEST_CASE_FIXTURE(Fixture, "a stored black-and-white record stops asking the driver to match colours") {
    defaults.dm.dmColor = DMCOLOR_MONOCHROME;
    defaults.dm.dmICMMethod = DMICMMETHOD_DRIVER;
    defaults.graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
    for (ObjectColor& object : defaults.color.objects) object.matching = MatchingState::Off;
    defaults.pdl.pcl6.flags.Clear(Pcl6Flag::GeneralMatching);
    const auto store = [&](WorkingSettingsRecord& record) {
        Bytes output(GetSerializedRecordSize(core));
        REQUIRE(StoreSerializedRecord(core, output, record));
        return output;
    };
    const auto kinds = [](const WorkingSettingsRecord& record) {
        return std::array{record.color.objects[0].kind, record.color.objects[1].kind, record.color.objects[2].kind};
    };
    using enum MatchingKind;

    WorkingSettingsRecord matched = defaults;
    matched.color.objects[1].matching = MatchingState::On;
    const Bytes stream = store(matched);
    CHECK(matched.dm.dmICMMethod == DMICMMETHOD_NONE);
    CHECK(kinds(matched) == std::array{General, General, General});
    CHECK(matched.pdl.pcl6.flags.has(Pcl6Flag::GeneralMatching));
    CHECK_FALSE(Load(stream).pdl.pcl6.flags.has(Pcl6Flag::GeneralMatching));

    WorkingSettingsRecord unmatched = defaults;
    unmatched.color.objects[2].kind = General;
    unmatched.pdl.pcl6.flags.Set(Pcl6Flag::GeneralMatching);
    store(unmatched);
    CHECK(kinds(unmatched) == std::array{Perceptual, Perceptual, Perceptual});
    CHECK_FALSE(unmatched.pdl.pcl6.flags.has(Pcl6Flag::GeneralMatching));

    // A colour record, and a black-and-white one that the system matches, are left as they are.
    for (const auto [color, method] :
         {std::pair{DMCOLOR_COLOR, DMICMMETHOD_DRIVER}, std::pair{DMCOLOR_MONOCHROME, DMICMMETHOD_SYSTEM}}) {
        CAPTURE(color);
        WorkingSettingsRecord kept = matched;
        kept.dm.dmColor = static_cast<short>(color);
        kept.dm.dmICMMethod = method;
        kept.color.objects[0].kind = Saturation;
        store(kept);
        CHECK(kept.dm.dmICMMethod == static_cast<DWORD>(method));
        CHECK(kept.color.objects[0].kind == Saturation);
    }
}

TEST_CASE_FIXTURE(Fixture, "a booklet read back takes several pages a side from the PCL6 part") {
    context.device().enabled.Set(FlagId::DeviceBooklet);
    context.device().enabled.Clear(FlagId::LowEndDevice);
    context.device().enabled.Clear(FlagId::ExternalController);
    REQUIRE(IsDeviceFeatureAvailable(core.productClass(), context.device(), FeatureId::DeviceBookletWithNup));
    const auto loaded = [&](PageLayout layout, bool several, bool before) {
        WorkingSettingsRecord record = defaults;
        record.page.layout = layout;
        record.pdl.layout.flags.Assign(PdlLayoutFlag::BookletMultiplePages, several);
        record.layout.booklet.flags.Assign(BookletFlag::MultiplePages, before);
        return Load(SerializeRecord(core, record)).layout.booklet.flags.has(BookletFlag::MultiplePages);
    };
    CHECK(loaded(PageLayout::Booklet, true, false));
    CHECK_FALSE(loaded(PageLayout::Booklet, false, true));
    CHECK(loaded(PageLayout::MultiplePages, false, true));
    CHECK_FALSE(loaded(PageLayout::Normal, true, false));

    context.device().enabled.Clear(FlagId::DeviceBooklet);
    CHECK_FALSE(loaded(PageLayout::Booklet, true, false));
}

TEST_CASE_FIXTURE(Fixture, "records of version 1280 and below are converted") {
    for (const uint32_t version : {1024U, 1280U}) {
        CAPTURE(version);
        const WorkingSettingsRecord record = Load(MakeLegacySample(version));
        CHECK(record.job.flags.word() == (version == 1024 ? 0x8000'2801 : 0x1001));
        CHECK(record.stamp.flags.has(StampFlag::FirstPageOnly) == (version == 1024));
        CHECK(record.dm.dmPaperSize == DMPAPER_A5);
        CHECK(record.page.paper.form == PaperCode{DMPAPER_A5});
        CHECK(record.layout.scaling == 141);
        CHECK(FieldText(record.stamp.name) == L"Old");
        CHECK(FieldText(record.stamp.font.faceName) == L"Serif");
        CHECK(record.stamp.font.height == 48);
        CHECK(record.stamp.font.weight == FW_BOLD);
        CHECK(record.mailbox.number == 7);
        CHECK(FieldText(record.mailbox.documentName) == L"memo");
        CHECK(FieldText(record.favorite.name) == L"Fav");
        CHECK(record.header.version == 1541);
        CHECK(record.pdl.job.savedOperation == defaults.pdl.job.savedOperation);
        CHECK(record.graphics.flags.has(GraphicsFlag::ApplicationColorMatching));  // dmICMMethod stays as stored
        CHECK(record.graphics.savedIcmMethod == DMICMMETHOD_NONE);
    }
    CHECK_FALSE(LoadSerializedRecord(core, MakeLegacyRecord(1280, MakeBytes({1, 100, 14, 1, 0, 0}), {})));
}

TEST_CASE_FIXTURE(Fixture, "an older record's layout, finishing and source fields each land in their own place") {
    // clang-format off
    const Bytes tags = MakeBytes({
        1, 100,
            3, 100,  4, 2,  5, 2,  6, 2,  7, 2,  8, 2,  10, 2,  11, 2,  12, 2,  15, 2,  0,
            6, 100,  2, 2,  4, 2,  5, 2,  7, 2,  8, 1,  0,
            7, 100,  2, 2,  3, 1,  4, 1,  5, 1,  6, 1,  7, 1,  8, 8, 2,  9, 2,  0,
        0, 0});
    // clang-format on
    Bytes data = MakeBytes({1, 3, 9, 4, 3, 5, 6, 2, 8});
    AppendBytes(data, MakeBytes({2, 1, 3, 5}));
    Append(data, int16_t{12});
    Append(data, uint8_t{1});
    for (const int16_t source : {2, 3, 4, 264, 265}) Append(data, source);
    AppendBytes(data, BytesOf(L"T1").first(4));
    Append(data, uint8_t{9});

    for (const uint32_t version : {1024U, 1280U}) {
        CAPTURE(version);
        const WorkingSettingsRecord record = Load(MakeLegacyRecord(version, tags, data));
        const LayoutSettings& layout = record.layout;
        CHECK(layout.customSizeUnit == 1);
        CHECK(layout.bindingEdge == BindingEdge::ShortBottom);
        CHECK(layout.gutter == 9);
        CHECK(record.page.deviceLayout == DeviceLayout::TwoUp);
        CHECK(record.page.layout == PageLayout::MultiplePages);
        CHECK(layout.pagesPerSheet == PagesPerSheet::Sixteen);
        CHECK(layout.pageOrder == PageOrder{6});
        CHECK(layout.posterSize == PosterSize::FourByFour);
        CHECK(layout.jobDivision == 8);

        const FinishingSettings& finishing = record.finishing;
        CHECK(finishing.staplePosition == StaplePosition{2});
        CHECK(finishing.punchEdge == BindingEdge::LongRight);
        CHECK(finishing.foldEdge == BindingEdge::ShortBottom);
        CHECK(finishing.binMode == 5);
        CHECK(finishing.bin == 12);

        const SourceSettings& source = record.source;
        CHECK(source.selection == PaperSelection{1});
        CHECK(source.firstPage == PaperSource{2});
        CHECK(source.secondPage == PaperSource{3});
        CHECK(source.lastPage == PaperSource{4});
        CHECK(source.filmSource == PaperSource{264});
        CHECK(source.interleafSource == PaperSource{265});
        CHECK(FieldText(source.trayName) == L"T1");
        CHECK(source.mediaNumber == 9);
    }
}

TEST_CASE_FIXTURE(Fixture, "an older record's text is carried up to its end, one of version 1280 as stored") {
    const wchar_t name[] = L"a\0bc";
    for (const uint32_t version : {1024U, 1280U}) {
        CAPTURE(version);
        const WorkingSettingsRecord record =
            Load(MakeLegacyRecord(version, MakeBytes({1, 100, 11, 8, 4, 0, 0}), BytesOf(name).first(8)));
        CHECK(FieldText(record.favorite.name) == L"a");
        CHECK(record.favorite.name[2] == (version == 1024 ? L'\0' : L'b'));
    }
}

TEST_CASE_FIXTURE(Fixture,
                  "an older record's array of narrower elements is widened one by one, and what follows lands") {
    // The favourite's name as three bytes where the field holds wide characters, then the job's operation.
    Bytes data = MakeBytes({'F', 'a', 'v'});
    Append(data, int16_t{0x44});
    for (const uint32_t version : {1024U, 1280U}) {
        CAPTURE(version);
        const WorkingSettingsRecord record =
            Load(MakeLegacyRecord(version, MakeBytes({1, 100, 11, 4, 3, 12, 1, 0, 0}), data));
        CHECK(FieldText(record.favorite.name) == L"Fav");
        CHECK(std::to_underlying(record.job.operation) == 0x44);
    }
}

TEST_CASE_FIXTURE(Fixture, "an older record's output size of a standard paper is named by its first code") {
    Bytes data;
    Append(data, int16_t{DMPAPER_A4});
    Append(data, int16_t{DMPAPER_A6});
    const WorkingSettingsRecord record =
        Load(MakeLegacyRecord(1280, MakeBytes({1, 100, 3, 100, 3, 100, 1, 1, 2, 1, 0, 0, 0, 0}), data));
    CHECK(record.page.outputPaper.size == PaperCode::A4);
    CHECK(record.page.outputPaper.form == PaperCode::A4);
}

TEST_CASE("an old record's user-defined size is linked to the form of nearly that size") {
    TestCore core;
    wchar_t name[] = L"Record test form";
    REQUIRE(core.printer().AddFormEntry({FORM_USER, name, {150'000, 250'000}, {10'000, 10'000, 140'000, 240'000}}));
    core.Reopen();
    const PaperSizeEntry* form = FindPaperByName(core->paperSizes(), name);
    REQUIRE(form);

    const auto convert = [&](PaperExtent size) {
        Bytes data = MakeBytes({0, 1, DMPAPER_A4, 0});
        Append(data, size);
        const Bytes tags = MakeBytes({1, 100, 3, 100, 2, 100, 1, 1, 2, 1, 4, 15, 0, 0, 0, 0});
        return LoadSerializedRecord(*core, MakeLegacyRecord(1280, tags, data)).value();
    };
    CHECK(convert({1549, 2451}).paperSize() == form->code);
    CHECK(convert({1549, 2451}).page.paper.extent == PaperExtent{1500, 2500});
    CHECK(convert({1550, 2500}).paperSize() == core->driverData()->defaultPaper);
}

TEST_CASE_FIXTURE(Fixture, "an ANSI record is widened") {
    Bytes ansi = MakeAnsiSample();
    const WorkingSettingsRecord record = Load(ansi);
    CHECK(FieldText(record.dm.dmDeviceName) == L"Old printer");
    CHECK(FieldText(record.dm.dmFormName) == L"Form");
    CHECK(record.dm.dmCopies == 3);
    CHECK(record.dm.dmDitherType == DMDITHER_FINE);
    CHECK(record.dm.dmPrintQuality == 300);
    CHECK(record.job.flags.word() == 0xFFFF);
    CHECK(record.graphics.bitsPerPixel == 24);
    CHECK(FieldText(record.color.objects[ColorSettings::kImages].profileFile) == "\\IMG.ICC");
    CHECK(FieldText(record.color.objects[ColorSettings::kText].profileFile) == "\\TXT.ICC");
    CHECK(record.color.monochrome == 1);
    CHECK(FieldText(record.stamp.name) == L"Top");
    CHECK(record.stamp.position.x == -1);
    CHECK(record.stamp.position.y == 2);

    SUBCASE("without its mark only on request") {
        StoreAt(ansi, 218, uint16_t{0});
        CHECK_FALSE(LoadSerializedRecord(core, ansi));
        CHECK(LoadSerializedRecord(core, ansi, {.ansi = AnsiRecords::SameDataFile}));
    }
    SUBCASE("not when it is another data file's") {
        StoreAt(ansi, 178, uint16_t{8});
        CHECK(CheckSettingsRecord(core, ansi).result == RecordCheckResult::CurrentOtherDataFile);
        CHECK_FALSE(LoadSerializedRecord(core, ansi, {.ansi = AnsiRecords::SameDataFile}));
    }
    SUBCASE("not with an extension part") {
        StoreAt(ansi, 216, uint16_t{1});
        CHECK_FALSE(LoadSerializedRecord(core, ansi));
    }
    SUBCASE("not when its PCL6 part outgrows a wide record") {
        ansi.resize(ansi.size() + 9000);
        StoreAt(ansi, 38, static_cast<uint16_t>(ansi.size() - 148));
        StoreAt(ansi, 176, uint16_t{9000});
        CHECK_FALSE(LoadSerializedRecord(core, ansi));
    }
}

}  // namespace
}  // namespace velmo::test
