#include <doctest/doctest.h>

#include <algorithm>

#include "ids/DetailSettings.h"
#include "ids/PageFramework.h"
#include "ids/QualityDetails.h"
#include "ids/SettingPages.h"
#include "ids/Templates.h"
#include "support/TestContext.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

bool Lists(const std::vector<std::wstring>& rows, std::wstring_view row) {
    return std::ranges::find(rows, row) != rows.end();
}

/// The value column of the row of the details list that has this name.
std::wstring ValueOfRow(const Window& list, std::wstring_view name) {
    const auto rows = list.items();
    const auto found = std::ranges::find(rows, name);
    REQUIRE(found != rows.end());
    wchar_t text[260]{};
    LVITEMW item{.iSubItem = 1, .pszText = text, .cchTextMax = static_cast<int>(std::size(text))};
    list.Send(LVM_GETITEMTEXTW, static_cast<WPARAM>(found - rows.begin()), reinterpret_cast<LPARAM>(&item));
    return text;
}

TEST_CASE("the advanced quality settings list what the device offers, and the toner density row opens each toner") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Set(FlagId::TonerDensity);
    test.Rebuild();
    TestDialog dialog(test.context(), DialogId::QualityDetails);
    const Window list = dialog.control(control::DetailsList);
    CHECK(HasNameValueColumns(list));
    // The first row is chosen, and lends its setting the value list below.
    CHECK(list.selection() == 0);
    CHECK(dialog.control(control::DetailsValueList).visible());
    CHECK_FALSE(dialog.control(control::DetailsValueText).visible());
    const auto rows = list.items();
    CHECK(Lists(rows, L"Toner save"));
    CHECK_FALSE(Lists(rows, L"Draft mode"));
    CHECK(Lists(rows, L"Halftones"));
    CHECK_FALSE(Lists(rows, L"Dither images in the printer"));

    CHECK(OpenDetails(dialog, L"Toner density adjustment").pageTitles ==
          std::vector<std::wstring>{L"Cyan", L"Magenta", L"Yellow", L"Black"});
    CHECK(OpenDetails(dialog, L"Trapping").title == L"Trapping");
    REQUIRE(dialog.Cancel());
}

TEST_CASE("the toner density row opens the black toner alone on a device that prints only black") {
    for (const auto& [model, specialMonochrome] :
         {std::pair{DeviceModel::Mono, false}, std::pair{DeviceModel::Colour, true}}) {
        CAPTURE(specialMonochrome);
        TestSettings test(model);
        test.device().enabled.Set(FlagId::TonerDensity);
        test.device().enabled.Assign(FlagId::SpecialMonochrome, specialMonochrome);
        test.Rebuild();
        TestDialog dialog(test.context(), DialogId::QualityDetails);
        CHECK(OpenDetails(dialog, L"Toner density adjustment").pageTitles == std::vector<std::wstring>{L"Black"});
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("OK takes the user's own colour settings and the colour samples from a job of one-bit raster graphics") {
    struct Case {
        const char* name;
        GraphicsMode mode;
        uint8_t bitsPerPixel;
        bool oneBitRendering;
        bool dropped;
    };
    const Case cases[] = {
        {"one-bit raster", GraphicsMode::Raster, 1, true, true},
        {"vector", GraphicsMode::Vector, 1, true, false},
        {"full colour raster", GraphicsMode::Raster, 24, true, false},
        {"raster without one-bit rendering", GraphicsMode::Raster, 1, false, false},
    };
    for (const Case& c : cases) {
        CAPTURE(c.name);
        TestSettings test(DeviceModel::Colour);
        WorkingSettingsRecord& record = test.settings();
        record.graphics.mode = c.mode;
        record.graphics.bitsPerPixel = c.bitsPerPixel;
        record.pdl.quality.flags.Assign(QualityFlag::OneBitRendering, c.oneBitRendering);
        record.graphics.flags.Set(GraphicsFlag::ManualColor);
        record.page.layout = PageLayout::Catalog;
        test.manager().LoadItemsFromRecord(record, {SettingId::ColorMode});
        TestDialog dialog(test.context(), DialogId::QualityDetails);
        REQUIRE(dialog.Confirm());

        CHECK(record.graphics.flags.has(GraphicsFlag::ManualColor) == !c.dropped);
        CHECK(record.page.layout == (c.dropped ? PageLayout::Normal : PageLayout::Catalog));
        CHECK(test.value(SettingId::ColorMode) == (c.dropped ? "OFF" : "ON"));
    }
}

TEST_CASE("OK of the advanced quality settings leaves the colour setting as the record holds it, whatever the job") {
    for (const bool manual : {true, false}) {
        CAPTURE(manual);
        TestSettings test(DeviceModel::Colour);
        WorkingSettingsRecord& record = test.settings();
        record.graphics.mode = GraphicsMode::Vector;
        // The setting's item knows the other choice, as after a change written to the record alone.
        record.graphics.flags.Assign(GraphicsFlag::ManualColor, !manual);
        test.manager().LoadItemsFromRecord(record, {SettingId::ColorMode});
        record.graphics.flags.Assign(GraphicsFlag::ManualColor, manual);
        TestDialog dialog(test.context(), DialogId::QualityDetails);
        REQUIRE(dialog.Confirm());
        CHECK(test.value(SettingId::ColorMode) == (manual ? "ON" : "OFF"));
        CHECK(record.graphics.flags.has(GraphicsFlag::ManualColor) == manual);
    }
}

TEST_CASE(
    "the details grey the colour distinction while the job goes to a mailbox, and a change of toner save turns it "
    "off") {
    constexpr wchar_t kDistinction[] = L"Tell colours apart in black and white";
    for (const bool stored : {false, true}) {
        CAPTURE(stored);
        TestSettings test(DeviceModel::Colour);
        test.device().enabled.Set(FlagId::MonoDistinctionMode);
        test.Rebuild();
        test.Select(SettingId::MonoDistinctionMode, "EDGE");
        if (stored) test.settings().job.operation = JobOperation::Store;
        TestDialog dialog(test.context(), DialogId::QualityDetails);
        const Window list = dialog.control(control::DetailsList);
        // Opening greys it but leaves the choice.
        list.Select(kDistinction);
        CHECK(dialog.control(control::DetailsValueList).enabled() == !stored);
        CHECK(ValueOfRow(list, kDistinction) == L"By outline");
        // A setting that does not decide it leaves it as it is.
        list.Select(L"Graphics mode");
        const Window mode = dialog.control(control::DetailsValueList);
        mode.Select(mode.selection() == 0 ? 1 : 0);
        CHECK(ValueOfRow(list, kDistinction) == L"By outline");

        list.Select(L"Toner save");
        const Window tonerSave = dialog.control(control::DetailsValueList);
        tonerSave.Select(tonerSave.selection() == 0 ? 1 : 0);
        CHECK(ValueOfRow(list, kDistinction) == (stored ? L"Off" : L"By outline"));
        CHECK((test.settings().pdl.quality.monoDistinction == MonoDistinction::Off) == stored);
        list.Select(kDistinction);
        CHECK(dialog.control(control::DetailsValueList).enabled() == !stored);
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("OK of the advanced quality settings writes the one bit of the font row chosen, and no other") {
    // Item 220 holds the font download as outlines (0x400) alone; the printer fonts are bit 0x800.
    const struct {
        const wchar_t* row;
        int option;
        uint32_t flags;
    } cases[] = {
        {L"Use printer fonts", 1, 0xC00},
        {L"Use printer fonts", 0, 0x400},
        {L"Send TrueType fonts", 1, 0},
    };
    for (const auto& [row, option, flags] : cases) {
        CAPTURE(WideToAnsi(row));
        CAPTURE(option);
        TestSettings test(DeviceModel::Colour);
        WorkingSettingsRecord& record = test.settings();
        record.graphics.flags = Flags<GraphicsFlag>::FromWord(0x400);
        test.Reload();
        TestDialog dialog(test.context(), DialogId::QualityDetails);
        dialog.control(control::DetailsList).Select(row);
        dialog.control(control::DetailsValueList).Select(option);
        REQUIRE(dialog.Confirm());
        CHECK(record.graphics.flags.word() == flags);
    }
}

TEST_CASE("a black and white device lists its own details") {
    TestSettings test(DeviceModel::Mono);
    TestDialog dialog(test.context(), DialogId::QualityDetails);
    const auto rows = dialog.control(control::DetailsList).items();
    CHECK(Lists(rows, L"Dither images in the printer"));
    CHECK_FALSE(Lists(rows, L"Clarvex photo enhancement"));
    REQUIRE(dialog.Confirm());
}

TEST_CASE("the threshold takes whole numbers from 0 to 3000") {
    TestSettings test(DeviceModel::Colour);
    for (const wchar_t* accepted : {L"3000", L"0"}) {
        CAPTURE(std::wstring(accepted));
        TestDialog dialog(test.context(), DialogId::Threshold);
        for (const wchar_t* refused : {L"", L"-1", L"3001", L"12.5", L"many"}) {
            CAPTURE(std::wstring(refused));
            dialog.control(control::Threshold).Type(refused);
            CHECK_FALSE(dialog.Confirm());
            CHECK(dialog.Dismiss() == MessageId::ThresholdOutOfRange);
            CHECK(dialog.focused() == control::Threshold);
        }
        dialog.control(control::Threshold).Type(accepted);
        CHECK(dialog.Confirm());
    }
}

TEST_CASE("the trapping dialog shows the trapping of the settings, and OK keeps the top width chosen") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::Trapping, "ON");
    const std::string before = test.value(SettingId::TrappingWidthUpper);
    {
        TestDialog dialog(test.context(), DialogId::Trapping);
        const Window width = dialog.control(control::TrappingUpper);
        REQUIRE(width.items().size() > 1);
        REQUIRE(width.selection() >= 0);
        width.Select(width.selection() == 0 ? 1 : 0);
        REQUIRE(dialog.Confirm());
    }
    CHECK(test.value(SettingId::TrappingWidthUpper) != before);
    // Opened again, it shows what was kept.
    TestDialog again(test.context(), DialogId::Trapping);
    CHECK(again.control(control::TrappingUpper).selection() >= 0);
    REQUIRE(again.Cancel());
}

TEST_CASE("a caller's list that withholds the Clarvex colour details greys them all but the closing buttons") {
    // The dialog has no layout of its own, so it is shown here in that of the Clarvex settings.
    struct Case {
        uint16_t mode;  // 0: the list names what is allowed
        bool greyed;
    };
    const TestPrinter printer(DeviceModel::Colour);
    for (const auto [mode, greyed] : {Case{0, false}, Case{1, true}}) {
        CAPTURE(mode);
        const uint16_t block[] = {0, 0, 0, 0, 0, 0, mode, 0, 79, 0};
        const auto context = MakeTestContext(printer, {.kind = EntryKind::CallerSheets, .callerIdList = block});
        PageDefinition definition = GetDialogEntry(*context, DialogId::ColorDetailsClarvex);
        definition.layout = layout::ClarvexSet;
        TestDialog dialog(*context, definition);
        CHECK(dialog.control(control::ClarvexVivid).enabled() == !greyed);
        CHECK(dialog.control(control::RestoreDefaults).enabled() == !greyed);
        for (const ControlId button : {control::Ok, control::Cancel, control::Help}) {
            CHECK(dialog.control(button).enabled());
        }
        REQUIRE(dialog.Cancel());
    }
}

TEST_CASE("the advanced quality settings that another program opens by themselves, without the rules, open and close") {
    // Such a context has no setting items, so the colour distinction has none to grey.
    const TestPrinter printer(DeviceModel::Colour);
    const auto context =
        MakeTestContext(printer, {.kind = EntryKind::PinPoint, .subKind = EntrySubKind::PinPointDialog});
    context->device().enabled.Set(FlagId::MonoDistinctionMode);
    TestDialog dialog(*context, DialogId::QualityDetails);
    CHECK(dialog.Confirm());
}

}  // namespace
}  // namespace velmo
