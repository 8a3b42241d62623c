/*
 * Loads one of two colour DLLs and resolves its entry points by name into a struct that also owns
 * the module. Both public loaders pass a file name and a table to one template, which yields
 * either a completely filled struct or an empty optional. Nothing is cached here, so each call
 * loads and resolves again.
 */
#include "context/ColourLibraries.h"

#include <span>

#include "context/DriverContext.h"

namespace velmo {
namespace {

template <typename Library>
struct EntryPoint {
    const char* name;
    FARPROC Library::* field;
};

// A field of the struct without a row here would stay null, yet the load would still succeed.
constexpr EntryPoint<ColourProfileLibrary> kProfileEntryPoints[] = {
    {"TinvoInitialize", &ColourProfileLibrary::initialize},
    {"TinvoTerminate", &ColourProfileLibrary::terminate},
    {"TinvoGetSysProfilePath", &ColourProfileLibrary::getSysProfilePath},
    {"TinvoGetProfileEnumerator", &ColourProfileLibrary::getProfileEnumerator},
    {"TinvoDisposeProfileEnumerator", &ColourProfileLibrary::disposeProfileEnumerator},
    {"TinvoGetProfileDescriptor", &ColourProfileLibrary::getProfileDescriptor},
    {"TinvoOpenProfile", &ColourProfileLibrary::openProfile},
    {"TinvoCloseProfile", &ColourProfileLibrary::closeProfile},
    {"TinvoGetProfileInfo", &ColourProfileLibrary::getProfileInfo},
    {"TinvoGetTagText", &ColourProfileLibrary::getTagText},
};

// Every field is a plain FARPROC, so the compiler accepts a name paired with the wrong field;
// `CallEntry` would then call it with the wrong signature.
constexpr EntryPoint<ColourConversionLibrary> kConversionEntryPoints[] = {
    {"TNL_startExt", &ColourConversionLibrary::start},
    {"TNL_endExt", &ColourConversionLibrary::end},
    {"TNL_SetDefaultForDisplay", &ColourConversionLibrary::setDefaultForDisplay},
    {"TNL_SetColor", &ColourConversionLibrary::setColour},
    {"TNL_SetLC", &ColourConversionLibrary::setLightnessAndContrast},
    {"TNL_1Line_RGB_S2S", &ColourConversionLibrary::convertRgbLine},
    {"TNL_1Line_GRAY_S2S", &ColourConversionLibrary::convertGreyLine},
};

template <typename Library>
std::optional<Library> LoadColourLibrary(DriverContext& context, std::wstring_view fileName,
                                         std::span<const EntryPoint<Library>> entryPoints) {
    Library library{.module = context.services().LoadDriverModule(fileName)};
    if (!library.module) return std::nullopt;
    for (const auto& [name, field] : entryPoints) {
        library.*field = GetProcAddress(library.module.get(), name);
        // One missing name fails the whole load, so callers need not test single fields.
        if (library.*field == nullptr) return std::nullopt;
    }
    return library;
}

// A companion module's file name takes precedence over the engine type. Without one,
// `EngineType::Wx` gives TINVO32.DLL and any other engine TINVO32P.DLL.
std::wstring_view ProfileLibraryName(DriverContext& context) {
    CoreContext& core = context.core();
    if (const auto companion = core.hooks().GetCompanionModuleInfo(core)) return companion->fileName;
    return context.driverData().engineType == EngineType::Wx ? L"TINVO32.DLL" : L"TINVO32P.DLL";
}

}  // namespace

std::optional<ColourProfileLibrary> LoadColourProfileLibrary(DriverContext& context) {
    // The template argument is spelled out because `Library` cannot be deduced through the array's
    // conversion to a span.
    return LoadColourLibrary<ColourProfileLibrary>(context, ProfileLibraryName(context), kProfileEntryPoints);
}

std::optional<ColourConversionLibrary> LoadColourConversionLibrary(DriverContext& context) {
    return LoadColourLibrary<ColourConversionLibrary>(context, L"VlXPTN32.dll", kConversionEntryPoints);
}

}  // namespace velmo
