#include "base/Library.h"

#include <array>

namespace velmo {
namespace {

constexpr size_t kLongestPath = 32768;

bool IsFullPath(std::wstring_view path) {
    return path.starts_with(L"\\\\") || (path.size() > 2 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/'));
}

/// Empty when the system does not tell its directory.
std::wstring SystemPathOf(std::wstring_view fileName) {
    const std::wstring directory = SystemDirectory();
    if (directory.empty()) return {};
    return JoinPath(directory, FindFileName(fileName));
}

}  // namespace

std::wstring SystemDirectory() {
    std::array<wchar_t, MAX_PATH> directory{};
    const UINT length = GetSystemDirectoryW(directory.data(), directory.size());
    if (length == 0 || length >= directory.size()) return {};
    return std::wstring(FieldText(directory));
}

UniqueModule LoadSystemLibrary(ZStringView fileName) {
    return LoadLibraryAt(SystemPathOf(fileName));
}

UniqueModule LoadSystemResources(ZStringView fileName) {
    return UniqueModule(LoadLibraryExW(SystemPathOf(fileName).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

UniqueModule LoadLibraryAt(ZStringView fullPath) {
    if (!IsFullPath(fullPath)) {
        SetLastError(ERROR_BAD_PATHNAME);
        return {};
    }
    return UniqueModule(LoadLibraryExW(fullPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
}

std::wstring ModulePath(HMODULE module) {
    for (size_t capacity = MAX_PATH; capacity < 2 * kLongestPath; capacity *= 2) {
        std::wstring path(capacity, L'\0');
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(capacity));
        if (length < capacity) {
            path.resize(length);
            return path;
        }
    }
    return {};
}

}  // namespace velmo
