/*
 * The test program's LoadStringW is redirected so that a request for the locale text gets "ja-JP",
 * while other requests go to the system's function.
 */
#pragma once

#include <iterator>
#include <utility>

#include "base/Module.h"
#include "ids/Locales.h"
#include "support/ImportRedirect.h"

namespace velmo {

/// Has the language module speak Japanese while it lives.
class JapaneseModule {
public:
    static int WINAPI Load(HINSTANCE module, UINT id, LPWSTR buffer, int size) {
        static constexpr wchar_t kJapanese[] = L"ja-JP";
        // With a size of 0, LoadStringW copies nothing and stores a pointer to the text, so
        // `buffer` is really the address of a pointer.
        if (id == std::to_underlying(text::ResourceLocale) && size == 0) {
            *reinterpret_cast<const wchar_t**>(buffer) = kJapanese;
            return static_cast<int>(std::size(kJapanese) - 1);
        }
        return original(module, id, buffer, size);
    }

private:
    static inline decltype(&LoadStringW) original = reinterpret_cast<decltype(&LoadStringW)>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "LoadStringW")));
    ImportRedirect redirect_{ModuleHandle(), "LoadStringW", Load};
};

}  // namespace velmo
