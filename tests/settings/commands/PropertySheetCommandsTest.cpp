#include <cstring>
#include <string>
#include <vector>

#include "base/Module.h"
#include "base/PrinterInterface.h"
#include "core/record/SerializedRecord.h"
#include "settings/commands/TestCommands.h"
#include "support/EventLogSpy.h"
#include "support/ImportRedirect.h"

namespace velmo {
namespace {

/// The block a calling program hands to the command.
struct CallerBlock {
    uint64_t owner = 0;
    // The command's answer: 1 after a confirmed sheet, 2 after a cancelled one or one whose pages
    // were refused. A command that fails leaves it as it was.
    uint32_t state = 0;
    std::byte unused[12]{};
};
// The command tells 24 bytes as the size of its value, so 8 + 4 + 12 must add up here without
// padding.
static_assert(sizeof(CallerBlock) == 24);

/// What the user does on the sheet that the stand-in host shows.
enum class UserAction { Confirms, Cancels, HostRefusesPages };

/// Everything the stand-in host was told and answered during one run.
struct HostRun {
    UserAction action = UserAction::Confirms;
    HWND owner = nullptr;
    // A request that names another sheet than kSheet is noted as 0, so one comparison of this list
    // checks the number of requests, their function and the handle they came with.
    std::vector<UINT> services;
    LPARAM insertedAfter = -1;
    INSERTPSUIPAGE_INFO insert{};
    ExtendedDocumentHeader header{};
    std::wstring library;
    std::string pageFunction;
    // Read while the pages are being inserted. The input and output records are the same memory,
    // so after the user's edit to 7 the 2 that was offered could no longer be seen.
    short copiesOffered = 0;
    LONG withoutParameter = 0, withoutService = 0, resultWithoutState = 0;
    LONG initialised = 0, described = 0, describedWithoutBlock = 0, resultSet = 0, destroyed = 0;
    PROPSHEETUI_INFO_HEADER shown{};
    // Starts at 1 so that the 0 expected later must have come from the host's own run, and not
    // from a branch that was skipped. The other fields that are expected to be 0 start at -1 or 1
    // for the same reason.
    ULONG_PTR userDataAfterRefusal = 1;
    LONG_PTR resultAfterSet = -1, resultAfterDestroy = -1;
    ULONG_PTR userDataAfterDestroy = 1;
};

// The host's functions have fixed signatures with no room for a test's pointer, hence a global.
// StandInHost and HostService use it without a check for null.
HostRun* currentRun = nullptr;
const auto kSheet = reinterpret_cast<HANDLE>(0x5A5A0);
constexpr LONG_PTR kPageGroup = 0x77;

LONG_PTR CALLBACK HostService(HANDLE sheet, UINT function, LPARAM relativeTo, LPARAM argument) {
    HostRun& run = *currentRun;
    // Noted before the function is looked at, so that a request the test does not expect shows up
    // in the list too.
    run.services.push_back(sheet == kSheet ? function : 0);
    if (function != CPSFUNC_INSERT_PSUIPAGEW) return 0;
    run.insertedAfter = relativeTo;
    std::memcpy(&run.insert, reinterpret_cast<const void*>(argument), sizeof(run.insert));
    run.library = reinterpret_cast<const wchar_t*>(run.insert.dwData1);
    run.pageFunction = reinterpret_cast<const char*>(run.insert.dwData2);
    std::memcpy(&run.header, reinterpret_cast<const void*>(run.insert.dwData3), sizeof(run.header));
    run.copiesOffered = run.header.standard.pdmIn->dmCopies;
    // A zero handle means that no page was inserted; the callback must then answer -1 to its
    // set-up.
    return run.action == UserAction::HostRefusesPages ? 0 : kPageGroup;
}

/// Calls the callback in the order the system's host does for a sheet that opens and closes.
LONG WINAPI StandInHost(HWND owner, PFNPROPSHEETUI callback, LPARAM parameter, DWORD* result) {
    HostRun& run = *currentRun;
    run.owner = owner;
    PROPSHEETUI_INFO info{.cbSize = sizeof(info),
                          .Version = PROPSHEETUI_INFO_VERSION,
                          .Reason = PROPSHEETUI_REASON_INIT,
                          .hComPropSheet = kSheet,
                          .pfnComPropSheet = HostService,
                          .lParamInit = parameter};
    // A sheet that cannot be set up is refused without harm.
    PROPSHEETUI_INFO broken = info;
    // The two refusals are tried on copies, so that whatever the callback writes into them stays
    // out of the block used for the real run.
    broken.lParamInit = 0;
    run.withoutParameter = callback(&broken, 0);
    broken = info;
    broken.pfnComPropSheet = nullptr;
    run.withoutService = callback(&broken, 0);

    run.initialised = callback(&info, 0);
    // After a refused set-up no user data may be left behind, and a later request for the result
    // must find no state and answer -1. The function returns an error without writing *result, and
    // the caller still gets state 2.
    if (run.initialised <= 0) {
        run.userDataAfterRefusal = info.UserData;
        info.Reason = PROPSHEETUI_REASON_SET_RESULT;
        run.resultWithoutState = callback(&info, 0);
        return ERR_CPSUI_GETLASTERROR;
    }
    // The same request is made first without a block to fill, which must be refused with -1, and
    // then with one whose size is set.
    info.Reason = PROPSHEETUI_REASON_GET_INFO_HEADER;
    run.describedWithoutBlock = callback(&info, 0);
    run.shown.cbSize = sizeof(run.shown);
    run.described = callback(&info, reinterpret_cast<LPARAM>(&run.shown));
    if (run.action == UserAction::Confirms) {
        // The pages edit the header's output record.
        run.header.standard.pdmOut->dmCopies = 7;
        // A cancelled sheet skips this request altogether. The result that goes back through
        // *result is 0 in both cases, so the command can tell state 1 from state 2 only by having
        // been asked here.
        info.Reason = PROPSHEETUI_REASON_SET_RESULT;
        info.Result = CPSUI_OK;
        run.resultSet = callback(&info, 0);
        run.resultAfterSet = info.Result;
    }
    info.Reason = PROPSHEETUI_REASON_DESTROY;
    info.Result = CPSUI_CANCEL;
    run.destroyed = callback(&info, 0);
    run.resultAfterDestroy = info.Result;
    run.userDataAfterDestroy = info.UserData;
    *result = static_cast<DWORD>(info.Result);
    return CPSUI_OK;
}

// A name may be an ordinal carried in the pointer's low word, so that is ruled out before strcmp
// reads it as text. Every other lookup is passed on to kernel32, because the module looks up more
// than the host.
FARPROC WINAPI FindStandInHost(HMODULE module, LPCSTR name) {
    if (!IS_INTRESOURCE(name) && std::strcmp(name, "CommonPropertySheetUIW") == 0) {
        return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(StandInHost));
    }
    return SystemFunction<decltype(GetProcAddress)>(L"kernel32.dll", "GetProcAddress")(module, name);
}

TEST_CASE("a caller's sheets give the edited copy back to the record and the items only when the host sets a result") {
    const struct {
        UserAction action;
        uint32_t state;
        short copies;
    } cases[] = {
        {UserAction::Confirms, 1, 7},
        {UserAction::Cancels, 2, 2},
        {UserAction::HostRefusesPages, 2, 2},
    };
    for (const auto& c : cases) {
        CAPTURE(static_cast<int>(c.action));
        TestCommands test;
        test.settings().dm.dmCopies = 2;
        test.Reload();
        const Fn copies = FunctionOf(SettingId::Copies);
        REQUIRE(test.Get<int16_t>(copies) == 2);
        HostRun run{.action = c.action};
        // The run lives for one round of the loop, so the pointer is set just before the command
        // and taken back right after it.
        currentRun = &run;
        const ImportRedirect host(ModuleHandle(), "GetProcAddress", FindStandInHost);
        const EventLogSpy faults(ModuleHandle());
        CallerBlock block{.owner = 0x4321};
        CHECK(test.Run(SdkMode::Execute, Fn::OpenPropertySheets, SdkBuffer::Of(block)) == SdkResult::Ok);
        currentRun = nullptr;
        CHECK_MESSAGE(faults.events().empty(), faults.Describe());

        CHECK(run.owner == reinterpret_cast<HWND>(0x4321));
        CHECK(block.state == c.state);
        CHECK(test.settings().dm.dmCopies == c.copies);
        // A command after the sheet answers what the sheet left, not what the items held before it.
        CHECK(test.Get<int16_t>(copies) == c.copies);
        // The host is asked once, for the spooler's document pages with a header that holds a copy of the record.
        CHECK(run.withoutParameter == -1);
        CHECK(run.withoutService == -1);
        CHECK(run.services == std::vector<UINT>{CPSFUNC_INSERT_PSUIPAGEW});
        CHECK(run.insertedAfter == 0);
        CHECK(run.insert.cbSize == 32);
        CHECK(run.insert.Type == PSUIPAGEINSERT_DLL);
        CHECK(run.insert.Mode == INSPSUIPAGE_MODE_FIRST_CHILD);
        CHECK(run.library == L"WinSpool.Drv");
        CHECK(run.pageFunction == "DocumentPropertySheets");
        const DOCUMENTPROPERTYHEADER& header = run.header.standard;
        CHECK(header.cbSize == 56);
        CHECK(header.hPrinter == test.context().printer().handle());
        CHECK(std::wstring(header.pszPrinterName) == test.context().printerName());
        // One copy serves as input and output: the pages edit it in place, and the record itself
        // is not touched until the result is set.
        CHECK(header.pdmIn == header.pdmOut);
        CHECK(run.copiesOffered == 2);
        CHECK(header.cbOut == 0);
        CHECK(header.fMode == (DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER));
        if (c.action == UserAction::HostRefusesPages) {
            CHECK(run.initialised == -1);
            CHECK(run.userDataAfterRefusal == 0);
            CHECK(run.resultWithoutState == -1);
            continue;
        }
        CHECK(run.initialised == 1);
        CHECK(run.describedWithoutBlock == -1);
        CHECK(run.described == 1);
        CHECK(run.shown.Flags == (PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE));
        CHECK(std::wstring(run.shown.pTitle) == test.context().printerName());
        CHECK(run.shown.hInst == ModuleHandle());
        CHECK(run.shown.IconID == 64063);
        if (c.action == UserAction::Confirms) {
            CHECK(run.resultSet == 1);
            CHECK(run.resultAfterSet == 0);
        }
        CHECK(run.destroyed == 1);
        CHECK(run.resultAfterDestroy == 0);
        CHECK(run.userDataAfterDestroy == 0);
    }
}

FARPROC WINAPI FindNoHost(HMODULE module, LPCSTR name) {
    if (!IS_INTRESOURCE(name) && std::strcmp(name, "CommonPropertySheetUIW") == 0) return nullptr;
    return SystemFunction<decltype(GetProcAddress)>(L"kernel32.dll", "GetProcAddress")(module, name);
}

TEST_CASE("without the property-sheet host the sheets fail to open and leave the block and the record as they were") {
    TestCommands test;
    test.settings().dm.dmCopies = 2;
    const ImportRedirect host(ModuleHandle(), "GetProcAddress", FindNoHost);
    // State 9 is none of the command's answers, so finding it again proves that the block was not
    // written.
    CallerBlock block{.owner = 0x4321, .state = 9};
    CHECK(test.Run(SdkMode::Execute, Fn::OpenPropertySheets, SdkBuffer::Of(block)) == SdkResult::Failed);
    CHECK(block.state == 9U);
    CHECK(test.settings().dm.dmCopies == 2);
    // Opening fails without a block as well, while the question for the block's size is answered
    // even though there is no host.
    CHECK(test.Run(SdkMode::Execute, Fn::OpenPropertySheets) == SdkResult::Failed);
    uint32_t size = 0;
    CHECK(test.Run(SdkMode::ValueType, Fn::OpenPropertySheets, SdkBuffer::Of(size)) == SdkResult::Ok);
    CHECK(size == 24U);
}

}  // namespace
}  // namespace velmo
