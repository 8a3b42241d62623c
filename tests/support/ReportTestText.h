#pragma once

#include <string>
#include <vector>

#include <doctest/doctest.h>

#include "UI/viewsettings/ReportBuilder.h"
#include "UI/viewsettings/ViewSettings.h"
#include "context/PDLUserData.h"
#include "support/TestSettings.h"

namespace velmo {

/// What `write` appends to a section of the report of `test`, without the section's title.
///
///     CHECK(WrittenLines(test, WritePageRotate) == L"Rotate pages\tOff\r\n");
template <typename Write>
std::wstring WrittenLines(const TestSettings& test, Write write) {
    ReportText text;
    ReportBuilder report(*test.context().userData().report(), text);
    report.Line(L"T");
    write(report);
    return text.str().substr(text.str().find(L"\r\n") + 2);
}

/// The lines of a report text, without their line ends.
inline std::vector<std::wstring> LinesOf(const std::wstring& text) {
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
inline std::vector<std::wstring> MarkedLines(const std::wstring& text) {
    std::vector<std::wstring> marked;
    const auto lines = LinesOf(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].find(kBoldMark) != std::wstring::npos) marked.push_back(lines[i]);
    }
    return marked;
}

/// Every line but the title either is plain, or has a name and a value; only the heading of a group may lack a value.
inline void CheckEveryLineHasNameAndValue(const std::wstring& text) {
    const auto indentOf = [](const std::wstring& line) { return line.find_first_not_of(L' '); };
    const auto lines = LinesOf(text);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::wstring& line = lines[i];
        INFO(std::string(line.begin(), line.end()));
        const size_t tab = line.find(L'\t');
        if (tab == std::wstring::npos) continue;  // a plain line
        if (tab == 0) {
            CHECK(line.size() > 1);  // a further part of the value above
            continue;
        }
        const bool heading = i + 1 < lines.size() && indentOf(lines[i + 1]) > indentOf(line);
        if (!heading) CHECK(line.size() > tab + 1);
    }
}

}  // namespace velmo
