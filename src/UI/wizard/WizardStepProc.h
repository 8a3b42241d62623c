#pragma once

#include <array>
#include <string>

#include "UI/framework/CmSvProc.h"
#include "context/window/ThemedIconButton.h"

namespace velmo {

/// The frame of every step of a wizard: the band at the top that shows the three steps and takes a click on the step
/// before or after this one as Back or Next, the button that asks the device afresh where a step has one, and the
/// summary text that a last step builds.
class PCSimpleWizardBaseProc : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

    /// Adds a line of `text`, indented by 5 spaces for each level.
    static void AppendSummaryLine(std::wstring& summary, std::wstring_view text, int level);

    /// A label, a blank and a value, as one line of a summary.
    void AppendSummaryLine(std::wstring& summary, StringId label, std::wstring_view value, int level) const;

protected:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    /// 0, 1 or 2; for a dialog that is no step of a chain, 0.
    int step() const { return step_; }
    void SetCanGoNext(bool can);

private:
    void DrawStepBand(const DRAWITEMSTRUCT& draw) const;
    void OnBandClicked() const;

    ThemedIconButton fetchButton_;
    std::array<std::wstring, 3> titles_;
    int step_ = 0;
    bool canGoBack_ = false;
    bool canGoNext_ = false;
};

}  // namespace velmo
