#include "device/hooks/DriverDataAdjustment.h"

#include <doctest/doctest.h>

#include "core/datafile/DriverDataFile.h"
#include "device/paper/PaperSizeDefinition.h"
#include "support/DataFiles.h"
#include "support/TestText.h"

namespace velmo::test {
namespace {

struct Adjustment {
    DriverDataRecord shipped = LoadDriverDataRecord(MakeDriverDataVariant()).value();
    DeviceRecord device{};

    DriverDataRecord Adjusted(ProductClass productClass) {
        DriverDataRecord data = shipped;
        data.productClass = device.productClass = productClass;
        AdjustDriverDataForDevice(data, device);
        return data;
    }

    PaperGeometry GeometryOf(PaperCode code, ProductClass productClass = ProductClass::Pcl6) {
        return Adjusted(productClass).findPaper(code)->geometry;
    }

    std::wstring ResolutionsOf(ProductClass productClass) {
        const DriverDataRecord data = Adjusted(productClass);
        std::wstring text;
        for (const ResolutionEntry& row : data.resolutions.entries)
            text += Format(L"%s/%d/%d ", row.name.c_str(), row.dpi, row.quality);
        return text;
    }
};

TEST_CASE_FIXTURE(Adjustment, "the shipped paper sizes are those that the margins are worked out for") {
    for (const PaperEntry& paper : shipped.papers) {
        CAPTURE(paper.code);
        CHECK(FindPaperSizeDefinition(ProductClass::Pcl6, paper.code).value().size == paper.geometry.size);
    }
    CHECK(FindPaperSizeDefinition(ProductClass::Pcl6, PaperCode::A3).value().dots == ValuePair{7014, 9920});
    CHECK(FindPaperSizeDefinition(ProductClass::Pcl6, PaperCode::Tabloid).value().dots == ValuePair{6600, 10200});
    CHECK_FALSE(FindPaperSizeDefinition(ProductClass::Pcl6, PaperCode::A2));
}

TEST_CASE_FIXTURE(Adjustment, "the device's margins replace those of the data file") {
    device.margins[0] = {.edges = {.left = 100, .right = 200, .top = 240, .bottom = 60}, .paper = PaperCode::A4};
    device.margins[1] = {.edges = {2480, 2480, 0, 0}, .paper = PaperCode::A4};  // leaves no width, so does not count
    device.margins[2] = {.edges = {60, 60, 60, 60}, .paper = PaperCode::Tabloid};
    device.margins[3] = {.edges = {120, 120, 120, 120}, .paper = PaperCode::Custom};
    device.margins[4] = {.edges = {2550, 2549, 3300, 3299}, .paper = PaperCode::Letter};  // one dot is enough
    device.margins[5] = {.edges = {0, 0, 4200, 4200}, .paper = PaperCode::Legal};         // no length left

    const PaperGeometry a4 = GeometryOf(PaperCode::A4);
    CHECK(a4.marginDots == ValueQuad{100, 240, 200, 60});
    CHECK(a4.printableDots == ValuePair{4660, 6714});
    CHECK(a4.margins == ValueQuad{42, 102, 85, 25});
    CHECK(a4.printable == ValuePair{1973, 2843});
    CHECK(GeometryOf(PaperCode::Size11x17).margins.left == 25);
    CHECK(GeometryOf(PaperCode::Letter).printableDots == ValuePair{1, 1});
    CHECK(GeometryOf(PaperCode::Legal).printableDots == shipped.findPaper(PaperCode::Legal)->geometry.printableDots);
    CHECK(Adjusted(ProductClass::Pcl6).customRange()->margins.left == 51);

    CHECK(GeometryOf(PaperCode::A4, ProductClass::Krv).margins.top == 100);
    CHECK(GeometryOf(PaperCode::A4, ProductClass::Zepl).margins.top == 50);
    shipped.customSizes.entries.front().margins.left = 7;
    CHECK(Adjusted(ProductClass::Krv).customRange()->margins.left == 7);  // the class's own margins change nothing

    device.enabled.Set(FlagId::Resolution1200);
    CHECK(GeometryOf(PaperCode::A4).printableDots == ValuePair{9320, 13428});
    CHECK(GeometryOf(PaperCode::A4).marginDots.top == 480);
    CHECK(GeometryOf(PaperCode::A4, ProductClass::Ps3).marginDots.top == 240);
}

TEST_CASE("the KRV families' margins in 0.1 mm round a few sizes to whole millimetres") {
    const std::pair<uint16_t, int32_t> cases[] = {{118, 50},  {119, 50},  {120, 50},  {121, 51},  {236, 100},
                                                  {238, 100}, {240, 100}, {239, 101}, {298, 126}, {0, 0}};
    for (const auto& [dots, tenths] : cases) {
        CAPTURE(dots);
        CHECK(DotsToTenthsMm(dots) == tenths);
    }
}

TEST_CASE_FIXTURE(Adjustment, "a resolution that the device lacks becomes 600 dpi") {
    CHECK(ResolutionsOf(ProductClass::Pcl6) == L"Fine/600/-3 Fine/600/-3 Fine/600/-3 ");
    CHECK(ResolutionsOf(ProductClass::Krv) == L"600 dpi/600/-4 600 dpi/600/-4 600 dpi/600/-4 ");
    device.enabled.Set(FlagId::Resolution1200);
    device.details.resolution = ResolutionRange::With1200And300;
    CHECK(ResolutionsOf(ProductClass::Pcl6) == L"Quick/300/-2 Fine/600/-3 Super Fine/1200/-4 ");
    CHECK(ResolutionsOf(ProductClass::Krv) == L"1200 dpi/1200/-4 600 dpi/600/-3 300 dpi/300/-2 ");
    CHECK(Adjusted(ProductClass::Krv).resolutions.defaultDpi == 600);
}

TEST_CASE_FIXTURE(Adjustment, "colour, the default font and the custom sizes follow the device") {
    CHECK(Adjusted(ProductClass::Pcl6).color == TriState::On);
    device.colorClass = ColorClass::Mono;
    CHECK(Adjusted(ProductClass::Pcl6).color == TriState::Disable);
    CHECK(Adjusted(ProductClass::Pcl6).defaultColorMode == ColorMode::None);

    device.enabled.Set(FlagId::ResidentFonts);
    device.details.residentFonts = ResidentFontSet{2};
    CHECK(Adjusted(ProductClass::Ps3).fonts.defaultFont.id == 268);
    device.details.residentFonts = ResidentFontSet{4};
    CHECK_FALSE(Adjusted(ProductClass::Ps3).fonts.supported);
    for (const int set : {5, 9}) {
        device.details.residentFonts = ResidentFontSet{static_cast<uint8_t>(set)};
        CHECK(Adjusted(ProductClass::Ps3).fonts.defaultFont.id == 33);
    }
    device.details.residentFonts = ResidentFontSet{10};
    CHECK_FALSE(Adjusted(ProductClass::Ps3).fonts.supported);

    device.enabled.Set(FlagId::ImprovedUserPaper);
    device.userPaper = {.minLength = 1480, .maxLength = 13200, .minWidth = 500, .maxWidth = 2970};
    CHECK(Adjusted(ProductClass::Pcl6).customRange()->minSize == ValuePair{640, 1480});
    device.enabled.Set(FlagId::CustomPaper);
    CHECK(Adjusted(ProductClass::Pcl6).customRange()->maxSize == ValuePair{2970, 4877});
    CHECK(Adjusted(ProductClass::Ps3).customRange()->maxSize == ValuePair{8410, 13200});
    // Without the reduction a device of those families takes the widest custom size, unless it gives its own.
    device.enabled.Clear(FlagId::CustomPaper);
    CHECK(Adjusted(ProductClass::Ps3).customRange()->maxSize.width == 2970);
    device.enabled.Clear(FlagId::ImprovedUserPaper);
    CHECK(Adjusted(ProductClass::Ps3).customRange()->maxSize.width == 3302);
}

}  // namespace
}  // namespace velmo::test
