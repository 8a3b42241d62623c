#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "base/Flags.h"
#include "base/ResourceIds.h"
#include "context/window/OptionLists.h"

namespace velmo {

/// A value as a record stores it. Any number, enumerator or word of flags converts to one and compares with one.
class RecordValue {
public:
    constexpr RecordValue() = default;

    // NOLINTBEGIN(google-explicit-constructor)
    template <class T>
        requires std::integral<T> || std::is_enum_v<T>
    constexpr RecordValue(T value) : number_(static_cast<int64_t>(value)) {}

    template <class Bit>
    constexpr RecordValue(Flags<Bit> flags) : number_(static_cast<int64_t>(flags.word())) {}
    // NOLINTEND(google-explicit-constructor)

    constexpr int64_t number() const { return number_; }

    /// The value as a `T`, cut to its width.
    template <class T>
    constexpr T as() const {
        if constexpr (requires { typename T::Word; }) {
            return T::FromWord(static_cast<T::Word>(number_));
        } else {
            return static_cast<T>(number_);
        }
    }

    friend constexpr bool operator==(RecordValue, RecordValue) = default;

private:
    int64_t number_ = 0;
};

/// The picture beside an option in an owner-drawn list.
using OptionPictures = decltype(SettingComboEntry::picture);

/// Without a `disabled` picture the normal one serves.
constexpr OptionPictures Icons(IconId normal, IconId disabled = IconId::None) {
    return OptionPicture<IconId>{normal, disabled};
}
constexpr OptionPictures Bitmaps(MaskedBitmap normal, MaskedBitmap disabled = {}) {
    return OptionPicture<MaskedBitmap>{normal, disabled};
}

/// A row of a constant option table: `{"NUP_2PAGES", PagesPerSheet::Two, text::TwoPages, 1}`.
struct Option {
    const char* keyword = "";          ///< The option's name in the rules and in reports.
    RecordValue value;                 ///< What the record holds for this option.
    StringId text{};                   ///< An option without any text is left out of its list.
    std::optional<uint32_t> sdkValue;  ///< What settings commands call it; without one they cannot choose it.
    ControlId button{};                ///< Its radio button.
    OptionPictures pictures;
    bool offered = true;  ///< False for an option that starts hidden and disabled, until the rules offer it.
};

/// One option of one item. Rows that are made at run time are written as this directly.
struct OptionRow {
    std::string keyword;
    RecordValue value;
    StringId text{};
    std::optional<uint32_t> sdkValue;
    ControlId button{};
    OptionPictures pictures;
    std::wstring displayText;  ///< Shown in place of `text` when not empty.
    bool shown = true;
    bool enabled = true;
    bool ruleControlled = true;  ///< False once the rules have declared the option unsupported.

    static OptionRow From(const Option& option) {
        return {.keyword = option.keyword,
                .value = option.value,
                .text = option.text,
                .sdkValue = option.sdkValue,
                .button = option.button,
                .pictures = option.pictures,
                .shown = option.offered,
                .enabled = option.offered};
    }

    /// True when the user can choose the option.
    bool offered() const { return shown && enabled; }
};

}  // namespace velmo
