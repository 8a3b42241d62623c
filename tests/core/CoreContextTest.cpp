/*
 * Checks the life of a core context and the state it hands out: the printer handle, the shared
 * data file, the settings records, the recorded error, and the facts about user and program.
 * TestCore supplies a printer and a request, and cases alter a copy of the request or the device
 * and then open a context again. Reopening matters, because much of what is checked is settled
 * when a context is made.
 */
#include "core/CoreContext.h"

#include <algorithm>
#include <array>

#include "base/Registry.h"
#include "core/record/DefaultRecord.h"
#include "core/record/RecordIntake.h"
#include "core/record/SerializedRecord.h"
#include "support/ImportRedirect.h"
#include "support/TestCore.h"
#include "support/TestText.h"

namespace velmo {

TEST_CASE("A context closes only the printer that it opened") {
    const TestCore core;
    // The returned context is dropped at once, so its destructor has run before the next line asks
    // whether the caller's handle still works.
    CreateCoreContext(core.request(), GetPdlHookTable());
    CHECK(core.printer().GetPrinterInfo<PRINTER_INFO_2W>());

    CoreRequest byName = core.request();
    byName.printer = nullptr;
    auto opened = CreateCoreContext(byName, GetPdlHookTable());
    REQUIRE(opened);
    CHECK(opened->productClass() == ProductClass::Pcl6);
    // A copy of the handle without ownership: it outlives the context, and the query below must
    // fail because the context closed the printer.
    const Printer own = opened->printer();
    opened.reset();
    CHECK_FALSE(own.GetPrinterInfo<PRINTER_INFO_2W>());
}

TEST_CASE("A context takes its data file under the lock that the process's cores share") {
    const TestCore printer;
    CriticalSection cores;
    CoreRequest request = printer.request();
    request.coreLock = &cores;
    // The lambda captures nothing, so that it can serve as a thread procedure; the request comes
    // in through the argument. It has to run on a second thread, since a critical section lets the
    // thread that holds it enter again.
    const auto makeAndRead = [](void* given) -> DWORD {
        const auto core = CreateCoreContext(*static_cast<const CoreRequest*>(given), GetPdlHookTable());
        return core && core->driverData() != nullptr ? 0 : 1;
    };
    UniqueKernelHandle thread;
    {
        const ScopedLock held(cores);
        thread.reset(CreateThread(nullptr, 0, makeAndRead, &request, 0, nullptr));
        REQUIRE(thread);
        // A timeout is the success here: the thread must still be waiting while the lock is held.
        // The block then ends and releases it, and the next wait expects the thread to finish.
        CHECK(WaitForSingleObject(thread.get(), 300) == WAIT_TIMEOUT);
    }
    REQUIRE(WaitForSingleObject(thread.get(), 10'000) == WAIT_OBJECT_0);
    DWORD found = 1;
    CHECK((GetExitCodeThread(thread.get(), &found) && found == 0));
}

TEST_CASE("Printers on one data file keep the margins of their own devices") {
    const auto a4Margins = [](CoreContext& core) {
        return core.driverData()->findPaper(PaperCode::A4)->geometry.marginDots;
    };
    TestCore narrow;
    std::ranges::fill(narrow.device().margins, PaperMargins{.edges = {60, 60, 60, 60}, .paper = PaperCode::A4});
    // The margins reach a context by way of the printer's stored device record, so they have to be
    // stored before the context that reads them is opened.
    narrow.StoreAndReopen();
    const ValueQuad own = a4Margins(*narrow);

    const TestCore usual;
    CHECK(a4Margins(*usual) != own);
    // Asked again after the second printer has loaded the same file, and once more after
    // reopening: neither may leave its margins in data that the other sees.
    CHECK(a4Margins(*narrow) == own);
    CHECK(a4Margins(narrow.Reopen()) == own);
}

TEST_CASE("Without a data file a context answers nothing, and takes no record") {
    const TestCore printer;
    CoreRequest request = printer.request();
    request.dataFilePath = L"C:\\Missing.xpd";
    const auto core = CreateCoreContext(request, GetPdlHookTable());
    REQUIRE(core);
    CHECK_FALSE(core->deviceOptions());
    CHECK(core->paperSizes().empty());
    CHECK_FALSE(GetCurrentWorkingRecord(*core));
    // Checks no result: every capability, and one index past the last, must merely get through
    // without a data file and without an output buffer.
    for (WORD index = 0; index <= DC_NUP + 1; ++index) core->QueryDeviceCapabilities(index, nullptr);
    // What the record and the data file would give is nothing, not a guess.
    for (const WORD index : {DC_FIELDS, DC_SIZE, DC_VERSION, DC_DRIVER, DC_EXTRA, DC_COPIES, DC_BINS}) {
        CAPTURE(index);
        CHECK(core->QueryDeviceCapabilities(index, nullptr) == 0);
    }

    const DEVMODEW settings{.dmSize = sizeof(DEVMODEW)};
    request.settings = &settings;
    // A request without settings still yields a context, but one that brings a record is refused,
    // as the record cannot be read without the data file.
    CHECK_FALSE(CreateCoreContext(request, GetPdlHookTable()));
}

TEST_CASE("Of another driver's record only the public part is kept") {
    TestCore core;
    // The private part follows the DEVMODEW directly, where a driver's extra bytes belong, and
    // dmDriverExtra of 4 announces it.
    struct {
        DEVMODEW dm{
            .dmSpecVersion = DM_SPECVERSION, .dmSize = sizeof(DEVMODEW), .dmDriverExtra = 4, .dmFields = DM_COPIES};
        uint32_t privatePart = 0xDEADBEEF;
    } foreign;
    foreign.dm.dmCopies = 12;

    const ByteView kept = core.Reopen(&foreign.dm).callerRecord();
    // The kept record has the full size of the driver's own, with the foreign 0xDEADBEEF replaced
    // by zero. The copies survive, since dmFields names them.
    CHECK(kept.size() == GetSerializedRecordSize(*core));
    CHECK(LoadAt<DEVMODEW>(kept)->dmDriverExtra == 0);
    CHECK(LoadAt<uint32_t>(kept, sizeof(DEVMODEW)) == 0);
    CHECK(GetCurrentWorkingRecord(*core)->dm.dmCopies == 12);
}

TEST_CASE("A caller's record that cannot be read is replaced by the printer's default") {
    const TestCore core;
    const auto ownDefault = [&] { return BytesOf(*GetPrinterDefaultRecord(*core)); };
    // 400 zero bytes carry no valid size or version, so the load must fall back to the default and
    // still return a record.
    const auto loaded = LoadCallerRecord(*core, Bytes(400));
    REQUIRE(loaded);
    CHECK(std::ranges::equal(BytesOf(*loaded), ownDefault()));

    Bytes serialized(GetSerializedRecordSize(*core));
    // A copy, so that the change to 9 copies does not touch the printer's default that the checks
    // compare with.
    WorkingSettingsRecord changed = *GetPrinterDefaultRecord(*core);
    changed.dm.dmCopies = 9;
    REQUIRE(StoreSerializedRecord(*core, serialized, changed));
    CHECK(LoadCallerRecord(*core, serialized)->dm.dmCopies == 9);

    // A kind outside the known ones is treated as the customized default.
    CHECK(GetSettingsRecordOf(*core, RecordKind{7}) == GetSettingsRecordOf(*core, RecordKind::CustomizedDefault));
    CHECK(GetSettingsRecordOf(*core, RecordKind::PrinterDefault) == GetPrinterDefaultRecord(*core));
}

TEST_CASE("The core's public defaults name what the data file allows") {
    const TestCore core;
    // Starts at zero, so every other value found below was written by the call.
    WorkingSettingsRecord record{};
    REQUIRE(SetDefaultPublicPart(*core, record));
    const DEVMODEW& dm = record.dm;
    // Scale, collation, media type and dither type are filled in below although their bits are
    // missing here; a reader that goes by dmFields will not take them over.
    CHECK(dm.dmFields == (0x181'4703 | DM_COLOR | DM_DUPLEX));
    CHECK(std::array{dm.dmSpecVersion, dm.dmDriverVersion, dm.dmSize} == std::array<WORD, 3>{0x401, 0x100, 220});
    CHECK(dm.dmPaperSize == DMPAPER_LETTER);  // the paper of the user's locale, as the data file leaves it to that
    CHECK(std::array{dm.dmOrientation, dm.dmScale, dm.dmCopies, dm.dmDuplex, dm.dmTTOption, dm.dmCollate} ==
          std::array<short, 6>{1, 100, 1, 1, 3, 0});
    CHECK(std::array{dm.dmICMMethod, dm.dmICMIntent, dm.dmMediaType, dm.dmDitherType} ==
          std::array<DWORD, 4>{1, 2, 1, 2});

    // Some of the private defaults that the layer leaves as the core made them.
    const WorkingSettingsRecord& defaults = *GetDefaultWorkingRecord(*core);
    CHECK(defaults.layout.scaling == 100);
    CHECK(defaults.stamp.color == 0x808080);
    CHECK(defaults.finishing.bin == -1);
}

TEST_CASE("A printer that was set up without a customization keeps the plain defaults") {
    TestCore core;
    CHECK(core->allowsCustomizedDefault());
    // Storing the device marks the printer as set up, and from then on the customized default
    // needs a reason: the request's flag, or the printer's CustomCode value.
    CHECK_FALSE(core.StoreAndReopen().allowsCustomizedDefault());

    CoreRequest request = core.request();
    request.alwaysCustomized = true;
    CHECK(CreateCoreContext(request, GetPdlHookTable())->allowsCustomizedDefault());

    // The value 0 is enough, so it is the presence of the entry that counts. The flag above was
    // set on a copy of the request and plays no part in this reopening.
    core.printer().SetPrinterDataDword(L"CustomCode", 0);
    CHECK(core.Reopen().allowsCustomizedDefault());
}

TEST_CASE("The recorded error outlasts the thread's, but does not replace it") {
    const TestCore core;
    SetLastError(ERROR_ACCESS_DENIED);
    core->KeepLastError();
    SetLastError(ERROR_SUCCESS);
    // The thread's error is clear at this point, so the recorded one is put back.
    core->RestoreLastError();
    CHECK(GetLastError() == ERROR_ACCESS_DENIED);

    core->SetCoreLastError(ERROR_INSUFFICIENT_BUFFER);
    CHECK(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
    SetLastError(ERROR_INVALID_DATA);
    CHECK(core->GetCoreLastError() == ERROR_INSUFFICIENT_BUFFER);
    // Here the thread has an error of its own, and the copy goes the other way: the newer error
    // stays and becomes the recorded one.
    core->RestoreLastError();
    CHECK(core->GetCoreLastError() == ERROR_INVALID_DATA);
}

TEST_CASE("The user's locale is read as hexadecimal digits, and anything else reads as 0") {
    TestCore core;
    const auto settings = RegistryKey::Create(HKEY_CURRENT_USER, L"Control Panel\\International");
    // The case writes to the real settings of the user who runs it, so the old value is kept and
    // written back at the end.
    const auto kept = settings.ReadString(L"Locale");
    // Digits of either case are read. A space or an x spoils the whole value; the digits before it
    // are not used.
    for (const auto& [value, expected] : {std::pair<const wchar_t*, uint32_t>{L"0000040C", 0x40C},
                                          {L"00000c0a", 0xC0A},
                                          {L"0000 409", 0},
                                          {L"0x409", 0},
                                          {L"", 0}}) {
        INFO(WideToAnsi(value));
        REQUIRE(settings.WriteString(L"Locale", value));
        CHECK(core.Reopen().GetUserLocaleId() == expected);
    }
    if (kept) settings.WriteString(L"Locale", *kept);
}

DWORD WINAPI WordModuleFileName(HMODULE, wchar_t* buffer, DWORD size) {
    constexpr std::wstring_view kPath = L"C:\\Apps\\ZWord.Exe";
    CopyText(std::span(buffer, size), kPath);
    // The length leaves out the terminator, as GetModuleFileNameW reports it on success.
    return static_cast<DWORD>(kPath.size());
}

TEST_CASE("The calling program is known by its bare name") {
    TestCore core;
    CHECK(core->GetProcessBaseName() == L"test-core");
    CHECK_FALSE(core->TestApplicationFlags(ApplicationFlag::PdfViewer));

    const ImportRedirect word(ModuleHandle(), "GetModuleFileNameW", WordModuleFileName);
    // Folder and extension are removed and the rest is put in lower case. The context is reopened
    // while the redirect is in force, so that it learns the new name.
    CHECK(core.Reopen().GetProcessBaseName() == L"zword");
}

}  // namespace velmo
