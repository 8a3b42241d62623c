// The settings record and the capabilities, as applications ask the spooler for them.

#include <algorithm>
#include <array>
#include <atomic>
#include <functional>

#include "base/PrinterInterface.h"
#include "base/Registry.h"
#include "core/record/SerializedRecord.h"
#include "entry/devicemode/DeviceModeExports.h"
#include "support/EventLogSpy.h"
#include "support/Mutation.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// The call is given no size for its output, so the caller must provide a buffer large enough for
// the answer. What the elements are depends on the index, for example one WORD per paper for
// DC_PAPERS, hence the cast from an untyped pointer.
int Capability(const TestPrinter& printer, WORD index, void* output = nullptr, const DEVMODEW* settings = nullptr) {
    return DeviceCapabilitiesW(printer.name().c_str(), nullptr, index, static_cast<wchar_t*>(output), settings);
}

// Fills in the header's size and the printer's handle, so that a caller sets only the records, the
// room and the mode. The header is also the way back: the driver writes cbOut into it.
LONG AskWithoutSheet(const TestPrinter& printer, DOCUMENTPROPERTYHEADER& header) {
    header.cbSize = sizeof(header);
    header.hPrinter = printer.handle();
    // Calls the driver's export directly. The null first argument stands where the property
    // sheet's information would be and makes this a request without any window.
    return printer.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets")(
        nullptr, reinterpret_cast<LPARAM>(&header));
}

TEST_CASE("an application gets the size, the defaults, and its wishes as far as the printer can meet them") {
    const TestPrinter printer(DeviceModel::Colour);
    SettingsBuffer settings = GetDefaultSettings(printer);
    CHECK(settings->dmSize == 220);
    // The record is the public part followed by the driver's own bytes, and the two sizes have to
    // cover the buffer exactly.
    CHECK(settings->dmSize + settings->dmDriverExtra == settings.bytes().size());
    CHECK(settings->dmDriverVersion == 0x030C);
    // Offset 220 is the first byte behind the public part, where the driver's own data opens with
    // its signature.
    CHECK(AsChars(settings.bytes()).substr(220, 5) == "Velmo");
    CHECK(settings->dmOrientation == DMORIENT_PORTRAIT);
    CHECK(settings->dmCopies == 1);

    settings->dmOrientation = DMORIENT_LANDSCAPE;
    settings->dmPaperSize = DMPAPER_A5;
    settings->dmCopies = 4;
    const SettingsBuffer merged = MergeSettings(printer, settings);
    CHECK(merged->dmOrientation == DMORIENT_LANDSCAPE);
    CHECK(merged->dmPaperSize == DMPAPER_A5);
    CHECK(merged->dmCopies == 4);
    // Merging what was already merged must change nothing, so an application may pass a record
    // through as often as it likes.
    CHECK(MergeSettings(printer, merged).bytes() == merged.bytes());

    // 77 is neither portrait nor landscape. The merge drops such a value and takes the default,
    // and does not fall back on the landscape set above.
    settings->dmOrientation = 77;
    CHECK(MergeSettings(printer, settings)->dmOrientation == DMORIENT_PORTRAIT);
}

TEST_CASE("no more of the record is written than the caller has, and the record says how much that is") {
    const TestPrinter printer(DeviceModel::Colour);
    const size_t whole = GetDefaultSettings(printer).bytes().size();
    // Two callers' records that have only a public part, of 220 and of 188 bytes, and no driver
    // data behind it. When no room is stated, the answer may be no longer than these.
    DEVMODEW foreign{.dmSpecVersion = 0x0401, .dmSize = 220};
    DEVMODEW ancient{.dmSpecVersion = 0x0320, .dmSize = 188};
    const struct {
        DEVMODEW* input;
        // Goes into cbOut, the space that the caller states. Zero states nothing, and the length
        // then follows from the input record or, without one, is the whole.
        DWORD room;
        size_t written;
        // Set for the one case where the stated 188 bytes do not hold even the 220 of the public
        // part. The call still answers 1, but leaves ERROR_INSUFFICIENT_BUFFER behind.
        bool tooShort;
    } cases[] = {
        {nullptr, 0, whole, false}, {nullptr, 60000, whole, false}, {nullptr, 400, 400, false},
        {nullptr, 188, 188, true},  {&foreign, 0, 220, false},      {&ancient, 0, 188, false},
    };
    for (const auto& [input, room, written, tooShort] : cases) {
        CAPTURE(written);
        // One byte more than the whole record, so that there is a byte to inspect behind the
        // answer even when all of it is written.
        SettingsBuffer output(whole + 1);
        std::ranges::fill(output.bytes(), std::byte{0xAB});
        DOCUMENTPROPERTYHEADER header{.pdmIn = input, .pdmOut = output.get(), .cbOut = room, .fMode = DM_OUT_BUFFER};

        CHECK(AskWithoutSheet(printer, header) == 1);
        CHECK((GetLastError() == ERROR_INSUFFICIENT_BUFFER) == tooShort);
        CHECK(header.cbOut == written);
        // The sizes inside the record have to match what was really written. With room for 400
        // bytes they add up to 400, so a reader who trusts them stays within the buffer.
        CHECK(output->dmSize + output->dmDriverExtra == written);
        // The first byte behind the answer still has the filling, which shows that the driver
        // stopped where it said.
        CHECK(output.bytes()[written] == std::byte{0xAB});
    }

    SettingsBuffer untouched(whole);
    // Without DM_OUT_BUFFER the call is only a question for the size. The size is the return
    // value, and the buffer must stay all zeros although its address is given.
    DOCUMENTPROPERTYHEADER sizeQuestion{.pdmOut = untouched.get()};
    CHECK(AskWithoutSheet(printer, sizeQuestion) == whole);
    CHECK(untouched.bytes() == Bytes(whole));
}

TEST_CASE("a header that lies at an address of 4 mod 8 is read and answered as any other") {
    const TestPrinter printer(DeviceModel::Colour);
    // Collects the driver's events from here on, so it has to exist before the first call that
    // might fault.
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    const size_t whole = GetDefaultSettings(printer).bytes().size();
    SettingsBuffer output(whole);
    std::wstring name = printer.name();
    // Eight-byte blocks, so that the header begins 4 bytes into one.
    std::vector<uint64_t> blocks(sizeof(DOCUMENTPROPERTYHEADER) / 8 + 2);
    // The vector supplies memory aligned to 8, and skipping 4 bytes gives the odd start. With a
    // header of 48 bytes there are 8 blocks, or 64 bytes, of which 60 remain after the skip.
    const MutableByteView place = MutableByteView(std::as_writable_bytes(std::span(blocks))).subspan(4);
    for (const DWORD mode : {DWORD{0}, DWORD{DM_OUT_BUFFER}}) {
        CAPTURE(mode);
        const DOCUMENTPROPERTYHEADER header{.cbSize = sizeof(header),
                                            .hPrinter = printer.handle(),
                                            .pszPrinterName = name.data(),
                                            .pdmOut = output.get(),
                                            .fMode = mode};
        // The header is built in an ordinary variable and copied over as bytes, so the test itself
        // does not work through a misaligned pointer.
        StoreAt(place, 0, header);
        const LONG answer = printer.Export<decltype(DrvDocumentPropertySheets)>("DrvDocumentPropertySheets")(
            nullptr, reinterpret_cast<LPARAM>(place.data()));
        CHECK(answer == (mode == 0 ? static_cast<LONG>(whole) : 1));
        // Read from the copy, since that is the one the driver was given. It starts as zero and
        // must hold the whole size in both modes, also where only the size was asked for.
        CHECK(LoadAt<DWORD>(place, offsetof(DOCUMENTPROPERTYHEADER, cbOut)) == whole);
    }
    CHECK(output->dmSize + output->dmDriverExtra == whole);
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
}

TEST_CASE("a record handed out may be spooled as a metafile unless the user's spool setting forbids it") {
    const TestPrinter printer(DeviceModel::Colour);
    const auto linked = MakeTestContext(printer, kPlainRequest);
    const std::wstring key = RegistryPath({kVendorKeyPath, L"Zepl", L"Spool"});
    // Sends a record with the given metafile flag through the driver and returns the permission
    // that comes back.
    const auto allowed = [&](bool metafiles) {
        SettingsBuffer input = GetDefaultSettings(printer);
        auto settings = LoadSerializedRecord(linked->core(), input.bytes());
        REQUIRE(settings);
        settings->graphics.flags.Assign(GraphicsFlag::MetafileSpooling, metafiles);
        // The permission goes in as the opposite of what is expected by default. A driver that
        // merely copied the input would return false for true and true for false.
        settings->graphics.flags.Assign(GraphicsFlag::MetafileSpoolingAllowed, !metafiles);
        // The flags were changed in the unpacked settings only, so they must be packed into the
        // record again before the driver sees it.
        REQUIRE(StoreSerializedRecord(linked->core(), input.bytes(), *settings));
        SettingsBuffer output(input.bytes().size());
        DOCUMENTPROPERTYHEADER header{
            .pdmIn = input.get(), .pdmOut = output.get(), .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
        REQUIRE(AskWithoutSheet(printer, header) == 1);
        const auto handed = LoadSerializedRecord(linked->core(), output.bytes());
        REQUIRE(handed);
        // The flag for metafiles itself has to pass through unchanged, or the permission would be
        // judged for another record than the one meant.
        REQUIRE(handed->graphics.flags.has(GraphicsFlag::MetafileSpooling) == metafiles);
        return handed->graphics.flags.has(GraphicsFlag::MetafileSpoolingAllowed);
    };
    CHECK(allowed(true));
    CHECK_FALSE(allowed(false));
    // Only the value 1 forbids. Both 0 and 2 leave the permission as it is with no value stored,
    // which the two checks above have settled.
    for (const auto& [spool, expected] : {std::pair{1U, false}, std::pair{0U, true}, std::pair{2U, true}}) {
        CAPTURE(spool);
        REQUIRE(RegistryKey::Create(HKEY_CURRENT_USER, key).WriteDword(L"Spool", spool));
        CHECK(allowed(true) == expected);
    }
    // The path does not contain the printer's name, so a value left here would outlast this test's
    // printer.
    DeleteRegistryKey(HKEY_CURRENT_USER, key);
}

TEST_CASE("the spooler's conversion tells the size it needs and gives the driver's defaults") {
    const TestPrinter printer(DeviceModel::Colour);
    auto& convert = printer.Export<decltype(DrvConvertDevMode)>("DrvConvertDevMode");
    std::wstring name = printer.name();

    LONG size = 0;
    // A size of 0 with no buffer fails on purpose. The failure carries the answer, because size
    // then holds the number of bytes to provide.
    CHECK_FALSE(convert(name.data(), nullptr, nullptr, &size, CDM_DRIVER_DEFAULT));
    CHECK(GetLastError() == ERROR_INSUFFICIENT_BUFFER);
    REQUIRE(size == GetDefaultSettings(printer).bytes().size());

    SettingsBuffer defaults(size);
    CHECK(convert(name.data(), nullptr, defaults.get(), &size, CDM_DRIVER_DEFAULT));
    CHECK(defaults->dmSize + defaults->dmDriverExtra == size);

    name += L" that is not there";
    // Both are kept to show that the failing call below writes nothing, although it is given a
    // buffer that would be large enough.
    const SettingsBuffer before = defaults;
    const LONG sizeBefore = size;
    CHECK_FALSE(convert(name.data(), nullptr, defaults.get(), &size, CDM_DRIVER_DEFAULT));
    CHECK(GetLastError() == ERROR_INVALID_PRINTER_NAME);
    // Neither the record nor its size is touched for a printer that cannot be opened.
    CHECK(size == sizeBefore);
    CHECK(defaults.bytes() == before.bytes());
}

TEST_CASE("every capability is answered alike with and without a buffer") {
    const TestPrinter printer(DeviceModel::Colour);
    static_cast<void>(GetDefaultSettings(printer));
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    // The driver is not told how large this is, so it has to exceed the longest answer of any
    // capability asked for in the loop.
    Bytes buffer(100'000);
    // Goes one past DC_MEDIATYPES, so that an index the driver does not answer takes part too.
    for (WORD index = DC_FIELDS; index <= DC_MEDIATYPES + 1; ++index) {
        CAPTURE(index);
        // Callers ask once without a buffer for the count and once more with one for the data.
        // Different counts would make them provide too little memory or read entries that are not
        // there.
        CHECK(Capability(printer, index) == Capability(printer, index, buffer.data()));
    }
    CHECK(crashes.events().empty());
    // A capability that the driver does not answer leaves an empty answer, not what the buffer held.
    buffer[0] = std::byte{0xFF};
    Capability(printer, DC_MEDIATYPES + 1, buffer.data());
    // The 0xFF put there before the call has to be gone, so a caller who ignores the return value
    // finds an empty text.
    CHECK(buffer[0] == std::byte{0});

    std::vector<WORD> papers(Capability(printer, DC_PAPERS));
    Capability(printer, DC_PAPERS, papers.data());
    CHECK(std::ranges::count(papers, DMPAPER_A4) == 1);
    // Names and numbers are separate lists that an application pairs by position, so they must be
    // equally long.
    CHECK(Capability(printer, DC_PAPERNAMES) == papers.size());
    CHECK(Capability(printer, DC_DRIVER) == 0x030C);

    // Without a printer to answer for there is no count, and no fault.
    auto& ask = printer.Export<decltype(DrvDeviceCapabilities)>("DrvDeviceCapabilities");
    std::wstring nobody = L"No such printer";
    std::vector<WORD> none(4, 0xFFFF);
    CHECK(ask(nullptr, nobody.data(), DC_PAPERS, none.data(), nullptr) == GDI_ERROR);
    // Exactly one byte is cleared. In a little-endian WORD that is the low one, which turns 0xFFFF
    // into 0xFF00, whereas clearing a full WORD would give 0.
    CHECK(none[0] == 0xFF00);
    CHECK(crashes.events().empty());
}

TEST_CASE("a fault inside an export is reported once, and leaves the driver usable") {
    const TestPrinter printer(DeviceModel::Colour);
    // Taken before the fault, to be compared with what the driver answers after it.
    const Bytes before = GetDefaultSettings(printer).bytes();
    const EventLogSpy log(GetModuleHandleW(L"Qtrx90ui.dll"));

    // Nothing is ever mapped at an address as low as 0x100, so writing the record there faults
    // inside the driver.
    DOCUMENTPROPERTYHEADER header{.pdmOut = reinterpret_cast<DEVMODEW*>(0x100), .fMode = DM_OUT_BUFFER};
    CHECK(AskWithoutSheet(printer, header) == 0);
    // One event and no more, and its first text names the export in which the fault occurred.
    REQUIRE(log.events().size() == 1);
    CHECK(log.events()[0].texts.at(0) == L"DrvDocumentPropertySheets");
    CHECK(GetDefaultSettings(printer).bytes() == before);
}

/// What this process has committed, in bytes.
size_t CommittedMemory() {
    size_t total = 0;
    MEMORY_BASIC_INFORMATION region{};
    // Steps from region to region through the address space. VirtualQuery returns 0 beyond the
    // last address that a process may use, which ends the loop.
    for (uintptr_t at = 0; VirtualQuery(reinterpret_cast<void*>(at), &region, sizeof(region)) != 0;
         at += region.RegionSize) {
        // Private memory only, such as heaps and stacks. Loaded modules and mapped files are left
        // out.
        if (region.State == MEM_COMMIT && region.Type == MEM_PRIVATE) total += region.RegionSize;
    }
    return total;
}

/// What `fault(400)` leaves committed, after `fault(20)` was seen to fault 20 times.
int64_t MemoryKeptByFaults(const std::function<void(int)>& fault) {
    {
        // The spy lives only for the first 20 faults, so the events it collects do not count as
        // memory kept. These faults also take care of whatever is allocated just once, before the
        // measuring starts.
        const EventLogSpy log(GetModuleHandleW(L"Qtrx90ui.dll"));
        fault(20);
        REQUIRE(log.events().size() == 20);
    }
    const size_t before = CommittedMemory();
    // Both callers set a limit of 400,000 bytes for these 400 faults, which is less than 1,000
    // bytes for each.
    fault(400);
    // Signed, because the process may have given memory back in the meantime. An unsigned
    // difference would then wrap round to a huge number.
    return static_cast<int64_t>(CommittedMemory()) - static_cast<int64_t>(before);
}

TEST_CASE("faults that a caller keeps causing take no memory with them") {
    const TestPrinter printer(DeviceModel::Colour);
    const SettingsBuffer settings = GetDefaultSettings(printer);
    // The record claims more than its buffer holds, which ends at a page that may not be touched.
    Bytes overstated = settings.bytes();
    // Only the number is raised, not the data behind it. A driver that believes it reads up to
    // 8192 bytes too far and runs into the guarded page.
    StoreAt<uint16_t>(overstated, offsetof(DEVMODEW, dmDriverExtra), settings->dmDriverExtra + 8192);
    const test::GuardedBytes record(overstated);
    SettingsBuffer output(settings.bytes().size());
    const auto fault = [&](int times) {
        for (int time = 0; time < times; ++time) {
            // Built anew for every call, since the driver writes its answer into cbOut and the
            // next call is to start from the same request.
            DOCUMENTPROPERTYHEADER header{.pdmIn = reinterpret_cast<DEVMODEW*>(record.bytes().data()),
                                          .pdmOut = output.get(),
                                          .cbOut = static_cast<DWORD>(settings.bytes().size()),
                                          .fMode = DM_IN_BUFFER | DM_OUT_BUFFER};
            AskWithoutSheet(printer, header);
        }
    };
    // Each of them used to keep over 100 KB.
    CHECK(MemoryKeptByFaults(fault) < 400'000);
}

TEST_CASE("faults in commands on a binding take no memory with them, and the binding works on") {
    constexpr DWORD kGet = 2, kSet = 3, kList = 4, kCollate = 0x10041, kPaperSizes = 0x10013;
    const TestPrinter printer(DeviceModel::Colour);
    SettingsBuffer settings = GetDefaultSettings(printer);
    auto& run = printer.Export<decltype(VelmoDeviceModeW)>("VelmoDeviceModeW");
    // The binding belongs to this test and must be given back with VelmoDeviceModeTerm at the end.
    DeviceModeBinding* binding =
        printer.Export<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit")(printer.name().c_str(), settings.get());
    REQUIRE(binding != nullptr);
    const auto command = [&](DWORD mode, void* buffer) {
        return run(nullptr, printer.name().c_str(), &binding, mode, kCollate, settings.get(), buffer);
    };
    // Stores 0 for collation, the value that has to be found again after all the faults.
    DWORD value = 0;
    REQUIRE(command(kSet, &value) == 0);
    // The list of papers is made, and then written to a buffer that is not there.
    const auto faultOnce = [&] {
        return run(nullptr, printer.name().c_str(), &binding, kList, kPaperSizes, settings.get(),
                   reinterpret_cast<void*>(0x100));
    };
    {
        const EventLogSpy log(GetModuleHandleW(L"Qtrx90ui.dll"));
        // A command that faulted returns 1, where a successful one returns 0.
        CHECK(faultOnce() == 1U);
        REQUIRE(log.events().size() == 1);
        CHECK(log.events()[0].texts.at(0) == L"VelmoDeviceModeW");
    }
    const auto fault = [&](int times) {
        for (int time = 0; time < times; ++time) faultOnce();
    };
    // Each of them used to keep over 50 KB.
    CHECK(MemoryKeptByFaults(fault) < 400'000);

    // 9 is not the stored value, so a command that reports success but writes nothing is noticed.
    value = 9;
    CHECK(command(kGet, &value) == 0);
    CHECK(value == 0U);
    CHECK(printer.Export<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm")(binding) == 0);
}

TEST_CASE("a binding answers from the caller's record after a command on it faulted half way") {
    constexpr DWORD kGet = 2, kList = 4, kCopies = 0x100414, kPaperSizes = 0x10013;
    const TestPrinter printer(DeviceModel::Colour);
    SettingsBuffer settings = GetDefaultSettings(printer);
    REQUIRE(settings->dmCopies == 1);
    auto& run = printer.Export<decltype(VelmoDeviceModeW)>("VelmoDeviceModeW");
    DeviceModeBinding* binding =
        printer.Export<decltype(VelmoDeviceModeInit)>("VelmoDeviceModeInit")(printer.name().c_str(), settings.get());
    REQUIRE(binding != nullptr);
    // Gives the number of copies, or nothing if the command failed, so a failure can never equal
    // an expected number. The first element starts as 9, which exposes an answer that was not
    // written.
    const auto copies = [&] {
        std::array<DWORD, 20> value{9};
        return run(nullptr, printer.name().c_str(), &binding, kGet, kCopies, settings.get(), value.data()) == 0
                   ? std::optional(value[0])
                   : std::nullopt;
    };
    const auto faultWith = [&](auto change) {
        // The change is made in the caller's own record and stays there after the fault, so each
        // use below sets the record right again itself.
        change(*settings.get());
        // The binding takes the record's change into its context first, and then the command faults.
        CHECK(run(nullptr, printer.name().c_str(), &binding, kList, kPaperSizes, settings.get(),
                  reinterpret_cast<void*>(0x100)) == 1);
    };

    // The caller keeps the record that it had, since the command failed.
    faultWith([](DEVMODEW& record) { record.dmCopies = 5; });
    // The record is back at one copy. An answer of 5 would mean that the binding still went by
    // what it had taken in during the failed command.
    settings->dmCopies = 1;
    CHECK(copies() == 1U);
    // A context built in the call that faulted is given back with the rest of that call's memory.
    faultWith([](DEVMODEW& record) { record.dmScale = 90; });
    // A third number, which neither the start nor the first fault used. Only a context built anew
    // from the record as it is now can answer 3.
    settings->dmCopies = 3;
    CHECK(copies() == 3U);
    CHECK(printer.Export<decltype(VelmoDeviceModeTerm)>("VelmoDeviceModeTerm")(binding) == 0);
}

/// Wine does not count handles, but its handles are small multiples of four.
size_t OpenHandles() {
    size_t count = 0;
    DWORD flags = 0;
    // Tries every multiple of four below 0x2000 as a handle. Both counts that are compared cover
    // this same range.
    for (uintptr_t value = 4; value < 0x2000; value += 4) {
        // The flags are of no interest. The call succeeds only for a handle that is open, which
        // makes it a harmless probe.
        if (GetHandleInformation(reinterpret_cast<HANDLE>(value), &flags)) ++count;
    }
    return count;
}

/// Threads that merge settings and ask for papers, and count the answers that differ from the first.
class Crowd {
public:
    explicit Crowd(const TestPrinter& printer) : printer_(printer), wishes_(GetDefaultSettings(printer)) {
        wishes_->dmOrientation = DMORIENT_LANDSCAPE;
        wishes_->dmCopies = 9;
        // Answers taken on one thread are the measure for all later ones. Both calls need the
        // members set before, so this comes last. Index 0 is the merge and index 1 the papers,
        // which Work relies on.
        expected_ = {Merge(), Papers()};
    }

    int CountWrongAnswers(int callsEach) {
        // Set before any thread starts, because the threads read it without a lock.
        callsEach_ = callsEach;
        std::array<UniqueKernelHandle, 8> threads;
        for (auto& thread : threads) thread.reset(CreateThread(nullptr, 0, Work, this, 0, nullptr));
        // Every thread is waited for before the total is read, and none may outlive the object
        // whose address it was given. The handles are closed on return, so they do not show up in
        // a later count.
        for (const auto& thread : threads) REQUIRE(WaitForSingleObject(thread.get(), INFINITE) == WAIT_OBJECT_0);
        // The total is not reset between runs, so a second run also reports what the first found.
        return wrong_;
    }

private:
    // Static, because CreateThread takes a plain function. The object arrives as the thread's
    // argument.
    static DWORD WINAPI Work(void* self) {
        auto& crowd = *static_cast<Crowd*>(self);
        for (int call = 0; call < crowd.callsEach_; ++call) {
            // Even calls merge and odd ones ask for papers, and the same remainder picks the
            // expected answer. With 1000 calls a thread makes 500 of each kind.
            if ((call % 2 == 0 ? crowd.Merge() : crowd.Papers()) != crowd.expected_[call % 2]) ++crowd.wrong_;
        }
        return 0;
    }

    Bytes Merge() const {
        // Each call works on copies of its own, so the threads share nothing here but members that
        // no one changes while they run.
        SettingsBuffer input = wishes_;
        SettingsBuffer output(input.bytes().size());
        std::wstring name = printer_.name();
        DocumentPropertiesW(nullptr, printer_.handle(), name.data(), output.get(), input.get(),
                            DM_IN_BUFFER | DM_OUT_BUFFER);
        return output.bytes();
    }

    Bytes Papers() const {
        // Starts as zeros, so the part behind the papers is the same in every answer and the whole
        // buffer can be compared.
        Bytes papers(1024);
        Capability(printer_, DC_PAPERS, papers.data());
        return papers;
    }

    // Only a reference, so the printer has to outlive the crowd.
    const TestPrinter& printer_;
    SettingsBuffer wishes_;
    std::array<Bytes, 2> expected_;
    int callsEach_ = 0;
    // Atomic, since eight threads may count at the same moment.
    std::atomic<int> wrong_ = 0;
};

TEST_CASE("eight threads get the answers that one gets, and leave nothing behind") {
    const TestPrinter printer(DeviceModel::Colour);
    Crowd crowd(printer);
    // A short run first, so that whatever the driver sets up once is already there when memory and
    // handles are measured.
    CHECK(crowd.CountWrongAnswers(10) == 0);

    const size_t memory = CommittedMemory();
    const size_t handles = OpenHandles();
    CHECK(crowd.CountWrongAnswers(1000) == 0);
    CHECK(OpenHandles() == handles);
    // Eight threads with 1000 calls each make 8000 calls, so the allowed megabyte is about 131
    // bytes per call. Handles get no such margin and must match exactly.
    CHECK(CommittedMemory() < memory + 1024 * 1024);
}

}  // namespace
}  // namespace velmo
