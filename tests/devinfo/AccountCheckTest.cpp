#include "devinfo/Account.h"

#include <doctest/doctest.h>

#include <utility>

namespace velmo {
namespace {

TEST_CASE(
    "a printer on a USB port that the driver does not know is not asked, and the answer says whose check failed") {
    struct Case {
        bool users;
        bool fromDialog;
        uint16_t text;
    };
    for (const auto& [users, fromDialog, text] :
         {Case{false, true, 15528}, Case{false, false, 13513}, Case{true, true, 25098}, Case{true, false, 25104}}) {
        CAPTURE(users);
        CAPTURE(fromDialog);
        const AccountCheck check = AnswerForUnknownUsbDevice(users, fromDialog);
        CHECK_FALSE(check.accepted);
        CHECK(std::to_underlying(check.message) == 1337);
        CHECK(std::to_underlying(check.text) == text);
    }
}

}  // namespace
}  // namespace velmo
