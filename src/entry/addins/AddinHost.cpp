/*
 * Finds the add-ins of a printer driver, loads their modules and passes the driver's events on to
 * them. FindAddins picks the files from the driver's dependent files, filters them by the settings
 * and sorts them; LoadAddins gives that list to an AddinHostRecord, which loads the modules,
 * initialises their objects and asks for their flags. From then on an event goes, in call order,
 * to the add-ins whose flags ask for it. The add-ins call back through two reference-counted
 * objects, which answer properties and run device-mode commands, and which read the last error
 * from the host's shared state.
 */
#include "entry/addins/AddinHost.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>

#include "base/Com.h"
#include "base/Library.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "core/record/SerializedRecord.h"
#include "entry/ContextFactory.h"
#include "entry/addins/AddinInterfaces.h"
#include "entry/devicemode/DeviceModeEngine.h"
#include "settings/commands/SdkCommand.h"

namespace velmo {
namespace {

// The key under which an add-in's file names its module, in its Add-Ins section.
constexpr wchar_t kAddinClassText[] = L"{BB8A8CB7-910C-4996-8B71-D52A4C817BC0}";
constexpr size_t kMaxAddins = 8;
constexpr int kDefaultCallOrder = 500;
// Switched on. The filter tests for zero alone.
constexpr int kEnabled = 1000;
// Counts the terminator, so the longest path or text that passes the checks has 259 characters.
constexpr DWORD kMaxPath = MAX_PATH;
/// How far a filter list of an add-in is read when it has no end mark.
constexpr size_t kMaxFilterCodes = 256;
constexpr DWORD kStartDocEvent = 5;
/// What the recorded error says while the job is cancelled at the document start.
constexpr DWORD kCancelledError = 63;

// One candidate. The file at path is itself read as a profile, which names the module to load;
// fileName is its key in the driver's own settings; index is its place of discovery and breaks
// ties in the sort.
struct AddinFile {
    size_t index = 0;
    int enabled = kEnabled;
    int callOrder = kDefaultCallOrder;
    std::wstring path;
    std::wstring fileName;
    std::wstring module;
};

// The call returns the length without the terminator, and the second resize cuts the text to it. A
// capacity of 16 therefore yields at most 15 characters, and a missing key yields an empty text.
std::wstring ReadProfileText(const wchar_t* section, const wchar_t* key, DWORD capacity, const std::wstring& path) {
    std::wstring text(capacity, L'\0');
    text.resize(GetPrivateProfileStringW(section, key, L"", text.data(), capacity, path.c_str()));
    return text;
}

/// The driver's own settings of its add-ins: ABCDE.DLL keeps them in ABADZCDE.ini beside it.
std::optional<std::wstring> AddinIniPath(std::wstring_view driverPath) {
    const size_t slash = driverPath.find_last_of(L'\\');
    const size_t nameStart = slash == std::wstring_view::npos ? 0 : slash + 1;
    std::wstring_view name = driverPath.substr(nameStart);
    name = name.substr(0, name.rfind(L'.'));
    // The name is split after its second character, and a shorter one would make substr(2) throw.
    // A name of just two characters passes, with nothing after the inserted letters.
    if (name.size() < 2) return std::nullopt;
    std::wstring path(driverPath.substr(0, nameStart));
    path.append(name.substr(0, 2)).append(L"ADZ").append(name.substr(2)).append(L".ini");
    if (path.size() >= kMaxPath) return std::nullopt;
    return path;
}

/// The add-ins that are switched on, in the order in which they are called, with their modules.
std::vector<AddinFile> FindAddins(DriverContext& context) {
    const auto driver = context.printer().GetPrinterDriverInfo<DRIVER_INFO_3W>();
    if (!driver || driver->pDriverPath == nullptr) return {};

    CoreContext& core = context.core();
    // The product's extension decides which add-ins may run, so none is on until the settings say so.
    constexpr int kInitiallyEnabled = 0;
    std::vector<AddinFile> files;
    // The dependent files are strings laid end to end, closed by an empty one; each step skips a
    // string and its terminator.
    for (const wchar_t* file = driver->pDependentFiles; file != nullptr && *file != L'\0'; file += wcslen(file) + 1) {
        const std::wstring_view path(file);
        const size_t point = path.rfind(L'.');
        if (point == std::wstring_view::npos || !EqualsIgnoringCase(path.substr(point), L".WOX")) continue;
        if (path.size() >= kMaxPath) continue;
        const size_t slash = path.find_last_of(L'\\');
        // The index counts accepted files, not dependent files, as it is taken from the list's
        // size before the insertion.
        files.push_back({.index = files.size(),
                         .enabled = kInitiallyEnabled,
                         .path = std::wstring(path),
                         .fileName = std::wstring(slash == std::wstring_view::npos ? path : path.substr(slash + 1))});
    }
    if (files.empty()) return {};

    const auto ini = AddinIniPath(driver->pDriverPath);
    // Without a path for the driver's settings no add-in runs, even one that the printer's own
    // data would switch on.
    if (!ini) return {};
    const std::wstring section = context.driverData().modelName;
    for (AddinFile& entry : files) {
        // A missing value, or one that is neither OFF nor ON, leaves the add-in off at this point.
        const std::wstring value = ReadProfileText(section.c_str(), entry.fileName.c_str(), 16, *ini);
        if (EqualsIgnoringCase(value, L"OFF")) entry.enabled = 0;
        if (EqualsIgnoringCase(value, L"ON")) entry.enabled = kEnabled;
        const std::wstring stem = entry.fileName.substr(0, entry.fileName.rfind(L'.'));
        const uint32_t switched = context.printer().GetPrinterDataDword(stem).value_or(0xFFFFFFFF);
        // A 1 is a request that the product's hook must confirm: if it refuses, the add-in is off
        // even where the profile says ON.
        if (switched == 1) entry.enabled = core.hooks().IsAddinModuleSupported(core, entry.fileName) ? kEnabled : 0;
        if (switched == 0) entry.enabled = 0;
    }
    // Done before the limit is applied, so that add-ins that are off take none of the eight
    // places.
    std::erase_if(files, [](const AddinFile& entry) { return entry.enabled == 0; });

    // A file that names no module keeps its place among the eight, and its add-in then fails to load.
    for (AddinFile& entry : files) {
        entry.module = ReadProfileText(L"Add-Ins", kAddinClassText, kMaxPath, entry.path);
        if (entry.module.empty()) continue;
        entry.callOrder = static_cast<int>(
            GetPrivateProfileIntW(L"Add-Ins", L"CallOrderOfUIAdd-in", kDefaultCallOrder, entry.path.c_str()));
    }
    // In order of discovery the last eight win; among equal call orders discovery decides.
    if (files.size() > kMaxAddins) files.erase(files.begin(), files.end() - kMaxAddins);
    // With call orders 500, 100 and 500 at indexes 0, 1 and 2, the add-ins are called in the order
    // 1, 0, 2.
    std::ranges::sort(files, {}, [](const AddinFile& entry) { return std::pair(entry.callOrder, entry.index); });
    return files;
}

/// The host record's view of the thread's last error when it last began calling the add-ins.
struct HostState {
    DriverContext* context = nullptr;
    // Answers the LastError property. It is kept apart because the thread's live value may change
    // while add-ins are being called.
    DWORD lastError = ERROR_SUCCESS;
};

/// The reference count of the objects handed to add-ins, which may keep them on threads of their own.
template <typename Interface>
class AddinSideObject : public Interface {
public:
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    // The count after the decrement is kept in a local, since the object and its counter may be
    // gone by the return.
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    // Protected, so that outside code cannot delete the object and its life ends through Release.
    virtual ~AddinSideObject() = default;

    /// `iid` is the object's own interface or IUnknown.
    HRESULT Answer(bool known, void** object) {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (!known) return E_NOINTERFACE;
        // The caller gets a reference of its own, which it must release.
        AddRef();
        *object = static_cast<Interface*>(this);
        return S_OK;
    }

private:
    std::atomic<ULONG> references_{1};
};

// The first of the two callback objects: it answers properties and runs commands for one context.
// It refers to the context and the host state and owns neither; what it does own is its
// device-mode binding.
class WOXDriverUI final : public AddinSideObject<IWOXDriverUI> {
public:
    WOXDriverUI(DriverContext& context, const HostState& host) : context_(context), host_(host) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        return Answer(iid == kIID_IWOXDriverUI || iid == IID_IUnknown, object);
    }

    // Property names are matched with their case, and an unknown one fails.
    HRESULT STDMETHODCALLTYPE GetProperty(const wchar_t* name, void* buffer, DWORD size, DWORD* needed) override {
        if (name == nullptr) return E_FAIL;
        const std::wstring_view wanted(name);
        if (wanted == L"FriendlyName") return AnswerText(context_.printerName(), buffer, size, needed);
        if (wanted == L"ModelName") {
            const auto info = context_.printer().GetPrinterInfo<PRINTER_INFO_2W>();
            if (!info || info->pDriverName == nullptr) return E_FAIL;
            // The name lies in the memory of info, so it must be copied out before info goes.
            return AnswerText(info->pDriverName, buffer, size, needed);
        }
        if (wanted == L"LastError") return AnswerFixed(host_.lastError, buffer, size, needed);
        if (wanted == L"PrinterHandle") return AnswerFixed(context_.printer().handle(), buffer, size, needed);
        return E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE DeviceMode(DWORD mode, DWORD function, DEVMODEW* settings, void* buffer,
                                         DWORD* result) override {
        const DWORD answer = RunCommand(mode, function, settings, buffer);
        // The call succeeds whatever the command does: the command's own outcome goes to result,
        // and is lost if that is null.
        if (result != nullptr) *result = answer;
        return S_OK;
    }

private:
    ~WOXDriverUI() override { CloseDeviceModeBinding(binding_.load()); }

    // Sizes are in bytes and include the terminator: a text of 3 characters needs 8. An
    // E_OUTOFMEMORY answer means that the buffer is missing or too small.
    static HRESULT AnswerText(std::wstring_view text, void* buffer, DWORD size, DWORD* needed) {
        if (text.size() >= kMaxPath) return E_FAIL;
        const DWORD bytes = static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t));
        // The size is reported before the buffer is checked, so that a caller can ask for it with
        // no buffer at all. It must put a nonzero value in needed first, as a zero is left alone.
        if (needed != nullptr && *needed != 0) *needed = bytes;
        if (buffer == nullptr || size < bytes) return E_OUTOFMEMORY;
        // A view need not end in a terminator, so the characters are copied alone and the
        // terminator is written after them.
        std::memcpy(buffer, text.data(), text.size() * sizeof(wchar_t));
        static_cast<wchar_t*>(buffer)[text.size()] = L'\0';
        return S_OK;
    }

    template <typename T>
    static HRESULT AnswerFixed(T value, void* buffer, DWORD size, DWORD* needed) {
        if (needed != nullptr && *needed != 0) *needed = sizeof(T);
        if (buffer == nullptr || size < sizeof(T)) return E_OUTOFMEMORY;
        // Copied as bytes, so the add-in's buffer need not be aligned for the value.
        std::memcpy(buffer, &value, sizeof(T));
        return S_OK;
    }

    // Takes one of three ways. Without a record, the context's own services answer if its kind
    // serves settings commands, and otherwise the device-mode engine does, without a binding. With
    // a record, the engine works on a copy, under the binding that the object's commands share,
    // and the result is copied back.
    DWORD RunCommand(DWORD mode, DWORD function, DEVMODEW* settings, void* buffer) {
        // Holds what the engine opens for this command until the function returns.
        CallResources call;
        if (settings == nullptr) {
            // Elsewhere the device-mode interface answers, which takes no command without a record.
            if (!ServesSettingsCommands(context_.kind())) {
                return RunDeviceModeCommand(
                    {.printerName = context_.printerName(), .mode = mode, .function = function, .buffer = buffer},
                    call);
            }
            return std::to_underlying(context_.services().RunSettingsCommand(
                static_cast<SdkMode>(mode), static_cast<SdkFunctionId>(function), SdkBuffer(buffer)));
        }
        // The copy holds every byte that the record claims, as the engine reads them all; no more than the
        // driver's own record goes back.
        const size_t claimed = size_t{settings->dmSize} + settings->dmDriverExtra;
        // If a record claims 220 + 1000 = 1220 bytes and the driver's own takes 1100, then 1220
        // are copied in and 1100 go back. The smaller of the two keeps the copy back within both
        // the caller's record and the copy.
        const size_t size = std::min<size_t>(claimed, GetSerializedRecordSize(context_.core()));
        Bytes copy;
        try {
            copy.assign(reinterpret_cast<const std::byte*>(settings),
                        reinterpret_cast<const std::byte*>(settings) + claimed);
        } catch (const std::bad_alloc&) {
            return std::to_underlying(DeviceModeResult::Failed);
        }
        // Points into the copy, which must not be resized from here on.
        auto* record = reinterpret_cast<DEVMODEW*>(copy.data());
        DeviceModeBinding* binding = SharedBinding(record);
        std::optional<BindingUse> use;
        // The use is held until the function returns, so that it covers the whole command. A
        // binding that refuses it makes the command fail as busy, with the caller's record
        // untouched. Without a binding the command still runs.
        if (binding != nullptr && !use.emplace(*binding)) {
            SetLastError(ERROR_BUSY);
            return std::to_underlying(DeviceModeResult::Failed);
        }
        const uint32_t answer = RunDeviceModeCommand({.printerName = context_.printerName(),
                                                      .binding = binding,
                                                      .mode = mode,
                                                      .function = function,
                                                      .settings = record,
                                                      .buffer = buffer},
                                                     call);
        // Copied back whatever the answer is, so changes made by a command that then failed reach
        // the caller too.
        std::memcpy(settings, copy.data(), size);
        return answer;
    }

    /// The binding that the object's commands with a record share, made by the first of them. An add-in may call
    /// from several threads: of two that make it at once, the one that is stored first is kept, and the other goes
    /// before any call is in it.
    DeviceModeBinding* SharedBinding(const DEVMODEW* record) {
        if (DeviceModeBinding* made = binding_.load()) return made;
        auto fresh = OpenDeviceModeBinding(context_.printerName(), record);
        DeviceModeBinding* stored = nullptr;
        // The exchange succeeds only while the field is still null, and ownership then passes from
        // fresh to the object. If another thread was first, stored receives its binding and fresh
        // closes the spare one.
        if (fresh && binding_.compare_exchange_strong(stored, fresh.get())) return fresh.release();
        // Where opening failed, stored is still null, but another thread may have succeeded
        // meanwhile, hence the second look. A failure is not remembered: the next command tries
        // again.
        return stored != nullptr ? stored : binding_.load();
    }

    DriverContext& context_;
    const HostState& host_;
    /// Closed with the object; a call that is still in it deletes it as it ends.
    std::atomic<DeviceModeBinding*> binding_{nullptr};
};

// Owns its value: clearing the variant frees the string, or releases the interface, that it holds.
struct WOXProperty {
    std::wstring name;
    VARIANT value;
    ~WOXProperty() { VariantClear(&value); }
};

// The wider callback object: it passes properties and commands on to an inner WOXDriverUI and adds
// a list of named values. Its methods fail until it has been asked for its own interface through
// QueryInterface, because that request makes the inner object. The host hands one such object to
// its add-ins, so they share the list.
class WOXDriverUI2 final : public AddinSideObject<IWOXDriverUI2> {
public:
    WOXDriverUI2(DriverContext& context, const HostState& host) : context_(context), host_(host) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        // The inner object and the list come with the first request for this interface.
        if (iid == kIID_IWOXDriverUI2 && object != nullptr && inner_ == nullptr) {
            // The inner object's first reference belongs to this object, which gives it up in its
            // destructor.
            inner_ = new (std::nothrow) WOXDriverUI(context_, host_);
            if (inner_ == nullptr) return E_OUTOFMEMORY;
            listReady_ = true;
        }
        return Answer(iid == kIID_IWOXDriverUI2 || iid == IID_IUnknown, object);
    }

    HRESULT STDMETHODCALLTYPE GetProperty(const wchar_t* name, void* buffer, DWORD size, DWORD* needed) override {
        return inner_ ? inner_->GetProperty(name, buffer, size, needed) : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE DeviceMode(DWORD mode, DWORD function, DEVMODEW* settings, void* buffer,
                                         DWORD* result) override {
        return inner_ ? inner_->DeviceMode(mode, function, settings, buffer, result) : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE GetNamedProperty(const wchar_t* name, VARIANT* value) override {
        if (!listReady_) return E_FAIL;
        if (name == nullptr) return E_INVALIDARG;
        const auto found = Find(name);
        if (found == properties_.end()) return E_FAIL;
        // A null value is allowed, and turns the call into a test of whether the name exists.
        if (value == nullptr) return S_OK;
        // Clearing reads the old content, so the caller must pass an initialised variant.
        VariantClear(value);
        return SUCCEEDED(VariantCopy(value, &(*found)->value)) ? S_OK : E_FAIL;
    }

    HRESULT STDMETHODCALLTYPE SetNamedProperty(const wchar_t* name, const VARIANT* value) override {
        if (!listReady_) return E_FAIL;
        if (name == nullptr || value == nullptr) return E_INVALIDARG;
        // The search for the end is bounded; an empty name, or one with no end within the bound,
        // is refused.
        const size_t length = wcsnlen(name, 0x7FFFFFFF);
        if (length == 0 || length >= 0x7FFFFFFF) return E_INVALIDARG;
        // A value, once kept, stays until it is removed.
        if (Find(name) != properties_.end()) return E_FAIL;
        // An exception must not leave through a COM interface, so a lack of memory becomes a
        // failure code and the list stays as it was.
        try {
            auto node = std::make_unique<WOXProperty>();
            // VariantCopy clears its target before it writes, so the target must be a valid
            // variant first.
            VariantInit(&node->value);
            node->name.assign(name, length);
            // The list gets a copy of its own: a string is duplicated and an interface gains a
            // reference, so the caller may clear its value afterwards.
            if (FAILED(VariantCopy(&node->value, const_cast<VARIANT*>(value)))) return E_FAIL;
            properties_.insert(properties_.begin(), std::move(node));
        } catch (const std::bad_alloc&) {
            return E_FAIL;
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE RemoveNamedProperty(const wchar_t* name) override {
        if (!listReady_) return E_FAIL;
        if (name == nullptr) return E_INVALIDARG;
        const auto found = Find(name);
        if (found == properties_.end()) return E_FAIL;
        // Erasing the node clears its variant too. The name can then be set anew, which is the way
        // to change a value.
        properties_.erase(found);
        return S_OK;
    }

private:
    ~WOXDriverUI2() override {
        if (inner_ != nullptr) inner_->Release();
    }

    // Compares with case. As SetNamedProperty refuses a name that is present, there is at most one
    // match. The iterator holds until the list next changes.
    std::vector<std::unique_ptr<WOXProperty>>::iterator Find(const wchar_t* name) {
        const std::wstring_view wanted(name);
        return std::ranges::find_if(properties_, [&](const auto& node) { return node->name == wanted; });
    }

    DriverContext& context_;
    const HostState& host_;
    WOXDriverUI* inner_ = nullptr;
    bool listReady_ = false;
    std::vector<std::unique_ptr<WOXProperty>> properties_;
};

/// Loads one add-in module and makes its object; empty when any step fails.
struct LoadedAddin {
    ComPtr<IWOXAddin> addin;
    LPFNCANUNLOADNOW canUnloadNow = nullptr;
    // Members are destroyed from the last to the first, which would unload the module before the
    // add-in is released. The host therefore resets them by hand in the right order.
    UniqueModule module;
    DWORD flags = 0;
};

std::optional<LoadedAddin> LoadAddinModule(DriverContext& context, const std::wstring& moduleName) {
    // Declared before the interfaces below, so that on an early return they are released while the
    // module's code is still loaded.
    UniqueModule module = context.services().LoadDriverModule(moduleName);
    if (!module) return std::nullopt;
    const auto getClassObject = reinterpret_cast<LPFNGETCLASSOBJECT>(
        reinterpret_cast<void*>(GetProcAddress(module.get(), "DllGetClassObject")));
    const auto canUnloadNow =
        reinterpret_cast<LPFNCANUNLOADNOW>(reinterpret_cast<void*>(GetProcAddress(module.get(), "DllCanUnloadNow")));
    // Both exports are required, and checked before anything is made: the host calls the second
    // one without a test as it shuts down.
    if (getClassObject == nullptr || canUnloadNow == nullptr) return std::nullopt;

    ComPtr<IClassFactory> factory;
    if (FAILED(getClassObject(kAddinClassId, IID_IClassFactory, factory.putVoid())) || !factory) return std::nullopt;
    ComPtr<IUnknown> object;
    if (FAILED(factory->CreateInstance(nullptr, IID_IUnknown, object.putVoid())) || !object) return std::nullopt;
    ComPtr<IWOXAddin> addin;
    if (FAILED(object->QueryInterface(kIID_IWOXAddin, addin.putVoid())) || !addin) return std::nullopt;
    // The module moves into the result, so it stays loaded while the factory and the first object
    // are released on return.
    return LoadedAddin{.addin = std::move(addin), .canUnloadNow = canUnloadNow, .module = std::move(module)};
}

// The host of the loaded add-ins. Load is to be called once, before any event is passed on; the
// destructor then lets the add-ins go.
class AddinHostRecord final : public Addins {
public:
    explicit AddinHostRecord(DriverContext& context) : context_(context) { state_.context = &context; }

    // The callback objects keep the address of state_, so the record must stay where it was made.
    AddinHostRecord(const AddinHostRecord&) = delete;
    AddinHostRecord& operator=(const AddinHostRecord&) = delete;

    ~AddinHostRecord() override {
        const LastErrorKeeper keeper;
        state_.lastError = keeper.saved();
        for (LoadedAddin& entry : entries_) {
            // Releasing the object runs code of its module, so the module must go after it.
            entry.addin.reset();
            entry.canUnloadNow();
            entry.module.reset();
        }
        entries_.clear();
        // The host's own reference goes last, so that the object is still there while the add-ins
        // release theirs.
        if (driverUI2_ != nullptr) driverUI2_->Release();
    }

    /// False when no add-in could be loaded.
    bool Load(const std::vector<AddinFile>& files) {
        const LastErrorKeeper keeper;
        state_.lastError = keeper.saved();
        // A local reference, dropped at the end of Load. The object lives on if an add-in has
        // taken a reference.
        auto* driverUI = new (std::nothrow) WOXDriverUI(context_, state_);
        for (const AddinFile& file : files) {
            // A module that cannot be loaded is left out and the others carry on.
            if (auto loaded = LoadAddinModule(context_, file.module)) entries_.push_back(std::move(*loaded));
        }
        if (!entries_.empty()) {
            driverUI2_ = new (std::nothrow) WOXDriverUI2(context_, state_);
            for (LoadedAddin& entry : entries_) {
                // The wider interface is offered first, the older one if the add-in refuses it. An
                // add-in that refuses both stays in the list.
                const bool initialized = driverUI2_ != nullptr && SUCCEEDED(entry.addin->Initialize(driverUI2_));
                if (!initialized && driverUI != nullptr) entry.addin->Initialize(driverUI);
                DWORD flags = 0;
                // If the flags cannot be had they stay 0, and ForEach never calls that add-in.
                if (SUCCEEDED(entry.addin->GetFlags(&flags))) entry.flags = flags;
            }
        }
        if (driverUI != nullptr) driverUI->Release();
        return !entries_.empty();
    }

    bool EditDevMode(MutableByteView record) override {
        if (record.size() < sizeof(DEVMODEW)) return false;
        const Bytes before(record.begin(), record.end());
        // Read before the add-ins edit the record, as the old state of the flags cannot be told
        // from it afterwards. An unreadable record gives no flags, and the correction below is
        // skipped.
        const std::optional<Flags<JobFlag>> jobFlags = JobFlagsOf(record);
        ForEach(addin_flag::kEditDevMode,
                [&](IWOXAddin& addin) { addin.EditDevMode(reinterpret_cast<DEVMODEW*>(record.data())); });
        if (jobFlags && jobFlags->has(JobFlag::Folverin)) KeepHostProcessingRequest(record, *jobFlags);
        // Compared after the correction, so the answer describes the record as the caller gets it
        // back.
        return !std::ranges::equal(before, record);
    }

    std::optional<AddinPageBlocks> AddDocumentSheetPages(const AddinDocumentSheetRequest& request) override {
        // The add-ins get a pointer that they may write through, so they work on a copy and the
        // caller's structure keeps its fields. They share this copy: what one changes, the next
        // sees.
        AddinDocumentSheetRequest copy = request;
        return CollectPages(addin_flag::kDocumentSheetPages,
                            [&](IWOXAddin& addin, AddinPageBlock** slot) { addin.AddDocumentSheetPages(&copy, slot); });
    }

    std::optional<AddinPageBlocks> AddDeviceSheetPages(const DEVICEPROPERTYHEADER& request) override {
        DEVICEPROPERTYHEADER copy = request;
        return CollectPages(addin_flag::kDeviceSheetPages,
                            [&](IWOXAddin& addin, AddinPageBlock** slot) { addin.AddDeviceSheetPages(&copy, slot); });
    }

    void OnPrinterEvent(const PrinterEvent& event) override {
        ForEach(addin_flag::kPrinterEvent, [&](IWOXAddin& addin) {
            addin.OnPrinterEvent(event.printerName, event.code, event.flags, event.parameter);
        });
    }

    void OnUpgradePrinter(DWORD level, BYTE* information) override {
        ForEach(addin_flag::kUpgradePrinter, [&](IWOXAddin& addin) { addin.OnUpgradePrinter(level, information); });
    }

    // False when an add-in cancels the job, which counts at the document start alone. The
    // remaining add-ins are still called after one has cancelled.
    bool OnDocumentEvent(const DocumentEvent& event, bool cancelled) override {
        const bool startDoc = static_cast<DWORD>(event.code) == kStartDocEvent;
        const bool markCancelled = startDoc && cancelled;
        CoreContext& core = context_.core();
        const DWORD recordedBefore = core.GetCoreLastError();
        bool cancels = false;
        ForEach(addin_flag::kDocumentEvent, [&](IWOXAddin& addin) {
            // Set again before each add-in, since the one before may have recorded something else.
            if (markCancelled) core.SetCoreLastError(kCancelledError);
            const HRESULT answer =
                addin.OnDocumentEvent(event.printer, event.dc, event.code, event.inputSize, event.input);
            if (startDoc && answer == kAddinCancelsJob) cancels = true;
        });
        // The mark is taken back if it is still there. With 0 recorded before, an add-in that
        // leaves the 63 alone brings back 0, while one that records 5 leaves 5 standing.
        if (markCancelled && !entries_.empty() && core.GetCoreLastError() == kCancelledError) {
            core.SetCoreLastError(recordedBefore);
        }
        return !cancels;
    }

    // One list for each add-in that has the flag, in call order. An add-in without the flag adds
    // none, so a list's position is not that of its entry.
    std::vector<std::vector<DWORD>> QueryDocumentEventFilter() override {
        std::vector<std::vector<DWORD>> lists;
        ForEach(addin_flag::kDocumentEventFilter, [&](IWOXAddin& addin) {
            DWORD* raw = nullptr;
            addin.GetDocumentEventFilter(&raw);
            // The add-in allocates the block in task memory, and the host frees it here once the
            // codes are copied.
            const UniqueTaskMemory<DWORD> block(raw);
            std::vector<DWORD> codes;
            // The list ends at a zero: 5, 7, 0 gives two codes. A null block gives an empty list.
            for (size_t i = 0; raw != nullptr && i < kMaxFilterCodes && raw[i] != 0; ++i) codes.push_back(raw[i]);
            lists.push_back(std::move(codes));
        });
        return lists;
    }

    std::optional<uint32_t> OnDeviceModeCall(uint32_t mode, uint32_t function, DEVMODEW* settings,
                                             void* buffer) override {
        std::optional<uint32_t> handled;
        ForEach(addin_flag::kDeviceModeCall, [&](IWOXAddin& addin) {
            // The answer of an add-in that handles the call without setting a result.
            DWORD result = 1;
            // Any code but S_OK, even another success code, means not handled. If several add-ins
            // handle the call, the last one's result is returned; if none does, the result is
            // empty.
            if (addin.OnDeviceModeCall(mode, function, settings, buffer, &result) == S_OK) handled = result;
        });
        return handled;
    }

private:
    std::optional<Flags<JobFlag>> JobFlagsOf(ByteView record) {
        const auto settings = LoadSerializedRecord(context_.core(), record);
        return settings ? std::optional(settings->job.flags) : std::nullopt;
    }

    /// While the pages are processed on the host, whether the driver asked for that is the driver's own business:
    /// an add-in's edit of that bit is undone, and the rest of its edits kept.
    void KeepHostProcessingRequest(MutableByteView record, Flags<JobFlag> before) {
        // Read again from the edited bytes, so that storing it keeps the add-ins' other edits.
        auto settings = LoadSerializedRecord(context_.core(), record);
        if (!settings) return;
        Flags<JobFlag>& flags = settings->job.flags;
        const bool requested = before.has(JobFlag::FolverinSwitch);
        // If the bit is as it was, the record is not stored again, and its bytes stay as the
        // add-ins left them.
        if (flags.has(JobFlag::FolverinSwitch) == requested) return;
        flags.Assign(JobFlag::FolverinSwitch, requested);
        StoreSerializedRecord(context_.core(), record, *settings);
    }

    template <typename Call>
    static void CallWithSlot(Call& call, IWOXAddin& addin, size_t index) {
        // Lets ForEach take two kinds of callable: those that need the entry's index and those
        // that take the add-in alone.
        if constexpr (std::is_invocable_v<Call&, IWOXAddin&, size_t>) {
            call(addin, index);
        } else {
            call(addin);
        }
    }

    template <typename Call>
    void ForEach(DWORD flag, Call&& call) {
        if (entries_.empty()) return;
        const LastErrorKeeper keeper;
        // Recorded before the first call, so that add-ins that ask for LastError see the value
        // from before the round, whatever the calls do to the thread's own.
        state_.lastError = keeper.saved();
        for (size_t i = 0; i < entries_.size(); ++i) {
            // The index is the entry's place in the list, not the number of calls so far, so it
            // also fits a table with one slot for each entry.
            if ((entries_[i].flags & flag) != 0) CallWithSlot(call, *entries_[i].addin, i);
        }
    }

    /// Each add-in fills its own slot; the blocks are handed on whole, for the caller to read and free.
    template <typename Call>
    std::optional<AddinPageBlocks> CollectPages(DWORD flag, Call&& call) {
        // Sized for all entries, so an add-in that lacks the flag or adds no pages just leaves its
        // slot null. The blocks come out in call order, and the result has a value even if it is
        // empty.
        std::vector<AddinPageBlock*> slots(entries_.size(), nullptr);
        ForEach(flag, [&](IWOXAddin& addin, size_t index) { call(addin, &slots[index]); });
        AddinPageBlocks blocks;
        for (AddinPageBlock* block : slots) {
            if (block != nullptr) blocks.emplace_back(block);
        }
        return blocks;
    }

    DriverContext& context_;
    HostState state_;
    std::vector<LoadedAddin> entries_;
    WOXDriverUI2* driverUI2_ = nullptr;
};

}  // namespace

// Gives the paths of the add-in files, not of the modules that they name. Nothing is loaded, so a
// file whose module would fail to load is listed too.
std::vector<std::wstring> ListAddins(DriverContext& context) {
    std::vector<std::wstring> paths;
    for (AddinFile& file : FindAddins(context)) paths.push_back(std::move(file.path));
    return paths;
}

std::unique_ptr<Addins> LoadAddins(DriverContext& context) {
    // Made first and so destroyed last: the thread's error is put back after the search, the
    // loading and, where no module loads, the host's removal.
    const LastErrorKeeper keeper;
    const std::vector<AddinFile> files = FindAddins(context);
    if (files.empty()) return nullptr;
    auto host = std::make_unique<AddinHostRecord>(context);
    // An empty host is not handed out: the caller gets null both when no add-in is switched on and
    // when none can be loaded.
    if (!host->Load(files)) return nullptr;
    return host;
}

}  // namespace velmo
