#pragma once

#include <vector>

#include "UI/framework/CmSvDetailSettingsProc.h"

namespace velmo {

/// The finishing and output details that the device has, in one list. Some rows open a dialog of their own.
class FinishingDetailsSetProc final : public CmSvDetailSettingsProc {
public:
    using CmSvDetailSettingsProc::CmSvDetailSettingsProc;

private:
    void OnInitDialog() override;
    bool ValidateInput() override;
    std::span<const DetailRow> GetDetailRows() const override { return rows_; }

    void ChooseRows();

    std::vector<DetailRow> rows_;
};

}  // namespace velmo
