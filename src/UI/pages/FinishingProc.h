#pragma once

#include <array>

#include "UI/pages/CustomizedOptions.h"
#include "UI/pages/PDLSvBsProc.h"
#include "device/DeviceQueries.h"

namespace velmo {

/// The Finishing page of Printing Preferences: sides, binding, the finishing method and the units of the finisher. Its
/// pictures show what the chosen finishing will look like, and a bound book gets a summary of its settings.
class FinishingProc final : public PDLSvBsProc {
public:
    explicit FinishingProc(const PageCreation& creation);

private:
    ControlId previewControl() const override;
    void OnInitDialog() override;
    void OnSetActive() override;
    void OnKillActive() override;
    bool OnCommand(const Command& command) override;
    bool OnPreviewChange(const PreviewNotification& click) override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    std::span<const SubSheetRow> GetSubSheetTable() const override;
    void HideHiddenControls() override;
    void RefreshOnActivate() override;
    bool ValidateInput() override;

    bool RouteCommand(const Command& command);
    void RestoreFinishingDefaults();
    void ResetTrimAmounts(TrimAdjustment adjustment) const;
    bool ChoosePrintingSides(const Command& command);
    bool FollowMixedPaperPrint(const Command& command);
    bool RunFinishingBinding(const Command& command);
    void FollowBindingLocation() const;
    bool isBound() const;

    // The pictures and the summary
    void RefreshPictures();
    void ShowMixedPaperTexts() const;
    void FillSummary() const;
    void SelectSummaryRow(int row) const;
    int SelectedSummaryRow() const;
    void AddSummaryColumns() const;

    CustomizedOptions printingSides_;
    CustomizedOptions finishingMethods_;
    /// The pictures last shown, so that a refresh redraws only what changed.
    IconId shownIcon_{};
    BitmapId shownSides_{};
    BitmapId shownMixedPaper_{};
    BitmapId shownTrimming_{};
};

}  // namespace velmo
