#pragma once

#include <string_view>
#include <vector>

#include "core/datafile/DriverDataKeywords.h"
#include "core/datafile/DriverDataTokens.h"

namespace velmo::datacompiler {

/// What the text of an attribute must be.
enum class ValueForm { Text, Number, Keyword, Count };

/// An attribute under the name that it has in sources.
struct AttributeRule {
    std::string_view name;
    DataAttribute token;
    ValueForm form;
    size_t maxLength = 0;       // of a Text
    DataKeywordTable keywords;  // of a Keyword
    std::string_view counted;   // of a Count: the entries, which are counted when the source gives no number
};

/// An element under the name that it has in sources.
struct ElementRule {
    std::string_view name;
    DataElement token;
    std::vector<std::string_view> parents;  // where it may stand; an empty name is the top level
    std::vector<AttributeRule> attributes;
};

/// The rule for an element `name` inside `parent`; null when none may stand there.
const ElementRule* FindElementRule(std::string_view name, std::string_view parent);

}  // namespace velmo::datacompiler
