#pragma once

#include <vector>

#include "base/ResourceIds.h"
#include "core/record/SettingValues.h"
#include "device/validation/ObjectivePreset.h"

namespace velmo {

class DriverContext;

/// A kind of document that the user can choose the quality settings for.
struct ObjectiveEntry {
    StringId name;
    PrintObjective id;
    StringId description;
};

/// The print objectives of a context's device, as that is being edited.
class Objective {
public:
    explicit Objective(DriverContext& context) : context_(context) {}

    /// In the order in which they are offered. Empty for a driver that is not a PCL6 one.
    std::vector<ObjectiveEntry> GetList() const;
    bool ContainsObjective(PrintObjective objective) const;

    /// Gives the working record all the settings of `objective`. False, with nothing changed, for one that is not in
    /// the list or is marked as edited.
    bool SelectObjective(PrintObjective objective) const;

    /// Gives `record` the settings of `objective`, whose number is the caller's to store. A record whose objective is
    /// marked as edited keeps its details. False, with nothing changed, for everything of `PrintObjective::Other`.
    bool ApplyToRecord(WorkingSettingsRecord& record, PrintObjective objective, PresetScope scope) const;

private:
    DriverContext& context_;
};

/// Gives the working record the colour settings of its objective, unless they are the user's own.
void FollowObjectiveColors(DriverContext& context);

/// Soravin matching needs colour, so a job that is to be black and white gets its objective's matching in its place.
void DropSoravinMatching(DriverContext& context);

}  // namespace velmo
