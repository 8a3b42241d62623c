#pragma once

#include <string_view>
#include <utility>

#include "base/Handles.h"

// clang-format off
#include <oleauto.h>
// clang-format on

namespace velmo {

/// Holds one reference to a COM object.
template <typename Interface>
class ComPtr {
public:
    ComPtr() = default;
    /// Adds a reference of its own; `Adopt` takes over the caller's instead.
    explicit ComPtr(Interface* object) : object_(object) {
        if (object_) object_->AddRef();
    }
    ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
    ComPtr(ComPtr&& other) noexcept : object_(other.release()) {}
    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~ComPtr() { reset(); }

    /// Takes over the reference that the caller holds.
    [[nodiscard]] static ComPtr Adopt(Interface* object) {
        ComPtr result;
        result.object_ = object;
        return result;
    }

    [[nodiscard]] Interface* get() const { return object_; }
    Interface* operator->() const { return object_; }
    Interface& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    /// Drops what is held and returns the place where a call stores a new reference.
    [[nodiscard]] Interface** put() {
        reset();
        return &object_;
    }
    [[nodiscard]] void** putVoid() { return reinterpret_cast<void**>(put()); }

    /// Hands the reference to the caller.
    Interface* release() { return std::exchange(object_, nullptr); }

    void reset() {
        if (Interface* old = release()) old->Release();
    }

    /// Another interface of the same object; empty when the object does not have it.
    template <typename Other>
    [[nodiscard]] ComPtr<Other> Query(REFIID iid = __uuidof(Other)) const {
        ComPtr<Other> other;
        if (object_) object_->QueryInterface(iid, other.putVoid());
        return other;
    }

private:
    Interface* object_ = nullptr;
};

/// Keeps COM initialised on the calling thread, and leaves alone an apartment of another kind that the host set up.
class ComApartment {
public:
    explicit ComApartment(COINIT model = COINIT_APARTMENTTHREADED) : result_(CoInitializeEx(nullptr, model)) {}
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;
    /// Leaves the apartment only on the thread that joined it. An object that holds one may be released on another
    /// of the host's threads, whose own apartment must stay as it is; the joining thread then stays in its apartment.
    ~ComApartment() {
        if (SUCCEEDED(result_) && GetCurrentThreadId() == thread_) CoUninitialize();
    }

    /// Whether COM calls can be made, in this apartment or in the host's.
    [[nodiscard]] bool usable() const { return SUCCEEDED(result_) || result_ == RPC_E_CHANGED_MODE; }
    [[nodiscard]] HRESULT result() const { return result_; }

private:
    HRESULT result_;
    DWORD thread_ = GetCurrentThreadId();
};

using UniqueBstr = UniqueHandle<BSTR, CloseWith<SysFreeString>>;

/// A copy of `text` as a `BSTR`; empty when memory runs out.
inline UniqueBstr MakeBstr(std::wstring_view text) {
    return UniqueBstr(SysAllocStringLen(text.data(), static_cast<UINT>(text.size())));
}

/// The text of a `BSTR`, of which null is the empty one.
inline std::wstring_view BstrText(BSTR text) {
    return {text, SysStringLen(text)};
}

}  // namespace velmo
