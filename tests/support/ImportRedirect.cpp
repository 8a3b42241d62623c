/*
 * Calls are redirected by writing another address into the module's import slot, and scripted
 * replacements for system functions follow. A redirect swaps its function in when it is made and
 * the earlier address back when it ends. The recorders keep their results in variables of this
 * file, because a plain function has no object to write to; two recorders of one kind therefore
 * share a result.
 */
#include "support/ImportRedirect.h"

#include <iterator>
#include <string_view>

#include "base/Module.h"
#include "host/HostError.h"
#include "support/ModuleImage.h"

namespace velmo {

MutableByteView ImportRedirect::FindSlot(HMODULE module, const char* name) {
    for (const ModuleImport& import : ListImports(module)) {
        if (import.function == name) return import.slot;
    }
    throw HostError(L"The module does not import " + AnsiToWide(name));
}

// The earlier address comes back to the caller. Redirects of one import must end in reverse order,
// or an older one would write its saved address over a newer replacement.
ULONG_PTR ImportRedirect::Exchange(ULONG_PTR function) {
    DWORD protection = 0;
    // The page that holds the slot may be read-only, where the write below would fault.
    VirtualProtect(slot_.data(), slot_.size(), PAGE_READWRITE, &protection);
    const ULONG_PTR previous = *LoadAt<ULONG_PTR>(slot_);
    StoreAt(slot_, 0, function);
    VirtualProtect(slot_.data(), slot_.size(), protection, &protection);
    return previous;
}

namespace {

int keysOpened = 0;

LSTATUS WINAPI CountingOpenKey(HKEY parent, const wchar_t* path, DWORD options, REGSAM access, HKEY* key) {
    static auto* const registry = SystemFunction<decltype(RegOpenKeyExW)>(L"advapi32.dll", "RegOpenKeyExW");
    // Counted before the call, so an attempt to open a missing key counts too.
    ++keysOpened;
    return registry(parent, path, options, access, key);
}

std::wstring openedAddress;

HINSTANCE WINAPI NoteAddress(HWND, const wchar_t*, const wchar_t* address, const wchar_t*, const wchar_t*, int) {
    openedAddress = address != nullptr ? address : L"";
    // ShellExecuteW reports success by a value above 32, so the caller sees a failed opening.
    return nullptr;
}

std::vector<UINT> beeps;

BOOL WINAPI NoteBeep(UINT kind) {
    beeps.push_back(kind);
    return TRUE;
}

}  // namespace

DWORD WINAPI RefuseDeviceTypeList(HANDLE printer, wchar_t* name, DWORD type, BYTE* data, DWORD size) {
    if (name != nullptr && std::wstring_view(name) == L"Typetable") return ERROR_DISK_FULL;
    // This is a different import from SetPrinterDataW, so the call does not run back into the
    // redirected slot.
    return SetPrinterDataExW(printer, L"PrinterDriverData", name, type, data, size);
}

UINT WINAPI DialogNumberAsWindows(HWND dialog, int control, BOOL* translated, BOOL isSigned) {
    static auto* const system = SystemFunction<decltype(GetDlgItemInt)>(L"user32.dll", "GetDlgItemInt");
    if (!isSigned) {
        wchar_t text[32]{};
        GetDlgItemTextW(dialog, control, text, static_cast<int>(std::size(text)));
        const std::wstring_view shown(text);
        // Leading spaces are skipped: "  -5" is refused here, while "5-" goes to the system.
        const size_t first = shown.find_first_not_of(L' ');
        if (first != std::wstring_view::npos && shown[first] == L'-') {
            if (translated != nullptr) *translated = FALSE;
            return 0;
        }
    }
    return system(dialog, control, translated, isSigned);
}

RegistryKeyOpenings::RegistryKeyOpenings() : redirect_(ModuleHandle(), "RegOpenKeyExW", CountingOpenKey) {
    keysOpened = 0;
}

int RegistryKeyOpenings::count() const {
    return keysOpened;
}

void RegistryKeyOpenings::Reset() {
    keysOpened = 0;
}

ShellOpenings::ShellOpenings() : redirect_(ModuleHandle(), "ShellExecuteW", NoteAddress) {
    openedAddress.clear();
}

const std::wstring& ShellOpenings::address() const {
    return openedAddress;
}

void ShellOpenings::Reset() {
    openedAddress.clear();
}

Beeps::Beeps() : redirect_(ModuleHandle(), "MessageBeep", NoteBeep) {
    beeps.clear();
}

const std::vector<UINT>& Beeps::kinds() const {
    return beeps;
}

}  // namespace velmo
