#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace velmo {

/// Puts `values`, in order, in the places of a resource text's "%s", "%d" and the like. Unlike `Format`, it is safe
/// with a translated text whose placeholders are of the wrong type or number.
[[nodiscard]] std::wstring FillPlaceholders(std::wstring_view pattern, std::initializer_list<std::wstring_view> values);

}  // namespace velmo
