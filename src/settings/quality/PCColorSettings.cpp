#include "settings/quality/PCColorSettings.h"

#include <cstring>

#include "base/Text.h"
#include "context/DriverContext.h"
#include "ids/Quality.h"

namespace velmo {
namespace {

/// A record of "DLProfileName": the id, then the name in UTF-16 with room for its terminator.
struct StoredProfileName {
    int16_t id;
    wchar_t name[128];
};
static_assert(sizeof(StoredProfileName) == 258);

constexpr wchar_t kProfileNamesValue[] = L"DLProfileName";

struct MonitorProfile {
    int16_t id;
    std::wstring_view name;
    std::string_view file;
};

constexpr MonitorProfile kMonitorProfiles[] = {
    {-2, L"Velmo HDTV gamma 1.5 Monitor", "\\VLZ005.ICC"}, {-3, L"Velmo HDTV gamma 1.8 Monitor", "\\VLZ006.ICC"},
    {-4, L"Velmo HDTV gamma 2.4 Monitor", "\\VLZ008.ICC"}, {-1, L"sRGB v1.31 (Velmo)", {}},
    {-5, L"sRGB v3.0 (Velmo)", "\\VLZSRGBC.ICC"},
};

/// The built-in profiles that the printer profiles end with, in this order.
constexpr int16_t kBuiltInPrinterProfiles[] = {-5, -4, -3, -2};

std::vector<PrinterProfile> ReadStoredProfiles(const Printer& printer) {
    const auto value = printer.GetPrinterDataValue(kProfileNamesValue);
    std::vector<PrinterProfile> profiles;
    if (!value) return profiles;
    const ByteView bytes(value->data);
    for (size_t offset = 0; offset + sizeof(StoredProfileName) <= bytes.size(); offset += sizeof(StoredProfileName)) {
        StoredProfileName stored{};
        std::memcpy(&stored, bytes.data() + offset, sizeof(stored));
        const std::wstring_view name(stored.name, std::size(stored.name));
        const size_t length = name.find(L'\0');
        // A name that fills its field has no terminator and is not one that the device wrote.
        if (length == std::wstring_view::npos) break;
        profiles.push_back({stored.id, std::wstring(name.substr(0, length))});
    }
    return profiles;
}

}  // namespace

std::optional<std::wstring_view> FindMonitorProfileName(int16_t id) {
    for (const MonitorProfile& profile : kMonitorProfiles) {
        if (profile.id == id) return profile.name;
    }
    return std::nullopt;
}

std::optional<std::string_view> GetIccProfileFileName(int16_t id) {
    for (const MonitorProfile& profile : kMonitorProfiles) {
        if (profile.id == id && !profile.file.empty()) return profile.file;
    }
    return std::nullopt;
}

const std::vector<ColorProfileFile>& PCColorSettings::profiles() {
    Load();
    return profiles_;
}

const std::vector<ColorModePair>& PCColorSettings::modes() {
    Load();
    return modes_;
}

const std::vector<PrinterProfile>& PCColorSettings::printerProfiles() {
    Load();
    return printerProfiles_;
}

void PCColorSettings::Load() {
    if (loaded_) return;
    loaded_ = true;
    const bool holdsProfiles = context_.has(FeatureId::ColorAdjustment);
    if (holdsProfiles && !context_.printer().isPseudo()) printerProfiles_ = ReadStoredProfiles(context_.printer());
    if (holdsProfiles) {
        for (const int16_t id : kBuiltInPrinterProfiles) {
            printerProfiles_.push_back({id, std::wstring(*FindMonitorProfileName(id))});
        }
    }

    if (const auto library = LoadColourProfileLibrary(context_)) {
        std::optional<std::string> folder;
        if (context_.printer().isPseudo()) folder = WideToAnsi(context_.core().GetDriverDirectoryName()) + '\\';
        profiles_ = ListColorProfileFiles(*library, std::move(folder));
    }

    const bool color = context_.has(FeatureId::ColorMatching);
    modes_.push_back({text::PerceptualMatching, 0});
    if (color) modes_.push_back({text::GeneralMatching, 4});
    modes_.push_back({text::ColorimetricMatching, 1});
    modes_.push_back({text::SaturationMatching, 2});
    if (color && !context_.has(FeatureId::NoColorimetricMatching)) modes_.push_back({text::VividPhotoMatching, 5});
}

}  // namespace velmo
