#pragma once

#include <string_view>

#include "base/Bytes.h"
#include "core/customization/CustomValueId.h"
#include "core/datafile/TokenFormat.h"

namespace velmo::datacompiler {

/// Collects the two areas of a driver data file or a customization file. It checks nothing, so that it can make
/// damaged files as well as sound ones.
class TokenFileWriter {
public:
    /// A token without data: the start of an element, or kEndToken.
    TokenFileWriter& Add(Token token);

    /// An attribute and its text.
    TokenFileWriter& Add(Token attribute, std::string_view text);

    /// A customization value. A binary one gets its length put in front; a text must bring its terminator.
    TokenFileWriter& Add(CustomValueId id, ByteView value, CustomValueKind kind = CustomValueKind::Binary);

    /// A customization value that is a number.
    TokenFileWriter& Add(CustomValueId id, uint32_t number);

    /// The file, with a header that has the given title.
    Bytes Finish(std::string_view title = {}) const;

private:
    Bytes tokens_;
    Bytes data_;
};

}  // namespace velmo::datacompiler
