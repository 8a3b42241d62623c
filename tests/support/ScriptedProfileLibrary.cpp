/*
 * Stands in for the colour-profile library by answering its calls from a scripted list of
 * profiles. Loads and look-ups in the code linked into the test program are redirected here: a
 * load under a known library name yields a kernel32 handle, and a look-up on that handle yields
 * the scripted functions. These are plain functions without an object parameter, so they find
 * their data through one file-wide pointer, which the constructor sets and the destructor clears.
 * They must therefore be called only while a ScriptedProfileLibrary lives.
 */
#include "support/ScriptedProfileLibrary.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "base/Module.h"
#include "base/Text.h"
#include "settings/quality/ColorProfileFiles.h"

namespace velmo {

namespace {

ScriptedProfileLibrary* current = nullptr;

// Taken before any redirection, which would lead a later look-up back to the stand-in.
auto* const systemLoad = SystemFunction<decltype(LoadLibraryExW)>(L"kernel32.dll", "LoadLibraryExW");
auto* const systemFind = SystemFunction<decltype(GetProcAddress)>(L"kernel32.dll", "GetProcAddress");

/// The library's file names: the companion module's of most families, else by the kind of rendering engine.
constexpr std::wstring_view kLibraryNames[] = {L"VLXP0CG.dll", L"TINVO32.DLL", L"TINVO32P.DLL"};

/// The module that stands for the library: the system's own, so that loading and freeing it count as usual.
HMODULE StandInModule() {
    // Takes no reference; the one that a later FreeLibrary gives back comes from the load in
    // LoadLibraryExW.
    return GetModuleHandleW(L"kernel32.dll");
}

}  // namespace

struct ScriptedProfileEntries {
    // The raised count doubles as the answer: it is nonzero, hence true, as long as closes never
    // outnumber opens.
    static BOOL WINAPI Initialize() { return ++current->openHandles_; }

    static void WINAPI Terminate() { --current->openHandles_; }

    static BOOL WINAPI GetSysProfilePath(char* folder, uint32_t size) {
        const std::string& path = current->systemFolder_;
        // The terminator needs room too: "C:\icc" has 6 characters, so a size of 6 fails and 7
        // succeeds.
        if (path.size() >= size) return FALSE;
        std::memcpy(folder, path.c_str(), path.size() + 1);
        return TRUE;
    }

    static HANDLE WINAPI GetProfileEnumerator(const char* folder) {
        current->listedFolders_.emplace_back(folder);
        ++current->openHandles_;
        // The handle carries no position, since callers pass a number for each profile, and the
        // folder is recorded but does not filter the list.
        return current;
    }

    static void WINAPI DisposeProfileEnumerator(HANDLE) { --current->openHandles_; }

    static uint32_t WINAPI GetProfileDescriptor(HANDLE, uint32_t number, tinvo::ProfileDescriptor* descriptor) {
        const std::vector<ScriptedProfile>& profiles = current->profiles_;
        // Without a descriptor the call asks for the number of profiles.
        if (descriptor == nullptr) return static_cast<uint32_t>(profiles.size());
        // Numbers start at 1: with two profiles, 1 and 2 are answered, while 0 and 3 give 0.
        if (number == 0 || number > profiles.size()) return 0;
        return CopyText(descriptor->path, profiles[number - 1].path);
    }

    static HANDLE WINAPI OpenProfile(const tinvo::ProfileDescriptor* descriptor, uint32_t) {
        std::vector<ScriptedProfile>& profiles = current->profiles_;
        const auto found = std::ranges::find(profiles, FieldText(descriptor->path), &ScriptedProfile::path);
        if (found == profiles.end() || found->deviceClass.empty()) return nullptr;
        ++current->openHandles_;
        // The handle points into the vector, which stays valid because nothing adds or removes
        // profiles after construction. Of entries with the same path, the first is opened.
        return &*found;
    }

    static void WINAPI CloseProfile(HANDLE) { --current->openHandles_; }

    static BOOL WINAPI GetProfileInfo(HANDLE profile, tinvo::ProfileHeader* header) {
        const std::string& deviceClass = static_cast<const ScriptedProfile*>(profile)->deviceClass;
        // Cuts a class longer than the field; a shorter one leaves the rest of the field as it
        // was.
        std::ranges::copy(std::string_view(deviceClass).substr(0, header->deviceClass.size()),
                          header->deviceClass.begin());
        return TRUE;
    }

    /// Copies as much as fits, and answers the length of the whole text.
    static uint32_t WINAPI GetTagText(HANDLE profile, uint32_t, char* text, uint32_t size) {
        const std::string& description = static_cast<const ScriptedProfile*>(profile)->description;
        // Writes no terminator. "Office scanner" with a size of 8 writes "Office s" and answers
        // 14.
        description.copy(text, size);
        return static_cast<uint32_t>(description.size());
    }

    static FARPROC Find(const char* name) {
        // The functions differ in signature, so each is stored as a FARPROC and must be cast back
        // to its own type before a call.
        const struct {
            const char* name;
            FARPROC entry;
        } kEntries[] = {
            {"TinvoInitialize", std::bit_cast<FARPROC>(&Initialize)},
            {"TinvoTerminate", std::bit_cast<FARPROC>(&Terminate)},
            {"TinvoGetSysProfilePath", std::bit_cast<FARPROC>(&GetSysProfilePath)},
            {"TinvoGetProfileEnumerator", std::bit_cast<FARPROC>(&GetProfileEnumerator)},
            {"TinvoDisposeProfileEnumerator", std::bit_cast<FARPROC>(&DisposeProfileEnumerator)},
            {"TinvoGetProfileDescriptor", std::bit_cast<FARPROC>(&GetProfileDescriptor)},
            {"TinvoOpenProfile", std::bit_cast<FARPROC>(&OpenProfile)},
            {"TinvoCloseProfile", std::bit_cast<FARPROC>(&CloseProfile)},
            {"TinvoGetProfileInfo", std::bit_cast<FARPROC>(&GetProfileInfo)},
            {"TinvoGetTagText", std::bit_cast<FARPROC>(&GetTagText)},
        };
        for (const auto& row : kEntries) {
            if (std::strcmp(row.name, name) == 0) return row.entry;
        }
        return nullptr;
    }

    /// Loads the stand-in in place of the library, and anything else as the system does.
    static HMODULE WINAPI LoadLibraryExW(const wchar_t* path, HANDLE file, DWORD flags) {
        // A null path becomes an empty name, which matches no library, so the system still
        // receives the null and answers for it.
        const std::wstring_view name = FindFileName(path != nullptr ? path : L"");
        const bool library =
            std::ranges::any_of(kLibraryNames, [&](auto known) { return EqualsIgnoringCase(name, known); });
        // A real load of kernel32 raises its reference count, so the caller's FreeLibrary stays
        // balanced. The caller's file and flags are dropped because they were meant for the other
        // path.
        return systemLoad(library ? L"kernel32.dll" : path, library ? nullptr : file, library ? 0 : flags);
    }

    static FARPROC WINAPI GetProcAddress(HMODULE module, const char* name) {
        // A look-up by ordinal passes a small number instead of a pointer, which strcmp must not
        // read.
        if (module == StandInModule() && !IS_INTRESOURCE(name)) {
            // Names outside the table go on to the system, so genuine kernel32 functions can still
            // be found through the same handle.
            if (const FARPROC entry = Find(name)) return entry;
        }
        return systemFind(module, name);
    }
};

ScriptedProfileLibrary::ScriptedProfileLibrary(std::vector<ScriptedProfile> profiles, std::string systemFolder)
    : profiles_(std::move(profiles)),
      systemFolder_(std::move(systemFolder)),
      loads_(ModuleHandle(), "LoadLibraryExW", ScriptedProfileEntries::LoadLibraryExW),
      finds_(ModuleHandle(), "GetProcAddress", ScriptedProfileEntries::GetProcAddress) {
    current = this;
}

ScriptedProfileLibrary::~ScriptedProfileLibrary() {
    current = nullptr;
}

ColourProfileLibrary ScriptedProfileLibrary::entryPoints() const {
    using Entries = ScriptedProfileEntries;
    // Bypasses the redirected look-up, but the functions still work on the living object.
    return {.initialize = Entries::Find("TinvoInitialize"),
            .terminate = Entries::Find("TinvoTerminate"),
            .getSysProfilePath = Entries::Find("TinvoGetSysProfilePath"),
            .getProfileEnumerator = Entries::Find("TinvoGetProfileEnumerator"),
            .disposeProfileEnumerator = Entries::Find("TinvoDisposeProfileEnumerator"),
            .getProfileDescriptor = Entries::Find("TinvoGetProfileDescriptor"),
            .openProfile = Entries::Find("TinvoOpenProfile"),
            .closeProfile = Entries::Find("TinvoCloseProfile"),
            .getProfileInfo = Entries::Find("TinvoGetProfileInfo"),
            .getTagText = Entries::Find("TinvoGetTagText")};
}

}  // namespace velmo
