#include "devinfo/DeviceInfoCache.h"

#include <algorithm>
#include <memory>

#include <doctest/doctest.h>

#include "base/Registry.h"
#include "device/PdlRegistry.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"

namespace velmo {
namespace {

TEST_CASE("an account outlives its context, kept where the registry shows none of it") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    AccountRecord account{};
    CopyText(account.departmentId, L"4711");
    account.pin = {.digits = 4, .value = 2468};
    CopyText(account.userName, L"Margarethe");
    CopyText(account.password, L"Secret-99");
    {
        DeviceInfoCache cache(*context);
        cache.StoreAccountRecord(account);
        // What was stored is never read over by the value in the registry before it is saved.
        CHECK(FieldText(cache.LoadAccountRecord().userName) == L"Margarethe");
        REQUIRE(cache.Save());
    }
    DeviceInfoCache reopened(*context);
    const AccountRecord loaded = reopened.LoadAccountRecord();
    CHECK(FieldText(loaded.departmentId) == L"4711");
    const PinValue pin = loaded.pin;
    CHECK(FormatZeroPadded(pin) == L"2468");
    CHECK(FieldText(loaded.password) == L"Secret-99");

    const auto path = BuildPdlKeyPath(context->driverData().pdl.code, context->printerName(), kAccountKey);
    REQUIRE(path);
    const auto stored = RegistryKey::Open(HKEY_CURRENT_USER, *path).ReadBytes(kAccountValue);
    REQUIRE(stored);
    for (const std::wstring_view secret : {L"Margarethe", L"Secret-99"}) {
        const auto bytes = std::as_bytes(std::span(secret));
        CHECK(std::ranges::search(*stored, bytes).empty());
    }
}

}  // namespace
}  // namespace velmo
