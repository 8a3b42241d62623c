// What the driver does when the spooler tells it of drivers and printers.

#include <array>

#include "base/PrinterInterface.h"
#include "base/SplitPrinterData.h"
#include "context/DriverContext.h"
#include "core/record/SerializedRecord.h"
#include "support/DataFiles.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

using namespace std::literals;

// Any failure of the call counts as absence, an unreadable path as much as a missing one. A
// directory counts as present.
bool Exists(const std::wstring& path) {
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// One structure serves both levels that the tests upgrade with: DRIVER_UPGRADE_INFO_1 consists of
// the first two members of DRIVER_UPGRADE_INFO_2. The name is copied because the structure wants a
// writable pointer, and the copy has to live until the call returns.
bool Upgrade(const TestPrinter& printer, DWORD level) {
    std::wstring name = printer.name();
    DRIVER_UPGRADE_INFO_2 info{.pPrinterName = name.data()};
    return printer.Export<decltype(DrvUpgradePrinter)>("DrvUpgradePrinter")(level, reinterpret_cast<BYTE*>(&info));
}

TEST_CASE("a driver event registers the event source, and deleting the driver removes its customization files") {
    const TestPrinter printer;
    auto& driverEvent = printer.Export<decltype(DrvDriverEvent)>("DrvDriverEvent");
    const auto log =
        RegistryKey::Create(HKEY_LOCAL_MACHINE, LR"(SYSTEM\CurrentControlSet\Services\EventLog\Application)");
    // A source left by an earlier run would make the check after the initialize event fail, so the
    // test starts without one.
    log.DeleteTree(L"VelmoPrinterDriver7");

    // The copy is not in the list of dependent files below. The driver has to find it from the
    // listed name Custom.VOV: the same stem, eight digits, and the extension in whatever case. The
    // third file has the extension but another stem, and shows that the deletion stops at the
    // copies.
    const test::ScratchFile original(L"Custom.VOV", {});
    const test::ScratchFile copy(L"Custom00000042.vov", {});
    const test::ScratchFile stranger(L"Other.VOV", {});
    // The s suffix keeps the null inside the literal, which a plain wchar_t pointer would cut off.
    // The string holds First.dll, null, the path, null, and its own terminator supplies the second
    // null that closes a multi-string.
    std::wstring files = L"First.dll\0"s + original.path() + L'\0';
    std::wstring driverPath = LR"(C:\drivers\7\Render.dll)";
    DRIVER_INFO_3W driver{.pDriverPath = driverPath.data(), .pDependentFiles = files.data()};
    // The same DRIVER_INFO_3W goes out at each level. This works for level 2 because DRIVER_INFO_2
    // is laid out as the beginning of DRIVER_INFO_3, so pDriverPath sits at the same offset in
    // both.
    const auto send = [&](DWORD event, DWORD level) {
        return driverEvent(event, level, reinterpret_cast<BYTE*>(&driver), 0);
    };

    // An event that has nothing to do for the driver still answers TRUE; the registry shows that
    // it registered nothing.
    CHECK(send(DRIVER_EVENT_INITIALIZE, 1));
    CHECK_FALSE(RegistryKey::Open(log.get(), L"VelmoPrinterDriver7"));

    // Level 2 is enough to register the source, since it carries the driver path, but
    // DRIVER_INFO_2 has no list of dependent files. The copy therefore has to survive this event.
    CHECK(send(DRIVER_EVENT_DELETE, 2));
    const auto source = RegistryKey::Open(log.get(), L"VelmoPrinterDriver7");
    // The message file is looked for beside the driver: Render.dll in C:\drivers\7 is replaced by
    // VLXP0LOG.DLL in the same directory.
    CHECK(source.ReadString(L"EventMessageFile") == LR"(C:\drivers\7\VLXP0LOG.DLL)");
    CHECK(source.ReadDword(L"TypesSupported") == 3U);
    CHECK(Exists(copy.path()));

    // At level 3 the dependent files are there to be read, and the numbered copy goes.
    CHECK(send(DRIVER_EVENT_DELETE, 3));
    CHECK_FALSE(Exists(copy.path()));
    CHECK(Exists(stranger.path()));
}

TEST_CASE("a new printer gets its data, and the chosen device type serves once") {
    const TestPrinter printer(DeviceModel::Colour);
    // The getters return optionals, so a missing value fails these comparisons as a wrong one
    // does: an empty optional equals no value and orders below every value.
    CHECK(printer.GetPrinterDataString(L"Version") == L"3.12");
    CHECK(printer.GetPrinterDataString(L"SPLUserModePrinterDriver") == L"Qtrx90uM.dll");
    CHECK(printer.GetPrinterDataDword(L"PermitSelect") == 1U);
    CHECK(printer.GetPrinterDataDword(L"PermitEdit") == 1U);
    CHECK(printer.GetPrinterDataDword(L"Locale") == GetSystemDefaultLCID());
    CHECK(printer.GetPrinterDataDword(L"EMFDespoolingSetting") == 0U);
    CHECK(printer.GetPrinterDataDword(L"FontSubstTableNum") > 0U);
    CHECK(printer.GetPrinterDataDword(L"PreConfigStatus") == 1U);
    // This asks that the value be absent. A stored zero would fail the check, because an optional
    // that holds 0 still converts to true.
    CHECK_FALSE(printer.GetPrinterDataDword(L"CustomCode"));
    CHECK(GetSplitPrinterDataSize(printer, L"DeviceOption") == 36 + 17180);
    CHECK_FALSE(RegistryKey::Open(HKEY_LOCAL_MACHINE, LR"(Software\Velmo\Ompcl\)" + printer.name()));

    CHECK(SendPrinterEvent(printer.name(), PRINTER_EVENT_DELETE));
    // The export takes a writable string, so the name cannot be passed as a literal.
    std::wstring unknown = L"No such printer";
    CHECK_FALSE(
        printer.Export<decltype(DrvPrinterEvent)>("DrvPrinterEvent")(unknown.data(), PRINTER_EVENT_DELETE, 0, 0));
}

TEST_CASE("printers of different device types answer differently within one process") {
    // Both printers exist at the same time, so an answer remembered for the process instead of for
    // the printer would show up as the wrong one below.
    const TestPrinter colour(DeviceModel::Colour);
    const TestPrinter mono(DeviceModel::Mono);
    // The question goes through the spooler's public function by printer name. With a null output
    // the answer is a count or a plain value; the cast is needed because the function declares its
    // output as text whatever the capability.
    const auto ask = [](const TestPrinter& printer, WORD capability, WORD* output = nullptr) {
        return DeviceCapabilitiesW(printer.name().c_str(), L"LPT1:", capability, reinterpret_cast<wchar_t*>(output),
                                   nullptr);
    };
    const auto takesA3 = [&](const TestPrinter& printer) {
        // A failed query answers -1, which would turn into an enormous vector size; it is raised
        // to 0 and gives an empty list.
        std::vector<WORD> papers(std::max(ask(printer, DC_PAPERS), 0));
        ask(printer, DC_PAPERS, papers.data());
        // Comparing with exactly one also catches a paper listed twice.
        return std::ranges::count(papers, DMPAPER_A3) == 1;
    };
    CHECK(ask(colour, DC_COLORDEVICE) == 1);
    CHECK(ask(mono, DC_COLORDEVICE) == 0);
    CHECK(ask(colour, DC_STAPLE) == 1);
    CHECK(ask(mono, DC_STAPLE) == 0);
    CHECK(takesA3(colour));
    CHECK_FALSE(takesA3(mono));
}

TEST_CASE("a customization gives a new printer its code, its policy and its device options") {
    const TestPrinter printer;
    // These values have to be in place before the initialize event below, which reads them and
    // stores the results under other names.
    printer.SetPrinterDataDword(L"CustomVOVCustomCode", 42);
    // The driver reads the comment under this spelling and stores it as CustomComment. The two
    // names differ and are part of what is tested.
    printer.SetPrinterDataString(L"CustomVOVCustomCommnet", L" Sales");
    // The first number becomes PermitSelect and the second PermitEdit. Different values are used
    // so that a swap would be noticed.
    printer.SetPrinterDataBinary(L"CustomVOVPermit", BytesOf(std::array<uint32_t, 2>{1, 0}));
    printer.SetPrinterDataDword(L"CustomVOVPreconfig", 1);

    REQUIRE(SendPrinterEvent(printer.name(), PRINTER_EVENT_INITIALIZE));
    // The code is appended in decimal, padded to eight digits, and the comment follows as it
    // stands: 3.12, a dot, 00000042, then " Sales", whose own leading space separates it.
    CHECK(printer.GetPrinterDataString(L"Version") == L"3.12.00000042 Sales");
    CHECK(printer.GetPrinterDataDword(L"CustomCode") == 42U);
    CHECK(printer.GetPrinterDataString(L"CustomComment") == L" Sales");
    CHECK(printer.GetPrinterDataDword(L"PermitSelect") == 1U);
    CHECK(printer.GetPrinterDataDword(L"PermitEdit") == 0U);
    // A printer without a customization has 1 here, as the test of a new printer shows;
    // CustomVOVPreconfig turns it to 0.
    CHECK(printer.GetPrinterDataDword(L"PreConfigStatus") == 0U);
}

TEST_CASE("the file that the configuration tool has left becomes the printer's, and travels with the driver") {
    const TestPrinter printer;
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_2W>();
    const auto key = RegistryKey::Open(
        HKEY_LOCAL_MACHINE,
        LR"(SYSTEM\CurrentControlSet\Control\Print\Environments\Windows x64\Drivers\Version-3\)"s + driver->pName,
        KEY_ALL_ACCESS);
    // The raw bytes are kept, not the split names, so that the list can be put back exactly as it
    // was.
    const Bytes files = key.ReadBytes(L"Dependent Files").value();
    // This key belongs to the installed driver, not to the test printer, so changes would reach
    // later tests. The guard also runs when a REQUIRE throws, and it is declared after the key and
    // the bytes that it uses, so both are still alive then.
    const ScopeExit restore{[&] {
        key.WriteValue(L"Dependent Files", REG_MULTI_SZ, files);
        key.DeleteValue(L"Dependent ConfigFiles");
    }};

    // The second round hands over the same file again. With n files at first, the list has to hold
    // n + 1 after both rounds: added once, then recognised.
    for (int round = 0; round < 2; ++round) {
        // The value is written anew in each round because the driver removes it once it has taken
        // the file over.
        key.WriteString(L"KESP Last File", L"Tool.VOV");
        REQUIRE(SendPrinterEvent(printer.name(), PRINTER_EVENT_INITIALIZE));
        CHECK(printer.GetPrinterDataString(L"RenameConfigFile02") == L"Tool.VOV");
        CHECK_FALSE(key.ReadString(L"KESP Last File"));

        const Bytes list = key.ReadBytes(L"Dependent Files").value();
        const auto names = SplitMultiString(reinterpret_cast<const wchar_t*>(list.data()));
        CHECK(names.size() == SplitMultiString(reinterpret_cast<const wchar_t*>(files.data())).size() + 1);
        CHECK(names.back() == L"Tool.VOV");
    }
}

TEST_CASE("an upgrade leaves no user's secrets in the printer's global settings") {
    const TestPrinter printer(DeviceModel::Colour);
    // The four texts differ from one another, so the captured one tells which field was left
    // behind.
    constexpr std::wstring_view kSecrets[] = {L"bob", L"918273", L"4711", L"2468"};
    Bytes old;
    {
        const auto context = MakeTestContext(printer);
        WorkingSettingsRecord record = context->defaultSettings();
        CopyText(record.pdl.securedPrint.userName, kSecrets[0]);
        CopyText(record.pdl.securedPrint.pin, kSecrets[1]);
        CopyText(record.pdl.account.departmentId, kSecrets[2]);
        CopyText(record.pdl.account.pin, kSecrets[3]);
        old = SerializeRecord(context->core(), record);
    }
    // The record is built by the present driver, so its version is lowered to make the upgrade see
    // the settings of an older one.
    reinterpret_cast<DEVMODEW*>(old.data())->dmDriverVersion = 0x0300;
    REQUIRE(printer.SetPrinterInfo(PRINTER_INFO_8W{reinterpret_cast<DEVMODEW*>(old.data())}));

    REQUIRE(Upgrade(printer, 2));
    const auto global = printer.GetPrinterInfo<PRINTER_INFO_8W>();
    REQUIRE(global);
    // 0x030C is 3 and 12, the same figures that a new printer's Version value shows as 3.12.
    CHECK(global->pDevMode->dmDriverVersion == 0x030C);
    const ByteView stored = SettingsRecordBytes(global->pDevMode);
    for (const std::wstring_view secret : kSecrets) {
        CAPTURE(WideToAnsi(secret));
        // The search compares the UTF-16 bytes of the text without a terminator, so it finds a
        // secret at any offset, inside a longer text as well.
        CHECK(std::ranges::search(stored, std::as_bytes(std::span(secret))).empty());
    }
}

TEST_CASE("a user's secrets that a program saves with the printer's default stay the spooler's, not the driver's") {
    const TestPrinter printer(DeviceModel::Colour);
    constexpr std::wstring_view kSecrets[] = {L"alice", L"135790"};
    Bytes saved;
    {
        const auto context = MakeTestContext(printer);
        WorkingSettingsRecord record = context->defaultSettings();
        CopyText(record.pdl.securedPrint.userName, kSecrets[0]);
        CopyText(record.pdl.securedPrint.pin, kSecrets[1]);
        saved = SerializeRecord(context->core(), record);
    }
    // The version is left as it is and no upgrade follows; the spooler simply stores what it is
    // given.
    REQUIRE(printer.SetPrinterInfo(PRINTER_INFO_8W{reinterpret_cast<DEVMODEW*>(saved.data())}));

    // The spooler keeps what the program gave it, and hands it to whoever asks it.
    const auto global = printer.GetPrinterInfo<PRINTER_INFO_8W>();
    REQUIRE(global);
    const SettingsBuffer defaults = GetDefaultSettings(printer);
    for (const std::wstring_view secret : kSecrets) {
        CAPTURE(WideToAnsi(secret));
        // Finding the text here also shows that such a search does see a secret that is present,
        // which gives the empty results their meaning.
        CHECK_FALSE(
            std::ranges::search(SettingsRecordBytes(global->pDevMode), std::as_bytes(std::span(secret))).empty());
        // The driver's defaults, built from it, hold none.
        CHECK(std::ranges::search(defaults.bytes(), std::as_bytes(std::span(secret))).empty());
    }
}

TEST_CASE("an upgrade converts the settings and the favourites of an older driver") {
    const TestPrinter printer(DeviceModel::Colour);
    // Starting from the driver's own defaults keeps every field valid except those changed on
    // purpose. Version 200 is below 572, and an extra size of 0 leaves just the public part, so
    // the private settings have to come from the driver. The landscape orientation is the user's
    // choice that must survive.
    SettingsBuffer old = GetDefaultSettings(printer);
    old->dmDriverVersion = 200;
    old->dmDriverExtra = 0;
    old->dmOrientation = DMORIENT_LANDSCAPE;
    REQUIRE(printer.SetPrinterInfo(PRINTER_INFO_8W{old.get()}));

    // Three records of 68 bytes, 204 in all. Zeroing the first two bytes of the third, at offset
    // 136, makes it an unused one, although the rest of it still holds sevens.
    Bytes favourites(3 * 68, std::byte{7});
    StoreAt<uint16_t>(favourites, 2 * 68, 0);
    // Without a recorded record size the table is taken for one of the older, 68-byte form.
    printer.DeletePrinterDataValue(L"UIProfileStructSize");
    printer.SetPrinterDataBinary(L"UIProfileTBL01", favourites);
    printer.SetPrinterDataDword(L"UIProfileTBLSize", 3 * 68);

    CHECK_FALSE(Upgrade(printer, 3));
    // The second pass upgrades what the first has converted. It has to leave the favourites at 70
    // bytes a record instead of widening them again.
    for (const DWORD level : {1, 2}) {
        CAPTURE(level);
        // A locale table is of its present form only from driver version 572 on; the second upgrade is from 0x30C.
        const bool fromOldDriver = level == 1;
        // The values are reset before each pass, so what is found afterwards is the work of that
        // pass alone.
        printer.SetPrinterDataDword(L"LocaleTableCount", 0);
        printer.DeletePrinterDataValue(L"ModelName2");
        printer.DeletePrinterDataValue(L"VlAdAPM");
        REQUIRE(Upgrade(printer, level));
        // Whether the device takes the access-management add-in is told again.
        CHECK(printer.GetPrinterDataDword(L"VlAdAPM").has_value());
        const auto global = printer.GetPrinterInfo<PRINTER_INFO_8W>();
        CHECK(global->pDevMode->dmDriverVersion == 0x030C);
        CHECK(global->pDevMode->dmDriverExtra > 0);
        CHECK(global->pDevMode->dmOrientation == DMORIENT_LANDSCAPE);
        // The upgrade from version 200 drops the locale table count; the one from 0x30C leaves it
        // in place.
        CHECK(printer.GetPrinterDataDword(L"LocaleTableCount").has_value() != fromOldDriver);
        const auto modelName = printer.GetPrinterDataValue(L"ModelName2");
        REQUIRE(modelName.has_value() == fromOldDriver);
        if (fromOldDriver) {
            CHECK(modelName->type == REG_SZ);
            // The size is fixed whatever the length of the name: 64 bytes, or 32 UTF-16 units.
            CHECK(modelName->data.size() == 64);
            CHECK(printer.GetPrinterDataString(L"ModelName2").value_or(L"").ends_with(L" PCL6"));
        }

        // The expected table starts as 210 zero bytes. The two used records keep their 68 bytes at
        // offsets 0 and 70, with two zero bytes after each. The third, from 140 on, is wholly
        // zero: its leftover sevens are not carried over.
        Bytes widened(3 * 70);
        std::fill_n(widened.begin(), 68, std::byte{7});
        std::fill_n(widened.begin() + 70, 68, std::byte{7});
        CHECK(printer.GetPrinterDataDword(L"UIProfileStructSize") == 70U);
        CHECK(printer.GetPrinterDataDword(L"UIProfileTBLSize") == 210U);
        CHECK(ReadSplitPrinterData(printer, L"UIProfileTBL", 210) == widened);
    }
}

}  // namespace
}  // namespace velmo
