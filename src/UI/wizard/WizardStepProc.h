#pragma once

#include <array>
#include <string>

#include "UI/framework/CmSvProc.h"
#include "context/window/ThemedIconButton.h"

namespace velmo {

struct WizardSourceRow;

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

    /// How the sheet lies, as dmOrientation: two pages to a sheet turn it from the way the pages lie.
    short GetSheetOrientation() const;
    /// How the job opens, by the edges of the sheet as it lies: bound on the right (or bottom) edge, or the left (or
    /// top).
    StringId BindingText(bool right) const;
    /// The lines of a summary that say what a source holds, with `sizeName` for its paper.
    void AppendSourceLines(std::wstring& summary, const WizardSourceRow& row, std::wstring_view sizeName,
                           int level) const;

protected:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    /// Draws the bitmap into an owner-drawn control, on a light ground with a sunken edge, at the size that the screen
    /// gives it and within the control. Magenta in the bitmap lets the ground show.
    void DrawItemBitmap(const DRAWITEMSTRUCT& draw, BitmapId bitmap) const;
    /// Draws the icon into an owner-drawn control, as a square as large as the control takes, at its corner.
    void DrawSquareIcon(const DRAWITEMSTRUCT& draw, IconId icon) const;

    /// 0, 1 or 2; for a dialog that is no step of a chain, 0.
    int step() const { return step_; }
    void SetCanGoNext(bool can);

private:
    void LoadBandPictures();
    void DrawStepBand(const DRAWITEMSTRUCT& draw) const;
    void OnBandClicked() const;

    ThemedIconButton fetchButton_;
    std::array<std::wstring, 3> titles_;
    std::array<UniqueIcon, 3> bandPictures_;
    int step_ = 0;
    bool canGoBack_ = false;
    bool canGoNext_ = false;
};

}  // namespace velmo
