#include "base/Registry.h"

#include "base/Library.h"
#include "base/SpoolerReadScope.h"
#include "support/ImportRedirect.h"
#include "support/TestText.h"

namespace velmo {
namespace {

TEST_CASE("a printer's user values lie under its server and queue") {
    const ScopeExit cleanUp{[] { RegistryKey::OpenCurrentUser(KEY_ALL_ACCESS).DeleteTree(L"Software\\Velmo\\W"); }};
    REQUIRE(WritePrinterUserValue(L"W", L"\\\\srv\\q", L"L", L"Locked", REG_DWORD, BytesOf(2U)));
    const auto leaf = [] {
        return RegistryKey::Open(HKEY_CURRENT_USER, L"Software\\Velmo\\W\\srv\\q\\L", KEY_ALL_ACCESS);
    };
    CHECK(leaf().ReadDword(L"Locked") == 2U);
    CHECK(leaf().ValueNames() == std::vector<std::wstring>{L"Locked"});

    REQUIRE(leaf().WriteValue(L"Text", REG_SZ, BytesOf(L"abcd").first(6)));
    CHECK(leaf().ReadString(L"Text") == L"abc");
    CHECK_FALSE(leaf().ReadDword(L"Text"));
    CHECK_FALSE(leaf().ReadInto(L"Text", {}));
    CHECK_FALSE(leaf().ReadString(L"Missing"));

    CHECK_FALSE(DeletePrinterUserKey(L"W", L"srv", L"q"));
    CHECK(DeletePrinterUserKey(L"W", L"\\\\srv\\q", L"L"));
    CHECK_FALSE(leaf().ReadDword(L"Locked"));
    CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);
}

TEST_CASE("a local printer's user values lie under its name, however long, and a path skips the names not given") {
    const ScopeExit cleanUp{[] { RegistryKey::OpenCurrentUser(KEY_ALL_ACCESS).DeleteTree(L"Software\\Velmo\\W"); }};
    const std::wstring longName(200, L'q');
    for (const std::wstring& name : {std::wstring(L"q"), longName}) {
        CAPTURE(name.size());
        REQUIRE(WritePrinterUserValue(L"W", name, L"L", L"Locked", REG_DWORD, BytesOf(3U)));
        CHECK(RegistryKey::Open(HKEY_CURRENT_USER, (L"Software\\Velmo\\W\\" + name + L"\\L").c_str())
                  .ReadDword(L"Locked") == 3U);
    }
    CHECK(RegistryPath({L"K1", L"", L"K3"}) == L"K1\\K3");
    CHECK(PrinterUserKeyPath(L"W", L"\\\\srv\\q", L"L") == L"Software\\Velmo\\W\\srv\\q\\L");
}

constexpr ZStringView kOncePath = L"Software\\Velmo\\W\\Once";

TEST_CASE("in one call a registry value is asked for once, until the driver writes one") {
    const ScopeExit cleanUp{[] { RegistryKey::OpenCurrentUser(KEY_ALL_ACCESS).DeleteTree(L"Software\\Velmo\\W"); }};
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kOncePath);
    REQUIRE(key.WriteDword(L"Value", 1));
    // Behind the driver's back, as another process would.
    const auto change = [&](uint32_t value, ZStringView name = L"Value") {
        REQUIRE(RegSetValueExW(key.get(), name.c_str(), 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                               sizeof(value)) == ERROR_SUCCESS);
    };
    const auto read = [&](ZStringView path = kOncePath, ZStringView name = L"Value") {
        const auto value = ReadRegistryValue(HKEY_CURRENT_USER, path, name);
        return value ? LoadAt<uint32_t>(value->data) : std::nullopt;
    };
    CHECK(read() == 1U);
    change(2);
    CHECK(read() == 2U);  // no call is in progress

    {
        const SpoolerReadScope oneCall;
        CHECK(read() == 2U);
        change(3);
        CHECK(read() == 2U);
        CHECK(read(L"SOFTWARE\\velmo\\w\\once", L"VALUE") == 2U);
        CHECK_FALSE(read(kOncePath, L"Missing"));
        change(5, L"Missing");
        CHECK_FALSE(read(kOncePath, L"Missing"));
        CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);

        REQUIRE(key.WriteDword(L"Other", 0));
        CHECK(read() == 3U);
        CHECK(read(kOncePath, L"Missing") == 5U);
    }
    change(4);
    CHECK(read() == 4U);

    // A key that is deleted takes what was kept of its values along; an empty path names no key.
    const SpoolerReadScope oneCall;
    CHECK(read() == 4U);
    CHECK_FALSE(DeleteRegistryKey(HKEY_CURRENT_USER, L""));
    REQUIRE(DeleteRegistryKey(HKEY_CURRENT_USER, kOncePath));
    CHECK_FALSE(read());
    CHECK_FALSE(DeleteRegistryKey(HKEY_CURRENT_USER, kOncePath));
}

TEST_CASE("in one call a registry key is opened once, and one found missing is not looked for again") {
    const ScopeExit cleanUp{[] { RegistryKey::OpenCurrentUser(KEY_ALL_ACCESS).DeleteTree(L"Software\\Velmo\\W"); }};
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, kOncePath).WriteDword(L"First", 1));
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, kOncePath).WriteDword(L"Second", 2));
    constexpr ZStringView kMissingPath = L"Software\\Velmo\\W\\Missing";
    RegistryKeyOpenings keysOpened;
    const auto read = [](ZStringView path, ZStringView name) {
        return DwordOf(ReadRegistryValue(HKEY_CURRENT_USER, path, name));
    };

    keysOpened.Reset();
    CHECK(read(kOncePath, L"First") == 1U);
    CHECK(read(kOncePath, L"Second") == 2U);
    CHECK(keysOpened.count() == 2);  // no call is in progress

    const SpoolerReadScope oneCall;
    keysOpened.Reset();
    CHECK(read(kOncePath, L"First") == 1U);
    CHECK(read(kOncePath, L"Second") == 2U);
    CHECK_FALSE(read(kOncePath, L"Third"));
    CHECK(keysOpened.count() == 1);

    keysOpened.Reset();
    CHECK_FALSE(read(kMissingPath, L"First"));
    CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);
    CHECK_FALSE(read(kMissingPath, L"Second"));
    CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);
    CHECK(keysOpened.count() == 1);

    // A key that the driver makes and writes is looked for afresh.
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, kMissingPath).WriteDword(L"Second", 7));
    CHECK(read(kMissingPath, L"Second") == 7U);
    CHECK(read(kOncePath, L"Second") == 2U);
}

TEST_CASE("a value read whole gives a number as a four-byte read would") {
    const auto value = [](std::initializer_list<uint8_t> bytes) {
        RegistryValue read{REG_BINARY, {}};
        for (const uint8_t byte : bytes) read.data.push_back(std::byte{byte});
        return std::optional(read);
    };
    CHECK(DwordOf(value({1, 2, 3, 4})) == 0x04030201U);
    CHECK(DwordOf(value({1, 2})) == 0x0201U);
    CHECK(DwordOf(value({})) == 0U);
    CHECK_FALSE(DwordOf(value({1, 2, 3, 4, 5})));
    CHECK_FALSE(DwordOf(std::nullopt));
}

TEST_CASE("system DLLs come from the system directory only") {
    CHECK(LoadSystemLibrary(L"version.dll"));
    REQUIRE(LoadLibraryAt(JoinPath(FindDirectory(ModulePath(nullptr)), L"sample.dll")));
    CHECK_FALSE(LoadSystemLibrary(L"sample.dll"));
    CHECK_FALSE(LoadLibraryAt(L"sample.dll"));
}

}  // namespace
}  // namespace velmo
