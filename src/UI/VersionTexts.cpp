/*
 * Builds the version line from a word out of the text resources, the version that the rendering
 * module carries, and a suffix for a customized driver, and cuts the result to length. The device
 * library's version takes another path: the configuration object is asked for it on first need,
 * and its status bits tell whether it was asked and whether the answer counts.
 */
#include "UI/VersionTexts.h"

#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "core/customization/CustomizationSource.h"
#include "devinfo/PCConfiguration.h"
#include "ids/About.h"

namespace velmo {
namespace {

// Stands in when the driver's path is unknown or the module has no version resource.
constexpr wchar_t kBuiltInVersion[] = L"3.12";
constexpr uint16_t kVersionResource = 17411;
constexpr size_t kLongestComment = 31;
constexpr size_t kLongestVersionLine = 100;

std::wstring GetDriverVersionText(const Printer& printer) {
    const auto driver = printer.GetPrinterDriverInfo<DRIVER_INFO_3W>();
    if (!driver || driver->pDriverPath == nullptr) return kBuiltInVersion;

    // Loaded as data, the module runs no code of its own. The bytes found below lie inside it, so
    // they are turned into a string of their own before `renderer` goes out of scope.
    const UniqueModule renderer(LoadLibraryExW(driver->pDriverPath, nullptr, LOAD_LIBRARY_AS_DATAFILE));
    const ByteView version = FindResourceBytes(renderer.get(), kVersionResource, RT_RCDATA);
    return version.empty() ? kBuiltInVersion : WideTextFromBytes(version);
}

/// The build of a customized driver: its code as eight digits after a point, then its comment.
void AppendVersionSuffix(CoreContext& core, std::wstring& text) {
    const auto customization = OpenCustomizationSource(core);
    const auto number = customization ? customization->GetCustomNumber(CustomValueId::CustomCode) : std::nullopt;
    // Without a code there is no suffix at all, even if a comment exists.
    if (!number) return;
    // The code is padded with zeros, and the comment follows without a space: 1234 and "abc" give
    // ".00001234abc".
    text += Format(L".%08d", *number);
    text += customization->GetCustomText(CustomValueId::CustomComment).value_or(L"").substr(0, kLongestComment);
}

}  // namespace

std::wstring GetDriverVersionLine(const DriverContext& context) {
    std::wstring line = context.text(text::Version) + L' ' + GetDriverVersionText(context.printer());
    // Comes before the cut, so behind an overlong version it is the suffix that gets lost first.
    AppendVersionSuffix(context.core(), line);
    // A rendering module may name itself at any length; the line has room for 100 characters.
    if (line.size() > kLongestVersionLine) line.resize(kLongestVersionLine);
    return line;
}

std::wstring GetDeviceLibraryVersion(const DriverContext& context) {
    PCConfiguration* configuration = context.userData().configuration();
    if (configuration == nullptr) return {};
    if ((configuration->GetDeviceLibraryStatus() & PCConfiguration::kLibraryVersionAsked) == 0) {
        configuration->GetDeviceLibraryInfo();
    }
    // The status is read afresh, because the query above may have changed it.
    const bool valid = (configuration->GetDeviceLibraryStatus() & PCConfiguration::kLibraryVersionValid) != 0;
    return valid ? configuration->CopyDeviceLibraryVersion() : std::wstring();
}

}  // namespace velmo
