#include "device/ScriptedDevice.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "base/CredentialDigest.h"
#include "base/Library.h"
#include "base/Lock.h"
#include "base/SystemServices.h"
#include "base/Text.h"

namespace velmo::device {

namespace {

constexpr std::wstring_view kExecuteMethodPath = L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiExecuteMethod.";
constexpr std::wstring_view kFormImageTypePath =
    L"\\Printer.Velmo.Qox.Device.TqlaOperation.MultiGet2.FormFileImageType";
constexpr std::wstring_view kDigestCheckPath = L"\\Printer.Velmo.Qox.Service.CheckUserPasswordDigest";

struct ScriptValue {
    std::wstring path;
    DWORD type = BIDI_NULL;
    Bytes data;
    /// For a credential check: the two texts that it accepts.
    std::vector<std::wstring> accepts;
};

struct DepartmentAnswer {
    uint32_t id = 0;
    uint32_t second = 0;
    uint16_t third = 0;
};

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
    return text;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        const size_t end = std::min(text.find_first_of(" \t"), text.size());
        words.push_back(text.substr(0, end));
        text.remove_prefix(end);
    }
    return words;
}

uint32_t NumberOf(std::string_view word, int base = 10) {
    uint32_t number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number, base);
    if (error != std::errc{} || end != word.data() + word.size()) {
        throw std::invalid_argument("not a number: " + std::string(word));
    }
    return number;
}

Bytes TextBytes(std::wstring_view text) {
    const ByteView bytes = TerminatedBytesOf(std::wstring(text));
    return {bytes.begin(), bytes.end()};
}

Bytes DecodeBase64OrNothing(std::wstring_view text) {
    return DecodeBase64(text).value_or(Bytes{});
}

ScriptValue ParseValue(std::wstring path, std::string_view text) {
    ScriptValue value{.path = std::move(path)};
    const size_t space = std::min(text.find(' '), text.size());
    const std::string_view kind = text.substr(0, space);
    const std::string_view rest = Trim(text.substr(space));
    if (kind == "text") {
        value.type = BIDI_STRING;
        value.data = TextBytes(MultiByteToWide(rest, CP_UTF8));
    } else if (kind == "int" || kind == "bool") {
        value.type = kind == "int" ? BIDI_INT : BIDI_BOOL;
        const uint32_t number = NumberOf(rest);
        const ByteView bytes = BytesOf(number);
        value.data.assign(bytes.begin(), bytes.end());
    } else if (kind == "bytes") {
        Bytes bytes;
        for (const std::string_view word : Words(rest)) bytes.push_back(static_cast<std::byte>(NumberOf(word, 16)));
        value.type = BIDI_STRING;
        value.data = TextBytes(EncodeBase64(bytes));
    } else if (kind == "blob") {
        for (const std::string_view word : Words(rest))
            value.data.push_back(static_cast<std::byte>(NumberOf(word, 16)));
        value.type = BIDI_BLOB;
    } else if (kind == "base64") {
        value.type = BIDI_STRING;
        value.data = TextBytes(MultiByteToWide(rest, CP_UTF8));
    } else if (kind == "accepts") {
        for (const std::string_view word : Words(rest)) value.accepts.push_back(MultiByteToWide(word, CP_UTF8));
        if (value.accepts.size() != 2) throw std::invalid_argument("accepts takes two texts");
    } else {
        throw std::invalid_argument("unknown kind of value: " + std::string(kind));
    }
    return value;
}

}  // namespace

std::wstring ReceivedRequest::text() const {
    return WideTextFromBytes(input);
}

struct ScriptedDevice::State {
    enum class Binding { Both, User, None };
    Binding binding = Binding::Both;
    bool exchangeFails = false;
    bool operationsFail = false;        // every device-control operation
    std::vector<std::wstring> refused;  // paths whose own "Get" fails
    std::vector<ScriptValue> values;
    std::map<uint16_t, std::string> operations;           // device-control answers by request id
    std::map<std::string, DepartmentAnswer> departments;  // by user name
    std::map<uint32_t, uint8_t> imageTypes;               // of the stored forms' files, by file handle
    std::vector<uint32_t> refusedImages;                  // files whose image type the device cannot tell
    std::string agentTable;                               // the SNMP agent's statements, for the manager library
    std::vector<ReceivedRequest> requests;
    std::atomic<long> liveObjects = 0;  // its class factories included
    long leftBound = 0;

    void Parse(std::string_view description);
    void ParseLine(std::string_view line);

    /// Fills the outputs of a request; false when the device gives no answer at all.
    bool Answer(std::wstring_view action, ReceivedRequest& request, std::vector<BidiValue>& outputs);
    void AnswerGet(const ReceivedRequest& request, std::vector<BidiValue>& outputs) const;
    bool AnswerCredentials(const ScriptValue& value, const ReceivedRequest& request,
                           std::vector<BidiValue>& outputs) const;
    Bytes AnswerOperations(ByteView packets) const;
    std::optional<Bytes> AnswerImageTypes(ByteView request) const;
};

void ScriptedDevice::State::Parse(std::string_view description) {
    while (!description.empty()) {
        const size_t end = std::min(description.find('\n'), description.size());
        std::string_view line = description.substr(0, end);
        description.remove_prefix(std::min(end + 1, description.size()));
        if (const size_t comment = line.find('#'); comment != std::string_view::npos && !line.starts_with('\\')) {
            line = line.substr(0, comment);
        }
        if (!Trim(line).empty()) ParseLine(Trim(line));
    }
}

void ScriptedDevice::State::ParseLine(std::string_view line) {
    const size_t equals = line.find(" = ");
    if (equals == std::string_view::npos) throw std::invalid_argument("no value: " + std::string(line));
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 3));
    if (key.starts_with('\\')) {
        values.push_back(ParseValue(MultiByteToWide(key, CP_UTF8), value));
    } else if (key == "bind") {
        binding = value == "user" ? Binding::User : value == "none" ? Binding::None : Binding::Both;
    } else if (key == "exchange") {
        exchangeFails = value == "fails";
    } else if (key.starts_with("snmp ")) {
        agentTable += std::string(key.substr(5)) + " = " + std::string(value) + "\n";
    } else if (key.starts_with("image ")) {
        const auto handle = static_cast<uint32_t>(NumberOf(Trim(key.substr(6))));
        if (value == "fails") {
            refusedImages.push_back(handle);
        } else {
            imageTypes[handle] = static_cast<uint8_t>(NumberOf(value));
        }
    } else if (key == "refuses") {
        refused.push_back(MultiByteToWide(value, CP_UTF8));
    } else if (key == "tqla") {
        operationsFail = value == "fails";
    } else if (key.starts_with("tqla ")) {
        const auto words = Words(key.substr(5));
        const auto id = static_cast<uint16_t>(NumberOf(words.at(0)));
        if (id == 3001) {
            const auto numbers = Words(value);
            departments[std::string(words.at(1))] = {NumberOf(numbers.at(0)), NumberOf(numbers.at(1)),
                                                     static_cast<uint16_t>(NumberOf(numbers.at(2)))};
        } else {
            operations[id] = std::string(value);
        }
    } else {
        throw std::invalid_argument("unknown statement: " + std::string(line));
    }
}

bool ScriptedDevice::State::Answer(std::wstring_view action, ReceivedRequest& request,
                                   std::vector<BidiValue>& outputs) {
    request.action = action;
    // The device's objects are handed to every apartment as they are, so a request runs on the thread that sent it.
    APTTYPE apartment{};
    APTTYPEQUALIFIER qualifier{};
    request.apartment = SUCCEEDED(CoGetApartmentType(&apartment, &qualifier)) ? std::optional(apartment) : std::nullopt;
    requests.push_back(request);
    if (exchangeFails) return false;
    if (action == BIDI_ACTION_SET) {
        std::erase_if(values, [&request](const ScriptValue& value) { return value.path == request.schema; });
        values.push_back({request.schema, request.type, request.input, {}});
        return true;
    }
    if (operationsFail && request.schema.starts_with(kExecuteMethodPath)) return false;
    if (std::ranges::count(refused, request.schema) != 0) return false;
    const auto scripted = [&](const ScriptValue& value) { return value.path == request.schema; };
    if (request.schema.starts_with(kExecuteMethodPath) && std::ranges::none_of(values, scripted)) {
        const Bytes reply = AnswerOperations(DecodeBase64OrNothing(request.text()));
        if (!reply.empty()) outputs.push_back({request.schema, BIDI_STRING, TextBytes(EncodeBase64(reply))});
        return true;
    }
    if (request.schema == kFormImageTypePath) {
        const auto reply = AnswerImageTypes(DecodeBase64OrNothing(request.text()));
        if (!reply) return false;
        if (!reply->empty()) outputs.push_back({request.schema, BIDI_STRING, TextBytes(EncodeBase64(*reply))});
        return true;
    }
    AnswerGet(request, outputs);
    return true;
}

/// The image types of the files that a request names: 0xBD, the count n (1 to 255), 1, 0, n handles, the attribute
/// 11716 and a zero word. Nothing for any other request, which a device would not understand.
std::optional<Bytes> ScriptedDevice::State::AnswerImageTypes(ByteView request) const {
    ByteReader reader(request);
    const auto magic = reader.Read<uint8_t>();
    const auto count = reader.Read<uint8_t>();
    const auto one = reader.Read<uint8_t>();
    const auto zero = reader.Read<uint8_t>();
    if (!reader.ok() || magic != 0xBD || count == 0 || one != 1 || zero != 0 || request.size() != 12 + 4u * count) {
        return std::nullopt;
    }
    std::vector<uint32_t> handles;
    for (int index = 0; index < count; ++index) handles.push_back(reader.Read<uint32_t>());
    if (reader.Read<uint32_t>() != 11716 || reader.Read<uint32_t>() != 0) return std::nullopt;
    for (const uint32_t handle : handles) {
        if (std::ranges::count(refusedImages, handle) != 0) return std::nullopt;
    }
    Bytes replies;
    for (const uint32_t handle : handles) {
        const auto found = imageTypes.find(handle);
        if (found == imageTypes.end()) continue;
        Append(replies, uint8_t{0xBD});
        Append(replies, uint8_t{0});
        Append(replies, uint16_t{16});
        Append(replies, handle);
        Append(replies, uint16_t{11716});
        Append(replies, uint16_t{0});
        Append(replies, found->second);
        for (int pad = 0; pad < 3; ++pad) Append(replies, uint8_t{0});
    }
    return replies;
}

void ScriptedDevice::State::AnswerGet(const ReceivedRequest& request, std::vector<BidiValue>& outputs) const {
    for (const ScriptValue& value : values) {
        if (!value.accepts.empty()) {
            if (AnswerCredentials(value, request, outputs)) return;
            continue;
        }
        const bool below = value.path.starts_with(request.schema) && value.path.size() > request.schema.size() &&
                           value.path[request.schema.size()] == L'.' && request.schema.find(L':') == std::wstring::npos;
        if (value.path == request.schema || below) outputs.push_back({value.path, value.type, value.data});
    }
}

namespace {

/// A check of a digest: the form (1 a department alone, 2 a department with the digest of its PIN, 3 a user with the
/// digest of the password), then a department ID (4 bytes, little-endian), the salt and the digest, and for a user
/// the name. A form that the value does not check is not its to answer.
std::optional<bool> AcceptsDigest(const ScriptValue& value, ByteView input) {
    ByteReader reader(input);
    const auto form = reader.Read<uint8_t>();
    const auto department = reader.Read<uint32_t>();
    const ByteView salt = reader.Take(8);
    const ByteView digest = reader.Take(32);
    if (!reader.ok()) return false;
    const bool forUsers = !value.path.ends_with(L":Result");
    if (forUsers != (form == 3)) return std::nullopt;
    const std::string first = WideToMultiByte(value.accepts[0], CP_UTF8);
    const std::string second = WideToMultiByte(value.accepts[1], CP_UTF8);
    if (form == 1) return std::to_string(department) == first;
    Bytes secret;
    if (form == 2) {
        if (std::to_string(department) != first) return false;
        AppendBigEndian(secret, static_cast<uint32_t>(std::stoul(second)));
    } else {
        if (AsChars(reader.rest()) != first) return false;
        AppendBytes(secret, std::as_bytes(std::span(second)));
    }
    const auto expected = DigestWithSalt(secret, salt.first<8>());
    return expected && std::ranges::equal(*expected, digest);
}

}  // namespace

/// A check with the two texts in the path ("base.A.B:Result"), or after each other in the input, or of a digest.
bool ScriptedDevice::State::AnswerCredentials(const ScriptValue& value, const ReceivedRequest& request,
                                              std::vector<BidiValue>& outputs) const {
    constexpr std::wstring_view kResult = L":Result";
    const std::wstring_view base = std::wstring_view(value.path).substr(0, value.path.size() - kResult.size());
    std::wstring_view schema = request.schema;
    bool accepted = false;
    if (schema == kDigestCheckPath) {
        const auto digestAccepted = AcceptsDigest(value, request.input);
        if (!digestAccepted) return false;
        accepted = *digestAccepted;
    } else if (schema == value.path) {
        const std::wstring input(reinterpret_cast<const wchar_t*>(request.input.data()), request.input.size() / 2);
        accepted = input == value.accepts[0] + L'\0' + value.accepts[1] + L'\0' + L'\0';
    } else if (value.path.ends_with(kResult) && schema.starts_with(base) && schema.size() > base.size() &&
               schema[base.size()] == L'.' && schema.ends_with(kResult)) {
        schema = schema.substr(base.size() + 1, schema.size() - base.size() - 1 - kResult.size());
        accepted = schema == value.accepts[0] + L'.' + value.accepts[1];
    } else {
        return false;
    }
    const uint32_t verdict = accepted ? 1 : 0;
    const ByteView bytes = BytesOf(verdict);
    outputs.push_back({request.schema, BIDI_BOOL, Bytes(bytes.begin(), bytes.end())});
    return true;
}

/// The replies to a block of device-control packets, for the operations that the description knows.
Bytes ScriptedDevice::State::AnswerOperations(ByteView packets) const {
    Bytes replies;
    ByteReader reader(packets);
    while (reader.remaining() >= 26) {
        const size_t start = reader.position();
        const ByteView header = packets.subspan(start);
        const auto id = LoadAt<uint16_t>(header, 2).value_or(0);
        const auto length = LoadAt<uint16_t>(header, 4).value_or(0);
        if (length < 29 || !reader.Skip(length)) break;
        const auto operation = LoadAt<uint16_t>(header, 6).value_or(0);
        const auto operationValue = LoadAt<uint32_t>(header, 8).value_or(0);

        Bytes reply;
        if (id == 3001) {
            const uint8_t nameLength = static_cast<uint8_t>(header[24]);
            const std::string user(AsChars(header.subspan(26, std::min<size_t>(nameLength, length - 26u))));
            const auto found = departments.find(user);
            if (found == departments.end()) continue;
            Append(reply, uint8_t{0xBD});
            Append(reply, uint8_t{0});
            Append(reply, id);
            Append(reply, uint16_t{24});
            Append(reply, operation);
            Append(reply, operationValue);
            Append(reply, uint16_t{10});
            Append(reply, found->second.id);
            Append(reply, found->second.second);
            Append(reply, found->second.third);
        } else {
            const auto found = operations.find(id);
            if (found == operations.end()) continue;
            const uint8_t nameLength = static_cast<uint8_t>(header[18]);
            const ByteView name = header.subspan(26, std::min<size_t>(nameLength, length - 26u));
            const std::string& value = found->second;
            const auto total = static_cast<uint16_t>(32 + name.size() + value.size());
            Append(reply, uint8_t{0xBD});
            Append(reply, uint8_t{0});
            Append(reply, id);
            Append(reply, total);
            Append(reply, operation);
            Append(reply, operationValue);
            Append(reply, static_cast<uint16_t>(total - 14));
            Append(reply, uint8_t{1});  // status
            Append(reply, uint8_t{0});
            Append(reply, LoadAt<uint16_t>(header, 16).value_or(0));
            Append(reply, static_cast<uint8_t>(name.size()));
            for (int pad = 0; pad < 3; ++pad) Append(reply, uint8_t{0});
            Append(reply, uint8_t{0});  // flags
            Append(reply, uint8_t{0});
            Append(reply, static_cast<uint8_t>(value.size()));
            for (int pad = 0; pad < 3; ++pad) Append(reply, uint8_t{0});
            AppendBytes(reply, name);
            Append(reply, uint8_t{0});  // separator
            AppendBytes(reply, std::as_bytes(std::span(value)));
            for (int pad = 0; pad < 3; ++pad) Append(reply, uint8_t{0});
        }
        AppendBytes(replies, reply);
    }
    return replies;
}

namespace {

using State = ScriptedDevice::State;

/// The reference count and the count of live objects that every object of the device shares.
template <typename Interface>
class Object : public Interface {
public:
    explicit Object(State& state) : state_(&state) { ++state_->liveObjects; }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { --state_->liveObjects; }

    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    HRESULT Find(REFIID iid, void** object, std::initializer_list<std::pair<IID, void*>> interfaces) {
        *object = nullptr;
        for (const auto& [known, pointer] : interfaces) {
            if (iid == known || iid == IID_IUnknown) *object = pointer;
            if (*object) break;
        }
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    State* state_;

private:
    std::atomic<ULONG> references_ = 1;
};

void* TaskCopy(ByteView bytes) {
    void* copy = CoTaskMemAlloc(bytes.empty() ? 1 : bytes.size());
    if (copy) CopyBytes(WritableBytesAt(copy, bytes.size()), bytes);
    return copy;
}

class Request final : public Object<IBidiRequest> {
public:
    using Object::Object;

    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        return Find(iid, object, {{kBidiRequestInterface, static_cast<IBidiRequest*>(this)}});
    }
    HRESULT WINAPI SetSchema(LPCWSTR schema) override {
        received_.schema = schema ? schema : L"";
        return S_OK;
    }
    HRESULT WINAPI SetInputData(DWORD type, const BYTE* data, UINT size) override {
        received_.type = type;
        const ByteView bytes = BytesAt(data, size);
        received_.input.assign(bytes.begin(), bytes.end());
        return S_OK;
    }
    HRESULT WINAPI GetResult(HRESULT* result) override {
        *result = answered_ ? S_OK : E_FAIL;
        return S_OK;
    }
    HRESULT WINAPI GetEnumCount(DWORD* count) override {
        *count = static_cast<DWORD>(outputs_.size());
        return S_OK;
    }
    HRESULT WINAPI GetOutputData(DWORD index, LPWSTR* schema, DWORD* type, BYTE** data, ULONG* size) override {
        if (index >= outputs_.size()) return E_INVALIDARG;
        const BidiValue& output = outputs_[index];
        *schema = static_cast<LPWSTR>(TaskCopy(TerminatedBytesOf(output.schema)));
        *type = output.type;
        *data = static_cast<BYTE*>(TaskCopy(output.data));
        *size = static_cast<ULONG>(output.data.size());
        return S_OK;
    }

    bool Send(std::wstring_view action) {
        outputs_.clear();
        answered_ = state_->Answer(action, received_, outputs_);
        return answered_;
    }

private:
    ReceivedRequest received_;
    std::vector<BidiValue> outputs_;
    bool answered_ = false;
};

class Container final : public Object<IBidiRequestContainer> {
public:
    using Object::Object;

    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        return Find(iid, object, {{kBidiRequestContainerInterface, static_cast<IBidiRequestContainer*>(this)}});
    }
    HRESULT WINAPI AddRequest(IBidiRequest* request) override {
        if (!request) return E_POINTER;
        requests_.emplace_back(request);
        return S_OK;
    }
    HRESULT WINAPI GetEnumObject(IEnumUnknown** enumerator) override {
        *enumerator = nullptr;
        return E_NOTIMPL;
    }
    HRESULT WINAPI GetRequestCount(ULONG* count) override {
        *count = static_cast<ULONG>(requests_.size());
        return S_OK;
    }

    /// Only the device's own requests can be sent to it.
    const std::vector<ComPtr<IBidiRequest>>& requests() const { return requests_; }

private:
    std::vector<ComPtr<IBidiRequest>> requests_;
};

class Spooler final : public Object<IBidiSpl> {
public:
    using Object::Object;

    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        return Find(iid, object, {{kBidiSplInterface, static_cast<IBidiSpl*>(this)}});
    }
    HRESULT WINAPI BindDevice(LPCWSTR name, DWORD access) override {
        if (bound_ || !name || !*name) return E_INVALIDARG;
        const bool allowed = state_->binding == State::Binding::Both ||
                             (state_->binding == State::Binding::User && access == BIDI_ACCESS_USER);
        bound_ = allowed;
        return allowed ? S_OK : E_ACCESSDENIED;
    }
    HRESULT WINAPI UnbindDevice() override {
        if (!bound_) return E_FAIL;
        bound_ = false;
        return S_OK;
    }
    HRESULT WINAPI SendRecv(LPCWSTR action, IBidiRequest* request) override {
        if (!bound_ || !action || !request) return E_INVALIDARG;
        return static_cast<Request*>(request)->Send(action) ? S_OK : E_FAIL;
    }
    HRESULT WINAPI MultiSendRecv(LPCWSTR action, IBidiRequestContainer* container) override {
        if (!bound_ || !action || !container) return E_INVALIDARG;
        const std::wstring_view multiple(action);
        const std::wstring single = multiple == BIDI_ACTION_GET_ALL ? BIDI_ACTION_GET : std::wstring(multiple);
        for (const auto& request : static_cast<Container*>(container)->requests()) {
            if (!static_cast<Request*>(request.get())->Send(single)) return E_FAIL;
        }
        return S_OK;
    }

    ~Spooler() override {
        if (bound_) ++state_->leftBound;
    }

private:
    bool bound_ = false;
};

enum class ClassKind { Spooler, Request, Container };

class Factory final : public Object<IClassFactory> {
public:
    Factory(State& state, ClassKind kind) : Object(state), kind_(kind) {}

    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        return Find(iid, object, {{IID_IClassFactory, static_cast<IClassFactory*>(this)}});
    }
    HRESULT WINAPI CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        *object = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        IUnknown* made = nullptr;
        switch (kind_) {
        case ClassKind::Spooler: made = static_cast<IBidiSpl*>(new Spooler(*state_)); break;
        case ClassKind::Request: made = static_cast<IBidiRequest*>(new Request(*state_)); break;
        case ClassKind::Container: made = static_cast<IBidiRequestContainer*>(new Container(*state_)); break;
        }
        const HRESULT result = made->QueryInterface(iid, object);
        made->Release();
        return result;
    }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

private:
    ClassKind kind_;
};

}  // namespace

namespace {

/// Hands the SNMP agent's table to the manager library that stands in for the platform's; null removes the agent.
void ScriptAgent(const char* table) {
    static const UniqueModule manager = LoadSystemLibrary(L"mgmtapi.dll");
    if (auto* script = FindExport<void WINAPI(const char*)>(manager.get(), "StandInScriptAgent")) script(table);
}

}  // namespace

namespace {

struct ServedClass {
    CLSID classId;
    ClassKind kind;
};

constexpr ServedClass kServedClasses[] = {
    {kBidiSplClass, ClassKind::Spooler},
    {kBidiRequestClass, ClassKind::Request},
    {kBidiRequestContainerClass, ClassKind::Container},
};

/// The devices alive in the process, the newest last: another apartment reaches the newest through the stand-in of
/// the bidirectional spooler library, which asks `ScriptedDeviceClassObject`.
struct LiveDevices {
    CriticalSection lock;
    std::vector<State*> states;
};

LiveDevices& Live() {
    static LiveDevices live;
    return live;
}

}  // namespace

extern "C" __declspec(dllexport) HRESULT WINAPI ScriptedDeviceClassObject(REFCLSID classId, REFIID iid, void** object) {
    if (!object) return E_POINTER;
    *object = nullptr;
    const auto served = std::ranges::find(kServedClasses, classId, &ServedClass::classId);
    if (served == std::end(kServedClasses)) return CLASS_E_CLASSNOTAVAILABLE;
    LiveDevices& live = Live();
    const ScopedLock hold(live.lock);
    if (live.states.empty()) return CLASS_E_CLASSNOTAVAILABLE;
    auto* factory = new Factory(*live.states.back(), served->kind);
    const HRESULT result = factory->QueryInterface(iid, object);
    factory->Release();
    return result;
}

namespace {

void Enlist(State* state) {
    LiveDevices& live = Live();
    const ScopedLock hold(live.lock);
    live.states.push_back(state);
}

void Discharge(State* state) {
    LiveDevices& live = Live();
    const ScopedLock hold(live.lock);
    std::erase(live.states, state);
}

}  // namespace

ScriptedDevice::ScriptedDevice(std::string_view description) : state_(std::make_unique<State>()) {
    state_->Parse(description);
    if (!state_->agentTable.empty()) ScriptAgent(state_->agentTable.c_str());
    for (const auto& [classId, kind] : kServedClasses) {
        auto* factory = new Factory(*state_, kind);
        DWORD cookie = 0;
        if (SUCCEEDED(CoRegisterClassObject(classId, static_cast<IClassFactory*>(factory), CLSCTX_INPROC_SERVER,
                                            REGCLS_MULTIPLEUSE, &cookie))) {
            cookies_.push_back(cookie);
        }
        factory->Release();
    }
    Enlist(state_.get());
}

ScriptedDevice::~ScriptedDevice() {
    Discharge(state_.get());
    if (!state_->agentTable.empty()) ScriptAgent(nullptr);
    for (const DWORD cookie : cookies_) CoRevokeClassObject(cookie);
}

const std::vector<ReceivedRequest>& ScriptedDevice::requests() const {
    return state_->requests;
}

void ScriptedDevice::ForgetRequests() {
    state_->requests.clear();
}

std::vector<std::wstring> ScriptedDevice::SchemasOf(std::wstring_view action) const {
    std::vector<std::wstring> schemas;
    for (const ReceivedRequest& request : state_->requests) {
        if (request.action == action) schemas.push_back(request.schema);
    }
    return schemas;
}

long ScriptedDevice::liveObjects() const {
    return state_->liveObjects - static_cast<long>(cookies_.size());
}

long ScriptedDevice::leftBound() const {
    return state_->leftBound;
}

}  // namespace velmo::device
