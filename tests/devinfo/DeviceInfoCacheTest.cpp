/*
 * Runs the device information cache through store, save and reload for the account record, the
 * secured-print settings, the model names, the print speed, the mail boxes and the irregular-paper
 * value. Values go into one cache and Save writes them out. The result is then read through a
 * fresh cache on the same context or straight from the registry and the printer's data, so that
 * something still held in memory cannot pass for something saved. The account tests build their
 * key path from the PDL code, the printer name and kAccountKey. Where two programs compete, two
 * contexts on the same test printer play them.
 */
#include "devinfo/DeviceInfoCache.h"

#include <algorithm>
#include <memory>
#include <string>

#include "base/DataProtection.h"
#include "base/Registry.h"
#include "base/SplitPrinterData.h"
#include "context/PDLUserData.h"
#include "device/PdlRegistry.h"
#include "device/PrinterValues.h"
#include "ids/Entry.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"
#include "support/Threads.h"

namespace velmo {
namespace {

/// None of the texts stands in the stored bytes as it would in the clear.
bool ShowsNoneOf(ByteView stored, std::initializer_list<std::wstring_view> secrets) {
    // Each secret is looked for as raw UTF-16 bytes, so "0815" is searched as 30 00 38 00 31 00 35
    // 00. The search moves byte by byte, so a text at an odd offset is found too. An empty secret
    // gives an empty match and counts as not shown.
    return std::ranges::all_of(secrets, [&](std::wstring_view secret) {
        return std::ranges::search(stored, std::as_bytes(std::span(secret))).empty();
    });
}

TEST_CASE("an account outlives its context, kept where the registry shows none of it") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    AccountRecord account{};
    CopyText(account.departmentId, L"4711");
    account.pin = {.digits = 4, .value = 2468};
    CopyText(account.userName, L"Margarethe");
    CopyText(account.password, L"Secret-99");
    {
        // The first cache is destroyed at the end of this block, before the second is made, so the
        // reopened one cannot draw on its memory.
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
    // Digit count and value are separate fields; together, 4 digits and 2468 give the text "2468".
    CHECK(FormatZeroPadded(pin) == L"2468");
    CHECK(FieldText(loaded.password) == L"Secret-99");

    const auto path = BuildPdlKeyPath(context->driverData().pdl.code, context->printerName(), kAccountKey);
    REQUIRE(path);
    // The bytes are read past the cache, which would hand back the account in the clear.
    const auto stored = RegistryKey::Open(HKEY_CURRENT_USER, *path).ReadBytes(kAccountValue);
    REQUIRE(stored);
    CHECK(ShowsNoneOf(*stored, {L"Margarethe", L"Secret-99"}));
}

TEST_CASE("the account switches that the device decides reach the registry, beside the fields it keeps") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    // Held by reference, because the switches cleared here and set again further down are what
    // decides departmentEntryNeeded at each load and save.
    DeviceRecord& device = context->device();
    device.management.Clear(ManagementMode::User);
    device.accounts.departmentAllowPin = 0;
    device.enabled.Clear(FlagId::PrintProcessor);
    const auto path = BuildPdlKeyPath(context->driverData().pdl.code, context->printerName(), kAccountKey);
    REQUIRE(path);
    {
        // The default already has department management on; a job must find it on too.
        DeviceInfoCache cache(*context);
        AccountRecord loaded = cache.LoadAccountRecord();
        // With nothing stored yet, the load still gives a complete record: its own size, version 2
        // and the switch as the device's state demands.
        CHECK(loaded.size == sizeof(AccountRecord));
        CHECK(loaded.version == 2);
        CHECK(loaded.departmentEntryNeeded == 1);
        // Without a stored record the fields that belong to it are the default's, whatever the caller made of them.
        loaded.reserved48 = 9;
        loaded.reserved388 = 9;
        cache.StoreAccountRecord(loaded);
        REQUIRE(cache.Save());
        // This reads the registry at the path and not the cache, so it shows what Save wrote.
        const auto stored = ReadStoredAccountRecord(*path);
        REQUIRE(stored);
        CHECK(stored->departmentEntryNeeded == 1);
        CHECK(stored->reserved48 == 0);
        CHECK(stored->reserved388 == 0);
    }
    // The reserved fields get recognisable marks, 48 and 392, as if the stored record had come
    // with them. The record has to be protected for the current user again before it is written,
    // since that is the form in which the value is kept.
    AccountRecord keptByStore = *ReadStoredAccountRecord(*path);
    keptByStore.reserved48 = 48;
    keptByStore.reserved392 = 392;
    const auto secret = ProtectForCurrentUser(BytesOf(keptByStore));
    REQUIRE(secret);
    REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, *path).WriteBinary(kAccountValue, *secret));

    DeviceInfoCache cache(*context);
    AccountRecord edited = cache.LoadAccountRecord();
    // Edits to reserved fields are not taken over. After the save reserved48 is 48 as stored, not
    // 1, and reserved52 is 0, while the department ID edited beside them does change.
    edited.reserved48 = 1;
    edited.reserved52 = 1;
    CopyText(edited.departmentId, L"77");
    cache.StoreAccountRecord(edited);
    // The switch is turned on after the store and before the save. Both the next load and the
    // saved record then have departmentEntryNeeded at 0, so it follows the device at that moment
    // and not the record that was passed in.
    device.enabled.Set(FlagId::PrintProcessor);
    CHECK(cache.LoadAccountRecord().departmentEntryNeeded == 0);
    REQUIRE(cache.Save());
    const auto stored = ReadStoredAccountRecord(*path);
    REQUIRE(stored);
    CHECK(FieldText(stored->departmentId) == L"77");
    CHECK(stored->departmentEntryNeeded == 0);
    CHECK(stored->reserved48 == 48);
    CHECK(stored->reserved52 == 0);
    CHECK(stored->reserved392 == 392);
}

// A save carries over the fields that its own cache changed since loading and leaves the others as
// the registry has them. The user name set by the first and the password set by the second
// therefore both survive. The department ID is set by both, and the later save wins whole: 67 over
// 12345 must not leave 67345.
TEST_CASE(
    "two programs that save the account at once keep each other's fields, and one value whole of a field both set") {
    const TestPrinter printer;
    const auto firstContext = MakeTestContext(printer, kPlainRequest);
    const auto secondContext = MakeTestContext(printer, kPlainRequest);
    DeviceInfoCache first(*firstContext);
    DeviceInfoCache second(*secondContext);
    // Both have read the record before either saves.
    AccountRecord mine = first.LoadAccountRecord();
    AccountRecord theirs = second.LoadAccountRecord();
    CopyText(mine.departmentId, L"12345");
    CopyText(mine.userName, L"Margarethe");
    first.StoreAccountRecord(mine);
    REQUIRE(first.Save());

    // This record was loaded before the first save and still has the old user name; storing it
    // must not wipe out the name just saved.
    CopyText(theirs.departmentId, L"67");
    CopyText(theirs.password, L"Secret-99");
    second.StoreAccountRecord(theirs);
    REQUIRE(second.Save());
    const auto path = BuildPdlKeyPath(firstContext->driverData().pdl.code, firstContext->printerName(), kAccountKey);
    REQUIRE(path);
    const auto stored = ReadStoredAccountRecord(*path);
    REQUIRE(stored);
    CHECK(FieldText(stored->departmentId) == L"67");
    CHECK(FieldText(stored->userName) == L"Margarethe");
    CHECK(FieldText(stored->password) == L"Secret-99");
}

/// The stored account as the registry has it, read and written past the driver, as another program's driver would.
Bytes RegistrysAccount(const std::wstring& path) {
    // The buffer has to hold the whole value: a longer one makes RegGetValueW fail with
    // ERROR_MORE_DATA, and the test stops here. On success size holds the true length, to which
    // the buffer is cut.
    Bytes value(4096);
    DWORD size = static_cast<DWORD>(value.size());
    REQUIRE(RegGetValueW(HKEY_CURRENT_USER, path.c_str(), L"DATA", RRF_RT_REG_BINARY, nullptr, value.data(), &size) ==
            ERROR_SUCCESS);
    value.resize(size);
    return value;
}

TEST_CASE("an account saved while a sheet keeps what it read takes what another program saved since") {
    const TestPrinter printer;
    const auto firstContext = MakeTestContext(printer, kPlainRequest);
    const auto secondContext = MakeTestContext(printer, kPlainRequest);
    const auto path = BuildPdlKeyPath(firstContext->driverData().pdl.code, firstContext->printerName(), kAccountKey);
    REQUIRE(path);
    DeviceInfoCache second(*secondContext);
    AccountRecord theirs = second.LoadAccountRecord();
    CopyText(theirs.departmentId, L"67");
    second.StoreAccountRecord(theirs);
    REQUIRE(second.Save());
    // The raw bytes of the save with ID 67 are kept, then the ID is emptied and saved again.
    // Writing these bytes back later puts 67 into the registry without passing through a cache.
    const Bytes othersSave = RegistrysAccount(*path);
    CopyText(theirs.departmentId, L"");
    second.StoreAccountRecord(theirs);
    REQUIRE(second.Save());
    {
        // The scope has to open before the first load, so that the record with the empty ID is the
        // one the sheet keeps.
        const SpoolerReadScope sheetReads;
        DeviceInfoCache first(*firstContext);
        AccountRecord mine = first.LoadAccountRecord();
        // This is the premise of the test: if the ID already read 67 here, finding 67 at the end
        // would say nothing about the save.
        REQUIRE(FieldText(mine.departmentId) == L"");
        // Another program saves while the sheet is open: this one hears nothing of it.
        REQUIRE(RegSetKeyValueW(HKEY_CURRENT_USER, path->c_str(), L"DATA", REG_BINARY, othersSave.data(),
                                static_cast<DWORD>(othersSave.size())) == ERROR_SUCCESS);
        CopyText(mine.userName, L"Margarethe");
        first.StoreAccountRecord(mine);
        REQUIRE(first.Save());
    }
    const auto stored = ReadStoredAccountRecord(*path);
    REQUIRE(stored);
    // The ID comes from the bytes written meanwhile and the name from this cache's own change, so
    // the save merges with the registry as it is then and not with the kept read.
    CHECK(FieldText(stored->departmentId) == L"67");
    CHECK(FieldText(stored->userName) == L"Margarethe");
}

TEST_CASE("the account is saved only while no other writer holds the printer's stores") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    DeviceInfoCache cache(*context);
    AccountRecord account = cache.LoadAccountRecord();
    CopyText(account.departmentId, L"4711");
    cache.StoreAccountRecord(account);
    // The save has to be held up while the stores are locked and still go through afterwards. One
    // that gave up on a busy lock would fail the second check, one that ignored the lock the
    // first.
    const auto save = test::WriteWhileStoreLocked(context->printerName(), [&] { return cache.Save(); });
    CHECK(save.waited);
    CHECK(save.succeeded);
    const auto path = BuildPdlKeyPath(context->driverData().pdl.code, context->printerName(), kAccountKey);
    REQUIRE(path);
    const auto stored = ReadStoredAccountRecord(*path);
    REQUIRE(stored);
    CHECK(FieldText(stored->departmentId) == L"4711");
}

TEST_CASE("a secured-print PIN outlives its context, and its user name becomes the account's") {
    const TestPrinter printer;
    const auto context = MakeTestContext(printer, kPlainRequest);
    {
        DeviceInfoCache cache(*context);
        CHECK_FALSE(cache.LoadSecuredPrintSettings().dataFound);
        SecuredPrintValues settings;
        CopyText(settings.block.pin, L"0815");
        CopyText(settings.block.userName, L"Ottilie");
        settings.confirmUserName = 1;
        cache.StoreSecuredPrintSettings(settings);
        // The name passes into the account as soon as the settings are stored, before any save.
        CHECK(FieldText(cache.LoadAccountRecord().userName) == L"Ottilie");
        REQUIRE(cache.Save());
    }
    DeviceInfoCache reopened(*context);
    const SecuredPrintValues loaded = reopened.LoadSecuredPrintSettings();
    CHECK(loaded.dataFound);
    CHECK(loaded.confirmUserNameFound);
    CHECK(loaded.confirmUserName == 1);
    CHECK(FieldText(loaded.block.pin) == L"0815");
    CHECK(FieldText(reopened.LoadAccountRecord().userName) == L"Ottilie");

    // These settings lie apart from the account, under a path built from the printer itself with
    // the key "Secured".
    const auto path = BuildPrinterRegistryPath(context->printer(), context->printerName(), L"Secured");
    REQUIRE(path);
    const auto stored = RegistryKey::Open(HKEY_CURRENT_USER, *path).ReadBytes(L"DATA");
    REQUIRE(stored);
    CHECK(ShowsNoneOf(*stored, {L"0815", L"Ottilie"}));
}

/// A colour printer as Printer Properties has it, with the context's own cache.
struct Printer {
    // Members are initialised in the order of their declaration, not of this list: the printer,
    // then the context made from it, then the reference into the context's user data. Reordering
    // the declarations would use a member before it exists.
    Printer() : context(MakeTestContext(printer, kDeviceSheetRequest)), cache(*context->userData().deviceInfo()) {}

    /// A cache as the next context would make it, which knows only what was saved.
    [[nodiscard]] std::unique_ptr<DeviceInfoCache> Reopened() const {
        return std::make_unique<DeviceInfoCache>(*context);
    }

    const TestPrinter printer{DeviceModel::Colour};
    std::unique_ptr<DriverContext> context;
    DeviceInfoCache& cache;
};

// Boxes 0 and 99 are filled, so that a list cut short or shifted on its way through the store
// shows up at one end or the other.
MailBoxInfo NamedBoxes() {
    MailBoxInfo info;
    CopyText(info.names[0], "First");
    CopyText(info.names[99], "Last");
    info.proofPrint[99] = 1;
    info.codePages[99] = 1010;
    return info;
}

TEST_CASE("what the cache holds is written at the save, and read by the next context") {
    Printer printer;
    // Plain Printer means the fixture above in this scope, so the driver's class needs its
    // namespace.
    const velmo::Printer& spooler = printer.printer;
    const std::wstring productName = printer.context->text(text::GenericModelName);
    REQUIRE_FALSE(productName.empty());
    // Until a name is stored, the generic product name from the resources is given.
    CHECK(printer.cache.GetModelNameInfo() == productName);

    printer.cache.StoreModelNameInfo(L"Front desk printer of the second floor, east wing");
    printer.cache.StoreModelName2Info(L"Second");
    printer.cache.StoreModelNameOrg(L"Velmo C500");
    // The upper half is 50 (0x32) and the lower 40 (0x28). Saved little-endian as eight bytes,
    // they land in bytes 2 and 0, where the checks below look for them.
    printer.cache.StorePrintPagePerMinute(0x0032'0028);
    printer.cache.StoreMailBoxInfo(NamedBoxes());
    // This value is set on the device record and not through the cache, yet the same Save writes
    // it.
    printer.context->device().tonerStatusDetail = 7;
    // The name is cut to 31 characters when it is stored, not at the save: "Front desk printer of
    // the secon" is what remains.
    CHECK(printer.cache.GetModelNameInfo().size() == 31);
    CHECK_FALSE(spooler.GetPrinterDataString(L"ModelName2"));  // nothing before the save
    REQUIRE(printer.cache.Save());

    const auto next = printer.Reopened();
    CHECK(next->GetModelNameInfo() == L"Front desk printer of the secon");
    CHECK(next->GetModelName2Info() == L"Second");
    CHECK(spooler.GetPrinterDataString(L"ModelNameOrg") == L"Velmo C500");
    CHECK(spooler.GetPrinterDataDword(L"TonerStatus_Detail") == 7U);
    const auto speed = spooler.GetPrinterDataValue(L"PrintPagePerMinute");
    REQUIRE(speed);
    CHECK(speed->type == REG_QWORD);
    CHECK(speed->data.size() == 8);
    CHECK(speed->data[0] == std::byte{0x28});
    CHECK(speed->data[2] == std::byte{0x32});

    // The names go in chunks of 1,024 bytes, with the time of the save.
    MailBoxInfo stored;
    // The chunks are joined into an empty record, so the texts and numbers found in it have come
    // from the printer's data.
    CHECK(ReadSplitPrinterData(spooler, L"BoxName", WritableBytesOf(stored.names)));
    CHECK(ReadSplitPrinterData(spooler, L"ProofPrint", WritableBytesOf(stored.proofPrint)));
    CHECK(ReadSplitPrinterData(spooler, L"BoxNameStringCode", WritableBytesOf(stored.codePages)));
    // Chunk 07 is the last one; an 08 would mean that more was written than the names take up.
    CHECK(spooler.GetPrinterDataValue(L"BoxName07"));
    CHECK_FALSE(spooler.GetPrinterDataValue(L"BoxName08"));
    CHECK(FieldText(stored.names[99]) == "Last");
    CHECK(stored.proofPrint[99] == 1);
    CHECK(stored.codePages[99] == 1010);
    const auto stamp = spooler.GetPrinterDataValue(L"BoxTimeStamp");
    REQUIRE(stamp);
    CHECK(stamp->data.size() == sizeof(SYSTEMTIME));

    // An empty original name is removed rather than written.
    printer.cache.StoreModelNameOrg({});
    REQUIRE(printer.cache.Save());
    CHECK_FALSE(spooler.GetPrinterDataValue(L"ModelNameOrg"));
}

TEST_CASE("an irregular-paper value that is not saved yet is the one read") {
    Printer printer;
    // The printer starts with 0, written past the cache, so the 1 set below tells which of the two
    // a read came from.
    REQUIRE(WriteIrregularPaperSetting(printer.printer, 0));
    CHECK(printer.cache.GetIrregularPaperSetting() == 0);
    printer.cache.SetIrregularPaperSetting(1);
    CHECK(printer.cache.GetIrregularPaperSetting() == 1);
    CHECK(ReadIrregularPaperSetting(printer.printer) == 0);
    REQUIRE(printer.cache.Save());
    CHECK(ReadIrregularPaperSetting(printer.printer) == 1);
    CHECK(printer.Reopened()->GetIrregularPaperSetting() == 1);
}

TEST_CASE("another device type forgets what the device said") {
    Printer printer;
    const velmo::Printer& spooler = printer.printer;
    printer.cache.StoreModelNameInfo(L"Velmo C500 PCL6");
    printer.cache.StoreModelName2Info(L"Velmo C500 PCL6");
    printer.cache.StoreModelNameOrg(L"Velmo C500");
    printer.cache.StorePrintPagePerMinute(50);
    printer.cache.StoreMailBoxInfo(NamedBoxes());
    REQUIRE(printer.cache.Save());
    // This value is planted directly. The reset sets it to 0, whereas the print speed is removed
    // altogether.
    REQUIRE(spooler.SetPrinterDataDword(L"ICCProfileSize", 300));

    ResetDeviceInformation(*printer.context);
    CHECK_FALSE(spooler.GetPrinterDataValue(L"PrintPagePerMinute"));
    CHECK(spooler.GetPrinterDataDword(L"ICCProfileSize") == 0U);
    // The cache that held the old names is still alive, so this save would write them back if the
    // reset had left them in it.
    REQUIRE(printer.cache.Save());

    const std::wstring productName = printer.context->text(text::GenericModelName);
    const auto next = printer.Reopened();
    CHECK(next->GetModelNameInfo() == productName);
    CHECK(next->GetModelName2Info() == productName);
    CHECK_FALSE(spooler.GetPrinterDataValue(L"ModelNameOrg"));
    // The record starts with "Last" in box 99 on purpose: the field ends up empty only if the read
    // really overwrites it with what the reset and the save left in the store.
    MailBoxInfo stored = NamedBoxes();
    CHECK(ReadSplitPrinterData(spooler, L"BoxName", WritableBytesOf(stored.names)));
    CHECK(FieldText(stored.names[99]).empty());
}

}  // namespace
}  // namespace velmo
