#include "device/accounts/SecuredPrintStore.h"

#include "base/Registry.h"
#include "device/PdlRegistry.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {
namespace {

struct SecuredStore {
    SecuredPrintKey key() const { return {core.printer(), core.printer().name()}; }

    RegistryKey Key() const {
        const auto path = BuildPrinterRegistryPath(core.printer(), core.printer().name(), L"Secured");
        REQUIRE(path);
        return RegistryKey::Create(HKEY_CURRENT_USER, *path);
    }

    /// A record as an earlier driver wrote it, without protection.
    static Bytes PlainRecord(size_t size, std::wstring_view name, size_t pinAt, PinValue pin) {
        Bytes record(size);
        StoreAt(MutableByteView(record), 0, static_cast<uint16_t>(size));
        CopyBytes(MutableByteView(record).subspan(2), std::as_bytes(std::span(name)));
        CopyBytes(MutableByteView(record).subspan(pinAt), BytesOf(pin));
        return record;
    }

    const TestCore core;
};

TEST_CASE("A PIN text keeps its length, and so its leading zeros") {
    const std::tuple<std::wstring_view, uint8_t, uint32_t, std::wstring> cases[] = {
        {L"0012", 4, 12, L"0012"},
        {L"7", 1, 7, L"7"},
        {L"", 0, 0, L""},
        {L"12a", 3, 0xFFFF'FFFF, L"0-1"},
        {L"4294967297000000", 16, 1'000'000, L"0000000001000000"},
        {L"12345678901234567", 0, 0, L""},
    };
    for (const auto& [text, digits, value, back] : cases) {
        const PinValue pin = ParsePinText(text);
        CHECK(pin.digits == digits);
        CHECK(pin.value == value);
        CHECK(FormatPinText(pin) == back);
    }
}

TEST_CASE_FIXTURE(SecuredStore, "names and PINs are stored protected, and read back") {
    SecuredPrintBlock block{};
    SetFieldText(block.reserved, L"kept");
    SetFieldText(block.userName, L"ana");
    SetFieldText(block.pin, L"0042");
    REQUIRE(WriteSecuredPrintDataValue(key(), block));
    REQUIRE(WriteLastSecuredPrintDataValue(key(), block));

    const auto stored = Key().ReadBytes(L"DATA");
    REQUIRE(stored);
    CHECK(stored->size() > 270);
    const auto data = ReadSecuredPrintDataValue(key());
    REQUIRE(data);
    CHECK(FieldText(data->userName) == L"ana");
    CHECK(FieldText(data->pin) == L"0042");
    CHECK(FieldText(data->reserved) == L"");

    SecuredPrintBlock last{};
    SetFieldText(last.reserved, L"mine");
    REQUIRE(ReadLastSecuredPrintDataValue(key(), last));
    CHECK(FieldText(last.reserved) == L"mine");
    CHECK(FieldText(last.pin) == L"0042");

    std::ranges::fill(block.userName, L'x');
    CHECK_FALSE(WriteSecuredPrintDataValue(key(), block));
    CHECK(FieldText(ReadSecuredPrintDataValue(key())->userName) == L"ana");
}

TEST_CASE_FIXTURE(SecuredStore, "records that earlier drivers stored plain are read by their size") {
    REQUIRE(Key().WriteBinary(L"DATA", PlainRecord(78, L"old", 68, {3, 7})));
    auto data = ReadSecuredPrintDataValue(key());
    REQUIRE(data);
    CHECK(FieldText(data->userName) == L"old");
    CHECK(FieldText(data->pin) == L"007");

    REQUIRE(Key().WriteBinary(L"DATA", PlainRecord(100, L"short", 90, {})));
    data = ReadSecuredPrintDataValue(key());
    REQUIRE(data);
    CHECK(FieldText(data->userName) == L"short");

    SecuredPrintBlock last{};
    REQUIRE(Key().WriteBinary(L"LAST_DATA", PlainRecord(100, L"short", 90, {})));
    CHECK_FALSE(ReadLastSecuredPrintDataValue(key(), last));
    REQUIRE(Key().WriteBinary(L"LAST_DATA", PlainRecord(78, L"old", 68, {1, 5})));
    CHECK(ReadLastSecuredPrintDataValue(key(), last));
    CHECK(FieldText(last.pin) == L"5");

    REQUIRE(Key().WriteBinary(L"DATA", Bytes(300, std::byte{7})));
    CHECK_FALSE(ReadSecuredPrintDataValue(key()));
}

TEST_CASE_FIXTURE(SecuredStore, "a switch counts only as a whole word") {
    REQUIRE(SetConfirmUserInfoFlag(key(), true));
    CHECK(GetConfirmUserInfoFlag(key()) == true);
    REQUIRE(Key().WriteDword(L"ConfirmUserInfo", 5));
    CHECK(GetConfirmUserInfoFlag(key()) == false);
    REQUIRE(Key().WriteBinary(L"ConfirmUserInfo", Bytes(2)));
    CHECK_FALSE(GetConfirmUserInfoFlag(key()));

    REQUIRE(SetUseLastSettingFlag(key(), 7));
    CHECK(GetUseLastSettingFlag(key()) == 7U);
    Key().DeleteValue(L"ConfirmUserName");
    CHECK_FALSE(GetConfirmUserNameFlag(key()));
}

}  // namespace
}  // namespace velmo
