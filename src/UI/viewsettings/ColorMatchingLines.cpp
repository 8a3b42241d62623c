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
// Both method functions also fall back to this profile's text when the current record has code 120
// but its profile name is empty or missing from the printer's list.
constexpr uint8_t kDownloadedProfile = 127;

// The kind is read as a plain byte so that it can be switched on and compared with codes such as
// 100, 120 and 127. Callers choose the object: text where the device matches by its own profiles,
// images elsewhere.
uint8_t MethodCode(const WorkingSettingsRecord& record, size_t object) {
    return static_cast<uint8_t>(record.color.objects[object].kind);
}

// A single object in any other state than On makes the answer false, so a mixed record counts as
// not matched.
bool AllObjectsMatched(const WorkingSettingsRecord& record) {
    return std::ranges::all_of(record.color.objects,
                               [](const ObjectColor& object) { return object.matching == MatchingState::On; });
}

/// How the colours are matched at all: by the device's profiles, by the driver, or not.
StringId ColorModeTextOf(const WorkingSettingsRecord& record, bool trueCms, bool controller) {
    const Flags<QualityFlag> flags = record.pdl.quality.flags;
    // The order of the tests is the rule here: this case outranks the controller, and the
    // controller outranks the plain driver case. The object states play no part in it.
    if (trueCms) return flags.has(QualityFlag::DeviceColorMatching) ? text::TrueCmsStandard : text::TrueCmsMatching;
    if (controller) {
        // With a controller the quality flag wins over the driver flag, and the states of the
        // objects count only when neither is set.
        if (flags.has(QualityFlag::DeviceColorMatching)) return text::DeviceProfileMatching;
        if (record.pdl.quality.matchingFlags.has(MatchingFlag::DriverMatching)) return text::ReportMatchingAllByDriver;
        return AllObjectsMatched(record) ? text::DriverMatching : text::NoColorMatching;
    }
    // Tested first, so a record that has this flag and the device flag together reads as the
    // printer's default.
    if (flags.has(QualityFlag::PrinterDefaultMatching)) return text::PrinterDefault;
    if (flags.has(QualityFlag::DeviceColorMatching)) return text::DeviceProfileMatching;
    // The flag only picks the wording; the objects decide between on and off. With all objects On
    // it gives ReportMatchingAllByDriver instead of DriverMatching, and with one object not On it
    // gives MatchingOffByPrinter instead of MatchingOffByDriver.
    const bool driver = flags.has(QualityFlag::DriverColorMatching);
    if (AllObjectsMatched(record)) return driver ? text::ReportMatchingAllByDriver : text::DriverMatching;
    return driver ? text::MatchingOffByPrinter : text::MatchingOffByDriver;
}

/// The method of the record; StringId::None stands for the record's own profile name.
StringId GetMethodStringId(const ReportBuilder& report, const WorkingSettingsRecord& record, bool trueCms,
                           bool controller, bool current) {
    // This case reads the method of the text object, while the two further down read that of the
    // images, so the same record can yield different codes.
    if (trueCms) {
        switch (MethodCode(record, ColorSettings::kText)) {
        case 0: return text::TrueCmsPerceptual;
        case 1: return text::ColorimetricMatching;
        case 2: return text::VividPhotoMatching;
        case 4: return text::TrueCmsGeneral;
        case 100: return text::TrueCmsSpecialRed;
        case kDownloadedProfile: return text::DownloadedProfile;
        case kCustomDeviceProfile: {
            // The defaults are answered without asking the printer for its names. Their code 120
            // thus compares equal to a current profile that the printer does hold.
            if (!current) return StringId::None;
            const std::wstring_view name = FieldText(record.pdl.quality.customProfileName);
            const std::vector<std::wstring> names = ReadCustomProfileNames(report.context().printer());
            // An empty name is never looked for, so it counts as unknown whatever the list holds.
            const bool known = !name.empty() && std::ranges::find(names, name) != names.end();
            return known ? StringId::None : text::DownloadedProfile;
        }
        // A code without a text here, such as 3, repeats the text of the mode line instead of
        // leaving the method blank.
        default: return ColorModeTextOf(record, trueCms, controller);
        }
    }
    const uint8_t code = MethodCode(record, ColorSettings::kImages);
    if (controller) {
        // These codes have texts of their own for a controller: 3 is named here but not in the
        // list below, while 4 and 5 fall through to the mode text.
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
    // One code has two texts, so a record that differs from the defaults in this flag alone still
    // gets a different method text.
    case 4:
        return record.pdl.quality.matchingFlags.has(MatchingFlag::AlternativeGeneral) ? text::GeneralMatchingPhoto
                                                                                      : text::GeneralMatching;
    case 5: return text::VividPhotoMatching;
    default: return ColorModeTextOf(record, trueCms, controller);
    }
}

// Compares without regard to case, so "Photo.icc" equals "PHOTO.ICC"; names of different length
// are never equal.
bool SameFileName(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        // The casts are needed because tolower is undefined for a negative char, which a byte
        // above 127 becomes where char is signed.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

/// The name that the printer's profile list gives `id`; empty when the list lacks it.
std::wstring PrinterProfileName(const ReportBuilder& report, int16_t id) {
    PCColorSettings* settings = report.context().userData().colorSettings();
    // Missing settings give the same empty name as an id that the list lacks, so callers handle
    // both in one way.
    if (settings == nullptr) return {};
    const auto& profiles = settings->printerProfiles();
    const auto found = std::ranges::find(profiles, id, &PrinterProfile::id);
    return found != profiles.end() ? found->name : std::wstring();
}

// Writes one label and exactly one value. With trueCms the profile is found by the file name of
// the text object, otherwise by the image profile id in the printer's list.
void WriteMatchingProfile(ReportBuilder& report, bool trueCms) {
    const WorkingSettingsRecord& current = report.current();
    const WorkingSettingsRecord& initial = report.defaults();
    report.Name(text::ReportMatchingProfile, ReportIndent::One);
    PCColorSettings* settings = report.context().userData().colorSettings();
    std::wstring name;
    if (trueCms) {
        const std::string_view file = FieldText(current.color.objects[ColorSettings::kText].profileFile);
        const bool bold = file != FieldText(initial.color.objects[ColorSettings::kText].profileFile);
        // Without settings the name stays empty and ends in the not-found text below.
        if (settings != nullptr) {
            const auto found = std::ranges::find_if(settings->profiles(), [&](const ColorProfileFile& profile) {
                return SameFileName(profile.fileName, file);
            });
            if (found != settings->profiles().end()) name = found->description;
        }
        // The not-found text is never marked, even when the file differs from the default. A
        // profile with an empty description is treated as not found too.
        name.empty() ? report.Value(text::ReportProfileNotFound, false) : report.Value(name, bold);
        return;
    }
    const int16_t id = current.pdl.quality.imageProfileId;
    name = PrinterProfileName(report, id);
    // A profile that the list lacks leaves the value empty, and marked so that it is looked at.
    report.Value(name, name.empty() || id != initial.pdl.quality.imageProfileId);
}

/// Whether the application matches the colours itself.
void WriteQualityFlag(ReportBuilder& report) {
    report.Name(text::ReportApplicationMatching, ReportIndent::One);
    report.OnOff(report.current().graphics.flags.has(GraphicsFlag::ApplicationColorMatching),
                 report.defaults().graphics.flags.has(GraphicsFlag::ApplicationColorMatching));
}

// The level is the gamma of the images object; it stands for the whole page, also on devices
// without colour.
void WriteMatchingLevel(ReportBuilder& report) {
    const uint8_t current = static_cast<uint8_t>(report.current().color.objects[ColorSettings::kImages].gamma);
    const uint8_t initial = static_cast<uint8_t>(report.defaults().color.objects[ColorSettings::kImages].gamma);
    // A level beyond the four that have names has no text.
    report.Name(text::ReportMatchingLevel, ReportIndent::One);
    // The numbers are compared rather than the texts, so two different levels that both lack a
    // name still show as changed.
    report.Value(GetLevelStringId(current), current != initial);
}

// --- The product-class form: a group for each kind of object

/// A kind of object, with the profile that the private settings choose for it.
struct MatchingGroup {
    StringId label;
    size_t object;
    // A pointer to member lets one table entry read the id from the current record and from the
    // defaults alike.
    int16_t PdlQualitySettings::* profileId;
};

// The order of the entries is the order of the groups in the report. Label, object and profile id
// of an entry must belong to the same kind of object.
constexpr MatchingGroup kMatchingGroups[] = {
    {text::ReportMatchingImages, ColorSettings::kImages, &PdlQualitySettings::imageProfileId},
    {text::ReportMatchingGraphics, ColorSettings::kGraphics, &PdlQualitySettings::graphicsProfileId},
    {text::ReportMatchingText, ColorSettings::kText, &PdlQualitySettings::textProfileId},
};

/// The text by which two methods of a group are compared; none for a method that the driver does not offer there.
StringId ListedMethodText(uint8_t code) {
    // Code 4 has one text here whatever the AlternativeGeneral flag says, so that flag does not
    // mark a group's method as changed.
    switch (code) {
    case 0: return text::PerceptualMatching;
    case 1: return text::ColorimetricMatching;
    case 2: return text::SaturationMatching;
    case 4: return text::GeneralMatching;
    case 5: return text::VividPhotoMatching;
    default: return StringId::None;
    }
}

/// A method's text, or its number where it has none.
void WriteMethodValue(ReportBuilder& report, StringId method, uint8_t code, bool bold) {
    // Code 3, for example, is written as "3" when the caller has no text for it.
    method == StringId::None ? report.Value(std::to_wstring(code), bold) : report.Value(method, bold);
}

// Writes a heading for the kind of object and, one step further in, its method and its profile.
void WriteMatchingGroup(ReportBuilder& report, const MatchingGroup& group) {
    const ObjectColor& now = report.current().color.objects[group.object];
    const ObjectColor& before = report.defaults().color.objects[group.object];
    const int16_t profile = report.current().pdl.quality.*group.profileId;
    const bool profileChanged = profile != report.defaults().pdl.quality.*group.profileId;
    report.Name(group.label, ReportIndent::One);
    // The heading has no text of its own; the empty value is there to carry the mark when the
    // method, the profile id or the profile file differs from the defaults.
    report.Value(std::wstring_view(), now.kind != before.kind || profileChanged ||
                                          !SameFileName(FieldText(now.profileFile), FieldText(before.profileFile)));

    const auto code = static_cast<uint8_t>(now.kind);
    const auto initialCode = static_cast<uint8_t>(before.kind);
    // Used for the comparison only. Going from 0 to 3 changes the text to none and is marked; 3
    // and 7 both have none, so their numbers decide; 3 and 3 stay unmarked.
    const StringId listed = ListedMethodText(code);
    // Methods that the list does not name are told apart by their numbers.
    const bool methodChanged =
        listed != ListedMethodText(initialCode) || (listed == StringId::None && code != initialCode);
    report.Name(text::ReportMatchingMethod, ReportIndent::Two);
    // The text written comes from the context and not from the list, so a method outside the list
    // can still be shown by name.
    WriteMethodValue(report, GetColorModeStringId(report.context(), code), code, methodChanged);

    report.Name(text::ReportMatchingProfile, ReportIndent::Two);
    const std::wstring name = PrinterProfileName(report, profile);
    report.Value(name, name.empty() || profileChanged);
}

/// The method of a device that matches by the profiles that it holds. StringId::None for a profile of the user's own
/// that the device holds: the line names the profile.
StringId DeviceProfileMethodOf(const ReportBuilder& report, const WorkingSettingsRecord& record, bool current) {
    const uint8_t code = MethodCode(record, ColorSettings::kText);
    if (current && (code == kCustomDeviceProfile || code == kDownloadedProfile)) {
        // The call works on a copy, so nothing it does to the settings reaches the record that the
        // rest of the report reads.
        WorkingSettingsRecord normalized = record;
        if (NormalizeColorProfileSettings(report.device(), normalized)) return text::TrueCmsGeneral;
    }
    // Code 127 also passes through here when the normalization above does not apply, and takes its
    // text from the context.
    if (code != kCustomDeviceProfile) return GetColorModeStringId(report.context(), code);
    // As the defaults are not checked against the printer, their code 120 always gives None.
    if (!current) return StringId::None;
    const std::wstring_view name = FieldText(record.pdl.quality.customProfileName);
    const std::vector<std::wstring> names = ReadCustomProfileNames(report.context().printer());
    return !name.empty() && std::ranges::find(names, name) != names.end() ? StringId::None : text::DownloadedProfile;
}

void WriteDeviceProfileMethod(ReportBuilder& report) {
    const WorkingSettingsRecord& current = report.current();
    const uint8_t code = MethodCode(current, ColorSettings::kText);
    const uint8_t initialCode = MethodCode(report.defaults(), ColorSettings::kText);
    const StringId method = DeviceProfileMethodOf(report, current, true);
    const StringId initialMethod = DeviceProfileMethodOf(report, report.defaults(), false);
    // None can stand for a user's own profile or for a code without a text, so two Nones are told
    // apart by their codes. Code 120 in both records is not marked, even if the profile names
    // differ.
    const bool bold = method != initialMethod || (method == StringId::None && code != initialCode);
    report.Name(text::ReportMatchingMethod, ReportIndent::One);
    // Here None with code 120 means the profile's name is the value; None with another code is
    // written as a number.
    if (method == StringId::None && code == kCustomDeviceProfile) {
        report.Value(FieldText(current.pdl.quality.customProfileName), bold);
    } else {
        WriteMethodValue(report, method, code, bold);
    }
}

}  // namespace

void WriteProductClassColorMatching(ReportBuilder& report) {
    if (!report.device().isColor() || report.has(FeatureId::SpecialMonochrome)) {
        // A device without colour gets the level line unless it has MonoQualityRefine.
        // SpecialMonochrome writes nothing at all, even on a colour device.
        if (!report.has(FeatureId::MonoQualityRefine) && !report.has(FeatureId::SpecialMonochrome)) {
            WriteMatchingLevel(report);
        }
        return;
    }
    const bool deviceProfiles = report.has(FeatureId::TrueCms);
    // This form passes false for the controller in both calls, so the mode and its default are
    // judged by the same rules and compare fairly.
    const StringId mode = ColorModeTextOf(report.current(), deviceProfiles, false);
    report.Name(text::ReportColorBalanceTitle, ReportIndent::One);
    report.Value(mode, mode != ColorModeTextOf(report.defaults(), deviceProfiles, false));
    WriteQualityFlag(report);
    if (deviceProfiles) {
        WriteDeviceProfileMethod(report);
        WriteMatchingProfile(report, true);
        // Matching by the device's profiles has one method and one profile for the page, so
        // neither the groups nor the level follow.
        return;
    }
    // Each group has its own method and profile, but the one level after them comes from the
    // images.
    for (const MatchingGroup& group : kMatchingGroups) WriteMatchingGroup(report, group);
    WriteMatchingLevel(report);
}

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

    // True marks the record as the current one, which lets a profile of code 120 be checked
    // against the printer's names; the defaults below are passed with false.
    StringId method = GetMethodStringId(report, current, trueCms, controller, true);
    const uint8_t code = MethodCode(current, ColorSettings::kText);
    // This overrides the method found above, for the current record alone. If the defaults hold
    // code 127 and the normalization succeeds, the current method reads TrueCmsGeneral against
    // DownloadedProfile and is marked.
    if (trueCms && (code == kCustomDeviceProfile || code == kDownloadedProfile)) {
        WorkingSettingsRecord normalized = current;
        if (NormalizeColorProfileSettings(report.device(), normalized)) method = text::TrueCmsGeneral;
    }
    const StringId initialMethod = GetMethodStringId(report, initial, trueCms, controller, false);
    report.Name(text::ReportMatchingMethod, ReportIndent::One);
    // None comes only from code 120 under trueCms, so the record's own profile name is the text to
    // show.
    if (method == StringId::None) {
        report.Value(FieldText(current.pdl.quality.customProfileName), method != initialMethod);
    } else {
        report.Value(method, method != initialMethod);
    }
    // The two conditions are independent: with a controller and trueCms together the report ends
    // at the method, and with neither it has both the profile and the level.
    if (!controller) WriteMatchingProfile(report, trueCms);
    if (!trueCms) WriteMatchingLevel(report);
}

}  // namespace velmo
