#pragma once

// Where the sheets are stapled.

#include "settings/framework/ItemDescriptor.h"

namespace velmo {

/// The position chosen in the wizard, which reaches the settings only when the wizard finishes. A work block of the
/// context.
struct WizardStapleChoice {
    StaplePosition position = StaplePosition::UpperLeft;
};

/// The position that the wizard's steps choose, which the last step gives the settings.
StaplePosition& PendingWizardStaplePosition(DriverContext& context);

/// Lends the wizard's position to a record for as long as it exists, so that a preview can draw it.
class PendingStaplePosition {
public:
    PendingStaplePosition(DriverContext& context, WorkingSettingsRecord& record);
    PendingStaplePosition(const PendingStaplePosition&) = delete;
    PendingStaplePosition& operator=(const PendingStaplePosition&) = delete;
    ~PendingStaplePosition() { position_ = saved_; }

private:
    StaplePosition& position_;
    StaplePosition saved_;
};

/// Whether the sheet is read turned from the way it is fed: a landscape page, and a booklet or two, six or eight pages
/// to a sheet of upright pages. The staple positions and the bound edge turn with it, in the buttons around the page
/// and in the pictures alike, so that each is where the user chose it.
bool ReadsTurned(const WorkingSettingsRecord& record);

/// Where a sheet that is read turned, as a landscape page is, shows a stored position: what is stored as its lower left
/// corner shows at the upper left. `StoredOfTurned` goes back.
StaplePosition TurnedStaplePosition(StaplePosition stored);
StaplePosition StoredOfTurned(StaplePosition shown);

/// The number by which a preview's click names a stored position.
uint32_t PreviewNumberOf(StaplePosition stored);

extern const ItemDescriptor PCSvRB_Position;
extern const ItemDescriptor PCSvRB_SimpleWizardPosition;

}  // namespace velmo
