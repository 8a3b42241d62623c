/*
 * Checks how the device options travel between a core context and the printer's data, where they
 * lie as a block in numbered "DeviceOption" chunks beside a "DeviceOptionSize" value. A case
 * usually changes the record in memory, stores it, and calls Reopen() to see what a new load makes
 * of the stored bytes. Storing sets the size to zero and the next load measures the chunks and
 * notes it. Other cases damage the stored bytes, redirect spooler imports to failing functions, or
 * let two contexts write to one printer, to show what is kept, merged or refused.
 */
#include "core/stores/DeviceOptionStore.h"

#include "base/SplitPrinterData.h"
#include "core/paper/UserDefinedPaper.h"
#include "support/ImportRedirect.h"
#include "support/TestCore.h"
#include "support/TestText.h"
#include "support/Threads.h"

namespace velmo {
namespace {

// The header's 36 bytes and the record's 17,180 after it.
constexpr size_t kBlockSize = 17216;

// The block's bytes are a view of live memory, so a copy is needed to compare with after a change
// or a reopening.
Bytes CopyOf(const DeviceOptionBlock& block) {
    return {block.bytes().begin(), block.bytes().end()};
}

// Writes the chunks without StoreDeviceOptions, so that bytes which it would refuse or merge can
// be put there. The size is set to zero, as after a real store, which makes the next load measure
// the chunks.
void PutStoredOptions(const Printer& printer, ByteView bytes) {
    REQUIRE(ReplaceSplitPrinterData(printer, L"DeviceOption", bytes));
    REQUIRE(printer.SetPrinterDataDword(L"DeviceOptionSize", 0));
}

// Takes the place of SetPrinterDataW through an ImportRedirect, so it must have exactly that
// function's signature and calling convention.
DWORD WINAPI RefuseWrite(HANDLE, wchar_t*, DWORD, BYTE*, DWORD) {
    return ERROR_ACCESS_DENIED;
}

// Both calls of BytesOf view the same parameter, so the two iterators belong to one range.
Bytes WordBytes(uint32_t word) {
    return {BytesOf(word).begin(), BytesOf(word).end()};
}

// The replaced import is a plain function pointer and can carry no state of its own, so the count
// is global. A test has to set it to zero before it relies on it.
int chunkReads = 0;

/// Answers the first question for "DeviceOption01", and refuses the others.
DWORD WINAPI ReadChunkOnce(HANDLE printer, wchar_t* name, DWORD* type, BYTE* data, DWORD size, DWORD* needed) {
    // The counter goes up just for this name, because the second operand is evaluated only when
    // the first holds. Other names are passed on to GetPrinterDataExW rather than to
    // GetPrinterDataW, which is the import being redirected and would lead back here.
    if (std::wstring_view(name) == L"DeviceOption01" && chunkReads++ > 0) return ERROR_ACCESS_DENIED;
    return GetPrinterDataExW(printer, L"PrinterDriverData", name, type, data, size, needed);
}

}  // namespace

TEST_CASE("A printer without stored options gets the header of its product class") {
    const TestCore core;
    const ByteView bytes = core.options().bytes();
    CHECK(bytes.size() == kBlockSize);
    CHECK(LoadAt<uint32_t>(bytes, 0) == 0x0200'0200);   // PCL6, current format
    // The upper half, 0x138A, is the class number 5002. The lower half is the stamp, which the
    // record repeats as its first word at offset 36.
    CHECK(LoadAt<uint32_t>(bytes, 4) == 0x138A'330C);   // class 5002
    CHECK(LoadAt<uint32_t>(bytes, 12) == 0x431C'0024);  // 17,180 bytes after 36
    CHECK(LoadAt<uint32_t>(bytes, 20) == 0x8);
    CHECK(LoadAt<uint32_t>(bytes, 36) == 0x330C);
    CHECK(LoadAt<uint32_t>(bytes, 36 + 3520) == 5002);
    CHECK(LoadAt<uint8_t>(bytes, 36 + 3452) == 9);
    CHECK(LoadAt<uint16_t>(bytes, 36 + 3453) == 0);  // neither an imported type nor customized
    // Opening a printer without options writes none: the defaults exist in memory until someone
    // stores them.
    CHECK_FALSE(core.printer().GetPrinterDataValue(L"DeviceOption01"));
}

TEST_CASE("Stored options come back, and the first load notes their size") {
    TestCore core;
    core.device().engineSpeed = 77;
    core.options().header().spoolMode = SpoolMode::Disabled;
    // A second chunk left from a longer value. The block fits in the first chunk, so the store has
    // to delete this one, or a later load would join 100 foreign bytes to the options.
    REQUIRE(core.printer().SetPrinterDataBinary(L"DeviceOption02", Bytes(100)));
    const Bytes stored = CopyOf(core.options());

    REQUIRE(core->StoreDeviceOptions(core.options()));
    CHECK(core.printer().GetPrinterDataDword(L"DeviceOptionSize") == 0);
    CHECK_FALSE(core.printer().GetPrinterDataValue(L"DeviceOption02"));
    core.Reopen();
    CHECK(CopyOf(core.options()) == stored);
    CHECK(core.printer().GetPrinterDataDword(L"DeviceOptionSize") == kBlockSize);
}

TEST_CASE("A store that fails leaves the stored options whole") {
    TestCore core;
    core.device().engineSpeed = 77;
    core.StoreAndReopen();
    core.device().engineSpeed = 88;
    {
        // The redirect ends with this block, before the reopening, so that the load runs against
        // the real spooler.
        const ImportRedirect refuse(ModuleHandle(), "SetPrinterDataW", RefuseWrite);
        CHECK_FALSE(core->StoreDeviceOptions(core.options()));
    }
    core.Reopen();
    CHECK(core.device().engineSpeed == 77);
}

TEST_CASE("A damaged size value is measured again, and the options stay") {
    TestCore core;
    core.device().engineSpeed = 77;
    core.StoreAndReopen();
    const Printer& printer = core.printer();
    REQUIRE(printer.GetPrinterDataDword(L"DeviceOptionSize") == kBlockSize);

    // The values are too small, too large, one past the end (17,217) or not four bytes long. None
    // of them may be believed, and none may cost the options, since the chunks themselves are
    // whole.
    const std::pair<const char*, Bytes> damages[] = {
        {"1", WordBytes(1)},
        {"127", WordBytes(127)},
        {"0x7FFFFFFF", WordBytes(0x7FFF'FFFF)},
        {"0xFFFFFFFF", WordBytes(0xFFFF'FFFF)},
        {"one byte more than the chunks", WordBytes(kBlockSize + 1)},
        {"three bytes", Bytes{std::byte{0x5C}, std::byte{0x13}, std::byte{0xE7}}},
        {"seven bytes", Bytes(7, std::byte{0x3A})},
    };
    for (const auto& [name, value] : damages) {
        INFO(name);
        // Values of four bytes go in as a proper DWORD, the others as binary data, so that both
        // the number and the type of the value are put to the test.
        REQUIRE(printer.SetPrinterDataValue(L"DeviceOptionSize", value.size() == 4 ? REG_DWORD : REG_BINARY, value));
        core.Reopen();
        CHECK(core.device().engineSpeed == 77);
        // The load has written the measured size back, so the next round starts from a good value
        // again.
        CHECK(printer.GetPrinterDataDword(L"DeviceOptionSize") == kBlockSize);
    }
}

TEST_CASE("Options are not stored while the printer's lock cannot be had, and the stored ones stay") {
    TestCore core;
    core.device().engineSpeed = 77;
    core.StoreAndReopen();
    core.device().engineSpeed = 88;
    {
        // As a program meets it that may not open the lock that another user's program made.
        const UniqueKernelHandle closed = test::MakeClosedStoreLock(core->printerName());
        CHECK_FALSE(core->StoreDeviceOptions(core.options()));
        // The caller learns the reason from the thread's last error, so nothing may overwrite it
        // between the failed lock and the return.
        CHECK(GetLastError() == ERROR_ACCESS_DENIED);
    }
    core.Reopen();
    CHECK(core.device().engineSpeed == 77);
}

TEST_CASE("Options that are there but cannot be read are not replaced by the defaults") {
    TestCore core;
    core.device().engineSpeed = 77;
    REQUIRE(core->StoreDeviceOptions(core.options()));
    {
        // The chunks can be measured, and then the spooler stops answering.
        const ImportRedirect failing(ModuleHandle(), "GetPrinterDataW", ReadChunkOnce);
        // Set to zero just before the load, so that its first question about the chunk is answered
        // and the next, which would fetch the bytes, is refused.
        chunkReads = 0;
        core.Reopen();
        CHECK(core.device().engineSpeed != 77);
        // The context holds defaults because its load failed. Storing them would wipe out the 77
        // that is still in the chunks, so the store refuses.
        CHECK_FALSE(core->StoreDeviceOptions(core.options()));
    }
    core.Reopen();
    CHECK(core.device().engineSpeed == 77);
}

TEST_CASE("A user's department ID and PIN are not stored with the printer") {
    TestCore core;
    SetFieldText(core.device().accounts.departmentId, L"1234");
    SetFieldText(core.device().accounts.departmentPin, L"0042");
    // Both fields come back empty although they were filled in when the options were stored.
    core.StoreAndReopen();
    CHECK(FieldText(core.device().accounts.departmentId) == L"");
    CHECK(FieldText(core.device().accounts.departmentPin) == L"");
}

TEST_CASE("Contexts that store different options of one printer keep each other's, and their own secrets") {
    TestCore first;
    // Made from the same request, so both contexts work on one printer, each with a block of its
    // own.
    const auto second = CreateCoreContext(first.request(), GetPdlHookTable());
    REQUIRE(second);
    // A reference into the second context's block, so what a store merges into that block shows up
    // here without a reopening.
    DeviceRecord& theirs = DeviceRecordOf(*second->deviceOptions());
    // Both have read the options before either writes, as two programs would.
    first.device().enabled.Assign(FlagId::PrintProcessor, true);
    first.device().engineSpeed = 77;
    REQUIRE(first->StoreDeviceOptions(first.options()));

    theirs.enabled.Assign(FlagId::BoxNumber, true);
    SetFieldText(theirs.accounts.departmentPin, L"0042");
    // This store starts from what the printer holds now and adds what this context has changed
    // since it read. The first context's flag and speed therefore survive, and are taken into this
    // block as well, while the PIN stays in memory here and does not reach the printer.
    REQUIRE(second->StoreDeviceOptions(*second->deviceOptions()));
    CHECK(theirs.enabled.has(FlagId::PrintProcessor));
    CHECK(theirs.engineSpeed == 77);
    CHECK(FieldText(theirs.accounts.departmentPin) == L"0042");

    // And the first, writing again, keeps the second's change: it is no change of its own.
    first.device().enabled.Assign(FlagId::PrintProcessor, false);
    REQUIRE(first->StoreDeviceOptions(first.options()));
    first.Reopen();
    // The first context's later change of its own flag counts, the second's box flag stays, and
    // the PIN that the second kept to itself is not found.
    CHECK_FALSE(first.device().enabled.has(FlagId::PrintProcessor));
    CHECK(first.device().enabled.has(FlagId::BoxNumber));
    CHECK(first.device().engineSpeed == 77);
    CHECK(FieldText(first.device().accounts.departmentPin) == L"");
}

TEST_CASE("Contexts that store one option of a printer at once leave the value of one of them, whole") {
    TestCore first;
    const auto second = CreateCoreContext(first.request(), GetPdlHookTable());
    REQUIRE(second);
    DeviceRecord& theirs = DeviceRecordOf(*second->deviceOptions());
    // Both contexts change the same two fields from the same starting point, so no merge can keep
    // both changes. The later store decides, for the text as a whole and for the number: "ABC" and
    // 2, with nothing left of "XY" and 1.
    SetFieldText(first.device().userDefaults.domainName, L"XY");
    first.device().userPaper.minLength = 1;
    REQUIRE(first->StoreDeviceOptions(first.options()));

    SetFieldText(theirs.userDefaults.domainName, L"ABC");
    theirs.userPaper.minLength = 2;
    REQUIRE(second->StoreDeviceOptions(*second->deviceOptions()));
    first.Reopen();
    CHECK(FieldText(first.device().userDefaults.domainName) == L"ABC");
    CHECK(first.device().userPaper.minLength == 2);
}

/// The stored chunk as the spooler has it, read and written past the driver, as another program's driver would.
Bytes SpoolersChunk(const Printer& printer) {
    Bytes chunk(kBlockSize);
    DWORD type = 0;
    DWORD needed = 0;
    REQUIRE(GetPrinterDataW(printer.handle(), const_cast<wchar_t*>(L"DeviceOption01"), &type,
                            reinterpret_cast<BYTE*>(chunk.data()), static_cast<DWORD>(chunk.size()),
                            &needed) == ERROR_SUCCESS);
    // The spooler reports the value's real length in needed, and the unused end of the buffer is
    // cut off.
    chunk.resize(needed);
    return chunk;
}

TEST_CASE("A store made while a sheet keeps what it read takes what another program stored since") {
    TestCore first;
    const auto second = CreateCoreContext(first.request(), GetPdlHookTable());
    REQUIRE(second);
    DeviceRecord& theirs = DeviceRecordOf(*second->deviceOptions());
    // The second context stores twice, with the flag on and then off. The bytes of the first store
    // are kept so that they can be put back later as another program's work, while the printer now
    // has the flag off.
    theirs.enabled.Assign(FlagId::BoxNumber, true);
    REQUIRE(second->StoreDeviceOptions(*second->deviceOptions()));
    const Bytes othersStore = SpoolersChunk(first.printer());
    theirs.enabled.Assign(FlagId::BoxNumber, false);
    REQUIRE(second->StoreDeviceOptions(*second->deviceOptions()));
    // The first load after a store notes the options' size; a sheet opened later writes nothing as it reads them.
    first.Reopen();
    {
        // While this scope lives, what has been read from the spooler is kept. The load below
        // therefore sees the flag off, and goes on doing so after the chunk is changed underneath.
        const SpoolerReadScope sheetReads;
        first.Reopen();
        REQUIRE_FALSE(first.device().enabled.has(FlagId::BoxNumber));
        // Another program stores while the sheet is open: this one hears nothing of it.
        REQUIRE(SetPrinterDataW(first.printer().handle(), const_cast<wchar_t*>(L"DeviceOption01"), REG_BINARY,
                                reinterpret_cast<BYTE*>(const_cast<std::byte*>(othersStore.data())),
                                static_cast<DWORD>(othersStore.size())) == ERROR_SUCCESS);
        first.device().enabled.Assign(FlagId::PrintProcessor, true);
        // The store has to read the chunk anew instead of using what the scope keeps. Merged with
        // the kept bytes, the other program's flag would be lost.
        REQUIRE(first->StoreDeviceOptions(first.options()));
    }
    first.Reopen();
    CHECK(first.device().enabled.has(FlagId::PrintProcessor));
    CHECK(first.device().enabled.has(FlagId::BoxNumber));
}

TEST_CASE("The device options and the user's paper are stored only while no other writer holds the printer's stores") {
    TestCore core;
    core.device().engineSpeed = 77;
    // The helper runs the write while another holder has the lock, and reports both whether the
    // write waited and whether it succeeded in the end.
    const auto options =
        test::WriteWhileStoreLocked(core->printerName(), [&] { return core->StoreDeviceOptions(core.options()); });
    CHECK(options.waited);
    CHECK(options.succeeded);
    // The user's paper goes through the same lock as the options, although it is a value of its
    // own and is read back straight from the printer.
    const auto paper =
        test::WriteWhileStoreLocked(core->printerName(), [&] { return core->SetUserDefinedPaperSize({2100, 2970}); });
    CHECK(paper.waited);
    CHECK(paper.succeeded);
    CHECK(ReadUserDefinedPaper(core->printer()) == PaperExtent{2100, 2970});
    core.Reopen();
    CHECK(core.device().engineSpeed == 77);
}

// The test framework runs the case once for each SUBCASE. Each run spoils a fresh copy of a valid
// block in one way, puts it in the printer and goes through the common checks at the end.
TEST_CASE("Damaged or foreign options give the defaults, and only foreign ones are stored over") {
    TestCore core;
    const Bytes defaults = CopyOf(core.options());
    // Makes the stored block differ from the defaults, so that finding the defaults after the load
    // proves the stored bytes were turned down.
    core.device().engineSpeed = 77;
    Bytes stored = CopyOf(core.options());
    bool foreign = false;

    SUBCASE("one byte short") {
        stored.pop_back();
    }
    SUBCASE("a header alone") {
        stored.resize(36);
    }
    SUBCASE("half a header") {
        stored.resize(18);
    }
    SUBCASE("one byte") {
        stored.resize(1);
    }
    SUBCASE("an unknown format") {
        StoreAt<uint16_t>(stored, 0, 0x0300);
    }
    SUBCASE("another language") {
        // The second word of the header names the page language. A block with another value
        // belongs to another driver, so it is the one case here that may be overwritten.
        StoreAt<uint16_t>(stored, 2, 8192);
        foreign = true;
    }
    SUBCASE("a header size past the end") {
        // The payload would begin past the end of the data.
        StoreAt<uint16_t>(stored, 12, 0xFFFF);
    }
    SUBCASE("a header size inside the header") {
        // A header of zero bytes would make the payload overlap the header itself.
        StoreAt<uint16_t>(stored, 12, 0);
    }
    SUBCASE("an older record that is cut short") {
        // The lower half of the version word is the record's stamp. An older stamp asks for a
        // conversion, which the 5,000 remaining bytes are too few for.
        StoreAt<uint16_t>(stored, 4, 0x3300);
        stored.resize(5000);
    }
    PutStoredOptions(core.printer(), stored);
    core.Reopen();
    CHECK(CopyOf(core.options()) == defaults);

    // What this driver cannot read may be a configuration that a repair of the printer's data brings back.
    SetLastError(0);
    CHECK(core->StoreDeviceOptions(core.options()) == foreign);
    if (!foreign) CHECK(GetLastError() == ERROR_INVALID_DATA);
    const Printer& printer = core.printer();
    const auto kept = ReadSplitPrinterData(printer, L"DeviceOption", GetSplitPrinterDataSize(printer, L"DeviceOption"));
    REQUIRE(kept);
    // Read as raw chunks, past the loading code: a refused store has left the damaged bytes
    // exactly as they were.
    CHECK(*kept == (foreign ? defaults : stored));
}

TEST_CASE("Older headers keep their common values") {
    TestCore core;
    Bytes stored;
    size_t values = 0;
    SUBCASE("the oldest") {
        // The oldest form has a header of 28 bytes and a record of 10,232. Its first word holds
        // the header's size, where later forms have the format number.
        stored.resize(28 + 10232);
        StoreAt<uint16_t>(stored, 0, 28);
        StoreAt<uint32_t>(stored, 4, 0x1);
        values = 16;
    }
    SUBCASE("version 1") {
        // Version 1 has a header as long as the current one, but with its size at offset 8, its
        // flags at 12 and the common values from 24 on.
        stored = CopyOf(core.options());
        StoreAt<uint16_t>(stored, 0, 0x0100);
        StoreAt<uint16_t>(stored, 8, 36);
        StoreAt<uint32_t>(stored, 12, 0x1);
        values = 24;
    }
    // From here on both forms are alike: three font numbers, their memory at 6 and the spool mode
    // at 10, counted from where the values begin.
    StoreAt<uint16_t>(stored, values, 7);
    StoreAt<uint16_t>(stored, values + 2, 8);
    StoreAt<uint16_t>(stored, values + 4, 9);
    StoreAt<uint16_t>(stored, values + 6, 24);  // the memory that they take
    StoreAt<uint16_t>(stored, values + 10, 2);
    PutStoredOptions(core.printer(), stored);
    core.Reopen();

    const DeviceOptionHeader& header = core.options().header();
    CHECK(header.format == 0x0200);
    CHECK(header.versionStamp == 0x138A'330C);
    CHECK(header.payloadSize == 17180);
    // The old flag 0x1 is kept and the 0x8 of a default header is added, which makes 0x9.
    CHECK(header.flags.word() == 0x9);
    CHECK(header.optionFonts[0] == 7);
    CHECK(header.optionFonts[1] == 8);
    CHECK(header.optionFonts[2] == 9);
    CHECK(header.optionFontMemory == 24);
    CHECK(header.spoolMode == SpoolMode::Disabled);
    CHECK(core.device().stamp == 0x330C);
}

TEST_CASE("A current block made for another product class is converted") {
    TestCore core;
    // The class half of the version word alone is changed, from 5002 to 5001, while the stamp
    // stays current. So it is the class and not the age of the block that calls for the
    // conversion.
    core.options().header().versionStamp = 5001U << 16 | 0x330C;
    PutStoredOptions(core.printer(), CopyOf(core.options()));
    core.Reopen();
    CHECK(core.options().header().versionStamp == 0x138A'330C);
    CHECK(core.device().stamp == 0x330C);
}

TEST_CASE("A current block that is taken as it is orders pages by corner from then on") {
    TestCore core;
    core.device().engineSpeed = 77;
    // The flag is cleared by hand. The load turns it on again without converting the block, so the
    // speed of 77 comes through.
    core.options().flags().Clear(DeviceOptionFlag::PageOrderByCorner);
    PutStoredOptions(core.printer(), CopyOf(core.options()));
    core.Reopen();
    CHECK(core.device().engineSpeed == 77);
    CHECK(core.options().flags().has(DeviceOptionFlag::PageOrderByCorner));
}

TEST_CASE("The user's lock button replaces the stored one") {
    TestCore core;
    core.options().flags().Set(DeviceOptionFlag::Locked);
    core.StoreAndReopen();
    CHECK(core.options().flags().has(DeviceOptionFlag::Locked));

    // The user's choice goes to the registry and not into the printer's options, which still have
    // the lock on.
    REQUIRE(WriteLockButtonStatus(*core, false));
    const std::wstring key = L"Software\\Velmo\\PCL6\\" + core.printer().name() + L"\\CoreData";
    // A stored zero is a choice of its own and beats the printer's flag. It takes the deletion of
    // the value to let the printer's flag count again.
    CHECK(RegistryKey::Open(HKEY_CURRENT_USER, key).ReadDword(L"LockButtonStatus") == 0);
    core.Reopen();
    CHECK_FALSE(core.options().flags().has(DeviceOptionFlag::Locked));

    DeleteLockButtonStatus(*core);
    core.Reopen();
    CHECK(core.options().flags().has(DeviceOptionFlag::Locked));
}

}  // namespace velmo
