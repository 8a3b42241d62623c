#include "UI/wizard/WizardChain.h"

#include "UI/framework/CmSvProc.h"
#include "settings/items/source/PaperSelectionItems.h"

namespace velmo {
namespace {

void RunSteps(const CmSvProc& page, const WizardChain& chain) {
    chain.next = chain.first;
    while (IsWizardStep(chain.next)) {
        // A step that does not open, or closes in any other way than by its own buttons, ends the chain.
        const DialogId step = std::exchange(chain.next, kWizardCancelled);
        page.RunSubDialog(step);
    }
}

}  // namespace

bool RunWizardChain(const CmSvProc& page, const WizardChain& chain) {
    WorkingSettingsRecord& record = page.settings();
    // Byte copies, so that the padding is compared and put back too.
    WorkingSettingsRecord before;
    std::memcpy(&before, &record, sizeof before);

    chain.next = kWizardCancelled;
    if (chain.prepare()) RunSteps(page, chain);
    const bool finished = chain.next == kWizardFinished && chain.finish();
    if (!finished) std::memcpy(&record, &before, sizeof before);

    if (CmSvConflict* manager = page.manager()) {
        const CmSvConflict::Silence silence(*manager);
        // A wizard that switched the paper selection leaves the paper types that the next merge keeps for it.
        if (record.source.selection != before.source.selection) FitMediaToSelection(*manager);
        page.RefreshPage();
    }
    return finished && !record.HasSameBytes(before);
}

}  // namespace velmo
