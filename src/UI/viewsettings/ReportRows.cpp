/*
 * Turns a data row into one report line, looking up the text for the current number and falling
 * back to the row's substitute text or the number itself.
 */
#include "UI/viewsettings/ReportRows.h"

#include <algorithm>
#include <string>

#include "context/DriverContext.h"

namespace velmo {

// The first match wins if a value is listed twice.
StringId FindValueName(std::span<const ReportValueName> names, int32_t value, StringId otherwise) {
    const auto found = std::ranges::find(names, value, &ReportValueName::value);
    return found == names.end() ? otherwise : found->text;
}

void WriteNamedValue(ReportBuilder& report, StringId name, int32_t number, bool bold) {
    // A value without a name of its own still shows, so that no line is left without one.
    if (name == StringId::None) {
        report.Value(std::to_wstring(number), bold);
    } else {
        report.Value(name, bold);
    }
}

// Only the condition may be null; the field reader is called untested. Bold compares numbers, not
// texts, so two values that share the substitute text still differ.
void WriteRow(ReportBuilder& report, const ReportRow& row) {
    if (row.when != nullptr && !row.when(report)) return;
    const int32_t current = row.field(report.current());
    const int32_t initial = row.field(report.defaults());
    report.Name(row.label, row.indent);
    WriteNamedValue(report, FindValueName(row.names, current, row.otherwise), current, current != initial);
}

void WriteRows(ReportBuilder& report, std::span<const ReportRow> rows) {
    for (const ReportRow& row : rows) WriteRow(report, row);
}

}  // namespace velmo
