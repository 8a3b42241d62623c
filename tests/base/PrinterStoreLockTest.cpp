#include "base/PrinterStoreLock.h"

#include <doctest/doctest.h>

#include "support/Threads.h"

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
    // Every process, of this version or another, finds the one lock by this name: the 64-bit FNV-1a hash of the
    // lower-case name's UTF-16 units, in hexadecimal.
    CHECK(PrinterStoreLockName(L"Office") == L"Global\\Qtrx90ui.PrinterStore.465e1bf7a8c96791");
    CHECK(PrinterStoreLockName(L"Office") == PrinterStoreLockName(L"OFFICE"));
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
    const UniqueKernelHandle closed = test::MakeClosedStoreLock(L"Closed Printer");
    const PrinterStoreLock lock(L"Closed Printer");
    CHECK_FALSE(lock);
    CHECK(GetLastError() == ERROR_ACCESS_DENIED);
}

/// Takes the lock and ends the thread, as a writer would that was ended in the middle of a write.
DWORD WINAPI TakeAndEnd(void* printerName) {
    const PrinterStoreLock lock(*static_cast<const std::wstring_view*>(printerName));
    ExitThread(lock ? 0 : 1);
}

TEST_CASE("a writer waits a few seconds at most for the lock, and takes at once one whose holder ended") {
    {
        const PrinterStoreLock held(kPrinter);
        REQUIRE(held);
        const test::StoreLockAttempt waited = test::TakeStoreLockOnAnotherThread(kPrinter);
        CHECK_FALSE(waited.held);
        CHECK(waited.error == ERROR_TIMEOUT);
        CHECK(waited.milliseconds >= 2'500);
    }
    // One that waits as the holder lets go takes it then. (Without a waiter the lock would go with its last handle,
    // let go or not.)
    const auto behind =
        test::WriteWhileStoreLocked(kPrinter, [] { return static_cast<bool>(PrinterStoreLock(kPrinter)); });
    CHECK(behind.waited);
    CHECK(behind.succeeded);

    const std::wstring_view ended = L"Abandoned Printer";
    const UniqueKernelHandle thread(
        CreateThread(nullptr, 0, TakeAndEnd, const_cast<std::wstring_view*>(&ended), 0, nullptr));
    REQUIRE(thread);
    REQUIRE(WaitForSingleObject(thread.get(), 10'000) == WAIT_OBJECT_0);
    DWORD took = 1;
    REQUIRE(GetExitCodeThread(thread.get(), &took));
    REQUIRE(took == 0);
    const test::StoreLockAttempt next = test::TakeStoreLockOnAnotherThread(ended);
    CHECK(next.held);
    CHECK(next.milliseconds < 1'000);
}

}  // namespace
}  // namespace velmo
