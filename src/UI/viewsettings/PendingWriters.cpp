// Writers whose lines are not written yet. Each one that gets its own file leaves this one.

#include "UI/viewsettings/ReportSections.h"

namespace velmo {

void WritePaperSourceSection(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): the lines of the paper source page.
}

void WriteQualitySection(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): the lines of the quality page.
}

void WriteDeviceSettingsSection(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): the lines of the device settings page.
}

void WriteDeviceConfiguration(ReportBuilder& /*report*/) {
    // TODO(PCViewSettings): the device configuration.
}

void WriteOperatingSystem(ReportBuilder& report) {
    // TODO(PCViewSettings): the name and the version of the system.
    report.Value(L"--", false);
}

std::wstring FormatFileVersionAndDate(const std::wstring& /*path*/) {
    // TODO(PCViewSettings): the version and the date of the file.
    return L"--";
}

std::wstring GetMonitorDriverPath(const std::wstring& /*monitor*/) {
    // TODO(PCViewSettings): the module of the port monitor.
    return {};
}

}  // namespace velmo
