#include "UI/dialogs/favourites/FavouriteFiles.h"

#include <algorithm>

#include "UI/framework/FileChoice.h"
#include "ids/Favourites.h"

namespace velmo {
namespace {

constexpr std::wstring_view kExtension = L"fav";

/// "Favourites (*.fav)" and its pattern.
std::wstring BuildFilter(const CmProc& dialog) {
    const std::wstring pattern = std::wstring(L"*.").append(kExtension);
    return BuildFileFilter(dialog.context().text(text::FavouriteFiles) + L" (" + pattern + L")", pattern);
}

/// A name as Windows allows it for a file: the characters that it forbids become underscores.
std::wstring ToFileName(std::wstring_view name) {
    std::wstring file(name);
    std::ranges::replace_if(
        file, [](wchar_t c) { return c < L' ' || std::wstring_view(L"<>:\"/\\|?*").contains(c); }, L'_');
    return file;
}

}  // namespace

std::optional<std::wstring> ChooseFavouriteToImport(const CmProc& dialog) {
    const std::wstring filter = BuildFilter(dialog);
    return ChooseFile(dialog, {.use = FileUse::Open, .filter = filter, .extension = kExtension});
}

std::optional<std::wstring> ChooseFavouriteExportPath(const CmProc& dialog, std::wstring_view name) {
    const std::wstring filter = BuildFilter(dialog);
    const std::wstring suggested = ToFileName(name);
    return ChooseFile(dialog,
                      {.use = FileUse::Save, .filter = filter, .extension = kExtension, .suggestedName = suggested});
}

}  // namespace velmo
