#include "support/ModuleImage.h"

namespace velmo {
namespace {

template <typename T>
T* At(HMODULE module, ULONG_PTR offset) {
    return reinterpret_cast<T*>(reinterpret_cast<std::byte*>(module) + offset);
}

/// Null when the module has no such directory.
template <typename T>
const T* Directory(HMODULE module, int index) {
    const auto* headers = At<IMAGE_NT_HEADERS>(module, At<IMAGE_DOS_HEADER>(module, 0)->e_lfanew);
    const DWORD offset = headers->OptionalHeader.DataDirectory[index].VirtualAddress;
    return offset != 0 ? At<T>(module, offset) : nullptr;
}

}  // namespace

std::vector<ModuleImport> ListImports(HMODULE module) {
    const auto wordAt = [&](size_t offset) { return WritableBytesAt(At<void>(module, offset), sizeof(ULONG_PTR)); };
    std::vector<ModuleImport> imports;
    // A library's table of names, and beside it that of the slots where the module keeps the functions' addresses.
    const auto addLibrary = [&](DWORD library, DWORD names, DWORD slots, bool delayed) {
        for (size_t place = 0;; place += sizeof(ULONG_PTR)) {
            const auto entry = *LoadAt<ULONG_PTR>(wordAt(names + place));
            if (entry == 0) break;
            const char* name =
                IMAGE_SNAP_BY_ORDINAL(entry) ? "" : At<char>(module, entry + offsetof(IMAGE_IMPORT_BY_NAME, Name));
            imports.push_back({At<char>(module, library), name, wordAt(slots + place), delayed});
        }
    };
    for (auto* library = Directory<IMAGE_IMPORT_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_IMPORT);
         library && library->Name; ++library) {
        addLibrary(library->Name, library->OriginalFirstThunk, library->FirstThunk, false);
    }
    // A library that is loaded on the first call of one of its functions has a table of its own, whose slots lead to
    // the loader until that call.
    for (auto* library = Directory<IMAGE_DELAYLOAD_DESCRIPTOR>(module, IMAGE_DIRECTORY_ENTRY_DELAY_IMPORT);
         library && library->DllNameRVA; ++library) {
        addLibrary(library->DllNameRVA, library->ImportNameTableRVA, library->ImportAddressTableRVA, true);
    }
    return imports;
}

std::vector<std::string_view> ListExports(HMODULE module) {
    std::vector<std::string_view> names;
    if (const auto* exports = Directory<IMAGE_EXPORT_DIRECTORY>(module, IMAGE_DIRECTORY_ENTRY_EXPORT)) {
        ByteReader offsets(BytesAt(At<void>(module, exports->AddressOfNames), exports->NumberOfNames * sizeof(DWORD)));
        while (!offsets.atEnd()) names.emplace_back(At<char>(module, offsets.Read<DWORD>()));
    }
    return names;
}

}  // namespace velmo
