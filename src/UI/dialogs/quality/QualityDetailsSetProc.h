#pragma once

#include <vector>

#include "UI/framework/CmSvDetailSettingsProc.h"

namespace velmo {

/// The advanced quality settings: the details that the device offers, in one list. The trapping and Clarvex rows open
/// their dialogs, and the toner density row the fine adjustment of each toner.
class QualityDetailsSetProc final : public CmSvDetailSettingsProc {
public:
    QualityDetailsSetProc(const PageCreation& creation);

private:
    std::span<const DetailRow> GetDetailRows() const override { return rows_; }
    bool OnCommand(const Command& command) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    std::span<const SubSheetRow> GetSubSheetTable() const override;

    /// Reloads the colour setting from the record at OK, runs the rules from it and commits it, so that the quality
    /// page shows what OK leaves (for a job of one-bit raster graphics, the objective's colours).
    void RefreshColorMode() const;

    void OnInitDialog() override;
    /// Whether colours may be told apart in black and white with the job as it stands; when not, whether the choice
    /// has to be switched off too.
    struct DistinctionState {
        bool allowed;
        bool switchOff;
    };
    DistinctionState EvaluateMonoDistinction() const;
    /// Enables or greys a listed setting; greyed with `force`, it takes the option of `value` at once.
    void SetDetailItemState(SettingId setting, bool enable, bool force, RecordValue value);
    void SettleMonoDistinction(bool mayForce);

    /// The rows of the table that the device offers, in its order.
    std::vector<DetailRow> rows_;
};

}  // namespace velmo
