#include "UI/pages/ObjectiveChange.h"

#include "UI/framework/CmSvProc.h"
#include "settings/framework/ListControls.h"
#include "settings/quality/Objective.h"

namespace velmo {
namespace {

constexpr int16_t kHighResolution = 1200;
constexpr int16_t kStandardResolution = 600;

}  // namespace

void TakeDefaultDeviceProfiles(ColorSettings& color, const ColorSettings& defaults) {
    for (size_t object = 0; object < std::size(color.deviceProfiles); ++object) {
        color.deviceProfiles[object].kind = defaults.deviceProfiles[object].kind;
    }
}

void FollowObjectiveChange(const CmSvProc& page, int16_t previousResolution, DeviceProfileReset reset) {
    DriverContext& context = page.context();
    WorkingSettingsRecord& record = page.settings();
    CmSvConflict* manager = page.manager();
    record.graphics.flags.Clear(GraphicsFlag::ManualColor);
    FollowObjectiveColors(context);
    if (const Objective* objectives = context.userData().objectives()) {
        objectives->SelectObjective(record.quality.objective);
    }

    const PrintObjective objective = record.quality.baseObjective();
    const bool mayDropResolution = objective == PrintObjective::HighDefinition ||
                                   objective == PrintObjective::HighDefinitionMode ||
                                   context.has(FeatureId::ResolutionDefault1200);
    const CmSvList* resolutions = manager ? manager->Find<CmSvList>(SettingId::Resolution) : nullptr;
    if (mayDropResolution && resolutions != nullptr) {
        const auto operation = std::to_underlying(record.job.operation);
        const bool stores =
            (operation & std::to_underlying(JobOperation::Store)) != 0 ||
            (record.job.operation == JobOperation::Folverin && record.pdl.job.savedOperation == JobOperation::Store);
        for (const OptionRow& row : resolutions->options()) {
            if (row.value != kHighResolution || row.offered()) continue;
            if (context.has(FeatureId::SingleBox) && stores) {
                record.graphics.resolution = kStandardResolution;
                record.dm.dmPrintQuality = kStandardResolution;
            }
            TakeDefaultDeviceProfiles(record.color, context.defaultSettings().color);
        }
    }
    if (reset == DeviceProfileReset::Always) TakeDefaultDeviceProfiles(record.color, context.defaultSettings().color);

    if (manager == nullptr) return;
    manager->ReloadAllFromRecord();
    manager->UpdateGroupControls(page.window(), page.group(), Refresh::Change);
    if (record.graphics.resolution != previousResolution) {
        const CmSvConflict::Silence silence(*manager);
        page.CommitSilently({SettingId::Resolution});
        manager->UpdateGroupControls(page.window(), page.group(), Refresh::Fill);
    }
}

}  // namespace velmo
