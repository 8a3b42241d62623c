#pragma once

#include "UI/framework/CmSvProc.h"
#include "device/DeviceQueries.h"

namespace velmo {

/// The width of the first panel of a saddle C fold, for the paper that is folded, with the two panels that follow
/// from it.
class PCSaddleCfoldMicroAdjustProc final : public CmSvProc {
public:
    using CmSvProc::CmSvProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    bool ValidateInput() override;

    PaperCode foldedPaper() const { return settings().page.outputPaper.form; }
    AdjustLimits limits() const { return GetFoldAdjustLimits(foldedPaper()); }
    bool inches() const { return !settings().pdl.finishing.output.has(OutputFlag::MetricUnits); }

    void ShowPaperSize() const;
    /// False, changing nothing, while the entry holds no number.
    bool ShowPanels() const;
};

}  // namespace velmo
