#pragma once

// The text of a device type file: UTF-16 lines of a key, "=" and its words, behind a byte-order mark and a header
// line, with every byte complemented on disk. Files of other driver versions are read and written, so every rule
// here about lines, order and escapes is file format.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/Bytes.h"

namespace velmo {

using TypeFileWords = std::vector<std::wstring>;

/// Keys and their words, in key order: code unit by code unit, a prefix before the longer text.
using TypeFileDocument = std::map<std::wstring, TypeFileWords, std::less<>>;

/// The stored file. A key without words is left out; the words of a key are written in key order, and a line break
/// inside a word travels as U+0000.
[[nodiscard]] Bytes WriteTypeFileText(const TypeFileDocument& document);

/// The keys and words of a stored file, one line per word or one line per key with the words separated by two
/// U+0007. Lines without "=", an empty key or an empty word are passed over. Empty for a file that does not begin
/// with the byte-order mark and the header line.
[[nodiscard]] std::optional<TypeFileDocument> ReadTypeFileText(ByteView stored);

}  // namespace velmo
