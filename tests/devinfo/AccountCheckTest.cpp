#include "devinfo/Account.h"

#include <doctest/doctest.h>

#include <memory>
#include <string>
#include <utility>

#include "context/PDLUserData.h"
#include "device/ScriptedDevice.h"
#include "devinfo/PCConfiguration.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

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

TEST_CASE("a check that reaches no verdict says why, in the message of its kind of account") {
    struct Case {
        int32_t status;
        uint32_t deviceCode;
        uint16_t department;
        uint16_t user;
    };
    const Case cases[] = {
        {-26, 0, 1175, 1175},        {-21, 0, 1175, 1175},          {-11, 0, 1179, 1305},
        {-2, 0, 1176, 1176},         {-27, 0xC0528009, 1176, 1176}, {0, 0xC0528009, 1309, 1309},
        {0, 0xC0310002, 1309, 1309}, {0, 0xC021000F, 1307, 1307},   {0, 0xC052000C, 1306, 1306},
        {0, 0xC098800E, 1305, 1305}, {0, 0xC031000C, 1305, 1305},   {0, 5, 1176, 1176},
    };
    for (const Case& c : cases) {
        CAPTURE(c.status);
        CAPTURE(c.deviceCode);
        const RetrievalResult result{c.status, c.deviceCode};
        CHECK(std::to_underlying(MessageOfFailedCheck(result, AccountKind::Department)) == c.department);
        CHECK(std::to_underlying(MessageOfFailedCheck(result, AccountKind::User)) == c.user);
    }
}

TEST_CASE("a check of a login says what kept the device from answering before any verdict") {
    const TestPrinter printer{DeviceModel::Colour, {DeviceInformationModuleFile()}};
    const auto context = MakeTestContext(printer);
    REQUIRE(context->userData().configuration() != nullptr);
    context->device().management = ManagementMode::User;
    context->device().enabled.Set(FlagId::TqlaSecured);
    PCAccountMgr manager(*context);
    {
        // No device answers, which the dialog is told as for a job: not as a refusal, and not as a failed query.
        for (const bool fromDialog : {true, false}) {
            CAPTURE(fromDialog);
            const AccountCheck check = manager.CheckUserAccount(L"alice", L"secret", fromDialog);
            CHECK_FALSE(check.accepted);
            CHECK(std::to_underlying(check.message) == 1176);
            CHECK(std::to_underlying(check.text) == 25098);
        }
    }
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    AccountCheck check = manager.CheckUserAccount(L"alice", L"secret", true);
    CHECK(check.accepted);
    CHECK(std::to_underlying(check.message) == 1304);
    check = manager.CheckUserAccount(L"alice", L"secret", false);
    CHECK(check.accepted);
    CHECK(check.message == MessageId::None);
    check = manager.CheckUserAccount(L"alice", L"Secret", true);
    CHECK_FALSE(check.accepted);
    CHECK(std::to_underlying(check.message) == 1340);
    CHECK(std::to_underlying(check.text) == 25105);
}

TEST_CASE("a department ID is checked for its form before the device is asked, and the dialog is told the verdict") {
    const TestPrinter printer{DeviceModel::Colour, {DeviceInformationModuleFile()}};
    const auto context = MakeTestContext(printer);
    REQUIRE(context->userData().configuration() != nullptr);
    context->device().management = ManagementMode::Department;
    PCAccountMgr manager(*context);
    REQUIRE_FALSE(manager.allowsLetters());
    const device::ScriptedDevice scripted(device::ColourDeviceDescription());

    AccountCheck check = manager.CheckDepartmentAccount(L"", {.digits = 4, .value = 5678}, true);
    CHECK_FALSE(check.accepted);
    CHECK(std::to_underlying(check.message) == 1083);
    check = manager.CheckDepartmentAccount(L"777", {.digits = 4, .value = 5678}, true);
    CHECK(check.accepted);
    CHECK(std::to_underlying(check.message) == 1078);
    check = manager.CheckDepartmentAccount(L"777", {.digits = 4, .value = 5679}, true);
    CHECK_FALSE(check.accepted);
    CHECK(std::to_underlying(check.message) == 1299);
    check = manager.CheckDepartmentAccount(L"777", {.digits = 4, .value = 5679}, false);
    CHECK_FALSE(check.accepted);
    CHECK(std::to_underlying(check.message) == 1299);
}

TEST_CASE("over the bidirectional channel a department ID is verified by the device") {
    const TestPrinter printer{DeviceModel::Colour};
    const auto context = MakeTestContext(printer);
    REQUIRE(context->userData().configuration() != nullptr);
    context->device().enabled.Set(FlagId::GenericCompatible);
    context->device().management = ManagementMode::Department;
    REQUIRE(context->userData().configuration()->IsBidiRoute());
    PCAccountMgr manager(*context);

    // No device: the ID is taken as it is and not verified, which the dialog is told as a refusal.
    AccountCheck check = manager.CheckDepartmentAccount(L"777", {.digits = 4, .value = 5678}, true);
    CHECK_FALSE(check.accepted);
    CHECK(std::to_underlying(check.message) == 1299);
    CHECK(check.text == StringId::None);

    const device::ScriptedDevice scripted(device::ColourDeviceDescription());
    check = manager.CheckDepartmentAccount(L"777", {.digits = 4, .value = 5678}, true);
    CHECK(check.accepted);
    CHECK(std::to_underlying(check.message) == 1078);
    check = manager.CheckDepartmentAccount(L"777", {.digits = 4, .value = 5678}, false);
    CHECK(check.accepted);
    CHECK(check.message == MessageId::None);
    check = manager.CheckDepartmentAccount(L"777", {.digits = 4, .value = 5679}, true);
    CHECK_FALSE(check.accepted);
    CHECK(std::to_underlying(check.message) == 1299);
}

}  // namespace
}  // namespace velmo
