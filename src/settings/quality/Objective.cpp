/*
 * Decides which print objectives a device offers and writes their settings into a settings record.
 * GetList filters one of two tables by the device's features, and SelectObjective accepts only
 * what that list contains. SelectObjective and FollowObjectiveColors both go through
 * ApplyToRecord, the first for all settings and the second for colour matching alone. None of
 * these functions stores the objective's number in the record. DropSoravinMatching works apart
 * from them and replaces just the matching.
 */
#include "settings/quality/Objective.h"

#include <algorithm>
#include <span>

#include "context/DriverContext.h"
#include "device/ColorProfileSettings.h"
#include "device/validation/PresetValues.h"
#include "ids/Quality.h"

namespace velmo {
namespace {

using enum PrintObjective;

constexpr ObjectiveEntry kSimpleColorObjectives[] = {
    {text::ObjectiveGeneral, General, text::AboutGeneral},
    {text::ObjectiveBlue, BlueMode, text::AboutBlue},
    {text::ObjectiveGreen, GreenMode, text::AboutGreen},
    {text::ObjectiveRed, RedMode, text::AboutRed},
    {text::ObjectiveDark, DarkMode, text::AboutDark},
    {text::ObjectiveLight, LightMode, text::AboutLight},
    {text::ObjectiveSmooth, SmoothMode, text::AboutSmooth},
    {text::ObjectiveClear, ClearMode, text::AboutClear},
    {text::ObjectiveFresh, FreshMode, text::AboutFresh},
    {text::ObjectiveCadMode, CadMode, text::AboutCadMode},
    {text::ObjectiveHighDefinitionMode, HighDefinitionMode, text::AboutHighDefinitionMode},
    {text::ObjectiveVivid, VividMode, text::AboutVivid},
    {text::ObjectivePublicationMode, PublicationMode, text::AboutPublication},
    {text::ObjectiveSpecialRed, SpecialRed, text::AboutSpecialRed},
};

constexpr ObjectiveEntry kUsualObjectives[] = {
    {text::ObjectiveGeneral, General, text::AboutGeneral},
    {text::ObjectiveDocument, DocumentAndTable, text::AboutDocument},
    {text::ObjectivePublication, Publication, text::AboutPublication},
    {text::ObjectiveGraphics, Graphics, text::AboutGraphics},
    {text::ObjectivePhoto, Photo, text::AboutPhoto},
    {text::ObjectiveCad, Cad, text::AboutCad},
    {text::ObjectiveHighDefinition, HighDefinition, text::AboutHighDefinition},
    {text::ObjectiveSpecialRed, SpecialRed, text::AboutSpecialRed},
    {text::ObjectiveDraft, Draft, text::AboutDraft},
};

// General and DocumentAndTable exclude each other, so the usual list begins with one of them:
// General on a colour device, DocumentAndTable on a monochrome one. An objective without a case
// here is offered on every device whose table has it.
bool IsOffered(const DriverContext& context, PrintObjective objective) {
    switch (objective) {
    case General: return context.device().isColor();
    case DocumentAndTable: return !context.device().isColor();
    case HighDefinition:
    case HighDefinitionMode: return context.has(FeatureId::Resolution1200);
    case SpecialRed: return context.has(FeatureId::ChinaRed);
    case Draft: return context.has(FeatureId::Resolution300);
    default: return true;
    }
}

// Each flag is set or cleared to follow the preset, so one left from an earlier objective does not
// survive. Other PCL6 flags stay as they are.
void TakePclOptions(Flags<Pcl6Flag>& flags, Flags<PresetPclFlag> options) {
    flags.Assign(Pcl6Flag::Color, options.has(PresetPclFlag::Color));
    flags.Assign(Pcl6Flag::DeviceImageDither, options.has(PresetPclFlag::DeviceImageDither));
    flags.Assign(Pcl6Flag::GrayCompensation, options.has(PresetPclFlag::GrayCompensation));
}

}  // namespace

std::vector<ObjectiveEntry> Objective::GetList() const {
    std::vector<ObjectiveEntry> list;
    if (!IsPcl6Class(context_.productClass())) return list;

    using Table = std::span<const ObjectiveEntry>;
    const bool simple = context_.has(FeatureId::SimpleColorAdjust);
    // The entry is a copy, so that its name can be changed below for this device while the table
    // keeps its own.
    for (ObjectiveEntry entry : simple ? Table(kSimpleColorObjectives) : Table(kUsualObjectives)) {
        if (entry.id == Photo && !context_.has(FeatureId::NoColorimetricMatching)) {
            entry.name = text::ObjectiveVividPhoto;
        }
        if (IsOffered(context_, entry.id)) list.push_back(entry);
    }
    return list;
}

bool Objective::ContainsObjective(PrintObjective objective) const {
    // Builds the list anew, so the answer follows the device as it is now.
    return std::ranges::count(GetList(), objective, &ObjectiveEntry::id) != 0;
}

bool Objective::SelectObjective(PrintObjective objective) const {
    // The list is checked first, so the record is not touched for an objective that is not
    // offered.
    return ContainsObjective(objective) && ApplyToRecord(context_.settings(), objective, PresetScope::Everything);
}

bool Objective::ApplyToRecord(WorkingSettingsRecord& record, PrintObjective objective, PresetScope scope) const {
    // A temporary QualitySettings is used to strip the mark of an edited objective from the
    // number. The preset is then looked up by the plain objective.
    const PrintObjective base = QualitySettings{.objective = objective}.baseObjective();
    if (base == Other && scope == PresetScope::Everything) return false;

    const DeviceRecord& device = context_.device();
    const ClassCapabilityMask preset = GetClassCapabilityMask(context_.productClass(), base, device);
    // Looks at the objective that the record holds now, not the one passed in. A caller that
    // stored a new, unmarked number beforehand would hide the mark, and the details that the user
    // edited would be overwritten when everything is applied.
    const bool edited = record.quality.objective != record.quality.baseObjective();
    ApplyObjectivePreset(context_.productClass(), device, record, preset, edited ? PresetScope::ColorMatching : scope);
    // Comes after the preset, so that it works on the colour settings the preset has just written.
    NormalizeColorProfileSettings(device, record);
    if (scope == PresetScope::Everything) TakePclOptions(record.pdl.pcl6.flags, preset.pclOptions);
    return true;
}

void FollowObjectiveColors(DriverContext& context) {
    WorkingSettingsRecord& record = context.settings();
    const Objective* objectives = context.userData().objectives();
    // Colours that the user set by hand are left alone, as is the record when the context's user
    // data have no objectives.
    if (objectives == nullptr || record.graphics.flags.has(GraphicsFlag::ManualColor)) return;
    // The stored number may carry the edited mark, since ApplyToRecord strips it. With this scope
    // it does not turn away PrintObjective::Other.
    objectives->ApplyToRecord(record, record.quality.objective, PresetScope::ColorMatching);
}

void DropSoravinMatching(DriverContext& context) {
    WorkingSettingsRecord& record = context.settings();
    // The matching of images alone decides whether anything is replaced.
    const bool soravin = record.color.objects[ColorSettings::kImages].matching == MatchingState::Soravin;
    if (!soravin || !context.has(FeatureId::PreviewColorSwitch)) return;

    const ClassCapabilityMask preset =
        GetClassCapabilityMask(context.productClass(), record.quality.objective, context.device());
    validation::SetMatchingState(record.color, MatchingState::Off);
    validation::TakeMatchingKinds(record.color, preset, false);
}

}  // namespace velmo
