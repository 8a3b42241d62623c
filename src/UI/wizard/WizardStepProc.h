#pragma once

#include <array>
#include <optional>
#include <string>

#include "UI/framework/CmSvProc.h"
#include "context/window/ThemedIconButton.h"

namespace velmo {

struct WizardSourceRow;

/// The titles that the band shows over the three steps of the wizard that `step` is a step of; none for a dialog of
/// no wizard.
std::optional<std::array<StringId, 3>> GetWizardStepTitles(DialogId step);

/// The picture of 1, 2 or 4 pages on each side of a sheet, in colour or in black and white. Two pages of a landscape
/// record lie one above the other.
IconId GetPagesPerSidePicture(int pages, bool colour, bool landscape);

/// The frame of every step of a wizard: the band at the top that shows the three steps and takes a click on the step
/// before or after this one as Back or Next, the button that asks the device afresh where a step has one, and the
/// summary text that a last step builds.
class PCSimpleWizardBaseProc : public CmSvProc {
public:
    using CmSvProc::CmSvProc;
    ~PCSimpleWizardBaseProc() override;
    PCSimpleWizardBaseProc(const PCSimpleWizardBaseProc&) = delete;
    PCSimpleWizardBaseProc& operator=(const PCSimpleWizardBaseProc&) = delete;

    /// Adds a line of `text`, indented by 5 spaces for each level.
    static void AppendSummaryLine(std::wstring& summary, std::wstring_view text, int level);

    /// A label, a blank and a value, as one line of a summary.
    void AppendSummaryLine(std::wstring& summary, StringId label, std::wstring_view value, int level) const;

    /// How the sheet lies, as dmOrientation: two pages to a sheet turn it from the way the pages lie.
    short GetSheetOrientation() const;
    /// How the job opens, by the edges of the sheet as it lies: bound on the right (or bottom) edge, or the left (or
    /// top).
    StringId BindingText(bool right) const;
    /// The same text as a summary gives it, without its access key.
    std::wstring BindingSummary(bool right) const;
    /// The lines of a summary that say what a source holds, with `sizeName` for its paper.
    void AppendSourceLines(std::wstring& summary, const WizardSourceRow& row, std::wstring_view sizeName,
                           int level) const;

protected:
    void OnInitDialog() override;
    void OnDestroy() override;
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
    /// A band picture and where it goes in the band.
    struct BandPicture {
        UniqueIcon icon;
        RECT place{};
    };

    void LoadBandPictures();
    void DrawStepBand(const DRAWITEMSTRUCT& draw) const;

    static LRESULT CALLBACK BandProc(HWND band, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR self);
    /// The step whose part of the band lies under `point`, in the band's client coordinates; none off the band.
    std::optional<int> BandStepAt(POINT point) const;
    /// Whether a click at `point`, in the band's client coordinates, goes back or on: it must fall on the step just
    /// before this one while the step may go back, or just after it while it may go on.
    bool AcceptsBandClick(POINT point) const;
    void OnBandPressed(POINT point) const;

    ThemedIconButton fetchButton_;
    std::array<std::wstring, 3> titles_;
    std::array<BandPicture, 3> bandPictures_;
    HWND band_ = nullptr;
    /// Whether the pointer was last seen where a click would be taken, so that the hand stays while it is.
    bool overStep_ = false;
    int step_ = 0;
    bool canGoBack_ = false;
    bool canGoNext_ = false;
};

}  // namespace velmo
