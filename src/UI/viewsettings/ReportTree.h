#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Windows.h"

namespace velmo {

/// One line of the report as the tree shows it.
struct ReportTreeLine {
    /// 1 for a section's title, 2 for its settings, 3 to 5 for those below them.
    uint32_t level;
    std::wstring text;
    bool bold;

    friend bool operator==(const ReportTreeLine&, const ReportTreeLine&) = default;
};

/// The lines of a section text: an item line shows as its name, a colon and its value, a heading as its name alone, and
/// a name with an empty value that heads nothing as its name and a colon; a continuation joins the line above behind
/// a blank, `separator` and a blank. A last line without its CR LF is left out.
std::vector<ReportTreeLine> ParseReportText(std::wstring_view text, wchar_t separator);

/// Adds the lines below the tree's root, each below the last line of the level above it. A line more than one level
/// below the line before it is left out. Gives the item of the first line, the section's title; null when none.
HTREEITEM InsertReportLines(HWND tree, const std::vector<ReportTreeLine>& lines);

}  // namespace velmo
