#pragma once

// How the settings report names stored values, so that every line names a value the same way.

#include <cstdint>
#include <span>
#include <string>

#include "UI/viewsettings/ReportRows.h"
#include "core/PaperIds.h"

namespace velmo {

class DriverContext;
struct WorkingSettingsRecord;

/// The choices of pages on a sheet, by `PagesPerSheet`.
[[nodiscard]] std::span<const ReportValueName> GetPagesPerSheetNameTable();

/// The sizes of a poster, by `PosterSize`.
[[nodiscard]] std::span<const ReportValueName> GetPosterSizeNameTable();

/// The output trays, by `OutputTray`. Old and new trays of one kind share a text.
[[nodiscard]] std::span<const ReportValueName> GetPaperOutputNameTable();

/// Where an inserted sheet is printed: not at all, on the front, on the back or on both sides.
[[nodiscard]] std::span<const ReportValueName> GetInsertionPositionNameTable();

/// The kinds of puncher, by their bit of `PunchKind`; the 2-or-4-hole puncher is named for the driver's language.
[[nodiscard]] std::span<const ReportValueName> GetPuncherTypeNameTable(const DriverContext& context);

/// The colour-matching method of a colour mode value; the devices that match by their own profiles name some of them
/// otherwise. StringId::None for a value without a name.
[[nodiscard]] StringId GetColorModeStringId(const DriverContext& context, uint32_t value);

/// The matching level 0 to 3; StringId::None for any other.
[[nodiscard]] StringId GetLevelStringId(uint32_t value);

/// The name of a paper source as the pages show it; an inserter's tray is named by its place where the device has
/// an inserter that the driver knows. Empty for a source that the printer does not have.
[[nodiscard]] std::wstring GetReportSourceName(const DriverContext& context, PaperSource source);

/// The name of a paper source as the printer's list of sources has it, whatever unit holds it. Nothing in the
/// report uses it; empty for a source that the printer does not have.
[[nodiscard]] std::wstring NewPaperSourceName(const DriverContext& context, PaperSource source);

/// The name of a medium, the device's own or a built-in one; medium 0 reads as automatic or as the printer's default
/// where the device chooses the paper type itself.
[[nodiscard]] std::wstring GetMediaDisplayText(const DriverContext& context, MediaChoice medium);

/// The edge at which a booklet of `record` opens. The layouts of several pages to a booklet page turn the page, and
/// with it the edge's name.
[[nodiscard]] StringId GetBindingLocationStringId(const DriverContext& context, const WorkingSettingsRecord& record);

}  // namespace velmo
