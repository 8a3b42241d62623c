#include "support/ImportRedirect.h"

#include "host/HostError.h"
#include "support/ModuleImage.h"

namespace velmo {

MutableByteView ImportRedirect::FindSlot(HMODULE module, const char* name) {
    for (const ModuleImport& import : ListImports(module)) {
        if (import.function == name) return import.slot;
    }
    throw HostError(L"The module does not import " + AnsiToWide(name));
}

ULONG_PTR ImportRedirect::Exchange(ULONG_PTR function) {
    DWORD protection = 0;
    VirtualProtect(slot_.data(), slot_.size(), PAGE_READWRITE, &protection);
    const ULONG_PTR previous = *LoadAt<ULONG_PTR>(slot_);
    StoreAt(slot_, 0, function);
    VirtualProtect(slot_.data(), slot_.size(), protection, &protection);
    return previous;
}

}  // namespace velmo
