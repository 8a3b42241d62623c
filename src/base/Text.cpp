#include "base/Text.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cwchar>

#include "base/Windows.h"

namespace velmo {
namespace {

constexpr unsigned kCodePageGbk = 936;
constexpr unsigned kCodePageGb18030 = 54936;

template <typename Char>
bool CopyTerminated(std::span<Char> field, std::basic_string_view<Char> text) {
    if (field.empty()) return false;
    const size_t length = std::min(text.size(), field.size() - 1);
    // The text may be a view of the field itself.
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): sized
    std::char_traits<Char>::move(field.data(), text.data(), length);
    field[length] = Char{};
    return length == text.size();
}

template <typename Char>
bool CopyPadded(std::span<Char> field, std::basic_string_view<Char> text) {
    const bool whole = CopyTerminated(field, text);
    std::ranges::fill(field.subspan(std::min(text.size(), field.size())), Char{});
    return whole;
}

/// At most `length` units of `text`, without half of a surrogate pair at the end.
std::wstring_view WholeCharacters(std::wstring_view text, size_t length) {
    if (length >= text.size()) return text;
    return text.substr(0, length > 0 && IS_HIGH_SURROGATE(text[length - 1]) ? length - 1 : length);
}

char ToAsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

unsigned ConversionCodePage(unsigned ansiCodePage) {
    return ansiCodePage == kCodePageGbk ? kCodePageGb18030 : ansiCodePage;
}

std::string WideToMultiByte(std::wstring_view text, unsigned codePage) {
    if (text.empty()) return {};
    const auto convert = [&](char* buffer, size_t size) {
        return static_cast<size_t>(WideCharToMultiByte(codePage, 0, text.data(), static_cast<int>(text.size()), buffer,
                                                       static_cast<int>(size), nullptr, nullptr));
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), result.size());
    return result;
}

std::wstring MultiByteToWide(std::string_view text, unsigned codePage) {
    if (text.empty()) return {};
    // No code page yields more UTF-16 units than it had bytes.
    std::wstring result(text.size(), L'\0');
    const int size = static_cast<int>(text.size());
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): sized
    result.resize(static_cast<size_t>(MultiByteToWideChar(codePage, 0, text.data(), size, result.data(), size)));
    return result;
}

std::string WideToAnsi(std::wstring_view text) {
    return WideToMultiByte(text, ConversionCodePage(GetACP()));
}

std::wstring AnsiToWide(std::string_view text) {
    return MultiByteToWide(text, ConversionCodePage(GetACP()));
}

bool WideToAnsiBounded(std::span<char> field, std::wstring_view text) {
    if (field.empty()) return false;
    std::wstring_view kept = WholeCharacters(text, field.size() - 1);
    std::string converted = WideToAnsi(kept);
    // Shortening the source, not the result, is what keeps a multi-byte character in one piece.
    while (converted.size() >= field.size()) {
        kept = WholeCharacters(kept, kept.size() - 1);
        converted = WideToAnsi(kept);
    }
    CopyText(field, converted);
    return kept.size() == text.size();
}

bool AnsiToWideBounded(std::span<wchar_t> field, std::string_view text) {
    if (field.empty()) return false;
    const std::wstring converted = AnsiToWide(text);
    CopyText(field, WholeCharacters(converted, field.size() - 1));
    return converted.size() < field.size();
}

bool CopyText(std::span<wchar_t> field, std::wstring_view text) {
    return CopyTerminated(field, text);
}

bool CopyText(std::span<char> field, std::string_view text) {
    return CopyTerminated(field, text);
}

bool SetFieldText(std::span<wchar_t> field, std::wstring_view text) {
    return CopyPadded(field, text);
}

bool SetFieldText(std::span<char> field, std::string_view text) {
    return CopyPadded(field, text);
}

std::wstring BuildFileFilter(std::wstring_view name, std::wstring_view pattern) {
    std::wstring filter(name);
    filter.push_back(L'\0');
    filter.append(pattern);
    filter.push_back(L'\0');
    return filter;
}

std::wstring WideTextFromBytes(ByteView bytes) {
    std::wstring text(bytes.size() / sizeof(wchar_t), L'\0');
    CopyBytes(std::as_writable_bytes(std::span(text)), bytes);
    text.resize(FieldText(text).size());
    return text;
}

ByteView TerminatedBytesOf(ZStringView text) {
    return std::as_bytes(std::span(text.c_str(), text.size() + 1));
}

std::vector<std::wstring_view> SplitMultiString(const wchar_t* list) {
    std::vector<std::wstring_view> texts;
    while (list && *list != L'\0') list += texts.emplace_back(list).size() + 1;
    return texts;
}

bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) return false;
    const int length = static_cast<int>(a.size());
    // NOLINTNEXTLINE(bugprone-suspicious-stringview-data-usage): sized
    return length == 0 || CompareStringOrdinal(a.data(), length, b.data(), length, TRUE) == CSTR_EQUAL;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, ToAsciiLower, ToAsciiLower);
}

std::wstring Format(const wchar_t* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::wstring text(static_cast<size_t>(std::max(_vscwprintf(format, arguments), 0)), L'\0');
    va_end(arguments);
    va_start(arguments, format);
    _vsnwprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    return text;
}

std::string Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text(static_cast<size_t>(std::max(std::vsnprintf(nullptr, 0, format, arguments), 0)), '\0');
    va_end(arguments);
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    va_end(arguments);
    return text;
}

std::wstring_view TrimBlanks(std::wstring_view text) {
    const size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

std::wstring_view FindFileName(std::wstring_view path) {
    return path.substr(FindDirectory(path).size());
}

std::string_view FindFileNameA(std::string_view path) {
    const size_t separator = path.rfind('\\');
    return separator == std::string_view::npos ? path : path.substr(separator + 1);
}

std::wstring_view FindDirectory(std::wstring_view path) {
    const size_t separator = path.rfind(L'\\');
    return path.substr(0, separator == std::wstring_view::npos ? 0 : separator + 1);
}

std::wstring JoinPath(std::wstring_view parent, std::wstring_view child) {
    std::wstring path(parent);
    if (!parent.empty() && !child.empty() && !parent.ends_with(L'\\') && !child.starts_with(L'\\')) path += L'\\';
    return path.append(child);
}

}  // namespace velmo
