/*
 * Runs the printer wrapper against a test printer: its descriptions, stored data, values split
 * into chunks, forms and opening. Much of it concerns the read scope, a cache that answers
 * repeated spooler and registry reads until something is written. Reads go through the scope that
 * is current on the thread, and writes, also those of another thread, make scopes forget what they
 * keep, so the tests count spooler calls or look into the scope directly. Where a result depends
 * on timing or on spooler errors, an imported function is redirected for the life of an
 * ImportRedirect.
 */
#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "base/SpoolerReadScope.h"
#include "support/ImportRedirect.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// Bytes in which no two chunks are alike.
Bytes Pattern(size_t size) {
    // 251 is a prime below 256, so the pattern does not repeat in step with chunks of 1024 or 768
    // bytes: the second 1024-byte chunk starts with 1024 % 251 = 20, not 0. Swapped or repeated
    // chunks therefore show up in a comparison.
    Bytes bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::byte>(i % 251);
    return bytes;
}

// Gives -1 for a missing value, which keeps it apart from a value that exists with 0 bytes, such
// as the empty chunk after an exactly filled one.
int SizeOf(const Printer& printer, ZStringView name) {
    const auto value = printer.GetPrinterDataValue(name);
    return value ? static_cast<int>(value->data.size()) : -1;
}

TEST_CASE("the spooler describes the printer and its driver") {
    const TestPrinter printer;
    CHECK(printer.GetPrinterInfo<PRINTER_INFO_2W>()->pPrinterName == printer.name());
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_3W>();
    REQUIRE(driver);
    CHECK(FindFileName(driver->pConfigFile) == L"Qtrx90ui.dll");
    CHECK(GetFileAttributesW(driver->pConfigFile) != INVALID_FILE_ATTRIBUTES);
    // The dependent files form a list of zero-terminated names, so this checks the first one.
    CHECK(GetFileAttributesW(driver->pDependentFiles) != INVALID_FILE_ATTRIBUTES);
}

// Filled by the redirected function below, which as a plain function pointer can carry no state of
// its own.
std::vector<DWORD> levelsAsked;

BOOL WINAPI CountingGetPrinter(HANDLE printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
    // Taken from the library itself, because a call by name in this module would come back here
    // once the import is redirected.
    static auto* const spooler = SystemFunction<decltype(GetPrinterW)>(L"winspool.drv", "GetPrinterW");
    levelsAsked.push_back(level);
    return spooler(printer, level, buffer, size, needed);
}

TEST_CASE("in one call the printer's description is asked for once, until the driver writes to the printer") {
    const TestPrinter printer;
    const ImportRedirect counting(ModuleHandle(), "GetPrinterW", CountingGetPrinter);
    const auto asked = [](DWORD level) { return std::ranges::count(levelsAsked, level); };

    levelsAsked.clear();
    CHECK(printer.GetPrinterInfo<PRINTER_INFO_2W>()->pPrinterName == printer.name());
    // How many calls one read takes is measured, not assumed, since a read may first ask for the
    // size. The later checks compare against this count.
    const auto oneRead = asked(2);
    REQUIRE(oneRead > 0);
    CHECK(printer.GetPrinterInfo<PRINTER_INFO_2W>()->pPrinterName == printer.name());
    CHECK(asked(2) == 2 * oneRead);  // no call is in progress

    const SpoolerReadScope oneCall;
    levelsAsked.clear();
    // Held across the write below, to show that forgetting a block does not free it under its
    // holder.
    const auto first = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    const auto second = printer.GetPrinterInfo<PRINTER_INFO_2W>();
    REQUIRE(first);
    CHECK(second->pPrinterName == printer.name());
    CHECK(asked(2) == oneRead);

    // Other levels are asked each time.
    CHECK(printer.GetPrinterInfo<PRINTER_INFO_4W>());
    const auto oneOtherRead = asked(4);
    CHECK(printer.GetPrinterInfo<PRINTER_INFO_4W>());
    CHECK(asked(4) == 2 * oneOtherRead);

    // A write may change what the description says; the block that was lent stays whole.
    REQUIRE(printer.SetPrinterDataDword(L"Written", 1));
    levelsAsked.clear();
    CHECK(printer.GetPrinterInfo<PRINTER_INFO_2W>()->pPrinterName == printer.name());
    CHECK(asked(2) == oneRead);
    CHECK(first->pPrinterName == printer.name());
    CHECK(printer.DeletePrinterDataValue(L"Written"));
}

TEST_CASE("a sheet's lasting scope serves each call that enters it, and leaves the thread's scopes as they were") {
    const TestPrinter printer;
    REQUIRE(printer.SetPrinterDataDword(L"Kept", 7));
    // A lasting scope does not become the thread's current one when it is made, unlike the plain
    // scope below; it serves only while an EnteredReadScope has entered it.
    SpoolerReadScope sheet{SpoolerReadScope::Lasting()};
    CHECK(SpoolerReadScope::current() == nullptr);

    SpoolerReadScope call;
    {
        EnteredReadScope entered;
        entered.Enter(&sheet);
        CHECK(SpoolerReadScope::current() == &sheet);
        CHECK(printer.GetPrinterDataDword(L"Kept") == 7);
        // Entering the scope that is already current must not upset the way back: after the block
        // the thread has `call` again, not `sheet`.
        entered.Enter(&sheet);  // a dialog of the sheet, inside one of its calls
        EnteredReadScope dialog;
        dialog.Enter(&sheet);
        CHECK(SpoolerReadScope::current() == &sheet);
    }
    CHECK(SpoolerReadScope::current() == &call);
    // The value went into the scope that was current when it was read, and stays there after the
    // call has left it.
    CHECK(sheet.Find(printer.handle(), L"Kept") != nullptr);
    CHECK(call.Find(printer.handle(), L"Kept") == nullptr);

    {
        EnteredReadScope entered;
        entered.Enter(&sheet);
        CHECK(printer.GetPrinterDataDword(L"Kept") == 7);
        // A write forgets what this call and the sheet have read.
        REQUIRE(printer.SetPrinterDataDword(L"Other", 1));
        // Looked up in the scope directly, since a read through the printer would just fetch the
        // value again.
        CHECK(sheet.Find(printer.handle(), L"Kept") == nullptr);
        CHECK(printer.DeletePrinterDataValue(L"Other"));
    }
    CHECK(SpoolerReadScope::current() == &call);
    CHECK(printer.DeletePrinterDataValue(L"Kept"));
}

/// Runs `work` on a thread of its own and waits for it, as the calls of another sheet of the process run.
void OnAnotherThread(const std::function<void()>& work) {
    // The thread gets a pointer to `work`, not a copy, and so this function waits for it before
    // returning. The time limit turns a hang into a failed test.
    const UniqueKernelHandle thread(CreateThread(
        nullptr, 0,
        [](void* run) -> DWORD {
            (*static_cast<const std::function<void()>*>(run))();
            return 0;
        },
        const_cast<std::function<void()>*>(&work), 0, nullptr));
    REQUIRE(thread);
    REQUIRE(WaitForSingleObject(thread.get(), 30000) == WAIT_OBJECT_0);
}

TEST_CASE("what another sheet of the process writes is read afresh by an open sheet, in the next of its calls") {
    const TestPrinter printer;
    constexpr ZStringView kPath = L"Software\\Velmo\\Tests\\OtherSheet";
    // Runs on each way out, also when a failed REQUIRE throws, so no value is left for the next
    // run.
    const ScopeExit cleanUp{[&] {
        printer.DeletePrinterDataValue(L"Shared");
        DeleteRegistryKey(HKEY_CURRENT_USER, kPath);
    }};
    REQUIRE(printer.SetPrinterDataDword(L"Shared", 1));
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, kPath).WriteDword(L"Shared", 1));
    const auto readRegistry = [&] { return DwordOf(ReadRegistryValue(HKEY_CURRENT_USER, kPath, L"Shared")); };

    SpoolerReadScope preferences{SpoolerReadScope::Lasting()};
    const auto inPreferences = [&](const std::function<void()>& call) {
        EnteredReadScope entered;
        entered.Enter(&preferences);
        call();
    };
    // Fills the sheet's scope with the old values; without these reads the checks at the end could
    // pass with nothing to forget.
    inPreferences([&] {
        CHECK(printer.GetPrinterDataDword(L"Shared") == 1U);
        CHECK(printer.GetPrinterInfo<PRINTER_INFO_2W>());
        CHECK(readRegistry() == 1U);
    });
    // Printer Properties, on a thread and a handle of its own, reads the values before it writes them. The checks are
    // made here, on the test's thread.
    std::vector<std::optional<uint32_t>> seen;
    bool written = false;
    OnAnotherThread([&] {
        SpoolerReadScope properties{SpoolerReadScope::Lasting()};
        EnteredReadScope entered;
        entered.Enter(&properties);
        // A second handle to the same printer, so that forgetting by handle number alone would not
        // reach the first sheet's reads.
        const OpenedPrinter own = OpenedPrinter::Open(printer.name());
        seen.push_back(own.GetPrinterDataDword(L"Shared"));
        seen.push_back(readRegistry());
        written = own.SetPrinterDataDword(L"Shared", 2) &&
                  RegistryKey::Create(HKEY_CURRENT_USER, kPath).WriteDword(L"Shared", 2);
        seen.push_back(own.GetPrinterDataDword(L"Shared"));
    });
    // The writing sheet sees 1 and 1 before its write and 2 right after it, though it had already
    // read the 1 in the same scope.
    CHECK(seen == std::vector<std::optional<uint32_t>>{1, 1, 2});
    REQUIRE(written);
    inPreferences([&] {
        CHECK(preferences.FindInfo(printer.handle(), SpoolerReadScope::InfoKind::Printer, 2) == nullptr);
        CHECK(printer.GetPrinterDataDword(L"Shared") == 2U);
        CHECK(readRegistry() == 2U);
    });
}

// Something a scope can keep beside raw reads; the value tells one made object from another.
struct MadeFromReads final : SpoolerReadScope::Made {
    int value = 0;
};

TEST_CASE("a scope keeps nothing that a write of another thread overtook, and lends what it read all the same") {
    const TestPrinter printer;
    SpoolerReadScope call;
    const HANDLE handle = printer.handle();
    // Each is read while the write is made.
    CHECK(call.Find(handle, L"Value") == nullptr);
    // The lookup that found nothing starts the read, and this write falls before the result is
    // kept. The result may be older than the write, so keeping it would serve stale data.
    SpoolerReadScope::ForgetAll();
    call.Keep(handle, L"Value", ERROR_SUCCESS, REG_DWORD, Pattern(4));
    CHECK(call.Find(handle, L"Value") == nullptr);

    HeapBlock block(8);
    CHECK(call.FindInfo(handle, SpoolerReadScope::InfoKind::Printer, 2) == nullptr);
    SpoolerReadScope::ForgetAll();
    // A refused block stays with the caller, who can go on using it; a kept one moves into the
    // scope and leaves `block` empty, as happens below for the driver's information.
    CHECK(call.KeepInfo(handle, SpoolerReadScope::InfoKind::Printer, 2, block) == nullptr);
    CHECK(block);
    // The driver's information does not change with the printer's data.
    CHECK(call.KeepInfo(handle, SpoolerReadScope::InfoKind::Driver, 2, block) != nullptr);
    CHECK_FALSE(block);

    MadeFromReads& made = call.KeepMade<MadeFromReads>(L"index", [] {
        // The write comes while the object is being made, so the caller gets the object but a
        // later lookup must not find it.
        SpoolerReadScope::ForgetRegistryValues();
        auto index = std::make_unique<MadeFromReads>();
        index->value = 3;
        return index;
    });
    CHECK(made.value == 3);
    CHECK(call.FindMade<MadeFromReads>(L"index") == nullptr);

    // A key that opens while the registry is written is not kept, but its value is read through it.
    constexpr ZStringView kPath = L"Software\\Velmo\\Tests\\Overtaken";
    const ScopeExit cleanUp{[&] { DeleteRegistryKey(HKEY_CURRENT_USER, kPath); }};
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, kPath).WriteDword(L"Value", 9));
    // Static, so that the redirected function can use it without a capture, which a plain function
    // pointer does not allow.
    static auto* const opening = SystemFunction<decltype(RegOpenKeyExW)>(L"advapi32.dll", "RegOpenKeyExW");
    {
        const ImportRedirect writing(
            ModuleHandle(), "RegOpenKeyExW", +[](HKEY root, LPCWSTR path, DWORD options, REGSAM access, HKEY* key) {
                SpoolerReadScope::ForgetRegistryValues();
                return opening(root, path, options, access, key);
            });
        CHECK(DwordOf(ReadRegistryValue(HKEY_CURRENT_USER, kPath, L"Value")) == 9U);
        CHECK(call.FindRegistryKey(HKEY_CURRENT_USER, kPath) == nullptr);
    }
    // The value was read after the write in the redirected open, so it may be kept even though its
    // key was not.
    CHECK(call.FindRegistryValue(HKEY_CURRENT_USER, kPath, L"Value") != nullptr);
    // Reading a value that does not exist opens the key again, this time with no write in between,
    // and so leaves the key kept for the write from the other thread to drop.
    CHECK_FALSE(ReadRegistryValue(HKEY_CURRENT_USER, kPath, L"Other"));
    REQUIRE(call.FindRegistryKey(HKEY_CURRENT_USER, kPath) != nullptr);
    OnAnotherThread([&] { RegistryKey::Create(HKEY_CURRENT_USER, kPath).WriteDword(L"Other", 1); });
    CHECK(call.FindRegistryKey(HKEY_CURRENT_USER, kPath) == nullptr);
}

TEST_CASE("a scope forgets what it read through a handle whose number the spooler hands out again, and only that") {
    SpoolerReadScope call;
    // Invented numbers: here a handle serves only as a key for what the scope keeps.
    const auto closed = reinterpret_cast<HANDLE>(uintptr_t{3});
    const auto open = reinterpret_cast<HANDLE>(uintptr_t{4});
    for (const HANDLE printer : {closed, open}) {
        call.Keep(printer, L"Kept", ERROR_SUCCESS, REG_DWORD, Pattern(4));
        HeapBlock block(8);
        REQUIRE(call.KeepInfo(printer, SpoolerReadScope::InfoKind::Printer, 2, block));
    }
    // What was made from them may have been made from the closed handle's.
    call.KeepMade<MadeFromReads>(L"index", [] { return std::make_unique<MadeFromReads>(); });

    SpoolerReadScope::ForgetHandle(closed);
    CHECK(call.Find(closed, L"Kept") == nullptr);
    CHECK(call.FindInfo(closed, SpoolerReadScope::InfoKind::Printer, 2) == nullptr);
    REQUIRE(call.Find(open, L"Kept") != nullptr);
    CHECK(call.Find(open, L"Kept")->data == Pattern(4));
    CHECK(call.FindInfo(open, SpoolerReadScope::InfoKind::Printer, 2) != nullptr);
    // A made object does not record which handle its reads came from, so closing one handle drops
    // it even though the other's reads remain.
    CHECK(call.FindMade<MadeFromReads>(L"index") == nullptr);
}

TEST_CASE("what is made from a scope's reads is found under its key until a write, and stays whole for its holder") {
    SpoolerReadScope call;
    const auto make = [](int value) {
        return [value] {
            auto made = std::make_unique<MadeFromReads>();
            made->value = value;
            return made;
        };
    };
    MadeFromReads& first = call.KeepMade<MadeFromReads>(L"index", make(1));
    CHECK(call.FindMade<MadeFromReads>(L"index") == &first);
    CHECK(call.FindMade<MadeFromReads>(L"other") == nullptr);

    // Made again under the same key, the later one is found; the earlier one lives on for whoever holds it.
    MadeFromReads& second = call.KeepMade<MadeFromReads>(L"index", make(2));
    CHECK(call.FindMade<MadeFromReads>(L"index") == &second);
    // The reference must stay good after the object is replaced, and `second` likewise after the
    // write below.
    CHECK(first.value == 1);

    const RegistryKey key = RegistryKey::Create(HKEY_CURRENT_USER, L"Software\\Velmo\\Tests\\MadeFromReads");
    REQUIRE(key.WriteDword(L"Written", 1));
    CHECK(call.FindMade<MadeFromReads>(L"index") == nullptr);
    CHECK(second.value == 2);

    // A write to a printer forgets it too.
    const TestPrinter printer;
    call.KeepMade<MadeFromReads>(L"index", make(3));
    REQUIRE(printer.SetPrinterDataDword(L"Written", 1));
    CHECK(call.FindMade<MadeFromReads>(L"index") == nullptr);
    CHECK(printer.DeletePrinterDataValue(L"Written"));
    RegistryKey::Open(HKEY_CURRENT_USER, L"Software\\Velmo\\Tests", KEY_ALL_ACCESS).DeleteSubKey(L"MadeFromReads");
}

TEST_CASE("printer data is written, read and deleted") {
    const TestPrinter printer;
    CHECK_FALSE(printer.isPseudo());
    CHECK_FALSE(printer.GetPrinterDataDword(L"Count"));

    REQUIRE(printer.SetPrinterDataDword(L"Count", 0x01020304));
    REQUIRE(printer.SetPrinterDataString(L"Name", L"Tray"));
    REQUIRE(printer.SetPrinterDataBinary(L"Long", Pattern(5000)));
    CHECK(printer.GetPrinterDataDword(L"Count") == 0x01020304U);
    CHECK(printer.GetPrinterDataString(L"Name") == L"Tray");
    CHECK(printer.GetPrinterDataValue(L"Name")->type == REG_SZ);
    // Four characters and the terminating zero, two bytes each.
    CHECK(SizeOf(printer, L"Name") == 10);
    CHECK(printer.GetPrinterDataValue(L"Long")->data == Pattern(5000));
    CHECK_FALSE(printer.GetPrinterDataDword(L"Long"));
    CHECK_FALSE(printer.GetPrinterDataBytes(L"Long", {}));

    CHECK(printer.DeletePrinterDataValue(L"Count"));
    CHECK_FALSE(printer.DeletePrinterDataValue(L"Count"));
    CHECK(GetLastError() == ERROR_FILE_NOT_FOUND);
}

TEST_CASE("a long value is split by its name, and the remainder always has a chunk") {
    struct Case {
        std::wstring name;
        size_t size;
        std::array<int, 3> chunks;
    };
    // The name DeviceOption, in this spelling, gets chunks of 20480 bytes; in lower case it is
    // split at 1024, so 2050 gives 1024, 1024 and 2. A size that fills its last chunk, such as
    // 20480, is followed by an empty one.
    const Case cases[] = {
        {L"DeviceOption", 20479, {20479, -1, -1}},
        {L"DeviceOption", 20480, {20480, 0, -1}},
        {L"deviceoption", 2050, {1024, 1024, 2}},
        {L"Fonts", 0, {0, -1, -1}},
    };
    const TestPrinter printer;
    for (const Case& test : cases) {
        CAPTURE(test.size);
        REQUIRE(WriteSplitPrinterData(printer, test.name, Pattern(test.size)));
        CHECK(std::array{SizeOf(printer, test.name + L"01"), SizeOf(printer, test.name + L"02"),
                         SizeOf(printer, test.name + L"03")} == test.chunks);
        CHECK(GetSplitPrinterDataSize(printer, test.name) == test.size);
        CHECK(ReadSplitPrinterData(printer, test.name, test.size) == Pattern(test.size));
        CHECK(DeleteSplitPrinterData(printer, test.name));
        CHECK(SizeOf(printer, test.name + L"01") == -1);
    }

    // The chunks are numbered with two digits.
    REQUIRE(WriteSplitPrinterData(printer, L"Many", Pattern(10 * 1024 + 1)));
    CHECK(std::array{SizeOf(printer, L"Many09"), SizeOf(printer, L"Many10"), SizeOf(printer, L"Many11")} ==
          std::array{1024, 1024, 1});
    // A shorter value leaves no chunks of the longer one behind, and only what is one's own is deleted.
    REQUIRE(ReplaceSplitPrinterData(printer, L"Many", Pattern(1025)));
    CHECK(std::array{SizeOf(printer, L"Many02"), SizeOf(printer, L"Many03"), SizeOf(printer, L"Many11")} ==
          std::array{1, -1, -1});
    CHECK(ReadSplitPrinterData(printer, L"Many", 1025) == Pattern(1025));
    CHECK_FALSE(DeleteSplitPrinterData(printer, std::wstring(65, L'M')));

    REQUIRE(WritePrinterDataChunks768(printer, L"Profiles", Pattern(770)));
    CHECK(SizeOf(printer, L"Profiles02") == 2);
    REQUIRE(WritePrinterDataChunks768(printer, L"None", {}));
    // An empty value is one byte under the bare name, without a chunk number.
    CHECK(SizeOf(printer, L"None") == 1);
}

TEST_CASE("a split value is refused whole") {
    const TestPrinter printer;
    // 99 full chunks would need an empty 100th after them, so the write is refused and leaves no
    // first chunk.
    CHECK_FALSE(WriteSplitPrinterData(printer, L"Big", Pattern(99 * 1024)));
    CHECK(SizeOf(printer, L"Big01") == -1);
    CHECK_FALSE(WriteSplitPrinterData(printer, std::wstring(65, L'n'), Pattern(1)));

    REQUIRE(WriteSplitPrinterData(printer, L"Big", Pattern(100000)));
    CHECK(SizeOf(printer, L"Big98") == 672);
    // 100000 bytes are 97 full chunks and 672 bytes, yet the size query stops at 30 chunks. The
    // size to read must come from elsewhere and be exact: 1000 and 100001 are refused alike.
    CHECK(GetSplitPrinterDataSize(printer, L"Big") == 30 * 1024);
    CHECK_FALSE(ReadSplitPrinterData(printer, L"Big", 1000));
    CHECK_FALSE(ReadSplitPrinterData(printer, L"Big", 100001));
    CHECK_FALSE(ReadSplitPrinterData(printer, L"Big", 0xFFFFFFFF));
    REQUIRE(printer.DeletePrinterDataValue(L"Big02"));
    CHECK_FALSE(ReadSplitPrinterData(printer, L"Big", 100000));
}

TEST_CASE("chunks are named with two digits up to the 99th, and the profile table's chunks hold 768 bytes") {
    CHECK(ChunkName(L"B", 1) == L"B01");
    CHECK(ChunkName(L"B", 99) == L"B99");
    CHECK(ChunkName(L"B", 100) == L"B100");

    const TestPrinter printer;
    REQUIRE(WritePrinterDataChunks768(printer, L"Table", Pattern(768)));
    CHECK(std::array{SizeOf(printer, L"Table01"), SizeOf(printer, L"Table02"), SizeOf(printer, L"Table03")} ==
          std::array{768, 0, -1});
    CHECK(ReadSplitPrinterData(printer, L"Table", 768) == Pattern(768));
    // 99 chunks hold no more than 98 full ones and a remainder.
    CHECK_FALSE(WritePrinterDataChunks768(printer, L"Huge", Pattern(99 * 768)));
    CHECK(SizeOf(printer, L"Huge01") == -1);
    // One byte less gives 98 full chunks and a remainder of 767, which still fits in the 99th.
    REQUIRE(WritePrinterDataChunks768(printer, L"Huge", Pattern(99 * 768 - 1)));
    CHECK(SizeOf(printer, L"Huge99") == 767);

    // A name longer than 64 characters is refused by every operation, and a missing value has no size.
    const std::wstring tooLong(65, L'n');
    CHECK(GetSplitPrinterDataSize(printer, tooLong) == 0);
    CHECK_FALSE(ReadSplitPrinterData(printer, tooLong, 1));
    CHECK(GetSplitPrinterDataSize(printer, L"Missing") == 0);
    CHECK_FALSE(ReadSplitPrinterData(printer, L"Missing", 1));
    REQUIRE(WriteSplitPrinterData(printer, std::wstring(64, L'n'), Pattern(3)));
    CHECK(GetSplitPrinterDataSize(printer, std::wstring(64, L'n')) == 3);
}

TEST_CASE("forms are added, changed, listed and deleted") {
    const TestPrinter printer;
    // The number of built-in forms depends on the system, so the list is compared with this count.
    const size_t builtIn = printer.EnumFormEntries().entries().size();
    std::wstring name = L"Ticket";
    // Form sizes are in thousandths of a millimetre: 80 by 120 mm.
    FORM_INFO_1W form{FORM_USER, name.data(), {80000, 120000}, {0, 0, 80000, 120000}};
    REQUIRE(printer.AddFormEntry(form));
    CHECK_FALSE(printer.AddFormEntry(form));
    form.Size.cy = 150000;
    CHECK(printer.SetFormEntry(name, form));

    const auto forms = printer.EnumFormEntries();
    REQUIRE(forms.entries().size() == builtIn + 1);
    CHECK(forms.entries().back().pName == name);
    CHECK(printer.GetFormEntry(name)->Size.cy == 150000);
    CHECK(printer.GetFormEntry(L"A4")->Size.cx == 210000);
    CHECK_FALSE(printer.DeleteFormEntry(L"A4"));
    CHECK(printer.DeleteFormEntry(name));
    CHECK_FALSE(printer.GetFormEntry(name));
}

/// The errors with which the next attempts to open fail, and the rights that each attempt asked for.
std::vector<DWORD> refusals;
std::vector<ACCESS_MASK> rightsAsked;

BOOL WINAPI RefuseToOpen(wchar_t*, HANDLE*, PRINTER_DEFAULTSW* defaults) {
    // Each attempt takes the next error in turn; `at` throws if more attempts come than the list
    // has errors.
    SetLastError(refusals.at(rightsAsked.size()));
    rightsAsked.push_back(defaults ? defaults->DesiredAccess : 0);
    return FALSE;
}

TEST_CASE("opening waits for a busy spooler only when asked to, and then settles for default rights") {
    const ImportRedirect open(ModuleHandle(), "OpenPrinterW", RefuseToOpen);
    // Error 87 with 0xF000C is tried again as it was, and error 5 falls back to default rights; 87
    // there starts over with 0xF000C, and 1801 ends it. Without the retry, below, 87 leads
    // straight to default rights, and the next failure is final.
    refusals = {87, 5, 87, 5, 1801};
    rightsAsked.clear();
    CHECK_FALSE(OpenedPrinter::OpenWithBestAccess(L"Any", SpoolerRetry::WhileBusy));
    CHECK(GetLastError() == 1801);
    CHECK(rightsAsked == std::vector<ACCESS_MASK>{0xF000C, 0xF000C, 0, 0xF000C, 0});

    rightsAsked.clear();
    CHECK_FALSE(OpenedPrinter::OpenWithBestAccess(L"Any"));
    CHECK(rightsAsked == std::vector<ACCESS_MASK>{0xF000C, 0});
}

}  // namespace
}  // namespace velmo
