/*
 * Cuts the pattern at its placeholders and joins the pieces with the values.
 */
#include "base/Placeholders.h"

namespace velmo {

std::wstring FillPlaceholders(std::wstring_view pattern, std::initializer_list<std::wstring_view> values) {
    std::wstring text;
    for (const std::wstring_view value : values) {
        const size_t start = pattern.find(L'%');
        const size_t end = pattern.find_first_of(L"dius", start);
        // Without a `%`, `start` is npos and this search fails too, so surplus values are dropped.
        if (end == std::wstring_view::npos) break;
        text.append(pattern.substr(0, start)).append(value);
        pattern.remove_prefix(end + 1);
    }
    return text.append(pattern);
}

}  // namespace velmo
