#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "UI/controls/SourceSizeIcons.h"
#include "UI/framework/CmProc.h"
#include "UI/wizard/WizardWorkBlock.h"
#include "context/window/ThemedIconButton.h"

namespace velmo {

/// The columns of a list of paper sources: source, size, medium, paper left and state, as far as the device has them.
struct SourceListColumns {
    bool media = false;
    bool state = false;
};

SourceListColumns SourceListColumnsOf(const DriverContext& context);
/// The columns share the list's width less `margin` pixels, kept for the scroll bar.
void AddSourceListColumns(const DriverContext& context, HWND list, SourceListColumns columns, int margin);

/// Fills the list with the printer's sources, at most 16, and what the device last reported about them. Each row's
/// item data is its index in the answer.
std::vector<WizardSourceRow> FillSourceList(DriverContext& context, HWND list, SourceListColumns columns);

/// Draws the size cell of a row of such a list, at the sub-item stage of its custom drawing: before the size, whether
/// the source holds one size only. `greyed` for a source that cannot be chosen. False, with nothing drawn, where the
/// list is to draw the cell itself.
bool DrawSourceSizeCell(const NMLVCUSTOMDRAW& draw, const SourceSizeIcons& icons, bool fixed, std::wstring_view size,
                        bool greyed);

/// Shows the paper sources of the device as it last reported them: size, medium, paper left and state. As a step of
/// the envelope wizard it also chooses the source of the envelopes, among those that can feed the envelope's size.
class PCPaperSourceInfoProc : public CmProc {
public:
    using CmProc::CmProc;

protected:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnNotify(const NMHDR& notification) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    bool ValidateInput() override;
    void DisableLockedControls() override;

private:
    bool choosesSource() const { return id() == DialogId::EnvelopeSourceInfo; }
    void FillInfoSourceList();
    void UpdateInfoOkButton() const;
    int selectedRow() const;
    bool isBlocked(int row) const;
    LRESULT OnCustomDraw(const NMLVCUSTOMDRAW& draw) const;
    void Refresh();

    std::optional<SourceSizeIcons> icons_;
    ThemedIconButton refreshButton_;
    std::vector<WizardSourceRow> rows_;
    /// The sources that cannot feed the envelope, in the order of the rows.
    std::vector<bool> blocked_;
};

}  // namespace velmo
