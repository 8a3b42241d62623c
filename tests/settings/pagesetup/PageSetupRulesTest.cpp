/*
 * Drives the rules that tie layout, page order, scaling, colour samples, stamps and host spooling
 * together, and checks the result from three sides: the working record, the state of the items,
 * and what commands return. A test that writes to the record, the device options or the user's
 * data directly calls Rebuild or Reload before it reads the items again. After Select, Switch and
 * SetNumber it reads them at once, since the rules have then already run. Many tests first bring
 * the settings to a state that the step under test has to undo, so the order of the steps matters.
 */
#include <doctest/doctest.h>

#include <utility>
#include <variant>

#include "support/RuleWalk.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

using enum SettingId;

// A false answer means that at least one of the two flags is clear, not that both are.
bool IsOnHost(const TestSettings& test) {
    return test.settings().job.flags.hasAll({JobFlag::Folverin, JobFlag::FolverinSwitch});
}

TEST_CASE("the rules that run when the settings open see what the record held before them as each item's previous") {
    TestSettings test(DeviceModel::Mono);
    test.settings().dm.dmOrientation = DMORIENT_LANDSCAPE;
    // Cleared first, so that the flag found set at the end can only have come from the rule. The
    // rule asks for the previous orientation, and LANDSCAPE was written to the record before any
    // rule ran.
    test.settings().page.flags.Clear(PageFlag::CenterOnPaper);
    test.Rebuild("Layout$PaperCenter(ON) :- prev_status(Devmode$Orientation, LANDSCAPE).");
    CHECK(test.settings().page.flags.has(PageFlag::CenterOnPaper));
}

TEST_CASE("the page order follows the layout and takes the place of the scaling") {
    TestSettings test(DeviceModel::Mono);
    CHECK_FALSE(test.item(SettingId::PageOrder).visible());
    // Scaling is switched on and set to 150 so that the layout has something to take away: the
    // ratio must fall back to 100 and the switch to OFF.
    test.Switch(Scaling, true);
    CHECK(test.item(ScalingRatio).enabled());
    test.SetNumber(ScalingRatio, 150);

    test.Select(SettingId::PageLayout, "NUP_4PAGES");
    CHECK(test.offered(SettingId::PageOrder) == "DIRECTION_LUR DIRECTION_LUD DIRECTION_RUL DIRECTION_RUD");
    CHECK(test.item(SettingId::PageOrder).visible());
    CHECK_FALSE(test.item(Scaling).visible());
    CHECK(test.value(Scaling) == "OFF");
    CHECK(test.settings().layout.scaling == 100);

    // DIRECTION_RUD exists for four pages but not for two. When the layout drops to two, the order
    // in force is no longer on offer and the setting falls back to AcrossFromLeft.
    test.Select(SettingId::PageOrder, "DIRECTION_RUD");
    test.Select(SettingId::PageLayout, "NUP_2PAGES");
    CHECK(test.offered(SettingId::PageOrder) == "DIRECTION_LUR DIRECTION_RUL");
    CHECK(test.settings().layout.pageOrder == PageOrder::AcrossFromLeft);
    test.Select(Orientation, "LANDSCAPE");
    CHECK(test.choice(SettingId::PageOrder).current().sdkValue == 2);
}

// The pictures are a variant. When it holds another alternative, get_if gives null and the result
// is None, so the caller's comparison decides; std::get would throw instead.
IconId PictureOfLayout(const TestSettings& test) {
    const auto* picture = std::get_if<OptionPicture<IconId>>(&test.choice(SettingId::PageLayout).current().pictures);
    return picture ? picture->normal : IconId::None;
}

TEST_CASE("the pictures of the layouts show the job's colour and orientation") {
    TestSettings test(DeviceModel::Colour);
    test.Select(SettingId::PageLayout, "NUP_2PAGES");
    struct Case {
        const char* color;
        const char* orientation;
        uint16_t picture;
    };
    // From the second row on, a row differs from the one before in a single setting, so a wrong
    // picture points at its cause: 43116 to 43117 is the orientation alone, 43117 to 43102 the
    // colour alone.
    for (const Case change : {Case{"MONO", "PORTRAIT", 43116}, Case{"MONO", "LANDSCAPE", 43117},
                              Case{"COLOR", "LANDSCAPE", 43102}, Case{"COLOR", "PORTRAIT", 43101}}) {
        INFO(change.color << " " << change.orientation);
        test.Select(SettingId::Color, change.color);
        test.Select(Orientation, change.orientation);
        CHECK(std::to_underlying(PictureOfLayout(test)) == change.picture);
    }
}

TEST_CASE("two pages on a sheet of no known orientation keep their orders and pictures, and default to top to bottom") {
    TestSettings test(DeviceModel::Colour);
    // Without this flag, two pages on a landscape sheet get the straight orders UD and DU. It is
    // cleared before Rebuild because the list is made there.
    test.context().deviceOptions().flags().Clear(DeviceOptionFlag::PageOrderByCorner);
    WorkingSettingsRecord& record = test.settings();
    record.page.layout = PageLayout::MultiplePages;
    record.layout.pagesPerSheet = PagesPerSheet::Two;
    record.dm.dmOrientation = DMORIENT_LANDSCAPE;
    test.Rebuild();
    REQUIRE(test.options(SettingId::PageOrder) == "DIRECTION_UD DIRECTION_DU");
    const IconId landscapePicture = PictureOfLayout(test);
    CHECK(std::to_underlying(landscapePicture) == 43102);  // two pages on a landscape sheet, in colour

    // Reload goes on with the list already made and replaces it only when the record clearly calls
    // for another. Orientation 0 with two pages leaves UD and DU in place, while sixteen pages
    // below bring in the four corner orders.
    record.dm.dmOrientation = 0;
    test.Reload();
    CHECK(test.options(SettingId::PageOrder) == "DIRECTION_UD DIRECTION_DU");
    CHECK(PictureOfLayout(test) == landscapePicture);
    // The other order is chosen first; with DIRECTION_UD already in force, the check on the
    // default would pass without SetDefault doing anything.
    test.Select(SettingId::PageOrder, "DIRECTION_DU");
    CHECK(test.Run(SdkMode::SetDefault, SdkFunctionId::PageOrder) == SdkResult::Ok);
    CHECK(test.value(SettingId::PageOrder) == "DIRECTION_UD");

    // Sixteen pages are still a grid.
    record.layout.pagesPerSheet = PagesPerSheet::Sixteen;
    test.Reload();
    CHECK(test.options(SettingId::PageOrder) == "DIRECTION_LUR DIRECTION_LUD DIRECTION_RUL DIRECTION_RUD");

    // Made for such a record, the list has no orders, and the rules can do nothing with it.
    record.layout.pagesPerSheet = PagesPerSheet::Two;
    test.Rebuild();
    CHECK(test.options(SettingId::PageOrder).empty());
    CHECK_FALSE(test.Act(SettingId::PageOrder, {"NUP4"}));
}

TEST_CASE("a click on the preview's layout chooses one, two or four pages on a sheet, and nothing else") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    // The result tells whether the click changed the layout. Detail 1 asks for two pages, so the
    // same click a second time gives false.
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::PageLayout, {.detail = 1}));
    CHECK(test.value(SettingId::PageLayout) == "NUP_2PAGES");
    CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::PageLayout, {.detail = 1}));
    // Both details are refused, and the value is read again each time to show that a refused click
    // leaves the two pages from above in place.
    for (const uint32_t value : {3U, 7U}) {
        CAPTURE(value);
        CHECK_FALSE(test.manager().ApplyPreviewClick(PreviewCode::PageLayout, {.detail = value}));
        CHECK(test.value(SettingId::PageLayout) == "NUP_2PAGES");
    }
    CHECK(test.manager().ApplyPreviewClick(PreviewCode::PageLayout, {.detail = 2}));
    CHECK(test.value(SettingId::PageLayout) == "NUP_4PAGES");
}

TEST_CASE("a program sets any page order of the list in use that is enabled, also while the list is greyed") {
    TestSettings test(DeviceModel::Colour);
    test.Rebuild();
    CmSvMulti& orders = test.choice(SettingId::PageOrder);
    REQUIRE(
        test.options(SettingId::PageOrder) ==
        "DIRECTION_LR DIRECTION_RL DIRECTION_UD DIRECTION_DU DIRECTION_LUR DIRECTION_LUD DIRECTION_RUL DIRECTION_RUD");
    orders.SetEnabled(false);
    // Command values count the rows from 0: LR is 0, LUR is 4 and LUD is 5. The eight rows end at
    // 7, so 8 is refused as Unsupported.
    CHECK(test.Set(SdkFunctionId::PageOrder, 5) == SdkResult::Ok);
    CHECK(test.value(SettingId::PageOrder) == "DIRECTION_LUD");
    CHECK(test.Set(SdkFunctionId::PageOrder, 8) == SdkResult::Unsupported);
    // A row that is listed but disabled answers Disabled, and the order stays at LUD. The result
    // of the search is dereferenced unchecked, which relies on the list confirmed by the REQUIRE
    // above.
    orders.SetOptionEnabled(*orders.findBySdkValue(1), false);
    CHECK(test.Set(SdkFunctionId::PageOrder, 1) == SdkResult::Disabled);
    CHECK(test.value(SettingId::PageOrder) == "DIRECTION_LUD");

    // NUP4 puts the four corner orders in use. LUD is among them and is kept, whereas row 1 is
    // gone, so the command that answered Disabled a moment ago now answers Unsupported.
    CHECK(test.Act(SettingId::PageOrder, {"NUP4"}) == "DIRECTION_LUD");
    CHECK(test.Set(SdkFunctionId::PageOrder, 1) == SdkResult::Unsupported);  // no such row in the list in use
}

TEST_CASE("the ratio fits the page to the output size until the user scales by hand") {
    TestSettings test(DeviceModel::Colour);
    test.Select(PageSize, "A4");
    test.Select(OutputSize, "A5");
    // 137.8 / 199.8 is 0.6897, and the ratio is cut to 68 rather than rounded to 69, so the page
    // never exceeds the output area.
    CHECK(test.settings().layout.scaling == 68);  // 137.8 mm of 199.8 mm
    CHECK_FALSE(test.item(ScalingRatio).enabled());
    test.Select(PageSize, "A5");
    CHECK(test.settings().layout.scaling == 100);

    // Fitting A5 to A4 would give a ratio well above 100. Finding 80 after the change of output
    // size shows that a ratio set by hand is not recalculated.
    test.Switch(Scaling, true);
    test.SetNumber(ScalingRatio, 80);
    test.Select(OutputSize, "A4");
    CHECK(test.settings().layout.scaling == 80);
}

TEST_CASE("the colour samples and the scaling take the same place, so each greys the other") {
    TestSettings test(DeviceModel::Colour);
    // These three choices bring Catalog to the enabled state that the REQUIRE confirms; the checks
    // on Scaling mean something only once Catalog is really on.
    test.Select(OutputSize, "DRAFT");
    test.Select(Color, "COLOR");
    test.Switch(ColorMode, true);
    REQUIRE(test.item(Catalog).enabled());
    test.Switch(Catalog, true);
    REQUIRE(test.settings().page.layout == PageLayout::Catalog);
    CHECK_FALSE(test.item(Scaling).enabled());
    CHECK(test.value(Scaling) == "OFF");

    // Catalog has to go off first, because Scaling stays greyed for as long as it is on.
    test.Switch(Catalog, false);
    REQUIRE(test.item(Scaling).enabled());
    test.Switch(Scaling, true);
    CHECK(test.settings().page.layout == PageLayout::Scaled);
    CHECK_FALSE(test.item(Catalog).enabled());
    CHECK(test.value(Catalog) == "OFF");
}

TEST_CASE("a job goes through the host for as long as something needs it") {
    TestSettings test(DeviceModel::Mono);
    // Settled first so that no need for the host remains except those the test adds itself. If one
    // were left, the flags would still be set at the end.
    test.Select(FinishingMethod, "OFF");
    test.Select(PrintingSides, "ONESIDED");
    test.Switch(PcCollate, false);
    REQUIRE_FALSE(IsOnHost(test));
    test.Switch(Stamp, true);
    CHECK(IsOnHost(test));
    CHECK(test.settings().page.flags.has(PageFlag::HostStamp));

    // The poster drives out the stamp, so the reason for using the host changes while the job
    // stays there. Only the return to one page below removes the last reason.
    test.Select(SettingId::PageLayout, "POSTER_2X2");
    CHECK(test.value(Stamp) == "OFF");
    CHECK_FALSE(test.settings().page.flags.has(PageFlag::HostStamp));
    CHECK(test.settings().page.flags.has(PageFlag::HostPoster));
    CHECK(IsOnHost(test));

    test.Select(SettingId::PageLayout, "NUP_1PAGES");
    CHECK_FALSE(test.settings().job.flags.has({JobFlag::Folverin, JobFlag::FolverinSwitch}));
}

TEST_CASE("nothing that needs the host is offered when spooling there is off") {
    TestSettings test(DeviceModel::Colour);
    // Layout and edging are in force before spooling goes off, so the test also shows that Reload
    // resets their values in the record, not just that it greys the items.
    test.Select(SettingId::PageLayout, "NUP_2PAGES");
    test.Select(SettingId::Edging, "SOLIDLINE");
    test.context().deviceOptions().header().spoolMode = SpoolMode::Disabled;
    test.Reload();

    for (const SettingId id :
         {SettingId::PageLayout, OutputSize, Scaling, Stamp, SettingId::Edging, PrintDatePosition}) {
        CHECK_FALSE(test.item(id).enabled());
    }
    CHECK(test.settings().page.layout == PageLayout::Normal);
    CHECK(test.settings().layout.annotations.edging == Edging::None);
    CHECK_FALSE(test.offered(SettingId::JobOperation).contains("FOLVERIN"));
    CHECK_FALSE(IsOnHost(test));
}

TEST_CASE("a user who may only choose favourites can change nothing") {
    TestSettings test(DeviceModel::Colour);
    test.Switch(Stamp, true);
    test.Select(SettingId::PageLayout, "NUP_2PAGES");
    // Lowered only after the two choices have been made, since the items are greyed from then on.
    // Greying does not reset them: the stamp is still ON at the end.
    test.context().userData().SetPermissionLevel(PermissionLevel::SelectOnly);
    test.Reload();

    for (const GroupId group : {GroupId::PageSetup, GroupId::LayoutOptions}) {
        for (const CmSvItem* item : test.manager().FindGroup(group)->items()) {
            INFO(std::string(item->key()));
            CHECK_FALSE(item->enabled());
        }
    }
    CHECK(test.value(Stamp) == "ON");
}

TEST_CASE("what Page Setup shows is what prints") {
    // The empty optional runs the walk on settings made without naming a model. All three are
    // written as optionals because a braced list in a range-for needs a single element type.
    for (const auto model :
         {std::optional(DeviceModel::Colour), std::optional(DeviceModel::Mono), std::optional<DeviceModel>()}) {
        TestSettings test(model);
        test.Select(PrintingSides, "ONESIDED");
        WalkAtRandom(test, {GroupId::SharedControls, GroupId::PageSetup, GroupId::LayoutOptions},
                     {GroupId::SharedControls, GroupId::PageSetup, GroupId::LayoutOptions}, 1000);
    }
}

}  // namespace
}  // namespace velmo
