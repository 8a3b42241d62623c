// Who matches colours, and with which rendering intents.

#include <algorithm>

#include "settings/commands/CommandForms.h"

namespace velmo {
namespace {

enum class Matcher : uint32_t { None = 0, Driver = 2, System = 3, PrinterDefault = 6, Device = 9 };

/// How a device's colour management is built, which decides the choices that it has.
enum class Family { ExternalController, TrueCms, Classic };

/// For images, graphics and text.
using Intents = std::array<uint32_t, 3>;
constexpr std::array kObjects{ColorSettings::kImages, ColorSettings::kGraphics, ColorSettings::kText};

bool PrintsColour(const SDK& command) {
    return command.device().isColor() && !command.has(FeatureId::SpecialMonochrome);
}

Family FamilyOf(const SDK& command) {
    if (command.has(FeatureId::ExternalController)) return Family::ExternalController;
    return command.has(FeatureId::TrueCms) ? Family::TrueCms : Family::Classic;
}

void AssignKinds(WorkingSettingsRecord& settings, const std::array<MatchingKind, 3>& kinds) {
    for (size_t index = 0; index < kinds.size(); ++index) settings.color.objects[kObjects[index]].kind = kinds[index];
}

void AssignDefaultKinds(const SDK& command) {
    using enum MatchingKind;
    WorkingSettingsRecord& settings = command.settings();
    const Family family = FamilyOf(command);
    const bool byObject = family == Family::Classic && !command.device().enabled.has(FlagId::ObjectiveDefault2);

    settings.pdl.quality.matchingFlags.Assign(MatchingFlag::AlternativeGeneral, byObject);
    if (family == Family::ExternalController) {
        AssignKinds(settings, {Perceptual, Perceptual, Perceptual});
    } else if (byObject) {
        AssignKinds(settings, {General, Perceptual, Saturation});
    } else {
        AssignKinds(settings, {General, General, General});
    }
}

// --- The matcher

/// The code whose setting leaves the record as it is; the system's matching is told as that of the system.
Matcher GetMatcher(const SDK& command) {
    const WorkingSettingsRecord& settings = command.settings();
    if (settings.dm.dmICMMethod == DMICMMETHOD_SYSTEM || settings.dm.dmICMMethod == DMICMMETHOD_DRIVER) {
        return Matcher::System;
    }
    if (!PrintsColour(command)) return Matcher::None;
    if (settings.pdl.quality.flags.has(QualityFlag::DeviceColorMatching)) return Matcher::Device;
    if (settings.pdl.quality.flags.has(QualityFlag::PrinterDefaultMatching)) return Matcher::PrinterDefault;
    const bool matches = std::ranges::count(settings.color.objects, MatchingState::On, &ObjectColor::matching) != 0;
    return matches || FamilyOf(command) == Family::TrueCms ? Matcher::Driver : Matcher::None;
}

bool Offers(Family family, Matcher matcher) {
    switch (matcher) {
    case Matcher::Driver:
    case Matcher::Device: return true;
    case Matcher::None: return family != Family::TrueCms;
    case Matcher::PrinterDefault: return family == Family::Classic;
    default: return false;
    }
}

void ApplyMatcher(const SDK& command, Matcher matcher) {
    WorkingSettingsRecord& settings = command.settings();
    PdlQualitySettings& quality = settings.pdl.quality;
    const Family family = FamilyOf(command);
    const bool byDriver = matcher == Matcher::Driver && family != Family::TrueCms;

    settings.dm.dmICMMethod = DMICMMETHOD_NONE;
    for (ObjectColor& object : settings.color.objects) {
        object.matching = byDriver ? MatchingState::On : MatchingState::Off;
        if (matcher == Matcher::Device && family == Family::TrueCms) CopyText(object.profileFile, "None");
    }
    quality.matchingFlags.Clear(MatchingFlag::AlternativeGeneral);
    quality.matchingFlags.Assign(MatchingFlag::DriverMatching, byDriver);
    quality.flags.Assign(QualityFlag::DriverColorMatching, byDriver && family == Family::Classic);
    quality.flags.Assign(QualityFlag::PrinterDefaultMatching, matcher == Matcher::PrinterDefault);
    quality.flags.Assign(QualityFlag::DeviceColorMatching, matcher == Matcher::Device);
    if (byDriver && family == Family::Classic) AssignDefaultKinds(command);
}

SdkResult SetMatcher(const SDK& command, Matcher matcher) {
    if (!command.manager()) return SdkResult::Failed;
    if (!command.manager()->IsItemEnabled(SettingId::ColorMode)) return SdkResult::Disabled;
    if (!PrintsColour(command) || !Offers(FamilyOf(command), matcher)) return SdkResult::Unsupported;

    command.settings().graphics.flags.Set(GraphicsFlag::ManualColor);
    ApplyMatcher(command, matcher);
    return SdkResult::Ok;
}

SdkResult ResetMatcher(const SDK& command) {
    ApplyMatcher(command, PrintsColour(command) ? Matcher::Driver : Matcher::None);
    if (!PrintsColour(command)) command.settings().graphics.flags.Set(GraphicsFlag::ApplicationColorMatching);
    return SdkResult::Ok;
}

// --- The intents

/// Callers tell the intents by the codes of the rendering intents, to the general one. The classic devices' vivid
/// intent can be set by its code, but not told by one: a record that holds it, or any other kind, is not told.
Answer<Intents> GetIntents(const SDK& command) {
    constexpr uint32_t kLastTold = std::to_underlying(MatchingKind::General);
    Intents intents{};
    for (size_t index = 0; index < intents.size(); ++index) {
        intents[index] = std::to_underlying(command.settings().color.objects[kObjects[index]].kind);
        if (intents[index] > kLastTold) return std::unexpected(SdkResult::Unsupported);
    }
    return intents;
}

bool OffersIntent(Family family, uint32_t intent) {
    if (intent > std::to_underlying(MatchingKind::VividPhoto)) return false;
    switch (static_cast<MatchingKind>(intent)) {
    case MatchingKind::AbsoluteColorimetric: return family == Family::ExternalController;
    case MatchingKind::General: return family != Family::ExternalController;
    case MatchingKind::VividPhoto: return family == Family::Classic;
    default: return true;
    }
}

/// Intents count only while the driver does the matching.
SdkResult CheckIntentsApply(const SDK& command) {
    if (!PrintsColour(command)) return SdkResult::Unsupported;
    const PdlQualitySettings& quality = command.settings().pdl.quality;
    if (quality.flags.has(QualityFlag::DeviceColorMatching)) return SdkResult::Disabled;

    switch (FamilyOf(command)) {
    case Family::ExternalController:
        return OkOr(quality.matchingFlags.has(MatchingFlag::DriverMatching), SdkResult::Disabled);
    case Family::Classic:
        return OkOr(quality.flags.has(QualityFlag::DriverColorMatching) &&
                        !quality.flags.has(QualityFlag::PrinterDefaultMatching),
                    SdkResult::Disabled);
    default: return SdkResult::Ok;
    }
}

SdkResult SetIntents(const SDK& command, const Intents& intents) {
    // The only monitor profile that the general and the vivid intent are made for.
    constexpr int16_t kSrgbProfile = -5;

    if (const SdkResult state = CheckIntentsApply(command); state != SdkResult::Ok) return state;
    const Family family = FamilyOf(command);
    if (!std::ranges::all_of(intents, [family](uint32_t intent) { return OffersIntent(family, intent); })) {
        return SdkResult::Unsupported;
    }

    std::array<MatchingKind, 3> kinds{};
    std::ranges::transform(intents, kinds.begin(), [](uint32_t intent) { return static_cast<MatchingKind>(intent); });
    AssignKinds(command.settings(), kinds);

    PdlQualitySettings& quality = command.settings().pdl.quality;
    if (family == Family::Classic && std::ranges::max(kinds) >= MatchingKind::General) {
        quality.imageProfileId = kSrgbProfile;
    }
    quality.matchingFlags.Clear(MatchingFlag::AlternativeGeneral);
    SetFieldText(quality.customProfileName, {});
    return SdkResult::Ok;
}

SdkResult ResetIntents(const SDK& command) {
    if (const SdkResult state = CheckIntentsApply(command); state != SdkResult::Ok) return state;
    AssignDefaultKinds(command);
    command.settings().dm.dmICMIntent = command.context.defaultSettings().dm.dmICMIntent;
    SetFieldText(command.settings().pdl.quality.customProfileName, {});
    return SdkResult::Ok;
}

/// Every mode but the default needs the caller's buffer, also the modes that the command lacks.
SdkResult MatcherCommand(const SDK& command) {
    if (!command.buffer && command.mode != SdkMode::SetDefault) return SdkResult::Failed;
    return Setting<GetMatcher, SetMatcher, ResetMatcher>(command);
}

constexpr CommandRow kRows[] = {
    {SdkFunctionId::ColourMatchingMode, MatcherCommand},
    {SdkFunctionId::ColourMatchingIntents, Setting<GetIntents, SetIntents, ResetIntents>},
};

}  // namespace

constinit const CommandRows kColourMatchingCommands = kRows;

}  // namespace velmo
