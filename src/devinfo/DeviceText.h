#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace velmo {

/// How a device says which encoding its names are in: a number of the IANA registry of character sets.
enum class DeviceCharset : uint32_t {
    Unknown = 0,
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

/// A name that came from the device.
std::wstring ConvertDeviceText(std::string_view text, DeviceCharset charset);

/// A name for the device, in its character set: as much of `text` as converts to at most `limit` bytes, cut between
/// UTF-16 units. Empty when nothing of it converts.
std::string ConvertToDeviceText(std::wstring_view text, DeviceCharset charset, size_t limit);

}  // namespace velmo
