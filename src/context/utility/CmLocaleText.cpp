/*
 * Finds the decimal separator of the present mode, rewrites the driver's texts to it and reads
 * typed numbers with it. Rewriting swaps the first character of the resource separator for that of
 * the mode's separator, so a text keeps its length.
 */
#include "context/utility/CmLocaleText.h"

#include <algorithm>
#include <array>

#include "context/DriverContext.h"
#include "ids/Entry.h"

namespace velmo {
namespace {

bool IsDigit(wchar_t character) {
    return character >= L'0' && character <= L'9';
}

// `LOCALE_NOUSEROVERRIDE` in `flags` asks for the locale's standard value; with 0 the user's own
// change in the Windows settings counts.
std::wstring LocaleSeparator(LCID locale, LCTYPE flags) {
    std::array<wchar_t, 10> separator{};
    GetLocaleInfoW(locale, LOCALE_SDECIMAL | flags, separator.data(), separator.size());
    return std::wstring(FieldText(separator));
}

}  // namespace

void CmLocaleText::SetMode(SeparatorMode mode, std::wstring_view given) {
    mode_ = mode;
    given_ = given;
}

std::wstring CmLocaleText::GetDecimalSeparator() const {
    switch (mode_) {
    case SeparatorMode::Resources: return context_.text(text::DecimalSeparator);
    case SeparatorMode::SystemLocale: return LocaleSeparator(LOCALE_SYSTEM_DEFAULT, LOCALE_NOUSEROVERRIDE);
    case SeparatorMode::UserLocale: return LocaleSeparator(LOCALE_USER_DEFAULT, LOCALE_NOUSEROVERRIDE);
    case SeparatorMode::UserSetting: return LocaleSeparator(LOCALE_USER_DEFAULT, 0);
    case SeparatorMode::Given: return given_;
    }
    return {};
}

// Empty means that there is nothing to rewrite: in `Resources` mode the texts already have the
// right separator, and an empty separator has no first character to take.
std::optional<CmLocaleText::Replacement> CmLocaleText::replacement() const {
    if (mode_ == SeparatorMode::Resources) return std::nullopt;
    const std::wstring from = context_.text(text::DecimalSeparator);
    const std::wstring to = GetDecimalSeparator();
    if (from.empty() || to.empty()) return std::nullopt;
    return Replacement{from.front(), to.front()};
}

void CmLocaleText::LocalizeNumberSeparators(std::wstring& text) const {
    const auto separator = replacement();
    if (!separator) return;

    const auto skipDigits = [&text](auto from) { return std::find_if_not(from, text.end(), IsDigit); };
    // Each round starts at a digit, so a separator with no digit before it stays. After a
    // replacement the search goes on behind the decimals, which turns "1.2.3" into "1,2.3" when a
    // point becomes a comma.
    for (auto at = text.begin(); (at = std::find_if(at, text.end(), IsDigit)) != text.end();) {
        at = skipDigits(at);
        if (at == text.end() || *at != separator->from) continue;
        const auto afterDecimals = skipDigits(at + 1);
        if (afterDecimals != at + 1) *at = separator->to;
        at = afterDecimals;
    }
}

void CmLocaleText::ReplaceSeparatorCharacters(std::wstring& text) const {
    if (const auto separator = replacement()) std::ranges::replace(text, separator->from, separator->to);
}

uint16_t ParseHundredths(std::wstring_view text, wchar_t separator) {
    if (text.starts_with(separator)) return kInvalidNumber;
    if (text.starts_with(L'+')) text.remove_prefix(1);

    const size_t point = text.find(separator);
    const std::wstring_view whole = text.substr(0, point);
    const std::wstring_view decimals = point == std::wstring_view::npos ? L"" : text.substr(point + 1);
    if (whole.empty() && decimals.empty()) return kInvalidNumber;
    if (!std::ranges::all_of(whole, IsDigit) || !std::ranges::all_of(decimals, IsDigit)) return kInvalidNumber;

    // Saturating at every digit keeps a long text from wrapping round to a valid value.
    uint32_t value = 0;
    const auto append = [&value](wchar_t digit) {
        value = std::min<uint32_t>(value * 10 + digit - L'0', kInvalidNumber);
    };
    std::ranges::for_each(whole, append);
    // Two decimals are appended in any case, as zeros where the text has none: "2.5" grows from 2
    // to 25 to 250, and "12.345" stops at 1234. A result of 65535 means an invalid number, which
    // leaves 655.34 as the largest value.
    append(!decimals.empty() ? decimals[0] : L'0');
    append(decimals.size() > 1 ? decimals[1] : L'0');
    return static_cast<uint16_t>(value);
}

uint16_t ParseLocaleNumber(DriverContext& context, std::wstring_view text) {
    const std::wstring separator = context.userData().utility().localeText().GetDecimalSeparator();
    // With no separator to be had, a null character is passed, so a typed point or comma fails the
    // digit test and only whole numbers are read.
    return ParseHundredths(text, separator.empty() ? L'\0' : separator.front());
}

}  // namespace velmo
