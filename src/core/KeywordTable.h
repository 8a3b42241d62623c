#pragma once

#include <algorithm>
#include <optional>
#include <string_view>

namespace velmo {

/// The word by which the rule texts and the option tables know a code. A table of them may give a code several words.
/// A table's words are literals, so `text` is terminated; it carries its length so that a look-up passes over the
/// words of other lengths at once.
template <class Code>
struct Keyword {
    Code id;
    std::string_view text;
};

/// The first word that `table` has for `id`, or null.
template <class Table, class Code>
constexpr const char* FindKeyword(const Table& table, Code id) {
    const auto row = std::ranges::find_if(table, [id](const auto& keyword) { return keyword.id == id; });
    return row == std::ranges::end(table) ? nullptr : row->text.data();
}

/// The code of exactly that word.
template <class Table>
constexpr auto FindCode(const Table& table, std::string_view text) {
    const auto row = std::ranges::find_if(table, [text](const auto& keyword) { return keyword.text == text; });
    return row == std::ranges::end(table) ? std::nullopt : std::optional(row->id);
}

}  // namespace velmo
