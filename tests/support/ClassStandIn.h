#pragma once

#include <doctest/doctest.h>

#include <initializer_list>
#include <vector>

#include "base/Com.h"
#include "base/Windows.h"

namespace velmo {

/// Stands for system COM classes in the test program while it lives: creating one of `classes` gives this object,
/// which implements `Interfaces` and answers for each of them through `Find`. It joins the thread to COM first. Every
/// reference given out must be given back by the time it goes.
///
///     class ScriptedService final : public ClassStandIn<IService> { ... };
template <class... Interfaces>
class ClassStandIn : public IClassFactory, public Interfaces... {
public:
    explicit ClassStandIn(std::initializer_list<CLSID> classes) {
        IClassFactory* factory = this;
        for (const CLSID& type : classes) {
            DWORD cookie = 0;
            REQUIRE(SUCCEEDED(CoRegisterClassObject(type, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie)));
            cookies_.push_back(cookie);
        }
    }
    virtual ~ClassStandIn() {
        for (const DWORD cookie : cookies_) CoRevokeClassObject(cookie);
        CHECK(references_ == 0);
    }
    ClassStandIn(const ClassStandIn&) = delete;
    ClassStandIn& operator=(const ClassStandIn&) = delete;

    HRESULT WINAPI QueryInterface(REFIID iid, void** object) override {
        *object = iid == IID_IUnknown || iid == IID_IClassFactory ? static_cast<IClassFactory*>(this) : Find(iid);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    ULONG WINAPI AddRef() override { return ++references_; }
    ULONG WINAPI Release() override { return --references_; }
    HRESULT WINAPI CreateInstance(IUnknown*, REFIID iid, void** object) override { return QueryInterface(iid, object); }
    HRESULT WINAPI LockServer(BOOL) override { return S_OK; }

protected:
    /// The interface of `iid` among `Interfaces`, or null.
    virtual void* Find(REFIID iid) = 0;

private:
    ComApartment apartment_;
    std::vector<DWORD> cookies_;
    ULONG references_ = 0;
};

}  // namespace velmo
