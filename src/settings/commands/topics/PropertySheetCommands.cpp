// Printing Preferences on a calling program's window. The system's property-sheet host shows them: it is asked for the
// spooler's document pages, which come back into this driver through its own document-sheet entry, and the edited
// record returns into the command's context.

#include <memory>
#include <new>

#include "base/CrashGuard.h"
#include "base/Library.h"
#include "base/Module.h"
#include "base/PrinterInterface.h"
#include "core/record/RecordMerge.h"
#include "core/record/SerializedRecord.h"
#include "settings/commands/CommandForms.h"

namespace velmo {
namespace {

/// The caller's block.
constexpr size_t kCallerBlockSize = 24;
constexpr size_t kOwnerOffset = 0;
constexpr size_t kStateOffset = 8;

/// What the caller's block says of the sheet once it has closed.
enum class CallerSheetState : uint32_t {
    ResultSet = 1,   // the user confirmed, and the working record holds the choices
    PagesShown = 2,  // the pages were set up, but no result came
};

/// The host's icon of a printer.
constexpr DWORD kPrinterIcon = 64063;

/// What the host hands to the callback when it initialises it.
struct SheetParameter {
    DriverContext* context;
    std::byte* callerBlock;
};

/// Lives from the initialisation of the sheet to its destruction.
struct PropertySheetState {
    HANDLE sheetHandle = nullptr;
    LONG_PTR insertedPage = 0;
    PFNCOMPROPSHEET hostFunction = nullptr;
    ExtendedDocumentHeader header{};
    std::byte* callerBlock = nullptr;
    WorkingSettingsRecord* workingRecord = nullptr;
    DriverContext* context = nullptr;
    /// The working record in the caller's form: the header's input and output record.
    HeapBlock copy;
};

void WriteCallerState(std::byte* callerBlock, CallerSheetState state) {
    StoreAt(WritableBytesAt(callerBlock, kCallerBlockSize), kStateOffset, std::to_underlying(state));
}

PropertySheetState* StateOf(const PROPSHEETUI_INFO& info) {
    return reinterpret_cast<PropertySheetState*>(info.UserData);
}

LONG InitialiseSheet(PROPSHEETUI_INFO& info) {
    const auto* parameter = reinterpret_cast<const SheetParameter*>(info.lParamInit);
    if (parameter == nullptr || parameter->context == nullptr) return -1;
    std::unique_ptr<PropertySheetState> state(new (std::nothrow) PropertySheetState);
    if (!state) return -1;
    state->sheetHandle = info.hComPropSheet;
    state->hostFunction = info.pfnComPropSheet;

    DriverContext& context = *parameter->context;
    WorkingSettingsRecord& settings = context.settings();
    state->copy = HeapBlock(GetSerializedRecordSize(context.core()));
    if (!state->copy) return -1;
    WriteCallerState(parameter->callerBlock, CallerSheetState::PagesShown);
    if (!StoreSerializedRecord(context.core(), state->copy.bytes(), settings)) return -1;

    auto* copy = reinterpret_cast<DEVMODEW*>(state->copy.data());
    // The document entry only reads the name.
    auto* printerName = const_cast<wchar_t*>(context.printerName().c_str());
    state->header = {
        .standard = {.cbSize = sizeof(ExtendedDocumentHeader),
                     .hPrinter = context.printer().handle(),
                     .pszPrinterName = printerName,
                     .pdmIn = copy,
                     .pdmOut = copy,
                     .cbOut = 0,
                     .fMode = DM_IN_BUFFER | DM_IN_PROMPT | DM_OUT_BUFFER},
    };
    state->callerBlock = parameter->callerBlock;
    state->workingRecord = &settings;
    state->context = &context;

    INSERTPSUIPAGE_INFO insert{.cbSize = sizeof(insert),
                               .Type = PSUIPAGEINSERT_DLL,
                               .Mode = INSPSUIPAGE_MODE_FIRST_CHILD,
                               .dwData1 = reinterpret_cast<ULONG_PTR>(L"WinSpool.Drv"),
                               .dwData2 = reinterpret_cast<ULONG_PTR>("DocumentPropertySheets"),
                               .dwData3 = reinterpret_cast<ULONG_PTR>(&state->header)};
    state->insertedPage =
        state->hostFunction == nullptr
            ? 0
            : state->hostFunction(state->sheetHandle, CPSFUNC_INSERT_PSUIPAGEW, 0, reinterpret_cast<LPARAM>(&insert));
    // A host that is refused need not destroy the callback, so the state goes at once.
    if (state->insertedPage == 0) return -1;
    info.UserData = reinterpret_cast<ULONG_PTR>(state.release());
    return 1;
}

LONG DescribeSheet(const PROPSHEETUI_INFO& info, PROPSHEETUI_INFO_HEADER* header) {
    const PropertySheetState* state = StateOf(info);
    if (header == nullptr || state == nullptr) return -1;
    header->Flags = PSUIHDRF_NOAPPLYNOW | PSUIHDRF_PROPTITLE;
    header->pTitle = state->header.standard.pszPrinterName;
    header->hInst = ModuleHandle();
    header->IconID = kPrinterIcon;
    return 1;
}

LONG TakeSheetResult(PROPSHEETUI_INFO& info) {
    const PropertySheetState* state = StateOf(info);
    if (state == nullptr) return -1;
    WriteCallerState(state->callerBlock, CallerSheetState::ResultSet);
    CoreContext& core = state->context->core();
    if (auto edited = LoadSerializedRecord(core, state->copy.bytes())) {
        WorkingSettingsRecord merged = *state->workingRecord;
        if (MergeSettingsRecord(core, MergeMode::Caller, *edited, merged)) *state->workingRecord = merged;
    }
    info.Result = 0;
    return 1;
}

LONG DestroySheet(PROPSHEETUI_INFO& info) {
    delete StateOf(info);
    info.UserData = 0;
    info.Result = 0;
    return 1;
}

LONG WINAPI PropertySheetCallback(PROPSHEETUI_INFO* info, LPARAM parameter) {
    return Guarded<LONG>(L"PropertySheetCallback", -1, [&]() -> LONG {
        if (info == nullptr) return -1;
        switch (info->Reason) {
        case PROPSHEETUI_REASON_INIT: return InitialiseSheet(*info);
        case PROPSHEETUI_REASON_GET_INFO_HEADER:
            return DescribeSheet(*info, reinterpret_cast<PROPSHEETUI_INFO_HEADER*>(parameter));
        case PROPSHEETUI_REASON_SET_RESULT: return TakeSheetResult(*info);
        case PROPSHEETUI_REASON_DESTROY: return DestroySheet(*info);
        default: return -1;
        }
    });
}

using CommonPropertySheet = LONG WINAPI(HWND owner, PFNPROPSHEETUI callback, LPARAM parameter, DWORD* result);

SdkResult ShowSheet(const SDK& command) {
    if (!command.buffer) return SdkResult::Failed;
    const UniqueModule host = LoadSystemLibrary(L"compstui.dll");
    auto* show = FindExport<CommonPropertySheet>(host.get(), "CommonPropertySheetUIW");
    if (show == nullptr) return SdkResult::Failed;

    std::byte* callerBlock = command.buffer.bytes(kCallerBlockSize).data();
    SheetParameter parameter{&command.context, callerBlock};
    DWORD result = 0;
    const auto owner = reinterpret_cast<HWND>(command.buffer.from(kOwnerOffset).Read<uintptr_t>().value_or(0));
    show(owner, PropertySheetCallback, reinterpret_cast<LPARAM>(&parameter), &result);
    // The items still show the record as it was before the sheet.
    if (command.buffer.from(kStateOffset).Read() == std::to_underlying(CallerSheetState::ResultSet)) {
        command.ReloadAllItems();
    }
    return static_cast<SdkResult>(result);
}

SdkResult OpenPropertySheets(const SDK& command) {
    switch (command.mode) {
    case SdkMode::ValueType: return WriteSize(command, kCallerBlockSize);
    case SdkMode::Execute: return ShowSheet(command);
    default: return SdkResult::Unsupported;
    }
}

constexpr CommandRow kRows[] = {
    {SdkFunctionId::OpenPropertySheets, OpenPropertySheets},
};

}  // namespace

constinit const CommandRows kSheetCommands = kRows;

}  // namespace velmo
