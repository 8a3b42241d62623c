#pragma once

#include <optional>

#include "UI/controls/SourceSizeIcons.h"
#include "UI/wizard/WizardStepProc.h"
#include "UI/wizard/WizardWorkBlock.h"

namespace velmo {

/// The step of the handout and booklet wizards that chooses the paper source of the job, and of a booklet's cover,
/// from the lists of the work block's rows. Rows that cannot carry the job cannot be gone on with.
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
    /// The user has chosen a row of the body's list, or of the cover's.
    virtual void OnSourceChosen(ControlId /*list*/) { ShowChoice(); }
    /// Whether the choices let the wizard go on.
    virtual bool canGoOn() const { return !block().isBodyBlocked(); }
    /// The row whose size the job is printed on.
    virtual const WizardSourceRow* sizeRow() const { return block().bodyRow(); }
    /// What the step says of the size of that row, which may be none.
    virtual std::wstring DescribeSize(const WizardSourceRow* row) const;

    /// Fills the body's list, or the cover's, with the rows and their marks, and selects the chosen row. The first
    /// item of each list, before the rows, stands for no row chosen.
    void FillSources(ControlId list) const;
    /// Selects and focuses the item of `row` in the list, or its first item for none.
    void SelectSource(ControlId list, std::optional<size_t> row) const;
    /// The size of the chosen source, and whether the wizard can go on with it.
    void ShowChoice();
    /// Whether some source of the printer's own could carry the job.
    bool HasUsableSource() const;

    /// Next: a source must be chosen, and its size known; the output size dialog asks for a size that the device has
    /// not reported. False keeps the step open.
    bool ConfirmSource() const;
    /// Runs the output size dialog for the chosen sources that lack a size. True when the user gave one with OK.
    bool AskOutputSize() const;
    /// Asks the device afresh what its sources hold, and lists them again.
    void FetchSources();

private:
    LRESULT DrawSourceRow(const NMLVCUSTOMDRAW& draw, bool cover) const;

    bool showsMedia_ = true;
    bool showsState_ = false;
    std::optional<SourceSizeIcons> icons_;
};

}  // namespace velmo
