#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Bytes.h"

namespace velmo {

/// Text that is known to be terminated, for parameters that go on to the system without a copy.
class ZStringView : public std::wstring_view {
public:
    // NOLINTBEGIN(google-explicit-constructor)
    constexpr ZStringView() : ZStringView(L"") {}
    /// A null pointer is the empty text.
    constexpr ZStringView(const wchar_t* text) : std::wstring_view(text ? text : L"") {}
    constexpr ZStringView(const std::wstring& text) : std::wstring_view(text) {}
    // NOLINTEND(google-explicit-constructor)

    [[nodiscard]] constexpr const wchar_t* c_str() const { return data(); }  // NOLINT(readability-identifier-naming)

private:
    using std::wstring_view::remove_suffix;
};

/// The code page for 8-bit text on a system whose ANSI code page is `ansiCodePage`: GB18030 stands in for GBK.
[[nodiscard]] unsigned ConversionCodePage(unsigned ansiCodePage);

/// Converts between UTF-16 and the system's 8-bit text.
[[nodiscard]] std::string WideToAnsi(std::wstring_view text);
[[nodiscard]] std::wstring AnsiToWide(std::string_view text);

/// Converts between UTF-16 and a named code page, such as `CP_UTF8`.
[[nodiscard]] std::string WideToMultiByte(std::wstring_view text, unsigned codePage);
[[nodiscard]] std::wstring MultiByteToWide(std::string_view text, unsigned codePage);

/// Converts into a fixed field, like `CopyText`. Text that does not fit is cut between characters.
bool WideToAnsiBounded(std::span<char> field, std::wstring_view text);
bool AnsiToWideBounded(std::span<wchar_t> field, std::string_view text);

/// The text in a fixed field: up to the first terminator, or all of the field when it has none.
[[nodiscard]] constexpr std::wstring_view FieldText(std::span<const wchar_t> field) {
    const std::wstring_view whole(field.data(), field.size());
    return whole.substr(0, whole.find(L'\0'));
}
[[nodiscard]] constexpr std::string_view FieldText(std::span<const char> field) {
    const std::string_view whole(field.data(), field.size());
    return whole.substr(0, whole.find('\0'));
}

/// Whether the terminated `word` is exactly `text`. It reads the word only as far as the two agree, so that looking a
/// text up in a table of words does not measure every word of the table.
[[nodiscard]] constexpr bool SpellsExactly(const char* word, std::string_view text) {
    for (const char letter : text) {
        if (*word == '\0' || *word != letter) return false;
        ++word;
    }
    return *word == '\0';
}

/// Copies `text` into a fixed field and terminates it; what lies behind the terminator is left alone, so this suits a
/// caller's buffer. False when the text had to be cut.
bool CopyText(std::span<wchar_t> field, std::wstring_view text);
bool CopyText(std::span<char> field, std::string_view text);

/// A type of file for the system's file dialog: its name and its pattern, each ended by a null, and a null after both.
[[nodiscard]] std::wstring BuildFileFilter(std::wstring_view name, std::wstring_view pattern);

/// Like `CopyText`, and zeroes the rest of the field, so that records which are stored or compared keep no residue.
bool SetFieldText(std::span<wchar_t> field, std::wstring_view text);
bool SetFieldText(std::span<char> field, std::string_view text);

/// The UTF-16 text in `bytes`, whatever their alignment, up to the first terminator or the end.
[[nodiscard]] std::wstring WideTextFromBytes(ByteView bytes);

/// The bytes of `text` with its terminator, as the registry and the printer's data store keep a string.
[[nodiscard]] ByteView TerminatedBytesOf(ZStringView text);

/// The texts of a list in which each is terminated and an empty one ends the list. Null is the empty list.
[[nodiscard]] std::vector<std::wstring_view> SplitMultiString(const wchar_t* list);

/// Compares without regard to case, the same in every locale. The 8-bit form folds ASCII letters only.
[[nodiscard]] bool EqualsIgnoringCase(std::wstring_view a, std::wstring_view b);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);

/// `printf` into a string. The wide form follows the Windows rule that "%s" is a wide text. Arguments must be numbers
/// or terminated texts.
[[nodiscard]] std::wstring Format(const wchar_t* format, ...);
[[nodiscard, gnu::format(printf, 1, 2)]] std::string Format(const char* format, ...);

/// `text` without the blanks (U+0020) that it begins or ends with.
[[nodiscard]] std::wstring_view TrimBlanks(std::wstring_view text);

/// What follows the last backslash of `path`; all of it when there is none.
[[nodiscard]] std::wstring_view FindFileName(std::wstring_view path);
[[nodiscard]] std::string_view FindFileNameA(std::string_view path);

/// `path` up to and including its last backslash; empty when there is none.
[[nodiscard]] std::wstring_view FindDirectory(std::wstring_view path);

/// The two joined by one backslash, added where neither brings its own; an empty one is skipped. Serves file and
/// registry paths alike.
[[nodiscard]] std::wstring JoinPath(std::wstring_view parent, std::wstring_view child);

}  // namespace velmo
