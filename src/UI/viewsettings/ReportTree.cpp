#include "UI/viewsettings/ReportTree.h"

#include <array>

#include "UI/viewsettings/ReportText.h"

namespace velmo {
namespace {

/// What a line of the tree holds at most, without the terminator.
constexpr size_t kWorkLineLength = 511;
constexpr size_t kNodeTextLength = 259;
constexpr uint32_t kDeepestLevel = 5;

/// The text of one line with its leading pairs of blanks taken off; each pair is a level.
struct LineStart {
    std::wstring_view rest;
    uint32_t depth;
};

LineStart TakeIndent(std::wstring_view line) {
    uint32_t depth = 0;
    while (line.size() >= 2 && line[0] == L' ' && line[1] == L' ') {
        line.remove_prefix(2);
        ++depth;
    }
    return {line, depth};
}

void AppendBounded(std::wstring& work, std::wstring_view part) {
    if (work.size() < kWorkLineLength) work.append(part.substr(0, kWorkLineLength - work.size()));
}

}  // namespace

std::vector<ReportTreeLine> ParseReportText(std::wstring_view text, wchar_t separator) {
    std::vector<ReportTreeLine> lines;
    std::wstring work;
    bool bold = false;
    bool first = true;
    bool continuing = false;
    uint32_t depth = 0;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(L'\r', start);
        if (end == std::wstring_view::npos) break;  // a line without its end is not shown
        std::wstring_view line = text.substr(start, end - start);
        if (!continuing && !first) {
            const LineStart indented = TakeIndent(line);
            line = indented.rest;
            depth = indented.depth;
        }
        if (!line.empty() && line.back() == kBoldMark) {
            bold = true;
            line.remove_suffix(1);
        }
        // A TAB, between a name and its value or before the rest of a continued value, is a blank.
        for (const wchar_t c : line) {
            if (c == L'\n') continue;
            AppendBounded(work, c == L'\t' ? std::wstring_view(L" ") : std::wstring_view(&c, 1));
        }
        const size_t next = end + 2 <= text.size() ? end + 2 : text.size();
        continuing = next < text.size() && text[next] == L'\t';
        if (continuing) {
            // The value goes on behind the separator; its TAB becomes the blank after it.
            const wchar_t joint[] = {L' ', separator};
            AppendBounded(work, std::wstring_view(joint, separator == L'\0' ? 1 : 2));
        } else {
            const uint32_t level = (first ? 1 : 2) + depth;
            lines.push_back({level, work.substr(0, kNodeTextLength), bold});
            work.clear();
            bold = false;
            depth = 0;
            first = false;
        }
        start = next;
    }
    return lines;
}

HTREEITEM InsertReportLines(HWND tree, const std::vector<ReportTreeLine>& lines) {
    // The last item of each level; level 0 is the root.
    std::array<HTREEITEM, kDeepestLevel + 2> parents{TVI_ROOT};
    HTREEITEM first = nullptr;
    uint32_t current = 0;
    for (const ReportTreeLine& line : lines) {
        if (line.level > current + 1 || line.level > kDeepestLevel + 1) continue;
        TVINSERTSTRUCTW insert{};
        insert.hParent = parents[line.level - 1];
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT | TVIF_STATE;
        insert.item.pszText = const_cast<wchar_t*>(line.text.c_str());
        insert.item.state = TVIS_EXPANDED | (line.bold ? TVIS_BOLD : 0);
        insert.item.stateMask = TVIS_EXPANDED | TVIS_BOLD;
        const auto item =
            reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
        if (item == nullptr) break;
        if (first == nullptr) first = item;
        parents[line.level] = item;
        current = line.level;
    }
    return first;
}

}  // namespace velmo
