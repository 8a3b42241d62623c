#include "devinfo/bidi/PCBidiMgr.h"

#include <algorithm>
#include <optional>

#include "base/SystemServices.h"
#include "base/Trace.h"
#include "context/DriverContext.h"
#include "devinfo/PCConfiguration.h"
#include "devinfo/PrinterAttachment.h"
#include "devinfo/bidi/BidiResponses.h"

namespace velmo {
namespace {

constexpr std::wstring_view kUsbInterfaceProtocolPath = L"\\Printer.Velmo.Qox.LMAttribute:USBInterfaceProtocol";
constexpr std::wstring_view kTqlaUnicodePath = L"\\Printer.Velmo.Qox.LMAttribute:TqlaUnicodeSupport";
constexpr std::wstring_view kAuthenticationPath = L"\\Printer.Velmo.Qox.LMAttribute:CheckUserPasswordAuthentication";
constexpr std::wstring_view kUnicodeSupportPath =
    L"\\Printer.Velmo.Qox.Printer.Capability.UnicodeSupported_Binary:Data";
constexpr std::wstring_view kCheckPinPath = L"\\Printer.Velmo.Qox.Service.CheckUserPassword";
constexpr std::wstring_view kCheckPasswordPath = L"\\Printer.Velmo.Qox.Service.CheckUserPasswordUA";
constexpr std::wstring_view kExecuteMethodPath =
    L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiExecuteMethod.FromOmnivoDriver";
constexpr std::wstring_view kFormImageTypePath =
    L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiGet2.FormFileImageType";
constexpr std::wstring_view kPrinterNamePath = L"\\Printer.Velmo.Qox.Device:PrinterName";

constexpr std::wstring_view kUsbProtocols[] = {L"notsupport", L"usbprint", L"dot4draft130", L"dot4print"};
constexpr std::wstring_view kUnicodeValues[] = {L"Supported", L"UnSupported"};
constexpr std::wstring_view kAuthenticationMethods[] = {L"method_1", L"method_2"};

/// Schema paths are built in buffers of 260 units, terminator included, and cut where they do not fit.
constexpr size_t kMaxPathLength = 259;

std::wstring BuildPath(std::initializer_list<std::wstring_view> parts) {
    std::wstring path;
    for (const std::wstring_view part : parts) path.append(part.substr(0, kMaxPathLength - path.size()));
    return path;
}

ByteView WideBytes(const std::wstring& text) {
    return TerminatedBytesOf(text);
}

}  // namespace

PCBidiMgr::PCBidiMgr(const PCConfiguration& owner)
    : owner_(owner),
      deviceInformation_(std::make_unique<DeviceInformationRecord>()),
      mediaInformation_(std::make_unique<MediaInformationRecord>()) {}

PCBidiMgr::~PCBidiMgr() = default;

bool PCBidiMgr::PrepareUsbTransport() {
    return !IsPrinterOnUsbPort(owner_.context()) || SUCCEEDED(SetUsbInterfaceProtocol(L"usbprint"));
}

HRESULT PCBidiMgr::PassGate(Unicode unicode) {
    if (owner_.IsUnknownUsbDevice() || !PrepareUsbTransport()) return E_FAIL;
    SyncPrinterNameToDevice(owner_.context().printer());
    bool supported = false;
    if (const HRESULT asked = QueryUnicodeSupport(supported); FAILED(asked)) return asked;
    return SetTqlaUnicodeSupport(unicode == Unicode::AsDevice && supported);
}

std::optional<bool> PCBidiMgr::Exchange(std::span<const std::wstring_view> paths, const BidiTargets& targets) {
    std::vector<std::wstring> schemas;
    for (const std::wstring_view path : paths) {
        if (path.empty()) break;
        schemas.emplace_back(path);
    }
    if (schemas.empty()) return false;
    const BidiConnection connection(owner_.context().printerName());
    const auto answers = connection.SendAll(BIDI_ACTION_GET_ALL, schemas);
    if (!answers) return std::nullopt;
    bool all = true;
    for (size_t index = 0; index < schemas.size(); ++index) {
        const BidiResponseHandler handler = FindBidiResponseHandler(schemas[index]);
        all = handler && SUCCEEDED(handler((*answers)[index], targets)) && all;
    }
    return all;
}

bool PCBidiMgr::Query(DeviceQueryStatus& status, std::span<const std::wstring_view> paths, Unicode unicode,
                      const BidiTargets& targets) {
    status = {};
    const bool asked = SUCCEEDED(PassGate(unicode)) && Exchange(paths, targets).has_value();
    if (!asked) status.code = DeviceQueryCode::NotAsked;
    return asked;
}

DeviceInformationRecord* PCBidiMgr::GetDeviceInformation(DeviceQueryStatus& status,
                                                         std::span<const std::wstring_view> paths) {
    TraceScope trace;
    const bool asked = Query(status, paths, Unicode::AsDevice, {.device = deviceInformation_.get()});
    trace.Result(asked);
    return asked ? deviceInformation_.get() : nullptr;
}

MediaInformationRecord* PCBidiMgr::GetMediaInformation(DeviceQueryStatus& status,
                                                       std::span<const std::wstring_view> paths) {
    TraceScope trace;
    const bool asked = Query(status, paths, Unicode::Never, {.media = mediaInformation_.get()});
    trace.Result(asked);
    return asked ? mediaInformation_.get() : nullptr;
}

HRESULT PCBidiMgr::GetFormInformation(DeviceInformationRecord& record) {
    TraceScope trace;
    if (const HRESULT gate = PassGate(Unicode::AsDevice); FAILED(gate)) return trace.Result(gate);
    HRESULT result = E_FAIL;
    {
        const BidiConnection connection(owner_.context().printerName());
        if (const auto answer = connection.Send(BIDI_ACTION_GET, std::wstring(kFormListPath))) {
            result = FindBidiResponseHandler(kFormListPath)({.values = *answer}, {.device = &record});
        }
    }
    if (FAILED(result) || record.forms.empty()) return trace.Result(result);
    return trace.Result(GetFormImageTypes(record));
}

HRESULT PCBidiMgr::GetFormImageTypes(DeviceInformationRecord& record) {
    TraceScope trace;
    if (record.forms.empty()) return trace.Result(E_INVALIDARG);
    const BidiConnection connection(owner_.context().printerName());
    if (!connection.bound()) return trace.Result(E_FAIL);
    HRESULT result = E_FAIL;
    for (size_t first = 0; first < record.forms.size(); first += kFormImageTypeChunk) {
        const auto chunk =
            std::span(record.forms).subspan(first).first(std::min(kFormImageTypeChunk, record.forms.size() - first));
        const std::wstring request = EncodeBase64(BuildFormImageTypeRequest(chunk));
        const auto answer =
            connection.Send(BIDI_ACTION_GET, std::wstring(kFormImageTypePath), BIDI_STRING, WideBytes(request));
        std::optional<Bytes> replies;
        if (answer && answer->size() == 1 && answer->front().type == BIDI_STRING) {
            replies = DecodeBase64Value(answer->front().data);
        }
        // The whole list is handed over: a file's handle may be answered in another chunk's reply.
        result = replies && ApplyFormImageTypeReply(*replies, record.forms) ? S_OK : E_FAIL;
    }
    return trace.Result(result);
}

HRESULT PCBidiMgr::QueryUnicodeSupport(bool& supported) {
    supported = false;
    const std::wstring_view paths[] = {kUnicodeSupportPath};
    if (!Exchange(paths, {.device = deviceInformation_.get()}).value_or(false)) return E_FAIL;
    const auto& pairs = deviceInformation_->unicodeSupport;
    supported = std::ranges::any_of(std::span(pairs.rows).first(pairs.size()),
                                    [](const KindValue& pair) { return pair.kind == 4 && pair.value == 1; });
    return S_OK;
}

HRESULT PCBidiMgr::SetAttribute(std::wstring_view path, std::span<const std::wstring_view> accepted,
                                std::wstring_view value) {
    if (std::ranges::find(accepted, value) == accepted.end()) return E_FAIL;
    const BidiConnection connection(owner_.context().printerName());
    const std::wstring text(value);
    return connection.Send(BIDI_ACTION_SET, std::wstring(path), BIDI_STRING, WideBytes(text)) ? S_OK : E_FAIL;
}

HRESULT PCBidiMgr::SetUsbInterfaceProtocol(std::wstring_view protocol) {
    return SetAttribute(kUsbInterfaceProtocolPath, kUsbProtocols, protocol);
}

HRESULT PCBidiMgr::SetTqlaUnicodeSupport(bool supported) {
    return SetAttribute(kTqlaUnicodePath, kUnicodeValues, supported ? L"Supported" : L"UnSupported");
}

HRESULT PCBidiMgr::SetAuthenticationMethod(std::wstring_view method) {
    return SetAttribute(kAuthenticationPath, kAuthenticationMethods, method);
}

bool PCBidiMgr::CheckDepartmentIdPin(std::wstring_view departmentId, std::wstring_view pin, DeviceQueryStatus& status) {
    TraceScope trace;
    if (!PrepareUsbTransport()) return trace.Result(false);
    const BidiConnection connection(owner_.context().printerName());
    if (!connection.bound()) return trace.Result(false);
    const auto answer =
        connection.Send(BIDI_ACTION_GET, BuildPath({kCheckPinPath, L".", departmentId, L".", pin, L":Result"}));
    if (!answer || answer->empty()) {
        status = {DeviceQueryCode::BadArgument, 0, 0};
        return trace.Result(false);
    }
    const Bytes& data = answer->front().data;
    return trace.Result(!data.empty() && data.front() != std::byte{0});
}

bool PCBidiMgr::CheckUserPassword(std::wstring_view user, std::wstring_view password, DeviceQueryStatus& status) {
    TraceScope trace;
    if (!PrepareUsbTransport()) return trace.Result(false);
    const BidiConnection connection(owner_.context().printerName());
    if (!connection.bound()) return trace.Result(false);
    std::wstring credentials;
    credentials.append(user).append(1, L'\0').append(password).append(1, L'\0').append(1, L'\0');
    const auto answer = connection.Send(BIDI_ACTION_GET, std::wstring(kCheckPasswordPath), BIDI_BLOB,
                                        std::as_bytes(std::span(credentials)));
    if (!answer || answer->empty()) {
        status = {DeviceQueryCode::BadArgument, 0, 0};
        return trace.Result(false);
    }
    const Bytes& data = answer->front().data;
    return trace.Result(!data.empty() && data.front() != std::byte{0});
}

HRESULT PCBidiMgr::RunExecuteMethods(ExecuteMethodGroup group, std::string_view userName,
                                     const ExecuteMethodTarget& target) {
    TraceScope trace;
    const bool forDepartment = group == ExecuteMethodGroup::DepartmentId;
    if ((forDepartment && target.department == nullptr) || (!forDepartment && target.record == nullptr)) {
        return trace.Result(E_INVALIDARG);
    }
    if (owner_.IsUnknownUsbDevice()) return trace.Result(E_FAIL);
    if (!PrepareUsbTransport()) return trace.Result(E_FAIL);

    struct Method {
        ExecuteMethodId id;
        Bytes request;
        ByteView reply;
    };
    std::vector<Method> methods;
    Bytes block;
    for (const ExecuteMethodId id : ExecuteMethodsOf(group)) {
        if (auto request = BuildExecuteMethodRequest(id, userName)) {
            AppendBytes(block, *request);
            methods.push_back({id, std::move(*request), {}});
        }
    }
    if (methods.empty()) return trace.Result(E_FAIL);

    const BidiConnection connection(owner_.context().printerName());
    const auto answer =
        connection.Send(BIDI_ACTION_GET, std::wstring(kExecuteMethodPath), BIDI_STRING, WideBytes(EncodeBase64(block)));
    if (!answer) return trace.Result(E_FAIL);

    std::optional<Bytes> replies;
    if (answer->size() == 1) {
        if (answer->front().type != BIDI_STRING) return trace.Result(E_FAIL);
        replies = DecodeBase64Value(answer->front().data);
        if (!replies || replies->empty() || (*replies)[0] != std::byte{0xBD} ||
            LoadAt<uint16_t>(*replies, 4).value_or(0) > replies->size()) {
            return trace.Result(E_FAIL);
        }
        for (const ByteView packet : SplitPackets(*replies, 4)) {
            for (Method& method : methods) {
                if (LoadAt<uint16_t>(packet, 2) == LoadAt<uint16_t>(method.request, 2)) method.reply = packet;
            }
        }
    }
    for (const Method& method : methods) ApplyExecuteMethodReply(method.id, method.request, method.reply, target);
    return trace.Result(S_OK);
}

void PCBidiMgr::ClearDeviceInformation() {
    *deviceInformation_ = {};
}

void PCBidiMgr::ClearMediaInformation() {
    *mediaInformation_ = {};
}

bool SyncPrinterNameToDevice(const Printer& printer) {
    TraceScope trace;
    const auto info = printer.GetPrinterInfo<PRINTER_INFO_4W>();
    if (!info || !info->pPrinterName) return trace.Result(false);
    return trace.Result(SyncPrinterNameToDevice(info->pPrinterName, info->pServerName));
}

bool SyncPrinterNameToDevice(std::wstring_view fullName, const wchar_t* serverName) {
    TraceScope trace;
    std::wstring_view localName = fullName;
    // A printer shared by a server is known to the device by its own name, the part after the server's.
    if (serverName != nullptr && *serverName != L'\0') {
        const size_t separator = fullName.rfind(L'\\');
        if (separator == std::wstring_view::npos) return trace.Result(false);
        localName = fullName.substr(separator + 1);
    }
    if (localName.empty()) return trace.Result(false);

    const ComApartment apartment;
    if (!apartment.usable()) return trace.Result(false);
    const BidiConnection connection{std::wstring(fullName)};
    const auto answer = connection.Send(BIDI_ACTION_GET, std::wstring(kPrinterNamePath));
    if (!answer || answer->size() != 1) return trace.Result(false);
    const BidiValue& value = answer->front();
    if (value.data.empty() || value.schema.empty() || value.data.size() > 259) return trace.Result(false);
    const std::wstring known =
        value.schema == kPrinterNamePath && value.type == BIDI_STRING ? WideTextFromBytes(value.data) : std::wstring();
    if (!known.empty() && known == localName) return trace.Result(false);
    const std::wstring name(localName);
    return trace.Result(
        connection.Send(BIDI_ACTION_SET, std::wstring(kPrinterNamePath), BIDI_STRING, WideBytes(name)).has_value());
}

bool WriteUsbInterfaceProtocol(ZStringView printerName, std::wstring_view protocol, bool comReady) {
    TraceScope trace;
    if (printerName.empty() || std::ranges::find(kUsbProtocols, protocol) == std::end(kUsbProtocols))
        return trace.Result(false);
    // The monitor's answer is not waited for: a port without the attribute simply keeps its protocol.
    std::optional<ComApartment> apartment;
    if (!comReady) apartment.emplace();
    if (!apartment || apartment->usable()) {
        const BidiConnection connection(printerName);
        const std::wstring text(protocol);
        static_cast<void>(
            connection.Send(BIDI_ACTION_SET, std::wstring(kUsbInterfaceProtocolPath), BIDI_STRING, WideBytes(text)));
    }
    return trace.Result(true);
}

}  // namespace velmo
