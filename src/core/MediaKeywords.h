#pragma once

#include <span>

#include "core/KeywordTable.h"
#include "core/PaperIds.h"

namespace velmo {

/// The word by which the rule texts and the option tables know a paper type.
using MediaKeyword = Keyword<MediaId>;

/// Every paper type, in id order. The spellings are part of the rule language, misspelt ones included.
std::span<const MediaKeyword> MediaTypeKeywords();

/// Null for a number that is no paper type.
const char* FindMediaKeyword(MediaId id);

}  // namespace velmo
