/*
 * Supplies the colour pages with profile and matching choices, and translates between the ids,
 * names and files of the built-in screen profiles. The three accessors of PCColorSettings share
 * one Load, so the first call to any of them fills all the lists and later calls return the same
 * ones. The free functions need no loading: they search the built-in table, and
 * GetProfileDisplayName also reads the printer's rows for a positive id.
 */
#include "settings/quality/PCColorSettings.h"

#include "base/Text.h"
#include "context/DriverContext.h"
#include "device/ColorProfileSettings.h"
#include "ids/Quality.h"

namespace velmo {
namespace {

struct MonitorProfile {
    int16_t id;
    std::wstring_view name;
    std::string_view file;
};

// A name is sought in this order; the file names begin with a backslash, to follow a folder.
constexpr MonitorProfile kMonitorProfiles[] = {
    {-1, L"sRGB v1.31 (Velmo)", {}},
    {-5, L"sRGB v3.0 (Velmo)", "\\VLZSRGBC.ICC"},
    {-2, L"Velmo HDTV gamma 1.5 Monitor", "\\VLZ005.ICC"},
    {-3, L"Velmo HDTV gamma 1.8 Monitor", "\\VLZ006.ICC"},
    {-4, L"Velmo HDTV gamma 2.4 Monitor", "\\VLZ008.ICC"},
};

/// The built-in profiles that the printer profiles end with, in this order.
constexpr int16_t kBuiltInPrinterProfiles[] = {-5, -4, -3, -2};

std::vector<PrinterProfile> ReadStoredProfiles(const Printer& printer) {
    std::vector<PrinterProfile> profiles;
    for (const DownloadProfileRow& row : ReadDownloadProfileRows(printer)) {
        profiles.push_back({row.id, std::wstring(FieldText(row.name))});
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

// The name must match exactly, including case. 0 can stand for none because the ids in the table
// are all negative.
int16_t FindIccProfileDisplayName(std::wstring_view name) {
    for (const MonitorProfile& profile : kMonitorProfiles) {
        if (profile.name == name) return profile.id;
    }
    return 0;
}

std::optional<std::wstring> GetProfileDisplayName(const Printer& printer, int16_t id) {
    // The sign tells the two kinds apart, so a built-in name is found without reading from the
    // printer.
    if (id < 0) return FindMonitorProfileName(id).transform([](std::wstring_view name) { return std::wstring(name); });
    if (id == 0) return std::nullopt;
    for (const DownloadProfileRow& row : ReadDownloadProfileRows(printer)) {
        if (row.id != id) continue;
        // A name that fills its field has lost its end.
        const std::wstring_view name = FieldText(row.name);
        if (name.size() >= row.name.size()) return std::nullopt;
        return std::wstring(name);
    }
    return std::nullopt;
}

std::optional<std::string_view> GetIccProfileFileName(int16_t id) {
    for (const MonitorProfile& profile : kMonitorProfiles) {
        // The profile with id -1 has a name but no file, so it gets the same answer as an unknown
        // id.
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
    // Set before anything is read, so a list that could not be filled stays as it is and is not
    // tried again.
    loaded_ = true;
    const bool holdsProfiles = context_.has(FeatureId::ColorAdjustment);
    if (holdsProfiles && !context_.printer().isPseudo()) printerProfiles_ = ReadStoredProfiles(context_.printer());
    if (holdsProfiles) {
        for (const int16_t id : kBuiltInPrinterProfiles) {
            // Dereferenced without a check because each id in kBuiltInPrinterProfiles has a row in
            // kMonitorProfiles. An id added to the first needs a row in the second.
            printerProfiles_.push_back({id, std::wstring(*FindMonitorProfileName(id))});
        }
    }

    if (const auto library = LoadColourProfileLibrary(context_)) {
        std::optional<std::string> folder;
        // With a real printer the folder stays unset, which makes ListColorProfileFiles use the
        // system's own.
        if (context_.printer().isPseudo()) folder = WideToAnsi(context_.core().GetDriverDirectoryName()) + '\\';
        profiles_ = ListColorProfileFiles(*library, std::move(folder));
    }

    const bool color = context_.has(FeatureId::ColorMatching);
    // The order of the calls is the order in the list, and the values do not follow it. With
    // colour matching and without NoColorimetricMatching the values are 0, 4, 1, 2, 5; without
    // colour matching they are 0, 1, 2.
    modes_.push_back({text::PerceptualMatching, 0});
    if (color) modes_.push_back({text::GeneralMatching, 4});
    modes_.push_back({text::ColorimetricMatching, 1});
    modes_.push_back({text::SaturationMatching, 2});
    if (color && !context_.has(FeatureId::NoColorimetricMatching)) modes_.push_back({text::VividPhotoMatching, 5});
}

}  // namespace velmo
