#pragma once

// Each text is the address of a topic of the online help.

#include "base/ResourceIds.h"

namespace velmo::text {
constexpr StringId GeneralHelp{25624};
constexpr StringId SharedControlsHelp{25625};
constexpr StringId BasicSettingsHelp{25626};
constexpr StringId PageSetupHelp{25627};
constexpr StringId FinishingHelp{25628};
constexpr StringId PaperSourceHelp{25629};
constexpr StringId QualityHelp{25630};
constexpr StringId DeviceSettingsHelp{25631};
constexpr StringId FavouritesHelp{25632};
constexpr StringId WizardHelp{25633};
constexpr StringId TroubleshootingHelp{25634};
// Topics that each product class maps to a topic of its own help.
constexpr StringId WizardStepsHelp{25635};
constexpr StringId JobOptionsHelp{25637};   // secured and timed print
constexpr StringId PageDetailsHelp{25639};  // the page setup's own dialogs: the envelope flap, the poster
constexpr StringId FinishingDetailsHelp{25640};
constexpr StringId PaperSourceDetailsHelp{25641};
constexpr StringId FineAdjustHelp{25642};
constexpr StringId DeviceDetailsHelp{25643};
constexpr StringId ColorPsFineAdjustHelp{25645};
}  // namespace velmo::text
