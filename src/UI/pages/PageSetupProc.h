#pragma once

#include "UI/pages/PDLSvBsProc.h"

namespace velmo {

/// The Page Setup page of Printing Preferences: sizes, orientation, layout, scaling, watermark and copies.
class PageSetupProc final : public PDLSvBsProc {
public:
    using PDLSvBsProc::PDLSvBsProc;

private:
    void OnInitDialog() override;
    bool IsMessageHandled(const Command& command) const override;
    bool OnCommand(const Command& command) override;
    std::span<const SubDialogRow> GetSubDialogTable() const override;
    std::span<const SubSheetRow> GetSubSheetTable() const override;
    void OnSetActive() override;
    bool ValidateInput() override { return ValidateNumberFields(); }

    bool OnSizeCommand(const Command& command);
    bool EditCustomPaper();
    bool RestoreDefaults(const Command& command);
};

}  // namespace velmo
