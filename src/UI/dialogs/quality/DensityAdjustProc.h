#pragma once

#include <array>
#include <span>

#include "UI/framework/CmSvProc.h"

namespace velmo {

/// A picture of a density dialog.
struct DensityPicture {
    ControlId control;
    IconId icon;
};

/// What tells one density dialog from another: its four fields, in the order of `lastValues_`, and its pictures.
struct DensityDialog {
    /// Each field is an edit with its up-down control, its range label and its slider at the next three ids.
    std::array<SettingId, 4> fields;
    std::span<const DensityPicture> pictures;
    /// The toner density dialog opens the fine adjustment; each fine adjustment has a help topic of its own.
    bool isFineAdjustment;
};

/// The toner density dialog and the four fine adjustments of one toner each. Each value can be typed or set by its
/// slider. A typed value moves the slider at once; what cannot belong to a number is taken back to the value last
/// accepted, and a number beyond the range is brought to its end.
class PCTonerDensityCommProc final : public CmSvProc {
public:
    PCTonerDensityCommProc(const PageCreation& creation, const DensityDialog* dialog);

    static constexpr int32_t kMostSteps = 8;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool OnHScroll(const ScrollRequest& request) override;
    void HideHiddenControls() override;
    std::span<const SubSheetRow> GetSubSheetTable() const override;

    /// The field whose edit the control is, if any.
    const SettingId* FieldOf(ControlId edit) const;
    ControlId EditOf(SettingId field) const;
    /// What the record holds for the field; 0 when it has no such item.
    int32_t RecordedValue(SettingId field) const;
    void TakeRecordedValues();

    /// What became of a command of a density edit.
    enum class Entry { Accepted, Incomplete, Restored, Other };
    /// Moves the slider to an accepted value; puts the last value back in place of what cannot become a number.
    Entry SyncDensityEdit(const Command& command, int32_t& lastValue) const;
    void ShowValue(ControlId edit, int32_t value) const;

    const DensityDialog& dialog_;
    /// The last value of each field that the user or the settings gave it: what an entry that is no number falls
    /// back to.
    std::array<int32_t, 4> lastValues_{};
};

}  // namespace velmo
