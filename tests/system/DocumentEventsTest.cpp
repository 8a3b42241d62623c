// What the driver does while an application prints.

#include "base/PrinterInterface.h"
#include "support/EventLogSpy.h"
#include "support/ImportRedirect.h"
#include "support/Mutation.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

// Fixture for the tests that send document events: it owns one test printer of the colour model
// and reaches the driver through its exported DrvDocumentEvent.
struct Printing {
    // Takes the arguments in another order than the export does. Both sizes default to one
    // pointer, which fits the events whose input is the address of a pointer. A call that names no
    // output still announces the size of a pointer for it, with a null address. The events before
    // a creation carry a whole structure, so they have to pass its size.
    int Send(int code, void* input, void* output = nullptr, ULONG outputSize = sizeof(void*),
             ULONG inputSize = sizeof(void*)) const {
        return printer.Export<decltype(DrvDocumentEvent)>("DrvDocumentEvent")(printer.handle(), nullptr, code,
                                                                              inputSize, input, outputSize, output);
    }

    // The model decides the expected values: on this printer a record matched by the system is
    // corrected to driver matching, on the Mono printer further down to none.
    TestPrinter printer{DeviceModel::Colour};
};

// The filter is a DOCEVENT_FILTER seen as DWORDs, so the 20 in front is its own size: four header
// fields and one code. The driver wants codes 1, 5 and 2 in it. If they do not all fit, the call
// still succeeds, and the needed field tells how many slots would do, 3 in these cases.
TEST_CASE_FIXTURE(Printing, "the event filter gains the driver's events, if it has room for them") {
    // Stands in the returned field of a filter that holds no codes yet. The driver counts from
    // zero then, as in the first row, and leaves the mark in place when it adds nothing.
    constexpr DWORD kNone = 0xFFFFFFFF;
    using Filter = std::vector<DWORD>;  // size, allocated, needed, returned, codes
    // In the second row 2 is already held, so 1 and 5 join and the count goes from 2 to 4. The
    // third row is full without 5, so its codes and count stay. With one slot, 1 and 5 are both
    // left out rather than split. The last row claims 900 slots but its buffer ends after one
    // code, so it is treated as a filter of one slot.
    const std::pair<Filter, Filter> cases[] = {
        {{20, 3, 0, kNone, 0, 0, 0}, {20, 3, 0, 3, 1, 5, 2}},
        {{20, 4, 0, 2, 2, 9, 0, 0}, {20, 4, 0, 4, 2, 9, 1, 5}},
        {{20, 2, 0, 2, 1, 2}, {20, 2, 3, 2, 1, 2}},
        // The PCL6 layer's events fit, the common one that follows does not.
        {{20, 2, 0, kNone, 0, 0}, {20, 2, 3, 2, 1, 5}},
        {{20, 1, 0, kNone, 0}, {20, 1, 3, kNone, 0}},
        {{20, 900, 0, kNone, 0}, {20, 900, 3, kNone, 0}},
    };
    // The pair is copied because the driver writes into the filter in place, while the table is
    // constant.
    for (auto [filter, expected] : cases) {
        CHECK(Send(DOCUMENTEVENT_QUERYFILTER, nullptr, filter.data(), filter.size() * sizeof(DWORD)) == 1);
        CHECK(filter == expected);
    }
    CHECK(Send(15, nullptr) == DOCUMENTEVENT_UNSUPPORTED);
}

TEST_CASE_FIXTURE(Printing, "the driver answers every other document event, and none beyond the filter query") {
    // Events after a creation or a reset read a record's address from their input. This one is
    // null, so there is no copy to release.
    DEVMODEW* none = nullptr;
    for (const int code : {DOCUMENTEVENT_CREATEDCPOST, DOCUMENTEVENT_RESETDCPOST, DOCUMENTEVENT_STARTPAGE,
                           DOCUMENTEVENT_ENDDOCPOST, DOCUMENTEVENT_ABORTDOC, 13}) {
        CAPTURE(code);
        CHECK(Send(code, &none) == DOCUMENTEVENT_SUCCESS);
    }
    // 0x10005 has 5, the start of a document, in its low 16 bits, so it would be answered wrongly
    // if the code were cut to a WORD. The first value is one past the filter query, which is 14.
    for (const int code : {15, 16, 0x10005, -1}) {
        CAPTURE(code);
        CHECK(Send(code, &none) == DOCUMENTEVENT_UNSUPPORTED);
    }
}

TEST_CASE_FIXTURE(Printing,
                  "a new device context gets a copy of its settings that leaves colour matching to the driver") {
    // An empty `corrected` means that no copy is made. Otherwise it is the method that the copy
    // must carry. An information context gets no copy even for system matching, which is the
    // difference between the first two rows.
    const struct {
        DWORD field, method;
        bool informationOnly;
        std::optional<DWORD> corrected;
    } cases[] = {
        {DM_ICMMETHOD, DMICMMETHOD_SYSTEM, false, DMICMMETHOD_DRIVER},
        {DM_ICMMETHOD, DMICMMETHOD_SYSTEM, true, {}},
        {DM_ICMMETHOD, DMICMMETHOD_DEVICE, false, {}},
        {0, DMICMMETHOD_SYSTEM, false, DMICMMETHOD_NONE},
        // Colour matching already left to the driver, or switched off, needs no copy; a record that does not say how
        // it matches is told to match none.
        {DM_ICMMETHOD, DMICMMETHOD_DRIVER, false, {}},
        {DM_ICMMETHOD, DMICMMETHOD_NONE, false, {}},
        {0, DMICMMETHOD_NONE, false, {}},
        {0, DMICMMETHOD_DRIVER, false, DMICMMETHOD_NONE},
    };
    for (const auto& [field, method, informationOnly, corrected] : cases) {
        SettingsBuffer settings = GetDefaultSettings(printer);
        // The flag is cleared first, so that a row with field 0 really describes a record that
        // does not state its method, whatever the defaults say.
        settings->dmFields = (settings->dmFields & ~DM_ICMMETHOD) | field;
        settings->dmICMMethod = method;
        DOCEVENT_CREATEDCPRE creation{.pdm = settings.get(), .bIC = informationOnly};
        DEVMODEW* copy = nullptr;

        CHECK(Send(DOCUMENTEVENT_CREATEDCPRE, &creation, &copy, sizeof(copy), sizeof(creation)) == 1);
        // The caller's record must keep its method, since the correction belongs in the copy
        // alone.
        CHECK(settings->dmICMMethod == method);
        REQUIRE((copy != nullptr) == corrected.has_value());
        if (!corrected) continue;
        // The test makes the same correction in its own record and compares all bytes, private
        // part included. So the copy may differ from the original in the method and in nothing
        // else, not even in dmFields.
        settings->dmICMMethod = *corrected;
        CHECK(SettingsBuffer(*copy).bytes() == settings.bytes());

        // The event after the creation takes the address of the pointer, releases the copy and
        // sets the pointer to null. Each creation that yields a copy needs this second call.
        Send(DOCUMENTEVENT_CREATEDCPOST, &copy);
        CHECK(copy == nullptr);
    }
}

// The output is for writing: what it holds on entry must not be taken for a copy made earlier, nor
// written through or released.
TEST_CASE_FIXTURE(Printing, "a creation whose output still holds a pointer of the caller's gets a copy of its own") {
    SettingsBuffer settings = GetDefaultSettings(printer);
    settings->dmFields |= DM_ICMMETHOD;
    settings->dmICMMethod = DMICMMETHOD_SYSTEM;
    DOCEVENT_CREATEDCPRE creation{.pdm = settings.get()};
    // Two equal records: `stale` lies behind the output pointer, and `callers` is kept aside to
    // show afterwards that not a byte of `stale` has changed.
    const SettingsBuffer callers = settings;
    SettingsBuffer stale = callers;
    DEVMODEW* copy = stale.get();

    CHECK(Send(DOCUMENTEVENT_CREATEDCPRE, &creation, &copy, sizeof(copy), sizeof(creation)) == 1);
    REQUIRE(copy != nullptr);
    CHECK(copy != stale.get());
    CHECK(copy->dmICMMethod == DMICMMETHOD_DRIVER);
    CHECK(stale.bytes() == callers.bytes());
    Send(DOCUMENTEVENT_CREATEDCPOST, &copy);
}

TEST_CASE_FIXTURE(Printing, "a creation whose input lies at an address of 4 mod 8 is read and answered as any other") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    SettingsBuffer settings = GetDefaultSettings(printer);
    settings->dmFields |= DM_ICMMETHOD;
    settings->dmICMMethod = DMICMMETHOD_SYSTEM;
    // A vector of 64-bit numbers starts at a multiple of 8, so a view from byte 4 lies at 4 mod 8.
    // The two extra blocks are 16 bytes, enough for the 4 skipped in front and the structure after
    // them.
    std::vector<uint64_t> blocks(sizeof(DOCEVENT_CREATEDCPRE) / 8 + 2);
    const MutableByteView input = MutableByteView(std::as_writable_bytes(std::span(blocks))).subspan(4);
    StoreAt(input, 0, DOCEVENT_CREATEDCPRE{.pdm = settings.get()});
    DEVMODEW* copy = nullptr;

    CHECK(Send(DOCUMENTEVENT_CREATEDCPRE, input.data(), &copy, sizeof(copy), sizeof(DOCEVENT_CREATEDCPRE)) == 1);
    REQUIRE(copy != nullptr);
    CHECK(copy->dmICMMethod == DMICMMETHOD_DRIVER);
    Send(DOCUMENTEVENT_CREATEDCPOST, &copy);
    CHECK(copy == nullptr);
    // A misaligned read that faults and is caught could still give a plausible answer, so the
    // event log has to stay empty as well.
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
}

// Global because the replacement for ExtEscape is a plain function, which cannot carry state of
// its own. A test has to clear it before it expects silence.
std::wstring outputName;

// Stands in for ExtEscape. The size counts bytes, so it is halved for wide characters, and a
// terminating null that the driver counts in becomes part of the string.
int WINAPI NoteOutputName(HDC, int code, int size, LPCSTR input, int, LPSTR) {
    if (code == 10000) outputName.assign(reinterpret_cast<const wchar_t*>(input), size / sizeof(wchar_t));
    return 0;
}

TEST_CASE_FIXTURE(Printing, "the rendering side is told the file that a document is printed to") {
    const ImportRedirect renderer(GetModuleHandleW(L"Qtrx90ui.dll"), "ExtEscape", NoteOutputName);
    DOCINFOW document{.cbSize = sizeof(document), .lpszDocName = L"Letter", .lpszOutput = L"out.prn"};
    // The event's input is the address of a pointer to the document information, hence this
    // variable in between.
    DOCINFOW* input = &document;
    CHECK(Send(DOCUMENTEVENT_STARTDOCPRE, &input) == 1);
    // Eight characters: the seven of the name and its terminating null, which the driver has to
    // send along.
    CHECK(outputName == std::wstring(L"out.prn", 8));

    // A document printed to the printer's own port names no file.
    outputName.clear();
    document.lpszOutput = nullptr;
    CHECK(Send(DOCUMENTEVENT_STARTDOCPRE, &input) == 1);
    CHECK(outputName.empty());
}

TEST_CASE_FIXTURE(Printing, "an event whose input or output is smaller than what it carries fails, and is not read") {
    const EventLogSpy crashes(GetModuleHandleW(L"Qtrx90ui.dll"));
    SettingsBuffer settings = GetDefaultSettings(printer);
    DOCINFOW document{.cbSize = sizeof(document), .lpszOutput = L"out.prn"};
    // The creation event carries this structure itself. Its size of 24 in the table below reaches
    // through the settings pointer and stops before bIC.
    const DOCEVENT_CREATEDCPRE creation{.pdm = settings.get()};
    // The other events' inputs are the address of a pointer.
    const auto record = reinterpret_cast<uintptr_t>(settings.get());
    const auto information = reinterpret_cast<uintptr_t>(&document);
    // In each row either the input or the output falls short of what the event needs: nothing at
    // all, half a pointer, or a structure without its last field. The other one is large enough or
    // not used by the event.
    const struct {
        int code;
        ByteView input;
        size_t inputSize, outputSize;
    } cases[] = {
        {DOCUMENTEVENT_CREATEDCPRE, BytesOf(creation), 0, 8},
        {DOCUMENTEVENT_CREATEDCPRE, BytesOf(creation), 24, 8},
        {DOCUMENTEVENT_CREATEDCPRE, BytesOf(creation), sizeof(creation), 4},
        {DOCUMENTEVENT_CREATEDCPOST, BytesOf(record), 4, 0},
        {DOCUMENTEVENT_RESETDCPRE, BytesOf(record), 0, 8},
        {DOCUMENTEVENT_RESETDCPRE, BytesOf(record), 8, 0},
        {DOCUMENTEVENT_RESETDCPOST, BytesOf(record), 4, 0},
        {DOCUMENTEVENT_STARTDOCPRE, BytesOf(information), 4, 0},
    };
    for (const auto& [code, input, inputSize, outputSize] : cases) {
        CAPTURE(code);
        CAPTURE(inputSize);
        CAPTURE(outputSize);
        // Each buffer has only its size before a page that may not be touched, and the output is to stay as it was.
        const test::GuardedBytes in(input.first(std::min(input.size(), inputSize)));
        const test::GuardedBytes out(Bytes(outputSize, std::byte{0xEE}));
        // Cleared so that the error checked below is set by this call and not left over from the
        // row before.
        SetLastError(0);
        CHECK(Send(code, in.bytes().data(), out.bytes().data(), static_cast<ULONG>(outputSize),
                   static_cast<ULONG>(inputSize)) == DOCUMENTEVENT_FAILURE);
        CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
        CHECK(std::ranges::all_of(out.bytes(), [](std::byte each) { return each == std::byte{0xEE}; }));
    }

    // Document information that is shorter than the name of the output.
    document.cbSize = offsetof(DOCINFOW, lpszOutput);
    const DOCINFOW* shorter = &document;
    CHECK(Send(DOCUMENTEVENT_STARTDOCPRE, &shorter) == DOCUMENTEVENT_FAILURE);
    CHECK(crashes.events().empty());

    // And the next honest event works, also an event whose input is one pointer that is read no further.
    DEVMODEW* copy = nullptr;
    DOCEVENT_CREATEDCPRE honest = creation;
    CHECK(Send(DOCUMENTEVENT_CREATEDCPRE, &honest, &copy, sizeof(copy), sizeof(honest)) == DOCUMENTEVENT_SUCCESS);
    // The default settings may or may not need a correction, so a copy is released if there is
    // one.
    if (copy != nullptr) Send(DOCUMENTEVENT_CREATEDCPOST, &copy);
    // Assigned in place, so `information` still holds the right address. The output name is now
    // null, and the driver has no file to pass on.
    document = {.cbSize = sizeof(document)};
    for (const auto& [code, pointer] :
         {std::pair{DOCUMENTEVENT_CREATEDCPOST, uintptr_t{0}}, std::pair{DOCUMENTEVENT_RESETDCPOST, uintptr_t{0}},
          std::pair{DOCUMENTEVENT_STARTDOCPRE, information}}) {
        CAPTURE(code);
        const test::GuardedBytes in(BytesOf(pointer));
        CHECK(Send(code, in.bytes().data(), nullptr, 0, sizeof(pointer)) != DOCUMENTEVENT_FAILURE);
    }
    CHECK_MESSAGE(crashes.events().empty(), crashes.Describe());
}

TEST_CASE_FIXTURE(Printing, "a print query that is smaller than what it carries is refused, and not read") {
    auto& canPrint = printer.Export<decltype(DevQueryPrintEx)>("DevQueryPrintEx");
    SettingsBuffer settings = GetDefaultSettings(printer);
    // The handle takes bytes 8 to 15 and the settings pointer bytes 16 to 23. The three sizes
    // below thus stop before the handle, before the settings, and one byte short of their end.
    const DEVQUERYPRINT_INFO whole{
        .cbSize = sizeof(whole), .Level = 1, .hPrinter = printer.handle(), .pDevMode = settings.get()};
    // The information ends where its size says, or just after.
    for (const auto [size, bytes] : {std::pair{8, 8}, std::pair{16, 16}, std::pair{23, 24}}) {
        CAPTURE(size);
        DEVQUERYPRINT_INFO job = whole;
        job.cbSize = static_cast<WORD>(size);
        const test::GuardedBytes guarded(BytesOf(job).first(bytes));
        SetLastError(0);
        CHECK_FALSE(canPrint(reinterpret_cast<DEVQUERYPRINT_INFO*>(guarded.bytes().data())));
        CHECK(GetLastError() == ERROR_INVALID_PARAMETER);
    }
}

TEST_CASE_FIXTURE(Printing, "a job can print on a printer that exists") {
    auto& canPrint = printer.Export<decltype(DevQueryPrintEx)>("DevQueryPrintEx");
    SettingsBuffer settings = GetDefaultSettings(printer);
    DEVQUERYPRINT_INFO job{.cbSize = sizeof(job), .Level = 1, .hPrinter = printer.handle(), .pDevMode = settings.get()};
    CHECK(canPrint(&job));
    job.hPrinter = nullptr;
    CHECK_FALSE(canPrint(&job));
}

// Sent without the fixture, because that one is bound to the colour model.
TEST_CASE("on a printer that does no colour matching itself, a new device context is told to match none") {
    const TestPrinter printer{DeviceModel::Mono};
    auto& send = printer.Export<decltype(DrvDocumentEvent)>("DrvDocumentEvent");
    const struct {
        DWORD field, method;
        bool copied;
    } cases[] = {
        {DM_ICMMETHOD, DMICMMETHOD_SYSTEM, true},
        {0, DMICMMETHOD_DRIVER, true},
        {DM_ICMMETHOD, DMICMMETHOD_NONE, false},
    };
    for (const auto& [field, method, copied] : cases) {
        CAPTURE(field);
        CAPTURE(method);
        SettingsBuffer settings = GetDefaultSettings(printer);
        settings->dmFields = (settings->dmFields & ~DM_ICMMETHOD) | field;
        settings->dmICMMethod = method;
        DOCEVENT_CREATEDCPRE creation{.pdm = settings.get()};
        DEVMODEW* copy = nullptr;
        CHECK(send(printer.handle(), nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof(creation), &creation, sizeof(copy),
                   reinterpret_cast<char*>(&copy)) == 1);
        REQUIRE((copy != nullptr) == copied);
        if (!copied) continue;
        // Unlike on the colour printer, the copy also loses the DM_ICMMETHOD flag. In the second
        // row the flag was already clear, and the method alone changes from driver to none.
        settings->dmFields &= ~DM_ICMMETHOD;
        settings->dmICMMethod = DMICMMETHOD_NONE;
        CHECK(SettingsBuffer(*copy).bytes() == settings.bytes());
        send(printer.handle(), nullptr, DOCUMENTEVENT_CREATEDCPOST, sizeof(copy), &copy, 0, nullptr);
        CHECK(copy == nullptr);
    }
}

TEST_CASE_FIXTURE(Printing, "a record too short to say how it matches colours is left alone at a new device context") {
    SettingsBuffer settings = GetDefaultSettings(printer);
    settings->dmFields |= DM_ICMMETHOD;
    settings->dmICMMethod = DMICMMETHOD_SYSTEM;
    // In a DEVMODEW dmICMMethod starts at byte 188, so this record ends right before it. With no
    // private part either, the method set above lies outside the record and must not be read.
    settings->dmSize = 188;
    settings->dmDriverExtra = 0;
    DOCEVENT_CREATEDCPRE creation{.pdm = settings.get()};
    DEVMODEW* copy = nullptr;
    CHECK(Send(DOCUMENTEVENT_CREATEDCPRE, &creation, &copy, sizeof(copy), sizeof(creation)) == 1);
    CHECK(copy == nullptr);
}

TEST_CASE_FIXTURE(Printing, "the driver's events join a filter after the codes it already holds, each once") {
    using Filter = std::vector<DWORD>;  // size, allocated, needed, returned, codes
    // Three codes are held: 5, 1 and 7. Of the driver's own, 2 is missing, so it goes into the
    // fourth slot and the count becomes 4. The foreign 7 stays where it was.
    Filter filter{20, 5, 0, 3, 5, 1, 7, 0, 0};
    CHECK(Send(DOCUMENTEVENT_QUERYFILTER, nullptr, filter.data(), filter.size() * sizeof(DWORD)) == 1);
    CHECK(filter == Filter{20, 5, 0, 4, 5, 1, 7, 2, 0});

    // Without a filter, or with one too short for its counts, nothing is merged.
    CHECK(Send(DOCUMENTEVENT_QUERYFILTER, nullptr, nullptr, 0) == DOCUMENTEVENT_UNSUPPORTED);
    // Twelve bytes cover the size, the allocated and the needed field, but not the count of codes
    // returned. The driver cannot tell where to append, so it writes nothing.
    Filter header{20, 5, 0, 3};
    CHECK(Send(DOCUMENTEVENT_QUERYFILTER, nullptr, header.data(), 12) == DOCUMENTEVENT_UNSUPPORTED);
    CHECK(header == Filter{20, 5, 0, 3});
}

TEST_CASE_FIXTURE(Printing,
                  "an event for a printer handle that names no printer succeeds without touching its output") {
    auto& send = printer.Export<decltype(DrvDocumentEvent)>("DrvDocumentEvent");
    const HANDLE nobody = reinterpret_cast<HANDLE>(0x7777);
    SettingsBuffer settings = GetDefaultSettings(printer);
    // System matching would earn a copy on a real colour printer, so the null pointer below shows
    // that the unknown handle is what stops the driver.
    settings->dmFields |= DM_ICMMETHOD;
    settings->dmICMMethod = DMICMMETHOD_SYSTEM;
    DOCEVENT_CREATEDCPRE creation{.pdm = settings.get()};
    DEVMODEW* copy = nullptr;
    CHECK(send(nobody, nullptr, DOCUMENTEVENT_CREATEDCPRE, sizeof(creation), &creation, sizeof(copy),
               reinterpret_cast<char*>(&copy)) == 1);
    CHECK(copy == nullptr);
    std::vector<DWORD> filter{20, 3, 0, 0xFFFFFFFF, 0, 0, 0};
    const auto before = filter;
    CHECK(send(nobody, nullptr, DOCUMENTEVENT_QUERYFILTER, 0, nullptr, static_cast<ULONG>(filter.size() * 4),
               reinterpret_cast<char*>(filter.data())) == 1);
    CHECK(filter == before);
}

}  // namespace
}  // namespace velmo
