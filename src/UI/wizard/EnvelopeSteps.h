#pragma once

#include "UI/wizard/EnvelopeWizard.h"
#include "UI/wizard/WizardStepProc.h"

namespace velmo {

/// The base of the envelope wizard's steps, which share the context's `EnvelopeWorkBlock`.
class PCSimpleWizardENVBaseProc : public PCSimpleWizardBaseProc {
public:
    using PCSimpleWizardBaseProc::PCSimpleWizardBaseProc;

protected:
    EnvelopeWorkBlock& block() const { return GetEnvelopeWorkBlock(context()); }
    /// Disables the controls when the user may not change the settings.
    void DisableWhenLocked(std::initializer_list<ControlId> controls) const;
    /// A wizard started from its own page has the help of the wizard's steps.
    void ChooseHelpTopic();
};

/// The first step: the envelope's size, the direction it is printed in, and its style and medium.
class EnvelopeSettingProc : public PCSimpleWizardENVBaseProc {
public:
    using PCSimpleWizardENVBaseProc::PCSimpleWizardENVBaseProc;

protected:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;

    void SelectDirectionChoice() const;

private:
    void FillSizeList() const;
    void OnSizeSelected() const;
    void RepaintDirectionPictures() const;
    void ApplyDirectionChoice() const;
    void EnableDirectionChoices() const;
    void ShowMediaText() const;
    void ShowDirection() const;
    bool Proceed() const;
};

/// The style and flap of the envelope, opened from the first step. It changes the choices only on OK.
class PCEnvelopeSetting_FlapSetting_Proc final : public PCSimpleWizardENVBaseProc {
public:
    using PCSimpleWizardENVBaseProc::PCSimpleWizardENVBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void EnableFlapChoices() const;
};

/// The second step: the source that feeds the envelope, and how to load it.
class L4EnvelopeSetting_2_Proc final : public PCSimpleWizardENVBaseProc {
public:
    using PCSimpleWizardENVBaseProc::PCSimpleWizardENVBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    void SelectDefaultSource() const;
    void ShowSourceName() const;
    /// Chooses the loading picture for the source and says how to load the envelopes.
    void ShowLoadingText() const;
    void PlaceLoadingText(bool besidePicture) const;
};

/// The last step: what the wizard will set.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the established name of this step
class _EnvelopeSetting_3_Proc final : public PCSimpleWizardENVBaseProc {
public:
    using PCSimpleWizardENVBaseProc::PCSimpleWizardENVBaseProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
};

}  // namespace velmo
