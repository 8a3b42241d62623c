#include "device/MailboxSet.h"

#include <bit>

#include "base/Trace.h"

namespace velmo {

bool SelectSingleMailbox(MailboxSet& set, size_t number) {
    TraceScope trace;
    if (number >= kMailboxCount) return trace.Result(false);
    set = {};
    set[number / 8] = static_cast<uint8_t>(1U << number % 8);
    return trace.Result(true);
}

bool SetMailboxBit(MailboxSet& set, size_t number, bool selected) {
    TraceScope trace;
    if (number >= kMailboxCount) return trace.Result(false);
    const unsigned bit = 1U << number % 8;
    set[number / 8] = static_cast<uint8_t>(selected ? set[number / 8] | bit : set[number / 8] & ~bit);
    return trace.Result(true);
}

std::optional<size_t> FindNextMailboxBit(const MailboxSet& set, size_t start) {
    TraceScope trace;
    for (size_t number = start; number < kMailboxCount; ++number) {
        if ((set[number / 8] >> number % 8 & 1) != 0) return trace.Result(number);
    }
    trace.Result(255);  // none, as the settings commands give it
    return std::nullopt;
}

size_t CountMailboxes(const MailboxSet& set) {
    size_t count = 0;
    for (size_t byte = 0; byte < set.size(); ++byte) {
        const unsigned used = byte * 8 + 8 <= kMailboxCount ? 0xFFU : (1U << kMailboxCount % 8) - 1;
        count += static_cast<size_t>(std::popcount(static_cast<unsigned>(set[byte] & used)));
    }
    return count;
}

}  // namespace velmo
