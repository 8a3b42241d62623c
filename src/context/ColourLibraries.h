#pragma once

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

/// Shows the effect of a colour adjustment on the screen.
struct ColourConversionLibrary {
    UniqueModule module;
    FARPROC start;
    FARPROC end;
    FARPROC setDefaultForDisplay;
    FARPROC setColour;
    FARPROC setLightnessAndContrast;
    FARPROC convertRgbLine;
    FARPROC convertGreyLine;
};

std::optional<ColourProfileLibrary> LoadColourProfileLibrary(DriverContext& context);
std::optional<ColourConversionLibrary> LoadColourConversionLibrary(DriverContext& context);

}  // namespace velmo
