#pragma once

#include "UI/wizard/WizardStepProc.h"
#include "UI/wizard/WizardWorkBlock.h"

namespace velmo {

/// The step of the handout and booklet wizards that chooses the paper source of the job from the list of the work
/// block's rows. Rows that cannot carry the job cannot be gone on with.
class PCSimpleWizardSourceStepProc : public PCSimpleWizardBaseProc {
public:
    using PCSimpleWizardBaseProc::PCSimpleWizardBaseProc;

protected:
    WizardWorkBlock& block() const { return GetWizardWorkBlock(context()); }

    void OnInitDialog() override;
    bool OnNotify(const NMHDR& notification) override;

    /// Whether the row may not carry this wizard's job. The first row may be a deck.
    virtual bool IsUnusable(const WizardSourceRow& row, bool first) const = 0;
    /// What the user is told when no row can carry the job.
    virtual MessageId noSourceMessage() const = 0;

    /// Next: a source must be chosen, and its size known; the output size dialog asks for a size that the device has
    /// not reported. False keeps the step open.
    bool ConfirmSource() const;

private:
    void FillSources() const;
    void ShowChoice();
};

}  // namespace velmo
