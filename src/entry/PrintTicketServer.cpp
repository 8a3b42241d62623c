// The module as a COM server. Its one class is the print-ticket provider, which checks the host's arguments and leaves
// the work to the converter of its driver context.

#include <atomic>
#include <memory>
#include <new>

#include "base/Com.h"
#include "base/CrashGuard.h"
#include "base/Lock.h"
#include "base/PrintTicketInterface.h"
#include "base/SpoolerReadScope.h"
#include "base/Trace.h"
#include "core/record/SerializedRecord.h"
#include "entry/ContextFactory.h"
#include "printticket/PCLPrintTicket.h"
#include "printticket/Snapshot.h"
#include "printticket/schema/SchemaDocument.h"

namespace velmo {
namespace {

/// The live objects and the locks of `LockServer`. The module may be unloaded while there are none.
constinit std::atomic<ULONG> serverLockCount = 0;

/// Keeps the module loaded for as long as it lives.
class VrqLockManager {
public:
    VrqLockManager() { ++serverLockCount; }
    VrqLockManager(const VrqLockManager&) = delete;
    VrqLockManager& operator=(const VrqLockManager&) = delete;
    virtual ~VrqLockManager() { --serverLockCount; }
};

/// Whether the document is a print ticket: its root is the framework's PrintTicket. An empty document, or one of
/// another kind, is refused before anything of it is applied, so that the settings stay as they were.
bool IsPrintTicket(IXMLDOMDocument2& document) {
    ComPtr<IXMLDOMElement> root;
    if (document.get_documentElement(root.put()) != S_OK || !root) return false;
    BSTR name = nullptr;
    BSTR uri = nullptr;
    root->get_baseName(&name);
    const UniqueBstr ownedName(name);
    root->get_namespaceURI(&uri);
    const UniqueBstr ownedUri(uri);
    return BstrText(name) == L"PrintTicket" && BstrText(uri) == UriOf(Namespace::Framework);
}

/// `IUnknown` for an object with one interface. The object starts with one reference.
template <typename Interface>
class ComObject : public Interface, private VrqLockManager {
public:
    STDMETHODIMP QueryInterface(REFIID iid, void** object) final {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (iid != IID_IUnknown && iid != __uuidof(Interface)) return E_NOINTERFACE;
        *object = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }

    STDMETHODIMP_(ULONG) AddRef() final { return ++references_; }

    STDMETHODIMP_(ULONG) Release() final {
        const ULONG left = --references_;
        if (left == 0) RunGuarded(L"Release", [this] { delete this; });
        return left;
    }

private:
    std::atomic<ULONG> references_ = 1;
};

template <typename Object>
HRESULT CreateComObject(REFIID iid, void** object) {
    try {
        const auto made = ComPtr<Object>::Adopt(new (std::nothrow) Object);
        return made ? made->QueryInterface(iid, object) : E_OUTOFMEMORY;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;  // the system could not set up its lock
    }
}

/// A copy in task memory, which the host frees. Null when memory runs out.
template <typename T>
T* CopyForHost(ByteView bytes) {
    void* copy = CoTaskMemAlloc(bytes.size());
    CopyBytes(WritableBytesAt(copy, bytes.size()), bytes);
    return static_cast<T*>(copy);
}

/// Bound to the printer of the first `GetSupportedVersions` that succeeds. The print system calls a provider from any
/// of its threads, and its context serves one call at a time, so calls on one provider wait for each other.
class VrqPrintTicketProvider final : public ComObject<IPrintTicketProvider> {
public:
    STDMETHODIMP GetSupportedVersions(HANDLE printer, INT** versions, INT* count) override {
        if (versions == nullptr || count == nullptr) return E_INVALIDARG;
        *versions = nullptr;
        *count = 0;
        const ScopedLock oneCallAtATime(calls_);
        const SpoolerReadScope oneRead;
        return Guarded(L"GetSupportedVersions", E_FAIL, [&] {
            if (const HRESULT bound = Bind(printer); FAILED(bound)) return bound;
            const std::optional<INT> version = handler_->version();
            if (!version) return E_FAIL;
            *versions = CopyForHost<INT>(BytesOf(*version));
            *count = *versions ? 1 : 0;
            return *versions ? S_OK : E_OUTOFMEMORY;
        });
    }

    STDMETHODIMP BindPrinter(HANDLE printer, INT /*version*/, DWORD* options, DWORD* devModeFlags, INT* namespaceCount,
                             BSTR** namespaces) override {
        if (!printer || !options || !devModeFlags || !namespaceCount || !namespaces) return E_INVALIDARG;
        *options = *devModeFlags = 0;
        *namespaceCount = 0;
        *namespaces = nullptr;
        return WithHandler(L"BindPrinter", [&] {
            *devModeFlags = handler_->GetDevModeFlags();
            UniqueBstr uri = MakeBstr(UriOf(Namespace::Private));
            *namespaces = uri ? static_cast<BSTR*>(CoTaskMemAlloc(sizeof(BSTR))) : nullptr;
            if (*namespaces == nullptr) return E_OUTOFMEMORY;
            **namespaces = uri.release();
            *namespaceCount = 1;
            return S_OK;
        });
    }

    STDMETHODIMP QueryDeviceNamespace(BSTR* defaultNamespace) override {
        if (defaultNamespace == nullptr) return E_INVALIDARG;
        *defaultNamespace = nullptr;
        return WithHandler(L"QueryDeviceNamespace", [&] {
            *defaultNamespace = MakeBstr(UriOf(Namespace::Private)).release();
            return *defaultNamespace ? S_OK : E_OUTOFMEMORY;
        });
    }

    STDMETHODIMP ConvertPrintTicketToDevMode(IXMLDOMDocument2* ticket, ULONG inputSize, DEVMODEW* input,
                                             ULONG* outputSize, DEVMODEW** output) override {
        if (!ticket || inputSize == 0 || !input || !outputSize || !output) return E_INVALIDARG;
        *outputSize = 0;
        *output = nullptr;
        return WithHandler(L"ConvertPrintTicketToDevMode", [&] {
            if (!IsPrintTicket(*ticket)) return kNotATicket;
            const Bytes record = handler_->ConvertPrintTicketToDevMode(*ticket);
            if (record.empty()) return E_FAIL;
            *output = CopyForHost<DEVMODEW>(record);
            if (*output == nullptr) return E_OUTOFMEMORY;
            *outputSize = static_cast<ULONG>(record.size());
            return S_OK;
        });
    }

    STDMETHODIMP ConvertDevModeToPrintTicket(ULONG size, DEVMODEW* settings, IXMLDOMDocument2* ticket) override {
        return WithHandler(L"ConvertDevModeToPrintTicket", [&] {
            const ByteView record = WritableBytesAt(settings, size);
            if (ticket == nullptr || !IsWholeRecord(record)) return E_INVALIDARG;
            return handler_->ConvertDevModeToPrintTicket(record, *ticket);
        });
    }

    STDMETHODIMP GetPrintCapabilities(IXMLDOMDocument2* ticket, IXMLDOMDocument2** capabilities) override {
        if (capabilities == nullptr) return E_POINTER;
        return WithHandler(L"GetPrintCapabilities", [&] {
            if (ticket != nullptr && !IsPrintTicket(*ticket)) return kNotATicket;
            if (*capabilities != nullptr) return handler_->GetPrintCapabilities(ticket, **capabilities);
            XmlDocument made = CreateXmlDocument();
            const HRESULT result = made ? handler_->GetPrintCapabilities(ticket, *made) : E_FAIL;
            if (SUCCEEDED(result)) *capabilities = made.release();
            return result;
        });
    }

    STDMETHODIMP ValidatePrintTicket(IXMLDOMDocument2* ticket) override {
        if (ticket == nullptr) return E_POINTER;
        return WithHandler(L"ValidatePrintTicket", [&] {
            if (!IsPrintTicket(*ticket)) return kNotATicket;
            handler_->ValidatePrintTicket(*ticket);
            return kTicketConflictResolved;
        });
    }

private:
    HRESULT Bind(HANDLE printer) {
        if (!context_ && printer != nullptr) {
            if (const auto info = Printer(printer).GetPrinterInfo<PRINTER_INFO_2W>()) {
                // A damaged stored record is left out, and the driver's defaults stand in for it.
                const bool readable = !SettingsRecordWithin(info.bytesFrom(info->pDevMode)).empty();
                context_ = CreateDriverContext({.printer = printer,
                                                .printerName = ZStringView(info->pPrinterName),
                                                .kind = EntryKind::PrintTicket,
                                                .subKind = EntrySubKind::SettingsCommands,
                                                .settings = readable ? info->pDevMode : nullptr});
            }
        }
        if (!context_) return E_FAIL;
        PCLPrintTicket* handler = context_->userData().printTicket();
        if (handler == nullptr) return E_OUTOFMEMORY;  // the context could not make it
        const HRESULT result = handler->Initialize();
        handler_ = SUCCEEDED(result) ? handler : nullptr;
        return result;
    }

    /// Each method answers one question of the host, which reads the printer's values once.
    template <typename Work>
    HRESULT WithHandler(const wchar_t* name, Work work) {
        const ScopedLock oneCallAtATime(calls_);
        if (handler_ == nullptr) return E_UNEXPECTED;
        const SpoolerReadScope oneRead;
        return Guarded(name, E_FAIL, [&] {
            try {
                return work();
            } catch (const std::bad_alloc&) {
                return E_OUTOFMEMORY;
            }
        });
    }

    const ComApartment apartment_;
    /// Taken outside the guard, so that a call that faults still lets the next one in.
    CriticalSection calls_;
    std::unique_ptr<DriverContext> context_;
    /// The context's converter, once it is ready.
    PCLPrintTicket* handler_ = nullptr;
};

class VrqClassFactory final : public ComObject<IClassFactory> {
public:
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        return outer ? CLASS_E_NOAGGREGATION : CreateComObject<VrqPrintTicketProvider>(iid, object);
    }

    STDMETHODIMP LockServer(BOOL lock) override {
        lock ? ++serverLockCount : --serverLockCount;
        return S_OK;
    }
};

}  // namespace
}  // namespace velmo

using namespace velmo;

/// Exported as DllGetClassObject. Its callers may pass null for either id, which a reference cannot carry, and none of
/// the three addresses need be aligned, so they come as pointers and are read and written by copy. Most callers
/// declare the ids as references, which are the same addresses: the checked build is not to hold that against them.
extern "C" HRESULT WINAPI GetPrintTicketClassObject(const CLSID* classId, const IID* iid, void** object);

__attribute__((no_sanitize("function"))) HRESULT WINAPI GetPrintTicketClassObject(const CLSID* classId, const IID* iid,
                                                                                  void** object) {
    TraceScope trace;
    return trace.Result(Guarded(L"DllGetClassObject", E_FAIL, [&] {
        StoreFieldAt<void*>(object, 0, nullptr);
        // A null id reads as the null id, which names no class and no interface.
        if (FieldAt<CLSID>(classId) != kPrintTicketProviderClass) return CLASS_E_CLASSNOTAVAILABLE;
        void* factory = nullptr;
        const HRESULT result =
            CreateComObject<VrqClassFactory>(FieldAt<IID>(iid), object != nullptr ? &factory : nullptr);
        StoreFieldAt(object, 0, factory);
        return result;
    }));
}

STDAPI DllCanUnloadNow() {
    return serverLockCount == 0 ? S_OK : S_FALSE;
}
