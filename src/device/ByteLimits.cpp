/*
 * Translates a device's settings into byte limits and an encoding for names, and measures and cuts
 * text by them. Setting values without a case of their own give the smallest limit.
 */
#include "device/ByteLimits.h"

#include "base/Text.h"
#include "device/DeviceRecord.h"

namespace velmo {

TextEncoding GetNameEncoding(const DeviceRecord& device) {
    return device.enabled.has(FlagId::UnicodeTqla) ? TextEncoding::Utf8 : TextEncoding::Ansi;
}

size_t GetUserNameMaxBytes(const DeviceRecord& device) {
    return device.details.userNameMaxBytes == NameByteLimit::Max128 ? 128 : kShortUserNameBytes;
}

size_t GetDomainNameMaxBytes(const DeviceRecord& device) {
    switch (device.details.domainNameMaxBytes) {
    case NameByteLimit::Max252: return 252;
    case NameByteLimit::Max255: return 255;
    default: return 64;
    }
}

size_t GetAnsiLength(std::wstring_view text, TextEncoding encoding) {
    return (encoding == TextEncoding::Utf8 ? WideToMultiByte(text, CP_UTF8) : WideToAnsi(text)).size();
}

std::wstring_view TruncateToByteLength(std::wstring_view text, ByteLimit limit) {
    size_t kept = 0;
    size_t bytes = 0;
    while (kept < text.size()) {
        // A surrogate pair is measured and kept as one character, since its halves cannot be
        // encoded separately. With a UTF-8 limit of 4 bytes, "a€b" counts 1, 4, then 5, so "a€" is
        // kept; with a limit of 3, only "a".
        const bool pair = kept + 1 < text.size() && IS_SURROGATE_PAIR(text[kept], text[kept + 1]);
        const std::wstring_view character = text.substr(kept, pair ? 2 : 1);
        bytes += GetAnsiLength(character, limit.encoding);
        if (bytes > limit.bytes) break;
        kept += character.size();
    }
    return text.substr(0, kept);
}

bool HasDoubleByteChar(std::wstring_view text) {
    return GetAnsiLength(text) > text.size();
}

}  // namespace velmo
