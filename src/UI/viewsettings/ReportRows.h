#pragma once

// Writers that differ only in data are rows of one interpreter:
//
//     constexpr ReportValueName kOnOff[] = {{0, text::Off}, {1, text::On}};
//     constexpr ReportRow kManualTwoSided{
//         .when = [](const ReportBuilder& report) { return report.current().source.selection ==
//         PaperSelection::AllPages; }, .label = text::ReportManualTwoSided, .field = REPORT_FLAG(pdl.paper.flags,
//         PaperFlag::ManualTwoSided), .names = kOnOff,
//     };

#include <cstdint>
#include <span>

#include "UI/viewsettings/ReportBuilder.h"
#include "ids/CommonChoices.h"

namespace velmo {

/// The number that a row shows, read from a settings record.
using ReportField = int32_t (*)(const WorkingSettingsRecord& record);
/// Whether a row is written at all.
using ReportCondition = bool (*)(const ReportBuilder& report);

/// The field at `path` of a record, such as `pdl.finishing.wrinkleEscape`.
#define REPORT_FIELD(path) \
    [](const WorkingSettingsRecord& record) -> int32_t { return static_cast<int32_t>(record.path); }
/// 1 when the `Flags` field at `path` has `bit`, else 0.
#define REPORT_FLAG(path, bit) \
    [](const WorkingSettingsRecord& record) -> int32_t { return record.path.has(bit) ? 1 : 0; }

/// The text of one value of a field.
struct ReportValueName {
    int32_t value;
    StringId text;
};

/// One line: a label, and the text of the current value of a field, bold when the field differs from the default.
struct ReportRow {
    /// Null: always written.
    ReportCondition when = nullptr;
    StringId label;
    ReportIndent indent = ReportIndent::None;
    ReportField field = nullptr;
    std::span<const ReportValueName> names;
    /// The text of a value that `names` lacks. None: the value is shown as a number.
    StringId otherwise = StringId::None;
};

/// The value names of a switch: 1 is on, 0 off.
inline constexpr ReportValueName kReportOnOff[] = {{0, text::Off}, {1, text::On}};

/// Whether `read` gives the current record another value than the default record.
template <typename Read>
bool Differs(const ReportBuilder& report, Read read) {
    return read(report.current()) != read(report.defaults());
}

/// The value `name`, or the stored number where the value has no name, so that no line is left without a value.
void WriteNamedValue(ReportBuilder& report, StringId name, int32_t number, bool bold);

/// Writes the row when its condition holds.
void WriteRow(ReportBuilder& report, const ReportRow& row);
void WriteRows(ReportBuilder& report, std::span<const ReportRow> rows);

/// The text of `value` among `names`; `otherwise` when none has it.
StringId FindValueName(std::span<const ReportValueName> names, int32_t value, StringId otherwise = StringId::None);

}  // namespace velmo
