// A UI add-in module that serves the add-ins' class as any other would, but leaves what its objects do to the
// program that prints: the program exports `MakeTestAddin`, and is asked for an object under the module's file name
// without its extension, so that copies of this module under other names are add-ins of their own.

#include <string>

#include "entry/addins/AddinInterfaces.h"

namespace {

using MakeTestAddin = HRESULT(WINAPI*)(const wchar_t* name, IUnknown** addin);

HMODULE self = nullptr;

std::wstring OwnName() {
    std::wstring path(MAX_PATH, L'\0');
    path.resize(GetModuleFileNameW(self, path.data(), MAX_PATH));
    const size_t slash = path.find_last_of(L'\\');
    std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.rfind(L'.'));
}

/// Lives as long as the module; its reference count means nothing.
class Factory final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = iid == IID_IUnknown || iid == IID_IClassFactory ? this : nullptr;
        return *object != nullptr ? S_OK : E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override {
        if (object == nullptr) return E_POINTER;
        *object = nullptr;
        if (outer != nullptr) return CLASS_E_NOAGGREGATION;
        const auto make = reinterpret_cast<MakeTestAddin>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "MakeTestAddin")));
        if (make == nullptr) return E_FAIL;
        IUnknown* addin = nullptr;
        const HRESULT made = make(OwnName().c_str(), &addin);
        if (FAILED(made) || addin == nullptr) return FAILED(made) ? made : E_FAIL;
        const HRESULT asked = addin->QueryInterface(iid, object);
        addin->Release();
        return asked;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL /*lock*/) override { return S_OK; }
};

Factory factory;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) self = instance;
    return TRUE;
}

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID id, REFIID iid, void** object) {
    if (object == nullptr) return E_POINTER;
    *object = nullptr;
    if (id != velmo::kAddinClassId) return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(iid, object);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() {
    return S_OK;
}
