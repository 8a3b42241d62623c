#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>

#include "rules/HostTypes.h"

namespace velmo {

/// The value that an action or a table cell gives to the rules. It owns nothing: see `CmSvItem::TextResult`.
using rules::TaggedValue;

/// The words of a rule's call `action(Group$Name, ["REFRESH", "PUNCH", 2])`; numbers arrive as their digits.
class RuleAction {
public:
    constexpr explicit RuleAction(std::span<const char* const> words) : words_(words) {}

    constexpr size_t size() const { return words_.size(); }

    /// Empty for a word that the rule did not give.
    constexpr std::string_view operator[](size_t index) const {
        return index < words_.size() && words_[index] ? words_[index] : "";
    }

    /// True unless the rule left a word out.
    constexpr bool hasEveryWord() const {
        return std::ranges::none_of(words_, [](const char* word) { return word == nullptr; });
    }

    /// True when the first word is `name`, whatever follows.
    constexpr bool is(std::string_view name) const { return (*this)[0] == name; }

    /// True when the first word is `name` and exactly `arguments` words follow.
    constexpr bool is(std::string_view name, size_t arguments) const { return is(name) && size() == arguments + 1; }

private:
    std::span<const char* const> words_;
};

}  // namespace velmo
