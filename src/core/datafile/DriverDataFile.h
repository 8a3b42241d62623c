#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/Bytes.h"
#include "base/Text.h"
#include "core/datafile/DriverDataRecord.h"
#include "core/datafile/TokenFormat.h"

namespace velmo {

/// Parses the ".XPD" file at `path`. Empty when it is missing or damaged; unknown items and keywords are no damage.
std::optional<DriverDataRecord> LoadDriverDataRecord(ZStringView path);

/// The same for a file in memory.
std::optional<DriverDataRecord> LoadDriverDataRecord(ByteView image);

/// A sign and decimal digits, up to the first other character; 0 without digits. Wraps at 32 bits.
uint32_t ParseDecimalInt(std::string_view text);

/// "major.fraction", as the major number in the high word and thousandths in the low one.
uint32_t ParseVersionNumber(std::string_view text);

/// The first four characters, the first in the lowest byte.
uint32_t MakeFourCharCode(std::string_view text);

/// One pass over the two areas of a driver data file. After a failure every token is an end token, so that the
/// builders unwind by themselves and one test of `ok()` at the end is enough.
class DriverDataFile {
public:
    DriverDataFile(ByteView tokens, ByteView texts, unsigned codePage)
        : tokens_(tokens), texts_(texts), codePage_(codePage) {}

    bool ok() const { return tokens_.ok() && texts_.ok(); }

    Token NextToken() { return ok() ? tokens_.Read<Token>() : kEndToken; }

    /// The text of the attribute whose token has just been read.
    std::string_view ReadDriverDataString() { return texts_.ReadTerminatedText(); }

    /// The same, widened into `field`. A text of `capacity` bytes or more leaves the field as it was.
    void ReadDriverDataWideString(std::wstring& field, size_t capacity);

    /// Passes over the attribute or the element that `token` starts. Nesting deeper than 50 is a failure.
    void SkipDriverDataItem(Token token);

private:
    ByteReader tokens_;
    ByteReader texts_;
    unsigned codePage_;
};

}  // namespace velmo
