#pragma once

// The handout wizard: copies printed on both sides, several pages to a sheet, and stapled.

#include "UI/wizard/WizardSourceStep.h"
#include "UI/wizard/WizardStepProc.h"
#include "UI/wizard/WizardWorkBlock.h"

namespace velmo {

/// Runs the handout wizard from `page`. True when the user finished it and the settings have changed; otherwise they
/// are as they were, a reset that the wizard made included.
bool RunHandoutWizardChain(const CmSvProc& page);

/// The base of the handout's steps, which share the context's `WizardWorkBlock`.
class PCSimpleWizardHtBaseProc : public PCSimpleWizardBaseProc {
public:
    using PCSimpleWizardBaseProc::PCSimpleWizardBaseProc;

protected:
    WizardWorkBlock& block() const { return GetWizardWorkBlock(context()); }
    /// Selects the value that the clicked radio button stands for. True when the setting changed.
    bool SetItemFromChoice(const Command& command, SettingId setting) const;
};

/// The first step: printing on both sides, pages per sheet, staples and binding.
class SimpleWizardHandoutProc final : public PCSimpleWizardHtBaseProc {
public:
    using PCSimpleWizardHtBaseProc::PCSimpleWizardHtBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    void ShowChoices() const;
    void ShowFinishingChoices() const;
    void ShowBindingChoices() const;
    void ShowPictures() const;
};

/// The second step: the paper source, with what it holds.
class SimpleWizardHandoutProc_2 final : public PCSimpleWizardSourceStepProc {
public:
    using PCSimpleWizardSourceStepProc::PCSimpleWizardSourceStepProc;

private:
    bool OnCommand(const Command& command) override;
    bool IsUnusable(const WizardSourceRow& row, bool first) const override;
    MessageId noSourceMessage() const override { return MessageId::WizardNoHandoutSource; }
    bool Proceed() const;
    void ApplySource(const WizardSourceRow& row) const;
    void FitStaplePosition(const WizardSourceRow& row) const;
};

/// The last step: what the wizard will set.
class SimpleWizardHandoutProc_3 final : public PCSimpleWizardHtBaseProc {
public:
    using PCSimpleWizardHtBaseProc::PCSimpleWizardHtBaseProc;

private:
    void OnInitDialog() override;
    std::wstring BuildHandoutSummary() const;
    bool OnCommand(const Command& command) override;
};

/// The output size, for a source whose paper the device has not reported.
class SimpleWizardSelPaperSizeProc final : public PCSimpleWizardHtBaseProc {
public:
    using PCSimpleWizardHtBaseProc::PCSimpleWizardHtBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    void ApplyOutputPaperSize() const;
};

}  // namespace velmo
