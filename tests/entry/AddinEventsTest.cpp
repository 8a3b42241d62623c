#include "base/Module.h"
#include "entry/events/DocumentEvents.h"
#include "support/ImportRedirect.h"
#include "support/TestContext.h"
#include "support/TestPrinter.h"
#include "support/TestText.h"

namespace velmo {
namespace {

/// Sets three copies, wants two more events, and cancels every job.
class ScriptedAddins final : public Addins {
    bool EditDevMode(MutableByteView record) override {
        return StoreAt<short>(record, offsetof(DEVMODEW, dmCopies), 3);
    }
    std::optional<AddinPageBlocks> AddDocumentSheetPages(const AddinDocumentSheetRequest&) override { return {}; }
    std::optional<AddinPageBlocks> AddDeviceSheetPages(const DEVICEPROPERTYHEADER&) override { return {}; }
    void OnPrinterEvent(const PrinterEvent&) override {}
    void OnUpgradePrinter(DWORD, BYTE*) override {}
    // A refusal of this one event is what the cancellation test builds on; other events pass.
    bool OnDocumentEvent(const DocumentEvent& event, bool) override { return event.code != DOCUMENTEVENT_STARTDOCPRE; }
    // Event 3 stands in both lists, and the filter test expects it only once in the merged result.
    std::vector<std::vector<DWORD>> QueryDocumentEventFilter() override { return {{5, 3}, {3, 4}}; }
    std::optional<uint32_t> OnDeviceModeCall(uint32_t, uint32_t, DEVMODEW*, void*) override { return {}; }
};

uint32_t printTimeMode = 0;

// Support queries return before the mode is touched; otherwise the 12544 they ask about would be
// stored as the mode. An input too short for a number leaves the mode as it is, so that such a
// call only reads it.
int WINAPI PrintTimeModeEscape(HDC, int code, int inputSize, LPCSTR input, int outputSize, LPSTR output) {
    const auto value = LoadAt<uint32_t>(BytesAt(input, inputSize));
    if (code == QUERYESCSUPPORT) return value == 12544U;
    printTimeMode = value.value_or(printTimeMode);
    return code == 12544 && StoreAt(WritableBytesAt(output, outputSize), 0, printTimeMode);
}

struct EventFixture {
    std::optional<int> Pass(const DocumentEvent& event) { return PassEventToAddins(*context, addins, event, 1); }

    TestPrinter printer;
    std::unique_ptr<DriverContext> context = MakeTestContext(printer, {.kind = EntryKind::DocumentEvent});
    ScriptedAddins addins;
};

TEST_CASE_FIXTURE(EventFixture, "add-ins edit a copy of the settings, which the next event takes back") {
    DEVMODEW settings{.dmSize = sizeof(DEVMODEW)};
    DEVMODEW* input = &settings;
    DEVMODEW* output = nullptr;
    Pass({.code = DOCUMENTEVENT_RESETDCPRE, .input = &input, .output = &output});
    REQUIRE(output != nullptr);
    CHECK(output->dmCopies == 3);
    CHECK(settings.dmCopies == 0);

    // The input is the address of the pointer itself, through which the event can set it to null.
    Pass({.code = DOCUMENTEVENT_RESETDCPOST, .input = &output});
    CHECK(output == nullptr);
}

TEST_CASE_FIXTURE(EventFixture, "a filter that is too small learns what the driver and all add-ins need") {
    // Nine DWORDs, hence 36 bytes: size, room, needed and returned counts, then five event slots.
    // With room for 1, only the needed count becomes 5, and the returned count keeps its
    // 0xFFFFFFFF.
    std::vector<DWORD> filter{20, 1, 0, 0xFFFFFFFF, 0, 0, 0, 0, 0};
    const DocumentEvent query{.code = DOCUMENTEVENT_QUERYFILTER, .outputSize = 36, .output = filter.data()};
    Pass(query);
    CHECK(filter == std::vector<DWORD>{20, 1, 5, 0xFFFFFFFF, 0, 0, 0, 0, 0});
    filter[1] = 5;
    Pass(query);
    CHECK(filter == std::vector<DWORD>{20, 5, 5, 5, 1, 2, 5, 3, 4});
}

TEST_CASE_FIXTURE(EventFixture, "a job that an add-in cancels is cancelled on the rendering side") {
    CHECK_FALSE(context->services().SetPrintTimeMode(nullptr, kPrintTimeCancelled));
    CHECK_FALSE(context->isJobCancelled());

    const ImportRedirect renderer(ModuleHandle(), "ExtEscape", PrintTimeModeEscape);
    CHECK_FALSE(Pass({.code = DOCUMENTEVENT_STARTDOCPRE}));
    CHECK(printTimeMode == 1);
    CHECK(context->isJobCancelled());
}

bool modeEscapeSupported = true;
int modeChanges = 0;

// Counts only calls that bring a value, so reading the current mode does not look like a change.
int WINAPI CountedPrintTimeModeEscape(HDC, int code, int inputSize, LPCSTR input, int outputSize, LPSTR output) {
    const auto value = LoadAt<uint32_t>(BytesAt(input, inputSize));
    if (code == QUERYESCSUPPORT) return modeEscapeSupported && value == 12544U ? 1 : 0;
    if (code != 12544) return 0;
    if (value) {
        ++modeChanges;
        printTimeMode = *value;
    }
    return StoreAt(WritableBytesAt(output, outputSize), 0, printTimeMode);
}

TEST_CASE_FIXTURE(EventFixture,
                  "the print-time mode is sent only to a rendering side that takes it, and only when it changes") {
    const ImportRedirect renderer(ModuleHandle(), "ExtEscape", CountedPrintTimeModeEscape);
    printTimeMode = 0;
    modeChanges = 0;

    modeEscapeSupported = false;
    CHECK_FALSE(context->services().SetPrintTimeMode(nullptr, kPrintTimeCancelled));
    CHECK(modeChanges == 0);
    CHECK_FALSE(context->isJobCancelled());

    modeEscapeSupported = true;
    // The mode is already 0, so the call succeeds without sending anything.
    CHECK(context->services().SetPrintTimeMode(nullptr, 0));
    CHECK(modeChanges == 0);
    CHECK(context->services().SetPrintTimeMode(nullptr, 4));
    CHECK(modeChanges == 1);
    CHECK(printTimeMode == 4);
    CHECK_FALSE(context->isJobCancelled());
    CHECK(context->services().SetPrintTimeMode(nullptr, kPrintTimeCancelled));
    CHECK(modeChanges == 2);
    CHECK(context->isJobCancelled());
}

}  // namespace
}  // namespace velmo
