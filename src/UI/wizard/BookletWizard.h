#pragma once

// The booklet wizard: sheets printed on both sides and folded in the middle.

#include "UI/wizard/WizardSourceStep.h"

namespace velmo {

/// Runs the booklet wizard from `page`. True when the user finished it and the settings have changed; otherwise they
/// are as they were, a reset that the wizard made included.
bool RunWizardSubDialogChain(const CmSvProc& page);

/// The first step: how the booklet is made, how it opens, and the orientation of its pages.
class SimpleWizardBookletProc final : public PCSimpleWizardBaseProc {
public:
    using PCSimpleWizardBaseProc::PCSimpleWizardBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    WizardWorkBlock& block() const { return GetWizardWorkBlock(context()); }
    void ShowChoices() const;
    void ShowPictures() const;
    void ApplyPrintingMethod(uint32_t method) const;
    bool ValidateSheetsPerSet() const;
    int32_t maxSheetsPerSet() const;
};

/// The second step: the paper source of the booklet's sheets, and whether its cover comes from a source of its own
/// and is printed on.
class SimpleWizardBookletProc_2 final : public PCSimpleWizardSourceStepProc {
public:
    using PCSimpleWizardSourceStepProc::PCSimpleWizardSourceStepProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool IsUnusable(const WizardSourceRow& row, bool first) const override;
    MessageId noSourceMessage() const override { return MessageId::WizardNoBodySource; }
    void OnSourceChosen(ControlId list) override;
    bool canGoOn() const override;
    const WizardSourceRow* sizeRow() const override;
    std::wstring DescribeSize(const WizardSourceRow* row) const override;

    void ArrangeCoverControls() const;
    void ShowCoverChoice() const;
    void ShowPrintOnCover() const;
    void ApplyCoverChoice();
    void ApplyPrintOnCover();
    bool ConfirmSources() const;
    void ApplySources() const;
};

/// The last step: what the wizard will set, with the booklet's further options.
class SimpleWizardBookletProc_3 final : public PCSimpleWizardBaseProc {
public:
    using PCSimpleWizardBaseProc::PCSimpleWizardBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    void ShowSummary() const;
    IconId BookletPicture(bool right, bool cover) const;
};

}  // namespace velmo
