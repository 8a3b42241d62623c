// An extension module that knows the host table only by its slot numbers, as one built elsewhere would.

#include <cstdint>

#include "base/Windows.h"

// Its parameters have the same layout as the host's, but not the same types.
#pragma clang attribute push(__attribute__((no_sanitize("function"))), apply_to = function)

namespace {

using Host = void**;

template <typename Result, typename... Arguments>
Result Call(Host host, int slot, Arguments... arguments) {
    return reinterpret_cast<Result (*)(Host, Arguments...)>(host[slot])(host, arguments...);
}

BOOL Describe(Host /*host*/, uint32_t* sizes) {
    sizes[2] = 8;
    return TRUE;
}

/// Leaves what the host answers in the printer's data.
BOOL SetDefaults(Host host, void* record) {
    const HANDLE printer = Call<HANDLE>(host, 5, 1);
    const auto report = [&](const wchar_t* name, DWORD value) { Call<BOOL>(host, 40, printer, name, value); };

    report(L"Family", Call<uint16_t>(host, 1));
    report(L"DeviceStamp", *Call<const uint32_t*>(host, 6, 12, nullptr));
    report(L"DeviceSize", static_cast<DWORD>(Call<char*>(host, 6, 13, nullptr) - Call<char*>(host, 6, 12, nullptr)));
    report(L"PagesPerSheet", Call<DWORD>(host, 26, printer, nullptr, nullptr, WORD{DC_NUP}, nullptr, nullptr));
    report(L"Flag", Call<BOOL>(host, 54, L"Switch.dll"));
    report(L"Pseudo", Call<BOOL>(host, 57, printer));
    Call<BOOL>(host, 38, printer, L"Name", Call<const wchar_t*>(host, 3));

    const int16_t scaling = 150;
    return Call<BOOL>(host, 9, record, 125, &scaling, uint16_t{sizeof(scaling)});
}

/// Leaves the mode of the merge in the printer's data.
BOOL Merge(Host host, void* /*source*/, void* /*target*/, uint16_t mode) {
    return Call<BOOL>(host, 40, Call<HANDLE>(host, 5, 1), L"MergeMode", DWORD{mode});
}

/// Leaves the form of the stored options and the size of the new block in the printer's data.
BOOL ConvertDeviceOptions(Host host, void* /*block*/, uint32_t size, const void* /*stored*/, uint32_t /*storedSize*/,
                          uint32_t format) {
    const HANDLE printer = Call<HANDLE>(host, 5, 1);
    Call<BOOL>(host, 40, printer, L"ConvertedFormat", DWORD{format});
    return Call<BOOL>(host, 40, printer, L"ConvertedSize", DWORD{size});
}

}  // namespace

extern "C" BOOL WINAPI ExtGetFunctions(void** functions) {
    functions[0] = reinterpret_cast<void*>(Describe);
    functions[1] = reinterpret_cast<void*>(SetDefaults);
    functions[2] = reinterpret_cast<void*>(Merge);
    functions[7] = reinterpret_cast<void*>(ConvertDeviceOptions);
    return TRUE;
}

#pragma clang attribute pop
