#pragma once

#include "UI/pages/CustomizedOptions.h"
#include "UI/pages/PDLSvBsProc.h"

namespace velmo {

/// The Quality page of Printing Preferences: the print objective, the colour mode and the way to their details. It
/// keeps the colour settings and the resolution in step with the objective that the user picks.
class QualityProc final : public PDLSvBsProc {
public:
    explicit QualityProc(const PageCreation& creation);

private:
    ControlId previewControl() const override;
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    std::span<const SubSheetRow> GetSubSheetTable() const override;
    void DisableLockedControls() override;
    void HideHiddenControls() override;
    bool OnDrawItem(ControlId control, const DRAWITEMSTRUCT& draw) override;

    /// The device may be a black-and-white one, which calls its colour settings greyscale ones.
    void UpdateColorLabels() const;

    bool ApplyObjective() const;
    void PrepareDefaults() const;
    void FollowObjective(int16_t previousResolution) const;
    void FollowColorMode() const;
    void FollowManualColor(const Command& command) const;

    CustomizedOptions colorModes_;
};

}  // namespace velmo
