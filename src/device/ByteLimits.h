#pragma once

// A device limits the names that it is sent in bytes of its own encoding, not in characters.

#include <cstddef>
#include <string_view>

namespace velmo {

struct DeviceRecord;

enum class TextEncoding { Ansi, Utf8 };

/// The most that a text may come to, without its terminator.
struct ByteLimit {
    size_t bytes = 0;
    TextEncoding encoding = TextEncoding::Ansi;
};

/// The encoding in which the device gets user and domain names.
TextEncoding GetNameEncoding(const DeviceRecord& device);

/// What every device takes of a user name.
inline constexpr size_t kShortUserNameBytes = 32;

/// 32 or 128.
size_t GetUserNameMaxBytes(const DeviceRecord& device);

/// 64, 252 or 255.
size_t GetDomainNameMaxBytes(const DeviceRecord& device);

/// The bytes that `text` comes to, without a terminator.
size_t GetAnsiLength(std::wstring_view text, TextEncoding encoding = TextEncoding::Ansi);

/// The longest beginning of `text` that is within the limit. No character is split.
std::wstring_view TruncateToByteLength(std::wstring_view text, ByteLimit limit);

/// True when some character of `text` takes more than one byte in the ANSI code page.
bool HasDoubleByteChar(std::wstring_view text);

}  // namespace velmo
