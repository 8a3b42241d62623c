/*
 * Asks the colour-profile library for the profiles in a folder and keeps those that can describe a
 * document's colours. ListColorProfileFiles starts the library, picks the folder and walks an
 * enumerator, and ReadProfile opens each profile found to check its header and fetch its
 * description. The library must be initialised before any other call, and the scope guards undo
 * each step in reverse order on every way out.
 */
#include "settings/quality/ColorProfileFiles.h"

#include <bit>

#include "base/Text.h"

namespace velmo {
namespace {

constexpr uint32_t kOpenForReading = 1;
constexpr uint32_t kDescriptionTag = 0x64657363;  // 'desc'
constexpr uint32_t kLongestDescription = 63;
constexpr uint32_t kFolderCapacity = 256;

// Answers an empty string on failure, which makes ListColorProfileFiles return an empty list.
std::string GetSystemFolder(const ColourProfileLibrary& library) {
    char folder[kFolderCapacity]{};
    const bool known = CallEntry<tinvo::GetSysProfilePath>(library.getSysProfilePath, folder, kFolderCapacity);
    return std::string(known ? FieldText(folder) : "");
}

// These are the ICC signatures for input and display devices. Profiles of other classes, such as
// printers' with "prtr", are left out.
bool DescribesDocuments(const tinvo::ProfileHeader& header) {
    const std::string_view deviceClass = FieldText(header.deviceClass);
    return deviceClass == "scnr" || deviceClass == "mntr";
}

std::string GetShortFileName(const std::string& path) {
    char shortPath[MAX_PATH]{};
    const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
    // GetShortPathNameA answers 0 on failure and the size it needs when the buffer is too small.
    // In both cases the name is taken from the long path.
    const std::string_view name = FindFileNameA(length != 0 && length < MAX_PATH ? FieldText(shortPath) : path);

    // On a volume without short names, the system's own profile would not fit into the settings record.
    return EqualsIgnoringCase(name, "sRGB Color Space Profile.icm") ? "\\SRGBCO~1.ICM" : "\\" + std::string(name);
}

std::optional<ColorProfileFile> ReadProfile(const ColourProfileLibrary& library,
                                            const tinvo::ProfileDescriptor& descriptor) {
    const HANDLE profile = CallEntry<tinvo::OpenProfile>(library.openProfile, &descriptor, kOpenForReading);
    if (profile == nullptr) return std::nullopt;
    const ScopeExit close([&] { CallEntry<tinvo::CloseProfile>(library.closeProfile, profile); });

    tinvo::ProfileHeader header{};
    if (!CallEntry<tinvo::GetProfileInfo>(library.getProfileInfo, profile, &header) || !DescribesDocuments(header)) {
        return std::nullopt;
    }
    char description[kLongestDescription + 1]{};
    // The result is not needed: the buffer starts zeroed, so a text that was not written reads as
    // empty.
    CallEntry<tinvo::GetTagText>(library.getTagText, profile, kDescriptionTag, description, kLongestDescription + 1);
    return ColorProfileFile{AnsiToWide(FieldText(description).substr(0, kLongestDescription)),
                            GetShortFileName(std::string(FieldText(descriptor.path)))};
}

}  // namespace

std::vector<ColorProfileFile> ListColorProfileFiles(const ColourProfileLibrary& library,
                                                    std::optional<std::string> folder) {
    if (!CallEntry<tinvo::Initialize>(library.initialize)) return {};
    // Declared before the enumerator's guard, so it runs after it: the enumerator is disposed of
    // while the library is still initialised.
    const ScopeExit terminate([&] { CallEntry<tinvo::Terminate>(library.terminate); });

    std::string path = folder ? std::move(*folder) : GetSystemFolder(library);
    if (path.empty()) return {};
    if (!path.ends_with('\\')) path += '\\';
    // Counts the backslash just added and leaves room for the terminator. A folder of 254
    // characters becomes 255 and passes; one of 255 without a backslash becomes 256 and yields an
    // empty list.
    if (path.size() >= kFolderCapacity) return {};

    const HANDLE enumerator = CallEntry<tinvo::GetProfileEnumerator>(library.getProfileEnumerator, path.c_str());
    if (enumerator == nullptr) return {};
    const ScopeExit dispose(
        [&] { CallEntry<tinvo::DisposeProfileEnumerator>(library.disposeProfileEnumerator, enumerator); });
    const auto describe = [&](uint32_t number, tinvo::ProfileDescriptor* descriptor) {
        return CallEntry<tinvo::GetProfileDescriptor>(library.getProfileDescriptor, enumerator, number, descriptor);
    };

    std::vector<ColorProfileFile> files;
    const uint32_t count = describe(0, nullptr);
    for (uint32_t index = 0; index < count; ++index) {
        tinvo::ProfileDescriptor descriptor{};
        // The library counts from 1, so a count of 3 asks for 1, 2 and 3. A profile that gives no
        // descriptor is skipped and the rest are still listed.
        if (describe(index + 1, &descriptor) == 0) continue;
        if (auto file = ReadProfile(library, descriptor)) files.push_back(std::move(*file));
    }
    return files;
}

}  // namespace velmo
