#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velmo {

/// How a device says which encoding its names are in: a number of the IANA registry of character sets, which the
/// device calls the name code of a text.
enum class DeviceCharset : uint32_t {
    Unknown = 0,
    System = 3,
    Latin1 = 4,
    ShiftJis = 17,
    Gb18030 = 33,
    Korean = 34,
    Utf8 = 1010,
    Chinese = 2025,
    Big5 = 2026,
};

/// The Windows code page of a device's character set. One that is not known is taken to be the system's.
unsigned GetCodePageForLanguage(DeviceCharset charset);

/// Converts a text of the device, in the code page of its name code, into `out`, always ended with a zero. True when
/// the whole text fitted and the name code is one the driver knows; a text of an unknown name code is converted as
/// the system's. A text that does not fit is cut, which is false too. Nothing is written when `out` is empty or the
/// conversion fails.
bool DeviceTextToWide(std::span<wchar_t> out, std::string_view text, DeviceCharset code);

/// A name that came from the device, whole.
std::wstring ConvertDeviceText(std::string_view text, DeviceCharset charset);

/// A name for the device, in its character set: as much of `text` as converts to at most `limit` bytes, cut between
/// UTF-16 units. Empty when nothing of it converts.
std::string ConvertToDeviceText(std::wstring_view text, DeviceCharset charset, size_t limit);

}  // namespace velmo
