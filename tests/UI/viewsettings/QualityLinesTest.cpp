#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/source/PaperSourceInfoList.h"
#include "ids/ReportDevice.h"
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

}  // namespace
}  // namespace velmo
