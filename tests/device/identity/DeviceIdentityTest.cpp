/*
 * Checks how a printer's hardware id is queried over the spooler's bidi interfaces, and how models
 * are found and their names compared. ScriptedPort takes the place of the system's bidi classes:
 * it records the request, returns prepared answers and keeps track of whether it is bound. The
 * cases for models and names need no port and call the lookup functions directly.
 */
#include <string>
#include <utility>
#include <vector>

#include "base/Bidi.h"
#include "device/identity/DeviceModels.h"
#include "device/identity/HardwareId.h"
#include "support/ClassStandIn.h"
#include "support/TestDevice.h"
#include "support/TestText.h"

namespace velmo {
namespace {

constexpr wchar_t kSchema[] = L"\\Printer.Velmo.Qox.Device:HWID";

/// Stands for both of the system's bidi classes while it lives, for a user who is no administrator.
class ScriptedPort final : public ClassStandIn<IBidiSpl, IBidiRequest> {
public:
    explicit ScriptedPort(std::vector<BidiValue> answers)
        : ClassStandIn({kBidiSplClass, kBidiRequestClass}), answers_(std::move(answers)) {}
    // Each successful bind has to be undone before the port goes away, on the failing paths of a
    // query too, so the check here covers all cases that use a port.
    ~ScriptedPort() { CHECK_FALSE(bound_); }

    BidiValue request;

    HRESULT WINAPI BindDevice(LPCWSTR, DWORD access) override {
        // Any access other than the user's is refused and leaves the port unbound, which forces
        // the query to try again with fewer rights.
        bound_ = access == BIDI_ACCESS_USER;
        return bound_ ? S_OK : E_ACCESSDENIED;
    }
    HRESULT WINAPI UnbindDevice() override {
        bound_ = false;
        return S_OK;
    }
    HRESULT WINAPI SendRecv(LPCWSTR action, IBidiRequest*) override {
        // Succeeds only between a bind and an unbind, so a query that sends after a refused bind
        // fails.
        return bound_ && std::wstring_view(action) == L"Get" ? S_OK : E_FAIL;
    }
    HRESULT WINAPI MultiSendRecv(LPCWSTR, IBidiRequestContainer*) override { return E_NOTIMPL; }

    HRESULT WINAPI SetSchema(LPCWSTR schema) override {
        request.schema = schema;
        return S_OK;
    }
    HRESULT WINAPI SetInputData(DWORD type, const BYTE* data, UINT size) override {
        request.type = type;
        // Appends and does not replace, so input that is set twice shows up as too many bytes in
        // the request.
        AppendBytes(request.data, BytesAt(data, size));
        return S_OK;
    }
    // Sets the result of the single request and returns the same success for the call itself.
    HRESULT WINAPI GetResult(HRESULT* result) override { return *result = S_OK; }
    HRESULT WINAPI GetEnumCount(DWORD* count) override {
        *count = static_cast<DWORD>(answers_.size());
        return S_OK;
    }
    HRESULT WINAPI GetOutputData(DWORD index, LPWSTR* schema, DWORD* type, BYTE** data, ULONG* size) override {
        // The index is checked by at, so a query that reads past the count it was given throws and
        // does not go unnoticed.
        const BidiValue& answer = answers_.at(index);
        *schema = static_cast<LPWSTR>(TaskCopy(TerminatedBytesOf(answer.schema)));
        *type = answer.type;
        *data = static_cast<BYTE*>(TaskCopy(answer.data));
        *size = static_cast<ULONG>(answer.data.size());
        return S_OK;
    }

private:
    void* Find(REFIID iid) override {
        // The object has two interface bases at different addresses. The cast has to come before
        // the conversion to a plain pointer, or the caller would get the wrong one.
        if (iid == kBidiSplInterface) return static_cast<IBidiSpl*>(this);
        if (iid == kBidiRequestInterface) return static_cast<IBidiRequest*>(this);
        return nullptr;
    }

    // The receiver of a COM output frees it with CoTaskMemFree, so each output must be a block of
    // its own from the matching allocator and not a pointer into the answers.
    static void* TaskCopy(ByteView bytes) {
        void* copy = CoTaskMemAlloc(bytes.size());
        CopyBytes(WritableBytesAt(copy, bytes.size()), bytes);
        return copy;
    }

    std::vector<BidiValue> answers_;
    bool bound_ = false;
};

/// The text without a terminator, as a careless port monitor sends it.
BidiValue Answer(std::wstring_view text, DWORD type = BIDI_STRING, const wchar_t* schema = kSchema) {
    const ByteView bytes = std::as_bytes(std::span(text));
    return {schema, type, Bytes(bytes.begin(), bytes.end())};
}

TEST_CASE("the hardware id is asked for with a user's rights when an administrator's are refused") {
    ScriptedPort port({Answer(L"VELMO_1")});
    CHECK(QueryDeviceHardwareId(L"Printer", L"id").value() == L"VELMO_1");
    CHECK(port.request.schema == kSchema);
    CHECK(port.request.type == BIDI_STRING);
    // The text id with its terminator is three characters of two bytes each, so the request must
    // include the terminator.
    CHECK(port.request.data.size() == 6);
}

TEST_CASE("no class lists devices by hardware id, so none is asked for its id and none is listed") {
    for (const ProductClass productClass : {ProductClass::Krv, ProductClass::KrvDl, ProductClass::Pcl6}) {
        for (const KrvVariant variant : {KrvVariant::Standard, KrvVariant::ZeplLx}) {
            CAPTURE(std::to_underlying(productClass));
            // The port holds an answer that would be accepted, so an empty request shows that
            // nothing was asked, and not that the asking failed.
            const ScriptedPort port({Answer(L"VELMO_1")});
            CHECK_FALSE(HasHardwareIdList(productClass, variant));
            CHECK_FALSE(IsHardwareIdInClassList(L"Printer", L"id", productClass, variant));
            CHECK(port.request.data.empty());
        }
    }
}

TEST_CASE("anything but one short text under the right schema is no hardware id") {
    // Each row breaks one condition: no answer, two answers, a type other than text, a foreign
    // schema, an empty text and a text of 130 characters.
    const std::vector<BidiValue> cases[] = {
        {},
        {Answer(L"a"), Answer(L"b")},
        {Answer(L"a", BIDI_BLOB)},
        {Answer(L"a", BIDI_STRING, L"\\Printer.Other")},
        {Answer(L"")},
        {Answer(std::wstring(130, L'x'))},
    };
    for (const auto& answers : cases) {
        CAPTURE(&answers - cases);
        const ScriptedPort port(answers);
        CHECK_FALSE(QueryDeviceHardwareId(L"Printer", L"id"));
    }
}

TEST_CASE("a model is found by its device type, and by name only without one") {
    const DeviceModelEntry models[] = {{DeviceCategory{2}, 1, "One"}, {DeviceCategory{4}, 1, "Two"}};
    DeviceRecord device = BareDevice();
    CHECK(FindDeviceModel(models, device) == nullptr);

    CopyText(device.modelName, "One");
    device.category = DeviceCategory{4};
    // Without a type index the name decides alone: One is found although the device's category is
    // that of Two.
    CHECK(FindDeviceModel(models, device) == &models[0]);
    device.typeIndex = 1;
    // With a type index the pair of category and index decides, here 4 and 1, and the name One no
    // longer counts. When the index becomes 2 nothing matches, and the search must not fall back
    // to the name.
    CHECK(FindDeviceModel(models, device) == &models[1]);
    device.typeIndex = 2;
    CHECK(FindDeviceModel(models, device) == nullptr);
}

TEST_CASE("no model is on either list of models") {
    for (const std::string_view name : {"", "Velmo C5540", "VELMO"}) {
        CHECK_FALSE(IsModelNameListed(name));
        CHECK_FALSE(IsModelNameInSecondList(name));
    }
}

TEST_CASE("model names are compared as far as the class's length") {
    const std::wstring common(24, L'x');
    // Krv compares 25 characters. The 24 common ones and the letter a make up that length, so the
    // digits after it are ignored, while a differing 25th character in the next check counts.
    CHECK(IsSameModelName(ProductClass::Krv, common + L"a1", common + L"a2"));
    CHECK_FALSE(IsSameModelName(ProductClass::Krv, common + L"a", common + L"b"));
    CHECK(IsSameModelName(ProductClass::Pcl6, common + L"a", common + L"b"));
    // A class that is not among the known ones gets no shortened comparison here, so a difference
    // in the 26th character still tells the names apart.
    CHECK_FALSE(IsSameModelName(ProductClass{5005}, common + L"a1", common + L"a2"));

    using enum ProductClass;
    const std::pair<ProductClass, size_t> lengths[] = {{Krv, 25},   {Pcl6, 23}, {Zepl, 24},        {TessaroKrv, 24},
                                                       {KrvDl, 24}, {Ps3, 22},  {TessaroPcl6, 22}, {TessaroPs3, 21}};
    for (const auto& [productClass, length] : lengths) {
        CAPTURE(std::to_underlying(productClass));
        const std::wstring same(length, L'x');
        // The names first differ right after the compared length, then, with one common character
        // fewer, in the last compared place. For Pcl6 that is the 24th character and then the
        // 23rd, which pins the length from both sides.
        CHECK(IsSameModelName(productClass, same + L"a", same + L"b"));
        CHECK_FALSE(IsSameModelName(productClass, same.substr(1) + L"a", same.substr(1) + L"b"));
    }
}

}  // namespace
}  // namespace velmo
