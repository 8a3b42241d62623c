#include "base/PrinterStoreLock.h"

#include <doctest/doctest.h>

#include <aclapi.h>
#include <sddl.h>

namespace velmo {
namespace {

constexpr std::wstring_view kPrinter = L"Lock Test Printer";

/// The rights that the lock's access list gives the authenticated users.
std::optional<ACCESS_MASK> AuthenticatedUsersAccess(HANDLE mutex) {
    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (GetSecurityInfo(mutex, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &dacl, nullptr,
                        &descriptor) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    const UniqueLocal<void> owned(descriptor);
    BYTE users[SECURITY_MAX_SID_SIZE];
    DWORD usersSize = sizeof(users);
    if (dacl == nullptr || !CreateWellKnownSid(WinAuthenticatedUserSid, nullptr, users, &usersSize))
        return std::nullopt;
    for (DWORD index = 0; index < dacl->AceCount; ++index) {
        void* ace = nullptr;
        if (!GetAce(dacl, index, &ace)) return std::nullopt;
        const auto* allowed = static_cast<const ACCESS_ALLOWED_ACE*>(ace);
        if (allowed->Header.AceType == ACCESS_ALLOWED_ACE_TYPE &&
            EqualSid(const_cast<DWORD*>(&allowed->SidStart), users)) {
            return allowed->Mask;
        }
    }
    return std::nullopt;
}

TEST_CASE("a printer's lock is one for the whole machine, which every user's programs may wait for and no more") {
    CHECK(PrinterStoreLockName(L"Office") == PrinterStoreLockName(L"OFFICE"));
    CHECK(PrinterStoreLockName(L"Office").starts_with(L"Global\\Qtrx90ui.PrinterStore."));
    CHECK(PrinterStoreLockName(L"Office") != PrinterStoreLockName(L"Office 2"));

    const PrinterStoreLock lock(kPrinter);
    REQUIRE(lock);
    const std::wstring name = PrinterStoreLockName(kPrinter);
    // Its maker may read its access list.
    const UniqueKernelHandle mutex(OpenMutexW(READ_CONTROL | SYNCHRONIZE, FALSE, name.c_str()));
    REQUIRE(mutex);
    CHECK(AuthenticatedUsersAccess(mutex.get()) == ACCESS_MASK{SYNCHRONIZE | MUTEX_MODIFY_STATE});
}

TEST_CASE("a program that may not open the machine's lock holds none, rather than a lock of its own") {
    // Made by a program that lets nobody else in, as one of another user would be without an access list.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    REQUIRE(ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:", SDDL_REVISION_1, &descriptor, nullptr));
    const UniqueLocal<void> owned(descriptor);
    SECURITY_ATTRIBUTES attributes{.nLength = sizeof(attributes), .lpSecurityDescriptor = descriptor};
    const std::wstring name = PrinterStoreLockName(L"Closed Printer");
    const UniqueKernelHandle closed(CreateMutexW(&attributes, FALSE, name.c_str()));
    REQUIRE(closed);

    const PrinterStoreLock lock(L"Closed Printer");
    CHECK_FALSE(lock);
    CHECK(GetLastError() == ERROR_ACCESS_DENIED);
}

}  // namespace
}  // namespace velmo
