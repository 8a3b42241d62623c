// The lines that frame the report: whose settings they are, the rules between groups, and the environment.

#include <algorithm>
#include <string>
#include <vector>

#include "UI/VersionTexts.h"
#include "UI/viewsettings/EnvironmentTexts.h"
#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ViewSettings.h"
#include "base/Handles.h"
#include "base/Printer.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/record/WorkingSettingsRecord.h"
#include "ids/About.h"
#include "ids/SettingsReport.h"

namespace velmo {
namespace {

void WriteFileLine(ReportBuilder& report, std::wstring_view path) {
    const std::wstring_view name = FindFileName(path);
    if (name.empty()) return;
    report.Name(name);
    report.Value(FormatFileVersionAndDate(report.context(), std::wstring(path)), false);
}

/// The texts of a list that ends with an empty one; none for a null list.
std::vector<std::wstring_view> MultiText(const wchar_t* list) {
    std::vector<std::wstring_view> texts;
    for (const wchar_t* entry = list; entry != nullptr && *entry != L'\0'; entry += texts.back().size() + 1) {
        texts.emplace_back(entry);
    }
    return texts;
}

/// The list of profile names holds this many characters, its terminator aside.
constexpr size_t kProfileListCharacters = 511;

}  // namespace

int CALLBACK CollectColorProfileName(LPWSTR name, LPARAM list) {
    std::wstring& text = *reinterpret_cast<std::wstring*>(list);
    const auto append = [&text](std::wstring_view part) {
        const size_t room = kProfileListCharacters - std::min(text.size(), kProfileListCharacters);
        text.append(part.substr(0, room));
        return part.size() <= room;
    };
    const bool nameFits = append(name);
    const bool feedFits = append(L"\n");
    return nameFits && feedFits ? 1 : 0;
}

void WriteHeaderSection(ReportBuilder& report) {
    const std::wstring_view made = FieldText(report.current().header.modelName);
    const std::wstring& printer = report.context().printerName();
    report.Name(text::ReportSettingsName);
    report.Value(made, false);
    // Settings that were made under another name mark the printer's line, but not the heading.
    report.Name(text::ReportPrinterName);
    report.Line(made == printer ? printer : printer + kBoldMark);
}

void WriteDashRule(ReportBuilder& report) {
    if (report.isCopying()) report.Line(std::wstring(72, L'-'));
}

void WriteEnvironmentSection(ReportBuilder& report) {
    const DriverContext& context = report.context();
    report.Heading(text::ReportEnvironment, false);
    if (context.productClass() == ProductClass::Pcl6) report.Name(text::ReportPcl6Driver);
    if (context.productClass() == ProductClass::TessaroPcl6) report.Name(text::ReportTessaroPcl6Driver);
    report.Value(GetDriverVersionLine(context), false);

    report.Name(text::ReportDeviceLibrary);
    const std::wstring library = GetDeviceLibraryVersion(context);
    report.Value(library.empty() ? std::wstring_view(L"--") : library, false);

    report.Name(text::ReportOperatingSystem);
    WriteOperatingSystem(report);

    if (context.printer().isPseudo()) return;
    report.Line(std::wstring_view());
    report.Heading(text::ReportInstalledFiles, false);
    WriteInstalledFiles(report);
}

std::vector<std::wstring> ListColorProfiles(const std::wstring& printerName) {
    const UniqueDc dc(CreateDCW(L"WINSPOOL", printerName.c_str(), nullptr, nullptr));
    std::wstring list;
    if (!dc || EnumICMProfilesW(dc.get(), CollectColorProfileName, reinterpret_cast<LPARAM>(&list)) == -1) return {};
    return SplitProfileList(list);
}

std::vector<std::wstring> SplitProfileList(std::wstring_view list) {
    // A name that the list cut off has no line feed: it would name a file that is not there, so it is left out.
    std::vector<std::wstring> names;
    for (size_t end = list.find(L'\n'); end != std::wstring_view::npos && end != 0; end = list.find(L'\n')) {
        names.emplace_back(list.substr(0, end));
        list.remove_prefix(end + 1);
    }
    return names;
}

void WriteInstalledFiles(ReportBuilder& report) {
    const DriverContext& context = report.context();
    const auto driver = context.printer().GetPrinterDriverInfo<DRIVER_INFO_3W>();
    if (!driver) return;
    for (const std::wstring_view file : MultiText(driver->pDependentFiles)) WriteFileLine(report, file);
    for (const wchar_t* file : {driver->pHelpFile, driver->pDataFile, driver->pConfigFile, driver->pDriverPath}) {
        if (file != nullptr && *file != L'\0') WriteFileLine(report, file);
    }
    if (driver->pMonitorName != nullptr) WriteFileLine(report, GetMonitorDriverPath(driver->pMonitorName));
    for (const std::wstring& profile : ListColorProfiles(context.printerName())) WriteFileLine(report, profile);
}

}  // namespace velmo
