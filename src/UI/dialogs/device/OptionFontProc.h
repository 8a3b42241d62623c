#pragma once

#include "UI/framework/CmProc.h"

namespace velmo {

/// Which optional font sets are installed in the device, no more than the data file allows. The choice goes into the
/// device options when the page is left, so that the substitution page offers their fonts.
class OptionFontProc final : public CmProc {
public:
    using CmProc::CmProc;

private:
    void OnInitDialog() override;
    bool OnCommand(const Command& command) override;
    void OnSetActive() override;
    void OnKillActive() override;
    void OnApply() override;

    void MoveSelectedItem(ControlId from, ControlId to) const;
    void UpdateButtons() const;
    void FocusAfterEmptiedList() const;
    void StoreInstalled() const;
    size_t mostFonts() const;
};

}  // namespace velmo
