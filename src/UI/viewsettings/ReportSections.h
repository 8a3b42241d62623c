#pragma once

// The writers of whole sections, and the writers that more than one topic file runs.

#include <string>
#include <vector>

#include "UI/viewsettings/ReportBuilder.h"

namespace velmo {

// The sections, each after its title line. A section writer runs its writers in a fixed order.

void WriteHeaderSection(ReportBuilder& report);
void WritePageSetupSection(ReportBuilder& report);
void WriteFinishingSection(ReportBuilder& report);
void WritePaperSourceSection(ReportBuilder& report);
void WriteQualitySection(ReportBuilder& report);
void WriteDeviceSettingsSection(ReportBuilder& report);
void WriteDeviceConfiguration(ReportBuilder& report);
void WriteEnvironmentSection(ReportBuilder& report);

/// 72 "-" and CR LF, between groups of lines; only in the clipboard text.
void WriteDashRule(ReportBuilder& report);

/// The operating system's name and version, as the value of the line whose name is already appended.
void WriteOperatingSystem(ReportBuilder& report);

/// A line for each of the driver's files, the port monitor's module and the printer's colour profiles.
void WriteInstalledFiles(ReportBuilder& report);

/// The product version and the date of a file, as the value of its line.
std::wstring FormatFileVersionAndDate(const std::wstring& path);

/// The path of the port monitor's module; empty when it is not known.
std::wstring GetMonitorDriverPath(const std::wstring& monitor);

/// The paths of the colour profiles that the printer's device context has.
std::vector<std::wstring> ListColorProfiles(const std::wstring& printerName);

// Paper source page

/// The paper type of each group of pages.
void WritePaperType(ReportBuilder& report);
/// Two-sided printing by hand, for a job whose pages all take the same paper.
void WriteManualTwoSided(ReportBuilder& report);
/// How paper is chosen for the pages of the job, and the source or the type of each group of pages.
void WritePaperSelection(ReportBuilder& report);
/// Whether standard sizes are fed vertically; the caller tests the feature.
void WriteFeedStandardPaperVertically(ReportBuilder& report);
/// Covers, inserted sheets, tab paper and interleaves.
void WriteInsertedSheets(ReportBuilder& report);

/// The name and the value of the line of a paper source, bold when `current` differs from `initial`.
void WritePaperSourceValue(ReportBuilder& report, int16_t current, int16_t initial);

}  // namespace velmo
