#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velmo {

class DriverContext;

/// Where the decimal separator of shown and typed numbers comes from.
enum class SeparatorMode : uint32_t {
    /// The one that the driver's own texts use.
    Resources = 0,
    SystemLocale = 1,
    /// The user's locale as Windows defines it.
    UserLocale = 2,
    /// The user's locale as the user has customized it.
    UserSetting = 3,
    Given = 4,
};

/// The decimal separator, and the rewriting of the driver's texts to it.
class CmLocaleText {
public:
    explicit CmLocaleText(DriverContext& context) : context_(context) {}

    /// `given` is the separator of `SeparatorMode::Given`, and ignored otherwise.
    void SetMode(SeparatorMode mode, std::wstring_view given = {});

    /// The separator of the present mode; empty when it cannot be had.
    std::wstring GetDecimalSeparator() const;

    /// Replaces the separator of the driver's texts where it stands between the digits of a number: "2.5 mm" may
    /// become "2,5 mm", while "Page 2.x" stays.
    void LocalizeNumberSeparators(std::wstring& text) const;

    /// Replaces the separator of the driver's texts wherever it stands.
    void ReplaceSeparatorCharacters(std::wstring& text) const;

private:
    struct Replacement {
        wchar_t from;
        wchar_t to;
    };
    std::optional<Replacement> replacement() const;

    DriverContext& context_;
    SeparatorMode mode_ = SeparatorMode::Resources;
    std::wstring given_;
};

/// What `ParseLocaleNumber` answers for a text that is no number, or one that is too large.
inline constexpr uint16_t kInvalidNumber = 0xFFFF;

/// A typed number in hundredths; further decimals are dropped. The text is an optional plus sign, then digits with at
/// most one `separator`, which may not be the text's first character.
uint16_t ParseHundredths(std::wstring_view text, wchar_t separator);

/// `ParseHundredths` with the context's decimal separator.
uint16_t ParseLocaleNumber(DriverContext& context, std::wstring_view text);

}  // namespace velmo
