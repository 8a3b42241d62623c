#include <string_view>

#include "ids/DensityAdjustment.h"
#include "ids/SettingPages.h"
#include "support/ImportRedirect.h"
#include "support/TestDialog.h"
#include "support/TestSettings.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// A colour device that adjusts each range of density, with the adjustment switched on.
struct DensityTest {
    DensityTest() {
        test.device().enabled.Set(FlagId::DensityAdjust);
        test.Rebuild();
        test.Select(SettingId::TonerDensityAdjust, "ON");
    }

    TestSettings test{DeviceModel::Colour};
};

TEST_CASE("a typed density moves its slider, and what cannot be a density goes back to the last one accepted") {
    DensityTest density;
    TestDialog dialog(density.test.context(), DialogId::FineAdjustBlack);
    const Window edit = dialog.control(control::BlackHighDensity);
    const Window slider = dialog.control(control::BlackHighDensitySlider);
    // A tick at each of the 17 densities, and the keys move the slider by one.
    CHECK(slider.Send(TBM_GETNUMTICS) == 17);
    CHECK(slider.Send(TBM_GETPAGESIZE) == 1);
    CHECK(slider.Send(TBM_GETLINESIZE) == 1);

    edit.Type(L"+5");
    CHECK(slider.Send(TBM_GETPOS) == 5);
    edit.Type(L"12");
    CHECK(edit.text() == L"8");
    CHECK(slider.Send(TBM_GETPOS) == 8);
    edit.Type(L"-9");
    CHECK(edit.text() == L"-8");
    edit.Type(L"1-");
    CHECK(edit.text() == L"1");
    edit.Type(L"-");
    CHECK(slider.Send(TBM_GETPOS) == 1);
    edit.Leave();
    CHECK(edit.text() == L"1");

    REQUIRE(dialog.Confirm());
    CHECK(density.test.settings().pdl.quality.blackLevels.high == 1);
}

TEST_CASE("a lighter density typed in any field of a toner is kept, as Windows reads the fields") {
    DensityTest density;
    const ImportRedirect numbers(ModuleHandle(), "GetDlgItemInt", DialogNumberAsWindows);
    TestDialog dialog(density.test.context(), DialogId::FineAdjustBlack);
    struct Entry {
        ControlId edit;
        ControlId slider;
        std::wstring_view typed;
        int32_t density;
    };
    for (const Entry& entry : {Entry{control::BlackDensity, control::BlackDensitySlider, L"-3", -3},
                               Entry{control::BlackHighDensity, control::BlackHighDensitySlider, L"-8", -8},
                               Entry{control::BlackMediumDensity, control::BlackMediumDensitySlider, L"-1", -1},
                               Entry{control::BlackLowDensity, control::BlackLowDensitySlider, L"-5", -5}}) {
        CAPTURE(entry.typed);
        const Window edit = dialog.control(entry.edit);
        edit.Type(entry.typed);
        edit.Leave();
        CHECK(edit.text() == entry.typed);
        CHECK(dialog.control(entry.slider).Send(TBM_GETPOS) == entry.density);
    }
    REQUIRE(dialog.Confirm());
    const auto& quality = density.test.settings().pdl.quality;
    CHECK(quality.blackDensity == kNeutralDensity - 3);
    CHECK(quality.blackLevels.high == -8);
    CHECK(quality.blackLevels.medium == -1);
    CHECK(quality.blackLevels.low == -5);
}

TEST_CASE("after the slider or Restore Defaults, leaving an edit keeps what they set") {
    DensityTest density;
    density.test.settings().pdl.quality.cyanDensity = kNeutralDensity + 3;
    density.test.Reload();
    TestDialog dialog(density.test.context(), DialogId::FineAdjustCyan);
    const Window overall = dialog.control(control::CyanDensity);
    CHECK(overall.text() == L"3");
    // The value that the dialog opened with is the first to fall back to.
    overall.Type(L"x");
    CHECK(overall.text() == L"3");

    dialog.control(control::CyanDensitySlider).Slide(-4);
    overall.Type(L"-");
    overall.Leave();
    CHECK(overall.text() == L"-4");

    dialog.control(control::RestoreDefaults).Click();
    overall.Type(L"");
    overall.Leave();
    CHECK(overall.text() == L"0");
    REQUIRE(dialog.Confirm());
    CHECK(density.test.settings().pdl.quality.cyanDensity == kNeutralDensity);
}

TEST_CASE("a device that cannot adjust the ranges shows only the overall density") {
    TestSettings test(DeviceModel::Colour);
    test.device().enabled.Clear(FlagId::DensityAdjust);
    TestDialog dialog(test.context(), DialogId::FineAdjustMagenta);
    CHECK(dialog.control(control::MagentaDensity).visible());
    for (const ControlId hidden : {control::MagentaHighDensity, control::MagentaLowDensitySlider,
                                   control::DensityRangesBox, control::MediumDensityScale}) {
        CHECK_FALSE(dialog.control(hidden).visible());
    }
}

TEST_CASE("the toner density dialog shows each toner's overall density and stores what is typed there") {
    DensityTest density;
    density.test.settings().pdl.quality.cyanDensity = kNeutralDensity + 3;
    density.test.Reload();
    TestDialog dialog(density.test.context(), DialogId::TonerDensity);
    const Window cyan = dialog.control(control::CyanDensity);
    CHECK(cyan.text() == L"3");
    cyan.Type(L"-2");
    cyan.Leave();
    REQUIRE(dialog.Confirm());
    CHECK(density.test.settings().pdl.quality.cyanDensity == kNeutralDensity - 2);
}

TEST_CASE("the toner density dialog opens the fine adjustment of every toner on a colour device") {
    DensityTest density;
    TestDialog dialog(density.test.context(), DialogId::TonerDensity);
    dialog.control(control::DensityFineAdjustButton).Click();
    CHECK(dialog.driver().top().pageTitles().size() == 4);
    dialog.driver().top().Answer(IDCANCEL);
    REQUIRE(dialog.Cancel());
}

}  // namespace
}  // namespace velmo
