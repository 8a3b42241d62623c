#include "base/Registry.h"

#include "base/Library.h"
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

TEST_CASE("system DLLs come from the system directory only") {
    CHECK(LoadSystemLibrary(L"version.dll"));
    REQUIRE(LoadLibraryAt(JoinPath(FindDirectory(ModulePath(nullptr)), L"sample.dll")));
    CHECK_FALSE(LoadSystemLibrary(L"sample.dll"));
    CHECK_FALSE(LoadLibraryAt(L"sample.dll"));
}

}  // namespace
}  // namespace velmo
