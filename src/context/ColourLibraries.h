#pragma once

#include <bit>
#include <cstdint>
#include <optional>

#include "base/Handles.h"

// The maker's colour libraries in the driver's directory. Each is loaded with all of its entry points or not at all.

namespace velmo {

class DriverContext;

/// Lists and reads colour profiles.
struct ColourProfileLibrary {
    UniqueModule module;
    FARPROC initialize;
    FARPROC terminate;
    FARPROC getSysProfilePath;
    FARPROC getProfileEnumerator;
    FARPROC disposeProfileEnumerator;
    FARPROC getProfileDescriptor;
    FARPROC openProfile;
    FARPROC closeProfile;
    FARPROC getProfileInfo;
    FARPROC getTagText;
};

/// Shows the effect of a colour adjustment on the screen. Every call but the first takes the handle that `start`
/// returned, which is 0 when it failed. A conversion works in place, on `count` red, green and blue triplets or on
/// `count` grey bytes. The adjustments are twice the steps that the user chose. Non-zero answers success.
struct ColourConversionLibrary {
    using Start = uint64_t WINAPI(const char* deviceName, uint16_t conversionCode);
    using End = BOOL WINAPI(uint64_t handle);
    using SetDefaultForDisplay = BOOL WINAPI(uint64_t handle);
    using SetPair = BOOL WINAPI(uint64_t handle, int16_t first, int16_t second);
    using ConvertLine = BOOL WINAPI(uint64_t handle, uint8_t* entries, uint32_t count);

    UniqueModule module;
    FARPROC start;
    FARPROC end;
    FARPROC setDefaultForDisplay;
    FARPROC setColour;
    FARPROC setLightnessAndContrast;
    FARPROC convertRgbLine;
    FARPROC convertGreyLine;
};

/// Calls an entry point of a library as the function that it is.
template <class Function, class... Arguments>
auto CallEntry(FARPROC entryPoint, Arguments... arguments) {
    return std::bit_cast<Function*>(entryPoint)(arguments...);
}

std::optional<ColourProfileLibrary> LoadColourProfileLibrary(DriverContext& context);
std::optional<ColourConversionLibrary> LoadColourConversionLibrary(DriverContext& context);

}  // namespace velmo
