#pragma once

// Listing colour profiles through the colour-profile library.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "context/ColourLibraries.h"

namespace velmo {

/// The types of the library's entry points. Its handles are null when a call fails.
namespace tinvo {

struct ProfileDescriptor {
    char path[MAX_PATH];
};

/// The start of an ICC profile.
struct ProfileHeader {
    std::array<char, 12> sizeAndVersion;
    std::array<char, 4> deviceClass;
    std::array<char, 112> rest;
};

using Initialize = BOOL WINAPI();
using Terminate = void WINAPI();
using GetSysProfilePath = BOOL WINAPI(char* folder, uint32_t size);
using GetProfileEnumerator = HANDLE WINAPI(const char* folder);
using DisposeProfileEnumerator = void WINAPI(HANDLE enumerator);
/// Counts from 1, and answers 0 on failure. Without a descriptor it answers the number of profiles.
using GetProfileDescriptor = uint32_t WINAPI(HANDLE enumerator, uint32_t number, ProfileDescriptor* descriptor);
using OpenProfile = HANDLE WINAPI(const ProfileDescriptor* descriptor, uint32_t mode);
using CloseProfile = void WINAPI(HANDLE profile);
using GetProfileInfo = BOOL WINAPI(HANDLE profile, ProfileHeader* header);
/// Copies as much as fits, and answers the length of the whole text.
using GetTagText = uint32_t WINAPI(HANDLE profile, uint32_t tag, char* text, uint32_t size);

}  // namespace tinvo

/// A profile that can describe the colours of a document.
struct ColorProfileFile {
    /// At most 63 characters.
    std::wstring description;
    /// The short form, after a backslash, as the settings record holds it.
    std::string fileName;
};

/// The input and display profiles in `folder`, or else in the system's own. One that cannot be read is left out.
std::vector<ColorProfileFile> ListColorProfileFiles(const ColourProfileLibrary& library,
                                                    std::optional<std::string> folder);

}  // namespace velmo
