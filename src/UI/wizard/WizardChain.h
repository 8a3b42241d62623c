#pragma once

// The runner of the wizards: step dialogs shown one after the other, on settings that are put back unless the user
// finishes.

#include <functional>

#include "UI/DialogId.h"

namespace velmo {

class CmSvProc;

/// What a wizard's work block holds in place of the next step: the user has cancelled, or has finished.
inline constexpr DialogId kWizardCancelled{0};
inline constexpr DialogId kWizardFinished{0xFFFFFFFF};

/// True for the id of a step, which is neither end of the chain.
constexpr bool IsWizardStep(DialogId next) {
    return next != kWizardCancelled && next != kWizardFinished && next != DialogId{0xFFFFFFFE};
}

/// One wizard, as the runner sees it. A step names the one that follows in `next` and ends its dialog; it leaves
/// `next` at `kWizardCancelled` to end the chain, which is also what a step that cannot be shown does.
struct WizardChain {
    DialogId& next;
    DialogId first;
    /// Brings the settings to where the wizard can start. False ends the chain before any step.
    std::function<bool()> prepare;
    /// Runs once the user has finished. False puts the settings back as they were.
    std::function<bool()> finish = [] { return true; };
};

/// Runs the chain from `page`, whose window owns the steps. True when the user finished and the settings now differ
/// from what they were before; otherwise they are again what they were, byte for byte. Either way the items are
/// reloaded and the page's controls follow them.
bool RunWizardChain(const CmSvProc& page, const WizardChain& chain);

}  // namespace velmo
