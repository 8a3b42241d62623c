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
    Korean = 34,
    Utf8 = 1010,
    Chinese = 2025,
    Big5 = 2026,
};

/// A name that came from the device. An encoding that is not known is taken to be the system's.
std::wstring ConvertDeviceText(std::string_view text, DeviceCharset charset);

}  // namespace velmo
