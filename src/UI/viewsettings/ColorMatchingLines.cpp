// The colour matching of the quality page: the mode, the method, the profile and the level.

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "UI/viewsettings/ReportSections.h"
#include "UI/viewsettings/ReportValueNames.h"
#include "base/Text.h"
#include "context/DriverContext.h"
#include "context/PDLUserData.h"
#include "core/record/WorkingSettingsRecord.h"
#include "device/ColorProfileSettings.h"
#include "device/DeviceRecord.h"
#include "ids/ColorMatching.h"
#include "ids/CommonChoices.h"
#include "ids/Quality.h"
#include "ids/ReportQuality.h"
#include "ids/SettingsReport.h"
#include "settings/quality/PCColorSettings.h"

namespace velmo {
namespace {

/// The method code that stands for a profile of the user's own among those the device holds.
constexpr uint8_t kCustomDeviceProfile = 120;
constexpr uint8_t kDownloadedProfile = 127;

uint8_t MethodCode(const WorkingSettingsRecord& record, size_t object) {
    return static_cast<uint8_t>(record.color.objects[object].kind);
}

bool AllObjectsMatched(const WorkingSettingsRecord& record) {
    return std::ranges::all_of(record.color.objects,
                               [](const ObjectColor& object) { return object.matching == MatchingState::On; });
}

/// How the colours are matched at all: by the device's profiles, by the driver, or not.
StringId ColorModeTextOf(const WorkingSettingsRecord& record, bool trueCms, bool controller) {
    const Flags<QualityFlag> flags = record.pdl.quality.flags;
    if (trueCms) return flags.has(QualityFlag::DeviceColorMatching) ? text::TrueCmsStandard : text::TrueCmsMatching;
    if (controller) {
        if (flags.has(QualityFlag::DeviceColorMatching)) return text::DeviceProfileMatching;
        if (record.pdl.quality.matchingFlags.has(MatchingFlag::DriverMatching)) return text::ReportMatchingAllByDriver;
        return AllObjectsMatched(record) ? text::DriverMatching : text::NoColorMatching;
    }
    if (flags.has(QualityFlag::PrinterDefaultMatching)) return text::PrinterDefault;
    if (flags.has(QualityFlag::DeviceColorMatching)) return text::DeviceProfileMatching;
    const bool driver = flags.has(QualityFlag::DriverColorMatching);
    if (AllObjectsMatched(record)) return driver ? text::ReportMatchingAllByDriver : text::DriverMatching;
    return driver ? text::MatchingOffByPrinter : text::MatchingOffByDriver;
}

/// The method of the record; StringId::None stands for the record's own profile name.
StringId GetMethodStringId(const ReportBuilder& report, const WorkingSettingsRecord& record, bool trueCms,
                           bool controller, bool current) {
    if (trueCms) {
        switch (MethodCode(record, ColorSettings::kText)) {
        case 0: return text::TrueCmsPerceptual;
        case 1: return text::ColorimetricMatching;
        case 2: return text::VividPhotoMatching;
        case 4: return text::TrueCmsGeneral;
        case 100: return text::TrueCmsSpecialRed;
        case kDownloadedProfile: return text::DownloadedProfile;
        case kCustomDeviceProfile: {
            if (!current) return StringId::None;
            const std::wstring_view name = FieldText(record.pdl.quality.customProfileName);
            const std::vector<std::wstring> names = ReadCustomProfileNames(report.context().printer());
            const bool known = !name.empty() && std::ranges::find(names, name) != names.end();
            return known ? StringId::None : text::DownloadedProfile;
        }
        default: return ColorModeTextOf(record, trueCms, controller);
        }
    }
    const uint8_t code = MethodCode(record, ColorSettings::kImages);
    if (controller) {
        switch (code) {
        case 0: return text::PrinterPerceptual;
        case 1: return text::PrinterColorimetric;
        case 2: return text::PrinterSaturation;
        case 3: return text::PrinterAbsoluteColorimetric;
        default: return ColorModeTextOf(record, trueCms, controller);
        }
    }
    switch (code) {
    case 0: return text::PerceptualMatching;
    case 1: return text::ColorimetricMatching;
    case 2: return text::SaturationMatching;
    case 4:
        return record.pdl.quality.matchingFlags.has(MatchingFlag::AlternativeGeneral) ? text::GeneralMatchingPhoto
                                                                                      : text::GeneralMatching;
    case 5: return text::VividPhotoMatching;
    default: return ColorModeTextOf(record, trueCms, controller);
    }
}

void WriteMatchingProfile(ReportBuilder& report, bool trueCms) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    report.Name(text::ReportMatchingProfile, ReportIndent::One);
    PCColorSettings* settings = report.context().userData().colorSettings();
    std::wstring name;
    if (trueCms) {
        const std::string_view file = FieldText(current.color.objects[ColorSettings::kText].profileFile);
        const bool bold = file != FieldText(initial.color.objects[ColorSettings::kText].profileFile);
        if (settings != nullptr) {
            for (const ColorProfileFile& profile : settings->profiles()) {
                if (std::ranges::equal(profile.fileName, file, [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) ==
                               std::tolower(static_cast<unsigned char>(b));
                    })) {
                    name = profile.description;
                    break;
                }
            }
        }
        name.empty() ? report.Value(text::ReportProfileNotFound, false) : report.Value(name, bold);
        return;
    }
    const int16_t id = current.pdl.quality.imageProfileId;
    if (settings != nullptr) {
        const auto& profiles = settings->printerProfiles();
        const auto found = std::ranges::find(profiles, id, &PrinterProfile::id);
        if (found != profiles.end()) name = found->name;
    }
    // A profile that the list lacks leaves the value empty, and marked so that it is looked at.
    report.Value(name, name.empty() || id != initial.pdl.quality.imageProfileId);
}

/// Whether the application matches the colours itself.
void WriteQualityFlag(ReportBuilder& report) {
    report.Name(text::ReportApplicationMatching, ReportIndent::One);
    report.OnOff(report.current().graphics.flags.has(GraphicsFlag::ApplicationColorMatching),
                 report.defaults().graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
}

void WriteMatchingLevel(ReportBuilder& report) {
    const uint8_t current = static_cast<uint8_t>(report.current().color.objects[ColorSettings::kImages].gamma);
    const uint8_t initial = static_cast<uint8_t>(report.defaults().color.objects[ColorSettings::kImages].gamma);
    report.Name(text::ReportMatchingLevel, ReportIndent::One);
    const StringId level = GetLevelStringId(current);
    level == StringId::None ? report.Value(std::to_wstring(current), current != initial)
                            : report.Value(level, current != initial);
}

}  // namespace

void WriteColorMatching(ReportBuilder& report) {
    const bool trueCms = report.has(FeatureId::TrueCms);
    const bool controller = report.has(FeatureId::ExternalController);
    if (!report.device().isColor() || report.has(FeatureId::SpecialMonochrome)) {
        if (!report.has(FeatureId::MonoQualityRefine) && !report.has(FeatureId::SpecialMonochrome)) {
            WriteMatchingLevel(report);
        }
        return;
    }
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    const StringId mode = ColorModeTextOf(current, trueCms, controller);
    report.Name(text::ReportColorBalanceTitle, ReportIndent::One);
    report.Value(mode, mode != ColorModeTextOf(initial, trueCms, controller));
    WriteQualityFlag(report);

    StringId method = GetMethodStringId(report, current, trueCms, controller, true);
    const uint8_t code = MethodCode(current, ColorSettings::kText);
    if (trueCms && (code == kCustomDeviceProfile || code == kDownloadedProfile)) {
        WorkingSettingsRecord normalized = current;
        if (NormalizeColorProfileSettings(report.device(), normalized)) method = text::TrueCmsGeneral;
    }
    const StringId initialMethod = GetMethodStringId(report, initial, trueCms, controller, false);
    report.Name(text::ReportMatchingMethod, ReportIndent::One);
    if (method == StringId::None) {
        report.Value(FieldText(current.pdl.quality.customProfileName), method != initialMethod);
    } else {
        report.Value(method, method != initialMethod);
    }
    if (!controller) WriteMatchingProfile(report, trueCms);
    if (!trueCms) WriteMatchingLevel(report);
}

}  // namespace velmo
