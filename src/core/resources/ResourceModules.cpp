/*
 * Derives the names of the driver's language and neutral resource modules from the driver's own
 * file name, and loads each from the driver's directory when first asked for. Loading goes through
 * the process-wide list, or into the object's own handles where there is no list. The language
 * module depends on the driver data, so its name stays open until there is some.
 */
#include "core/resources/ResourceModules.h"

#include <algorithm>

#include "base/Library.h"
#include "base/Text.h"
#include "core/CoreContext.h"
#include "core/resources/ResourceModuleCache.h"

namespace velmo {
namespace {

/// Where a suffix such as "_D0A1" starts in a file name without extension.
size_t FindVersionSuffix(std::wstring_view name) {
    const size_t upper = name.rfind(L"_D");
    const size_t lower = name.rfind(L"_d");
    // npos is the largest value, so the smaller of the two is the one that was found, or npos when
    // neither was.
    if (upper == name.npos || lower == name.npos) return std::min(upper, lower);
    return std::max(upper, lower);
}

}  // namespace

// For the variant "en", "abcdefgR_D0A1.dll" gives "ABCDEFGen_D0A1.dll" and "abcdefgR.dll" gives
// "ABCDEFGen.DLL". Only the stem is put in capitals, before the variant and suffix are added. A
// name without a point leaves just the variant and ".DLL".
std::wstring ResourceModuleName(std::wstring_view driverFileName, std::wstring_view variant) {
    std::wstring_view renderer;
    std::wstring_view suffix = L".DLL";
    if (const size_t point = driverFileName.rfind(L'.'); point != driverFileName.npos) {
        renderer = driverFileName.substr(0, point);
        if (const size_t version = FindVersionSuffix(renderer); version != renderer.npos) {
            renderer = renderer.substr(0, version);
            suffix = driverFileName.substr(version);
        }
    }

    // The last letter tells the rendering module from the driver's other modules.
    std::wstring name(renderer.substr(0, renderer.empty() ? 0 : renderer.size() - 1));
    for (wchar_t& c : name) {
        if (c >= L'a' && c <= L'z') c += L'A' - L'a';
    }
    return name.append(variant).append(suffix);
}

HMODULE ResourceModules::GetSatelliteModule() {
    // Asking for the name also fills satelliteName_, which the next line uses. A load that fails
    // leaves null and is tried again at the next call.
    if (!satellite_ && !GetSatelliteModuleName().empty()) {
        satellite_ = LoadSharedResourceModule(JoinPath(core_.GetDriverDirectoryName(), satelliteName_), ownSatellite_);
    }
    return satellite_;
}

const std::wstring& ResourceModules::GetSatelliteModuleName() {
    if (satelliteName_.empty()) satelliteName_ = NameSatelliteModule();
    return satelliteName_;
}

HMODULE ResourceModules::GetNeutralModule() {
    // Here a failure is remembered: the optional then holds a null module, and no second attempt
    // is made.
    if (!neutral_) {
        neutral_ =
            LoadSharedResourceModule(JoinPath(core_.GetDriverDirectoryName(), GetNeutralModuleName()), ownNeutral_);
    }
    return *neutral_;
}

std::wstring ResourceModules::GetNeutralModuleName() {
    return ResourceModuleName(core_.GetDriverFileName(), L"neutral");
}

std::wstring ResourceModules::NameSatelliteModule() {
    const DriverDataRecord* data = core_.driverData();
    if (!data) return {};
    const std::wstring& driverFile = core_.GetDriverFileName();
    // Language 0x0409 gives the variant "409".
    if (!core_.UsesLanguageResourceModule()) return ResourceModuleName(driverFile, Format(L"%x", data->language));

    const std::wstring language = LocaleText(data->language, LOCALE_SISO639LANGNAME);
    const std::wstring country = LocaleText(data->language, LOCALE_SISO3166CTRYNAME);
    std::wstring regional = ResourceModuleName(driverFile, language + L'-' + country);
    const std::wstring path = JoinPath(core_.GetDriverDirectoryName(), regional);
    // The regional module wins if it is loaded or its file exists, as with "zh-CN"; otherwise the
    // name uses "zh" alone, without a check that such a file exists. Asking the list first spares
    // a look at the disk.
    if (IsSharedResourceModuleLoaded(path) || GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES) {
        return regional;
    }
    return ResourceModuleName(driverFile, language);
}

}  // namespace velmo
