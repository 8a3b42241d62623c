#include <array>

#include "core/record/ItemAccess.h"
#include "device/accounts/UserNames.h"
#include "settings/joboperations/JobOperationCommand.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using enum DyrkResult;

constexpr uint32_t kSize = 0, kRead = 2;

struct JobOperations : TestSettings {
    JobOperations() : TestSettings(DeviceModel::Colour, Audience::WithoutDialogs) {}

    DyrkResult Run(uint32_t operation, uint32_t id, void* value) const {
        return RunDyrkCommand(context(), operation, DyrkItemId{id}, SdkBuffer(value));
    }

    /// The answer to a read, or the result code when it fails.
    std::variant<int32_t, DyrkResult> Read(uint32_t id) const {
        int32_t value = 0x5A5A;
        const DyrkResult result = Run(kRead, id, &value);
        if (result != Ok) return result;
        return value;
    }

    template <class T>
    void Set(ItemId item, T value) const {
        REQUIRE(SetItemValue(nullptr, settings(), item, &value, sizeof(value)));
    }
};

TEST_CASE_FIXTURE(JobOperations, "sizes are answered for the values that are no single number") {
    uint32_t size = 7;
    CHECK(Run(kSize, 1024, &size) == Ok);
    CHECK(size == 432U);
    CHECK(Run(kSize, 2085, &size) == Ok);
    CHECK(size == 44U);
    size = 7;
    CHECK(Run(kSize, 9999, &size) == Unsupported);
    CHECK(size == 7U);
    CHECK(Run(kSize, 1024, nullptr) == Failed);
    // Operations other than size, read and write.
    for (const uint32_t operation : {1U, 4U, 8U}) CHECK(Run(operation, 19, &size) == Unsupported);
}

TEST_CASE_FIXTURE(JobOperations, "reads work the values out of the record's items") {
    using Answer = std::variant<int32_t, DyrkResult>;
    Set(ItemId::PageLayout, uint8_t{3});
    Set(ItemId::PagesPerSheet, uint8_t{5});
    CHECK(Read(2054) == Answer{6});
    // A number of pages that the codes do not know leaves the cleared value.
    Set(ItemId::PagesPerSheet, uint8_t{7});
    CHECK(Read(2054) == Answer{0});
    Set(ItemId::PageLayout, uint8_t{5});
    Set(ItemId::PosterSize, uint8_t{3});
    CHECK(Read(2054) == Answer{64});
    CHECK(Read(1054) == Answer{0x80001});
    CHECK(Read(1047) == Answer{1});
    CHECK(Read(1048) == Answer{2});

    // Tenths of a millimetre in dots, truncated toward zero.
    Set(ItemId::BookletFlags, uint32_t{0x4});
    Set(ItemId::BookletGutter, int16_t{-25});
    Set(ItemId::Resolution, int16_t{600});
    CHECK(Read(1034) == Answer{-59});
    Set(ItemId::BitsPerPixel, uint8_t{24});
    Set(ItemId::SurfaceBitsPerPixel, uint8_t{32});
    CHECK(Read(2059) == Answer{0x200018});

    // Copies count only while the job is not divided.
    settings().dm.dmCopies = 4;
    Set(ItemId::PageFlags, uint32_t{0x20});
    CHECK(Read(1026) == Answer{4});
    Set(ItemId::PageFlags, uint32_t{0x1020});
    CHECK(Read(1026) == Answer{1});

    CHECK(Read(22) == Answer{Unsupported});
    CHECK(Read(26) == Answer{Unsupported});
    CHECK(Run(kRead, 19, nullptr) == Failed);
}

TEST_CASE_FIXTURE(JobOperations, "colour values come from the entry that the selectors choose, with their signs") {
    const MutableByteView colour = WritableBytesOf(settings().color);
    std::ranges::fill(colour.subspan(172, 3), std::byte{0});
    colour[32] = std::byte{0xFE};
    colour[33] = std::byte{5};
    colour[144] = std::byte{3};
    colour[145] = std::byte{0x80};
    std::array<int32_t, 2> pair{};
    CHECK(Run(kRead, 1038, &pair) == Ok);
    CHECK(pair == std::array<int32_t, 2>{-2, 5});
    colour[172] = std::byte{1};
    CHECK(Run(kRead, 1038, &pair) == Ok);
    CHECK(pair == std::array<int32_t, 2>{3, -128});
    CHECK(Read(1037) == std::variant<int32_t, DyrkResult>{2});
}

TEST_CASE_FIXTURE(JobOperations, "the page order follows the device's corners when one page goes on a sheet") {
    using Answer = std::variant<int32_t, DyrkResult>;
    Set(ItemId::PageOrder, uint8_t{4});
    Set(ItemId::PagesPerSheet, uint8_t{0});
    context().deviceOptions().flags().Clear(DeviceOptionFlag::PageOrderByCorner);
    CHECK(Read(2055) == Answer{0});
    context().deviceOptions().flags().Set(DeviceOptionFlag::PageOrderByCorner);
    CHECK(Read(2055) == Answer{2});
}

TEST_CASE_FIXTURE(JobOperations, "the colour adjustment is read only on a colour device") {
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
    for (const auto [dpi, width] : {std::pair{600, 352}, {1200, 704}, {300, 176}, {400, 0}}) {
        CAPTURE(dpi);
        Set(ItemId::Resolution, static_cast<int16_t>(dpi));
        CHECK(Read(1052) == Answer{width});
    }

    // Staples by the orientation in which the sheet is seen.
    settings().dm.dmOrientation = DMORIENT_PORTRAIT;
    Set(ItemId::PageLayout, uint8_t{3});
    Set(ItemId::StaplePosition, uint8_t{9});
    Set(ItemId::PagesPerSheet, uint8_t{1});
    CHECK(Read(2052) == Answer{257});
    Set(ItemId::PagesPerSheet, uint8_t{0});
    CHECK(Read(2052) == Answer{260});
    Set(ItemId::StaplePosition, uint8_t{13});
    CHECK(Read(2052) == Answer{0});

    // Pages per sheet as the PCL6 layer counts them: two-sided printing does not double them.
    Set(ItemId::PageFlags, uint32_t{0x4011});
    Set(ItemId::ColorMode, uint8_t{2});
    Set(ItemId::GraphicsFlags, uint32_t{0x4000});
    Set(ItemId::OverlayMode, uint8_t{0});
    Set(ItemId::PagesPerSheet, uint8_t{5});
    CHECK(Read(27) == Answer{16});

    // Stamps at one place need one descriptor.
    Set(ItemId::PageLayout, uint8_t{0});
    Set(ItemId::StampFlags, uint32_t{0});
    Set(ItemId::DatePlace, uint16_t{0x1002});
    Set(ItemId::UserNamePlace, uint16_t{0x1002});
    Set(ItemId::PageNumberPlace, uint16_t{0});
    CHECK(Read(1056) == Answer{1});
    Set(ItemId::UserNamePlace, uint16_t{0x1004});
    CHECK(Read(1056) == Answer{2});
}

TEST_CASE_FIXTURE(JobOperations, "scaling reports the ratio that fits the page to the output size") {
    using Words = std::array<uint16_t, 4>;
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
    const std::array<int32_t, 4> a4{0, 0, 2100, 2970}, a5{0, 0, 1480, 2100};
    REQUIRE(SetItemValue(nullptr, settings(), ItemId::PageImageableArea, &a4, sizeof(a4)));
    REQUIRE(SetItemValue(nullptr, settings(), ItemId::OutputImageableArea, &a5, sizeof(a5)));
    CHECK(scaling() == Words{0x19, 11, 100, 70});
    // Bit 3 of the flags is not reported for two pages on a sheet, which take half the height.
    Set(ItemId::PageLayout, uint8_t{3});
    Set(ItemId::PagesPerSheet, uint8_t{0});
    CHECK(scaling() == Words{0x11, 11, 100, 49});
}

TEST_CASE_FIXTURE(JobOperations, "a document title loses the prefix of the program that printed it") {
    std::array<wchar_t, 512> title{};
    for (const auto& [given, kept] :
         {std::pair<std::wstring_view, std::wstring_view>{L"Microsoft Outlook - Mail", L"Mail"},
          {L"Microsoft Office Outlook - Note", L"Note"},
          {L"Report", L"Report"}}) {
        CAPTURE(given);
        title.fill(L'\0');
        std::ranges::copy(given, title.begin());
        REQUIRE(Run(kRead, 1188, title.data()) == Ok);
        CHECK(std::wstring_view(title.data() + 256) == kept);
    }
    title.fill(L'\0');
    CHECK(Run(kRead, 1188, title.data()) == Failed);
}

TEST_CASE_FIXTURE(JobOperations, "stamp descriptors hold the watermark first, then one for each place on the page") {
    constexpr size_t kEntry = 1236;
    const auto read = [&] {
        uint32_t size = 0;
        REQUIRE(Run(kSize, 1071, &size) == Ok);
        Bytes entries(size);
        REQUIRE(Run(kRead, 1071, entries.data()) == Ok);
        return entries;
    };
    const auto text = [](const Bytes& entries, size_t index) {
        return std::wstring(reinterpret_cast<const wchar_t*>(entries.data() + index * kEntry + 28));
    };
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
    switches &= ~std::byte{0x4};

    // The date and the user's name at one place share a descriptor; the date comes with its own token.
    Bytes entries = read();
    REQUIRE(entries.size() == 2 * kEntry);
    CHECK(number(entries, 0, 0) == 1024U);
    CHECK(number(entries, 0, 4) == 6U);
    CHECK(number(entries, 1, 4) == 5U);
    CHECK(number(entries, 1, 24) == 33U);
    CHECK(text(entries, 1) == L"\\X \\u");
    switches |= std::byte{0x4};
    const std::wstring user = GetJobUserName(context().printer(), context().printerName(), device());
    REQUIRE_FALSE(user.empty());
    std::wstring doubled;
    for (const wchar_t c : user) doubled += c == L'\\' ? std::wstring(2, c) : std::wstring(1, c);
    CHECK(text(read(), 1) == L"\\X " + doubled);
    switches &= ~std::byte{0x4};

    Set(ItemId::UserNamePlace, uint16_t{0x1004});
    entries = read();
    REQUIRE(entries.size() == 3 * kEntry);
    CHECK(text(entries, 1) == L"\\X");
    CHECK(text(entries, 2) == L"\\u");
    CHECK(number(entries, 2, 24) == 9U);

    // A poster has no stamps, so nothing is written into a buffer made for none.
    Set(ItemId::PageLayout, uint8_t{5});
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
    int32_t half = 0;
    CHECK(Run(kRead, 1031, &half) == Ok);
    CHECK(half == 1181);
}

TEST_CASE_FIXTURE(JobOperations, "the print information places four lines in dots of the resolution") {
    Set(ItemId::Resolution, int16_t{600});
    uint32_t size = 0;
    REQUIRE(Run(kSize, 1160, &size) == Ok);
    Bytes list(size);
    REQUIRE(Run(kRead, 1160, list.data()) == Ok);
    CHECK(LoadAt<uint16_t>(list, 0) == uint16_t{256});
    CHECK(LoadAt<uint32_t>(list, 8) == 4U);
    // The first line: a 36-point font, then its area.
    CHECK(LoadAt<int32_t>(list, 12) == -300);
    const int32_t right = context().core().LocaleUsesInches() ? 4800 : 4670;
    CHECK(LoadAt<std::array<int32_t, 4>>(list, 12 + 92) == std::array<int32_t, 4>{944, 1228, right, 2527});
    CHECK(std::wstring_view(reinterpret_cast<const wchar_t*>(list.data() + 12 + 108)) == L"\\u");
    CHECK(std::wstring_view(reinterpret_cast<const wchar_t*>(list.data() + 12 + 2 * 624 + 108)) == L"\\h:\\m:\\s");
}

}  // namespace
}  // namespace velmo
