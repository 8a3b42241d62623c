#pragma once

// The text of the settings report. A section is a title line and then one line for each setting:
//
//     name TAB value [bold mark] CR LF
//
// A name that begins with 2, 4 or 6 blanks belongs one, two or three levels below the line above it. A line that
// begins with a TAB continues the value of the line above. Once any value of a section is marked, so is its title.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

/// Follows a value that differs from the driver's default settings.
inline constexpr wchar_t kBoldMark = L'\x11';

/// What joins two sections of the clipboard text: CR LF, 72 "=", CR LF.
inline constexpr std::wstring_view kSectionSeparator =
    L"\r\n========================================================================\r\n";

/// The characters a section holds at most, with its terminator.
inline constexpr size_t kSectionCapacity = 20'000;

/// How far a name stands below the line above it.
enum class ReportIndent : uint8_t { None = 0, One = 1, Two = 2, Three = 3 };

/// A section of the report, or a part of one that is built apart and then appended. Every append is bounded by the
/// capacity: the first one that does not fit is cut, and nothing is appended after it, so a full text ends with a cut
/// line and is still well formed up to there.
class ReportText {
public:
    /// `capacity` counts the terminator that a copy in a fixed buffer would need.
    explicit ReportText(size_t capacity = kSectionCapacity) : capacity_(capacity) {}

    const std::wstring& str() const { return text_; }
    bool empty() const { return text_.empty(); }
    /// True once an append was cut.
    bool full() const { return full_; }

    /// Appends as much of `part` as fits; false when it had to be cut.
    bool Append(std::wstring_view part);

    /// The name and a TAB.
    bool AppendItemName(std::wstring_view name);
    /// The value, the bold mark when `bold`, and CR LF. A bold value also marks the section's title.
    bool AppendItemValue(std::wstring_view value, bool bold);
    /// A further part of the value of the line above, on a line of its own.
    bool AppendContinuation(std::wstring_view value, bool bold);
    /// A heading or a plain line; it marks nothing.
    bool AppendLine(std::wstring_view line);

private:
    /// Puts the bold mark at the end of the first line, unless it has one.
    void MarkTitle();

    size_t capacity_;
    std::wstring text_;
    bool full_ = false;
};

/// The lines of `source`, each indented by 4 blanks and, when `mark`, every line end but the last marked bold; the
/// line end after the last line is dropped. None for a source of 500 characters or more.
std::optional<std::wstring> IndentReportLines(std::wstring_view source, bool mark);

/// The blanks of an indent.
std::wstring_view IndentBlanks(ReportIndent indent);

/// `format` with "%1" to "%9" replaced by the arguments and "%%" by "%". A placeholder without an argument, and any
/// other "%", stand as they are, so that no wording of a resource text can make the result unsafe.
std::wstring FormatReportText(std::wstring_view format, std::initializer_list<std::wstring_view> arguments);

/// `value` with `decimals` places behind the point: 2100 with 1 is "210.0", -5 with 2 is "-0.05".
std::wstring FormatFixedPoint(int32_t value, int decimals);

}  // namespace velmo
