#include <doctest/doctest.h>

#include <string>
#include <vector>

#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "core/record/WorkingSettingsRecord.h"
#include "support/TestSettings.h"

namespace velmo {
namespace {

std::vector<std::wstring> LinesOf(const std::wstring& text) {
    std::vector<std::wstring> lines;
    for (size_t start = 0; start < text.size();) {
        const size_t end = text.find(L"\r\n", start);
        if (end == std::wstring::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

/// The lines after the title that carry the bold mark.
std::vector<std::wstring> MarkedLines(const std::wstring& text) {
    std::vector<std::wstring> marked;
    const auto lines = LinesOf(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].find(kBoldMark) != std::wstring::npos) marked.push_back(lines[i]);
    }
    return marked;
}

void CheckEveryLineHasNameAndValue(const std::wstring& text) {
    const auto lines = LinesOf(text);
    REQUIRE(lines.size() > 1);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::wstring& line = lines[i];
        INFO(std::string(line.begin(), line.end()));
        const size_t tab = line.find(L'\t');
        if (tab == std::wstring::npos) continue;  // a plain line
        CHECK(tab > 0);
        // Only the heading of a group, whose lines follow one level deeper, has no value of its own.
        const bool heading = i + 1 < lines.size() && lines[i + 1].starts_with(L"  ") && !line.starts_with(L"  ");
        if (!heading) CHECK(line.size() > tab + 1);
    }
}

TEST_CASE("the quality section of both printers names every value and marks only what was changed") {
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

}  // namespace
}  // namespace velmo
