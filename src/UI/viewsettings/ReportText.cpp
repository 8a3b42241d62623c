/*
 * Collects report text in one bounded string and prepares strings for it. Every line goes through
 * Append, which does the cutting; its false result passes up through the && chains, so the pieces
 * after a cut are not tried. A bold value also reaches back to the first line through MarkTitle,
 * which inserts rather than appends. The free functions keep no state.
 */
#include "UI/viewsettings/ReportText.h"

#include <algorithm>
#include <cstdlib>

namespace velmo {

bool ReportText::Append(std::wstring_view part) {
    if (full_) return false;
    // One place stays free for the terminator, and the min keeps the subtraction from wrapping:
    // with capacity 10 and 9 characters held, room is 0.
    const size_t room = capacity_ - 1 - std::min(text_.size(), capacity_ - 1);
    if (part.size() <= room) {
        text_.append(part);
        return true;
    }
    text_.append(part.substr(0, room));
    full_ = true;
    return false;
}

bool ReportText::AppendItemName(std::wstring_view name) {
    return Append(name) && Append(L"\t");
}

bool ReportText::AppendItemValue(std::wstring_view value, bool bold) {
    if (!Append(value)) return false;
    if (bold && !Append(std::wstring_view(&kBoldMark, 1))) return false;
    if (!Append(L"\r\n")) return false;
    // Marked only once the line end is in: on a section's first line, MarkTitle finds the end by
    // its CR.
    if (bold) MarkTitle();
    return true;
}

bool ReportText::AppendContinuation(std::wstring_view value, bool bold) {
    return Append(L"\t") && AppendItemValue(value, bold);
}

bool ReportText::AppendLine(std::wstring_view line) {
    return Append(line) && Append(L"\r\n");
}

void ReportText::MarkTitle() {
    const size_t end = text_.find_first_of(std::wstring_view(L"\r\x11", 2), 1);
    if (end == std::wstring::npos || text_[end] == kBoldMark) return;
    text_.insert(end, 1, kBoldMark);
    // A full text gives up its last character rather than its terminator.
    if (text_.size() > capacity_ - 1) text_.resize(capacity_ - 1);
}

std::optional<std::wstring> IndentReportLines(std::wstring_view source, bool mark) {
    constexpr size_t kLongestSource = 499;
    constexpr std::wstring_view kIndent = L"    ";
    if (source.size() > kLongestSource) return std::nullopt;
    std::wstring lines(kIndent);
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] != L'\r') {
            lines += source[i];
            continue;
        }
        if (mark) lines += kBoldMark;
        lines += L"\r\n";
        lines += kIndent;
        ++i;  // the LF of the line end
    }
    // The last line ends where its mark, or else its CR, stood.
    size_t end = lines.rfind(kBoldMark);
    // With `mark`, "a CR LF b CR LF" has a mark after both a and b; the cut at the last one drops
    // it, its CR LF and the indent added behind it.
    if (end == std::wstring::npos) end = lines.rfind(L'\r');
    if (end != std::wstring::npos) lines.resize(end);
    return lines;
}

std::wstring_view IndentBlanks(ReportIndent indent) {
    constexpr std::wstring_view kBlanks = L"      ";
    return kBlanks.substr(0, 2 * static_cast<size_t>(indent));
}

std::wstring FormatReportText(std::wstring_view format, std::initializer_list<std::wstring_view> arguments) {
    std::wstring result;
    result.reserve(format.size() + 16);
    // A single pass over the format: an argument that itself contains "%1" is copied as it is and
    // not expanded again.
    for (size_t i = 0; i < format.size(); ++i) {
        const wchar_t next = i + 1 < format.size() ? format[i + 1] : L'\0';
        if (format[i] == L'%' && next == L'%') {
            result += L'%';
            ++i;
        } else if (format[i] == L'%' && next >= L'1' && next <= L'9' &&
                   static_cast<size_t>(next - L'1') < arguments.size()) {
            result += arguments.begin()[next - L'1'];
            ++i;
        } else {
            result += format[i];
        }
    }
    return result;
}

std::wstring FormatFixedPoint(int32_t value, int decimals) {
    int64_t scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    // Widened first, because the magnitude of the lowest int32_t does not fit in 32 bits.
    const int64_t magnitude = std::llabs(int64_t{value});
    std::wstring fraction = std::to_wstring(magnitude % scale);
    fraction.insert(0, static_cast<size_t>(decimals) - fraction.size(), L'0');
    // The sign comes from `value`, since the whole part of -5 with 2 decimals is 0 and carries
    // none.
    return (value < 0 ? L"-" : L"") + std::to_wstring(magnitude / scale) + (decimals > 0 ? L"." + fraction : L"");
}

}  // namespace velmo
