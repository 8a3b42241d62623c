#pragma once

#include "base/Windows.h"

// The activation context in which the driver's windows get the themed common controls, whatever its host asks for.

namespace velmo {

/// Made on first use from the manifest of `module`, and kept for all later calls. Null when that fails; the next call
/// tries again.
HANDLE GetModuleActivationContext(HMODULE module);

/// For when the driver is unloaded.
void ReleaseModuleActivationContext();

/// Keeps that context active on the calling thread until the scope ends.
class ScopedActivation {
public:
    explicit ScopedActivation(HMODULE module);
    ScopedActivation(const ScopedActivation&) = delete;
    ScopedActivation& operator=(const ScopedActivation&) = delete;
    ~ScopedActivation();

private:
    ULONG_PTR cookie_ = 0;
    bool active_ = false;
};

}  // namespace velmo
