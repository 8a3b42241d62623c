#include "base/Bidi.h"

#include <utility>

namespace velmo {
namespace {

template <typename Interface>
ComPtr<Interface> CreateObject(REFCLSID classId, REFIID interfaceId) {
    ComPtr<Interface> object;
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object.putVoid());
    return object;
}

std::optional<BidiValue> ReadValue(IBidiRequest& request, DWORD index) {
    UniqueHandle<wchar_t*, CloseWith<CoTaskMemFree>> schema;
    UniqueHandle<BYTE*, CloseWith<CoTaskMemFree>> data;
    DWORD type = BIDI_NULL;
    ULONG size = 0;
    if (FAILED(request.GetOutputData(index, schema.put(), &type, data.put(), &size))) return std::nullopt;

    const ByteView bytes = BytesAt(data.get(), size);
    return BidiValue{std::wstring(ZStringView(schema.get())), type, Bytes(bytes.begin(), bytes.end())};
}

}  // namespace

BidiConnection::BidiConnection(ZStringView printerName) {
    if (!apartment_.usable()) return;
    auto spooler = CreateObject<IBidiSpl>(kBidiSplClass, kBidiSplInterface);
    if (spooler && (SUCCEEDED(spooler->BindDevice(printerName.c_str(), BIDI_ACCESS_ADMINISTRATOR)) ||
                    SUCCEEDED(spooler->BindDevice(printerName.c_str(), BIDI_ACCESS_USER)))) {
        spooler_ = std::move(spooler);
    }
}

BidiConnection::~BidiConnection() {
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

    DWORD count = 0;
    if (FAILED(spooler_->SendRecv(action.c_str(), request.get())) || FAILED(request->GetEnumCount(&count))) {
        return std::nullopt;
    }

    std::vector<BidiValue> values;
    for (DWORD index = 0; index < count; ++index) {
        auto value = ReadValue(*request, index);
        if (!value) return std::nullopt;
        values.push_back(std::move(*value));
    }
    return values;
}

}  // namespace velmo
