#pragma once

// A stand-in for the common file dialogs of the code linked into the test program.

#include <commdlg.h>

#include <string>
#include <vector>

#include "base/Module.h"
#include "support/ImportRedirect.h"

namespace velmo {

/// For as long as it lives, the open and save dialogs choose `path` at once, or fail with the next of `failures`, as
/// `CommDlgExtendedError` then tells; they remember what the last of them was asked. An empty `path` is a Cancel.
///
///     ScriptedFileDialogs files;
///     ScriptedFileDialogs::path = TempFilePath(L"dialog.typ");
///     dialog.control(control::ImportType).Click();
struct ScriptedFileDialogs {
    struct Asked {
        std::wstring filter;  // its texts parted by nulls
        std::wstring extension;
        std::wstring folder;
        DWORD filterIndex;
        DWORD flags;
    };

    static inline std::wstring path;
    /// The file name that the last dialog started with.
    static inline std::wstring offered;
    static inline Asked asked;
    static inline std::vector<DWORD> failures;
    static inline int shown = 0;

    ScriptedFileDialogs() {
        shown = 0;
        offered.clear();
        failures.clear();
        error_ = 0;
    }

private:
    static BOOL WINAPI Choose(OPENFILENAMEW* choice) {
        ++shown;
        const wchar_t* filter = choice->lpstrFilter;
        while (filter != nullptr && *filter != L'\0') filter += wcslen(filter) + 1;
        asked = {.filter = filter != nullptr ? std::wstring(choice->lpstrFilter, filter) : L"",
                 .extension = choice->lpstrDefExt != nullptr ? choice->lpstrDefExt : L"",
                 .folder = choice->lpstrInitialDir != nullptr ? choice->lpstrInitialDir : L"",
                 .filterIndex = choice->nFilterIndex,
                 .flags = choice->Flags};
        offered = choice->lpstrFile;
        error_ = 0;
        if (!failures.empty()) {
            error_ = failures.front();
            failures.erase(failures.begin());
            return FALSE;
        }
        if (path.empty() || path.size() >= choice->nMaxFile) return FALSE;
        path.copy(choice->lpstrFile, path.size());
        choice->lpstrFile[path.size()] = L'\0';
        return TRUE;
    }
    static DWORD WINAPI LastError() { return error_; }

    static inline DWORD error_ = 0;

    ImportRedirect open_{ModuleHandle(), "GetOpenFileNameW", Choose};
    ImportRedirect save_{ModuleHandle(), "GetSaveFileNameW", Choose};
    ImportRedirect failure_{ModuleHandle(), "CommDlgExtendedError", LastError};
};

/// The full path of `name` in the temporary folder.
inline std::wstring TempFilePath(std::wstring_view name) {
    wchar_t folder[MAX_PATH]{};
    GetTempPathW(MAX_PATH, folder);
    return folder + std::wstring(name);
}

}  // namespace velmo
