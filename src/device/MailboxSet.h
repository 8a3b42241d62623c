#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/record/PdlPrivateBlock.h"

namespace velmo {

inline constexpr size_t kMailboxCount = 100;

/// Makes `number` the only mailbox of the set. False, with the set unchanged, for a number that no mailbox has.
bool SelectSingleMailbox(MailboxSet& set, size_t number);

/// Puts mailbox `number` into the set or takes it out. False, with the set unchanged, for a number that no mailbox
/// has.
bool SetMailboxBit(MailboxSet& set, size_t number, bool selected);

/// The first mailbox of the set from number `start` on.
std::optional<size_t> FindNextMailboxBit(const MailboxSet& set, size_t start);

/// How many mailboxes the set holds. Bits past the last mailbox are not counted.
size_t CountMailboxes(const MailboxSet& set);

}  // namespace velmo
