/*
 * Talks to a printer's port through the spooler's bidirectional COM objects. The constructor binds
 * the device once; each send then builds fresh request objects, hands them to the spooler and
 * reads the answers back out of those same objects. Without a binding both sends return nothing.
 * `Send` gives up everything when one value cannot be read, while `SendAll` keeps a result for
 * each request.
 */
#include "base/Bidi.h"

#include <utility>

namespace velmo {
namespace {

template <typename Interface>
ComPtr<Interface> CreateObject(REFCLSID classId, REFIID interfaceId) {
    // The creation result is dropped: on failure the pointer stays null, which each caller tests.
    ComPtr<Interface> object;
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object.putVoid());
    return object;
}

/// Reads what a request was answered; an entry that cannot be read ends the answer with the reason.
BidiAnswer ReadAnswer(IBidiRequest& request) {
    BidiAnswer answer;
    DWORD count = 0;
    answer.result = request.GetEnumCount(&count);
    // A failed count skips the loop and is itself the result returned.
    for (DWORD index = 0; SUCCEEDED(answer.result) && index < count; ++index) {
        // Declared inside the loop so that each entry's two buffers are freed before the next is
        // fetched, also on the early exit.
        UniqueHandle<wchar_t*, CloseWith<CoTaskMemFree>> schema;
        UniqueHandle<BYTE*, CloseWith<CoTaskMemFree>> data;
        DWORD type = BIDI_NULL;
        ULONG size = 0;
        answer.result = request.GetOutputData(index, schema.put(), &type, data.put(), &size);
        if (FAILED(answer.result)) break;
        const ByteView bytes = BytesAt(data.get(), size);
        answer.values.push_back({std::wstring(ZStringView(schema.get())), type, Bytes(bytes.begin(), bytes.end())});
    }
    return answer;
}

}  // namespace

BidiConnection::BidiConnection(ZStringView printerName) {
    if (!apartment_.usable()) return;
    auto spooler = CreateObject<IBidiSpl>(kBidiSplClass, kBidiSplInterface);
    // The user binding is tried only after the administrator one fails. The member is set only
    // once bound, so the destructor unbinds nothing that was never bound.
    if (spooler && (SUCCEEDED(spooler->BindDevice(printerName.c_str(), BIDI_ACCESS_ADMINISTRATOR)) ||
                    SUCCEEDED(spooler->BindDevice(printerName.c_str(), BIDI_ACCESS_USER)))) {
        spooler_ = std::move(spooler);
    }
}

BidiConnection::~BidiConnection() {
    // Runs before the members go: the interface is released next, and the apartment, declared
    // first, is left last.
    if (spooler_) spooler_->UnbindDevice();
}

std::optional<std::vector<BidiValue>> BidiConnection::Send(ZStringView action, ZStringView schema, DWORD inputType,
                                                           ByteView input) const {
    if (!spooler_) return std::nullopt;
    const auto request = CreateObject<IBidiRequest>(kBidiRequestClass, kBidiRequestInterface);
    if (!request || FAILED(request->SetSchema(schema.c_str()))) return std::nullopt;
    if (inputType != BIDI_NULL && FAILED(request->SetInputData(inputType, reinterpret_cast<const BYTE*>(input.data()),
                                                               static_cast<UINT>(input.size())))) {
        return std::nullopt;
    }

    if (FAILED(spooler_->SendRecv(action.c_str(), request.get()))) return std::nullopt;
    BidiAnswer answer = ReadAnswer(*request);
    if (FAILED(answer.result)) return std::nullopt;
    return std::move(answer.values);
}

std::optional<std::vector<BidiAnswer>> BidiConnection::SendAll(ZStringView action,
                                                               std::span<const std::wstring> schemas) const {
    if (!spooler_) return std::nullopt;
    const auto container =
        CreateObject<IBidiRequestContainer>(kBidiRequestContainerClass, kBidiRequestContainerInterface);
    if (!container) return std::nullopt;

    std::vector<ComPtr<IBidiRequest>> requests;
    for (const std::wstring& schema : schemas) {
        auto request = CreateObject<IBidiRequest>(kBidiRequestClass, kBidiRequestInterface);
        if (request && (FAILED(request->SetSchema(schema.c_str())) || FAILED(container->AddRequest(request.get())))) {
            // The empty pointer keeps its place, so answers stay aligned with `schemas`: if the
            // second of three fails, `answers[1]` holds `E_FAIL` and `answers[2]` still belongs to
            // the third.
            request = {};
        }
        requests.push_back(std::move(request));
    }
    if (FAILED(spooler_->MultiSendRecv(action.c_str(), container.get()))) return std::nullopt;

    std::vector<BidiAnswer> answers;
    answers.reserve(requests.size());
    for (const auto& request : requests) answers.push_back(request ? ReadAnswer(*request) : BidiAnswer{{}, E_FAIL});
    return answers;
}

}  // namespace velmo
