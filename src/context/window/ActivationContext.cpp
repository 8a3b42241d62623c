/*
 * Makes an activation context from a module's manifest, shares it between threads through an
 * atomic handle and activates it for the length of a scope. Once a context is stored it serves
 * later calls, whichever module they name, until it is released. The bare handle has no
 * destructor, so `ReleaseModuleActivationContext` has to be called to give it up.
 */
#include "context/window/ActivationContext.h"

#include <atomic>

#include "base/Handles.h"
#include "base/Library.h"

namespace velmo {
namespace {

using UniqueActivationContext = UniqueHandle<HANDLE, CloseWith<ReleaseActCtx>>;

constinit std::atomic<HANDLE> moduleContext{nullptr};

UniqueActivationContext CreateFromManifest(HMODULE module) {
    if (module == nullptr) return {};
    const std::wstring path = ModulePath(module);
    const ACTCTXW description{
        .cbSize = sizeof(description),
        .dwFlags = ACTCTX_FLAG_RESOURCE_NAME_VALID,
        .lpSource = path.c_str(),
        .lpResourceName = ISOLATIONAWARE_MANIFEST_RESOURCE_ID,
    };
    return UniqueActivationContext(NullIfInvalid(CreateActCtxW(&description)));
}

}  // namespace

HANDLE GetModuleActivationContext(HMODULE module) {
    HANDLE kept = moduleContext.load();
    if (kept != nullptr) return kept;

    // When two threads open their first sheets at once, one context is kept and the other released.
    UniqueActivationContext made = CreateFromManifest(module);
    // A failed exchange writes the other thread's handle into `kept`, and `made` then releases its
    // own.
    return moduleContext.compare_exchange_strong(kept, made.get()) ? made.release() : kept;
}

void ReleaseModuleActivationContext() {
    UniqueActivationContext(moduleContext.exchange(nullptr)).reset();
}

ScopedActivation::ScopedActivation(HMODULE module) {
    HANDLE context = GetModuleActivationContext(module);
    active_ = context != nullptr && ActivateActCtx(context, &cookie_);
}

// Activations form a stack on each thread, so a scope has to end on the thread that began it,
// inner scopes before outer ones.
ScopedActivation::~ScopedActivation() {
    const LastErrorKeeper keepError;
    if (active_) DeactivateActCtx(0, cookie_);
}

}  // namespace velmo
