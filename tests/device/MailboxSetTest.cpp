/*
 * Fills, clears and singly selects bits of a mailbox set, and after each step compares the bit
 * search with the count, so that both agree on which indexes exist.
 */
#include "device/MailboxSet.h"

#include <doctest/doctest.h>

namespace velmo {
namespace {

TEST_CASE("a set of mailboxes is searched and counted only as far as there are mailboxes") {
    MailboxSet set{};
    CHECK_FALSE(FindNextMailboxBit(set, 0));
    CHECK(CountMailboxes(set) == 0);

    REQUIRE(SetMailboxBit(set, 0, true));
    REQUIRE(SetMailboxBit(set, 9, true));
    REQUIRE(SetMailboxBit(set, kMailboxCount - 1, true));
    CHECK(FindNextMailboxBit(set, 0) == 0U);
    CHECK(FindNextMailboxBit(set, 1) == 9U);
    CHECK(FindNextMailboxBit(set, 10) == kMailboxCount - 1);
    CHECK_FALSE(FindNextMailboxBit(set, kMailboxCount));
    CHECK(CountMailboxes(set) == 3);

    // The bits of the last byte past the last mailbox are none.
    set.back() |= 0xF0;
    CHECK(CountMailboxes(set) == 3);
    // Index kMailboxCount is the first past the end, so the setter refuses it, and the count stays
    // at 3 until mailbox 9 is cleared.
    CHECK_FALSE(SetMailboxBit(set, kMailboxCount, true));
    REQUIRE(SetMailboxBit(set, 9, false));
    CHECK(FindNextMailboxBit(set, 1) == kMailboxCount - 1);
    CHECK(CountMailboxes(set) == 2);

    REQUIRE(SelectSingleMailbox(set, 42));
    CHECK(FindNextMailboxBit(set, 0) == 42U);
    CHECK(CountMailboxes(set) == 1);
}

}  // namespace
}  // namespace velmo
