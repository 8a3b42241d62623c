#include "entry/pinpoint/PinPoint.h"

#include <cwchar>

#include "UI/dialogs/accounts/PrintTimeBuffers.h"
#include "UI/registry/DialogRegistry.h"
#include "base/Bytes.h"
#include "base/Trace.h"
#include "context/messages/MessageTable.h"
#include "entry/ContextFactory.h"
#include "entry/ExportGuard.h"

namespace velmo {
namespace {

/// A message is shown from a buffer of MAX_PATH characters, its terminator among them.
constexpr size_t kLongestMessage = MAX_PATH - 1;
constexpr size_t kLongestTitle = 32;
constexpr size_t kLongestInsertedText = MAX_PATH;

/// The caller's blocks for the print-time dialogs.
struct CallerSecuredPrint {
    wchar_t documentName[256];
    wchar_t userName[129];
    wchar_t pin[33];
};
static_assert(offsetof(CallerSecuredPrint, userName) == 512 && offsetof(CallerSecuredPrint, pin) == 770);

struct CallerHoldQueue {
    uint16_t flags;
    wchar_t name[25];
};
static_assert(offsetof(CallerHoldQueue, name) == 2);

/// The mailbox block is the driver's own exchange form; the user-name block is a text of 129 characters.
using CallerMailbox = MailboxExchange;
constexpr size_t kUserNameCharacters = 129;

/// Every bit of the hold-queue flags but the first, which a fresh dialog keeps.
constexpr uint16_t kFreshHoldQueueBits = 0xFFFE;

EntrySubKind SubKindOf(uint32_t mode) {
    switch (mode) {
    case 1: return EntrySubKind::PinPointDialog;
    case 2: return EntrySubKind::PinPointMessage;
    case 3: return EntrySubKind::PinPointSheet;
    case 4: return EntrySubKind::PinPointSettingsSheet;
    case 5: return EntrySubKind::PinPointWatermarks;
    default: return EntrySubKind::None;
    }
}

/// Copies a caller's text of `capacity` characters; an unterminated one is cut.
void CopyField(std::span<wchar_t> to, std::span<const wchar_t> from) {
    CopyText(to, FieldText(from).substr(0, to.size() - 1));
}

/// Gives the print-time dialog what the caller has for it.
void PrepareExchange(PrintTimeExchangeBuffers& buffers, DialogId id, void* data) {
    switch (id) {
    case DialogId::SecuredPrintAtPrintTime: {
        auto& block = buffers.securedPrint;
        const auto* caller = static_cast<const CallerSecuredPrint*>(data);
        CopyField(block.documentName,
                  caller ? std::span<const wchar_t>(caller->documentName) : std::span<const wchar_t>());
        CopyField(block.userName, caller ? std::span<const wchar_t>(caller->userName) : std::span<const wchar_t>());
        CopyField(block.pin, caller ? std::span<const wchar_t>(caller->pin) : std::span<const wchar_t>());
        break;
    }
    case DialogId::HoldQueueAtPrintTime: {
        auto& block = buffers.holdQueue;
        // The caller's value is the block's first word: its flags and the byte after them.
        if (const auto* caller = static_cast<const CallerHoldQueue*>(data)) {
            StoreAt(WritableBytesOf(block), 0, caller->flags);
            CopyField(block.name, caller->name);
        } else {
            block.name[0] = L'\0';
            const uint16_t value = LoadAt<uint16_t>(BytesOf(block)).value_or(0);
            StoreAt(WritableBytesOf(block), 0, static_cast<uint16_t>(value | kFreshHoldQueueBits));
        }
        break;
    }
    case DialogId::MailBoxAtPrintTime: {
        auto& block = buffers.mailbox;
        if (const auto* caller = static_cast<const CallerMailbox*>(data)) {
            block = *caller;
            CopyField(block.documentName, caller->documentName);
        } else {
            block.documentName[0] = L'\0';
            block.selectedCount = 1;
            block.usesFileName = 0;
            block.singleMailbox = 0;
            block.reserved85 = 0;
            block.mailboxes = {};
        }
        break;
    }
    case DialogId::UserNameAtPrintTime:
        if (data != nullptr) {
            CopyField(buffers.confirmedUserName, {static_cast<const wchar_t*>(data), kUserNameCharacters});
        }
        break;
    default: break;
    }
}

/// Hands the user's answers back to the caller.
void ReturnExchange(const PrintTimeExchangeBuffers& buffers, DialogId id, void* data) {
    if (data == nullptr) return;
    switch (id) {
    case DialogId::SecuredPrintAtPrintTime: {
        auto& caller = *static_cast<CallerSecuredPrint*>(data);
        CopyField(caller.documentName, buffers.securedPrint.documentName);
        CopyField(caller.userName, buffers.securedPrint.userName);
        CopyField(caller.pin, buffers.securedPrint.pin);
        break;
    }
    case DialogId::HoldQueueAtPrintTime: {
        auto& caller = *static_cast<CallerHoldQueue*>(data);
        CopyField(caller.name, buffers.holdQueue.name);
        caller.flags = LoadAt<uint16_t>(BytesOf(buffers.holdQueue)).value_or(0);
        break;
    }
    case DialogId::MailBoxAtPrintTime: *static_cast<CallerMailbox*>(data) = buffers.mailbox; break;
    case DialogId::UserNameAtPrintTime:
        CopyField({static_cast<wchar_t*>(data), kUserNameCharacters}, buffers.confirmedUserName);
        break;
    default: break;
    }
}

int ShowMessageWithInserts(const DriverContext& context, HWND parent, uint32_t id, const wchar_t* strings,
                           const int32_t* numbers) {
    const auto row = FindMessageRow(static_cast<MessageId>(id));
    if (!row) return 0;
    const std::wstring title = context.text(row->caption).substr(0, kLongestTitle - 1);
    const std::wstring text = ExpandMessageInserts(context.text(row->text), strings, numbers, kLongestMessage);
    return MessageBoxW(parent, text.c_str(), title.c_str(), row->style);
}

struct PinPointCall {
    HWND parent;
    uint32_t id;
    const wchar_t* strings;
    const int32_t* numbers;
    void* data;
};

/// The print-time dialogs answer how they were closed and hand the user's answers back. The user-name confirmation is
/// one of them: it changes no setting, so whether it changed the settings would tell its caller nothing.
bool IsPrintTimeDialog(DialogId id) {
    switch (id) {
    case DialogId::HoldQueueAtPrintTime:
    case DialogId::MailBoxAtPrintTime:
    case DialogId::UserNameAtPrintTime:
    case DialogId::SecuredPrintAtPrintTime:
    case DialogId::JobAccountAtPrintTime: return true;
    default: return false;
    }
}

/// How the window was closed. One that could not be shown answers -1, which the caller is told as nothing opened.
uint32_t EndCodeOf(const SettingsDialogResult& run) {
    return run.result < 0 ? 0 : static_cast<uint32_t>(run.result);
}

uint32_t ChangedFlagOf(const SettingsDialogResult& run) {
    return run.changed ? 1 : 0;
}

/// The settings need no check here: no context is made without the printer's defaults, which its working record is
/// built from.
uint32_t RunPinPointRequest(DriverContext& context, const PinPointCall& call) {
    if (context.kind() != EntryKind::PinPoint) return 0;
    const auto dialog = static_cast<DialogId>(call.id);
    auto& buffers = context.userData().GetWorkBlock<PrintTimeExchangeBuffers>();
    PrepareExchange(buffers, dialog, call.data);

    switch (context.subKind()) {
    case EntrySubKind::PinPointDialog: {
        const SettingsDialogResult run = RunRegisteredDialog(context, call.parent, dialog);
        if (!IsPrintTimeDialog(dialog)) return ChangedFlagOf(run);
        ReturnExchange(buffers, dialog, call.data);
        return EndCodeOf(run);
    }
    case EntrySubKind::PinPointSheet:
        return ChangedFlagOf(RunRegisteredSheet(context, call.parent, static_cast<SheetId>(call.id)));
    case EntrySubKind::PinPointMessage:
        return static_cast<uint32_t>(ShowMessageWithInserts(context, call.parent, call.id, call.strings, call.numbers));
    case EntrySubKind::PinPointSettingsSheet:
        return EndCodeOf(RunRegisteredSheet(context, call.parent, SheetId::Favourites));
    case EntrySubKind::PinPointWatermarks:
        return EndCodeOf(RunRegisteredDialog(context, call.parent, DialogId::Watermark));
    default: return 0;
    }
}

struct PinPointResources {
    OpenedPrinter printer;
    std::unique_ptr<DriverContext> context;
};

/// The caller's request need not be aligned, and is read by copy.
uint32_t OpenPinPoint(const PinPointRequest* callers, PinPointResources& call) {
    if (callers == nullptr) return 0;
    const auto request = FieldAt<PinPointRequest>(callers);
    if (request.printerName == nullptr) return 0;
    const std::wstring_view name(request.printerName, wcsnlen(request.printerName, MAX_PATH));
    if (name.size() >= MAX_PATH) return 0;
    const EntrySubKind subKind = SubKindOf(request.mode);
    if (subKind == EntrySubKind::None) return 0;

    InitCommonControls();
    const std::wstring printerName(name);
    HANDLE printer = request.printer;
    if (printer == nullptr) {
        call.printer = OpenedPrinter::OpenWithBestAccess(printerName, SpoolerRetry::WhileBusy);
        if (!call.printer) return 0;
        printer = call.printer.handle();
    }
    call.context = CreateDriverContext({
        .printer = printer,
        .printerName = printerName,
        .kind = EntryKind::PinPoint,
        .subKind = subKind,
        .settings = request.settings,
        .permission = true,
        // Only the settings sheet is Printer Properties. The id names a dialog, sheet or message and is no sheet mode:
        // dialog or sheet 2 would otherwise be shown as Printer Properties, free of the administrator's edit lock.
        .sheetMode = subKind == EntrySubKind::PinPointSettingsSheet ? SheetMode::Device : SheetMode::Document,
    });
    if (!call.context) return 0;

    const bool message = subKind == EntrySubKind::PinPointMessage;
    return RunPinPointRequest(*call.context, {.parent = request.parent,
                                              .id = request.id,
                                              .strings = message ? request.strings : nullptr,
                                              .numbers = message ? request.numbers : nullptr,
                                              .data = request.data});
}

}  // namespace

std::wstring ExpandMessageInserts(std::wstring_view text, const wchar_t* strings, const int32_t* numbers,
                                  size_t capacity) {
    std::wstring out;
    size_t nextNumber = 0;
    bool numbersEnded = numbers == nullptr;
    const wchar_t* nextString = strings;
    for (size_t at = 0; at < text.size() && out.size() < capacity; ++at) {
        if (text[at] != L'%') {
            out += text[at];
            continue;
        }
        if (++at == text.size()) break;
        if (text[at] == L'd') {
            // The caller's array has room for three numbers.
            if (!numbersEnded && nextNumber < std::size(PinPointRequest{}.numbers) && numbers[nextNumber] != 0) {
                out += std::to_wstring(numbers[nextNumber++]);
            } else {
                numbersEnded = true;
            }
        } else if (text[at] == L's') {
            if (nextString != nullptr) {
                const size_t length = wcsnlen(nextString, kLongestInsertedText);
                out.append(nextString, length);
                // A text without a terminator in reach ends the list.
                nextString = length < kLongestInsertedText ? nextString + length + 1 : nullptr;
            }
        } else {
            out += text[at];
        }
    }
    if (out.size() > capacity) out.resize(capacity);
    return out;
}

}  // namespace velmo

using namespace velmo;

DWORD WINAPI NTPinPointUIOpen(PinPointRequest* request) {
    TraceScope trace;
    return trace.Result(RunExport<PinPointResources>(
        L"NTPinPointUIOpen", DWORD{0}, [&](PinPointResources& call) { return OpenPinPoint(request, call); }));
}
