#pragma once

#include <array>

#include "UI/framework/CmSvProc.h"
#include "context/window/ThemedIconButton.h"

namespace velmo {

/// The wizard's page of Printing Preferences. Each job that the device can do has a row with a button that starts its
/// wizard; rows that are left out make room for those below them.
class SimpleWizardProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    void OnSetActive() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    /// Moves the rows that show into the places from the top, and hides the others.
    void LayOutChoices() const;
    bool AfterWizard(bool changed) const;

    /// The top-left corners of the button and the two texts of each row, as the template has them.
    std::array<std::array<POINT, 3>, 3> slots_{};
    /// The choices' buttons, each with the picture of its job.
    std::array<ThemedIconButton, 3> buttons_;
};

}  // namespace velmo
