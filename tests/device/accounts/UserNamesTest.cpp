#include "device/accounts/UserNames.h"

#include <doctest/doctest.h>

#include <lmcons.h>

#include <cstring>

#include "base/Handles.h"
#include "base/Registry.h"
#include "base/SpoolerReadScope.h"
#include "base/Text.h"
#include "device/DeviceRecord.h"

namespace velmo {
namespace {

constexpr ZStringView kOwnerKey = L"Software\\Velmo\\Tests\\JobOwner";

TEST_CASE("the thread's account name is the system's, in a read scope as without one") {
    wchar_t expected[UNLEN + 1]{};
    DWORD size = std::size(expected);
    REQUIRE(GetUserNameW(expected, &size));
    CHECK(GetThreadUserName() == expected);
    const SpoolerReadScope scope;
    CHECK(GetThreadUserName() == expected);
    CHECK(GetThreadUserName() == expected);
}

TEST_CASE("the owner's name is the computer's, the one that the administrator entered, or the account's") {
    wchar_t account[UNLEN + 1]{};
    DWORD size = std::size(account);
    REQUIRE(GetUserNameW(account, &size));
    // The account's name as the security manager knows it: its domain or machine, then the account.
    const std::wstring sam = GetSamCompatibleUserName();
    CHECK(sam.ends_with(L"\\" + std::wstring(account)));

    UserDefaults defaults{};
    SetFieldText(defaults.userName, L"Chris");
    const auto nameFrom = [&](UserNameSource source) {
        defaults.nameSource = source;
        return GetOwnerSettingsUserName(defaults);
    };
    CHECK(nameFrom(UserNameSource::ComputerName) == GetThisComputerName());
    CHECK(nameFrom(UserNameSource::Entered) == L"Chris");
    CHECK(nameFrom(UserNameSource::LogonName) == sam);
}

TEST_CASE("a job owner named by a registry location is read only from text values under a known root") {
    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, kOwnerKey);
    REQUIRE(key.WriteString(L"Owner", L"Ada"));
    REQUIRE(key.WriteString(L"Domain", L"SALES"));

    const auto owner = ReadJobOwnerFromRegistryPath(L"hkey_current_user\\Software\\Velmo\\Tests\\JobOwner");
    REQUIRE(owner);
    CHECK(owner->owner == L"Ada");
    CHECK(owner->domain == L"SALES");
    CHECK_FALSE(ReadJobOwnerFromRegistryPath(L"HKEY_SOMEWHERE\\Software\\Velmo\\Tests\\JobOwner"));

    const std::wstring_view expandable = L"%USERNAME%";
    REQUIRE(
        key.WriteValue(L"Owner", REG_EXPAND_SZ, std::as_bytes(std::span(expandable.data(), expandable.size() + 1))));
    CHECK_FALSE(ReadJobOwnerFromRegistryPath(L"HKEY_CURRENT_USER\\Software\\Velmo\\Tests\\JobOwner"));
    RegistryKey::Open(HKEY_CURRENT_USER, L"Software\\Velmo\\Tests", KEY_ALL_ACCESS).DeleteSubKey(L"JobOwner");
}

TEST_CASE("the machine's job-owner key names its owner only with a numeric kind and a path of text") {
    const RegistryKey owner = RegistryKey::Create(HKEY_CURRENT_USER, kOwnerKey);
    REQUIRE(owner.WriteString(L"Owner", L"Ada"));
    REQUIRE(owner.WriteString(L"Domain", L"SALES"));
    const RegistryKey machine = RegistryKey::Create(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmo\\PrinterDriver\\JobOwner");
    REQUIRE(machine);
    const DeviceRecord device{};
    const auto ownerName = [&] {
        return GetJobOwnerName(device).transform([](const OwnerName& o) { return o.owner; });
    };

    REQUIRE(machine.WriteString(L"DataPath", L"HKEY_CURRENT_USER\\Software\\Velmo\\Tests\\JobOwner"));
    REQUIRE(machine.WriteDword(L"DataType", 0));
    CHECK(ownerName() == L"Ada");
    CHECK(GetJobOwnerName(device)->domain == L"SALES");
    // A kind that is neither a location nor a file, or that is written as text, names no owner.
    REQUIRE(machine.WriteDword(L"DataType", 2));
    CHECK_FALSE(ownerName());
    REQUIRE(machine.WriteString(L"DataType", L"0"));
    CHECK_FALSE(ownerName());
    REQUIRE(machine.WriteDword(L"DataType", 0));
    REQUIRE(machine.WriteString(L"DataPath", L""));
    CHECK_FALSE(ownerName());
    const std::wstring_view path = L"HKEY_CURRENT_USER\\Software\\Velmo\\Tests\\JobOwner";
    REQUIRE(machine.WriteValue(L"DataPath", REG_EXPAND_SZ, std::as_bytes(std::span(path.data(), path.size() + 1))));
    CHECK_FALSE(ownerName());

    RegistryKey::Open(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Velmo\\PrinterDriver", KEY_ALL_ACCESS).DeleteSubKey(L"JobOwner");
    CHECK_FALSE(ownerName());
    RegistryKey::Open(HKEY_CURRENT_USER, L"Software\\Velmo\\Tests", KEY_ALL_ACCESS).DeleteSubKey(L"JobOwner");
}

TEST_CASE("a job-owner file counts only with its tag, its name size and UTF-16 names") {
    wchar_t folder[MAX_PATH]{};
    REQUIRE(GetTempPathW(MAX_PATH, folder) != 0);
    const std::wstring path = std::wstring(folder) + L"owner.dojc";

    struct Case {
        const char* tag;
        uint32_t nameBytes, codePage;
        bool read;
    };
    for (const Case& row : {Case{"DOJC", 256, 1200, true}, Case{"DOJC", 256, 1201, false},
                            Case{"DOJC", 128, 1200, false}, Case{"dojc", 256, 1200, false}}) {
        CAPTURE(row.codePage);
        std::byte content[268]{};
        std::memcpy(content, row.tag, 4);
        std::memcpy(content + 4, &row.nameBytes, 4);
        std::memcpy(content + 8, &row.codePage, 4);
        std::memcpy(content + 12, L"Ada", 6);
        // A domain that fills its field has no terminator.
        for (size_t i = 0; i < 64; ++i) std::memcpy(content + 140 + 2 * i, L"D", 2);
        {
            const UniqueKernelHandle file(
                CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
            REQUIRE(file.get() != INVALID_HANDLE_VALUE);
            DWORD written = 0;
            REQUIRE(WriteFile(file.get(), content, sizeof(content), &written, nullptr));
        }
        const auto owner = ReadJobOwnerFile(path);
        CHECK(owner.has_value() == row.read);
        if (owner) {
            CHECK(owner->owner == L"Ada");
            CHECK(owner->domain == std::wstring(64, L'D'));
        }
    }
    DeleteFileW(path.c_str());
    CHECK_FALSE(ReadJobOwnerFile(path));
}

TEST_CASE("document titles lose an application's prefix only as it is spelt, and USB ports are known by name") {
    for (const auto [title, stripped] : {
             std::pair<std::wstring_view, std::wstring_view>{L"Microsoft Outlook - Mail", L"Mail"},
             {L"Microsoft Word - Report.docx", L"Report.docx"},
             {L"Microsoft Office Outlook - Inbox", L"Inbox"},
             {L"microsoft outlook - Mail", L"microsoft outlook - Mail"},
             {L"Notepad - a.txt", L"Notepad - a.txt"},
         }) {
        CHECK(StripDocumentTitlePrefix(title) == stripped);
    }
    for (const auto [port, usb] : {std::pair<std::wstring_view, bool>{L"USB001", true},
                                   {L"usb002", true},
                                   {L"uSb", true},
                                   {L"LPT1:", false},
                                   {L"US", false},
                                   {L"", false}}) {
        CHECK(IsUsbPortName(port) == usb);
    }
    CHECK_FALSE(IsOtherMachineName(L"."));
    CHECK_FALSE(IsOtherMachineName(L""));
    CHECK_FALSE(IsOtherMachineName(GetThisComputerName()));
    CHECK(IsOtherMachineName(L"SOME-OTHER-HOST"));
}

}  // namespace
}  // namespace velmo
