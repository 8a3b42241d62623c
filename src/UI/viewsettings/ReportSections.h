#pragma once

// The writers of whole sections, and the writers that more than one topic file runs.

#include <string>
#include <string_view>
#include <vector>

#include "UI/viewsettings/ReportBuilder.h"
#include "UI/viewsettings/StapleLocation.h"
#include "base/Windows.h"
#include "core/PaperIds.h"

namespace velmo {

// The sections, each after its title line. A section writer runs its writers in a fixed order.

void WriteHeaderSection(ReportBuilder& report);
void WritePageSetupSection(ReportBuilder& report);
void WriteFinishingSection(ReportBuilder& report);
void WritePaperSourceSection(ReportBuilder& report);
void WriteQualitySection(ReportBuilder& report);
void WriteDeviceSettingsSection(ReportBuilder& report);
void WriteDeviceConfiguration(ReportBuilder& report);

/// Each option unit that the device can have, with what is fitted in it. No section runs it.
void WriteOptionUnitCodes(ReportBuilder& report);
/// The output trays that are fitted, or a line saying that none is. No section runs it.
void WriteInstalledOutputTrays(ReportBuilder& report);
void WriteEnvironmentSection(ReportBuilder& report);

/// The form overlay of the job.
void WriteOverlay(ReportBuilder& report);

/// 72 "-" and CR LF, between groups of lines; only in the clipboard text.
void WriteDashRule(ReportBuilder& report);

/// The operating system's name and version, as the value of the line whose name is already appended.
void WriteOperatingSystem(ReportBuilder& report);

/// A line for each of the driver's files, the port monitor's module and the printer's colour profiles.
void WriteInstalledFiles(ReportBuilder& report);

/// The paths of the colour profiles that the printer's device context has, as far as a list of 511 characters holds
/// them whole.
std::vector<std::wstring> ListColorProfiles(const std::wstring& printerName);
/// The enumeration's callback: appends the profile's path and a line feed to the std::wstring that `list` points to,
/// within 511 characters. 0, which ends the enumeration, when either was cut.
int CALLBACK CollectColorProfileName(LPWSTR name, LPARAM list);
/// The names of a list that CollectColorProfileName made, up to the first empty one or a cut one.
std::vector<std::wstring> SplitProfileList(std::wstring_view list);

/// True when the driver carries a customization code of its own. Such a driver's defaults are its own choice, so the
/// report compares with them rather than with the device's.
bool IsCustomizedDriver(const DriverContext& context);

// Paper source page

/// The name of a medium of the data file's media library, or that of the printer's default paper for none.
std::wstring GetMediaLibraryName(const ReportBuilder& report, MediaId media);
/// The paper type of each group of pages.
void WritePaperType(ReportBuilder& report);
/// Two-sided printing by hand, for a job whose pages all take the same paper.
void WriteManualTwoSided(ReportBuilder& report);
/// How paper is chosen for the pages of the job, and the source or the type of each group of pages.
void WritePaperSelection(ReportBuilder& report);
/// Whether standard sizes are fed vertically; the caller tests the feature.
void WriteFeedStandardPaperVertically(ReportBuilder& report);
/// Switches of the paper source settings that no page shows; no section runs their writers. The last is not reported
/// where department ids may hold letters.
void WriteSourceFlagBit7(ReportBuilder& report);
void WriteSourceFlagBit11(ReportBuilder& report);
void WriteSourceFlagBit13(ReportBuilder& report);
void WriteSourceFlagBit14(ReportBuilder& report);
void WriteSourceFlagBit15(ReportBuilder& report);
void WriteSourceFlagBit16(ReportBuilder& report);
/// Inserted sheets with their pages and the tab paper.
void WriteInsertedSheets(ReportBuilder& report);
/// The front and back covers, their sources and print sides.
void WriteCovers(ReportBuilder& report);
/// The paper source lines of the settings core: how paper is chosen, and the source of each group of pages.
void WritePaperSourceSettings(ReportBuilder& report);
/// Where tab paper is shifted to, or the tab paper size, for a job printed on tab paper.
void WriteTabPaperShift(ReportBuilder& report);
/// The trays that the device may take paper from, in order.
void WriteSourceSelectionList(ReportBuilder& report);
/// How standard and custom sizes are fed, as far as the device offers it.
void WriteSourceOptionGroup(ReportBuilder& report);

/// A shift of tab paper, kept in 0.1 mm, in the unit that its own setting chose: "10.0 mm", "0.39 in".
std::wstring TabShiftText(const ReportBuilder& report, uint32_t tenthsMm, bool inches);

/// The name and the value of the line of a paper source, bold when `current` differs from `initial`.
void WritePaperSourceValue(ReportBuilder& report, int16_t current, int16_t initial);

// Page layout

/// One-sided, two-sided, booklet or perfect binding.
void WritePrintStyle(ReportBuilder& report);
/// Pages per sheet, or the poster's size.
void WritePageLayout(ReportBuilder& report);
void WritePageOrder(ReportBuilder& report);
/// Where a perfect-bound book opens; for any other job, the booklet's details.
void WriteBindingLocation(ReportBuilder& report);
void WriteCollateAndStaple(ReportBuilder& report);
/// Stitching, sheets per set, the opening and the gutter of a booklet.
void WriteBookletDetails(ReportBuilder& report);
void WriteOneInOnePriority(ReportBuilder& report);
/// Borders, margin, cut lines and the tiles that are printed.
void WritePosterDetails(ReportBuilder& report);
/// Whether a poster's sheets have borders, on one line. No section lists it, since the poster's details say it.
void WritePosterOption(ReportBuilder& report);
/// The staple position of `record`, named for its orientation; StringId::None for none.
StringId GetStapleLocationStringId(const WorkingSettingsRecord& record);

// Finishing

/// Offset, rotation, punching and folding, as far as the finisher offers them.
void WriteFinishingOptions(ReportBuilder& report);
/// The output tray, copies per stack and when the stack is ejected.
void WritePaperOutputSettings(ReportBuilder& report);
/// The advanced options of the finishing page, in their fixed order.
void WriteAdvancedSettingsList(ReportBuilder& report);

/// The sizes, sources and cut of a perfect-bound book, with the binder's adjustments.
void WriteBindingDetails(ReportBuilder& report);
/// The perfect binder's shifts and trimming angles, where the device has the binder.
void WriteBindingPositions(ReportBuilder& report);
/// The heading of the perfect binding lines, bold when any of them is.
void WritePaperSettingsHeading(ReportBuilder& report);
/// The name of the paper size `code`, or of the driver's fallback size, as the value of the line.
void AppendPaperSizeValue(ReportBuilder& report, PaperCode code, bool bold);
void WritePerforation(ReportBuilder& report);
/// Whether booklets are pressed flat, and how hard.
void WriteBookletFlatten(ReportBuilder& report);
void WriteCopiesPerOffset(ReportBuilder& report);
void WriteCreaseSettings(ReportBuilder& report);
/// What the trimmer cuts off a booklet at the fore edge, and at the top and the bottom.
void WriteTrimmerWidths(ReportBuilder& report);
void WritePlainPaperMode(ReportBuilder& report);
void WriteWrinkleEscape(ReportBuilder& report);
void WriteSpecialServiceC(ReportBuilder& report);
void WriteStillnessMode(ReportBuilder& report);
void WriteSpecialPrintMode(ReportBuilder& report);
/// The device's advanced processing switch. No section lists it; it is kept for a device that shows it.
void WriteOption18335(ReportBuilder& report);
/// Whether pages are rotated, and which way.
void WritePageRotate(ReportBuilder& report);

// Quality page

/// The quality lines that follow the objective, the colour mode and the colour matching, in their fixed order.
void WriteQualityDetails(ReportBuilder& report);
/// The catalogue's colour adjustments, and its three switches.
void WriteCatalogLayout(ReportBuilder& report);
void WriteCatalogFlags(ReportBuilder& report);
/// The colour matching of each kind of object, or the device's matching profile.
void WriteColorMatching(ReportBuilder& report);
/// The product-class report's colour matching, which the PCL6 report replaces by WriteColorMatching: for each kind of
/// object its method and the printer's profile, or the method and the profile of a device that matches by the
/// profiles it holds. No section runs it.
void WriteProductClassColorMatching(ReportBuilder& report);
void WriteTonerSave(ReportBuilder& report);
void WriteGradationPriority(ReportBuilder& report);
void WriteItem231Mode(ReportBuilder& report);
void WriteOption15966(ReportBuilder& report);
void WriteOption15967(ReportBuilder& report);
void WriteOption15972(ReportBuilder& report);
void WriteDensityAdjustment(ReportBuilder& report);
/// The photo enhancement and its two options as lines of one level, on and off. No section lists it; the quality
/// details give the switch with its options below it.
void WriteOption13926Bits(ReportBuilder& report);

// The device's special modes, each under the feature that offers it

/// Curl correction: a switch, or the device's levels.
void WriteByte691Mode(ReportBuilder& report);
/// Dot thinning.
void WriteByte694Mode(ReportBuilder& report);
/// The form mode.
void WriteByte617Mode(ReportBuilder& report);
/// Barcode adjustment.
void WriteByte613Mode(ReportBuilder& report);
/// Whether the job carries a document name of its own, and the name.
void WriteFlagAndText696(ReportBuilder& report);
/// Whether a custom size that equals a standard size is treated as that size.
void WriteLayoutFlagBit7(ReportBuilder& report);

}  // namespace velmo
