#pragma once

// The texts of the environment lines of the settings report: the operating system and the installed files.

#include <optional>
#include <string>

#include "base/Text.h"

namespace velmo {

class DriverContext;

/// The longest text of a file line's version and date, and of the operating-system value.
inline constexpr size_t kEnvironmentTextLength = 511;

/// How a file's date is written.
enum class DateStyle {
    /// "yy/mm/dd hh:mm", the hour from 0 to 23.
    YearFirst24Hour,
    /// "mm/dd/yy hh:mm AM", the hour from 1 to 12.
    MonthFirst12Hour,
};

/// The calendar fields as a date text of `style`, behind the four TABs that put it in its column.
[[nodiscard]] std::wstring FormatDateText(const SYSTEMTIME& time, DateStyle style);

/// The operating system as WMI describes it: its caption, the other type description, the version in parentheses, the
/// service pack and the architecture, with single blanks between those that it has. Nothing when WMI gives no
/// answer or the text would pass `kEnvironmentTextLength`. COM must be usable on the calling thread.
[[nodiscard]] std::optional<std::wstring> QueryOperatingSystemText();

/// A TAB and the product version of the file. Two TABs when the file has no version resource, and nothing when its
/// resource has no translation.
[[nodiscard]] std::wstring FormatProductVersion(ZStringView path);

/// The file's last-write time in local time, behind four TABs, in the style of the driver's language. The file is
/// looked for in the system directory when `path` does not name it. Nothing when neither place has it or the context
/// has no driver data; empty when its time cannot be read.
[[nodiscard]] std::optional<std::wstring> FormatFileDate(DriverContext& context, ZStringView path);

/// The version and then the date of a file, for its line among the installed files. A file without a date has the
/// version alone.
[[nodiscard]] std::wstring FormatFileVersionAndDate(DriverContext& context, ZStringView path);

/// The full path of the module of the port monitor `monitorName`, in the system directory. Empty without a monitor,
/// when the monitor is not registered, or when the path would pass `MAX_PATH`.
[[nodiscard]] std::wstring GetMonitorDriverPath(std::wstring_view monitorName);

}  // namespace velmo
