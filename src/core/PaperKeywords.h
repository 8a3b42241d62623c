#pragma once

// The words by which the rule texts and the option tables know paper sizes, sources and types. Their spelling and the
// order of the rows are part of the rule language.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/KeywordTable.h"
#include "core/PaperIds.h"

namespace velmo {

std::span<const Keyword<PaperCode>> PaperSizeKeywords();
std::span<const Keyword<PaperSource>> PaperSourceKeywords();

/// True for "USER" and whatever begins with it: the words of user-defined sizes.
bool IsUserPaperKeyword(std::string_view keyword);

/// The code of a word. Every user-defined size is `PaperCode::Custom`.
std::optional<PaperCode> FindPaperCode(std::string_view keyword);
std::optional<PaperSource> FindPaperSource(std::string_view keyword);
std::optional<MediaId> FindMediaId(std::string_view keyword);

/// The word for a code that has none of its own: "UNDEFINED" and the number.
std::string UndefinedKeyword(int32_t code);

/// The first word of the code, else its `UndefinedKeyword`.
std::string KeywordOf(PaperCode code);
std::string KeywordOf(PaperSource source);
std::string KeywordOf(MediaId media);

}  // namespace velmo
