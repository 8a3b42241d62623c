#include "support/ImportRedirect.h"

#include <string_view>
#include <utility>

#include "host/HostError.h"
#include "support/ModuleImage.h"

namespace velmo {

ULONG_PTR& ImportRedirect::FindSlot(HMODULE module, const char* name) {
    for (const ModuleImport& import : ListImports(module)) {
        if (import.function == name) return *import.slot;
    }
    throw HostError(L"The module does not import " + AnsiToWide(name));
}

ULONG_PTR ImportRedirect::Exchange(ULONG_PTR function) {
    DWORD protection = 0;
    VirtualProtect(&slot_, sizeof(slot_), PAGE_READWRITE, &protection);
    const ULONG_PTR previous = std::exchange(slot_, function);
    VirtualProtect(&slot_, sizeof(slot_), protection, &protection);
    return previous;
}

}  // namespace velmo
