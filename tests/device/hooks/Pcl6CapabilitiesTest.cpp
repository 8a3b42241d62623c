#include "device/hooks/Pcl6Capabilities.h"

#include <algorithm>
#include <array>

#include "core/DeviceCapabilities.h"
#include "core/paper/CmCustomPaper.h"
#include "core/record/SerializedRecord.h"
#include "device/hooks/DeviceFontTable.h"
#include "device/paper/PaperSizeFlags.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using PaperName = std::array<wchar_t, 64>;

/// Asks for the count and then for the list, which must not run over the room for it.
template <typename Item>
std::vector<Item> ListOf(CoreContext& core, WORD index) {
    const DWORD count = core.QueryDeviceCapabilities(index, nullptr);
    REQUIRE(count != kCapabilityNotSupported);
    Bytes buffer((count + 1) * sizeof(Item), std::byte{0xAA});
    REQUIRE(core.QueryDeviceCapabilities(index, buffer.data()) == count);
    CHECK(buffer[count * sizeof(Item)] == std::byte{0xAA});

    std::vector<Item> items(count);
    CopyBytes(std::as_writable_bytes(std::span(items)), buffer);
    return items;
}

}  // namespace

TEST_CASE("Capabilities that are the same for every device") {
    const TestCore core;
    const struct {
        WORD index;
        DWORD answer;
    } cases[] = {
        {DC_SIZE, 220},         {DC_VERSION, 0x401},      {DC_DRIVER, 780}, {DC_ORIENTATION, 90},
        {DC_PRINTRATEUNIT, 1},  {DC_FILEDEPENDENCIES, 0}, {0, 0xFFFFFFFF},  {DC_BINADJUST, 0xFFFFFFFF},
        {DC_MODEL, 0xFFFFFFFF}, {DC_NUP + 1, 0xFFFFFFFF},
    };
    for (const auto& c : cases) {
        CAPTURE(c.index);
        CHECK(core->QueryDeviceCapabilities(c.index, nullptr) == c.answer);
    }
    CHECK(core->QueryDeviceCapabilities(DC_EXTRA, nullptr) + 220 == GetSerializedRecordSize(*core));
    CHECK(ListOf<DWORD>(*core, DC_NUP) == std::vector<DWORD>{1, 2, 4, 6, 8, 9, 16});
    CHECK(FieldText(ListOf<std::array<wchar_t, 32>>(*core, DC_PERSONALITY).at(0)).starts_with(L"PCL"));
    // The data file leaves the TrueType abilities to the usual ones: as bitmaps and by device fonts.
    REQUIRE(core->driverData()->options.trueTypeCaps == 0);
    CHECK(core->QueryDeviceCapabilities(DC_TRUETYPE, nullptr) == (DCTT_BITMAP | DCTT_SUBDEV));

    // The core lists the papers in the order of its list, where the layer puts the standard sizes first.
    const auto papers = core->paperSizes();
    std::vector<WORD> codes(papers.size() + 1, 0xAAAA);
    REQUIRE(CoreDeviceCapabilities(*core, DC_PAPERS, codes.data()) == papers.size());
    CHECK(codes.back() == 0xAAAA);
    CHECK(std::ranges::equal(std::span(codes).first(papers.size()), papers, [](WORD code, const PaperSizeEntry& paper) {
        return code == std::to_underlying(paper.code);
    }));
}

TEST_CASE("Capabilities follow the device record") {
    TestCore core;
    const auto answer = [&](WORD index) { return core->QueryDeviceCapabilities(index, nullptr); };
    for (const bool has : {true, false}) {
        DeviceRecord& device = core.device();
        device.functions.Assign(DeviceFunction::Duplex, has);
        device.finishing.Assign(Finishing::Staple, has);
        device.colorClass = has ? ColorClass::Color : ColorClass::Mono;
        device.engineSpeed = has ? 65 : 20;
        core.StoreAndReopen();

        CHECK(answer(DC_DUPLEX) == has);
        CHECK(answer(DC_STAPLE) == has);
        CHECK(answer(DC_COLORDEVICE) == has);
        CHECK(answer(DC_PRINTRATEPPM) == (has ? 65 : 20));
    }

    // A colour device that is sold to print black alone says it has no colour; every device collates.
    core.device().colorClass = ColorClass::Color;
    core.device().enabled.Set(FlagId::SpecialMonochrome);
    core.device().enabled.Clear(FlagId::DeviceSort);
    core.options().header().spoolMode = SpoolMode::Disabled;
    core.StoreAndReopen();
    CHECK(answer(DC_COLORDEVICE) == 0);
    CHECK(answer(DC_COLLATE) == 1);
}

TEST_CASE("The paper lists agree with each other, and have the user's forms among the standard sizes") {
    TestCore core;
    SetPaperSizeFlag(core.device(), PaperCode::Size16K, PaperSizeFlag::On);
    REQUIRE(CmCustomPaper(*core).AddForm(L"Menu card", {1500, 2500}) == FormStatus::Done);
    core.StoreAndReopen();

    const auto codes = ListOf<uint16_t>(*core, DC_PAPERS);
    const auto sizes = ListOf<PaperExtent>(*core, DC_PAPERSIZE);
    const auto names = ListOf<PaperName>(*core, DC_PAPERNAMES);
    const auto placeOf = [&](uint16_t code) -> size_t { return std::ranges::find(codes, code) - codes.begin(); };

    CHECK(sizes.at(placeOf(DMPAPER_A4)) == PaperExtent{2100, 2970});
    CHECK(FieldText(names.at(placeOf(DMPAPER_A4))) == L"A4");
    CHECK(sizes.at(placeOf(DMPAPER_LETTER)) == PaperExtent{2159, 2794});
    CHECK(sizes.at(placeOf(300)) == PaperExtent{1500, 2500});
    CHECK(FieldText(names.at(placeOf(300))) == L"Menu card");
    CHECK(placeOf(300) < placeOf(4328));
    // Programs get the standard sizes first, and the user's and the driver's own after them.
    const auto firstOwn = std::ranges::find_if(codes, [](uint16_t code) { return code >= 300; });
    CHECK(std::ranges::none_of(firstOwn, codes.end(), [](uint16_t code) { return code < 300; }));
    CHECK(placeOf(4328) < codes.size());

    const DWORD largest = core->QueryDeviceCapabilities(DC_MAXEXTENT, nullptr);
    CHECK(HIWORD(largest) == std::ranges::max(sizes, {}, &PaperExtent::length).length);
    const DWORD smallest = core->QueryDeviceCapabilities(DC_MINEXTENT, nullptr);
    CHECK(LOWORD(smallest) == std::ranges::min(sizes, {}, &PaperExtent::width).width);
}

TEST_CASE("The sources are listed with their names, and the papers in them once each") {
    TestCore core;
    const auto bins = ListOf<uint16_t>(*core, DC_BINS);
    const auto names = ListOf<std::array<wchar_t, 24>>(*core, DC_BINNAMES);
    REQUIRE(bins.size() > 1);
    CHECK(names.size() == bins.size());
    CHECK(bins[0] == DMBIN_AUTO);
    CHECK(FieldText(names[0]) == L"Automatic selection");

    // A source that the device has not reported on counts as holding A4.
    const auto ready = ListOf<PaperName>(*core, DC_MEDIAREADY);
    REQUIRE(ready.size() == 1);
    CHECK(FieldText(ready[0]) == L"A4");
}

TEST_CASE("1200 dpi is offered only by a device that has it") {
    TestCore core;
    const auto offersHigh = [&] {
        return std::ranges::any_of(ListOf<SIZE>(*core, DC_ENUMRESOLUTIONS), [](SIZE dpi) { return dpi.cy == 1200; });
    };
    for (const bool has : {true, false}) {
        core.device().enabled.Assign(FlagId::Resolution1200, has);
        core.StoreAndReopen();
        REQUIRE(core.device().has(FeatureId::Resolution1200) == has);
        CHECK(offersHigh() == has);
    }
}

TEST_CASE("A resolution that stands in for one the device lacks is offered once") {
    TestCore core;
    core.device().enabled.Assign(FlagId::Resolution1200, false);
    core.StoreAndReopen();
    REQUIRE_FALSE(core.device().has(FeatureId::Resolution1200));
    REQUIRE_FALSE(core.device().has(FeatureId::Resolution300));
    REQUIRE(core->driverData()->resolutions.entries.size() == 3);
    const auto offered = ListOf<SIZE>(*core, DC_ENUMRESOLUTIONS);
    REQUIRE(offered.size() == 1);
    CHECK((offered.front().cx == 600 && offered.front().cy == 600));

    // The core's own answer, which offers every resolution of the data file, offers each once too.
    SIZE own[4]{};
    CHECK(CoreDeviceCapabilities(*core, DC_ENUMRESOLUTIONS, own) == 1);
    CHECK((own[0].cx == 600 && own[0].cy == 600));
    CHECK(own[1].cx == 0);
}

TEST_CASE("Device fonts are found by the device's name for them") {
    CHECK(GetDeviceFontId(L"Arial Bold") == DeviceFontId{0x26});
    CHECK(GetDeviceFontId(L"Universal Medium") == DeviceFontId{0x0E});
    CHECK(GetDeviceFontId(L"Arial Gras") == DeviceFontId::None);
    CHECK(GetDeviceFontId(L"arial bold") == DeviceFontId::None);

    const std::pair<size_t, uint32_t> fontsListed[] = {{46, 98}, {73, 125}, {78, 130}, {81, 133}, {113, 165}, {0, 98}};
    for (const auto& [resident, listed] : fontsListed) CHECK(GetDeviceFontList(resident).count() == listed);
}

TEST_CASE("The driver's model name follows the product line, the colour management and the colour class") {
    const struct {
        ProductClass recordClass;
        ColorClass color;
        FlagId flag;
        std::wstring_view name;
    } cases[] = {
        {ProductClass::TessaroPcl6, ColorClass::Color, FlagId::None, L"Velmo Tessaro PCL6"},
        {ProductClass::TessaroPcl6, ColorClass::Color, FlagId::TrueCms, L"Velmo Tessaro PCL6 CL2"},
        {ProductClass::TessaroPcl6, ColorClass::Mono, FlagId::MonoQualityRefine, L"Velmo Tessaro PCL6 BW2"},
        {ProductClass::Pcl6, ColorClass::Color, FlagId::TrueCms, L"Velmo Omnivo PCL6 CL3"},
        {ProductClass::Pcl6, ColorClass::Mono, FlagId::MonoQualityRefine, L"Velmo Omnivo PCL6 BW3"},
        {ProductClass::Pcl6, ColorClass::Mono, FlagId::TrueCms, L"Velmo Omnivo PCL6 COMMON"},
        {ProductClass::Pcl6, ColorClass::Color, FlagId::HostCms, L"Velmo Omnivo PCL6 COMMON"},
        {ProductClass::Krv, ColorClass::Color, FlagId::None, L"Velmo Omnivo PCL6 COMMON"},
    };
    for (const auto& c : cases) {
        CAPTURE(&c - cases);
        DeviceRecord device{};
        device.productClass = c.recordClass;
        device.colorClass = c.color;
        if (c.flag != FlagId::None) device.enabled.Set(c.flag);
        CHECK(GetDriverModelName(ProductClass::Pcl6, device) == c.name);
    }
}

}  // namespace velmo
