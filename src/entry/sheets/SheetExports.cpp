// Printing Preferences and Printer Properties, as the system's property-sheet host calls for them, and the requests for
// a settings record that come through the same export.

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include "base/Module.h"
#include "base/PrinterInterface.h"
#include "base/SpoolerReadScope.h"
#include "base/Trace.h"
#include "core/record/SerializedRecord.h"
#include "entry/ContextFactory.h"
#include "entry/ExportGuard.h"
#include "entry/sheets/HostedSheet.h"
#include "entry/sheets/SettingsOutput.h"

namespace velmo {
namespace {

constexpr LONG kFailed = -1;
constexpr LONG kCrashed = 0;
constexpr LONG kDone = 1;

/// What tells the two sheets apart.
class SheetProtocol {
public:
    virtual DriverRequest MakeRequest(WORD reason) const = 0;
    virtual wchar_t* printerName() const = 0;
    virtual std::optional<AddinPageBlocks> AskForPages(DriverContext& context, Addins& addins) const = 0;

    /// The sheet has closed with `result`. False when the user's choices could not be handed on.
    virtual bool TakeResult(DriverContext& context, LRESULT result) const = 0;

protected:
    ~SheetProtocol() = default;
};

DriverRequest DocumentRequest(const DOCUMENTPROPERTYHEADER& header, EntrySubKind subKind) {
    return {
        .printer = header.hPrinter,
        .printerName = ZStringView(header.pszPrinterName),
        .kind = EntryKind::DocumentSheets,
        .subKind = subKind,
        .settings = header.pdmIn,
        .permission = (header.fMode & DM_NOPERMISSION) == 0,
    };
}

class DocumentSheet final : public SheetProtocol {
public:
    /// `header` is a copy of the caller's, whose fields past its own size are 0.
    explicit DocumentSheet(ExtendedDocumentHeader& header) : header_(header.standard), extended_(header) {}

    DriverRequest MakeRequest(WORD reason) const override {
        DriverRequest request = DocumentRequest(header_, DocumentSheetsSubKind(reason));
        if ((header_.fMode & DM_USER_DEFAULT) != 0) request.sheetMode = SheetMode::UserDefaults;
        if (header_.cbSize == sizeof(ExtendedDocumentHeader)) request.callerIdList = extended_.callerIdList;
        return request;
    }

    wchar_t* printerName() const override { return header_.pszPrinterName; }

    std::optional<AddinPageBlocks> AskForPages(DriverContext& context, Addins& addins) const override {
        return addins.AddDocumentSheetPages({
            .printer = header_.hPrinter,
            .printerName = header_.pszPrinterName,
            .settings = &context.settings(),
            .mode = header_.fMode,
        });
    }

    bool TakeResult(DriverContext& context, LRESULT result) const override {
        if (result != CPSUI_OK || header_.pdmOut == nullptr) return true;

        // What the user has confirmed no longer follows a change of the device's default.
        context.settings().pdl.finishing.finisher.Clear(FinisherFlag::FollowsSortDefault);
        if (context.sheetMode() == SheetMode::UserDefaults) {
            WriteLockButtonStatus(context.core(), context.deviceOptions().flags().has(DeviceOptionFlag::Locked));
        }
        return WriteSettingsRecordOut(context, header_);
    }

private:
    DOCUMENTPROPERTYHEADER& header_;
    const ExtendedDocumentHeader& extended_;
};

class DeviceSheet final : public SheetProtocol {
public:
    explicit DeviceSheet(const DEVICEPROPERTYHEADER& header) : header_(header) {}

    DriverRequest MakeRequest(WORD reason) const override {
        return {
            .printer = header_.hPrinter,
            .printerName = ZStringView(header_.pszPrinterName),
            .kind = EntryKind::DeviceSheets,
            .subKind = DeviceSheetsSubKind(reason),
            .permission = (header_.Flags & DPS_NOPERMISSION) == 0,
            .sheetMode = SheetMode::Device,
        };
    }

    wchar_t* printerName() const override { return header_.pszPrinterName; }

    std::optional<AddinPageBlocks> AskForPages(DriverContext& /*context*/, Addins& addins) const override {
        DEVICEPROPERTYHEADER request = header_;
        request.cbSize = sizeof(request);
        return addins.AddDeviceSheetPages(request);
    }

    bool TakeResult(DriverContext& context, LRESULT /*result*/) const override {
        // The pages have stored the device options themselves. The add-ins only get to see the outcome.
        if (context.addins() != nullptr) {
            if (Bytes record = SerializeRecord(context.core(), context.settings()); !record.empty()) {
                context.addins()->EditDevMode(record);
            }
        }
        return true;
    }

private:
    const DEVICEPROPERTYHEADER& header_;
};

/// Holds a sheet that is to go when the call ends.
struct SheetResources {
    std::unique_ptr<HostedSheet> sheet;
    EnteredReadScope* entered = nullptr;
};

HostedSheet* KeptSheet(const PROPSHEETUI_INFO& host) {
    return reinterpret_cast<HostedSheet*>(host.UserData);
}

/// What the sheet reads, from the making of its context on, is kept while it is open.
bool OpenSheet(SheetResources& call, const PROPSHEETUI_INFO& host, const SheetProtocol& protocol) {
    DriverRequest request = protocol.MakeRequest(host.Reason);
    request.sheetHost = &host;
    auto reads = std::make_unique<SpoolerReadScope>(SpoolerReadScope::Lasting());
    call.entered->Enter(reads.get());
    if (auto context = CreateDriverContext(request)) {
        context->KeepSheetReads(std::move(reads));
        call.sheet = std::make_unique<HostedSheet>(std::move(context));
    }
    return call.sheet != nullptr;
}

LONG InitialiseSheet(SheetResources& call, PROPSHEETUI_INFO& host, const SheetProtocol& protocol) {
    InitCommonControls();
    if (!OpenSheet(call, host, protocol)) return kFailed;

    DriverContext& context = call.sheet->context();
    Addins* addins = context.LoadAddins();
    auto addinPages = addins != nullptr ? protocol.AskForPages(context, *addins) : AddinPageBlocks();
    if (!addinPages || !call.sheet->AddPages(host, std::move(*addinPages))) return kFailed;

    host.UserData = reinterpret_cast<ULONG_PTR>(call.sheet.release());
    host.Result = CPSUI_CANCEL;
    return kDone;
}

/// Whether a block of `size` bytes reaches `end`, where the last field that is read or written in it ends. A shorter
/// one is refused with ERROR_INVALID_PARAMETER.
bool Reaches(size_t size, size_t end) {
    if (size >= end) return true;
    SetStashedLastError(ERROR_INVALID_PARAMETER);
    return false;
}

/// Whether the caller's header says that it holds every field read here: its size is its first field.
template <typename Header>
bool HoldsItsFields(const Header& header) {
    return Reaches(header.cbSize, sizeof(Header));
}

/// The host's blocks of the two reasons below need not be aligned, and begin with their size; a missing one is refused
/// as one whose size is 0.
bool BlockReaches(const void* block, size_t end) {
    return Reaches(FieldAt<WORD>(block), end);
}

/// Fills the flags, the title and the instance of the host's block, which it must reach; the icon is left to the host.
LONG DescribeSheet(void* description, const SheetProtocol& protocol) {
    using Header = PROPSHEETUI_INFO_HEADER;
    if (!BlockReaches(description, offsetof(Header, hInst) + sizeof(HINSTANCE))) return kFailed;
    StoreFieldAt(description, offsetof(Header, Flags), WORD{PSUIHDRF_PROPTITLE | PSUIHDRF_NOAPPLYNOW});
    StoreFieldAt(description, offsetof(Header, pTitle), protocol.printerName());
    StoreFieldAt(description, offsetof(Header, hInst), ModuleHandle());
    return kDone;
}

/// Takes the result from the host's block, which must reach it, before anything is opened for it.
LONG SetSheetResult(SheetResources& call, PROPSHEETUI_INFO& host, const void* outcome, const SheetProtocol& protocol) {
    if (!BlockReaches(outcome, offsetof(SETRESULT_INFO, Result) + sizeof(LRESULT))) return kFailed;
    const auto result = FieldAt<LRESULT>(outcome, offsetof(SETRESULT_INFO, Result));
    if (KeptSheet(host) == nullptr && !OpenSheet(call, host, protocol)) return kFailed;
    const HostedSheet& sheet = call.sheet ? *call.sheet : *KeptSheet(host);
    call.entered->Enter(sheet.context().sheetReads());
    if (!protocol.TakeResult(sheet.context(), result)) return kFailed;
    host.Result = result;
    return kDone;
}

LONG AnswerHost(SheetResources& call, PROPSHEETUI_INFO& host, LPARAM parameter, const SheetProtocol& protocol) {
    switch (host.Reason) {
    case PROPSHEETUI_REASON_INIT: return InitialiseSheet(call, host, protocol);
    case PROPSHEETUI_REASON_GET_INFO_HEADER: return DescribeSheet(reinterpret_cast<void*>(parameter), protocol);
    case PROPSHEETUI_REASON_SET_RESULT:
        return SetSheetResult(call, host, reinterpret_cast<const void*>(parameter), protocol);
    case PROPSHEETUI_REASON_DESTROY:
        call.sheet.reset(KeptSheet(host));
        host.UserData = 0;
        return kDone;
    default: return kFailed;
    }
}

/// The caller's header, which need not be aligned, as far as its size says it reaches and `Copy` has room; the rest of
/// the copy is 0. Nothing when it is missing or does not hold every field of `Header`.
template <typename Header, typename Copy = Header>
std::optional<Copy> CopyCallersHeader(const void* callers) {
    const auto size = LoadAt<WORD>(BytesAt(callers, sizeof(WORD)));
    if (!size || !HoldsItsFields(Header{.cbSize = *size})) return std::nullopt;
    Copy copy{};
    CopyBytes(WritableBytesOf(copy), BytesAt(callers, std::min<size_t>(*size, sizeof(Copy))));
    return copy;
}

/// Gives the caller's header back the output size that the driver set in its copy, the one field that it writes.
void GiveBackOutputSize(void* callers, const DOCUMENTPROPERTYHEADER& copy) {
    StoreAt(WritableBytesAt(callers, sizeof(copy)), offsetof(DOCUMENTPROPERTYHEADER, cbOut), copy.cbOut);
}

/// Answers a call without a sheet: with the size of a settings record, or with the record itself. The caller's header
/// is worked on in a copy, and gets back its output size alone.
LONG AnswerSettingsRequest(CallResources& call, void* callers) {
    auto header = CopyCallersHeader<DOCUMENTPROPERTYHEADER>(callers);
    if (!header) return kFailed;
    const auto giveBackSize = [&] { GiveBackOutputSize(callers, *header); };
    call.context = CreateDriverContext(DocumentRequest(*header, EntrySubKind::SettingsRecordRequest));
    if (!call.context) return kFailed;

    if (header->fMode == 0 || header->pdmOut == nullptr) {
        header->cbOut = static_cast<DWORD>(GetSerializedRecordSize(call.context->core()));
        giveBackSize();
        return static_cast<LONG>(header->cbOut);
    }
    if (!WriteSettingsRecordOut(*call.context, *header)) return kFailed;
    giveBackSize();
    return kDone;
}

/// Gives the caller's header back what the sheet changed in its copy: the output size, the one field that it writes.
void GiveBackChanges(void* callers, const ExtendedDocumentHeader& copy, const ExtendedDocumentHeader& before) {
    if (copy.standard.cbOut != before.standard.cbOut) GiveBackOutputSize(callers, copy.standard);
}

/// The device sheet writes nothing into its header.
void GiveBackChanges(void* /*callers*/, const DEVICEPROPERTYHEADER& /*copy*/, const DEVICEPROPERTYHEADER& /*before*/) {}

/// The sheet works on a copy of the caller's header, which need not be aligned.
template <typename Sheet, typename Header, typename Copy = Header>
LONG RunSheetExport(const wchar_t* name, PROPSHEETUI_INFO* host, LPARAM parameter) {
    // The sheet lives from one of these calls to the next, and so does what it has read.
    EnteredReadScope entered;
    return RunExport<SheetResources>(
        name, kCrashed,
        [&](SheetResources& call) {
            call.entered = &entered;
            // The host's block holds every field that the sheet reads and writes, or none of them is touched. It
            // need not be aligned either: the sheet works on a copy, and gives back the two fields that it writes.
            if (host == nullptr || !HoldsItsFields(PROPSHEETUI_INFO{.cbSize = FieldAt<WORD>(host)})) return kFailed;
            auto hostCopy = FieldAt<PROPSHEETUI_INFO>(host);
            if (hostCopy.lParamInit == 0) return kFailed;
            void* callers = reinterpret_cast<void*>(hostCopy.lParamInit);
            auto header = CopyCallersHeader<Header, Copy>(callers);
            if (!header) return kFailed;
            const Copy before = *header;
            const LONG answer = AnswerHost(call, hostCopy, parameter, Sheet(*header));
            StoreFieldAt(host, offsetof(PROPSHEETUI_INFO, UserData), hostCopy.UserData);
            StoreFieldAt(host, offsetof(PROPSHEETUI_INFO, Result), hostCopy.Result);
            GiveBackChanges(callers, *header, before);
            return answer;
        },
        CallState::Lasting);
}

LONG RunSettingsExport(const wchar_t* name, LPARAM parameter) {
    const SpoolerReadScope oneRead;
    return RunExport<CallResources>(name, kCrashed, [&](CallResources& call) {
        return AnswerSettingsRequest(call, reinterpret_cast<void*>(parameter));
    });
}

}  // namespace
}  // namespace velmo

using namespace velmo;

LONG WINAPI DrvDocumentPropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
    static constexpr wchar_t kName[] = L"DrvDocumentPropertySheets";
    TraceScope trace;
    const LONG result = info != nullptr ? RunSheetExport<DocumentSheet, DOCUMENTPROPERTYHEADER, ExtendedDocumentHeader>(
                                              kName, info, lParam)
                                        : RunSettingsExport(kName, lParam);
    RestoreStashedLastError();
    return trace.Result(result);
}

LONG WINAPI DrvDevicePropertySheets(PPROPSHEETUI_INFO info, LPARAM lParam) {
    TraceScope trace;
    const LONG result = RunSheetExport<DeviceSheet, DEVICEPROPERTYHEADER>(L"DrvDevicePropertySheets", info, lParam);
    RestoreStashedLastError();
    return trace.Result(result);
}
