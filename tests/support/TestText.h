#pragma once

// Makes doctest print wide texts when a check on them fails. Include it in place of doctest's own header.

#include <doctest/doctest.h>

#include <string>
#include <string_view>

#include "base/Text.h"
#include "base/Windows.h"

template <>
struct doctest::StringMaker<std::wstring_view> {
    static String convert(std::wstring_view text) { return velmo::WideToMultiByte(text, CP_UTF8).c_str(); }
};

template <>
struct doctest::StringMaker<std::wstring> : StringMaker<std::wstring_view> {};
