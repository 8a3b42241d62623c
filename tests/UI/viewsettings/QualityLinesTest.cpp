#include <doctest/doctest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/source/PaperSourceInfoList.h"
#include "ids/QualityDetails.h"
#include "ids/ReportDevice.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "support/ReportTestText.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

TEST_CASE("the quality section of both printers marks only what was changed") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        TestSettings test(model);
        ViewSettings& report = *test.context().userData().report();
        WorkingSettingsRecord& settings = test.settings();
        settings = test.context().defaultSettings();
        const std::wstring unchanged = report.BuildSection(ReportSection::Quality).str();
        CheckEveryLineHasNameAndValue(unchanged);
        CHECK(unchanged.find(kBoldMark) == std::wstring::npos);

        settings.pdl.quality.trapping =
            settings.pdl.quality.trapping == DefaultOnOff::On ? DefaultOnOff::Off : DefaultOnOff::On;
        settings.graphics.resolution = settings.graphics.resolution == 600 ? 1200 : 600;
        const std::wstring changed = report.BuildSection(ReportSection::Quality).str();
        CheckEveryLineHasNameAndValue(changed);
        for (const std::wstring& line : MarkedLines(changed)) {
            INFO(std::string(line.begin(), line.end()));
            CHECK((line.starts_with(L"Trapping") || line.starts_with(L"Resolution")));
        }
    }
}

TEST_CASE("the sections of the paper source, the quality and the device name every value; device lines mark none") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        TestSettings test(model);
        ViewSettings& report = *test.context().userData().report();
        for (const ReportSection section : {ReportSection::PaperSource, ReportSection::Quality,
                                            ReportSection::DeviceSettings, ReportSection::DeviceConfiguration}) {
            const std::wstring text = report.BuildSection(section).str();
            CheckEveryLineHasNameAndValue(text);
            if (section == ReportSection::DeviceSettings || section == ReportSection::DeviceConfiguration) {
                CHECK(text.find(kBoldMark) == std::wstring::npos);
            }
        }
    }
}

TEST_CASE("the trays' paper is reported only once the device has told it") {
    TestSettings test(DeviceModel::Colour);
    ViewSettings& report = *test.context().userData().report();
    DeviceRecord& device = test.device();
    REQUIRE(device.shown.has(ShownFlagId::FormToTray));
    const PaperSourceInfoList sources = ReadPaperSourceInfo(test.context().core());
    REQUIRE_FALSE(sources.empty());
    const std::wstring automatic = L"\t" + std::wstring(FieldText(sources.front().name)) + L"\t";
    const std::wstring unknown = test.context().text(text::ReportUnknown);

    device.sourceInfoFetched = 0;
    std::wstring text = report.BuildSection(ReportSection::DeviceConfiguration).str();
    REQUIRE(text.find(automatic) != std::wstring::npos);
    CHECK(text.substr(text.find(automatic) + automatic.size()).starts_with(unknown + L"\t"));

    device.sourceInfoFetched = 1;
    device.sourceInfoEdited = 0;
    text = report.BuildSection(ReportSection::DeviceConfiguration).str();
    CHECK_FALSE(text.substr(text.find(automatic) + automatic.size()).starts_with(unknown));
}

TEST_CASE("the toner density of a colour reads each step from -9 to +9 and marks only the changed colour") {
    TestSettings test(DeviceModel::Colour);
    REQUIRE(test.context().has(FeatureId::TonerDensity));
    WorkingSettingsRecord& settings = test.settings();
    settings = test.context().defaultSettings();
    settings.pdl.quality.flags.Set(QualityFlag::DensityAdjustment);
    REQUIRE(settings.graphics.colorMode != OutputColor::Monochrome);
    struct Case {
        uint8_t step;
        const wchar_t* text;
    };
    for (const Case c : {Case{0, L"-9"}, Case{8, L"-1"}, Case{9, L"0"}, Case{10, L"+1"}, Case{18, L"+9"}}) {
        CAPTURE(c.step);
        settings.pdl.quality.blackDensity = c.step;
        const std::vector<std::wstring> lines = LinesOf(WrittenLines(test, WriteQualityDetails));
        const auto line = [&lines](std::wstring_view label) {
            const auto found = std::ranges::find_if(
                lines, [label](const std::wstring& l) { return l.starts_with(std::wstring(label) + L"\t"); });
            return found == lines.end() ? std::wstring() : *found;
        };
        const std::wstring black = line(L"  Black");
        CHECK(black.substr(black.find(L'\t') + 1).find(c.text) == 0);
        const bool changed = c.step != test.context().defaultSettings().pdl.quality.blackDensity;
        CHECK((black.find(kBoldMark) != std::wstring::npos) == changed);
        const std::wstring cyan = line(L"  Cyan");
        REQUIRE_FALSE(cyan.empty());
        CHECK(cyan.find(kBoldMark) == std::wstring::npos);
    }
}

TEST_CASE("the halftone line of each printer reads its own field, and trapping groups mark by their own fields") {
    for (const DeviceModel model : {DeviceModel::Colour, DeviceModel::Mono}) {
        TestSettings test(model);
        CAPTURE(static_cast<int>(model));
        WorkingSettingsRecord& settings = test.settings();
        settings = test.context().defaultSettings();
        const bool color = test.device().isColor();
        // The other printer's field changes nothing.
        (color ? settings.pdl.quality.monoHalftoning : settings.pdl.quality.colorHalftoning) =
            static_cast<Halftoning>(13);
        const std::wstring untouched = WrittenLines(test, WriteQualityDetails);
        CHECK(untouched.find(kBoldMark) == std::wstring::npos);
        CHECK(untouched.find(L"\t" + test.context().text(text::HalftonePattern3)) == std::wstring::npos);
        if (test.context().has(FeatureId::ComplexTrapping)) {
            settings.pdl.quality.trapping = DefaultOnOff::On;
            settings.pdl.quality.trappingWidthLeft = 2;
            const std::vector<std::wstring> marked = MarkedLines(WrittenLines(test, WriteQualityDetails));
            std::vector<std::wstring> labels;
            for (const std::wstring& line : marked) labels.push_back(line.substr(0, line.find(L'\t')));
            std::vector<std::wstring> expected{test.context().text(text::ReportTrappingWidthGroup),
                                               L"  " + test.context().text(text::ReportTrappingLeft)};
            if (settings.pdl.quality.trapping != test.context().defaultSettings().pdl.quality.trapping) {
                expected.insert(expected.begin(), test.context().text(text::ReportTrapping));
            }
            CHECK(labels == expected);
        }
    }
}

TEST_CASE("toner saving is named as the draft mode where the class offers it so") {
    TestSettings test(DeviceModel::Mono);
    REQUIRE(test.item(SettingId::TonerSave).visible());
    test.device().kind = DeviceKind::Sfp;
    auto& data = const_cast<DriverDataRecord&>(test.context().driverData());
    const ProductClass before = data.productClass;
    struct Case {
        ProductClass productClass;
        StringId label;
    };
    for (const Case c :
         {Case{ProductClass::Zepl, text::ReportTonerSaveDraft}, Case{ProductClass::Krv, text::ReportTonerSaveDraft},
          Case{ProductClass::Pcl6, text::ReportTonerSave}}) {
        CAPTURE(static_cast<uint32_t>(c.productClass));
        data.productClass = c.productClass;
        REQUIRE_FALSE(test.context().has(FeatureId::TessaroTonerSave));
        const std::wstring lines = WrittenLines(test, WriteTonerSave);
        CHECK(lines.starts_with(test.context().text(c.label) + L"\t"));
    }
    data.productClass = before;
}

}  // namespace
}  // namespace velmo
