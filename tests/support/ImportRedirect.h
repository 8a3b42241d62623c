#pragma once

#include <string>
#include <vector>

#include "base/Bytes.h"
#include "base/Windows.h"

namespace velmo {

/// Sends one module's calls of an imported function to a scripted one for as long as this object lives.
/// Code that is linked into the test program imports through `ModuleHandle()`.
///
///     const ImportRedirect escapes(GetModuleHandleW(L"Qtrx90ui.dll"), "ExtEscape", ScriptedEscape);
class ImportRedirect {
public:
    /// Throws `HostError` when the module does not import `name`.
    template <typename Function>
    ImportRedirect(HMODULE module, const char* name, Function* replacement)
        : slot_(FindSlot(module, name)), original_(Exchange(reinterpret_cast<ULONG_PTR>(replacement))) {}
    ImportRedirect(const ImportRedirect&) = delete;
    ImportRedirect& operator=(const ImportRedirect&) = delete;
    ~ImportRedirect() { Exchange(original_); }

private:
    static MutableByteView FindSlot(HMODULE module, const char* name);
    ULONG_PTR Exchange(ULONG_PTR function);

    MutableByteView slot_;
    ULONG_PTR original_;
};

/// A stand-in for `GetACP`: the Japanese code page, where a kana takes two bytes.
///
///     const ImportRedirect codePage(ModuleHandle(), "GetACP", JapaneseCodePage);
inline UINT WINAPI JapaneseCodePage() {
    return 932;
}

/// A stand-in for `GetDlgItemInt` that keeps the rule of Windows where Wine's differs: read without its sign, a field
/// whose text starts with a minus sign holds no number, so it answers 0 and says that nothing was translated. Wine
/// reads such a text as the number's two's complement. Every other reading goes to the system.
///
///     const ImportRedirect numbers(ModuleHandle(), "GetDlgItemInt", DialogNumberAsWindows);
UINT WINAPI DialogNumberAsWindows(HWND dialog, int control, BOOL* translated, BOOL isSigned);

/// A stand-in for `SetPrinterDataW` that refuses the list of the printer's imported device types, as a full disk would,
/// and writes every other value.
///
///     const ImportRedirect fullDisk(ModuleHandle(), "SetPrinterDataW", RefuseDeviceTypeList);
DWORD WINAPI RefuseDeviceTypeList(HANDLE printer, wchar_t* name, DWORD type, BYTE* data, DWORD size);

/// Counts the registry keys that the code linked into the test program opens, for as long as it lives.
class RegistryKeyOpenings {
public:
    RegistryKeyOpenings();

    /// Since this was made, or since the last `Reset`.
    [[nodiscard]] int count() const;
    void Reset();

private:
    ImportRedirect redirect_;
};

/// Keeps the address that the code linked into the test program opens through the shell, for as long as it lives,
/// and opens nothing.
class ShellOpenings {
public:
    ShellOpenings();

    /// The last address opened since this was made, or since the last `Reset`; empty when none.
    [[nodiscard]] const std::wstring& address() const;
    void Reset();

private:
    ImportRedirect redirect_;
};

/// Keeps the beeps by which the code linked into the test program refuses input or tells of a fault, for as long as it
/// lives, and sounds none.
class Beeps {
public:
    Beeps();

    /// The kind of each beep since this was made (`MB_ICONASTERISK`, `MB_OK`...), in order.
    [[nodiscard]] const std::vector<UINT>& kinds() const;
    [[nodiscard]] int count() const { return static_cast<int>(kinds().size()); }

private:
    ImportRedirect redirect_;
};

/// The system's own `name` in `module`, for a replacement that passes the calls on: the program's import of it leads
/// back to the replacement.
template <typename Function>
Function* SystemFunction(const wchar_t* module, const char* name) {
    return reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(module), name)));
}

/// A stand-in for `GetDeviceCaps`: a display of `dpiX` by `dpiY` dots per inch, whatever the screen has. Every other
/// question goes to the system.
template <int dpiX, int dpiY>
int WINAPI DeviceCapsAtDpi(HDC dc, int index) {
    static const auto real = SystemFunction<decltype(GetDeviceCaps)>(L"gdi32.dll", "GetDeviceCaps");
    return index == LOGPIXELSX ? dpiX : index == LOGPIXELSY ? dpiY : real(dc, index);
}

}  // namespace velmo
