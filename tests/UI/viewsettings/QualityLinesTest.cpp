#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/DeviceRecord.h"
#include "device/source/PaperSourceInfoList.h"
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
