#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/record/PdlPrivateBlock.h"

namespace velmo {

inline constexpr size_t kMailboxCount = 100;

/// Makes `number` the only mailbox of the set. False, with the set unchanged, for a number that no mailbox has.
constexpr bool SelectSingleMailbox(MailboxSet& set, size_t number) {
    if (number >= kMailboxCount) return false;
    set = {};
    set[number / 8] = static_cast<uint8_t>(1U << number % 8);
    return true;
}

/// Puts mailbox `number` into the set or takes it out. A number that no mailbox has changes nothing.
constexpr void AssignMailboxBit(MailboxSet& set, size_t number, bool selected) {
    if (number >= kMailboxCount) return;
    const unsigned bit = 1U << number % 8;
    set[number / 8] = static_cast<uint8_t>(selected ? set[number / 8] | bit : set[number / 8] & ~bit);
}

/// The first mailbox of the set from number `start` on.
constexpr std::optional<size_t> FindNextMailboxBit(const MailboxSet& set, size_t start) {
    for (size_t number = start; number < kMailboxCount; ++number) {
        if ((set[number / 8] >> number % 8 & 1) != 0) return number;
    }
    return std::nullopt;
}

/// How many mailboxes the set holds. Bits past the last mailbox are not counted.
constexpr size_t CountMailboxes(const MailboxSet& set) {
    size_t count = 0;
    for (size_t byte = 0; byte < set.size(); ++byte) {
        const unsigned used = byte * 8 + 8 <= kMailboxCount ? 0xFFU : (1U << kMailboxCount % 8) - 1;
        count += static_cast<size_t>(std::popcount(static_cast<unsigned>(set[byte] & used)));
    }
    return count;
}

}  // namespace velmo
