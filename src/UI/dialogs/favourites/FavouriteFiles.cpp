#include "UI/dialogs/favourites/FavouriteFiles.h"

#include <commdlg.h>

#include <algorithm>

#include "base/Library.h"
#include "ids/Favourites.h"

namespace velmo {
namespace {

using FileDialogFunction = BOOL WINAPI(OPENFILENAMEW*);

constexpr std::wstring_view kExtension = L"fav";

/// "Favourites (*.fav)", then the pattern, each ended by a null, and a null after both.
std::wstring BuildFilter(const CmProc& dialog) {
    std::wstring filter = dialog.context().text(text::FavouriteFiles);
    filter.append(L" (*.").append(kExtension).append(L")");
    filter.push_back(L'\0');
    filter.append(L"*.").append(kExtension);
    filter.push_back(L'\0');
    return filter;
}

/// A name as Windows allows it for a file: the characters that it forbids become underscores.
std::wstring ToFileName(std::wstring_view name) {
    std::wstring file(name);
    std::ranges::replace_if(
        file, [](wchar_t c) { return c < L' ' || std::wstring_view(L"<>:\"/\\|?*").contains(c); }, L'_');
    return file;
}

std::optional<std::wstring> RunFileDialog(const CmProc& dialog, const char* function, DWORD flags,
                                          std::wstring_view suggested) {
    const UniqueModule module = LoadSystemLibrary(L"comdlg32.dll");
    auto* const run = FindExport<FileDialogFunction>(module.get(), function);
    if (run == nullptr) return std::nullopt;

    const std::wstring filter = BuildFilter(dialog);
    std::wstring path(MAX_PATH, L'\0');
    std::copy_n(suggested.begin(), std::min(suggested.size(), path.size() - 1), path.begin());
    OPENFILENAMEW request{.lStructSize = sizeof(OPENFILENAMEW),
                          .hwndOwner = dialog.window(),
                          .lpstrFilter = filter.c_str(),
                          .lpstrFile = path.data(),
                          .nMaxFile = static_cast<DWORD>(path.size()),
                          .Flags = flags | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_EXPLORER,
                          .lpstrDefExt = kExtension.data()};
    if (run(&request) == FALSE) return std::nullopt;
    path.resize(path.find(L'\0'));
    return path;
}

}  // namespace

std::optional<std::wstring> ChooseFavouriteToImport(const CmProc& dialog) {
    return RunFileDialog(dialog, "GetOpenFileNameW", OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, {});
}

std::optional<std::wstring> ChooseFavouriteExportPath(const CmProc& dialog, std::wstring_view name) {
    return RunFileDialog(dialog, "GetSaveFileNameW", OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST, ToFileName(name));
}

}  // namespace velmo
